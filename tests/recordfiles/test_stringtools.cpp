#include "recordfiles/StringTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vorlance::EqualNoCase;
using vorlance::FindAndReplace;
using vorlance::TokenizeString;

namespace
{

struct CasDecoupage
{
    std::string texte;
    std::string separateur;
    std::vector<std::string> attendu;
};

TEST(TokenizeString, DecoupeEntreLesSeparateurs)
{
    const CasDecoupage cas[] = {
        {"", ",", {}},
        {"a", ",", {"a"}},
        {"a,b,c", ",", {"a", "b", "c"}},
        // Empty pieces between separators keep their place (an empty superior
        // must not shift the fields after it).
        {"a,,c", ",", {"a", "", "c"}},
        {",a", ",", {"", "a"}},
        {",", ",", {""}},
        {",,", ",", {"", ""}},
        // A separator at the very end gives no empty last piece, so a note
        // ending with a line break reads back unchanged.
        {"a,b,", ",", {"a", "b"}},
        {"ligne 1\nligne 2\n", "\n", {"ligne 1", "ligne 2"}},
        {"Talents:Epee,3", ":", {"Talents", "Epee,3"}},
        {"a:b:c", ":", {"a", "b", "c"}},
        {"Superieur:X|PP:3", "|", {"Superieur:X", "PP:3"}},
        {"a;b", ";", {"a", "b"}},
        // Only the first character of the separator counts.
        {"a:b|c", ":|", {"a", "b|c"}},
        {"sans separateur", ",", {"sans separateur"}},
        {"Éloïse,Zoé", ",", {"Éloïse", "Zoé"}},
    };
    for (const CasDecoupage& c : cas)
    {
        SCOPED_TRACE("texte [" + c.texte + "] separateur [" + c.separateur + "]");
        EXPECT_EQ(TokenizeString(c.texte, c.separateur), c.attendu);
    }
}

TEST(TokenizeString, SeparateurVideRendLeTexteEntier)
{
    EXPECT_EQ(TokenizeString("a,b", ""), std::vector<std::string>({"a,b"}));
}

struct CasEgalite
{
    std::string a;
    std::string b;
    bool egaux;
};

TEST(EqualNoCase, IgnoreLaCasse)
{
    const CasEgalite cas[] = {
        {"", "", true},
        {"Demon", "demon", true},
        {"DEMON", "demon", true},
        {"Superieur", "SUPERIEUR", true},
        {"Demon", "Demons", false},
        {"Demon", "Démon", false},
        {"abc", "abd", false},
        {"a", "", false},
        // Accented letters in UTF-8 fold too.
        {"Éloïse", "éloÏse", true},
        {"ÀÉÎÕÜÇ", "àéîõüç", true},
        // The multiplication and division signs are not a letter pair.
        {"×", "÷", false},
        {"[", "{", false},
        {"@", "`", false},
        {"1", "1", true},
    };
    for (const CasEgalite& c : cas)
    {
        SCOPED_TRACE("[" + c.a + "] [" + c.b + "]");
        EXPECT_EQ(EqualNoCase(c.a, c.b), c.egaux);
        EXPECT_EQ(EqualNoCase(c.b, c.a), c.egaux);
    }
}

struct CasRemplacement
{
    std::string texte;
    std::string de;
    std::string vers;
    std::string attendu;
};

TEST(FindAndReplace, RemplaceChaqueOccurrence)
{
    const CasRemplacement cas[] = {
        {"a;b;c", ";", "&,&", "a&,&b&,&c"},
        {"a&,&b&,&", "&,&", ";", "a;b;"},
        {"rien", ";", "&,&", "rien"},
        {"", ";", "x", ""},
        // The replacement is not scanned again.
        {"aa", "a", "aa", "aaaa"},
        {"abab", "ab", "", ""},
        {"texte", "", "x", "texte"},
    };
    for (const CasRemplacement& c : cas)
    {
        SCOPED_TRACE("[" + c.texte + "] " + c.de + " -> " + c.vers);
        std::string texte = c.texte;
        FindAndReplace(texte, c.de, c.vers);
        EXPECT_EQ(texte, c.attendu);
    }
}

} // namespace
