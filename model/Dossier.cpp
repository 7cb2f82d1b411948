#include "model/Dossier.h"

#include "model/ICaracteristique.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"

namespace vorlance
{

namespace
{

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

Dossier::Dossier(int nPA, int nPASecondaire, int nPAConv, const IPersonnage& personnage)
    : mPersonnage(),
      mnPA(nPA),
      mnPASecondaire(nPASecondaire),
      mnPAConv(nPAConv),
      mnGrade(0),
      mnGradeMin(0),
      mnGradeMax(3),
      mbGradeAutomatique(false)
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
    mnPA -= n;
    MettreAJourGrade();
}

void Dossier::AugmenterPA(int n)
{
    mnPA += n;
    MettreAJourGrade();
}

int Dossier::GetPASecondaire() const
{
    return mnPASecondaire;
}

void Dossier::DiminuerPASecondaire(int n)
{
    mnPASecondaire -= n;
}

void Dossier::AugmenterPASecondaire(int n)
{
    mnPASecondaire += n;
}

int Dossier::GetPAConv() const
{
    return mnPAConv;
}

void Dossier::DiminuerPAConv(int n)
{
    mnPAConv -= n;
}

void Dossier::AugmenterPAConv(int n)
{
    mnPAConv += n;
}

int Dossier::GetReservePA() const
{
    return 0;
}

IPersonnage* Dossier::GetPersonnage()
{
    return &mPersonnage;
}

const IPersonnage* Dossier::GetPersonnage() const
{
    return &mPersonnage;
}

void Dossier::SetPersonnage(const IPersonnage& personnage)
{
    mPersonnage.Copier(personnage);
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
    if (nGrade < mnGradeMin || nGrade > mnGradeMax)
        return;
    mnGrade = nGrade;
    MettreAJourGrade();
}

void Dossier::SetSuperieur(std::string sSuperieur)
{
    msSuperieur = sSuperieur;
}

void Dossier::ConvertirPASecondaires()
{
    // Two converted secondary PA give one PA back.
    while (mnPAConv >= 2 && mnPASecondaire >= 2)
    {
        mnPAConv -= 2;
        mnPASecondaire -= 2;
        mnPA += 1;
    }
}

unsigned Dossier::GetPADepenses() const
{
    // Unsigned arithmetic on purpose: a characteristic below its starting
    // rank counts negatively and the sum wraps back when added to the rest.
    unsigned nTotal = 0;
    for (const char* sCaracteristique : kNomsCaracteristiques)
    {
        const ICaracteristique* pCaracteristique = mPersonnage.ChercherCaracteristique(sCaracteristique);
        if (pCaracteristique)
            nTotal += 2 * pCaracteristique->GetRang() - 8;
    }

    unsigned nPPBase = (RangCaracteristique(mPersonnage, "Volonte") + RangCaracteristique(mPersonnage, "Foi")) / 2;
    nTotal += mPersonnage.GetPP() - nPPBase;

    for (const auto& entree : mPersonnage.GetPouvoirs())
    {
        if (entree.second)
            nTotal += entree.second->GetCoutPA(msSuperieur) * entree.second->GetRang();
    }

    // Every bought rank of a primary talent pays for one bought rank of a
    // secondary talent; the secondary ranks left over cost one PA per two.
    unsigned nPrimaires = 0;
    for (const auto& entree : mPersonnage.GetTalents())
    {
        const ITalent* pTalent = entree.second;
        if (!pTalent || pTalent->EstSecondaire(msSuperieur))
            continue;
        unsigned nAchetes = pTalent->GetRang() - pTalent->GetRangBase();
        nTotal += nAchetes;
        nPrimaires += nAchetes;
    }
    unsigned nExces = 0;
    for (const auto& entree : mPersonnage.GetTalents())
    {
        const ITalent* pTalent = entree.second;
        if (!pTalent || !pTalent->EstSecondaire(msSuperieur))
            continue;
        unsigned nAchetes = pTalent->GetRang() - pTalent->GetRangBase();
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
    return nTotal + nExces / 2;
}

void Dossier::SetGradeAutomatique(bool bAutomatique)
{
    mbGradeAutomatique = bAutomatique;
}

void Dossier::AjouterNotes(std::string sNotes)
{
    msNotes += sNotes;
}

void Dossier::SetNotes(std::string sNotes)
{
    msNotes = sNotes;
}

std::string Dossier::GetNotes() const
{
    return msNotes;
}

void Dossier::MettreAJourGrade()
{
    if (!mbGradeAutomatique)
        return;
    unsigned nTotal = GetPADepenses() + static_cast<unsigned>(mnPA);
    if (nTotal >= 120)
        mnGrade = 3;
    else if (nTotal >= 100)
        mnGrade = 2;
    else if (nTotal >= 80)
        mnGrade = 1;
    else
        mnGrade = 0;
}

} // namespace vorlance
