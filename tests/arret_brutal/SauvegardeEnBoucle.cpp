// Saves the angels' dossiers of BDD/ again and again, each time with every
// dossier's notes set to "Génération N", N one more than what the file holds.
// Says "debut N" before the save of generation N and "fin N" once it is on
// disk, on its standard output, unbuffered. Stops after the number of saves
// given as argument (endless without), for a test that kills it at random.

#include "administration/AdministrationAnge.h"
#include "model/IDossier.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

using vorlance::AdministrationAnge;

namespace
{

const std::string kPrefixe = "Génération ";

long GenerationDe(const std::string& sNotes)
{
    if (sNotes.compare(0, kPrefixe.size(), kPrefixe) != 0)
        return 0;
    return std::strtol(sNotes.c_str() + kPrefixe.size(), nullptr, 10);
}

} // namespace

int main(int argc, char** argv)
{
    const long nSauvegardes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : -1;
    try
    {
        AdministrationAnge& admin = *AdministrationAnge::GetInstance();
        if (admin.GetDossiers().empty())
        {
            std::fprintf(stderr, "no dossier to save\n");
            return 2;
        }
        long nGeneration = GenerationDe(admin.GetDossiers().begin()->second->GetNotes());
        for (long i = 0; nSauvegardes < 0 || i < nSauvegardes; ++i)
        {
            ++nGeneration;
            const std::string sNotes = kPrefixe + std::to_string(nGeneration);
            for (auto& entree : admin.GetDossiers())
                entree.second->SetNotes(sNotes);
            std::printf("debut %ld\n", nGeneration);
            std::fflush(stdout);
            admin.SaveBDDDossiers();
            std::printf("fin %ld\n", nGeneration);
            std::fflush(stdout);
        }
        AdministrationAnge::DetruireInstance();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
        AdministrationAnge::DetruireInstance();
        return 1;
    }
    return 0;
}
