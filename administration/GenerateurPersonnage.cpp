#include "administration/GenerateurPersonnage.h"

#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"
#include "administration/IAdministration.h"
#include "model/BornesNombres.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/IPouvoir.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/LectureNombres.h"
#include "recordfiles/StringTools.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace vorlance
{

namespace
{

const char* const FICHIER_TYPES = "BDD/TypesGen.dat";
const char* const FICHIER_SUPERIEURS = "BDD/SuperieursGen.dat";

// Both generation tables have seven columns.
const std::size_t NOMBRE_CHAMPS = 7;

// Columns of a type row.
const std::size_t TYPE_NOM = 0;
const std::size_t TYPE_CAMP = 1;
const std::size_t TYPE_CARACTERISTIQUES = 2;
const std::size_t TYPE_TALENTS_PRIMAIRES = 3;
const std::size_t TYPE_TALENTS_SECONDAIRES = 4;
const std::size_t TYPE_SUPERIEURS = 5;
const std::size_t TYPE_POUVOIRS = 6;

// Columns of a superior row.
const std::size_t SUP_NOM = 0;
const std::size_t SUP_CAMP = 1;
const std::size_t SUP_CARACTERISTIQUES = 2;
const std::size_t SUP_TALENTS_PRIMAIRES = 3;
const std::size_t SUP_TALENTS_SECONDAIRES = 4;
const std::size_t SUP_POUVOIRS = 5;
const std::size_t SUP_PP = 6;

// Draws run from 0 to 32767.
const long long ETENDUE_TIRAGE = 32768;

// While the character is being bought, it is judged at grade 3 and may spend
// freely; what is left is dropped at the end.
const int GRADE_GENERATION = 3;
const int PA_GENERATION = 1000;

// rand() scaled down to 15 bits, whatever RAND_MAX the library has.
int TirageStandard()
{
    return static_cast<int>(static_cast<long long>(std::rand()) * ETENDUE_TIRAGE
                            / (static_cast<long long>(RAND_MAX) + 1));
}

// A number of the generation tables (half-points, ranks or PP to buy, below
// zero to lower): leading blanks skipped, an optional sign, digits up to the
// first other character; 0 when there is none; within the range of the PP.
long long LireNombre(const std::string& sTexte)
{
    return LireEntierBorne(sTexte, -BORNE_PP_MAX, BORNE_PP_MAX);
}

// The size of a step, for a positive or negative number of the tables.
unsigned Pas(long long n)
{
    if (n < 0)
        n = n < -static_cast<long long>(UINT_MAX) ? static_cast<long long>(UINT_MAX) : -n;
    return n > static_cast<long long>(UINT_MAX) ? UINT_MAX : static_cast<unsigned>(n);
}

// The dossier's current character: each purchase writes a new copy back, so
// it is asked for afresh before every look.
IPersonnage& PersonnageCourant(IAdministration& administration, const std::string& sNom)
{
    IDossier* pDossier = administration.GetDossier(sNom);
    if (!pDossier)
        throw std::logic_error("Dossier introuvable");
    return *pDossier->GetPersonnage();
}

} // namespace

GenerateurPersonnage::GenerateurPersonnage(const std::string& sCamp, SourceTirage tirage)
    : msCamp(sCamp),
      mpTypes(new BDDParser(FICHIER_TYPES)),
      mpSuperieurs(new BDDParser(FICHIER_SUPERIEURS)),
      moTirage(tirage ? tirage : SourceTirage(TirageStandard)),
      mnRetirages(0)
{
}

GenerateurPersonnage::~GenerateurPersonnage()
{
}

IAdministration& GenerateurPersonnage::AdministrationDuCamp() const
{
    if (EqualNoCase(msCamp, "Ange"))
        return *AdministrationAnge::GetInstance();
    if (EqualNoCase(msCamp, "Demon"))
        return *AdministrationDemon::GetInstance();
    if (EqualNoCase(msCamp, "Grec"))
        return *AdministrationGrec::GetInstance();
    if (EqualNoCase(msCamp, "Monstre"))
        return *AdministrationMonstre::GetInstance();
    if (EqualNoCase(msCamp, "Psi"))
        return *AdministrationPsi::GetInstance();
    if (EqualNoCase(msCamp, "Viking"))
        return *AdministrationViking::GetInstance();
    throw std::logic_error("Camp inconnu : " + msCamp);
}

void GenerateurPersonnage::Generer(const std::string& sType, std::string sNom)
{
    IAdministration& administration = AdministrationDuCamp();
    administration.CreateDossier(sNom);
    IDossier* pDossier = administration.GetDossier(sNom);
    if (!pDossier)
        throw std::logic_error("Dossier introuvable");

    // For a faction whose grade follows the PA, SetGrade recomputes it: the
    // 1000 PA put it at the top grade all the same.
    pDossier->SetGrade(GRADE_GENERATION);
    pDossier->AugmenterPA(PA_GENERATION);
    mnRetirages = 0;

    const unsigned nLignes = mpTypes->GetValidLineCount();
    for (unsigned nLigne = 0; nLigne < nLignes; ++nLigne)
    {
        const std::vector<std::string> vChamps = mpTypes->GetLineValues(nLigne);
        if (vChamps.size() != NOMBRE_CHAMPS || !EqualNoCase(vChamps[TYPE_NOM], sType)
            || !EqualNoCase(vChamps[TYPE_CAMP], msCamp))
            continue;

        const std::string sSuperieur = TirerAuHasard(vChamps[TYPE_SUPERIEURS]);
        pDossier->SetSuperieur(sSuperieur);
        AppliquerSuperieur(sSuperieur, administration, sNom);
        AppliquerListeCaracteristiques(administration, vChamps[TYPE_CARACTERISTIQUES], sNom);
        AppliquerListeTalents(vChamps[TYPE_TALENTS_PRIMAIRES], sNom, administration);
        AppliquerListeTalents(vChamps[TYPE_TALENTS_SECONDAIRES], sNom, administration);
        // Two power choices per type.
        TirerPouvoirs(vChamps[TYPE_POUVOIRS], sNom, administration);
        TirerPouvoirs(vChamps[TYPE_POUVOIRS], sNom, administration);
    }

    // Unspent points are not kept. SetGrade comes first so that a grade
    // following the PA ends as what the purchases alone give.
    pDossier->SetGrade(0);
    pDossier->DiminuerPA(pDossier->GetPA());
    pDossier->DiminuerPASecondaire(pDossier->GetPASecondaire());
}

std::string GenerateurPersonnage::TirerAuHasard(const std::string& sListe)
{
    const std::vector<std::string> vPieces = TokenizeString(sListe, ",");
    if (vPieces.empty())
        return std::string();

    long long nTirage = moTirage();
    if (nTirage < 0)
        nTirage = 0;
    if (nTirage >= ETENDUE_TIRAGE)
        nTirage = ETENDUE_TIRAGE - 1;
    const long long nPieces = static_cast<long long>(vPieces.size());
    const long long nIndex = static_cast<long long>(static_cast<double>(nTirage * nPieces) / ETENDUE_TIRAGE);
    return vPieces[static_cast<std::size_t>(nIndex < nPieces ? nIndex : nPieces - 1)];
}

void GenerateurPersonnage::AppliquerSuperieur(const std::string& sSuperieur, IAdministration& administration,
                                              const std::string& sNom)
{
    const unsigned nLignes = mpSuperieurs->GetValidLineCount();
    for (unsigned nLigne = 0; nLigne < nLignes; ++nLigne)
    {
        const std::vector<std::string> vChamps = mpSuperieurs->GetLineValues(nLigne);
        if (vChamps.size() != NOMBRE_CHAMPS || !EqualNoCase(vChamps[SUP_NOM], sSuperieur)
            || !EqualNoCase(vChamps[SUP_CAMP], msCamp))
            continue;

        AppliquerListeCaracteristiques(administration, vChamps[SUP_CARACTERISTIQUES], sNom);
        AppliquerListeTalents(vChamps[SUP_TALENTS_PRIMAIRES], sNom, administration);
        AppliquerListeTalents(vChamps[SUP_TALENTS_SECONDAIRES], sNom, administration);
        AppliquerListePouvoirs(administration, vChamps[SUP_POUVOIRS], sNom);
        const long long nPP = LireNombre(vChamps[SUP_PP]);
        if (nPP > 0)
            administration.AugmenterPP(sNom, Pas(nPP));
    }
}

// "Force:3,Agilite:-1": a positive number of half-points raises, a negative
// one lowers.
void GenerateurPersonnage::AppliquerListeCaracteristiques(IAdministration& administration, const std::string& sListe,
                                                          const std::string& sNom)
{
    for (const std::string& sEntree : TokenizeString(sListe, ","))
    {
        const std::vector<std::string> vParties = TokenizeString(sEntree, ":");
        if (vParties.size() < 2)
            continue;
        const long long nValeur = LireNombre(vParties[1]);
        if (nValeur > 0)
            administration.AugmenterCaracteristique(sNom, Pas(nValeur), vParties[0]);
        else if (nValeur < 0)
            administration.DiminuerCaracteristique(sNom, Pas(nValeur), vParties[0]);
    }
}

// "Epee:3,Course": the talent is acquired when missing, then raised by the
// number of ranks given.
void GenerateurPersonnage::AppliquerListeTalents(const std::string& sListe, const std::string& sNom,
                                                 IAdministration& administration)
{
    for (const std::string& sEntree : TokenizeString(sListe, ","))
    {
        const std::vector<std::string> vParties = TokenizeString(sEntree, ":");
        // An empty entry names no talent.
        if (vParties.empty() || vParties[0].empty())
            continue;
        const std::string& sTalent = vParties[0];
        if (!PersonnageCourant(administration, sNom).ChercherTalent(sTalent))
            administration.AjouterTalent(sNom, sTalent);
        // A negative count is a mistake in the table, not a sale.
        const long long nRangs = vParties.size() >= 2 ? LireNombre(vParties[1]) : 0;
        if (nRangs > 0)
            administration.AugmenterTalent(sNom, Pas(nRangs), sTalent);
    }
}

// A power named once is acquired; named again, it gains two ranks.
void GenerateurPersonnage::AppliquerListePouvoirs(IAdministration& administration, const std::string& sListe,
                                                  const std::string& sNom)
{
    for (const std::string& sPouvoir : TokenizeString(sListe, ","))
    {
        if (sPouvoir.empty())
            continue;
        if (!PersonnageCourant(administration, sNom).ChercherPouvoir(sPouvoir))
            administration.AjouterPouvoir(sNom, sPouvoir);
        else
            administration.AugmenterPouvoir(sNom, 2, sPouvoir);
    }
}

// "Aura|PP:2,Foudre": one choice is drawn; each item of it is a power to
// acquire or raise by two ranks, or PP to buy. An invariable power already
// held cannot grow, so another choice is drawn in its place; the redraws of a
// run are bounded, for a table whose every choice leads to such a power would
// otherwise never end.
void GenerateurPersonnage::TirerPouvoirs(const std::string& sChoix, const std::string& sNom,
                                         IAdministration& administration)
{
    const std::string sGroupe = TirerAuHasard(sChoix);
    for (const std::string& sElement : TokenizeString(sGroupe, "|"))
    {
        if (sElement.find("PP:") != std::string::npos)
        {
            const long long nPP = LireNombre(sElement.substr(sElement.find(':') + 1));
            if (nPP > 0)
                administration.AugmenterPP(sNom, Pas(nPP));
            continue;
        }
        if (sElement.empty())
            continue;

        const IPouvoir* pPouvoir = PersonnageCourant(administration, sNom).ChercherPouvoir(sElement);
        if (!pPouvoir)
            administration.AjouterPouvoir(sNom, sElement);
        else if (!pPouvoir->EstInvariable())
            administration.AugmenterPouvoir(sNom, 2, sElement);
        else if (mnRetirages < NombreMaxRetirages)
        {
            ++mnRetirages;
            TirerPouvoirs(sChoix, sNom, administration);
        }
    }
}

} // namespace vorlance
