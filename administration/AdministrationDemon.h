#ifndef VORLANCE_ADMINISTRATIONDEMON_H
#define VORLANCE_ADMINISTRATIONDEMON_H

#include "administration/ABSAdministration.h"

#include <string>

namespace vorlance
{

// The demons' administration: 80 PA for a new dossier, threshold modifier 2,
// powers of no faction offered, grade set by hand.
class AdministrationDemon : public ABSAdministration
{
public:
    // The single instance, created (catalogues and dossiers loaded) on the
    // first call.
    static AdministrationDemon* GetInstance();
    // Destroys the single instance when it exists.
    static void DetruireInstance();

    ~AdministrationDemon() override;

    void SaveBDDDossiers() override;
    void CreateDossier(const std::string& sNom) override;
    void SupprimerDossier(const std::string& sNom) override;
    void ChargerBDD() override;
    std::string GetNom() override;

private:
    AdministrationDemon();

    static AdministrationDemon* mpInstance;
};

} // namespace vorlance

#endif
