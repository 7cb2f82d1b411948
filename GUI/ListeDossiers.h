#ifndef TALMOR_LISTEDOSSIERS_H
#define TALMOR_LISTEDOSSIERS_H

#include "administration/IAdministration.h"

#include <string>

class QComboBox;

// The dossier list of the administration window: the names in the order of
// the administration's table (byte order), each entry keeping the exact bytes
// of its name beside the text shown, so that a name that is not valid UTF-8
// still finds its dossier.
//
// With thousands of dossiers a full refill is slow: a creation or a deletion
// touches only its own entry.

// Refills the list and shows sCourant (the first entry when sCourant is empty
// or not listed). A list that already holds the same names is kept as it is.
void RemplirListeDossiers(QComboBox& liste, const vorlance::TableDossiers& dossiers, const std::string& sCourant);

// Puts sNom at its place in the order; does nothing when it is listed.
void AjouterALaListeDossiers(QComboBox& liste, const std::string& sNom);

// Takes sNom out of the list; does nothing when it is not listed.
void RetirerDeLaListeDossiers(QComboBox& liste, const std::string& sNom);

// Makes the entry sNom current, or the first entry when sNom is empty or not
// listed: the name on show is always the dossier "Supprimer" would erase.
void MontrerDansListeDossiers(QComboBox& liste, const std::string& sNom);

// Index of the entry sNom, or -1.
int ChercherDansListeDossiers(const QComboBox& liste, const std::string& sNom);

// The name (its exact bytes) of entry nIndex.
std::string NomDansListeDossiers(const QComboBox& liste, int nIndex);

// Opening the list no longer measures every entry (250 to 400 ms for 10 000
// dossiers): the entries share one height, and the list drops below the box
// instead of being laid over it.
void AllegerOuvertureListeDossiers(QComboBox& liste);

#endif
