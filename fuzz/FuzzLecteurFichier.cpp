// Any bytes as a record file: reading never fails, and the rows read, written
// and read again are the same rows.

#include "OutilsFuzz.h"

#include "recordfiles/BDDParser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using vorlance::BDDParser;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, std::size_t nTaille)
{
    fuzz::EntrerRepertoireDeTravail();
    fuzz::EcrireFichier("BDD/Entree.dat", std::string(reinterpret_cast<const char*>(pDonnees), nTaille));

    BDDParser lecteur("BDD/Entree.dat");
    if (lecteur.LectureEchouee())
        fuzz::Echec("a plain file reported unreadable: " + lecteur.GetErreur());
    const std::vector<std::vector<std::string>> vLignes = lecteur.GetBDD();
    for (const std::vector<std::string>& vLigne : vLignes)
    {
        if (vLigne.empty())
            fuzz::Echec("a row read without any field");
        if (BDDParser::DecoderLigne(BDDParser::EncoderLigne(vLigne)) != vLigne)
            fuzz::Echec("a row does not survive its own encoding");
    }

    // Written in place, as every save does, then read again.
    if (!lecteur.Write())
        fuzz::Echec("write failed: " + lecteur.GetErreur());
    BDDParser relu("BDD/Entree.dat");
    if (relu.GetBDD() != vLignes)
        fuzz::Echec("rows changed by a write and a read");
    // Writing what was read back gives the same bytes: the format is stable.
    const std::string sPremier = fuzz::LireFichier("BDD/Entree.dat");
    if (!relu.Write())
        fuzz::Echec("second write failed: " + relu.GetErreur());
    if (fuzz::LireFichier("BDD/Entree.dat") != sPremier)
        fuzz::Echec("a second write changed the bytes");
    // The previous version is the one just replaced.
    if (fuzz::LireFichier("BDD/Entree.dat.bak") != sPremier)
        fuzz::Echec("the .bak does not hold the previous version");
    return 0;
}
