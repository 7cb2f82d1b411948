#ifndef VORLANCE_CONDITIONFACTORY_H
#define VORLANCE_CONDITIONFACTORY_H

#include <string>

namespace vorlance
{

class ICondition;

// Turns the condition text of a power into a condition object. "|" joins
// clauses that must all hold; a clause is "keyword:value" with the keywords
// Superieur, PP, Pouvoir and TalentPsi (case ignored). Malformed clauses hold
// always. The caller owns and deletes what is returned.
class ConditionFactory
{
public:
    virtual ~ConditionFactory();

    ICondition* CreerCondition(const std::string& sTexte) const;
    ICondition* CreerConditionSimple(const std::string& sClause) const;
};

// The one factory of the process. An administration creates it when it is
// null and keeps a copy of the pointer; every administration destroyed deletes
// it and clears the pointer, so the next administration creates a new one.
extern ConditionFactory* gpConditionFactory;

} // namespace vorlance

#endif
