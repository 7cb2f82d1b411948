/*
 * Demons' faction on top of the shared rules: the catalogues, with powers of no faction, are read
 * first, then the faction's dossiers against them; new dossiers start at grade 0.
 */
#include "administration/AdministrationDemon.h"

#include "model/Dossier.h"
#include "model/Personnage.h"

#include <memory>

namespace vorlance
{

AdministrationDemon::AdministrationDemon()
{
    ChargerBDD();
    ChargerDossiers();
}

AdministrationDemon::~AdministrationDemon() = default;

void AdministrationDemon::SaveBDDDossiers()
{
    SauverDossiers();
}

void AdministrationDemon::CreateDossier(const std::string& sNom)
{
    RefuserDossierExistant(sNom);
    Personnage personnage(sNom, 2.0f);
    // The unique_ptr deletes the dossier should SetGrade throw; release passes ownership only at
    // AjouterNouveauDossier.
    std::unique_ptr<Dossier> pDossier(new Dossier(80, personnage));
    pDossier->SetGrade(0);
    AjouterNouveauDossier(sNom, pDossier.release());
}

void AdministrationDemon::SupprimerDossier(const std::string& sNom)
{
    EffacerEtSupprimerDossier(sNom);
}

void AdministrationDemon::ChargerBDD()
{
    ChargerCatalogues(true, false);
}

std::string AdministrationDemon::GetNom()
{
    return "Demon";
}

} // namespace vorlance
