/*
 * Collects the window benchmark's rows, memory lines and errors, and prints them as one table per
 * database size. Rows come from AjouterRapport or AjouterDuree, and AjouterEntrees then fills the
 * entry counts of the last row added, so it must follow the row it belongs to. A row holds when
 * its time, or its ratio to the floor, is within the bound and its entry count within its own
 * bound. GetEchecs adds up the judged rows that miss, the memory lines that miss and every error.
 */
#include "TableauFenetres.h"

namespace vorlance
{

namespace
{

// An action of the windows past this leaves the user wondering whether the
// program heard the click: it needs a busy cursor.
const double SEUIL_CURSEUR_MS = 100.0;

// An unjudged row prints as indicative whatever its result.
const char* Verdict(bool bJuger, bool bTenu)
{
    if (!bJuger)
        return "(indicatif)";
    return bTenu ? "tenu" : "MANQUE";
}

} // namespace

TableauFenetres::TableauFenetres() : mnEchecsMemoire(0)
{
}

void TableauFenetres::AjouterRapport(unsigned nDossiers, const std::string& sAction, double fMs,
                                     const std::string& sPlancher, double fPlancherMs, double fBorne, bool bJuger)
{
    // Entry counts start at -1, which EntreesTenues treats as having no bound.
    mvLignes.push_back({nDossiers, sAction, fMs, sPlancher, fPlancherMs, fBorne, bJuger, -1, -1});
}

void TableauFenetres::AjouterDuree(unsigned nDossiers, const std::string& sAction, double fMs, double fBorneMs,
                                   bool bJuger)
{
    // The empty floor label makes Tenue compare the time itself with the bound in milliseconds.
    mvLignes.push_back({nDossiers, sAction, fMs, std::string(), 0.0, fBorneMs, bJuger, -1, -1});
}

void TableauFenetres::AjouterEntrees(int nEntrees, int nBorne)
{
    // An entry count with no row before it is dropped.
    if (mvLignes.empty())
        return;
    mvLignes.back().nEntrees = nEntrees;
    mvLignes.back().nBorneEntrees = nBorne;
}

void TableauFenetres::AjouterMemoire(const std::string& sScenario, double fMo, double fBorneMo, bool bJuger)
{
    // A negative figure (not measured) misses its bound; the failure is counted here, since the
    // memory line keeps only its text.
    const bool bTenu = fMo >= 0.0 && fMo < fBorneMo;
    if (bJuger && !bTenu)
        ++mnEchecsMemoire;
    char sTexte[128];
    std::snprintf(sTexte, sizeof sTexte, " %8.1f Mo (borne %5.0f Mo)  %s", fMo, fBorneMo, Verdict(bJuger, bTenu));
    mvMemoire.push_back(Colonne(sScenario, 64) + sTexte);
}

std::string TableauFenetres::Colonne(const std::string& sTexte, std::size_t nLargeur)
{
    // Counts characters by skipping UTF-8 continuation bytes: "médiane" is 8 bytes but 7
    // characters, so a width of 10 adds 3 spaces. A longer text is returned whole, not cut.
    std::size_t nCaracteres = 0;
    for (char c : sTexte)
        // Continuation bytes of UTF-8 do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++nCaracteres;
    return nCaracteres >= nLargeur ? sTexte : sTexte + std::string(nLargeur - nCaracteres, ' ');
}

void TableauFenetres::AjouterErreur(const std::string& sErreur)
{
    mvErreurs.push_back(sErreur);
}

bool TableauFenetres::Tenue(const Ligne& ligne)
{
    // An unmeasured time misses any bound.
    if (ligne.fMs < 0.0)
        return false;
    if (ligne.sPlancher.empty())
        return ligne.fMs <= ligne.fBorne;
    // A floor of zero or less fails; with a 100 ms floor and a bound of 2.0, 190 ms holds and 210
    // ms misses.
    return ligne.fPlancherMs > 0.0 && ligne.fMs / ligne.fPlancherMs <= ligne.fBorne;
}

bool TableauFenetres::EntreesTenues(const Ligne& ligne)
{
    // A negative entry bound means there is no entry count to judge.
    return ligne.nBorneEntrees < 0 || ligne.nEntrees <= ligne.nBorneEntrees;
}

void TableauFenetres::Imprimer(std::FILE* pSortie) const
{
    unsigned nTaille = 0;
    bool bPremiere = true;
    for (const Ligne& ligne : mvLignes)
    {
        // A header is printed at the first row and whenever the size changes, so rows of one size
        // must be added together to share one table.
        if (bPremiere || ligne.nDossiers != nTaille)
        {
            nTaille = ligne.nDossiers;
            bPremiere = false;
            std::fprintf(pSortie, "\nFenêtres, %u dossiers dans le fichier (%u de la faction ouverte)\n", nTaille,
                         (nTaille + 5) / 6);
            std::fprintf(pSortie, "%s %s  %s %8s %9s %s %6s  %s\n", Colonne("action", 50).c_str(),
                         Colonne("   médiane", 10).c_str(), Colonne("plancher", 32).c_str(), "rapport", "borne",
                         Colonne("  entrées", 9).c_str(), ">100ms", "verdict");
        }
        char sPlancher[64] = "";
        char sRapport[32] = "";
        char sBorne[32];
        if (ligne.sPlancher.empty())
        {
            std::snprintf(sBorne, sizeof sBorne, "%.0f ms", ligne.fBorne);
        }
        else
        {
            std::snprintf(sPlancher, sizeof sPlancher, "%s %.1f ms", ligne.sPlancher.c_str(), ligne.fPlancherMs);
            // The ratio column stays blank when the floor is zero or less.
            if (ligne.fPlancherMs > 0.0)
                std::snprintf(sRapport, sizeof sRapport, "%.2f", ligne.fMs / ligne.fPlancherMs);
            std::snprintf(sBorne, sizeof sBorne, "%.1f x", ligne.fBorne);
        }
        char sEntrees[32] = "";
        if (ligne.nBorneEntrees >= 0)
            std::snprintf(sEntrees, sizeof sEntrees, "%d/%d", ligne.nEntrees, ligne.nBorneEntrees);
        const bool bTenu = Tenue(ligne) && EntreesTenues(ligne);
        // Marks any median above SEUIL_CURSEUR_MS, judged or not, without counting it as a
        // failure.
        std::fprintf(pSortie, "%s %7.1f ms  %s %8s %9s %9s %6s  %s\n", Colonne(ligne.sAction, 50).c_str(), ligne.fMs,
                     Colonne(sPlancher, 32).c_str(), sRapport, sBorne, sEntrees,
                     ligne.fMs > SEUIL_CURSEUR_MS ? "oui" : "", Verdict(ligne.bJuger, bTenu));
    }
    if (!mvMemoire.empty())
    {
        std::fprintf(pSortie, "\nMémoire\n");
        for (const std::string& sLigne : mvMemoire)
            std::fprintf(pSortie, "%s\n", sLigne.c_str());
    }
    for (const std::string& sErreur : mvErreurs)
        std::fprintf(pSortie, "ERREUR : %s\n", sErreur.c_str());
    std::fprintf(pSortie, "\n%d objectif(s) manqué(s)\n", GetEchecs());
    std::fflush(pSortie);
}

int TableauFenetres::GetEchecs() const
{
    int nEchecs = mnEchecsMemoire + static_cast<int>(mvErreurs.size());
    for (const Ligne& ligne : mvLignes)
        if (ligne.bJuger && !(Tenue(ligne) && EntreesTenues(ligne)))
            ++nEchecs;
    return nEchecs;
}

} // namespace vorlance
