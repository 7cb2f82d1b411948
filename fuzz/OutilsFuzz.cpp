/*
 * Helpers shared by the fuzz targets: each target moves into a private temporary folder, writes
 * its record files there, splits its input into parts and checks its promises, stopping at the
 * first broken one. Administrations are reached through a table of six kinds, each a getter of a
 * singleton, and all six are destroyed together so that each input starts with none alive.
 */
#include "OutilsFuzz.h"

#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fuzz
{

void Echec(const std::string& sMessage)
{
    // The message goes to stderr before the abort, so the reason is printed next to the input that
    // libFuzzer keeps.
    std::fprintf(stderr, "\n*** %s\n", sMessage.c_str());
    std::abort();
}

void EntrerRepertoireDeTravail()
{
    // Later calls return at once, so every input of a run shares one folder and files written
    // once, such as catalogues, stay in place.
    static bool bFait = false;
    if (bFait)
        return;
    bFait = true;
    std::string sBase = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated
    // buffer rather than the string itself.
    std::string sModele = sBase + "/talmor-fuzz-XXXXXX";
    std::vector<char> vTampon(sModele.begin(), sModele.end());
    vTampon.push_back('\0');
    if (!::mkdtemp(vTampon.data()))
        Echec("mkdtemp");
    std::filesystem::current_path(vTampon.data());
    std::filesystem::create_directories("BDD");
    // The folder goes with the process.
    static std::string sDossier = vTampon.data();
    // sDossier is static so that this lambda, which must take no capture to be given to atexit,
    // can still reach the path; the error_code form keeps remove_all from throwing while the
    // process exits.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(sDossier, ec);
    });
}

void EcrireFichier(const std::string& sChemin, const std::string& sContenu)
{
    // Binary and truncating, so the file holds exactly these bytes whatever it held before.
    std::ofstream sortie(sChemin, std::ios::binary | std::ios::trunc);
    sortie << sContenu;
    if (!sortie)
        Echec("cannot write " + sChemin);
}

std::string LireFichier(const std::string& sChemin)
{
    std::ifstream entree(sChemin, std::ios::binary);
    std::ostringstream contenu;
    // A file that cannot be opened yields no characters, so it reads as an empty string.
    contenu << entree.rdbuf();
    return contenu.str();
}

std::vector<std::string> Decouper(const uint8_t* pDonnees, std::size_t nTaille, std::size_t nParties)
{
    const std::string sEntree(reinterpret_cast<const char*>(pDonnees), nTaille);
    const std::string sSeparateur = "\n==\n";
    std::vector<std::string> vParties;
    std::string::size_type nDebut = 0;
    // Stops one part short of nParties so that the last part keeps the rest, later separators
    // included. For "a\n==\nb" and 3 parts, "a" is cut off, no second separator is found, and "b"
    // is the rest.
    while (vParties.size() + 1 < nParties)
    {
        const std::string::size_type nFin = sEntree.find(sSeparateur, nDebut);
        if (nFin == std::string::npos)
            break;
        vParties.push_back(sEntree.substr(nDebut, nFin - nDebut));
        nDebut = nFin + sSeparateur.size();
    }
    vParties.push_back(sEntree.substr(nDebut));
    // Pads with empty strings to exactly nParties entries, so callers may index every part: the
    // example above ends as "a", "b", "".
    vParties.resize(nParties);
    return vParties;
}

template <typename T>
vorlance::IAdministration* Obtenir()
{
    // Adapts each kind's static getter to the single function type held in Genre.
    return T::GetInstance();
}

const std::vector<Genre>& Genres()
{
    static const std::vector<Genre> vGenres = {
        {"Ange", &Obtenir<vorlance::AdministrationAnge>},
        {"Demon", &Obtenir<vorlance::AdministrationDemon>},
        {"Grec", &Obtenir<vorlance::AdministrationGrec>},
        {"Monstre", &Obtenir<vorlance::AdministrationMonstre>},
        {"Psi", &Obtenir<vorlance::AdministrationPsi>},
        {"Viking", &Obtenir<vorlance::AdministrationViking>},
    };
    return vGenres;
}

void DetruireAdministrations()
{
    // All six are destroyed whichever one was used, so the caller needs no record of the kind it
    // chose.
    vorlance::AdministrationAnge::DetruireInstance();
    vorlance::AdministrationDemon::DetruireInstance();
    vorlance::AdministrationGrec::DetruireInstance();
    vorlance::AdministrationMonstre::DetruireInstance();
    vorlance::AdministrationPsi::DetruireInstance();
    vorlance::AdministrationViking::DetruireInstance();
}

} // namespace fuzz
