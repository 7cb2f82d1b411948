/*
 * Greek gods' faction: the constructor reads catalogues without powers of no faction, asks that
 * loaded dossiers get their grade from the PA, then reads the dossiers, which must come last to
 * see both. Maxima come from per-grade tables through MaximumParGrade.
 */
#include "administration/AdministrationGrec.h"

#include "model/Dossier.h"
#include "model/Personnage.h"

#include <memory>

namespace vorlance
{

AdministrationGrec::AdministrationGrec()
{
    ChargerBDD();
    // The automatic grade is not kept in the dossier file.
    AjusterAuChargement(true);
    ChargerDossiers();
}

AdministrationGrec::~AdministrationGrec() = default;

void AdministrationGrec::SaveBDDDossiers()
{
    SauverDossiers();
}

void AdministrationGrec::CreateDossier(const std::string& sNom)
{
    RefuserDossierExistant(sNom);
    Personnage personnage(sNom, 1.5f);
    std::unique_ptr<Dossier> pDossier(new Dossier(60, personnage));
    pDossier->SetGradeAutomatique(true);
    pDossier->SetGrade(0);
    AjouterNouveauDossier(sNom, pDossier.release());
}

void AdministrationGrec::SupprimerDossier(const std::string& sNom)
{
    EffacerEtSupprimerDossier(sNom);
}

void AdministrationGrec::ChargerBDD()
{
    ChargerCatalogues(false, false);
}

std::string AdministrationGrec::GetNom()
{
    return "Grec";
}

unsigned AdministrationGrec::NiveauMaxTalent(unsigned nGrade, const std::string&)
{
    // Grade 0 or 1 gives 15, grade 2 gives 17, grade 3 gives 19, grade 4 and above fall back to 9;
    // no-limit mode gives 100000.
    return MaximumParGrade(nGrade, {15, 15, 17, 19}, 9);
}

unsigned AdministrationGrec::NiveauMaxPouvoir(unsigned nGrade)
{
    // Past grade 3 the power maximum is 0.
    return MaximumParGrade(nGrade, {7, 7, 11, 13}, 0);
}

unsigned AdministrationGrec::NiveauMaxCaracteristique(unsigned nGrade, const std::string&)
{
    return MaximumParGrade(nGrade, {11, 11, 13, 13}, 7);
}

unsigned AdministrationGrec::PPMax(unsigned nGrade)
{
    return MaximumParGrade(nGrade, {15, 20, 30, 40}, 0);
}

} // namespace vorlance
