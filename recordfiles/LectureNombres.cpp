#include "recordfiles/LectureNombres.h"

#include <climits>
#include <locale>
#include <sstream>

namespace vorlance
{

long long LireEntierBorne(const std::string& sTexte, long long nMin, long long nMax)
{
    std::string::size_type i = 0;
    while (i < sTexte.size()
           && (sTexte[i] == ' ' || sTexte[i] == '\t' || sTexte[i] == '\n' || sTexte[i] == '\v' || sTexte[i] == '\f'
               || sTexte[i] == '\r'))
        ++i;
    bool bNegatif = false;
    if (i < sTexte.size() && (sTexte[i] == '+' || sTexte[i] == '-'))
        bNegatif = sTexte[i++] == '-';
    const long long nLimite = bNegatif ? -nMin : nMax;
    long long n = 0;
    for (; i < sTexte.size() && sTexte[i] >= '0' && sTexte[i] <= '9'; ++i)
    {
        // Past the bound the remaining digits change nothing: stop there,
        // long before the value could overflow.
        if (n > nLimite || n > (LLONG_MAX - 9) / 10)
            break;
        n = n * 10 + (sTexte[i] - '0');
    }
    if (n > nLimite)
        n = nLimite;
    return bNegatif ? -n : n;
}

float LireReelBorne(const std::string& sTexte, float fMin, float fMax)
{
    std::istringstream flux(sTexte);
    flux.imbue(std::locale::classic());
    float f = 0.0f;
    flux >> f;
    // A value too large for a float reads as the largest one: the bound
    // applies the same.
    if (f != f)
        return 0.0f;
    if (f < fMin)
        return fMin;
    if (f > fMax)
        return fMax;
    return f;
}

} // namespace vorlance
