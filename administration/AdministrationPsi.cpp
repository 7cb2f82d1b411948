#include "administration/AdministrationPsi.h"

#include "administration/RaisonsRefus.h"
#include "model/DossierPsi.h"
#include "model/Personnage.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"
#include "recordfiles/StringTools.h"

#include <memory>
#include <stdexcept>

namespace vorlance
{

namespace
{

// The talent a psionic power grows from: the value of the first clause of its
// condition ("TalentPsi:Telepathie|PP:3" names Telepathie), when the character
// holds a talent of exactly that name.
const ITalent* TalentAssocie(const Personnage& personnage, const IPouvoir& pouvoir)
{
    std::vector<std::string> vClauses = TokenizeString(pouvoir.GetCondition(), "|");
    if (vClauses.empty())
        return nullptr;
    std::vector<std::string> vParties = TokenizeString(vClauses[0], ":");
    if (vParties.size() < 2)
        return nullptr;
    return personnage.ChercherTalent(vParties[1]);
}

} // namespace

AdministrationPsi::AdministrationPsi()
{
    ChargerBDD();
    ChargerDossiers();
}

AdministrationPsi::~AdministrationPsi() = default;

void AdministrationPsi::SaveBDDDossiers()
{
    SauverDossiers();
}

void AdministrationPsi::CreateDossier(const std::string& sNom)
{
    RefuserDossierExistant(sNom);
    Personnage personnage(sNom, 1.0f);
    std::unique_ptr<DossierPsi> pDossier(new DossierPsi(40, personnage));
    pDossier->SetGrade(0);
    AjouterNouveauDossier(sNom, pDossier.release());
}

void AdministrationPsi::SupprimerDossier(const std::string& sNom)
{
    EffacerEtSupprimerDossier(sNom);
}

void AdministrationPsi::ChargerBDD()
{
    ChargerCatalogues(false, true);
}

std::string AdministrationPsi::GetNom()
{
    return "Psi";
}

// Psionic talents grow with the grade; the others stay at 4.5.
unsigned AdministrationPsi::NiveauMaxTalent(unsigned nGrade, const std::string& sType)
{
    if (EqualNoCase(sType, "Psi"))
        return MaximumParGrade(nGrade, {5, 7, 9, 11, 13}, 9);
    return MaximumParGrade(nGrade, {}, 9);
}

unsigned AdministrationPsi::NiveauMaxPouvoir(unsigned nGrade)
{
    return MaximumParGrade(nGrade, {5, 7, 9, 11, 13}, 0);
}

// Only the mind grows: Volonte, Presence and Foi; the body stays at 3.5.
unsigned AdministrationPsi::NiveauMaxCaracteristique(unsigned nGrade, const std::string& sCaracteristique)
{
    if (EqualNoCase(sCaracteristique, "Volonte") || EqualNoCase(sCaracteristique, "Presence")
        || EqualNoCase(sCaracteristique, "Foi"))
        return MaximumParGrade(nGrade, {7, 7, 9, 11, 13}, 7);
    return MaximumParGrade(nGrade, {}, 7);
}

unsigned AdministrationPsi::PPMax(unsigned nGrade)
{
    return MaximumParGrade(nGrade, {10, 15, 20, 25, 30}, 0);
}

std::string AdministrationPsi::MessageTalentInconnu(const std::string&)
{
    return "L'administration ne connait pas ce talent";
}

std::string AdministrationPsi::MessagePouvoirInconnu(const std::string&)
{
    return "L'administration ne connait pas ce pouvoir";
}

bool AdministrationPsi::TalentsDepassentMaximum(Personnage& copie, const std::string& sCaracteristique, int nGrade)
{
    const unsigned nGradeNonSigne = static_cast<unsigned>(nGrade);
    const unsigned nMax = NiveauMaxTalent(nGradeNonSigne, "");
    const unsigned nMaxPsi = NiveauMaxTalent(nGradeNonSigne, "Psi");
    return copie.RecalculerTalents(sCaracteristique, nMax, nMaxPsi);
}

// A psionic power never outgrows its talent. A power whose talent the
// character does not hold (its condition names none, or the talent was
// removed) has nothing to grow from: it cannot be raised.
bool AdministrationPsi::PouvoirBorne(Personnage& copie, IPouvoir& pouvoir, unsigned n)
{
    const ITalent* pTalent = TalentAssocie(copie, pouvoir);
    if (!pTalent)
    {
        Refuser(RaisonSansTalentAssocie(pouvoir.GetNom()));
        return true;
    }
    if (static_cast<unsigned long long>(pouvoir.GetRang()) + n > pTalent->GetRang())
    {
        Refuser(RaisonTalentAssocieAtteint(pouvoir.GetNom(), pTalent->GetNom(), pTalent->GetRang()));
        return true;
    }
    return false;
}

// A talent may not go under the powers that grow from it.
void AdministrationPsi::VerifierBaisseTalentPrimaire(Personnage& copie, ITalent& talent, unsigned nRangApres)
{
    for (const auto& entree : copie.GetPouvoirs())
    {
        if (!entree.second)
            continue;
        const ITalent* pTalent = TalentAssocie(copie, *entree.second);
        if (pTalent && EqualNoCase(pTalent->GetNom(), talent.GetNom()) && entree.second->GetRang() > nRangApres)
            throw std::logic_error("Un de vos pouvoir psionnique a un rang qui devient superieur a celui du talent "
                                   "associe. Cette action est donc annulee");
    }
}

} // namespace vorlance
