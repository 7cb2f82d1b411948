#include "GUI/guibdd.h"

#include "GUI/DialogueFichier.h"
#include "GUI/GUIAdministration.h"
#include "GUI/GestionErreurs.h"
#include "GUI/ImageDeFond.h"
#include "GUI/Notification.h"
#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/StringTools.h"
#include "ui_guibdd.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

typedef std::vector<std::vector<std::string>> Lignes;

// One game database as the editor shows it, in the order of comboBoxBDD
// (after "Aucune").
struct Base
{
    const char* sNom;
    const char* sFichier;
    std::vector<const char*> vEntetes;
    // Columns that identify a row when merging; empty: no merge.
    std::vector<int> vCles;
    // Merge refusal for a file of another kind, or refusal of any merge.
    const char* sRefus;
    // Follows the number of rows added by a merge.
    const char* sBilan;
};

const std::vector<Base>& Bases()
{
    static const std::vector<Base> bases = {
        {"Pouvoirs",
         "BDD/Pouvoirs.dat",
         {"Nom du pouvoir", "Cout PA", "Superieur cout reduit", "Cout PA reduit", "Cout en PP", "Invariable", "Camp",
          "Type", "Condition"},
         {0, 6},
         "Vous devez selectionner une base de donnee de Pouvoirs pour fusionner dans cette base.",
         " Pouvoirs ont ete ajoute a la base de donnees."},
        {"Talents",
         "BDD/Talents.dat",
         {"Nom du talent", "Caracteristique", "Type", "Principal", "Superieurs", "Invariable", "Generique"},
         {0},
         "Vous devez selectionner une base de donnee de Talents pour fusionner dans cette base.",
         " Talents ont ete ajoute a la base de donnees."},
        {"Superieurs",
         "BDD/Superieurs.dat",
         {"Nom", "Camp"},
         {0, 1},
         "Vous devez selectionner une base de donnee de Superieurs pour fusionner dans cette base.",
         " Suprieurs ont ete ajoute a la base de donnees."},
        {"SuperieursGen",
         "BDD/SuperieursGen.dat",
         {"Nom", "Camp", "Caracteristiques", "Talents primaires", "Talents secondaires", "Pouvoirs", "PP"},
         {},
         "Fusion de base de donnees de generation par superieur non disponible dans cette version.",
         ""},
        {"TypesGen",
         "BDD/TypesGen.dat",
         {"Nom", "Camp", "Caracteristiques", "Talents primaires", "Talents secondaires", "Superieurs", "Pouvoirs"},
         {},
         "Fusion de base de donnees de generation par type non disponible dans cette version.",
         ""},
        {"Dossiers",
         "BDD/Dossiers.dat",
         {"Nom", "PA", "PA Sec", "PA Conv", "Camps", "Resistances", "Superieurs", "Grades", "Force", "Agilite",
          "Perception", "Presence", "Volonte", "Foi", "PP", "Talents", "Pouvoirs", "Notes"},
         {0, 4},
         "Vous devez selectionner une base de donnee de Dossiers pour fusionner dans cette base.",
         " Dossiers ont ete ajoute a la base de donnees."},
    };
    return bases;
}

// Index in Bases() of the database named sTexte, letter case ignored; -1 for
// none ("Aucune").
int ChercherBase(const std::string& sTexte)
{
    const std::vector<Base>& bases = Bases();
    for (std::size_t i = 0; i < bases.size(); ++i)
        if (vorlance::EqualNoCase(sTexte, bases[i].sNom))
            return static_cast<int>(i);
    return -1;
}

std::string VersOctets(const QString& sTexte)
{
    return sTexte.toUtf8().toStdString();
}

QString DepuisOctets(const std::string& sTexte)
{
    return QString::fromUtf8(sTexte.data(), static_cast<qsizetype>(sTexte.size()));
}

// What the user is told when a database file could not be written.
QString MessageEcriture(const vorlance::BDDParser& parser)
{
    std::string sMessage = "Impossible d'enregistrer la base de donnees dans " + parser.GetNomFichier();
    if (!parser.GetErreur().empty())
        sMessage += " : " + parser.GetErreur();
    return DepuisOctets(sMessage);
}

const int gnLargeurMinimale = 60;
const int gnLargeurMaximale = 300;

} // namespace

guibdd::guibdd(GUIAdministration* pFenetreAdministration)
    : QWidget(nullptr),
      ui(new Ui_guibdd),
      mpParser(nullptr),
      mpModelePouvoirs(new QStandardItemModel(0, 9)),
      mpModeleTalents(new QStandardItemModel(0, 7)),
      mpModeleSuperieurs(new QStandardItemModel(0, 2)),
      mpModeleSuperieursGen(new QStandardItemModel(0, 7)),
      mpModeleTypesGen(new QStandardItemModel(0, 7)),
      mpModeleDossiers(new QStandardItemModel(0, 18)),
      mpModeleCourant(nullptr),
      mnColonnes(0),
      mpFenetreAdministration(nullptr)
{
    ui->setupUi(this);
    // Rows as tall as their text: more of the database in sight.
    ui->tableBDD->verticalHeader()->setDefaultSectionSize(ui->tableBDD->fontMetrics().height() + 6);
    setFixedSize(814, 612);
    AppliquerImageDeFond(*this, QStringLiteral("images/bddimage.jpg"));
    // The first item makes it current, which runs ChangeBDD once: "Aucune"
    // loads nothing.
    ui->comboBoxBDD->addItem(QStringLiteral("Aucune"));
    for (const Base& base : Bases())
        ui->comboBoxBDD->addItem(QString::fromUtf8(base.sNom));
    mpFenetreAdministration = pFenetreAdministration;
}

guibdd::~guibdd()
{
    // The table must not keep a model that is about to go.
    ui->tableBDD->setModel(nullptr);
    delete ui;
    delete mpModelePouvoirs;
    delete mpModeleTalents;
    delete mpModeleSuperieurs;
    delete mpModeleSuperieursGen;
    delete mpModeleTypesGen;
    delete mpModeleDossiers;
    // Writes nothing: unsaved edits are lost.
    delete mpParser;
}

void guibdd::AjouterLigne()
{
    if (!mpModeleCourant)
        return;
    QList<QStandardItem*> ligne;
    ligne.append(new QStandardItem(QStringLiteral("Nouveau")));
    for (unsigned i = 1; i < mnColonnes; ++i)
        ligne.append(new QStandardItem(QString()));
    mpModeleCourant->appendRow(ligne);
}

void guibdd::SupprimerLigne()
{
    if (!mpModeleCourant)
        return;
    const QModelIndex index = ui->tableBDD->currentIndex();
    if (!index.isValid())
        return;
    mpModeleCourant->removeRow(index.row());
}

void guibdd::Enregistrer()
{
    if (!mpModeleCourant || mnColonnes == 0 || !mpParser)
        return;

    Lignes lignes;
    lignes.reserve(static_cast<std::size_t>(mpModeleCourant->rowCount()));
    for (int nLigne = 0; nLigne < mpModeleCourant->rowCount(); ++nLigne)
    {
        std::vector<std::string> champs;
        champs.reserve(mnColonnes);
        for (unsigned nColonne = 0; nColonne < mnColonnes; ++nColonne)
            champs.push_back(VersOctets(mpModeleCourant->index(nLigne, static_cast<int>(nColonne)).data().toString()));
        lignes.push_back(champs);
    }

    const Lignes avant = mpParser->GetBDD();
    mpParser->SetBDD(lignes);
    if (!mpParser->Write())
    {
        // The parser keeps the rows of the file as it is on disk, so that a
        // merge still compares with them; the table keeps the edits for
        // another try.
        const QString sMessage = MessageEcriture(*mpParser);
        mpParser->SetBDD(avant);
        Notifier(this, QStringLiteral("Impossible d'enregistrer."), sMessage);
        return;
    }

    // The catalogues follow the file; an administration not opened yet is
    // created now, with all its loading. Dossiers in memory stay as they are.
    ExecuterAvecNotification(this, QStringLiteral("Erreur"), [this]() {
        vorlance::AdministrationDemon::GetInstance()->ChargerBDD();
        vorlance::AdministrationAnge::GetInstance()->ChargerBDD();
        vorlance::AdministrationViking::GetInstance()->ChargerBDD();
        vorlance::AdministrationGrec::GetInstance()->ChargerBDD();
        vorlance::AdministrationPsi::GetInstance()->ChargerBDD();
        vorlance::AdministrationMonstre::GetInstance()->ChargerBDD();
        if (mpFenetreAdministration)
            mpFenetreAdministration->InitialiserFenetre();
    });
}

void guibdd::ChangeBDD()
{
    delete mpParser;
    mpParser = nullptr;
    mpModeleCourant = nullptr;
    mnColonnes = 0;
    for (int nBase = 0; nBase < static_cast<int>(Bases().size()); ++nBase)
        Modele(nBase)->clear();

    const int nBase = ChercherBase(VersOctets(ui->comboBoxBDD->currentText()));
    if (nBase < 0)
        return;

    const Base& base = Bases()[static_cast<std::size_t>(nBase)];
    mpParser = new vorlance::BDDParser(base.sFichier);
    mpModeleCourant = Modele(nBase);
    mnColonnes = static_cast<unsigned>(base.vEntetes.size());
    QStringList entetes;
    for (const char* sEntete : base.vEntetes)
        entetes << QString::fromUtf8(sEntete);
    mpModeleCourant->setHorizontalHeaderLabels(entetes);
    AttacherModele(mpModeleCourant);

    // Rows of another field count are not records of this database.
    for (unsigned nLigne = 0; nLigne < mpParser->GetValidLineCount(); ++nLigne)
    {
        const std::vector<std::string> champs = mpParser->GetLineValues(nLigne);
        if (champs.size() != mnColonnes)
            continue;
        QList<QStandardItem*> ligne;
        for (const std::string& sChamp : champs)
            ligne.append(new QStandardItem(DepuisOctets(sChamp)));
        mpModeleCourant->appendRow(ligne);
    }
    AjusterColonnes();
}

void guibdd::EditerValue()
{
}

void guibdd::Fusionner()
{
    const QStringList fichiers = ChoisirFichiers(this, tr("TALMOR Database (*.dat)"));
    const QString sChemin = fichiers.isEmpty() ? QString() : fichiers.front();
    if (sChemin.isEmpty())
        return;

    vorlance::BDDParser autre(VersOctets(sChemin));
    const QString sRefus = QStringLiteral("Impossible de fusionner.");
    const std::string sTexte = VersOctets(ui->comboBoxBDD->currentText());
    const int nBase = ChercherBase(sTexte);
    if (nBase < 0)
    {
        if (vorlance::EqualNoCase(sTexte, "Aucune"))
            Notifier(this, sRefus,
                     QStringLiteral("Vous devez selectionner une base de donnee avant de pouvoir fusionner."));
        return;
    }
    const Base& base = Bases()[static_cast<std::size_t>(nBase)];
    if (base.vCles.empty())
    {
        Notifier(this, sRefus, QString::fromUtf8(base.sRefus));
        return;
    }
    if (!mpParser)
        return;
    // An unreadable file is not an empty one: say why nothing can be merged.
    if (autre.LectureEchouee())
    {
        Notifier(this, sRefus, DepuisOctets(autre.GetErreur()));
        return;
    }

    const Lignes autres = autre.GetBDD();
    const Lignes avant = mpParser->GetBDD();
    if (autres.empty() || autres.front().size() != base.vEntetes.size())
    {
        Notifier(this, sRefus, QString::fromUtf8(base.sRefus));
        return;
    }

    // Keys are looked up in the file as it was before the merge: two new
    // rows of the same key are both added.
    std::vector<int> cles = base.vCles;
    const std::size_t nChampsMinimum = static_cast<std::size_t>(*std::max_element(cles.begin(), cles.end())) + 1;
    Lignes propres = avant;
    unsigned nAjoutes = 0;
    for (unsigned nLigne = 0; nLigne < autre.GetValidLineCount(); ++nLigne)
    {
        const std::vector<std::string> valeurs = autre.GetLineValues(nLigne);
        if (valeurs.size() < nChampsMinimum)
            continue;
        std::vector<std::string> cle;
        for (int nColonne : cles)
            cle.push_back(valeurs[static_cast<std::size_t>(nColonne)]);
        if (!mpParser->FindLineValues(cle, cles))
        {
            propres.push_back(valeurs);
            ++nAjoutes;
        }
    }

    mpParser->SetBDD(propres);
    if (!mpParser->Write())
    {
        // Nothing merged: the parser and the table stay as they were.
        const QString sMessage = MessageEcriture(*mpParser);
        mpParser->SetBDD(avant);
        Notifier(this, sRefus, sMessage);
        return;
    }

    ChangeBDD();
    Notifier(this, QStringLiteral("Fusion terminée."), QString::number(nAjoutes) + QString::fromUtf8(base.sBilan));
}

void guibdd::changeEvent(QEvent* pEvenement)
{
    QWidget::changeEvent(pEvenement);
    if (pEvenement->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

QStandardItemModel* guibdd::Modele(int nBase) const
{
    switch (nBase)
    {
    case 0:
        return mpModelePouvoirs;
    case 1:
        return mpModeleTalents;
    case 2:
        return mpModeleSuperieurs;
    case 3:
        return mpModeleSuperieursGen;
    case 4:
        return mpModeleTypesGen;
    case 5:
        return mpModeleDossiers;
    default:
        return nullptr;
    }
}

void guibdd::AttacherModele(QStandardItemModel* pModele)
{
    QItemSelectionModel* pAncienneSelection = ui->tableBDD->selectionModel();
    ui->tableBDD->setModel(pModele);
    // The view makes a new selection model for each model and leaves the old
    // one to its caller.
    if (pAncienneSelection && pAncienneSelection != ui->tableBDD->selectionModel())
        delete pAncienneSelection;
}

void guibdd::AjusterColonnes()
{
    ui->tableBDD->resizeColumnsToContents();
    QHeaderView* pEntete = ui->tableBDD->horizontalHeader();
    for (int nColonne = 0; nColonne < pEntete->count(); ++nColonne)
        pEntete->resizeSection(nColonne,
                               std::clamp(pEntete->sectionSize(nColonne), gnLargeurMinimale, gnLargeurMaximale));
}
