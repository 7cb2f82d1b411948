// The printable character sheet: its content taken from the model, the A4 PDF
// read back as text (pdftotext, pdfinfo), the writing of the file (nothing
// left behind when it cannot be written), and "Imprimer la fiche…" with its
// choice of a PDF file or the printer.

#include "GUI/Administrations.h"
#include "GUI/DialogueFichier.h"
#include "GUI/FicheImprimable.h"
#include "GUI/ImpressionFiche.h"
#include "GUI/Notification.h"
#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationViking.h"
#include "administration/IAdministration.h"
#include "common/RepertoireTemporaire.h"
#include "model/IDossier.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace
{

// Qt Test cases for the printable character sheet. ContenuFiche turns an administration and a
// dossier into a FicheImprimable, EnregistrerFichePdf writes that sheet as an A4 PDF, and
// ImprimerFiche asks for an output and sends the sheet to a PDF file or to a printer. The dialogs
// are reached through the function pointers Notifier, Demander, ChoisirSortieFiche,
// ChoisirFichierAEnregistrer and ImprimerAvecApercu. init points them at the recording hooks below
// and cleanup puts back the window versions, so the tests steer the answers through the g-prefixed
// globals. Produced PDFs are read back with pdftotext and pdfinfo and matched with regular
// expressions.
const QString TITRE = QStringLiteral("Notification de l'Administration");

// Decodes the UTF-8 source literals, so that accented names such as "Éloïse" compare equal to the
// model's text.
QString U(const char* sTexte)
{
    return QString::fromUtf8(sTexte);
}

// Gives the UTF-8 bytes of a name. Database lines and GetDossier take std::string, while the sheet
// and the tests use QString.
std::string Octets(const QString& sTexte)
{
    return sTexte.toUtf8().toStdString();
}

// --- Hooks answered by the tests ----------------------------------------

struct Notification
{
    QWidget* pParent;
    QString sTitre;
    QString sTexte;
};
// Every notification is kept in call order, with its parent, title and text. init empties the list
// before each test.
std::vector<Notification> gvNotifications;

// Installed as Notifier: it records the notification and shows nothing, so a test can check that
// exactly one message was given and where it was addressed.
void EnregistrerNotification(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    gvNotifications.push_back({pParent, sTitre, sTexte});
}

// No question is expected from the sheet: one asked fails the test.
QStringList gvQuestionsInattendues;

// Installed as Demander: it records the question's text and answers Cancel. cleanup fails the test
// when anything was recorded, printing every question asked.
QMessageBox::StandardButton RefuserQuestion(QWidget*, const QString&, const QString& sTexte,
                                            QMessageBox::StandardButtons, QMessageBox::StandardButton)
{
    gvQuestionsInattendues << sTexte;
    return QMessageBox::Cancel;
}

// The answer given to the output choice, the number of times the choice was asked, and the parent
// it was last asked for. init resets all three.
SortieFiche gSortie = SortieFiche::Aucune;
int gnChoixSortie = 0;
QWidget* gpParentChoix = nullptr;

SortieFiche RepondreSortie(QWidget* pParent)
{
    ++gnChoixSortie;
    gpParentChoix = pParent;
    return gSortie;
}

// The save dialog: it asks before replacing a file, so the path it gives
// back is one the user agreed to write.
QString gsReponseEnregistrer;
// The filter and the proposed name of each call to the save dialog, in order. The path it returns
// is gsReponseEnregistrer; an empty path stands for a refusal.
QStringList gvFiltresEnregistrer;
QStringList gvNomsProposes;

QString RepondreEnregistrer(QWidget*, const QString& sFiltre, const QString& sNomPropose)
{
    gvFiltresEnregistrer << sFiltre;
    gvNomsProposes << sNomPropose;
    return gsReponseEnregistrer;
}

// The preview and print dialogs: the test's printer writes a PDF file.
QString gsFichierImprimante;
// An empty gsReponseImprimante means that the print dialog was abandoned. gnImpressions counts the
// calls either way.
QString gsReponseImprimante;
int gnImpressions = 0;

// On abandon it returns an empty string before making any printer, so nothing is written at
// gsFichierImprimante; impressionAbandonnee checks this. Otherwise it points a high-resolution PDF
// printer at that file, lets the sheet draw into it, and returns the printer name as the
// destination.
QString ImprimerDansUnFichier(QWidget*, const std::function<void(QPrinter&)>& dessiner)
{
    ++gnImpressions;
    if (gsReponseImprimante.isEmpty())
        return QString();
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(gsFichierImprimante);
    dessiner(imprimante);
    return gsReponseImprimante;
}

// --- Reading the PDF back ---------------------------------------------------

QString Sortie(const QString& sProgramme, const QStringList& vArguments)
{
    QProcess processus;
    processus.start(sProgramme, vArguments);
    if (!processus.waitForFinished(60000) || processus.exitStatus() != QProcess::NormalExit
        || processus.exitCode() != 0)
        return QStringLiteral("<%1 a échoué : %2>").arg(sProgramme, QString::fromLocal8Bit(processus.readAllStandardError()));
    return QString::fromUtf8(processus.readAllStandardOutput());
}

// The text of the PDF as laid out on the page; nPage 0 for every page.
QString TexteDuPdf(const QString& sFichier, int nPage = 0)
{
    // -layout keeps the page's columns, so a box's labels and values come out on lines of their
    // own. The "-" argument sends the text to stdout. When nPage is above 0, -f and -l limit the
    // output to that one page.
    QStringList vArguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (nPage > 0)
        vArguments << QStringLiteral("-f") << QString::number(nPage) << QStringLiteral("-l") << QString::number(nPage);
    vArguments << sFichier << QStringLiteral("-");
    return Sortie(QStringLiteral("pdftotext"), vArguments);
}

int PagesDuPdf(const QString& sFichier)
{
    // Reads the "Pages:" line of pdfinfo. It returns -1 when that line is missing, including when
    // Sortie returned its failure text.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(Sortie(QStringLiteral("pdfinfo"), {sFichier}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Blank lines are dropped, so that "the line below" in LigneSous is the next line with text.
QStringList LignesNonVides(const QString& sTexte)
{
    QStringList vLignes;
    for (const QString& sLigne : sTexte.split(QLatin1Char('\n')))
        if (!sLigne.trimmed().isEmpty())
            vLignes << sLigne;
    return vLignes;
}

// The first line matching the pattern.
QString Ligne(const QString& sTexte, const QString& sMotif)
{
    // Returns an empty QString when no line matches; the tests use isEmpty to mean "not found".
    const QRegularExpression motif(sMotif);
    for (const QString& sLigne : LignesNonVides(sTexte))
        if (motif.match(sLigne).hasMatch())
            return sLigne;
    return QString();
}

// The line below the first line matching the pattern: a box's values sit
// under its labels.
QString LigneSous(const QString& sTexte, const QString& sMotif)
{
    const QRegularExpression motif(sMotif);
    const QStringList vLignes = LignesNonVides(sTexte);
    // The bound i + 1 < size keeps a following line available. A match on the last line therefore
    // yields an empty string.
    for (int i = 0; i + 1 < vLignes.size(); ++i)
        if (motif.match(vLignes[i]).hasMatch())
            return vLignes[i + 1];
    return QString();
}

// Where each name is written in the text, -1 when missing.
std::vector<qsizetype> Positions(const QString& sTexte, const QStringList& vNoms)
{
    // Finds the first whole-word match of the escaped name. The Unicode option lets letters like É
    // count as word characters at the boundaries.
    std::vector<qsizetype> vPositions;
    for (const QString& sNom : vNoms)
        vPositions.push_back(sTexte.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(sNom)),
                                                               QRegularExpression::UseUnicodePropertiesOption)));
    return vPositions;
}

// Lists only the names directly inside the folder, without recursing. Comparing these sets before
// and after an action exposes leftover temporaries or a removed entry.
std::set<std::string> Entrees(const std::string& sDossier)
{
    std::set<std::string> vEntrees;
    for (const auto& entree : fs::directory_iterator(sDossier))
        vEntrees.insert(entree.path().filename().string());
    return vEntrees;
}

// --- Fixture ----------------------------------------------------------------

const char* const NOTES_ELOISE = "Garde du corps d'un évêque.|Aime les <b>balises</b> & les « guillemets ».";

// n numbered names with a common stem: "Langue - Dialecte ancien 07".
QStringList Numerotes(const char* sRacine, int n)
{
    // Numbers are zero-padded to two digits: Numerotes("X", 3) gives "X 01", "X 02" and "X 03".
    // With the padding no name is a substring of another, so contains and count match exactly one
    // item.
    QStringList vNoms;
    for (int i = 1; i <= n; ++i)
        vNoms << QStringLiteral("%1 %2").arg(U(sRacine)).arg(i, 2, 10, QLatin1Char('0'));
    return vNoms;
}

// The catalogues hold at least as many numbered entries as the largest dossier uses (60 talents,
// 40 powers), so every numbered name in a dossier is known.
const int TALENTS_CATALOGUE = 60;
const int POUVOIRS_CATALOGUE = 40;

// Builds an Ange dossier line under Ambroise, with each numbered talent at rank 1 and each
// numbered power at 2. The notes are three '|'-separated lines; the tests look for the last of
// them to prove nothing after the lists is lost.
std::string DossierNumerote(const char* sNom, int nTalents, int nPouvoirs)
{
    std::string sLigne = std::string(sNom) + ";10;0;0;Ange;3;Ambroise;1;8;8;8;8;8;8;8;Talents:";
    const QStringList vTalents = Numerotes("Langue - Dialecte ancien", nTalents);
    for (int i = 0; i < vTalents.size(); ++i)
        sLigne += (i ? "," : "") + Octets(vTalents[i]) + ",1";
    sLigne += ";Pouvoirs:";
    const QStringList vPouvoirs = Numerotes("Invocation céleste mineure", nPouvoirs);
    for (int i = 0; i < vPouvoirs.size(); ++i)
        sLigne += (i ? "," : "") + Octets(vPouvoirs[i]) + ",2";
    return sLigne + ";Première ligne des notes.|Deuxième ligne des notes.|Dernière ligne des notes.";
}

} // namespace

class TestFicheImprimable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contenuPrisDuDossier();
    void factionSuperieurEtPPSelonLAdministration_data();
    void factionSuperieurEtPPSelonLAdministration();
    void pdfMontreChaqueValeur();
    void talentsEtPouvoirsEnOrdreFrancais();
    void notesEchappees();
    void listeVide();
    void trenteTalentsVingtPouvoirsSurUnePage();
    void longPersonnageSurDeuxPages();
    void destinationImpossible_data();
    void destinationImpossible();
    void limiteDeTailleGardeLAncienFichier();
    void pdfSurUnLienRemplaceSaCible();
    void pdfExistantRemplaceSeulementSurReponse();
    void suffixeAjoute();
    void choixAnnule();
    void imprimante();
    void impressionAbandonnee();
    void menuDuChoix_data();
    void menuDuChoix();
    void apercuAvantImpression();

private:
    vorlance::IDossier* DossierAnge(const char* sNom);
    QString Chemin(const char* sRelatif) const;

    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFicheImprimable::init()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    // The talent lines are split by ';'. The entries marked "generique" can head others: "Arme -
    // Épée" names Arme and Clothilde in its next fields, and contenuPrisDuDossier expects it as an
    // Arme talent that is secondary for Clothilde.
    std::vector<std::string> vTalents = {
        "Dague;Agilite;Primaire;;;;",
        "Écriture;Perception;Primaire;;;;",
        "Furtivité;Agilite;Secondaire;;;;",
        "Arme;Agilite;Primaire;;;;generique",
        "Arme - Épée;Agilite;Primaire;Arme;Clothilde;;",
        "Zoologie;Perception;Primaire;;;;",
        "Langue;Perception;Primaire;;;;generique",
    };
    for (const QString& sNom : Numerotes("Langue - Dialecte ancien", TALENTS_CATALOGUE))
        vTalents.push_back(Octets(sNom) + ";Perception;Primaire;Langue;;;");
    std::vector<std::string> vPouvoirs = {
        "Vol plané;3;;3;1;;Ange;Mental;",
        "Épée de lumière;4;;4;3;;Ange;Physique;",
        "Bouclier de plumes;2;Clothilde;1;0;;Ange;Spirituel;",
        "Griffes;2;;2;0;;Demon;Physique;",
    };
    for (const QString& sNom : Numerotes("Invocation céleste mineure", POUVOIRS_CATALOGUE))
        vPouvoirs.push_back(Octets(sNom) + ";1;;1;0;;Ange;Spirituel;");
    mpRepertoire->EcrireLignes("BDD/Talents.dat", vTalents);
    mpRepertoire->EcrireLignes("BDD/Pouvoirs.dat", vPouvoirs);
    // Two Ange superiors, so that Clothilde's particular prices differ from Ambroise's; one
    // superior each for Demon and Viking.
    mpRepertoire->EcrireLignes("BDD/Superieurs.dat", {"Clothilde;Ange", "Ambroise;Ange", "Baal;Demon", "Odin;Viking"});
    // Éloïse tests the content and the escaping, Trente must fit on one page, Soixante must spill
    // onto two, Gédéon has no superior and no talents, and Ingrid belongs to a faction without PP.
    mpRepertoire->EcrireLignes(
        "BDD/Dossiers.dat",
        {std::string("Éloïse Marchand;17;7;0;Ange;3;Clothilde;2;11;8;9;7;10;6;9;"
                     "Talents:Dague,3,Écriture,2,Furtivité,4,Arme,1,Arme - Épée,2,Zoologie,0;"
                     "Pouvoirs:Bouclier de plumes,3,Épée de lumière,2,Vol plané,1;")
             + NOTES_ELOISE,
         DossierNumerote("Trente", 30, 20), DossierNumerote("Soixante", 60, 40),
         "Gédéon Ratier;5;0;0;Demon;2;;0;6;6;6;6;6;6;6;Talents:;Pouvoirs:Griffes,2;",
         "Ingrid;5;0;0;Viking;3;Odin;0;8;8;8;8;8;8;8;Talents:;Pouvoirs:;"});

    // Every recorded value and canned answer is reset, so nothing from one test leaks into the
    // next. The printer file sits inside this test's directory.
    gvNotifications.clear();
    gvQuestionsInattendues.clear();
    gSortie = SortieFiche::Aucune;
    gnChoixSortie = 0;
    gpParentChoix = nullptr;
    gsReponseEnregistrer.clear();
    gvFiltresEnregistrer.clear();
    gvNomsProposes.clear();
    gsFichierImprimante = Chemin("imprimante.pdf");
    gsReponseImprimante.clear();
    gnImpressions = 0;
    // The hooks are switched to the recorders only after the globals are reset.
    Notifier = &EnregistrerNotification;
    Demander = &RefuserQuestion;
    ChoisirSortieFiche = &RepondreSortie;
    ChoisirFichierAEnregistrer = &RepondreEnregistrer;
    ImprimerAvecApercu = &ImprimerDansUnFichier;
}

void TestFicheImprimable::cleanup()
{
    // Fails the test when the sheet asked any question, listing the questions one per line.
    QVERIFY2(gvQuestionsInattendues.isEmpty(), qPrintable(gvQuestionsInattendues.join(QLatin1Char('\n'))));
    DetruireAdministrations();
    mpRepertoire.reset();
    // Puts back the window implementations, so the hooks do not point at this file's functions
    // after the test.
    Notifier = &NotifierParBoite;
    Demander = &DemanderParBoite;
    ChoisirSortieFiche = &ChoisirSortieFicheParMenu;
    ChoisirFichierAEnregistrer = &ChoisirFichierAEnregistrerParFenetre;
    ImprimerAvecApercu = &ImprimerAvecApercuParFenetre;
}

vorlance::IDossier* TestFicheImprimable::DossierAnge(const char* sNom)
{
    // A missing fixture dossier aborts the whole run with qFatal instead of handing a null pointer
    // to the test.
    vorlance::IDossier* pDossier = vorlance::AdministrationAnge::GetInstance()->GetDossier(sNom);
    if (!pDossier)
        qFatal("dossier absent de la fixture : %s", sNom);
    return pDossier;
}

QString TestFicheImprimable::Chemin(const char* sRelatif) const
{
    // The absolute path of a name inside this test's temporary directory.
    return QString::fromStdString(mpRepertoire->Chemin()) + QLatin1Char('/') + U(sRelatif);
}

void TestFicheImprimable::contenuPrisDuDossier()
{
    const FicheImprimable fiche =
        ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand"));

    QCOMPARE(fiche.sNom, U("Éloïse Marchand"));
    QCOMPARE(fiche.sFaction, U("Ange"));
    QCOMPARE(fiche.sSuperieur, U("Clothilde"));
    QCOMPARE(fiche.nGrade, 2);
    // Characteristics 14+8+10+6+12+4, one PP bought, powers 1*3 (Clothilde's
    // price) + 4*2 + 3*1, primary talent ranks 3+2+1 which pay for the
    // secondary ones (4+2).
    QCOMPARE(fiche.nPuissance, 75u);
    QCOMPARE(fiche.nPA, 17);
    QCOMPARE(fiche.nPASecondaire, 7);

    QStringList vCaracteristiques;
    for (const FicheImprimable::Valeur& valeur : fiche.vCaracteristiques)
        vCaracteristiques << valeur.sLibelle + "=" + valeur.sValeur;
    // Each characteristic is shown as half its stored value, always with one decimal: Force 11
    // becomes 5.5 and Agilité 8 becomes 4.0.
    QCOMPARE(vCaracteristiques, QStringList({U("Force=5.5"), U("Agilité=4.0"), U("Perception=4.5"),
                                             U("Présence=3.5"), U("Volonté=5.0"), U("Foi=3.0")}));

    // PF (11+10)/2; thresholds from 11/2 + 3 = 8.5: 8, 17, 25, 34.
    QStringList vPoints;
    for (const FicheImprimable::Valeur& valeur : fiche.vPoints)
        vPoints << valeur.sLibelle + "=" + valeur.sValeur;
    QCOMPARE(vPoints, QStringList({"PP=9", "PF=10", "BL=8", "BG=17", "BF=25", "MS=34"}));

    QStringList vTalents;
    for (const FicheImprimable::Talent& talent : fiche.vTalents)
        vTalents << QStringList{talent.sNom, talent.sNiveau, talent.sCaracteristique, talent.sTalentGenerique,
                                talent.sType}
                        .join(QLatin1Char('|'));
    // Base rank 4 from Agilité and Perception; "Arme - Épée" counts as
    // secondary for Clothilde.
    QCOMPARE(vTalents, QStringList({U("Arme|2.5|Agilité||Primaire"), U("Arme - Épée|3|Agilité|Arme|Secondaire"),
                                    U("Dague|3.5|Agilité||Primaire"), U("Écriture|3|Perception||Primaire"),
                                    U("Furtivité|4|Agilité||Secondaire"), U("Zoologie|2|Perception||Primaire")}));

    QStringList vPouvoirs;
    for (const FicheImprimable::Pouvoir& pouvoir : fiche.vPouvoirs)
        vPouvoirs << QStringList{pouvoir.sNom, pouvoir.sNiveau, pouvoir.sType}.join(QLatin1Char('|'));
    QCOMPARE(vPouvoirs, QStringList({U("Bouclier de plumes|1.5|Spirituel"), U("Épée de lumière|1|Physique"),
                                     U("Vol plané|0.5|Mental")}));

    // Each '|' of the stored notes becomes a line end, including after the last line. Tags, & and
    // guillemets are kept as typed.
    QCOMPARE(fiche.sNotes, U("Garde du corps d'un évêque.\nAime les <b>balises</b> & les « guillemets ».\n"));
}

void TestFicheImprimable::factionSuperieurEtPPSelonLAdministration_data()
{
    QTest::addColumn<int>("nAdministration");
    QTest::addColumn<QString>("sDossier");
    QTest::addColumn<QString>("sFaction");
    QTest::addColumn<QString>("sSuperieur");
    QTest::addColumn<QString>("sPP");

    // The chooser's indices: 0 Demon, 1 Ange, 3 Viking.
    QTest::newRow("démon sans supérieur") << 0 << U("Gédéon Ratier") << U("Démon") << U("Aucun") << U("6");
    QTest::newRow("ange") << 1 << U("Trente") << U("Ange") << U("Ambroise") << U("8");
    // Vikings have no PP: the window shows 0, so does the sheet.
    QTest::newRow("viking") << 3 << U("Ingrid") << U("Viking") << U("Odin") << U("0");
}

void TestFicheImprimable::factionSuperieurEtPPSelonLAdministration()
{
    QFETCH(int, nAdministration);
    QFETCH(QString, sDossier);
    QFETCH(QString, sFaction);
    QFETCH(QString, sSuperieur);
    QFETCH(QString, sPP);

    // AdministrationDuChoix maps the chooser index to an administration; a null result fails the
    // row here.
    vorlance::IAdministration* pAdministration = AdministrationDuChoix(nAdministration);
    QVERIFY(pAdministration);
    // The name goes in as UTF-8 bytes, because the database keys are byte strings.
    vorlance::IDossier* pDossier = pAdministration->GetDossier(Octets(sDossier));
    QVERIFY(pDossier);
    const FicheImprimable fiche = ContenuFiche(*pAdministration, *pDossier);
    QCOMPARE(fiche.sFaction, sFaction);
    QCOMPARE(fiche.sSuperieur, sSuperieur);
    // PP comes first among the points, whatever the faction.
    QCOMPARE(fiche.vPoints.at(0).sLibelle, U("PP"));
    QCOMPARE(fiche.vPoints.at(0).sValeur, sPP);
}

void TestFicheImprimable::pdfMontreChaqueValeur()
{
    const QString sFichier = Chemin("eloise.pdf");
    const FicheImprimable fiche =
        ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand"));
    // An empty string means the PDF was written; on failure the call returns the error text, as in
    // limiteDeTailleGardeLAncienFichier.
    QCOMPARE(EnregistrerFichePdf(fiche, sFichier), QString());
    QCOMPARE(PagesDuPdf(sFichier), 1);

    const QString sTexte = TexteDuPdf(sFichier);
    QVERIFY2(sTexte.contains(U("Éloïse Marchand")), qPrintable(sTexte));

    // Each box: its labels on one line, the values right under them.
    QVERIFY2(QRegularExpression(U("^\\s*Ange\\s+Clothilde\\s+2\\s+75\\s+17\\s+7\\s*$"))
                 .match(LigneSous(sTexte, U("Faction\\s+Supérieur\\s+Grade\\s+Puissance\\s+PA\\s+PA secondaires")))
                 .hasMatch(),
             qPrintable(sTexte));
    QVERIFY2(QRegularExpression(U("^\\s*5\\.5\\s+4\\.0\\s+4\\.5\\s+3\\.5\\s+5\\.0\\s+3\\.0\\s*$"))
                 .match(LigneSous(sTexte, U("Force\\s+Agilité\\s+Perception\\s+Présence\\s+Volonté\\s+Foi")))
                 .hasMatch(),
             qPrintable(sTexte));
    QVERIFY2(QRegularExpression(U("^\\s*9\\s+10\\s+8\\s+17\\s+25\\s+34\\s*$"))
                 .match(LigneSous(sTexte, U("PP\\s+PF\\s+BL\\s+BG\\s+BF\\s+MS")))
                 .hasMatch(),
             qPrintable(sTexte));

    // Talents and powers: name, level, characteristic, generic talent, type.
    const struct
    {
        const char* sNom;
        const char* sMotif;
    } vLignes[] = {
        {"Arme - Épée", "Arme - Épée\\s+3\\s+Agilité\\s+Arme\\s+Secondaire"},
        {"Dague", "Dague\\s+3\\.5\\s+Agilité\\s+Primaire"},
        {"Furtivité", "Furtivité\\s+4\\s+Agilité\\s+Secondaire"},
        {"Écriture", "Écriture\\s+3\\s+Perception\\s+Primaire"},
        {"Bouclier", "Bouclier de plumes\\s+1\\.5\\s+Spirituel"},
        {"Épée de lumière", "Épée de lumière\\s+1\\s+Physique"},
        {"Vol plané", "Vol plané\\s+0\\.5\\s+Mental"},
    };
    for (const auto& ligne : vLignes)
        QVERIFY2(!Ligne(sTexte, U(ligne.sMotif)).isEmpty(), qPrintable(U(ligne.sNom) + "\n" + sTexte));

    // Half levels as the window writes them, never as the text sheet does.
    QVERIFY2(!sTexte.contains(QRegularExpression(QStringLiteral("\\d\\+"))), qPrintable(sTexte));
    QVERIFY2(sTexte.contains(U("Garde du corps d'un évêque.")), qPrintable(sTexte));
}

void TestFicheImprimable::talentsEtPouvoirsEnOrdreFrancais()
{
    const QString sFichier = Chemin("ordre.pdf");
    QCOMPARE(EnregistrerFichePdf(
                 ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")), sFichier),
             QString());
    const QString sTexte = TexteDuPdf(sFichier);

    // In byte order "Écriture" and "Épée de lumière" would come last.
    const std::vector<qsizetype> vTalents =
        Positions(sTexte, {U("Arme"), U("Arme - Épée"), U("Dague"), U("Écriture"), U("Furtivité"), U("Zoologie")});
    // Each name must be found, and each must appear strictly after the one before it.
    for (std::size_t i = 0; i < vTalents.size(); ++i)
    {
        QVERIFY2(vTalents[i] >= 0, qPrintable(sTexte));
        if (i > 0)
            QVERIFY2(vTalents[i - 1] < vTalents[i], qPrintable(sTexte));
    }
    const std::vector<qsizetype> vPouvoirs =
        Positions(sTexte, {U("Bouclier de plumes"), U("Épée de lumière"), U("Vol plané")});
    // The three powers must appear in the same French order.
    QVERIFY2(vPouvoirs[0] >= 0 && vPouvoirs[0] < vPouvoirs[1] && vPouvoirs[1] < vPouvoirs[2], qPrintable(sTexte));
}

void TestFicheImprimable::notesEchappees()
{
    const QString sFichier = Chemin("notes.pdf");
    QCOMPARE(EnregistrerFichePdf(
                 ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")), sFichier),
             QString());
    const QString sTexte = TexteDuPdf(sFichier);
    // Written as typed, tags included, each line of the notes on its own line.
    QVERIFY2(!Ligne(sTexte, QRegularExpression::escape(U("Aime les <b>balises</b> & les « guillemets »."))).isEmpty(),
             qPrintable(sTexte));
    // If "évêque." were followed on the same line by "Aime", the two lines of the notes would have
    // been merged.
    QVERIFY2(Ligne(sTexte, QStringLiteral("évêque\\.\\s+Aime")).isEmpty(), qPrintable(sTexte));
}

void TestFicheImprimable::listeVide()
{
    vorlance::IAdministration* pDemons = vorlance::AdministrationDemon::GetInstance();
    const QString sFichier = Chemin("gedeon.pdf");
    // Gédéon belongs to the Demon administration, so his sheet is built from it.
    QCOMPARE(EnregistrerFichePdf(ContenuFiche(*pDemons, *pDemons->GetDossier("Gédéon Ratier")), sFichier), QString());
    const QString sTexte = TexteDuPdf(sFichier);
    // "Griffes" read back whole: no "ff" ligature in the PDF.
    QVERIFY2(!Ligne(sTexte, U("Aucun talent\\s+Griffes\\s+1\\s+Physique")).isEmpty(), qPrintable(sTexte));
    QVERIFY2(sTexte.contains(U("Aucune note.")), qPrintable(sTexte));
}

void TestFicheImprimable::trenteTalentsVingtPouvoirsSurUnePage()
{
    const QString sFichier = Chemin("trente.pdf");
    QCOMPARE(EnregistrerFichePdf(ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Trente")),
                                 sFichier),
             QString());
    QCOMPARE(PagesDuPdf(sFichier), 1);
    const QString sTexte = TexteDuPdf(sFichier);
    for (const QString& sNom : Numerotes("Langue - Dialecte ancien", 30) + Numerotes("Invocation céleste mineure", 20))
        QVERIFY2(sTexte.contains(sNom), qPrintable(sNom + "\n" + sTexte));
    QVERIFY2(sTexte.contains(U("Dernière ligne des notes.")), qPrintable(sTexte));
}

void TestFicheImprimable::longPersonnageSurDeuxPages()
{
    const QString sFichier = Chemin("soixante.pdf");
    QCOMPARE(EnregistrerFichePdf(ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Soixante")),
                                 sFichier),
             QString());
    QCOMPARE(PagesDuPdf(sFichier), 2);

    const QString sTexte = TexteDuPdf(sFichier);
    for (const QString& sNom : Numerotes("Langue - Dialecte ancien", 60) + Numerotes("Invocation céleste mineure", 40))
        QCOMPARE(sTexte.count(sNom), 1);
    QVERIFY2(sTexte.contains(U("Dernière ligne des notes.")), qPrintable(sTexte));

    // The lists go on at the top of page 2 under their headings again.
    const QString sPage1 = TexteDuPdf(sFichier, 1);
    const QString sPage2 = TexteDuPdf(sFichier, 2);
    QVERIFY2(sPage1.contains(U("Langue - Dialecte ancien 01")), qPrintable(sPage1));
    QVERIFY2(sPage2.contains(U("Langue - Dialecte ancien 60")), qPrintable(sPage2));
    QVERIFY2(!Ligne(sPage2, QStringLiteral("Talents\\s+Pouvoirs")).isEmpty(), qPrintable(sPage2));
    QVERIFY2(sPage1.contains(U("Soixante — page 1 sur 2")), qPrintable(sPage1));
    QVERIFY2(sPage2.contains(U("Soixante — page 2 sur 2")), qPrintable(sPage2));
}

void TestFicheImprimable::destinationImpossible_data()
{
    QTest::addColumn<QString>("sRelatif");
    QTest::addColumn<QString>("sMessage");

    QTest::newRow("dossier à la place du fichier")
        << U("occupe.pdf") << U("Impossible d'enregistrer la fiche : c'est un dossier");
    QTest::newRow("dossier manquant") << U("manquant/fiche.pdf")
                                      << U("Impossible d'enregistrer la fiche : dossier ou fichier introuvable");
}

void TestFicheImprimable::destinationImpossible()
{
    QFETCH(QString, sRelatif);
    QFETCH(QString, sMessage);

    // A folder named occupe.pdf holding one file blocks the first row. It is made in both rows, so
    // the snapshot taken just after includes it.
    mpRepertoire->EcrireFichier("occupe.pdf/garde.txt", "à garder");
    const std::set<std::string> vAvant = Entrees(mpRepertoire->Chemin());

    gSortie = SortieFiche::Pdf;
    gsReponseEnregistrer = Chemin(qPrintable(sRelatif));
    QWidget fenetre;
    // A failed write makes ImprimerFiche return an empty string and give the error as a single
    // notification, with the window as parent and TITRE as title.
    QCOMPARE(ImprimerFiche(&fenetre, *vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")),
             QString());

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].pParent, &fenetre);
    QCOMPARE(gvNotifications[0].sTitre, TITRE);
    QCOMPARE(gvNotifications[0].sTexte, sMessage);
    // Nothing written: no temporary left, the folder in the way untouched.
    QCOMPARE(Entrees(mpRepertoire->Chemin()), vAvant);
    QCOMPARE(Entrees(mpRepertoire->Chemin() + "/occupe.pdf"), std::set<std::string>{"garde.txt"});
    QCOMPARE(mpRepertoire->LireFichier("occupe.pdf/garde.txt"), std::string("à garder"));
}

// Lowers the largest file size this process may write for its life.
class LimiteDeTaille
{
public:
    // Saves the current limit, then ignores SIGXFSZ, so that a write past the limit fails with an
    // error instead of ending the process. Only the soft limit is lowered. The destructor restores
    // the limit before the signal handler.
    explicit LimiteDeTaille(rlim_t nOctets)
    {
        getrlimit(RLIMIT_FSIZE, &mAncienne);
        mpAncienSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = mAncienne;
        limite.rlim_cur = nOctets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeTaille()
    {
        setrlimit(RLIMIT_FSIZE, &mAncienne);
        std::signal(SIGXFSZ, mpAncienSignal);
    }
    // Copying is deleted, so the saved limit and handler are restored exactly once.
    LimiteDeTaille(const LimiteDeTaille&) = delete;
    LimiteDeTaille& operator=(const LimiteDeTaille&) = delete;

private:
    rlimit mAncienne;
    void (*mpAncienSignal)(int);
};

void TestFicheImprimable::limiteDeTailleGardeLAncienFichier()
{
    mpRepertoire->EcrireFichier("fiche.pdf", "ancienne fiche");
    const FicheImprimable fiche =
        ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand"));
    QString sErreur;
    {
        // Far below the size of a one-page sheet.
        LimiteDeTaille limite(2000);
        // The write happens inside this block, so the limit is lifted before the checks and before
        // cleanup writes anything.
        sErreur = EnregistrerFichePdf(fiche, Chemin("fiche.pdf"));
    }
    QCOMPARE(sErreur, U("Impossible d'enregistrer la fiche : fichier trop volumineux"));
    QCOMPARE(mpRepertoire->LireFichier("fiche.pdf"), std::string("ancienne fiche"));
    // Only BDD and the old sheet remain, so the failed write left no temporary beside the file.
    QCOMPARE(Entrees(mpRepertoire->Chemin()), (std::set<std::string>{"BDD", "fiche.pdf"}));
}

void TestFicheImprimable::pdfSurUnLienRemplaceSaCible()
{
    // The user's "fiche.pdf" is a link to the sheet kept in a shared folder:
    // the new sheet goes to that file, the link stays as it was.
    mpRepertoire->EcrireFichier("Partage/eloise.pdf", "ancienne fiche");
    // The link's target is relative, so it resolves from the folder that holds the link.
    fs::create_symlink("Partage/eloise.pdf", mpRepertoire->Chemin() + "/fiche.pdf");

    QCOMPARE(EnregistrerFichePdf(
                 ContenuFiche(*vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")),
                 Chemin("fiche.pdf")),
             QString());
    QVERIFY(fs::is_symlink(mpRepertoire->Chemin() + "/fiche.pdf"));
    QCOMPARE(fs::read_symlink(mpRepertoire->Chemin() + "/fiche.pdf").string(), std::string("Partage/eloise.pdf"));
    QVERIFY(TexteDuPdf(Chemin("Partage/eloise.pdf")).contains(U("Éloïse Marchand")));
    // A sheet keeps no previous version, and no temporary is left.
    QCOMPARE(Entrees(mpRepertoire->Chemin()), (std::set<std::string>{"BDD", "Partage", "fiche.pdf"}));
    QCOMPARE(Entrees(mpRepertoire->Chemin() + "/Partage"), std::set<std::string>{"eloise.pdf"});
}

void TestFicheImprimable::pdfExistantRemplaceSeulementSurReponse()
{
    mpRepertoire->EcrireFichier("Éloïse Marchand.pdf", "ancienne fiche");
    const QString sFichier = Chemin("Éloïse Marchand.pdf");
    gSortie = SortieFiche::Pdf;
    QWidget fenetre;

    // The save dialog's question answered "no": it gives no path back.
    QCOMPARE(ImprimerFiche(&fenetre, *vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")),
             QString());
    // The output was asked once, for this window, and the save dialog was offered a PDF filter and
    // a name made from the dossier plus ".pdf".
    QCOMPARE(gnChoixSortie, 1);
    QCOMPARE(gpParentChoix, &fenetre);
    QCOMPARE(gvFiltresEnregistrer, QStringList{U("PDF (*.pdf)")});
    QCOMPARE(gvNomsProposes, QStringList{U("Éloïse Marchand.pdf")});
    QCOMPARE(mpRepertoire->LireFichier("Éloïse Marchand.pdf"), std::string("ancienne fiche"));
    QVERIFY(gvNotifications.empty());

    // Answered "yes": the path comes back and the sheet replaces the file.
    gsReponseEnregistrer = sFichier;
    QCOMPARE(ImprimerFiche(&fenetre, *vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")),
             U("Fiche imprimée : ") + sFichier);
    QVERIFY(gvNotifications.empty());
    QCOMPARE(PagesDuPdf(sFichier), 1);
    QVERIFY(TexteDuPdf(sFichier).contains(U("Éloïse Marchand")));
    // The temporary file was renamed, not left beside it.
    QCOMPARE(Entrees(mpRepertoire->Chemin()), (std::set<std::string>{"BDD", "Éloïse Marchand.pdf"}));
    // The replaced sheet must still be readable by its owner.
    QCOMPARE(fs::status(Octets(sFichier)).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

void TestFicheImprimable::suffixeAjoute()
{
    gSortie = SortieFiche::Pdf;
    gsReponseEnregistrer = Chemin("fiche-eloise");
    // A null parent is accepted. ".pdf" is added to a path that lacks it, and the report names the
    // path with that suffix.
    QCOMPARE(ImprimerFiche(nullptr, *vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")),
             U("Fiche imprimée : ") + Chemin("fiche-eloise.pdf"));
    // Only the suffixed file is written; nothing is written at the path as it was given.
    QVERIFY(!mpRepertoire->Existe("fiche-eloise"));
    QCOMPARE(PagesDuPdf(Chemin("fiche-eloise.pdf")), 1);
}

void TestFicheImprimable::choixAnnule()
{
    // Choosing no output stops ImprimerFiche before the save dialog and before any printing.
    gSortie = SortieFiche::Aucune;
    gsReponseEnregistrer = Chemin("jamais.pdf");
    QCOMPARE(ImprimerFiche(nullptr, *vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Éloïse Marchand")),
             QString());
    QCOMPARE(gnChoixSortie, 1);
    QVERIFY(gvNomsProposes.isEmpty());
    QCOMPARE(gnImpressions, 0);
    QVERIFY(!mpRepertoire->Existe("jamais.pdf"));
    QVERIFY(gvNotifications.empty());
}

void TestFicheImprimable::imprimante()
{
    gSortie = SortieFiche::Imprimante;
    gsReponseImprimante = U("Imprimante du bureau");
    // Soixante is printed so that the printed output also needs two pages.
    QCOMPARE(ImprimerFiche(nullptr, *vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Soixante")),
             U("Fiche imprimée : Imprimante du bureau"));
    QCOMPARE(gnImpressions, 1);
    QVERIFY(gvNomsProposes.isEmpty());
    QVERIFY(gvNotifications.empty());

    // What reached the printer is the same sheet, on two A4 pages.
    QCOMPARE(PagesDuPdf(gsFichierImprimante), 2);
    const QString sTexte = TexteDuPdf(gsFichierImprimante);
    QVERIFY2(sTexte.contains(U("Soixante")), qPrintable(sTexte));
    QVERIFY2(sTexte.contains(U("Invocation céleste mineure 40")), qPrintable(sTexte));
    const QString sTaille = Sortie(QStringLiteral("pdfinfo"), {gsFichierImprimante});
    // pdfinfo reports the page size with its name in parentheses, which must read A4.
    QVERIFY2(sTaille.contains(QStringLiteral("(A4)")), qPrintable(sTaille));
}

void TestFicheImprimable::impressionAbandonnee()
{
    gSortie = SortieFiche::Imprimante;
    gsReponseImprimante.clear();
    QCOMPARE(ImprimerFiche(nullptr, *vorlance::AdministrationAnge::GetInstance(), *DossierAnge("Trente")), QString());
    QCOMPARE(gnImpressions, 1);
    QVERIFY(!QFile::exists(gsFichierImprimante));
    QVERIFY(gvNotifications.empty());
}

// The visible menus and dialogs of the given kind.
template <typename Fenetre>
std::vector<Fenetre*> Ouvertes()
{
    // Only top-level widgets of the given class that are currently visible are collected, so
    // hidden leftovers from earlier tests are skipped.
    std::vector<Fenetre*> vFenetres;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (Fenetre* pFenetre = qobject_cast<Fenetre*>(pWidget); pFenetre && pFenetre->isVisible())
            vFenetres.push_back(pFenetre);
    return vFenetres;
}

void TestFicheImprimable::menuDuChoix_data()
{
    QTest::addColumn<int>("nEntree");
    QTest::addColumn<int>("nSortie");

    // Each row gives the index of the menu entry to pick, with -1 meaning Escape, and the expected
    // result as an int.
    QTest::newRow("Fichier PDF") << 0 << static_cast<int>(SortieFiche::Pdf);
    QTest::newRow("Imprimante") << 1 << static_cast<int>(SortieFiche::Imprimante);
    QTest::newRow("Échap") << -1 << static_cast<int>(SortieFiche::Aucune);
}

void TestFicheImprimable::menuDuChoix()
{
    QFETCH(int, nEntree);
    QFETCH(int, nSortie);

    QWidget fenetre;
    fenetre.resize(400, 300);
    fenetre.show();
    QStringList vEntrees;
    // ChoisirSortieFicheParMenu blocks while its menu is open, so this timer fires inside that
    // wait. It reads the entries, then selects one and presses Return, or presses Escape. When
    // exactly one menu is not open, it does nothing: the entries stay empty and the last
    // comparison fails.
    QTimer::singleShot(0, [&vEntrees, nEntree]() {
        const std::vector<QMenu*> vMenus = Ouvertes<QMenu>();
        if (vMenus.size() != 1)
            return;
        QMenu* pMenu = vMenus.front();
        for (QAction* pAction : pMenu->actions())
            vEntrees << pAction->text();
        if (nEntree >= 0 && nEntree < pMenu->actions().size())
        {
            pMenu->setActiveAction(pMenu->actions().at(nEntree));
            QTest::keyClick(pMenu, Qt::Key_Return);
        }
        else
        {
            QTest::keyClick(pMenu, Qt::Key_Escape);
        }
    });
    // Should the menu not be found, it is closed all the same.
    QTimer::singleShot(5000, []() {
        for (QMenu* pMenu : Ouvertes<QMenu>())
            pMenu->close();
    });
    // The menu offers exactly the two entries, PDF file and printer, in that order.
    QCOMPARE(static_cast<int>(ChoisirSortieFicheParMenu(&fenetre)), nSortie);
    QCOMPARE(vEntrees, QStringList({U("Fichier PDF…"), U("Imprimante…")}));
}

void TestFicheImprimable::apercuAvantImpression()
{
    QString sTitre;
    // The preview dialog blocks the same way; this timer records its title and rejects it.
    QTimer::singleShot(0, [&sTitre]() {
        for (QPrintPreviewDialog* pApercu : Ouvertes<QPrintPreviewDialog>())
        {
            sTitre = pApercu->windowTitle();
            pApercu->reject();
        }
    });
    QTimer::singleShot(5000, []() {
        for (QPrintPreviewDialog* pApercu : Ouvertes<QPrintPreviewDialog>())
            pApercu->reject();
    });
    int nDessins = 0;
    // The paper size starts as Letter, so finding A4 afterwards proves that the drawing callback
    // was handed an A4 printer.
    QPageSize::PageSizeId nPapier = QPageSize::Letter;
    const QString sDestination = ImprimerAvecApercuParFenetre(nullptr, [&nDessins, &nPapier](QPrinter& imprimante) {
        ++nDessins;
        nPapier = imprimante.pageLayout().pageSize().id();
    });
    // Closed without printing: nothing to report.
    QCOMPARE(sDestination, QString());
    QCOMPARE(sTitre, U("Aperçu de la fiche"));
    QVERIFY(nDessins >= 1);
    QCOMPARE(nPapier, QPageSize::A4);
}

QTEST_MAIN(TestFicheImprimable)
#include "test_fiche_imprimable.moc"
