#include "model/Pouvoir.h"

#include "recordfiles/StringTools.h"

#include <stdexcept>

namespace vorlance
{

Pouvoir::Pouvoir(const std::string& sNom, unsigned nCoutPA, unsigned nCoutPP, bool bInvariable,
                 const std::string& sType, const std::string& sSuperieurCoutReduit,
                 unsigned nCoutPAReduit, const std::string& sCamp, const std::string& sCondition)
    : mnRangs(0),
      msNom(sNom),
      mnCoutPA(nCoutPA),
      mnCoutPAReduit(nCoutPAReduit),
      mnCoutPP(nCoutPP),
      msSuperieurCoutReduit(sSuperieurCoutReduit),
      msType(sType),
      msCondition(sCondition),
      msCamp(sCamp),
      mbInvariable(bInvariable)
{
}

// GetCoutPA("") is always the normal price, whoever the favoured superior is.
Pouvoir::Pouvoir(const IPouvoir& source)
    : mnRangs(source.GetRang()),
      msNom(source.GetNom()),
      mnCoutPA(source.GetCoutPA("")),
      mnCoutPAReduit(source.GetCoutPAReduit()),
      mnCoutPP(source.GetCoutPP()),
      msSuperieurCoutReduit(source.GetSuperieurCoutReduit()),
      msType(source.GetType()),
      msCondition(source.GetCondition()),
      msCamp(source.GetCamp()),
      mbInvariable(source.EstInvariable())
{
}

Pouvoir::~Pouvoir() = default;

std::string Pouvoir::GetNom() const
{
    return msNom;
}

void Pouvoir::SetNom(const std::string& sNom)
{
    msNom = sNom;
}

unsigned Pouvoir::GetRang() const
{
    return mnRangs;
}

void Pouvoir::SetRang(unsigned nRang)
{
    mnRangs = nRang;
}

void Pouvoir::AugmenterRang(unsigned nRang)
{
    mnRangs += nRang;
}

void Pouvoir::DiminuerRang(unsigned nRang)
{
    if (nRang > mnRangs)
        throw std::logic_error("nRang > mnRangs");
    mnRangs -= nRang;
}

unsigned Pouvoir::GetCoutPA(const std::string& sSuperieur) const
{
    if (!msSuperieurCoutReduit.empty() && EqualNoCase(msSuperieurCoutReduit, sSuperieur))
        return mnCoutPAReduit;
    return mnCoutPA;
}

unsigned Pouvoir::GetCoutPP() const
{
    return mnCoutPP;
}

unsigned Pouvoir::GetCoutPAReduit() const
{
    return mnCoutPAReduit;
}

std::string Pouvoir::GetSuperieurCoutReduit() const
{
    return msSuperieurCoutReduit;
}

std::string Pouvoir::GetType() const
{
    return msType;
}

std::string Pouvoir::GetCondition() const
{
    return msCondition;
}

std::string Pouvoir::GetCamp() const
{
    return msCamp;
}

bool Pouvoir::EstInvariable() const
{
    return mbInvariable;
}

} // namespace vorlance
