/*
 * Keeps, for one faction, the saved state of an administration's dossiers: a name-sorted list
 * pairing each name with its dossier and the sums of its file row, plus the encoded saved row of
 * each dossier that has changed or cannot report a change. Memoriser or MemoriserEcrites resets it
 * after a read or a save. Suivre links each Dossier to this observer, so that it calls
 * AvantPremiereModification just before its first change. Modifications compares the held table
 * with this state, and LignesCommeEnregistrees compares the file's rows with it by their sums.
 */
#include "administration/EtatEnregistre.h"

#include "administration/BaseDeDonnees.h"
#include "model/Dossier.h"
#include "recordfiles/BDDParser.h"

#include <algorithm>

namespace vorlance
{

EtatEnregistre::EtatEnregistre() = default;

EtatEnregistre::~EtatEnregistre() = default;

void EtatEnregistre::Vider()
{
    mvEntrees.clear();
    mmLignesAvantModification.clear();
}

std::string EtatEnregistre::LigneEnregistrable(const IDossier& dossier) const
{
    return BDDParser::EncoderLigne(ChampsDossier(dossier, msCamp));
}

void EtatEnregistre::Suivre(IDossier& dossier)
{
    if (Dossier* pDossier = dynamic_cast<Dossier*>(&dossier))
        pDossier->MarquerEnregistre(this);
    else
        mmLignesAvantModification[&dossier] = LigneEnregistrable(dossier);
}

void EtatEnregistre::Memoriser(const TableDossiers& dossiers, const std::string& sCamp, const EmpreintesLues& lues)
{
    Vider();
    // msCamp is set before the loop because Suivre and ChampsDossier build rows for this faction.
    msCamp = sCamp;
    mvEntrees.reserve(dossiers.size());
    for (const auto& entree : dossiers)
    {
        if (!entree.second)
            continue;
        // Every dossier read has the sums of its row: opening 10 000 dossiers
        // makes none of their rows.
        const auto itLue = lues.find(entree.first);
        // A name missing from lues gets the sums of the row its current fields would make.
        mvEntrees.push_back(Entree{entree.first, entree.second,
                                   itLue != lues.end() ? itLue->second
                                                       : CalculerEmpreinte(ChampsDossier(*entree.second, msCamp))});
        Suivre(*entree.second);
    }
}

void EtatEnregistre::MemoriserEcrites(const std::vector<std::string>& vNoms, const std::vector<IDossier*>& vDossiers,
                                      const std::vector<std::vector<std::string>>& vEcrites, const std::string& sCamp)
{
    Vider();
    msCamp = sCamp;
    mvEntrees.reserve(vDossiers.size());
    for (std::size_t i = 0; i < vDossiers.size(); ++i)
    {
        // These are the sums of the row just written, so LignesCommeEnregistrees matches the file
        // as it now stands.
        mvEntrees.push_back(Entree{vNoms[i], vDossiers[i], CalculerEmpreinte(vEcrites[i])});
        Suivre(*vDossiers[i]);
    }
}

std::vector<EtatEnregistre::Entree>::const_iterator EtatEnregistre::Trouver(const std::string& sNom) const
{
    // This needs mvEntrees sorted by name, as the dossier table and the save lists are. For
    // example, with "Ana" and "Zed" held, "Bob" lands on "Zed", whose name differs, so end() is
    // returned.
    const auto it = std::lower_bound(mvEntrees.begin(), mvEntrees.end(), sNom,
                                     [](const Entree& entree, const std::string& s) { return entree.sNom < s; });
    return it != mvEntrees.end() && it->sNom == sNom ? it : mvEntrees.end();
}

void EtatEnregistre::Oublier(const std::string& sNom, const IDossier* pDossier)
{
    const auto it = Trouver(sNom);
    if (it != mvEntrees.end())
        mvEntrees.erase(it);
    mmLignesAvantModification.erase(pDossier);
}

bool EtatEnregistre::Modifications(const TableDossiers& dossiers)
{
    // Both in name order: one walk pairs them.
    std::size_t i = 0;
    for (const auto& entree : dossiers)
    {
        if (!entree.second)
            continue;
        // An entry that is gone, a name that was added, or another dossier under the same name all
        // show up here as a mismatch.
        if (i >= mvEntrees.size() || mvEntrees[i].sNom != entree.first || mvEntrees[i].pDossier != entree.second)
            return true;
        ++i;
        const Dossier* pDossier = dynamic_cast<const Dossier*>(entree.second);
        if (pDossier && !pDossier->PeutAvoirChange())
            continue;
        const auto itLigne = mmLignesAvantModification.find(entree.second);
        // A changed dossier with no saved row kept counts as changed.
        if (itLigne == mmLignesAvantModification.end() || itLigne->second != LigneEnregistrable(*entree.second))
            return true;
    }
    // Any entries left over are names no longer in the table.
    return i != mvEntrees.size();
}

bool EtatEnregistre::LignesCommeEnregistrees(const std::vector<std::vector<std::string>>& vLignes,
                                             const std::string& sCamp) const
{
    std::vector<bool> vVus(mvEntrees.size(), false);
    std::size_t nVus = 0;
    for (const std::vector<std::string>& vLigne : vLignes)
    {
        // The rows the loader passes over change nothing.
        if (!EstLigneDossierDuCamp(vLigne, sCamp))
            continue;
        const auto it = Trouver(vLigne[0]);
        // A row whose name is not held means the file has gained a dossier.
        if (it == mvEntrees.end())
            return false;
        const std::size_t nIndex = static_cast<std::size_t>(it - mvEntrees.begin());
        // A name on a second row would be a name held twice.
        if (vVus[nIndex] || it->empreinte != CalculerEmpreinte(vLigne))
            return false;
        vVus[nIndex] = true;
        ++nVus;
    }
    // Every dossier held as saved still has its row.
    return nVus == mvEntrees.size();
}

void EtatEnregistre::AvantPremiereModification(IDossier& dossier)
{
    // The row is taken before the change, so the row kept is still the saved one.
    mmLignesAvantModification[&dossier] = LigneEnregistrable(dossier);
}

} // namespace vorlance
