/*
 * Drives the program's real windows through a game master's session on a generated database and
 * records each action's median time in a TableauFenetres. Executer first times the window's first
 * opening, with fresh administrations in each run. It then opens the angels once through the
 * chooser and hands that window to MesurerFenetre and the chooser to MesurerEditeur, in that
 * order, on one shared session. Every action goes through Repeter, which can alternate a floor
 * measurement with each run. Verifier and AucuneNotification turn wrong outcomes and unexpected
 * boxes into table errors, so the session goes on after them.
 */
#include "ScenarioFenetres.h"

#include "CompteurEntrees.h"
#include "GenerateurBDD.h"
#include "PiloteFenetres.h"
#include "TableauFenetres.h"

#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/GUIAdministration.h"
#include "GUI/guibdd.h"
#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"
#include "administration/BaseDeDonnees.h"
#include "recordfiles/BDDParser.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vorlance
{

namespace
{

// Targets at 10 000 dossiers of one faction.
const double BORNE_PREMIERE_OUVERTURE = 1.5; // times the engine's opening
// Fixed bound in milliseconds for the actions judged by duration alone (showPopup, "Ouvrir", a
// rule, "Nouveau", generation), passed to AjouterDuree.
const double BORNE_ACTION_MS = 30.0;
// Ratio bound shared by the save and the deletion: each median is divided by the median of
// LectureEcritureMs measured alongside it.
const double BORNE_ENREGISTRER_SUPPRIMER = 2.0; // times reading plus writing the file
// Applied to the editor's display of "Dossiers" and to both of its saves.
const double BORNE_EDITEUR = 3.0;               // the same
// An action that changed one name writes at most that entry of the list.
const int ENTREES_UN_NOM = 1;

// Floor labels printed in the table's floor column; a non-empty label makes TableauFenetres judge
// the row as a ratio rather than in milliseconds.
const char* const PLANCHER_OUVERTURE = "ouverture moteur";
const char* const PLANCHER_FICHIER = "lecture+écriture";

// Must equal the text of an item in the chooser's combo box; ChoisirAnges throws when findText
// returns -1.
const char* const ENTREE_ANGES = "Administration Angélique";
// Talents of every synthetic dossier.
const int TALENTS_PAR_DOSSIER = 8;

// Builds distinct dossier names: Nom("Nouveau dossier ", 3) gives "Nouveau dossier 3", which lets
// the deletion of rank 3 find the dossier made by the creation of rank 3.
QString Nom(const char* sPrefixe, unsigned nRang)
{
    return QString::fromUtf8(sPrefixe) + QString::number(nRang);
}

// Chooses the angels' administration in the chooser's window; the button
// that opens it.
QPushButton* ChoisirAnges(ChooseAdmin& choix)
{
    QComboBox* pAdministrations = PiloteFenetres::Trouver<QComboBox>(choix, "comboBox");
    const int nAnges = pAdministrations->findText(QString::fromUtf8(ENTREE_ANGES));
    if (nAnges < 0)
        throw std::runtime_error("le choix ne propose pas l'administration angelique");
    // The entry is selected before the button is returned, so a caller can time the click alone,
    // as MesurerPremiereOuverture does.
    pAdministrations->setCurrentIndex(nAnges);
    PiloteFenetres::Attendre();
    return PiloteFenetres::Trouver<QPushButton>(choix, "pushButton");
}

// Opens the angels' administration in the chooser's window.
void OuvrirAnges(ChooseAdmin& choix)
{
    ChoisirAnges(choix)->click();
    PiloteFenetres::Attendre();
}

} // namespace

ScenarioFenetres::ScenarioFenetres(unsigned nDossiers, unsigned nRepetitions, bool bJuger, TableauFenetres& tableau)
    : mnDossiers(nDossiers), mnRepetitions(nRepetitions), mbJuger(bJuger), mTableau(tableau)
{
}

// Destroys any existing instance first so that GetInstance builds the angels anew inside the
// timing, and again after the timer is read so that the closing stays out of the figure.
double ScenarioFenetres::OuvertureMoteurMs()
{
    AdministrationAnge::DetruireInstance();
    QElapsedTimer chrono;
    chrono.start();
    AdministrationAnge::GetInstance();
    const double fMs = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    AdministrationAnge::DetruireInstance();
    return fMs;
}

double ScenarioFenetres::LectureEcritureMs()
{
    QElapsedTimer chrono;
    chrono.start();
    // The parser reads the dossier file and Write writes it back; a failed write throws with the
    // parser's message instead of recording a table error.
    BDDParser parser(gsFichierDossiers);
    if (!parser.Write())
        throw std::runtime_error(parser.GetErreur());
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

void ScenarioFenetres::Executer()
{
    MesurerPremiereOuverture();

    // Starts the shared session with no administration left over from the first-opening runs.
    DetruireAdministrations();
    {
        // The chooser is destroyed at the end of this block, before the last Attendre and
        // DetruireAdministrations.
        ChooseAdmin choix;
        choix.show();
        PiloteFenetres::Attendre();
        OuvrirAnges(choix);
        AucuneNotification("ouverture de la fenetre");
        GUIAdministration* pFenetre = PiloteFenetres::FenetreOuverte<GUIAdministration>("administration");
        // The window's actions run before the editor's on the same session, so the editor counts
        // and rewrites a file that already holds their changes.
        MesurerFenetre(*pFenetre);
        MesurerEditeur(choix);
    }
    PiloteFenetres::Attendre();
    DetruireAdministrations();
}

void ScenarioFenetres::MesurerPremiereOuverture()
{
    // Number of dossiers the list must show, a sixth of the file rounded up: 10 000 dossiers give
    // 10 005 / 6 = 1 667 angels.
    const int nAnges = static_cast<int>((mnDossiers + 5) / 6);
    std::vector<double> vPlancher;
    const double fMs = Repeter(
        [&](unsigned) {
            // Each run starts with no administration and a new chooser, so every timed click opens
            // the angels for the first time.
            DetruireAdministrations();
            std::unique_ptr<ChooseAdmin> pChoix(new ChooseAdmin());
            pChoix->show();
            PiloteFenetres::Attendre();
            QPushButton* pOuvrir = ChoisirAnges(*pChoix);
            // Only the click is timed; building the chooser and selecting the angels stay outside.
            const double fDuree = PiloteFenetres::MesurerMs([&]() { pOuvrir->click(); });
            GUIAdministration* pFenetre = PiloteFenetres::FenetreOuverte<GUIAdministration>("administration");
            Verifier(PiloteFenetres::Trouver<QComboBox>(*pFenetre, "comboBoxDossiers")->count() == nAnges,
                     "la liste des dossiers n'a pas tous les anges");
            AucuneNotification("premiere ouverture");
            // The chooser goes first, then the administrations, with an Attendre between them.
            pChoix.reset();
            PiloteFenetres::Attendre();
            DetruireAdministrations();
            return fDuree;
        },
        &OuvertureMoteurMs, &vPlancher);
    // Judged as the window's median over the engine's median: with the bound at 1.5, an engine
    // opening of 200 ms allows the window 300 ms.
    mTableau.AjouterRapport(mnDossiers, "première ouverture de la fenêtre (anges)", fMs, PLANCHER_OUVERTURE,
                            PiloteFenetres::Mediane(vPlancher), BORNE_PREMIERE_OUVERTURE, mbJuger);
}

void ScenarioFenetres::MesurerFenetre(GUIAdministration& fenetre)
{
    QComboBox* pDossiers = PiloteFenetres::Trouver<QComboBox>(fenetre, "comboBoxDossiers");
    QTableView* pTalents = PiloteFenetres::Trouver<QTableView>(fenetre, "tableTalents");
    int nEntrees = 0;
    // Keeps the largest count of rewritten list entries over the runs of one action; nEntrees is
    // set back to zero before each action that reports it.
    auto noterEntrees = [&nEntrees](const CompteurEntrees& compteur) {
        nEntrees = std::max(nEntrees, compteur.GetEntreesReecrites());
    };

    double fMs = Repeter([&](unsigned) {
        // Only showPopup is timed; the list is closed again afterwards so every run starts from a
        // closed combo box.
        const double fDuree = PiloteFenetres::MesurerMs([&]() { pDossiers->showPopup(); });
        pDossiers->hidePopup();
        PiloteFenetres::Attendre();
        return fDuree;
    });
    mTableau.AjouterDuree(mnDossiers, "ouvrir la liste des dossiers (showPopup)", fMs, BORNE_ACTION_MS, true);

    QPushButton* pOuvrir = PiloteFenetres::Trouver<QPushButton>(fenetre, "ButtonOuvrirDossier");
    fMs = Repeter([&](unsigned nRang) {
        // Spreads the runs over the list instead of reopening one dossier: with 1 667 entries,
        // ranks 0, 1 and 2 pick indexes 1, 998 and 328.
        pDossiers->setCurrentIndex(static_cast<int>((nRang * 997u + 1u) % static_cast<unsigned>(pDossiers->count())));
        PiloteFenetres::Attendre();
        // The counter is built after the selection and before the click, so the entries it reports
        // come from the click alone.
        CompteurEntrees compteur(*pDossiers);
        const double fDuree = PiloteFenetres::MesurerMs([&]() { pOuvrir->click(); });
        noterEntrees(compteur);
        // Every synthetic dossier has TALENTS_PAR_DOSSIER talents, so a table of another length
        // means the click did not show a dossier's talents.
        Verifier(pTalents->model() && pTalents->model()->rowCount() == TALENTS_PAR_DOSSIER,
                 "\"Ouvrir\" n'affiche pas les talents du dossier");
        AucuneNotification("Ouvrir");
        return fDuree;
    });
    mTableau.AjouterDuree(mnDossiers, "\"Ouvrir\"", fMs, BORNE_ACTION_MS, true);
    // Opening a dossier may rewrite no entry of the list: bound 0.
    mTableau.AjouterEntrees(nEntrees, 0);

    // Raised, then lowered back: the character stays within its bounds.
    QPushButton* pAugmenter = PiloteFenetres::Trouver<QPushButton>(fenetre, "ButtonAugmenterTalent");
    QPushButton* pDiminuer = PiloteFenetres::Trouver<QPushButton>(fenetre, "ButtonDiminuerTalent");
    nEntrees = 0;
    fMs = Repeter([&](unsigned nRang) {
        pTalents->selectRow(0);
        PiloteFenetres::Attendre();
        CompteurEntrees compteur(*pDossiers);
        // Even ranks raise and odd ranks lower the first talent, so after an even number of runs
        // the dossier is back where it started.
        QPushButton* pBouton = nRang % 2 ? pDiminuer : pAugmenter;
        const double fDuree = PiloteFenetres::MesurerMs([&]() { pBouton->click(); });
        noterEntrees(compteur);
        AucuneNotification("regle");
        return fDuree;
    });
    mTableau.AjouterDuree(mnDossiers, "une règle (talent +1 / -1)", fMs, BORNE_ACTION_MS, true);
    // A rule changes no dossier name, so it may rewrite no list entry either.
    mTableau.AjouterEntrees(nEntrees, 0);

    QLineEdit* pNouveauNom = PiloteFenetres::Trouver<QLineEdit>(fenetre, "lineEditNouveauNom");
    QPushButton* pNouveau = PiloteFenetres::Trouver<QPushButton>(fenetre, "ButtonCreateDossier");
    nEntrees = 0;
    fMs = Repeter([&](unsigned nRang) {
        // The rank makes each name new; the deletion runs further down select these exact names.
        const QString sNom = Nom("Nouveau dossier ", nRang);
        pNouveauNom->setText(sNom);
        PiloteFenetres::Attendre();
        const int nAvant = pDossiers->count();
        CompteurEntrees compteur(*pDossiers);
        const double fDuree = PiloteFenetres::MesurerMs([&]() { pNouveau->click(); });
        noterEntrees(compteur);
        // The list must grow by exactly one and contain the new name.
        Verifier(pDossiers->count() == nAvant + 1 && pDossiers->findText(sNom) >= 0,
                 "\"Nouveau\" n'a pas mis le dossier dans la liste");
        AucuneNotification("Nouveau");
        return fDuree;
    });
    mTableau.AjouterDuree(mnDossiers, "\"Nouveau\"", fMs, BORNE_ACTION_MS, true);
    // Creating one dossier may rewrite at most ENTREES_UN_NOM entry of the list.
    mTableau.AjouterEntrees(nEntrees, ENTREES_UN_NOM);

    QComboBox* pTypes = PiloteFenetres::Trouver<QComboBox>(fenetre, "comboBoxGenType");
    QLineEdit* pNomGenere = PiloteFenetres::Trouver<QLineEdit>(fenetre, "lineEditGenNom");
    QPushButton* pGenerer = PiloteFenetres::Trouver<QPushButton>(fenetre, "ButtonGen");
    // The generation type is looked up by the name GenerateurBDD gives type 0, which the check
    // below calls the angels' type.
    const int nType = pTypes->findText(QString::fromStdString(GenerateurBDD::NomTypeGeneration(0)));
    Verifier(nType >= 0, "le type de generation des anges manque a la liste");
    nEntrees = 0;
    fMs = Repeter([&](unsigned nRang) {
        const QString sNom = Nom("Dossier généré ", nRang);
        // The type and the name are set in each run, outside the timing.
        pTypes->setCurrentIndex(nType);
        pNomGenere->setText(sNom);
        PiloteFenetres::Attendre();
        const int nAvant = pDossiers->count();
        CompteurEntrees compteur(*pDossiers);
        const double fDuree = PiloteFenetres::MesurerMs([&]() { pGenerer->click(); });
        noterEntrees(compteur);
        Verifier(pDossiers->count() == nAvant + 1 && pDossiers->findText(sNom) >= 0,
                 "la generation n'a pas mis le dossier dans la liste");
        AucuneNotification("generation aleatoire");
        return fDuree;
    });
    mTableau.AjouterDuree(mnDossiers, "génération aléatoire", fMs, BORNE_ACTION_MS, true);
    mTableau.AjouterEntrees(nEntrees, ENTREES_UN_NOM);

    QPushButton* pEnregistrer = PiloteFenetres::Trouver<QPushButton>(fenetre, "ButtonExport");
    std::vector<double> vPlancher;
    nEntrees = 0;
    // Each save is preceded by one read and write of the file, so the ratio compares two file
    // passes made under the same load.
    fMs = Repeter(
        [&](unsigned) {
            CompteurEntrees compteur(*pDossiers);
            const double fDuree = PiloteFenetres::MesurerMs([&]() { pEnregistrer->click(); });
            noterEntrees(compteur);
            AucuneNotification("Enregistrer les dossiers");
            return fDuree;
        },
        &LectureEcritureMs, &vPlancher);
    mTableau.AjouterRapport(mnDossiers, "\"Enregistrer les dossiers\"", fMs, PLANCHER_FICHIER,
                            PiloteFenetres::Mediane(vPlancher), BORNE_ENREGISTRER_SUPPRIMER, mbJuger);
    mTableau.AjouterEntrees(nEntrees, 0);
    // Looks for a row whose columns 0 and 4 hold the first created name and "Ange"; the save must
    // have written it.
    std::vector<std::string> vCle = {"Nouveau dossier 0", "Ange"};
    std::vector<int> vColonnes = {0, 4};
    Verifier(BDDParser(gsFichierDossiers).FindLineValues(vCle, vColonnes),
             "\"Enregistrer les dossiers\" n'a pas ecrit le nouveau dossier");

    // The dossiers made by "Nouveau", saved just above: each deletion
    // erases a row of the file.
    QPushButton* pSupprimer = PiloteFenetres::Trouver<QPushButton>(fenetre, "ButtonSupprimerDossier");
    vPlancher.clear();
    nEntrees = 0;
    // Question count before the deletions, so only the questions these runs ask are compared
    // below.
    const int nQuestions = PiloteFenetres::GetQuestions();
    fMs = Repeter(
        [&](unsigned nRang) {
            const QString sNom = Nom("Nouveau dossier ", nRang);
            // The deletion of rank n removes the dossier the creation of rank n made; both loops
            // run mnRepetitions times, so each deletion finds its dossier.
            pDossiers->setCurrentIndex(pDossiers->findText(sNom));
            PiloteFenetres::Attendre();
            const int nAvant = pDossiers->count();
            CompteurEntrees compteur(*pDossiers);
            const double fDuree = PiloteFenetres::MesurerMs([&]() { pSupprimer->click(); });
            noterEntrees(compteur);
            Verifier(pDossiers->count() == nAvant - 1 && pDossiers->findText(sNom) < 0,
                     "\"Supprimer\" n'a pas retire le dossier de la liste");
            AucuneNotification("Supprimer");
            return fDuree;
        },
        &LectureEcritureMs, &vPlancher);
    mTableau.AjouterRapport(mnDossiers, "\"Supprimer\"", fMs, PLANCHER_FICHIER, PiloteFenetres::Mediane(vPlancher),
                            BORNE_ENREGISTRER_SUPPRIMER, mbJuger);
    mTableau.AjouterEntrees(nEntrees, ENTREES_UN_NOM);
    // The same key must now be gone, since the deletion of rank 0 removed "Nouveau dossier 0".
    Verifier(!BDDParser(gsFichierDossiers).FindLineValues(vCle, vColonnes),
             "\"Supprimer\" a laisse le dossier dans le fichier");
    // At most one question per deletion (the confirmation).
    Verifier(PiloteFenetres::GetQuestions() - nQuestions <= static_cast<int>(mnRepetitions),
             "\"Supprimer\" a pose plus d'une question");
}

void ScenarioFenetres::MesurerEditeur(ChooseAdmin& choix)
{
    // The editor opens from the chooser, not from the administration window, and is then found
    // among the open windows as a guibdd.
    PiloteFenetres::Trouver<QPushButton>(choix, "ButtonBDD")->click();
    PiloteFenetres::Attendre();
    guibdd* pEditeur = PiloteFenetres::FenetreOuverte<guibdd>("editeur");
    QComboBox* pBases = PiloteFenetres::Trouver<QComboBox>(*pEditeur, "comboBoxBDD");
    QTableView* pTable = PiloteFenetres::Trouver<QTableView>(*pEditeur, "tableBDD");
    const int nDossiers = pBases->findText(QStringLiteral("Dossiers"));
    Verifier(nDossiers >= 0, "l'editeur ne propose pas \"Dossiers\"");
    // Row count read from the file before any editor run; the display check and the final check
    // both compare against it.
    const int nLignes = static_cast<int>(BDDParser(gsFichierDossiers).GetValidLineCount());

    std::vector<double> vPlancher;
    double fMs = Repeter(
        [&](unsigned) {
            // Resets the selection to index 0 before the timing, then times only the switch to
            // "Dossiers".
            pBases->setCurrentIndex(0);
            PiloteFenetres::Attendre();
            const double fDuree = PiloteFenetres::MesurerMs([&]() { pBases->setCurrentIndex(nDossiers); });
            Verifier(pTable->model() && pTable->model()->rowCount() == nLignes,
                     "l'editeur ne montre pas toutes les lignes de Dossiers.dat");
            AucuneNotification("editeur, Dossiers");
            return fDuree;
        },
        &LectureEcritureMs, &vPlancher);
    mTableau.AjouterRapport(mnDossiers, "éditeur : afficher \"Dossiers\"", fMs, PLANCHER_FICHIER,
                            PiloteFenetres::Mediane(vPlancher), BORNE_EDITEUR, mbJuger);

    // The first save of a session, with only the angels opened: the other
    // administrations are closed before each run.
    QPushButton* pEnregistrer = PiloteFenetres::Trouver<QPushButton>(*pEditeur, "ButtonEnregistrer");
    vPlancher.clear();
    fMs = Repeter(
        [&](unsigned) {
            // The five other factions are destroyed before each run, outside the timing; the
            // angels stay open from the session Executer started.
            AdministrationDemon::DetruireInstance();
            AdministrationPsi::DetruireInstance();
            AdministrationViking::DetruireInstance();
            AdministrationGrec::DetruireInstance();
            AdministrationMonstre::DetruireInstance();
            const double fDuree = PiloteFenetres::MesurerMs([&]() { pEnregistrer->click(); });
            AucuneNotification("editeur, Enregistrer");
            return fDuree;
        },
        &LectureEcritureMs, &vPlancher);
    mTableau.AjouterRapport(mnDossiers, "éditeur : \"Enregistrer\" (anges seuls ouverts)", fMs, PLANCHER_FICHIER,
                            PiloteFenetres::Mediane(vPlancher), BORNE_EDITEUR, mbJuger);

    // The six factions opened (outside the timing) before each run.
    vPlancher.clear();
    fMs = Repeter(
        [&](unsigned) {
            // GetInstance opens each faction not open yet, outside the timing; the check then
            // requires all six, the angels included.
            AdministrationDemon::GetInstance();
            AdministrationPsi::GetInstance();
            AdministrationViking::GetInstance();
            AdministrationGrec::GetInstance();
            AdministrationMonstre::GetInstance();
            Verifier(AdministrationsExistantes().size() == 6, "les six administrations ne sont pas ouvertes");
            const double fDuree = PiloteFenetres::MesurerMs([&]() { pEnregistrer->click(); });
            AucuneNotification("editeur, Enregistrer");
            return fDuree;
        },
        &LectureEcritureMs, &vPlancher);
    mTableau.AjouterRapport(mnDossiers, "éditeur : \"Enregistrer\" (six factions ouvertes)", fMs, PLANCHER_FICHIER,
                            PiloteFenetres::Mediane(vPlancher), BORNE_EDITEUR, mbJuger);
    // After the three editor passes the file must still hold as many valid rows as before them.
    Verifier(static_cast<int>(BDDParser(gsFichierDossiers).GetValidLineCount()) == nLignes,
             "l'editeur n'a pas reecrit toutes les lignes de Dossiers.dat");
    // The editor is closed here, before Executer's block ends and destroys the chooser.
    pEditeur->close();
    PiloteFenetres::Attendre();
}

// The floor is measured just before each run, not in a batch of its own, so floor and action
// alternate under the same load; both medians come from mnRepetitions values.
double ScenarioFenetres::Repeter(const std::function<double(unsigned)>& mesure, double (*plancher)(),
                                 std::vector<double>* pvPlancher)
{
    std::vector<double> vTemps;
    for (unsigned nRang = 0; nRang < mnRepetitions; ++nRang)
    {
        // The floor is measured only when both the function and the vector are given.
        if (plancher && pvPlancher)
            pvPlancher->push_back(plancher());
        vTemps.push_back(mesure(nRang));
    }
    return PiloteFenetres::Mediane(vTemps);
}

void ScenarioFenetres::Verifier(bool bCondition, const std::string& sQuoi)
{
    // A failed check adds an error prefixed with the database size and lets the scenario continue,
    // so one run can report several errors.
    if (!bCondition)
        mTableau.AjouterErreur(std::to_string(mnDossiers) + " dossiers : " + sQuoi);
}

void ScenarioFenetres::AucuneNotification(const std::string& sAction)
{
    // Each notification returned since the last call becomes one error naming the action.
    for (const QString& sTexte : PiloteFenetres::PrendreNotifications())
        mTableau.AjouterErreur(std::to_string(mnDossiers) + " dossiers, " + sAction + " : boite inattendue \""
                               + sTexte.toStdString() + "\"");
}

} // namespace vorlance
