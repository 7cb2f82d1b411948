/*
 * Checks a characteristic's name and rank. A new characteristic starts at rank 0; SetRang replaces
 * the rank and AugmenterRang adds to it. DiminuerRang throws std::logic_error when asked for more
 * than the rank holds, and the rank stays as it was. A copy keeps its own name and rank after its
 * source changes or is deleted.
 */
#include "model/Caracteristique.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using vorlance::Caracteristique;

TEST(Caracteristique, NouvelleAuRangZeroPuisRangFixe)
{
    Caracteristique force("Force");
    EXPECT_EQ("Force", force.GetNom());
    EXPECT_EQ(0u, force.GetRang());
    force.SetRang(4);
    EXPECT_EQ(4u, force.GetRang());
    force.AugmenterRang(3);
    EXPECT_EQ(7u, force.GetRang());
}

TEST(Caracteristique, DiminuerAuDelaDuRangEstRefuse)
{
    Caracteristique force("Force");
    force.SetRang(4);
    try
    {
        force.DiminuerRang(5);
        FAIL() << "DiminuerRang(5) sur un rang 4 aurait du etre refuse";
    }
    catch (const std::logic_error& erreur)
    {
        EXPECT_EQ(std::string("nRang > mnRangs"), erreur.what());
    }
    EXPECT_EQ(4u, force.GetRang());

    force.DiminuerRang(4);
    EXPECT_EQ(0u, force.GetRang());
}

TEST(Caracteristique, AugmenterRangBoucleSur32Bits)
{
    Caracteristique foi("Foi");
    foi.SetRang(4294967295u);
    foi.AugmenterRang(2);
    // The rank is an unsigned 32-bit value and AugmenterRang wraps: 4 294 967 295 + 2 gives 1.
    EXPECT_EQ(1u, foi.GetRang());
}

TEST(Caracteristique, CopieIndependanteDeSaSource)
{
    Caracteristique* pSource = new Caracteristique("Agilite");
    pSource->SetRang(7);
    Caracteristique copie(*pSource);
    EXPECT_EQ("Agilite", copie.GetNom());
    EXPECT_EQ(7u, copie.GetRang());

    pSource->SetRang(2);
    pSource->SetNom("Perception");
    EXPECT_EQ("Agilite", copie.GetNom());
    EXPECT_EQ(7u, copie.GetRang());

    // Deleting the source before using the copy shows that the copy depends on nothing from it.
    delete pSource;
    copie.AugmenterRang(1);
    EXPECT_EQ(8u, copie.GetRang());
}
