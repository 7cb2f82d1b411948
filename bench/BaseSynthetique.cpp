/*
 * Sets up one working directory per benchmark database under the directory the run started in, and
 * moves the process into it with chdir. A directory is generated only when Entrer reports that it
 * had to be created. Racine pins the starting directory on its first call, so later changes of
 * directory do not shift it.
 */
#include "BaseSynthetique.h"

#include "GenerateurBDD.h"

#include <filesystem>
#include <stdexcept>

#include <sys/resource.h>
#include <unistd.h>

namespace vorlance
{

const std::string& BaseSynthetique::Racine()
{
    // The static is filled on the first call, which Entrer makes before its chdir. Because of
    // this, later directories are made next to earlier ones rather than nested inside them.
    static const std::string sRacine = std::filesystem::current_path().string();
    return sRacine;
}

bool BaseSynthetique::Entrer(const std::string& sNom)
{
    const std::filesystem::path chemin = std::filesystem::path(Racine()) / sNom;
    // create_directories returns false for a directory that already exists. Such a directory is
    // reused as it is and is not generated again.
    const bool bNouveau = std::filesystem::create_directories(chemin);
    if (::chdir(chemin.c_str()) != 0)
        throw std::runtime_error("Impossible d'entrer dans " + chemin.string());
    return bNouveau;
}

void BaseSynthetique::Utiliser(unsigned nDossiers)
{
    if (Entrer("base-" + std::to_string(nDossiers)))
        GenerateurBDD::Ecrire(nDossiers);
}

void BaseSynthetique::UtiliserPersonnageCharge()
{
    if (!Entrer("personnage-charge"))
        return;
    GenerateurBDD::Ecrire(0);
    // Ecrire(0) writes the catalogues with no dossiers. The dossier file is then written with only
    // the loaded character's row.
    GenerateurBDD::EcrireFichier("BDD/Dossiers.dat", {GenerateurBDD::LigneDossierCharge(NomPersonnageCharge())});
}

std::string BaseSynthetique::NomPersonnageCharge()
{
    return "Personnage charge";
}

void BaseSynthetique::Tailles(benchmark::internal::Benchmark* pBench)
{
    pBench->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
    pBench->Repetitions(5)->DisplayAggregatesOnly(true);
}

double BaseSynthetique::PicMemoireMo()
{
    struct rusage usage;
    // If the call fails, the result is 0.0 and nothing is thrown, so the counter shows 0.
    if (::getrusage(RUSAGE_SELF, &usage) != 0)
        return 0.0;
    // Linux gives kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace vorlance
