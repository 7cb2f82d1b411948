/*
 * Builds the single Viking administration. The constructor reads the catalogues, then the
 * dossiers. A new dossier is a plain Dossier with 60 PA, a threshold modifier of 1.5, limits
 * switched off, and an automatic grade that starts at 0. Each maximum comes from MaximumParGrade,
 * with a four-entry table per grade. Every attempt to change the PP is refused.
 */
#include "administration/AdministrationViking.h"

#include "administration/RaisonsRefus.h"
#include "model/Dossier.h"
#include "model/Personnage.h"

#include <memory>
#include <stdexcept>

namespace vorlance
{

AdministrationViking::AdministrationViking()
{
    ChargerBDD();
    // Neither the automatic grade nor the missing PP are kept in the dossier
    // file.
    AjusterAuChargement(false);
    // Runs after AjusterAuChargement(false), so the dossiers are read with that setting.
    ChargerDossiers();
}

AdministrationViking::~AdministrationViking() = default;

void AdministrationViking::SaveBDDDossiers()
{
    SauverDossiers();
}

void AdministrationViking::CreateDossier(const std::string& sNom)
{
    RefuserDossierExistant(sNom);
    Personnage personnage(sNom, 1.5f);
    // Limits are switched off before the character is copied into the dossier.
    personnage.SetLimitesActives(false);
    std::unique_ptr<Dossier> pDossier(new Dossier(60, personnage));
    pDossier->SetGradeAutomatique(true);
    pDossier->SetGrade(0);
    AjouterNouveauDossier(sNom, pDossier.release());
}

void AdministrationViking::SupprimerDossier(const std::string& sNom)
{
    EffacerEtSupprimerDossier(sNom);
}

void AdministrationViking::ChargerBDD()
{
    ChargerCatalogues(false, false);
}

std::string AdministrationViking::GetNom()
{
    return "Viking";
}

unsigned AdministrationViking::NiveauMaxTalent(unsigned nGrade, const std::string&)
{
    return MaximumParGrade(nGrade, {15, 15, 17, 19}, 9);
}

unsigned AdministrationViking::NiveauMaxPouvoir(unsigned nGrade)
{
    return MaximumParGrade(nGrade, {7, 7, 11, 13}, 0);
}

unsigned AdministrationViking::NiveauMaxCaracteristique(unsigned nGrade, const std::string&)
{
    return MaximumParGrade(nGrade, {11, 11, 13, 13}, 7);
}

unsigned AdministrationViking::PPMax(unsigned nGrade)
{
    return MaximumParGrade(nGrade, {15, 20, 30, 40}, 0);
}

void AdministrationViking::AugmenterPP(std::string, unsigned)
{
    // The box says it; the status line says it too.
    Refuser(RaisonVikingsSansPP());
    // The refusal reason alone does not stop the caller; the throw cancels the action.
    throw std::logic_error("Les vikings n'ont pas de PP dans l'edition 4");
}

void AdministrationViking::DiminuerPP(std::string, unsigned)
{
    Refuser(RaisonVikingsSansPP());
    throw std::logic_error("Les vikings n'ont pas de PP dans l'edition 4");
}

} // namespace vorlance
