#ifndef VORLANCE_ADMINISTRATIONPSI_H
#define VORLANCE_ADMINISTRATIONPSI_H

#include "administration/ABSAdministration.h"
#include "administration/InstanceUnique.h"

#include <string>

namespace vorlance
{

// The psionics' administration: DossierPsi with 40 PA and grades 0 to 4,
// threshold modifier 1, powers of its own faction only, psionic talents.
// A psionic power may not outgrow the talent named by its condition, and a
// primary talent may not be lowered under the powers tied to it.
class AdministrationPsi : public ABSAdministration, public InstanceUnique<AdministrationPsi>
{
public:
    ~AdministrationPsi() override;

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
    AdministrationPsi();

    std::string MessageTalentInconnu(const std::string& sTalent) override;
    std::string MessagePouvoirInconnu(const std::string& sPouvoir) override;
    bool TalentsDepassentMaximum(Personnage& copie, const std::string& sCaracteristique, int nGrade) override;
    bool PouvoirBorne(Personnage& copie, IPouvoir& pouvoir, unsigned n) override;
    void VerifierBaisseTalentPrimaire(Personnage& copie, ITalent& talent, unsigned nRangApres) override;

    friend class InstanceUnique<AdministrationPsi>;
};

} // namespace vorlance

#endif
