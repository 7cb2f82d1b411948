#ifndef VORLANCE_CHAINEDECONDITION_H
#define VORLANCE_CHAINEDECONDITION_H

#include "model/ICondition.h"

#include <cstddef>
#include <vector>

namespace vorlance
{

// Conditions joined by "and": all must hold; an empty chain holds. The chain
// owns its members and deletes them with itself.
class ChaineDeCondition : public ICondition
{
public:
    ChaineDeCondition();
    ChaineDeCondition(const ChaineDeCondition&) = delete;
    ChaineDeCondition& operator=(const ChaineDeCondition&) = delete;
    ~ChaineDeCondition() override;

    // Takes ownership of the condition (null is accepted and ignored by the
    // check).
    void AjouterCondition(ICondition* pCondition);
    std::size_t GetNombreConditions() const;
    // The member at that place, in the order added (may be null).
    ICondition* GetCondition(std::size_t nIndice) const;

    // Stops at the first member that fails.
    bool EstRemplie(IDossier& dossier) override;

private:
    std::vector<ICondition*> mvConditions;
};

} // namespace vorlance

#endif
