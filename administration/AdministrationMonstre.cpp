/*
 * Monsters' faction: catalogues with powers of no faction, dossiers graded from their PA on every
 * load, new dossiers of 60 PA with threshold modifier 1.5. Each maximum is a flat 10000 that does
 * not go through MaximumParGrade, so the grade argument is ignored.
 */
#include "administration/AdministrationMonstre.h"

#include "model/Dossier.h"
#include "model/Personnage.h"

#include <memory>

namespace vorlance
{

AdministrationMonstre::AdministrationMonstre()
{
    ChargerBDD();
    // The automatic grade is not kept in the dossier file.
    AjusterAuChargement(true);
    ChargerDossiers();
}

AdministrationMonstre::~AdministrationMonstre() = default;

void AdministrationMonstre::SaveBDDDossiers()
{
    SauverDossiers();
}

void AdministrationMonstre::CreateDossier(const std::string& sNom)
{
    RefuserDossierExistant(sNom);
    Personnage personnage(sNom, 1.5f);
    // The unique_ptr frees the dossier if either setter throws before AjouterNouveauDossier takes
    // ownership.
    std::unique_ptr<Dossier> pDossier(new Dossier(60, personnage));
    pDossier->SetGradeAutomatique(true);
    pDossier->SetGrade(0);
    AjouterNouveauDossier(sNom, pDossier.release());
}

void AdministrationMonstre::SupprimerDossier(const std::string& sNom)
{
    EffacerEtSupprimerDossier(sNom);
}

void AdministrationMonstre::ChargerBDD()
{
    ChargerCatalogues(true, false);
}

std::string AdministrationMonstre::GetNom()
{
    return "Monstre";
}

// Monsters have a fixed ceiling; the no-limit mode does not apply to them.
unsigned AdministrationMonstre::NiveauMaxTalent(unsigned, const std::string&)
{
    return 10000;
}

unsigned AdministrationMonstre::NiveauMaxPouvoir(unsigned)
{
    return 10000;
}

unsigned AdministrationMonstre::NiveauMaxCaracteristique(unsigned, const std::string&)
{
    return 10000;
}

unsigned AdministrationMonstre::PPMax(unsigned)
{
    // Same ceiling for PP, so grade 0 and grade 10 both allow 10000.
    return 10000;
}

} // namespace vorlance
