#ifndef VORLANCE_BASEDEDONNEES_H
#define VORLANCE_BASEDEDONNEES_H

#include "administration/EmpreinteLigne.h"
#include "administration/IAdministration.h"
#include "model/EntreeInconnue.h"

#include <string>
#include <vector>

// The game databases under BDD/: catalogues of powers, talents and superiors,
// and the dossiers of every faction. One file serves all factions; each reader
// keeps the rows of one faction (the faction word compared ignoring case) and
// skips, without a word, every row that does not have the field count of its
// file. Nothing is written except by SauverDossier(s) and EffacerDossier.

namespace vorlance
{

class BDDParser;
class IDossier;
class Personnage;

extern const char* const gsFichierPouvoirs;   // "BDD/Pouvoirs.dat"
extern const char* const gsFichierTalents;    // "BDD/Talents.dat"
extern const char* const gsFichierSuperieurs; // "BDD/Superieurs.dat"
extern const char* const gsFichierDossiers;   // "BDD/Dossiers.dat"

// Opens a database file; the caller owns the parser. A missing file reads as
// no rows.
BDDParser* OuvrirBDD(const std::string& sChemin);

// Powers of the faction (every power when sCamp is empty), and the powers of
// no faction when bPouvoirsSansCamp. A later row of the same name wins. The
// caller owns the powers. No parser: empty result.
TablePouvoirs ChargerBDDPouvoirs(BDDParser* pParser, const std::string& sCamp, bool bPouvoirsSansCamp);

// Every talent; the psionic ones only when bTalentsPsi. The caller owns them.
TableTalents ChargerBDDTalents(BDDParser* pParser, bool bTalentsPsi);

// Why the talent or power file cannot serve as a catalogue (see
// EtatCatalogue); empty when it can.
std::string EtatCatalogueTalents(const BDDParser& parser);
std::string EtatCataloguePouvoirs(const BDDParser& parser);

// Superiors of the faction and of no faction, in file order, duplicates kept.
std::vector<std::string> ChargerBDDSuperieurs(BDDParser* pParser, const std::string& sCamp);

// The dossiers of the faction from BDD/Dossiers.dat (DossierPsi for "Psi");
// the first row of a name wins. The caller owns them. Numbers are brought
// within their ranges (model/BornesNombres.h); talents and powers that the
// catalogues lack are kept on the dossier as read (GetTalentsInconnus...).
TableDossiers ChargerBDDDossiers(const std::string& sCamp);
// The same, and the names of the faction found on more than one row, once
// each, in file order; and when pLues is given, the sums of the rows each
// dossier was read from.
TableDossiers ChargerBDDDossiers(const std::string& sCamp, std::vector<std::string>* pNomsEnDouble,
                                 EmpreintesLues* pLues = nullptr);
// Whether the loader opens this row of the dossier file for the faction: the
// 18 fields and the faction's word (case ignored).
bool EstLigneDossierDuCamp(const std::vector<std::string>& vChamps, const std::string& sCamp);
// The same from rows of the dossier file already read (rows of other
// factions, and rows without the 18 fields, are passed over as in the file).
TableDossiers ChargerBDDDossiers(const std::string& sCamp, const std::vector<std::vector<std::string>>& vLignes,
                                 std::vector<std::string>* pNomsEnDouble, EmpreintesLues* pLues = nullptr);

// Fills the character's talents from a "Talents:name,n,name,n" field, n being
// the ranks bought above the base; names the talent file lacks are dropped.
void LireTalentsDossier(const std::string& sChamp, Personnage& personnage, bool bTalentsPsi);
// The same with a catalogue already read.
void LireTalentsDossier(const std::string& sChamp, Personnage& personnage, const TableTalents& catalogue);
// The same, the entries the catalogue lacks added to *pInconnus (as read).
void LireTalentsDossier(const std::string& sChamp, Personnage& personnage, const TableTalents& catalogue,
                        EntreesInconnues* pInconnus);

// Fills the character's powers from a "Pouvoirs:name,rank,..." field. Powers
// of no faction are always accepted here.
void LirePouvoirsDossier(const std::string& sChamp, const std::string& sCamp, Personnage& personnage);
// The same with a catalogue already read.
void LirePouvoirsDossier(const std::string& sChamp, Personnage& personnage, const TablePouvoirs& catalogue);
// The same, the entries the catalogue lacks added to *pInconnus (as read).
void LirePouvoirsDossier(const std::string& sChamp, Personnage& personnage, const TablePouvoirs& catalogue,
                         EntreesInconnues* pInconnus);

// The 18 fields of a dossier's row; the talents and powers the catalogues
// lacked are written back as they were read.
std::vector<std::string> ChampsDossier(const IDossier& dossier, const std::string& sCamp);

// Writes the dossier's row: the row the loader opens for it (the first row of
// 18 fields with the same name, exact, and faction, case ignored) is
// replaced, or a new row is appended. No other row is touched. Throws
// std::logic_error when BDD/Dossiers.dat cannot be written; the file on disk
// is then left as it was.
void SauverDossier(IDossier& dossier, const std::string& sCamp);
// Several dossiers in one read and one write, with the same result as
// SauverDossier of each in turn. Returns the row written for each dossier, in
// their order (none for a null one).
std::vector<std::vector<std::string>> SauverDossiers(const std::vector<IDossier*>& vDossiers,
                                                     const std::string& sCamp);

// Removes every row of the dossier (name exact, faction case ignored). Throws
// std::logic_error when BDD/Dossiers.dat cannot be written.
void EffacerDossier(IDossier& dossier, const std::string& sCamp);

} // namespace vorlance

#endif
