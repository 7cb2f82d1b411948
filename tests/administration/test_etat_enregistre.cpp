// What "Enregistrer les dossiers" leaves pending: nothing, for every kind of
// administration; a change made after it is seen again, and a save that
// failed leaves the changes pending.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace vorlance;

TEST_F(AdministrationTest, ApresLaSauvegardeRienNAttend)
{
    for (const Genre& genre : Genres())
    {
        SCOPED_TRACE(genre.sNom);
        EcrireDossiers({Ligne("Alice", genre.sNom, "20"), Ligne("Bob", genre.sNom, "30")});
        IAdministration& admin = *genre.Obtenir();
        ASSERT_NE(nullptr, admin.GetDossier("Alice"));
        ASSERT_NE(nullptr, admin.GetDossier("Bob"));
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());

        admin.GetDossier("Alice")->AugmenterPA(3);
        admin.CreateDossier("Carla");
        EXPECT_TRUE(admin.ModificationsNonEnregistrees());
        admin.SaveBDDDossiers();
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());

        // Each dossier is compared with its own row: a change to either one,
        // or going back to the value before the save, is a change.
        admin.GetDossier("Bob")->SetNotes("Rendez-vous au port.\n");
        EXPECT_TRUE(admin.ModificationsNonEnregistrees());
        admin.SaveBDDDossiers();
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());
        admin.GetDossier("Alice")->DiminuerPA(3);
        EXPECT_TRUE(admin.ModificationsNonEnregistrees());
        admin.GetDossier("Alice")->AugmenterPA(3);
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());

        // What was saved is what is read back.
        admin.RechargerDossiers();
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());
        ASSERT_NE(nullptr, admin.GetDossier("Carla"));
        EXPECT_EQ(23, admin.GetDossier("Alice")->GetPA());
        EXPECT_EQ("Rendez-vous au port.\n", admin.GetDossier("Bob")->GetNotes());
        DetruireAdministrations();
    }
}

TEST_F(AdministrationTest, UneSauvegardeEchoueeLaisseLesModificationsEnAttente)
{
    EcrireDossiers({Ligne("Alice")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.GetDossier("Alice")->AugmenterPA(1);
    // The temporary file beside the target cannot be made.
    std::filesystem::create_directories(std::filesystem::path(mRepertoire.Chemin()) / "BDD" / "Dossiers.dat.tmp");
    EXPECT_THROW(admin.SaveBDDDossiers(), std::logic_error);
    EXPECT_TRUE(admin.ModificationsNonEnregistrees());
}
