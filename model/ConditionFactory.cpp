/*
 * Parses a power's condition text on two levels: CreerCondition cuts it at "|" and
 * CreerConditionSimple turns each clause into one condition object by its keyword, falling back to
 * NoCondition.
 */
#include "model/ConditionFactory.h"

#include "model/BornesNombres.h"
#include "model/ChaineDeCondition.h"
#include "model/ConditionPP.h"
#include "model/ConditionPouvoir.h"
#include "model/ConditionSuperieur.h"
#include "model/ConditionTalentPsi.h"
#include "model/NoCondition.h"
#include "recordfiles/LectureNombres.h"
#include "recordfiles/StringTools.h"

#include <memory>
#include <vector>

namespace vorlance
{

ConditionFactory* gpConditionFactory = nullptr;

ConditionFactory::~ConditionFactory() = default;

ICondition* ConditionFactory::CreerCondition(const std::string& sTexte) const
{
    std::vector<std::string> vClauses = TokenizeString(sTexte, "|");
    // No clause gives NoCondition; a single clause is returned alone, without a chain around it,
    // so "PP:6" gives a ConditionPP of 6.
    if (vClauses.empty())
        return new NoCondition();
    if (vClauses.size() == 1)
        return CreerConditionSimple(vClauses.front());

    // Held by unique_ptr while clauses are built, so if one throws, the chain and the members
    // already added are deleted; "TalentPsi:Telepathie|PP:3" gives a chain of two.
    std::unique_ptr<ChaineDeCondition> pChaine(new ChaineDeCondition());
    for (const std::string& sClause : vClauses)
        pChaine->AjouterCondition(CreerConditionSimple(sClause));
    return pChaine.release();
}

ICondition* ConditionFactory::CreerConditionSimple(const std::string& sClause) const
{
    std::vector<std::string> vMorceaux = TokenizeString(sClause, ":");
    // A clause must split into exactly a keyword and a value; anything else, such as a bare "PP",
    // becomes a condition that always holds.
    if (vMorceaux.size() != 2)
        return new NoCondition();

    const std::string& sMotCle = vMorceaux[0];
    const std::string& sValeur = vMorceaux[1];
    if (EqualNoCase(sMotCle, "Superieur"))
        return new ConditionSuperieur(sValeur);
    if (EqualNoCase(sMotCle, "PP"))
    {
        // Read as a stream would: blanks skipped, stops at the first
        // non-digit; nothing readable leaves 0, which everybody meets. Within
        // the range of the PP: a negative number asks for none.
        return new ConditionPP(static_cast<unsigned>(LireEntierBorne(sValeur, 0, BORNE_PP_MAX)));
    }
    if (EqualNoCase(sMotCle, "Pouvoir"))
        return new ConditionPouvoir(sValeur);
    if (EqualNoCase(sMotCle, "TalentPsi"))
        return new ConditionTalentPsi(sValeur);
    // An unknown keyword also gives a condition that always holds.
    return new NoCondition();
}

} // namespace vorlance
