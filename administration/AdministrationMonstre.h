#ifndef VORLANCE_ADMINISTRATIONMONSTRE_H
#define VORLANCE_ADMINISTRATIONMONSTRE_H

#include "administration/ABSAdministration.h"
#include "administration/InstanceUnique.h"

#include <string>

namespace vorlance
{

// The monsters' administration: 60 PA for a new dossier, threshold modifier
// 1.5, grade computed from the PA, powers of no faction offered, and a
// constant 10000 for every maximum (the no-limit mode changes nothing).
class AdministrationMonstre : public ABSAdministration, public InstanceUnique<AdministrationMonstre>
{
public:
    ~AdministrationMonstre() override;

    void SaveBDDDossiers() override;
    void CreateDossier(const std::string& sNom) override;
    void SupprimerDossier(const std::string& sNom) override;
    void ChargerBDD() override;
    std::string GetNom() override;

    unsigned NiveauMaxTalent(unsigned nGrade, const std::string& sType) override;
    unsigned NiveauMaxPouvoir(unsigned nGrade) override;
    unsigned NiveauMaxCaracteristique(unsigned nGrade, const std::string& sCaracteristique) override;
    unsigned PPMax(unsigned nGrade) override;

private:
    AdministrationMonstre();

    friend class InstanceUnique<AdministrationMonstre>;
};

} // namespace vorlance

#endif
