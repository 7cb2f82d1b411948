/*
 * Tests of Personnage covering construction, the thresholds derived from Force, Volonte and the
 * threshold modifier, PP with its bonus, the name-keyed talent and power tables, and copies.
 * Chercher* only looks a name up, while Get* leaves an empty entry behind, so several tests check
 * what size() and NomsRemplis each see. SetRangCaracteristique changes a rank without updating the
 * thresholds or talent base ranks. Those are derived again only by CalculerSeuils,
 * CaracteristiqueModifiee, RecalculerTalents or a copy, and the tests depend on that order.
 */
#include "model/Personnage.h"

#include "OutilsModele.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using vorlance::ICaracteristique;
using vorlance::IPersonnage;
using vorlance::IPouvoir;
using vorlance::ITalent;
using vorlance::Personnage;

namespace
{

// Names in the order the tests index them, as nRangs does in the deep-copy test.
const std::vector<std::string> kSixCaracteristiques = {
    "Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"};

// Keeps those of the six names the character can find, in kSixCaracteristiques order; a character
// without characteristics gives an empty vector.
std::vector<std::string> NomsCaracteristiques(const IPersonnage& personnage)
{
    std::vector<std::string> vNoms;
    for (const std::string& sNom : kSixCaracteristiques)
    {
        if (personnage.ChercherCaracteristique(sNom))
            vNoms.push_back(sNom);
    }
    return vNoms;
}

} // namespace

TEST(Personnage, NouveauPersonnage)
{
    Personnage personnage("Azrael", 1.0f);
    EXPECT_EQ("Azrael", personnage.GetNom());
    // With modifier 1.0 and every characteristic at 4, x = 4 / 2 + 1 = 3, giving BL 3, BG 6, BF 9
    // and MS 12.
    EXPECT_FLOAT_EQ(1.0f, personnage.GetModificateurSeuils());
    for (const std::string& sNom : kSixCaracteristiques)
    {
        SCOPED_TRACE(sNom);
        ICaracteristique* pCaracteristique = personnage.ChercherCaracteristique(sNom);
        ASSERT_NE(nullptr, pCaracteristique);
        EXPECT_EQ(sNom, pCaracteristique->GetNom());
        EXPECT_EQ(4u, pCaracteristique->GetRang());
    }
    // Lookup is exact: neither a different case nor an accented spelling finds a characteristic.
    EXPECT_EQ(nullptr, personnage.ChercherCaracteristique("force"));
    EXPECT_EQ(nullptr, personnage.ChercherCaracteristique("Agilité"));
    // PP is (Volonte + Foi) / 2 plus a bonus of zero: (4 + 4) / 2 = 4.
    EXPECT_EQ(4u, personnage.GetPP());
    EXPECT_EQ(4, personnage.GetPF());
    EXPECT_EQ(3, personnage.GetBL());
    EXPECT_EQ(6, personnage.GetBG());
    EXPECT_EQ(9, personnage.GetBF());
    EXPECT_EQ(12, personnage.GetMS());
    EXPECT_TRUE(personnage.GetLimitesActives());
    EXPECT_TRUE(personnage.GetTalents().empty());
    EXPECT_TRUE(personnage.GetPouvoirs().empty());
}

TEST(Personnage, PersonnageParDefautEstVide)
{
    // A default-constructed character has no characteristics and zero thresholds, but its modifier
    // is still 1.0.
    Personnage personnage;
    EXPECT_EQ("", personnage.GetNom());
    EXPECT_FLOAT_EQ(1.0f, personnage.GetModificateurSeuils());
    EXPECT_TRUE(NomsCaracteristiques(personnage).empty());
    EXPECT_EQ(0, personnage.GetPF());
    EXPECT_EQ(0, personnage.GetBL());
    EXPECT_EQ(0, personnage.GetMS());
    EXPECT_TRUE(personnage.GetLimitesActives());
    EXPECT_TRUE(personnage.GetTalents().empty());
    EXPECT_TRUE(personnage.GetPouvoirs().empty());
}

TEST(Personnage, SeuilsSelonModificateurForceEtVolonte)
{
    // Each row gives the modifier, Force and Volonte, then the expected PF, BL, BG, BF and MS. The
    // rows fit PF = (Force + Volonte) / 2 in integers and x = Force / 2 + modifier in floating
    // point, with BL, BG, BF and MS equal to x, 2x, 3x and 4x truncated toward zero; for example
    // modifier 1.5 with Force 5 gives x = 4, so 4, 8, 12 and 16.
    const struct
    {
        float fModificateur;
        unsigned nForce;
        unsigned nVolonte;
        int nPF, nBL, nBG, nBF, nMS;
    } cas[] = {
        {1.0f, 4, 4, 4, 3, 6, 9, 12},
        {1.0f, 5, 4, 4, 3, 7, 10, 14},
        {1.0f, 4, 5, 4, 3, 6, 9, 12},
        {1.0f, 7, 7, 7, 4, 9, 13, 18},
        {3.0f, 4, 4, 4, 5, 10, 15, 20},
        {3.0f, 5, 4, 4, 5, 11, 16, 22},
        {3.0f, 0, 0, 0, 3, 6, 9, 12},
        {2.0f, 4, 4, 4, 4, 8, 12, 16},
        {2.0f, 3, 6, 4, 3, 7, 10, 14},
        {2.0f, 9, 4, 6, 6, 13, 19, 26},
        {1.5f, 4, 4, 4, 3, 7, 10, 14},
        {1.5f, 5, 5, 5, 4, 8, 12, 16},
        {1.5f, 7, 4, 5, 5, 10, 15, 20},
        {1.5f, 1, 4, 2, 2, 4, 6, 8},
        // f = 3 + 1/3 stored as a 32-bit float is slightly below 10/3, so
        // BF truncates to 9 (it would be 10 computed in double precision).
        {1.0f / 3.0f, 6, 4, 5, 3, 6, 9, 13},
        // Truncation goes toward zero: f = -1.5.
        {-3.5f, 4, 4, 4, -1, -3, -4, -6},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE("modificateur " + std::to_string(c.fModificateur) + ", Force "
                     + std::to_string(c.nForce) + ", Volonte " + std::to_string(c.nVolonte));
        Personnage personnage("Azrael", c.fModificateur);
        SetRangCaracteristique(personnage, "Force", c.nForce);
        SetRangCaracteristique(personnage, "Volonte", c.nVolonte);
        // SetRangCaracteristique alone leaves the constructor's thresholds in place, so they are
        // recomputed explicitly.
        personnage.CalculerSeuils();
        EXPECT_EQ(c.nPF, personnage.GetPF());
        EXPECT_EQ(c.nBL, personnage.GetBL());
        EXPECT_EQ(c.nBG, personnage.GetBG());
        EXPECT_EQ(c.nBF, personnage.GetBF());
        EXPECT_EQ(c.nMS, personnage.GetMS());

        // The copy ends by computing them again, from its own Force.
        Personnage copie(static_cast<const IPersonnage&>(personnage));
        EXPECT_EQ(c.nPF, copie.GetPF());
        EXPECT_EQ(c.nBF, copie.GetBF());
        EXPECT_EQ(c.nMS, copie.GetMS());
    }
}

TEST(Personnage, SeuilsCalculesALaConstructionSelonLeModificateur)
{
    // Only the modifier varies and every characteristic stays at 4, so x = 2 + modifier; for
    // example 1.5 gives 3.5, hence BL 3, BG 7, BF 10 and MS 14.
    const struct
    {
        float fModificateur;
        int nBL, nBG, nBF, nMS;
    } cas[] = {{3.0f, 5, 10, 15, 20}, {2.0f, 4, 8, 12, 16}, {1.5f, 3, 7, 10, 14}, {1.0f, 3, 6, 9, 12}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.fModificateur);
        Personnage personnage("Azrael", c.fModificateur);
        EXPECT_FLOAT_EQ(c.fModificateur, personnage.GetModificateurSeuils());
        // PF does not depend on the modifier: (4 + 4) / 2 = 4.
        EXPECT_EQ(4, personnage.GetPF());
        EXPECT_EQ(c.nBL, personnage.GetBL());
        EXPECT_EQ(c.nBG, personnage.GetBG());
        EXPECT_EQ(c.nBF, personnage.GetBF());
        EXPECT_EQ(c.nMS, personnage.GetMS());
    }
}

TEST(Personnage, PPDeVolonteFoiEtBonus)
{
    Personnage personnage("Azrael", 1.0f);
    SetRangCaracteristique(personnage, "Volonte", 7);
    SetRangCaracteristique(personnage, "Foi", 4);
    // Integer division: (7 + 4) / 2 = 5.
    EXPECT_EQ(5u, personnage.GetPP());
    personnage.SetBonusPP(3);
    EXPECT_EQ(8u, personnage.GetPP());
    personnage.AugmenterBonusPP(2);
    EXPECT_EQ(10u, personnage.GetPP());
    // The bonus goes 3, then 5, then -1, so PP = 5 - 1 = 4; the bonus itself may go below zero.
    personnage.DiminuerBonusPP(6);
    EXPECT_EQ(4u, personnage.GetPP());
}

TEST(Personnage, ChercherNeCreeRienGetLaisseUneEntreeVideNonCopiee)
{
    Personnage personnage("Azrael", 1.0f);
    EXPECT_EQ(nullptr, personnage.ChercherTalent("Escalade"));
    EXPECT_EQ(nullptr, personnage.ChercherPouvoir("Vol"));
    EXPECT_TRUE(personnage.GetTalents().empty());
    EXPECT_TRUE(personnage.GetPouvoirs().empty());

    // Get* on a missing talent or power returns null and also leaves a null entry under that name,
    // which size() and at() then see.
    EXPECT_EQ(nullptr, personnage.GetTalent("Escalade"));
    EXPECT_EQ(nullptr, personnage.GetPouvoir("Vol"));
    EXPECT_EQ(nullptr, personnage.GetCaracteristique("Mana"));
    ASSERT_EQ(1u, personnage.GetTalents().size());
    EXPECT_EQ(nullptr, personnage.GetTalents().at("Escalade"));
    ASSERT_EQ(1u, personnage.GetPouvoirs().size());
    EXPECT_EQ(nullptr, personnage.GetPouvoirs().at("Vol"));

    // The copy drops those null entries but keeps all six characteristics.
    Personnage copie(static_cast<const IPersonnage&>(personnage));
    EXPECT_TRUE(copie.GetTalents().empty());
    EXPECT_TRUE(copie.GetPouvoirs().empty());
    EXPECT_EQ(kSixCaracteristiques, NomsCaracteristiques(copie));

    // An empty entry is filled again by a later addition.
    personnage.AjouterTalent(TalentPrimaire("Escalade", "Agilite"));
    // The addition fills the existing empty entry instead of adding a second one, hence a size of
    // 1.
    ASSERT_NE(nullptr, personnage.ChercherTalent("Escalade"));
    EXPECT_EQ(1u, personnage.GetTalents().size());
}

TEST(Personnage, AjouterUnPouvoirOuUnTalentDejaTenuNeChangeRien)
{
    Personnage personnage("Azrael", 1.0f);
    vorlance::Pouvoir vol = PouvoirSimple("Vol", 2);
    vol.SetRang(3);
    personnage.AjouterPouvoir(vol);
    // The character holds its own copy of the power, not the local object.
    IPouvoir* pTenu = personnage.ChercherPouvoir("Vol");
    ASSERT_NE(nullptr, pTenu);
    EXPECT_EQ(3u, pTenu->GetRang());
    EXPECT_NE(&vol, pTenu);

    vorlance::Pouvoir autreVol = PouvoirSimple("Vol", 9);
    autreVol.SetRang(1);
    // A second power with the same name, a PA cost of 9 and rank 1 is ignored: the pointer is the
    // same, the rank stays 3, and the PA cost stays the 2 of the first.
    personnage.AjouterPouvoir(autreVol);
    EXPECT_EQ(pTenu, personnage.ChercherPouvoir("Vol"));
    EXPECT_EQ(3u, pTenu->GetRang());
    EXPECT_EQ(2u, pTenu->GetCoutPA(""));

    personnage.AjouterTalent(TalentPrimaire("Escalade", "Agilite"));
    ITalent* pTalent = personnage.ChercherTalent("Escalade");
    ASSERT_NE(nullptr, pTalent);
    // Two bought ranks on a base of 2 (Agilite 4) give rank 4.
    pTalent->SetRang(2);
    vorlance::Talent autre = TalentSecondaire("Escalade", "Force");
    autre.SetRang(5);
    // The secondary, Force-based duplicate with 5 ranks changes neither the rank, the
    // characteristic nor the type.
    personnage.AjouterTalent(autre);
    EXPECT_EQ(pTalent, personnage.ChercherTalent("Escalade"));
    EXPECT_EQ(4u, pTalent->GetRang());
    EXPECT_EQ("Agilite", pTalent->GetCaracteristique());
    EXPECT_FALSE(pTalent->EstSecondaire(""));
}

TEST(Personnage, RangDeBaseDuTalentVientDeSaCaracteristique)
{
    // Each row sets a characteristic rank before the talent is added; the base is that rank / 2
    // with a floor of 2, so 7 gives 3, 8 gives 4, 13 gives 6, and 2 or 0 give 2. An unknown or
    // wrongly cased name leaves the floor.
    const struct
    {
        const char* sCaracteristique;
        unsigned nRangCaracteristique;
        unsigned nBaseAttendue;
    } cas[] = {
        {"Agilite", 7, 3},
        {"Agilite", 8, 4},
        {"Agilite", 2, 2},
        {"Agilite", 0, 2},
        {"Foi", 13, 6},
        // No such characteristic: the minimum.
        {"Mana", 0, 2},
        {"agilite", 0, 2},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(std::string(c.sCaracteristique) + " " + std::to_string(c.nRangCaracteristique));
        Personnage personnage("Azrael", 1.0f);
        // Only an existing characteristic is set; for Mana and agilite nothing is set, and the
        // talent falls back to the floor.
        if (ICaracteristique* pCaracteristique = personnage.ChercherCaracteristique(c.sCaracteristique))
            pCaracteristique->SetRang(c.nRangCaracteristique);
        vorlance::Talent talent = TalentPrimaire("Escalade", c.sCaracteristique);
        talent.SetRang(1);
        personnage.AjouterTalent(talent);
        ITalent* pTalent = personnage.ChercherTalent("Escalade");
        ASSERT_NE(nullptr, pTalent);
        EXPECT_EQ(c.nBaseAttendue, pTalent->GetRangBase());
        // One bought rank sits on top of the base.
        EXPECT_EQ(c.nBaseAttendue + 1, pTalent->GetRang());
    }
}

TEST(Personnage, EnleverVideLEntreeEtSupprimeLObjet)
{
    Personnage personnage("Azrael", 1.0f);
    personnage.AjouterTalent(TalentPrimaire("Escalade", "Agilite"));
    personnage.AjouterTalent(TalentPrimaire("Discretion", "Agilite"));
    personnage.AjouterPouvoir(PouvoirSimple("Vol"));
    personnage.AjouterPouvoir(PouvoirSimple("Aura"));

    // Removing unknown names changes nothing.
    personnage.EnleverTalent("Inconnu");
    personnage.EnleverPouvoir("Inconnu");
    EXPECT_EQ((std::vector<std::string>{"Discretion", "Escalade"}), NomsRemplis(personnage.GetTalents()));
    EXPECT_EQ((std::vector<std::string>{"Aura", "Vol"}), NomsRemplis(personnage.GetPouvoirs()));

    personnage.EnleverTalent("Escalade");
    personnage.EnleverPouvoir("Aura");
    EXPECT_EQ(nullptr, personnage.ChercherTalent("Escalade"));
    EXPECT_EQ(nullptr, personnage.ChercherPouvoir("Aura"));
    EXPECT_EQ((std::vector<std::string>{"Discretion"}), NomsRemplis(personnage.GetTalents()));
    EXPECT_EQ((std::vector<std::string>{"Vol"}), NomsRemplis(personnage.GetPouvoirs()));

    // Removing twice is harmless, and the power can be bought again.
    personnage.EnleverPouvoir("Aura");
    // A removed power can be added again like a first addition.
    personnage.AjouterPouvoir(PouvoirSimple("Aura"));
    EXPECT_EQ((std::vector<std::string>{"Aura", "Vol"}), NomsRemplis(personnage.GetPouvoirs()));
}

TEST(Personnage, TablesRangeesMajusculesDAbord)
{
    Personnage personnage("Azrael", 1.0f);
    personnage.AjouterTalent(TalentPrimaire("acrobatie", "Agilite"));
    personnage.AjouterTalent(TalentPrimaire("Zoologie", "Perception"));
    personnage.AjouterTalent(TalentPrimaire("Acrobatie", "Agilite"));
    personnage.AjouterPouvoir(PouvoirSimple("vol"));
    personnage.AjouterPouvoir(PouvoirSimple("Vol"));
    // Names are ordered by byte value, so capitalised names come first, and names differing only
    // in case are separate entries.
    EXPECT_EQ((std::vector<std::string>{"Acrobatie", "Zoologie", "acrobatie"}), NomsRemplis(personnage.GetTalents()));
    EXPECT_EQ((std::vector<std::string>{"Vol", "vol"}), NomsRemplis(personnage.GetPouvoirs()));
}

TEST(Personnage, CaracteristiqueModifieeRafraichitLesBasesEtSignaleLesDepassements)
{
    Personnage personnage("Azrael", 1.0f);
    // Walked in this order: Acrobatie, Hypnose, Magie, Zoologie.
    vorlance::Talent acrobatie = TalentPrimaire("Acrobatie", "Agilite");
    acrobatie.SetRang(4);
    personnage.AjouterTalent(acrobatie);
    vorlance::Talent hypnose = TalentPsi("Hypnose", "Agilite");
    hypnose.SetRang(6);
    personnage.AjouterTalent(hypnose);
    vorlance::Talent magie = TalentPrimaire("Magie", "Mana");
    magie.SetRang(10);
    personnage.AjouterTalent(magie);
    // Zoologie has no bought ranks, so its rank equals its base.
    personnage.AjouterTalent(TalentPrimaire("Zoologie", "Agilite"));

    // Agilite 6 gives base 3, but that base is applied only once CaracteristiqueModifiee runs.
    SetRangCaracteristique(personnage, "Agilite", 6);
    // Acrobatie: 3 + 4 = 7 > 6 is a violation; the psionic Hypnose (9) is not
    // looked at; Magie (12) hangs on nothing the character has.
    EXPECT_TRUE(personnage.CaracteristiqueModifiee("Agilite", 6));
    // Every talent on Agilite gets the new base, psionic ones included; Magie, on the missing
    // Mana, keeps the floor of 2.
    EXPECT_EQ(3u, personnage.ChercherTalent("Acrobatie")->GetRangBase());
    EXPECT_EQ(3u, personnage.ChercherTalent("Hypnose")->GetRangBase());
    EXPECT_EQ(2u, personnage.ChercherTalent("Magie")->GetRangBase());
    EXPECT_EQ(3u, personnage.ChercherTalent("Zoologie")->GetRangBase());

    // Acrobatie's rank 7 equals the new maximum, and only a rank above the maximum counts.
    EXPECT_FALSE(personnage.CaracteristiqueModifiee("Agilite", 7));

    // Dropping Agilite to 2 lowers the bases to 2, so Acrobatie at 2 + 4 = 6 no longer exceeds 6.
    SetRangCaracteristique(personnage, "Agilite", 2);
    EXPECT_FALSE(personnage.CaracteristiqueModifiee("Agilite", 6));
    EXPECT_EQ(2u, personnage.ChercherTalent("Zoologie")->GetRangBase());
    EXPECT_EQ(6u, personnage.ChercherTalent("Acrobatie")->GetRang());
}

TEST(Personnage, CaracteristiqueModifieeRecalculeLesSeuilsPourForceSeulement)
{
    Personnage personnage("Azrael", 1.0f);
    SetRangCaracteristique(personnage, "Force", 6);
    SetRangCaracteristique(personnage, "Volonte", 8);

    // A Volonte change or a wrongly cased name leaves the thresholds alone, and no talent exceeds
    // the maximum of 20.
    EXPECT_FALSE(personnage.CaracteristiqueModifiee("Volonte", 20));
    EXPECT_EQ(4, personnage.GetPF());
    EXPECT_FALSE(personnage.CaracteristiqueModifiee("force", 20));
    EXPECT_EQ(3, personnage.GetBL());

    // Only the exact name Force recomputes the thresholds: PF = (6 + 8) / 2 = 7 and x = 3 + 1 = 4,
    // hence BL 4, BG 8, BF 12 and MS 16.
    EXPECT_FALSE(personnage.CaracteristiqueModifiee("Force", 20));
    EXPECT_EQ(7, personnage.GetPF());
    EXPECT_EQ(4, personnage.GetBL());
    EXPECT_EQ(8, personnage.GetBG());
    EXPECT_EQ(12, personnage.GetBF());
    EXPECT_EQ(16, personnage.GetMS());
}

TEST(Personnage, RecalculerTalentsCompareLesPsiAvecLeurMaximum)
{
    // Each row gives the maximum for ordinary talents, the maximum for psionic ones and the
    // expected result. Escalade reaches 3 + 4 = 7 on Agilite 6 and Hypnose 3 + 6 = 9 on Volonte 7,
    // and either one above its own maximum gives true. Magie, psionic at rank 52 on the missing
    // Mana, does not make the 7/9 row true even though 52 exceeds 9.
    const struct
    {
        unsigned nMax;
        unsigned nMaxPsi;
        bool bAttendu;
    } cas[] = {
        // Rank 7 for the primary talent and 9 for the psionic one below.
        {7, 9, false},
        {6, 9, true},
        {7, 8, true},
        {100, 0, true},
        {100, 100, false},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(std::to_string(c.nMax) + " / " + std::to_string(c.nMaxPsi));
        Personnage personnage("Azrael", 1.0f);
        vorlance::Talent escalade = TalentPrimaire("Escalade", "Agilite");
        escalade.SetRang(4);
        personnage.AjouterTalent(escalade);
        vorlance::Talent hypnose = TalentPsi("Hypnose", "Volonte");
        hypnose.SetRang(6);
        personnage.AjouterTalent(hypnose);
        vorlance::Talent magie = TalentPsi("Magie", "Mana");
        magie.SetRang(50);
        personnage.AjouterTalent(magie);

        SetRangCaracteristique(personnage, "Agilite", 6);
        SetRangCaracteristique(personnage, "Volonte", 7);
        // Force 10 would give BL 6, so BL staying at 3 shows that RecalculerTalents leaves the
        // thresholds untouched.
        SetRangCaracteristique(personnage, "Force", 10);
        // Hypnose hangs on Volonte, not Agilite, yet its base is refreshed from Volonte 7 as well
        // and it is compared with nMaxPsi.
        EXPECT_EQ(c.bAttendu, personnage.RecalculerTalents("Agilite", c.nMax, c.nMaxPsi));
        EXPECT_EQ(7u, personnage.ChercherTalent("Escalade")->GetRang());
        EXPECT_EQ(9u, personnage.ChercherTalent("Hypnose")->GetRang());
        // The thresholds are left to the copy back into the dossier.
        EXPECT_EQ(3, personnage.GetBL());
    }
}

TEST(Personnage, CopieProfondeSurvitASaSource)
{
    // A raw new lets the test delete the source midway, which shows that the copy owns every
    // object it points to.
    auto* pSource = new Personnage("Azrael", 3.0f);
    SetRangCaracteristique(*pSource, "Force", 6);
    SetRangCaracteristique(*pSource, "Agilite", 8);
    SetRangCaracteristique(*pSource, "Volonte", 5);
    SetRangCaracteristique(*pSource, "Foi", 2);
    // With this negative bonus the copy's PP must be (5 + 2) / 2 - 2 = 1.
    pSource->SetBonusPP(-2);
    pSource->SetLimitesActives(false);
    vorlance::Pouvoir vol = PouvoirSimple("Vol", 3);
    vol.SetRang(3);
    pSource->AjouterPouvoir(vol);
    pSource->AjouterPouvoir(PouvoirSimple("Aura"));
    // Aura is added and then removed, so the copy must not carry it.
    pSource->EnleverPouvoir("Aura");
    vorlance::Talent escalade = TalentPrimaire("Escalade", "Agilite", {"Baal"});
    escalade.SetRang(2);
    pSource->AjouterTalent(escalade);
    pSource->AjouterTalent(TalentSecondaire("Cuisine", "Mana"));

    std::unique_ptr<Personnage> pCopie(new Personnage(static_cast<const IPersonnage&>(*pSource)));
    // Each held object is a distinct copy, not a shared pointer.
    EXPECT_NE(pSource->ChercherPouvoir("Vol"), pCopie->ChercherPouvoir("Vol"));
    EXPECT_NE(pSource->ChercherTalent("Escalade"), pCopie->ChercherTalent("Escalade"));
    EXPECT_NE(pSource->ChercherCaracteristique("Force"), pCopie->ChercherCaracteristique("Force"));
    // Changes made to the source after the copy must not reach the copy.
    pSource->ChercherPouvoir("Vol")->SetRang(1);
    pSource->ChercherCaracteristique("Force")->SetRang(2);
    delete pSource;

    Personnage& copie = *pCopie;
    EXPECT_EQ("Azrael", copie.GetNom());
    EXPECT_FLOAT_EQ(3.0f, copie.GetModificateurSeuils());
    EXPECT_FALSE(copie.GetLimitesActives());
    // Listed in kSixCaracteristiques order; Force stays 6 even though the source was set to 2
    // after the copy.
    const unsigned nRangs[] = {6, 8, 4, 4, 5, 2};
    for (std::size_t i = 0; i < kSixCaracteristiques.size(); ++i)
    {
        SCOPED_TRACE(kSixCaracteristiques[i]);
        ASSERT_NE(nullptr, copie.ChercherCaracteristique(kSixCaracteristiques[i]));
        EXPECT_EQ(nRangs[i], copie.ChercherCaracteristique(kSixCaracteristiques[i])->GetRang());
    }
    EXPECT_EQ(1u, copie.GetPP()); // (5 + 2) / 2 - 2
    // PF = (6 + 5) / 2 = 5; with modifier 3, x = 3 + 3 = 6 gives BL 6 and MS 24.
    EXPECT_EQ(5, copie.GetPF());
    EXPECT_EQ(6, copie.GetBL());
    EXPECT_EQ(24, copie.GetMS());

    EXPECT_EQ((std::vector<std::string>{"Vol"}), NomsRemplis(copie.GetPouvoirs()));
    EXPECT_EQ(1u, copie.GetPouvoirs().size());
    EXPECT_EQ(3u, copie.ChercherPouvoir("Vol")->GetRang());
    EXPECT_EQ(3u, copie.ChercherPouvoir("Vol")->GetCoutPA(""));
    EXPECT_EQ((std::vector<std::string>{"Cuisine", "Escalade"}), NomsRemplis(copie.GetTalents()));
    // The base is derived again from Agilite 8 as 4, plus 2 bought ranks.
    EXPECT_EQ(6u, copie.ChercherTalent("Escalade")->GetRang());
    // The superior list survives the copy and still matches regardless of case.
    EXPECT_TRUE(copie.ChercherTalent("Escalade")->EstSecondaire("baal"));
    EXPECT_TRUE(copie.ChercherTalent("Cuisine")->EstSecondaire(""));

    // Everything in the copy is usable and owned by it.
    copie.ChercherTalent("Escalade")->AugmenterRang(1);
    // All 3 of Vol's ranks can be taken back in the copy.
    copie.ChercherPouvoir("Vol")->DiminuerRang(3);
    copie.EnleverTalent("Cuisine");
    // 6 + 1 = 7.
    EXPECT_EQ(7u, copie.ChercherTalent("Escalade")->GetRang());
}

TEST(Personnage, CopieRederiveLesRangsDeBase)
{
    Personnage source("Azrael", 1.0f);
    vorlance::Talent escalade = TalentPrimaire("Escalade", "Agilite");
    escalade.SetRang(3);
    source.AjouterTalent(escalade);
    // Agilite changed without telling the talents.
    SetRangCaracteristique(source, "Agilite", 9);
    // The talent still has the base from Agilite 4, since nothing told it of the change.
    ASSERT_EQ(2u, source.ChercherTalent("Escalade")->GetRangBase());

    // The plain copy constructor also derives the bases again: Agilite 9 gives base 4, and the
    // rank is 4 + 3 = 7.
    Personnage copie(source);
    EXPECT_EQ(4u, copie.ChercherTalent("Escalade")->GetRangBase());
    EXPECT_EQ(7u, copie.ChercherTalent("Escalade")->GetRang());
}

TEST(Personnage, CopierRemplaceTalentsEtPouvoirsDeLaDestination)
{
    Personnage destination("Ancien", 2.0f);
    destination.AjouterTalent(TalentPrimaire("Ancien talent", "Force"));
    destination.AjouterPouvoir(PouvoirSimple("Ancien pouvoir"));
    destination.SetBonusPP(7);
    SetRangCaracteristique(destination, "Presence", 9);

    Personnage source("Nouveau", 1.5f);
    source.AjouterPouvoir(PouvoirSimple("Vol"));
    // Copier overwrites the name, modifier, bonus, characteristics and both tables of the
    // destination.
    destination.Copier(source);

    EXPECT_EQ("Nouveau", destination.GetNom());
    EXPECT_FLOAT_EQ(1.5f, destination.GetModificateurSeuils());
    EXPECT_TRUE(destination.GetTalents().empty());
    EXPECT_EQ((std::vector<std::string>{"Vol"}), NomsRemplis(destination.GetPouvoirs()));
    EXPECT_EQ(1u, destination.GetPouvoirs().size());
    // The destination's bonus of 7 is gone, so PP is back to (4 + 4) / 2.
    EXPECT_EQ(4u, destination.GetPP());
    EXPECT_EQ(4u, destination.ChercherCaracteristique("Presence")->GetRang());
    // BG comes from the source's modifier: x = 2 + 1.5 = 3.5, and 2x = 7.
    EXPECT_EQ(7, destination.GetBG());
}

TEST(Personnage, CopierSurSoiMemeNePerdRien)
{
    Personnage personnage("Azrael", 1.0f);
    vorlance::Pouvoir vol = PouvoirSimple("Vol");
    vol.SetRang(2);
    personnage.AjouterPouvoir(vol);
    vorlance::Talent escalade = TalentPrimaire("Escalade", "Agilite");
    escalade.SetRang(3);
    personnage.AjouterTalent(escalade);
    personnage.SetBonusPP(2);
    // Leaves an empty talent entry for the copy to drop.
    personnage.GetTalent("Absent");
    SetRangCaracteristique(personnage, "Force", 6);

    // Source and destination are the same object; the checks below show that no value or held
    // object is lost.
    personnage.Copier(personnage);

    EXPECT_EQ("Azrael", personnage.GetNom());
    ASSERT_NE(nullptr, personnage.ChercherPouvoir("Vol"));
    EXPECT_EQ(2u, personnage.ChercherPouvoir("Vol")->GetRang());
    ASSERT_NE(nullptr, personnage.ChercherTalent("Escalade"));
    // Base 2 from Agilite 4 plus 3 bought ranks.
    EXPECT_EQ(5u, personnage.ChercherTalent("Escalade")->GetRang());
    // (4 + 4) / 2 + 2 = 6.
    EXPECT_EQ(6u, personnage.GetPP());
    // Like any copy: empty entries dropped, thresholds computed again.
    EXPECT_EQ(1u, personnage.GetTalents().size());
    // Force 6 with modifier 1 gives x = 3 + 1 = 4.
    EXPECT_EQ(4, personnage.GetBL());
}
