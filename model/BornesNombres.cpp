/*
 * Clamping and saturating arithmetic on long long, so numbers read from the record files stay
 * within their bounds instead of wrapping.
 */
#include "model/BornesNombres.h"

#include <climits>

namespace vorlance
{

long long Borner(long long n, long long nMin, long long nMax)
{
    if (n < nMin)
        return nMin;
    if (n > nMax)
        return nMax;
    return n;
}

int SommePA(int nCompte, long long nAjout)
{
    // Both terms are first brought within the bounds, so the sum cannot
    // overflow.
    const long long nSomme = Borner(nCompte, BORNE_PA_MIN, BORNE_PA_MAX)
                             + Borner(nAjout, 2 * BORNE_PA_MIN, 2 * BORNE_PA_MAX);
    // For an account of 900000000 and an addition of 5000000000, the addition is first clamped to
    // 2000000000, then the sum 2900000000 to 1000000000.
    return static_cast<int>(Borner(nSomme, BORNE_PA_MIN, BORNE_PA_MAX));
}

long long ProduitSature(long long a, long long b)
{
    if (a <= 0 || b <= 0)
        return 0;
    // b is positive here, so the division is defined; a above LLONG_MAX / b means a * b would pass
    // LLONG_MAX.
    if (a > LLONG_MAX / b)
        return LLONG_MAX;
    return a * b;
}

long long SommeSaturee(long long a, long long b)
{
    if (b > 0 && a > LLONG_MAX - b)
        return LLONG_MAX;
    if (b < 0 && a < LLONG_MIN - b)
        return LLONG_MIN;
    return a + b;
}

} // namespace vorlance
