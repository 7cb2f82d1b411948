#ifndef TALMOR_BENCH_BASESYNTHETIQUE_H
#define TALMOR_BENCH_BASESYNTHETIQUE_H

#include <benchmark/benchmark.h>

#include <string>

namespace vorlance
{

// The working directories of the benchmarks. The program reads and writes
// BDD/ relative to the working directory, so each database size gets its own
// directory under the one the benchmarks were started from, generated on
// first use and kept for the rest of the run.
class BaseSynthetique
{
public:
    // Makes the directory of the database with nDossiers dossiers the working
    // directory, generating it when needed.
    static void Utiliser(unsigned nDossiers);

    // Makes a directory with the catalogues and a single angel holding 100
    // talents and 100 powers (named NomPersonnageCharge()) the working
    // directory.
    static void UtiliserPersonnageCharge();
    static std::string NomPersonnageCharge();

    // N = 100, 1 000 and 10 000 dossiers, in milliseconds of wall-clock time
    // (the file operations wait on the disk), five repetitions summed up by
    // their median, with the growth order fitted.
    static void Tailles(benchmark::internal::Benchmark* pBench);

    // The peak resident memory of the process so far, in megabytes.
    static double PicMemoireMo();

private:
    // The directory the benchmarks were started from.
    static const std::string& Racine();
    // Enters Racine()/sNom; true when it had to be created.
    static bool Entrer(const std::string& sNom);
};

} // namespace vorlance

#endif
