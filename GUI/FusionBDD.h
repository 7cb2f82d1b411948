#ifndef TALMOR_FUSIONBDD_H
#define TALMOR_FUSIONBDD_H

#include <QString>

#include <string>
#include <vector>

namespace vorlance
{
class BDDParser;
}

// The merge of another file into a database: which of its rows are added and
// which are left out, and why.
struct ResultatFusion
{
    std::vector<std::vector<std::string>> vAjoutees;
    // First field (the name) of the rows left out: key already in the file,
    // another field count, a name the database refuses.
    std::vector<std::string> vDejaPresentes;
    std::vector<std::string> vMauvaisNombre;
    std::vector<std::string> vNomsRefuses;
};

// The rows of autres to add to database nBase (IndexBase), whose file is read
// by courant: rows of the database's field count, with an accepted name, whose
// key the file does not hold yet. Keys are looked up in the file as it was
// before the merge: two new rows of the same key are both added.
ResultatFusion CalculerFusion(vorlance::BDDParser& courant, const std::vector<std::vector<std::string>>& autres,
                              int nBase);

// What the user is told after the merge: the count of rows added (the
// database's own sentence), then each kind of row left out with its count and
// its first names.
QString BilanFusion(const ResultatFusion& resultat, int nBase);

#endif
