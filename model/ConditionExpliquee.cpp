/*
 * Explains why a condition fails: ClausesNonRemplies first asks the condition itself, and when it
 * fails either walks a chain member by member or describes the single clause by its concrete type.
 * ConditionNonRemplie builds the condition from its text through the factory and adds the leading
 * words. Both give an empty string when the condition holds.
 */
#include "model/ConditionExpliquee.h"

#include "model/ChaineDeCondition.h"
#include "model/ConditionFactory.h"
#include "model/ConditionPP.h"
#include "model/ConditionPouvoir.h"
#include "model/ConditionSuperieur.h"
#include "model/ConditionTalentPsi.h"
#include "model/ICondition.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"

#include <memory>

namespace vorlance
{

namespace
{

void Ajouter(std::string& sListe, const std::string& sClause)
{
    // Members that hold give an empty string and are left out, so no stray separator appears.
    if (sClause.empty())
        return;
    if (!sListe.empty())
        sListe += " ; ";
    sListe += sClause;
}

// One failing clause, with the character's side of it.
std::string DecrireClause(ICondition& condition, IDossier& dossier)
{
    const IPersonnage* pPersonnage = dossier.GetPersonnage();
    // Each known kind is tried in turn by dynamic_cast; a kind that matches none is named
    // "condition inconnue".
    if (const ConditionPP* pPP = dynamic_cast<const ConditionPP*>(&condition))
        return "PP " + std::to_string(pPP->GetPPRequis())
               + (pPersonnage ? " (le personnage a " + std::to_string(pPersonnage->GetPP()) + " PP)"
                              : " (pas de personnage)");
    if (const ConditionSuperieur* pSuperieur = dynamic_cast<const ConditionSuperieur*>(&condition))
    {
        const std::string sSert = dossier.GetSuperieur();
        return "Superieur " + pSuperieur->GetSuperieur()
               + (sSert.empty() ? " (le personnage n'a pas de supérieur)" : " (le personnage sert " + sSert + ")");
    }
    if (const ConditionPouvoir* pPouvoir = dynamic_cast<const ConditionPouvoir*>(&condition))
        return "Pouvoir " + pPouvoir->GetPouvoir() + " (le personnage ne l'a pas)";
    if (const ConditionTalentPsi* pTalent = dynamic_cast<const ConditionTalentPsi*>(&condition))
        return "TalentPsi " + pTalent->GetTalent() + " (le personnage ne l'a pas)";
    return "condition inconnue";
}

} // namespace

std::string ClausesNonRemplies(ICondition& condition, IDossier& dossier)
{
    if (condition.EstRemplie(dossier))
        return std::string();
    // A chain names each member that fails, not only the first.
    if (const ChaineDeCondition* pChaine = dynamic_cast<const ChaineDeCondition*>(&condition))
    {
        std::string sListe;
        // Each member goes through the recursive call, so a nested chain is flattened into the
        // same list: for "PP:7|Pouvoir:Vol" with 4 PP and no Vol, the list is "PP 7 (le personnage
        // a 4 PP) ; Pouvoir Vol (le personnage ne l'a pas)".
        for (std::size_t i = 0; i < pChaine->GetNombreConditions(); ++i)
            if (ICondition* pMembre = pChaine->GetCondition(i))
                Ajouter(sListe, ClausesNonRemplies(*pMembre, dossier));
        return sListe;
    }
    return DecrireClause(condition, dossier);
}

std::string ConditionNonRemplie(const ConditionFactory& fabrique, const std::string& sCondition, IDossier& dossier)
{
    // The condition is built afresh from its text and deleted when the function returns.
    std::unique_ptr<ICondition> pCondition(fabrique.CreerCondition(sCondition));
    const std::string sClauses = ClausesNonRemplies(*pCondition, dossier);
    return sClauses.empty() ? sClauses : "Condition non remplie : " + sClauses;
}

} // namespace vorlance
