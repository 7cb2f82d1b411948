// Talents: primary ones paid in PA (each rank grants a secondary PA),
// secondary ones in secondary PA (converting PA when short), invariable ones
// for a single secondary PA, generic talents and their specialisations.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorlance;

namespace
{

// DiminuerTalent and EnleverTalent both report this when the secondary PA granted by primary ranks
// cannot be taken back, even after converting PA.
const char* const kMessagePAsecondaire =
    "Vous devez diminuer un de vos talents secondaire si vous souhaitez diminuer ou enlever ce talent primaire car "
    "vous n'avez pas assez de PA secondaire pour ajuster correctement vos PA avec cette action";

} // namespace

// As with powers, talent names are matched exactly: "escalade" is unknown though Escalade is
// owned. For all four operations, the unknown message (a newline, then the name) precedes any
// ownership check.
TEST_F(AngeTest, TalentInconnuOuNonPossede)
{
    mpAdmin->AjouterTalent("Bob", "Escalade");
    const std::string sAvant = Instantane(*mpDossier);
    // Psionic talents are not in an angel's catalogue.
    for (const char* sTalent : {"Xyz", "Telepathie", "escalade"})
    {
        SCOPED_TRACE(sTalent);
        const std::string sMessage = std::string("L'administration ne connait pas ce talent\n") + sTalent;
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->AjouterTalent("Bob", sTalent); }));
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->AugmenterTalent("Bob", 1, sTalent); }));
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->DiminuerTalent("Bob", 1, sTalent); }));
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->EnleverTalent("Bob", sTalent); }));
    }
    // Known but wrongly owned names are refused next, and none of these refusals may alter the
    // snapshot.
    EXPECT_EQ("Ce personnage possede deja ce talent", MessageDe([&] { mpAdmin->AjouterTalent("Bob", "Escalade"); }));
    EXPECT_EQ("Ce personnage ne possede pas ce talent",
              MessageDe([&] { mpAdmin->AugmenterTalent("Bob", 1, "Combat"); }));
    EXPECT_EQ("Ce personnage ne possede pas ce talent",
              MessageDe([&] { mpAdmin->DiminuerTalent("Bob", 1, "Combat"); }));
    EXPECT_EQ("Ce personnage ne possede pas ce talent", MessageDe([&] { mpAdmin->EnleverTalent("Bob", "Combat"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
}

TEST_F(AngeTest, AjouterTalentOrdinaireGratuitAuRangDeBase)
{
    struct Cas
    {
        const char* sTalent;
        unsigned nCaracteristique;
        unsigned nRang;
    };
    // An ordinary talent is added for free, with rank and base rank alike taken from the
    // characteristic. The Agilite cases fit half the characteristic rounded down, with a floor of
    // 2: 7 gives 3, 3 gives 2, 9 and 8 give 4. Chance gives 2 whatever Agilite is.
    const Cas vCas[] = {
        {"Escalade", 7, 3},
        {"Escalade", 3, 2},
        {"Escalade", 9, 4},
        {"Discretion", 8, 4},
        {"Chance", 9, 2}, // hangs on a characteristic the character lacks
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sTalent) + " " + std::to_string(cas.nCaracteristique));
        Recommencer();
        SetRang("Agilite", cas.nCaracteristique);
        SetPoints(10, 3, 2);
        mpAdmin->AjouterTalent("Bob", cas.sTalent);
        ASSERT_NE(nullptr, Talent(cas.sTalent));
        EXPECT_EQ(cas.nRang, Talent(cas.sTalent)->GetRang());
        EXPECT_EQ(cas.nRang, Talent(cas.sTalent)->GetRangBase());
        // All three counters must come through the acquisition untouched.
        EXPECT_EQ(10, mpDossier->GetPA());
        EXPECT_EQ(3, mpDossier->GetPASecondaire());
        EXPECT_EQ(2, mpDossier->GetPAConv());
    }
}

TEST_F(AngeTest, AjouterTalentInvariableCouteUnPASecondaire)
{
    struct Cas
    {
        int nPASecondaire;
        int nPA;
        bool bAjoute;
        int nPASecondaireApres;
        int nPAApres;
        int nPAConvApres;
    };
    // An invariable talent costs one secondary PA. With none left, one PA is converted into two
    // secondary PA (PAConv rises by 2) and one of them is spent. With no PA to convert, or with
    // secondary PA already negative, the talent is not added and nothing moves.
    const Cas vCas[] = {
        {2, 5, true, 1, 5, 0},
        {1, 0, true, 0, 0, 0},
        {0, 5, true, 1, 4, 2}, // one PA converted into two secondary PA
        {0, 0, false, 0, 0, 0},
        {-1, 0, false, -1, 0, 0},
    };
    // Langue and Chant pay the same on acquisition; only their removal differs, as shown in
    // EnleverTalent.
    for (const char* sTalent : {"Langue", "Chant"})
    {
        for (const Cas& cas : vCas)
        {
            SCOPED_TRACE(std::string(sTalent) + " PASec " + std::to_string(cas.nPASecondaire) + " PA "
                         + std::to_string(cas.nPA));
            Recommencer();
            SetPoints(cas.nPA, cas.nPASecondaire, 0);
            mpAdmin->AjouterTalent("Bob", sTalent);
            EXPECT_EQ(cas.bAjoute, Talent(sTalent) != nullptr);
            EXPECT_EQ(cas.nPASecondaireApres, mpDossier->GetPASecondaire());
            EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
            EXPECT_EQ(cas.nPAConvApres, mpDossier->GetPAConv());
        }
    }
}

TEST_F(AngeTest, AugmenterTalentPrimaire)
{
    struct Cas
    {
        unsigned nAchetes;
        unsigned n;
        int nGrade;
        bool bNoLimit;
        int nPA;
        unsigned nRangApres;
        int nPAApres;
        int nPASecondaireApres;
    };
    // Escalade on Agilite 4: base 2.
    const Cas vCas[] = {
        {0, 1, 0, false, 0, 2, 0, 0},
        {0, 1, 0, false, 5, 3, 4, 1},
        {0, 3, 0, false, 3, 5, 0, 3},
        {0, 3, 0, false, 2, 2, 2, 0},
        {12, 1, 0, false, 20, 15, 19, 1},  // 15 at grade 0
        {13, 1, 0, false, 20, 15, 20, 0},
        {13, 2, 1, false, 20, 17, 18, 2},  // 17 at grade 1
        {19, 1, 3, false, 20, 21, 20, 0},  // already at 21, the grade 3 maximum
        {18, 1, 3, false, 20, 21, 19, 1},
        {13, 5, 0, true, 20, 20, 15, 5},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::to_string(cas.nAchetes) + "+" + std::to_string(cas.n) + " grade "
                     + std::to_string(cas.nGrade) + " PA " + std::to_string(cas.nPA));
        Recommencer();
        mpAdmin->SetNoLimit(cas.bNoLimit);
        mpAdmin->AjouterTalent("Bob", "Escalade");
        Talent("Escalade")->SetRang(cas.nAchetes);
        mpDossier->SetGrade(cas.nGrade);
        SetPoints(cas.nPA, 0, 0);
        mpAdmin->AugmenterTalent("Bob", cas.n, "Escalade");
        EXPECT_EQ(cas.nRangApres, Talent("Escalade")->GetRang());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
        EXPECT_EQ(cas.nPASecondaireApres, mpDossier->GetPASecondaire());
        // Primary raises never convert PA.
        EXPECT_EQ(0, mpDossier->GetPAConv());
    }
}

TEST_F(AngeTest, AugmenterTalentSecondaireConvertitDesPA)
{
    struct Cas
    {
        unsigned nAchetes;
        unsigned n;
        int nPASecondaire;
        int nPA;
        unsigned nRangApres;
        int nPASecondaireApres;
        int nPAApres;
        int nPAConvApres;
    };
    // Discretion on Agilite 4: base 2.
    const Cas vCas[] = {
        {0, 1, 2, 5, 3, 1, 5, 0},
        {0, 1, 0, 1, 3, 1, 0, 2},
        {0, 3, 0, 5, 5, 1, 3, 4},
        {0, 1, 0, 0, 2, 0, 0, 0},
        // Not enough PA to convert: the conversion made stays.
        {0, 3, 0, 1, 2, 2, 0, 2},
        // At the maximum: the conversion made stays.
        {13, 1, 0, 1, 15, 2, 0, 2},
        {12, 1, 1, 0, 15, 0, 0, 0},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::to_string(cas.nAchetes) + "+" + std::to_string(cas.n) + " PASec "
                     + std::to_string(cas.nPASecondaire) + " PA " + std::to_string(cas.nPA));
        Recommencer();
        mpAdmin->AjouterTalent("Bob", "Discretion");
        Talent("Discretion")->SetRang(cas.nAchetes);
        SetPoints(cas.nPA, cas.nPASecondaire, 0);
        mpAdmin->AugmenterTalent("Bob", cas.n, "Discretion");
        EXPECT_EQ(cas.nRangApres, Talent("Discretion")->GetRang());
        EXPECT_EQ(cas.nPASecondaireApres, mpDossier->GetPASecondaire());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
        EXPECT_EQ(cas.nPAConvApres, mpDossier->GetPAConv());
    }
}

TEST_F(AngeTest, LeSuperieurRendUnTalentPrimaireSecondaire)
{
    mpAdmin->AjouterTalent("Bob", "Combat");
    SetPoints(10, 0, 0);
    // Combat is primary by default: the rank costs 1 PA and grants 1 secondary PA.
    mpAdmin->AugmenterTalent("Bob", 1, "Combat");
    EXPECT_EQ(9, mpDossier->GetPA());
    EXPECT_EQ(1, mpDossier->GetPASecondaire());

    // Listed superior, in another letter case: paid in secondary PA.
    mpDossier->SetSuperieur("gabriel");
    mpAdmin->AugmenterTalent("Bob", 1, "Combat");
    EXPECT_EQ(9, mpDossier->GetPA());
    EXPECT_EQ(0, mpDossier->GetPASecondaire());
    EXPECT_EQ(4u, Talent("Combat")->GetRang());
}

TEST_F(AngeTest, InvariableNiAugmenteNiDiminue)
{
    mpAdmin->AjouterTalent("Bob", "Langue");
    mpAdmin->AjouterTalent("Bob", "Chant");
    SetPoints(10, 5, 0);
    const std::string sAvant = Instantane(*mpDossier);
    // Raising or lowering an invariable talent is a silent no-op: nothing is reported and the
    // snapshot stays the same.
    for (const char* sTalent : {"Langue", "Chant"})
    {
        mpAdmin->AugmenterTalent("Bob", 1, sTalent);
        mpAdmin->DiminuerTalent("Bob", 1, sTalent);
    }
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
}

TEST_F(AngeTest, TalentGeneriqueEtSesSpecialites)
{
    mpAdmin->AjouterTalent("Bob", "Arme");
    SetPoints(50, 0, 0);
    const std::string sSeul = Instantane(*mpDossier);
    // A generic talent with no specialisation owned cannot be raised at all.
    EXPECT_EQ("Le niveau d'un talent generique ne peut pas augmenter sans choisir une specialitee",
              MessageDe([&] { mpAdmin->AugmenterTalent("Bob", 1, "Arme"); }));
    EXPECT_EQ(sSeul, Instantane(*mpDossier));

    // Arme and Epee both at 4.
    mpAdmin->AjouterTalent("Bob", "Epee");
    // Epee and Arme each go from base 2 to 4. The generic may equal its specialisation but not
    // pass it.
    mpAdmin->AugmenterTalent("Bob", 2, "Epee");
    mpAdmin->AugmenterTalent("Bob", 2, "Arme");
    ASSERT_EQ(4u, Talent("Arme")->GetRang());
    ASSERT_EQ(4u, Talent("Epee")->GetRang());
    const std::string sAvant = Instantane(*mpDossier);
    EXPECT_EQ("Le niveau d'un talent generique ne peut pas depasser le niveau de sa specialite",
              MessageDe([&] { mpAdmin->AugmenterTalent("Bob", 1, "Arme"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));

    // Raising Epee to 5 first lets Arme reach 5.
    mpAdmin->AugmenterTalent("Bob", 1, "Epee");
    mpAdmin->AugmenterTalent("Bob", 1, "Arme");
    EXPECT_EQ(5u, Talent("Arme")->GetRang());

    // Hache names its generic talent "arme": it counts as a specialisation
    // when the generic goes up (case ignored), and every specialisation must
    // stay at or above the generic.
    mpAdmin->AugmenterTalent("Bob", 2, "Epee");
    mpAdmin->AjouterTalent("Bob", "Hache");
    EXPECT_EQ("Le niveau d'un talent generique ne peut pas depasser le niveau de sa specialite",
              MessageDe([&] { mpAdmin->AugmenterTalent("Bob", 1, "Arme"); }));
    EXPECT_EQ(5u, Talent("Arme")->GetRang());
    // With Hache at 6, every specialisation is at or above 6, so Arme may reach 6.
    mpAdmin->AugmenterTalent("Bob", 4, "Hache");
    mpAdmin->AugmenterTalent("Bob", 1, "Arme");
    EXPECT_EQ(6u, Talent("Arme")->GetRang());
}

TEST_F(AngeTest, DiminuerUneSpecialiteSousSonGenerique)
{
    mpAdmin->AjouterTalent("Bob", "Arme");
    mpAdmin->AjouterTalent("Bob", "Epee");
    mpAdmin->AjouterTalent("Bob", "Hache");
    SetPoints(50, 0, 0);
    mpAdmin->AugmenterTalent("Bob", 3, "Epee");  // 5
    mpAdmin->AugmenterTalent("Bob", 3, "Hache"); // 5
    mpAdmin->AugmenterTalent("Bob", 2, "Arme");  // 4
    const std::string sAvant = Instantane(*mpDossier);

    // Epee 5-2 = 3 would fall below Arme's 4.
    EXPECT_EQ("Le niveau d'un talent specialise ne peut pas descendre sous le niveau de son talent generique",
              MessageDe([&] { mpAdmin->DiminuerTalent("Bob", 2, "Epee"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
    // Below its own base: nothing, silently.
    mpAdmin->DiminuerTalent("Bob", 4, "Epee");
    // 5-4 = 1 is below Arme's 4 as well as below the base, yet nothing is reported, so the base
    // check comes first.
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
    // Down to the generic's level: allowed.
    mpAdmin->DiminuerTalent("Bob", 1, "Epee");
    // Epee down to 4 equals Arme, which is allowed.
    EXPECT_EQ(4u, Talent("Epee")->GetRang());
    // The generic of a specialisation is looked up by its exact name: "arme"
    // is no talent of the character, so Hache may go below Arme.
    mpAdmin->DiminuerTalent("Bob", 3, "Hache");
    // Hache 5-3 = 2 passes although Arme is at 4.
    EXPECT_EQ(2u, Talent("Hache")->GetRang());
}

TEST_F(AngeTest, DiminuerTalentPrimaire)
{
    struct Cas
    {
        unsigned nAchetes;
        unsigned n;
        int nPASecondaire;
        int nPA;
        int nPAConv;
        unsigned nRangApres;
        int nPAApres;
        int nPASecondaireApres;
        int nPAConvApres;
    };
    // Escalade on Agilite 4: base 2.
    const Cas vCas[] = {
        {2, 1, 2, 0, 0, 3, 1, 1, 0},
        {2, 2, 2, 0, 0, 2, 2, 0, 0},
        {2, 3, 5, 0, 0, 4, 0, 5, 0},  // below the base: nothing
        {2, 2, 1, 3, 0, 2, 4, 1, 2},  // converts 1 PA first
        // Converted points turned back afterwards: 4 PA Conv, 4 secondary PA.
        {3, 1, 3, 0, 4, 4, 2, 0, 2},
        {3, 1, 6, 0, 4, 4, 3, 1, 0},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::to_string(cas.nAchetes) + "-" + std::to_string(cas.n) + " PASec "
                     + std::to_string(cas.nPASecondaire) + " PA " + std::to_string(cas.nPA) + " Conv "
                     + std::to_string(cas.nPAConv));
        Recommencer();
        mpAdmin->AjouterTalent("Bob", "Escalade");
        Talent("Escalade")->SetRang(cas.nAchetes);
        SetPoints(cas.nPA, cas.nPASecondaire, cas.nPAConv);
        mpAdmin->DiminuerTalent("Bob", cas.n, "Escalade");
        EXPECT_EQ(cas.nRangApres, Talent("Escalade")->GetRang());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
        EXPECT_EQ(cas.nPASecondaireApres, mpDossier->GetPASecondaire());
        EXPECT_EQ(cas.nPAConvApres, mpDossier->GetPAConv());
    }
}

TEST_F(AngeTest, DiminuerTalentPrimaireSansPASecondaireNiPA)
{
    struct Cas
    {
        int nPASecondaire;
        int nPA;
        int nPASecondaireApres;
        int nPAApres;
        int nPAConvApres;
    };
    // Lowering the rank-6 Escalade by 4 needs 4 secondary PA. One secondary PA is refused
    // outright. One PA converts into 2, still too few, and the refusal keeps that conversion.
    // Negative PA are not converted. The rank stays 6 in every case.
    const Cas vCas[] = {
        {1, 0, 1, 0, 0},
        {0, 1, 2, 0, 2},  // the conversion made before the refusal stays
        {0, -2, 0, -2, 0}, // overspent PA cannot be converted
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE("PASec " + std::to_string(cas.nPASecondaire) + " PA " + std::to_string(cas.nPA));
        Recommencer();
        mpAdmin->AjouterTalent("Bob", "Escalade");
        Talent("Escalade")->SetRang(4);
        SetPoints(cas.nPA, cas.nPASecondaire, 0);
        EXPECT_EQ(kMessagePAsecondaire, MessageDe([&] { mpAdmin->DiminuerTalent("Bob", 4, "Escalade"); }));
        EXPECT_EQ(6u, Talent("Escalade")->GetRang());
        EXPECT_EQ(cas.nPASecondaireApres, mpDossier->GetPASecondaire());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
        EXPECT_EQ(cas.nPAConvApres, mpDossier->GetPAConv());
    }
}

TEST_F(AngeTest, DiminuerTalentSecondaire)
{
    mpAdmin->AjouterTalent("Bob", "Discretion");
    Talent("Discretion")->SetRang(3);
    SetPoints(5, 1, 2);
    // Discretion starts at rank 5 (base 2 plus 3 bought), and 5-4 = 1 is below the base.
    mpAdmin->DiminuerTalent("Bob", 4, "Discretion"); // below the base
    EXPECT_EQ(5u, Talent("Discretion")->GetRang());
    EXPECT_EQ(1, mpDossier->GetPASecondaire());

    // 2 secondary PA and 2 PA Conv: turned back into 1 PA.
    mpAdmin->DiminuerTalent("Bob", 1, "Discretion");
    // The rank refunds 1 secondary PA (1 becomes 2), then that pair, covered by PAConv 2, turns
    // back into 1 PA: 5 becomes 6.
    EXPECT_EQ(4u, Talent("Discretion")->GetRang());
    EXPECT_EQ(0, mpDossier->GetPASecondaire());
    EXPECT_EQ(0, mpDossier->GetPAConv());
    EXPECT_EQ(6, mpDossier->GetPA());

    // PAConv is now 0, so the 2 refunded secondary PA stay as they are.
    mpAdmin->DiminuerTalent("Bob", 2, "Discretion");
    EXPECT_EQ(2u, Talent("Discretion")->GetRang());
    EXPECT_EQ(2, mpDossier->GetPASecondaire());
    EXPECT_EQ(6, mpDossier->GetPA());
}

TEST_F(AngeTest, EnleverTalent)
{
    struct Cas
    {
        const char* sTalent;
        const char* sSuperieur;
        unsigned nAchetes;
        int nPASecondaire;
        int nPA;
        int nPASecondaireApres;
        int nPAApres;
    };
    // Removal refunds like lowering to the base. Primary Escalade with 2 bought returns 2 PA and
    // takes 2 secondary PA back. Secondary Discretion, and Combat under Gabriel, return their
    // bought ranks as secondary PA. Of the invariable talents, Chant gets its acquisition's
    // secondary PA back and Langue does not.
    const Cas vCas[] = {
        {"Escalade", "", 2, 2, 10, 0, 12},    // primary: as lowering to the base
        {"Escalade", "", 0, 0, 10, 0, 10},
        {"Discretion", "", 3, 0, 10, 3, 10},  // secondary
        {"Combat", "Gabriel", 2, 0, 10, 2, 10},
        {"Chant", "", 0, 0, 10, 1, 10},       // invariable secondary: the acquisition back
        {"Langue", "", 0, 0, 10, 0, 10},      // invariable primary: nothing back
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sTalent);
        Recommencer();
        mpDossier->SetSuperieur(cas.sSuperieur);
        // These points fund the invariable acquisitions. The later SetPoints then fixes the
        // starting counters, so the acquisition's cost stays out of the expected values.
        SetPoints(10, 1, 0);
        mpAdmin->AjouterTalent("Bob", cas.sTalent);
        ASSERT_NE(nullptr, Talent(cas.sTalent));
        Talent(cas.sTalent)->SetRang(cas.nAchetes);
        SetPoints(cas.nPA, cas.nPASecondaire, 0);
        mpAdmin->EnleverTalent("Bob", cas.sTalent);
        EXPECT_EQ(nullptr, Talent(cas.sTalent));
        EXPECT_EQ(cas.nPASecondaireApres, mpDossier->GetPASecondaire());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
    }
}

TEST_F(AngeTest, EnleverTalentRefuse)
{
    mpAdmin->AjouterTalent("Bob", "Arme");
    mpAdmin->AjouterTalent("Bob", "Epee");
    mpAdmin->AjouterTalent("Bob", "Escalade");
    Talent("Escalade")->SetRang(3);
    SetPoints(0, 1, 0);
    // Epee cannot go while its generic Arme is owned. Escalade's 3 bought ranks need 3 secondary
    // PA against 1, with no PA to convert.
    const std::string sAvant = Instantane(*mpDossier);
    EXPECT_EQ("Vous devez d'abord enlever le talent generique a cette specialite pour pouvoir enlever ce talent.",
              MessageDe([&] { mpAdmin->EnleverTalent("Bob", "Epee"); }));
    EXPECT_EQ(kMessagePAsecondaire, MessageDe([&] { mpAdmin->EnleverTalent("Bob", "Escalade"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));

    // Removing the generic first lifts the block, so the order of removal matters.
    mpAdmin->EnleverTalent("Bob", "Arme");
    mpAdmin->EnleverTalent("Bob", "Epee");
    EXPECT_EQ(nullptr, Talent("Arme"));
    EXPECT_EQ(nullptr, Talent("Epee"));
}

TEST_F(AdministrationTest, LesReglesDeTalentsLisentLeMaximumDuGenre)
{
    // Grec at grade 1: 15 instead of 17.
    IAdministration& admin = *AdministrationGrec::GetInstance();
    admin.CreateDossier("Achille");
    IDossier& dossier = *admin.GetDossier("Achille");
    dossier.AugmenterPA(20); // 80 PA: grade 1
    ASSERT_EQ(1, dossier.GetGrade());
    admin.AjouterTalent("Achille", "Escalade");
    dossier.GetPersonnage()->ChercherTalent("Escalade")->SetRang(12);
    // 12 bought plus base 2 is 14. One raise reaches the grade-1 maximum of 15, and the next is
    // refused.
    admin.AugmenterTalent("Achille", 1, "Escalade");
    EXPECT_EQ(15u, dossier.GetPersonnage()->ChercherTalent("Escalade")->GetRang());
    admin.AugmenterTalent("Achille", 1, "Escalade");
    EXPECT_EQ(15u, dossier.GetPersonnage()->ChercherTalent("Escalade")->GetRang());
}
