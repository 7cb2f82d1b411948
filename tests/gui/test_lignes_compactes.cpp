// The compact rows of the database editor: every field comes back exactly as
// given (any byte, any length, any count), and replacing or removing touches
// nothing else.

#include "GUI/LignesCompactes.h"

#include <QtTest>

#include <stdexcept>
#include <string>
#include <vector>

// Q_DECLARE_METATYPE lets Champs serve as a QTest data column.
typedef std::vector<std::string> Champs;
Q_DECLARE_METATYPE(Champs)

namespace
{

Champs Repetes(std::size_t nNombre, const std::string& sChamp)
{
    return Champs(nNombre, sChamp);
}

// Every way of reading a row gives vAttendus.
void VerifierLigne(const LignesCompactes& lignes, std::size_t nLigne, const Champs& vAttendus)
{
    QCOMPARE(lignes.NombreChamps(nLigne), vAttendus.size());
    for (std::size_t nChamp = 0; nChamp < vAttendus.size(); ++nChamp)
        QCOMPARE(std::string(lignes.Champ(nLigne, nChamp)), vAttendus[nChamp]);
    QCOMPARE(lignes.Ligne(nLigne), vAttendus);
}

// Rows of various sizes around the one tested, which must not disturb them.
const Champs gAvant = {"Zoé", "10", "", "Demon"};
// Its fields contain ";", a line break and a field longer than others, all of which must survive
// unchanged next to the tested row.
const Champs gApres = {"Anselme", "5;6", "Notes\nsur deux lignes"};

} // namespace

class TestLignesCompactes : public QObject
{
    Q_OBJECT

private slots:
    void lignes_data();
    void lignes();
    void champHorsDeLaLigne();
    void remplacer_data();
    void remplacer();
    void remplacerParUnChampDeLaMemeLigne();
    void remplacerHorsDeLaLigne();
    void supprimer_data();
    void supprimer();
    void supprimerHorsDeLaTable();
    void vider();
};

// Rows cover empty fields at every position, separator and backslash characters, multi-byte text,
// NUL bytes and a byte-order mark. They also cover the byte totals named in their titles, such as
// 254+1 = 255 and 255+1 = 256 bytes, plus very long fields and very many fields.
void TestLignesCompactes::lignes_data()
{
    QTest::addColumn<Champs>("champs");
    QTest::newRow("dossier") << Champs({"Zoé", "10", "0", "0", "Demon", "0", "Barnabé", "0", "4", "4", "4", "4", "4",
                                        "4", "0", "Talents:Arme:2", "Pouvoirs:", "Une note"});
    QTest::newRow("champs vides") << Champs({"", "", ""});
    QTest::newRow("vide au début et à la fin") << Champs({"", "milieu", ""});
    QTest::newRow("un seul champ vide") << Champs({""});
    QTest::newRow("aucun champ") << Champs();
    QTest::newRow("séparateurs et échappements")
        << Champs({"a;b", "ligne\nsuite", "c:\\d", "\r", "\\e", "\\;", ";"});
    QTest::newRow("UTF-8 multi-octets") << Champs({"Lumière aveuglante", "Ægir", "日本語", "😀", "é"});
    // Built with an explicit length, since std::string from a plain char pointer would stop at the
    // first NUL.
    QTest::newRow("octet nul") << Champs({std::string("a\0b", 3), std::string(1, '\0')});
    QTest::newRow("marque d'ordre des octets") << Champs({"\xEF\xBB\xBFNom", "x"});
    QTest::newRow("255 octets") << Champs({std::string(254, 'x'), "y"});
    QTest::newRow("256 octets") << Champs({std::string(255, 'x'), "y"});
    QTest::newRow("plus de 65 535 octets") << Champs({"début", std::string(70000, 'z'), "", "fin"});
    QTest::newRow("256 champs vides") << Repetes(256, "");
    QTest::newRow("70 000 champs") << Repetes(70000, "v");
}

// The tested row is placed between gAvant and gApres, so any spill into a neighbouring row shows
// up.
void TestLignesCompactes::lignes()
{
    QFETCH(Champs, champs);
    LignesCompactes lignes;
    lignes.Ajouter(gAvant);
    lignes.Ajouter(champs);
    lignes.Ajouter(gApres);
    QCOMPARE(lignes.Taille(), std::size_t(3));
    VerifierLigne(lignes, 0, gAvant);
    VerifierLigne(lignes, 1, champs);
    VerifierLigne(lignes, 2, gApres);

    // The same from views of the fields.
    LignesCompactes vues;
    // Same row through the string_view overload of Ajouter, which must give the same fields.
    vues.Ajouter(std::vector<std::string_view>(champs.begin(), champs.end()));
    VerifierLigne(vues, 0, champs);
}

void TestLignesCompactes::champHorsDeLaLigne()
{
    LignesCompactes lignes;
    lignes.Ajouter(Champs({"a", "b"}));
    lignes.Ajouter(Champs());
    // Reading past a row's last field gives an empty field instead of throwing, even for a row
    // with no field. Remplacer, by contrast, throws.
    QVERIFY(lignes.Champ(0, 2).empty());
    QVERIFY(lignes.Champ(1, 0).empty());
}

// Each row changes field champ of the middle row; replacements grow and shrink the field across
// the sizes named in the titles.
void TestLignesCompactes::remplacer_data()
{
    QTest::addColumn<Champs>("avant");
    QTest::addColumn<int>("champ");
    QTest::addColumn<QByteArray>("valeur");
    QTest::addColumn<Champs>("apres");

    const Champs dossier = {"Zoé", "10", "Demon", "Une note"};
    QTest::newRow("plus long") << dossier << 1 << QByteArray("10000") << Champs({"Zoé", "10000", "Demon", "Une note"});
    QTest::newRow("plus court") << dossier << 0 << QByteArray("Z") << Champs({"Z", "10", "Demon", "Une note"});
    QTest::newRow("vidé") << dossier << 2 << QByteArray("") << Champs({"Zoé", "10", "", "Une note"});
    QTest::newRow("dernier champ") << dossier << 3 << QByteArray("Deux\nlignes; et \\")
                                   << Champs({"Zoé", "10", "Demon", "Deux\nlignes; et \\"});
    QTest::newRow("multi-octets") << dossier << 0 << QByteArray("Éloïse 😀")
                                  << Champs({"Éloïse 😀", "10", "Demon", "Une note"});
    QTest::newRow("un seul champ vide rempli") << Champs({""}) << 0 << QByteArray("Nouveau") << Champs({"Nouveau"});
    // A default QByteArray has size 0, so the view passed is empty and the field becomes "".
    QTest::newRow("un seul champ vidé") << Champs({"Nouveau"}) << 0 << QByteArray() << Champs({""});
    QTest::newRow("au-delà de 255 octets") << Champs({"a", std::string(250, 'x')}) << 0 << QByteArray(300, 'y')
                                           << Champs({std::string(300, 'y'), std::string(250, 'x')});
    QTest::newRow("revenu sous 256 octets") << Champs({std::string(300, 'y'), "b"}) << 0 << QByteArray("a")
                                            << Champs({"a", "b"});
    QTest::newRow("au-delà de 65 535 octets") << Champs({"a", "b", "c"}) << 1 << QByteArray(70000, 'z')
                                               << Champs({"a", std::string(70000, 'z'), "c"});
}

void TestLignesCompactes::remplacer()
{
    QFETCH(Champs, avant);
    QFETCH(int, champ);
    QFETCH(QByteArray, valeur);
    QFETCH(Champs, apres);
    LignesCompactes lignes;
    lignes.Ajouter(gAvant);
    lignes.Ajouter(avant);
    lignes.Ajouter(gApres);
    // Built with an explicit size so the whole QByteArray is passed, including any bytes a C
    // string would cut.
    lignes.Remplacer(1, static_cast<std::size_t>(champ),
                     std::string_view(valeur.constData(), static_cast<std::size_t>(valeur.size())));
    VerifierLigne(lignes, 0, gAvant);
    VerifierLigne(lignes, 1, apres);
    VerifierLigne(lignes, 2, gApres);
}

// The new value is a view into the same row's own storage. Remplacer must read it correctly while
// rewriting that row, both from another field and from the field being replaced.
void TestLignesCompactes::remplacerParUnChampDeLaMemeLigne()
{
    LignesCompactes lignes;
    lignes.Ajouter(Champs({"Anselme", "Ange", "Clothilde"}));
    lignes.Remplacer(0, 1, lignes.Champ(0, 2));
    VerifierLigne(lignes, 0, Champs({"Anselme", "Clothilde", "Clothilde"}));
    lignes.Remplacer(0, 2, lignes.Champ(0, 2).substr(0, 4));
    VerifierLigne(lignes, 0, Champs({"Anselme", "Clothilde", "Clot"}));
}

void TestLignesCompactes::remplacerHorsDeLaLigne()
{
    LignesCompactes lignes;
    lignes.Ajouter(Champs({"a", "b"}));
    // An index one past the last field throws std::out_of_range, and the row stays unchanged.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, lignes.Remplacer(0, 2, "c"));
    VerifierLigne(lignes, 0, Champs({"a", "b"}));
}

// premiere and nombre give the range to remove. restantes lists, in order, the original rows
// expected to remain.
void TestLignesCompactes::supprimer_data()
{
    QTest::addColumn<int>("premiere");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QList<int>>("restantes");
    QTest::newRow("la première") << 0 << 1 << QList<int>({1, 2, 3, 4});
    QTest::newRow("au milieu") << 1 << 2 << QList<int>({0, 3, 4});
    QTest::newRow("la dernière") << 4 << 1 << QList<int>({0, 1, 2, 3});
    QTest::newRow("toutes") << 0 << 5 << QList<int>();
    QTest::newRow("aucune") << 2 << 0 << QList<int>({0, 1, 2, 3, 4});
}

void TestLignesCompactes::supprimer()
{
    QFETCH(int, premiere);
    QFETCH(int, nombre);
    QFETCH(QList<int>, restantes);
    // Rows of different widths: a long one, an empty field, no field.
    const std::vector<Champs> vLignes = {
        {"Zoé", "10"}, {std::string(300, 'x'), "b"}, {""}, {}, {"Anselme", "Ange", "Clothilde"}};
    LignesCompactes lignes;
    for (const Champs& champs : vLignes)
        lignes.Ajouter(champs);
    // Removes rows premiere .. premiere + nombre - 1. For "au milieu", rows 1 and 2 go, leaving
    // original rows 0, 3 and 4.
    lignes.Supprimer(static_cast<std::size_t>(premiere), static_cast<std::size_t>(nombre));
    QCOMPARE(lignes.Taille(), static_cast<std::size_t>(restantes.size()));
    QCOMPARE(lignes.EstVide(), restantes.isEmpty());
    for (int n = 0; n < restantes.size(); ++n)
        VerifierLigne(lignes, static_cast<std::size_t>(n), vLignes[static_cast<std::size_t>(restantes[n])]);
}

void TestLignesCompactes::supprimerHorsDeLaTable()
{
    LignesCompactes lignes;
    lignes.Ajouter(Champs({"a"}));
    lignes.Ajouter(Champs({"b"}));
    // A range running past the end throws. So does a start past the end, even with a count of 0,
    // while Supprimer(2, 0) inside the table is allowed. Neither throwing call changes the table.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, lignes.Supprimer(1, 2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, lignes.Supprimer(3, 0));
    QCOMPARE(lignes.Taille(), std::size_t(2));
    VerifierLigne(lignes, 1, Champs({"b"}));
}

void TestLignesCompactes::vider()
{
    LignesCompactes lignes;
    lignes.Ajouter(Champs({"a", "b"}));
    // After Vider the table is empty and can take new rows again.
    lignes.Vider();
    QVERIFY(lignes.EstVide());
    QCOMPARE(lignes.Taille(), std::size_t(0));
    lignes.Ajouter(Champs({"c"}));
    VerifierLigne(lignes, 0, Champs({"c"}));
}

// Runs without an application object; LignesCompactes is tested on its own.
QTEST_APPLESS_MAIN(TestLignesCompactes)
#include "test_lignes_compactes.moc"
