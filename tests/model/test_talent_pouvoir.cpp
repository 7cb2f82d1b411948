/*
 * Tests Talent and Pouvoir on their own. The tests check that each constructor argument lands in
 * the matching getter and that the type and superior list decide EstSecondaire. They also check
 * how a favoured superior lowers a power's PA cost, how ranks add up and when DiminuerRang
 * refuses. Copies made through ITalent or IPouvoir must keep every field while staying independent
 * of their source and of one another.
 */
#include "model/Pouvoir.h"
#include "model/Talent.h"

#include "OutilsModele.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vorlance::Pouvoir;
using vorlance::Talent;

// ---------------------------------------------------------------- talents

TEST(Talent, ConstructeurRangeChaqueArgumentASaPlace)
{
    // After the superiors come, in order, the secondary, invariable, generic and psionic flags, as
    // the getters below confirm.
    Talent talent("Combat (epee)", "Force", "Combat", {"Baal", "Mammon"},
                  /*secondaire*/ false, /*invariable*/ true, /*generique*/ false, /*psi*/ true);
    EXPECT_EQ("Combat (epee)", talent.GetNom());
    EXPECT_EQ("Force", talent.GetCaracteristique());
    EXPECT_EQ("Combat", talent.GetTalentPrincipal());
    EXPECT_EQ((std::vector<std::string>{"Baal", "Mammon"}), talent.GetSuperieurs());
    EXPECT_FALSE(talent.EstSecondaire(""));
    EXPECT_TRUE(talent.EstInvariable());
    EXPECT_FALSE(talent.EstGenerique());
    EXPECT_TRUE(talent.EstPsi());
    // A constructed talent has neither a base nor bought ranks; the floor of 2 applies only
    // through SetRangBase.
    EXPECT_EQ(0u, talent.GetRangBase());
    EXPECT_EQ(0u, talent.GetRang());

    // Each flag is flipped against the first talent, so a swapped constructor argument would show.
    Talent generique("Combat", "Force", "", {}, true, false, true, false);
    EXPECT_TRUE(generique.EstSecondaire(""));
    EXPECT_FALSE(generique.EstInvariable());
    EXPECT_TRUE(generique.EstGenerique());
    EXPECT_FALSE(generique.EstPsi());
}

TEST(Talent, SecondairePourLesSuperieursListesSansTenirCompteDeLaCasse)
{
    Talent talent = TalentPrimaire("Discretion", "Agilite", {"Baal", "", "Andromalius"});
    // Case is ignored in the match.
    EXPECT_TRUE(talent.EstSecondaire("ANDROMALIUS"));
    EXPECT_TRUE(talent.EstSecondaire("baal"));
    // The empty entry of the list must not match a dossier without superior.
    EXPECT_FALSE(talent.EstSecondaire(""));
    EXPECT_FALSE(talent.EstSecondaire("Mammon"));
    // A prefix of a listed name does not match.
    EXPECT_FALSE(talent.EstSecondaire("Baa"));
}

TEST(Talent, TalentDeTypeSecondaireEstSecondairePourTous)
{
    Talent talent("Cuisine", "Perception", "", {"Baal"}, true, false, false, false);
    // A talent of secondary type ignores its superior list, even for superiors absent from it.
    for (const char* sSuperieur : {"", "Baal", "Mammon", "n'importe qui"})
    {
        SCOPED_TRACE(sSuperieur);
        EXPECT_TRUE(talent.EstSecondaire(sSuperieur));
    }
}

TEST(Talent, RangDeBaseJamaisSousDeux)
{
    // Each pair gives a base and the base stored: anything under 2 becomes 2, and larger values
    // are kept. With no bought ranks the rank equals the base.
    const struct
    {
        unsigned nDonne;
        unsigned nAttendu;
    } cas[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {7, 7}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nDonne);
        Talent talent = TalentPrimaire("Escalade", "Agilite");
        talent.SetRangBase(c.nDonne);
        EXPECT_EQ(c.nAttendu, talent.GetRangBase());
        EXPECT_EQ(c.nAttendu, talent.GetRang());
    }
}

TEST(Talent, RangEstBasePlusRangsAchetesEtSeulsLesAchetesDiminuent)
{
    Talent talent = TalentPrimaire("Escalade", "Agilite");
    talent.SetRangBase(3);
    talent.SetRang(2);
    // Base 3 plus 2 bought ranks.
    EXPECT_EQ(5u, talent.GetRang());

    try
    {
        // Only the 2 bought ranks can be removed, so 3 is refused with a std::logic_error and the
        // rank stays at 5.
        talent.DiminuerRang(3);
        FAIL() << "la base ne peut pas etre retiree";
    }
    catch (const std::logic_error& erreur)
    {
        EXPECT_EQ(std::string("nRang > mnRangs"), erreur.what());
    }
    EXPECT_EQ(5u, talent.GetRang());

    // Removing both bought ranks leaves the base of 3; adding 4 then gives 7.
    talent.DiminuerRang(2);
    EXPECT_EQ(3u, talent.GetRang());
    talent.AugmenterRang(4);
    EXPECT_EQ(7u, talent.GetRang());
    // SetRang replaces the bought count rather than adding to it: 3 + 1 = 4.
    talent.SetRang(1);
    EXPECT_EQ(4u, talent.GetRang());
}

TEST(Talent, CopieGardeBaseEtRangsAchetes)
{
    std::unique_ptr<Talent> pSource(new Talent("Hypnose", "Volonte", "Psi", {"Baal", "Mammon"},
                                               false, true, true, true));
    pSource->SetRangBase(3);
    pSource->SetRang(4);
    ASSERT_EQ(7u, pSource->GetRang());

    // The cast selects the constructor taking the interface.
    Talent copie(static_cast<const vorlance::ITalent&>(*pSource));
    // The source is destroyed before any check, so the copy must not depend on it.
    pSource.reset();

    EXPECT_EQ(3u, copie.GetRangBase());
    EXPECT_EQ(7u, copie.GetRang());
    // Exactly 4 bought ranks: 4 can be taken back, 5 cannot.
    EXPECT_THROW(copie.DiminuerRang(5), std::logic_error);
    copie.DiminuerRang(4);
    EXPECT_EQ(3u, copie.GetRang());

    EXPECT_EQ("Hypnose", copie.GetNom());
    EXPECT_EQ("Volonte", copie.GetCaracteristique());
    EXPECT_EQ("Psi", copie.GetTalentPrincipal());
    EXPECT_EQ((std::vector<std::string>{"Baal", "Mammon"}), copie.GetSuperieurs());
    EXPECT_TRUE(copie.EstInvariable());
    EXPECT_TRUE(copie.EstGenerique());
    EXPECT_TRUE(copie.EstPsi());
}

TEST(Talent, CopieGardeLeTypeEtLesSuperieurs)
{
    // A primary talent listed for Baal stays primary for the others in its
    // copy; a secondary one stays secondary for everybody.
    Talent primaire = TalentPrimaire("Discretion", "Agilite", {"Baal"});
    Talent copiePrimaire(static_cast<const vorlance::ITalent&>(primaire));
    EXPECT_FALSE(copiePrimaire.EstSecondaire(""));
    EXPECT_FALSE(copiePrimaire.EstSecondaire("Mammon"));
    // The copy also matches the superior regardless of case.
    EXPECT_TRUE(copiePrimaire.EstSecondaire("BAAL"));

    Talent secondaire = TalentSecondaire("Cuisine", "Perception");
    Talent copieSecondaire(static_cast<const vorlance::ITalent&>(secondaire));
    EXPECT_TRUE(copieSecondaire.EstSecondaire(""));
    EXPECT_TRUE(copieSecondaire.EstSecondaire("Mammon"));
}

// Copies of one catalogue entry each keep their own name and ranks.
TEST(Talent, CopiesIndependantesPourLeNomEtLesRangs)
{
    Talent catalogue("Hypnose", "Volonte", "Psi", {"Baal"}, false, true, true, true);
    // premier copies the catalogue entry and second copies premier, so a change to one must reach
    // neither of the others.
    Talent premier(static_cast<const vorlance::ITalent&>(catalogue));
    Talent second(static_cast<const vorlance::ITalent&>(premier));
    premier.SetRangBase(5);
    premier.SetRang(2);
    second.SetNom("Hypnose (foule)");
    second.SetRang(1);
    // troisieme is taken after second's rename and rank, so it carries both.
    Talent troisieme(static_cast<const vorlance::ITalent&>(second));
    catalogue.SetNom("Hypnose (ancienne)");

    EXPECT_EQ("Hypnose (ancienne)", catalogue.GetNom());
    EXPECT_EQ("Hypnose", premier.GetNom());
    EXPECT_EQ("Hypnose (foule)", second.GetNom());
    EXPECT_EQ("Hypnose (foule)", troisieme.GetNom());
    EXPECT_EQ(0u, catalogue.GetRang());
    // Base 5 plus 2 bought ranks.
    EXPECT_EQ(7u, premier.GetRang());
    EXPECT_EQ(1u, second.GetRang());
    EXPECT_EQ(1u, troisieme.GetRang());
    // A renamed copy keeps everything else of its entry.
    EXPECT_EQ("Volonte", second.GetCaracteristique());
    EXPECT_EQ("Psi", second.GetTalentPrincipal());
    EXPECT_TRUE(second.EstSecondaire("baal"));
    EXPECT_FALSE(second.EstSecondaire("Mammon"));
    EXPECT_TRUE(second.EstInvariable());
    EXPECT_TRUE(second.EstGenerique());
    EXPECT_TRUE(second.EstPsi());
}

// ---------------------------------------------------------------- powers

TEST(Pouvoir, ConstructeurRangeChaqueArgumentASaPlace)
{
    // The arguments are, in order, name, PA cost, PP cost, invariable, type, favoured superior,
    // reduced PA cost, camp and condition, as the getters show.
    Pouvoir pouvoir("Vol", 3, 2, true, "Deplacement", "Baal", 1, "Demon", "PP:3");
    EXPECT_EQ("Vol", pouvoir.GetNom());
    EXPECT_EQ(3u, pouvoir.GetCoutPA(""));
    EXPECT_EQ(2u, pouvoir.GetCoutPP());
    EXPECT_TRUE(pouvoir.EstInvariable());
    EXPECT_EQ("Deplacement", pouvoir.GetType());
    EXPECT_EQ("Baal", pouvoir.GetSuperieurCoutReduit());
    EXPECT_EQ(1u, pouvoir.GetCoutPAReduit());
    EXPECT_EQ("Demon", pouvoir.GetCamp());
    EXPECT_EQ("PP:3", pouvoir.GetCondition());
    // A new power starts at rank 0.
    EXPECT_EQ(0u, pouvoir.GetRang());
}

TEST(Pouvoir, PrixReduitSeulementPourLeSuperieurFavorise)
{
    // favorise lowers the PA cost from 3 to 1 for Baal, while sansFavori has no favoured superior.
    // Matching ignores case but is otherwise exact, so a trailing space or another superior pays
    // the normal 3.
    Pouvoir favorise("Vol", 3, 0, false, "Deplacement", "Baal", 1, "Demon", "");
    Pouvoir sansFavori("Vol", 3, 0, false, "Deplacement", "", 1, "Demon", "");
    const struct
    {
        const Pouvoir* pPouvoir;
        const char* sSuperieur;
        unsigned nAttendu;
    } cas[] = {
        {&favorise, "Baal", 1},
        {&favorise, "bAAL", 1},
        {&favorise, "Mammon", 3},
        {&favorise, "", 3},
        {&favorise, "Baal ", 3},
        // An empty favoured superior never gives the reduced price, even to
        // a dossier without superior.
        {&sansFavori, "", 3},
        {&sansFavori, "Baal", 3},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(std::string(c.pPouvoir->GetSuperieurCoutReduit()) + " / " + c.sSuperieur);
        EXPECT_EQ(c.nAttendu, c.pPouvoir->GetCoutPA(c.sSuperieur));
    }
}

TEST(Pouvoir, RangsEtRefusDeDiminuer)
{
    Pouvoir pouvoir = PouvoirSimple("Vol");
    pouvoir.SetRang(2);
    // SetRang and AugmenterRang add up: 2 + 3 = 5.
    pouvoir.AugmenterRang(3);
    EXPECT_EQ(5u, pouvoir.GetRang());
    try
    {
        // All 5 ranks can be taken back, but 6 is refused with the same message as for talents,
        // and the rank stays at 5.
        pouvoir.DiminuerRang(6);
        FAIL() << "DiminuerRang(6) sur un rang 5 aurait du etre refuse";
    }
    catch (const std::logic_error& erreur)
    {
        EXPECT_EQ(std::string("nRang > mnRangs"), erreur.what());
    }
    EXPECT_EQ(5u, pouvoir.GetRang());
    pouvoir.DiminuerRang(5);
    EXPECT_EQ(0u, pouvoir.GetRang());
}

TEST(Pouvoir, CopieGardeRangEtPrixNormal)
{
    std::unique_ptr<Pouvoir> pSource(new Pouvoir("Vol", 3, 2, true, "Deplacement", "Baal", 1, "Demon", "PP:3"));
    pSource->SetRang(3);
    Pouvoir copie(static_cast<const vorlance::IPouvoir&>(*pSource));
    // Changing and then destroying the source leaves the copy's rank at 3.
    pSource->SetRang(1);
    pSource.reset();

    EXPECT_EQ(3u, copie.GetRang());
    EXPECT_EQ("Vol", copie.GetNom());
    // Another superior pays the normal price, and the favoured one gets the reduced price in any
    // case.
    EXPECT_EQ(3u, copie.GetCoutPA("Mammon"));
    EXPECT_EQ(1u, copie.GetCoutPA("baal"));
    EXPECT_EQ(1u, copie.GetCoutPAReduit());
    EXPECT_EQ(2u, copie.GetCoutPP());
    EXPECT_EQ("Baal", copie.GetSuperieurCoutReduit());
    EXPECT_EQ("Deplacement", copie.GetType());
    EXPECT_EQ("PP:3", copie.GetCondition());
    EXPECT_EQ("Demon", copie.GetCamp());
    EXPECT_TRUE(copie.EstInvariable());
}

TEST(Pouvoir, CopiesIndependantesPourLeNomEtLeRang)
{
    Pouvoir catalogue("Vol", 3, 2, true, "Deplacement", "Baal", 1, "Demon", "PP:3");
    // A chain of copies, as in the talent test.
    Pouvoir premier(static_cast<const vorlance::IPouvoir&>(catalogue));
    Pouvoir second(static_cast<const vorlance::IPouvoir&>(premier));
    premier.SetRang(4);
    second.SetNom("Vol plane");
    second.SetRang(2);
    catalogue.SetNom("Vol (ancien)");

    EXPECT_EQ("Vol (ancien)", catalogue.GetNom());
    EXPECT_EQ("Vol", premier.GetNom());
    EXPECT_EQ("Vol plane", second.GetNom());
    EXPECT_EQ(0u, catalogue.GetRang());
    EXPECT_EQ(4u, premier.GetRang());
    EXPECT_EQ(2u, second.GetRang());
    // A renamed copy keeps everything else of its entry.
    EXPECT_EQ(1u, second.GetCoutPA("BAAL"));
    EXPECT_EQ(3u, second.GetCoutPA(""));
    EXPECT_EQ(2u, second.GetCoutPP());
    EXPECT_EQ("Deplacement", second.GetType());
    EXPECT_EQ("Demon", second.GetCamp());
    EXPECT_EQ("PP:3", second.GetCondition());
    EXPECT_TRUE(second.EstInvariable());
}
