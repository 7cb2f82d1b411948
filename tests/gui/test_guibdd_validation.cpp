// The database editor checks every cell when it is edited: a text the readers
// would take for another value, or a name that would cut the dossiers' lists,
// is refused with a message naming the row, the column and what it expects,
// and the cell keeps its value.

#include "test_guibdd_outils.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>

namespace
{

// Title that every refusal box must carry; celluleRefusee compares it with the title of the single
// recorded notification.
const QString gsTitreRefusCellule = QString::fromUtf8("Valeur refusée");

// Wording for the integer columns. Rows for Pouvoirs, SuperieursGen and Dossiers share it, so a
// change to the editor's wording only needs updating here.
const QString gsNombre = QString::fromUtf8("un nombre entier de 0 à 1 000 000 est attendu");
// Camp wording for columns where an empty cell is allowed (Pouvoirs and Superieurs rows). gsCamp
// below is the variant used where an empty camp is refused.
const QString gsCampOuVide =
    QString::fromUtf8("un camp parmi Ange, Demon, Grec, Monstre, Psi, Viking (ou rien, pour tous) est attendu");
const QString gsCamp = QString::fromUtf8("un camp parmi Ange, Demon, Grec, Monstre, Psi, Viking est attendu");
// Power names forbid three signs but talent names (gsNomTalent) only two. So "|" is refused in a
// power name, yet celluleAcceptee accepts a talent name containing it.
const QString gsNomPouvoir = QString::fromUtf8("un nom sans « , » ni « : » ni « | » est attendu (ces signes "
                                               "découpent les listes de pouvoirs des dossiers)");
const QString gsNomTalent = QString::fromUtf8("un nom sans « , » ni « : » est attendu (ces signes découpent les "
                                              "listes de talents des dossiers)");
// Dossiers Talents wording: the "Talents:" marker followed by name,number pairs. The Pouvoirs
// column has its own wording with the "Pouvoirs:" marker.
const QString gsListeTalents = QString::fromUtf8("« Talents: » suivi de paires nom,nombre séparées par des "
                                                 "virgules est attendu (par exemple « Talents:Vigilance,2,Danse,1 »)");
// Shared by SuperieursGen and TypesGen characteristic lists. Every name must be one of the six and
// must carry a number.
const QString gsListeCaracteristiques =
    QString::fromUtf8("une liste Nom:nombre séparée par des virgules est attendue, les noms parmi Force, Agilite, "
                      "Perception, Presence, Volonte, Foi (par exemple « Force:2,Agilite:-1 »)");

// Builds the exact refusal text expected from the editor; nLigne is already one-based, so callers
// pass row index + 1. Example: Message(2, "PA Sec", gsNombre, "-3") gives "Ligne 2, colonne « PA
// Sec » : un nombre entier de 0 à 1 000 000 est attendu (« -3 »)." An empty sTexte ends with "(la
// cellule est vide)." instead.
QString Message(int nLigne, const QString& sColonne, const QString& sAttendu, const QString& sTexte)
{
    const QString sRefuse = sTexte.isEmpty() ? QString::fromUtf8("la cellule est vide")
                                             : QString::fromUtf8("« ") + sTexte + QString::fromUtf8(" »");
    // arg(nLigne) fills %1 first, then the three-argument arg fills %2, %3 and %4 in one pass.
    // This way a % sign inside the typed text is never read as a later placeholder.
    return QString::fromUtf8("Ligne %1, colonne « %2 » : %3 (%4).").arg(nLigne).arg(sColonne, sAttendu, sRefuse);
}

} // namespace

// Each function opens its own editor on the files set up by mBanc. Checks such as "exactly one
// notification" assume that nothing is left over from the previous function, which rests on
// Preparer and Terminer running around each one.
class TestGuibddValidation : public QObject
{
    Q_OBJECT

private slots:
    // Called once before the first test function; the matching Desinstaller runs in
    // cleanupTestCase.
    void initTestCase()
    {
        mBanc.Installer();
    }
    // Qt Test calls init before each test function and each data row, and cleanup after it. So
    // every row below starts from a freshly prepared bench.
    void init()
    {
        mBanc.Preparer();
    }
    void cleanup()
    {
        mBanc.Terminer();
    }
    void cleanupTestCase()
    {
        mBanc.Desinstaller();
    }

    void celluleRefusee_data();
    void celluleRefusee();
    void celluleAcceptee_data();
    void celluleAcceptee();
    void refusDansLaVue();
    void nouvelleLigneVerifiee();

private:
    // Shared test bench providing the database files (Repertoire, gFichiers) and the recorded
    // notifications and questions that the checks read.
    BancEditeur mBanc;
};

// Each row names the database (index into both the editor's list and gFichiers), a zero-based row
// and column, the text to type, and the full expected message.
void TestGuibddValidation::celluleRefusee_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");

    // Costs: "beaucoup" was read as 0, "99999999999" as -1, "1,5" as 1.
    // The whole text, as the user reads it, for a refused value and for an
    // empty cell; Message() builds the same for the other rows.
    QTest::newRow("Pouvoirs, coût en lettres")
        << int(Pouvoirs) << 0 << 1 << "beaucoup"
        << QString::fromUtf8("Ligne 1, colonne « Cout PA » : un nombre entier de 0 à 1 000 000 est attendu "
                             "(« beaucoup »).");
    // Row index 1 is the second row, so the message says "Ligne 2".
    QTest::newRow("Pouvoirs, coût trop grand")
        << int(Pouvoirs) << 1 << 1 << "99999999999" << Message(2, "Cout PA", gsNombre, "99999999999");
    QTest::newRow("Pouvoirs, coût à virgule") << int(Pouvoirs) << 0 << 1 << "1,5" << Message(1, "Cout PA", gsNombre, "1,5");
    QTest::newRow("Pouvoirs, coût négatif") << int(Pouvoirs) << 0 << 1 << "-1" << Message(1, "Cout PA", gsNombre, "-1");
    // First value above the bound; celluleAcceptee accepts "1000000", which pins the upper bound
    // as inclusive.
    QTest::newRow("Pouvoirs, coût juste au-dessus")
        << int(Pouvoirs) << 0 << 1 << "1000001" << Message(1, "Cout PA", gsNombre, "1000001");
    QTest::newRow("Pouvoirs, coût vide")
        << int(Pouvoirs) << 0 << 1 << ""
        << QString::fromUtf8("Ligne 1, colonne « Cout PA » : un nombre entier de 0 à 1 000 000 est attendu "
                             "(la cellule est vide).");
    // Column 3 may be left empty (accepted in "coût réduit vide"), hence its own wording with "(ou
    // rien)".
    QTest::newRow("Pouvoirs, coût réduit")
        << int(Pouvoirs) << 0 << 3 << "2 PA"
        << Message(1, "Cout PA reduit", QString::fromUtf8("un nombre entier de 0 à 1 000 000 (ou rien) est attendu"),
                   "2 PA");
    QTest::newRow("Pouvoirs, coût en PP") << int(Pouvoirs) << 2 << 4 << "2.5" << Message(3, "Cout en PP", gsNombre, "2.5");
    // The Camp column accepts "ange" and "" in celluleAcceptee, so only names outside the list are
    // refused here.
    QTest::newRow("Pouvoirs, camp inconnu") << int(Pouvoirs) << 0 << 6 << "Elfe" << Message(1, "Camp", gsCampOuVide, "Elfe");
    QTest::newRow("Pouvoirs, type hors liste")
        << int(Pouvoirs) << 0 << 7 << "Divers"
        << Message(1, "Type",
                   QString::fromUtf8("un type parmi Mental, Physique, Spirituel est attendu (les seuls que la fenêtre "
                                     "des dossiers affiche)"),
                   "Divers");
    QTest::newRow("Pouvoirs, nom avec virgule")
        << int(Pouvoirs) << 0 << 0 << "Coup, double" << Message(1, "Nom du pouvoir", gsNomPouvoir, "Coup, double");
    QTest::newRow("Pouvoirs, nom avec deux-points")
        << int(Pouvoirs) << 1 << 0 << "Vol:haut" << Message(2, "Nom du pouvoir", gsNomPouvoir, "Vol:haut");
    QTest::newRow("Pouvoirs, nom avec barre")
        << int(Pouvoirs) << 0 << 0 << "Feu|Glace" << Message(1, "Nom du pouvoir", gsNomPouvoir, "Feu|Glace");
    // An empty power name is refused with the separator wording, followed by "(la cellule est
    // vide)".
    QTest::newRow("Pouvoirs, nom vide") << int(Pouvoirs) << 0 << 0 << "" << Message(1, "Nom du pouvoir", gsNomPouvoir, "");

    QTest::newRow("Talents, nom avec virgule")
        << int(Talents) << 0 << 0 << "Arme, lourde" << Message(1, "Nom du talent", gsNomTalent, "Arme, lourde");
    QTest::newRow("Talents, nom avec deux-points")
        << int(Talents) << 2 << 0 << "Arme:hache" << Message(3, "Nom du talent", gsNomTalent, "Arme:hache");
    QTest::newRow("Talents, nom vide") << int(Talents) << 0 << 0 << "" << Message(1, "Nom du talent", gsNomTalent, "");
    // Characteristic names are case-sensitive here ("force" refused). By contrast, the Pouvoirs
    // type accepts "mental" and the talent type accepts "psi".
    QTest::newRow("Talents, caractéristique en minuscules")
        << int(Talents) << 0 << 1 << "force"
        << Message(1, "Caracteristique",
                   QString::fromUtf8("une caractéristique parmi Force, Agilite, Perception, Presence, Volonte, Foi "
                                     "est attendue"),
                   "force");
    QTest::newRow("Talents, type inconnu")
        << int(Talents) << 0 << 2 << "Tertiaire"
        << Message(1, "Type", QString::fromUtf8("un type parmi Primaire, Secondaire, Psi est attendu"), "Tertiaire");

    // Written out in full, this equals Message(1, "Nom", "un nom est attendu", "").
    QTest::newRow("Superieurs, nom vide")
        << int(Superieurs) << 0 << 0 << ""
        << QString::fromUtf8("Ligne 1, colonne « Nom » : un nom est attendu (la cellule est vide).");
    QTest::newRow("Superieurs, camp inconnu") << int(Superieurs) << 1 << 1 << "Orc" << Message(2, "Camp", gsCampOuVide, "Orc");

    // Unlike the Superieurs camp above, SuperieursGen uses gsCamp, so an empty camp is refused.
    QTest::newRow("SuperieursGen, camp vide") << int(SuperieursGen) << 0 << 1 << "" << Message(1, "Camp", gsCamp, "");
    QTest::newRow("SuperieursGen, caractéristique inconnue")
        << int(SuperieursGen) << 0 << 2 << "Charisme:2"
        << Message(1, "Caracteristiques", gsListeCaracteristiques, "Charisme:2");
    QTest::newRow("SuperieursGen, nombre en lettres")
        << int(SuperieursGen) << 0 << 2 << "Force:deux"
        << Message(1, "Caracteristiques", gsListeCaracteristiques, "Force:deux");
    // Talents primaires may omit a number ("Vigilance:2,Séduction" is accepted), but a number that
    // is given must be an integer.
    QTest::newRow("SuperieursGen, talent au nombre faux")
        << int(SuperieursGen) << 1 << 3 << "Vigilance:2.5"
        << Message(2, "Talents primaires",
                   QString::fromUtf8("une liste Nom:nombre séparée par des virgules est attendue, le nombre pouvant "
                                     "manquer (par exemple « Vigilance:2,Danse:1,Chant »)"),
                   "Vigilance:2.5");
    QTest::newRow("SuperieursGen, PP") << int(SuperieursGen) << 0 << 6 << "deux" << Message(1, "PP", gsNombre, "deux");
    // Unlike Talents primaires, each characteristic needs its number, so a bare "Agilite" at the
    // end is refused.
    QTest::newRow("TypesGen, caractéristique sans nombre")
        << int(TypesGen) << 0 << 2 << "Force:2,Agilite"
        << Message(1, "Caracteristiques", gsListeCaracteristiques, "Force:2,Agilite");

    QTest::newRow("Dossiers, PA") << int(Dossiers) << 0 << 1 << "beaucoup" << Message(1, "PA", gsNombre, "beaucoup");
    QTest::newRow("Dossiers, PA Sec négatif") << int(Dossiers) << 1 << 2 << "-3" << Message(2, "PA Sec", gsNombre, "-3");
    QTest::newRow("Dossiers, PA Conv") << int(Dossiers) << 0 << 3 << "1,5" << Message(1, "PA Conv", gsNombre, "1,5");
    QTest::newRow("Dossiers, camp vide") << int(Dossiers) << 0 << 4 << "" << Message(1, "Camps", gsCamp, "");
    // Resistances is the only column shown that takes decimals and negatives ("-1.5" is accepted),
    // with a point as the separator; "1,5" is therefore refused.
    QTest::newRow("Dossiers, résistances à virgule")
        << int(Dossiers) << 0 << 5 << "1,5"
        << Message(1, "Resistances",
                   QString::fromUtf8("un nombre est attendu, avec un point avant les décimales (par exemple 0, 2 "
                                     "ou -1.5)"),
                   "1,5");
    QTest::newRow("Dossiers, grade") << int(Dossiers) << 0 << 7 << "III" << Message(1, "Grades", gsNombre, "III");
    // Force counts whole half-levels, so a fractional text is refused even though it is a valid
    // decimal.
    QTest::newRow("Dossiers, force en demi-niveaux")
        << int(Dossiers) << 0 << 8 << "3.5"
        << Message(1, "Force", QString::fromUtf8("un nombre entier de demi-niveaux de 0 à 1 000 000 est attendu"),
                   "3.5");
    QTest::newRow("Dossiers, PP") << int(Dossiers) << 1 << 14 << "x" << Message(2, "PP", gsNombre, "x");
    // Without the "Talents:" prefix the pairs are refused; the next two rows show that each pair
    // also needs an integer count.
    QTest::newRow("Dossiers, talents sans marqueur")
        << int(Dossiers) << 0 << 15 << "Vigilance,2" << Message(1, "Talents", gsListeTalents, "Vigilance,2");
    QTest::newRow("Dossiers, talent sans nombre")
        << int(Dossiers) << 0 << 15 << "Talents:Vigilance" << Message(1, "Talents", gsListeTalents, "Talents:Vigilance");
    QTest::newRow("Dossiers, talent au nombre en lettres")
        << int(Dossiers) << 0 << 15 << "Talents:Vigilance,deux"
        << Message(1, "Talents", gsListeTalents, "Talents:Vigilance,deux");
    // A well-formed list under the wrong marker is refused: the Pouvoirs column requires
    // "Pouvoirs:".
    QTest::newRow("Dossiers, pouvoirs sous le mauvais marqueur")
        << int(Dossiers) << 0 << 16 << "Talents:Aura,1"
        << Message(1, "Pouvoirs",
                   QString::fromUtf8("« Pouvoirs: » suivi de paires nom,nombre séparées par des virgules est attendu "
                                     "(par exemple « Pouvoirs:Aura,1,Vol,2 »)"),
                   "Talents:Aura,1");
    QTest::newRow("Dossiers, nom vide")
        << int(Dossiers) << 1 << 0 << "" << Message(2, "Nom", QString::fromUtf8("un nom est attendu"), "");
}

void TestGuibddValidation::celluleRefusee()
{
    QFETCH(int, index);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(QString, texte);
    QFETCH(QString, message);

    // The file contents are read before the editor is built.
    const std::string sAvant = mBanc.Repertoire().LireFichier(gFichiers[index]);
    GUIAdministration administration;
    guibdd editeur(&administration);
    // The same int selects the list entry and gFichiers, so the editor's database list and
    // gFichiers must stay in the same order.
    ListeDesBases(editeur)->setCurrentIndex(index);
    // Taken before editing, so the value after the refusal can be compared with it.
    const QString sCellule = Cellule(editeur, ligne, colonne);

    // Editer returns false when the edit is refused.
    QVERIFY(!Editer(editeur, ligne, colonne, texte));

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // The box must be parented to the editor itself, not to the administration window passed to
    // it.
    QCOMPARE(gvNotifications[0].pParent, static_cast<QWidget*>(&editeur));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreRefusCellule);
    QCOMPARE(gvNotifications[0].sTexte, message);
    // The cell keeps its value: nothing to save, nothing to ask.
    QCOMPARE(Cellule(editeur, ligne, colonne), sCellule);
    QVERIFY(!editeur.ModificationsNonEnregistrees());
    // Saving after a refusal must leave the cell as it was and must raise no question.
    Cliquer(editeur, "ButtonEnregistrer");
    QCOMPARE(Cellule(editeur, ligne, colonne), sCellule);
    QVERIFY(gvQuestions.empty());
}

// Every row edits row 0 and sits at the edge of what celluleRefusee refuses: the bounds 0 and
// 1000000, empty cells where allowed, lowercase, and ";" or "|" where they do not split lists.
void TestGuibddValidation::celluleAcceptee_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("texte");

    QTest::newRow("Pouvoirs, nom accentué") << int(Pouvoirs) << 0 << QString::fromUtf8("Lueur d'Éther");
    QTest::newRow("Pouvoirs, nom avec point-virgule") << int(Pouvoirs) << 0 << "Coup; double";
    QTest::newRow("Pouvoirs, coût nul") << int(Pouvoirs) << 1 << "0";
    QTest::newRow("Pouvoirs, coût au plus haut") << int(Pouvoirs) << 1 << "1000000";
    QTest::newRow("Pouvoirs, coût réduit vide") << int(Pouvoirs) << 3 << "";
    QTest::newRow("Pouvoirs, camp en minuscules") << int(Pouvoirs) << 6 << "ange";
    QTest::newRow("Pouvoirs, sans camp") << int(Pouvoirs) << 6 << "";
    QTest::newRow("Pouvoirs, type") << int(Pouvoirs) << 7 << "Spirituel";
    QTest::newRow("Pouvoirs, type en minuscules") << int(Pouvoirs) << 7 << "mental";
    QTest::newRow("Pouvoirs, condition libre") << int(Pouvoirs) << 8 << "PP:2";
    QTest::newRow("Talents, nom avec barre") << int(Talents) << 0 << QString::fromUtf8("Épée|Hache");
    QTest::newRow("Talents, caractéristique") << int(Talents) << 1 << "Volonte";
    QTest::newRow("Talents, type psi") << int(Talents) << 2 << "psi";
    QTest::newRow("Superieurs, nom accentué") << int(Superieurs) << 0 << QString::fromUtf8("Hélène");
    QTest::newRow("SuperieursGen, caractéristiques") << int(SuperieursGen) << 2 << "Force:2,Agilite:-1";
    QTest::newRow("SuperieursGen, talents") << int(SuperieursGen) << 3 << QString::fromUtf8("Vigilance:2,Séduction");
    QTest::newRow("SuperieursGen, liste vide") << int(SuperieursGen) << 4 << "";
    QTest::newRow("TypesGen, camp") << int(TypesGen) << 1 << "Viking";
    QTest::newRow("Dossiers, nom avec point-virgule") << int(Dossiers) << 0 << QString::fromUtf8("Zoé; la Rouge");
    QTest::newRow("Dossiers, résistances décimales") << int(Dossiers) << 5 << "-1.5";
    QTest::newRow("Dossiers, talents") << int(Dossiers) << 15 << QString::fromUtf8("Talents:Séduction,3,Arme - Épée,1");
    QTest::newRow("Dossiers, pouvoirs") << int(Dossiers) << 16 << "Pouvoirs:Aura,2";
    QTest::newRow("Dossiers, notes") << int(Dossiers) << 17 << QString::fromUtf8("Une; note|et « autre »");
}

// Checks the whole path for an accepted edit. Editer succeeds, the cell shows the text, the editor
// reports unsaved changes, saving raises no notification, and the file read back holds the text
// unchanged.
void TestGuibddValidation::celluleAcceptee()
{
    QFETCH(int, index);
    QFETCH(int, colonne);
    QFETCH(QString, texte);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);

    QVERIFY(Editer(editeur, 0, colonne, texte));
    QCOMPARE(Cellule(editeur, 0, colonne), texte);
    // An accepted edit must mark the editor as modified, unlike a refused one in celluleRefusee.
    QVERIFY(editeur.ModificationsNonEnregistrees());
    Cliquer(editeur, "ButtonEnregistrer");
    QVERIFY(gvNotifications.empty());

    // Read back as typed.
    vorlance::BDDParser parser(gFichiers[index]);
    // Compared as typed, so saving must neither trim nor change case: "ange" stays "ange" and
    // "mental" stays "mental".
    QCOMPARE(QString::fromStdString(parser.GetLineValues(0)[static_cast<std::size_t>(colonne)]), texte);
}

// Typed in the table's own cell editor and confirmed with Enter: one box,
// after the editor has closed, and the cell as it was.
void TestGuibddValidation::refusDansLaVue()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    // The window must be shown and exposed for the view to open a real cell editor inside its
    // viewport.
    editeur.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editeur));
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    QTableView* pTable = Table(editeur);
    const QModelIndex index = pTable->model()->index(1, 1);

    pTable->setCurrentIndex(index);
    pTable->edit(index);
    // The line edit opened by the view's delegate; QVERIFY fails if edit() opened none.
    QLineEdit* pSaisie = pTable->viewport()->findChild<QLineEdit*>();
    QVERIFY(pSaisie);
    // Selecting all first makes the typed text replace "2" rather than add to it.
    pSaisie->selectAll();
    QTest::keyClicks(pSaisie, "beaucoup");
    QTest::keyClick(pSaisie, Qt::Key_Return);
    // Pending events are processed before counting, because the box comes after the cell editor
    // has closed.
    TraiterEvenements();

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // Model row 1 is reported as "Ligne 2".
    QCOMPARE(gvNotifications[0].sTexte, Message(2, "Cout PA", gsNombre, "beaucoup"));
    QCOMPARE(Cellule(editeur, 1, 1), QString("2"));
    QVERIFY(!editeur.ModificationsNonEnregistrees());
}

// A new row's cells are checked like the others; its empty cells are what the
// user must fill.
void TestGuibddValidation::nouvelleLigneVerifiee()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    Cliquer(editeur, "ButtonAjouterLigne");
    // The added row is the last one in the model.
    const int nLigne = Table(editeur)->model()->rowCount() - 1;

    QVERIFY(!Editer(editeur, nLigne, 0, "Chant:lyrique"));
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // The message is one-based, hence nLigne + 1.
    QCOMPARE(gvNotifications[0].sTexte, Message(nLigne + 1, "Nom du talent", gsNomTalent, "Chant:lyrique"));
    // The refused name leaves the value the new row was given when added.
    QCOMPARE(Cellule(editeur, nLigne, 0), QString("Nouveau"));
    QVERIFY(Editer(editeur, nLigne, 0, "Chant lyrique"));
    QVERIFY(Editer(editeur, nLigne, 1, "Presence"));
    QVERIFY(Editer(editeur, nLigne, 2, "Secondaire"));
    // Still the single notification from the refusal: the three valid edits add none.
    QCOMPARE(gvNotifications.size(), std::size_t(1));
}

QTEST_MAIN(TestGuibddValidation)
#include "test_guibdd_validation.moc"
