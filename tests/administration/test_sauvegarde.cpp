// Writing dossiers to BDD/Dossiers.dat: rows replaced in place or appended,
// exact names, and failures that are reported.

#include "administration/BaseDeDonnees.h"

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

const std::string kPrefixeEchec = "Impossible d'enregistrer les dossiers dans BDD/Dossiers.dat : ";

// Makes every write of the dossier file fail: the record files write a
// temporary file beside the target first (root ignores permission bits).
void BloquerEcriture(const RepertoireTemporaire& rep)
{
    // A directory sitting where the temporary file would go cannot be opened as a file, whatever
    // the rights, so each write of the dossier file fails; create_directories also makes BDD/ when
    // it is missing.
    std::filesystem::create_directories(std::filesystem::path(rep.Chemin()) / "BDD" / "Dossiers.dat.tmp");
}

} // namespace

// The first save appends the new dossier after the rows already there, and the second save
// rewrites the existing rows in place instead of adding new ones; the Demon row is never touched.
TEST_F(AdministrationTest, PremiereSauvegardeAjouteEnFinPuisRemplaceSurPlace)
{
    // The third argument of Ligne lands in field 1, which the test reads as PA: Zoe's 7 becomes 8
    // after AugmenterPA(1).
    EcrireDossiers({Ligne("Alice", "Demon"), Ligne("Zoe", "Ange", "7")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Bob");
    admin.SaveBDDDossiers();

    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(3u, vLignes.size());
    EXPECT_EQ(Ligne("Alice", "Demon").Champs(), vLignes[0]);
    EXPECT_EQ("Zoe", vLignes[1][0]);
    EXPECT_EQ("Bob", vLignes[2][0]);
    // A dossier created by CreateDossier is written with 100 PA.
    EXPECT_EQ("100", vLignes[2][1]);

    // 100 - 30 gives the "70" checked below.
    admin.GetDossier("Bob")->DiminuerPA(30);
    admin.GetDossier("Zoe")->AugmenterPA(1);
    admin.SaveBDDDossiers();
    vLignes = LignesDossiers();
    ASSERT_EQ(3u, vLignes.size());
    EXPECT_EQ(Ligne("Alice", "Demon").Champs(), vLignes[0]);
    EXPECT_EQ("Zoe", vLignes[1][0]);
    EXPECT_EQ("8", vLignes[1][1]);
    EXPECT_EQ("Bob", vLignes[2][0]);
    EXPECT_EQ("70", vLignes[2][1]);
}

// Pins the whole 18-field row. The notes show the escaping: "Premiere; ligne\nSeconde" is written
// as "Premiere&,& ligne|Seconde", with ";" as "&,&" and the line break as "|". Discretion comes
// before Escalade in the row, although it was added after it.
TEST_F(AdministrationTest, ContenuExactDUneLigne)
{
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Bob");
    IDossier& dossier = *admin.GetDossier("Bob");
    dossier.SetSuperieur("Gabriel");
    dossier.SetGrade(2);
    dossier.SetNotes("Premiere; ligne\nSeconde");
    admin.AugmenterCaracteristique("Bob", 2, "Agilite"); // 6: Escalade base 3
    admin.AjouterTalent("Bob", "Escalade");
    admin.AugmenterTalent("Bob", 4, "Escalade");         // base 3 + 4
    admin.AjouterTalent("Bob", "Discretion");
    admin.AjouterPouvoir("Bob", "Vol");
    admin.AugmenterPouvoir("Bob", 1, "Vol");
    admin.AugmenterPP("Bob", 2);
    admin.SaveBDDDossiers();

    const std::vector<std::string> vAttendus = {
        "Bob", "81", "4", "0", "Ange", "3", "Gabriel", "2", "4", "6", "4", "4", "4", "4", "6",
        "Talents:Discretion,0,Escalade,4", "Pouvoirs:Vol,3", "Premiere&,& ligne|Seconde"};
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(1u, vLignes.size());
    EXPECT_EQ(vAttendus, vLignes[0]);
}

// Each faction's administration writes its own modifier in field 5 without trailing zeros ("3",
// "1.5", "1"). The three administrations share one file, and each save keeps the rows the others
// wrote, in the order they were saved.
TEST_F(AdministrationTest, ModificateurEcritSansZerosInutiles)
{
    AdministrationAnge::GetInstance()->CreateDossier("A");
    AdministrationAnge::GetInstance()->SaveBDDDossiers();
    AdministrationGrec::GetInstance()->CreateDossier("G");
    AdministrationGrec::GetInstance()->SaveBDDDossiers();
    AdministrationPsi::GetInstance()->CreateDossier("P");
    AdministrationPsi::GetInstance()->SaveBDDDossiers();
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(3u, vLignes.size());
    EXPECT_EQ("3", vLignes[0][5]);
    EXPECT_EQ("Grec", vLignes[1][4]);
    EXPECT_EQ("1.5", vLignes[1][5]);
    EXPECT_EQ("Psi", vLignes[2][4]);
    EXPECT_EQ("1", vLignes[2][5]);
}

// Rows are matched on the name and the faction column together: the Demon row named Bob stays byte
// for byte, and only the Ange row goes from 5 to 15.
TEST_F(AdministrationTest, LignesDUnAutreCampNonTouchees)
{
    EcrireDossiers({Ligne("Bob", "Demon", "5"), Ligne("Bob", "Ange", "5")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.GetDossier("Bob")->AugmenterPA(10);
    admin.SaveBDDDossiers();
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(2u, vLignes.size());
    EXPECT_EQ(Ligne("Bob", "Demon", "5").Champs(), vLignes[0]);
    EXPECT_EQ("15", vLignes[1][1]);
}

TEST_F(AdministrationTest, LignesMalFormeesEtDoublonsDuMemeDossierGardes)
{
    // 17 fields: not loaded, and kept as it is; the new dossier of that name
    // gets a row of its own. Two rows of one name: the first is the
    // dossier, the second is left alone.
    std::vector<std::string> vCourt = Ligne("Bob", "ange").Champs();
    // Dropping the last field leaves 17 fields, one short of a loadable row.
    vCourt.pop_back();
    // Joined by ";" without escaping, the way EcrireLignes writes the other fixtures.
    std::string sCourt = vCourt[0];
    for (std::size_t i = 1; i < vCourt.size(); ++i)
        sCourt += ";" + vCourt[i];
    mRepertoire.EcrireLignes("BDD/Dossiers.dat", {sCourt, Ligne("Eve", "Ange", "1").Texte(),
                                                  Ligne("Eve", "Ange", "2").Texte(), "Bob;x;y;z"});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    // The short row is not loaded, so Bob does not exist until it is created below.
    EXPECT_EQ(nullptr, admin.GetDossier("Bob"));
    ASSERT_NE(nullptr, admin.GetDossier("Eve"));
    // Of the two Eve rows, the first (PA 1) is the loaded dossier.
    EXPECT_EQ(1, admin.GetDossier("Eve")->GetPA());
    admin.CreateDossier("Bob");
    // 1 + 2 gives the "3" expected in the first Eve row.
    admin.GetDossier("Eve")->AugmenterPA(2);
    admin.SaveBDDDossiers();

    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    // The four original rows stay at their places, and the new Bob is appended as a fifth row.
    ASSERT_EQ(5u, vLignes.size());
    EXPECT_EQ(vCourt, vLignes[0]);
    EXPECT_EQ("Eve", vLignes[1][0]);
    EXPECT_EQ("3", vLignes[1][1]);
    EXPECT_EQ(Ligne("Eve", "Ange", "2").Champs(), vLignes[2]);
    // Fewer than five fields: never taken for a dossier row.
    EXPECT_EQ((std::vector<std::string>{"Bob", "x", "y", "z"}), vLignes[3]);
    // The appended row has the full 18 fields, unlike the 17-field row that shares its name.
    EXPECT_EQ(18u, vLignes[4].size());
    EXPECT_EQ("Bob", vLignes[4][0]);
    EXPECT_EQ("100", vLignes[4][1]);
    EXPECT_EQ("Ange", vLignes[4][4]);
}

TEST_F(AdministrationTest, NomEtSuperieurAvecPointVirguleSurviventAuRechargement)
{
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Jean;Paul");
    admin.GetDossier("Jean;Paul")->SetSuperieur("Gabriel;Michel");
    admin.GetDossier("Jean;Paul")->SetNotes("a;b\nc|d\n");
    admin.SaveBDDDossiers();
    // Dropping the singleton makes the next GetInstance read the file again, so the checks below
    // see what was written.
    AdministrationAnge::DetruireInstance();

    IDossier* pDossier = AdministrationAnge::GetInstance()->GetDossier("Jean;Paul");
    ASSERT_NE(nullptr, pDossier);
    EXPECT_EQ("Jean;Paul", pDossier->GetPersonnage()->GetNom());
    EXPECT_EQ("Gabriel;Michel", pDossier->GetSuperieur());
    EXPECT_EQ(100, pDossier->GetPA());
    // "|" separates note lines in the file: a "|" inside a line reads back as
    // a line break.
    EXPECT_EQ("a;b\nc\nd\n", pDossier->GetNotes());
}

TEST_F(AdministrationTest, NomsQuiNeDifferentQueParLaCasseRestentDistincts)
{
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Bob");
    admin.CreateDossier("bob");
    admin.GetDossier("bob")->DiminuerPA(40);
    admin.SaveBDDDossiers();
    // A second save finds each row by its exact name and rewrites it, so no duplicate is added.
    admin.SaveBDDDossiers();
    ASSERT_EQ(2u, LignesDossiers().size());

    AdministrationAnge::DetruireInstance();
    IAdministration& relu = *AdministrationAnge::GetInstance();
    ASSERT_NE(nullptr, relu.GetDossier("Bob"));
    ASSERT_NE(nullptr, relu.GetDossier("bob"));
    EXPECT_EQ(100, relu.GetDossier("Bob")->GetPA());
    // 100 - 40, read back from disk.
    EXPECT_EQ(60, relu.GetDossier("bob")->GetPA());

    // Deleting one leaves the other on disk.
    relu.SupprimerDossier("bob");
    // SupprimerDossier writes the file itself: the row is gone without any call to
    // SaveBDDDossiers.
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(1u, vLignes.size());
    EXPECT_EQ("Bob", vLignes[0][0]);
    EXPECT_NE(nullptr, relu.GetDossier("Bob"));
}

TEST_F(AdministrationTest, SupprimerEffaceToutesLesLignesDuDossierEtRienDAutre)
{
    EcrireDossiers({Ligne("Bob", "Ange", "1"), Ligne("Bob", "Demon"), Ligne("Eve"), Ligne("Bob", "ANGE", "2")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    // An unknown name changes nothing on disk: the file still has its 4 rows.
    admin.SupprimerDossier("Inconnu");
    EXPECT_EQ(4u, LignesDossiers().size());

    // Both Ange rows of Bob go, including the one whose faction is written "ANGE"; the Demon row
    // and Eve stay.
    admin.SupprimerDossier("Bob");
    EXPECT_EQ(nullptr, admin.GetDossier("Bob"));
    for (const auto& e : admin.GetDossiers())
        EXPECT_NE("Bob", e.first);
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(2u, vLignes.size());
    EXPECT_EQ(Ligne("Bob", "Demon").Champs(), vLignes[0]);
    EXPECT_EQ(Ligne("Eve").Champs(), vLignes[1]);

    // A deleted dossier is not written back by the next save.
    admin.SaveBDDDossiers();
    EXPECT_EQ(2u, LignesDossiers().size());
}

// When a save fails, the error message starts with the prefix and gives a reason after it. The
// file keeps its old bytes, and the changes held in memory are kept, so they can still be saved
// later.
TEST_F(AdministrationTest, SauvegardeImpossibleSignaleeEtFichierIntact)
{
    EcrireDossiers({Ligne("Bob", "Ange", "10")});
    const std::string sAvant = mRepertoire.LireFichier("BDD/Dossiers.dat");
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.GetDossier("Bob")->AugmenterPA(5);
    admin.CreateDossier("Eve");
    BloquerEcriture(mRepertoire);

    const std::string sMessage = MessageDe([&] { admin.SaveBDDDossiers(); });
    // rfind(prefix, 0) returns 0 only when the message begins with the prefix.
    EXPECT_EQ(0u, sMessage.rfind(kPrefixeEchec, 0)) << sMessage;
    // Some reason must follow the prefix.
    EXPECT_GT(sMessage.size(), kPrefixeEchec.size());
    EXPECT_EQ(sAvant, mRepertoire.LireFichier("BDD/Dossiers.dat"));
    ASSERT_NE(nullptr, admin.GetDossier("Bob"));
    // 10 + 5, still only in memory.
    EXPECT_EQ(15, admin.GetDossier("Bob")->GetPA());
    EXPECT_NE(nullptr, admin.GetDossier("Eve"));
}

TEST_F(AdministrationTest, SuppressionImpossibleGardeLeDossier)
{
    EcrireDossiers({Ligne("Bob", "Ange", "10")});
    const std::string sAvant = mRepertoire.LireFichier("BDD/Dossiers.dat");
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Eve");
    BloquerEcriture(mRepertoire);

    // The failed delete reports the same prefix as a failed save.
    const std::string sMessage = MessageDe([&] { admin.SupprimerDossier("Bob"); });
    EXPECT_EQ(0u, sMessage.rfind(kPrefixeEchec, 0)) << sMessage;
    EXPECT_EQ(sAvant, mRepertoire.LireFichier("BDD/Dossiers.dat"));
    ASSERT_NE(nullptr, admin.GetDossier("Bob"));
    // The dossier stays loaded with its PA as on disk.
    EXPECT_EQ(10, admin.GetDossier("Bob")->GetPA());

    // A dossier never saved has no row to erase: nothing to write, nothing
    // to fail.
    admin.SupprimerDossier("Eve");
    // Deleting the never-saved Eve succeeds in memory even though writes are still blocked.
    EXPECT_EQ(nullptr, admin.GetDossier("Eve"));
    EXPECT_EQ(sAvant, mRepertoire.LireFichier("BDD/Dossiers.dat"));
}

TEST_F(AdministrationTest, FichierDesDossiersIllisibleNiEcraseNiOublie)
{
    // A dossier file that exists but cannot be read shows no row: saving
    // must not replace it with this faction's dossiers alone, and deleting
    // must not forget a dossier whose rows may still be in it.
    EcrireDossiers({Ligne("Bob", "Ange", "10"), Ligne("Max", "Demon")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    ASSERT_NE(nullptr, admin.GetDossier("Bob"));
    // Relative paths resolve inside mRepertoire, which is the working directory for the test. A
    // directory now takes the file's place, so reading it fails.
    std::filesystem::remove("BDD/Dossiers.dat");
    std::filesystem::create_directories("BDD/Dossiers.dat");

    std::string sMessage = MessageDe([&] { admin.SaveBDDDossiers(); });
    EXPECT_EQ(0u, sMessage.rfind(kPrefixeEchec, 0)) << sMessage;
    // The message also tells that the read failed.
    EXPECT_NE(std::string::npos, sMessage.find("Impossible de lire")) << sMessage;

    sMessage = MessageDe([&] { admin.SupprimerDossier("Bob"); });
    EXPECT_EQ(0u, sMessage.rfind(kPrefixeEchec, 0)) << sMessage;
    // The dossier is kept in memory, and the directory is still there: nothing replaced it.
    EXPECT_NE(nullptr, admin.GetDossier("Bob"));
    EXPECT_TRUE(std::filesystem::is_directory("BDD/Dossiers.dat"));
}

// No Ange dossier is loaded (only a Demon row exists), so the save attempts no write: it does not
// throw even with writes blocked, and the file is unchanged.
TEST_F(AdministrationTest, SauvegardeSansDossierNeTouchePasAuFichier)
{
    EcrireDossiers({Ligne("Bob", "Demon")});
    const std::string sAvant = mRepertoire.LireFichier("BDD/Dossiers.dat");
    BloquerEcriture(mRepertoire);
    EXPECT_NO_THROW(AdministrationAnge::GetInstance()->SaveBDDDossiers());
    EXPECT_EQ(sAvant, mRepertoire.LireFichier("BDD/Dossiers.dat"));
}

// Saving every dossier at once must give byte for byte the same file as calling SauverDossier for
// each dossier in the order of GetDossiers, starting from the same rows and the same changes.
TEST_F(AdministrationTest, SauvegardeGroupeeIdentiqueAUneSauvegardeParDossier)
{
    const std::vector<LigneDossier> vDepart = {Ligne("Bob", "Ange", "1"), Ligne("Max", "Demon"),
                                               Ligne("Eve", "ange", "3"), Ligne("Bob", "Ange", "4")};
    auto Preparer = [&](IAdministration& admin) {
        admin.GetDossier("Bob")->AugmenterPA(10);
        admin.CreateDossier("Zed");
        admin.CreateDossier("Adam");
        admin.GetDossier("Adam")->SetNotes("x;y\nz");
    };

    EcrireDossiers(vDepart);
    IAdministration& groupee = *AdministrationAnge::GetInstance();
    Preparer(groupee);
    groupee.SaveBDDDossiers();
    const std::string sGroupee = mRepertoire.LireFichier("BDD/Dossiers.dat");
    // Dropping the instance lets the second run load vDepart afresh.
    AdministrationAnge::DetruireInstance();

    EcrireDossiers(vDepart);
    IAdministration& uneParUne = *AdministrationAnge::GetInstance();
    Preparer(uneParUne);
    for (const auto& e : uneParUne.GetDossiers())
        if (e.second)
            SauverDossier(*e.second, "Ange");
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), sGroupee);
}
