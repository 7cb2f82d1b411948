// "Imprimer la fiche…" in the administration window: the sheet of the dossier
// shown goes to a PDF file (proposed as "<nom>.pdf") or to the printer, the
// status line says where, and a file that cannot be written is told in a box
// and leaves nothing behind.

#include "GUI/Administrations.h"
#include "GUI/GUIAdministration.h"
#include "GUI/ImpressionFiche.h"
#include "gui/BasesFenetre.h"

#include <QLabel>
#include <QPrinter>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace
{
SortieFiche gSortie = SortieFiche::Aucune;
int gnChoixSortie = 0;
int gnImpressions = 0;
// The test's own working folder: what the printer draws stays there, apart
// from any other run, and goes with the folder.
QString gsDossierTest;

SortieFiche RepondreSortie(QWidget*)
{
    ++gnChoixSortie;
    return gSortie;
}

// Draws the sheet as the real preview would, on a PDF printer, and says
// where it went.
QString ImprimerSansApercu(QWidget*, const std::function<void(QPrinter&)>& dessiner)
{
    ++gnImpressions;
    QPrinter imprimante;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QDir(gsDossierTest).filePath(QStringLiteral("impression.pdf")));
    dessiner(imprimante);
    return QStringLiteral("Imprimante de test");
}
} // namespace

class TestFenetreImpression : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versUnPdf();
    void versLImprimante();
    void abandon();
    void fichierImpossible();
    void sansDossier();
    void raccourci();

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreImpression::init()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBasesAnge(*mpRepertoire);
    RemplacerBoites();
    gSortie = SortieFiche::Aucune;
    gnChoixSortie = 0;
    gnImpressions = 0;
    gsDossierTest = QString::fromStdString(mpRepertoire->Chemin());
    ChoisirSortieFiche = &RepondreSortie;
    ImprimerAvecApercu = &ImprimerSansApercu;
}

void TestFenetreImpression::cleanup()
{
    ChoisirSortieFiche = &ChoisirSortieFicheParMenu;
    ImprimerAvecApercu = &ImprimerAvecApercuParFenetre;
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    mpRepertoire.reset();
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

void TestFenetreImpression::versUnPdf()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    gSortie = SortieFiche::Pdf;
    const QString sDossier = QString::fromStdString(mpRepertoire->Chemin()) + "/";
    CheminChoisi() = sDossier + "fiche de Zoé";
    Element<QPushButton>(fenetre, "pushButtonImprimer")->click();

    QCOMPARE(gnChoixSortie, 1);
    QCOMPARE(DialoguesEnregistrement().size(), std::size_t(1));
    QCOMPARE(DialoguesEnregistrement()[0].sNomPropose, QString("Zoe.pdf"));
    QCOMPARE(DialoguesEnregistrement()[0].pParent, static_cast<QWidget*>(&fenetre));
    const std::string sPdf = "fiche de Zoé.pdf";
    QVERIFY(mpRepertoire->Existe(sPdf));
    QVERIFY(mpRepertoire->LireFichier(sPdf).rfind("%PDF", 0) == 0);
    QCOMPARE(Element<QLabel>(fenetre, "labelStatut")->text(),
             QString::fromUtf8("Fiche imprimée : ") + sDossier + QString::fromUtf8("fiche de Zoé.pdf"));
    QVERIFY(TextesNotifies().isEmpty());
}

void TestFenetreImpression::versLImprimante()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Adam");
    gSortie = SortieFiche::Imprimante;
    Element<QPushButton>(fenetre, "pushButtonImprimer")->click();
    QCOMPARE(gnImpressions, 1);
    QVERIFY(mpRepertoire->LireFichier("impression.pdf").rfind("%PDF", 0) == 0);
    QVERIFY(DialoguesEnregistrement().empty());
    QCOMPARE(Element<QLabel>(fenetre, "labelStatut")->text(),
             QString::fromUtf8("Fiche imprimée : Imprimante de test"));
    QVERIFY(TextesNotifies().isEmpty());
}

void TestFenetreImpression::abandon()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Adam");
    // Escape on the menu, then a cancelled save dialog: nothing either time.
    Element<QPushButton>(fenetre, "pushButtonImprimer")->click();
    gSortie = SortieFiche::Pdf;
    CheminChoisi().clear();
    Element<QPushButton>(fenetre, "pushButtonImprimer")->click();
    QCOMPARE(gnChoixSortie, 2);
    QCOMPARE(gnImpressions, 0);
    QVERIFY(Element<QLabel>(fenetre, "labelStatut")->text().isEmpty());
    QVERIFY(!mpRepertoire->Existe("Adam.pdf"));
    QVERIFY(TextesNotifies().isEmpty());
}

// A folder stands where the file would go: the box gives the reason, the
// status line does not claim a sheet, and the folder is untouched.
void TestFenetreImpression::fichierImpossible()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Adam");
    std::filesystem::create_directory(std::filesystem::path(mpRepertoire->Chemin()) / "Adam.pdf");
    gSortie = SortieFiche::Pdf;
    CheminChoisi() = QString::fromStdString(mpRepertoire->Chemin() + "/Adam.pdf");
    Element<QPushButton>(fenetre, "pushButtonImprimer")->click();
    const QStringList boites = PrendreTextesNotifies();
    QCOMPARE(boites.size(), 1);
    QVERIFY2(boites[0].startsWith(QStringLiteral("Impossible d'enregistrer la fiche : ")), qPrintable(boites[0]));
    QVERIFY(Element<QLabel>(fenetre, "labelStatut")->text().isEmpty());
    QVERIFY(std::filesystem::is_directory(std::filesystem::path(mpRepertoire->Chemin()) / "Adam.pdf"));
    QVERIFY(std::filesystem::is_empty(std::filesystem::path(mpRepertoire->Chemin()) / "Adam.pdf"));
}

void TestFenetreImpression::sansDossier()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Element<QPushButton>(fenetre, "pushButtonImprimer")->click();
    QCOMPARE(gnChoixSortie, 0);
    QVERIFY(DialoguesEnregistrement().empty());
}

void TestFenetreImpression::raccourci()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    fenetre.activateWindow();
    Element<QPushButton>(fenetre, "ButtonOuvrirDossier")->setFocus();
    QTest::keyClick(&fenetre, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(gnChoixSortie, 1);
}

QTEST_MAIN(TestFenetreImpression)
#include "test_fenetre_impression.moc"
