/*
 * Builds catalogue-style talents and powers, and sets characteristic ranks, so that each model
 * test can assemble a character in a few lines. The three talent helpers differ only in which of
 * the four trailing flags they set. NomsRemplis reads any map-like table whose values are pointers
 * and skips the null ones.
 */
#ifndef TALMOR_TESTS_OUTILSMODELE_H
#define TALMOR_TESTS_OUTILSMODELE_H

#include "model/ICaracteristique.h"
#include "model/IPersonnage.h"
#include "model/Pouvoir.h"
#include "model/Talent.h"

#include <string>
#include <vector>

// Catalogue entries as an administration would load them.
inline vorlance::Talent TalentPrimaire(const std::string& sNom, const std::string& sCaracteristique,
                                       const std::vector<std::string>& vSuperieurs = {})
{
    return vorlance::Talent(sNom, sCaracteristique, "", vSuperieurs, false, false, false, false);
}

inline vorlance::Talent TalentSecondaire(const std::string& sNom, const std::string& sCaracteristique)
{
    return vorlance::Talent(sNom, sCaracteristique, "", {}, true, false, false, false);
}

inline vorlance::Talent TalentPsi(const std::string& sNom, const std::string& sCaracteristique)
{
    return vorlance::Talent(sNom, sCaracteristique, "", {}, false, false, false, true);
}

inline vorlance::Pouvoir PouvoirSimple(const std::string& sNom, unsigned nCoutPA = 2)
{
    // No favoured superior is named, and the reduced cost equals nCoutPA.
    return vorlance::Pouvoir(sNom, nCoutPA, 0, false, "Combat", "", nCoutPA, "Ange", "");
}

// Raw rank of one of the six characteristics.
inline void SetRangCaracteristique(vorlance::IPersonnage& personnage, const std::string& sNom, unsigned nRang)
{
    // The result of ChercherCaracteristique is dereferenced without a check, so sNom must be one
    // of the character's characteristic names.
    personnage.ChercherCaracteristique(sNom)->SetRang(nRang);
}

// Names of the filled entries of a table, in walk order.
template <typename Table>
std::vector<std::string> NomsRemplis(const Table& table)
{
    std::vector<std::string> vNoms;
    for (const auto& entree : table)
    {
        // Removed or merely looked-up entries stay in the table with an empty value, and this test
        // skips them.
        if (entree.second)
            vNoms.push_back(entree.second->GetNom());
    }
    return vNoms;
}

#endif
