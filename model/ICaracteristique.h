/*
 * Characteristic: a name joined to a rank counted in half levels.
 */
#ifndef VORLANCE_ICARACTERISTIQUE_H
#define VORLANCE_ICARACTERISTIQUE_H

#include "model/IIdentifiable.h"
#include "model/IGestionRangs.h"

namespace vorlance
{

class ICaracteristique : public IIdentifiable, public IGestionRangs
{
};

} // namespace vorlance

#endif
