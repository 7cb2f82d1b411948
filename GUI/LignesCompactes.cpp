/*
 * Each row is kept as one encoded string, and its header is decoded again on every read. Coder
 * builds a row from strings or views, choosing the narrowest number width. LireNombre and
 * EcrireNombre move those numbers in and out of the row. Champ finds a field from its own end and
 * the end of the field before it; Ligne and Remplacer are built on Champ, and Remplacer encodes
 * the whole row again.
 */
#include "GUI/LignesCompactes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

// A row: one byte giving the width W (1, 2 or 4 bytes) of the numbers that
// follow, the field count on W bytes, the end of each field on W bytes
// (counted from the start of the bytes of the fields), then those bytes. The
// smallest width that holds the count and the length is taken: a dossier's row
// of a few hundred bytes needs two bytes a field.

namespace
{

// Reads an unsigned number of nLargeur bytes in the machine's byte order; any width other than 1
// or 2 is read as 4. memcpy reads the bytes whatever their alignment, since the numbers start at
// offset 1.
std::size_t LireNombre(const char* pOctets, unsigned nLargeur)
{
    switch (nLargeur)
    {
    case 1: return static_cast<unsigned char>(*pOctets);
    case 2:
    {
        std::uint16_t nValeur = 0;
        std::memcpy(&nValeur, pOctets, sizeof nValeur);
        return nValeur;
    }
    default:
    {
        std::uint32_t nValeur = 0;
        std::memcpy(&nValeur, pOctets, sizeof nValeur);
        return nValeur;
    }
    }
}

// The reverse of LireNombre: appends nValeur cut to nLargeur bytes; Coder picks a width that loses
// nothing.
void EcrireNombre(std::string& sLigne, std::size_t nValeur, unsigned nLargeur)
{
    switch (nLargeur)
    {
    case 1: sLigne += static_cast<char>(static_cast<unsigned char>(nValeur)); break;
    case 2:
    {
        const std::uint16_t nCourt = static_cast<std::uint16_t>(nValeur);
        sLigne.append(reinterpret_cast<const char*>(&nCourt), sizeof nCourt);
        break;
    }
    default:
    {
        const std::uint32_t nLong = static_cast<std::uint32_t>(nValeur);
        sLigne.append(reinterpret_cast<const char*>(&nLong), sizeof nLong);
        break;
    }
    }
}

// Example: "ab", "" and "cde" make 5 bytes in 3 fields, so the width is 1 and the row is 1, 3, the
// ends 2, 2, 5, then "abcde": ten bytes.
template <typename Champs>
std::string Coder(const Champs& vChamps)
{
    std::size_t nOctets = 0;
    for (const auto& sChamp : vChamps)
        nOctets += sChamp.size();
    // Both the field count and the last end must fit in the width, so the larger of the two
    // decides it.
    const std::size_t nPlusGrand = std::max(nOctets, vChamps.size());
    if (nPlusGrand > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("ligne trop longue");
    const unsigned nLargeur = nPlusGrand <= std::numeric_limits<std::uint8_t>::max()    ? 1
                              : nPlusGrand <= std::numeric_limits<std::uint16_t>::max() ? 2
                                                                                        : 4;
    std::string sLigne;
    // One allocation: the width byte, the count, one end per field, then the bytes.
    sLigne.reserve(1 + nLargeur * (1 + vChamps.size()) + nOctets);
    sLigne += static_cast<char>(nLargeur);
    EcrireNombre(sLigne, vChamps.size(), nLargeur);
    std::size_t nFin = 0;
    for (const auto& sChamp : vChamps)
    {
        nFin += sChamp.size();
        EcrireNombre(sLigne, nFin, nLargeur);
    }
    for (const auto& sChamp : vChamps)
        sLigne.append(sChamp.data(), sChamp.size());
    return sLigne;
}

} // namespace

std::size_t LignesCompactes::Taille() const
{
    return mvLignes.size();
}

bool LignesCompactes::EstVide() const
{
    return mvLignes.empty();
}

void LignesCompactes::Vider()
{
    // The row table itself is given back, not only emptied.
    std::vector<std::string>().swap(mvLignes);
}

void LignesCompactes::Ajouter(const std::vector<std::string>& vChamps)
{
    mvLignes.push_back(Coder(vChamps));
}

void LignesCompactes::Ajouter(const std::vector<std::string_view>& vChamps)
{
    mvLignes.push_back(Coder(vChamps));
}

std::size_t LignesCompactes::NombreChamps(std::size_t nLigne) const
{
    const std::string& sLigne = mvLignes[nLigne];
    // nLigne must be below Taille(), since the row is looked up without a check.
    return LireNombre(sLigne.data() + 1, static_cast<unsigned>(sLigne[0]));
}

std::string_view LignesCompactes::Champ(std::size_t nLigne, std::size_t nChamp) const
{
    const std::string& sLigne = mvLignes[nLigne];
    const unsigned nLargeur = static_cast<unsigned>(sLigne[0]);
    const char* pEntete = sLigne.data() + 1;
    const std::size_t nChamps = LireNombre(pEntete, nLargeur);
    if (nChamp >= nChamps)
        return std::string_view();
    const char* pFins = pEntete + nLargeur;
    // Field 0 starts at 0 and any other starts where the one before it ends, so "cde" above spans
    // 2 to 5.
    const std::size_t nDebut = nChamp == 0 ? 0 : LireNombre(pFins + (nChamp - 1) * nLargeur, nLargeur);
    const std::size_t nFin = LireNombre(pFins + nChamp * nLargeur, nLargeur);
    const char* pOctets = pFins + nChamps * nLargeur;
    return std::string_view(pOctets + nDebut, nFin - nDebut);
}

std::vector<std::string> LignesCompactes::Ligne(std::size_t nLigne) const
{
    const std::size_t nChamps = NombreChamps(nLigne);
    std::vector<std::string> vChamps;
    vChamps.reserve(nChamps);
    for (std::size_t nChamp = 0; nChamp < nChamps; ++nChamp)
        vChamps.emplace_back(Champ(nLigne, nChamp));
    return vChamps;
}

void LignesCompactes::Remplacer(std::size_t nLigne, std::size_t nChamp, std::string_view sValeur)
{
    const std::size_t nChamps = NombreChamps(nLigne);
    if (nChamp >= nChamps)
        throw std::out_of_range("champ hors de la ligne");
    // The views point into the old row, which stays alive until the new one
    // is built.
    std::vector<std::string_view> vChamps;
    vChamps.reserve(nChamps);
    for (std::size_t n = 0; n < nChamps; ++n)
        vChamps.push_back(n == nChamp ? sValeur : Champ(nLigne, n));
    // The new row replaces the old one only once it is fully built: if Coder throws, the row is
    // unchanged.
    std::string sNouvelle = Coder(vChamps);
    mvLignes[nLigne].swap(sNouvelle);
}

void LignesCompactes::Supprimer(std::size_t nPremiere, std::size_t nNombre)
{
    // Written as a subtraction so that nPremiere + nNombre cannot overflow. A count of 0 at any
    // nPremiere up to Taille() removes nothing.
    if (nPremiere > mvLignes.size() || nNombre > mvLignes.size() - nPremiere)
        throw std::out_of_range("lignes hors de la table");
    const auto debut = mvLignes.begin() + static_cast<std::ptrdiff_t>(nPremiere);
    mvLignes.erase(debut, debut + static_cast<std::ptrdiff_t>(nNombre));
}
