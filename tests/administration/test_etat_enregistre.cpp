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

// The saved state is kept as the row written to the file: a text holding the
// file's separator, its escape or a line break still tells a change apart
// from the saved text, and coming back to the saved text leaves nothing.
TEST_F(AdministrationTest, UnTexteAvecSeparateurOuEchappementResteCompareExactement)
{
    EcrireDossiers({Ligne("Alice"), Ligne("Bob")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    IDossier& alice = *admin.GetDossier("Alice");
    alice.SetSuperieur("Baal;Mammon\\");
    alice.SetNotes("a;b\\c\nd\n");
    admin.SaveBDDDossiers();
    ASSERT_FALSE(admin.ModificationsNonEnregistrees());

    const struct
    {
        const char* sSuperieur;
        const char* sNotes;
    } cas[] = {
        {"Baal;Mammon", "a;b\\c\nd\n"},
        {"Baal;Mammon\\\\", "a;b\\c\nd\n"},
        {"Baal\\;Mammon\\", "a;b\\c\nd\n"},
        {"Baal;Mammon\\", "a;b\\c\nd;\n"},
        {"Baal;Mammon\\", "a;b\\c\\nd\n"},
        {"Baal;Mammon\\", "a\\;b\\c\nd\n"},
        {"Baal;Mammon\\", "a;b\\c\rd\n"},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(std::string(c.sSuperieur) + " / " + c.sNotes);
        alice.SetSuperieur(c.sSuperieur);
        alice.SetNotes(c.sNotes);
        EXPECT_TRUE(admin.ModificationsNonEnregistrees());
        alice.SetSuperieur("Baal;Mammon\\");
        alice.SetNotes("a;b\\c\nd\n");
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());
    }

    // Read back, the same texts are the saved state again.
    admin.RechargerDossiers();
    EXPECT_FALSE(admin.ModificationsNonEnregistrees());
    EXPECT_EQ("Baal;Mammon\\", admin.GetDossier("Alice")->GetSuperieur());
    EXPECT_EQ("a;b\\c\nd\n", admin.GetDossier("Alice")->GetNotes());
}
