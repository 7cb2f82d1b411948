#ifndef VORLANCE_BORNESNOMBRES_H
#define VORLANCE_BORNESNOMBRES_H

namespace vorlance
{

// The range of every number the record files hold (README.md, "Ranges of
// numbers"). A number read outside its range is brought back to
// the nearest bound; the PA accounts saturate at their bounds instead of
// wrapping. All fit an int with room to spare, and a cost times a rank fits
// 64 bits.

// PA (the window allows a small debt, hence the negative bound).
const long long BORNE_PA_MIN = -1000000000LL;
// PA, secondary PA and PA Conv.
const long long BORNE_PA_MAX = 1000000000LL;
// PA and PP costs of a power, and its reduced PA cost.
const long long BORNE_COUT_MAX = 1000000LL;
const long long BORNE_GRADE_MAX = 99;
// Ranks in half levels: characteristics, talent ranks bought, power ranks.
// The no-limit mode stops at 100000.
const long long BORNE_RANG_MAX = 100000LL;
const long long BORNE_PP_MAX = 1000000LL;
// Threshold modifier of a character (1, 1.5 and 3 in the game).
const float BORNE_MODIFICATEUR_MAX = 1000.0f;

// n brought into [nMin, nMax].
long long Borner(long long n, long long nMin, long long nMax);

// A PA account after adding nAjout: within [BORNE_PA_MIN, BORNE_PA_MAX].
int SommePA(int nCompte, long long nAjout);

// a * b for non-negative a and b, saturated at the largest long long: a
// step times a cost can never wrap into an affordable price.
long long ProduitSature(long long a, long long b);

// a + b saturated at the bounds of long long.
long long SommeSaturee(long long a, long long b);

} // namespace vorlance

#endif
