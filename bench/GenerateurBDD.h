#ifndef TALMOR_BENCH_GENERATEURBDD_H
#define TALMOR_BENCH_GENERATEURBDD_H

#include <string>
#include <vector>

namespace vorlance
{

// Synthetic but valid game databases of a chosen size, for the benchmarks:
// 300 powers, 150 talents and 60 superiors spread over the six factions, and
// any number of dossiers, one faction after the other in turn, each with 8
// talents, 6 powers and three lines of notes. The content is deterministic:
// the same size always gives the same bytes.
//
// Every file is written through BDDParser, so the files are laid out exactly
// as the program writes them.
class GenerateurBDD
{
public:
    // The faction words, in the order the dossiers take them.
    static const char* const CAMPS[6];

    static const unsigned NB_POUVOIRS = 300;
    static const unsigned NB_TALENTS = 150;
    static const unsigned NB_SUPERIEURS = 60;

    // Rows of the three catalogues.
    static std::vector<std::vector<std::string>> LignesPouvoirs();
    static std::vector<std::vector<std::string>> LignesTalents();
    static std::vector<std::vector<std::string>> LignesSuperieurs();
    // Rows of the two generation tables: one type per faction
    // (NomTypeGeneration), and what each superior brings.
    static std::vector<std::vector<std::string>> LignesTypesGen();
    static std::vector<std::vector<std::string>> LignesSuperieursGen();
    static std::string NomTypeGeneration(unsigned nCamp);

    // Row of the dossier number nIndice, of faction CAMPS[nIndice % 6].
    static std::vector<std::string> LigneDossier(unsigned nIndice);
    // nDossiers rows, numbered from 0.
    static std::vector<std::vector<std::string>> LignesDossiers(unsigned nDossiers);

    // An angel named sNom holding 100 talents and 100 powers, plenty of PA.
    static std::vector<std::string> LigneDossierCharge(const std::string& sNom);
    // A talent the loaded angel holds that it can raise (primary, neither
    // generic nor invariable), and an angel power without condition that it
    // does not hold.
    static std::string TalentAAugmenter();
    static std::string PouvoirAAjouter();

    static std::string NomPouvoir(unsigned nIndice);
    static std::string NomTalent(unsigned nIndice);
    static std::string NomSuperieur(unsigned nIndice);
    static std::string NomDossier(unsigned nIndice);

    // Writes BDD/Pouvoirs.dat, BDD/Talents.dat, BDD/Superieurs.dat, the two
    // generation tables BDD/TypesGen.dat and BDD/SuperieursGen.dat, and
    // BDD/Dossiers.dat (nDossiers rows) under the working directory, creating
    // BDD/ when needed. Throws std::runtime_error when a file cannot be
    // written.
    static void Ecrire(unsigned nDossiers);
    // Writes one file through BDDParser.
    static void EcrireFichier(const std::string& sChemin, const std::vector<std::vector<std::string>>& vLignes);

private:
    // Faction of a power: "" (no faction) or one of CAMPS.
    static std::string CampPouvoir(unsigned nIndice);
    // The powers that a dossier of the faction may hold: its own and those of
    // no faction, in catalogue order.
    static std::vector<unsigned> PouvoirsDuCamp(unsigned nCamp);
    // Those of them without condition, which any character may acquire.
    static std::vector<unsigned> PouvoirsSansConditionDuCamp(unsigned nCamp);
    // Ordinary primary talents (neither generic, invariable, secondary nor
    // psionic), in catalogue order.
    static std::vector<unsigned> TalentsPrimairesOrdinaires();
};

} // namespace vorlance

#endif
