#ifndef TALMOR_LISTEDOSSIERS_H
#define TALMOR_LISTEDOSSIERS_H

#include <string>
#include <vector>

class QComboBox;

// The dossier list of the administration window: one entry per dossier, in
// the order of the administration's table (names compared byte by byte),
// each keeping the exact bytes of its name beside the text shown, so that a
// name that is not valid UTF-8 still finds its record.
//
// A campaign holds thousands of dossiers: writing the whole list anew for
// one name, or measuring every entry each time the list opens, is a wait the
// game master sees. These functions change only what changed.
namespace ListeDossiers
{

// Replaces the entries by vNoms (in table order) in one insertion. As with
// entries added one by one, the first becomes the current one.
void Remplir(QComboBox& liste, const std::vector<std::string>& vNoms);

// Puts sNom at its place in the order and returns its index; an entry of
// that name already there is left alone (its index is returned). The current
// entry stays the same.
int Ajouter(QComboBox& liste, const std::string& sNom);

// Removes the entry of sNom; false when there is none.
bool Retirer(QComboBox& liste, const std::string& sNom);

// Index of the entry of sNom, -1 when none.
int Chercher(const QComboBox& liste, const std::string& sNom);

// Opening the list no longer measures every entry: the entries share one
// height, and the list drops below the box instead of being laid over it
// (the over-the-box layout sizes itself on the widest of all the entries).
void AllegerOuverture(QComboBox& liste);

} // namespace ListeDossiers

#endif
