#ifndef TALMOR_BENCH_TABLEAUFENETRES_H
#define TALMOR_BENCH_TABLEAUFENETRES_H

#include <cstdio>
#include <string>
#include <vector>

namespace vorlance
{

// The table of the window benchmark: for each database size, each action's
// median time, judged either against a floor measured in the same run (the
// engine's opening, the dossier file read and written once) or against a
// fixed number of milliseconds; the list entries it wrote anew; the peak
// memory. Only judged rows count as failures; the others are shown for
// comparison.
class TableauFenetres
{
public:
    TableauFenetres();

    // The action may take at most fBorne times the floor.
    void AjouterRapport(unsigned nDossiers, const std::string& sAction, double fMs, const std::string& sPlancher,
                        double fPlancherMs, double fBorne, bool bJuger);
    // The action may take at most fBorneMs.
    void AjouterDuree(unsigned nDossiers, const std::string& sAction, double fMs, double fBorneMs, bool bJuger);
    // Entries of the dossier list the last row's action wrote anew (the most
    // over its runs), and how many it may write.
    void AjouterEntrees(int nEntrees, int nBorne);
    // Peak memory of the scenario, in megabytes, against its bound.
    void AjouterMemoire(const std::string& sScenario, double fMo, double fBorneMo, bool bJuger);
    // A measurement that could not be made, or an action that did not do what
    // it should: a failure.
    void AjouterErreur(const std::string& sErreur);

    void Imprimer(std::FILE* pSortie) const;
    int GetEchecs() const;

private:
    struct Ligne
    {
        unsigned nDossiers;
        std::string sAction;
        double fMs;
        // Empty for a bound in milliseconds.
        std::string sPlancher;
        double fPlancherMs;
        double fBorne;
        bool bJuger;
        int nEntrees;
        int nBorneEntrees;
    };
    static bool Tenue(const Ligne& ligne);
    static bool EntreesTenues(const Ligne& ligne);
    // sTexte followed by spaces up to nLargeur characters (not bytes: the
    // French texts hold accents).
    static std::string Colonne(const std::string& sTexte, std::size_t nLargeur);

    std::vector<Ligne> mvLignes;
    std::vector<std::string> mvMemoire;
    std::vector<std::string> mvErreurs;
    int mnEchecsMemoire;
};

} // namespace vorlance

#endif
