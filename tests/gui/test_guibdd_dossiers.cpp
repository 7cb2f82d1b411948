// The editor and the administrations both write BDD/Dossiers.dat: after the
// editor writes it (save or merge), every open administration reads its
// dossiers again and the administration window shows the same dossier, so the
// window's next "Enregistrer les dossiers" does not put the old values back;
// an administration holding unsaved changes is named before they are read
// over, and "Annuler" writes nothing.

#include "test_guibdd_outils.h"

#include "model/IDossier.h"
#include "model/IPersonnage.h"

namespace
{

// Title the question must carry when unsaved dossiers would be read over by writing the file; both
// the save test and the cancelled merge test check it.
const QString gsTitreDossiers = QString::fromUtf8("Dossiers non enregistrés");

// The row of the dossier file whose name and faction are these.
std::vector<std::string> LigneDossier(const std::string& sNom, const std::string& sCamp)
{
    // The file is parsed anew on each call, so the row returned is what was last written to disk,
    // not what any administration holds.
    vorlance::BDDParser parser("BDD/Dossiers.dat");
    // Only rows of exactly 18 fields can match, and both name and faction must agree, so a
    // same-named dossier of another faction is never returned.
    for (const std::vector<std::string>& champs : parser.GetBDD())
        if (champs.size() == 18 && champs[0] == sNom && champs[4] == sCamp)
            return champs;
    // An empty vector means no such row; callers either test empty() or check the size is 18
    // before reading fields.
    return {};
}

// Finds the row whose first column holds the name, in whatever base the table shows now, so the
// dossier base must be selected first; gives -1 when no row matches.
int LigneDeLaTable(const guibdd& editeur, const QString& sNom)
{
    QAbstractItemModel* pModele = Table(editeur)->model();
    for (int nLigne = 0; nLigne < pModele->rowCount(); ++nLigne)
        if (pModele->index(nLigne, 0).data().toString() == sNom)
            return nLigne;
    return -1;
}

} // namespace

// Qt Test runs initTestCase once before all test functions, init and cleanup around each one, and
// cleanupTestCase once at the end.
class TestGuibddDossiers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mBanc.Installer();
    }
    void init()
    {
        mBanc.Preparer();
    }
    void cleanup()
    {
        mBanc.Terminer();
    }
    void cleanupTestCase()
    {
        mBanc.Desinstaller();
    }

    void dossierEditeSurvitALaFenetre();
    void dossierSupprimeDansLEditeur();
    void modificationsNonEnregistrees_data();
    void modificationsNonEnregistrees();
    void deuxCampsNommes();
    void catalogueSansQuestion();
    void fusionRechargeLesDossiers();
    void fusionAnnulee();

private:
    // Fixture whose Preparer and Terminer bracket every test function, so each test starts from
    // the bench's dossier file again.
    BancEditeur mBanc;
};

void TestGuibddDossiers::dossierEditeSurvitALaFenetre()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    GUIAdministration administration;
    administration.SetAdministration(pDemon);
    administration.AfficherDossier(pDemon->GetDossier("Zoé"));
    // The baseline of 10 shows that the later value of 25 comes from the reload and not from an
    // earlier state.
    QCOMPARE(pDemon->GetDossier("Zoé")->GetPA(), 10);

    guibdd editeur(&administration);
    // Selecting the dossier base makes the table show the rows of BDD/Dossiers.dat.
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    const int nLigne = LigneDeLaTable(editeur, QString::fromUtf8("Zoé"));
    // Column 1 is the field later read back both as GetPA and as field 1 of the file row, so 25
    // must show up in both places.
    QVERIFY(Editer(editeur, nLigne, 1, "25"));
    QVERIFY(Editer(editeur, nLigne, 6, "Vermillon"));
    Cliquer(editeur, "ButtonEnregistrer");
    // The demons hold no unsaved change, so the save asks nothing.
    QVERIFY(gvQuestions.empty());

    // The administration holds the dossier as the file now does, and the
    // window shows it again.
    vorlance::IDossier* pZoe = pDemon->GetDossier("Zoé");
    QVERIFY(pZoe);
    QCOMPARE(pZoe->GetPA(), 25);
    // The same pointer proves the window now shows the reloaded object and not the dossier it held
    // before the save.
    QCOMPARE(administration.GetDossierCourant(), pZoe);
    // A dossier read from the file counts as saved, so nothing is left pending.
    QVERIFY(!pDemon->ModificationsNonEnregistrees());

    // The window's next save writes what the editor wrote.
    administration.SaveBDDDossiers();
    // Had the window kept the old dossier, this save would have put back 10 and the old field 6.
    const std::vector<std::string> ligne = LigneDossier("Zoé", "Demon");
    QCOMPARE(ligne.size(), std::size_t(18));
    QCOMPARE(ligne[1], std::string("25"));
    QCOMPARE(ligne[6], std::string("Vermillon"));
    QVERIFY(gvNotifications.empty());
}

// A dossier deleted in the editor is gone from the administration too: the
// window shows none, and its save does not bring the dossier back.
void TestGuibddDossiers::dossierSupprimeDansLEditeur()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    GUIAdministration administration;
    administration.SetAdministration(pDemon);
    administration.AfficherDossier(pDemon->GetDossier("Zoé"));

    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    // The selected row is the one ButtonSupprimerLigne removes, so Zoé's row must be made current
    // first.
    Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(LigneDeLaTable(editeur, QString::fromUtf8("Zoé")), 0));
    Cliquer(editeur, "ButtonSupprimerLigne");
    Cliquer(editeur, "ButtonEnregistrer");

    QVERIFY(!pDemon->GetDossier("Zoé"));
    // The window's current dossier is cleared rather than left on a dossier the administration no
    // longer holds.
    QVERIFY(!administration.GetDossierCourant());
    administration.SaveBDDDossiers();
    QVERIFY(LigneDossier("Zoé", "Demon").empty());
}

void TestGuibddDossiers::modificationsNonEnregistrees_data()
{
    // The answer is stored as an int and cast back to a StandardButton when it is queued.
    QTest::addColumn<int>("reponse");
    QTest::newRow("OK") << int(QMessageBox::Ok);
    QTest::newRow("Annuler") << int(QMessageBox::Cancel);
}

void TestGuibddDossiers::modificationsNonEnregistrees()
{
    QFETCH(int, reponse);
    const bool bEcrire = reponse == QMessageBox::Ok;

    // The angels hold a dossier created and not saved; the demons nothing new.
    vorlance::IAdministration* pAnge = vorlance::AdministrationAnge::GetInstance();
    // The demons' administration is opened but left unchanged, so the question must name only the
    // angels' faction.
    vorlance::AdministrationDemon::GetInstance();
    pAnge->CreateDossier("Pas encore écrit");
    QVERIFY(pAnge->ModificationsNonEnregistrees());
    GUIAdministration administration;
    administration.SetAdministration(pAnge);
    // The file's exact bytes, to prove that Cancel writes nothing.
    const std::string sAvant = mBanc.Repertoire().LireFichier(gFichiers[Dossiers]);

    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    QVERIFY(Editer(editeur, LigneDeLaTable(editeur, "Anselme"), 1, "7"));
    // The queued answer is the one the question below receives.
    gvReponses = {static_cast<QMessageBox::StandardButton>(reponse)};
    Cliquer(editeur, "ButtonEnregistrer");

    QCOMPARE(gvQuestions.size(), std::size_t(1));
    // The question is parented to the editor, not to the administration window.
    QCOMPARE(gvQuestions[0].pParent, static_cast<QWidget*>(&editeur));
    QCOMPARE(gvQuestions[0].sTitre, gsTitreDossiers);
    QCOMPARE(gvQuestions[0].sTexte,
             QString::fromUtf8("Les dossiers du camp Ange ont des modifications non enregistrées. Écrire "
                               "BDD/Dossiers.dat les remplacera par le contenu du fichier : ces modifications seront "
                               "perdues. Continuer ?"));
    QCOMPARE(gvQuestions[0].boutons, QMessageBox::Ok | QMessageBox::Cancel);
    // Cancel is the default button, so dismissing the dialog keeps the unsaved dossier.
    QCOMPARE(gvQuestions[0].defaut, QMessageBox::Cancel);

    // With Ok, the file gets PA 7, the angels reload from it (which drops the unsaved dossier) and
    // the editor has nothing pending.
    if (bEcrire)
    {
        QCOMPARE(LigneDossier("Anselme", "Ange")[1], std::string("7"));
        QVERIFY(!pAnge->GetDossier("Pas encore écrit"));
        QCOMPARE(pAnge->GetDossier("Anselme")->GetPA(), 7);
        QVERIFY(!editeur.ModificationsNonEnregistrees());
    }
    else
    {
        // With Cancel, the file, the unsaved dossier and both pending states all stay as they
        // were.
        QCOMPARE(mBanc.Repertoire().LireFichier(gFichiers[Dossiers]), sAvant);
        QVERIFY(pAnge->GetDossier("Pas encore écrit"));
        QVERIFY(pAnge->ModificationsNonEnregistrees());
        QVERIFY(editeur.ModificationsNonEnregistrees());
    }
    QVERIFY(gvNotifications.empty());
}

void TestGuibddDossiers::deuxCampsNommes()
{
    // Two factions hold unsaved dossiers and a third is open without any; the text must list just
    // the first two, in that order, with the plural form.
    vorlance::AdministrationDemon::GetInstance()->CreateDossier("Un");
    vorlance::AdministrationViking::GetInstance()->CreateDossier("Deux");
    vorlance::AdministrationAnge::GetInstance();
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    // Any edit will do: it only makes the save reach the question.
    QVERIFY(Editer(editeur, 0, 1, "11"));
    // Cancel, so nothing is written; only the wording is checked.
    gvReponses = {QMessageBox::Cancel};
    Cliquer(editeur, "ButtonEnregistrer");

    QCOMPARE(gvQuestions.size(), std::size_t(1));
    // On failure, QVERIFY2 prints the text actually shown.
    QVERIFY2(gvQuestions[0].sTexte.startsWith(
                 QString::fromUtf8("Les dossiers des camps Demon, Viking ont des modifications non enregistrées.")),
             qPrintable(gvQuestions[0].sTexte));
}

// Saving a catalogue does not touch the dossiers: no question, and the
// dossiers held in memory stay.
void TestGuibddDossiers::catalogueSansQuestion()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    pDemon->CreateDossier("Gardé en mémoire");
    GUIAdministration administration;
    guibdd editeur(&administration);
    // A catalogue base, not the dossier base: its save must neither ask a question nor reload the
    // dossiers.
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 0, 0, "Clothilde la Grande"));
    Cliquer(editeur, "ButtonEnregistrer");
    QVERIFY(gvQuestions.empty());
    QVERIFY(pDemon->GetDossier("Gardé en mémoire"));
}

void TestGuibddDossiers::fusionRechargeLesDossiers()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    GUIAdministration administration;
    administration.SetAdministration(pDemon);
    administration.AfficherDossier(pDemon->GetDossier("Zoé"));
    // Fills the other file that the merge reads with a single new demon dossier.
    mBanc.PreparerAutre({"Yvain;3;0;0;Demon;0;Barnabé;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;"});

    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // The merge reports the number of rows it added.
    QCOMPARE(gvNotifications[0].sTexte, QString("1 Dossiers ont ete ajoute a la base de donnees."));
    QVERIFY(pDemon->GetDossier("Yvain"));
    // The window keeps showing Zoé, as the pointer the administration holds after the reload.
    QCOMPARE(administration.GetDossierCourant(), pDemon->GetDossier("Zoé"));
    // The window's dossier list offers the merged dossier at once.
    QVERIFY(administration.findChild<QComboBox*>("comboBoxDossiers")->findText("Yvain") >= 0);
}

void TestGuibddDossiers::fusionAnnulee()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    pDemon->CreateDossier("Pas encore écrit");
    // Sets up a row that would be added, so a merge that went ahead would show up as Yvain being
    // present.
    mBanc.PreparerAutre({"Yvain;3;0;0;Demon;0;Barnabé;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;"});
    const std::string sAvant = mBanc.Repertoire().LireFichier(gFichiers[Dossiers]);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    // Cancel answers the question about the unsaved demon dossier, which is asked before anything
    // is merged.
    gvReponses = {QMessageBox::Cancel};
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvQuestions.size(), std::size_t(1));
    QCOMPARE(gvQuestions[0].sTitre, gsTitreDossiers);
    QCOMPARE(mBanc.Repertoire().LireFichier(gFichiers[Dossiers]), sAvant);
    QVERIFY(pDemon->GetDossier("Pas encore écrit"));
    // The merge stopped before adding anything: Yvain is not in the administration.
    QVERIFY(!pDemon->GetDossier("Yvain"));
    QVERIFY(gvNotifications.empty());
}

QTEST_MAIN(TestGuibddDossiers)
#include "test_guibdd_dossiers.moc"
