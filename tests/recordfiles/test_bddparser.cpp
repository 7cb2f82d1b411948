/*
 * Tests BDDParser, which loads a semicolon-separated record file when it is built, keeps the rows
 * in memory to be read, replaced, appended or blanked by index, and puts them on disk only when
 * Write is called. Each test builds rows or a hand-written file, then checks one of three things:
 * the exact bytes written, what a second parser reads back, or the error left by a failed read or
 * write. The escaping must let any row survive a write and a re-read. A file that could not be
 * read must never be overwritten.
 */
#include "recordfiles/BDDParser.h"

#include "common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

using vorlance::BDDParser;

namespace
{

// One row is its list of fields; GetBDD, SetBDD, GetLineValues and GetLigne all exchange rows in
// this shape.
typedef std::vector<std::string> Ligne;
typedef std::vector<Ligne> Lignes;

class BDDParserTest : public ::testing::Test
{
protected:
    // gtest builds the fixture again for every test, so each test starts with its own
    // RepertoireTemporaire.
    RepertoireTemporaire mRepertoire;

    // A separate parser reads the file, so a round trip checks what reached the disk and not the
    // rows the writing parser still holds.
    Lignes Relire(const std::string& fichier) const
    {
        BDDParser relu(fichier);
        return relu.GetBDD();
    }
};

TEST_F(BDDParserTest, ChampsDifficilesRelusALIdentique)
{
    // These rows cover the separator, line ends, backslashes, empty fields, accented text, the
    // format's other punctuation and rows of one field.
    const Lignes lignes = {
        {"point;virgule", "deux;;points-virgules", ";"},
        {"ligne 1\nligne 2\n", "retour\r\nchariot", "\r"},
        {"anti\\slash", "\\", "fin\\"},
        // Texts that look like escapes must not be taken for them.
        {"\\n", "\\;", "\\e"},
        {"", "", ""},
        {"Éloïse la Sévère", "Zoé", "ÆŒ ß"},
        {"|&,&:", "Talents:Epee,3", "a|b"},
        {" espaces ", "\t", "  "},
        {""},
        {"seul"},
    };
    // Write does not create missing directories (see the "dossier inexistant" case below), so the
    // directory is made first.
    std::filesystem::create_directories("BDD");
    {
        // The block ends the writer's life before Relire opens the file.
        BDDParser parser("BDD/Test.dat");
        parser.SetBDD(lignes);
        ASSERT_TRUE(parser.Write()) << parser.GetErreur();
    }
    // The row {""} must come back even though reading skips blank lines (see
    // FichiersImparfaitsToleres). Its encoding therefore cannot be an empty line.
    EXPECT_EQ(Relire("BDD/Test.dat"), lignes);
}

TEST_F(BDDParserTest, ChampsAleatoiresRelusALIdentique)
{
    // Rows of random bytes drawn mostly from the characters the format
    // treats specially, with a fixed seed so a failure can be replayed.
    std::mt19937 generateur(20261212u);
    // Mostly the separator, the escape, both line-end bytes, space and punctuation, plus bytes
    // above 0x7F.
    const std::string speciaux = ";\\\n\r e|:,&\xC3\xA9\xFF";
    std::uniform_int_distribution<int> nombreChamps(1, 6);
    std::uniform_int_distribution<int> longueur(0, 12);
    std::uniform_int_distribution<int> choix(0, 3);
    std::uniform_int_distribution<int> octet(0, 255);
    Lignes lignes;
    for (int i = 0; i < 2000; ++i)
    {
        Ligne ligne;
        const int n = nombreChamps(generateur);
        for (int c = 0; c < n; ++c)
        {
            std::string champ;
            const int l = longueur(generateur);
            for (int k = 0; k < l; ++k)
            {
                // Only 0 out of 0..3 draws a raw byte. About one character in four can therefore
                // be any byte, NUL included, and the rest come from speciaux.
                if (choix(generateur) == 0)
                    champ += static_cast<char>(octet(generateur));
                else
                    champ += speciaux[static_cast<std::size_t>(octet(generateur)) % speciaux.size()];
            }
            // Length 0 is allowed, so empty fields and rows like {""} occur.
            ligne.push_back(champ);
        }
        lignes.push_back(ligne);
    }
    {
        BDDParser parser("Aleatoire.dat");
        parser.SetBDD(lignes);
        ASSERT_TRUE(parser.Write()) << parser.GetErreur();
    }
    const Lignes relues = Relire("Aleatoire.dat");
    // The size is checked first so that the loop below cannot index past the end of relues.
    ASSERT_EQ(relues.size(), lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i)
        ASSERT_EQ(relues[i], lignes[i]) << "ligne " << i;
}

TEST_F(BDDParserTest, UneLigneParEnregistrementPointVirguleEntreLesChamps)
{
    BDDParser parser("Test.dat");
    parser.SetBDD({{"a", "b;c", "d\ne"}, {"Épée", ""}});
    ASSERT_TRUE(parser.Write());
    // A ';' inside a field becomes "\;" and a newline becomes the two characters "\n". Each row
    // ends with a real newline. An empty last field leaves a trailing ';', as in the second row:
    // one field, a separator, an empty field.
    EXPECT_EQ(mRepertoire.LireFichier("Test.dat"), "a;b\\;c;d\\ne\n\xC3\x89p\xC3\xA9\x65;\n");
}

TEST_F(BDDParserTest, LectureDUnFichierEcritALaMain)
{
    // The hand-written file has a doubled ';' giving an empty middle field, a blank line that is
    // skipped, and a last line without a newline that is still read. That makes 3 rows.
    mRepertoire.EcrireFichier("BDD/Main.dat", "Ange;3\nDemon;;x\n\nsans fin de ligne");
    BDDParser parser("BDD/Main.dat");
    EXPECT_EQ(parser.GetValidLineCount(), 3u);
    EXPECT_EQ(parser.GetLineValues(0), Ligne({"Ange", "3"}));
    EXPECT_EQ(parser.GetLineValues(1), Ligne({"Demon", "", "x"}));
    EXPECT_EQ(parser.GetLineValues(2), Ligne({"sans fin de ligne"}));
}

TEST_F(BDDParserTest, FichiersImparfaitsToleres)
{
    struct Cas
    {
        const char* nom;
        std::string contenu;
        Lignes attendu;
    };
    // The cases are: CRLF endings stripped; a leading mark skipped; blank lines, a lone "\r\n"
    // included, skipped; empty or mark-only files giving no rows; and a backslash before an
    // unknown character, or at the end of a line, kept as it is.
    const Cas cas[] = {
        {"CRLF", "a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"BOM", "\xEF\xBB\xBF" "a;b\nc\n", {{"a", "b"}, {"c"}}},
        {"lignes vides", "\n\na;b\n\r\n\nc\n\n", {{"a", "b"}, {"c"}}},
        {"sans fin de ligne", "a;b\nc;d", {{"a", "b"}, {"c", "d"}}},
        {"vide", "", {}},
        {"BOM seul", "\xEF\xBB\xBF", {}},
        // Bytes that are not UTF-8 are kept as they are.
        {"octets invalides", "\xFF\xFE;\xC3(\n", {{"\xFF\xFE", "\xC3("}}},
        {"echappement inconnu garde", "C:\\temp;x\\\n", {{"C:\\temp", "x\\"}}},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        mRepertoire.EcrireFichier("Imparfait.dat", c.contenu);
        BDDParser parser("Imparfait.dat");
        EXPECT_EQ(parser.GetBDD(), c.attendu);
        // Nothing is blanked here, so the count equals the number of rows GetBDD returns.
        EXPECT_EQ(parser.GetValidLineCount(), c.attendu.size());
    }
}

TEST_F(BDDParserTest, FichierIlliblePasDeLigne)
{
    // A directory under a .dat name cannot be read as a file. The error names the path and the
    // reason.
    std::filesystem::create_directories("BDD/Dossier.dat");
    BDDParser repertoire("BDD/Dossier.dat");
    EXPECT_EQ(repertoire.GetValidLineCount(), 0u);
    EXPECT_TRUE(repertoire.GetBDD().empty());
    EXPECT_TRUE(repertoire.LectureEchouee());
    EXPECT_EQ(repertoire.GetErreur(), "Impossible de lire BDD/Dossier.dat : c'est un dossier");

    // A file that does not exist yet is empty, not unreadable.
    BDDParser absent("BDD/Absent.dat");
    EXPECT_EQ(absent.GetValidLineCount(), 0u);
    // On a parser with no rows, index 0 is out of range and reads as an empty row.
    EXPECT_TRUE(absent.GetLineValues(0).empty());
    EXPECT_FALSE(absent.LectureEchouee());
    EXPECT_TRUE(absent.GetErreur().empty());

    // A missing parent directory is also treated as an empty file, not a failed read.
    BDDParser dossierAbsent("Nulle/Part/Absent.dat");
    EXPECT_EQ(dossierAbsent.GetValidLineCount(), 0u);
    EXPECT_FALSE(dossierAbsent.LectureEchouee());
}

TEST_F(BDDParserTest, UnFichierIllisibleNEstJamaisReecrit)
{
    // Rows that could not be read must not be replaced by the few rows a
    // caller added to an empty-looking file.
    std::filesystem::create_directories("BDD/Illisible.dat");
    BDDParser parser("BDD/Illisible.dat");
    ASSERT_TRUE(parser.LectureEchouee());
    // The count is 0 here, so this appends the first row.
    parser.SetLineValues(parser.GetValidLineCount(), {"nouveau"});
    // The refusal comes before any temporary file is made: the directory is untouched and no .tmp
    // exists.
    EXPECT_FALSE(parser.Write());
    EXPECT_NE(parser.GetErreur().find("Impossible de lire"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory("BDD/Illisible.dat"));
    EXPECT_FALSE(mRepertoire.Existe("BDD/Illisible.dat.tmp"));
}

TEST_F(BDDParserTest, ChampDUnMegaoctet)
{
    // One MiB with a ';' every 4096 bytes gives 256 separators to escape in one field. Reading
    // must not cut long lines.
    std::string grand(1024 * 1024, 'x');
    for (std::size_t i = 0; i < grand.size(); i += 4096)
        grand[i] = ';';
    {
        BDDParser parser("Grand.dat");
        parser.SetBDD({{"avant", grand, "apres"}});
        ASSERT_TRUE(parser.Write());
    }
    EXPECT_EQ(Relire("Grand.dat"), Lignes({{"avant", grand, "apres"}}));
}

TEST_F(BDDParserTest, AjoutRemplacementEtLignesEffacees)
{
    mRepertoire.EcrireFichier("Lignes.dat", "a;1\nb;2\nc;3\n");
    BDDParser parser("Lignes.dat");
    ASSERT_EQ(parser.GetValidLineCount(), 3u);

    // Appending at the count adds a row.
    parser.SetLineValues(parser.GetValidLineCount(), {"d", "4"});
    EXPECT_EQ(parser.GetValidLineCount(), 4u);
    EXPECT_EQ(parser.GetLineValues(3), Ligne({"d", "4"}));

    // Replacing keeps the position.
    parser.SetLineValues(1, {"B", "20", "extra"});
    EXPECT_EQ(parser.GetLineValues(1), Ligne({"B", "20", "extra"}));

    // A blanked row keeps its index until the write, so a loop walking the
    // rows by index while blanking some of them sees every row once.
    parser.SetLineValues(0, {});
    EXPECT_EQ(parser.GetValidLineCount(), 4u);
    EXPECT_TRUE(parser.GetLineValues(0).empty());
    EXPECT_EQ(parser.GetLineValues(2), Ligne({"c", "3"}));
    // GetBDD leaves the blanked row out, while the count and the indices still include it.
    EXPECT_EQ(parser.GetBDD(), Lignes({{"B", "20", "extra"}, {"c", "3"}, {"d", "4"}}));

    // An index out of range reads as nothing.
    EXPECT_TRUE(parser.GetLineValues(99).empty());

    ASSERT_TRUE(parser.Write());
    // Write drops the blanked row and renumbers: the old row 1 becomes index 0, and 3 rows remain.
    EXPECT_EQ(parser.GetValidLineCount(), 3u);
    EXPECT_EQ(parser.GetLineValues(0), Ligne({"B", "20", "extra"}));
    EXPECT_EQ(mRepertoire.LireFichier("Lignes.dat"), "B;20;extra\nc;3\nd;4\n");
}

TEST_F(BDDParserTest, LignesSansCopieCommeGetLineValues)
{
    mRepertoire.EcrireFichier("Lignes.dat", "a;1\nb;2\nc;3\n");
    BDDParser parser("Lignes.dat");
    parser.SetLineValues(1, {});
    // Appended after blanking row 1, so this row is at index 3 and holds a separator and a newline
    // to escape.
    parser.SetLineValues(parser.GetValidLineCount(), {"d;x", "4\n"});

    // Every index, the blanked one and one out of range included.
    ASSERT_EQ(parser.GetLignes().size(), parser.GetValidLineCount());
    // The two extra indices check that GetLigne, like GetLineValues, returns an empty row when out
    // of range.
    for (unsigned i = 0; i < parser.GetValidLineCount() + 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(parser.GetLigne(i), parser.GetLineValues(i));
        if (i < parser.GetValidLineCount())
        {
            EXPECT_EQ(parser.GetLignes()[i], parser.GetLineValues(i));
        }
    }
    EXPECT_TRUE(parser.GetLigne(1).empty());

    // After a write the rows held are those of the file: a reader may take
    // them instead of reading it again.
    ASSERT_TRUE(parser.Write());
    // The blanked row is gone, and "d;x" and "4\n" are held unescaped, as they were set.
    EXPECT_EQ(parser.GetLignes(), Lignes({{"a", "1"}, {"c", "3"}, {"d;x", "4\n"}}));
    EXPECT_EQ(parser.GetLignes(), Relire("Lignes.dat"));
}

TEST_F(BDDParserTest, RienSurLeDisqueAvantWrite)
{
    mRepertoire.EcrireFichier("Intact.dat", "a;1\n");
    {
        BDDParser parser("Intact.dat");
        // Index 0 is replaced and index 1, equal to the count, is appended; neither reaches the
        // file.
        parser.SetLineValues(0, {"modifie"});
        parser.SetLineValues(1, {"ajoute"});
        EXPECT_EQ(mRepertoire.LireFichier("Intact.dat"), "a;1\n");
        BDDParser neuf("Neuf.dat");
        neuf.SetBDD({{"x"}});
    }
    // The destructors wrote nothing either.
    EXPECT_EQ(mRepertoire.LireFichier("Intact.dat"), "a;1\n");
    EXPECT_FALSE(mRepertoire.Existe("Neuf.dat"));
}

TEST_F(BDDParserTest, GetBDDEtSetBDD)
{
    BDDParser parser("Table.dat");
    EXPECT_TRUE(parser.GetBDD().empty());
    const Lignes lignes = {{"a", "1"}, {"b"}, {"c", "", "3"}};
    parser.SetBDD(lignes);
    EXPECT_EQ(parser.GetBDD(), lignes);
    EXPECT_EQ(parser.GetValidLineCount(), 3u);
    ASSERT_TRUE(parser.Write());
    EXPECT_EQ(Relire("Table.dat"), lignes);

    // Replacing with fewer rows leaves no trace of the old ones.
    parser.SetBDD({{"z"}});
    ASSERT_TRUE(parser.Write());
    EXPECT_EQ(Relire("Table.dat"), Lignes({{"z"}}));

    parser.SetBDD({});
    ASSERT_TRUE(parser.Write());
    // An empty row set still writes: the file exists and has no bytes.
    EXPECT_EQ(mRepertoire.LireFichier("Table.dat"), "");
}

TEST_F(BDDParserTest, FindLineValuesCherchePlusieursColonnes)
{
    // The first two rows split into 9 fields: name at 0, an empty field at 2, side at 6, and an
    // empty last field from the trailing ';'.
    mRepertoire.EcrireFichier("Pouvoirs.dat",
                              "Vol;3;;;0;;Ange;Mouvement;\n"
                              "Vol;2;;;0;;Demon;Mouvement;\n"
                              "court;x\n");
    BDDParser parser("Pouvoirs.dat");
    std::vector<int> nomEtCamp = {0, 6};
    struct Cas
    {
        Ligne valeurs;
        bool trouve;
    };
    // Matching is exact and case-sensitive, and every listed column must match. "court" has 2
    // fields, so column 6 is missing, and even "" does not match it.
    const Cas cas[] = {
        {{"Vol", "Ange"}, true},
        {{"Vol", "Demon"}, true},
        {{"Vol", "Grec"}, false},
        {{"vol", "Ange"}, false},
        // A row too short for the key columns never matches.
        {{"court", ""}, false},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.valeurs[0] + "/" + c.valeurs[1]);
        Ligne valeurs = c.valeurs;
        EXPECT_EQ(parser.FindLineValues(valeurs, nomEtCamp), c.trouve);
    }

    std::vector<int> nom = {0};
    Ligne court = {"court"};
    // On column 0 alone, the short row matches.
    EXPECT_TRUE(parser.FindLineValues(court, nom));
    // Values and columns of different lengths cannot match.
    Ligne deux = {"Vol", "Ange"};
    EXPECT_FALSE(parser.FindLineValues(deux, nom));
    std::vector<int> negative = {-1};
    Ligne vol = {"Vol"};
    // A negative column never matches, even though "Vol" is in column 0.
    EXPECT_FALSE(parser.FindLineValues(vol, negative));
}

TEST_F(BDDParserTest, FindLineValuesSuitLesModifications)
{
    BDDParser parser("Suivi.dat");
    std::vector<int> colonne = {0};
    Ligne a = {"a"};
    Ligne b = {"b"};
    // The file does not exist, so there are no rows to match.
    EXPECT_FALSE(parser.FindLineValues(a, colonne));

    parser.SetLineValues(parser.GetValidLineCount(), {"a", "1"});
    EXPECT_TRUE(parser.FindLineValues(a, colonne));

    parser.SetLineValues(0, {"b", "1"});
    EXPECT_FALSE(parser.FindLineValues(a, colonne));
    EXPECT_TRUE(parser.FindLineValues(b, colonne));

    parser.SetLineValues(0, {});
    // A blanked row no longer matches, although its index is still counted.
    EXPECT_FALSE(parser.FindLineValues(b, colonne));

    parser.SetBDD({{"a"}});
    // SetBDD replaces the rows the lookup works from.
    EXPECT_TRUE(parser.FindLineValues(a, colonne));
    // Looking at another column builds a fresh index.
    std::vector<int> autre = {1};
    EXPECT_FALSE(parser.FindLineValues(a, autre));
}

TEST_F(BDDParserTest, EcritureImpossibleSignaleeEtAncienFichierIntact)
{
    // This old content must survive every failed write below.
    mRepertoire.EcrireFichier("BDD/Dossiers.dat", "ancien;1\n");

    struct Cas
    {
        const char* nom;
        std::string fichier;
        std::string aPreparer;
    };
    const Cas cas[] = {
        {"dossier inexistant", "Absent/Dossiers.dat", ""},
        // Root ignores permission bits; a directory where the temporary file
        // must go stops the write whoever runs it.
        {"temporaire occupe", "BDD/Dossiers.dat", "BDD/Dossiers.dat.tmp"},
        {"repertoire a la place du fichier", "BDD/Repertoire.dat", "BDD/Repertoire.dat"},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        if (!c.aPreparer.empty())
            std::filesystem::create_directories(c.aPreparer);
        BDDParser parser(c.fichier);
        parser.SetBDD({{"nouveau", "2"}});
        EXPECT_FALSE(parser.Write());
        EXPECT_NE(parser.GetErreur().find("Impossible"), std::string::npos) << parser.GetErreur();
        // The rows stay in memory: a later write may still succeed.
        EXPECT_EQ(parser.GetBDD(), Lignes({{"nouveau", "2"}}));
    }
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), "ancien;1\n");
    // A directory standing where the file should be is left in place.
    EXPECT_TRUE(std::filesystem::is_directory("BDD/Repertoire.dat"));

    // Once the obstacle is gone the same parser writes.
    std::filesystem::remove("BDD/Dossiers.dat.tmp");
    BDDParser parser("BDD/Dossiers.dat");
    parser.SetBDD({{"nouveau", "2"}});
    ASSERT_TRUE(parser.Write()) << parser.GetErreur();
    // After a successful write GetErreur is empty.
    EXPECT_TRUE(parser.GetErreur().empty());
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), "nouveau;2\n");
    EXPECT_FALSE(mRepertoire.Existe("BDD/Dossiers.dat.tmp"));
}

TEST_F(BDDParserTest, EcritureRemplaceUnFichierAbandonne)
{
    // A temporary file left by an interrupted write is simply replaced.
    mRepertoire.EcrireFichier("BDD/Talents.dat", "ancien\n");
    mRepertoire.EcrireFichier("BDD/Talents.dat.tmp", "moitie d'ecritu");
    BDDParser parser("BDD/Talents.dat");
    parser.SetLineValues(parser.GetValidLineCount(), {"ajoute"});
    ASSERT_TRUE(parser.Write());
    // The old row is kept and the new one follows. The half-written .tmp neither blocks the write
    // nor ends up in the file.
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Talents.dat"), "ancien\najoute\n");
    // The leftover temporary file is gone after the write.
    EXPECT_FALSE(mRepertoire.Existe("BDD/Talents.dat.tmp"));
}

} // namespace
