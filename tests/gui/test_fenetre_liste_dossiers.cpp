// The dossier list names the dossier on screen, so that "Supprimer" erases
// the dossier the user sees; "Supprimer" asks first, naming it.

#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/GUIAdministration.h"
#include "GUI/ListeDossiers.h"
#include "GUI/guibdd.h"
#include "gui/BasesFenetre.h"
#include "model/IPersonnage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <sstream>

namespace
{

// Returns the first top-level widget that is a GUIAdministration, or null if there is none. The
// test uses it to reach the window the chooser opens, which it holds no pointer to.
GUIAdministration* FenetreAdministration()
{
    for (QWidget* pFenetre : QApplication::topLevelWidgets())
        if (GUIAdministration* pAdministration = qobject_cast<GUIAdministration*>(pFenetre))
            return pAdministration;
    return nullptr;
}

// Same search for the database editor that the chooser's ButtonBDD opens; returns null when no
// editor is shown.
guibdd* Editeur()
{
    for (QWidget* pFenetre : QApplication::topLevelWidgets())
        if (guibdd* pEditeur = qobject_cast<guibdd*>(pFenetre))
            return pEditeur;
    return nullptr;
}

// Splits on '\n' with getline. A final newline adds no empty entry, so "a\nb\n" and "a\nb" both
// give {"a", "b"}.
std::vector<std::string> Lignes(const std::string& sTexte)
{
    std::vector<std::string> vLignes;
    std::istringstream flux(sTexte);
    for (std::string sLigne; std::getline(flux, sLigne);)
        vLignes.push_back(sLigne);
    return vLignes;
}

// Names of Ange's dossiers whose entry holds a non-null pointer, in the table's own iteration
// order. This is the order the combo box must match.
QStringList NomsDesDossiers()
{
    QStringList noms;
    for (const auto& entree : Ange()->GetDossiers())
        if (entree.second)
            noms << QString::fromStdString(entree.first);
    return noms;
}

} // namespace

class TestFenetreListeDossiers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listeApresRafraichissement_data();
    void listeApresRafraichissement();
    void reouvertureSansDossier();
    void listeTrieeApresCreationsEtSuppressions();
    void listeSansDoublon();
    void nomsNonUtf8();

    void suppressionRefusee();
    void suppressionAcceptee();
    void suppressionDuDossierTire();
    void suppressionListeVide();

    void editeurDuChoixRafraichitLaFenetre();

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreListeDossiers::init()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBasesAnge(*mpRepertoire);
    RemplacerBoites();
}

// The check runs last so that a failure still restores the boxes and removes the folder.
void TestFenetreListeDossiers::cleanup()
{
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    mpRepertoire.reset();
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

// After each refill of the list, the name on show is the dossier shown.
void TestFenetreListeDossiers::listeApresRafraichissement_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<QString>("attendu");

    // Each row pairs a gesture that refills the list with the dossier expected on screen
    // afterwards. Nouveau and Generation show the new dossier; the other gestures keep Zoe.
    QTest::newRow("Nouveau") << "nouveau" << "Bruno";
    QTest::newRow("Supprimer un autre dossier") << "supprimer" << "Zoe";
    QTest::newRow("Generation Aleatoire") << "generation" << "Yann";
    QTest::newRow("enregistrement de l'editeur") << "editeur" << "Zoe";
    QTest::newRow("dossiers relus") << "relecture" << "Zoe";
}

void TestFenetreListeDossiers::listeApresRafraichissement()
{
    QFETCH(QString, geste);
    QFETCH(QString, attendu);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // Zoe is not the list's first entry.
    OuvrirDossier(fenetre, "Zoe");

    if (geste == "nouveau")
    {
        Element<QLineEdit>(fenetre, "lineEditNouveauNom")->setText("Bruno");
        Element<QPushButton>(fenetre, "ButtonCreateDossier")->click();
    }
    else if (geste == "supprimer")
    {
        Element<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Cyrus");
        // The confirmation takes its answer from this queue, so Yes is pushed before the click
        // that asks.
        Reponses().push_back(QMessageBox::Yes);
        Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();
        QVERIFY(!Ange()->GetDossier("Cyrus"));
    }
    else if (geste == "generation")
    {
        Element<QLineEdit>(fenetre, "lineEditGenNom")->setText("Yann");
        Element<QPushButton>(fenetre, "ButtonGen")->click();
        QVERIFY(Ange()->GetDossier("Yann"));
    }
    else if (geste == "editeur")
    {
        // An editor parented to this window; saving Talents must refill the window's lists without
        // dropping Zoe.
        guibdd editeur(&fenetre);
        editeur.findChild<QComboBox*>("comboBoxBDD")->setCurrentText("Talents");
        Element<QPushButton>(editeur, "ButtonEnregistrer")->click();
    }
    else
    {
        // The faction rereads its dossiers, then the window is told, in that order, as a caller
        // does after a reload.
        Ange()->RechargerDossiers();
        fenetre.DossiersRecharges();
    }

    QVERIFY(TextesNotifies().isEmpty());
    QVERIFY(fenetre.GetDossierCourant());
    // The dossier the window holds and the name the list shows must both be the expected one.
    QCOMPARE(QString::fromStdString(fenetre.GetDossierCourant()->GetPersonnage()->GetNom()), attendu);
    QCOMPARE(NomDossierCourant(fenetre), attendu);
}

// A faction opened again shows no dossier: the list shows its first entry.
void TestFenetreListeDossiers::reouvertureSansDossier()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    // Setting the same faction again drops the current dossier, and the list falls back to its
    // first entry, Adam.
    fenetre.SetAdministration(Ange());
    QVERIFY(!fenetre.GetDossierCourant());
    QCOMPARE(NomDossierCourant(fenetre), QString("Adam"));
}

// Entries are added and taken one by one, in the order of the dossier table.
void TestFenetreListeDossiers::listeTrieeApresCreationsEtSuppressions()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // Mixed case and an accented name; "adam" and "Adam" are distinct dossiers.
    for (const char* sNom : {"Zed", "Aaron", "Élodie", "Bruno", "adam"})
    {
        Element<QLineEdit>(fenetre, "lineEditNouveauNom")->setText(QString::fromUtf8(sNom));
        Element<QPushButton>(fenetre, "ButtonCreateDossier")->click();
    }
    QComboBox* pListe = Element<QComboBox>(fenetre, "comboBoxDossiers");
    QCOMPARE(EntreesListe(*pListe), NomsDesDossiers());
    // The last dossier created is the one shown.
    QCOMPARE(pListe->currentText(), QString("adam"));

    // Deletes two of the new dossiers and one from the bases, each through a confirmation answered
    // Yes.
    for (const char* sNom : {"Aaron", "Élodie", "Zoe"})
    {
        pListe->setCurrentText(QString::fromUtf8(sNom));
        Reponses().push_back(QMessageBox::Yes);
        Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();
    }
    QCOMPARE(EntreesListe(*pListe), NomsDesDossiers());
    // Zed comes before adam: upper case sorts ahead of lower case in the table's order.
    QCOMPARE(EntreesListe(*pListe), QStringList({"Adam", "Bruno", "Cyrus", "Zed", "adam"}));
}

void TestFenetreListeDossiers::listeSansDoublon()
{
    QComboBox liste;
    // Adding Marc twice keeps one entry, and entries come out sorted, Anne before Marc.
    AjouterALaListeDossiers(liste, "Marc");
    AjouterALaListeDossiers(liste, "Anne");
    AjouterALaListeDossiers(liste, "Marc");
    QCOMPARE(EntreesListe(liste), QStringList({"Anne", "Marc"}));
    // Removing a name that is absent changes nothing.
    RetirerDeLaListeDossiers(liste, "Paul");
    QCOMPARE(EntreesListe(liste), QStringList({"Anne", "Marc"}));
    MontrerDansListeDossiers(liste, "Marc");
    QCOMPARE(liste.currentText(), QString("Marc"));
    // Showing an absent name leaves the first entry, Anne, current.
    MontrerDansListeDossiers(liste, "Paul");
    QCOMPARE(liste.currentText(), QString("Anne"));
    RetirerDeLaListeDossiers(liste, "Anne");
    QCOMPARE(EntreesListe(liste), QStringList({"Marc"}));
}

// A name that is not valid UTF-8 is found again by its bytes.
void TestFenetreListeDossiers::nomsNonUtf8()
{
    // A byte string that is not valid UTF-8; the list must keep and find these exact bytes.
    const std::string sLatin1 = "Ren\xe9";
    vorlance::TableDossiers dossiers;
    dossiers["Anne"] = &DossierAnge("Zoe");
    dossiers[sLatin1] = &DossierAnge("Adam");
    // A null entry is left out of the list, hence 2 entries and not 3.
    dossiers["Zo\xe9"] = nullptr;
    QComboBox liste;
    RemplirListeDossiers(liste, dossiers, sLatin1);
    QCOMPARE(liste.count(), 2);
    // Anne sits at index 0 and the non-UTF-8 name at index 1, made current by the third argument.
    QCOMPARE(liste.currentIndex(), 1);
    QCOMPARE(NomDansListeDossiers(liste, 1), sLatin1);
    QCOMPARE(ChercherDansListeDossiers(liste, sLatin1), 1);
    // "Ren" sorts before it, so the lookup moves from 1 to 2. A name differing by one byte finds
    // nothing and returns -1.
    AjouterALaListeDossiers(liste, "Ren");
    QCOMPARE(ChercherDansListeDossiers(liste, sLatin1), 2);
    QCOMPARE(ChercherDansListeDossiers(liste, "Ren\xe8"), -1);
}

// "Non" changes nothing: the file stays byte for byte as it was.
void TestFenetreListeDossiers::suppressionRefusee()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    // The raw bytes before the refusal, so the whole file can be compared afterwards.
    const std::string sAvant = mpRepertoire->LireFichier("BDD/Dossiers.dat");
    Element<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Adam");
    Reponses().push_back(QMessageBox::No);
    Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();

    QCOMPARE(Questions().size(), std::size_t(1));
    const QuestionRecue& question = Questions()[0];
    QCOMPARE(question.pParent, static_cast<QWidget*>(&fenetre));
    QCOMPARE(question.sTitre, QString("Supprimer le dossier"));
    QCOMPARE(question.sTexte, QString::fromUtf8("Supprimer le dossier « Adam » ?\nIl est effacé tout de suite du "
                                                "fichier des dossiers, sans attendre « Enregistrer les dossiers »."));
    // Only Oui and Non are offered, with Non as the default, so pressing Enter alone erases
    // nothing.
    QCOMPARE(question.boutons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.boutonParDefaut, QMessageBox::No);

    QCOMPARE(mpRepertoire->LireFichier("BDD/Dossiers.dat"), sAvant);
    QVERIFY(Ange()->GetDossier("Adam"));
    QCOMPARE(fenetre.GetDossierCourant(), &DossierAnge("Zoe"));
    // Adam stays listed, and the dossier on screen is still Zoe.
    QCOMPARE(EntreesListe(*Element<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Adam", "Cyrus", "Zoe"}));
    QVERIFY(Element<QLabel>(fenetre, "labelStatut")->text().isEmpty());
    QVERIFY(TextesNotifies().isEmpty());
}

// "Oui" erases the dossier named, and only it.
void TestFenetreListeDossiers::suppressionAcceptee()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    // The file's lines before the deletion. The expected result is the same lines minus every one
    // that starts with "Adam;".
    const std::vector<std::string> vAvant = Lignes(mpRepertoire->LireFichier("BDD/Dossiers.dat"));
    Element<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Adam");
    Reponses().push_back(QMessageBox::Yes);
    Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();

    std::vector<std::string> vAttendu;
    for (const std::string& sLigne : vAvant)
        if (sLigne.rfind("Adam;", 0) != 0)
            vAttendu.push_back(sLigne);
    // Exactly one line is dropped: there was exactly one Adam line, and no other line was touched
    // or reordered.
    QCOMPARE(vAttendu.size(), vAvant.size() - 1);
    QCOMPARE(Lignes(mpRepertoire->LireFichier("BDD/Dossiers.dat")), vAttendu);
    QCOMPARE(fenetre.GetDossierCourant(), &DossierAnge("Zoe"));
    QCOMPARE(NomDossierCourant(fenetre), QString("Zoe"));
    QCOMPARE(Element<QLabel>(fenetre, "labelStatut")->text(), QString::fromUtf8("Dossier « Adam » supprimé"));
}

// The case that lost a character: a generated dossier on screen, the list
// used to show another name. The question names the one shown.
void TestFenetreListeDossiers::suppressionDuDossierTire()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // Generates Yann, which becomes the dossier on screen; the combo box is never set by hand.
    Element<QLineEdit>(fenetre, "lineEditGenNom")->setText("Yann");
    Element<QPushButton>(fenetre, "ButtonGen")->click();
    QVERIFY(Ange()->GetDossier("Yann"));

    Reponses().push_back(QMessageBox::Yes);
    Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();
    QCOMPARE(Questions().size(), std::size_t(1));
    // The question names the dossier on screen, not some other entry of the list.
    QVERIFY(Questions()[0].sTexte.contains(QString::fromUtf8("« Yann »")));
    QVERIFY(!Ange()->GetDossier("Yann"));
    // The deleted dossier was the current one, so no dossier remains current.
    QVERIFY(!fenetre.GetDossierCourant());
    for (const char* sNom : {"Adam", "Cyrus", "Zoe"})
        QVERIFY(Ange()->GetDossier(sNom));
    const std::string sFichier = mpRepertoire->LireFichier("BDD/Dossiers.dat");
    // Adam's line must sit at the start of the file or right after a newline, so "Adam;" inside
    // another line cannot pass.
    QVERIFY(sFichier.find("\nAdam;") != std::string::npos || sFichier.rfind("Adam;", 0) == 0);
    QVERIFY(sFichier.find("Yann;") == std::string::npos);
}

// Nothing to erase: no question.
void TestFenetreListeDossiers::suppressionListeVide()
{
    // An empty dossier file, so the list starts with no entry.
    mpRepertoire->EcrireFichier("BDD/Dossiers.dat", "");
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();
    QVERIFY(Questions().empty());
}

// The chooser's editor refreshes the chooser's administration window after a
// save, and that window keeps its dossier.
void TestFenetreListeDossiers::editeurDuChoixRafraichitLaFenetre()
{
    ChooseAdmin choix;
    // Index 1 opens the faction whose dossiers the checks below compare against DossierAnge.
    choix.findChild<QComboBox*>("comboBox")->setCurrentIndex(1);
    Element<QPushButton>(choix, "pushButton")->click();
    GUIAdministration* pFenetre = FenetreAdministration();
    QVERIFY(pFenetre);
    OuvrirDossier(*pFenetre, "Zoe");

    Element<QPushButton>(choix, "ButtonBDD")->click();
    guibdd* pEditeur = Editeur();
    QVERIFY(pEditeur);
    pEditeur->findChild<QComboBox*>("comboBoxBDD")->setCurrentText("Talents");
    QAbstractItemModel* pModele = pEditeur->findChild<QTableView*>("tableBDD")->model();
    Element<QPushButton>(*pEditeur, "ButtonAjouterLigne")->click();
    // The added row is the last one in the model.
    const int nLigne = pModele->rowCount() - 1;
    // Seven values for the new row: a talent name, Agilite, Primaire, then four empty fields.
    const QStringList champs({"Tir", "Agilite", "Primaire", "", "", "", ""});
    for (int nColonne = 0; nColonne < champs.size(); ++nColonne)
        pModele->setData(pModele->index(nLigne, nColonne), champs[nColonne]);
    Element<QPushButton>(*pEditeur, "ButtonEnregistrer")->click();

    QVERIFY(TextesNotifies().isEmpty());
    // The window's talent list now offers Tir, which shows the save reached that window.
    QVERIFY(EntreesListe(*Element<QComboBox>(*pFenetre, "comboBoxListeTalents")).contains("Tir"));
    QCOMPARE(pFenetre->GetDossierCourant(), &DossierAnge("Zoe"));
    QCOMPARE(NomDossierCourant(*pFenetre), QString("Zoe"));
    // The editor, the window and the chooser are all closed before cleanup destroys the
    // administrations.
    pEditeur->close();
    pFenetre->close();
    choix.close();
}

QTEST_MAIN(TestFenetreListeDossiers)
#include "test_fenetre_liste_dossiers.moc"
