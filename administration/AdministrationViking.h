#ifndef VORLANCE_ADMINISTRATIONVIKING_H
#define VORLANCE_ADMINISTRATIONVIKING_H

#include "administration/ABSAdministration.h"
#include "administration/InstanceUnique.h"

#include <string>

namespace vorlance
{

// The Vikings' administration: 60 PA for a new dossier, threshold modifier
// 1.5, grade computed from the PA, no power of no faction, the Greek maxima,
// and no PP at all in this edition of the game.
class AdministrationViking : public ABSAdministration, public InstanceUnique<AdministrationViking>
{
public:
    ~AdministrationViking() override;

    void SaveBDDDossiers() override;
    void CreateDossier(const std::string& sNom) override;
    void SupprimerDossier(const std::string& sNom) override;
    void ChargerBDD() override;
    std::string GetNom() override;

    unsigned NiveauMaxTalent(unsigned nGrade, const std::string& sType) override;
    unsigned NiveauMaxPouvoir(unsigned nGrade) override;
    unsigned NiveauMaxCaracteristique(unsigned nGrade, const std::string& sCaracteristique) override;
    unsigned PPMax(unsigned nGrade) override;

    // Always refused: "Les vikings n'ont pas de PP dans l'edition 4".
    void AugmenterPP(std::string sDossier, unsigned n) override;
    void DiminuerPP(std::string sDossier, unsigned n) override;

private:
    AdministrationViking();

    friend class InstanceUnique<AdministrationViking>;
};

} // namespace vorlance

#endif
