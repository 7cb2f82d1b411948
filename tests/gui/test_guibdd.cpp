// The database editor: its form, each database shown as a table, adding and
// deleting rows, saving (the file, the administrations' catalogues, the
// administration window) and merging another file, with every message.

#include "GUI/Administrations.h"
#include "GUI/DialogueFichier.h"
#include "GUI/GUIAdministration.h"
#include "GUI/Notification.h"
#include "GUI/guibdd.h"
#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"
#include "administration/IAdministration.h"
#include "common/RepertoireTemporaire.h"
#include "model/IDossier.h"
#include "recordfiles/BDDParser.h"
#include "test_guibdd_outils.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QMetaMethod>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;


// Drives the guibdd database editor through Qt Test slots, each of which builds a
// GUIAdministration and an editor on it, picks a database in the combo box and acts through the
// buttons or the table's model. Results are checked in three places: the table, the files of the
// temporary directory reached through mpRepertoire, and the notifications, questions and file
// dialogues recorded in globals by the helpers. mBanc is installed once and prepared before every
// test function, then finished after it, so each function starts from the same files. Answers must
// be placed before the click that needs them: gsReponse for the file dialogue and gvReponses for
// the question about unsaved edits. Saving and merging are also followed into the administration
// singletons, to see which ones get reloaded and which stay unopened.
class TestGuibdd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fenetre();
    void widgets_data();
    void widgets();
    void ordreDesWidgets();
    void listeDesBases();
    void table();
    void ordreDesSlots();
    void changementDeLangue();

    void afficherBase_data();
    void afficherBase();
    void afficherAucune();
    void changerDeBaseAbandonneLesEditions();
    void fichierAbsent();

    void ajouterLigne_data();
    void ajouterLigne();
    void supprimerLigne();
    void supprimerSansSelection();
    void destructionNEcritRien();

    void lignesEcarteesAnnoncees_data();
    void lignesEcarteesAnnoncees();
    void enregistrer_data();
    void enregistrer();
    void enregistrerChampsSpeciaux();
    void enregistrerRechargeLesAdministrations();
    void enregistrerNOuvrePasLesAutresCamps();
    void enregistrerRafraichitLaFenetre();
    void enregistrerChargeChaqueAdministration_data();
    void enregistrerChargeChaqueAdministration();
    void enregistrerAucune();
    void enregistrerEchecEcriture();
    void enregistrerFichierIllisible();
    void enregistrerFichierTropGrand();
    void enregistrerEchecPuisFusion();

    void fusionner_data();
    void fusionner();
    void fusionnerRefus_data();
    void fusionnerRefus();
    void fusionnerAnnule_data();
    void fusionnerAnnule();
    void fusionnerDansLuiMeme_data();
    void fusionnerDansLuiMeme();
    void fusionnerFichierIllisible();
    void fusionnerEchecEcriture();
    void fusionnerRechargeLesAdministrations();

private:
    // Holds the test environment; Installer and Desinstaller frame the whole run, while Preparer
    // and Terminer frame each test function.
    BancEditeur mBanc;
    // Points at the directory held by mBanc and is set once in initTestCase, so it stays valid
    // until cleanupTestCase; every file path below is relative to it.
    RepertoireTemporaire* mpRepertoire = nullptr;
};

// Runs once before the first test function, so the directory exists before any editor is built.
void TestGuibdd::initTestCase()
{
    mBanc.Installer();
    mpRepertoire = &mBanc.Repertoire();
}

// Qt Test calls this before each test function and each data row, so edits, deleted files and
// recorded messages from one row never reach the next.
void TestGuibdd::init()
{
    mBanc.Preparer();
}

// Runs after each test function and row, even one that failed a check and returned early.
void TestGuibdd::cleanup()
{
    mBanc.Terminer();
}

void TestGuibdd::cleanupTestCase()
{
    mBanc.Desinstaller();
}

// The administration is passed in, yet the editor has no parent widget, so it opens as its own
// window and blocks the whole application. A minimum equal to the maximum fixes its size at 814 by
// 612, and the texture is checked at that same size, so the background fills the window exactly.
void TestGuibdd::fenetre()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QCOMPARE(editeur.windowTitle(), QString::fromUtf8("Gestion des bases de données"));
    QCOMPARE(editeur.minimumSize(), QSize(814, 612));
    QCOMPARE(editeur.maximumSize(), QSize(814, 612));
    QCOMPARE(editeur.windowModality(), Qt::ApplicationModal);
    QVERIFY(!editeur.parentWidget());
    QBrush fond = editeur.palette().brush(QPalette::Window);
    QCOMPARE(fond.style(), Qt::TexturePattern);
    QCOMPARE(fond.texture().size(), QSize(814, 612));
}

// Each row names a child widget and gives its class, its geometry in the editor and, for buttons
// only, its text; the empty QString on the other rows is never compared.
void TestGuibdd::widgets_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("texte");

    QTest::newRow("ButtonAjouterLigne") << "ButtonAjouterLigne" << "QPushButton" << QRect(670, 130, 131, 23)
                                        << "Ajouter Ligne";
    QTest::newRow("ButtonSupprimerLigne") << "ButtonSupprimerLigne" << "QPushButton" << QRect(670, 160, 131, 23)
                                          << "Supprimer Selection";
    QTest::newRow("tableBDD") << "tableBDD" << "QTableView" << QRect(10, 10, 651, 591) << QString();
    QTest::newRow("comboBoxBDD") << "comboBoxBDD" << "QComboBox" << QRect(670, 10, 131, 22) << QString();
    QTest::newRow("ButtonEnregistrer") << "ButtonEnregistrer" << "QPushButton" << QRect(670, 570, 131, 23)
                                       << "Enregistrer";
    QTest::newRow("BoutonFusionner") << "BoutonFusionner" << "QPushButton" << QRect(670, 250, 131, 23) << "Fusionner";
}

void TestGuibdd::widgets()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QRect, geometrie);
    QFETCH(QString, texte);

    GUIAdministration administration;
    guibdd editeur(&administration);
    // Looks the widget up by object name, so renaming one in the form breaks this row.
    QWidget* pWidget = editeur.findChild<QWidget*>(nom);
    QVERIFY(pWidget);
    // Only direct children of the editor pass, not widgets nested inside another container.
    QCOMPARE(pWidget->parentWidget(), static_cast<QWidget*>(&editeur));
    QCOMPARE(QString(pWidget->metaObject()->className()), classe);
    QCOMPARE(pWidget->geometry(), geometrie);
    // Text is compared only when the widget is a button, since QAbstractButton is the only class
    // here that has one.
    if (QAbstractButton* pBouton = qobject_cast<QAbstractButton*>(pWidget))
        QCOMPARE(pBouton->text(), texte);
}

// children() lists the editor's children in creation order, and isWidgetType skips the ones that
// are not widgets, such as a model, so the list shows the order in which the form creates its
// widgets.
void TestGuibdd::ordreDesWidgets()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QStringList noms;
    for (QObject* pEnfant : editeur.children())
        if (pEnfant->isWidgetType())
            noms << pEnfant->objectName();
    QCOMPARE(noms, QStringList({"ButtonAjouterLigne", "ButtonSupprimerLigne", "tableBDD", "comboBoxBDD",
                                "ButtonEnregistrer", "BoutonFusionner", "labelFiltre", "lineEditFiltre", "labelCamp",
                                "comboBoxCamp", "labelEtat"}));
}

// Besides the names, the order matters: the combo box index is the database enum used all through
// this file, with Aucune at 0.
void TestGuibdd::listeDesBases()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QComboBox* pListe = ListeDesBases(editeur);
    QStringList textes;
    for (int i = 0; i < pListe->count(); ++i)
        textes << pListe->itemText(i);
    QCOMPARE(textes, QStringList({"Aucune", "Pouvoirs", "Talents", "Superieurs", "SuperieursGen", "TypesGen",
                                  "Dossiers"}));
    // A new editor starts on Aucune, so no database file is read while it is being built.
    QCOMPARE(pListe->currentIndex(), 0);
    // "Aucune" loads nothing: no model in the table.
    QVERIFY(!Table(editeur)->model());
}

// Comparing against a default QTableView means the table keeps Qt's default edit triggers,
// whatever they are, while a click still selects a whole single row.
void TestGuibdd::table()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QTableView* pTable = Table(editeur);
    QCOMPARE(pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(pTable->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(pTable->editTriggers(), QTableView().editTriggers());
}

// methodOffset skips the slots inherited from QWidget, so only those declared by guibdd are
// listed, in their order of declaration.
void TestGuibdd::ordreDesSlots()
{
    QStringList attendus({"AjouterLigne", "SupprimerLigne", "Enregistrer", "ChangeBDD", "EditerValue", "Fusionner"});
    const QMetaObject& meta = guibdd::staticMetaObject;
    QStringList noms;
    // Counts only slots; signals and invokable methods of the class are left out of the list.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            noms << QString::fromLatin1(meta.method(i).name());
    QCOMPARE(noms, attendus);
}

// A language change has to retranslate the form without resetting it: the same seven entries,
// Talents still selected and its three rows still shown.
void TestGuibdd::changementDeLangue()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Talents);

    QEvent evenement(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&editeur, &evenement);

    QCOMPARE(editeur.windowTitle(), QString::fromUtf8("Gestion des bases de données"));
    QCOMPARE(editeur.findChild<QPushButton*>("BoutonFusionner")->text(), QString("Fusionner"));
    QCOMPARE(ListeDesBases(editeur)->count(), 7);
    QCOMPARE(ListeDesBases(editeur)->currentIndex(), int(Talents));
    QCOMPARE(LignesDeLaTable(editeur).size(), 3);
    // The status line is not cleared by the retranslation; Talents has a discarded row, which
    // keeps the message showing.
    QVERIFY(!editeur.findChild<QLabel*>("labelEtat")->text().isEmpty());
}

// Each row gives a database's enum value, its header labels and the rows the table shows, with
// fields joined by ';'. Rows of another field count in the file, such as "Ligne courte;1;2" for
// Pouvoirs, do not appear here.
void TestGuibdd::afficherBase_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("entetes");
    QTest::addColumn<QStringList>("lignes");

    QTest::newRow("Pouvoirs") << int(Pouvoirs)
                              << QStringList({"Nom du pouvoir", "Cout PA", "Superieur cout reduit", "Cout PA reduit",
                                              "Cout en PP", "Invariable", "Camp", "Type", "Condition"})
                              << QStringList({QString::fromUtf8("Lumière aveuglante;3;;3;0;;Ange;Combat;"),
                                              "Feu follet;2;;2;0;;Demon;Combat;", "Sans camp;1;;1;0;;;Divers;PP:2"});
    QTest::newRow("Talents") << int(Talents)
                             << QStringList({"Nom du talent", "Caracteristique", "Type", "Principal", "Superieurs",
                                             "Invariable", "Generique"})
                             << QStringList({"Arme;Agilite;Primaire;;;;generique",
                                             QString::fromUtf8("Arme - Épée;Agilite;Primaire;Arme;Clothilde;;"),
                                             QString::fromUtf8("Séduction;Presence;Primaire;;;;")});
    QTest::newRow("Superieurs") << int(Superieurs) << QStringList({"Nom", "Camp"})
                                << QStringList({"Clothilde;Ange", QString::fromUtf8("Barnabé;Demon"), "Odin;Viking"});
    QTest::newRow("SuperieursGen")
        << int(SuperieursGen)
        << QStringList({"Nom", "Camp", "Caracteristiques", "Talents primaires", "Talents secondaires", "Pouvoirs", "PP"})
        << QStringList({"Clothilde;Ange;Force:2;Vigilance:2;Bricolage:1;Bouclier de plumes;2",
                        QString::fromUtf8("Barnabé;Demon;Presence:1;;;;1")});
    QTest::newRow("TypesGen") << int(TypesGen)
                              << QStringList({"Nom", "Camp", "Caracteristiques", "Talents primaires",
                                              "Talents secondaires", "Superieurs", "Pouvoirs"})
                              << VersListe({"Ange gardien;Ange;Force:2;Vigilance:3;Bricolage:2;Clothilde;Bouclier de plumes",
                                            "Démon tentateur;Demon;Presence:3;Séduction:3;Danse:2;Barnabé;Mensonge "
                                            "parfait"});
    QTest::newRow("Dossiers")
        << int(Dossiers)
        << QStringList({"Nom", "PA", "PA Sec", "PA Conv", "Camps", "Resistances", "Superieurs", "Grades", "Force",
                        "Agilite", "Perception", "Presence", "Volonte", "Foi", "PP", "Talents", "Pouvoirs", "Notes"})
        << QStringList({QString::fromUtf8("Zoé;10;0;0;Demon;0;Barnabé;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;Une note"),
                        "Anselme;5;0;0;Ange;0;Clothilde;1;4;4;4;4;4;4;0;Talents:;Pouvoirs:;"});
}

void TestGuibdd::afficherBase()
{
    QFETCH(int, index);
    QFETCH(QStringList, entetes);
    QFETCH(QStringList, lignes);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);

    // Picking a database through setCurrentIndex alone is enough to fill the table with a model.
    QVERIFY(Table(editeur)->model());
    QCOMPARE(Entetes(editeur), entetes);
    QCOMPARE(LignesDeLaTable(editeur), lignes);
    // Every header can be read.
    QHeaderView* pEntete = Table(editeur)->horizontalHeader();
    // A column counts as readable when it is at least as wide as its header's size hint, so no
    // label gets cut off.
    for (int nColonne = 0; nColonne < pEntete->count(); ++nColonne)
        QVERIFY2(pEntete->sectionSize(nColonne) >= pEntete->sectionSizeHint(nColonne), qPrintable(entetes[nColonne]));
    // Displaying a well-formed database posts no notification.
    QVERIFY(gvNotifications.empty());
}

// Going back to Aucune must leave no usable rows: either no model at all or one with no rows and
// no columns.
void TestGuibdd::afficherAucune()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    QCOMPARE(LignesDeLaTable(editeur).size(), 3);

    // Back to "Aucune": the table shows an empty model.
    ListeDesBases(editeur)->setCurrentIndex(Aucune);
    // The model is read after the switch, because the Pouvoirs model may already be gone.
    QAbstractItemModel* pModele = Table(editeur)->model();
    QVERIFY(!pModele || (pModele->rowCount() == 0 && pModele->columnCount() == 0));
    // Adding a row while Aucune is selected does nothing, since there is no model to grow.
    Cliquer(editeur, "ButtonAjouterLigne");
    QVERIFY(!pModele || pModele->rowCount() == 0);
}

// The file is read before the editor exists, so the final comparison proves that giving up the
// edits never wrote to it.
void TestGuibdd::changerDeBaseAbandonneLesEditions()
{
    const std::string sAvant = mpRepertoire->LireFichier(gFichiers[Superieurs]);
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // Four rows instead of three: the new row exists only in the model, which makes the switch
    // below ask.
    Cliquer(editeur, "ButtonAjouterLigne");
    QCOMPARE(LignesDeLaTable(editeur).size(), 4);

    // Edits are given up only when the user says so.
    gvReponses = {QMessageBox::Discard};
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    // Exactly one question was asked, and the Discard answer let the switch go through to Talents
    // with its seven columns.
    QCOMPARE(gvQuestions.size(), std::size_t(1));
    QCOMPARE(Entetes(editeur).size(), 7);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // Coming back reloads from the file, so the added row is gone and the three original rows are
    // shown.
    QCOMPARE(LignesDeLaTable(editeur), VersListe({"Clothilde;Ange", "Barnabé;Demon", "Odin;Viking"}));
    QCOMPARE(mpRepertoire->LireFichier(gFichiers[Superieurs]), sAvant);
}

// A missing file is not an error: the columns come from the database itself and the table is
// empty.
void TestGuibdd::fichierAbsent()
{
    fs::remove(fs::path(mpRepertoire->Chemin()) / gFichiers[TypesGen]);
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(TypesGen);
    QCOMPARE(Entetes(editeur).size(), 7);
    QVERIFY(LignesDeLaTable(editeur).isEmpty());
    QVERIFY(gvNotifications.empty());

    // Saving creates it with the rows of the table.
    Cliquer(editeur, "ButtonAjouterLigne");
    Cliquer(editeur, "ButtonEnregistrer");
    // The created file holds the single new row: seven fields, six of them empty.
    QCOMPARE(LignesDuFichier(gFichiers[TypesGen]), QStringList({"Nouveau;;;;;;"}));
    QVERIFY(gvNotifications.empty());
}

// The same rows feed enregistrer, which also uses fin and ecartees.
void TestGuibdd::ajouterLigne_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("colonnes");
    // A text the last column accepts.
    QTest::addColumn<QString>("fin");
    // The rows of another field count in the file.
    QTest::addColumn<QStringList>("ecartees");

    // Each row gives the column count and a row of another field count found in the fixture file,
    // which the table never shows but which saving must keep.
    QTest::newRow("Pouvoirs") << int(Pouvoirs) << 9 << "fin" << QStringList({"Ligne courte;1;2"});
    QTest::newRow("Talents") << int(Talents) << 7 << "fin" << QStringList({"Six champs;Force;Primaire;;;"});
    QTest::newRow("Superieurs") << int(Superieurs) << 2 << "Demon" << QStringList({"Trois;champs;ici"});
    QTest::newRow("SuperieursGen") << int(SuperieursGen) << 7 << "3" << QStringList({"Huit;a;b;c;d;e;f;g"});
    QTest::newRow("TypesGen") << int(TypesGen) << 7 << "fin" << QStringList({"Court;Demon"});
    // Here the discarded row is the second fixture dossier, which has 17 fields.
    QTest::newRow("Dossiers") << int(Dossiers) << 18 << "fin" << VersListe({gDossiers[1]});
}

void TestGuibdd::ajouterLigne()
{
    QFETCH(int, index);
    QFETCH(int, colonnes);

    const std::string sAvant = mpRepertoire->LireFichier(gFichiers[index]);
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);
    const QStringList avant = LignesDeLaTable(editeur);

    Cliquer(editeur, "ButtonAjouterLigne");
    Cliquer(editeur, "ButtonAjouterLigne");

    // A new row is "Nouveau" followed by colonnes minus one empty fields; for Superieurs (2
    // columns) that is "Nouveau;", and for Pouvoirs (9) "Nouveau" followed by eight semicolons.
    const QString sNouvelle = QStringLiteral("Nouveau") + QString(colonnes - 1, QLatin1Char(';'));
    // Both clicks append at the end, after the rows that were already there, never at the
    // selection.
    QCOMPARE(LignesDeLaTable(editeur), avant + QStringList({sNouvelle, sNouvelle}));
    QAbstractItemModel* pModele = Table(editeur)->model();
    QCOMPARE(pModele->columnCount(), colonnes);
    // The new rows start at row avant.size(), right after the existing ones.
    QCOMPARE(pModele->index(avant.size(), 0).data().toString(), QString("Nouveau"));
    QCOMPARE(pModele->index(avant.size(), colonnes - 1).data().toString(), QString());
    // Only the table changed.
    QCOMPARE(mpRepertoire->LireFichier(gFichiers[index]), sAvant);
}

// Deleting takes the current row, whatever its column: index(1, 1) removes the second row,
// "Barnabé;Demon".
void TestGuibdd::supprimerLigne()
{
    const std::string sAvant = mpRepertoire->LireFichier(gFichiers[Superieurs]);
    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);

    QTableView* pTable = Table(editeur);
    pTable->setCurrentIndex(pTable->model()->index(1, 1));
    Cliquer(editeur, "ButtonSupprimerLigne");
    QCOMPARE(LignesDeLaTable(editeur), QStringList({"Clothilde;Ange", "Odin;Viking"}));

    // The last row, then the first.
    pTable->setCurrentIndex(pTable->model()->index(1, 0));
    Cliquer(editeur, "ButtonSupprimerLigne");
    QCOMPARE(LignesDeLaTable(editeur), QStringList({"Clothilde;Ange"}));
    pTable->setCurrentIndex(pTable->model()->index(0, 0));
    Cliquer(editeur, "ButtonSupprimerLigne");
    QVERIFY(LignesDeLaTable(editeur).isEmpty());
    // A click with an empty table is ignored: there is no row to remove and no message is shown.
    Cliquer(editeur, "ButtonSupprimerLigne");

    // Every deletion happened only in the model; the file keeps its three rows.
    QCOMPARE(mpRepertoire->LireFichier(gFichiers[Superieurs]), sAvant);
    QVERIFY(gvNotifications.empty());
}

// With Aucune there is no model, so the first click must do nothing.
void TestGuibdd::supprimerSansSelection()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    Cliquer(editeur, "ButtonSupprimerLigne");

    ListeDesBases(editeur)->setCurrentIndex(Talents);
    // An invalid current index means nothing is selected, so the click deletes no row and Talents
    // keeps its three rows.
    Table(editeur)->setCurrentIndex(QModelIndex());
    Cliquer(editeur, "ButtonSupprimerLigne");
    QCOMPARE(LignesDeLaTable(editeur).size(), 3);
}

// The editor and its unsaved new row are destroyed at the end of the inner block.
void TestGuibdd::destructionNEcritRien()
{
    const std::string sAvant = mpRepertoire->LireFichier(gFichiers[Talents]);
    {
        GUIAdministration administration;
        guibdd editeur(&administration);
        ListeDesBases(editeur)->setCurrentIndex(Talents);
        Cliquer(editeur, "ButtonAjouterLigne");
    }
    // Destroying the editor does not save: the Talents file is byte for byte what it was before.
    QCOMPARE(mpRepertoire->LireFichier(gFichiers[Talents]), sAvant);
}

// Each row gives a database and the text expected on the status line. A row with 1 field or 3
// fields in Superieurs is reported as discarded, and each singular or plural wording is checked.
void TestGuibdd::lignesEcarteesAnnoncees_data()
{
    QTest::addColumn<int>("index");
    // Rows written in place of the fixture's; empty: the fixture.
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("etat");

    QTest::newRow("Pouvoirs") << int(Pouvoirs) << QStringList()
                              << QString::fromUtf8("1 ligne de BDD/Pouvoirs.dat n'a pas les 9 champs de la base : elle "
                                                   "n'est pas affichée et sera conservée telle quelle à "
                                                   "l'enregistrement.");
    QTest::newRow("Dossiers") << int(Dossiers) << QStringList()
                              << QString::fromUtf8("1 ligne de BDD/Dossiers.dat n'a pas les 18 champs de la base : "
                                                   "elle n'est pas affichée et sera conservée telle quelle à "
                                                   "l'enregistrement.");
    QTest::newRow("Superieurs, deux") << int(Superieurs) << QStringList({"Thor", "Odin;Viking", "a;b;c"})
                                      << QString::fromUtf8("2 lignes de BDD/Superieurs.dat n'ont pas les 2 champs de "
                                                           "la base : elles ne sont pas affichées et seront "
                                                           "conservées telles quelles à l'enregistrement.");
    // One well-formed row alone: no row is discarded, so the status line stays empty.
    QTest::newRow("Talents, aucune") << int(Talents) << QStringList({"Chant;Presence;Primaire;;;;"}) << QString();
    // Aucune reads no file, so nothing is reported and the label must end up empty.
    QTest::newRow("Aucune") << int(Aucune) << QStringList() << QString();
}

// Told on the status line while the database is shown, without a box.
void TestGuibdd::lignesEcarteesAnnoncees()
{
    QFETCH(int, index);
    QFETCH(QStringList, lignes);
    QFETCH(QString, etat);

    if (!lignes.isEmpty())
    {
        std::vector<std::string> vLignes;
        for (const QString& sLigne : lignes)
            vLignes.push_back(sLigne.toStdString());
        // Replaces the whole file, so only the given rows are read when the database is shown.
        mpRepertoire->EcrireLignes(gFichiers[index], vLignes);
    }
    GUIAdministration administration;
    guibdd editeur(&administration);
    // Passing through TypesGen first makes the switch to index a real change, even for Aucune,
    // which is already at index 0; it also checks that leaving a database sets the label again
    // rather than keeping the old text.
    ListeDesBases(editeur)->setCurrentIndex(TypesGen);
    ListeDesBases(editeur)->setCurrentIndex(index);
    QCOMPARE(editeur.findChild<QLabel*>("labelEtat")->text(), etat);
    QVERIFY(gvNotifications.empty());
}

// Reuses the rows of ajouterLigne_data, so each database is saved with its own column count,
// last-column text and discarded row.
void TestGuibdd::enregistrer_data()
{
    ajouterLigne_data();
}

void TestGuibdd::enregistrer()
{
    QFETCH(int, index);
    QFETCH(int, colonnes);
    QFETCH(QString, fin);
    QFETCH(QStringList, ecartees);

    GUIAdministration administration;
    guibdd editeur(&administration);
    editeur.show();
    ListeDesBases(editeur)->setCurrentIndex(index);
    QTableView* pTable = Table(editeur);
    QAbstractItemModel* pModele = pTable->model();

    // An edit, a new row, a deleted row.
    QVERIFY(pModele->setData(pModele->index(0, 0), QString::fromUtf8("Renommé")));
    Cliquer(editeur, "ButtonAjouterLigne");
    // Only the last column of the new row is set, so the saved row has empty fields between
    // "Nouveau" and fin.
    QVERIFY(pModele->setData(pModele->index(pModele->rowCount() - 1, colonnes - 1), fin));
    // Removes the fixture's second row. For Superieurs the table becomes "Renommé;Ange",
    // "Odin;Viking", "Nouveau;Demon", and the file gets those rows plus "Trois;champs;ici".
    pTable->setCurrentIndex(pModele->index(1, 0));
    Cliquer(editeur, "ButtonSupprimerLigne");
    const QStringList table = LignesDeLaTable(editeur);

    Cliquer(editeur, "ButtonEnregistrer");

    // The file holds the table, then the rows of another field count as they
    // were read: none is lost.
    QCOMPARE(LignesDuFichier(gFichiers[index]), table + ecartees);
    // For Superieurs, colonnes - 1 is 1 separator and fin is "Demon", which gives "Nouveau;Demon".
    QCOMPARE(table.last(), QStringLiteral("Nouveau") + QString(colonnes - 1, QLatin1Char(';')) + fin);
    QVERIFY(table.first().startsWith(QString::fromUtf8("Renommé;")));
    // The table is left as it was.
    QCOMPARE(LignesDeLaTable(editeur), table);
    QVERIFY(gvNotifications.empty());
}

// Dossier notes hold a ';', a line break and a backslash, all of which must survive the round trip
// through the file.
void TestGuibdd::enregistrerChampsSpeciaux()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    QAbstractItemModel* pModele = Table(editeur)->model();
    const QString sNotes = QString::fromUtf8("Première ligne; avec point-virgule\nDeuxième \\ ligne");
    // Column 17 is the last of the 18 Dossiers columns, Notes.
    QVERIFY(pModele->setData(pModele->index(0, 17), sNotes));

    Cliquer(editeur, "ButtonEnregistrer");

    // The file is read back with the same parser the program uses, so the check covers how the
    // special characters are stored.
    vorlance::BDDParser parser(gFichiers[Dossiers]);
    // The two dossiers shown, then the row of 17 fields kept as it was.
    QCOMPARE(parser.GetValidLineCount(), 3u);
    QCOMPARE(parser.GetLineValues(2).size(), std::size_t(17));
    std::vector<std::string> champs = parser.GetLineValues(0);
    QCOMPARE(champs.size(), std::size_t(18));
    QCOMPARE(QString::fromStdString(champs[0]), QString::fromUtf8("Zoé"));
    QCOMPARE(QString::fromStdString(champs[17]), sNotes);
    // The second dossier had empty notes, and they stay empty.
    QCOMPARE(QString::fromStdString(parser.GetLineValues(1)[17]), QString());

    // Read back as it was written.
    ListeDesBases(editeur)->setCurrentIndex(Aucune);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    QCOMPARE(Table(editeur)->model()->index(0, 17).data().toString(), sNotes);
}

// Opens Demon before the editor exists and creates a dossier that lives only in memory.
void TestGuibdd::enregistrerRechargeLesAdministrations()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    QVERIFY(pDemon->GetPouvoirs().count("Feu follet"));
    QVERIFY(!pDemon->GetPouvoirs().count("Griffes"));
    pDemon->CreateDossier("Gardé en mémoire");

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    QAbstractItemModel* pModele = Table(editeur)->model();
    Cliquer(editeur, "ButtonAjouterLigne");
    const int nLigne = pModele->rowCount() - 1;
    // The nine fields of a Demon power, in the order of the Pouvoirs headers.
    const QStringList champs({"Griffes", "2", "", "2", "0", "", "Demon", "Mental", ""});
    for (int nColonne = 0; nColonne < champs.size(); ++nColonne)
        pModele->setData(pModele->index(nLigne, nColonne), champs[nColonne]);
    Cliquer(editeur, "ButtonEnregistrer");

    // The same instance, with the new catalogue.
    QCOMPARE(static_cast<vorlance::IAdministration*>(vorlance::AdministrationDemon::GetInstance()), pDemon);
    vorlance::TablePouvoirs& pouvoirs = pDemon->GetPouvoirs();
    // Both keys exist and their entries are set; the new power is added and the old one kept.
    QVERIFY(pouvoirs.count("Griffes") && pouvoirs["Griffes"]);
    QVERIFY(pouvoirs.count("Feu follet") && pouvoirs["Feu follet"]);
    // Dossiers in memory stay as they are.
    QVERIFY(pDemon->GetDossier("Gardé en mémoire"));
    QVERIFY(gvNotifications.empty());
}

void TestGuibdd::enregistrerNOuvrePasLesAutresCamps()
{
    // Opening a faction reads all its dossiers: a save of a catalogue must not
    // open the factions nobody opened. They read the new catalogue when they
    // are opened.
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    QAbstractItemModel* pModele = Table(editeur)->model();
    Cliquer(editeur, "ButtonAjouterLigne");
    const QStringList champs({"Aile de lumière", "2", "", "2", "0", "", "Ange", "Mental", ""});
    for (int nColonne = 0; nColonne < champs.size(); ++nColonne)
        pModele->setData(pModele->index(pModele->rowCount() - 1, nColonne), champs[nColonne]);
    Cliquer(editeur, "ButtonEnregistrer");

    // Only Demon, opened above, exists after the save; Ange was not created to take the new power.
    QCOMPARE(AdministrationsExistantes(), std::vector<vorlance::IAdministration*>({pDemon}));
    QVERIFY(!pDemon->GetPouvoirs().count("Aile de lumière"));
    // Created only now, Ange reads the saved file and offers the new power, while Demon, whose
    // faction differs, does not.
    QVERIFY(vorlance::AdministrationAnge::GetInstance()->GetPouvoirs().count("Aile de lumière"));
    QVERIFY(gvNotifications.empty());
}

// The window shows Demon before the editor opens, so its superiors list is already filled without
// Vermillon.
void TestGuibdd::enregistrerRafraichitLaFenetre()
{
    GUIAdministration administration;
    administration.SetAdministration(vorlance::AdministrationDemon::GetInstance());
    QComboBox* pSuperieurs = administration.findChild<QComboBox*>("comboBoxSuperieurs");
    QVERIFY(pSuperieurs);
    QCOMPARE(pSuperieurs->findText("Vermillon"), -1);

    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    QAbstractItemModel* pModele = Table(editeur)->model();
    Cliquer(editeur, "ButtonAjouterLigne");
    // Both fields are set on the row just added: name, then faction.
    pModele->setData(pModele->index(pModele->rowCount() - 1, 0), "Vermillon");
    pModele->setData(pModele->index(pModele->rowCount() - 1, 1), "Demon");
    Cliquer(editeur, "ButtonEnregistrer");

    // Saving refills the window's list: the new superior appears and the existing ones, such as
    // Barnabé, are kept.
    QVERIFY(pSuperieurs->findText("Vermillon") >= 0);
    QVERIFY(pSuperieurs->findText(QString::fromUtf8("Barnabé")) >= 0);
    QVERIFY(gvNotifications.empty());
}

// Every kind follows the saved catalogue: one not created yet reads the new
// file when it is opened; one already open is reloaded; the window, refilled
// after all of them, lists what its administration now offers.
void TestGuibdd::enregistrerChargeChaqueAdministration_data()
{
    QTest::addColumn<QString>("camp");
    // Open, and shown in the window, before the save; empty: none.
    QTest::addColumn<QString>("ouverte");
    // The kinds offering the new power, in the order of Genres().
    QTest::addColumn<QStringList>("detenteurs");

    // A row gives the faction of the new power, the kind opened and shown before the save (empty
    // for none), and the kinds that offer it afterwards.
    QTest::newRow("Viking, creee") << "Viking" << "" << QStringList({"Viking"});
    QTest::newRow("Psi, creee") << "Psi" << "" << QStringList({"Psi"});
    QTest::newRow("Grec, creee") << "Grec" << "" << QStringList({"Grec"});
    QTest::newRow("Monstre, creee") << "Monstre" << "" << QStringList({"Monstre"});
    QTest::newRow("Ange, ouverte") << "Ange" << "Ange" << QStringList({"Ange"});
    QTest::newRow("Monstre, ouverte") << "Monstre" << "Monstre" << QStringList({"Monstre"});
    // Powers of no faction: not for the Vikings, the Greeks and the Psis.
    QTest::newRow("sans camp, Psi ouverte") << "" << "Psi" << QStringList({"Demon", "Ange", "Monstre"});
    QTest::newRow("sans camp, Ange ouverte") << "" << "Ange" << QStringList({"Demon", "Ange", "Monstre"});
}

void TestGuibdd::enregistrerChargeChaqueAdministration()
{
    QFETCH(QString, camp);
    QFETCH(QString, ouverte);
    QFETCH(QStringList, detenteurs);

    // The same name is used for the new row and for the lookups in every catalogue.
    const std::string sPouvoir = "Éclat";
    // Destroys every kind first, so the only one that exists during the save is the one opened
    // just below.
    for (const Genre& genre : Genres())
        genre.Detruire();
    GUIAdministration administration;
    vorlance::IAdministration* pOuverte = nullptr;
    if (!ouverte.isEmpty())
    {
        // Opening a kind before the save gives it the old catalogue, checked by the missing power.
        pOuverte = InstanceDe(ouverte);
        QVERIFY(!pOuverte->GetPouvoirs().count(sPouvoir));
        administration.SetAdministration(pOuverte);
    }

    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    QAbstractItemModel* pModele = Table(editeur)->model();
    Cliquer(editeur, "ButtonAjouterLigne");
    const int nLigne = pModele->rowCount() - 1;
    const QStringList champs({QString::fromStdString(sPouvoir), "2", "", "2", "0", "", camp, "Physique", ""});
    for (int nColonne = 0; nColonne < champs.size(); ++nColonne)
        pModele->setData(pModele->index(nLigne, nColonne), champs[nColonne]);
    Cliquer(editeur, "ButtonEnregistrer");
    QVERIFY(gvNotifications.empty());
    // The save opened no other faction.
    QCOMPARE(AdministrationsExistantes().size(), std::size_t(pOuverte ? 1 : 0));

    QStringList offrent;
    for (const Genre& genre : Genres())
    {
        vorlance::IAdministration* pAdministration = genre.Instance();
        const vorlance::TablePouvoirs& pouvoirs = pAdministration->GetPouvoirs();
        // Needs both the key and a set entry, as the saved row could give a key with no power
        // behind it.
        if (pouvoirs.count(sPouvoir) && pouvoirs.at(sPouvoir))
            offrent << QString::fromLatin1(genre.sCamp);
    }
    QCOMPARE(offrent, detenteurs);
    if (pOuverte)
    {
        // The open kind kept its instance: it was reloaded, not replaced.
        QCOMPARE(InstanceDe(ouverte), pOuverte);
        QComboBox* pListe = administration.findChild<QComboBox*>("comboBoxListePouvoirs");
        QVERIFY(pListe);
        // The window lists the power only if its kind offers it; with Psi open and no faction it
        // stays out of the list.
        QCOMPARE(pListe->findText(QString::fromStdString(sPouvoir)) >= 0, detenteurs.contains(ouverte));
    }
}

void TestGuibdd::enregistrerAucune()
{
    // Starts from an empty BDD folder, so any file written by the save would show.
    fs::remove_all(fs::path(mpRepertoire->Chemin()) / "BDD");
    fs::create_directory(fs::path(mpRepertoire->Chemin()) / "BDD");
    GUIAdministration administration;
    guibdd editeur(&administration);
    Cliquer(editeur, "ButtonAjouterLigne");
    Cliquer(editeur, "ButtonEnregistrer");
    // Saving with Aucune writes nothing, not even an empty file.
    QVERIFY(fs::is_empty(fs::path(mpRepertoire->Chemin()) / "BDD"));
    QVERIFY(gvNotifications.empty());
}

void TestGuibdd::enregistrerEchecEcriture()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    QVERIFY(pDemon->GetPouvoirs().count("Feu follet"));

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    Cliquer(editeur, "ButtonAjouterLigne");
    const QStringList table = LignesDeLaTable(editeur);

    // The folder is gone and a plain file stands in its place: nothing can be
    // written under it.
    const fs::path bdd = fs::path(mpRepertoire->Chemin()) / "BDD";
    fs::rename(bdd, fs::path(mpRepertoire->Chemin()) / "BDD.garde");
    // A plain file named BDD makes any path under it fail with ENOTDIR.
    mpRepertoire->EcrireFichier("BDD", "pas un dossier");

    Cliquer(editeur, "ButtonEnregistrer");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // The message box belongs to the editor, and its text names the database file and the system's
    // reason.
    QCOMPARE(gvNotifications[0].pParent, static_cast<QWidget*>(&editeur));
    QCOMPARE(gvNotifications[0].sTitre, QString("Impossible d'enregistrer."));
    QCOMPARE(gvNotifications[0].sTexte,
             QString("Impossible d'enregistrer BDD/Pouvoirs.dat : ") +
                 QString::fromStdString(vorlance::BDDParser::DescriptionErreur(ENOTDIR)));
    // Not reported as saved: no reload (the catalogue would now be empty),
    // and the edits stay in the table for another try.
    QVERIFY(pDemon->GetPouvoirs().count("Feu follet"));
    QCOMPARE(LignesDeLaTable(editeur), table);

    // Puts the folder back: remove deletes the plain file, then the kept folder returns under its
    // name.
    fs::remove(bdd);
    fs::rename(fs::path(mpRepertoire->Chemin()) / "BDD.garde", bdd);
    Cliquer(editeur, "ButtonEnregistrer");
    // The second save posts no new message, so gvNotifications still has one entry.
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // The retry writes the table still in the editor, followed by the 3-field row read from the
    // file.
    QCOMPARE(LignesDuFichier(gFichiers[Pouvoirs]), table + QStringList({"Ligne courte;1;2"}));
}

void TestGuibdd::enregistrerFichierIllisible()
{
    // A folder in place of the file: it shows empty, and saving the empty
    // table must not replace it.
    fs::remove(fs::path(mpRepertoire->Chemin()) / gFichiers[Talents]);
    // A folder named like the file, with a file inside it that must survive the save.
    fs::create_directory(fs::path(mpRepertoire->Chemin()) / gFichiers[Talents]);
    mpRepertoire->EcrireFichier(std::string(gFichiers[Talents]) + "/garde", "x");

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    // The folder cannot be read as rows, so the table shows empty, without a message at this
    // point.
    QVERIFY(LignesDeLaTable(editeur).isEmpty());
    Cliquer(editeur, "ButtonAjouterLigne");
    Cliquer(editeur, "ButtonEnregistrer");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, QString("Impossible d'enregistrer."));
    // The save reads the file first to keep its rows of another field count; when that read fails
    // with EISDIR it writes nothing.
    QCOMPARE(gvNotifications[0].sTexte,
             QString("Impossible de lire BDD/Talents.dat : ") +
                 QString::fromStdString(vorlance::BDDParser::DescriptionErreur(EISDIR)));
    // The file inside the folder is untouched, which proves the folder was not replaced.
    QCOMPARE(mpRepertoire->LireFichier(std::string(gFichiers[Talents]) + "/garde"), std::string("x"));
}

// The system refuses the bytes (a file-size limit, as a full disk would): the
// message names the database file and the system's reason, never the
// temporary file written first.
void TestGuibdd::enregistrerFichierTropGrand()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    Cliquer(editeur, "ButtonAjouterLigne");
    // Read while the limit is still the normal one, for the comparison at the end.
    const std::string sAvant = mpRepertoire->LireFichier(gFichiers[Pouvoirs]);

    rlimit avant{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
    rlimit limite = avant;
    // A 32-byte limit on every file this process writes, smaller than the Pouvoirs data to save.
    limite.rlim_cur = 32;
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the process.
    void (*pAncienGestionnaire)(int) = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    Cliquer(editeur, "ButtonEnregistrer");
    // Limit and handler are restored right after the click and before any check, because a failed
    // QCOMPARE returns at once and would leave them in place for the following tests.
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, pAncienGestionnaire);

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, QString("Impossible d'enregistrer."));
    QCOMPARE(gvNotifications[0].sTexte, QString("Impossible d'enregistrer BDD/Pouvoirs.dat : ") +
                                            QString::fromStdString(vorlance::BDDParser::DescriptionErreur(EFBIG)));
    // The reason comes from the failed write, yet the text names BDD/Pouvoirs.dat, not a path
    // ending in ".tmp".
    QVERIFY(!gvNotifications[0].sTexte.contains(".tmp"));
    // The database file keeps its previous content in full.
    QCOMPARE(mpRepertoire->LireFichier(gFichiers[Pouvoirs]), sAvant);
    // The failed save still counts as unsaved, so the editor keeps its edits.
    QVERIFY(editeur.ModificationsNonEnregistrees());
}

void TestGuibdd::enregistrerEchecPuisFusion()
{
    mpRepertoire->EcrireLignes("autres/autre.dat", {"Barnabé;Demon"});
    gsReponse = QString::fromStdString(mpRepertoire->Chemin() + "/autres/autre.dat");
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    // Row 1 is "Barnabé;Demon", removed from the table only.
    Table(editeur)->setCurrentIndex(Table(editeur)->model()->index(1, 0));
    Cliquer(editeur, "ButtonSupprimerLigne");

    const fs::path bdd = fs::path(mpRepertoire->Chemin()) / "BDD";
    fs::rename(bdd, fs::path(mpRepertoire->Chemin()) / "BDD.garde");
    mpRepertoire->EcrireFichier("BDD", "pas un dossier");
    // This save fails with ENOTDIR, as in enregistrerEchecEcriture, and the folder is put back
    // right after.
    Cliquer(editeur, "ButtonEnregistrer");
    fs::remove(bdd);
    fs::rename(fs::path(mpRepertoire->Chemin()) / "BDD.garde", bdd);
    QCOMPARE(gvNotifications.size(), std::size_t(1));

    // The failed save left the file as it was, and so are the rows a merge
    // compares with: Barnabé is still there.
    gvReponses = {QMessageBox::Discard};
    Cliquer(editeur, "BoutonFusionner");
    QCOMPARE(gvNotifications.size(), std::size_t(2));
    // The merge compares against the file, which still has Barnabé, so the merged row counts as
    // present and none is added.
    QCOMPARE(gvNotifications[1].sTexte, QString::fromUtf8("0 Suprieurs ont ete ajoute a la base de donnees.\n"
                                                          "1 ligne déjà présente : « Barnabé »."));
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), VersListe(gSuperieurs));
}

// Each row gives a database, the other file's rows, the resulting database file and the report
// text.
void TestGuibdd::fusionner_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("autres");
    QTest::addColumn<QStringList>("fichier");
    QTest::addColumn<QString>("texte");

    // Pouvoirs rows match on name and faction: Feu follet for Demon is already there, but for Ange
    // it is new. Both Griffes rows are added because presence is checked against the file as read,
    // not against rows just added. The two rows with 2 and 8 fields are skipped. That makes 3
    // added, 2 present and 2 discarded.
    QTest::newRow("Pouvoirs: nom et camp")
        << int(Pouvoirs)
        << VersListe({
               "Feu follet;5;;5;0;;Demon;Combat;",       // same name and faction: kept out
               "Feu follet;2;;2;0;;Ange;Combat;",        // same name, other faction
               "Griffes;2;;2;1;;Demon;Combat;",          // new
               "Griffes;3;;3;1;;Demon;Combat;PP:2",      // same new key again: added too
               "Court;1",                                // another field count: skipped
               "Huit champs;1;;1;0;;Demon;Combat",       // the same
               "Lumière aveuglante;3;;3;0;;Ange;Autre;", // present
           })
        << VersListe({
               "Lumière aveuglante;3;;3;0;;Ange;Combat;",
               "Feu follet;2;;2;0;;Demon;Combat;",
               "Ligne courte;1;2",
               "Sans camp;1;;1;0;;;Divers;PP:2",
               "Feu follet;2;;2;0;;Ange;Combat;",
               "Griffes;2;;2;1;;Demon;Combat;",
               "Griffes;3;;3;1;;Demon;Combat;PP:2",
           })
        << QString::fromUtf8("3 Pouvoirs ont ete ajoute a la base de donnees.\n"
                             "2 lignes déjà présentes : « Feu follet », « Lumière aveuglante ».\n"
                             "2 lignes écartées, qui n'ont pas les 9 champs de la base : « Court », « Huit champs ».");
    QTest::newRow("Talents: rien de nouveau")
        << int(Talents) << VersListe({"Arme;Force;Secondaire;;;;", "Séduction;Presence;Primaire;;;;invariable"})
        << VersListe(gTalents)
        << QString::fromUtf8("0 Talents ont ete ajoute a la base de donnees.\n"
                             "2 lignes déjà présentes : « Arme », « Séduction ».");
    // Talents match on name alone, with case: "Arme" is present, while "Chant" and "arme" are both
    // added.
    QTest::newRow("Talents: par le nom")
        << int(Talents) << VersListe({"Chant;Presence;Primaire;;;;", "Arme;Force;Secondaire;;;;", "arme;x;y;;;;"})
        << (VersListe(gTalents) << "Chant;Presence;Primaire;;;;" << "arme;x;y;;;;")
        << QString::fromUtf8("2 Talents ont ete ajoute a la base de donnees.\n1 ligne déjà présente : « Arme ».");
    // Barnabé for Ange and Thor are new; Barnabé for Demon and Odin for Viking are already there.
    QTest::newRow("Superieurs: nom et camp")
        << int(Superieurs) << VersListe({"Barnabé;Demon", "Barnabé;Ange", "Thor;Viking", "Odin;Viking"})
        << (VersListe(gSuperieurs) << QString::fromUtf8("Barnabé;Ange") << "Thor;Viking")
        << QString::fromUtf8("2 Suprieurs ont ete ajoute a la base de donnees.\n"
                             "2 lignes déjà présentes : « Barnabé », « Odin ».");
    // The other fields are ignored: Zoé for Demon is present despite different values, and Zoé for
    // Ange is appended.
    QTest::newRow("Dossiers: nom et camp")
        << int(Dossiers)
        << VersListe({"Zoé;1;1;1;Demon;0;;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;autre",
                      "Zoé;1;1;1;Ange;0;;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;autre"})
        << (VersListe(gDossiers) << QString::fromUtf8("Zoé;1;1;1;Ange;0;;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;autre"))
        << QString::fromUtf8("1 Dossiers ont ete ajoute a la base de donnees.\n1 ligne déjà présente : « Zoé ».");
}

void TestGuibdd::fusionner()
{
    QFETCH(int, index);
    QFETCH(QStringList, autres);
    QFETCH(QStringList, fichier);
    QFETCH(QString, texte);

    std::vector<std::string> lignes;
    for (const QString& sLigne : autres)
        lignes.push_back(sLigne.toStdString());
    mpRepertoire->EcrireLignes("autres/autre.dat", lignes);
    gsReponse = QString::fromStdString(mpRepertoire->Chemin() + "/autres/autre.dat");

    GUIAdministration administration;
    guibdd editeur(&administration);
    // The merge works on the file: this row is added so that the table differs from it.
    ListeDesBases(editeur)->setCurrentIndex(index);
    // The merge works on the file: the table's edits are given up when the
    // user says so.
    Cliquer(editeur, "ButtonAjouterLigne");
    // Answers the question the added row causes, giving the row up so the merge can go on.
    gvReponses = {QMessageBox::Discard};

    Cliquer(editeur, "BoutonFusionner");

    // One file dialogue, owned by the editor, filtering on *.dat files.
    QCOMPARE(gnDialogues, 1);
    QCOMPARE(gpParentDialogue, static_cast<QWidget*>(&editeur));
    QCOMPARE(gsFiltreDialogue, QString("TALMOR Database (*.dat)"));
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].pParent, static_cast<QWidget*>(&editeur));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreFusion);
    QCOMPARE(gvNotifications[0].sTexte, texte);
    QCOMPARE(LignesDuFichier(gFichiers[index]), fichier);
    // The table shows the merged file, rows of its own field count only.
    QCOMPARE(LignesDeLaTable(editeur), AvecNChamps(fichier, Entetes(editeur).size()));
    // The other file is only read.
    QCOMPARE(LignesDuFichier("autres/autre.dat"), autres);
}

void TestGuibdd::fusionnerRefus_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QStringList>("autres");
    QTest::addColumn<QString>("texte");

    const QString sAutre("autres/autre.dat");
    // The first line decides: 8 fields here refuses the file even though the second line has the 9
    // of a power.
    QTest::newRow("Pouvoirs: première ligne de 8 champs")
        << int(Pouvoirs) << sAutre << VersListe({"Griffes;2;;2;1;;Demon;Combat", "Crocs;2;;2;1;;Demon;Combat;"})
        << "Vous devez selectionner une base de donnee de Pouvoirs pour fusionner dans cette base.";
    // An absent file is refused with the same text as a wrong one.
    QTest::newRow("Pouvoirs: fichier absent")
        << int(Pouvoirs) << "autres/absent.dat" << QStringList()
        << "Vous devez selectionner une base de donnee de Pouvoirs pour fusionner dans cette base.";
    QTest::newRow("Talents: fichier vide")
        << int(Talents) << sAutre << QStringList()
        << "Vous devez selectionner une base de donnee de Talents pour fusionner dans cette base.";
    QTest::newRow("Talents: des pouvoirs")
        << int(Talents) << sAutre << VersListe(gPouvoirs)
        << "Vous devez selectionner une base de donnee de Talents pour fusionner dans cette base.";
    QTest::newRow("Superieurs: un seul champ")
        << int(Superieurs) << sAutre << VersListe({"Thor", "Thor;Viking"})
        << "Vous devez selectionner une base de donnee de Superieurs pour fusionner dans cette base.";
    // The first row, gDossiers[1], has 17 fields, so the file is refused.
    QTest::newRow("Dossiers: 17 champs")
        << int(Dossiers) << sAutre << VersListe({gDossiers[1], gDossiers[0]})
        << "Vous devez selectionner une base de donnee de Dossiers pour fusionner dans cette base.";
    // The generation databases refuse every file, whatever it holds.
    QTest::newRow("SuperieursGen") << int(SuperieursGen) << sAutre << VersListe(gSuperieursGen)
                                   << "Fusion de base de donnees de generation par superieur non disponible dans "
                                      "cette version.";
    QTest::newRow("TypesGen") << int(TypesGen) << sAutre << VersListe(gTypesGen)
                              << "Fusion de base de donnees de generation par type non disponible dans cette version.";
    // With no database chosen, the refusal only comes after a file has been picked, as with the
    // others.
    QTest::newRow("Aucune") << int(Aucune) << sAutre << VersListe(gSuperieurs)
                            << "Vous devez selectionner une base de donnee avant de pouvoir fusionner.";
}

void TestGuibdd::fusionnerRefus()
{
    QFETCH(int, index);
    QFETCH(QString, chemin);
    QFETCH(QStringList, autres);
    QFETCH(QString, texte);

    std::vector<std::string> lignes;
    for (const QString& sLigne : autres)
        lignes.push_back(sLigne.toStdString());
    mpRepertoire->EcrireLignes("autres/autre.dat", lignes);
    gsReponse = chemin;
    std::vector<std::string> avant;
    // Keeps every database file, to prove below that a refusal writes none of them.
    for (const char* sFichier : gFichiers)
        avant.push_back(mpRepertoire->LireFichier(sFichier));

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);
    // The added row must still be in the table afterwards: a refusal does not give up the edits.
    Cliquer(editeur, "ButtonAjouterLigne");
    const QStringList table = LignesDeLaTable(editeur);

    Cliquer(editeur, "BoutonFusionner");

    // Told after the file was chosen.
    QCOMPARE(gnDialogues, 1);
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].pParent, static_cast<QWidget*>(&editeur));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreRefus);
    QCOMPARE(gvNotifications[0].sTexte, texte);
    // Nothing written, the table untouched.
    for (std::size_t i = 0; i < avant.size(); ++i)
        QCOMPARE(mpRepertoire->LireFichier(gFichiers[i]), avant[i]);
    QCOMPARE(LignesDeLaTable(editeur), table);
    // Reading a chosen file that does not exist does not create it.
    QVERIFY(!mpRepertoire->Existe("autres/absent.dat"));
}

void TestGuibdd::fusionnerAnnule_data()
{
    QTest::addColumn<int>("index");
    // A row for every combo box index, from Aucune through Dossiers.
    for (int i = Aucune; i <= Dossiers; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

void TestGuibdd::fusionnerAnnule()
{
    QFETCH(int, index);
    mpRepertoire->EcrireLignes("autres/autre.dat", gSuperieurs);
    const std::string sAvant = mpRepertoire->LireFichier(gFichiers[index]);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);
    Cliquer(editeur, "ButtonAjouterLigne");
    const QStringList table = LignesDeLaTable(editeur);

    // An empty answer stands for a dialogue that was closed without choosing a file.
    gsReponse.clear();
    Cliquer(editeur, "BoutonFusionner");

    // The dialogue opened, yet a cancelled choice brings no message, leaves the added row in the
    // table and the file untouched.
    QCOMPARE(gnDialogues, 1);
    QVERIFY(gvNotifications.empty());
    QCOMPARE(LignesDeLaTable(editeur), table);
    QCOMPARE(mpRepertoire->LireFichier(gFichiers[index]), sAvant);
}

// Merging a database into its own file: every row of the right field count is already there and
// the others are discarded, so nothing is added.
void TestGuibdd::fusionnerDansLuiMeme_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("absolu");
    QTest::addColumn<QString>("texte");

    const QString sPouvoirs = QString::fromUtf8(
        "0 Pouvoirs ont ete ajoute a la base de donnees.\n"
        "3 lignes déjà présentes : « Lumière aveuglante », « Feu follet », « Sans camp ».\n"
        "1 ligne écartée, qui n'a pas les 9 champs de la base : « Ligne courte ».");
    QTest::newRow("Pouvoirs, chemin absolu") << int(Pouvoirs) << true << sPouvoirs;
    // A relative path to the same file must be recognised as well and give the same report.
    QTest::newRow("Pouvoirs, chemin relatif") << int(Pouvoirs) << false << sPouvoirs;
    QTest::newRow("Superieurs") << int(Superieurs) << true
                                << QString::fromUtf8("0 Suprieurs ont ete ajoute a la base de donnees.\n"
                                                     "3 lignes déjà présentes : « Clothilde », « Barnabé », « Odin ».\n"
                                                     "1 ligne écartée, qui n'a pas les 2 champs de la base : « Trois ».");
    QTest::newRow("Dossiers") << int(Dossiers) << true
                              << QString::fromUtf8("0 Dossiers ont ete ajoute a la base de donnees.\n"
                                                   "2 lignes déjà présentes : « Zoé », « Anselme ».\n"
                                                   "1 ligne écartée, qui n'a pas les 18 champs de la base : "
                                                   "« Dix-sept ».");
}

void TestGuibdd::fusionnerDansLuiMeme()
{
    QFETCH(int, index);
    QFETCH(bool, absolu);
    QFETCH(QString, texte);

    const QStringList avant = LignesDuFichier(gFichiers[index]);
    // Either the full path in the directory or the bare relative name of the database file.
    gsReponse = QString::fromStdString(absolu ? mpRepertoire->Chemin() + "/" + gFichiers[index] : gFichiers[index]);
    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreFusion);
    QCOMPARE(gvNotifications[0].sTexte, texte);
    // The file comes out line for line as it was.
    QCOMPARE(LignesDuFichier(gFichiers[index]), avant);
    QCOMPARE(LignesDeLaTable(editeur), AvecNChamps(avant, Entetes(editeur).size()));
}

void TestGuibdd::fusionnerFichierIllisible()
{
    // A folder with a .dat name is chosen; reading it fails with EISDIR.
    fs::create_directories(fs::path(mpRepertoire->Chemin()) / "autres" / "dossier.dat");
    gsReponse = QString::fromStdString(mpRepertoire->Chemin() + "/autres/dossier.dat");
    const std::string sAvant = mpRepertoire->LireFichier(gFichiers[Talents]);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreRefus);
    // The message quotes the path as the dialogue returned it, with the system's reason.
    QCOMPARE(gvNotifications[0].sTexte, "Impossible de lire " + gsReponse + " : " +
                                            QString::fromStdString(vorlance::BDDParser::DescriptionErreur(EISDIR)));
    QCOMPARE(mpRepertoire->LireFichier(gFichiers[Talents]), sAvant);
}

void TestGuibdd::fusionnerEchecEcriture()
{
    // Thor is new and Barnabé is present, so a successful merge would add one row.
    mpRepertoire->EcrireLignes("autres/autre.dat", {"Thor;Viking", "Barnabé;Demon"});
    gsReponse = QString::fromStdString(mpRepertoire->Chemin() + "/autres/autre.dat");

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    Cliquer(editeur, "ButtonAjouterLigne");
    const QStringList table = LignesDeLaTable(editeur);

    const fs::path bdd = fs::path(mpRepertoire->Chemin()) / "BDD";
    fs::rename(bdd, fs::path(mpRepertoire->Chemin()) / "BDD.garde");
    mpRepertoire->EcrireFichier("BDD", "pas un dossier");
    // The table's added row is given up before the write that fails.
    gvReponses = {QMessageBox::Discard};
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, gsTitreRefus);
    QCOMPARE(gvNotifications[0].sTexte,
             QString("Impossible d'enregistrer BDD/Superieurs.dat : ") +
                 QString::fromStdString(vorlance::BDDParser::DescriptionErreur(ENOTDIR)));
    // The failed write leaves the table as it was, added row included.
    QCOMPARE(LignesDeLaTable(editeur), table);

    // Once the folder is back, the same merge adds the same row: nothing of
    // the failed one was kept.
    fs::remove(bdd);
    fs::rename(fs::path(mpRepertoire->Chemin()) / "BDD.garde", bdd);
    gvReponses = {QMessageBox::Discard};
    // The retry needs the same Discard answer, since the added row is still in the table.
    Cliquer(editeur, "BoutonFusionner");
    QCOMPARE(gvNotifications.size(), std::size_t(2));
    QCOMPARE(gvNotifications[1].sTitre, gsTitreFusion);
    // One row added and one present, the same as a first attempt would report.
    QCOMPARE(gvNotifications[1].sTexte, QString::fromUtf8("1 Suprieurs ont ete ajoute a la base de donnees.\n"
                                                          "1 ligne déjà présente : « Barnabé »."));
    // The database holds the fixture's rows and Thor once; no row was kept from the failed merge.
    QCOMPARE(LignesDuFichier(gFichiers[Superieurs]), VersListe(gSuperieurs) << "Thor;Viking");
}

void TestGuibdd::fusionnerRechargeLesAdministrations()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    mpRepertoire->EcrireLignes("autres/autre.dat", {"Griffes;2;;2;1;;Demon;Combat;"});
    gsReponse = QString::fromStdString(mpRepertoire->Chemin() + "/autres/autre.dat");

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // With nothing present or discarded, the report is a single line.
    QCOMPARE(gvNotifications[0].sTexte, QString("1 Pouvoirs ont ete ajoute a la base de donnees."));
    // Offered at once, as after "Enregistrer".
    QVERIFY(pDemon->GetPouvoirs().count("Griffes"));
}

// Builds the application object and runs every private slot of TestGuibdd in declaration order.
QTEST_MAIN(TestGuibdd)
#include "test_guibdd.moc"
