// Reading a record file one row at a time, without keeping it: the rows
// must be exactly those a parser of the same file shows, whatever the file
// looks like on disk.

#include "recordfiles/BDDParser.h"

#include "common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using vorlance::BDDParser;

namespace
{

typedef std::vector<std::vector<std::string>> Lignes;

void EcrireBrut(const std::string& fichier, const std::string& contenu)
{
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    sortie << contenu;
}

Lignes Parcourir(const std::string& fichier, int* pErreur)
{
    Lignes lignes;
    *pErreur = BDDParser::ParcourirLignes(fichier, [&](std::vector<std::string>& vChamps) {
        lignes.push_back(vChamps);
    });
    return lignes;
}

} // namespace

TEST(ParcoursLignes, MemesLignesQuUnParser)
{
    RepertoireTemporaire rep;
    const std::string kMarque = "\xEF\xBB\xBF";
    const std::pair<const char*, std::string> vCas[] = {
        {"vide", ""},
        {"une ligne sans fin de ligne", "Bob;Ange;4"},
        {"fins de ligne CRLF", "Bob;Ange\r\nEve;Demon\r\n"},
        {"lignes vides et retour seul", "\n\nBob;Ange\n\r\n\nEve;Demon\n\n"},
        {"marque en tete", kMarque + "Bob;Ange\nEve;Demon\n"},
        {"marque seule sur la premiere ligne", kMarque + "\nBob;Ange\n"},
        {"marque ailleurs qu'en tete", "Bob;Ange\n" + kMarque + "Eve;Demon\n"},
        {"marque echappee", "\\" + kMarque + "Bob;Ange\n"},
        {"echappements", "a\\;b;c\\nd;\\\\;\\r\n\\e\nx;;\n"},
        {"retour nu dans une ligne", "a\rb;c\n"},
        {"derniere ligne en CR", "Bob;Ange\r"},
    };
    for (const auto& cas : vCas)
    {
        SCOPED_TRACE(cas.first);
        EcrireBrut("Brut.dat", cas.second);
        int nErreur = -1;
        const Lignes lues = Parcourir("Brut.dat", &nErreur);
        EXPECT_EQ(0, nErreur);
        BDDParser parser("Brut.dat");
        EXPECT_EQ(parser.GetLignes(), lues);
    }
}

TEST(ParcoursLignes, FichierAbsentVideEtIllisibleSignale)
{
    RepertoireTemporaire rep;
    int nErreur = -1;
    EXPECT_TRUE(Parcourir("Absent.dat", &nErreur).empty());
    EXPECT_EQ(0, nErreur);

    // A directory in place of the file: an error, as a parser would say.
    std::filesystem::create_directory("Dossier.dat");
    EXPECT_TRUE(Parcourir("Dossier.dat", &nErreur).empty());
    EXPECT_EQ(EISDIR, nErreur);
    BDDParser parser("Dossier.dat");
    EXPECT_TRUE(parser.LectureEchouee());
}

TEST(ParcoursLignes, LesChampsPeuventEtreEmportes)
{
    RepertoireTemporaire rep;
    EcrireBrut("Brut.dat", "Bob;Ange\nEve;Demon\n");
    Lignes lignes;
    // The receiver takes the fields away; the next row comes whole anyway.
    const int nErreur = BDDParser::ParcourirLignes("Brut.dat", [&](std::vector<std::string>& vChamps) {
        lignes.push_back(std::move(vChamps));
    });
    EXPECT_EQ(0, nErreur);
    EXPECT_EQ((Lignes{{"Bob", "Ange"}, {"Eve", "Demon"}}), lignes);
}
