// The database editor and its file: the table is the only copy of the rows
// the editor keeps, so what it compares with and what it shows again always
// come from the file itself. Edits given up show the file as it now is; a
// merge after a save compares with the rows saved; a failed save changes
// nothing anywhere; a file that could not be read is never written over.

#include "test_guibdd_outils.h"

#include "model/IDossier.h"

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

class TestGuibddFichier : public QObject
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

    void fermerSansEnregistrerRelitLeFichier();
    void fusionApresEnregistrement();
    void enregistrerApresSuppressions();
    void enregistrementEchoueSansRechargerLesDossiers();
    void fusionDansUnFichierIllisible();

private:
    BancEditeur mBanc;
};

// The file was changed by another program while the table was edited: once
// the edits are given up, the table shows what the file holds now.
void TestGuibddFichier::fermerSansEnregistrerRelitLeFichier()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 0, 0, "Clothilde la Grande"));

    mBanc.Repertoire().EcrireLignes(gFichiers[Superieurs], {"Gabriel;Ange", "Trois;champs;ici", "Odin;Viking"});
    gvReponses = {QMessageBox::Discard};
    QVERIFY(editeur.close());

    QCOMPARE(LignesDeLaTable(editeur), QStringList({"Gabriel;Ange", "Odin;Viking"}));
    QVERIFY(!editeur.ModificationsNonEnregistrees());
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), QStringList({"Gabriel;Ange", "Trois;champs;ici", "Odin;Viking"}));
}

// The merge asks about the edits first; once saved, they are what the merge
// compares with: the renamed row's new key is present, its old one is not.
void TestGuibddFichier::fusionApresEnregistrement()
{
    mBanc.PreparerAutre({"Thor;Viking", "Odin;Viking", "Gabriel;Ange"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(Editer(editeur, 2, 0, "Thor"));

    gvReponses = {QMessageBox::Save};
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvQuestions.size(), std::size_t(1));
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreFusion);
    QCOMPARE(gvNotifications[0].sTexte, QString::fromUtf8("2 Suprieurs ont ete ajoute a la base de donnees.\n"
                                                          "1 ligne déjà présente : « Thor »."));
    // The save put the row set aside after the table's rows; the merge keeps
    // the file's order and adds after it.
    const QStringList fichier = {"Clothilde;Ange", QString::fromUtf8("Barnabé;Demon"), "Thor;Viking",
                                 "Trois;champs;ici", "Odin;Viking", "Gabriel;Ange"};
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), fichier);
    QCOMPARE(LignesDeLaTable(editeur), AvecNChamps(fichier, 2));
    QVERIFY(!editeur.ModificationsNonEnregistrees());
}

// Fewer rows than the file held: the rows removed are gone from the file, the
// rows set aside stay, and the administrations read the rows written.
void TestGuibddFichier::enregistrerApresSuppressions()
{
    const std::string sBerenice = "Bérénice;6;0;0;Ange;0;Clothilde;1;4;4;4;4;4;4;0;Talents:;Pouvoirs:;";
    mBanc.Repertoire().EcrireLignes(gFichiers[Dossiers], {gDossiers[0], "Ligne courte;1", gDossiers[2], sBerenice});
    vorlance::IAdministration* pAnge = vorlance::AdministrationAnge::GetInstance();
    QVERIFY(pAnge->GetDossier("Anselme"));
    QVERIFY(pAnge->GetDossier("Bérénice"));

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    QCOMPARE(LignesDeLaTable(editeur).size(), 3);
    Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(2, 0));
    Cliquer(editeur, "ButtonSupprimerLigne");
    Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(1, 0));
    Cliquer(editeur, "ButtonSupprimerLigne");
    Cliquer(editeur, "ButtonEnregistrer");

    QVERIFY(gvNotifications.empty());
    QCOMPARE(LignesDuFichier(gFichiers[Dossiers]),
             QStringList({QString::fromUtf8(gDossiers[0].c_str()), "Ligne courte;1"}));
    QVERIFY(!pAnge->GetDossier("Anselme"));
    QVERIFY(!pAnge->GetDossier("Bérénice"));
    QVERIFY(vorlance::AdministrationDemon::GetInstance()->GetDossier("Zoé"));
}

// A save that fails leaves the administrations' dossiers as they were (none
// reloaded, from the table or from the file) and the edits in the table.
void TestGuibddFichier::enregistrementEchoueSansRechargerLesDossiers()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    vorlance::IDossier* pZoe = pDemon->GetDossier("Zoé");
    QVERIFY(pZoe);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(0, 0));
    QCOMPARE(Cellule(editeur, 0, 0), QString::fromUtf8("Zoé"));
    Cliquer(editeur, "ButtonSupprimerLigne");
    const QStringList table = LignesDeLaTable(editeur);

    // A plain file in place of the folder: nothing can be written under it,
    // and the dossier file reads as empty.
    const fs::path bdd = fs::path(mBanc.Repertoire().Chemin()) / "BDD";
    fs::rename(bdd, fs::path(mBanc.Repertoire().Chemin()) / "BDD.garde");
    mBanc.Repertoire().EcrireFichier("BDD", "pas un dossier");
    Cliquer(editeur, "ButtonEnregistrer");
    fs::remove(bdd);
    fs::rename(fs::path(mBanc.Repertoire().Chemin()) / "BDD.garde", bdd);

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, QString("Impossible d'enregistrer."));
    QCOMPARE(gvNotifications[0].sTexte, QString("Impossible d'enregistrer BDD/Dossiers.dat : ") +
                                            QString::fromStdString(vorlance::BDDParser::DescriptionErreur(ENOTDIR)));
    QCOMPARE(pDemon->GetDossier("Zoé"), pZoe);
    QCOMPARE(pZoe->GetPA(), 10);
    QCOMPARE(LignesDeLaTable(editeur), table);
    QVERIFY(editeur.ModificationsNonEnregistrees());

    // Another try, once the folder is back, writes the edits and reloads.
    Cliquer(editeur, "ButtonEnregistrer");
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QVERIFY(!pDemon->GetDossier("Zoé"));
    // The row of another field count stays, after the table's.
    QCOMPARE(LignesDuFichier(gFichiers[Dossiers]), table + QStringList({QString::fromUtf8(gDossiers[1].c_str())}));
}

// A folder in place of the database file: it shows empty, and a merge must
// not replace it by the rows of the other file.
void TestGuibddFichier::fusionDansUnFichierIllisible()
{
    fs::remove(fs::path(mBanc.Repertoire().Chemin()) / gFichiers[Superieurs]);
    fs::create_directory(fs::path(mBanc.Repertoire().Chemin()) / gFichiers[Superieurs]);
    mBanc.Repertoire().EcrireFichier(std::string(gFichiers[Superieurs]) + "/garde", "x");
    mBanc.PreparerAutre({"Thor;Viking"});

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QVERIFY(LignesDeLaTable(editeur).isEmpty());
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreRefus);
    QCOMPARE(gvNotifications[0].sTexte, QString("Impossible de lire BDD/Superieurs.dat : ") +
                                            QString::fromStdString(vorlance::BDDParser::DescriptionErreur(EISDIR)));
    QVERIFY(fs::is_directory(fs::path(mBanc.Repertoire().Chemin()) / gFichiers[Superieurs]));
    QCOMPARE(mBanc.Repertoire().LireFichier(std::string(gFichiers[Superieurs]) + "/garde"), std::string("x"));
}

QTEST_MAIN(TestGuibddFichier)
#include "test_guibdd_fichier.moc"
