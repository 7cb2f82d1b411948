// The byte-order mark (EF BB BF) some editors put at the start of a UTF-8
// file: skipped there, and only there, so that fields which happen to start
// with those bytes survive a write and a read.

#include "recordfiles/BDDParser.h"

#include "common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vorlance::BDDParser;

namespace
{

typedef std::vector<std::vector<std::string>> Lignes;

const std::string kMarque = "\xEF\xBB\xBF";

Lignes EcrireEtRelire(const Lignes& lignes)
{
    {
        BDDParser parser("Marque.dat");
        parser.SetBDD(lignes);
        EXPECT_TRUE(parser.Write()) << parser.GetErreur();
    }
    BDDParser relu("Marque.dat");
    return relu.GetBDD();
}

} // namespace

TEST(MarqueOrdreOctets, ChampsCommencantParLaMarqueRelusALIdentique)
{
    RepertoireTemporaire rep;
    const Lignes vCas[] = {
        // The first field of the file: the place where a mark is skipped.
        {{kMarque + "Bob", "Ange"}, {"Eve", "Demon"}},
        // A row made of the mark alone, first or later in the file.
        {{kMarque}, {"Eve", "Demon"}},
        {{"Eve", "Demon"}, {kMarque}},
        {{kMarque}},
        // The mark twice, the mark inside or at the end of a field.
        {{kMarque + kMarque, kMarque}, {"a" + kMarque, kMarque + ";" + kMarque}},
        // A field that starts with the escape character then the mark.
        {{"\\" + kMarque, "x"}},
    };
    for (const Lignes& lignes : vCas)
    {
        SCOPED_TRACE(::testing::PrintToString(lignes));
        EXPECT_EQ(lignes, EcrireEtRelire(lignes));
    }
}

TEST(MarqueOrdreOctets, UneLigneFaiteDeLaMarqueNeDisparaitPas)
{
    // The first row is made of the mark alone: the rows that follow keep
    // their indices, so a row replaced by index is the one that was read.
    RepertoireTemporaire rep;
    {
        BDDParser parser("Marque.dat");
        parser.SetBDD({{kMarque}, {"Bob", "Ange"}, {"Bob", "Demon"}});
        ASSERT_TRUE(parser.Write());
    }
    BDDParser relu("Marque.dat");
    ASSERT_EQ(3u, relu.GetValidLineCount());
    EXPECT_EQ(std::vector<std::string>{kMarque}, relu.GetLineValues(0));
    EXPECT_EQ((std::vector<std::string>{"Bob", "Demon"}), relu.GetLineValues(2));
}

TEST(MarqueOrdreOctets, SeuleLaMarqueDeDebutDeFichierEstIgnoree)
{
    RepertoireTemporaire rep;
    struct Cas
    {
        const char* sNom;
        std::string sContenu;
        Lignes attendu;
    };
    const Cas vCas[] = {
        {"en tete", kMarque + "a;b\nc\n", {{"a", "b"}, {"c"}}},
        {"en tete puis CRLF", kMarque + "a;b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"deux en tete", kMarque + kMarque + "a\n", {{kMarque + "a"}}},
        {"debut de la deuxieme ligne", "a\n" + kMarque + "b\n", {{"a"}, {kMarque + "b"}}},
        {"ligne faite de la marque", "a\n" + kMarque + "\nb\n", {{"a"}, {kMarque}, {"b"}}},
        {"debut du deuxieme champ", "a;" + kMarque + "b\n", {{"a", kMarque + "b"}}},
        {"echappee", "\\" + kMarque + "a;b\n", {{kMarque + "a", "b"}}},
        {"seule", kMarque, {}},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sNom);
        rep.EcrireFichier("Marque.dat", cas.sContenu);
        BDDParser parser("Marque.dat");
        EXPECT_EQ(cas.attendu, parser.GetBDD());
    }
}

TEST(MarqueOrdreOctets, EcritureDUnChampCommencantParLaMarque)
{
    // The mark that starts a row is escaped like ";" or "\": the file never
    // starts with a bare mark that a reader would skip.
    EXPECT_EQ("\\" + kMarque + "Bob;Ange", BDDParser::EncoderLigne({kMarque + "Bob", "Ange"}));
    EXPECT_EQ("\\" + kMarque, BDDParser::EncoderLigne({kMarque}));
    EXPECT_EQ((std::vector<std::string>{kMarque + "Bob", "Ange"}),
              BDDParser::DecoderLigne("\\" + kMarque + "Bob;Ange"));
    // Elsewhere the mark needs nothing.
    EXPECT_EQ("a;" + kMarque, BDDParser::EncoderLigne({"a", kMarque}));
}
