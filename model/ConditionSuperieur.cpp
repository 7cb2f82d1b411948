/*
 * Condition met when the dossier's superior matches the stored name through EqualNoCase; the name
 * is copied at construction and handed back unchanged.
 */
#include "model/ConditionSuperieur.h"

#include "model/IDossier.h"
#include "recordfiles/StringTools.h"

namespace vorlance
{

ConditionSuperieur::ConditionSuperieur(const std::string& sSuperieur)
    : msSuperieur(sSuperieur)
{
}

ConditionSuperieur::~ConditionSuperieur() = default;

const std::string& ConditionSuperieur::GetSuperieur() const
{
    return msSuperieur;
}

bool ConditionSuperieur::EstRemplie(IDossier& dossier)
{
    return EqualNoCase(dossier.GetSuperieur(), msSuperieur);
}

} // namespace vorlance
