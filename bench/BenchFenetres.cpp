// The window benchmark: the real administration window and database editor,
// on the offscreen platform, on generated databases of 1 000, 10 000 and
// 60 000 dossiers. Prints the table of the actions against their floors and
// exits with 1 when a target is missed.
//
//   talmor_bench_fenetres [--tailles=1000,10000,60000] [--repetitions=5]
//
// The targets hold at 10 000 dossiers of one faction (60 000 in the file):
// the ratios are judged at that size and above, the 30 ms bounds at every
// size. The peak memory is measured in a child process (--memoire) on the
// database of 60 000 dossiers.

#include "BaseSynthetique.h"
#include "PiloteFenetres.h"
#include "ScenarioFenetres.h"
#include "ScenarioMemoire.h"
#include "TableauFenetres.h"

#include "GUI/Administrations.h"

#include <QApplication>
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// The size the targets are set for: 10 000 dossiers of the faction.
const unsigned TAILLE_JUGEE = 60000;
const double BORNE_MEMOIRE_MO = 300.0;
const char* const OPTION_MEMOIRE = "--memoire";

struct Options
{
    std::vector<unsigned> vTailles = {1000, 10000, 60000};
    unsigned nRepetitions = 5;
    bool bMemoire = false;
};

Options LireOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string sArgument = argv[i];
        if (sArgument == OPTION_MEMOIRE)
            options.bMemoire = true;
        else if (sArgument.rfind("--repetitions=", 0) == 0)
            options.nRepetitions = static_cast<unsigned>(std::max(1, std::atoi(sArgument.c_str() + 14)));
        else if (sArgument.rfind("--tailles=", 0) == 0)
        {
            options.vTailles.clear();
            for (const QString& sTaille : QString::fromStdString(sArgument.substr(10)).split(QLatin1Char(',')))
                if (sTaille.toUInt() > 0)
                    options.vTailles.push_back(sTaille.toUInt());
        }
        else
        {
            std::fprintf(stderr, "option inconnue : %s\n", argv[i]);
            std::exit(2);
        }
    }
    return options;
}

// The windows' pictures, as the program finds them next to BDD/.
void CopierImages()
{
    namespace fs = std::filesystem;
    const fs::path source = fs::path(TALMOR_DONNEES) / "images";
    if (fs::exists(source) && !fs::exists("images"))
        fs::copy(source, "images", fs::copy_options::recursive);
}

// Runs this program with --memoire in the working directory; the peaks it
// prints go to the table.
void MesurerMemoire(TableauFenetres& tableau)
{
    QProcess enfant;
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(OPTION_MEMOIRE)});
    if (!enfant.waitForFinished(-1) || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0)
    {
        tableau.AjouterErreur("le scenario de memoire a echoue");
        return;
    }
    double fSix = -1.0;
    double fEditeur = -1.0;
    for (const QByteArray& ligne : enfant.readAllStandardOutput().split('\n'))
    {
        const QList<QByteArray> parties = ligne.trimmed().split('=');
        if (parties.size() != 2)
            continue;
        if (parties[0] == "six_factions_Mo")
            fSix = parties[1].toDouble();
        else if (parties[0] == "editeur_Mo")
            fEditeur = parties[1].toDouble();
    }
    const std::string sTaille = std::to_string(TAILLE_JUGEE);
    tableau.AjouterMemoire("pic, " + sTaille + " dossiers, six factions ouvertes", fSix, BORNE_MEMOIRE_MO,
                           false);
    tableau.AjouterMemoire("pic, " + sTaille + " dossiers, six factions et l'éditeur sur \"Dossiers\"", fEditeur,
                           BORNE_MEMOIRE_MO, true);
}

// The offscreen platform says, for each window shown, what it cannot do
// with windows (raise them, grab the keyboard): nothing the benchmark needs.
void FiltrerMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& sMessage)
{
    if (sMessage.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, contexte, sMessage)));
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = LireOptions(argc, argv);
    // The windows are drawn, but nowhere on screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&FiltrerMessages);
    int nArguments = 1;
    QApplication application(nArguments, argv);
    PiloteFenetres::InstallerReponses();
    // The random generation draws the same characters at every run.
    std::srand(1);

    if (options.bMemoire)
    {
        try
        {
            const ScenarioMemoire::Pics pics = ScenarioMemoire::Executer();
            std::printf("six_factions_Mo=%.1f\nediteur_Mo=%.1f\n", pics.fSixFactionsMo, pics.fEditeurMo);
            return 0;
        }
        catch (const std::exception& erreur)
        {
            std::fprintf(stderr, "scenario de memoire : %s\n", erreur.what());
            return 1;
        }
    }

    TableauFenetres tableau;
    for (unsigned nTaille : options.vTailles)
    {
        std::fprintf(stderr, "fenêtres : %u dossiers...\n", nTaille);
        try
        {
            BaseSynthetique::Utiliser(nTaille);
            CopierImages();
            ScenarioFenetres(nTaille, options.nRepetitions, nTaille >= TAILLE_JUGEE, tableau).Executer();
        }
        catch (const std::exception& erreur)
        {
            tableau.AjouterErreur(std::to_string(nTaille) + " dossiers : " + erreur.what());
            DetruireAdministrations();
        }
    }
    std::fprintf(stderr, "fenêtres : mémoire, %u dossiers...\n", TAILLE_JUGEE);
    try
    {
        BaseSynthetique::Utiliser(TAILLE_JUGEE);
        CopierImages();
        MesurerMemoire(tableau);
    }
    catch (const std::exception& erreur)
    {
        tableau.AjouterErreur(std::string("memoire : ") + erreur.what());
    }

    tableau.Imprimer(stdout);
    return tableau.GetEchecs() == 0 ? 0 : 1;
}
