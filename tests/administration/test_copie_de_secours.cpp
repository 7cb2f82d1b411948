// The dossier saves and deletions keep the file they replace as
// BDD/Dossiers.dat.bak, so a dossier deleted by mistake can be brought back.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace vorlance;

TEST_F(AdministrationTest, LaSuppressionDUnDossierLeLaisseDansLaCopieDeSecours)
{
    EcrireDossiers({Ligne("Alice"), Ligne("Zoe", "Demon")});
    const std::string sOriginal = mRepertoire.LireFichier("BDD/Dossiers.dat");
    IAdministration& admin = *AdministrationAnge::GetInstance();

    admin.CreateDossier("Bob");
    admin.SaveBDDDossiers();
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat.bak"), sOriginal);
    const std::string sAvecBob = mRepertoire.LireFichier("BDD/Dossiers.dat");

    admin.SupprimerDossier("Alice");
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat.bak"), sAvecBob);
    ASSERT_EQ(LignesDossiers().size(), 2u);

    // Restoring is a copy of the .bak over the file: Alice is back.
    mRepertoire.EcrireFichier("BDD/Dossiers.dat", mRepertoire.LireFichier("BDD/Dossiers.dat.bak"));
    admin.RechargerDossiers();
    EXPECT_NE(admin.GetDossier("Alice"), nullptr);
    EXPECT_NE(admin.GetDossier("Bob"), nullptr);
}

TEST_F(AdministrationTest, SansCopieDeSecoursLaSauvegardeDesDossiersEstRefusee)
{
    EcrireDossiers({Ligne("Alice")});
    const std::string sOriginal = mRepertoire.LireFichier("BDD/Dossiers.dat");
    std::filesystem::create_directories(std::filesystem::path(mRepertoire.Chemin()) / "BDD" / "Dossiers.dat.bak");
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Bob");
    EXPECT_EQ(MessageDe([&] { admin.SaveBDDDossiers(); }),
              "Impossible d'enregistrer les dossiers dans BDD/Dossiers.dat : "
              "Impossible d'enregistrer BDD/Dossiers.dat : c'est un dossier");
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), sOriginal);
    EXPECT_TRUE(admin.ModificationsNonEnregistrees());
}
