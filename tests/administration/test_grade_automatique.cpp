// Psionics, Greeks, monsters and Vikings: the grade follows the PA spent plus
// the PA left. After any rule it is what the changed character gives, the
// grade the dossier shows, saves and reloads with.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

struct FactionAutomatique
{
    Genre genre;
    // PA total of grade 1, 2, 3... (the game's table).
    std::vector<long long> vSeuils;
    // A power of the faction's catalogue.
    const char* sPouvoir;
};

std::vector<FactionAutomatique> FactionsAutomatiques()
{
    const std::vector<long long> vCommuns = {80, 100, 120};
    return {
        {Genres()[4], {60, 80, 100, 120}, "Suggestion"},
        {Genres()[2], vCommuns, "Javelot"},
        {Genres()[3], vCommuns, "Lumiere"},
        {Genres()[5], vCommuns, "Rune"},
    };
}

int GradeDuTotal(const FactionAutomatique& faction, long long nTotal)
{
    int nGrade = 0;
    for (long long nSeuil : faction.vSeuils)
        if (nTotal >= nSeuil)
            ++nGrade;
    return nGrade;
}

long long Total(const IDossier& dossier)
{
    return static_cast<long long>(dossier.GetPADepenses()) + dossier.GetPA();
}

typedef std::function<void(IAdministration&, const std::string&, const FactionAutomatique&)> Regle;

void Rien(IAdministration&, const std::string&, const FactionAutomatique&) {}

// Psionic powers grow from Telepathie: it comes first, high enough.
void PreparerPouvoir(IAdministration& admin, const std::string& sNom, const FactionAutomatique& faction)
{
    if (std::string(faction.genre.sNom) == "Psi")
    {
        admin.AjouterTalent(sNom, "Telepathie");
        admin.AugmenterTalent(sNom, 4, "Telepathie");
    }
    admin.AjouterPouvoir(sNom, faction.sPouvoir);
}

struct CasRegle
{
    const char* sNom;
    // Purchases made beforehand, with PA to spare.
    Regle preparer;
    Regle appliquer;
    // A rule that spends PA is tried with the total right on a threshold;
    // one that refunds, right under it: a grade computed from the character
    // as it was before the rule would be one off.
    bool bDepense;
    bool bAvecPP;
};

std::vector<CasRegle> Regles()
{
    return {
        {"augmenter une caracteristique", Rien,
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AugmenterCaracteristique(n, 1, "Force");
         },
         true, false},
        {"diminuer une caracteristique",
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AugmenterCaracteristique(n, 2, "Force");
         },
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.DiminuerCaracteristique(n, 2, "Force");
         },
         false, false},
        {"augmenter les PP", Rien,
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) { a.AugmenterPP(n, 2); }, true,
         true},
        {"diminuer les PP",
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) { a.AugmenterPP(n, 2); },
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) { a.DiminuerPP(n, 2); }, false,
         true},
        {"ajouter un talent", Rien,
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) { a.AjouterTalent(n, "Escalade"); },
         true, false},
        {"augmenter un talent primaire",
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) { a.AjouterTalent(n, "Escalade"); },
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AugmenterTalent(n, 2, "Escalade");
         },
         true, false},
        {"augmenter un talent secondaire",
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AjouterTalent(n, "Discretion");
         },
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AugmenterTalent(n, 4, "Discretion");
         },
         true, false},
        {"diminuer un talent primaire",
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AjouterTalent(n, "Escalade");
             a.AugmenterTalent(n, 3, "Escalade");
         },
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.DiminuerTalent(n, 2, "Escalade");
         },
         false, false},
        {"diminuer un talent secondaire",
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AjouterTalent(n, "Discretion");
             a.AugmenterTalent(n, 3, "Discretion");
         },
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.DiminuerTalent(n, 3, "Discretion");
         },
         false, false},
        {"enlever un talent",
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) {
             a.AjouterTalent(n, "Escalade");
             a.AugmenterTalent(n, 3, "Escalade");
         },
         [](IAdministration& a, const std::string& n, const FactionAutomatique&) { a.EnleverTalent(n, "Escalade"); },
         false, false},
        {"ajouter un pouvoir",
         [](IAdministration& a, const std::string& n, const FactionAutomatique& f) {
             if (std::string(f.genre.sNom) == "Psi")
             {
                 a.AjouterTalent(n, "Telepathie");
                 a.AugmenterTalent(n, 4, "Telepathie");
             }
         },
         [](IAdministration& a, const std::string& n, const FactionAutomatique& f) {
             a.AjouterPouvoir(n, f.sPouvoir);
         },
         true, false},
        {"augmenter un pouvoir", PreparerPouvoir,
         [](IAdministration& a, const std::string& n, const FactionAutomatique& f) {
             a.AugmenterPouvoir(n, 2, f.sPouvoir);
         },
         true, false},
        {"diminuer un pouvoir",
         [](IAdministration& a, const std::string& n, const FactionAutomatique& f) {
             PreparerPouvoir(a, n, f);
             a.AugmenterPouvoir(n, 2, f.sPouvoir);
         },
         [](IAdministration& a, const std::string& n, const FactionAutomatique& f) {
             a.DiminuerPouvoir(n, 2, f.sPouvoir);
         },
         false, false},
        {"enlever un pouvoir", PreparerPouvoir,
         [](IAdministration& a, const std::string& n, const FactionAutomatique& f) {
             a.EnleverPouvoir(n, f.sPouvoir);
         },
         false, false},
    };
}

class GradeAutomatiqueTest : public AdministrationTest
{
protected:
    GradeAutomatiqueTest()
    {
        std::vector<std::string> vPouvoirs = PouvoirsStandard();
        vPouvoirs.push_back("Rune;2;;;0;;Viking;Attaque;");
        mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", vPouvoirs);
    }
};

} // namespace

TEST_F(GradeAutomatiqueTest, ChaqueRegleLaisseLeGradeDuPersonnageModifie)
{
    for (const FactionAutomatique& faction : FactionsAutomatiques())
    {
        for (const CasRegle& cas : Regles())
        {
            // The Vikings have no PP in this edition.
            if (cas.bAvecPP && std::string(faction.genre.sNom) == "Viking")
                continue;
            SCOPED_TRACE(std::string(faction.genre.sNom) + " : " + cas.sNom);
            IAdministration& admin = *faction.genre.Obtenir();
            const std::string sNom = cas.sNom;
            admin.CreateDossier(sNom);
            IDossier& dossier = *admin.GetDossier(sNom);
            dossier.AugmenterPA(200);
            cas.preparer(admin, sNom, faction);
            ASSERT_EQ("", admin.GetRaisonRefus());

            const long long nCible = faction.vSeuils[0] - (cas.bDepense ? 0 : 1);
            dossier.DiminuerPA(static_cast<int>(Total(dossier) - nCible));
            ASSERT_EQ(nCible, Total(dossier));
            const int nGradeAvant = dossier.GetGrade();
            ASSERT_EQ(cas.bDepense ? 1 : 0, nGradeAvant);

            cas.appliquer(admin, sNom, faction);
            ASSERT_EQ("", admin.GetRaisonRefus());
            const int nAttendu = GradeDuTotal(faction, Total(dossier));
            EXPECT_EQ(nAttendu, dossier.GetGrade());

            // The loader computes the same grade from the saved row.
            admin.SaveBDDDossiers();
            admin.RechargerDossiers();
            ASSERT_NE(nullptr, admin.GetDossier(sNom));
            EXPECT_EQ(nAttendu, admin.GetDossier(sNom)->GetGrade());
            EXPECT_FALSE(admin.ModificationsNonEnregistrees());
            DetruireAdministrations();
        }
    }
}

TEST_F(GradeAutomatiqueTest, PsioniqueA59PAQuiBaisseSaForce)
{
    // Force 3.0 bought for 4 PA, 55 PA left: 59 in all, grade 0. Lowering
    // Force refunds the 4 PA: still 59, still grade 0, in the window, in the
    // file and after a reload.
    LigneDossier ligne = Ligne("Medium", "Psi", "55");
    ligne.vCaracteristiques[0] = "6";
    EcrireDossiers({ligne});
    IAdministration& admin = *AdministrationPsi::GetInstance();
    ASSERT_EQ(0, admin.GetDossier("Medium")->GetGrade());

    admin.DiminuerCaracteristique("Medium", 2, "Force");
    EXPECT_EQ(59, admin.GetDossier("Medium")->GetPA());
    EXPECT_EQ(0, admin.GetDossier("Medium")->GetGrade());
    admin.SaveBDDDossiers();
    EXPECT_EQ("0", LignesDossiers()[0][7]);
    AdministrationPsi::DetruireInstance();
    EXPECT_EQ(0, AdministrationPsi::GetInstance()->GetDossier("Medium")->GetGrade());
}
