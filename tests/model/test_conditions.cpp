/*
 * Checks how ConditionFactory turns a condition text into an ICondition and how that condition
 * judges a dossier. Remplie parses each text afresh and evaluates it against a reference dossier,
 * and the result is compared with the expected boolean. The cases pin down the grammar:
 * keyword:value clauses joined by "|" as a logical and, keywords and names compared without regard
 * to case, PP values read as numbers, and malformed or unknown clauses holding. Spy conditions
 * show that a chain evaluates its members in order, stops at the first failure and deletes the
 * members it was given.
 */
#include "model/ChaineDeCondition.h"
#include "model/ConditionFactory.h"
#include "model/Dossier.h"
#include "model/ICondition.h"
#include "model/Personnage.h"

#include "OutilsModele.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using vorlance::ChaineDeCondition;
using vorlance::ConditionFactory;
using vorlance::Dossier;
using vorlance::ICondition;
using vorlance::IDossier;
using vorlance::Personnage;

namespace
{

// Evaluates a condition text once, as the administration does.
bool Remplie(const std::string& sTexte, IDossier& dossier)
{
    ConditionFactory fabrique;
    // The unique_ptr takes ownership of the heap condition that CreerCondition returns, so the
    // condition is deleted after the single evaluation.
    std::unique_ptr<ICondition> pCondition(fabrique.CreerCondition(sTexte));
    return pCondition->EstRemplie(dossier);
}

// Character with 4 PP, the power "Telekinesie" and the talent "Hypnose",
// serving Baal.
std::unique_ptr<Dossier> DossierDeReference()
{
    // With modifier 1.0f the character has 4 PP, which every PP row depends on; the tests assert
    // it before relying on it.
    Personnage personnage("Azrael", 1.0f);
    personnage.AjouterPouvoir(PouvoirSimple("Telekinesie"));
    personnage.AjouterTalent(TalentPrimaire("Hypnose", "Volonte"));
    std::unique_ptr<Dossier> pDossier(new Dossier(40, personnage));
    pDossier->SetSuperieur("Baal");
    return pDossier;
}

// Records its calls and its destruction, to watch a chain at work.
struct Espion : ICondition
{
    // The counters are held by reference, so they can still be read after the chain has deleted
    // the spy.
    Espion(bool bResultat, int& nAppels, int& nDetruits)
        : mbResultat(bResultat), mnAppels(nAppels), mnDetruits(nDetruits)
    {
    }
    // Each deletion bumps the shared counter, which is how the ownership test sees the chain free
    // its members.
    ~Espion() override { ++mnDetruits; }
    bool EstRemplie(IDossier&) override
    {
        ++mnAppels;
        return mbResultat;
    }
    bool mbResultat;
    int& mnAppels;
    int& mnDetruits;
};

} // namespace

TEST(Conditions, GrammaireSurUnDossierDeReference)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference();
    ASSERT_EQ(4u, pDossier->GetPersonnage()->GetPP());

    // PP rows traced with 4 PP: "PP: 5" and "PP:5 PP" read 5 and fail; "PP:5abc" reads 5 and stops
    // at the letters; "PP:abc" and "PP:-" read nothing and hold; "PP:-3" and "PP:+4" read -3 and
    // 4, neither above 4, so they hold.
    const struct
    {
        const char* sTexte;
        bool bAttendu;
    } cas[] = {
        {"", true},
        // PP: the value is read as a number by a stream.
        {"PP:4", true},
        {"PP:5", false},
        {"pp:0", true},
        {"pP:5", false},
        {"PP: 5", false},
        {"PP:5 PP", false},
        {"PP:5abc", false},
        {"PP:abc", true},
        {"PP:-", true},
        {"PP:99999999999", false},
        {"PP:-3", true},
        {"PP:+4", true},
        // Superior, case ignored on both sides; the value is not trimmed.
        {"Superieur:Baal", true},
        {"superieur:baal", true},
        {"SUPERIEUR:BAAL", true},
        {"Superieur:Mammon", false},
        {"Superieur: Baal", false},
        // Power and talent, by the held object's name, case ignored.
        {"Pouvoir:Telekinesie", true},
        {"POUVOIR:telekinesie", true},
        {"Pouvoir:Telepathie", false},
        {"TalentPsi:Hypnose", true},
        {"talentpsi:HYPNOSE", true},
        {"TalentPsi:Telekinesie", false},
        // Malformed clauses always hold.
        {"PP", true},
        {"PP:5:6", true},
        {"Superieur:Mammon:x", true},
        {"Pouvoir::Telepathie", true},
        {"Inconnu:5", true},
        {"Superieur", true},
        // "|" means "and".
        {"PP:4|Superieur:Baal", true},
        {"Pouvoir:Telekinesie|PP:5", false},
        {"PP:5|Pouvoir:Telekinesie", false},
        {"PP:4|Superieur:Baal|Pouvoir:Telepathie", false},
        {"PP:4|Superieur:Baal|TalentPsi:hypnose", true},
        {"PP:4|Inconnu:1|Pouvoir:Telekinesie", true},
        {"PP:5|", false},
        {"|PP:5", false},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.sTexte);
        // Each row builds its own condition, so one row's parse cannot affect the next; the trace
        // names the text that failed.
        EXPECT_EQ(c.bAttendu, Remplie(c.sTexte, *pDossier));
    }
}

TEST(Conditions, TexteVideRempliPourTout)
{
    Personnage personnage("Nu", 1.0f);
    Dossier sansRien(0, personnage);
    std::unique_ptr<Dossier> pReference = DossierDeReference();
    // An empty text holds even for a dossier with 0 PA and a bare character.
    EXPECT_TRUE(Remplie("", sansRien));
    EXPECT_TRUE(Remplie("", *pReference));
}

TEST(Conditions, SuperieurEnMinusculesPourToutesLesCasses)
{
    Personnage personnage("Azrael", 1.0f);
    Dossier dossier(40, personnage);
    for (const char* sSuperieur : {"Andromalius", "ANDROMALIUS", "andromalius", "AnDrOmAlIuS"})
    {
        SCOPED_TRACE(sSuperieur);
        dossier.SetSuperieur(sSuperieur);
        // The lower-case clause matches the superior whatever case the superior was stored in.
        EXPECT_TRUE(Remplie("superieur:andromalius", dossier));
    }
    dossier.SetSuperieur("");
    // With no superior set, a superior clause fails.
    EXPECT_FALSE(Remplie("superieur:andromalius", dossier));
}

TEST(Conditions, ChaineEchoueDesQuUnCoteManque)
{
    const std::string sTexte = "Pouvoir:Telekinesie|PP:5";

    // The power but only 4 PP.
    Personnage avecPouvoir("Azrael", 1.0f);
    avecPouvoir.AjouterPouvoir(PouvoirSimple("Telekinesie"));
    Dossier dossierPouvoir(40, avecPouvoir);
    ASSERT_EQ(4u, dossierPouvoir.GetPersonnage()->GetPP());
    EXPECT_FALSE(Remplie(sTexte, dossierPouvoir));

    // 5 PP but not the power.
    Personnage avecPP("Belial", 1.0f);
    // One bought PP raises the character from 4 to 5 PP.
    avecPP.SetBonusPP(1);
    Dossier dossierPP(40, avecPP);
    ASSERT_EQ(5u, dossierPP.GetPersonnage()->GetPP());
    EXPECT_FALSE(Remplie(sTexte, dossierPP));

    // Both.
    dossierPP.GetPersonnage()->AjouterPouvoir(PouvoirSimple("Telekinesie"));
    EXPECT_TRUE(Remplie(sTexte, dossierPP));
}

TEST(Conditions, PouvoirEnleveNeCompteplus)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference();
    ASSERT_TRUE(Remplie("Pouvoir:Telekinesie", *pDossier));
    pDossier->GetPersonnage()->EnleverPouvoir("Telekinesie");
    // The table keeps an empty entry under that name.
    ASSERT_EQ(1u, pDossier->GetPersonnage()->GetPouvoirs().count("Telekinesie"));
    EXPECT_FALSE(Remplie("Pouvoir:Telekinesie", *pDossier));

    pDossier->GetPersonnage()->EnleverTalent("Hypnose");
    EXPECT_FALSE(Remplie("TalentPsi:Hypnose", *pDossier));
}

TEST(Conditions, NomDeLObjetCompteEtNonLaCle)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference();
    // The held objects are renamed while their keys stay, which shows that the clauses compare
    // with the object's name.
    pDossier->GetPersonnage()->ChercherPouvoir("Telekinesie")->SetNom("Lévitation");
    pDossier->GetPersonnage()->ChercherTalent("Hypnose")->SetNom("Suggestion");
    // Case folding also covers the accented letter here.
    EXPECT_TRUE(Remplie("Pouvoir:LÉVITATION", *pDossier));
    EXPECT_FALSE(Remplie("Pouvoir:Telekinesie", *pDossier));
    EXPECT_TRUE(Remplie("TalentPsi:suggestion", *pDossier));
    EXPECT_FALSE(Remplie("TalentPsi:Hypnose", *pDossier));
}

TEST(Conditions, TalentPsiNeRegardePasLeDrapeauPsi)
{
    Personnage personnage("Azrael", 1.0f);
    personnage.AjouterTalent(TalentPsi("Telepathie", "Volonte"));
    personnage.AjouterTalent(TalentPrimaire("Escalade", "Agilite"));
    Dossier dossier(40, personnage);
    EXPECT_TRUE(Remplie("TalentPsi:Telepathie", dossier));
    // Escalade carries no psionic flag, yet the TalentPsi clause still finds it.
    EXPECT_TRUE(Remplie("TalentPsi:Escalade", dossier));
}

TEST(Conditions, FabriqueDonneUneChaineDeToutesLesClauses)
{
    ConditionFactory fabrique;
    // "Inconnu" with no value still becomes a member, so three clauses give three members.
    std::unique_ptr<ICondition> pTrois(fabrique.CreerCondition("PP:1|Inconnu|Superieur:Baal"));
    auto* pChaine = dynamic_cast<ChaineDeCondition*>(pTrois.get());
    ASSERT_NE(nullptr, pChaine);
    EXPECT_EQ(3u, pChaine->GetNombreConditions());

    std::unique_ptr<ICondition> pUne(fabrique.CreerCondition("PP:1"));
    // A single clause comes back as its own condition, not wrapped in a chain.
    EXPECT_EQ(nullptr, dynamic_cast<ChaineDeCondition*>(pUne.get()));
}

TEST(Conditions, ChaineSArreteAuPremierEchecEtPossedeSesMembres)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference();
    int nAppels1 = 0, nAppels2 = 0, nAppels3 = 0, nDetruits = 0;
    {
        // The inner scope ends the chain's life so that the destruction count can be checked
        // afterwards.
        ChaineDeCondition chaine;
        // The chain receives raw pointers from new and becomes their owner.
        chaine.AjouterCondition(new Espion(true, nAppels1, nDetruits));
        chaine.AjouterCondition(new Espion(false, nAppels2, nDetruits));
        chaine.AjouterCondition(new Espion(true, nAppels3, nDetruits));
        EXPECT_FALSE(chaine.EstRemplie(*pDossier));
        EXPECT_EQ(1, nAppels1);
        EXPECT_EQ(1, nAppels2);
        // The third spy is never asked, because evaluation stops at the second spy's false.
        EXPECT_EQ(0, nAppels3);
        EXPECT_EQ(0, nDetruits);
    }
    // All three spies are deleted with the chain, including the one that was never evaluated.
    EXPECT_EQ(3, nDetruits);
}

TEST(Conditions, ChaineVideEstRemplie)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference();
    ChaineDeCondition chaine;
    // A chain with no members holds, as the empty text does.
    EXPECT_TRUE(chaine.EstRemplie(*pDossier));
}
