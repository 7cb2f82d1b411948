/*
 * Sets up the angels' faction: the constructor reads the catalogues before the dossiers, which
 * resolve their talents and powers in them; creation, saving and deletion go through the shared
 * rules.
 */
#include "administration/AdministrationAnge.h"

#include "model/Dossier.h"
#include "model/Personnage.h"

#include <memory>

namespace vorlance
{

AdministrationAnge::AdministrationAnge()
{
    ChargerBDD();
    ChargerDossiers();
}

AdministrationAnge::~AdministrationAnge() = default;

void AdministrationAnge::SaveBDDDossiers()
{
    SauverDossiers();
}

void AdministrationAnge::CreateDossier(const std::string& sNom)
{
    RefuserDossierExistant(sNom);
    Personnage personnage(sNom, 3.0f);
    // Held by unique_ptr until AjouterNouveauDossier owns it, so a throw from SetGrade does not
    // leak the dossier.
    std::unique_ptr<Dossier> pDossier(new Dossier(100, personnage));
    pDossier->SetGrade(0);
    AjouterNouveauDossier(sNom, pDossier.release());
}

void AdministrationAnge::SupprimerDossier(const std::string& sNom)
{
    EffacerEtSupprimerDossier(sNom);
}

void AdministrationAnge::ChargerBDD()
{
    ChargerCatalogues(true, false);
}

std::string AdministrationAnge::GetNom()
{
    return "Ange";
}

} // namespace vorlance
