/*
 * Condition that every dossier meets, whatever it holds.
 */
#include "model/NoCondition.h"

namespace vorlance
{

NoCondition::NoCondition() = default;

NoCondition::~NoCondition() = default;

bool NoCondition::EstRemplie(IDossier& /*dossier*/)
{
    return true;
}

} // namespace vorlance
