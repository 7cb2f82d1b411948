#ifndef VORLANCE_CONDITIONEXPLIQUEE_H
#define VORLANCE_CONDITIONEXPLIQUEE_H

#include <string>

namespace vorlance
{

class ConditionFactory;
class ICondition;
class IDossier;

// Which clauses of a power's condition the dossier fails, each with what the
// character has instead: "Condition non remplie : PP 7 (le personnage a 4 PP)".
// Several failing clauses of a chain are all named, joined by " ; ". Empty
// when the condition holds.
std::string ConditionNonRemplie(const ConditionFactory& fabrique, const std::string& sCondition, IDossier& dossier);

// The failing clauses of one condition object, without the leading words:
// "PP 7 (le personnage a 4 PP)"; empty when it holds.
std::string ClausesNonRemplies(ICondition& condition, IDossier& dossier);

} // namespace vorlance

#endif
