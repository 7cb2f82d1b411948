/*
 * Keeps a copy of a character together with three PA accounts, a grade, a superior, notes and the
 * list data read with it. Every change first calls AvantModification, which tells the observer
 * once after MarquerEnregistre. Changes to the main account or to the character then call the
 * virtual MettreAJourGrade. When the grade is automatic, it is set from PAPourGrade: the PA spent
 * on characteristics, PP, powers and talents under the current superior, plus the PA left.
 */
#include "model/Dossier.h"

#include "model/BornesNombres.h"
#include "model/ICaracteristique.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"

#include <algorithm>
#include <climits>

namespace vorlance
{

namespace
{

// These are the characteristics priced by PADepensesExactes; a name the character lacks is not
// counted at all.
const char* const kNomsCaracteristiques[] = {
    "Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"};

unsigned RangCaracteristique(const IPersonnage& personnage, const std::string& sNom)
{
    const ICaracteristique* pCaracteristique = personnage.ChercherCaracteristique(sNom);
    return pCaracteristique ? pCaracteristique->GetRang() : 0;
}

} // namespace

Dossier::Dossier(int nPA, const IPersonnage& personnage)
    : Dossier(nPA, 0, 0, personnage)
{
}

// A new dossier counts as changed until MarquerEnregistre. Its grade starts at 0 within 0..3 and
// stays manual, so no grade is computed here.
Dossier::Dossier(int nPA, int nPASecondaire, int nPAConv, const IPersonnage& personnage)
    : mPersonnage(),
      mnPA(nPA),
      mnPASecondaire(nPASecondaire),
      mnPAConv(nPAConv),
      mnGrade(0),
      mnGradeMin(0),
      mnGradeMax(3),
      mbGradeAutomatique(false),
      mpObservateur(nullptr),
      mbPeutAvoirChange(true)
{
    mPersonnage.Copier(personnage);
}

Dossier::~Dossier() = default;

int Dossier::GetPA() const
{
    return mnPA;
}

void Dossier::DiminuerPA(int n)
{
    AvantModification();
    // n is negated in 64 bits, so even n = INT_MIN has an opposite that SommePA can take.
    mnPA = SommePA(mnPA, -static_cast<long long>(n));
    // Only the main account enters PAPourGrade, so only its changes refresh the grade; the
    // secondary and converted accounts below do not.
    MettreAJourGrade();
}

void Dossier::AugmenterPA(int n)
{
    AvantModification();
    mnPA = SommePA(mnPA, n);
    MettreAJourGrade();
}

int Dossier::GetPASecondaire() const
{
    return mnPASecondaire;
}

void Dossier::DiminuerPASecondaire(int n)
{
    AvantModification();
    mnPASecondaire = SommePA(mnPASecondaire, -static_cast<long long>(n));
}

void Dossier::AugmenterPASecondaire(int n)
{
    AvantModification();
    mnPASecondaire = SommePA(mnPASecondaire, n);
}

int Dossier::GetPAConv() const
{
    return mnPAConv;
}

void Dossier::DiminuerPAConv(int n)
{
    AvantModification();
    mnPAConv = SommePA(mnPAConv, -static_cast<long long>(n));
}

void Dossier::AugmenterPAConv(int n)
{
    AvantModification();
    mnPAConv = SommePA(mnPAConv, n);
}

int Dossier::GetReservePA() const
{
    return 0;
}

IPersonnage* Dossier::GetPersonnage()
{
    // Whoever gets the character may change it.
    AvantModification();
    return &mPersonnage;
}

const IPersonnage* Dossier::GetPersonnage() const
{
    return &mPersonnage;
}

void Dossier::SetPersonnage(const IPersonnage& personnage)
{
    AvantModification();
    mPersonnage.Copier(personnage);
    // A rule pays before it hands the changed character back: the grade is
    // settled on the character as it now is.
    MettreAJourGrade();
}

int Dossier::GetGrade() const
{
    return mnGrade;
}

std::string Dossier::GetSuperieur() const
{
    return msSuperieur;
}

void Dossier::SetGrade(int nGrade)
{
    AvantModification();
    // An out-of-range grade is ignored, though the dossier already counts as changed. When the
    // grade is automatic, an accepted one is replaced at once: SetGrade(3) with 50 PA for the
    // grade ends at 0.
    if (nGrade < mnGradeMin || nGrade > mnGradeMax)
        return;
    mnGrade = nGrade;
    MettreAJourGrade();
}

void Dossier::SetSuperieur(std::string sSuperieur)
{
    AvantModification();
    // The grade is not refreshed here, although power prices and which talents are secondary
    // depend on the superior.
    msSuperieur = sSuperieur;
}

void Dossier::ConvertirPASecondaires()
{
    AvantModification();
    // Two converted secondary PA give one PA back, as many times as both
    // accounts allow.
    const int nRetours = std::min(mnPAConv, mnPASecondaire) / 2;
    if (nRetours <= 0)
        return;
    mnPAConv -= 2 * nRetours;
    mnPASecondaire -= 2 * nRetours;
    mnPA = SommePA(mnPA, nRetours);
    MettreAJourGrade();
}

unsigned Dossier::GetPADepenses() const
{
    // A total below zero (characteristics under their starting rank) comes
    // out modulo 2^32, as it always has; one too large for the type stops at
    // its largest value.
    const long long nTotal = PADepensesExactes();
    // Example: an exact total of -4 comes out as 4294967292.
    if (nTotal > static_cast<long long>(UINT_MAX))
        return UINT_MAX;
    return static_cast<unsigned>(nTotal);
}

long long Dossier::PADepensesExactes() const
{
    // A characteristic below its starting rank counts negatively.
    long long nTotal = 0;
    for (const char* sCaracteristique : kNomsCaracteristiques)
    {
        const ICaracteristique* pCaracteristique = mPersonnage.ChercherCaracteristique(sCaracteristique);
        if (pCaracteristique)
            nTotal += 2 * static_cast<long long>(pCaracteristique->GetRang()) - 8;
    }

    const unsigned nPPBase =
        (RangCaracteristique(mPersonnage, "Volonte") + RangCaracteristique(mPersonnage, "Foi")) / 2;
    // The PP bought; unsigned on purpose, as the character keeps them.
    nTotal += static_cast<int>(mPersonnage.GetPP() - nPPBase);

    for (const auto& entree : mPersonnage.GetPouvoirs())
    {
        if (entree.second)
            nTotal = SommeSaturee(
                nTotal, ProduitSature(entree.second->GetCoutPA(msSuperieur), entree.second->GetRang()));
    }

    // Every bought rank of a primary talent pays for one bought rank of a
    // secondary talent; the secondary ranks left over cost one PA per two.
    long long nPrimaires = 0;
    for (const auto& entree : mPersonnage.GetTalents())
    {
        const ITalent* pTalent = entree.second;
        if (!pTalent || pTalent->EstSecondaire(msSuperieur))
            continue;
        // GetRang includes the base, so the difference is the ranks bought, each worth 1 PA.
        unsigned nAchetes = pTalent->GetRang() - pTalent->GetRangBase();
        nTotal = SommeSaturee(nTotal, nAchetes);
        nPrimaires += nAchetes;
    }
    long long nExces = 0;
    for (const auto& entree : mPersonnage.GetTalents())
    {
        const ITalent* pTalent = entree.second;
        if (!pTalent || !pTalent->EstSecondaire(msSuperieur))
            continue;
        unsigned nAchetes = pTalent->GetRang() - pTalent->GetRangBase();
        // Table order does not change the result. With 3 primary ranks bought, secondaries of 2
        // and 4 bought ranks leave no credit and 3 in excess.
        if (nAchetes <= nPrimaires)
        {
            nPrimaires -= nAchetes;
        }
        else
        {
            nExces += nAchetes - nPrimaires;
            nPrimaires = 0;
        }
    }
    // The whole excess is halved once, so 3 excess ranks cost 1 PA and an odd last rank is free.
    return SommeSaturee(nTotal, nExces / 2);
}

void Dossier::SetGradeAutomatique(bool bAutomatique)
{
    AvantModification();
    // The grade is not recomputed here; it follows the PA at the next refresh.
    mbGradeAutomatique = bAutomatique;
}

void Dossier::AjouterNotes(std::string sNotes)
{
    AvantModification();
    msNotes += sNotes;
}

void Dossier::SetNotes(std::string sNotes)
{
    AvantModification();
    msNotes = sNotes;
}

std::string Dossier::GetNotes() const
{
    return msNotes;
}

const EntreesInconnues& Dossier::GetTalentsInconnus() const
{
    return mvTalentsInconnus;
}

const EntreesInconnues& Dossier::GetPouvoirsInconnus() const
{
    return mvPouvoirsInconnus;
}

void Dossier::SetEntreesInconnues(const EntreesInconnues& vTalents, const EntreesInconnues& vPouvoirs)
{
    AvantModification();
    mvTalentsInconnus = vTalents;
    mvPouvoirsInconnus = vPouvoirs;
}

const ListesLues& Dossier::GetListesLues() const
{
    return mListesLues;
}

void Dossier::SetListesLues(const ListesLues& listes)
{
    AvantModification();
    mListesLues = listes;
}

long long Dossier::PAPourGrade() const
{
    return SommeSaturee(PADepensesExactes(), mnPA);
}

void Dossier::MettreAJourGrade()
{
    // The dossier is marked even when the grade is manual, so a direct call counts as a change.
    AvantModification();
    if (!mbGradeAutomatique)
        return;
    const long long nTotal = PAPourGrade();
    // Example: a total of 95 gives grade 1, and a negative total gives 0.
    if (nTotal >= 120)
        mnGrade = 3;
    else if (nTotal >= 100)
        mnGrade = 2;
    else if (nTotal >= 80)
        mnGrade = 1;
    else
        mnGrade = 0;
}

void Dossier::MarquerEnregistre(IObservateurDossier* pObservateur)
{
    // The observer is only pointed to and is not owned. A later call replaces it, and null means
    // the next change tells no one.
    mpObservateur = pObservateur;
    mbPeutAvoirChange = false;
}

bool Dossier::PeutAvoirChange() const
{
    return mbPeutAvoirChange;
}

void Dossier::AvantModification()
{
    // Only the first change after marking gets past this test; later ones return at once until the
    // next MarquerEnregistre.
    if (mbPeutAvoirChange)
        return;
    // Set first: the observer reads the dossier through the same accessors.
    mbPeutAvoirChange = true;
    if (mpObservateur)
        mpObservateur->AvantPremiereModification(*this);
}

} // namespace vorlance
