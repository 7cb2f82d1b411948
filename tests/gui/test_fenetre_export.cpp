// The sheet export asks for a file to write: a save dialog proposing
// "<nom du dossier>.txt", ".txt" added when no suffix is typed, and the
// status line says where the sheet went. The sheet is written for the
// dossier's superior.

#include "GUI/Administrations.h"
#include "GUI/GUIAdministration.h"
#include "gui/BasesFenetre.h"

#include <QLabel>
#include <QtTest>

#include <memory>

class TestFenetreExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cheminChoisi_data();
    void cheminChoisi();
    void annule();
    void nomAvecBarreOblique();
    void superieurDuDossier();

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreExport::init()
{
    // A new folder per test, so a sheet written by one row of cheminChoisi cannot make Existe pass
    // for a later row.
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBasesAnge(*mpRepertoire);
    RemplacerBoites();
}

void TestFenetreExport::cleanup()
{
    // Windows are destroyed first, then the boxes are restored. The check comes last because a
    // failing QVERIFY2 returns at once, which would otherwise leave the boxes replaced and the
    // folder on disk.
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    mpRepertoire.reset();
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

void TestFenetreExport::cheminChoisi_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("ecrit");

    // Typed "fiche" gives "fiche.txt". A name already ending in .txt gets no second suffix. The
    // accented row checks that the name reaches the disk intact.
    QTest::newRow("sans suffixe") << "fiche" << "fiche.txt";
    QTest::newRow("avec .txt") << "fiche.txt" << "fiche.txt";
    QTest::newRow("nom accentue") << QString::fromUtf8("fiche de Zoé") << QString::fromUtf8("fiche de Zoé.txt");
}

void TestFenetreExport::cheminChoisi()
{
    QFETCH(QString, tape);
    QFETCH(QString, ecrit);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    const QString sDossier = QString::fromStdString(mpRepertoire->Chemin()) + "/";
    // This is the path the dialog hands back. The name the dialog proposes is still taken from the
    // dossier, whatever is set here.
    CheminChoisi() = sDossier + tape;
    Element<QPushButton>(fenetre, "pushButton")->click();

    QCOMPARE(DialoguesEnregistrement().size(), std::size_t(1));
    // The proposed name comes from the dossier, Zoe giving Zoe.txt, and not from the typed path.
    QCOMPARE(DialoguesEnregistrement()[0].sNomPropose, QString("Zoe.txt"));
    QCOMPARE(DialoguesEnregistrement()[0].sFiltre, QString("Text files (*.txt)"));
    QCOMPARE(DialoguesEnregistrement()[0].pParent, static_cast<QWidget*>(&fenetre));
    // Existe takes a std::string, so the accented name is passed as its UTF-8 bytes.
    QVERIFY(mpRepertoire->Existe(ecrit.toUtf8().toStdString()));
    QCOMPARE(Element<QLabel>(fenetre, "labelStatut")->text(),
             QString::fromUtf8("Fiche exportée : ") + sDossier + ecrit);
    QVERIFY(TextesNotifies().isEmpty());
}

void TestFenetreExport::annule()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Adam");
    // With an empty chosen path, the dialog is still shown once, but nothing is written and the
    // status stays empty.
    CheminChoisi().clear();
    Element<QPushButton>(fenetre, "pushButton")->click();
    QCOMPARE(DialoguesEnregistrement().size(), std::size_t(1));
    QCOMPARE(DialoguesEnregistrement()[0].sNomPropose, QString("Adam.txt"));
    QVERIFY(Element<QLabel>(fenetre, "labelStatut")->text().isEmpty());
    QVERIFY(!mpRepertoire->Existe("Adam.txt"));
}

// A "/" in the name would propose a file in another folder.
void TestFenetreExport::nomAvecBarreOblique()
{
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat", {"A/B;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;"});
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "A/B");
    // The list shows the name with its slash intact; only the proposed file name changes it.
    QCOMPARE(NomDossierCourant(fenetre), QString("A/B"));
    CheminChoisi().clear();
    Element<QPushButton>(fenetre, "pushButton")->click();
    QCOMPARE(DialoguesEnregistrement().size(), std::size_t(1));
    // The "/" becomes "-", so A/B gives A-B.txt and the file stays in the folder the dialog opens
    // on.
    QCOMPARE(DialoguesEnregistrement()[0].sNomPropose, QString("A-B.txt"));
}

// Bagarre is a primary talent, secondary for Michel, Adam's superior: the
// sheet lists it with the secondary talents.
void TestFenetreExport::superieurDuDossier()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Adam");
    // Both additions must pass without a box, as checked below, so both talents are on Adam's
    // dossier before the export.
    Element<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText("Bagarre");
    Element<QPushButton>(fenetre, "ButtonAjouterTalent")->click();
    Element<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText("Pilotage");
    Element<QPushButton>(fenetre, "ButtonAjouterTalent")->click();
    QVERIFY(TextesNotifies().isEmpty());

    // No suffix is typed, so the sheet lands in adam.txt, which is read back below.
    CheminChoisi() = QString::fromStdString(mpRepertoire->Chemin() + "/adam");
    Element<QPushButton>(fenetre, "pushButton")->click();
    const std::string sFiche = mpRepertoire->LireFichier("adam.txt");
    // The blank line, the four spaces and the opening parenthesis tie each talent to its heading,
    // so the name merely appearing elsewhere in the sheet does not match.
    QVERIFY2(sFiche.find("TALENTS PRIMAIRES:\n\n    Pilotage (") != std::string::npos, sFiche.c_str());
    QVERIFY2(sFiche.find("TALENTS SECONDAIRES:\n\n    Bagarre (") != std::string::npos, sFiche.c_str());
}

QTEST_MAIN(TestFenetreExport)
#include "test_fenetre_export.moc"
