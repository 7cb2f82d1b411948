// Leaving the program with dossiers not saved: one question naming the
// factions; "Enregistrer" saves them all, "Ne pas enregistrer" quits,
// "Annuler" stays. Nothing is saved without the user's answer.

#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/GUIAdministration.h"
#include "administration/AdministrationDemon.h"
#include "gui/BasesFenetre.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace
{

// Returns the first top-level window that is a GUIAdministration, or null when there is none.
GUIAdministration* FenetreAdministration()
{
    for (QWidget* pFenetre : QApplication::topLevelWidgets())
        if (GUIAdministration* pAdministration = qobject_cast<GUIAdministration*>(pFenetre))
            return pAdministration;
    return nullptr;
}

// The title that every exit question must carry.
const QString TITRE_QUESTION = QString::fromUtf8("Modifications non enregistrées");

} // namespace

class TestFenetreSortie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void quitterSansModification();
    void quitter_data();
    void quitter();
    void quitterEnregistrementEchoue();
    void quitterNommeChaqueFaction();
    void derniereFenetreFermee_data();
    void derniereFenetreFermee();

private:
    // The chooser shown, the angels' administration opened in its window.
    void Ouvrir(ChooseAdmin& choix);
    // A temporary directory owned by one test: created in init and dropped in cleanup.
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreSortie::init()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBasesAnge(*mpRepertoire);
    RemplacerBoites();
}

void TestFenetreSortie::cleanup()
{
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    mpRepertoire.reset();
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

// After the press, the administration window must exist and be visible, so each test starts with
// both windows open.
void TestFenetreSortie::Ouvrir(ChooseAdmin& choix)
{
    choix.show();
    choix.findChild<QComboBox*>("comboBox")->setCurrentIndex(1);
    Element<QPushButton>(choix, "pushButton")->click();
    QVERIFY(FenetreAdministration());
    QVERIFY(FenetreAdministration()->isVisible());
}

void TestFenetreSortie::quitterSansModification()
{
    ChooseAdmin choix;
    Ouvrir(choix);
    // With nothing changed, quitting asks nothing and hides both windows.
    Element<QPushButton>(choix, "ButtonQuitter")->click();
    QVERIFY(Questions().empty());
    QVERIFY(!choix.isVisible());
    QVERIFY(!FenetreAdministration()->isVisible());
}

void TestFenetreSortie::quitter_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ferme");
    QTest::addColumn<bool>("enregistre");

    QTest::newRow("Enregistrer") << int(QMessageBox::Save) << true << true;
    QTest::newRow("Ne pas enregistrer") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("Annuler") << int(QMessageBox::Cancel) << false << false;
}

void TestFenetreSortie::quitter()
{
    QFETCH(int, reponse);
    QFETCH(bool, ferme);
    QFETCH(bool, enregistre);

    ChooseAdmin choix;
    Ouvrir(choix);
    // The file is read before any change, so Discard and Cancel can be checked byte for byte.
    const std::string sAvant = mpRepertoire->LireFichier("BDD/Dossiers.dat");
    // One changed note leaves the angels' administration with unsaved changes.
    DossierAnge("Zoe").SetNotes("Blessée au bras");

    // The answer is queued before the click and kept as an int in the data column.
    Reponses().push_back(static_cast<QMessageBox::StandardButton>(reponse));
    Element<QPushButton>(choix, "ButtonQuitter")->click();

    QCOMPARE(Questions().size(), std::size_t(1));
    const QuestionRecue& question = Questions()[0];
    QCOMPARE(question.sTitre, TITRE_QUESTION);
    QCOMPARE(question.sTexte, QString::fromUtf8("Des dossiers ont des modifications non enregistrées (Ange).\n"
                                                "Les enregistrer avant de quitter ?"));
    QCOMPARE(question.boutons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The question is asked from the chooser, whose quit button was pressed.
    QCOMPARE(question.pParent, static_cast<QWidget*>(&choix));
    QVERIFY(TextesNotifies().isEmpty());

    // Save and Discard hide both windows; Cancel leaves both open.
    QCOMPARE(!choix.isVisible(), ferme);
    QCOMPARE(!FenetreAdministration()->isVisible(), ferme);
    const std::string sApres = mpRepertoire->LireFichier("BDD/Dossiers.dat");
    QCOMPARE(sApres.find("Blessée au bras") != std::string::npos, enregistre);
    if (!enregistre)
        QCOMPARE(sApres, sAvant);
    // The unsaved flag clears only when the save has run.
    QCOMPARE(Ange()->ModificationsNonEnregistrees(), !enregistre);
}

// A save that fails says why, and the program stays open with the changes.
void TestFenetreSortie::quitterEnregistrementEchoue()
{
    ChooseAdmin choix;
    Ouvrir(choix);
    DossierAnge("Zoe").SetNotes("Blessée au bras");
    // Replacing the dossier file with a directory of the same name makes the save fail.
    fs::remove(fs::path(mpRepertoire->Chemin()) / "BDD/Dossiers.dat");
    fs::create_directory(fs::path(mpRepertoire->Chemin()) / "BDD/Dossiers.dat");

    Reponses().push_back(QMessageBox::Save);
    Element<QPushButton>(choix, "ButtonQuitter")->click();

    // Exactly one box is shown, and its text names the file and the cause.
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, QString("Notification de l'Administration"));
    QCOMPARE(vBoites[0].sTexte, QString::fromUtf8("Impossible d'enregistrer les dossiers dans "
                                                  "BDD/Dossiers.dat : Impossible de lire BDD/Dossiers.dat : "
                                                  "c'est un dossier"));
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&choix));
    // Both windows stay open, and the change stays in memory, still unsaved.
    QVERIFY(choix.isVisible());
    QVERIFY(FenetreAdministration()->isVisible());
    QVERIFY(Ange()->ModificationsNonEnregistrees());
    QCOMPARE(DossierAnge("Zoe").GetNotes(), std::string("Blessée au bras"));
}

// Every faction with changes is named; a faction without changes is not.
void TestFenetreSortie::quitterNommeChaqueFaction()
{
    // Adds a demon superior, so changes exist in two administrations.
    mpRepertoire->EcrireLignes("BDD/Superieurs.dat", {"Gabriel;Ange", "Baal;Demon"});
    ChooseAdmin choix;
    Ouvrir(choix);
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    pDemon->GetDossier("Lucifer")->SetNotes("Tentateur");
    DossierAnge("Zoe").SetNotes("Blessée");

    Reponses().push_back(QMessageBox::Save);
    Element<QPushButton>(choix, "ButtonQuitter")->click();
    QCOMPARE(Questions().size(), std::size_t(1));
    // A single question names both factions, Demon first.
    QVERIFY2(Questions()[0].sTexte.contains("(Demon, Ange)"), qPrintable(Questions()[0].sTexte));
    QVERIFY(!choix.isVisible());
    // Save writes both changes, and both end up in the same dossier file.
    const std::string sFichier = mpRepertoire->LireFichier("BDD/Dossiers.dat");
    QVERIFY(sFichier.find("Tentateur") != std::string::npos);
    QVERIFY(sFichier.find("Blessée") != std::string::npos);
}

// The last window closed by its title bar ends the program: it asks too;
// closing a window while another stays open asks nothing.
void TestFenetreSortie::derniereFenetreFermee_data()
{
    QTest::addColumn<bool>("choixDabord");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ferme");

    // Each row sets which window closes first and the answer given when the last one closes.
    QTest::newRow("choix puis administration, Annuler") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("choix puis administration, Ne pas enregistrer") << true << int(QMessageBox::Discard) << true;
    QTest::newRow("administration puis choix, Annuler") << false << int(QMessageBox::Cancel) << false;
    QTest::newRow("administration puis choix, Enregistrer") << false << int(QMessageBox::Save) << true;
}

void TestFenetreSortie::derniereFenetreFermee()
{
    QFETCH(bool, choixDabord);
    QFETCH(int, reponse);
    QFETCH(bool, ferme);

    ChooseAdmin choix;
    Ouvrir(choix);
    GUIAdministration* pFenetre = FenetreAdministration();
    DossierAnge("Zoe").SetNotes("Blessée au bras");

    QWidget* pPremiere = choixDabord ? static_cast<QWidget*>(&choix) : pFenetre;
    QWidget* pDerniere = choixDabord ? static_cast<QWidget*>(pFenetre) : &choix;
    // The first close is accepted and asks nothing, because another window stays open.
    QVERIFY(pPremiere->close());
    QVERIFY(Questions().empty());

    Reponses().push_back(static_cast<QMessageBox::StandardButton>(reponse));
    // close() returns false when Cancel keeps the window. The question's parent is the window
    // being closed.
    QCOMPARE(pDerniere->close(), ferme);
    QCOMPARE(Questions().size(), std::size_t(1));
    QCOMPARE(Questions()[0].pParent, pDerniere);
    QCOMPARE(pDerniere->isVisible(), !ferme);
    const bool bEnregistre = reponse == int(QMessageBox::Save);
    // The file holds the note only after Save; Discard closes without writing.
    QCOMPARE(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("Blessée au bras") != std::string::npos, bEnregistre);
}

QTEST_MAIN(TestFenetreSortie)
#include "test_fenetre_sortie.moc"
