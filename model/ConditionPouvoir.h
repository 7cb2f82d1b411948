#ifndef VORLANCE_CONDITIONPOUVOIR_H
#define VORLANCE_CONDITIONPOUVOIR_H

#include "model/ICondition.h"

#include <string>

namespace vorlance
{

// The character must hold a power of this name (case ignored).
class ConditionPouvoir : public ICondition
{
public:
    explicit ConditionPouvoir(const std::string& sPouvoir);
    ~ConditionPouvoir() override;

    bool EstRemplie(IDossier& dossier) override;
    const std::string& GetPouvoir() const;

private:
    std::string msPouvoir;
};

} // namespace vorlance

#endif
