/*
 * Conditions joined by "and", held by raw pointer, owned from the moment they are added and
 * deleted one by one in the destructor.
 */
#include "model/ChaineDeCondition.h"

#include <memory>

namespace vorlance
{

ChaineDeCondition::ChaineDeCondition() = default;

ChaineDeCondition::~ChaineDeCondition()
{
    for (ICondition* pCondition : mvConditions)
        delete pCondition;
}

void ChaineDeCondition::AjouterCondition(ICondition* pCondition)
{
    // Should the list fail to grow, the condition handed over is not lost.
    std::unique_ptr<ICondition> garde(pCondition);
    // If push_back throws, garde still deletes the condition; once it is stored, release leaves
    // ownership to the vector.
    mvConditions.push_back(pCondition);
    garde.release();
}

std::size_t ChaineDeCondition::GetNombreConditions() const
{
    return mvConditions.size();
}

ICondition* ChaineDeCondition::GetCondition(std::size_t nIndice) const
{
    return mvConditions.at(nIndice);
}

bool ChaineDeCondition::EstRemplie(IDossier& dossier)
{
    for (ICondition* pCondition : mvConditions)
    {
        // Null members are skipped and so count as holding; with no members the loop never runs
        // and the chain holds.
        if (pCondition && !pCondition->EstRemplie(dossier))
            return false;
    }
    return true;
}

} // namespace vorlance
