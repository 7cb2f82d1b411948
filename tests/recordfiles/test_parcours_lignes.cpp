// Reading a record file one row at a time, without keeping it (the parser
// itself reads this way): the rows of files as other editors leave them.

#include "recordfiles/BDDParser.h"

#include "common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

using vorlance::BDDParser;

namespace
{

typedef std::vector<std::vector<std::string>> Lignes;

// Runs ParcourirLignes on the file, copies every row the receiver is given into the result, and
// writes the returned error code through pErreur, which must not be null.
Lignes Parcourir(const std::string& fichier, int* pErreur)
{
    Lignes lignes;
    *pErreur = BDDParser::ParcourirLignes(fichier, [&](std::vector<std::string>& vChamps) {
        lignes.push_back(vChamps);
    });
    return lignes;
}

} // namespace

TEST(ParcoursLignes, LignesDeFichiersImparfaits)
{
    RepertoireTemporaire rep;
    // A UTF-8 byte-order mark: per the cases below, it is dropped only at the very start of the
    // file, and kept when escaped or when it begins a later row.
    const std::string kMarque = "\xEF\xBB\xBF";
    const struct
    {
        const char* sCas;
        std::string sContenu;
        Lignes attendues;
    } vCas[] = {
        {"vide", "", {}},
        {"une ligne sans fin de ligne", "Bob;Ange;4", {{"Bob", "Ange", "4"}}},
        {"fins de ligne CRLF", "Bob;Ange\r\nEve;Demon\r\n", {{"Bob", "Ange"}, {"Eve", "Demon"}}},
        {"lignes vides et retour seul", "\n\nBob;Ange\n\r\n\nEve;Demon\n\n", {{"Bob", "Ange"}, {"Eve", "Demon"}}},
        {"marque en tete", kMarque + "Bob;Ange\nEve;Demon\n", {{"Bob", "Ange"}, {"Eve", "Demon"}}},
        {"marque seule sur la premiere ligne", kMarque + "\nBob;Ange\n", {{"Bob", "Ange"}}},
        {"marque ailleurs qu'en tete", "Bob;Ange\n" + kMarque + "Eve;Demon\n",
         {{"Bob", "Ange"}, {kMarque + "Eve", "Demon"}}},
        {"marque echappee", "\\" + kMarque + "Bob;Ange\n", {{kMarque + "Bob", "Ange"}}},
        {"echappements", "a\\;b;c\\nd;\\\\;\\r\n\\e\nx;;\n",
         {{"a;b", "c\nd", "\\", "\r"}, {""}, {"x", "", ""}}},
        {"retour nu dans une ligne", "a\rb;c\n", {{"a\rb", "c"}}},
        {"derniere ligne en CR", "Bob;Ange\r", {{"Bob", "Ange"}}},
    };
    for (const auto& cas : vCas)
    {
        SCOPED_TRACE(cas.sCas);
        // Each case rewrites the same file, so nothing is left over from the previous case.
        rep.EcrireFichier("Brut.dat", cas.sContenu);
        // Starts at -1, so a call that never sets the code fails the check against 0 below.
        int nErreur = -1;
        EXPECT_EQ(cas.attendues, Parcourir("Brut.dat", &nErreur));
        EXPECT_EQ(0, nErreur);
    }
}

TEST(ParcoursLignes, FichierAbsentVideEtIllisibleSignale)
{
    RepertoireTemporaire rep;
    int nErreur = -1;
    // A missing file yields no rows and code 0, just like an empty file.
    EXPECT_TRUE(Parcourir("Absent.dat", &nErreur).empty());
    EXPECT_EQ(0, nErreur);

    // A directory in place of the file: an error, as a parser would say.
    std::filesystem::create_directory("Dossier.dat");
    EXPECT_TRUE(Parcourir("Dossier.dat", &nErreur).empty());
    // A directory gives the errno value EISDIR, and no rows.
    EXPECT_EQ(EISDIR, nErreur);
    // Read through the constructor, the same directory is reported as a failed read.
    BDDParser parser("Dossier.dat");
    EXPECT_TRUE(parser.LectureEchouee());
}

TEST(ParcoursLignes, LesChampsPeuventEtreEmportes)
{
    RepertoireTemporaire rep;
    rep.EcrireFichier("Brut.dat", "Bob;Ange\nEve;Demon\n");
    Lignes lignes;
    // The receiver takes the fields away; the next row comes whole anyway.
    const int nErreur = BDDParser::ParcourirLignes("Brut.dat", [&](std::vector<std::string>& vChamps) {
        // Moving the fields out is allowed; the expected result shows that the second row still
        // arrives complete after the first was emptied.
        lignes.push_back(std::move(vChamps));
    });
    EXPECT_EQ(0, nErreur);
    EXPECT_EQ((Lignes{{"Bob", "Ange"}, {"Eve", "Demon"}}), lignes);
}
