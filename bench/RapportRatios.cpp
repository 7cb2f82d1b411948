/*
 * A Google Benchmark console reporter. It prints the usual table, then stores each run's wall and
 * processor time in milliseconds under a "function/args" key, keeping only the median of repeated
 * runs. Finalize checks ratios of those times and absolute times against bounds, along with the
 * peak memory, and counts the misses that GetEchecs returns. A key that was never reported is
 * skipped without a line or a failure, so a filtered run prints fewer verdicts.
 */
#include "RapportRatios.h"

#include "BaseSynthetique.h"

#include <algorithm>
#include <cstdio>

namespace vorlance
{

namespace
{

// A unit not listed falls through and is returned unchanged.
double EnMillisecondes(double fTemps, benchmark::TimeUnit unite)
{
    switch (unite)
    {
    case benchmark::kNanosecond: return fTemps / 1e6;
    case benchmark::kMicrosecond: return fTemps / 1e3;
    case benchmark::kMillisecond: return fTemps;
    case benchmark::kSecond: return fTemps * 1e3;
    }
    return fTemps;
}

// Key suffix of the processor time, next to the wall-clock time.
const char* const SUFFIXE_PROCESSEUR = "|processeur";

const char* Verdict(bool bTenu)
{
    return bTenu ? "tenu" : "MANQUE";
}

} // namespace

RapportRatios::RapportRatios()
    : benchmark::ConsoleReporter(benchmark::ConsoleReporter::OO_Tabular), mfPicMemoireMo(0.0), mnEchecs(0)
{
}

void RapportRatios::ReportRuns(const std::vector<Run>& vRuns)
{
    benchmark::ConsoleReporter::ReportRuns(vRuns);
    for (const Run& run : vRuns)
    {
        // Failed runs and the complexity and RMS rows carry no time per iteration to compare.
        if (run.error_occurred || run.report_big_o || run.report_rms)
            continue;
        std::string sCle = run.run_name.function_name;
        if (!run.run_name.args.empty())
            sCle += "/" + run.run_name.args;
        // A repeated benchmark is judged on its median, which a single slow
        // repetition does not move.
        if (run.run_type == Run::RT_Aggregate)
        {
            // Once a median is recorded for a key, plain runs reported later for it are ignored. A
            // median arriving after them overwrites their time.
            if (run.aggregate_name != "median")
                continue;
            msMedianes.insert(sCle);
        }
        else if (msMedianes.count(sCle))
        {
            continue;
        }
        // The adjusted times are per iteration in the run's unit; the processor time goes under
        // the same key plus the suffix.
        mmTempsMs[sCle] = EnMillisecondes(run.GetAdjustedRealTime(), run.time_unit);
        mmTempsMs[sCle + SUFFIXE_PROCESSEUR] = EnMillisecondes(run.GetAdjustedCPUTime(), run.time_unit);
        benchmark::UserCounters::const_iterator it = run.counters.find("pic_memoire_Mo");
        if (it != run.counters.end())
            mfPicMemoireMo = std::max(mfPicMemoireMo, static_cast<double>(it->second));
    }
}

double RapportRatios::Temps(const std::string& sCle) const
{
    std::map<std::string, double>::const_iterator it = mmTempsMs.find(sCle);
    // -1 marks a missing key, which Ratio and Borne test for.
    return it == mmTempsMs.end() ? -1.0 : it->second;
}

void RapportRatios::Ratio(const std::string& sTitre, const std::string& sNumerateur,
                          const std::string& sDenominateur, double fBorne)
{
    const double fHaut = Temps(sNumerateur);
    const double fBas = Temps(sDenominateur);
    // A zero denominator would divide by zero, so that ratio is skipped like a missing key.
    if (fHaut < 0.0 || fBas <= 0.0)
        return;
    const double fRatio = fHaut / fBas;
    // Example: 40 ms over 9 ms gives 4.44, which a bound of 5 holds.
    const bool bTenu = fRatio <= fBorne;
    if (!bTenu)
        ++mnEchecs;
    std::fprintf(stdout, "%-58s %8.2f  (borne %5.1f)  %s\n", sTitre.c_str(), fRatio, fBorne, Verdict(bTenu));
}

void RapportRatios::Borne(const std::string& sTitre, const std::string& sCle, double fBorneMs)
{
    const double fTemps = Temps(sCle);
    if (fTemps < 0.0)
        return;
    // The bound is inclusive: exactly 1.000 ms still holds.
    const bool bTenu = fTemps <= fBorneMs;
    if (!bTenu)
        ++mnEchecs;
    std::fprintf(stdout, "%-58s %8.3f ms (borne %5.1f ms)  %s\n", sTitre.c_str(), fTemps, fBorneMs, Verdict(bTenu));
}

void RapportRatios::Finalize()
{
    benchmark::ConsoleReporter::Finalize();
    std::fprintf(stdout, "\nRatios de cette execution\n");
    Ratio("ouverture N=10000 / lecture du fichier N=10000", "Administration_Ouverture/10000",
          "BDDParser_Lecture/10000", 5.0);
    Ratio("sauver tout N=10000 / lecture+ecriture N=10000", "Administration_SauverTout/10000",
          "BDDParser_LectureEcriture/10000", 5.0);
    Ratio("ouverture N=10000 / N=1000", "Administration_Ouverture/10000", "Administration_Ouverture/1000", 12.0);
    Ratio("sauver tout N=10000 / N=1000", "Administration_SauverTout/10000", "Administration_SauverTout/1000",
          12.0);
    Ratio("supprimer un dossier N=10000 / N=1000", "Administration_SupprimerDossier/10000",
          "Administration_SupprimerDossier/1000", 12.0);
    // The same without the wait for the disk to sync the file, which is a
    // fixed cost on a quiet disk and a noisy one on a busy disk.
    const std::string sCpu = SUFFIXE_PROCESSEUR;
    Ratio("sauver tout N=10000 / N=1000, temps processeur", "Administration_SauverTout/10000" + sCpu,
          "Administration_SauverTout/1000" + sCpu, 12.0);
    Ratio("supprimer un dossier N=10000 / N=1000, temps processeur",
          "Administration_SupprimerDossier/10000" + sCpu, "Administration_SupprimerDossier/1000" + sCpu, 12.0);
    Ratio("sauver tout / lecture+ecriture N=10000, temps processeur", "Administration_SauverTout/10000" + sCpu,
          "BDDParser_LectureEcriture/10000" + sCpu, 5.0);
    // N look-ups: 10 when each costs the same, 100 when each walks the rows.
    // Each one costs a little more at 10 000 rows, whose index no longer fits
    // in the processor's cache, hence the wider bound.
    Ratio("fusion N=10000 / N=1000 (lineaire 10, quadratique 100)", "BDDParser_Fusion/10000",
          "BDDParser_Fusion/1000", 30.0);
    Borne("AugmenterTalent, 100 talents et 100 pouvoirs (mediane)", "Regle_AugmenterTalent", 1.0);
    Borne("AjouterPouvoir, 100 talents et 100 pouvoirs (mediane)", "Regle_AjouterPouvoir", 1.0);
    Borne("PouvoirsHorsCondition, 100 pouvoirs (mediane)", "Regle_PouvoirsHorsCondition", 1.0);
    // The peak is the larger of the reported counters and the value BaseSynthetique reports.
    // Unlike the other checks, 200 itself misses.
    const double fPic = std::max(mfPicMemoireMo, BaseSynthetique::PicMemoireMo());
    const bool bTenu = fPic < 200.0;
    if (!bTenu)
        ++mnEchecs;
    std::fprintf(stdout, "%-58s %8.1f Mo (borne 200 Mo)  %s\n", "pic de memoire du processus", fPic, Verdict(bTenu));
    // The flush makes the verdicts appear even when stdout is buffered into a pipe.
    std::fflush(stdout);
}

int RapportRatios::GetEchecs() const
{
    return mnEchecs;
}

} // namespace vorlance
