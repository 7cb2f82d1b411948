// The warning of a start away from the databases: shown once by the chooser
// when BDD/ is missing or holds none of the database files, naming the
// absolute folder looked in; silent as soon as one database file is there.

#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/Notification.h"
#include "GUI/VerificationDonnees.h"
#include "common/RepertoireTemporaire.h"

#include <QDir>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// One recorded call to the notifier: the parent widget, the title and the text, each compared
// separately by the checks.
struct Notification
{
    QWidget* pParent;
    QString sTitre;
    QString sTexte;
};

// Calls recorded in order; cleanup empties it after every test function, so each test counts from
// zero.
std::vector<Notification> gvNotifications;

// Set as Notifier for the whole test case: it records each call and shows nothing, so no dialog
// waits for a click.
void EnregistrerNotification(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    gvNotifications.push_back({pParent, sTitre, sTexte});
}

// The title every warning is expected to carry.
const char* const TITRE = "Bases de données introuvables";

const char* const CONSEIL =
    "Les listes de dossiers, de pouvoirs, de talents et de supérieurs resteront vides. "
    "Talmor lit ses bases dans le dossier BDD de son dossier de travail : lancez-le par la "
    "commande talmor une fois installé, ou par scripts/run.sh depuis ses sources.";

// The expected text when BDD is missing or is not a folder: a heading line, the absolute BDD path
// on its own line, a blank line, then the advice.
QString TexteDossierIntrouvable(const QString& sBDD)
{
    return QString::fromUtf8("Le dossier des bases de données est introuvable :\n") + sBDD + "\n\n" +
           QString::fromUtf8(CONSEIL);
}

// The expected text when BDD is a folder but holds none of the six database files it names.
QString TexteDossierSansBase(const QString& sBDD)
{
    return QString::fromUtf8("Le dossier des bases de données ne contient aucune base (Pouvoirs.dat, "
                             "Talents.dat, Superieurs.dat, Dossiers.dat, TypesGen.dat, SuperieursGen.dat) :\n") +
           sBDD + "\n\n" + QString::fromUtf8(CONSEIL);
}

// What a working folder holds before the check.
enum class Contenu
{
    Rien,
    // BDD exists as a plain file; it is reported as not found, not as an empty folder.
    BDDFichier,
    BDDVide,
    // A backup copy, a note and a folder named like a database; none of them counts as a base.
    FichiersEtrangers,
    UneBase
};

} // namespace

// Lets Contenu be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Contenu)

class TestVerificationDonnees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void avertissement_data();
    void avertissement();
    void dossierRelatif();
    void choixDansUnDossierVide();
    void choixAvecLesDonneesLivrees();

private:
    // The notifier in place before initTestCase; cleanupTestCase puts it back so the recording
    // does not outlive this test case.
    FonctionNotification mpNotifierAvant = nullptr;
};

void TestVerificationDonnees::initTestCase()
{
    mpNotifierAvant = Notifier;
    Notifier = &EnregistrerNotification;
}

// Runs after every test function: it forgets the recorded notifications and calls
// DetruireAdministrations before the next test.
void TestVerificationDonnees::cleanup()
{
    gvNotifications.clear();
    DetruireAdministrations();
}

void TestVerificationDonnees::cleanupTestCase()
{
    Notifier = mpNotifierAvant;
}

void TestVerificationDonnees::avertissement_data()
{
    QTest::addColumn<Contenu>("contenu");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("introuvable");
    QTest::addColumn<bool>("averti");

    // introuvable chooses which expected text applies; averti says whether any warning is expected
    // at all.
    QTest::newRow("pas de BDD") << Contenu::Rien << QString() << true << true;
    QTest::newRow("BDD est un fichier") << Contenu::BDDFichier << QString() << true << true;
    QTest::newRow("BDD vide") << Contenu::BDDVide << QString() << false << true;
    // Backups, notes, and a database name taken by a folder are no database.
    QTest::newRow("fichiers etrangers") << Contenu::FichiersEtrangers << QString() << false << true;
    // One row per database file: any single one, even empty, is enough to silence the warning.
    for (const char* sBase :
         {"Pouvoirs.dat", "Talents.dat", "Superieurs.dat", "Dossiers.dat", "TypesGen.dat", "SuperieursGen.dat"})
        QTest::newRow(sBase) << Contenu::UneBase << QString(sBase) << false << false;
}

void TestVerificationDonnees::avertissement()
{
    QFETCH(Contenu, contenu);
    QFETCH(QString, fichier);
    QFETCH(bool, introuvable);
    QFETCH(bool, averti);

    RepertoireTemporaire repertoire;
    // The relative paths below are built in the current folder, which the expected absolute path
    // from Chemin() takes to be the temporary one.
    switch (contenu)
    {
    case Contenu::Rien:
        break;
    case Contenu::BDDFichier:
        repertoire.EcrireFichier("BDD", "Pouvoirs.dat\n");
        break;
    case Contenu::BDDVide:
        fs::create_directory("BDD");
        break;
    case Contenu::FichiersEtrangers:
        repertoire.EcrireFichier("BDD/Dossiers.dat.bak", "Azael;0\n");
        repertoire.EcrireFichier("BDD/notes.txt", "a revoir\n");
        fs::create_directories("BDD/Talents.dat");
        break;
    case Contenu::UneBase:
        repertoire.EcrireFichier("BDD/" + fichier.toStdString(), "");
        break;
    }

    const QString sBDD = QString::fromStdString(repertoire.Chemin()) + "/BDD";
    // Empty when no warning is expected, else the not-found or the no-base text.
    const QString sAttendu = !averti ? QString() : introuvable ? TexteDossierIntrouvable(sBDD) : TexteDossierSansBase(sBDD);
    QCOMPARE(AvertissementBasesAbsentes(QString::fromStdString(repertoire.Chemin())), sAttendu);

    // The return value says whether a warning was given; a null parent is accepted, and one
    // warning means exactly one recorded call.
    QCOMPARE(SignalerBasesAbsentes(nullptr), averti);
    QCOMPARE(gvNotifications.size(), averti ? std::size_t(1) : std::size_t(0));
    if (averti)
    {
        QCOMPARE(gvNotifications[0].sTitre, QString::fromUtf8(TITRE));
        QCOMPARE(gvNotifications[0].sTexte, sAttendu);
    }
}

void TestVerificationDonnees::dossierRelatif()
{
    // A relative working folder is named by its absolute path, cleaned.
    RepertoireTemporaire repertoire;
    fs::create_directories("partie/sous");
    // "partie/sous/.." reduces to partie, so the expected path holds no "sous" and no "..", only
    // the temporary folder, then partie/BDD.
    QCOMPARE(AvertissementBasesAbsentes(QStringLiteral("partie/sous/..")),
             TexteDossierIntrouvable(QString::fromStdString(repertoire.Chemin()) + "/partie/BDD"));
}

void TestVerificationDonnees::choixDansUnDossierVide()
{
    RepertoireTemporaire repertoire;
    ChooseAdmin choix;
    choix.show();
    // No folder is passed: the check looks in the current one, here the empty temporary folder.
    QVERIFY(SignalerBasesAbsentes(&choix));

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].pParent, static_cast<QWidget*>(&choix));
    QCOMPARE(gvNotifications[0].sTitre, QString::fromUtf8(TITRE));
    QCOMPARE(gvNotifications[0].sTexte,
             QString::fromUtf8("Le dossier des bases de données est introuvable :\n") +
                 QString::fromStdString(repertoire.Chemin()) + "/BDD\n\n" + QString::fromUtf8(CONSEIL));
    // Nothing was created while looking.
    QVERIFY(!repertoire.Existe("BDD"));
}

void TestVerificationDonnees::choixAvecLesDonneesLivrees()
{
    RepertoireTemporaire repertoire;
    // A copy of the BDD folder from TALMOR_DONNEES gives a full set of databases, so no warning is
    // expected and nothing is recorded.
    fs::copy(fs::path(TALMOR_DONNEES) / "BDD", fs::path(repertoire.Chemin()) / "BDD", fs::copy_options::recursive);
    ChooseAdmin choix;
    choix.show();
    QVERIFY(!SignalerBasesAbsentes(&choix));
    QVERIFY(gvNotifications.empty());
}

QTEST_MAIN(TestVerificationDonnees)
#include "test_verification_donnees.moc"
