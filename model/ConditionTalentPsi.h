#ifndef VORLANCE_CONDITIONTALENTPSI_H
#define VORLANCE_CONDITIONTALENTPSI_H

#include "model/ICondition.h"

#include <string>

namespace vorlance
{

// The character must hold a talent of this name (case ignored), psionic or
// not.
class ConditionTalentPsi : public ICondition
{
public:
    explicit ConditionTalentPsi(const std::string& sTalent);
    ~ConditionTalentPsi() override;

    bool EstRemplie(IDossier& dossier) override;
    const std::string& GetTalent() const;

private:
    std::string msTalent;
};

} // namespace vorlance

#endif
