#ifndef VORLANCE_ADMINISTRATIONGREC_H
#define VORLANCE_ADMINISTRATIONGREC_H

#include "administration/ABSAdministration.h"
#include "administration/InstanceUnique.h"

#include <string>

namespace vorlance
{

// The Greek gods' administration: 60 PA for a new dossier, threshold modifier
// 1.5, grade computed from the PA, no power of no faction, maxima of their own.
class AdministrationGrec : public ABSAdministration, public InstanceUnique<AdministrationGrec>
{
public:
    ~AdministrationGrec() override;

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
    AdministrationGrec();

    friend class InstanceUnique<AdministrationGrec>;
};

} // namespace vorlance

#endif
