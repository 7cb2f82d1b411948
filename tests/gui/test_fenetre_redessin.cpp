// The window redraws from the dossier after every action, a refused one too:
// a rule that stops part-way keeps what it did (converted PA, powers already
// withdrawn), and the window must show it. The rows picked stay picked.

#include "GUI/Administrations.h"
#include "GUI/GUIAdministration.h"
#include "administration/AdministrationGrec.h"
#include "gui/AdministrationEspion.h"
#include "gui/BasesFenetre.h"
#include "model/IPersonnage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace
{

// Returns the name in column 0 of the table's current row, or an empty string when there is no
// current index. The tests read an empty string as "no row is picked".
QString NomLigneCourante(QTableView& table)
{
    const QModelIndex index = table.currentIndex();
    return index.isValid() ? table.model()->index(index.row(), 0).data().toString() : QString();
}

// Collects the column-0 names of every fully selected row. Comparing the result to a one-name list
// shows that the selection neither grew nor moved.
QStringList Selection(QTableView& table)
{
    QStringList noms;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        noms << index.data().toString();
    return noms;
}

// Selects the first row whose column 0 equals sNom. selectRow also makes that row current, which
// is what NomLigneCourante reads back.
void ChoisirLigne(QTableView& table, const QString& sNom)
{
    for (int i = 0; i < table.model()->rowCount(); ++i)
        if (table.model()->index(i, 0).data().toString() == sNom)
        {
            table.selectRow(i);
            return;
        }
    // Reached only when no row holds the name, and records a failure that shows the name that was
    // sought.
    QFAIL(qPrintable("ligne introuvable : " + sNom));
}

} // namespace

// Holds the rule calls expected from the spy, one string per call, in the order they are made.
typedef std::vector<std::string> Appels;

class TestFenetreRedessin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusPartiel_data();
    void refusPartiel();
    void retraitInterrompu();
    void selectionGardee_data();
    void selectionGardee();
    void selectionOublieeAuChangementDeDossier();
    void filtreTalentsDuDossierOuvert();
    void sansDossier_data();
    void sansDossier();
    void gardesPAEtGrade();
    void gardeGradeAutomatique();

private:
    // A temporary directory owned by one test: created in init and dropped in cleanup.
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreRedessin::init()
{
    // Each test starts from its own directory and freshly written base files, so a dossier changed
    // by one test cannot reach the next.
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBasesAnge(*mpRepertoire);
    // Swaps in the recording message boxes before any window exists, so the tests read recorded
    // texts instead of clicking dialogs.
    RemplacerBoites();
}

void TestFenetreRedessin::cleanup()
{
    // The administrations go first, before the boxes are restored and the directory is removed.
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    mpRepertoire.reset();
    // This check comes last because a failing QVERIFY2 returns at once. Placed after the reset,
    // the directory is removed even when RetablirBoites reports discrepancies.
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

// Each talent and power slot: the rule converts PA, then refuses with a box.
void TestFenetreRedessin::refusPartiel_data()
{
    QTest::addColumn<QString>("regle");
    QTest::addColumn<QString>("bouton");

    QTest::newRow("AjouterTalent") << "AjouterTalent" << "ButtonAjouterTalent";
    QTest::newRow("AugmenterTalent") << "AugmenterTalent" << "ButtonAugmenterTalent";
    QTest::newRow("DiminuerTalent") << "DiminuerTalent" << "ButtonDiminuerTalent";
    QTest::newRow("EnleverTalent") << "EnleverTalent" << "ButtonEnleverTalent";
    QTest::newRow("AjouterPouvoir") << "AjouterPouvoir" << "ButtonAjouterPouvoir";
    QTest::newRow("AugmenterPouvoir") << "AugmenterPouvoir" << "ButtonAugmenterPouvoir";
    QTest::newRow("DiminuerPouvoir") << "DiminuerPouvoir" << "ButtonDiminuerPouvoir";
    QTest::newRow("EnleverPouvoir") << "EnleverPouvoir" << "ButtonEnleverPouvoir";
}

void TestFenetreRedessin::refusPartiel()
{
    QFETCH(QString, regle);
    QFETCH(QString, bouton);

    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    OuvrirDossier(fenetre, "Zoe");
    // Picking a row in both tables gives each of the eight buttons a talent or a power to act on,
    // whichever slot the data row tests.
    ChoisirLigne(*Element<QTableView>(fenetre, "tableTalents"), "Pilotage");
    ChoisirLigne(*Element<QTableView>(fenetre, "tablePouvoirs"), "Aile");
    // The spy is told which rule to refuse, and what to change before refusing: 1 PA less and 2
    // secondary PA more.
    espion.msRefusPartiel = regle.toStdString();
    espion.mEffetPartiel = []() {
        DossierAnge("Zoe").DiminuerPA(1);
        DossierAnge("Zoe").AugmenterPASecondaire(2);
    };

    // The button name comes from the data row, and findChild searches the whole widget tree for
    // it.
    fenetre.findChild<QPushButton*>(bouton)->click();

    QCOMPARE(PrendreTextesNotifies(), QStringList({"Refus partiel"}));
    // 20 PA less the 1 taken by the effect gives 19. The box shows that only if the window redrew
    // from the dossier after the refusal.
    QCOMPARE(Element<QSpinBox>(fenetre, "SpinBoxPA")->value(), 19);
    // The label must show the secondary PA after the +2 of the effect, not the value it showed
    // before the click.
    QCOMPARE(Element<QLabel>(fenetre, "labelPASecondaireValue")->text(), QString("5"));
}

// A withdrawal of powers that stops after the first: the table shows what
// the character still has.
void TestFenetreRedessin::retraitInterrompu()
{
    // Rewrites Zoe with four powers, Aile, Cri, Eclair and Vol, so the table starts with four
    // rows.
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat",
                               {"Zoe;20;0;0;Ange;3;Gabriel;1;8;6;4;4;6;4;9;Talents:Pilotage,2;"
                                "Pouvoirs:Aile,2,Cri,2,Eclair,2,Vol,2;"});
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    OuvrirDossier(fenetre, "Zoe");
    QTableView* pPouvoirs = Element<QTableView>(fenetre, "tablePouvoirs");
    QCOMPARE(pPouvoirs->model()->rowCount(), 4);
    // Aile removed breaks Eclair, whose removal is refused.
    ChoisirLigne(*pPouvoirs, "Aile");
    // Makes the spy fail the removal of Eclair that follows Aile's, so the rule stops after its
    // first withdrawal.
    espion.msPanne = "EnleverPouvoir Eclair";
    Element<QPushButton>(fenetre, "ButtonEnleverPouvoir")->click();

    // The failure reaches the user as exactly one notification, with the text spelled as the code
    // under test writes it.
    QCOMPARE(PrendreTextesNotifies(), QStringList({"Unkown Error"}));
    // Aile stays removed from the dossier even though the action as a whole failed.
    QVERIFY(!DossierAnge("Zoe").GetPersonnage()->ChercherPouvoir("Aile"));
    // Three rows, with Cri first: the table was rebuilt from the dossier, so Aile is gone and
    // Eclair is still listed.
    QCOMPARE(pPouvoirs->model()->rowCount(), 3);
    QCOMPARE(pPouvoirs->model()->index(0, 0).data().toString(), QString("Cri"));
}

// "Ajouter" then "Augmenter" acts on the row the user sees.
void TestFenetreRedessin::selectionGardee_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("ajout");
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<QString>("augmenter");
    QTest::addColumn<Appels>("appels");

    QTest::newRow("talents") << "tableTalents" << "comboBoxListeTalents" << "Arme"
                             << "Pilotage" << "ButtonAugmenterTalent"
                             << Appels{"AjouterTalent Arme", "AugmenterTalent Pilotage 1"};
    QTest::newRow("pouvoirs") << "tablePouvoirs" << "comboBoxListePouvoirs" << "Aura"
                              << "Aile" << "ButtonAugmenterPouvoir"
                              << Appels{"AjouterPouvoir Aura", "AugmenterPouvoir Aile 1"};
}

void TestFenetreRedessin::selectionGardee()
{
    QFETCH(QString, table);
    QFETCH(QString, liste);
    QFETCH(QString, ajout);
    QFETCH(QString, choisi);
    QFETCH(QString, augmenter);
    QFETCH(Appels, appels);

    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    OuvrirDossier(fenetre, "Zoe");
    // Ticked in both data rows before the log is cleared, so the tick leaves no call in the
    // compared list.
    fenetre.findChild<QCheckBox*>("checkBoxNoLimit")->setChecked(true);
    QTableView* pTable = fenetre.findChild<QTableView*>(table);
    ChoisirLigne(*pTable, choisi);
    // The log is emptied after the row is picked, so only the add and the increase are compared.
    espion.mvAppels.clear();

    // setCurrentText picks the entry to add by its shown text.
    fenetre.findChild<QComboBox*>(liste)->setCurrentText(ajout);
    const QString sAjouter = table == "tableTalents" ? "ButtonAjouterTalent" : "ButtonAjouterPouvoir";
    fenetre.findChild<QPushButton*>(sAjouter)->click();
    // The added row can shift row numbers. Checking by name passes only if the redraw picked the
    // same name again.
    QCOMPARE(NomLigneCourante(*pTable), choisi);
    QCOMPARE(Selection(*pTable), QStringList({choisi}));

    fenetre.findChild<QPushButton*>(augmenter)->click();
    // The increase goes to the row picked before the add (Pilotage or Aile, by one step), never to
    // the row just added.
    QCOMPARE(espion.Regles(), appels);
    QCOMPARE(NomLigneCourante(*pTable), choisi);
    QVERIFY(TextesNotifies().isEmpty());
}

// Another dossier opened: no row of the former one stays picked.
void TestFenetreRedessin::selectionOublieeAuChangementDeDossier()
{
    GUIAdministration fenetre;
    // Uses the real angels' administration with no spy, since only what the table shows is
    // checked.
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    ChoisirLigne(*Element<QTableView>(fenetre, "tableTalents"), "Pilotage");
    OuvrirDossier(fenetre, "Cyrus");
    // An empty name means the talents table has no current index once the second dossier is open.
    QVERIFY(NomLigneCourante(*Element<QTableView>(fenetre, "tableTalents")).isEmpty());
}

// Bagarre is primary, but secondary for Michel: once Adam (Michel) is
// opened, the list of primary talents no longer holds it.
void TestFenetreRedessin::filtreTalentsDuDossierOuvert()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // With this box unticked, the talent list keeps only primary talents.
    Element<QCheckBox>(fenetre, "checkBoxSecondaire")->setChecked(false);
    QComboBox* pListe = Element<QComboBox>(fenetre, "comboBoxListeTalents");
    // Before any dossier is open, Bagarre is listed among the primary talents.
    QVERIFY(EntreesListe(*pListe).contains("Bagarre"));
    // Picked before any dossier opens, so the test can check that the pick survives each rebuild
    // of the list.
    pListe->setCurrentText("Pilotage");

    OuvrirDossier(fenetre, "Adam");
    // With Adam open, the list is exactly these three entries, in this order.
    QCOMPARE(EntreesListe(*pListe), QStringList({"Arme", "Arme - Epee", "Pilotage"}));
    // The talent picked stays picked.
    QCOMPARE(pListe->currentText(), QString("Pilotage"));

    OuvrirDossier(fenetre, "Zoe");
    // Opening Zoe rebuilds the list from her dossier, and Bagarre is back.
    QVERIFY(EntreesListe(*pListe).contains("Bagarre"));
}

// With no dossier, every value shows its empty state.
void TestFenetreRedessin::sansDossier_data()
{
    QTest::addColumn<QString>("geste");
    QTest::newRow("dossier supprime") << "supprimer";
    QTest::newRow("autre administration") << "administration";
}

void TestFenetreRedessin::sansDossier()
{
    QFETCH(QString, geste);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    // There are two ways to lose the dossier: deleting it, with Yes queued for the confirmation,
    // or setting the administration again.
    if (geste == "supprimer")
    {
        // The answer must be queued before the click, because the recording box takes it when
        // asked.
        Reponses().push_back(QMessageBox::Yes);
        Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();
    }
    else
        fenetre.SetAdministration(Ange());
    // Both paths must leave no current dossier before the fields are checked.
    QVERIFY(!fenetre.GetDossierCourant());

    // Each label must read "0". The label's name is the failure message, so a wrong one is named.
    for (const char* sLabel : {"labelPuissanceValue", "labelPASecondaireValue", "labelPFValue", "labelBLValue",
                               "labelBGValue", "labelBFValue", "labelMSValue"})
        QVERIFY2(Element<QLabel>(fenetre, sLabel)->text() == "0", sLabel);
    QCOMPARE(Element<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Aucun"));
    for (const char* sBoite : {"SpinBoxPA", "spinBoxGrade", "spinBoxPP"})
        QVERIFY2(Element<QSpinBox>(fenetre, sBoite)->value() == 0, sBoite);
    // Characteristic boxes fall back to 2.0, not to 0.
    for (const char* sBoite : {"doubleSpinBoxForce", "doubleSpinBoxAgilite", "doubleSpinBoxPerception",
                               "doubleSpinBoxPresence", "doubleSpinBoxVolonte", "doubleSpinBoxFoi"})
        QVERIFY2(Element<QDoubleSpinBox>(fenetre, sBoite)->value() == 2.0, sBoite);
    QCOMPARE(Element<QTableView>(fenetre, "tableTalents")->model()->rowCount(), 0);
    QCOMPARE(Element<QTableView>(fenetre, "tablePouvoirs")->model()->rowCount(), 0);
    QVERIFY(Element<QPlainTextEdit>(fenetre, "TextEditNotes")->toPlainText().isEmpty());
    // The title still names the administration although no dossier is open.
    QCOMPARE(fenetre.windowTitle(), QString::fromUtf8("Administration - Gestion des dossiers — Ange"));
}

// The redraw writes the PA and grade boxes; those writes change nothing,
// even where a box can only show its bound.
void TestFenetreRedessin::gardesPAEtGrade()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // Zoe goes from 20 to 6000 PA, and Adam goes to -70 (10 - 80). Both values lie beyond what the
    // PA box can hold.
    DossierAnge("Zoe").AugmenterPA(6000 - 20);
    DossierAnge("Adam").DiminuerPA(10 + 70);
    OuvrirDossier(fenetre, "Zoe");
    // The box stops at 5000 for Zoe and at -50 for Adam, so what it shows differs from what is
    // stored.
    QCOMPARE(Element<QSpinBox>(fenetre, "SpinBoxPA")->value(), 5000);
    OuvrirDossier(fenetre, "Adam");
    QCOMPARE(Element<QSpinBox>(fenetre, "SpinBoxPA")->value(), -50);
    // Redrawing Zoe writes the clamped values into the boxes. Had those writes been applied as
    // changes, the PA would have moved to 5000 or -50.
    fenetre.AfficherDossier(&DossierAnge("Zoe"));
    // The stored PA stays at 6000 and -70, the grades stay at 1 and 0, and no box was shown.
    QCOMPARE(DossierAnge("Zoe").GetPA(), 6000);
    QCOMPARE(DossierAnge("Adam").GetPA(), -70);
    QCOMPARE(DossierAnge("Zoe").GetGrade(), 1);
    QCOMPARE(DossierAnge("Adam").GetGrade(), 0);
    QVERIFY(TextesNotifies().isEmpty());
}

// A Greek grade follows the PA spent once a rule sets it; the grade read
// from the file stays until then. Showing the dossier writes the grade box,
// which must not set the grade again.
void TestFenetreRedessin::gardeGradeAutomatique()
{
    mpRepertoire->EcrireLignes("BDD/Superieurs.dat", {"Zeus;Grec"});
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat", {"Ajax;20;0;0;Grec;3;Zeus;3;4;4;4;4;4;4;5;Talents:;Pouvoirs:;"});
    vorlance::IAdministration* pGrec = vorlance::AdministrationGrec::GetInstance();
    // The grade of 3 comes from the file before any window exists.
    QCOMPARE(pGrec->GetDossier("Ajax")->GetGrade(), 3);
    GUIAdministration fenetre;
    fenetre.SetAdministration(pGrec);
    OuvrirDossier(fenetre, "Ajax");
    // The dossier is shown twice, once by opening it and once by a direct redraw, and each writes
    // 3 into the grade box.
    fenetre.AfficherDossier(pGrec->GetDossier("Ajax"));
    QCOMPARE(pGrec->GetDossier("Ajax")->GetGrade(), 3);
    QCOMPARE(Element<QSpinBox>(fenetre, "spinBoxGrade")->value(), 3);
    // No unsaved change remains: neither redraw altered the dossier.
    QVERIFY(!pGrec->ModificationsNonEnregistrees());
}

QTEST_MAIN(TestFenetreRedessin)
#include "test_fenetre_redessin.moc"
