#ifndef TALMOR_BENCH_SCENARIOMEMOIRE_H
#define TALMOR_BENCH_SCENARIOMEMOIRE_H

namespace vorlance
{

// The heaviest session the program must bear: the six factions opened one
// after the other in the administration window, then the database editor
// showing "Dossiers". Run alone in a process of its own, so that its peak
// memory is its own.
class ScenarioMemoire
{
public:
    // Peak resident memory once the six factions are open, and once the
    // editor shows the dossiers, in megabytes.
    struct Pics
    {
        double fSixFactionsMo;
        double fEditeurMo;
    };

    // Runs the session on the database of the working directory.
    static Pics Executer();
};

} // namespace vorlance

#endif
