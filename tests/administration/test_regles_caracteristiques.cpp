// Characteristics and PP: 2 PA per half point, 1 PA per PP, the maxima of the
// grade, and the talents that follow their characteristic.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorlance;

// The table pins the cost of a raise at 2 PA per step and shows it is all or nothing: Agilite 4+2
// with 3 PA leaves both rank and PA as they were, while 4 PA buys both steps and leaves 0. A raise
// past the grade's maximum (11 at grade 0, 12 at grade 1, 13 at grade 2, 15 at grade 3) is
// silently ignored. NoLimit lifts those maxima but still charges PA: Perception 40+10 needs
// exactly 20.
TEST_F(AngeTest, AugmenterCaracteristiqueCoutsEtMaxima)
{
    struct Cas
    {
        const char* sCaracteristique;
        unsigned nDepart;
        unsigned n;
        int nGrade;
        bool bNoLimit;
        int nPA;
        unsigned nRangApres;
        int nPAApres;
    };
    // Fields in order: characteristic, starting rank, steps asked, grade, NoLimit, PA before,
    // expected rank, expected PA.
    const Cas vCas[] = {
        {"Agilite", 6, 1, 0, false, 100, 7, 98},
        {"Agilite", 6, 2, 0, false, 100, 8, 96},
        {"Agilite", 4, 2, 0, false, 3, 4, 3},     // 4 PA needed
        {"Agilite", 4, 2, 0, false, 4, 6, 0},     // exactly enough
        {"Force", 10, 1, 0, false, 100, 11, 98},
        {"Force", 11, 1, 0, false, 100, 11, 100}, // 5.5 at grade 0
        {"Force", 10, 2, 0, false, 100, 10, 100},
        {"Presence", 12, 1, 1, false, 100, 12, 100},
        {"Volonte", 12, 1, 2, false, 100, 13, 98},
        {"Volonte", 12, 2, 2, false, 100, 12, 100},
        {"Foi", 14, 1, 3, false, 100, 15, 98},
        {"Foi", 15, 1, 3, false, 100, 15, 100},   // 7.5 at grade 3
        {"Force", 11, 1, 0, true, 100, 12, 98},
        {"Perception", 40, 10, 0, true, 20, 50, 0},
        {"Perception", 40, 10, 0, true, 19, 40, 19},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sCaracteristique) + " " + std::to_string(cas.nDepart) + "+"
                     + std::to_string(cas.n) + " grade " + std::to_string(cas.nGrade));
        Recommencer();
        mpAdmin->SetNoLimit(cas.bNoLimit);
        SetRang(cas.sCaracteristique, cas.nDepart);
        mpDossier->SetGrade(cas.nGrade);
        SetPoints(cas.nPA, 0, 0);
        // No exception is expected here, even when the raise is refused; only rank and PA are
        // checked afterwards.
        mpAdmin->AugmenterCaracteristique("Bob", cas.n, cas.sCaracteristique);
        EXPECT_EQ(cas.nRangApres, Rang(cas.sCaracteristique));
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
    }
}

// The talent base follows its characteristic at one point per two ranks, rounded down. Agilite 4
// gives Escalade a base of 2, and 6 gives 3; Combat follows Force in the same way.
TEST_F(AngeTest, AugmenterCaracteristiqueRecalculeLaBaseDesTalentsEtLesSeuils)
{
    mpAdmin->AjouterTalent("Bob", "Escalade");
    mpAdmin->AjouterTalent("Bob", "Combat");
    ASSERT_EQ(2u, Talent("Escalade")->GetRangBase());
    mpAdmin->AugmenterCaracteristique("Bob", 2, "Agilite");
    EXPECT_EQ(3u, Talent("Escalade")->GetRangBase());
    EXPECT_EQ(2u, Talent("Combat")->GetRangBase());
    // Force 6 with the angels' modifier 3: f = 6.
    mpAdmin->AugmenterCaracteristique("Bob", 2, "Force");
    EXPECT_EQ(3u, Talent("Combat")->GetRangBase());
    EXPECT_EQ(6, Perso().GetBL());
    EXPECT_EQ(24, Perso().GetMS());
    // Volonte feeds PF (Force + Volonte) / 2 and PP.
    mpAdmin->AugmenterCaracteristique("Bob", 2, "Volonte");
    EXPECT_EQ(6, Perso().GetPF());
    EXPECT_EQ(5u, Perso().GetPP());
    // Each of the three raises above is two steps, so each one takes 4 PA.
    EXPECT_EQ(88, mpDossier->GetPA());
}

// The refusal is checked against the whole dossier snapshot, so neither the rank nor the PA may
// change when the message is raised.
TEST_F(AngeTest, AugmenterCaracteristiqueQuiFaitDepasserUnTalentEstRefusee)
{
    mpAdmin->AjouterTalent("Bob", "Escalade");
    mpAdmin->AugmenterTalent("Bob", 13, "Escalade"); // base 2 + 13 = 15, the grade 0 maximum
    ASSERT_EQ(15u, Talent("Escalade")->GetRang());
    const std::string sAvant = Instantane(*mpDossier);

    // Agilite 6 would lift the base to 3 and Escalade to 16, one past the grade 0 maximum.
    EXPECT_EQ("L'augmentation de cette caracteristique a fait depasser le niveau maximum d'un de vos talents",
              MessageDe([&] { mpAdmin->AugmenterCaracteristique("Bob", 2, "Agilite"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));

    // 5 keeps the base at 2: allowed.
    mpAdmin->AugmenterCaracteristique("Bob", 1, "Agilite");
    EXPECT_EQ(5u, Rang("Agilite"));
    EXPECT_EQ(15u, Talent("Escalade")->GetRang());
}

TEST_F(AngeTest, AugmenterCaracteristiqueSansPAOuAuMaximumSArreteAvantLesTalents)
{
    // Escalade hangs on Agilite and sits at 15, the grade 0 maximum. Each
    // raise would lift its base; when the PA or the characteristic's maximum
    // stop the raise first, nothing is said and nothing changes.
    struct Cas
    {
        unsigned nAgilite;
        unsigned n;
        int nPA;
        bool bMessage;
    };
    // Only the first row reaches the talent check. The others are stopped by PA (3 short of 4, or
    // already negative) or by the grade 0 maximum of 11 (11+1, 9+3 giving 12, 10+2 giving 12), and
    // those stops come before the check, so they give no message.
    const Cas vCas[] = {
        {4, 2, 100, true}, // the talent check alone
        {4, 2, 3, false},  // 4 PA needed
        {4, 2, -1, false},
        {11, 1, 100, false}, // 11 is the grade 0 maximum
        {9, 3, 100, false},
        {10, 2, 3, false},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE("Agilite " + std::to_string(cas.nAgilite) + "+" + std::to_string(cas.n) + " PA "
                     + std::to_string(cas.nPA));
        Recommencer();
        SetRang("Agilite", cas.nAgilite);
        mpAdmin->AjouterTalent("Bob", "Escalade");
        // The set rank is the part above the base, so it is 15 minus Agilite/2. For example,
        // Agilite 9 gives a base of 4 and a set rank of 11, so the total is 15.
        Talent("Escalade")->SetRang(15 - cas.nAgilite / 2);
        ASSERT_EQ(15u, Talent("Escalade")->GetRang());
        SetPoints(cas.nPA, 0, 0);
        const std::string sAvant = Instantane(*mpDossier);
        if (cas.bMessage)
            EXPECT_EQ("L'augmentation de cette caracteristique a fait depasser le niveau maximum d'un de vos talents",
                      MessageDe([&] { mpAdmin->AugmenterCaracteristique("Bob", cas.n, "Agilite"); }));
        else
            EXPECT_NO_THROW(mpAdmin->AugmenterCaracteristique("Bob", cas.n, "Agilite"));
        // This holds for both branches, so a stop without a message must leave the dossier
        // untouched too.
        EXPECT_EQ(sAvant, Instantane(*mpDossier));
    }
}

// Lowering refunds the same 2 PA per step that raising costs. Rank 2 is the floor: 3-2 is ignored
// without a message, and 2-1 leaves rank 2 and 50 PA.
TEST_F(AngeTest, DiminuerCaracteristiqueRemboursementEtPlancher)
{
    struct Cas
    {
        unsigned nDepart;
        unsigned n;
        unsigned nRangApres;
        int nPAApres;
    };
    // Fields in order: starting Agilite, steps removed, expected rank, expected PA from a start of
    // 50.
    const Cas vCas[] = {
        {3, 2, 3, 50}, // 1 would be below 1.0
        {3, 1, 2, 52},
        {4, 2, 2, 54}, // starting values sell back too
        {8, 3, 5, 56},
        {2, 1, 2, 50},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::to_string(cas.nDepart) + "-" + std::to_string(cas.n));
        Recommencer();
        SetRang("Agilite", cas.nDepart);
        SetPoints(50, 0, 0);
        mpAdmin->DiminuerCaracteristique("Bob", cas.n, "Agilite");
        EXPECT_EQ(cas.nRangApres, Rang("Agilite"));
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
    }
}

TEST_F(AngeTest, DiminuerCaracteristiqueParUnPasTropGrandRefuseParLeRang)
{
    SetPoints(50, 0, 0);
    const std::string sAvant = Instantane(*mpDossier);
    // Unlike going below the floor, asking for more steps than the rank holds (5 against a
    // starting Agilite of 4) throws, and the dossier is left unchanged.
    EXPECT_EQ("nRang > mnRangs", MessageDe([&] { mpAdmin->DiminuerCaracteristique("Bob", 5, "Agilite"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
}

TEST_F(AngeTest, DiminuerCaracteristiqueAbaisseLaBaseDesTalents)
{
    mpAdmin->AugmenterCaracteristique("Bob", 2, "Agilite");
    mpAdmin->AjouterTalent("Bob", "Escalade");
    mpAdmin->AugmenterTalent("Bob", 2, "Escalade");
    ASSERT_EQ(5u, Talent("Escalade")->GetRang());
    mpAdmin->DiminuerCaracteristique("Bob", 2, "Agilite");
    // The talent keeps its two bought ranks and drops with its base from 3 to 2, so its total goes
    // from 5 to 4.
    EXPECT_EQ(2u, Talent("Escalade")->GetRangBase());
    EXPECT_EQ(4u, Talent("Escalade")->GetRang());
}

TEST_F(AdministrationTest, DiminuerCaracteristiqueAvecUnTalentDejaHorsLimite)
{
    // A talent above the grade's maximum can only come from a damaged file;
    // lowering a characteristic then reports the inconsistency.
    LigneDossier ligne = Ligne("Bob", "Ange", "10");
    ligne.sTalents = "Talents:Escalade,20";
    EcrireDossiers({ligne});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    IDossier& dossier = *admin.GetDossier("Bob");
    // The rank is the base of 2 plus the 20 read from the file.
    ASSERT_EQ(22u, dossier.GetPersonnage()->ChercherTalent("Escalade")->GetRang());
    const std::string sAvant = Instantane(dossier);
    // The error comes from lowering Force, although Escalade follows Agilite. So the talent check
    // here is not limited to the talents of the lowered characteristic.
    EXPECT_EQ("Erreur de calcul avec les talents, SVP contacter l'equipe de maintenance de Talmor pour notifier "
              "ce bug",
              MessageDe([&] { admin.DiminuerCaracteristique("Bob", 1, "Force"); }));
    EXPECT_EQ(sAvant, Instantane(dossier));
}

TEST_F(AngeTest, CaracteristiqueInconnueNeChangeRien)
{
    const std::string sAvant = Instantane(*mpDossier);
    // Neither call throws for a name the character lacks, and neither one creates the
    // characteristic.
    mpAdmin->AugmenterCaracteristique("Bob", 1, "Chance");
    mpAdmin->DiminuerCaracteristique("Bob", 1, "Chance");
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
    EXPECT_EQ(nullptr, Perso().ChercherCaracteristique("Chance"));
}

// Each PP costs 1 PA and sells back for 1 PA. Only the PP held as bonus can be sold: bonus 1 with
// 2 asked sells nothing. Volonte 6 with Foi 5 gives 5 PP before any bonus, and Volonte 4 with Foi
// 4 gives 4. The maxima are 15 at grade 0, 25 at grade 1 and 60 at grade 3. Purchases are all or
// nothing: 2 PA never buys part of 3 PP.
TEST_F(AngeTest, PPAchatVenteEtMaxima)
{
    struct Cas
    {
        unsigned nVolonte;
        unsigned nFoi;
        int nBonus;
        int nGrade;
        bool bNoLimit;
        int nPA;
        bool bAugmenter;
        unsigned n;
        unsigned nPPApres;
        int nPAApres;
    };
    // Fields in order: Volonte, Foi, bonus PP, grade, NoLimit, PA before, raise or lower, amount,
    // expected PP, expected PA.
    const Cas vCas[] = {
        {6, 5, 0, 0, false, 10, false, 1, 5, 10}, // nothing bought: nothing to sell
        {6, 5, 0, 0, false, 10, true, 3, 8, 7},
        {6, 5, 3, 0, false, 10, false, 2, 6, 12},
        {6, 5, 1, 0, false, 10, false, 2, 6, 10},
        {6, 5, 8, 0, false, 10, true, 3, 13, 10}, // 16 > 15 at grade 0
        {6, 5, 8, 0, false, 10, true, 2, 15, 8},
        {6, 5, 0, 0, false, 2, true, 3, 5, 2},    // not enough PA
        {6, 5, 0, 0, false, 3, true, 3, 8, 0},
        {6, 5, 0, 0, false, -1, true, 1, 5, -1},  // PA already overspent
        {4, 4, 19, 1, false, 100, true, 2, 25, 98},
        {4, 4, 19, 1, false, 100, true, 3, 23, 100},
        {4, 4, 40, 3, false, 100, true, 16, 60, 84},
        {4, 4, 40, 3, false, 100, true, 17, 44, 100},
        {4, 4, 0, 0, true, 100, true, 50, 54, 50},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE("bonus " + std::to_string(cas.nBonus) + (cas.bAugmenter ? " +" : " -") + std::to_string(cas.n)
                     + " grade " + std::to_string(cas.nGrade) + " PA " + std::to_string(cas.nPA));
        Recommencer();
        mpAdmin->SetNoLimit(cas.bNoLimit);
        SetRang("Volonte", cas.nVolonte);
        SetRang("Foi", cas.nFoi);
        // The bonus is set directly, without charging PA, so it acts as PP already bought and
        // available to sell back.
        Perso().SetBonusPP(cas.nBonus);
        mpDossier->SetGrade(cas.nGrade);
        SetPoints(cas.nPA, 0, 0);
        if (cas.bAugmenter)
            mpAdmin->AugmenterPP("Bob", cas.n);
        else
            mpAdmin->DiminuerPP("Bob", cas.n);
        EXPECT_EQ(cas.nPPApres, Perso().GetPP());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
    }
}
