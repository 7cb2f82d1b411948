/*
 * Keeps one administration's catalogues (powers, talents, superiors) and dossiers, and applies the
 * rules that spend and refund PA on a dossier's character; the administration's name serves as its
 * camp when files are read. Loading reads the three catalogue files first, then the dossiers. It
 * keeps a snapshot of the catalogue rows and of the saved dossiers, so that a reload from
 * identical rows can be skipped and unsaved changes can be found. Each buying or selling action
 * clears the last refusal, finds the dossier, works on a copy of its character and sets the copy
 * back only after its checks pass. A rule refusal is recorded with Refuser and read through
 * GetRaisonRefus; a broken precondition throws std::logic_error.
 */
#include "administration/ABSAdministration.h"

#include "administration/AvertissementsChargement.h"
#include "administration/BaseDeDonnees.h"
#include "administration/RaisonsRefus.h"
#include "model/BornesNombres.h"
#include "model/ConditionExpliquee.h"
#include "model/ConditionFactory.h"
#include "model/ICaracteristique.h"
#include "model/ICondition.h"
#include "model/IDossier.h"
#include "model/Personnage.h"
#include "model/Pouvoir.h"
#include "model/Talent.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/StringTools.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vorlance
{

namespace
{

// Returned for every maximum while the no-limit switch is on, so that no grade bound can be
// reached in practice.
const unsigned SANS_LIMITE = 100000;

// Who to tell when the talent bookkeeping goes wrong.
const char* const CONTACT_MAINTENANCE = "l'equipe de maintenance de Talmor";

// Deletes every owned value of a name-to-pointer table, then empties the table. The catalogues and
// the dossiers are both freed through it.
template <typename Table>
void Liberer(Table& table)
{
    for (auto& entree : table)
    {
        delete entree.second;
        entree.second = nullptr;
    }
    table.clear();
}

// The rows of a catalogue file, whole, for telling whether it changed.
void AjouterContenu(const BDDParser& parser, std::string& sContenu)
{
    // The prefix tells a failed read from a file that was read. The row count comes next, so a
    // failed read gives "!0" where an empty file gives "=0". A parser that read two rows adds
    // "=2", then one encoded line per row.
    sContenu += parser.LectureEchouee() ? "!" : "=";
    sContenu += std::to_string(parser.GetLignes().size());
    sContenu += '\n';
    for (const std::vector<std::string>& vLigne : parser.GetLignes())
    {
        sContenu += BDDParser::EncoderLigne(vLigne);
        sContenu += '\n';
    }
}

// Costs and steps are compared in 64 bits so that a large step can never wrap
// into an affordable price.
long long Entier(unsigned n)
{
    return static_cast<long long>(n);
}

// An amount of PA handed to a PA account, which saturates at its bounds.
int MontantPA(long long n)
{
    // The 64-bit amount is clamped to twice the PA bounds before it is narrowed to int, so the
    // cast never receives a value outside that range.
    return static_cast<int>(Borner(n, 2 * BORNE_PA_MIN, 2 * BORNE_PA_MAX));
}

// Converts PA into secondary PA (1 PA for 2, counted in PA Conv) until the
// dossier holds nBesoin secondary PA, or until its PA run out; true when it
// holds them. Converted points stay on the dossier either way: PA Conv lets
// them be turned back.
bool ConvertirPourSecondaires(IDossier& dossier, long long nBesoin)
{
    // Worked case: nBesoin 5 with 2 secondary PA held leaves nManque 3, so nNecessaires is (3 + 1)
    // / 2 = 2 PA. With 1 PA held, 1 is converted, the dossier ends with 4 secondary PA and false
    // is returned. With 3 PA held, 2 are converted, giving 6, and true is returned.
    const long long nManque = nBesoin - dossier.GetPASecondaire();
    if (nManque <= 0)
        return true;
    const long long nNecessaires = (nManque + 1) / 2;
    // A negative PA balance counts as 0, so it never turns into a negative conversion.
    const long long nConvertis = std::min(nNecessaires, std::max(0LL, static_cast<long long>(dossier.GetPA())));
    if (nConvertis > 0)
    {
        dossier.DiminuerPA(MontantPA(nConvertis));
        dossier.AugmenterPASecondaire(MontantPA(2 * nConvertis));
        dossier.AugmenterPAConv(MontantPA(2 * nConvertis));
    }
    return nConvertis == nNecessaires;
}

std::string TypeTalent(const ITalent& talent)
{
    // The only talent types this code tells apart are "Psi" and the empty string; NiveauMaxTalent
    // in this file takes the type without using it.
    return talent.EstPsi() ? "Psi" : "";
}

} // namespace

ABSAdministration::ABSAdministration()
    : mpConditionFactory(nullptr), mbNoLimit(false), mbAjusterChargement(false), mbLimitesActivesChargement(true)
{
    // The condition factory is shared through a global pointer and made by the first
    // administration that finds it missing.
    if (!gpConditionFactory)
        gpConditionFactory = new ConditionFactory();
    mpConditionFactory = gpConditionFactory;
}

ABSAdministration::~ABSAdministration()
{
    // The factory is shared by every administration; whichever goes first
    // takes it along, and the next one that needs it makes a new one.
    delete gpConditionFactory;
    gpConditionFactory = nullptr;
    mpConditionFactory = nullptr;
    // Dossiers are freed before the catalogues.
    LibererDossiers();
    LibererCatalogues();
}

// ---------------------------------------------------------------------------
// Data held

IDossier* ABSAdministration::GetDossier(const std::string& sNom)
{
    TableDossiers::const_iterator it = mmDossiers.find(sNom);
    // Null when no dossier has that name, or when its entry holds no object.
    return it == mmDossiers.end() ? nullptr : it->second;
}

TableDossiers& ABSAdministration::GetDossiers()
{
    // The table owns its pointers: whatever a caller puts in or takes out through this reference
    // becomes or stops being freed by LibererDossiers.
    return mmDossiers;
}

TablePouvoirs& ABSAdministration::GetPouvoirs()
{
    return mmPouvoirs;
}

TableTalents& ABSAdministration::GetTalents()
{
    return mmTalents;
}

std::vector<std::string>& ABSAdministration::GetSuperieurs()
{
    return mvSuperieurs;
}

void ABSAdministration::SetNoLimit(bool bNoLimit)
{
    mbNoLimit = bNoLimit;
}

bool ABSAdministration::IsNoLimit()
{
    return mbNoLimit;
}

std::string ABSAdministration::GetRaisonRefus()
{
    return msRaisonRefus;
}

std::vector<std::string> ABSAdministration::GetAvertissementsChargement()
{
    // A copy: the list is rebuilt by each call to MettreAJourAvertissements.
    return mvAvertissementsChargement;
}

void ABSAdministration::Refuser(const std::string& sRaison)
{
    // Only the last reason is kept; each action clears it first, so after an action an empty
    // reason means nothing was refused.
    msRaisonRefus = sRaison;
}

void ABSAdministration::OublierRefus()
{
    msRaisonRefus.clear();
}

void ABSAdministration::LibererCatalogues()
{
    Liberer(mmPouvoirs);
    Liberer(mmTalents);
    // Superiors are plain names, so there is nothing to delete.
    mvSuperieurs.clear();
}

void ABSAdministration::LibererDossiers()
{
    Liberer(mmDossiers);
}

ConditionFactory& ABSAdministration::GetConditionFactory()
{
    // The global is read again on each call: when another administration's destructor has deleted
    // the factory, a new one is made here and this object's pointer follows it.
    if (!gpConditionFactory)
        gpConditionFactory = new ConditionFactory();
    mpConditionFactory = gpConditionFactory;
    return *mpConditionFactory;
}

// ---------------------------------------------------------------------------
// Databases

void ABSAdministration::ChargerCatalogues(bool bPouvoirsSansCamp, bool bTalentsPsi)
{
    LibererCatalogues();
    // All three files are opened before any table is filled. The power and superior tables take
    // the camp name; bPouvoirsSansCamp and bTalentsPsi are passed on as they are.
    std::unique_ptr<BDDParser> pPouvoirs(OuvrirBDD(gsFichierPouvoirs));
    std::unique_ptr<BDDParser> pSuperieurs(OuvrirBDD(gsFichierSuperieurs));
    std::unique_ptr<BDDParser> pTalents(OuvrirBDD(gsFichierTalents));
    const std::string sCamp = GetNom();
    mmPouvoirs = ChargerBDDPouvoirs(pPouvoirs.get(), sCamp, bPouvoirsSansCamp);
    mmTalents = ChargerBDDTalents(pTalents.get(), bTalentsPsi);
    mvSuperieurs = ChargerBDDSuperieurs(pSuperieurs.get(), sCamp);
    // An empty state string means the catalogue file gave nothing to report;
    // MettreAJourAvertissements turns a non-empty state into a warning.
    msEtatTalents = EtatCatalogueTalents(*pTalents);
    msEtatPouvoirs = EtatCataloguePouvoirs(*pPouvoirs);
    // Rebuilt from the talent rows, then the power rows. RechargerDossiers compares this snapshot
    // with the one taken when the dossiers were read.
    msFichiersCatalogues.clear();
    AjouterContenu(*pTalents, msFichiersCatalogues);
    AjouterContenu(*pPouvoirs, msFichiersCatalogues);
    MettreAJourAvertissements();
}

void ABSAdministration::ChargerDossiers()
{
    ChargerDossiers(nullptr);
}

void ABSAdministration::ChargerDossiers(const std::vector<std::vector<std::string>>* pLignes)
{
    LibererDossiers();
    mvNomsEnDouble.clear();
    EmpreintesLues lues;
    // With rows given, the dossiers come from those rows, as written by the editor; otherwise from
    // the dossier file. Names found more than once are collected for the warnings either way.
    mmDossiers = pLignes ? ChargerBDDDossiers(GetNom(), *pLignes, &mvNomsEnDouble, &lues)
                         : ChargerBDDDossiers(GetNom(), &mvNomsEnDouble, &lues);
    // Records which catalogue contents these dossiers were read against, so that a later catalogue
    // reload forces the dossiers to be read again.
    msFichiersCataloguesDossiers = msFichiersCatalogues;
    if (mbAjusterChargement)
        AjusterDossiersCharges();
    // Adjusted first: the dossiers as read and adjusted are the saved state.
    mEtatEnregistre.Memoriser(mmDossiers, GetNom(), lues);
    MettreAJourAvertissements();
}

void ABSAdministration::MettreAJourAvertissements()
{
    mvAvertissementsChargement.clear();
    std::size_t nTalentsInconnus = 0;
    std::size_t nPouvoirsInconnus = 0;
    // Counts every unknown entry of every dossier, so one talent missing from the catalogue and
    // held by three dossiers counts 3.
    for (const auto& entree : mmDossiers)
    {
        if (!entree.second)
            continue;
        // An entry the catalogue has gained since the dossier was read is no
        // longer worth a word.
        for (const EntreeInconnue& talent : entree.second->GetTalentsInconnus())
            nTalentsInconnus += mmTalents.count(talent.sNom) ? 0 : 1;
        for (const EntreeInconnue& pouvoir : entree.second->GetPouvoirsInconnus())
            nPouvoirsInconnus += mmPouvoirs.count(pouvoir.sNom) ? 0 : 1;
    }
    // One warning at most per catalogue. When its file has a state to report, that warning also
    // carries the unknown count; otherwise a warning is made only when some entries are unknown.
    if (!msEtatTalents.empty())
        mvAvertissementsChargement.push_back(
            AvertissementCatalogue(gsFichierTalents, msEtatTalents, "talents", nTalentsInconnus));
    else if (nTalentsInconnus > 0)
        mvAvertissementsChargement.push_back(
            AvertissementEntreesInconnues(gsFichierTalents, "talent", nTalentsInconnus));
    if (!msEtatPouvoirs.empty())
        mvAvertissementsChargement.push_back(
            AvertissementCatalogue(gsFichierPouvoirs, msEtatPouvoirs, "pouvoirs", nPouvoirsInconnus));
    else if (nPouvoirsInconnus > 0)
        mvAvertissementsChargement.push_back(
            AvertissementEntreesInconnues(gsFichierPouvoirs, "pouvoir", nPouvoirsInconnus));
    if (!mvNomsEnDouble.empty())
        mvAvertissementsChargement.push_back(AvertissementNomsEnDouble(gsFichierDossiers, mvNomsEnDouble));
}

void ABSAdministration::RechargerDossiers()
{
    ChargerDossiers(nullptr);
}

void ABSAdministration::RechargerDossiers(const std::vector<std::vector<std::string>>& vLignes)
{
    // Reading the same rows again would give the same dossiers: with
    // 10 000 of them, that is most of the cost of the editor's save.
    if (mvNomsEnDouble.empty() && msFichiersCataloguesDossiers == msFichiersCatalogues
        && mEtatEnregistre.LignesCommeEnregistrees(vLignes, GetNom()) && !ModificationsNonEnregistrees())
        return;
    ChargerDossiers(&vLignes);
}

bool ABSAdministration::ModificationsNonEnregistrees()
{
    // Compares the dossiers held now with the state remembered at the last load or save.
    return mEtatEnregistre.Modifications(mmDossiers);
}

void ABSAdministration::AjusterAuChargement(bool bLimitesActives)
{
    // Takes effect at the next ChargerDossiers and stays on for every later load; nothing here
    // turns it off.
    mbAjusterChargement = true;
    mbLimitesActivesChargement = bLimitesActives;
}

void ABSAdministration::AjusterDossiersCharges()
{
    for (auto& entree : mmDossiers)
    {
        if (!entree.second)
            continue;
        IDossier& dossier = *entree.second;
        // The character is copied and set back, with limits off when asked, so that every loaded
        // dossier goes through SetPersonnage once.
        Personnage copie(*dossier.GetPersonnage());
        if (!mbLimitesActivesChargement)
            copie.SetLimitesActives(false);
        dossier.SetPersonnage(copie);
        // From now on the grade follows the PA; the grade read stays until
        // the first change.
        dossier.SetGradeAutomatique(true);
    }
}

void ABSAdministration::RefuserDossierExistant(const std::string& sNom)
{
    if (GetDossier(sNom))
        throw std::logic_error("Ce dossier existe deja");
}

void ABSAdministration::AjouterNouveauDossier(const std::string& sNom, IDossier* pDossier)
{
    // Ownership is taken before the check, so that when the name already exists and the check
    // throws, the new dossier is deleted rather than lost.
    std::unique_ptr<IDossier> pPossede(pDossier);
    RefuserDossierExistant(sNom);
    mmDossiers[sNom] = pPossede.release();
}

void ABSAdministration::SauverDossiers()
{
    std::vector<std::string> vNoms;
    std::vector<IDossier*> vDossiers;
    // Names and dossiers are kept in two parallel vectors of the same order, skipping empty
    // entries, so that the rows written can be matched back to their names.
    for (const auto& entree : mmDossiers)
    {
        if (!entree.second)
            continue;
        vNoms.push_back(entree.first);
        vDossiers.push_back(entree.second);
    }
    std::vector<std::vector<std::string>> vEcrites = vorlance::SauverDossiers(vDossiers, GetNom());
    // The rows just written are the state on disk: making them a second time
    // cost about a tenth of saving 10 000 dossiers.
    mEtatEnregistre.MemoriserEcrites(vNoms, vDossiers, vEcrites, GetNom());
}

void ABSAdministration::EffacerEtSupprimerDossier(const std::string& sNom)
{
    TableDossiers::iterator it = mmDossiers.find(sNom);
    // An unknown name, or one without a dossier, is ignored.
    if (it == mmDossiers.end() || !it->second)
        return;
    // Erased on disk first: if that fails the dossier is still here to save.
    EffacerDossier(*it->second, GetNom());
    // The file no longer holds it: nothing of it is left to save.
    mEtatEnregistre.Oublier(sNom, it->second);
    delete it->second;
    mmDossiers.erase(it);
}

// ---------------------------------------------------------------------------
// Lookups shared by the rules

IDossier& ABSAdministration::TrouverDossier(const std::string& sNom)
{
    IDossier* pDossier = GetDossier(sNom);
    // Every action calls this first, so a missing dossier throws before any refusal is recorded.
    if (!pDossier)
        throw std::logic_error("Dossier introuvable");
    return *pDossier;
}

ITalent& ABSAdministration::TrouverTalentCatalogue(const std::string& sTalent)
{
    TableTalents::const_iterator it = mmTalents.find(sTalent);
    if (it == mmTalents.end() || !it->second)
        throw std::logic_error(MessageTalentInconnu(sTalent));
    return *it->second;
}

IPouvoir& ABSAdministration::TrouverPouvoirCatalogue(const std::string& sPouvoir)
{
    TablePouvoirs::const_iterator it = mmPouvoirs.find(sPouvoir);
    if (it == mmPouvoirs.end() || !it->second)
        throw std::logic_error(MessagePouvoirInconnu(sPouvoir));
    return *it->second;
}

std::string ABSAdministration::MessageTalentInconnu(const std::string& sTalent)
{
    return "L'administration ne connait pas ce talent\n" + sTalent;
}

std::string ABSAdministration::MessagePouvoirInconnu(const std::string& sPouvoir)
{
    return "L'administration ne connait pas ce pouvoir\n" + sPouvoir;
}

bool ABSAdministration::TalentsDepassentMaximum(Personnage& copie, const std::string& sCaracteristique, int nGrade)
{
    // The empty type gives the plain talent maximum for the grade. Whether a talent passes it is
    // left to CaracteristiqueModifiee on the copy.
    return copie.CaracteristiqueModifiee(sCaracteristique, NiveauMaxTalent(static_cast<unsigned>(nGrade), ""));
}

bool ABSAdministration::PouvoirBorne(Personnage&, IPouvoir&, unsigned)
{
    // Here no power is bounded beyond the grade maximum, so AugmenterPouvoir goes on.
    return false;
}

// Here lowering a primary talent meets no further rule.
void ABSAdministration::VerifierBaisseTalentPrimaire(Personnage&, ITalent&, unsigned)
{
}

// ---------------------------------------------------------------------------
// Maxima

unsigned ABSAdministration::MaximumParGrade(unsigned nGrade, std::initializer_list<unsigned> valeurs, unsigned nAutre)
{
    // The no-limit switch is checked before the table.
    if (IsNoLimit())
        return SANS_LIMITE;
    // The grade indexes the list. Grade 2 of the talent list {15, 17, 19, 21} gives 19; grade 4 or
    // more gives nAutre, 9. A negative grade, cast to unsigned by the callers, becomes a large
    // value and also gets nAutre.
    if (nGrade < valeurs.size())
        return *(valeurs.begin() + nGrade);
    return nAutre;
}

unsigned ABSAdministration::NiveauMaxTalent(unsigned nGrade, const std::string&)
{
    return MaximumParGrade(nGrade, {15, 17, 19, 21}, 9);
}

unsigned ABSAdministration::NiveauMaxPouvoir(unsigned nGrade)
{
    return MaximumParGrade(nGrade, {5, 9, 13, 17}, 0);
}

unsigned ABSAdministration::NiveauMaxCaracteristique(unsigned nGrade, const std::string&)
{
    // Characteristic ranks count half points, as DemiPoints in the refusal shows: 11 is 5.5 at
    // grades 0 and 1.
    return MaximumParGrade(nGrade, {11, 11, 13, 15}, 7);
}

unsigned ABSAdministration::PPMax(unsigned nGrade)
{
    return MaximumParGrade(nGrade, {15, 25, 40, 60}, 0);
}

// ---------------------------------------------------------------------------
// Characteristics and PP: 2 PA per half point, 1 PA per PP.

void ABSAdministration::AugmenterCaracteristique(std::string sDossier, unsigned n, std::string sCaracteristique)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    // Worked case: raising by 3 half points costs 6 PA. The cost is in 64 bits, so a huge n is
    // refused for lack of PA rather than wrapping.
    const long long nCout = 2 * Entier(n);
    if (dossier.GetPA() < nCout)
        return Refuser(RaisonPAInsuffisants(nCout, dossier.GetPA()));
    Personnage copie(*dossier.GetPersonnage());
    ICaracteristique* pCaracteristique = copie.ChercherCaracteristique(sCaracteristique);
    if (!pCaracteristique)
        return Refuser(RaisonCaracteristiqueInconnue(sCaracteristique));
    const unsigned nMax = NiveauMaxCaracteristique(static_cast<unsigned>(dossier.GetGrade()), pCaracteristique->GetNom());
    // At grade 0 a rank of 10 plus 3 gives 13, over 11: refused, and no PA is spent.
    if (Entier(pCaracteristique->GetRang()) + Entier(n) > Entier(nMax))
        return Refuser(RaisonMaximumGrade(dossier.GetGrade(), pCaracteristique->GetNom(), DemiPoints(nMax)));
    pCaracteristique->AugmenterRang(n);
    // A talent's base follows its characteristic and may now pass the
    // grade's maximum: then nothing is bought.
    if (TalentsDepassentMaximum(copie, sCaracteristique, dossier.GetGrade()))
        throw std::logic_error(
            "L'augmentation de cette caracteristique a fait depasser le niveau maximum d'un de vos talents");
    // PA are taken only after the talent check, so a throw leaves both the PA and the character as
    // they were.
    dossier.DiminuerPA(MontantPA(nCout));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::DiminuerCaracteristique(std::string sDossier, unsigned n, std::string sCaracteristique)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    const long long nRemboursement = 2 * Entier(n);
    Personnage copie(*dossier.GetPersonnage());
    ICaracteristique* pCaracteristique = copie.ChercherCaracteristique(sCaracteristique);
    if (!pCaracteristique)
        return Refuser(RaisonCaracteristiqueInconnue(sCaracteristique));
    // Never below 1.0. Unsigned on purpose: a step larger than the value is
    // refused by the rank itself ("nRang > mnRangs").
    if (pCaracteristique->GetRang() - n < 2)
        return Refuser(RaisonMinimumCaracteristique(pCaracteristique->GetNom()));
    pCaracteristique->DiminuerRang(n);
    // Lowering can only lower talent bases: a talent above its maximum here
    // means the bookkeeping is broken.
    if (TalentsDepassentMaximum(copie, sCaracteristique, dossier.GetGrade()))
        throw std::logic_error(std::string("Erreur de calcul avec les talents, SVP contacter ") + CONTACT_MAINTENANCE
                               + " pour notifier ce bug");
    // The refund is the same 2 PA per half point the rise cost.
    dossier.AugmenterPA(MontantPA(nRemboursement));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::AugmenterPP(std::string sDossier, unsigned n)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    Personnage copie(*dossier.GetPersonnage());
    const long long nPA = dossier.GetPA();
    const long long nPP = copie.GetPP();
    const long long nMax = PPMax(static_cast<unsigned>(dossier.GetGrade()));
    // The grade maximum is checked before the PA, so a request over both bounds is refused for the
    // maximum.
    if (nPP + Entier(n) > nMax)
        return Refuser(RaisonMaximumPP(dossier.GetGrade(), nMax));
    if (Entier(n) > nPA)
        return Refuser(RaisonPAInsuffisants(Entier(n), nPA));
    // Bought PP go into the character's PP bonus, 1 PA each.
    copie.AugmenterBonusPP(static_cast<int>(n));
    dossier.DiminuerPA(MontantPA(n));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::DiminuerPP(std::string sDossier, unsigned n)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    Personnage copie(*dossier.GetPersonnage());
    const ICaracteristique* pVolonte = copie.ChercherCaracteristique("Volonte");
    const ICaracteristique* pFoi = copie.ChercherCaracteristique("Foi");
    // Worked case: Volonte 6 and Foi 4 give a base of 5. With 8 PP, selling 4 gives 8 - 5 - 4 =
    // -1, so it is refused with 3 bought PP reported. A missing characteristic counts 0.
    const unsigned nBase = ((pVolonte ? pVolonte->GetRang() : 0) + (pFoi ? pFoi->GetRang() : 0)) / 2;
    // Only the PP bought on top of (Volonte + Foi) / 2 can be sold.
    if (Entier(copie.GetPP()) - Entier(nBase) - Entier(n) < 0)
        return Refuser(RaisonPPAchetesInsuffisants(Entier(n), Entier(copie.GetPP()) - Entier(nBase)));
    copie.DiminuerBonusPP(static_cast<int>(n));
    dossier.AugmenterPA(MontantPA(n));
    dossier.SetPersonnage(copie);
}

// ---------------------------------------------------------------------------
// Talents. A primary talent costs 1 PA a rank and each rank bought grants 1
// secondary PA; a secondary talent costs 1 secondary PA a rank, PA being
// converted (1 PA for 2 secondary PA, counted in PA Conv) when they run short.

void ABSAdministration::AjouterTalent(std::string sDossier, std::string sTalent)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    ITalent& catalogue = TrouverTalentCatalogue(sTalent);
    Personnage copie(*dossier.GetPersonnage());
    // Owning the talent already is a precondition broken by the caller, so it throws rather than
    // refuses.
    if (copie.ChercherTalent(sTalent))
        throw std::logic_error("Ce personnage possede deja ce talent");

    Talent nouveau(catalogue);
    // A new talent starts at rank 0, with a base taken from half its characteristic's rank: a
    // characteristic at 7 gives base 3. The base is 2 when the characteristic is not found.
    nouveau.SetRang(0);
    const ICaracteristique* pCaracteristique = copie.ChercherCaracteristique(nouveau.GetCaracteristique());
    nouveau.SetRangBase(pCaracteristique ? pCaracteristique->GetRang() / 2 : 2);

    // An invariable talent costs one secondary PA, converted from a PA when
    // none is left.
    if (nouveau.EstInvariable())
    {
        if (dossier.GetPASecondaire() > 0)
            dossier.DiminuerPASecondaire(1);
        else if (dossier.GetPA() > 0)
        {
            // One PA converts to 2 secondary PA and one is spent at once, so the dossier ends with
            // 1 secondary PA more and PA Conv rises by 2.
            dossier.DiminuerPA(1);
            dossier.AugmenterPASecondaire(1);
            dossier.AugmenterPAConv(2);
        }
        else
            return Refuser(RaisonPASecondairesInsuffisants(1, dossier.GetPASecondaire()));
    }
    copie.AjouterTalent(nouveau);
    dossier.SetPersonnage(copie);
}

void ABSAdministration::AugmenterTalent(std::string sDossier, unsigned n, std::string sTalent)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    // Called only for its throw: a talent missing from the catalogue cannot be raised, even if the
    // character holds it.
    TrouverTalentCatalogue(sTalent);
    Personnage copie(*dossier.GetPersonnage());
    ITalent* pTalent = copie.ChercherTalent(sTalent);
    if (!pTalent)
        throw std::logic_error("Ce personnage ne possede pas ce talent");
    if (pTalent->EstInvariable())
        return Refuser(RaisonTalentInvariable());

    // A generic talent never passes any of its specialisations.
    if (pTalent->EstGenerique())
    {
        bool bSpecialite = false;
        // Specialisations are found by a case-insensitive match of their main talent name. Worked
        // case: generic rank 5, a specialisation at 7, n = 3: 8 passes 7 and it throws.
        for (const auto& entree : copie.GetTalents())
        {
            if (!entree.second || !EqualNoCase(entree.second->GetTalentPrincipal(), pTalent->GetNom()))
                continue;
            bSpecialite = true;
            if (Entier(pTalent->GetRang()) + Entier(n) > Entier(entree.second->GetRang()))
                throw std::logic_error(
                    "Le niveau d'un talent generique ne peut pas depasser le niveau de sa specialite");
        }
        if (!bSpecialite)
            throw std::logic_error(
                "Le niveau d'un talent generique ne peut pas augmenter sans choisir une specialitee");
    }

    // Whether a talent is secondary depends on the dossier's superior, so the same talent can cost
    // PA in one dossier and secondary PA in another.
    if (!pTalent->EstSecondaire(dossier.GetSuperieur()))
        AugmenterTalentPrimaire(dossier, n, sTalent);
    else
        AugmenterTalentSecondaire(dossier, n, sTalent);
}

void ABSAdministration::AugmenterTalentPrimaire(IDossier& dossier, unsigned n, const std::string& sTalent)
{
    Personnage copie(*dossier.GetPersonnage());
    // The caller has already checked that the character holds this talent.
    ITalent& talent = *copie.ChercherTalent(sTalent);
    // The PA check comes before the maximum check, so a request failing both is refused for PA.
    if (dossier.GetPA() < Entier(n))
        return Refuser(RaisonPAInsuffisants(Entier(n), dossier.GetPA()));
    const unsigned nMax = NiveauMaxTalent(static_cast<unsigned>(dossier.GetGrade()), TypeTalent(talent));
    if (Entier(talent.GetRang()) + Entier(n) > Entier(nMax))
        return Refuser(RaisonMaximumGrade(dossier.GetGrade(), talent.GetNom(), std::to_string(nMax)));
    talent.AugmenterRang(n);
    dossier.AugmenterPASecondaire(MontantPA(n));
    dossier.DiminuerPA(MontantPA(n));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::AugmenterTalentSecondaire(IDossier& dossier, unsigned n, const std::string& sTalent)
{
    Personnage copie(*dossier.GetPersonnage());
    ITalent& talent = *copie.ChercherTalent(sTalent);
    // Conversion runs before the maximum check, so when the maximum then refuses, the PA already
    // converted stay converted on the dossier.
    if (!ConvertirPourSecondaires(dossier, Entier(n)))
        return Refuser(RaisonPASecondairesInsuffisants(Entier(n), dossier.GetPASecondaire()));
    const unsigned nMax = NiveauMaxTalent(static_cast<unsigned>(dossier.GetGrade()), TypeTalent(talent));
    if (Entier(talent.GetRang()) + Entier(n) > Entier(nMax))
        return Refuser(RaisonMaximumGrade(dossier.GetGrade(), talent.GetNom(), std::to_string(nMax)));
    talent.AugmenterRang(n);
    // ConvertirPourSecondaires returned true, so the dossier holds at least n secondary PA here.
    dossier.DiminuerPASecondaire(MontantPA(n));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::DiminuerTalent(std::string sDossier, unsigned n, std::string sTalent)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    TrouverTalentCatalogue(sTalent);
    Personnage copie(*dossier.GetPersonnage());
    ITalent* pTalent = copie.ChercherTalent(sTalent);
    if (!pTalent)
        throw std::logic_error("Ce personnage ne possede pas ce talent");
    if (pTalent->EstInvariable())
        return Refuser(RaisonTalentInvariable());

    // A specialisation never goes under its generic talent.
    const std::string sPrincipal = pTalent->GetTalentPrincipal();
    if (!sPrincipal.empty())
    {
        const ITalent* pGenerique = copie.ChercherTalent(sPrincipal);
        // Worked case: a specialisation at 8 lowered by 3 gives 5. With its generic talent at 6
        // and a base of 3, 6 is above 5 and it throws. A result under the base is left to the
        // base-rank refusal further on.
        const long long nApres = Entier(pTalent->GetRang()) - Entier(n);
        if (pGenerique && nApres >= Entier(pTalent->GetRangBase()) && Entier(pGenerique->GetRang()) > nApres)
            throw std::logic_error(
                "Le niveau d'un talent specialise ne peut pas descendre sous le niveau de son talent generique");
    }

    if (!pTalent->EstSecondaire(dossier.GetSuperieur()))
        DiminuerTalentPrimaire(dossier, n, sTalent);
    else
        DiminuerTalentSecondaire(dossier, n, sTalent);
}

void ABSAdministration::DiminuerTalentPrimaire(IDossier& dossier, unsigned n, const std::string& sTalent)
{
    Personnage copie(*dossier.GetPersonnage());
    ITalent& talent = *copie.ChercherTalent(sTalent);
    // No talent goes below its base rank.
    if (Entier(talent.GetRang()) - Entier(n) < Entier(talent.GetRangBase()))
        return Refuser(RaisonRangDeBase(talent.GetNom(), talent.GetRangBase()));
    // The secondary PA granted by these ranks are taken back: convert PA when
    // they have been spent. PA that are not there cannot be converted.
    if (!ConvertirPourSecondaires(dossier, Entier(n)))
        throw std::logic_error(
            "Vous devez diminuer un de vos talents secondaire si vous souhaitez diminuer ou enlever ce talent "
            "primaire car vous n'avez pas assez de PA secondaire pour ajuster correctement vos PA avec cette "
            "action");
    // The new rank is given to the check before the copy is lowered.
    VerifierBaisseTalentPrimaire(copie, talent, talent.GetRang() - n);
    talent.DiminuerRang(n);
    dossier.AugmenterPA(MontantPA(n));
    // Each rank lowered takes back the 1 secondary PA it granted, after the conversion made sure
    // there are enough.
    dossier.DiminuerPASecondaire(MontantPA(n));
    dossier.ConvertirPASecondaires();
    dossier.SetPersonnage(copie);
}

void ABSAdministration::DiminuerTalentSecondaire(IDossier& dossier, unsigned n, const std::string& sTalent)
{
    Personnage copie(*dossier.GetPersonnage());
    ITalent& talent = *copie.ChercherTalent(sTalent);
    if (Entier(talent.GetRang()) - Entier(n) < Entier(talent.GetRangBase()))
        return Refuser(RaisonRangDeBase(talent.GetNom(), talent.GetRangBase()));
    talent.DiminuerRang(n);
    // Each rank refunds the 1 secondary PA it cost. ConvertirPASecondaires is called only once the
    // character has been set.
    dossier.AugmenterPASecondaire(MontantPA(n));
    dossier.SetPersonnage(copie);
    dossier.ConvertirPASecondaires();
}

void ABSAdministration::EnleverTalent(std::string sDossier, std::string sTalent)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    TrouverTalentCatalogue(sTalent);
    Personnage copie(*dossier.GetPersonnage());
    const ITalent* pTalent = copie.ChercherTalent(sTalent);
    if (!pTalent)
        throw std::logic_error("Ce personnage ne possede pas ce talent");
    const std::string sPrincipal = pTalent->GetTalentPrincipal();
    // A specialisation whose generic talent is held and which sits at or above its base cannot be
    // removed first.
    if (!sPrincipal.empty() && copie.ChercherTalent(sPrincipal) && pTalent->GetRang() >= pTalent->GetRangBase())
        throw std::logic_error(
            "Vous devez d'abord enlever le talent generique a cette specialite pour pouvoir enlever ce talent.");

    // Removing is lowering to the base rank (refunded as such), then taking
    // the talent away.
    const unsigned nAchetes = pTalent->GetRang() - pTalent->GetRangBase();
    const bool bInvariable = pTalent->EstInvariable();
    if (!pTalent->EstSecondaire(dossier.GetSuperieur()))
    {
        DiminuerTalentPrimaire(dossier, nAchetes, sTalent);
    }
    else
    {
        DiminuerTalentSecondaire(dossier, nAchetes, sTalent);
        // The secondary PA paid to acquire it.
        if (bInvariable)
            dossier.AugmenterPASecondaire(1);
    }
    // This copy was taken before the lowering and still holds the talent at its old rank. Once the
    // talent is taken out of it, the only effects of the lowering left are the PA amounts it moved
    // on the dossier.
    copie.EnleverTalent(sTalent);
    dossier.SetPersonnage(copie);
}

// ---------------------------------------------------------------------------
// Powers: bought at rank 2 (rank 1 when invariable), each rank at the PA
// price for the dossier's superior.

void ABSAdministration::AjouterPouvoir(std::string sDossier, std::string sPouvoir)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    IPouvoir& catalogue = TrouverPouvoirCatalogue(sPouvoir);
    Personnage copie(*dossier.GetPersonnage());
    if (copie.ChercherPouvoir(sPouvoir))
        throw std::logic_error("Ce personnage possede deja ce pouvoir");

    // The catalogue's condition text is evaluated against the whole dossier before any price is
    // looked at.
    std::unique_ptr<ICondition> pCondition(GetConditionFactory().CreerCondition(catalogue.GetCondition()));
    if (!pCondition->EstRemplie(dossier))
    {
        // The box keeps its text; the status line says which clause fails.
        Refuser(ConditionNonRemplie(GetConditionFactory(), catalogue.GetCondition(), dossier));
        throw std::logic_error("Vous ne rencontrez pas la condition necessaire pour ce pouvoir");
    }
    pCondition.reset();

    const long long nCout = catalogue.GetCoutPA(dossier.GetSuperieur());
    // Worked case: a cost of 3 PA per rank gives 6 PA for the starting rank 2, or 3 PA for an
    // invariable power, which starts at rank 1.
    const long long nPrix = catalogue.EstInvariable() ? nCout : 2 * nCout;
    if (dossier.GetPA() < nPrix)
        return Refuser(RaisonPAInsuffisants(nPrix, dossier.GetPA()));
    Pouvoir nouveau(catalogue);
    nouveau.SetRang(catalogue.EstInvariable() ? 1 : 2);
    copie.AjouterPouvoir(nouveau);
    dossier.DiminuerPA(MontantPA(nPrix));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::AugmenterPouvoir(std::string sDossier, unsigned n, std::string sPouvoir)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    IPouvoir& catalogue = TrouverPouvoirCatalogue(sPouvoir);
    Personnage copie(*dossier.GetPersonnage());
    IPouvoir* pPouvoir = copie.ChercherPouvoir(sPouvoir);
    if (!pPouvoir)
        throw std::logic_error("Ce personnage ne possede pas ce pouvoir");
    if (pPouvoir->EstInvariable())
        return Refuser(RaisonPouvoirInvariable());
    // The price of n ranks at the superior's cost, computed by ProduitSature on 64-bit operands
    // before it is compared with the PA.
    const long long nPrix = ProduitSature(Entier(n), Entier(catalogue.GetCoutPA(dossier.GetSuperieur())));
    if (dossier.GetPA() < nPrix)
        return Refuser(RaisonPAInsuffisants(nPrix, dossier.GetPA()));
    const unsigned nMax = NiveauMaxPouvoir(static_cast<unsigned>(dossier.GetGrade()));
    // At grade 1 the maximum is 9, so a power at 8 raised by 2 is refused; from grade 4 on the
    // maximum is 0 and no rise passes.
    if (Entier(pPouvoir->GetRang()) + Entier(n) > Entier(nMax))
        return Refuser(RaisonMaximumGrade(dossier.GetGrade(), pPouvoir->GetNom(), std::to_string(nMax)));
    // The kind records its own reason.
    if (PouvoirBorne(copie, *pPouvoir, n))
        return;
    pPouvoir->AugmenterRang(n);
    dossier.DiminuerPA(MontantPA(nPrix));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::DiminuerPouvoir(std::string sDossier, unsigned n, std::string sPouvoir)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    IPouvoir& catalogue = TrouverPouvoirCatalogue(sPouvoir);
    Personnage copie(*dossier.GetPersonnage());
    IPouvoir* pPouvoir = copie.ChercherPouvoir(sPouvoir);
    if (!pPouvoir)
        throw std::logic_error("Ce personnage ne possede pas ce pouvoir");
    if (pPouvoir->EstInvariable())
        return Refuser(RaisonPouvoirInvariable());
    // Refunded at the catalogue's price for the dossier's superior, the same price a rise is
    // bought at.
    const long long nRemboursement =
        ProduitSature(Entier(n), Entier(catalogue.GetCoutPA(dossier.GetSuperieur())));
    // Never below rank 2. Unsigned on purpose: a step larger than the rank is
    // refused by the rank itself ("nRang > mnRangs").
    if (pPouvoir->GetRang() - n < 2)
        return Refuser(RaisonRangMinimumPouvoir(pPouvoir->GetNom()));
    pPouvoir->DiminuerRang(n);
    dossier.AugmenterPA(MontantPA(nRemboursement));
    dossier.SetPersonnage(copie);
}

void ABSAdministration::EnleverPouvoir(std::string sDossier, std::string sPouvoir)
{
    OublierRefus();
    IDossier& dossier = TrouverDossier(sDossier);
    TrouverPouvoirCatalogue(sPouvoir);
    Personnage copie(*dossier.GetPersonnage());
    const IPouvoir* pPouvoir = copie.ChercherPouvoir(sPouvoir);
    if (!pPouvoir)
        throw std::logic_error("Ce personnage ne possede deja pas pouvoir");
    // Refunded at the price the character holds it for.
    const long long nRemboursement =
        ProduitSature(Entier(pPouvoir->GetCoutPA(dossier.GetSuperieur())), Entier(pPouvoir->GetRang()));
    copie.EnleverPouvoir(pPouvoir->GetNom());
    dossier.AugmenterPA(MontantPA(nRemboursement));
    dossier.SetPersonnage(copie);
}

std::vector<std::string> ABSAdministration::PouvoirsHorsCondition(const std::string& sDossier)
{
    // Empty when the dossier is unknown. Each condition is evaluated again against the dossier as
    // it now stands, so powers bought earlier may appear once the dossier has changed.
    std::vector<std::string> vHorsCondition;
    IDossier* pDossier = GetDossier(sDossier);
    if (!pDossier)
        return vHorsCondition;
    for (const auto& entree : pDossier->GetPersonnage()->GetPouvoirs())
    {
        if (!entree.second)
            continue;
        std::unique_ptr<ICondition> pCondition(GetConditionFactory().CreerCondition(entree.second->GetCondition()));
        if (!pCondition->EstRemplie(*pDossier))
            vHorsCondition.push_back(entree.second->GetNom());
    }
    return vHorsCondition;
}

} // namespace vorlance
