/*
 * Checks Dossier and DossierPsi: the main, secondary and conversion PA accounts, the grade, the
 * notes and the PA a character has cost. A dossier keeps its own copy of the character given at
 * construction or through SetPersonnage, so later edits to the source do not reach it, while edits
 * made through GetPersonnage do. With the automatic grade on, the grade is recomputed from the
 * remaining PA plus GetPADepenses after a PA change, a conversion, SetGrade or SetPersonnage.
 * Dossier and DossierPsi use different threshold tables, and DossierPsi has the automatic grade on
 * from construction.
 */
#include "model/Dossier.h"
#include "model/DossierPsi.h"
#include "model/Personnage.h"

#include "OutilsModele.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using vorlance::Dossier;
using vorlance::DossierPsi;
using vorlance::IPersonnage;
using vorlance::Personnage;

namespace
{

// Builds an Agilite talent with nAchetes ranks bought; bSecondaire fills the first of the four
// flags.
vorlance::Talent TalentAchete(const std::string& sNom, bool bSecondaire, unsigned nAchetes,
                              const std::vector<std::string>& vSuperieurs = {})
{
    vorlance::Talent talent(sNom, "Agilite", "", vSuperieurs, bSecondaire, false, false, false);
    talent.SetRang(nAchetes);
    return talent;
}

vorlance::Pouvoir PouvoirAchete(const std::string& sNom, unsigned nCoutPA, unsigned nRang,
                                const std::string& sFavori = "", unsigned nCoutReduit = 0)
{
    vorlance::Pouvoir pouvoir(sNom, nCoutPA, 0, false, "Combat", sFavori, nCoutReduit, "Demon", "");
    pouvoir.SetRang(nRang);
    return pouvoir;
}

} // namespace

TEST(Dossier, ConstructionCopieLePersonnage)
{
    // The source is edited and then deleted after construction, to show that the dossier holds a
    // copy.
    auto* pPersonnage = new Personnage("Azrael", 1.0f);
    pPersonnage->AjouterPouvoir(PouvoirSimple("Vol"));
    Dossier dossier(40, *pPersonnage);
    pPersonnage->SetNom("Autre");
    pPersonnage->EnleverPouvoir("Vol");
    delete pPersonnage;

    EXPECT_EQ("Azrael", dossier.GetPersonnage()->GetNom());
    EXPECT_NE(nullptr, dossier.GetPersonnage()->ChercherPouvoir("Vol"));
    EXPECT_EQ(40, dossier.GetPA());
    // Apart from the given PA, every other account, the grade, the superior, the notes and the
    // spent PA start at zero or empty.
    EXPECT_EQ(0, dossier.GetPASecondaire());
    EXPECT_EQ(0, dossier.GetPAConv());
    EXPECT_EQ(0, dossier.GetReservePA());
    EXPECT_EQ(0, dossier.GetGrade());
    EXPECT_EQ("", dossier.GetSuperieur());
    EXPECT_EQ("", dossier.GetNotes());
    EXPECT_EQ(0u, dossier.GetPADepenses());

    // The four-argument constructor takes PA, secondary PA and conversion PA, then the character.
    Dossier charge(12, 7, 3, Personnage("Belial", 2.0f));
    EXPECT_EQ(12, charge.GetPA());
    EXPECT_EQ(7, charge.GetPASecondaire());
    EXPECT_EQ(3, charge.GetPAConv());
    EXPECT_EQ(0, charge.GetGrade());
    EXPECT_FLOAT_EQ(2.0f, charge.GetPersonnage()->GetModificateurSeuils());

    DossierPsi psi(5, 6, 2, Personnage("Cassandre", 1.0f));
    EXPECT_EQ(5, psi.GetPA());
    EXPECT_EQ(6, psi.GetPASecondaire());
    EXPECT_EQ(2, psi.GetPAConv());
    EXPECT_EQ("Cassandre", psi.GetPersonnage()->GetNom());
}

TEST(Dossier, GradeAutomatiqueSelonLesDeuxTables)
{
    // Dossier reaches grades 1, 2 and 3 at totals of 80, 100 and 120 and stops at 3; DossierPsi
    // reaches grades 1 to 4 at 60, 80, 100 and 120.
    const struct
    {
        int nTotal;
        int nGrade;
        int nGradePsi;
    } cas[] = {
        {0, 0, 0},   {40, 0, 0},   {59, 0, 0},   {60, 0, 1},   {79, 0, 1},   {80, 1, 2},
        {85, 1, 2},  {99, 1, 2},   {100, 2, 3},  {119, 2, 3},  {120, 3, 4},  {1000, 3, 4},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nTotal);
        Personnage personnage("Azrael", 1.0f);
        Dossier dossier(0, personnage);
        // Dossier needs the automatic grade switched on; DossierPsi already has it.
        dossier.SetGradeAutomatique(true);
        dossier.AugmenterPA(c.nTotal);
        EXPECT_EQ(c.nGrade, dossier.GetGrade());

        DossierPsi psi(0, personnage);
        psi.AugmenterPA(c.nTotal);
        EXPECT_EQ(c.nGradePsi, psi.GetGrade());

        // Going down the scale too.
        Dossier haut(c.nTotal + 1, personnage);
        haut.SetGradeAutomatique(true);
        haut.DiminuerPA(1);
        EXPECT_EQ(c.nGrade, haut.GetGrade());
        DossierPsi hautPsi(c.nTotal + 1, personnage);
        hautPsi.DiminuerPA(1);
        EXPECT_EQ(c.nGradePsi, hautPsi.GetGrade());
    }
}

TEST(Dossier, GradeCompteLesPADepensesAvecLesPARestants)
{
    Personnage fort("Azrael", 1.0f);
    SetRangCaracteristique(fort, "Force", 6); // 4 PA spent
    Dossier dossier(0, fort);
    dossier.SetGradeAutomatique(true);
    // 75 PA plus 4 spent make 79, one short of grade 1; the next PA makes 80.
    dossier.AugmenterPA(75);
    EXPECT_EQ(0, dossier.GetGrade());
    dossier.AugmenterPA(1);
    EXPECT_EQ(1, dossier.GetGrade());

    // A characteristic below its start counts negatively: 82 - 2 = 80.
    Personnage faible("Belial", 1.0f);
    SetRangCaracteristique(faible, "Force", 3);
    DossierPsi psi(81, faible);
    psi.AugmenterPA(1);
    EXPECT_EQ(2, psi.GetGrade());
    // 81 - 2 = 79 falls back to grade 1 in the psionic table.
    psi.DiminuerPA(1);
    EXPECT_EQ(1, psi.GetGrade());
}

TEST(Dossier, GradeAutomatiqueApresUnChangementDePAGradeOuPersonnage)
{
    Personnage personnage("Azrael", 1.0f);
    Dossier dossier(79, personnage);
    dossier.AugmenterPA(21);
    EXPECT_EQ(0, dossier.GetGrade()); // automatic grade off

    dossier.SetGradeAutomatique(true);
    // Switching the automatic grade on does not recompute it; the next PA change does, even a
    // change of 0, and 100 PA give grade 2.
    EXPECT_EQ(0, dossier.GetGrade());
    dossier.AugmenterPA(0);
    EXPECT_EQ(2, dossier.GetGrade());

    dossier.DiminuerPA(21);
    ASSERT_EQ(0, dossier.GetGrade());
    SetRangCaracteristique(*dossier.GetPersonnage(), "Force", 6);
    dossier.AugmenterPASecondaire(30);
    dossier.AugmenterPAConv(30);
    // Editing the character through GetPersonnage adds 4 spent PA (83 in all) but triggers no
    // recompute. The secondary and conversion accounts are not counted either: 83 plus 60 would
    // give grade 3, yet the recompute gives 1.
    EXPECT_EQ(0, dossier.GetGrade());
    // The character handed back settles the grade (rules write it back
    // after paying).
    dossier.SetPersonnage(*dossier.GetPersonnage());
    EXPECT_EQ(1, dossier.GetGrade());
    dossier.AugmenterPA(0);
    EXPECT_EQ(1, dossier.GetGrade());

    // A new psionic dossier starts at grade 0 whatever its PA.
    DossierPsi psi(85, personnage);
    EXPECT_EQ(0, psi.GetGrade());
    // 85 PA give grade 2 in the psionic table once a PA change triggers the computation.
    psi.AugmenterPA(0);
    EXPECT_EQ(2, psi.GetGrade());
    psi.SetGradeAutomatique(false);
    // With the automatic grade off, 125 PA leave grade 2 in place.
    psi.AugmenterPA(40);
    EXPECT_EQ(2, psi.GetGrade());
}

TEST(Dossier, SetGradeDansLesLimites)
{
    Personnage personnage("Azrael", 1.0f);
    const struct
    {
        bool bPsi;
        int nDemande;
        int nAttendu;
    } cas[] = {
        {false, -1, 1}, {false, 0, 0}, {false, 2, 2}, {false, 3, 3}, {false, 4, 1},
        {true, -1, 1},  {true, 0, 0},  {true, 4, 4},  {true, 5, 1},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(std::string(c.bPsi ? "Psi " : "") + std::to_string(c.nDemande));
        std::unique_ptr<Dossier> pDossier(c.bPsi ? new DossierPsi(0, personnage) : new Dossier(0, personnage));
        pDossier->SetGradeAutomatique(false);
        pDossier->SetGrade(1);
        ASSERT_EQ(1, pDossier->GetGrade());
        // Dossier accepts grades 0 to 3 and DossierPsi 0 to 4; a request outside the range leaves
        // the previous grade 1 unchanged.
        pDossier->SetGrade(c.nDemande);
        EXPECT_EQ(c.nAttendu, pDossier->GetGrade());
    }
}

TEST(Dossier, SetGradeRemplaceParLeGradeAutomatique)
{
    Personnage personnage("Azrael", 1.0f);
    Dossier dossier(40, personnage);
    dossier.SetGradeAutomatique(true);
    // With the automatic grade on, the computed grade replaces the requested one: 40 PA give 0.
    dossier.SetGrade(3);
    EXPECT_EQ(0, dossier.GetGrade());

    DossierPsi psi(85, personnage);
    // DossierPsi has the automatic grade on from construction, so any request yields 2 for 85 PA.
    psi.SetGrade(0);
    EXPECT_EQ(2, psi.GetGrade());
    psi.SetGrade(7);
    EXPECT_EQ(2, psi.GetGrade());
}

TEST(Dossier, ConvertirPASecondaires)
{
    const struct
    {
        int nConv, nSecondaire, nPA;
        int nConvApres, nSecondaireApres, nPAApres;
    } cas[] = {
        {5, 9, 10, 1, 5, 12},
        {9, 3, 0, 7, 1, 1},
        {2, 2, 0, 0, 0, 1},
        {1, 10, 3, 1, 10, 3},
        {10, 1, 3, 10, 1, 3},
        {-4, 6, 0, -4, 6, 0},
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(std::to_string(c.nConv) + " / " + std::to_string(c.nSecondaire));
        Dossier dossier(c.nPA, c.nSecondaire, c.nConv, Personnage("Azrael", 1.0f));
        // Each conversion takes 2 from the conversion account and 2 from the secondary account and
        // adds 1 PA: 5 and 9 allow two conversions, leaving 1 and 5 and raising PA to 12. When
        // either account is below 2 or negative, nothing moves.
        dossier.ConvertirPASecondaires();
        EXPECT_EQ(c.nConvApres, dossier.GetPAConv());
        EXPECT_EQ(c.nSecondaireApres, dossier.GetPASecondaire());
        EXPECT_EQ(c.nPAApres, dossier.GetPA());
    }
}

TEST(Dossier, ConvertirPASecondairesRecalculeLeGrade)
{
    Dossier dossier(79, 2, 2, Personnage("Azrael", 1.0f));
    dossier.SetGradeAutomatique(true);
    // The zero change only sets the grade from 79 PA; the conversion then makes 80 PA and
    // recomputes the grade to 1.
    dossier.AugmenterPA(0);
    ASSERT_EQ(0, dossier.GetGrade());
    dossier.ConvertirPASecondaires();
    EXPECT_EQ(80, dossier.GetPA());
    EXPECT_EQ(1, dossier.GetGrade());
}

TEST(Dossier, ConvertirPASecondairesEnUnPas)
{
    // As many returns as both accounts allow, each 2 + 2 for 1 PA.
    struct Cas
    {
        int nPASecondaire, nPAConv, nPA, nPASecondaireApres, nPAConvApres;
    };
    // The number of conversions is the smaller of the two halves: 1 000 000 000 / 2 and 999 999
    // 999 / 2 give 499 999 999 conversions, leaving 2 and 1.
    const Cas vCas[] = {
        {1000000000, 999999999, 499999999, 2, 1},
        {999999999, 1000000000, 499999999, 1, 2},
        {1, 1000000000, 0, 1, 1000000000},
        {7, 4, 2, 3, 0},
        {-4, 6, 0, -4, 6},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.nPASecondaire);
        Dossier dossier(10, cas.nPASecondaire, cas.nPAConv, Personnage("Azrael", 1.0f));
        dossier.ConvertirPASecondaires();
        EXPECT_EQ(10 + cas.nPA, dossier.GetPA());
        EXPECT_EQ(cas.nPASecondaireApres, dossier.GetPASecondaire());
        EXPECT_EQ(cas.nPAConvApres, dossier.GetPAConv());
    }
}

TEST(Dossier, PADepenses)
{
    using Preparation = std::function<void(IPersonnage&)>;
    // The rows fit these costs, traced from their totals: each characteristic step above 4 costs 2
    // PA, so Force 6 costs 4 and all six at 5 cost 12. Force 3 costs -2, which the unsigned result
    // shows as 4 294 967 294. Each bought PP costs 1.
    const struct
    {
        const char* sCas;
        Preparation preparer;
        const char* sSuperieur;
        unsigned nAttendu;
    } cas[] = {
        {"intact", [](IPersonnage&) {}, "", 0},
        {"Force 6", [](IPersonnage& p) { SetRangCaracteristique(p, "Force", 6); }, "", 4},
        {"Force 3", [](IPersonnage& p) { SetRangCaracteristique(p, "Force", 3); }, "", 4294967294u},
        {"Force 3 et Agilite 6",
         [](IPersonnage& p) {
             SetRangCaracteristique(p, "Force", 3);
             SetRangCaracteristique(p, "Agilite", 6);
         },
         "", 2},
        {"toutes a 5",
         [](IPersonnage& p) {
             for (const char* s : {"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"})
                 SetRangCaracteristique(p, s, 5);
         },
         "", 12},
        {"Volonte 6", [](IPersonnage& p) { SetRangCaracteristique(p, "Volonte", 6); }, "", 4},
        {"3 PP achetes", [](IPersonnage& p) { p.SetBonusPP(3); }, "", 3},
        {"Volonte 6 et 2 PP achetes",
         [](IPersonnage& p) {
             SetRangCaracteristique(p, "Volonte", 6);
             p.SetBonusPP(2);
         },
         "", 6},
        {"pouvoir au prix reduit", [](IPersonnage& p) { p.AjouterPouvoir(PouvoirAchete("Vol", 3, 2, "Baal", 1)); },
         "baal", 2},
        {"pouvoir au prix normal", [](IPersonnage& p) { p.AjouterPouvoir(PouvoirAchete("Vol", 3, 2, "Baal", 1)); },
         "Mammon", 6},
        {"pouvoir sans superieur", [](IPersonnage& p) { p.AjouterPouvoir(PouvoirAchete("Vol", 3, 2, "Baal", 1)); },
         "", 6},
        {"deux pouvoirs",
         [](IPersonnage& p) {
             // A power costs its PA cost times its rank: 3 × 2 + 5 × 1 + 4 × 0 = 11. When the
             // dossier's superior matches the favoured one, ignoring case, the reduced cost
             // applies instead: 1 × 2 = 2 against 3 × 2 = 6.
             p.AjouterPouvoir(PouvoirAchete("Vol", 3, 2));
             p.AjouterPouvoir(PouvoirAchete("Aura", 5, 1));
             p.AjouterPouvoir(PouvoirAchete("Ombre", 4, 0));
         },
         "", 11},
        {"pouvoir enleve",
         [](IPersonnage& p) {
             // A removed power is no longer charged, though its entry remains.
             p.AjouterPouvoir(PouvoirAchete("Vol", 2, 3));
             p.EnleverPouvoir("Vol");
         },
         "", 0},
        {"3 primaires et 7 secondaires",
         [](IPersonnage& p) {
             // Primary ranks cost 1 each, and secondary ranks beyond the number of primary ranks
             // cost 1 per 2, rounded down: here 3 + (7 - 3) / 2 = 5. By the same rule, 7
             // secondaries alone cost 3, 1 alone costs 0, 5 primaries cover 2 secondaries, and 3
             // primaries with 6 secondaries cost 3 + 1.
             p.AjouterTalent(TalentAchete("Acrobatie", false, 1));
             p.AjouterTalent(TalentAchete("Cuisine", true, 4));
             p.AjouterTalent(TalentAchete("Escalade", false, 2));
             p.AjouterTalent(TalentAchete("Peinture", true, 3));
         },
         "", 5},
        {"7 secondaires seuls", [](IPersonnage& p) { p.AjouterTalent(TalentAchete("Cuisine", true, 7)); }, "", 3},
        {"1 secondaire seul", [](IPersonnage& p) { p.AjouterTalent(TalentAchete("Cuisine", true, 1)); }, "", 0},
        {"5 primaires couvrent 2 secondaires",
         [](IPersonnage& p) {
             p.AjouterTalent(TalentAchete("Escalade", false, 5));
             p.AjouterTalent(TalentAchete("Cuisine", true, 2));
         },
         "", 5},
        {"3 primaires, secondaires 1 puis 5",
         [](IPersonnage& p) {
             p.AjouterTalent(TalentAchete("Escalade", false, 3));
             p.AjouterTalent(TalentAchete("Cuisine", true, 1));
             p.AjouterTalent(TalentAchete("Dessin", true, 5));
         },
         "", 4},
        {"secondaire par le superieur",
         [](IPersonnage& p) { p.AjouterTalent(TalentAchete("Discretion", false, 6, {"Baal"})); }, "BAAL", 3},
        {"primaire pour un autre superieur",
         [](IPersonnage& p) { p.AjouterTalent(TalentAchete("Discretion", false, 6, {"Baal"})); }, "Mammon", 6},
        {"base du talent non comptee",
         [](IPersonnage& p) {
             // A primary talent that lists the dossier's superior counts as secondary, so 6 ranks
             // cost 3 under BAAL and 6 under Mammon. Here only the 4 Agilite steps and the 2
             // bought ranks are charged, 8 + 2 = 10, and the talent's base is not.
             SetRangCaracteristique(p, "Agilite", 8);
             p.AjouterTalent(TalentAchete("Escalade", false, 2));
         },
         "", 10},
        {"entrees vides",
         [](IPersonnage& p) {
             // Looking up absent names leaves empty entries, which the cost skips; only Vol at 2 ×
             // 1 counts.
             p.GetTalent("Absent");
             p.GetPouvoir("Absent");
             p.AjouterPouvoir(PouvoirAchete("Vol", 2, 1));
         },
         "", 2},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.sCas);
        Dossier dossier(40, Personnage("Azrael", 1.0f));
        dossier.SetSuperieur(c.sSuperieur);
        // preparer edits the dossier's own copy, so the cost read next includes those edits and
        // the superior set above.
        c.preparer(*dossier.GetPersonnage());
        EXPECT_EQ(c.nAttendu, dossier.GetPADepenses());
    }
}

TEST(Dossier, SetPersonnageCopieEtSurvitALaSource)
{
    Dossier dossier(40, Personnage("Azrael", 1.0f));
    auto* pAutre = new Personnage("Belial", 2.0f);
    vorlance::Talent escalade = TalentPrimaire("Escalade", "Agilite");
    escalade.SetRang(2);
    pAutre->AjouterTalent(escalade);
    // SetPersonnage copies, so deleting pAutre afterwards leaves the dossier's character intact.
    dossier.SetPersonnage(*pAutre);
    delete pAutre;

    EXPECT_EQ("Belial", dossier.GetPersonnage()->GetNom());
    ASSERT_NE(nullptr, dossier.GetPersonnage()->ChercherTalent("Escalade"));
    // The rank reads 4 although 2 were set, while the cost counts only the 2 bought ranks.
    EXPECT_EQ(4u, dossier.GetPersonnage()->ChercherTalent("Escalade")->GetRang());
    EXPECT_EQ(2u, dossier.GetPADepenses());

    // Giving the dossier its own character back keeps it whole.
    dossier.SetPersonnage(*dossier.GetPersonnage());
    ASSERT_NE(nullptr, dossier.GetPersonnage()->ChercherTalent("Escalade"));
    EXPECT_EQ(4u, dossier.GetPersonnage()->ChercherTalent("Escalade")->GetRang());
}

TEST(Dossier, ComptesDePA)
{
    Dossier dossier(10, 4, 2, Personnage("Azrael", 1.0f));
    dossier.DiminuerPA(3);
    dossier.AugmenterPASecondaire(5);
    dossier.DiminuerPASecondaire(2);
    dossier.AugmenterPAConv(4);
    dossier.DiminuerPAConv(1);
    EXPECT_EQ(7, dossier.GetPA());
    EXPECT_EQ(7, dossier.GetPASecondaire());
    EXPECT_EQ(5, dossier.GetPAConv());
    // PA may go below zero: 7 - 9 = -2.
    dossier.DiminuerPA(9);
    EXPECT_EQ(-2, dossier.GetPA());
}

TEST(Dossier, Notes)
{
    Dossier dossier(40, Personnage("Azrael", 1.0f));
    dossier.AjouterNotes("Premier texte");
    // AjouterNotes appends with no separator, so the caller supplies any separator it wants.
    dossier.AjouterNotes(" ; second\ntexte");
    EXPECT_EQ("Premier texte ; second\ntexte", dossier.GetNotes());
    // SetNotes replaces the whole text, and an empty string clears it.
    dossier.SetNotes("Remplace");
    EXPECT_EQ("Remplace", dossier.GetNotes());
    dossier.SetNotes("");
    EXPECT_EQ("", dossier.GetNotes());
}
