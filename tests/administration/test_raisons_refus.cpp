// Why a rule stopped without a message: every silent stop records its reason
// with the figures, a refusal changes nothing more than it did before, a
// rule that goes through leaves no reason, and the condition refusal names
// the failing clause.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

IAdministration& AdministrationDe(const std::string& sCamp)
{
    for (const Genre& genre : Genres())
        if (sCamp == genre.sNom)
            return *genre.Obtenir();
    throw std::logic_error("camp inconnu dans le test : " + sCamp);
}

// The snapshot with its PA, secondary PA and PA Conv replaced: what a
// refusal that keeps its conversions leaves.
std::string AvecPoints(std::string sInstantane, const std::string& sPoints)
{
    const std::size_t nDebut = sInstantane.find(" PA=") + 1;
    const std::size_t nFin = sInstantane.find(" grade=");
    return sInstantane.replace(nDebut, nFin - nDebut, sPoints);
}

typedef std::function<void(IAdministration&)> Operation;

struct CasRefus
{
    const char* sCas;
    const char* sCamp;
    std::function<void(LigneDossier&)> Preparer;
    Operation Executer;
    // Empty: the stop is silent; otherwise the message of the box.
    const char* sMessage;
    const char* sRaison;
    // Empty: nothing changed; otherwise "PA=.. PASec=.. PAConv=.." after.
    const char* sPointsApres;
};

// Dossier "Bob" of the case's faction, read from the dossier file.
const char* const kBob = "Bob";

void Rangs(LigneDossier& ligne, const std::string& sForce, const std::string& sAgilite)
{
    ligne.vCaracteristiques[0] = sForce;
    ligne.vCaracteristiques[1] = sAgilite;
}

} // namespace

class RaisonsRefusTest : public AdministrationTest
{
protected:
    // Writes Bob's row, opens the case's faction and runs the operation;
    // returns the message thrown, if any.
    std::string Jouer(const CasRefus& cas, IAdministration*& pAdmin, IDossier*& pDossier, std::string& sAvant)
    {
        DetruireAdministrations();
        LigneDossier ligne = Ligne(kBob, cas.sCamp);
        if (cas.Preparer)
            cas.Preparer(ligne);
        EcrireDossiers({ligne});
        pAdmin = &AdministrationDe(cas.sCamp);
        pDossier = pAdmin->GetDossier(kBob);
        if (!pDossier)
            return "pas de dossier";
        sAvant = Instantane(*pDossier);
        try
        {
            cas.Executer(*pAdmin);
        }
        catch (const std::logic_error& e)
        {
            return e.what();
        }
        return "";
    }

    void Verifier(const std::vector<CasRefus>& vCas)
    {
        for (const CasRefus& cas : vCas)
        {
            SCOPED_TRACE(std::string(cas.sCamp) + " : " + cas.sCas);
            IAdministration* pAdmin = nullptr;
            IDossier* pDossier = nullptr;
            std::string sAvant;
            const std::string sMessage = Jouer(cas, pAdmin, pDossier, sAvant);
            ASSERT_NE(nullptr, pDossier);
            EXPECT_EQ(cas.sMessage, sMessage);
            EXPECT_EQ(cas.sRaison, pAdmin->GetRaisonRefus());
            const std::string sAttendu = *cas.sPointsApres ? AvecPoints(sAvant, cas.sPointsApres) : sAvant;
            EXPECT_EQ(sAttendu, Instantane(*pDossier));
            // Nothing that would be saved changed either.
            if (!*cas.sPointsApres)
            {
                EXPECT_FALSE(pAdmin->ModificationsNonEnregistrees());
            }
        }
    }
};

TEST_F(RaisonsRefusTest, CaracteristiquesEtPP)
{
    auto Grade = [](const char* sGrade) { return [=](LigneDossier& l) { l.sGrade = sGrade; }; };
    const std::vector<CasRefus> vCas = {
        {"3 demi-points pour 4 PA", "Ange", [](LigneDossier& l) { l.sPA = "4"; },
         [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 3, "Force"); }, "",
         "PA insuffisants : 6 nécessaires, 4 disponibles", ""},
        {"PA manquants avant le maximum", "Ange", [](LigneDossier& l) { l.sPA = "1"; Rangs(l, "11", "4"); },
         [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 1, "Force"); }, "",
         "PA insuffisants : 2 nécessaires, 1 disponible", ""},
        {"maximum du grade 1", "Ange", [&](LigneDossier& l) { Grade("1")(l); Rangs(l, "11", "4"); },
         [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 1, "Force"); }, "",
         "Maximum du grade 1 atteint : Force 5,5", ""},
        {"maximum du grade 2 d'un pas de 2", "Demon", [&](LigneDossier& l) { Grade("2")(l); Rangs(l, "4", "12"); },
         [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 2, "Agilite"); }, "",
         "Maximum du grade 2 atteint : Agilite 6,5", ""},
        {"le corps d'un psionique", "Psi", [](LigneDossier& l) { l.sPA = "40"; Rangs(l, "7", "4"); },
         [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 1, "Force"); }, "",
         "Maximum du grade 0 atteint : Force 3,5", ""},
        {"grade 3 des grecs", "Grec", [](LigneDossier& l) { l.sPA = "130"; l.sGrade = "3"; Rangs(l, "13", "4"); },
         [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 1, "Force"); }, "",
         "Maximum du grade 3 atteint : Force 6,5", ""},
        {"caracteristique inconnue", "Ange", nullptr,
         [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 1, "Karma"); }, "",
         "Caractéristique inconnue : Karma", ""},
        {"baisse d'une inconnue", "Ange", nullptr,
         [](IAdministration& a) { a.DiminuerCaracteristique(kBob, 1, "Karma"); }, "",
         "Caractéristique inconnue : Karma", ""},
        {"jamais sous 1", "Ange", [](LigneDossier& l) { Rangs(l, "4", "3"); },
         [](IAdministration& a) { a.DiminuerCaracteristique(kBob, 2, "Agilite"); }, "",
         "Minimum atteint : Agilite ne descend pas sous 1", ""},
        // A step larger than the value keeps its own message.
        {"pas plus grand que la valeur", "Ange", [](LigneDossier& l) { Rangs(l, "4", "3"); },
         [](IAdministration& a) { a.DiminuerCaracteristique(kBob, 5, "Agilite"); }, "nRang > mnRangs", "", ""},
        {"PP sans assez de PA", "Ange", [](LigneDossier& l) { l.sPA = "2"; },
         [](IAdministration& a) { a.AugmenterPP(kBob, 3); }, "", "PA insuffisants : 3 nécessaires, 2 disponibles",
         ""},
        {"PP au maximum du grade 0", "Ange", [](LigneDossier& l) { l.sPP = "15"; },
         [](IAdministration& a) { a.AugmenterPP(kBob, 1); }, "", "Maximum du grade 0 atteint : 15 PP", ""},
        // Both wanting: the maximum is told first.
        {"PP au maximum et sans PA", "Ange", [](LigneDossier& l) { l.sPP = "14"; l.sPA = "0"; },
         [](IAdministration& a) { a.AugmenterPP(kBob, 2); }, "", "Maximum du grade 0 atteint : 15 PP", ""},
        {"PP psioniques", "Psi", [](LigneDossier& l) { l.sPA = "40"; l.sPP = "9"; },
         [](IAdministration& a) { a.AugmenterPP(kBob, 2); }, "", "Maximum du grade 0 atteint : 10 PP", ""},
        {"rendre des PP jamais achetes", "Ange", nullptr, [](IAdministration& a) { a.DiminuerPP(kBob, 1); }, "",
         "PP achetés insuffisants : 1 à rendre, 0 acheté", ""},
        {"rendre plus de PP qu'achetes", "Monstre", [](LigneDossier& l) { l.sPP = "7"; },
         [](IAdministration& a) { a.DiminuerPP(kBob, 4); }, "", "PP achetés insuffisants : 4 à rendre, 3 achetés",
         ""},
        // The Vikings keep their box and say it in the status line as well.
        {"PP des vikings", "Viking", nullptr, [](IAdministration& a) { a.AugmenterPP(kBob, 1); },
         "Les vikings n'ont pas de PP dans l'edition 4", "Les Vikings n'ont pas de PP : rien n'a changé", ""},
        {"PP des vikings rendus", "Viking", nullptr, [](IAdministration& a) { a.DiminuerPP(kBob, 1); },
         "Les vikings n'ont pas de PP dans l'edition 4", "Les Vikings n'ont pas de PP : rien n'a changé", ""},
    };
    Verifier(vCas);
}

TEST_F(RaisonsRefusTest, Talents)
{
    const std::vector<CasRefus> vCas = {
        {"invariable sans aucun point", "Ange", [](LigneDossier& l) { l.sPA = "0"; },
         [](IAdministration& a) { a.AjouterTalent(kBob, "Langue"); }, "",
         "PA secondaires insuffisants : 1 nécessaire, 0 disponible (plus aucun PA à convertir)", ""},
        {"invariable augmente", "Ange", [](LigneDossier& l) { l.sTalents = "Talents:Langue,0"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Langue"); }, "", "Talent invariable", ""},
        {"invariable diminue", "Demon", [](LigneDossier& l) { l.sTalents = "Talents:Chant,1"; },
         [](IAdministration& a) { a.DiminuerTalent(kBob, 1, "Chant"); }, "", "Talent invariable", ""},
        {"primaire sans PA", "Ange",
         [](LigneDossier& l) { l.sPA = "0"; l.sPASecondaire = "3"; l.sTalents = "Talents:Escalade,0"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Escalade"); }, "",
         "PA insuffisants : 1 nécessaire, 0 disponible", ""},
        {"primaire d'un pas de 3 avec 2 PA", "Ange",
         [](LigneDossier& l) { l.sPA = "2"; l.sTalents = "Talents:Escalade,0"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 3, "Escalade"); }, "",
         "PA insuffisants : 3 nécessaires, 2 disponibles", ""},
        {"primaire au maximum du grade 0", "Ange", [](LigneDossier& l) { l.sTalents = "Talents:Escalade,13"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Escalade"); }, "",
         "Maximum du grade 0 atteint : Escalade 15", ""},
        {"primaire au maximum des grecs", "Grec", [](LigneDossier& l) { l.sTalents = "Talents:Escalade,12"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 2, "Escalade"); }, "",
         "Maximum du grade 0 atteint : Escalade 15", ""},
        {"talent psionique au grade 0", "Psi",
         [](LigneDossier& l) { l.sPA = "40"; l.sTalents = "Talents:Telepathie,3"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Telepathie"); }, "",
         "Maximum du grade 0 atteint : Telepathie 5", ""},
        {"talent ordinaire d'un psionique", "Psi",
         [](LigneDossier& l) { l.sPA = "40"; l.sTalents = "Talents:Escalade,7"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Escalade"); }, "",
         "Maximum du grade 0 atteint : Escalade 9", ""},
        // The converted PA stay on the dossier, as before.
        {"secondaire, un seul PA a convertir", "Ange",
         [](LigneDossier& l) { l.sPA = "1"; l.sTalents = "Talents:Discretion,0"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 3, "Discretion"); }, "",
         "PA secondaires insuffisants : 3 nécessaires, 2 disponibles (plus aucun PA à convertir)",
         "PA=0 PASec=2 PAConv=2"},
        {"secondaire sans rien", "Viking", [](LigneDossier& l) { l.sPA = "0"; l.sTalents = "Talents:Discretion,0"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Discretion"); }, "",
         "PA secondaires insuffisants : 1 nécessaire, 0 disponible (plus aucun PA à convertir)", ""},
        {"secondaire au maximum", "Ange",
         [](LigneDossier& l) { l.sPASecondaire = "5"; l.sTalents = "Talents:Discretion,13"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Discretion"); }, "",
         "Maximum du grade 0 atteint : Discretion 15", ""},
        {"secondaire au maximum apres conversion", "Ange",
         [](LigneDossier& l) { l.sPA = "5"; l.sTalents = "Talents:Discretion,13"; },
         [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Discretion"); }, "",
         "Maximum du grade 0 atteint : Discretion 15", "PA=4 PASec=2 PAConv=2"},
        {"primaire sous sa base", "Ange", [](LigneDossier& l) { l.sTalents = "Talents:Escalade,1"; },
         [](IAdministration& a) { a.DiminuerTalent(kBob, 2, "Escalade"); }, "",
         "Rang de base atteint : Escalade ne descend pas sous 2", ""},
        {"secondaire sous sa base", "Monstre",
         [](LigneDossier& l) { Rangs(l, "4", "8"); l.sTalents = "Talents:Discretion,0"; },
         [](IAdministration& a) { a.DiminuerTalent(kBob, 1, "Discretion"); }, "",
         "Rang de base atteint : Discretion ne descend pas sous 4", ""},
    };
    Verifier(vCas);
}

TEST_F(RaisonsRefusTest, Pouvoirs)
{
    const std::vector<CasRefus> vCas = {
        {"acquisition a 6 PA avec 4", "Ange", [](LigneDossier& l) { l.sPA = "4"; },
         [](IAdministration& a) { a.AjouterPouvoir(kBob, "Vol"); }, "",
         "PA insuffisants : 6 nécessaires, 4 disponibles", ""},
        {"acquisition d'un invariable", "Ange", [](LigneDossier& l) { l.sPA = "2"; },
         [](IAdministration& a) { a.AjouterPouvoir(kBob, "Aura"); }, "",
         "PA insuffisants : 3 nécessaires, 2 disponibles", ""},
        {"invariable augmente", "Ange", [](LigneDossier& l) { l.sPouvoirs = "Pouvoirs:Aura,1"; },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 1, "Aura"); }, "", "Pouvoir invariable", ""},
        {"invariable diminue", "Ange", [](LigneDossier& l) { l.sPouvoirs = "Pouvoirs:Aura,1"; },
         [](IAdministration& a) { a.DiminuerPouvoir(kBob, 1, "Aura"); }, "", "Pouvoir invariable", ""},
        {"rang sans assez de PA", "Ange", [](LigneDossier& l) { l.sPA = "5"; l.sPouvoirs = "Pouvoirs:Vol,2"; },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 2, "Vol"); }, "",
         "PA insuffisants : 6 nécessaires, 5 disponibles", ""},
        // PA are checked before the maximum.
        {"au maximum et sans PA", "Ange", [](LigneDossier& l) { l.sPA = "0"; l.sPouvoirs = "Pouvoirs:Vol,5"; },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 1, "Vol"); }, "",
         "PA insuffisants : 3 nécessaires, 0 disponible", ""},
        {"maximum du grade 0", "Ange", [](LigneDossier& l) { l.sPouvoirs = "Pouvoirs:Vol,5"; },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 1, "Vol"); }, "",
         "Maximum du grade 0 atteint : Vol 5", ""},
        {"maximum des grecs", "Grec", [](LigneDossier& l) { l.sPouvoirs = "Pouvoirs:Javelot,6"; },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 2, "Javelot"); }, "",
         "Maximum du grade 0 atteint : Javelot 7", ""},
        {"maximum des monstres", "Monstre", [](LigneDossier& l) { l.sPouvoirs = "Pouvoirs:Lumiere,10000"; },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 1, "Lumiere"); }, "",
         "Maximum du grade 0 atteint : Lumiere 10000", ""},
        {"jamais sous le rang 2", "Demon", [](LigneDossier& l) { l.sPouvoirs = "Pouvoirs:Griffes,3"; },
         [](IAdministration& a) { a.DiminuerPouvoir(kBob, 2, "Griffes"); }, "",
         "Rang minimum atteint : Griffes ne descend pas sous 2", ""},
        // Psionic powers: the talent they grow from, after the maximum.
        {"au rang de son talent", "Psi",
         [](LigneDossier& l) {
             l.sPA = "40";
             l.sTalents = "Talents:Telepathie,2";
             l.sPouvoirs = "Pouvoirs:Suggestion,4";
         },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 1, "Suggestion"); }, "",
         "Rang du talent associé atteint : Suggestion ne dépasse pas Telepathie 4", ""},
        {"maximum avant le talent", "Psi",
         [](LigneDossier& l) {
             l.sPA = "40";
             l.sTalents = "Talents:Telepathie,2";
             l.sPouvoirs = "Pouvoirs:Suggestion,4";
         },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 2, "Suggestion"); }, "",
         "Maximum du grade 0 atteint : Suggestion 5", ""},
        {"sans son talent", "Psi", [](LigneDossier& l) { l.sPA = "40"; l.sPouvoirs = "Pouvoirs:Suggestion,2"; },
         [](IAdministration& a) { a.AugmenterPouvoir(kBob, 1, "Suggestion"); }, "",
         "Aucun talent associé : Suggestion ne peut pas augmenter", ""},
        // The condition keeps its box; the reason names the clause.
        {"condition PP", "Ange", nullptr, [](IAdministration& a) { a.AjouterPouvoir(kBob, "Foudre"); },
         "Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
         "Condition non remplie : PP 6 (le personnage a 4 PP)", ""},
        {"condition Pouvoir", "Ange", nullptr, [](IAdministration& a) { a.AjouterPouvoir(kBob, "Epee de feu"); },
         "Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
         "Condition non remplie : Pouvoir Vol (le personnage ne l'a pas)", ""},
        {"condition TalentPsi", "Psi", [](LigneDossier& l) { l.sPA = "40"; },
         [](IAdministration& a) { a.AjouterPouvoir(kBob, "Suggestion"); },
         "Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
         "Condition non remplie : TalentPsi Telepathie (le personnage ne l'a pas)", ""},
        {"chaine dont les deux clauses echouent", "Psi",
         [](LigneDossier& l) {
             l.sPA = "40";
             l.vCaracteristiques[4] = "2";
             l.vCaracteristiques[5] = "2";
             l.sPP = "2";
         },
         [](IAdministration& a) { a.AjouterPouvoir(kBob, "Hypnose"); },
         "Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
         "Condition non remplie : TalentPsi Telepathie (le personnage ne l'a pas) ; PP 3 (le personnage a 2 PP)",
         ""},
        {"chaine dont la seconde echoue", "Psi",
         [](LigneDossier& l) {
             l.sPA = "40";
             l.vCaracteristiques[4] = "2";
             l.vCaracteristiques[5] = "2";
             l.sPP = "2";
             l.sTalents = "Talents:Telepathie,0";
         },
         [](IAdministration& a) { a.AjouterPouvoir(kBob, "Hypnose"); },
         "Vous ne rencontrez pas la condition necessaire pour ce pouvoir",
         "Condition non remplie : PP 3 (le personnage a 2 PP)", ""},
    };
    Verifier(vCas);
}

// Superiors are set on the dossier by the window; the condition on one.
TEST_F(RaisonsRefusTest, ConditionSuperieur)
{
    mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", {"Trompette;1;;;0;;Ange;Divers;Superieur:Gabriel"});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier(kBob);
    IDossier& dossier = *admin.GetDossier(kBob);
    const std::string sMessage = "Vous ne rencontrez pas la condition necessaire pour ce pouvoir";
    EXPECT_EQ(sMessage, MessageDe([&] { admin.AjouterPouvoir(kBob, "Trompette"); }));
    EXPECT_EQ("Condition non remplie : Superieur Gabriel (le personnage n'a pas de supérieur)",
              admin.GetRaisonRefus());
    dossier.SetSuperieur("Raphael");
    EXPECT_EQ(sMessage, MessageDe([&] { admin.AjouterPouvoir(kBob, "Trompette"); }));
    EXPECT_EQ("Condition non remplie : Superieur Gabriel (le personnage sert Raphael)", admin.GetRaisonRefus());
    dossier.SetSuperieur("gabriel");
    admin.AjouterPouvoir(kBob, "Trompette");
    EXPECT_EQ("", admin.GetRaisonRefus());
    EXPECT_NE(nullptr, dossier.GetPersonnage()->ChercherPouvoir("Trompette"));
}

// Each rule starts with no reason: after a refusal, the next rule that goes
// through, or fails with a box, leaves it empty.
TEST_F(RaisonsRefusTest, UneRegleQuiPasseEffaceLaRaison)
{
    LigneDossier ligne = Ligne(kBob, "Ange", "4");
    ligne.sTalents = "Talents:Escalade,0,Langue,0";
    ligne.sPouvoirs = "Pouvoirs:Vol,3,Aura,1";
    ligne.sPP = "5";
    EcrireDossiers({ligne});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    IDossier& dossier = *admin.GetDossier(kBob);
    EXPECT_EQ("", admin.GetRaisonRefus());

    const struct
    {
        const char* sCas;
        Operation Executer;
        bool bBoite;
    } vSuivantes[] = {
        {"AugmenterCaracteristique", [](IAdministration& a) { a.AugmenterCaracteristique(kBob, 1, "Force"); }, false},
        {"DiminuerCaracteristique", [](IAdministration& a) { a.DiminuerCaracteristique(kBob, 1, "Force"); }, false},
        {"AugmenterPP", [](IAdministration& a) { a.AugmenterPP(kBob, 1); }, false},
        {"DiminuerPP", [](IAdministration& a) { a.DiminuerPP(kBob, 1); }, false},
        {"AjouterTalent", [](IAdministration& a) { a.AjouterTalent(kBob, "Discretion"); }, false},
        {"AugmenterTalent", [](IAdministration& a) { a.AugmenterTalent(kBob, 1, "Escalade"); }, false},
        {"DiminuerTalent", [](IAdministration& a) { a.DiminuerTalent(kBob, 1, "Escalade"); }, false},
        {"EnleverTalent", [](IAdministration& a) { a.EnleverTalent(kBob, "Langue"); }, false},
        {"AjouterPouvoir", [](IAdministration& a) { a.AjouterPouvoir(kBob, "Lumiere"); }, false},
        {"AugmenterPouvoir", [](IAdministration& a) { a.AugmenterPouvoir(kBob, 1, "Lumiere"); }, false},
        {"DiminuerPouvoir", [](IAdministration& a) { a.DiminuerPouvoir(kBob, 1, "Vol"); }, false},
        {"EnleverPouvoir", [](IAdministration& a) { a.EnleverPouvoir(kBob, "Aura"); }, false},
        {"dossier introuvable", [](IAdministration& a) { a.AugmenterTalent("Personne", 1, "Escalade"); }, true},
        {"talent inconnu", [](IAdministration& a) { a.DiminuerTalent(kBob, 1, "Xyz"); }, true},
        {"pouvoir deja possede", [](IAdministration& a) { a.AjouterPouvoir(kBob, "Vol"); }, true},
    };
    for (const auto& suivante : vSuivantes)
    {
        SCOPED_TRACE(suivante.sCas);
        // 4 PA: raising Force by 3 half-points (6 PA) is refused.
        if (dossier.GetPA() > 4)
            dossier.DiminuerPA(dossier.GetPA() - 4);
        else
            dossier.AugmenterPA(4 - dossier.GetPA());
        admin.AugmenterCaracteristique(kBob, 3, "Force");
        ASSERT_EQ("PA insuffisants : 6 nécessaires, 4 disponibles", admin.GetRaisonRefus());

        const std::string sAvant = Instantane(dossier);
        bool bBoite = false;
        try
        {
            suivante.Executer(admin);
        }
        catch (const std::logic_error&)
        {
            bBoite = true;
        }
        EXPECT_EQ(suivante.bBoite, bBoite);
        // The rule did go through (or stopped at its box).
        EXPECT_EQ(!suivante.bBoite, sAvant != Instantane(dossier));
        EXPECT_EQ("", admin.GetRaisonRefus());
    }
}

// One administration's reason is its own.
TEST_F(RaisonsRefusTest, ChaqueAdministrationGardeLaSienne)
{
    IAdministration& ange = *AdministrationAnge::GetInstance();
    IAdministration& demon = *AdministrationDemon::GetInstance();
    ange.CreateDossier(kBob);
    demon.CreateDossier(kBob);
    const unsigned nPP = demon.GetDossier(kBob)->GetPersonnage()->GetPP();
    ange.DiminuerPP(kBob, 1);
    demon.AugmenterPP(kBob, 1);
    EXPECT_EQ("PP achetés insuffisants : 1 à rendre, 0 acheté", ange.GetRaisonRefus());
    EXPECT_EQ("", demon.GetRaisonRefus());
    EXPECT_EQ(nPP + 1, demon.GetDossier(kBob)->GetPersonnage()->GetPP());
}
