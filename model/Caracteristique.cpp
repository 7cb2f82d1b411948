/*
 * A named characteristic that counts its ranks as an unsigned number; the second constructor
 * copies name and rank from any ICaracteristique through its getters.
 */
#include "model/Caracteristique.h"

#include <stdexcept>

namespace vorlance
{

Caracteristique::Caracteristique(const std::string& sNom)
    : mnRangs(0), msNom(sNom)
{
}

Caracteristique::Caracteristique(const ICaracteristique& source)
    : mnRangs(source.GetRang()), msNom(source.GetNom())
{
}

Caracteristique::~Caracteristique() = default;

std::string Caracteristique::GetNom() const
{
    return msNom;
}

void Caracteristique::SetNom(const std::string& sNom)
{
    msNom = sNom;
}

unsigned Caracteristique::GetRang() const
{
    return mnRangs;
}

void Caracteristique::SetRang(unsigned nRang)
{
    mnRangs = nRang;
}

void Caracteristique::AugmenterRang(unsigned nRang)
{
    mnRangs += nRang;
}

void Caracteristique::DiminuerRang(unsigned nRang)
{
    // Removing more ranks than are held throws and leaves the count as it was: with 3 ranks,
    // DiminuerRang(5) throws and 3 remain.
    if (nRang > mnRangs)
        throw std::logic_error("nRang > mnRangs");
    mnRangs -= nRang;
}

} // namespace vorlance
