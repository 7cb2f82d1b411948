#ifndef VORLANCE_NOCONDITION_H
#define VORLANCE_NOCONDITION_H

#include "model/ICondition.h"

namespace vorlance
{

// A power without condition, or a condition text that cannot be read.
class NoCondition : public ICondition
{
public:
    NoCondition();
    ~NoCondition() override;

    bool EstRemplie(IDossier& dossier) override;
};

} // namespace vorlance

#endif
