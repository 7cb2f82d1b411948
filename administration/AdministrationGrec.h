#ifndef VORLANCE_ADMINISTRATIONGREC_H
#define VORLANCE_ADMINISTRATIONGREC_H

#include "administration/ABSAdministration.h"

#include <string>

namespace vorlance
{

// The Greek gods' administration: 60 PA for a new dossier, threshold modifier
// 1.5, grade computed from the PA, no power of no faction, maxima of their own.
class AdministrationGrec : public ABSAdministration
{
public:
    // The single instance, created (catalogues and dossiers loaded) on the
    // first call.
    static AdministrationGrec* GetInstance();
    // Destroys the single instance when it exists.
    static void DetruireInstance();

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

    static AdministrationGrec* mpInstance;
};

} // namespace vorlance

#endif
