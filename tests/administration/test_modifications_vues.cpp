// Unsaved changes are told apart without writing every dossier's row again:
// a dossier is compared with its saved row once something may have changed
// it. Whatever changes a dossier (each of its setters, the character handed
// out, a rule) must therefore be seen, and coming back to the saved state
// must leave nothing, whenever the first change happens.

#include "OutilsAdministration.h"

#include "administration/EmpreinteLigne.h"
#include "model/ICaracteristique.h"
#include "model/IPersonnage.h"
#include "model/Personnage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

struct CasChangement
{
    const char* sCas;
    std::function<void(IDossier&)> Changer;
};

} // namespace

TEST_F(AdministrationTest, ChaqueFaconDeChangerUnDossierEstVue)
{
    const std::vector<CasChangement> vCas = {
        {"PA", [](IDossier& d) { d.AugmenterPA(2); }},
        {"PA retires", [](IDossier& d) { d.DiminuerPA(2); }},
        {"PA secondaires", [](IDossier& d) { d.AugmenterPASecondaire(4); }},
        {"PA secondaires retires", [](IDossier& d) { d.DiminuerPASecondaire(1); }},
        {"PA convertis", [](IDossier& d) { d.AugmenterPAConv(4); }},
        {"PA convertis retires", [](IDossier& d) { d.DiminuerPAConv(1); }},
        {"conversion", [](IDossier& d) {
             d.AugmenterPASecondaire(4);
             d.AugmenterPAConv(4);
             d.ConvertirPASecondaires();
         }},
        {"grade", [](IDossier& d) { d.SetGrade(d.GetGrade() == 1 ? 2 : 1); }},
        {"superieur", [](IDossier& d) { d.SetSuperieur("Baal"); }},
        {"notes", [](IDossier& d) { d.SetNotes("Autre chose.\n"); }},
        {"notes ajoutees", [](IDossier& d) { d.AjouterNotes("Une ligne de plus.\n"); }},
        {"entrees inconnues", [](IDossier& d) { d.SetEntreesInconnues({{"Cuisine", "2"}}, {}); }},
        {"personnage remplace", [](IDossier& d) {
             Personnage copie(*d.GetPersonnage());
             copie.GetCaracteristique("Force")->AugmenterRang(1);
             d.SetPersonnage(copie);
         }},
        // The character handed out is changed in place, after the call.
        {"personnage change en place", [](IDossier& d) {
             IPersonnage* pPersonnage = d.GetPersonnage();
             pPersonnage->GetCaracteristique("Force")->AugmenterRang(1);
         }},
    };

    for (const Genre& genre : Genres())
        for (const CasChangement& cas : vCas)
        {
            SCOPED_TRACE(std::string(genre.sNom) + ", " + cas.sCas);
            EcrireDossiers({Ligne("Alice", genre.sNom, "20"), Ligne("Bob", genre.sNom, "30")});
            IAdministration& admin = *genre.Obtenir();
            ASSERT_NE(nullptr, admin.GetDossier("Alice"));
            ASSERT_FALSE(admin.ModificationsNonEnregistrees());

            // Seen right after opening, and again after a save. Where the
            // grade follows the PA (all but angels and demons), setting it
            // changes nothing, and nothing must be said.
            const std::string sGenre = genre.sNom;
            const bool bChange =
                std::string(cas.sCas) != "grade" || sGenre == "Ange" || sGenre == "Demon";
            cas.Changer(*admin.GetDossier("Alice"));
            EXPECT_EQ(bChange, admin.ModificationsNonEnregistrees());
            admin.SaveBDDDossiers();
            EXPECT_FALSE(admin.ModificationsNonEnregistrees());
            cas.Changer(*admin.GetDossier("Bob"));
            EXPECT_EQ(bChange, admin.ModificationsNonEnregistrees());
            DetruireAdministrations();
        }
}

TEST_F(AdministrationTest, RevenirALEtatEnregistreNeLaisseRien)
{
    for (const Genre& genre : Genres())
    {
        SCOPED_TRACE(genre.sNom);
        EcrireDossiers({Ligne("Alice", genre.sNom, "20"), Ligne("Bob", genre.sNom, "30")});
        IAdministration& admin = *genre.Obtenir();
        IDossier& alice = *admin.GetDossier("Alice");
        const std::string sNotes = alice.GetNotes();

        // A rule and its undoing, long after the opening: the saved row is
        // the one of the opening, not of the first change.
        admin.AugmenterCaracteristique("Alice", 1, "Agilite");
        EXPECT_TRUE(admin.ModificationsNonEnregistrees()) << admin.GetRaisonRefus();
        admin.DiminuerCaracteristique("Alice", 1, "Agilite");
        EXPECT_FALSE(admin.ModificationsNonEnregistrees()) << admin.GetRaisonRefus();

        alice.SetNotes("Provisoire.\n");
        alice.SetNotes(sNotes);
        // Reading the character is no change.
        alice.GetPersonnage();
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());

        // A dossier created, then deleted: nothing left either.
        admin.CreateDossier("Carla");
        EXPECT_TRUE(admin.ModificationsNonEnregistrees());
        admin.SupprimerDossier("Carla");
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());

        // A saved dossier deleted is on disk at once: nothing pending.
        admin.SupprimerDossier("Bob");
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());
        alice.AugmenterPA(1);
        EXPECT_TRUE(admin.ModificationsNonEnregistrees());
        DetruireAdministrations();
    }
}

TEST(EmpreinteLigne, DeuxLignesDifferentesNeSeConfondentPas)
{
    typedef std::vector<std::string> L;
    const std::pair<L, L> vDifferentes[] = {
        {{"ab", "c"}, {"a", "bc"}},
        {{"a", ""}, {"a"}},
        {{""}, {}},
        {{"", ""}, {""}},
        {{"Alice", "20"}, {"Alice", "21"}},
        {{"Alice", "20"}, {"20", "Alice"}},
        {{std::string("a\0b", 3)}, {std::string("a\0c", 3)}},
        {{"\xC3\xA9"}, {"\xC3\xA8"}},
    };
    for (const auto& paire : vDifferentes)
    {
        SCOPED_TRACE(::testing::PrintToString(paire));
        EXPECT_NE(CalculerEmpreinte(paire.first), CalculerEmpreinte(paire.second));
        EXPECT_EQ(CalculerEmpreinte(paire.first), CalculerEmpreinte(L(paire.first)));
    }
}
