/*
 * Builds the French warning sentences shown when a faction opens with faulty databases.
 * EtatCatalogue judges a catalogue's parser and returns the end of a sentence, and
 * AvertissementCatalogue completes it. The other two functions report dossier entries the
 * catalogue lacks and names found twice in the dossier file.
 */
#include "administration/AvertissementsChargement.h"

#include "recordfiles/BDDParser.h"

#include <filesystem>
#include <system_error>

namespace vorlance
{

std::string EtatCatalogue(const BDDParser& parser, std::size_t nChamps)
{
    if (parser.LectureEchouee())
    {
        // The parser says "Impossible de lire <fichier> : <raison>".
        const std::string sPrefixe = "Impossible de lire " + parser.GetNomFichier() + " : ";
        const std::string sErreur = parser.GetErreur();
        // Example: "Impossible de lire BDD/Talents.dat : accès refusé" gives "est illisible (accès
        // refusé)". Any other error text gives the plain form.
        if (sErreur.compare(0, sPrefixe.size(), sPrefixe) == 0)
            return "est illisible (" + sErreur.substr(sPrefixe.size()) + ")";
        return "est illisible";
    }
    // One row with exactly nChamps fields is enough. Rows with any other field count do not make
    // the catalogue usable.
    for (unsigned i = 0; i < parser.GetValidLineCount(); ++i)
        if (parser.GetLineValues(i).size() == nChamps)
            return std::string();
    // The error_code overload keeps a failed check from throwing. On error, exists returns false,
    // so the file reads as absent.
    std::error_code erreur;
    if (!std::filesystem::exists(parser.GetNomFichier(), erreur))
        return "est absent";
    return "ne contient aucune ligne lisible";
}

std::string AvertissementCatalogue(const std::string& sFichier, const std::string& sEtat, const std::string& sGenre,
                                   std::size_t nEntrees)
{
    std::string sPhrase = sFichier + " " + sEtat + " : la liste des " + sGenre + " est vide";
    // For example, nEntrees 0 ends the sentence at "est vide.", and 2 adds "(2 entrées)."
    if (nEntrees == 0)
        return sPhrase + ".";
    return sPhrase + " ; les " + sGenre + " des dossiers sont gardés tels quels (" + std::to_string(nEntrees)
           + (nEntrees == 1 ? " entrée)." : " entrées).");
}

std::string AvertissementEntreesInconnues(const std::string& sFichier, const std::string& sGenre,
                                          std::size_t nEntrees)
{
    if (nEntrees == 1)
        return "1 " + sGenre + " des dossiers est inconnu de " + sFichier
               + " : il est gardé tel quel, sans compter dans les règles.";
    // The plural is made by adding "s" to sGenre, so sGenre must be given in the singular.
    return std::to_string(nEntrees) + " " + sGenre + "s des dossiers sont inconnus de " + sFichier
           + " : ils sont gardés tels quels, sans compter dans les règles.";
}

std::string AvertissementNomsEnDouble(const std::string& sFichier, const std::vector<std::string>& vNoms)
{
    std::string sNoms;
    // Names are joined with ", " and keep their order of discovery.
    for (std::size_t i = 0; i < vNoms.size(); ++i)
        sNoms += (i ? ", " : "") + vNoms[i];
    return (vNoms.size() == 1 ? "Nom en double dans " : "Noms en double dans ") + sFichier + " : " + sNoms
           + ". Seule la première ligne de chaque nom est ouverte ; les autres restent telles quelles dans le "
             "fichier.";
}

} // namespace vorlance
