#ifndef VORLANCE_CONDITIONPP_H
#define VORLANCE_CONDITIONPP_H

#include "model/ICondition.h"

namespace vorlance
{

// The character needs at least this many PP.
class ConditionPP : public ICondition
{
public:
    explicit ConditionPP(unsigned nPP);
    ~ConditionPP() override;

    bool EstRemplie(IDossier& dossier) override;
    unsigned GetPPRequis() const;

private:
    unsigned mnPP;
};

} // namespace vorlance

#endif
