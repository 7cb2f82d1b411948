#ifndef VORLANCE_LECTURENOMBRES_H
#define VORLANCE_LECTURENOMBRES_H

#include <string>

namespace vorlance
{

// An integer cell of a record file, read as a stream would read it: leading
// blanks skipped, an optional sign, the digits up to the first other
// character; a cell holding no number gives 0. The value is then brought
// into [nMin, nMax] (LLONG_MIN < nMin <= 0 <= nMax): a number past a bound, however many
// digits it has, reads as that bound.
long long LireEntierBorne(const std::string& sTexte, long long nMin, long long nMax);

// A decimal cell ("1.5", whatever the user's locale), brought into
// [fMin, fMax]; a cell holding no number, or not a number, gives 0.
float LireReelBorne(const std::string& sTexte, float fMin, float fMax);

} // namespace vorlance

#endif
