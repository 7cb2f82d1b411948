#ifndef VORLANCE_ADMINISTRATIONDEMON_H
#define VORLANCE_ADMINISTRATIONDEMON_H

#include "administration/ABSAdministration.h"
#include "administration/InstanceUnique.h"

#include <string>

namespace vorlance
{

// The demons' administration: 80 PA for a new dossier, threshold modifier 2,
// powers of no faction offered, grade set by hand.
class AdministrationDemon : public ABSAdministration, public InstanceUnique<AdministrationDemon>
{
public:
    ~AdministrationDemon() override;

    void SaveBDDDossiers() override;
    void CreateDossier(const std::string& sNom) override;
    void SupprimerDossier(const std::string& sNom) override;
    void ChargerBDD() override;
    std::string GetNom() override;

private:
    AdministrationDemon();

    friend class InstanceUnique<AdministrationDemon>;
};

} // namespace vorlance

#endif
