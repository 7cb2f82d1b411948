// A process saving 1 000 dossiers is killed (SIGKILL) at random moments: after
// each kill the dossier file is exactly the old generation or the new one,
// whole, the .bak is a whole earlier generation, and whatever temporary the
// kill left behind never stops the next save.
//
// The number of kills is TALMOR_ARRETS (50 by default; scripts/kill-test.sh
// asks for 200). The figures are printed at the end.

#include "administration/BaseDeDonnees.h"
#include "administration/OutilsAdministration.h"
#include "recordfiles/BDDParser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using vorlance::BDDParser;
namespace fs = std::filesystem;

namespace
{

const unsigned kDossiers = 1000;
const std::size_t kChampNotes = 17;
const std::string kPrefixe = "Génération ";

struct Execution
{
    std::string sSortie;
    int nStatut = 0;
    double dSecondes = 0.0;
};

// Starts the saving program; when dDelai >= 0 it is killed after that many
// seconds. Its whole output is read once it has stopped.
Execution Lancer(const std::string& sArgument, double dDelai)
{
    int vTube[2];
    if (::pipe(vTube) != 0)
        throw std::runtime_error("pipe");
    const auto debut = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0)
    {
        ::dup2(vTube[1], STDOUT_FILENO);
        ::close(vTube[0]);
        ::close(vTube[1]);
        if (sArgument.empty())
            ::execl(TALMOR_SAUVEGARDE_EN_BOUCLE, TALMOR_SAUVEGARDE_EN_BOUCLE, static_cast<char*>(nullptr));
        else
            ::execl(TALMOR_SAUVEGARDE_EN_BOUCLE, TALMOR_SAUVEGARDE_EN_BOUCLE, sArgument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(vTube[1]);
    if (dDelai >= 0.0)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(dDelai));
        ::kill(pid, SIGKILL);
    }
    Execution execution;
    char tampon[4096];
    ssize_t n;
    while ((n = ::read(vTube[0], tampon, sizeof(tampon))) != 0)
    {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        execution.sSortie.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(vTube[0]);
    ::waitpid(pid, &execution.nStatut, 0);
    execution.dSecondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    return execution;
}

// The last generation announced by "debut N" and the last one ended by
// "fin N" in an output; 0 when none.
void Annonces(const std::string& sSortie, long& nDebut, long& nFin)
{
    nDebut = nFin = 0;
    std::istringstream lignes(sSortie);
    std::string sMot;
    long n;
    while (lignes >> sMot >> n)
    {
        if (sMot == "debut")
            nDebut = n;
        else if (sMot == "fin")
            nFin = n;
    }
}

std::string Octets(const std::string& sFichier)
{
    std::ifstream entree(sFichier, std::ios::binary);
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    return contenu.str();
}

class ArretBrutalTest : public AdministrationTest
{
protected:
    // The exact bytes of generation n, from the rows of a generation read.
    std::string Attendu(long n) const
    {
        std::string sContenu;
        for (std::vector<std::string> v : mvModele)
        {
            v[kChampNotes] = kPrefixe + std::to_string(n);
            sContenu += BDDParser::EncoderLigne(v) + "\n";
        }
        return sContenu;
    }

    // The generation whose bytes these are; -1 when none.
    long Generation(const std::string& sOctets) const
    {
        const std::string::size_type nPosition = sOctets.find(kPrefixe);
        if (nPosition == std::string::npos)
            return -1;
        const long n = std::strtol(sOctets.c_str() + nPosition + kPrefixe.size(), nullptr, 10);
        return sOctets == Attendu(n) ? n : -1;
    }

    std::vector<std::vector<std::string>> mvModele;
};

TEST_F(ArretBrutalTest, LeFichierEstToujoursLAncienOuLeNouveauEntier)
{
    std::vector<LigneDossier> vLignes;
    for (unsigned i = 0; i < kDossiers; ++i)
    {
        LigneDossier ligne = Ligne("Ange n°" + std::to_string(i), "Ange", std::to_string(10 + i % 90));
        ligne.sTalents = "Talents:Escalade," + std::to_string(i % 4) + ",Discretion,1";
        ligne.sPouvoirs = i % 3 ? "Pouvoirs:Vol,2" : "Pouvoirs:";
        ligne.sNotes = "à compléter";
        vLignes.push_back(ligne);
    }
    EcrireDossiers(vLignes);

    // Two runs that are not killed: the time to open, the time of one save,
    // and the rows every generation is made of.
    const Execution ouverture = Lancer("0", -1.0);
    ASSERT_TRUE(WIFEXITED(ouverture.nStatut) && WEXITSTATUS(ouverture.nStatut) == 0);
    const Execution trois = Lancer("3", -1.0);
    ASSERT_TRUE(WIFEXITED(trois.nStatut) && WEXITSTATUS(trois.nStatut) == 0);
    {
        BDDParser parser(vorlance::gsFichierDossiers);
        mvModele = parser.GetBDD();
    }
    ASSERT_EQ(mvModele.size(), kDossiers);
    for (const std::vector<std::string>& v : mvModele)
        ASSERT_EQ(v.at(kChampNotes), kPrefixe + "3");
    ASSERT_EQ(Generation(Octets(vorlance::gsFichierDossiers)), 3);
    const double dOuverture = ouverture.dSecondes;
    const double dSauvegarde = std::max(0.001, (trois.dSecondes - ouverture.dSecondes) / 3.0);

    const char* sArrets = std::getenv("TALMOR_ARRETS");
    const int nArrets = sArrets ? std::atoi(sArrets) : 50;
    std::mt19937 hasard(static_cast<unsigned>(std::random_device()()));
    // Mostly while saving: from just before the end of the opening to three
    // saves later.
    std::uniform_real_distribution<double> delai(dOuverture * 0.8, dOuverture + 3.0 * dSauvegarde);

    long nGeneration = 3;
    int nPendantUneSauvegarde = 0, nNouvelles = 0, nTemporairesLaisses = 0, nGenerationsEcrites = 0;
    for (int k = 0; k < nArrets; ++k)
    {
        SCOPED_TRACE("arrêt " + std::to_string(k));
        const Execution execution = Lancer("", delai(hasard));
        ASSERT_TRUE(WIFSIGNALED(execution.nStatut) && WTERMSIG(execution.nStatut) == SIGKILL)
            << "the saving program stopped by itself: " << execution.nStatut;
        long nDebut, nFin;
        Annonces(execution.sSortie, nDebut, nFin);
        const long nAncienne = nFin > 0 ? nFin : nGeneration;
        const bool bEnCours = nDebut > nFin;

        const long nTrouvee = Generation(Octets(vorlance::gsFichierDossiers));
        if (bEnCours)
            ASSERT_TRUE(nTrouvee == nAncienne || nTrouvee == nDebut)
                << "found generation " << nTrouvee << ", expected " << nAncienne << " or " << nDebut;
        else
            ASSERT_EQ(nTrouvee, nAncienne);
        // The previous version is a whole earlier generation too.
        const long nSecours = Generation(Octets(std::string(vorlance::gsFichierDossiers) + ".bak"));
        ASSERT_GE(nSecours, 1) << "the .bak is not a whole generation";
        ASSERT_LE(nSecours, nTrouvee);

        nPendantUneSauvegarde += bEnCours ? 1 : 0;
        nNouvelles += bEnCours && nTrouvee == nDebut ? 1 : 0;
        nGenerationsEcrites += static_cast<int>(nTrouvee - nGeneration);
        if (fs::exists(std::string(vorlance::gsFichierDossiers) + ".tmp")
            || fs::exists(std::string(vorlance::gsFichierDossiers) + ".bak.tmp"))
            ++nTemporairesLaisses;
        nGeneration = nTrouvee;
    }

    // Whatever the last kill left, the next saves go through.
    const Execution fin = Lancer("2", -1.0);
    ASSERT_TRUE(WIFEXITED(fin.nStatut) && WEXITSTATUS(fin.nStatut) == 0);
    EXPECT_EQ(Generation(Octets(vorlance::gsFichierDossiers)), nGeneration + 2);
    EXPECT_EQ(Generation(Octets(std::string(vorlance::gsFichierDossiers) + ".bak")), nGeneration + 1);
    EXPECT_FALSE(fs::exists(std::string(vorlance::gsFichierDossiers) + ".tmp"));

    std::cout << "arrêts: " << nArrets << ", pendant une sauvegarde: " << nPendantUneSauvegarde
              << " (dont " << nNouvelles << " avec la nouvelle version déjà en place), temporaires laissés: "
              << nTemporairesLaisses << ", générations enregistrées: " << nGenerationsEcrites
              << ", fichier entier après chaque arrêt" << std::endl;
}

} // namespace
