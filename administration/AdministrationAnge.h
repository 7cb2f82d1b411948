#ifndef VORLANCE_ADMINISTRATIONANGE_H
#define VORLANCE_ADMINISTRATIONANGE_H

#include "administration/ABSAdministration.h"
#include "administration/InstanceUnique.h"

#include <string>

namespace vorlance
{

// The angels' administration: 100 PA for a new dossier, threshold modifier 3,
// powers of no faction offered, grade set by hand.
class AdministrationAnge : public ABSAdministration, public InstanceUnique<AdministrationAnge>
{
public:
    ~AdministrationAnge() override;

    void SaveBDDDossiers() override;
    void CreateDossier(const std::string& sNom) override;
    void SupprimerDossier(const std::string& sNom) override;
    void ChargerBDD() override;
    std::string GetNom() override;

private:
    AdministrationAnge();

    friend class InstanceUnique<AdministrationAnge>;
};

} // namespace vorlance

#endif
