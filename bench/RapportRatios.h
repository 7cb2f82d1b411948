#ifndef TALMOR_BENCH_RAPPORTRATIOS_H
#define TALMOR_BENCH_RAPPORTRATIOS_H

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vorlance
{

// The console report of Google Benchmark, followed by the ratios that judge
// the database code: opening and saving against the cost of touching the
// file's bytes once, growth from 1 000 to 10 000 dossiers, the median time of
// one rule and the peak memory. The ratios come from the times of this very
// run, so they compare like with like on any machine. A ratio whose
// benchmarks did not run (filtered out) is not printed.
class RapportRatios : public benchmark::ConsoleReporter
{
public:
    RapportRatios();

    void ReportRuns(const std::vector<Run>& vRuns) override;
    void Finalize() override;

    // Number of printed ratios that miss their bound.
    int GetEchecs() const;

private:
    // Wall-clock milliseconds per operation of "Nom/argument" (the median of
    // a repeated benchmark); processor time under the same key followed by
    // "|processeur". Negative when not measured.
    double Temps(const std::string& sCle) const;
    void Ratio(const std::string& sTitre, const std::string& sNumerateur, const std::string& sDenominateur,
               double fBorne);
    void Borne(const std::string& sTitre, const std::string& sCle, double fBorneMs);

    std::map<std::string, double> mmTempsMs;
    // Benchmarks whose median has been reported.
    std::set<std::string> msMedianes;
    double mfPicMemoireMo;
    int mnEchecs;
};

} // namespace vorlance

#endif
