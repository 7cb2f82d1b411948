/*
 * Condition met when the dossier's character holds a talent whose name matches the stored one
 * through EqualNoCase, by name alone.
 */
#include "model/ConditionTalentPsi.h"

#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/ITalent.h"
#include "recordfiles/StringTools.h"

namespace vorlance
{

ConditionTalentPsi::ConditionTalentPsi(const std::string& sTalent)
    : msTalent(sTalent)
{
}

ConditionTalentPsi::~ConditionTalentPsi() = default;

const std::string& ConditionTalentPsi::GetTalent() const
{
    return msTalent;
}

bool ConditionTalentPsi::EstRemplie(IDossier& dossier)
{
    // The dossier is non-const here, so on a Dossier this lookup calls the writing GetPersonnage
    // and the dossier counts as changed.
    const IPersonnage* pPersonnage = dossier.GetPersonnage();
    if (!pPersonnage)
        return false;
    for (const auto& entree : pPersonnage->GetTalents())
    {
        // Empty table entries are skipped, and the first match ends the walk.
        if (entree.second && EqualNoCase(entree.second->GetNom(), msTalent))
            return true;
    }
    return false;
}

} // namespace vorlance
