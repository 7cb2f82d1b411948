#ifndef VORLANCE_AVERTISSEMENTSCHARGEMENT_H
#define VORLANCE_AVERTISSEMENTSCHARGEMENT_H

#include <cstddef>
#include <string>
#include <vector>

// What the opening of a faction tells the user about its databases when
// something is wrong without stopping it: one French sentence each.

namespace vorlance
{

class BDDParser;

// Why a catalogue cannot serve, as the end of a sentence about the file
// ("est absent", "est illisible (accès refusé)", "ne contient aucune ligne
// lisible"); empty when the file holds at least one row of nChamps fields.
std::string EtatCatalogue(const BDDParser& parser, std::size_t nChamps);

// The catalogue sFichier cannot serve (sEtat from EtatCatalogue): its list
// is empty and the nEntrees entries of the dossiers' lists ("talents" or
// "pouvoirs", sGenre) are kept as they are.
std::string AvertissementCatalogue(const std::string& sFichier, const std::string& sEtat, const std::string& sGenre,
                                   std::size_t nEntrees);

// nEntrees entries of the dossiers' lists that the catalogue sFichier lacks
// ("talent" or "pouvoir", sGenre, singular).
std::string AvertissementEntreesInconnues(const std::string& sFichier, const std::string& sGenre,
                                          std::size_t nEntrees);

// Names found on several rows of the dossier file sFichier.
std::string AvertissementNomsEnDouble(const std::string& sFichier, const std::vector<std::string>& vNoms);

} // namespace vorlance

#endif
