// The status line (labelStatut) gives the short outcomes that need no box:
// why a rule stopped, the clause of a condition that fails, a save, an
// export, a deletion, an empty name. The title names the faction and the
// dossier and marks unsaved changes. The details say what things cost.

#include "GUI/Administrations.h"
#include "GUI/GUIAdministration.h"
#include "gui/AdministrationEspion.h"
#include "gui/BasesFenetre.h"
#include "model/IPersonnage.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace
{

// Qt Test cases for the administration window's status label (labelStatut), its title and its cost
// labels. Each test builds its own GUIAdministration, gives it the Ange administration through
// SetAdministration and opens dossiers through helpers, then compares child widgets looked up by
// object name. Before each test, init writes the Ange databases into a fresh temporary directory
// and calls RemplacerBoites. After each test, cleanup destroys the administrations and calls
// RetablirBoites, failing the test if that call reported anything. Most tests also check the
// notified texts, so that a message shown in the status line is told apart from one given in a
// box.
const QString CONDITION = QStringLiteral("Vous ne rencontrez pas la condition necessaire pour ce pouvoir");

// Current text of the window's labelStatut child. Every status assertion below compares only this
// text.
QString Statut(QWidget& fenetre)
{
    return Element<QLabel>(fenetre, "labelStatut")->text();
}

// The literals in this file are UTF-8 source text. Decoding them with fromUtf8 lets accented
// strings such as "nécessaires" compare equal to what the window writes.
QString U(const char* sTexte)
{
    return QString::fromUtf8(sTexte);
}

} // namespace

// Each private slot is one test case, and QTest runs init before it and cleanup after it. A slot
// named with "_data" supplies the rows of the slot that shares its name without the suffix; each
// row is fetched there with QFETCH.
class TestFenetreStatut : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labelStatut();
    void raisonPuisSucces();
    void raisonEffaceeApresGeneration();
    void clauseDeCondition_data();
    void clauseDeCondition();
    void nomsVides_data();
    void nomsVides();
    void enregistrement_data();
    void enregistrement();
    void titre();
    void avertissementsALOuverture();
    void coutTalent_data();
    void coutTalent();
    void coutPouvoir_data();
    void coutPouvoir();

private:
    // A new temporary directory is made for each test. It is held by unique_ptr so that cleanup
    // can release it at a chosen point, after the administrations that were opened on it.
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreStatut::init()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    // The bases are written before any test builds a window, so every case starts from the same
    // files.
    EcrireBasesAnge(*mpRepertoire);
    RemplacerBoites();
}

void TestFenetreStatut::cleanup()
{
    // The administrations are destroyed first and the directory is released last, so the directory
    // outlives everything opened on it.
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    mpRepertoire.reset();
    // This check comes after all the teardown steps because a failing QVERIFY2 returns from the
    // function. If it came first, a reported mismatch would skip the destruction and the directory
    // reset.
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

// In the free space under the tabs, right of the generation row, empty at
// first.
void TestFenetreStatut::labelStatut()
{
    GUIAdministration fenetre;
    QLabel* pStatut = Element<QLabel>(fenetre, "labelStatut");
    QCOMPARE(pStatut->parentWidget(), static_cast<QWidget*>(&fenetre));
    // The label's place is pinned exactly. The loop below checks that it does not overlap the
    // generation button or the character widget; the neighbour's name is passed as the failure
    // message.
    QCOMPARE(pStatut->geometry(), QRect(440, 640, 421, 21));
    QVERIFY(pStatut->text().isEmpty());
    for (const char* sVoisin : {"ButtonGen", "PersonnageWidget"})
        QVERIFY2(!pStatut->geometry().intersects(Element<QWidget>(fenetre, sVoisin)->geometry()), sVoisin);
}

void TestFenetreStatut::raisonPuisSucces()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // This removes 10 PA from Adam. The expected message reports 0 available, so the next raise of
    // Force cannot be paid.
    DossierAnge("Adam").DiminuerPA(10);
    OuvrirDossier(fenetre, "Adam");
    QDoubleSpinBox* pForce = Element<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce");

    // Raising Force from 1.5 to 2.0 needs 2 PA. The spin box still shows 2.0, the reason goes to
    // the status line, and no box is notified.
    pForce->stepUp();
    QCOMPARE(Statut(fenetre), U("PA insuffisants : 2 nécessaires, 0 disponible"));
    QCOMPARE(pForce->value(), 2.0);
    QVERIFY(TextesNotifies().isEmpty());

    // Stepping back to 1.5 succeeds, and that success alone clears the earlier reason.
    pForce->stepDown();
    QVERIFY(Statut(fenetre).isEmpty());
    QCOMPARE(pForce->value(), 1.5);
}

// A draw may try rules that stop; what it leaves behind is not shown.
void TestFenetreStatut::raisonEffaceeApresGeneration()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    DossierAnge("Adam").DiminuerPA(10);
    OuvrirDossier(fenetre, "Adam");
    // This leaves a reason in the status line, so the generation below can be seen clearing it.
    Element<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce")->stepUp();
    QVERIFY(!Statut(fenetre).isEmpty());

    Element<QLineEdit>(fenetre, "lineEditGenNom")->setText("Yann");
    // With a name typed, the click draws a new character named Yann. The check after it confirms
    // that the dossier exists before the status is examined.
    Element<QPushButton>(fenetre, "ButtonGen")->click();
    QVERIFY(Ange()->GetDossier("Yann"));
    QVERIFY(Statut(fenetre).isEmpty());
}

// The box keeps its text; the status line says which clause fails.
void TestFenetreStatut::clauseDeCondition_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("pouvoir");
    QTest::addColumn<QString>("clause");

    // Each row gives a dossier, a power it cannot take, and the expected status text. The "chaine"
    // row has two failing clauses, joined by " ; " after a single prefix.
    QTest::newRow("PP") << "Zoe" << "Cri" << "Condition non remplie : PP 6 (le personnage a 5 PP)";
    QTest::newRow("Superieur") << "Adam" << "Feu"
                               << U("Condition non remplie : Superieur Gabriel (le personnage sert Michel)");
    QTest::newRow("Pouvoir") << "Adam" << "Eclair" << "Condition non remplie : Pouvoir Aile (le personnage ne l'a pas)";
    QTest::newRow("TalentPsi") << "Adam" << "Vol"
                               << "Condition non remplie : TalentPsi Pilotage (le personnage ne l'a pas)";
    QTest::newRow("chaine") << "Zoe" << "Zele"
                            << "Condition non remplie : PP 9 (le personnage a 5 PP) ; Superieur Michel (le "
                               "personnage sert Gabriel)";
}

void TestFenetreStatut::clauseDeCondition()
{
    QFETCH(QString, dossier);
    QFETCH(QString, pouvoir);
    QFETCH(QString, clause);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, dossier);
    Element<QComboBox>(fenetre, "comboBoxListePouvoirs")->setCurrentText(pouvoir);
    // This confirms that the combo box really selected the power, so a catalogue without it fails
    // here rather than at the click.
    QCOMPARE(Element<QComboBox>(fenetre, "comboBoxListePouvoirs")->currentText(), pouvoir);
    Element<QPushButton>(fenetre, "ButtonAjouterPouvoir")->click();

    // The box shows only the general CONDITION text; the specific clause appears only in the
    // status line.
    QCOMPARE(PrendreTextesNotifies(), QStringList({CONDITION}));
    QCOMPARE(Statut(fenetre), clause);

    // A power added next clears it.
    Element<QComboBox>(fenetre, "comboBoxListePouvoirs")->setCurrentText("Aura");
    Element<QPushButton>(fenetre, "ButtonAjouterPouvoir")->click();
    QCOMPARE(TextesNotifies().size(), 1);
    QVERIFY(Statut(fenetre).isEmpty());
}

void TestFenetreStatut::nomsVides_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("statut");

    // Each row gives the name field to clear, the button to click, and the status that explains
    // why nothing happened.
    QTest::newRow("Nouveau") << "lineEditNouveauNom" << "ButtonCreateDossier"
                             << U("Aucun dossier créé : saisissez d'abord le nom du nouveau dossier.");
    QTest::newRow("Generation Aleatoire") << "lineEditGenNom" << "ButtonGen"
                                          << U("Aucun personnage tiré : saisissez d'abord le nom du personnage à "
                                               "tirer.");
}

void TestFenetreStatut::nomsVides()
{
    QFETCH(QString, champ);
    QFETCH(QString, bouton);
    QFETCH(QString, statut);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    // The count is taken before the click, to prove that the empty name created no dossier.
    const std::size_t nDossiers = Ange()->GetDossiers().size();
    // findChild takes the QString names fetched from the row.
    fenetre.findChild<QLineEdit*>(champ)->clear();
    fenetre.findChild<QPushButton*>(bouton)->click();
    QCOMPARE(Statut(fenetre), statut);
    QCOMPARE(Ange()->GetDossiers().size(), nDossiers);
    // The dossier that was open stays current after the refused action.
    QCOMPARE(fenetre.GetDossierCourant(), &DossierAnge("Zoe"));
    QVERIFY(TextesNotifies().isEmpty());
}

void TestFenetreStatut::enregistrement_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("statut");

    // This row has three lines of faction Ange and one of faction Demon, and the expected count is
    // 3. The "un" row checks the singular wording for a count of 1.
    QTest::newRow("trois") << QStringList({"Zoe;20;3;0;Ange;3;Gabriel;1;8;6;4;4;6;4;5;Talents:;Pouvoirs:;",
                                           "Adam;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                                           "Cyrus;30;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:;Pouvoirs:;",
                                           "Lucifer;5;0;0;Demon;2;Baal;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;"})
                           << U("3 dossiers enregistrés");
    QTest::newRow("un") << QStringList({"Adam;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;"})
                        << U("1 dossier enregistré");
}

void TestFenetreStatut::enregistrement()
{
    QFETCH(QStringList, lignes);
    QFETCH(QString, statut);

    std::vector<std::string> vLignes;
    for (const QString& sLigne : lignes)
        vLignes.push_back(sLigne.toStdString());
    // The file is written before the window is built, so the Ange administration given to it sees
    // exactly these lines.
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat", vLignes);
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Element<QPushButton>(fenetre, "ButtonExport")->click();
    QCOMPARE(Statut(fenetre), statut);
    QVERIFY(TextesNotifies().isEmpty());
}

void TestFenetreStatut::titre()
{
    // The title is this base text, followed by " — " and the faction, then " — " and the current
    // dossier, with " *" at the end while changes are unsaved.
    const QString sBase = QStringLiteral("Administration - Gestion des dossiers");
    GUIAdministration fenetre;
    QCOMPARE(fenetre.windowTitle(), sBase);
    fenetre.SetAdministration(Ange());
    QCOMPARE(fenetre.windowTitle(), sBase + U(" — Ange"));

    Element<QLineEdit>(fenetre, "lineEditNouveauNom")->setText(U("Aurélien Vasseur"));
    Element<QPushButton>(fenetre, "ButtonCreateDossier")->click();
    QCOMPARE(fenetre.windowTitle(), U("Administration - Gestion des dossiers — Ange — Aurélien Vasseur *"));

    // Exporting saves, so the star goes.
    Element<QPushButton>(fenetre, "ButtonExport")->click();
    QCOMPARE(fenetre.windowTitle(), U("Administration - Gestion des dossiers — Ange — Aurélien Vasseur"));

    // Notes typed are a change too.
    Element<QPlainTextEdit>(fenetre, "TextEditNotes")->setPlainText("Recrue");
    QCOMPARE(fenetre.windowTitle(), U("Administration - Gestion des dossiers — Ange — Aurélien Vasseur *"));

    OuvrirDossier(fenetre, "Zoe");
    // The star stays after switching to Zoe, because nothing has been saved since the notes were
    // typed.
    QCOMPARE(fenetre.windowTitle(), U("Administration - Gestion des dossiers — Ange — Zoe *"));

    // The dossiers read again from the file: nothing left unsaved.
    Ange()->RechargerDossiers();
    // The window is told about the reload after the administration has reloaded. Only then does
    // the title drop its star; the PA change that follows brings it back.
    fenetre.DossiersRecharges();
    QCOMPARE(fenetre.windowTitle(), U("Administration - Gestion des dossiers — Ange — Zoe"));
    Element<QSpinBox>(fenetre, "SpinBoxPA")->stepUp();
    QCOMPARE(fenetre.windowTitle(), U("Administration - Gestion des dossiers — Ange — Zoe *"));
}

// What the opening of the databases found is said once, after the faction
// is opened.
void TestFenetreStatut::avertissementsALOuverture()
{
    AdministrationEspion espion(*Ange());
    // The spy carries two warnings. The window must show them in a single "Avertissement" box, one
    // per line, with the window as the box's parent.
    espion.mvAvertissements = {"Talent inconnu : Tir", "Nom en double : Zoé"};
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, QString("Avertissement"));
    QCOMPARE(vBoites[0].sTexte, U("Talent inconnu : Tir\nNom en double : Zoé"));
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));

    // Giving the same administration again adds no second box.
    fenetre.SetAdministration(&espion);
    QCOMPARE(Notifications().size(), std::size_t(1));

    AdministrationEspion sansAvertissement(*Ange());
    GUIAdministration autre;
    autre.SetAdministration(&sansAvertissement);
    // A second window over an administration without warnings adds none, so the count stays at 1.
    QCOMPARE(Notifications().size(), std::size_t(1));
}

// What a rank of a talent costs this dossier.
void TestFenetreStatut::coutTalent_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("talent");
    QTest::addColumn<QString>("texte");

    // A primary talent costs 1 PA. A secondary talent costs 1 secondary PA, with the exchange rate
    // stated. Adam pays the secondary rate for Bagarre. With no dossier open, only the plain cost
    // is shown.
    QTest::newRow("primaire") << "Zoe" << "Pilotage" << U("Un rang coûte 1 PA à ce dossier.");
    QTest::newRow("secondaire") << "Zoe" << "Chant"
                                << U("Un rang coûte 1 PA secondaire à ce dossier (1 PA donne 2 PA secondaires).");
    QTest::newRow("secondaire pour son superieur") << "Adam" << "Bagarre"
                                                   << U("Un rang coûte 1 PA secondaire à ce dossier (1 PA donne 2 PA "
                                                        "secondaires).");
    QTest::newRow("sans dossier") << "" << "Bagarre" << U("Un rang coûte 1 PA.");
}

void TestFenetreStatut::coutTalent()
{
    QFETCH(QString, dossier);
    QFETCH(QString, talent);
    QFETCH(QString, texte);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // An empty dossier column means that no dossier is opened, which exercises the "sans dossier"
    // text.
    if (!dossier.isEmpty())
        OuvrirDossier(fenetre, dossier);
    Element<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText(talent);
    QCOMPARE(Element<QLabel>(fenetre, "labelCoutTalent")->text(), texte);
}

// The PA cost of a power is paid per half level.
void TestFenetreStatut::coutPouvoir_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("texte");

    // For Aile, Zoe pays 3 PA per half level and Adam pays 1.
    QTest::newRow("prix normal") << "Zoe" << U("Le coût en PA se paie par demi-niveau : 3 PA pour chaque 0,5 de niveau.");
    QTest::newRow("prix reduit") << "Adam" << U("Le coût en PA se paie par demi-niveau : 1 PA pour chaque 0,5 de niveau.");
}

void TestFenetreStatut::coutPouvoir()
{
    QFETCH(QString, dossier);
    QFETCH(QString, texte);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, dossier);
    Element<QComboBox>(fenetre, "comboBoxListePouvoirs")->setCurrentText("Aile");
    QCOMPARE(Element<QLabel>(fenetre, "labelCoutPouvoir")->text(), texte);
    // The numeric cost label agrees with the sentence: 3 for Zoe and 1 for Adam.
    QCOMPARE(Element<QLabel>(fenetre, "labelCoutEnPAValue")->text(), dossier == "Zoe" ? QString("3") : QString("1"));
}

QTEST_MAIN(TestFenetreStatut)
#include "test_fenetre_statut.moc"
