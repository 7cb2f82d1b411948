#include "model/Talent.h"

#include "recordfiles/StringTools.h"

#include <stdexcept>

namespace vorlance
{

Talent::Talent(const std::string& sNom, const std::string& sCaracteristique,
               const std::string& sPrincipal, const std::vector<std::string>& vSuperieurs,
               bool bSecondaire, bool bInvariable, bool bGenerique, bool bPsi)
    : mnRangs(0),
      mnRangBase(0),
      msNom(sNom),
      msCaracteristique(sCaracteristique),
      msPrincipal(sPrincipal),
      mvSuperieurs(vSuperieurs),
      mbSecondaire(bSecondaire),
      mbGenerique(bGenerique),
      mbInvariable(bInvariable),
      mbPsi(bPsi)
{
}

// The source's own secondary flag is what EstSecondaire answers for an
// empty superior; the bought ranks are what lies above its base.
Talent::Talent(const ITalent& source)
    : mnRangs(source.GetRang() - source.GetRangBase()),
      mnRangBase(source.GetRangBase()),
      msNom(source.GetNom()),
      msCaracteristique(source.GetCaracteristique()),
      msPrincipal(source.GetTalentPrincipal()),
      mvSuperieurs(source.GetSuperieurs()),
      mbSecondaire(source.EstSecondaire("")),
      mbGenerique(source.EstGenerique()),
      mbInvariable(source.EstInvariable()),
      mbPsi(source.EstPsi())
{
}

Talent::~Talent() = default;

std::string Talent::GetNom() const
{
    return msNom;
}

void Talent::SetNom(const std::string& sNom)
{
    msNom = sNom;
}

unsigned Talent::GetRang() const
{
    return mnRangBase + mnRangs;
}

void Talent::SetRang(unsigned nRang)
{
    mnRangs = nRang;
}

void Talent::AugmenterRang(unsigned nRang)
{
    mnRangs += nRang;
}

void Talent::DiminuerRang(unsigned nRang)
{
    // Only the bought ranks can be taken back, never the base.
    if (nRang > mnRangs)
        throw std::logic_error("nRang > mnRangs");
    mnRangs -= nRang;
}

bool Talent::EstSecondaire(const std::string& sSuperieur) const
{
    // A primary talent counts as secondary for the superiors it lists.
    for (const std::string& sListe : mvSuperieurs)
    {
        if (sListe.empty())
            continue;
        if (EqualNoCase(sSuperieur, sListe))
            return true;
    }
    return mbSecondaire;
}

std::string Talent::GetTalentPrincipal() const
{
    return msPrincipal;
}

std::vector<std::string> Talent::GetSuperieurs() const
{
    return mvSuperieurs;
}

std::string Talent::GetCaracteristique() const
{
    return msCaracteristique;
}

unsigned Talent::GetRangBase() const
{
    return mnRangBase;
}

void Talent::SetRangBase(unsigned nRang)
{
    // Even with a weak characteristic a talent starts at level 1.
    mnRangBase = nRang < 2 ? 2 : nRang;
}

bool Talent::EstInvariable() const
{
    return mbInvariable;
}

bool Talent::EstGenerique() const
{
    return mbGenerique;
}

bool Talent::EstPsi() const
{
    return mbPsi;
}

} // namespace vorlance
