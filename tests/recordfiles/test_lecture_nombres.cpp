// Numbers of the record files: read as a stream reads them, within a range.

#include "recordfiles/LectureNombres.h"

#include <gtest/gtest.h>

#include <string>

using vorlance::LireEntierBorne;
using vorlance::LireReelBorne;

TEST(LectureNombres, EntiersBornes)
{
    struct Cas
    {
        const char* sTexte;
        long long nAttendu;
    };
    // Range -1 000 000 000 .. 1 000 000 000.
    const Cas vCas[] = {
        {"12", 12},
        {"0012", 12},
        {" \t12", 12},
        {"+4", 4},
        {"-4", -4},
        {"12abc", 12},
        {"7x", 7},
        {"10.5", 10},
        {"0x10", 0},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"1000000000", 1000000000},
        {"1000000001", 1000000000},
        {"2147483647", 1000000000},
        {"3000000000", 1000000000},
        {"4294967292", 1000000000},
        {"18446744073709551617", 1000000000},
        {"99999999999999999999999999999999999999", 1000000000},
        {"-1000000000", -1000000000},
        {"-3000000000", -1000000000},
        {"-99999999999999999999999999999999999999", -1000000000},
        {"00000000000000000000000000000000000007", 7},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sTexte);
        // Parsing stops at the first character that is not part of the number: "10.5" gives 10,
        // and "0x10" gives 0 because reading ends at 'x'. A lone sign or no digits gives 0. Values
        // beyond the range are clamped, however many digits they have, instead of wrapping.
        EXPECT_EQ(cas.nAttendu, LireEntierBorne(cas.sTexte, -1000000000LL, 1000000000LL));
    }
    // A range that starts at zero turns every negative number into 0.
    EXPECT_EQ(0, LireEntierBorne("-4", 0, 1000000));
    // If 4294967292 were kept to 32 bits it would become 4294967292 - 4294967296 = -4, which
    // clamps to 0. The expected 1000000 shows the bound is applied to the full value.
    EXPECT_EQ(1000000, LireEntierBorne("4294967292", 0, 1000000));
    // Reduced modulo 2^32, 4294967298 would become 2; clamping gives 99.
    EXPECT_EQ(99, LireEntierBorne("4294967298", 0, 99));
}

TEST(LectureNombres, ReelsBornes)
{
    EXPECT_FLOAT_EQ(1.5f, LireReelBorne("1.5", -1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(3.0f, LireReelBorne(" 3", -1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(-2.0f, LireReelBorne("-2", -1000.0f, 1000.0f));
    // 1e40 overflows a float, yet the result is the bound and not infinity.
    EXPECT_FLOAT_EQ(1000.0f, LireReelBorne("1e40", -1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(-1000.0f, LireReelBorne("-1e40", -1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(1000.0f, LireReelBorne("5000", -1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(0.0f, LireReelBorne("virgule", -1000.0f, 1000.0f));
    // NaN fails every comparison, so a range check alone would not catch it; 0 is expected
    // instead.
    EXPECT_FLOAT_EQ(0.0f, LireReelBorne("nan", -1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(0.0f, LireReelBorne("", -1000.0f, 1000.0f));
    // The decimal separator is the point, whatever the locale.
    EXPECT_FLOAT_EQ(1.0f, LireReelBorne("1,5", -1000.0f, 1000.0f));
}
