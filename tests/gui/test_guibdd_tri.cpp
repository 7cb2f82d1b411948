// Sorting and finding in the database editor: a click on a header sorts
// (French order for texts, numeric order for numbers), the filter field keeps
// the rows holding its text, the faction list the rows of a faction; editing,
// adding and deleting then act on the right row of the file.

#include "test_guibdd_outils.h"

#include <QHeaderView>

namespace
{

// The free-text filter. Tests set it with setText or type into it with keyClicks.
QLineEdit* Filtre(const guibdd& editeur)
{
    return editeur.findChild<QLineEdit*>("lineEditFiltre");
}

// The faction list, whose entries are chosen by their text, such as "Ange", "Sans camp" or "Tous
// les camps".
QComboBox* Camps(const guibdd& editeur)
{
    return editeur.findChild<QComboBox*>("comboBoxCamp");
}

// Clicks the middle of a header section, as a user sorting by that column would. In these tests a
// first click sorts ascending and a second one descending. Every test using this helper shows the
// editor first.
void CliquerEntete(const guibdd& editeur, int nColonne)
{
    QHeaderView* pEntete = Table(editeur)->horizontalHeader();
    // sectionViewportPosition is in the header viewport's coordinates, which is why the click goes
    // to viewport(). For example, a section at x 0 that is 120 wide is clicked at x 60.
    const QPoint centre(pEntete->sectionViewportPosition(nColonne) + pEntete->sectionSize(nColonne) / 2,
                        pEntete->height() / 2);
    QTest::mouseClick(pEntete->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// The cells of one column, top to bottom as the table shows them.
QStringList Colonne(const guibdd& editeur, int nColonne)
{
    QStringList cellules;
    // The view's model, so rows come in the order left by sorting and filtering, not in the file's
    // order.
    QAbstractItemModel* pModele = Table(editeur)->model();
    for (int nLigne = 0; nLigne < pModele->rowCount(); ++nLigne)
        cellules << pModele->index(nLigne, nColonne).data().toString();
    return cellules;
}

} // namespace

// QtTest calls initTestCase once, init and cleanup around each test and each data row, then
// cleanupTestCase. mBanc follows that order.
class TestGuibddTri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mBanc.Installer();
    }
    void init()
    {
        mBanc.Preparer();
    }
    void cleanup()
    {
        // Fails the row if any question was asked, since none of these tests queues an answer.
        mBanc.Terminer();
    }
    void cleanupTestCase()
    {
        mBanc.Desinstaller();
    }

    void triTexteFrancais();
    void triNumerique();
    void ordreDuFichierAChaqueOuverture();
    void filtreTexte_data();
    void filtreTexte();
    void filtreCamp_data();
    void filtreCamp();
    void filtreCampSansColonne();
    void editerApresTriEtFiltre();
    void supprimerApresTri();
    void ajouterSousFiltre();
    void triSuitLesEditions();
    void triNumeriqueSuitLesEditions();
    void filtreRetireSousTri();
    void filtreTexteCasseUnicode_data();
    void filtreTexteCasseUnicode();
    void filtreCampCasse_data();
    void filtreCampCasse();

private:
    BancEditeur mBanc;
};

void TestGuibddTri::triTexteFrancais()
{
    // Replaces the default Superieurs file with six names mixing case and accents.
    mBanc.Repertoire().EcrireLignes(gFichiers[Superieurs],
                                    {"Zoé;Ange", "émile;Demon", "Abel;Ange", "Édouard;Viking", "eric;Grec", "Eve;Psi"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);

    CliquerEntete(editeur, 0);
    // Ascending order: accents and case do not push É or é after Z. Édouard comes before émile (d
    // before m), and eric before Eve (r before v).
    QCOMPARE(Colonne(editeur, 0), VersListe({"Abel", "Édouard", "émile", "eric", "Eve", "Zoé"}));
    CliquerEntete(editeur, 0);
    // A second click gives the exact reverse.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Zoé", "Eve", "eric", "émile", "Édouard", "Abel"}));
    // Sorting changes nothing to save.
    QVERIFY(!editeur.ModificationsNonEnregistrees());
}

void TestGuibddTri::triNumerique()
{
    mBanc.Repertoire().EcrireLignes(gFichiers[Pouvoirs], {"Un;10;;10;0;;Ange;Mental;", "Deux;9;;9;0;;Ange;Mental;",
                                                          "Trois;100;;100;0;;Ange;Mental;", "Quatre;2;;2;0;;Ange;Mental;"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);

    // Column 1 holds 10, 9, 100 and 2.
    CliquerEntete(editeur, 1);
    // In text order 100 would come before 2.
    QCOMPARE(Colonne(editeur, 1), QStringList({"2", "9", "10", "100"}));
    // Whole rows move: Quatre, which holds 2, comes first.
    QCOMPARE(Colonne(editeur, 0), QStringList({"Quatre", "Deux", "Un", "Trois"}));
}

void TestGuibddTri::ordreDuFichierAChaqueOuverture()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // The sort set here on Superieurs must not survive leaving the base.
    CliquerEntete(editeur, 0);
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    // Talents appears in file order. "Six champs" has six fields and is not shown.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Arme", "Arme - Épée", "Séduction"}));
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // Back on Superieurs the rows are in file order again, not in the order clicked before.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Clothilde", "Barnabé", "Odin"}));
}

void TestGuibddTri::filtreTexte_data()
{
    // Each row gives the filter text and the names left in column 0 of Pouvoirs. The table shows
    // three of the four rows, because "Ligne courte" has three fields.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("noms");

    QTest::newRow("casse ignorée") << "FEU" << QStringList({"Feu follet"});
    QTest::newRow("accents") << QString::fromUtf8("lumière") << QStringList({QString::fromUtf8("Lumière aveuglante")});
    QTest::newRow("autre colonne") << "PP:2" << QStringList({"Sans camp"});
    // The faction column counts too: "demon" matches the "Demon" cell.
    QTest::newRow("camp") << "demon" << QStringList({"Feu follet"});
    QTest::newRow("rien") << "introuvable" << QStringList();
    // An empty filter keeps every shown row.
    QTest::newRow("vide") << "" << VersListe({"Lumière aveuglante", "Feu follet", "Sans camp"});
    QTest::newRow("sans accent dans une cellule accentuée") << "LUMI" << VersListe({"Lumière aveuglante"});
    QTest::newRow("majuscule accentuée") << QString::fromUtf8("LUMIÈRE") << VersListe({"Lumière aveuglante"});
    QTest::newRow("lettre accentuée seule") << QString::fromUtf8("È") << VersListe({"Lumière aveuglante"});
    // The ":" inside "PP:2" is plain text to the filter.
    QTest::newRow("séparateur des listes") << "p:" << VersListe({"Sans camp"});
}

void TestGuibddTri::filtreTexte()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, noms);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    // Typed letters cannot hold accents here: the text is set as a paste would.
    Filtre(editeur)->setText(texte);
    QCOMPARE(Colonne(editeur, 0), noms);
}

void TestGuibddTri::filtreCamp_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("camp");
    QTest::addColumn<QStringList>("noms");

    // The "Sans camp" entry keeps rows with an empty faction cell, and the row of that name has
    // one.
    QTest::newRow("Pouvoirs, Ange") << int(Pouvoirs) << "Ange" << VersListe({"Lumière aveuglante"});
    QTest::newRow("Pouvoirs, sans camp") << int(Pouvoirs) << "Sans camp" << VersListe({"Sans camp"});
    QTest::newRow("Pouvoirs, tous") << int(Pouvoirs) << "Tous les camps"
                                    << VersListe({"Lumière aveuglante", "Feu follet", "Sans camp"});
    QTest::newRow("Superieurs, Viking") << int(Superieurs) << "Viking" << VersListe({"Odin"});
    // Dix-sept is also Ange, but it has seventeen fields against eighteen for the others, so it is
    // not in the table. Only Anselme is left.
    QTest::newRow("Dossiers, Ange") << int(Dossiers) << "Ange" << VersListe({"Anselme"});
    // "Court;Demon" has two fields and is not shown.
    QTest::newRow("TypesGen, Demon") << int(TypesGen) << "Demon" << VersListe({"Démon tentateur"});
}

void TestGuibddTri::filtreCamp()
{
    QFETCH(int, index);
    QFETCH(QString, camp);
    QFETCH(QStringList, noms);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);
    // The list is enabled for each of these bases, since each has a faction column.
    QVERIFY(Camps(editeur)->isEnabled());
    const int nCamp = Camps(editeur)->findText(camp);
    // findText gives -1 for a missing entry. The check makes a renamed entry fail here rather than
    // below.
    QVERIFY(nCamp >= 0);
    Camps(editeur)->setCurrentIndex(nCamp);
    QCOMPARE(Colonne(editeur, 0), noms);
}

// The talents have no faction: the list is off and filters nothing.
void TestGuibddTri::filtreCampSansColonne()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    // No power belongs to Viking, so the table empties.
    Camps(editeur)->setCurrentIndex(Camps(editeur)->findText("Viking"));
    QVERIFY(Colonne(editeur, 0).isEmpty());
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    // On Talents the list is disabled, and all three shown rows are back even though Viking was
    // chosen on Pouvoirs.
    QVERIFY(!Camps(editeur)->isEnabled());
    QCOMPARE(Colonne(editeur, 0).size(), 3);
}

void TestGuibddTri::editerApresTriEtFiltre()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // After two clicks the order is descending: Odin, Clothilde, Barnabé.
    CliquerEntete(editeur, 0);
    CliquerEntete(editeur, 0);
    QCOMPARE(Colonne(editeur, 0), VersListe({"Odin", "Clothilde", "Barnabé"}));
    // "i" drops Barnabé, the only row without an i.
    QTest::keyClicks(Filtre(editeur), "i");
    QCOMPARE(Colonne(editeur, 0), VersListe({"Odin", "Clothilde"}));

    // The second row shown is the first of the file.
    QVERIFY(Editer(editeur, 1, 1, "Viking"));
    // The save writes Clothilde's new faction into the first line of the file.
    Cliquer(editeur, "ButtonEnregistrer");
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]),
             VersListe({"Clothilde;Viking", "Barnabé;Demon", "Odin;Viking", "Trois;champs;ici"}));
    // A refused cell names the row of the file.
    QVERIFY(!Editer(editeur, 0, 1, "Orc"));
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QVERIFY2(gvNotifications[0].sTexte.startsWith(QString::fromUtf8("Ligne 3, colonne « Camp »")),
             qPrintable(gvNotifications[0].sTexte));
}

void TestGuibddTri::supprimerApresTri()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    CliquerEntete(editeur, 0);
    // Barnabé is sorted first but is second in the file.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Barnabé", "Clothilde", "Odin"}));

    // Any cell of the row makes it current; column 1 is used here.
    Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(0, 1));
    Cliquer(editeur, "ButtonSupprimerLigne");
    QCOMPARE(Colonne(editeur, 0), VersListe({"Clothilde", "Odin"}));
    Cliquer(editeur, "ButtonEnregistrer");
    // Barnabé's line is the one removed, and the three-field row stays last.
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), VersListe({"Clothilde;Ange", "Odin;Viking", "Trois;champs;ici"}));
}

// A new row does not match the filter: the filter goes, and the row is the
// current one, in sight.
void TestGuibddTri::ajouterSousFiltre()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // Demon and "bar" together leave Barnabé alone.
    Camps(editeur)->setCurrentIndex(Camps(editeur)->findText("Demon"));
    QTest::keyClicks(Filtre(editeur), "bar");
    QCOMPARE(Colonne(editeur, 0), VersListe({"Barnabé"}));

    Cliquer(editeur, "ButtonAjouterLigne");
    // Adding clears both the text filter and the faction filter.
    QVERIFY(Filtre(editeur)->text().isEmpty());
    QCOMPARE(Camps(editeur)->currentText(), QString("Tous les camps"));
    QCOMPARE(Colonne(editeur, 0), VersListe({"Clothilde", "Barnabé", "Odin", "Nouveau"}));
    // The new row, last of four, is the current one.
    QCOMPARE(Table(editeur)->currentIndex().row(), 3);
    QVERIFY(Editer(editeur, 3, 1, "Grec"));
    Cliquer(editeur, "ButtonEnregistrer");
    // The new row is written after the table rows and before the unshown three-field row.
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]),
             VersListe({"Clothilde;Ange", "Barnabé;Demon", "Odin;Viking", "Nouveau;Grec", "Trois;champs;ici"}));
}

// A sorted column stays sorted when a cell of it changes, a row comes or a
// row goes: the edited row moves to its place.
void TestGuibddTri::triSuitLesEditions()
{
    mBanc.Repertoire().EcrireLignes(gFichiers[Superieurs], {"Zoé;Ange", "émile;Demon", "Abel;Ange", "Eve;Psi"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    CliquerEntete(editeur, 0);
    // One click sorts ascending: Abel, émile, Eve, Zoé.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Abel", "émile", "Eve", "Zoé"}));

    // Row 0 is Abel. Renamed Zacharie, it moves between Eve and Zoé.
    QVERIFY(Editer(editeur, 0, 0, "Zacharie"));
    QCOMPARE(Colonne(editeur, 0), VersListe({"émile", "Eve", "Zacharie", "Zoé"}));
    // Row 3 is now Zoé. Renamed Élodie, it moves to the top.
    QVERIFY(Editer(editeur, 3, 0, "Élodie"));
    QCOMPARE(Colonne(editeur, 0), VersListe({"Élodie", "émile", "Eve", "Zacharie"}));

    Cliquer(editeur, "ButtonAjouterLigne");
    // The new row, "Nouveau", takes its sorted place between Eve and Zacharie.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Élodie", "émile", "Eve", "Nouveau", "Zacharie"}));
    Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(0, 0));
    // Removes Élodie, the file's first line. Row 0 then becomes émile, which is renamed Ysé.
    Cliquer(editeur, "ButtonSupprimerLigne");
    QVERIFY(Editer(editeur, 0, 0, "Ysé"));
    QCOMPARE(Colonne(editeur, 0), VersListe({"Eve", "Nouveau", "Ysé", "Zacharie"}));

    Cliquer(editeur, "ButtonEnregistrer");
    // The file keeps its own order: Zoé's line is gone, the other rows are renamed in place, and
    // the new row comes last with an empty faction.
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), VersListe({"Ysé;Demon", "Zacharie;Ange", "Eve;Psi", "Nouveau;"}));
}

void TestGuibddTri::triNumeriqueSuitLesEditions()
{
    mBanc.Repertoire().EcrireLignes(gFichiers[Pouvoirs], {"Un;10;;10;0;;Ange;Mental;", "Deux;9;;9;0;;Ange;Mental;",
                                                          "Trois;100;;100;0;;Ange;Mental;"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    CliquerEntete(editeur, 1);
    // Column 1 holds 10, 9 and 100, so the order is Deux (9), Un (10), Trois (100).
    QCOMPARE(Colonne(editeur, 0), QStringList({"Deux", "Un", "Trois"}));

    // Trois drops to 1 and moves first. In text order ("1", "10", "9"), Un would come before Deux.
    QVERIFY(Editer(editeur, 2, 1, "1"));
    QCOMPARE(Colonne(editeur, 1), QStringList({"1", "9", "10"}));
    QCOMPARE(Colonne(editeur, 0), QStringList({"Trois", "Deux", "Un"}));
    // Deux rises to 1000 and goes last.
    QVERIFY(Editer(editeur, 1, 1, "1000"));
    QCOMPARE(Colonne(editeur, 0), QStringList({"Trois", "Un", "Deux"}));
}

// Rows that come back when the filter goes take their place in the order
// sorted.
void TestGuibddTri::filtreRetireSousTri()
{
    mBanc.Repertoire().EcrireLignes(
        gFichiers[Superieurs], {"Zoé;Ange", "émile;Demon", "Abel;Ange", "Édouard;Viking", "eric;Grec", "Eve;Psi"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // The filter keeps the two Ange rows, Zoé and Abel, before any sort.
    Filtre(editeur)->setText("ange");
    CliquerEntete(editeur, 0);
    CliquerEntete(editeur, 0);
    // Two clicks sort the filtered rows in descending order.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Zoé", "Abel"}));
    Filtre(editeur)->clear();
    // The four rows that return take their places in the descending order.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Zoé", "Eve", "eric", "émile", "Édouard", "Abel"}));
    Filtre(editeur)->setText("i");
    // "i" keeps Eve (Psi), eric, émile and Édouard (Viking). Zoé and Abel, both Ange, contain no
    // i.
    QCOMPARE(Colonne(editeur, 0), VersListe({"Eve", "eric", "émile", "Édouard"}));
}

// Letter case is ignored as Unicode has it: the long s and the Kelvin sign
// match "s" and "k"; an accented letter matches only itself.
void TestGuibddTri::filtreTexteCasseUnicode_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("noms");
    // "LOST" finds "Loſt", because the long s matches s.
    QTest::newRow("s long") << "LOST" << QStringList({QString::fromUtf8("Loſt")});
    QTest::newRow("signe kelvin") << "5k" << QStringList({QString::fromUtf8("Froid 5\u212A")});
    // "zoe" finds nothing, because é does not match e.
    QTest::newRow("lettre accentuée") << "zoe" << QStringList();
    QTest::newRow("sans la lettre accentuée") << "ZO" << QStringList({QString::fromUtf8("Zoé")});
    // "gre" matches the faction "Grec", not the name.
    QTest::newRow("autre colonne") << "gre" << QStringList({"ordinaire"});
}

void TestGuibddTri::filtreTexteCasseUnicode()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, noms);
    mBanc.Repertoire().EcrireLignes(gFichiers[Superieurs],
                                    {"Loſt;Demon", "Froid 5\u212A;Ange", "Zoé;Psi", "ordinaire;Grec"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    Filtre(editeur)->setText(texte);
    QCOMPARE(Colonne(editeur, 0), noms);
}

// The faction chosen is compared without regard to letter case, and only
// with the whole cell.
void TestGuibddTri::filtreCampCasse_data()
{
    QTest::addColumn<QString>("camp");
    QTest::addColumn<QStringList>("noms");
    // "Ange" keeps "ange" and "ANGE", but not "Ange " with its trailing space nor "Ângé" with its
    // accents.
    QTest::newRow("Ange") << "Ange" << QStringList({"A", "B"});
    // "Demon" keeps "DEMON" but not "Démon".
    QTest::newRow("Demon") << "Demon" << QStringList({"F"});
    // "Sans camp" keeps only E, whose faction cell is empty.
    QTest::newRow("Sans camp") << "Sans camp" << QStringList({"E"});
    QTest::newRow("Tous les camps") << "Tous les camps" << QStringList({"A", "B", "C", "D", "E", "F", "G"});
}

void TestGuibddTri::filtreCampCasse()
{
    QFETCH(QString, camp);
    QFETCH(QStringList, noms);
    mBanc.Repertoire().EcrireLignes(gFichiers[Superieurs],
                                    {"A;ange", "B;ANGE", "C;Ange ", "D;Ângé", "E;", "F;DEMON", "G;Démon"});
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    Camps(editeur)->setCurrentIndex(Camps(editeur)->findText(camp));
    // Checks that the entry was found: setCurrentIndex(-1) would leave the text empty.
    QCOMPARE(Camps(editeur)->currentText(), camp);
    QCOMPARE(Colonne(editeur, 0), noms);
}

// Creates the application object the widgets need and runs the private slots in declaration order.
QTEST_MAIN(TestGuibddTri)
#include "test_guibdd_tri.moc"
