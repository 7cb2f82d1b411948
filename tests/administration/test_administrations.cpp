// The six administrations: single instances, the shared condition factory,
// new dossiers of each kind, their maxima, and the rules' common opening.

#include "OutilsAdministration.h"

#include "model/ConditionFactory.h"
#include "model/DossierPsi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vorlance;

TEST_F(AdministrationTest, UneSeuleInstanceParGenreJusquASaDestruction)
{
    // The file holds one row, Bob among the angels with 10 PA; everything checked after the reload
    // must come back to this row.
    EcrireDossiers({Ligne("Bob", "Ange", "10")});
    AdministrationAnge* pAnge = AdministrationAnge::GetInstance();
    EXPECT_EQ(pAnge, AdministrationAnge::GetInstance());
    // Pointers to two different administration types cannot be compared directly, so both are
    // compared through the common interface.
    EXPECT_NE(static_cast<IAdministration*>(pAnge), AdministrationDemon::GetInstance());
    pAnge->CreateDossier("Eve");
    // 10 read from the file plus 5 gives the 15 expected below, while the instance is still alive.
    pAnge->GetDossier("Bob")->AugmenterPA(5);
    pAnge->SetNoLimit(true);

    // Chosen again during the run: the same instance, as it was left.
    IAdministration* pEncore = AdministrationAnge::GetInstance();
    EXPECT_NE(nullptr, pEncore->GetDossier("Eve"));
    EXPECT_EQ(15, pEncore->GetDossier("Bob")->GetPA());
    EXPECT_TRUE(pEncore->IsNoLimit());

    // Destroyed: the next one starts again from the files, nothing was saved.
    AdministrationAnge::DetruireInstance();
    // A second DetruireInstance with no live instance must do nothing; the test goes on using the
    // administration right after it.
    AdministrationAnge::DetruireInstance();
    IAdministration* pNouvelle = AdministrationAnge::GetInstance();
    EXPECT_EQ(nullptr, pNouvelle->GetDossier("Eve"));
    // Back to the 10 of the file: the 5 PA added earlier lived only in the destroyed instance, as
    // no SaveBDDDossiers was called.
    EXPECT_EQ(10, pNouvelle->GetDossier("Bob")->GetPA());
    EXPECT_FALSE(pNouvelle->IsNoLimit());
}

TEST_F(AdministrationTest, DetruireParLeDestructeurLibereAussiLInstance)
{
    // Plain delete must also reset the pointer kept for GetInstance; if it did not, the next
    // GetInstance would hand back the freed object and GetNom below would read freed memory.
    delete AdministrationDemon::GetInstance();
    // The destroyed instance is forgotten: a new one is made.
    IAdministration* pNouvelle = AdministrationDemon::GetInstance();
    ASSERT_NE(nullptr, pNouvelle);
    EXPECT_EQ("Demon", pNouvelle->GetNom());
}

TEST_F(AdministrationTest, FabriqueDeConditionsPartagee)
{
    // The fixture starts with no administration alive, so no factory exists yet.
    ASSERT_EQ(nullptr, gpConditionFactory);
    AdministrationAnge::GetInstance();
    ConditionFactory* pFabrique = gpConditionFactory;
    ASSERT_NE(nullptr, pFabrique);
    AdministrationDemon::GetInstance();
    // The second administration reuses the factory made by the first instead of making its own.
    EXPECT_EQ(pFabrique, gpConditionFactory);

    // The first administration destroyed takes the factory along.
    AdministrationDemon::DetruireInstance();
    EXPECT_EQ(nullptr, gpConditionFactory);

    // The one left still checks conditions.
    IAdministration& anges = *AdministrationAnge::GetInstance();
    anges.CreateDossier("Bob");
    // Before any PP is bought, Bob does not meet the condition of Foudre, and AjouterPouvoir
    // refuses with this message.
    EXPECT_EQ("Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
              MessageDe([&] { anges.AjouterPouvoir("Bob", "Foudre"); }));
    anges.AugmenterPP("Bob", 2);
    // Two more PP are enough to meet the condition, and the same purchase now succeeds.
    anges.AjouterPouvoir("Bob", "Foudre");
    EXPECT_NE(nullptr, anges.GetDossier("Bob")->GetPersonnage()->ChercherPouvoir("Foudre"));
    // Lowering PP after the purchase keeps the power; PouvoirsHorsCondition then lists it as owned
    // while its condition no longer holds.
    anges.DiminuerPP("Bob", 1);
    EXPECT_EQ((std::vector<std::string>{"Foudre"}), anges.PouvoirsHorsCondition("Bob"));

    AdministrationAnge::DetruireInstance();
    // Destroying the last administration leaves the factory null as well, so the next test starts
    // from the same state.
    EXPECT_EQ(nullptr, gpConditionFactory);
}

TEST_F(AdministrationTest, NouveauDossierDeChaqueGenre)
{
    // Expected state of a freshly created dossier for one kind of administration.
    struct Cas
    {
        // Starting PA of the new dossier.
        int nPA;
        // Expected threshold modifier of the new character.
        float fModificateur;
        // Whether the grade follows the PA total by itself; angels and demons keep grade 0
        // whatever their PA.
        bool bGradeAutomatique;
        // Whether the character's limits start active; only Vikings start with them off.
        bool bLimites;
        // Whether the dossier is created as a DossierPsi.
        bool bPsi;
    };
    // Indexed by the position in Genres(), so the rows must stay in the same order as Genres() and
    // be as many.
    const Cas vCas[] = {
        {100, 3.0f, false, true, false}, // Ange
        {80, 2.0f, false, true, false},  // Demon
        {60, 1.5f, true, true, false},   // Grec
        {60, 1.5f, true, true, false},   // Monstre
        {40, 1.0f, true, true, true},    // Psi
        {60, 1.5f, true, false, false},  // Viking
    };
    for (std::size_t i = 0; i < Genres().size(); ++i)
    {
        const Cas& cas = vCas[i];
        SCOPED_TRACE(Genres()[i].sNom);
        IAdministration& admin = *Genres()[i].Obtenir();
        EXPECT_EQ(Genres()[i].sNom, admin.GetNom());
        admin.CreateDossier("Nouveau");
        IDossier* pDossier = admin.GetDossier("Nouveau");
        ASSERT_NE(nullptr, pDossier);
        EXPECT_EQ(cas.nPA, pDossier->GetPA());
        EXPECT_EQ(0, pDossier->GetPASecondaire());
        EXPECT_EQ(0, pDossier->GetPAConv());
        EXPECT_EQ(0, pDossier->GetGrade());
        EXPECT_EQ("", pDossier->GetSuperieur());
        EXPECT_EQ("", pDossier->GetNotes());
        EXPECT_EQ("Nouveau", pDossier->GetPersonnage()->GetNom());
        EXPECT_FLOAT_EQ(cas.fModificateur, pDossier->GetPersonnage()->GetModificateurSeuils());
        EXPECT_EQ(cas.bLimites, pDossier->GetPersonnage()->GetLimitesActives());
        EXPECT_EQ(cas.bPsi, dynamic_cast<DossierPsi*>(pDossier) != nullptr);
        // Grade 1 from 80 PA in all, grade 2 for a psionic.
        pDossier->AugmenterPA(80 - cas.nPA + 5);
        // At 85 PA, Greeks, monsters and Vikings reach grade 1 and psionics grade 2, while angels
        // and demons stay at 0.
        EXPECT_EQ(cas.bGradeAutomatique ? (cas.bPsi ? 2 : 1) : 0, pDossier->GetGrade());
    }
}

TEST_F(AdministrationTest, CreerUnDossierExistantEstRefuse)
{
    for (const Genre& genre : Genres())
    {
        SCOPED_TRACE(genre.sNom);
        IAdministration& admin = *genre.Obtenir();
        admin.CreateDossier("Bob");
        IDossier* pBob = admin.GetDossier("Bob");
        // Makes Bob differ from a fresh dossier, so a second creation that silently replaced him
        // would show up in the snapshot.
        pBob->DiminuerPA(7);
        const std::string sAvant = Instantane(*pBob);
        EXPECT_EQ("Ce dossier existe deja", MessageDe([&] { admin.CreateDossier("Bob"); }));
        EXPECT_EQ(pBob, admin.GetDossier("Bob"));
        EXPECT_EQ(sAvant, Instantane(*pBob));

        // Another letter case is another dossier.
        admin.CreateDossier("BOB");
        // Names are compared exactly, so "BOB" is a separate dossier and its creation is accepted.
        EXPECT_NE(pBob, admin.GetDossier("BOB"));

        admin.SupprimerDossier("Bob");
        EXPECT_EQ(nullptr, admin.GetDossier("Bob"));
        admin.CreateDossier("Bob");
        ASSERT_NE(nullptr, admin.GetDossier("Bob"));
        // Deleting and recreating "Bob" leaves the single "BOB" entry untouched.
        EXPECT_EQ(1u, admin.GetDossiers().count("BOB"));
    }
}

TEST_F(AdministrationTest, MaximaDeChaqueGenre)
{
    // Per grade 0, 1, 2, 3, 4, 5 and 1000: talent, power, characteristic, PP.
    struct Table
    {
        // Seven entries each, one for each grade of vGrades, in the same order.
        std::vector<unsigned> vTalent, vPouvoir, vCaracteristique, vPP;
    };
    const Table kBase = {{15, 17, 19, 21, 9, 9, 9}, {5, 9, 13, 17, 0, 0, 0}, {11, 11, 13, 15, 7, 7, 7},
                         {15, 25, 40, 60, 0, 0, 0}};
    const Table kGrec = {{15, 15, 17, 19, 9, 9, 9}, {7, 7, 11, 13, 0, 0, 0}, {11, 11, 13, 13, 7, 7, 7},
                         {15, 20, 30, 40, 0, 0, 0}};
    // Monsters are capped at 10000 for every grade and every kind of maximum.
    const std::vector<unsigned> kMonstre(7, 10000);
    const Table kMonstres = {kMonstre, kMonstre, kMonstre, kMonstre};
    // Psi: "Force" for the characteristic, the empty talent type.
    const Table kPsi = {{9, 9, 9, 9, 9, 9, 9}, {5, 7, 9, 11, 13, 0, 0}, {7, 7, 7, 7, 7, 7, 7},
                        {10, 15, 20, 25, 30, 0, 0}};
    // One table per kind, in the order of Genres(); Demons share the base table and Vikings the
    // Greek one.
    const Table* vTables[] = {&kBase, &kBase, &kGrec, &kMonstres, &kPsi, &kGrec};
    const unsigned vGrades[] = {0, 1, 2, 3, 4, 5, 1000};

    for (std::size_t i = 0; i < Genres().size(); ++i)
    {
        IAdministration& admin = *Genres()[i].Obtenir();
        const bool bMonstre = std::string(Genres()[i].sNom) == "Monstre";
        for (bool bNoLimit : {false, true})
        {
            admin.SetNoLimit(bNoLimit);
            EXPECT_EQ(bNoLimit, admin.IsNoLimit());
            for (std::size_t g = 0; g < 7; ++g)
            {
                SCOPED_TRACE(std::string(Genres()[i].sNom) + " grade " + std::to_string(vGrades[g])
                             + (bNoLimit ? " sans limite" : ""));
                const Table& t = *vTables[i];
                // The no-limit mode lifts every maximum to 100000 except for monsters, whose fixed
                // caps hold in both modes.
                const bool bLeve = bNoLimit && !bMonstre;
                EXPECT_EQ(bLeve ? 100000u : t.vTalent[g], admin.NiveauMaxTalent(vGrades[g], ""));
                EXPECT_EQ(bLeve ? 100000u : t.vPouvoir[g], admin.NiveauMaxPouvoir(vGrades[g]));
                EXPECT_EQ(bLeve ? 100000u : t.vCaracteristique[g],
                          admin.NiveauMaxCaracteristique(vGrades[g], "Force"));
                EXPECT_EQ(bLeve ? 100000u : t.vPP[g], admin.PPMax(vGrades[g]));
            }
        }
        // Switches the mode off again, leaving the instance as it was found.
        admin.SetNoLimit(false);
    }
}

TEST_F(AdministrationTest, LesMaximaDeBaseIgnorentTypeEtCaracteristique)
{
    const std::vector<std::string> vTypes = {"", "Psi", "Secondaire"};
    const std::vector<std::string> vCaracteristiques = {"Force", "Volonte", "Foi", "Presence"};
    for (std::size_t i = 0; i < Genres().size(); ++i)
    {
        // Psi is left out here; its maxima are only checked for "Force" and the empty type in the
        // previous test.
        if (std::string(Genres()[i].sNom) == "Psi")
            continue;
        SCOPED_TRACE(Genres()[i].sNom);
        IAdministration& admin = *Genres()[i].Obtenir();
        // Grades 0 to 4 are compared; each maximum must be the same whatever type or
        // characteristic is asked for.
        for (unsigned g = 0; g < 5; ++g)
        {
            for (const std::string& sType : vTypes)
                EXPECT_EQ(admin.NiveauMaxTalent(g, ""), admin.NiveauMaxTalent(g, sType));
            for (const std::string& sCaracteristique : vCaracteristiques)
                EXPECT_EQ(admin.NiveauMaxCaracteristique(g, "Agilite"),
                          admin.NiveauMaxCaracteristique(g, sCaracteristique));
        }
    }
}

TEST_F(AdministrationTest, LeModeSansLimiteAppartientALAdministration)
{
    IAdministration& anges = *AdministrationAnge::GetInstance();
    anges.CreateDossier("A");
    anges.CreateDossier("B");
    // The mode belongs to the angels only; the demons' instance must still report it off.
    anges.SetNoLimit(true);
    EXPECT_FALSE(AdministrationDemon::GetInstance()->IsNoLimit());
    for (const char* sNom : {"A", "B"})
    {
        SCOPED_TRACE(sNom);
        // 11 is the angels' characteristic maximum at grade 0, so reaching 12 is only possible
        // because the limit is lifted, and this holds for both dossiers.
        anges.GetDossier(sNom)->GetPersonnage()->ChercherCaracteristique("Force")->SetRang(11);
        anges.AugmenterCaracteristique(sNom, 1, "Force");
        EXPECT_EQ(12u, anges.GetDossier(sNom)->GetPersonnage()->ChercherCaracteristique("Force")->GetRang());
    }
}

// Each rule names the unknown dossier "X" together with an unknown talent or power; getting
// "Dossier introuvable" shows the dossier is looked up before anything else. The Viking PP rules
// are the exception, as they refuse earlier.
TEST_F(AdministrationTest, DossierIntrouvableAvantToutAutreControle)
{
    // Unknown dossier and unknown talent or power: the dossier is reported.
    const std::vector<std::pair<const char*, std::function<void(IAdministration&)>>> vRegles = {
        {"AugmenterCaracteristique", [](IAdministration& a) { a.AugmenterCaracteristique("X", 1, "Force"); }},
        {"DiminuerCaracteristique", [](IAdministration& a) { a.DiminuerCaracteristique("X", 1, "Force"); }},
        {"AugmenterPP", [](IAdministration& a) { a.AugmenterPP("X", 1); }},
        {"DiminuerPP", [](IAdministration& a) { a.DiminuerPP("X", 1); }},
        {"AjouterTalent", [](IAdministration& a) { a.AjouterTalent("X", "Inconnu"); }},
        {"AugmenterTalent", [](IAdministration& a) { a.AugmenterTalent("X", 1, "Inconnu"); }},
        {"DiminuerTalent", [](IAdministration& a) { a.DiminuerTalent("X", 1, "Inconnu"); }},
        {"EnleverTalent", [](IAdministration& a) { a.EnleverTalent("X", "Inconnu"); }},
        {"AjouterPouvoir", [](IAdministration& a) { a.AjouterPouvoir("X", "Inconnu"); }},
        {"AugmenterPouvoir", [](IAdministration& a) { a.AugmenterPouvoir("X", 1, "Inconnu"); }},
        {"DiminuerPouvoir", [](IAdministration& a) { a.DiminuerPouvoir("X", 1, "Inconnu"); }},
        {"EnleverPouvoir", [](IAdministration& a) { a.EnleverPouvoir("X", "Inconnu"); }},
    };
    for (const Genre& genre : Genres())
    {
        IAdministration& admin = *genre.Obtenir();
        // An existing dossier whose name differs only in case, used to check that the failed rules
        // neither touch it nor create "X".
        admin.CreateDossier("x"); // names are exact: "x" is not "X"
        const std::string sAvant = Instantane(*admin.GetDossier("x"));
        for (const auto& regle : vRegles)
        {
            SCOPED_TRACE(std::string(genre.sNom) + " " + regle.first);
            // Selects AugmenterPP and DiminuerPP for Vikings, the only rules whose names contain
            // "PP".
            const bool bPPViking = std::string(genre.sNom) == "Viking"
                                   && std::string(regle.first).find("PP") != std::string::npos;
            EXPECT_EQ(bPPViking ? "Les vikings n'ont pas de PP dans l'edition 4" : "Dossier introuvable",
                      MessageDe([&] { regle.second(admin); }));
        }
        EXPECT_EQ(sAvant, Instantane(*admin.GetDossier("x")));
        EXPECT_EQ(nullptr, admin.GetDossier("X"));
        EXPECT_EQ(0u, admin.GetDossiers().count("X"));
    }
}

TEST_F(AdministrationTest, LesVikingsNOntPasDePP)
{
    IAdministration& vikings = *AdministrationViking::GetInstance();
    vikings.CreateDossier("Erik");
    const std::string sAvant = Instantane(*vikings.GetDossier("Erik"));
    // Zero is refused as well, so the refusal does not depend on the amount.
    for (unsigned n : {0u, 1u, 5u})
    {
        SCOPED_TRACE(n);
        EXPECT_EQ("Les vikings n'ont pas de PP dans l'edition 4", MessageDe([&] { vikings.AugmenterPP("Erik", n); }));
        EXPECT_EQ("Les vikings n'ont pas de PP dans l'edition 4", MessageDe([&] { vikings.DiminuerPP("Erik", n); }));
    }
    EXPECT_EQ(sAvant, Instantane(*vikings.GetDossier("Erik")));
}

TEST_F(AdministrationTest, LesMonstresNOntQueDesPlafondsFixes)
{
    IAdministration& monstres = *AdministrationMonstre::GetInstance();
    monstres.CreateDossier("Hydre");
    IDossier& hydre = *monstres.GetDossier("Hydre");
    // 40 is far above the base characteristic maxima, yet well below the monsters' fixed cap of
    // 10000.
    hydre.GetPersonnage()->ChercherCaracteristique("Force")->SetRang(40);
    monstres.AugmenterCaracteristique("Hydre", 1, "Force");
    EXPECT_EQ(41u, hydre.GetPersonnage()->ChercherCaracteristique("Force")->GetRang());
    monstres.AugmenterPP("Hydre", 30);
    // 30 bought on top of the 4 PP a new monster starts with.
    EXPECT_EQ(34u, hydre.GetPersonnage()->GetPP());
    // From the 60 starting PA, 2 go to the Force rank and 30 to the PP.
    EXPECT_EQ(60 - 2 - 30, hydre.GetPA());
}

TEST_F(AdministrationTest, LeGradeAutomatiqueSeCalculeSurLePersonnageApresLAchat)
{
    // A rule charges or refunds the PA before it writes the new character
    // back: the grade is settled once the new character is in place. Judged
    // on the PA after the purchase plus what the old character had spent, it
    // would be nGradeAncien, one off; the total does not change, nor does
    // the grade.
    //
    // Greek grades: 80 PA in all is grade 1, 79 grade 0. Psionic grades: 60
    // is grade 1, 59 grade 0. A new character has spent nothing; each
    // preparation notes what it spends.
    using Regle = std::function<void(IAdministration&, const std::string&)>;
    // One purchase or refund, placed on a grade threshold and checked before and after the rule
    // runs.
    struct Cas
    {
        // Label shown by SCOPED_TRACE when a case fails.
        const char* sLibelle;
        // Returns the administration the case runs in.
        IAdministration* (*Obtenir)();
        // Runs before the PA are set, so what it spends stays counted in the character.
        Regle preparation;
        Regle regle;
        int nPA;         // PA before the rule: with what was spent, a grade threshold or just under
        // Grade expected once the PA are set; the rule must not change it.
        int nGradeAvant;
        // PA expected after the rule.
        int nPAApres;
        // Grade a computation using the old character would give; the test checks the real grade
        // differs from it.
        int nGradeAncien;
    };
    const Regle kRien = [](IAdministration&, const std::string&) {};
    // Function pointers let each case pick its administration while sharing one table.
    IAdministration* (*const grec)() = &ObtenirAdministration<AdministrationGrec>;
    IAdministration* (*const psi)() = &ObtenirAdministration<AdministrationPsi>;
    const Cas vCas[] = {
        // Purchases at the threshold: the old character would make it fall.
        {"Grec Force +1", grec, kRien,
         [](IAdministration& a, const std::string& s) { a.AugmenterCaracteristique(s, 1, "Force"); }, 80, 1, 78, 0},
        {"Grec PP +1", grec, kRien, [](IAdministration& a, const std::string& s) { a.AugmenterPP(s, 1); }, 80, 1,
         79, 0},
        {"Grec Escalade +1", grec, [](IAdministration& a, const std::string& s) { a.AjouterTalent(s, "Escalade"); },
         [](IAdministration& a, const std::string& s) { a.AugmenterTalent(s, 1, "Escalade"); }, 80, 1, 79, 0},
        {"Grec Javelot acquis", grec, kRien,
         [](IAdministration& a, const std::string& s) { a.AjouterPouvoir(s, "Javelot"); }, 80, 1, 76, 0},
        // Javelot at rank 2 has cost 4.
        {"Grec Javelot +1", grec, [](IAdministration& a, const std::string& s) { a.AjouterPouvoir(s, "Javelot"); },
         [](IAdministration& a, const std::string& s) { a.AugmenterPouvoir(s, 1, "Javelot"); }, 76, 1, 74, 0},
        // Refunds just under the threshold: the old character would make it rise.
        {"Grec Force -1", grec, kRien,
         [](IAdministration& a, const std::string& s) { a.DiminuerCaracteristique(s, 1, "Force"); }, 79, 0, 81, 1},
        {"Grec PP -1", grec, [](IAdministration& a, const std::string& s) { a.AugmenterPP(s, 1); },
         [](IAdministration& a, const std::string& s) { a.DiminuerPP(s, 1); }, 78, 0, 79, 1},
        {"Grec Escalade -1", grec,
         [](IAdministration& a, const std::string& s) {
             a.AjouterTalent(s, "Escalade");
             a.AugmenterTalent(s, 1, "Escalade");
         },
         [](IAdministration& a, const std::string& s) { a.DiminuerTalent(s, 1, "Escalade"); }, 78, 0, 79, 1},
        // Javelot at rank 3 has cost 6.
        {"Grec Javelot -1", grec,
         [](IAdministration& a, const std::string& s) {
             a.AjouterPouvoir(s, "Javelot");
             a.AugmenterPouvoir(s, 1, "Javelot");
         },
         [](IAdministration& a, const std::string& s) { a.DiminuerPouvoir(s, 1, "Javelot"); }, 73, 0, 75, 1},
        {"Grec Javelot enleve", grec, [](IAdministration& a, const std::string& s) { a.AjouterPouvoir(s, "Javelot"); },
         [](IAdministration& a, const std::string& s) { a.EnleverPouvoir(s, "Javelot"); }, 75, 0, 79, 1},
        {"Psi Volonte +1", psi, kRien,
         [](IAdministration& a, const std::string& s) { a.AugmenterCaracteristique(s, 1, "Volonte"); }, 60, 1, 58, 0},
        {"Psi PP +1", psi, kRien, [](IAdministration& a, const std::string& s) { a.AugmenterPP(s, 1); }, 60, 1, 59,
         0},
        {"Psi Telepathie +1", psi,
         [](IAdministration& a, const std::string& s) { a.AjouterTalent(s, "Telepathie"); },
         [](IAdministration& a, const std::string& s) { a.AugmenterTalent(s, 1, "Telepathie"); }, 60, 1, 59, 0},
        {"Psi Suggestion acquise", psi,
         [](IAdministration& a, const std::string& s) { a.AjouterTalent(s, "Telepathie"); },
         [](IAdministration& a, const std::string& s) { a.AjouterPouvoir(s, "Suggestion"); }, 60, 1, 56, 0},
        // Telepathie 3 lets Suggestion reach 3; 1 + 4 spent.
        {"Psi Suggestion +1", psi,
         [](IAdministration& a, const std::string& s) {
             a.AjouterTalent(s, "Telepathie");
             a.AugmenterTalent(s, 1, "Telepathie");
             a.AjouterPouvoir(s, "Suggestion");
         },
         [](IAdministration& a, const std::string& s) { a.AugmenterPouvoir(s, 1, "Suggestion"); }, 55, 1, 53, 0},
        {"Psi Volonte -1", psi, kRien,
         [](IAdministration& a, const std::string& s) { a.DiminuerCaracteristique(s, 1, "Volonte"); }, 59, 0, 61, 1},
        {"Psi Telepathie -1", psi,
         [](IAdministration& a, const std::string& s) {
             a.AjouterTalent(s, "Telepathie");
             a.AugmenterTalent(s, 1, "Telepathie");
         },
         [](IAdministration& a, const std::string& s) { a.DiminuerTalent(s, 1, "Telepathie"); }, 58, 0, 59, 1},
    };
    // Each case gets its own dossier name, because the administrations stay alive for the whole
    // test.
    int nNumero = 0;
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sLibelle);
        IAdministration& admin = *cas.Obtenir();
        const std::string sNom = "Cas" + std::to_string(++nNumero);
        admin.CreateDossier(sNom);
        IDossier& dossier = *admin.GetDossier(sNom);
        cas.preparation(admin, sNom);
        // Sets the PA to nPA whatever the preparation charged; the grade is then judged on nPA
        // plus the preparation's spending.
        dossier.AugmenterPA(cas.nPA - dossier.GetPA());
        ASSERT_EQ(cas.nPA, dossier.GetPA());
        ASSERT_EQ(cas.nGradeAvant, dossier.GetGrade());

        cas.regle(admin, sNom);
        EXPECT_EQ(cas.nPAApres, dossier.GetPA());
        EXPECT_EQ(cas.nGradeAvant, dossier.GetGrade());
        EXPECT_NE(cas.nGradeAncien, dossier.GetGrade());

        // AugmenterPA settles the grade again, as the new-dossier test shows; with 0 added it must
        // give the same grade the rule left.
        dossier.AugmenterPA(0);
        EXPECT_EQ(cas.nGradeAvant, dossier.GetGrade());
    }
}
