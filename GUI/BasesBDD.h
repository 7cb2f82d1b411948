#ifndef TALMOR_BASESBDD_H
#define TALMOR_BASESBDD_H

#include <string>
#include <vector>

// The six game databases the editor shows, in the order of its list (after
// "Aucune").
enum IndexBase
{
    BasePouvoirs = 0,
    BaseTalents,
    BaseSuperieurs,
    BaseSuperieursGen,
    BaseTypesGen,
    BaseDossiers
};

struct DescriptionBase
{
    const char* sNom;
    const char* sFichier;
    std::vector<const char*> vEntetes;
    // Columns that identify a row when merging; empty: no merge.
    std::vector<int> vCles;
    // Merge refusal for a file of another kind, or refusal of any merge.
    const char* sRefus;
    // Follows the number of rows added by a merge.
    const char* sBilan;
    // The column naming the faction of the row; -1 when the rows have none.
    int nColonneCamp;
};

const std::vector<DescriptionBase>& BasesBDD();

// Index in BasesBDD() of the database named sTexte, letter case ignored; -1
// for none ("Aucune").
int ChercherBase(const std::string& sTexte);

// The six faction words, as the administrations name themselves.
const std::vector<const char*>& CampsBDD();

#endif
