#ifndef TALMOR_FUZZ_OUTILSFUZZ_H
#define TALMOR_FUZZ_OUTILSFUZZ_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorlance
{
class IAdministration;
}

namespace fuzz
{

// Stops the run so that libFuzzer keeps the input: a broken promise of the
// code under test, not a crash of the fuzzer itself.
[[noreturn]] void Echec(const std::string& sMessage);

// Makes a fresh working directory (in memory when /dev/shm exists: the saves
// sync every file) the current one, once for the whole run.
void EntrerRepertoireDeTravail();

void EcrireFichier(const std::string& sChemin, const std::string& sContenu);
std::string LireFichier(const std::string& sChemin);

// The input cut at every "\n==\n", into at most nParties parts (the last one
// keeps the rest).
std::vector<std::string> Decouper(const uint8_t* pDonnees, std::size_t nTaille, std::size_t nParties);

// The six kinds of administration, created on demand.
struct Genre
{
    const char* sNom;
    vorlance::IAdministration* (*Obtenir)();
};
const std::vector<Genre>& Genres();
void DetruireAdministrations();

} // namespace fuzz

#endif
