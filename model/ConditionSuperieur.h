#ifndef VORLANCE_CONDITIONSUPERIEUR_H
#define VORLANCE_CONDITIONSUPERIEUR_H

#include "model/ICondition.h"

#include <string>

namespace vorlance
{

// The dossier must serve this superior (case ignored).
class ConditionSuperieur : public ICondition
{
public:
    explicit ConditionSuperieur(const std::string& sSuperieur);
    ~ConditionSuperieur() override;

    bool EstRemplie(IDossier& dossier) override;
    const std::string& GetSuperieur() const;

private:
    std::string msSuperieur;
};

} // namespace vorlance

#endif
