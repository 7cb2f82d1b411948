// The psionics: their own maxima, messages without the name, and the tie
// between a psionic power and the talent it grows from.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// The refusal these tests expect when a psionic power would rank above its talent, whether the
// talent is lowered or removed.
const char* const kMessagePsi = "Un de vos pouvoir psionnique a un rang qui devient superieur a celui du talent "
                                "associe. Cette action est donc annulee";

} // namespace

class PsiTest : public AdministrationTest
{
protected:
    void SetUp() override
    {
        std::vector<std::string> vTalents = TalentsStandard();
        vTalents.push_back("Precognition;Perception;Psi;;Oracle;;");
        mRepertoire.EcrireLignes("BDD/Talents.dat", vTalents);
        std::vector<std::string> vPouvoirs = PouvoirsStandard();
        vPouvoirs.push_back("Vision;1;;;0;;Psi;Psi;TalentPsi:Precognition");
        vPouvoirs.push_back("Kinesie;1;;;0;;Psi;Psi;PP:3");
        // These rows are added to the standard catalogues, overwriting the files the base
        // constructor wrote, before the administration is obtained just below.
        mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", vPouvoirs);

        mpAdmin = AdministrationPsi::GetInstance();
        mpAdmin->CreateDossier("Medium");
        mpDossier = mpAdmin->GetDossier("Medium");
        ASSERT_NE(nullptr, mpDossier);
    }

    IPersonnage& Perso() { return *mpDossier->GetPersonnage(); }
    ITalent* Talent(const std::string& sNom) { return Perso().ChercherTalent(sNom); }
    IPouvoir* Pouvoir(const std::string& sNom) { return Perso().ChercherPouvoir(sNom); }
    void SetPoints(int nPA, int nPASecondaire, int nPAConv)
    {
        mpDossier->DiminuerPA(mpDossier->GetPA() - nPA);
        mpDossier->DiminuerPASecondaire(mpDossier->GetPASecondaire() - nPASecondaire);
        mpDossier->DiminuerPAConv(mpDossier->GetPAConv() - nPAConv);
    }

    // Telepathie at rank nTalent, Suggestion at rank nPouvoir.
    void TalentEtPouvoir(unsigned nTalent, unsigned nPouvoir)
    {
        mpAdmin->AjouterTalent("Medium", "Telepathie");
        // A newly added talent is at rank 2 (the assertion below checks this), so nTalent - 2
        // purchases reach nTalent. nTalent must therefore be at least 2.
        mpAdmin->AugmenterTalent("Medium", nTalent - 2, "Telepathie");
        mpAdmin->AjouterPouvoir("Medium", "Suggestion");
        // Set directly, bypassing both the cost and the check against the talent.
        Pouvoir("Suggestion")->SetRang(nPouvoir);
        ASSERT_EQ(nTalent, Talent("Telepathie")->GetRang());
    }

    AdministrationPsi* mpAdmin = nullptr;
    IDossier* mpDossier = nullptr;
};

TEST_F(PsiTest, MessagesSansLeNom)
{
    const std::string sAvant = Instantane(*mpDossier);
    const char* const kTalent = "L'administration ne connait pas ce talent";
    const char* const kPouvoir = "L'administration ne connait pas ce pouvoir";
    EXPECT_EQ(kTalent, MessageDe([&] { mpAdmin->AjouterTalent("Medium", "Xyz"); }));
    EXPECT_EQ(kTalent, MessageDe([&] { mpAdmin->AugmenterTalent("Medium", 1, "Xyz"); }));
    EXPECT_EQ(kTalent, MessageDe([&] { mpAdmin->DiminuerTalent("Medium", 1, "Xyz"); }));
    EXPECT_EQ(kTalent, MessageDe([&] { mpAdmin->EnleverTalent("Medium", "Xyz"); }));
    // Lumiere has no faction: not offered to the psionics.
    for (const char* sPouvoir : {"Vol", "Lumiere"})
    {
        SCOPED_TRACE(sPouvoir);
        EXPECT_EQ(kPouvoir, MessageDe([&] { mpAdmin->AjouterPouvoir("Medium", sPouvoir); }));
        EXPECT_EQ(kPouvoir, MessageDe([&] { mpAdmin->AugmenterPouvoir("Medium", 1, sPouvoir); }));
        EXPECT_EQ(kPouvoir, MessageDe([&] { mpAdmin->DiminuerPouvoir("Medium", 1, sPouvoir); }));
        EXPECT_EQ(kPouvoir, MessageDe([&] { mpAdmin->EnleverPouvoir("Medium", sPouvoir); }));
    }
    // The unknown dossier is reported even though the talent is unknown too: the dossier is
    // checked first.
    EXPECT_EQ("Dossier introuvable", MessageDe([&] { mpAdmin->AjouterTalent("X", "Xyz"); }));
    // None of the refused calls left a trace in the dossier.
    EXPECT_EQ(sAvant, Instantane(*mpDossier));
}

TEST_F(PsiTest, MaximaSelonLeTypeEtLaCaracteristique)
{
    const unsigned vGrades[] = {0, 1, 2, 3, 4, 5};
    // Grade 5 falls back below grade 4 on both tables: 9 for a psionic talent and 7 for the mind
    // characteristics.
    const unsigned vTalentPsi[] = {5, 7, 9, 11, 13, 9};
    const unsigned vEsprit[] = {7, 7, 9, 11, 13, 7};
    for (std::size_t g = 0; g < 6; ++g)
    {
        SCOPED_TRACE(vGrades[g]);
        // The type "Psi" is matched ignoring case; any other type, "Psionique" included, gets 9 at
        // every grade.
        for (const char* sType : {"Psi", "psi", "PSI"})
            EXPECT_EQ(vTalentPsi[g], mpAdmin->NiveauMaxTalent(vGrades[g], sType));
        for (const char* sType : {"", "Secondaire", "Psionique"})
            EXPECT_EQ(9u, mpAdmin->NiveauMaxTalent(vGrades[g], sType));
        // Volonte, Presence and Foi follow vEsprit, ignoring case; Force, Agilite and Perception
        // stay at 7.
        for (const char* sCaracteristique : {"Volonte", "Presence", "Foi", "foi", "VOLONTE"})
            EXPECT_EQ(vEsprit[g], mpAdmin->NiveauMaxCaracteristique(vGrades[g], sCaracteristique));
        for (const char* sCaracteristique : {"Force", "Agilite", "Perception"})
            EXPECT_EQ(7u, mpAdmin->NiveauMaxCaracteristique(vGrades[g], sCaracteristique));
    }
    mpAdmin->SetNoLimit(true);
    // In no-limit mode the grade no longer matters, even a grade past the tables such as 7 or 9.
    EXPECT_EQ(100000u, mpAdmin->NiveauMaxTalent(0, "Psi"));
    EXPECT_EQ(100000u, mpAdmin->NiveauMaxTalent(7, ""));
    EXPECT_EQ(100000u, mpAdmin->NiveauMaxCaracteristique(0, "Force"));
    EXPECT_EQ(100000u, mpAdmin->NiveauMaxCaracteristique(9, "Foi"));
}

TEST_F(PsiTest, CaracteristiquesDuCorpsEtDeLEsprit)
{
    // 85 PA in all: grade 2.
    mpDossier->AugmenterPA(45);
    ASSERT_EQ(2, mpDossier->GetGrade());
    // 4 + 6 = 10 would pass grade 2's maximum of 9 for Volonte, so the purchase is refused whole
    // and nothing is bought.
    mpAdmin->AugmenterCaracteristique("Medium", 6, "Volonte");
    EXPECT_EQ(4u, Perso().ChercherCaracteristique("Volonte")->GetRang());
    mpAdmin->AugmenterCaracteristique("Medium", 5, "Volonte");
    EXPECT_EQ(9u, Perso().ChercherCaracteristique("Volonte")->GetRang());
    // 4 + 4 = 8 passes the body maximum of 7 and is refused; the +3 that follows reaches exactly
    // 7.
    mpAdmin->AugmenterCaracteristique("Medium", 4, "Force");
    EXPECT_EQ(4u, Perso().ChercherCaracteristique("Force")->GetRang());
    mpAdmin->AugmenterCaracteristique("Medium", 3, "Force");
    EXPECT_EQ(7u, Perso().ChercherCaracteristique("Force")->GetRang());
    // Only the two accepted purchases cost anything, 5 and 3 ranks at 2 PA each.
    EXPECT_EQ(85 - 10 - 6, mpDossier->GetPA());
}

TEST_F(PsiTest, TalentsPsioniquesEtOrdinaires)
{
    mpAdmin->AjouterTalent("Medium", "Telepathie");
    mpAdmin->AjouterTalent("Medium", "Escalade");
    // Grade 0: 5 for a psionic talent, 9 for the others.
    mpAdmin->AugmenterTalent("Medium", 4, "Telepathie");
    EXPECT_EQ(2u, Talent("Telepathie")->GetRang());
    mpAdmin->AugmenterTalent("Medium", 3, "Telepathie");
    EXPECT_EQ(5u, Talent("Telepathie")->GetRang());
    // 2 + 8 = 10 passes 9 and is refused; the +7 reaches exactly 9.
    mpAdmin->AugmenterTalent("Medium", 8, "Escalade");
    EXPECT_EQ(2u, Talent("Escalade")->GetRang());
    mpAdmin->AugmenterTalent("Medium", 7, "Escalade");
    EXPECT_EQ(9u, Talent("Escalade")->GetRang());
    // Ten ranks were bought in all (3 + 7), and PA falls from 40 by exactly ten.
    EXPECT_EQ(40 - 10, mpDossier->GetPA());
    EXPECT_EQ(10, mpDossier->GetPASecondaire());
}

TEST_F(PsiTest, UneCaracteristiqueNePeutPasPousserUnTalentAuDelaDeSonMaximum)
{
    struct Cas
    {
        const char* sTalent;
        unsigned nAchetes;
        const char* sCaracteristique;
    };
    // Telepathie (Volonte) at 5, the psionic maximum of grade 0; Escalade
    // (Agilite) at 9, the maximum of the others.
    const Cas vCas[] = {{"Telepathie", 3, "Volonte"}, {"Escalade", 7, "Agilite"}};
    // The same dossier serves both cases, so each talent is removed at the end of its case.
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sTalent);
        mpAdmin->AjouterTalent("Medium", cas.sTalent);
        // Three purchases on a base of 2 put Telepathie at 5; seven put Escalade at 9.
        Talent(cas.sTalent)->SetRang(cas.nAchetes);
        const std::string sAvant = Instantane(*mpDossier);
        EXPECT_EQ("L'augmentation de cette caracteristique a fait depasser le niveau maximum d'un de vos talents",
                  MessageDe([&] { mpAdmin->AugmenterCaracteristique("Medium", 2, cas.sCaracteristique); }));
        // The refusal rolls the characteristic back along with its cost.
        EXPECT_EQ(sAvant, Instantane(*mpDossier));
        mpAdmin->EnleverTalent("Medium", cas.sTalent);
    }
}

TEST_F(PsiTest, DiminuerCaracteristiqueAvecUnTalentDejaHorsLimite)
{
    // A talent above its maximum can only come from a damaged file. At grade
    // 0 a psionic talent stops at 5, the others at 9: lowering any
    // characteristic then reports the inconsistency.
    struct Cas
    {
        const char* sTalent;
        unsigned nAchetes; // on a base of 2
        const char* sCaracteristique;
        bool bErreur;
    };
    // Each flag follows from the talent's own maximum at grade 0. Telepathie +4 reaches 6 > 5, and
    // Escalade +8 reaches 10 > 9, so lowering any characteristic reports the error. The other rows
    // stay at or under their maximum.
    const Cas vCas[] = {
        {"Telepathie", 4, "Force", true},
        {"Telepathie", 4, "Volonte", true},
        {"Telepathie", 3, "Force", false},
        {"Escalade", 8, "Force", true},
        {"Escalade", 7, "Agilite", false},
        {"Escalade", 5, "Force", false}, // above the psionic maximum, not its own
    };
    int nNumero = 0;
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sTalent) + " +" + std::to_string(cas.nAchetes) + ", " + cas.sCaracteristique
                     + " -1");
        const std::string sNom = "Cas" + std::to_string(++nNumero);
        // Each case gets its own new dossier, so the talents of earlier cases do not count.
        mpAdmin->CreateDossier(sNom);
        IDossier& dossier = *mpAdmin->GetDossier(sNom);
        mpAdmin->AjouterTalent(sNom, cas.sTalent);
        dossier.GetPersonnage()->ChercherTalent(cas.sTalent)->SetRang(cas.nAchetes);
        ASSERT_EQ(0, dossier.GetGrade());
        const std::string sAvant = Instantane(dossier);
        if (cas.bErreur)
        {
            EXPECT_EQ("Erreur de calcul avec les talents, SVP contacter l'equipe de maintenance de Talmor pour "
                      "notifier ce bug",
                      MessageDe([&] { mpAdmin->DiminuerCaracteristique(sNom, 1, cas.sCaracteristique); }));
            EXPECT_EQ(sAvant, Instantane(dossier));
        }
        else
        {
            EXPECT_NO_THROW(mpAdmin->DiminuerCaracteristique(sNom, 1, cas.sCaracteristique));
            // The characteristic goes from 4 to 3, and the dossier's 40 PA rise to 42.
            EXPECT_EQ(3u, dossier.GetPersonnage()->ChercherCaracteristique(cas.sCaracteristique)->GetRang());
            EXPECT_EQ(42, dossier.GetPA());
        }
    }
}

TEST_F(PsiTest, UnPouvoirNeDepassePasSonTalent)
{
    TalentEtPouvoir(4, 4);
    const int nPA = mpDossier->GetPA();
    // The rise to 5 would put Suggestion above its talent's 4, so it is refused at no cost.
    mpAdmin->AugmenterPouvoir("Medium", 1, "Suggestion");
    EXPECT_EQ(4u, Pouvoir("Suggestion")->GetRang());
    EXPECT_EQ(nPA, mpDossier->GetPA());

    mpAdmin->AugmenterTalent("Medium", 1, "Telepathie");
    mpAdmin->AugmenterPouvoir("Medium", 1, "Suggestion");
    EXPECT_EQ(5u, Pouvoir("Suggestion")->GetRang());

    // With the talent at 7 the grade's maximum still holds the power at 5
    // (grade 0); only the no-limit mode lifts it, up to the talent again.
    mpAdmin->SetNoLimit(true);
    // No-limit mode is needed to lift the talent past 5, the psionic maximum of grade 0; it is
    // turned off right after.
    mpAdmin->AugmenterTalent("Medium", 2, "Telepathie");
    mpAdmin->SetNoLimit(false);
    ASSERT_EQ(7u, Talent("Telepathie")->GetRang());
    ASSERT_EQ(0, mpDossier->GetGrade());
    const int nPAAuMaximum = mpDossier->GetPA();
    mpAdmin->AugmenterPouvoir("Medium", 1, "Suggestion");
    EXPECT_EQ(5u, Pouvoir("Suggestion")->GetRang());
    EXPECT_EQ(nPAAuMaximum, mpDossier->GetPA());

    mpAdmin->SetNoLimit(true);
    // Under no-limit mode the talent's 7 is the only bound: +2 reaches it, and the next +1 is
    // refused.
    mpAdmin->AugmenterPouvoir("Medium", 2, "Suggestion");
    EXPECT_EQ(7u, Pouvoir("Suggestion")->GetRang());
    mpAdmin->AugmenterPouvoir("Medium", 1, "Suggestion");
    EXPECT_EQ(7u, Pouvoir("Suggestion")->GetRang());
    // Only the two accepted ranks are charged, at 2 PA each.
    EXPECT_EQ(nPAAuMaximum - 2 * 2, mpDossier->GetPA());
}

TEST_F(PsiTest, UnPouvoirSansTalentAssocieNeMontePas)
{
    // Kinesie's condition names no talent; Vision's talent is not held (its
    // condition is met once, then the talent goes). Neither can grow.
    mpAdmin->AugmenterPP("Medium", 2);
    mpAdmin->AjouterPouvoir("Medium", "Kinesie");
    ASSERT_NE(nullptr, Pouvoir("Kinesie"));
    mpAdmin->AjouterTalent("Medium", "Precognition");
    mpAdmin->AjouterPouvoir("Medium", "Vision");
    ASSERT_NE(nullptr, Pouvoir("Vision"));
    mpAdmin->EnleverTalent("Medium", "Precognition");
    ASSERT_EQ(nullptr, Talent("Precognition"));

    mpAdmin->SetNoLimit(true);
    for (const char* sPouvoir : {"Kinesie", "Vision"})
    {
        SCOPED_TRACE(sPouvoir);
        const std::string sAvant = Instantane(*mpDossier);
        const int nPA = mpDossier->GetPA();
        mpAdmin->AugmenterPouvoir("Medium", 1, sPouvoir);
        // The power stays at its base rank of 2, nothing is charged, and the snapshot is
        // identical.
        EXPECT_EQ(2u, Pouvoir(sPouvoir)->GetRang());
        EXPECT_EQ(nPA, mpDossier->GetPA());
        EXPECT_EQ(sAvant, Instantane(*mpDossier));
    }
}

TEST_F(PsiTest, BaisserUnTalentSousSesPouvoirs)
{
    TalentEtPouvoir(5, 5);
    // The 1 PA left does not cover the lowering, which is what brings in the conversion checked
    // below.
    SetPoints(1, 0, 0);
    // Base 2 plus the 3 purchases made by TalentEtPouvoir.
    const std::string sTalentEtPouvoir = "Telepathie(2+3)";
    ASSERT_NE(std::string::npos, Instantane(*mpDossier).find(sTalentEtPouvoir));

    EXPECT_EQ(kMessagePsi, MessageDe([&] { mpAdmin->DiminuerTalent("Medium", 1, "Telepathie"); }));
    // The conversion of the PA into secondary PA stays; nothing else moved.
    EXPECT_EQ(0, mpDossier->GetPA());
    EXPECT_EQ(2, mpDossier->GetPASecondaire());
    EXPECT_EQ(2, mpDossier->GetPAConv());
    EXPECT_EQ(5u, Talent("Telepathie")->GetRang());
    EXPECT_EQ(5u, Pouvoir("Suggestion")->GetRang());

    // With the power at 4, lowering the talent from 5 to 4 keeps the power no higher than its
    // talent, so it is allowed.
    Pouvoir("Suggestion")->SetRang(4);
    mpAdmin->DiminuerTalent("Medium", 1, "Telepathie");
    EXPECT_EQ(4u, Talent("Telepathie")->GetRang());
}

TEST_F(PsiTest, EnleverUnTalentQuiPorteDesPouvoirs)
{
    // Talent at 4, power at 3: removing the talent would leave the power above it.
    TalentEtPouvoir(4, 3);
    const std::string sAvant = Instantane(*mpDossier);
    EXPECT_EQ(kMessagePsi, MessageDe([&] { mpAdmin->EnleverTalent("Medium", "Telepathie"); }));
    EXPECT_EQ(sAvant, Instantane(*mpDossier));

    // At its base rank the power no longer stands in the way; it then loses
    // its condition.
    Pouvoir("Suggestion")->SetRang(2);
    mpAdmin->EnleverTalent("Medium", "Telepathie");
    EXPECT_EQ(nullptr, Talent("Telepathie"));
    // Removal succeeded, and Suggestion is now listed as out of condition, having lost its
    // TalentPsi:Telepathie condition.
    EXPECT_EQ((std::vector<std::string>{"Suggestion"}), mpAdmin->PouvoirsHorsCondition("Medium"));
}

TEST_F(PsiTest, UnTalentSecondaireNaPasCetteContrainte)
{
    // Oracle is the superior named in Precognition's catalogue row.
    mpDossier->SetSuperieur("Oracle");
    mpAdmin->AjouterTalent("Medium", "Precognition");
    Talent("Precognition")->SetRang(3);
    mpAdmin->AjouterPouvoir("Medium", "Vision");
    // Vision at 5 is above its talent, yet neither the lowering nor the removal that follow throws
    // kMessagePsi.
    Pouvoir("Vision")->SetRang(5);
    mpAdmin->DiminuerTalent("Medium", 2, "Precognition");
    EXPECT_EQ(3u, Talent("Precognition")->GetRang());
    mpAdmin->EnleverTalent("Medium", "Precognition");
    EXPECT_EQ(nullptr, Talent("Precognition"));
}

TEST_F(PsiTest, PPEtGradeAutomatique)
{
    // 4 + 7 = 11 is refused; the +6 that follows reaches 10.
    mpAdmin->AugmenterPP("Medium", 7);
    EXPECT_EQ(4u, Perso().GetPP());
    mpAdmin->AugmenterPP("Medium", 6);
    EXPECT_EQ(10u, Perso().GetPP());
    mpAdmin->DiminuerPP("Medium", 2);
    EXPECT_EQ(8u, Perso().GetPP());
    // A net four PP ranks were bought (+6 then -2), and PA falls from 40 to 36.
    EXPECT_EQ(36, mpDossier->GetPA());
    EXPECT_EQ(0, mpDossier->GetGrade());
    // 36 + 24 = 60 PA moves the dossier from grade 0 to grade 1 without any explicit grade change.
    mpDossier->AugmenterPA(24);
    EXPECT_EQ(1, mpDossier->GetGrade());
}
