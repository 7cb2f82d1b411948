#include "model/Talent.h"

#include "recordfiles/StringTools.h"

#include <stdexcept>
#include <utility>

namespace vorlance
{

Talent::Talent(const std::string& sNom, const std::string& sCaracteristique,
               const std::string& sPrincipal, const std::vector<std::string>& vSuperieurs,
               bool bSecondaire, bool bInvariable, bool bGenerique, bool bPsi)
    : mnRangs(0),
      mnRangBase(0),
      mpDescription(std::make_shared<const Description>(
          Description{sNom, sCaracteristique, sPrincipal, vSuperieurs, bSecondaire, bGenerique, bInvariable, bPsi}))
{
}

// The source's own secondary flag is what EstSecondaire answers for an
// empty superior; the bought ranks are what lies above its base. A copy of a
// Talent shares its description: thousands of characters hold the same
// catalogue entries.
Talent::Talent(const ITalent& source)
    : mnRangs(source.GetRang() - source.GetRangBase()),
      mnRangBase(source.GetRangBase())
{
    const Talent* pTalent = dynamic_cast<const Talent*>(&source);
    if (pTalent)
        mpDescription = pTalent->mpDescription;
    else
        mpDescription = std::make_shared<const Description>(
            Description{source.GetNom(), source.GetCaracteristique(), source.GetTalentPrincipal(),
                        source.GetSuperieurs(), source.EstSecondaire(""), source.EstGenerique(),
                        source.EstInvariable(), source.EstPsi()});
}

Talent::~Talent() = default;

std::string Talent::GetNom() const
{
    return mpDescription->msNom;
}

void Talent::SetNom(const std::string& sNom)
{
    // The other holders of the description keep the old name.
    Description description(*mpDescription);
    description.msNom = sNom;
    mpDescription = std::make_shared<const Description>(std::move(description));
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
    for (const std::string& sListe : mpDescription->mvSuperieurs)
    {
        if (sListe.empty())
            continue;
        if (EqualNoCase(sSuperieur, sListe))
            return true;
    }
    return mpDescription->mbSecondaire;
}

std::string Talent::GetTalentPrincipal() const
{
    return mpDescription->msPrincipal;
}

std::vector<std::string> Talent::GetSuperieurs() const
{
    return mpDescription->mvSuperieurs;
}

std::string Talent::GetCaracteristique() const
{
    return mpDescription->msCaracteristique;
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
    return mpDescription->mbInvariable;
}

bool Talent::EstGenerique() const
{
    return mpDescription->mbGenerique;
}

bool Talent::EstPsi() const
{
    return mpDescription->mbPsi;
}

} // namespace vorlance
