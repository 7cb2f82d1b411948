#include "model/ConditionPouvoir.h"

#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/IPouvoir.h"
#include "recordfiles/StringTools.h"

namespace vorlance
{

ConditionPouvoir::ConditionPouvoir(const std::string& sPouvoir)
    : msPouvoir(sPouvoir)
{
}

ConditionPouvoir::~ConditionPouvoir() = default;

const std::string& ConditionPouvoir::GetPouvoir() const
{
    return msPouvoir;
}

bool ConditionPouvoir::EstRemplie(IDossier& dossier)
{
    const IPersonnage* pPersonnage = dossier.GetPersonnage();
    if (!pPersonnage)
        return false;
    // The power's own name counts, not its key; a removed power leaves an
    // empty entry that must not satisfy the condition.
    for (const auto& entree : pPersonnage->GetPouvoirs())
    {
        if (entree.second && EqualNoCase(entree.second->GetNom(), msPouvoir))
            return true;
    }
    return false;
}

} // namespace vorlance
