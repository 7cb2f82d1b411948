#ifndef VORLANCE_ENTREEINCONNUE_H
#define VORLANCE_ENTREEINCONNUE_H

#include <string>
#include <vector>

namespace vorlance
{

// An entry of a dossier's talent or power list that the catalogue does not
// know (the catalogue file is missing, damaged, or lacks that name): its name
// and its number, exactly as read, to be written back unchanged. It takes no
// part in the rules.
struct EntreeInconnue
{
    std::string sNom;
    std::string sNombre;

    bool operator==(const EntreeInconnue& autre) const { return sNom == autre.sNom && sNombre == autre.sNombre; }
};

typedef std::vector<EntreeInconnue> EntreesInconnues;

} // namespace vorlance

#endif
