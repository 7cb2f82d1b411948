// Unsaved edits of the database editor are never dropped without a word:
// choosing another database, merging and closing ask first, and each of the
// three answers does what it says.

#include "test_guibdd_outils.h"

#include <filesystem>

namespace
{

// Title the editor must give its question. VerifierQuestion compares it exactly, so a change to
// the wording in the editor must be made here too.
const QString gsTitreQuestion = QString::fromUtf8("Modifications non enregistrées");

// Expected question text, built from the base name as the list shows it and the path relative to
// the working folder: TexteQuestion("Superieurs", "BDD/Superieurs.dat") names « Superieurs » and
// ends with "Les enregistrer dans BDD/Superieurs.dat ?".
QString TexteQuestion(const QString& sBase, const QString& sFichier)
{
    return QString::fromUtf8("La base « %1 » a des modifications non enregistrées. Les enregistrer dans %2 ?")
        .arg(sBase, sFichier);
}

// The Superieurs table once cell (0, 0) is changed to "Clothilde la Grande". It has three rows
// because "Trois;champs;ici" has three fields and is not shown. Wherever the file is saved, that
// row is expected after these three.
const QStringList gSuperieursEdites({"Clothilde la Grande;Ange", QString::fromUtf8("Barnabé;Demon"), "Odin;Viking"});

// The one question asked, with its three answers and "Enregistrer" first.
void VerifierQuestion(QWidget* pEditeur, const QString& sBase, const QString& sFichier)
{
    // QCOMPARE returns only from this helper on a mismatch, so the calling test goes on after it.
    QCOMPARE(gvQuestions.size(), std::size_t(1));
    QCOMPARE(gvQuestions[0].pParent, pEditeur);
    QCOMPARE(gvQuestions[0].sTitre, gsTitreQuestion);
    QCOMPARE(gvQuestions[0].sTexte, TexteQuestion(sBase, sFichier));
    // gBoutonsEnregistrer is Save | Discard | Cancel, so an extra or missing button fails here, as
    // does any default other than Save.
    QCOMPARE(gvQuestions[0].boutons, gBoutonsEnregistrer);
    QCOMPARE(gvQuestions[0].defaut, QMessageBox::Save);
}

} // namespace

// QtTest calls initTestCase once, then init, the test and cleanup for each test function and each
// row of its _data table, then cleanupTestCase. The fixture in mBanc follows that order.
class TestGuibddQuestions : public QObject
{
    Q_OBJECT

private slots:
    // The hooks are set once for the whole program, and every editor built afterwards asks,
    // notifies and picks files through them.
    void initTestCase()
    {
        mBanc.Installer();
    }
    void init()
    {
        // Rewrites every database file and empties the recorded questions, answers, notifications
        // and dialog details, so no row sees what an earlier row left.
        mBanc.Preparer();
    }
    void cleanup()
    {
        // Fails the row if a question came with no answer queued, or if a queued answer was never
        // taken.
        mBanc.Terminer();
    }
    void cleanupTestCase()
    {
        // Puts the previous hooks back and deletes the temporary folder with everything the tests
        // wrote.
        mBanc.Desinstaller();
    }

    void editionsQuiComptent_data();
    void editionsQuiComptent();
    void sansEditionPasDeQuestion();
    void changerDeBase_data();
    void changerDeBase();
    void changerDeBaseEnregistrementEchoue();
    void fusionner_data();
    void fusionner();
    void fermer_data();
    void fermer();

private:
    BancEditeur mBanc;
};

// Three ways of changing the table: a cell, a new row and a removed row.
void TestGuibddQuestions::editionsQuiComptent_data()
{
    QTest::addColumn<QString>("edition");
    QTest::newRow("cellule") << "cellule";
    QTest::newRow("ligne ajoutée") << "ajout";
    QTest::newRow("ligne supprimée") << "suppression";
}

// Every kind of change to the table makes leaving it a question.
void TestGuibddQuestions::editionsQuiComptent()
{
    QFETCH(QString, edition);
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    if (edition == "cellule")
        QVERIFY(Editer(editeur, 2, 1, "Ange"));
    else if (edition == "ajout")
        Cliquer(editeur, "ButtonAjouterLigne");
    else
    {
        // The delete button removes the current row, so row 0 is made current first.
        Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(0, 0));
        Cliquer(editeur, "ButtonSupprimerLigne");
    }
    QVERIFY(editeur.ModificationsNonEnregistrees());

    // Discard lets the switch go through without writing the file. The question must take this one
    // answer, or cleanup fails.
    gvReponses = {QMessageBox::Discard};
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    VerifierQuestion(&editeur, "Superieurs", "BDD/Superieurs.dat");
}

// No edit, or edits already saved, or a refused cell: nothing to ask.
void TestGuibddQuestions::sansEditionPasDeQuestion()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    // Shown, so that close() below acts on a visible window.
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // Superieurs is opened and left untouched, so leaving it asks nothing.
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    // Talents column 2 holds "Primaire". "Tertiaire" is refused, and a refused cell leaves nothing
    // unsaved.
    QVERIFY(!Editer(editeur, 0, 2, "Tertiaire"));
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 0, 0, "Clothilde la Grande"));
    // Once saved, the edit no longer counts when leaving for Dossiers or when closing.
    Cliquer(editeur, "ButtonEnregistrer");
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    // With nothing unsaved, close() returns true without a question.
    QVERIFY(editeur.close());
    QVERIFY(gvQuestions.empty());
}

void TestGuibddQuestions::changerDeBase_data()
{
    // The answer is kept as an int in the data table and cast back to QMessageBox::StandardButton
    // in the test.
    QTest::addColumn<int>("reponse");
    // What the file holds, which database is shown and what its table holds.
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("modifie");

    // Save writes the edited rows, with the unshown three-field row kept last, then moves on to
    // Talents.
    QTest::newRow("Enregistrer") << int(QMessageBox::Save)
                                 << (QStringList(gSuperieursEdites) << "Trois;champs;ici") << int(Talents) << false;
    // Discard leaves the file as Preparer wrote it and moves on.
    QTest::newRow("Ne pas enregistrer") << int(QMessageBox::Discard) << VersListe(gSuperieurs) << int(Talents)
                                        << false;
    // Cancel keeps Superieurs in the list and its edit in the table.
    QTest::newRow("Annuler") << int(QMessageBox::Cancel) << VersListe(gSuperieurs) << int(Superieurs) << true;
}

void TestGuibddQuestions::changerDeBase()
{
    QFETCH(int, reponse);
    QFETCH(QStringList, fichier);
    QFETCH(int, base);
    QFETCH(bool, modifie);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 0, 0, "Clothilde la Grande"));

    gvReponses = {static_cast<QMessageBox::StandardButton>(reponse)};
    ListeDesBases(editeur)->setCurrentIndex(Talents);

    VerifierQuestion(&editeur, "Superieurs", "BDD/Superieurs.dat");
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), fichier);
    // On Cancel the list must show Superieurs again, not Talents.
    QCOMPARE(ListeDesBases(editeur)->currentIndex(), base);
    QCOMPARE(editeur.ModificationsNonEnregistrees(), modifie);
    // Talents rows have seven fields, so seven headers prove the switch happened. When the list
    // stayed on Superieurs, the edited rows must still be there.
    if (base == Superieurs)
        QCOMPARE(LignesDeLaTable(editeur), gSuperieursEdites);
    else
        QCOMPARE(Entetes(editeur).size(), 7);
    // Whatever the answer, a switch whose save succeeds notifies nothing.
    QVERIFY(gvNotifications.empty());
}

// "Enregistrer" answered, but the file cannot be written: told why, and the
// database with its edits stays.
void TestGuibddQuestions::changerDeBaseEnregistrementEchoue()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 0, 0, "Clothilde la Grande"));

    // Moves the BDD folder aside and puts a plain file named BDD in its place, so writing
    // BDD/Superieurs.dat fails while the editor still holds the loaded rows.
    const std::filesystem::path bdd = std::filesystem::path(mBanc.Repertoire().Chemin()) / "BDD";
    const std::filesystem::path garde = std::filesystem::path(mBanc.Repertoire().Chemin()) / "BDD.garde";
    std::filesystem::rename(bdd, garde);
    mBanc.Repertoire().EcrireFichier("BDD", "pas un dossier");
    gvReponses = {QMessageBox::Save};
    // The question comes, Save is taken from the queue, and the write fails.
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    // The folder is restored before any check. A failing QCOMPARE returns at once and would leave
    // BDD.garde behind, and the last check reads the file back.
    std::filesystem::remove(bdd);
    std::filesystem::rename(garde, bdd);

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, QString("Impossible d'enregistrer."));
    // The text is this prefix followed by a reason, which is not compared.
    QVERIFY(gvNotifications[0].sTexte.startsWith("Impossible d'enregistrer BDD/Superieurs.dat : "));
    // The switch is undone: the list still shows Superieurs, the table still holds the edit, and
    // the file is untouched.
    QCOMPARE(ListeDesBases(editeur)->currentIndex(), int(Superieurs));
    QCOMPARE(LignesDeLaTable(editeur), gSuperieursEdites);
    QVERIFY(editeur.ModificationsNonEnregistrees());
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), VersListe(gSuperieurs));
}

void TestGuibddQuestions::fusionner_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QStringList>("table");

    // The edit saved first, then the merge appended after it.
    QTest::newRow("Enregistrer") << int(QMessageBox::Save)
                                 << (QStringList(gSuperieursEdites) << "Trois;champs;ici" << "Thor;Viking")
                                 << (QStringList(gSuperieursEdites) << "Thor;Viking");
    // Discard drops the edit, so the file gets the original rows plus the merged one. The table
    // shows the three readable rows plus Thor.
    QTest::newRow("Ne pas enregistrer") << int(QMessageBox::Discard) << (VersListe(gSuperieurs) << "Thor;Viking")
                                        << QStringList({"Clothilde;Ange", QString::fromUtf8("Barnabé;Demon"),
                                                        "Odin;Viking", "Thor;Viking"});
    // Nothing merged, nothing written, the edit still there.
    QTest::newRow("Annuler") << int(QMessageBox::Cancel) << VersListe(gSuperieurs) << gSuperieursEdites;
}

void TestGuibddQuestions::fusionner()
{
    QFETCH(int, reponse);
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, table);

    // Writes autres/autre.dat with one row and makes the file dialog answer with its path.
    mBanc.PreparerAutre({"Thor;Viking"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 0, 0, "Clothilde la Grande"));

    gvReponses = {static_cast<QMessageBox::StandardButton>(reponse)};
    // The question comes first, and what follows depends on the answer.
    Cliquer(editeur, "BoutonFusionner");

    VerifierQuestion(&editeur, "Superieurs", "BDD/Superieurs.dat");
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), fichier);
    QCOMPARE(LignesDeLaTable(editeur), table);
    // Cancel stops before the merge, while either other answer goes on to merge and notify.
    if (reponse == QMessageBox::Cancel)
    {
        QVERIFY(gvNotifications.empty());
        QVERIFY(editeur.ModificationsNonEnregistrees());
    }
    else
    {
        QCOMPARE(gvNotifications.size(), std::size_t(1));
        QCOMPARE(gvNotifications[0].sTitre, QString::fromUtf8("Fusion terminée."));
        // The text starts with the count of merged rows, 1 here for Thor.
        QVERIFY(gvNotifications[0].sTexte.startsWith("1 Suprieurs ont ete ajoute a la base de donnees."));
        // After Save or Discard the merge leaves nothing unsaved.
        QVERIFY(!editeur.ModificationsNonEnregistrees());
    }
}

void TestGuibddQuestions::fermer_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ferme");
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QStringList>("table");

    // Save and Discard close the window, while Cancel keeps it open with its edit.
    QTest::newRow("Enregistrer") << int(QMessageBox::Save) << true
                                 << (QStringList(gSuperieursEdites) << "Trois;champs;ici") << gSuperieursEdites;
    // After Discard the table shows the file's rows again.
    QTest::newRow("Ne pas enregistrer") << int(QMessageBox::Discard) << true << VersListe(gSuperieurs)
                                        << QStringList({"Clothilde;Ange", QString::fromUtf8("Barnabé;Demon"),
                                                        "Odin;Viking"});
    QTest::newRow("Annuler") << int(QMessageBox::Cancel) << false << VersListe(gSuperieurs) << gSuperieursEdites;
}

void TestGuibddQuestions::fermer()
{
    QFETCH(int, reponse);
    QFETCH(bool, ferme);
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, table);

    GUIAdministration administration;
    guibdd editeur(&administration);
    // Shown, so that isVisible tells whether the close went through.
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 0, 0, "Clothilde la Grande"));

    gvReponses = {static_cast<QMessageBox::StandardButton>(reponse)};
    // close() returns false only when Cancel is taken.
    QCOMPARE(editeur.close(), ferme);

    VerifierQuestion(&editeur, "Superieurs", "BDD/Superieurs.dat");
    QCOMPARE(editeur.isVisible(), !ferme);
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), fichier);
    QCOMPARE(LignesDeLaTable(editeur), table);
    // Edits count as unsaved only in the window that stayed open.
    QCOMPARE(editeur.ModificationsNonEnregistrees(), !ferme);
}

// Creates the application object the widgets need and runs the private slots in declaration order.
QTEST_MAIN(TestGuibddQuestions)
#include "test_guibdd_questions.moc"
