// Runs the benchmarks with the ratio report; exits with 1 when a ratio misses
// its bound, so a script can tell.

#include "RapportRatios.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    vorlance::RapportRatios rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return rapport.GetEchecs() == 0 ? 0 : 1;
}
