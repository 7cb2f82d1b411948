#ifndef TALMOR_LIGNESCOMPACTES_H
#define TALMOR_LIGNESCOMPACTES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Rows of text fields held compactly, for tables of tens of thousands of rows:
// each row is ONE string made of a small header (the field count and where
// each field ends) followed by the fields' bytes back to back. A dossier of 18
// fields costs one memory block instead of nineteen, and any field is reached
// in constant time, without a copy.
//
// The fields hold any bytes (";", line breaks, "\", NUL, UTF-8): they are
// kept exactly as given, no escaping.
class LignesCompactes
{
public:
    std::size_t Taille() const;
    bool EstVide() const;
    void Vider();

    // Appends a row (any field count, none included).
    void Ajouter(const std::vector<std::string>& vChamps);
    void Ajouter(const std::vector<std::string_view>& vChamps);

    std::size_t NombreChamps(std::size_t nLigne) const;
    // The bytes of a field; valid until that row changes or rows are removed
    // or added. An index past the last field gives an empty field.
    std::string_view Champ(std::size_t nLigne, std::size_t nChamp) const;
    std::vector<std::string> Ligne(std::size_t nLigne) const;

    // Replaces one field of the row; the other fields are kept.
    void Remplacer(std::size_t nLigne, std::size_t nChamp, std::string_view sValeur);
    // Removes nNombre rows from nPremiere; the following rows move up.
    void Supprimer(std::size_t nPremiere, std::size_t nNombre);

private:
    std::vector<std::string> mvLignes;
};

#endif
