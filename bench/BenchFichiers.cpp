// The floor of every database operation: reading the dossier file once,
// writing it once, and the look-ups of a merge in the database editor.

#include "BaseSynthetique.h"
#include "GenerateurBDD.h"

#include "recordfiles/BDDParser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

const char* const FICHIER_DOSSIERS = "BDD/Dossiers.dat";

void CompterMemoire(benchmark::State& state)
{
    state.counters["pic_memoire_Mo"] = BaseSynthetique::PicMemoireMo();
}

// Opening a parser reads and decodes the whole file.
void BDDParser_Lecture(benchmark::State& state)
{
    const unsigned nDossiers = static_cast<unsigned>(state.range(0));
    BaseSynthetique::Utiliser(nDossiers);
    for (auto _ : state)
    {
        BDDParser parser(FICHIER_DOSSIERS);
        if (parser.GetValidLineCount() != nDossiers)
            state.SkipWithError("fichier des dossiers incomplet");
        benchmark::DoNotOptimize(parser.GetValidLineCount());
    }
    state.SetComplexityN(nDossiers);
    CompterMemoire(state);
}

// Write() alone: encoding, temporary file, sync and rename.
void BDDParser_Ecriture(benchmark::State& state)
{
    const unsigned nDossiers = static_cast<unsigned>(state.range(0));
    BaseSynthetique::Utiliser(nDossiers);
    BDDParser parser(FICHIER_DOSSIERS);
    for (auto _ : state)
    {
        if (!parser.Write())
            state.SkipWithError(parser.GetErreur().c_str());
    }
    state.SetComplexityN(nDossiers);
    CompterMemoire(state);
}

// What any save must at least do: read the file once and write it once.
void BDDParser_LectureEcriture(benchmark::State& state)
{
    const unsigned nDossiers = static_cast<unsigned>(state.range(0));
    BaseSynthetique::Utiliser(nDossiers);
    for (auto _ : state)
    {
        BDDParser parser(FICHIER_DOSSIERS);
        if (!parser.Write())
            state.SkipWithError(parser.GetErreur().c_str());
    }
    state.SetComplexityN(nDossiers);
    CompterMemoire(state);
}

// The merge of the database editor: one FindLineValues on the name and
// faction columns for each of N rows of another file, half of them already
// present. The parser is opened and released outside the timing; the index
// it builds on the first look-up is inside.
void BDDParser_Fusion(benchmark::State& state)
{
    const unsigned nDossiers = static_cast<unsigned>(state.range(0));
    BaseSynthetique::Utiliser(nDossiers);
    std::vector<std::vector<std::string>> vCles;
    for (unsigned i = 0; i < nDossiers; ++i)
    {
        std::vector<std::string> vLigne = GenerateurBDD::LigneDossier(i);
        if (i % 2)
            vLigne[0] += " (autre base)";
        vCles.push_back({vLigne[0], vLigne[4]});
    }
    std::vector<int> vColonnes = {0, 4};
    std::unique_ptr<BDDParser> pParser;
    for (auto _ : state)
    {
        // A fresh parser each time (the index is built on the first look-up);
        // the previous one is released outside the timing too.
        state.PauseTiming();
        pParser.reset();
        pParser.reset(new BDDParser(FICHIER_DOSSIERS));
        state.ResumeTiming();
        unsigned nTrouves = 0;
        for (std::vector<std::string>& vCle : vCles)
            if (pParser->FindLineValues(vCle, vColonnes))
                ++nTrouves;
        if (nTrouves != (nDossiers + 1) / 2)
            state.SkipWithError("FindLineValues ne trouve pas les lignes attendues");
    }
    state.SetComplexityN(nDossiers);
    state.SetItemsProcessed(static_cast<int64_t>(nDossiers) * state.iterations());
    CompterMemoire(state);
}

} // namespace

BENCHMARK(BDDParser_Lecture)->Apply(BaseSynthetique::Tailles);
BENCHMARK(BDDParser_Ecriture)->Apply(BaseSynthetique::Tailles);
BENCHMARK(BDDParser_LectureEcriture)->Apply(BaseSynthetique::Tailles);
BENCHMARK(BDDParser_Fusion)->Apply(BaseSynthetique::Tailles);
