// The arithmetic of the PA accounts: bounded, saturated, never wrapping.

#include "model/BornesNombres.h"

#include <gtest/gtest.h>

#include <climits>

using namespace vorlance;

TEST(BornesNombres, SommePASatureAuxBornes)
{
    struct Cas
    {
        int nCompte;
        long long nAjout;
        int nAttendu;
    };
    // SommePA clamps to the range -1 000 000 000 to 1 000 000 000, even when the account itself
    // starts outside it: INT_MAX + 3 gives the upper bound, and INT_MIN + 0 is raised to the lower
    // one. Because the addend is a long long, LLONG_MAX and LLONG_MIN are taken without wrapping.
    const Cas vCas[] = {
        {10, 5, 15},
        {10, -15, -5},
        {999999999, 1, 1000000000},
        {1000000000, 1, 1000000000},
        {2147483647, 3, 1000000000},
        {10, 3000000000LL, 1000000000},
        {10, LLONG_MAX, 1000000000},
        {-999999999, -2, -1000000000},
        {10, LLONG_MIN, -1000000000},
        {-2147483647 - 1, 0, -1000000000},
        {1000000000, -2000000000LL, -1000000000},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::to_string(cas.nCompte) + " + " + std::to_string(cas.nAjout));
        EXPECT_EQ(cas.nAttendu, SommePA(cas.nCompte, cas.nAjout));
    }
}

TEST(BornesNombres, ProduitEtSommeSatures)
{
    EXPECT_EQ(12, ProduitSature(3, 4));
    EXPECT_EQ(0, ProduitSature(0, LLONG_MAX));
    // A negative factor yields 0 here, not a negative product.
    EXPECT_EQ(0, ProduitSature(-4, 5));
    // 4 000 000 000 x 4 294 967 292 does not fit 64 bits.
    EXPECT_EQ(LLONG_MAX, ProduitSature(4000000000LL, 4294967292LL));
    EXPECT_EQ(3000000000LL, ProduitSature(1500000000LL, 2));
    EXPECT_EQ(LLONG_MAX, SommeSaturee(LLONG_MAX, 1));
    EXPECT_EQ(LLONG_MIN, SommeSaturee(LLONG_MIN, -1));
    EXPECT_EQ(-3, SommeSaturee(2, -5));
    EXPECT_EQ(7, Borner(7, 0, 99));
    // Borner takes a long long, so 4 294 967 298 is clamped to the upper bound 99.
    EXPECT_EQ(99, Borner(4294967298LL, 0, 99));
    EXPECT_EQ(0, Borner(-4, 0, 99));
}
