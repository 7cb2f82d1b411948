#include "GUI/guibdd.h"

#include "GUI/Administrations.h"
#include "GUI/BasesBDD.h"
#include "GUI/CurseurOccupe.h"
#include "GUI/DialogueFichier.h"
#include "GUI/FiltreBDD.h"
#include "GUI/FusionBDD.h"
#include "GUI/GUIAdministration.h"
#include "GUI/GestionErreurs.h"
#include "GUI/ImageDeFond.h"
#include "GUI/ModeleBDD.h"
#include "GUI/Notification.h"
#include "GUI/TexteUtf8.h"
#include "administration/IAdministration.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/StringTools.h"
#include "ui_guibdd.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

typedef std::vector<std::vector<std::string>> Lignes;

// What the user is told when a database file could not be written: the
// parser's own sentence, which names the file and the system's reason.
QString MessageEcriture(const vorlance::BDDParser& parser)
{
    if (!parser.GetErreur().empty())
        return Texte(parser.GetErreur());
    return Texte("Impossible d'enregistrer " + parser.GetNomFichier());
}

// What the user is told when the file shown could not be read, in the
// parser's words: such a file is never written over.
QString MessageLecture(const std::string& sFichier, int nErreur)
{
    return Texte("Impossible de lire " + sFichier + " : " + vorlance::BDDParser::DescriptionErreur(nErreur));
}

// "1 ligne de BDD/Talents.dat n'a pas ...", shown under the buttons while
// the database is.
QString MessageLignesEcartees(std::size_t nLignes, const DescriptionBase& base)
{
    const QString sFichier = QString::fromUtf8(base.sFichier);
    const int nChamps = static_cast<int>(base.vEntetes.size());
    if (nLignes == 1)
        return QStringLiteral("1 ligne de %1 n'a pas les %2 champs de la base : elle n'est pas affichée et sera "
                              "conservée telle quelle à l'enregistrement.")
            .arg(sFichier)
            .arg(nChamps);
    return QStringLiteral("%1 lignes de %2 n'ont pas les %3 champs de la base : elles ne sont pas affichées et seront "
                          "conservées telles quelles à l'enregistrement.")
        .arg(nLignes)
        .arg(sFichier)
        .arg(nChamps);
}

const int gnLargeurMinimale = 60;
const int gnLargeurMaximale = 300;

} // namespace

guibdd::guibdd(GUIAdministration* pFenetreAdministration)
    : QWidget(nullptr),
      ui(new Ui_guibdd),
      mnErreurLecture(0),
      mpModelePouvoirs(new ModeleBDD),
      mpModeleTalents(new ModeleBDD),
      mpModeleSuperieurs(new ModeleBDD),
      mpModeleSuperieursGen(new ModeleBDD),
      mpModeleTypesGen(new ModeleBDD),
      mpModeleDossiers(new ModeleBDD),
      mpModeleCourant(nullptr),
      mpFenetreAdministration(nullptr),
      mpFiltre(new FiltreBDD),
      mnBaseAffichee(0)
{
    ui->setupUi(this);
    // Rows as tall as their text: more of the database in sight.
    ui->tableBDD->verticalHeader()->setDefaultSectionSize(ui->tableBDD->fontMetrics().height() + 6);
    // Column widths are fitted to the rows in sight and a hundred more, not
    // to every row: measuring 10 000 dossiers took most of a second.
    ui->tableBDD->horizontalHeader()->setResizeContentsPrecision(100);
    setFixedSize(814, 612);
    AppliquerImageDeFond(*this, QStringLiteral("images/bddimage.jpg"));

    // A refused cell is told once the edit is over, not from inside it: the
    // box would take the focus from the cell editor being closed.
    for (int nBase = 0; nBase < static_cast<int>(BasesBDD().size()); ++nBase)
        connect(
            Modele(nBase), &ModeleBDD::ValeurRefusee, this,
            [this](const QString& sMessage) { Notifier(this, QString::fromUtf8("Valeur refusée"), sMessage); },
            Qt::QueuedConnection);
    connect(ui->lineEditFiltre, &QLineEdit::textChanged, mpFiltre, &FiltreBDD::SetTexte);
    connect(ui->comboBoxCamp, &QComboBox::currentTextChanged, mpFiltre, &FiltreBDD::SetCamp);
    PreparerFiltreCamp(-1);

    // The first item makes it current, which runs ChangeBDD once: "Aucune"
    // loads nothing.
    ui->comboBoxBDD->addItem(QStringLiteral("Aucune"));
    for (const DescriptionBase& base : BasesBDD())
        ui->comboBoxBDD->addItem(QString::fromUtf8(base.sNom));
    mpFenetreAdministration = pFenetreAdministration;
}

guibdd::~guibdd()
{
    // The table must not keep a model that is about to go.
    ui->tableBDD->setModel(nullptr);
    delete ui;
    delete mpFiltre;
    delete mpModelePouvoirs;
    delete mpModeleTalents;
    delete mpModeleSuperieurs;
    delete mpModeleSuperieursGen;
    delete mpModeleTypesGen;
    delete mpModeleDossiers;
}

bool guibdd::ModificationsNonEnregistrees() const
{
    return mpModeleCourant && mpModeleCourant->EstModifie();
}

void guibdd::AjouterLigne()
{
    if (!mpModeleCourant)
        return;
    const int nLigne = mpModeleCourant->AjouterLigne();
    if (nLigne < 0)
        return;
    // The new row must be in sight, whatever the filter.
    QModelIndex index = mpFiltre->mapFromSource(mpModeleCourant->index(nLigne, 0));
    if (!index.isValid())
    {
        ui->lineEditFiltre->clear();
        ui->comboBoxCamp->setCurrentIndex(0);
        index = mpFiltre->mapFromSource(mpModeleCourant->index(nLigne, 0));
    }
    if (index.isValid())
    {
        ui->tableBDD->setCurrentIndex(index);
        ui->tableBDD->scrollTo(index);
    }
}

void guibdd::SupprimerLigne()
{
    if (!mpModeleCourant)
        return;
    const QModelIndex index = mpFiltre->mapToSource(ui->tableBDD->currentIndex());
    if (!index.isValid())
        return;
    mpModeleCourant->removeRow(index.row());
}

void guibdd::Enregistrer()
{
    EcrireTable();
}

void guibdd::ChangeBDD()
{
    if (!QuitterLaTable())
    {
        // The database shown stays, and so does its name in the list.
        QSignalBlocker blocage(ui->comboBoxBDD);
        ui->comboBoxBDD->setCurrentIndex(mnBaseAffichee);
        return;
    }
    ChargerBase();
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

    vorlance::BDDParser autre(Octets(sChemin));
    const QString sRefus = QStringLiteral("Impossible de fusionner.");
    const std::string sTexte = Octets(ui->comboBoxBDD->currentText());
    const int nBase = ChercherBase(sTexte);
    if (nBase < 0)
    {
        if (vorlance::EqualNoCase(sTexte, "Aucune"))
            Notifier(this, sRefus,
                     QStringLiteral("Vous devez selectionner une base de donnee avant de pouvoir fusionner."));
        return;
    }
    const DescriptionBase& base = BasesBDD()[static_cast<std::size_t>(nBase)];
    if (base.vCles.empty())
    {
        Notifier(this, sRefus, QString::fromUtf8(base.sRefus));
        return;
    }
    if (!mpModeleCourant)
        return;
    // An unreadable file is not an empty one: say why nothing can be merged.
    if (autre.LectureEchouee())
    {
        Notifier(this, sRefus, Texte(autre.GetErreur()));
        return;
    }

    const Lignes autres = autre.GetBDD();
    if (autres.empty() || autres.front().size() != base.vEntetes.size())
    {
        Notifier(this, sRefus, QString::fromUtf8(base.sRefus));
        return;
    }
    // The merge shows the file anew: the table's edits are saved or given up
    // first.
    if (!QuitterLaTable())
        return;

    // The file as it now is (the table's edits saved, if they were), in its
    // own order: the rows set aside by the table keep their place. A file
    // that cannot be read is never merged into.
    QString sMessage;
    std::unique_ptr<vorlance::BDDParser> pFichier;
    {
        CurseurOccupe curseur;
        pFichier = ParserPourEcrire(base.sFichier, sMessage);
    }
    if (!pFichier)
    {
        Notifier(this, sRefus, sMessage);
        return;
    }
    const ResultatFusion resultat = CalculerFusion(*pFichier, autres, nBase);
    if (!resultat.vAjoutees.empty())
    {
        const bool bDossiers = nBase == BaseDossiers;
        if (bDossiers && !ConfirmerEcritureDossiers())
            return;
        const std::vector<vorlance::IAdministration*> vOuvertes = AdministrationsExistantes();
        bool bEcrit = false;
        {
            CurseurOccupe curseur;
            for (const std::vector<std::string>& vAjoutee : resultat.vAjoutees)
                pFichier->SetLineValues(pFichier->GetValidLineCount(), vAjoutee);
            bEcrit = pFichier->Write();
            if (!bEcrit)
                sMessage = MessageEcriture(*pFichier);
        }
        // Nothing merged on failure: the table stays as it was.
        if (!bEcrit)
        {
            Notifier(this, sRefus, sMessage);
            return;
        }
        ChargerBase();
        ApresEcriture(bDossiers, vOuvertes, pFichier->GetLignes());
    }
    else
        ChargerBase();

    Notifier(this, QStringLiteral("Fusion terminée."), BilanFusion(resultat, nBase));
}

void guibdd::changeEvent(QEvent* pEvenement)
{
    QWidget::changeEvent(pEvenement);
    if (pEvenement->type() == QEvent::LanguageChange)
    {
        // The form's texts come back; the status line is the editor's own.
        ui->retranslateUi(this);
        AfficherEtat();
    }
}

void guibdd::closeEvent(QCloseEvent* pEvenement)
{
    if (!QuitterLaTable())
    {
        pEvenement->ignore();
        return;
    }
    // Edits given up: the table shows the file again.
    if (ModificationsNonEnregistrees())
        RelireBase();
    pEvenement->accept();
}

ModeleBDD* guibdd::Modele(int nBase) const
{
    switch (nBase)
    {
    case BasePouvoirs:
        return mpModelePouvoirs;
    case BaseTalents:
        return mpModeleTalents;
    case BaseSuperieurs:
        return mpModeleSuperieurs;
    case BaseSuperieursGen:
        return mpModeleSuperieursGen;
    case BaseTypesGen:
        return mpModeleTypesGen;
    case BaseDossiers:
        return mpModeleDossiers;
    default:
        return nullptr;
    }
}

void guibdd::ChargerBase()
{
    CurseurOccupe curseur;
    mnErreurLecture = 0;
    mpModeleCourant = nullptr;
    for (int nBase = 0; nBase < static_cast<int>(BasesBDD().size()); ++nBase)
        Modele(nBase)->Vider();
    mnBaseAffichee = ui->comboBoxBDD->currentIndex();

    const int nBase = ChercherBase(Octets(ui->comboBoxBDD->currentText()));
    PreparerFiltreCamp(nBase);
    mpFiltre->SetBase(nBase);
    ui->labelEtat->clear();
    if (nBase < 0)
        return;

    const DescriptionBase& base = BasesBDD()[static_cast<std::size_t>(nBase)];
    mpModeleCourant = Modele(nBase);
    // Read straight into the table's rows: the editor keeps no other copy of
    // the file.
    mnErreurLecture = mpModeleCourant->Lire(nBase, base.sFichier);
    AttacherModele(mpModeleCourant);
    AjusterColonnes();
    AfficherEtat();
}

void guibdd::RelireBase()
{
    if (!mpModeleCourant)
        return;
    CurseurOccupe curseur;
    const int nBase = mpModeleCourant->GetBase();
    mnErreurLecture = mpModeleCourant->Lire(nBase, BasesBDD()[static_cast<std::size_t>(nBase)].sFichier);
}

void guibdd::AfficherEtat()
{
    if (!mpModeleCourant || mpModeleCourant->GetLignesEcartees().EstVide())
    {
        ui->labelEtat->clear();
        return;
    }
    ui->labelEtat->setText(MessageLignesEcartees(mpModeleCourant->GetLignesEcartees().Taille(),
                                                 BasesBDD()[static_cast<std::size_t>(mpModeleCourant->GetBase())]));
}

void guibdd::AttacherModele(ModeleBDD* pModele)
{
    mpFiltre->setSourceModel(pModele);
    if (ui->tableBDD->model() != mpFiltre)
    {
        QItemSelectionModel* pAncienneSelection = ui->tableBDD->selectionModel();
        ui->tableBDD->setModel(mpFiltre);
        // The view makes a new selection model for each model and leaves the
        // old one to its caller.
        if (pAncienneSelection && pAncienneSelection != ui->tableBDD->selectionModel())
            delete pAncienneSelection;
        // A click on a header sorts; no column is sorted at first.
        ui->tableBDD->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        ui->tableBDD->setSortingEnabled(true);
    }
    // A database is first shown in the file's order.
    ui->tableBDD->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    mpFiltre->sort(-1);
}

void guibdd::AjusterColonnes()
{
    ui->tableBDD->resizeColumnsToContents();
    QHeaderView* pEntete = ui->tableBDD->horizontalHeader();
    for (int nColonne = 0; nColonne < pEntete->count(); ++nColonne)
        pEntete->resizeSection(nColonne,
                               std::clamp(pEntete->sectionSize(nColonne), gnLargeurMinimale, gnLargeurMaximale));
}

bool guibdd::QuitterLaTable()
{
    if (!ModificationsNonEnregistrees())
        return true;
    const DescriptionBase& base = BasesBDD()[static_cast<std::size_t>(mpModeleCourant->GetBase())];
    const QMessageBox::StandardButton reponse =
        Demander(this, QString::fromUtf8("Modifications non enregistrées"),
                 QStringLiteral("La base « %1 » a des modifications non enregistrées. Les enregistrer dans %2 ?")
                     .arg(QString::fromUtf8(base.sNom), QString::fromUtf8(base.sFichier)),
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (reponse == QMessageBox::Save)
        return EcrireTable();
    return reponse == QMessageBox::Discard;
}

bool guibdd::EcrireTable()
{
    if (!mpModeleCourant)
        return true;
    const bool bDossiers = mpModeleCourant->GetBase() == BaseDossiers;
    if (bDossiers && !ConfirmerEcritureDossiers())
        return false;
    const std::vector<vorlance::IAdministration*> vOuvertes = AdministrationsExistantes();

    // The parser holds the rows written until the administrations have
    // taken theirs from them, then goes: the table alone holds the database
    // afterwards.
    bool bEcrit = false;
    QString sMessage;
    std::unique_ptr<vorlance::BDDParser> pFichier;
    {
        CurseurOccupe curseur;
        pFichier = ParserPourEcrire(BasesBDD()[static_cast<std::size_t>(mpModeleCourant->GetBase())].sFichier,
                                    sMessage);
        if (pFichier)
        {
            mpModeleCourant->PlacerLignes(*pFichier);
            bEcrit = pFichier->Write();
            if (!bEcrit)
                sMessage = MessageEcriture(*pFichier);
        }
    }
    // On failure the table keeps the edits for another try.
    if (!bEcrit)
    {
        Notifier(this, QStringLiteral("Impossible d'enregistrer."), sMessage);
        return false;
    }
    mpModeleCourant->MarquerEnregistre();
    ApresEcriture(bDossiers, vOuvertes, pFichier->GetLignes());
    return true;
}

std::unique_ptr<vorlance::BDDParser> guibdd::ParserPourEcrire(const std::string& sFichier, QString& sMessage) const
{
    if (mnErreurLecture != 0)
    {
        sMessage = MessageLecture(sFichier, mnErreurLecture);
        return nullptr;
    }
    // The parser is the one writer that replaces a file safely (temporary
    // file, copy of the previous version, rename). It refuses to write over
    // a file that cannot be read now, whose rows nobody has seen.
    auto pParser = std::make_unique<vorlance::BDDParser>(sFichier);
    if (pParser->LectureEchouee())
    {
        sMessage = MessageEcriture(*pParser);
        return nullptr;
    }
    return pParser;
}

bool guibdd::ConfirmerEcritureDossiers()
{
    QStringList camps;
    for (vorlance::IAdministration* pAdministration : AdministrationsExistantes())
        if (pAdministration->ModificationsNonEnregistrees())
            camps << Texte(pAdministration->GetNom());
    if (camps.isEmpty())
        return true;
    const QString sTexte =
        (camps.size() == 1 ? QStringLiteral("Les dossiers du camp %1 ont des modifications non enregistrées. ")
                           : QStringLiteral("Les dossiers des camps %1 ont des modifications non enregistrées. "))
            .arg(camps.join(QStringLiteral(", "))) +
        QStringLiteral("Écrire BDD/Dossiers.dat les remplacera par le contenu du fichier : ces modifications seront "
                       "perdues. Continuer ?");
    return Demander(this, QString::fromUtf8("Dossiers non enregistrés"), sTexte,
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void guibdd::ApresEcriture(bool bDossiers, const std::vector<vorlance::IAdministration*>& vOuvertes,
                           const Lignes& vLignesEcrites)
{
    // The catalogues of the opened administrations follow the file; one not
    // opened yet reads them when it is (opening it here would read all its
    // dossiers for nothing). After the dossier file, the administrations
    // opened before read their dossiers again: their next "Enregistrer les
    // dossiers" must not write the old ones back.
    ExecuterAvecNotification(this, QStringLiteral("Erreur"), [&]() {
        CurseurOccupe curseur;
        for (vorlance::IAdministration* pAdministration : AdministrationsExistantes())
            pAdministration->ChargerBDD();
        // Each administration takes its own dossiers from the rows just
        // written instead of reading the file again.
        if (bDossiers)
            for (vorlance::IAdministration* pAdministration : vOuvertes)
                pAdministration->RechargerDossiers(vLignesEcrites);
        if (mpFenetreAdministration)
        {
            if (bDossiers)
                mpFenetreAdministration->DossiersRecharges();
            else
                mpFenetreAdministration->InitialiserFenetre();
        }
    });
}

void guibdd::PreparerFiltreCamp(int nBase)
{
    const bool bCamp = nBase >= 0 && nBase < static_cast<int>(BasesBDD().size()) &&
                       BasesBDD()[static_cast<std::size_t>(nBase)].nColonneCamp >= 0;
    if (ui->comboBoxCamp->count() == 0)
    {
        ui->comboBoxCamp->addItem(FiltreBDD::gsTousLesCamps);
        for (const char* sCamp : CampsBDD())
            ui->comboBoxCamp->addItem(QString::fromLatin1(sCamp));
        ui->comboBoxCamp->addItem(FiltreBDD::gsSansCamp);
    }
    if (!bCamp)
        ui->comboBoxCamp->setCurrentIndex(0);
    ui->comboBoxCamp->setEnabled(bCamp);
    ui->labelCamp->setEnabled(bCamp);
}
