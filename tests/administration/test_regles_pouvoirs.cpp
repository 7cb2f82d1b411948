// Powers: bought at rank 2 (1 when invariable) at the PA price for the
// dossier's superior, raised to the grade's maximum, lowered to rank 2,
// removed for their full value, and only while their condition holds.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorlance;

// Names are matched exactly and per catalogue. "vol" differs from the owned "Vol" only by case,
// yet it is reported unknown, and Griffes is refused even though it exists elsewhere. For all four
// operations, the unknown-name message (a newline, then the name) comes before any ownership
// check.
TEST_F(AngeTest, PouvoirInconnuOuNonPossede)
{
    mpAdmin->AjouterPouvoir("Bob", "Vol");
    const std::string sAvant = Instantane(*mpDossier);
    // Griffes belongs to the demons.
    for (const char* sPouvoir : {"Xyz", "Griffes", "vol"})
    {
        SCOPED_TRACE(sPouvoir);
        const std::string sMessage = std::string("L'administration ne connait pas ce pouvoir\n") + sPouvoir;
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->AjouterPouvoir("Bob", sPouvoir); }));
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->AugmenterPouvoir("Bob", 1, sPouvoir); }));
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->DiminuerPouvoir("Bob", 1, sPouvoir); }));
        EXPECT_EQ(sMessage, MessageDe([&] { mpAdmin->EnleverPouvoir("Bob", sPouvoir); }));
    }
    // Once the name is known, ownership is checked. Buying a second Vol and touching the unowned
    // Aura are each refused, and each wording must match character for character.
    EXPECT_EQ("Ce personnage possede deja ce pouvoir", MessageDe([&] { mpAdmin->AjouterPouvoir("Bob", "Vol"); }));
    EXPECT_EQ("Ce personnage ne possede pas ce pouvoir",
              MessageDe([&] { mpAdmin->AugmenterPouvoir("Bob", 1, "Aura"); }));
    EXPECT_EQ("Ce personnage ne possede pas ce pouvoir",
              MessageDe([&] { mpAdmin->DiminuerPouvoir("Bob", 1, "Aura"); }));
    EXPECT_EQ("Ce personnage ne possede deja pas pouvoir", MessageDe([&] { mpAdmin->EnleverPouvoir("Bob", "Aura"); }));
    // None of the refusals above may change the dossier, so the snapshot taken right after buying
    // Vol must still match.
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
}

TEST_F(AngeTest, AjouterPouvoirPrixEtRangDeDepart)
{
    struct Cas
    {
        const char* sPouvoir;
        const char* sSuperieur;
        int nPA;
        unsigned nRang; // 0: not acquired
        int nPAApres;
    };
    // Prices follow from the PA spent. Vol at rank 2 takes 6 PA (3 per rank), so 5 PA buys nothing
    // and stays 5. Bouclier costs 1 per rank under Gabriel, also written "GABRIEL", but 3 per rank
    // under Raphael. Aura takes 3 PA for its single rank, and Lumiere takes 1 per rank.
    const Cas vCas[] = {
        {"Vol", "", 10, 2, 4},
        {"Vol", "", 6, 2, 0},
        {"Vol", "", 5, 0, 5},
        {"Bouclier", "Gabriel", 10, 2, 8},  // reduced price 1
        {"Bouclier", "GABRIEL", 2, 2, 0},
        {"Bouclier", "Raphael", 10, 2, 4},
        {"Aura", "", 10, 1, 7},             // invariable: one rank
        {"Aura", "", 2, 0, 2},
        {"Lumiere", "", 2, 2, 0},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sPouvoir) + " " + cas.sSuperieur + " PA " + std::to_string(cas.nPA));
        Recommencer();
        mpDossier->SetSuperieur(cas.sSuperieur);
        SetPoints(cas.nPA, 0, 0);
        mpAdmin->AjouterPouvoir("Bob", cas.sPouvoir);
        // nRang 0 means the purchase must be refused outright, leaving no power behind rather than
        // one at rank 0.
        if (cas.nRang == 0)
            EXPECT_EQ(nullptr, Pouvoir(cas.sPouvoir));
        else
        {
            ASSERT_NE(nullptr, Pouvoir(cas.sPouvoir));
            EXPECT_EQ(cas.nRang, Pouvoir(cas.sPouvoir)->GetRang());
        }
        // This also proves that a refused purchase spends nothing.
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
    }
}

TEST_F(AngeTest, AjouterPouvoirSousCondition)
{
    SetPoints(50, 0, 0);
    // Foudre needs 6 PP, Epee de feu needs Vol.
    const std::string sAvant = Instantane(*mpDossier);
    EXPECT_EQ("Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
              MessageDe([&] { mpAdmin->AjouterPouvoir("Bob", "Foudre"); }));
    EXPECT_EQ("Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
              MessageDe([&] { mpAdmin->AjouterPouvoir("Bob", "Epee de feu"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));

    // Raising PP by 2 meets Foudre's condition, and Vol is bought before Epee de feu. The expected
    // PA is 50 minus 2 for the PP, 4 for Foudre, 6 for Vol and 4 for Epee de feu.
    mpAdmin->AugmenterPP("Bob", 2);
    mpAdmin->AjouterPouvoir("Bob", "Foudre");
    mpAdmin->AjouterPouvoir("Bob", "Vol");
    mpAdmin->AjouterPouvoir("Bob", "Epee de feu");
    EXPECT_NE(nullptr, Pouvoir("Foudre"));
    EXPECT_NE(nullptr, Pouvoir("Epee de feu"));
    EXPECT_EQ(50 - 2 - 4 - 6 - 4, mpDossier->GetPA());
}

TEST_F(AngeTest, AjouterPouvoirLaConditionPasseAvantLesPA)
{
    // Short of PA and short of the condition: the condition is reported.
    struct Cas
    {
        const char* sPouvoir;
        int nPA;
    };
    // Foudre (price 4) needs 6 PP, Epee de feu (price 4) needs Vol.
    const Cas vCas[] = {{"Foudre", 3}, {"Foudre", 0}, {"Epee de feu", 3}, {"Epee de feu", -2}};
    // With 3 PA or less, or negative PA, neither 4-PA power is affordable, yet the condition
    // message is reported and nothing changes. So the condition check runs before the PA check.
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sPouvoir) + " PA " + std::to_string(cas.nPA));
        Recommencer();
        SetPoints(cas.nPA, 0, 0);
        const std::string sAvant = Instantane(*mpDossier);
        EXPECT_EQ("Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
                  MessageDe([&] { mpAdmin->AjouterPouvoir("Bob", cas.sPouvoir); }));
        EXPECT_EQ(sAvant, Instantane(*mpDossier));
    }
}

TEST_F(AngeTest, AugmenterPouvoir)
{
    struct Cas
    {
        const char* sPouvoir;
        unsigned nRang;
        unsigned n;
        int nGrade;
        bool bNoLimit;
        int nPA;
        unsigned nRangApres;
        int nPAApres;
    };
    // Each extra Vol rank costs 3 PA, and a raise is all-or-nothing. At grade 0, 4+2 would pass
    // the maximum of 5, so it is refused whole rather than stopping at 5. From rank 2, three ranks
    // need 9 PA, so 8 PA buys none. The maximum is 9 at grade 1, and grade 3 still allows 17.
    // SetNoLimit lets 30 PA reach 15. Invariable Aura stays at 1 for free.
    const Cas vCas[] = {
        {"Vol", 4, 1, 0, false, 10, 5, 7},
        {"Vol", 4, 2, 0, false, 10, 4, 10}, // 5 at grade 0
        {"Vol", 5, 1, 0, false, 10, 5, 10},
        {"Vol", 2, 3, 0, false, 9, 5, 0},
        {"Vol", 2, 3, 0, false, 8, 2, 8},   // 9 PA needed
        {"Vol", 9, 1, 1, false, 10, 9, 10},
        {"Vol", 16, 1, 3, false, 10, 17, 7},
        {"Vol", 5, 10, 0, true, 30, 15, 0},
        {"Aura", 1, 1, 0, false, 10, 1, 10}, // invariable
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sPouvoir) + " " + std::to_string(cas.nRang) + "+" + std::to_string(cas.n)
                     + " grade " + std::to_string(cas.nGrade) + " PA " + std::to_string(cas.nPA));
        Recommencer();
        mpAdmin->SetNoLimit(cas.bNoLimit);
        mpAdmin->AjouterPouvoir("Bob", cas.sPouvoir);
        Pouvoir(cas.sPouvoir)->SetRang(cas.nRang);
        mpDossier->SetGrade(cas.nGrade);
        // Points are set after the purchase and the direct SetRang, so the buying cost does not
        // enter the expected PA.
        SetPoints(cas.nPA, 0, 0);
        mpAdmin->AugmenterPouvoir("Bob", cas.n, cas.sPouvoir);
        EXPECT_EQ(cas.nRangApres, Pouvoir(cas.sPouvoir)->GetRang());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
    }
}

TEST_F(AngeTest, AugmenterEtDiminuerAuPrixDuSuperieur)
{
    // Gabriel's price of 1 PA per rank holds through the whole cycle. Buying 2 ranks costs 2 and
    // two more cost 2 (10 down to 6). Lowering one rank refunds 1, and removing the rank-3 power
    // refunds 3, back to 10.
    mpDossier->SetSuperieur("Gabriel");
    SetPoints(10, 0, 0);
    mpAdmin->AjouterPouvoir("Bob", "Bouclier");
    mpAdmin->AugmenterPouvoir("Bob", 2, "Bouclier");
    EXPECT_EQ(4u, Pouvoir("Bouclier")->GetRang());
    EXPECT_EQ(6, mpDossier->GetPA());
    mpAdmin->DiminuerPouvoir("Bob", 1, "Bouclier");
    EXPECT_EQ(7, mpDossier->GetPA());
    mpAdmin->EnleverPouvoir("Bob", "Bouclier");
    EXPECT_EQ(10, mpDossier->GetPA());
}

TEST_F(AngeTest, DiminuerPouvoir)
{
    struct Cas
    {
        const char* sPouvoir;
        unsigned nRang;
        unsigned n;
        unsigned nRangApres;
        int nPAApres;
    };
    // Lowering refunds 3 PA per Vol rank. 4-3 would leave rank 1, below the floor of 2, so it is
    // refused whole and PA stays 10. A rank-2 Vol and the invariable Aura cannot be lowered at
    // all.
    const Cas vCas[] = {
        {"Vol", 4, 1, 3, 13},
        {"Vol", 4, 2, 2, 16},
        {"Vol", 4, 3, 4, 10}, // never below 2
        {"Vol", 2, 1, 2, 10},
        {"Aura", 1, 1, 1, 10},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sPouvoir) + " " + std::to_string(cas.nRang) + "-" + std::to_string(cas.n));
        Recommencer();
        mpAdmin->AjouterPouvoir("Bob", cas.sPouvoir);
        Pouvoir(cas.sPouvoir)->SetRang(cas.nRang);
        SetPoints(10, 0, 0);
        mpAdmin->DiminuerPouvoir("Bob", cas.n, cas.sPouvoir);
        EXPECT_EQ(cas.nRangApres, Pouvoir(cas.sPouvoir)->GetRang());
        EXPECT_EQ(cas.nPAApres, mpDossier->GetPA());
    }
}

TEST_F(AngeTest, DiminuerPouvoirParUnPasTropGrandRefuseParLeRang)
{
    mpAdmin->AjouterPouvoir("Bob", "Vol");
    Pouvoir("Vol")->SetRang(4);
    const std::string sAvant = Instantane(*mpDossier);
    // A step larger than the current rank (5 against 4) is reported with this rank-check message
    // instead of the silent no-op of 4-3, and it still changes nothing.
    EXPECT_EQ("nRang > mnRangs", MessageDe([&] { mpAdmin->DiminuerPouvoir("Bob", 5, "Vol"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
}

TEST_F(AngeTest, EnleverPouvoirRembourseSaValeur)
{
    struct Cas
    {
        const char* sPouvoir;
        unsigned nRang;
        int nRemboursement;
    };
    // Removal refunds the power's full value at its price: Vol 3 per rank (rank 4 gives 12), Aura
    // its 3 PA acquisition, Lumiere 1 per rank.
    const Cas vCas[] = {{"Vol", 4, 12}, {"Vol", 2, 6}, {"Aura", 1, 3}, {"Lumiere", 7, 7}};
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sPouvoir);
        Recommencer();
        mpAdmin->AjouterPouvoir("Bob", cas.sPouvoir);
        Pouvoir(cas.sPouvoir)->SetRang(cas.nRang);
        SetPoints(10, 0, 0);
        mpAdmin->EnleverPouvoir("Bob", cas.sPouvoir);
        EXPECT_EQ(nullptr, Pouvoir(cas.sPouvoir));
        EXPECT_EQ(10 + cas.nRemboursement, mpDossier->GetPA());
    }
}

TEST_F(AngeTest, PouvoirsHorsCondition)
{
    SetPoints(50, 0, 0);
    mpAdmin->AugmenterPP("Bob", 2);
    mpAdmin->AjouterPouvoir("Bob", "Vol");
    mpAdmin->AjouterPouvoir("Bob", "Foudre");
    mpAdmin->AjouterPouvoir("Bob", "Epee de feu");
    mpAdmin->AjouterPouvoir("Bob", "Aura");
    // With PP raised by 2 and Vol owned, every condition holds, so nothing is listed.
    EXPECT_TRUE(mpAdmin->PouvoirsHorsCondition("Bob").empty());

    mpAdmin->DiminuerPP("Bob", 1);
    // One PP fewer breaks only Foudre's PP condition.
    EXPECT_EQ((std::vector<std::string>{"Foudre"}), mpAdmin->PouvoirsHorsCondition("Bob"));
    mpAdmin->EnleverPouvoir("Bob", "Vol");
    // Removing Vol breaks Epee de feu too. The list comes back in name order, not in order of
    // purchase.
    EXPECT_EQ((std::vector<std::string>{"Epee de feu", "Foudre"}), mpAdmin->PouvoirsHorsCondition("Bob"));
    // The engine lists them; it removes nothing by itself.
    EXPECT_NE(nullptr, Pouvoir("Foudre"));
    EXPECT_NE(nullptr, Pouvoir("Epee de feu"));

    // A lowered characteristic may break a condition too: Volonte feeds PP.
    mpAdmin->AugmenterPP("Bob", 1);
    // Restoring the PP clears Foudre again.
    EXPECT_EQ((std::vector<std::string>{"Epee de feu"}), mpAdmin->PouvoirsHorsCondition("Bob"));
    mpAdmin->DiminuerCaracteristique("Bob", 2, "Volonte");
    // Lowering Volonte by 2 breaks Foudre once more through the PP it feeds.
    EXPECT_EQ((std::vector<std::string>{"Epee de feu", "Foudre"}), mpAdmin->PouvoirsHorsCondition("Bob"));

    // An unknown dossier name yields an empty list rather than a refusal.
    EXPECT_TRUE(mpAdmin->PouvoirsHorsCondition("Inconnu").empty());
}

TEST_F(AdministrationTest, LesReglesDePouvoirsLisentLeMaximumDuGenre)
{
    // 7 at grade 0 for the Greek gods, 5 for the angels.
    IAdministration& grecs = *AdministrationGrec::GetInstance();
    grecs.CreateDossier("Achille");
    grecs.AjouterPouvoir("Achille", "Javelot");
    grecs.AugmenterPouvoir("Achille", 5, "Javelot");
    IDossier& dossier = *grecs.GetDossier("Achille");
    EXPECT_EQ(7u, dossier.GetPersonnage()->ChercherPouvoir("Javelot")->GetRang());
    // 60 - 4 - 10 reads as 4 PA for the two starting Javelot ranks and 2 PA for each of the five
    // added, going from 2 to 7, where angels would stop at 5.
    EXPECT_EQ(60 - 4 - 10, dossier.GetPA());
}
