#include "model/Personnage.h"

#include "model/Caracteristique.h"
#include "model/ICaracteristique.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"
#include "model/Pouvoir.h"
#include "model/Talent.h"

#include <climits>
#include <fstream>
#include <stdexcept>

namespace vorlance
{

namespace
{

// The six characteristics of every character, in the order of the sheet and
// of the dossier file.
const char* const kNomsCaracteristiques[] = {
    "Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"};
const int kNombreCaracteristiques = 6;
static_assert(sizeof(kNomsCaracteristiques) / sizeof(kNomsCaracteristiques[0]) == kNombreCaracteristiques,
              "one name per characteristic held");

const char* const kErreurFiche = "Impossible de sauvegarder la fiche";

// Rank of a characteristic, 0 when the character lacks it.
unsigned RangCaracteristique(const IPersonnage& personnage, const std::string& sNom)
{
    const ICaracteristique* pCaracteristique = personnage.ChercherCaracteristique(sNom);
    return pCaracteristique ? pCaracteristique->GetRang() : 0;
}

// Threshold values are truncated toward zero; a value out of the range of int
// (absurd ranks or modifiers) saturates instead of being undefined.
int EntierTronque(double fValeur)
{
    if (fValeur != fValeur)
        return 0;
    if (fValeur >= 2147483648.0)
        return INT_MAX;
    if (fValeur <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(fValeur);
}

// Rank r is level r/2, with a "+" for the odd half level.
std::string TexteNiveau(unsigned nRang)
{
    std::string sTexte = std::to_string(nRang / 2);
    if (nRang % 2 != 0)
        sTexte += "+";
    return sTexte;
}

template <typename T>
void ViderTable(std::map<std::string, T*>& table)
{
    for (auto& entree : table)
        delete entree.second;
    table.clear();
}

// Place of a characteristic among the six; -1 for any other name.
int IndexCaracteristique(const std::string& sNom)
{
    for (int i = 0; i < kNombreCaracteristiques; ++i)
        if (sNom == kNomsCaracteristiques[i])
            return i;
    return -1;
}

template <typename T>
T* Chercher(const std::map<std::string, T*>& table, const std::string& sNom)
{
    auto it = table.find(sNom);
    return it == table.end() ? nullptr : it->second;
}

} // namespace

Personnage::Personnage()
    : mfModificateurSeuils(1.0f),
      mnBonusPP(0),
      mnPF(0),
      mnBL(0),
      mnBG(0),
      mnBF(0),
      mnMS(0),
      mbLimitesActives(true)
{
}

Personnage::Personnage(const std::string& sNom, float fModificateurSeuils)
    : Personnage()
{
    msNom = sNom;
    mfModificateurSeuils = fModificateurSeuils;
    for (int i = 0; i < kNombreCaracteristiques; ++i)
    {
        mvCaracteristiques[i].emplace(kNomsCaracteristiques[i]);
        // Every characteristic starts at level 2.
        mvCaracteristiques[i]->SetRang(4);
    }
    CalculerSeuils();
}

Personnage::Personnage(const IPersonnage& source)
    : Personnage()
{
    Copier(source);
}

Personnage::Personnage(const Personnage& source)
    : Personnage()
{
    Copier(source);
}

Personnage::~Personnage()
{
    ViderTable(mmPouvoirs);
    ViderTable(mmTalents);
}

void Personnage::Copier(const IPersonnage& source)
{
    if (&source == this)
    {
        // Copying a character onto itself must not empty it first: go
        // through an independent copy, which gives the same result as
        // copying an equal character.
        Personnage copie(*this);
        Copier(copie);
        return;
    }

    ViderTable(mmPouvoirs);
    ViderTable(mmTalents);
    mbLimitesActives = source.GetLimitesActives();
    msNom = source.GetNom();
    mfModificateurSeuils = source.GetModificateurSeuils();

    for (int i = 0; i < kNombreCaracteristiques; ++i)
    {
        const ICaracteristique* pSource = source.ChercherCaracteristique(kNomsCaracteristiques[i]);
        if (pSource)
            mvCaracteristiques[i].emplace(*pSource);
        else
            mvCaracteristiques[i].reset();
    }

    // The bonus is what the source's PP hold above what Volonte and Foi give.
    unsigned nPPBase = (RangCaracteristique(source, "Volonte") + RangCaracteristique(source, "Foi")) / 2;
    mnBonusPP = static_cast<int>(source.GetPP() - nPPBase);

    for (const auto& entree : source.GetPouvoirs())
    {
        if (entree.second)
            AjouterPouvoir(*entree.second);
    }
    // Adding the talents again derives their base ranks from the
    // characteristics just copied.
    for (const auto& entree : source.GetTalents())
    {
        if (entree.second)
            AjouterTalent(*entree.second);
    }

    CalculerSeuils();
}

std::string Personnage::GetNom() const
{
    return msNom;
}

void Personnage::SetNom(const std::string& sNom)
{
    msNom = sNom;
}

ICaracteristique* Personnage::ChercherCaracteristique(const std::string& sNom) const
{
    const int i = IndexCaracteristique(sNom);
    if (i < 0 || !mvCaracteristiques[i])
        return nullptr;
    return &*mvCaracteristiques[i];
}

ICaracteristique* Personnage::GetCaracteristique(const std::string& sNom)
{
    return ChercherCaracteristique(sNom);
}

void Personnage::AjouterPouvoir(const IPouvoir& pouvoir)
{
    IPouvoir*& pEntree = mmPouvoirs[pouvoir.GetNom()];
    if (pEntree)
        return;
    pEntree = new Pouvoir(pouvoir);
}

void Personnage::EnleverPouvoir(const std::string& sNom)
{
    IPouvoir*& pEntree = mmPouvoirs[sNom];
    delete pEntree;
    pEntree = nullptr;
}

IPouvoir* Personnage::ChercherPouvoir(const std::string& sNom) const
{
    return Chercher(mmPouvoirs, sNom);
}

IPouvoir* Personnage::GetPouvoir(const std::string& sNom)
{
    return mmPouvoirs[sNom];
}

TablePouvoirs& Personnage::GetPouvoirs()
{
    return mmPouvoirs;
}

const TablePouvoirs& Personnage::GetPouvoirs() const
{
    return mmPouvoirs;
}

void Personnage::AjouterTalent(const ITalent& talent)
{
    ITalent*& pEntree = mmTalents[talent.GetNom()];
    if (pEntree)
        return;
    ITalent* pTalent = new Talent(talent);
    pEntree = pTalent;
    // The base rank is half the characteristic's rank; a talent bound to a
    // characteristic the character lacks gets the minimum.
    const ICaracteristique* pCaracteristique = ChercherCaracteristique(pTalent->GetCaracteristique());
    pTalent->SetRangBase(pCaracteristique ? pCaracteristique->GetRang() / 2 : 2);
}

void Personnage::EnleverTalent(const std::string& sNom)
{
    ITalent*& pEntree = mmTalents[sNom];
    delete pEntree;
    pEntree = nullptr;
}

ITalent* Personnage::ChercherTalent(const std::string& sNom) const
{
    return Chercher(mmTalents, sNom);
}

ITalent* Personnage::GetTalent(const std::string& sNom)
{
    return mmTalents[sNom];
}

TableTalents& Personnage::GetTalents()
{
    return mmTalents;
}

const TableTalents& Personnage::GetTalents() const
{
    return mmTalents;
}

float Personnage::GetModificateurSeuils() const
{
    return mfModificateurSeuils;
}

int Personnage::GetPF() const
{
    return mnPF;
}

int Personnage::GetBL() const
{
    return mnBL;
}

int Personnage::GetBG() const
{
    return mnBG;
}

int Personnage::GetBF() const
{
    return mnBF;
}

int Personnage::GetMS() const
{
    return mnMS;
}

void Personnage::SetLimitesActives(bool bActives)
{
    mbLimitesActives = bActives;
}

bool Personnage::GetLimitesActives() const
{
    return mbLimitesActives;
}

unsigned Personnage::GetPP() const
{
    unsigned nBase = (RangCaracteristique(*this, "Volonte") + RangCaracteristique(*this, "Foi")) / 2;
    return nBase + static_cast<unsigned>(mnBonusPP);
}

void Personnage::SetBonusPP(int nBonus)
{
    mnBonusPP = nBonus;
}

void Personnage::AugmenterBonusPP(int nBonus)
{
    mnBonusPP += nBonus;
}

void Personnage::DiminuerBonusPP(int nBonus)
{
    mnBonusPP -= nBonus;
}

bool Personnage::RecalculerTalents(const std::string& /*sNom*/, unsigned nMax, unsigned nMaxPsi)
{
    // Psionic talents have their own maximum here.
    return RafraichirBasesTalents(nMax, &nMaxPsi);
}

bool Personnage::CaracteristiqueModifiee(const std::string& sNom, unsigned nMax)
{
    if (sNom == "Force")
        CalculerSeuils();
    // Psionic talents escape the maximum here.
    return RafraichirBasesTalents(nMax, nullptr);
}

bool Personnage::RafraichirBasesTalents(unsigned nMax, const unsigned* pMaxPsi)
{
    // Every talent is refreshed, even after a first one is found too high.
    bool bDepassement = false;
    for (auto& entree : mmTalents)
    {
        ITalent* pTalent = entree.second;
        if (!pTalent)
            continue;
        const ICaracteristique* pCaracteristique = ChercherCaracteristique(pTalent->GetCaracteristique());
        if (!pCaracteristique)
            continue;
        pTalent->SetRangBase(pCaracteristique->GetRang() / 2);
        if (!pTalent->EstPsi())
            bDepassement = bDepassement || pTalent->GetRang() > nMax;
        else if (pMaxPsi)
            bDepassement = bDepassement || pTalent->GetRang() > *pMaxPsi;
    }
    return bDepassement;
}

void Personnage::ExporterFiche(const std::string& sFichier, const std::string& sSuperieur)
{
    std::string sNomFichier = sFichier;
    if (sNomFichier.find(".txt") == std::string::npos)
        sNomFichier += ".txt";

    auto niveau = [this](const char* sCaracteristique) {
        return TexteNiveau(RangCaracteristique(*this, sCaracteristique));
    };

    std::string sContenu = "Fiche de Personnage TALMOR Version 2.0\n\n";
    sContenu += "FORCE: " + niveau("Force") + " AGILITE: " + niveau("Agilite")
                + " PERCEPTION: " + niveau("Perception") + "\n";
    sContenu += "VOLONTE: " + niveau("Volonte") + " PRESENCE: " + niveau("Presence")
                + " FOI: " + niveau("Foi") + "\n";
    sContenu += "\nPP : " + std::to_string(GetPP());
    sContenu += "\nPF : " + std::to_string(mnPF);
    sContenu += "\nBL : " + std::to_string(mnBL);
    sContenu += "\nBG : " + std::to_string(mnBG);
    sContenu += "\nBF : " + std::to_string(mnBF);
    sContenu += "\nMS : " + std::to_string(mnMS);

    sContenu += "\n\n\nTALENTS PRIMAIRES:\n\n";
    for (const auto& entree : mmTalents)
    {
        if (entree.second && !entree.second->EstSecondaire(sSuperieur))
            sContenu += "    " + entree.second->GetNom() + " (" + TexteNiveau(entree.second->GetRang()) + ")\n";
    }
    sContenu += "\n\n\nTALENTS SECONDAIRES:\n\n";
    for (const auto& entree : mmTalents)
    {
        if (entree.second && entree.second->EstSecondaire(sSuperieur))
            sContenu += "    " + entree.second->GetNom() + " (" + TexteNiveau(entree.second->GetRang()) + ")\n";
    }
    sContenu += "\n\n\nPOUVOIRS:\n\n";
    for (const auto& entree : mmPouvoirs)
    {
        if (entree.second)
            sContenu += "    " + entree.second->GetNom() + " (" + TexteNiveau(entree.second->GetRang()) + ")\n";
    }

    // Binary mode: the sheet has the same LF line ends on every system.
    std::ofstream fichier(sNomFichier, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!fichier.is_open())
        throw std::logic_error(kErreurFiche);
    fichier.write(sContenu.data(), static_cast<std::streamsize>(sContenu.size()));
    fichier.flush();
    // A full disk or an I/O error must not pass for a saved sheet.
    if (!fichier)
        throw std::logic_error(kErreurFiche);
    fichier.close();
    if (fichier.fail())
        throw std::logic_error(kErreurFiche);
}

void Personnage::CalculerSeuils()
{
    unsigned nForce = RangCaracteristique(*this, "Force");
    unsigned nVolonte = RangCaracteristique(*this, "Volonte");
    mnPF = static_cast<int>((nForce + nVolonte) / 2);

    // The base threshold is kept as a 32-bit float: BG, BF and MS are
    // computed from that stored value, then truncated.
    float fSeuil = static_cast<float>(nForce * 0.5 + mfModificateurSeuils);
    mnBL = EntierTronque(fSeuil);
    mnBG = EntierTronque(fSeuil + fSeuil);
    mnBF = EntierTronque(3.0 * fSeuil);
    mnMS = EntierTronque(4.0 * fSeuil);
}

} // namespace vorlance
