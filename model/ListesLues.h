#ifndef VORLANCE_LISTESLUES_H
#define VORLANCE_LISTESLUES_H

#include <string>

namespace vorlance
{

// The talent and power fields of a dossier's row as read, and as the
// program would have written them right after reading. While the program
// would still write the same, the field read goes back to the file
// unchanged: a hand-typed order, a marker in other letters, a damaged entry
// cost nothing until the list itself changes. Both fields of a list are left
// empty when the field read is already what the program writes.
struct ListesLues
{
    std::string sTalentsLus;
    std::string sTalentsEcrits;
    std::string sPouvoirsLus;
    std::string sPouvoirsEcrits;
};

} // namespace vorlance

#endif
