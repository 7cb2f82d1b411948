/*
 * A minimum of PP that holds when the character's PP reach it: 6 required against 6 held holds.
 */
#include "model/ConditionPP.h"

#include "model/IDossier.h"
#include "model/IPersonnage.h"

namespace vorlance
{

ConditionPP::ConditionPP(unsigned nPP)
    : mnPP(nPP)
{
}

ConditionPP::~ConditionPP() = default;

unsigned ConditionPP::GetPPRequis() const
{
    return mnPP;
}

bool ConditionPP::EstRemplie(IDossier& dossier)
{
    const IPersonnage* pPersonnage = dossier.GetPersonnage();
    // A dossier without a character fails.
    if (!pPersonnage)
        return false;
    return mnPP <= pPersonnage->GetPP();
}

} // namespace vorlance
