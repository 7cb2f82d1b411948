/*
 * Each Pouvoir pairs a rank of its own with a catalogue description that sits behind a shared
 * pointer to const. Copies made from another Pouvoir share that description, so only the rank
 * belongs to each copy. SetNom builds a new description rather than editing the shared one.
 * GetCoutPA picks the reduced price when the named superior matches the one the description
 * favours.
 */
#include "model/Pouvoir.h"

#include "recordfiles/StringTools.h"

#include <stdexcept>
#include <utility>

namespace vorlance
{

// The rank starts at 0. The reduced price is stored before the PP cost, which is not the order of
// the parameters.
Pouvoir::Pouvoir(const std::string& sNom, unsigned nCoutPA, unsigned nCoutPP, bool bInvariable,
                 const std::string& sType, const std::string& sSuperieurCoutReduit,
                 unsigned nCoutPAReduit, const std::string& sCamp, const std::string& sCondition)
    : mnRangs(0),
      mpDescription(std::make_shared<const Description>(Description{
          sNom, nCoutPA, nCoutPAReduit, nCoutPP, sSuperieurCoutReduit, sType, sCondition, sCamp, bInvariable}))
{
}

// GetCoutPA("") is always the normal price, whoever the favoured superior is.
// A copy of a Pouvoir shares its description: thousands of characters hold
// the same catalogue entries.
Pouvoir::Pouvoir(const IPouvoir& source)
    : mnRangs(source.GetRang())
{
    // Another kind of IPouvoir has no description to share, so one is rebuilt from its getters.
    const Pouvoir* pPouvoir = dynamic_cast<const Pouvoir*>(&source);
    if (pPouvoir)
        mpDescription = pPouvoir->mpDescription;
    else
        mpDescription = std::make_shared<const Description>(Description{
            source.GetNom(), source.GetCoutPA(""), source.GetCoutPAReduit(), source.GetCoutPP(),
            source.GetSuperieurCoutReduit(), source.GetType(), source.GetCondition(), source.GetCamp(),
            source.EstInvariable()});
}

Pouvoir::~Pouvoir() = default;

std::string Pouvoir::GetNom() const
{
    return mpDescription->msNom;
}

void Pouvoir::SetNom(const std::string& sNom)
{
    // The other holders of the description keep the old name.
    Description description(*mpDescription);
    description.msNom = sNom;
    mpDescription = std::make_shared<const Description>(std::move(description));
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
    // Without this check the unsigned subtraction would wrap: a rank of 2 reduced by 3 would
    // become a huge number.
    if (nRang > mnRangs)
        throw std::logic_error("nRang > mnRangs");
    mnRangs -= nRang;
}

unsigned Pouvoir::GetCoutPA(const std::string& sSuperieur) const
{
    const Description& description = *mpDescription;
    // An empty favoured superior means there is no discount at all. With "Mage" stored,
    // GetCoutPA("mage") returns the reduced price.
    if (!description.msSuperieurCoutReduit.empty() && EqualNoCase(description.msSuperieurCoutReduit, sSuperieur))
        return description.mnCoutPAReduit;
    return description.mnCoutPA;
}

unsigned Pouvoir::GetCoutPP() const
{
    return mpDescription->mnCoutPP;
}

unsigned Pouvoir::GetCoutPAReduit() const
{
    return mpDescription->mnCoutPAReduit;
}

std::string Pouvoir::GetSuperieurCoutReduit() const
{
    return mpDescription->msSuperieurCoutReduit;
}

std::string Pouvoir::GetType() const
{
    return mpDescription->msType;
}

std::string Pouvoir::GetCondition() const
{
    return mpDescription->msCondition;
}

std::string Pouvoir::GetCamp() const
{
    return mpDescription->msCamp;
}

bool Pouvoir::EstInvariable() const
{
    return mpDescription->mbInvariable;
}

} // namespace vorlance
