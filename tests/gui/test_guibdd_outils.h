// Shared by the database editor's tests: the small databases written into a
// temporary BDD/ folder, the hooks that answer the boxes and dialogs, and
// readers of the table and of the files.
#ifndef TALMOR_TEST_GUIBDD_OUTILS_H
#define TALMOR_TEST_GUIBDD_OUTILS_H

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
#include "recordfiles/BDDParser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>


struct Notification
{
    QWidget* pParent;
    QString sTitre;
    QString sTexte;
};

inline std::vector<Notification> gvNotifications;

inline void EnregistrerNotification(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    gvNotifications.push_back({pParent, sTitre, sTexte});
}

// The file dialog of "Fusionner": answers gsReponse (empty: cancelled) and
// remembers how it was asked.
inline QString gsReponse;
inline int gnDialogues = 0;
inline QWidget* gpParentDialogue = nullptr;
inline QString gsFiltreDialogue;

inline QStringList RepondreAuDialogue(QWidget* pParent, const QString& sFiltre)
{
    ++gnDialogues;
    gpParentDialogue = pParent;
    gsFiltreDialogue = sFiltre;
    if (gsReponse.isEmpty())
        return QStringList();
    // Only the first file selected counts.
    return QStringList({gsReponse, QStringLiteral("autres/second.dat")});
}

const QString gsTitreRefus = QStringLiteral("Impossible de fusionner.");
const QString gsTitreFusion = QString::fromUtf8("Fusion terminée.");

// Index of each database in comboBoxBDD.
enum
{
    Aucune = 0,
    Pouvoirs = 1,
    Talents = 2,
    Superieurs = 3,
    SuperieursGen = 4,
    TypesGen = 5,
    Dossiers = 6
};

const char* const gFichiers[] = {"", "BDD/Pouvoirs.dat", "BDD/Talents.dat", "BDD/Superieurs.dat",
                                 "BDD/SuperieursGen.dat", "BDD/TypesGen.dat", "BDD/Dossiers.dat"};

// Small databases, each with one row of another field count.
const std::vector<std::string> gPouvoirs = {
    "Lumière aveuglante;3;;3;0;;Ange;Combat;",
    "Feu follet;2;;2;0;;Demon;Combat;",
    "Ligne courte;1;2",
    "Sans camp;1;;1;0;;;Divers;PP:2",
};
const std::vector<std::string> gTalents = {
    "Arme;Agilite;Primaire;;;;generique",
    "Arme - Épée;Agilite;Primaire;Arme;Clothilde;;",
    "Six champs;Force;Primaire;;;",
    "Séduction;Presence;Primaire;;;;",
};
const std::vector<std::string> gSuperieurs = {
    "Clothilde;Ange",
    "Barnabé;Demon",
    "Trois;champs;ici",
    "Odin;Viking",
};
const std::vector<std::string> gSuperieursGen = {
    "Clothilde;Ange;Force:2;Vigilance:2;Bricolage:1;Bouclier de plumes;2",
    "Huit;a;b;c;d;e;f;g",
    "Barnabé;Demon;Presence:1;;;;1",
};
const std::vector<std::string> gTypesGen = {
    "Court;Demon",
    "Ange gardien;Ange;Force:2;Vigilance:3;Bricolage:2;Clothilde;Bouclier de plumes",
    "Démon tentateur;Demon;Presence:3;Séduction:3;Danse:2;Barnabé;Mensonge parfait",
};
const std::vector<std::string> gDossiers = {
    "Zoé;10;0;0;Demon;0;Barnabé;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;Une note",
    "Dix-sept;5;0;0;Ange;0;Clothilde;1;4;4;4;4;4;4;0;Talents:;Pouvoirs:",
    "Anselme;5;0;0;Ange;0;Clothilde;1;4;4;4;4;4;4;0;Talents:;Pouvoirs:;",
};

inline QStringList VersListe(const std::vector<std::string>& lignes)
{
    QStringList liste;
    for (const std::string& ligne : lignes)
        liste << QString::fromStdString(ligne);
    return liste;
}

inline QTableView* Table(const guibdd& editeur)
{
    return editeur.findChild<QTableView*>("tableBDD");
}

inline QComboBox* ListeDesBases(const guibdd& editeur)
{
    return editeur.findChild<QComboBox*>("comboBoxBDD");
}

inline void Cliquer(const guibdd& editeur, const char* sBouton)
{
    QTest::mouseClick(editeur.findChild<QPushButton*>(sBouton), Qt::LeftButton);
}

// The rows of the table, fields joined by ";".
inline QStringList LignesDeLaTable(const guibdd& editeur)
{
    QStringList lignes;
    QAbstractItemModel* pModele = Table(editeur)->model();
    if (!pModele)
        return lignes;
    for (int nLigne = 0; nLigne < pModele->rowCount(); ++nLigne)
    {
        QStringList champs;
        for (int nColonne = 0; nColonne < pModele->columnCount(); ++nColonne)
            champs << pModele->index(nLigne, nColonne).data().toString();
        lignes << champs.join(';');
    }
    return lignes;
}

inline QStringList Entetes(const guibdd& editeur)
{
    QStringList entetes;
    QAbstractItemModel* pModele = Table(editeur)->model();
    if (!pModele)
        return entetes;
    for (int nColonne = 0; nColonne < pModele->columnCount(); ++nColonne)
        entetes << pModele->headerData(nColonne, Qt::Horizontal).toString();
    return entetes;
}

// The rows of a record file as the program reads them, fields joined by ";".
inline QStringList LignesDuFichier(const std::string& sFichier)
{
    QStringList lignes;
    vorlance::BDDParser parser(sFichier);
    for (const std::vector<std::string>& champs : parser.GetBDD())
    {
        QStringList liste;
        for (const std::string& sChamp : champs)
            liste << QString::fromStdString(sChamp);
        lignes << liste.join(';');
    }
    return lignes;
}

// Each administration kind: its faction name, its single instance (created on
// demand) and the destruction of that instance.
struct Genre
{
    const char* sCamp;
    vorlance::IAdministration* (*Instance)();
    void (*Detruire)();
};

inline const std::vector<Genre>& Genres()
{
    static const std::vector<Genre> genres = {
        {"Demon", []() -> vorlance::IAdministration* { return vorlance::AdministrationDemon::GetInstance(); },
         []() { vorlance::AdministrationDemon::DetruireInstance(); }},
        {"Ange", []() -> vorlance::IAdministration* { return vorlance::AdministrationAnge::GetInstance(); },
         []() { vorlance::AdministrationAnge::DetruireInstance(); }},
        {"Viking", []() -> vorlance::IAdministration* { return vorlance::AdministrationViking::GetInstance(); },
         []() { vorlance::AdministrationViking::DetruireInstance(); }},
        {"Grec", []() -> vorlance::IAdministration* { return vorlance::AdministrationGrec::GetInstance(); },
         []() { vorlance::AdministrationGrec::DetruireInstance(); }},
        {"Psi", []() -> vorlance::IAdministration* { return vorlance::AdministrationPsi::GetInstance(); },
         []() { vorlance::AdministrationPsi::DetruireInstance(); }},
        {"Monstre", []() -> vorlance::IAdministration* { return vorlance::AdministrationMonstre::GetInstance(); },
         []() { vorlance::AdministrationMonstre::DetruireInstance(); }},
    };
    return genres;
}

inline vorlance::IAdministration* InstanceDe(const QString& sCamp)
{
    for (const Genre& genre : Genres())
        if (sCamp == QString::fromLatin1(genre.sCamp))
            return genre.Instance();
    return nullptr;
}

inline QStringList AvecNChamps(const QStringList& lignes, int nChamps)
{
    QStringList resultat;
    for (const QString& sLigne : lignes)
        if (sLigne.split(';').size() == nChamps)
            resultat << sLigne;
    return resultat;
}




// The questions asked through Demander, and the answers to give, in order.
// A question with no answer left is one nobody expected: it is counted and
// answered "Annuler", and the test fails in cleanup.
struct Question
{
    QWidget* pParent;
    QString sTitre;
    QString sTexte;
    QMessageBox::StandardButtons boutons;
    QMessageBox::StandardButton defaut;
};

inline std::vector<Question> gvQuestions;
inline std::deque<QMessageBox::StandardButton> gvReponses;
inline int gnQuestionsInattendues = 0;

inline QMessageBox::StandardButton RepondreALaQuestion(QWidget* pParent, const QString& sTitre,
                                                       const QString& sTexte, QMessageBox::StandardButtons boutons,
                                                       QMessageBox::StandardButton defaut)
{
    gvQuestions.push_back({pParent, sTitre, sTexte, boutons, defaut});
    if (gvReponses.empty())
    {
        ++gnQuestionsInattendues;
        return QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton reponse = gvReponses.front();
    gvReponses.pop_front();
    return reponse;
}

// A refused cell is told once the edit is over (a queued call), and the cell
// editor itself commits by a queued call: let both come.
inline void TraiterEvenements()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

const QMessageBox::StandardButtons gBoutonsEnregistrer =
    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;

// Each test program's fixture: a temporary working folder with the pictures,
// the hooks in place, fresh databases before each test.
class BancEditeur
{
public:
    void Installer()
    {
        mpRepertoire = std::make_unique<RepertoireTemporaire>();
        std::filesystem::copy(std::filesystem::path(TALMOR_DONNEES) / "images",
                              std::filesystem::path(mpRepertoire->Chemin()) / "images",
                              std::filesystem::copy_options::recursive);
        mpNotifierAvant = Notifier;
        Notifier = &EnregistrerNotification;
        mpChoisirAvant = ChoisirFichiers;
        ChoisirFichiers = &RepondreAuDialogue;
        mpDemanderAvant = Demander;
        Demander = &RepondreALaQuestion;
    }

    void Preparer()
    {
        TraiterEvenements();
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(mpRepertoire->Chemin()) / "BDD", ec);
        std::filesystem::remove_all(std::filesystem::path(mpRepertoire->Chemin()) / "autres", ec);
        std::filesystem::create_directory(std::filesystem::path(mpRepertoire->Chemin()) / "BDD");
        mpRepertoire->EcrireLignes(gFichiers[Pouvoirs], gPouvoirs);
        mpRepertoire->EcrireLignes(gFichiers[Talents], gTalents);
        mpRepertoire->EcrireLignes(gFichiers[Superieurs], gSuperieurs);
        mpRepertoire->EcrireLignes(gFichiers[SuperieursGen], gSuperieursGen);
        mpRepertoire->EcrireLignes(gFichiers[TypesGen], gTypesGen);
        mpRepertoire->EcrireLignes(gFichiers[Dossiers], gDossiers);
        gvNotifications.clear();
        gvQuestions.clear();
        gvReponses.clear();
        gnQuestionsInattendues = 0;
        gsReponse.clear();
        gnDialogues = 0;
        gpParentDialogue = nullptr;
        gsFiltreDialogue.clear();
    }

    // Called from each test's cleanup: every question was expected and
    // every answer prepared was used.
    void Terminer()
    {
        TraiterEvenements();
        DetruireAdministrations();
        QCOMPARE(gnQuestionsInattendues, 0);
        QCOMPARE(gvReponses.size(), std::size_t(0));
    }

    void Desinstaller()
    {
        Notifier = mpNotifierAvant;
        ChoisirFichiers = mpChoisirAvant;
        Demander = mpDemanderAvant;
        mpRepertoire.reset();
    }

    RepertoireTemporaire& Repertoire()
    {
        return *mpRepertoire;
    }

    // gsReponse is the path of a file autres/autre.dat holding these rows.
    void PreparerAutre(const std::vector<std::string>& lignes)
    {
        mpRepertoire->EcrireLignes("autres/autre.dat", lignes);
        gsReponse = QString::fromStdString(mpRepertoire->Chemin() + "/autres/autre.dat");
    }

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
    FonctionNotification mpNotifierAvant = nullptr;
    FonctionChoisirFichiers mpChoisirAvant = nullptr;
    FonctionDemande mpDemanderAvant = nullptr;
};

// Sets a cell through the table's model, as the cell editor does.
inline bool Editer(const guibdd& editeur, int nLigne, int nColonne, const QString& sTexte)
{
    QAbstractItemModel* pModele = Table(editeur)->model();
    const bool bAccepte = pModele->setData(pModele->index(nLigne, nColonne), sTexte);
    TraiterEvenements();
    return bAccepte;
}

inline QString Cellule(const guibdd& editeur, int nLigne, int nColonne)
{
    QAbstractItemModel* pModele = Table(editeur)->model();
    return pModele->index(nLigne, nColonne).data().toString();
}


#endif
