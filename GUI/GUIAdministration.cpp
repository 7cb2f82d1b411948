#include "GUI/GUIAdministration.h"

#include "GUI/CurseurOccupe.h"
#include "GUI/DialogueFichier.h"
#include "GUI/FicheImprimable.h"
#include "GUI/GestionErreurs.h"
#include "GUI/ImageDeFond.h"
#include "GUI/ImpressionFiche.h"
#include "GUI/ListeDossiers.h"
#include "GUI/Notification.h"
#include "GUI/QuestionsFenetre.h"
#include "GUI/RaccourcisAdministration.h"
#include "GUI/SaisiesEnLectureSeule.h"
#include "GUI/StatutFenetre.h"
#include "GUI/TexteUtf8.h"
#include "GUI/TextesCouts.h"
#include "administration/GenerateurPersonnage.h"
#include "administration/IAdministration.h"
#include "model/ICaracteristique.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/StringTools.h"
#include "ui_guiadministration.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace
{

// The notes as a document holds them: the raw text keeps non-breaking
// spaces, which toPlainText() would turn into plain ones.
QString TexteNotes(const QTextDocument& document)
{
    QString sNotes = document.toRawText();
    sNotes.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    sNotes.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return sNotes;
}

// What the editor will hold once sNotes are written into it: it keeps no
// carriage return, so notes holding one never match its text as they are.
QString NotesAffichees(const QString& sNotes)
{
    QTextDocument document;
    document.setPlainText(sNotes);
    return TexteNotes(document);
}

// A list entry keeps the exact bytes of its name beside the text shown, so
// that a name that is not valid UTF-8 still finds its record.
void AjouterEntree(QComboBox& liste, const std::string& sNom)
{
    liste.addItem(Texte(sNom), QByteArray(sNom.data(), static_cast<qsizetype>(sNom.size())));
}

std::string EntreeCourante(const QComboBox& liste)
{
    const QVariant donnee = liste.currentData();
    if (donnee.typeId() == QMetaType::QByteArray)
        return donnee.toByteArray().toStdString();
    return Octets(liste.currentText());
}

QList<QStandardItem*> Ligne(const std::string& sNom, unsigned nRang)
{
    QStandardItem* pNom = new QStandardItem(Texte(sNom));
    pNom->setData(QByteArray(sNom.data(), static_cast<qsizetype>(sNom.size())), Qt::UserRole);
    return {pNom, new QStandardItem(NiveauFiche(nRang))};
}

// Sets the flag for the life of the object and gives it back its former value.
class Rafraichissement
{
public:
    explicit Rafraichissement(bool& bDrapeau) : mbDrapeau(bDrapeau), mbAncien(bDrapeau) { mbDrapeau = true; }
    ~Rafraichissement() { mbDrapeau = mbAncien; }
    Rafraichissement(const Rafraichissement&) = delete;
    Rafraichissement& operator=(const Rafraichissement&) = delete;

private:
    bool& mbDrapeau;
    bool mbAncien;
};

} // namespace

GUIAdministration::GUIAdministration()
    : QWidget(nullptr),
      ui(new Ui_GUIAdministration),
      mpAdministration(nullptr),
      mpDossierCourant(nullptr),
      mpModelePouvoirs(nullptr),
      mpModeleTalents(nullptr),
      mbRafraichissement(false),
      mpDossierDesTables(nullptr),
      mbModificationsVues(false),
      mbAffichageSeul(false)
{
    // The characteristics tab is laid out for its own display font; where that
    // font is missing, the condensed face of the window keeps its labels whole.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans Condensed"));
    ui->setupUi(this);
    // A campaign holds thousands of dossiers: the list must open at once.
    AllegerOuvertureListeDossiers(*ui->comboBoxDossiers);
    setFixedSize(876, 669);
    AppliquerImageDeFond(*this, QStringLiteral("images/talmor.jpg"));

    // The power filters' texts are a few pixels wider than their boxes in
    // the window's font: set a little tighter, they show whole.
    for (QCheckBox* pFiltre : {ui->checkBoxMentaux, ui->checkBoxPhysique, ui->checkBoxSpirituel, ui->checkBoxCondition})
    {
        QFont police = pFiltre->font();
        police.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
        pFiltre->setFont(police);
    }

    mmCaracteristiques["Force"] = ui->doubleSpinBoxForce;
    mmCaracteristiques["Agilite"] = ui->doubleSpinBoxAgilite;
    mmCaracteristiques["Perception"] = ui->doubleSpinBoxPerception;
    mmCaracteristiques["Presence"] = ui->doubleSpinBoxPresence;
    mmCaracteristiques["Volonte"] = ui->doubleSpinBoxVolonte;
    mmCaracteristiques["Foi"] = ui->doubleSpinBoxFoi;

    mpModelePouvoirs = new QStandardItemModel(0, 2);
    mpModeleTalents = new QStandardItemModel(0, 2);
    ui->tablePouvoirs->setModel(mpModelePouvoirs);
    ui->tableTalents->setModel(mpModeleTalents);
    PreparerTables();
    connect(ui->pushButtonImprimer, &QPushButton::clicked, this, &GUIAdministration::ImprimerFichePersonnage);
    InstallerRechercheEtRaccourcis(*this);
}

GUIAdministration::~GUIAdministration()
{
    delete ui;
    delete mpModelePouvoirs;
    delete mpModeleTalents;
}

void GUIAdministration::SetAdministration(vorlance::IAdministration* pAdministration)
{
    {
        // Thousands of list entries, and the comparison of every dossier
        // with the file for the title.
        CurseurOccupe curseur;
        mpAdministration = pAdministration;
        // The dossier shown before belongs to the faction left: none is shown.
        mpDossierCourant = nullptr;
        mbModificationsVues = false;
        InitialiserFenetre();
        AfficherDossier(nullptr);
        AfficherStatut(QString());
    }

    // What the opening of the databases found wrong is said once per faction,
    // not at every return to it.
    if (mpAdministration)
    {
        const std::string sFaction = mpAdministration->GetNom();
        if (std::find(mvFactionsAverties.begin(), mvFactionsAverties.end(), sFaction) == mvFactionsAverties.end())
        {
            mvFactionsAverties.push_back(sFaction);
            QStringList avertissements;
            for (const std::string& sAvertissement : mpAdministration->GetAvertissementsChargement())
                avertissements << Texte(sAvertissement);
            if (!avertissements.isEmpty())
                Notifier(this, QStringLiteral("Avertissement"), avertissements.join(QLatin1Char('\n')));
        }
    }
}

vorlance::IAdministration* GUIAdministration::GetAdministration() const
{
    return mpAdministration;
}

vorlance::IDossier* GUIAdministration::GetDossierCourant() const
{
    return mpDossierCourant;
}

void GUIAdministration::InitialiserFenetre()
{
    // A dossier that is no longer in the administration (deleted elsewhere)
    // must not stay current: its pointer would dangle. Checked first, since
    // the filters below read the current dossier's superior.
    bool bDossierPerdu = false;
    if (mpDossierCourant)
    {
        bDossierPerdu = true;
        if (mpAdministration)
            for (const auto& entree : mpAdministration->GetDossiers())
                if (entree.second == mpDossierCourant)
                    bDossierPerdu = false;
        if (bDossierPerdu)
            mpDossierCourant = nullptr;
    }

    {
        Rafraichissement rafraichissement(mbRafraichissement);
        if (mpAdministration)
            RemplirListeDossiers(*ui->comboBoxDossiers, mpAdministration->GetDossiers(),
                                 mpDossierCourant ? msNomDossierCourant : std::string());
        else
            ui->comboBoxDossiers->clear();
        InitialiserListes();
    }

    if (bDossierPerdu)
        AfficherDossier(nullptr);
}

void GUIAdministration::InitialiserListes()
{
    {
        Rafraichissement rafraichissement(mbRafraichissement);

        ui->comboBoxSuperieurs->clear();
        ui->comboBoxGenType->clear();

        ui->checkBoxMentaux->setChecked(true);
        ui->checkBoxPhysique->setChecked(true);
        ui->checkBoxSpirituel->setChecked(true);
        ui->checkBoxCondition->setChecked(true);
        ui->checkBoxSecondaire->setChecked(true);
        ui->checkBoxPrimaire->setChecked(true);
        ui->checkBoxNoLimit->setChecked(false);

        if (mpAdministration)
        {
            for (const std::string& sSuperieur : mpAdministration->GetSuperieurs())
                AjouterEntree(*ui->comboBoxSuperieurs, sSuperieur);
            AffichageListeTalentFiltre();
            AffichageListePouvoirFiltre();
            ui->checkBoxNoLimit->setChecked(mpAdministration->IsNoLimit());
            RemplirTypesGeneration();
        }
    }
}

void GUIAdministration::AfficherDossier(vorlance::IDossier* pDossier)
{
    {
        Rafraichissement rafraichissement(mbRafraichissement);
        mpDossierCourant = pDossier;
        msNomDossierCourant = pDossier ? pDossier->GetPersonnage()->GetNom() : std::string();

        QString sNotes;
        if (pDossier)
        {
            ui->labelPASecondaireValue->setText(QString::number(pDossier->GetPASecondaire()));
            ui->SpinBoxPA->setValue(pDossier->GetPA());
            ui->spinBoxGrade->setValue(pDossier->GetGrade());
            ui->labelSuperieurActif->setText(Texte(pDossier->GetSuperieur()));
            ui->labelPuissanceValue->setText(QString::number(pDossier->GetPADepenses()));
            sNotes = Texte(pDossier->GetNotes());
        }
        else
        {
            ui->labelPASecondaireValue->setText(QStringLiteral("0"));
            ui->SpinBoxPA->setValue(0);
            ui->spinBoxGrade->setValue(0);
            ui->labelSuperieurActif->setText(QStringLiteral("Aucun"));
            ui->labelPuissanceValue->setText(QStringLiteral("0"));
        }
        // Rewriting the same text would only lose the cursor and the undo list.
        if (TexteNotes(*ui->TextEditNotes->document()) != NotesAffichees(sNotes))
            ui->TextEditNotes->setPlainText(sNotes);
        // The name on show in the list is the dossier "Supprimer" would erase.
        if (pDossier)
            MontrerDansListeDossiers(*ui->comboBoxDossiers, msNomDossierCourant);
    }
    AfficherPersonnage();
    BloquerSaisies();
    MettreAJourTitre();
}

void GUIAdministration::AfficherPersonnage()
{
    Rafraichissement rafraichissement(mbRafraichissement);
    // The rows picked stay picked, by name, while the same dossier is shown:
    // "Augmenter" then acts on the row the user sees.
    const bool bMemeDossier = mpDossierCourant && mpDossierCourant == mpDossierDesTables;
    const std::string sTalentChoisi = bMemeDossier ? NomSelectionne(*ui->tableTalents, *mpModeleTalents) : std::string();
    const std::string sPouvoirChoisi =
        bMemeDossier ? NomSelectionne(*ui->tablePouvoirs, *mpModelePouvoirs) : std::string();
    mpDossierDesTables = mpDossierCourant;
    PreparerTables();

    if (mpDossierCourant)
    {
        const vorlance::IPersonnage* pPersonnage = mpDossierCourant->GetPersonnage();

        for (const auto& entree : pPersonnage->GetPouvoirs())
            if (entree.second)
                mpModelePouvoirs->appendRow(Ligne(entree.second->GetNom(), entree.second->GetRang()));
        for (const auto& entree : pPersonnage->GetTalents())
            if (entree.second)
                mpModeleTalents->appendRow(Ligne(entree.second->GetNom(), entree.second->GetRang()));

        for (const auto& entree : mmCaracteristiques)
        {
            const vorlance::ICaracteristique* pCaracteristique = pPersonnage->ChercherCaracteristique(entree.first);
            entree.second->setValue(pCaracteristique ? pCaracteristique->GetRang() * 0.5 : 0.0);
        }
        ui->spinBoxPP->setValue(pPersonnage->GetLimitesActives() ? static_cast<int>(pPersonnage->GetPP()) : 0);
        ui->labelPFValue->setText(QString::number(pPersonnage->GetPF()));
        ui->labelBLValue->setText(QString::number(pPersonnage->GetBL()));
        ui->labelBGValue->setText(QString::number(pPersonnage->GetBG()));
        ui->labelBFValue->setText(QString::number(pPersonnage->GetBF()));
        ui->labelMSValue->setText(QString::number(pPersonnage->GetMS()));
        Selectionner(*ui->tableTalents, *mpModeleTalents, sTalentChoisi);
        Selectionner(*ui->tablePouvoirs, *mpModelePouvoirs, sPouvoirChoisi);
    }
    else
    {
        for (const auto& entree : mmCaracteristiques)
            entree.second->setValue(2.0);
        ui->spinBoxPP->setValue(0);
        ui->labelPFValue->setText(QStringLiteral("0"));
        ui->labelBLValue->setText(QStringLiteral("0"));
        ui->labelBGValue->setText(QStringLiteral("0"));
        ui->labelBFValue->setText(QStringLiteral("0"));
        ui->labelMSValue->setText(QStringLiteral("0"));
    }
}

void GUIAdministration::DossiersRecharges()
{
    CurseurOccupe curseur;
    // The old pointer must not be compared with the new dossiers: one of them
    // may have been made at the same address.
    mpDossierCourant = nullptr;
    mbModificationsVues = false;
    vorlance::IDossier* pDossier =
        mpAdministration && !msNomDossierCourant.empty() ? mpAdministration->GetDossier(msNomDossierCourant) : nullptr;
    InitialiserFenetre();
    AfficherDossier(pDossier);
}

void GUIAdministration::RetirerPouvoirsHorsCondition()
{
    if (!mpAdministration || !mpDossierCourant)
        return;
    const std::string sDossier = NomDossier();
    const std::vector<std::string> vPouvoirs = mpAdministration->PouvoirsHorsCondition(sDossier);

    QString sMessage = QStringLiteral("Les pouvoirs suivant ne respectent plus les \nconditions d'utilisation et vont "
                                      "etre retires : \n");
    for (const std::string& sPouvoir : vPouvoirs)
    {
        sMessage += Texte(sPouvoir) + QStringLiteral(",");
        mpAdministration->EnleverPouvoir(sDossier, sPouvoir);
    }
    if (!vPouvoirs.empty())
        Notifier(this, TitreNotification(), sMessage);
}

// ---------------------------------------------------------------------------
// Header

void GUIAdministration::OpenDossier()
{
    ExecuterAvecNotification(this, TitreNotification(), [this]() {
        const std::string sNom = EntreeCourante(*ui->comboBoxDossiers);
        if (!sNom.empty() && mpAdministration)
        {
            {
                // Cleared again even when showing the dossier fails.
                Rafraichissement affichageSeul(mbAffichageSeul);
                AfficherDossier(mpAdministration->GetDossier(sNom));
            }
            // The primary/secondary split follows the superior of the
            // dossier now shown.
            FiltrerTalentsPourLeDossier();
        }
        // The details follow the superior of the dossier now shown.
        ChangeTalentSelection();
        ChangePouvoirSelection();
        AfficherStatut(QString());
    });
}

void GUIAdministration::AfficherNouveauDossier(const std::string& sNom, vorlance::IDossier* pDossier)
{
    // One new entry, not a refill of thousands of names.
    {
        Rafraichissement rafraichissement(mbRafraichissement);
        if (pDossier)
            AjouterALaListeDossiers(*ui->comboBoxDossiers, sNom);
    }
    InitialiserListes();
    AfficherDossier(pDossier);
}

void GUIAdministration::CreateDossier()
{
    ExecuterAvecNotification(this, TitreNotification(), [this]() {
        const std::string sNom = Octets(ui->lineEditNouveauNom->text());
        if (sNom.empty() && mpAdministration)
            AfficherStatut(StatutNomNouveauManquant());
        if (!sNom.empty() && mpAdministration)
        {
            mpAdministration->CreateDossier(sNom);
            vorlance::IDossier* pDossier = mpAdministration->GetDossier(sNom);
            if (pDossier)
                pDossier->SetSuperieur(EntreeCourante(*ui->comboBoxSuperieurs));
            AfficherNouveauDossier(sNom, pDossier);
            AfficherStatut(QString());
        }
        ChangeTalentSelection();
        ChangePouvoirSelection();
    });
}

void GUIAdministration::SupprimerDossier()
{
    ExecuterAvecNotification(this, TitreNotification(), [this]() {
        const std::string sNom = EntreeCourante(*ui->comboBoxDossiers);
        if (!sNom.empty() && mpAdministration)
        {
            // The dossier leaves the file at once: nothing goes without a Oui.
            if (!ConfirmerSuppression(this, sNom))
                return;
            // One read and one write of the dossier file; released before
            // any box, which the caller shows once this returns.
            CurseurOccupe curseur;
            const bool bCourant = mpDossierCourant && mpAdministration->GetDossier(sNom) == mpDossierCourant;
            mpAdministration->SupprimerDossier(sNom);
            // Forgotten only once it is really gone: a refused deletion
            // leaves the dossier, still shown and still editable.
            if (bCourant)
                mpDossierCourant = nullptr;
            {
                Rafraichissement rafraichissement(mbRafraichissement);
                if (!mpAdministration->GetDossier(sNom))
                    RetirerDeLaListeDossiers(*ui->comboBoxDossiers, sNom);
                MontrerDansListeDossiers(*ui->comboBoxDossiers, mpDossierCourant ? msNomDossierCourant : std::string());
            }
            InitialiserListes();
            AfficherDossier(mpDossierCourant);
            AfficherStatut(StatutDossierSupprime(sNom));
        }
        else
        {
            InitialiserFenetre();
            AfficherDossier(mpDossierCourant);
        }
        ChangeTalentSelection();
        ChangePouvoirSelection();
    });
}

void GUIAdministration::ChangeGrade()
{
    if (mbRafraichissement)
        return;
    ExecuterAvecNotification(this, TitreNotification(), [this]() {
        if (mpDossierCourant)
            mpDossierCourant->SetGrade(ui->spinBoxGrade->value());
        AfficherDossier(mpDossierCourant);
        AfficherStatut(QString());
    });
}

void GUIAdministration::ChangePA()
{
    if (mbRafraichissement)
        return;
    ExecuterAvecNotification(this, TitreNotification(), [this]() {
        if (mpDossierCourant)
        {
            // Measured from the stored PA: beyond the box's range they show
            // as the bound, and the value typed must still be reached.
            const long long nDifference =
                static_cast<long long>(ui->SpinBoxPA->value()) - mpDossierCourant->GetPA();
            if (nDifference > 0)
                mpDossierCourant->AugmenterPA(static_cast<int>(nDifference));
            else if (nDifference < 0)
                mpDossierCourant->DiminuerPA(static_cast<int>(-nDifference));
        }
        AfficherDossier(mpDossierCourant);
        AfficherStatut(QString());
    });
}

void GUIAdministration::SaveBDDDossiers()
{
    // A save that fails must say so: the dossiers are not on disk.
    const bool bEnregistre = ExecuterAvecNotification(this, TitreNotification(), [this]() {
        if (mpAdministration)
        {
            CurseurOccupe curseur;
            mpAdministration->SaveBDDDossiers();
        }
    });
    // The title compares every dossier with the file just written.
    CurseurOccupe curseur;
    if (bEnregistre && mpAdministration)
    {
        mbModificationsVues = false;
        std::size_t nDossiers = 0;
        for (const auto& entree : mpAdministration->GetDossiers())
            if (entree.second)
                ++nDossiers;
        AfficherStatut(StatutDossiersEnregistres(nDossiers));
    }
    MettreAJourTitre();
}

// ---------------------------------------------------------------------------
// Characteristics tab

void GUIAdministration::ChangeCaracteristique()
{
    if (mbRafraichissement)
        return;
    // Only the box the user touched moves anything: the others may show a
    // bound in place of a value beyond their range.
    QDoubleSpinBox* pTouchee = qobject_cast<QDoubleSpinBox*>(sender());
    AppliquerRegle([this, pTouchee]() {
        for (const auto& entree : mmCaracteristiques)
            if (pTouchee ? entree.second == pTouchee : BoiteModifiee(entree.first, *entree.second))
                AppliquerCaracteristique(entree.first, entree.second);
        RetenirRaisonRefus();
        if (mpDossierCourant)
            RetirerPouvoirsHorsCondition();
    });
}

bool GUIAdministration::BoiteModifiee(const std::string& sNom, const QDoubleSpinBox& boite) const
{
    if (!mpDossierCourant)
        return false;
    const vorlance::ICaracteristique* pCaracteristique =
        mpDossierCourant->GetPersonnage()->ChercherCaracteristique(sNom);
    if (!pCaracteristique)
        return false;
    // What the redraw wrote: the stored value, held within the box's range.
    return boite.value() != qBound(boite.minimum(), pCaracteristique->GetRang() * 0.5, boite.maximum());
}

void GUIAdministration::AppliquerCaracteristique(const std::string& sNom, QDoubleSpinBox* pBoite)
{
    if (!mpDossierCourant || !mpAdministration)
        return;
    const vorlance::ICaracteristique* pCaracteristique =
        mpDossierCourant->GetPersonnage()->ChercherCaracteristique(sNom);
    if (!pCaracteristique)
        return;
    // Measured from the stored value, so that a value typed is reached even
    // when the stored one lies beyond the box's range.
    const unsigned nActuel = pCaracteristique->GetRang();
    const unsigned nCible = static_cast<unsigned>(pBoite->value() * 2 + 0.5);
    if (nActuel < nCible)
        mpAdministration->AugmenterCaracteristique(NomDossier(), nCible - nActuel, sNom);
    else if (nActuel > nCible)
        mpAdministration->DiminuerCaracteristique(NomDossier(), nActuel - nCible, sNom);
}

void GUIAdministration::ChangePP()
{
    if (mbRafraichissement)
        return;
    AppliquerRegle([this]() {
        if (mpDossierCourant && mpAdministration)
        {
            // Measured from the stored PP, whatever the box can show.
            const unsigned nActuel = mpDossierCourant->GetPersonnage()->GetPP();
            const unsigned nValeur = static_cast<unsigned>(ui->spinBoxPP->value());
            if (nValeur > nActuel)
                mpAdministration->AugmenterPP(NomDossier(), nValeur - nActuel);
            else if (nValeur < nActuel)
                mpAdministration->DiminuerPP(NomDossier(), nActuel - nValeur);
            RetenirRaisonRefus();
            RetirerPouvoirsHorsCondition();
        }
    });
}

// ---------------------------------------------------------------------------
// Talents tab

void GUIAdministration::ChangeTalentSelection()
{
    AfficherDetailsTalent(EntreeCourante(*ui->comboBoxListeTalents));
}

void GUIAdministration::AffichageListeTalentFiltre()
{
    ui->comboBoxListeTalents->clear();
    if (!mpAdministration)
        return;
    const std::string sSuperieur = mpDossierCourant ? mpDossierCourant->GetSuperieur() : std::string();
    const vorlance::TableTalents& talents = mpAdministration->GetTalents();
    if (!talents.empty())
        AfficherDetailsTalent(talents.begin()->first);
    const bool bSecondaires = ui->checkBoxSecondaire->isChecked();
    const bool bPrimaires = ui->checkBoxPrimaire->isChecked();
    for (const auto& entree : talents)
    {
        if (!entree.second)
            continue;
        const bool bSecondaire = entree.second->EstSecondaire(sSuperieur);
        if ((bSecondaires && bSecondaire) || (bPrimaires && !bSecondaire))
            AjouterEntree(*ui->comboBoxListeTalents, entree.first);
    }
}

void GUIAdministration::AfficherDetailsTalent(const std::string& sNom)
{
    ui->labelDescriptionTalent->setText(QString());
    if (!mpAdministration)
        return;
    const vorlance::TableTalents& talents = mpAdministration->GetTalents();
    const vorlance::TableTalents::const_iterator it = talents.find(sNom);
    if (it == talents.end() || !it->second)
        return;
    const vorlance::ITalent& talent = *it->second;
    const std::string sSuperieur = mpDossierCourant ? mpDossierCourant->GetSuperieur() : std::string("Aucun");
    ui->labelTypeTalentValue->setText(talent.EstSecondaire(sSuperieur) ? QStringLiteral("Secondaire")
                                                                       : QStringLiteral("Primaire"));
    ui->labelCoutTalent->setText(TexteCoutTalent(talent.EstSecondaire(sSuperieur), mpDossierCourant != nullptr));
    ui->labelTalentGeneriqueValue->setText(talent.EstGenerique() ? QStringLiteral("Oui") : QStringLiteral("Non"));
    if (talent.EstGenerique())
        ui->labelDescriptionTalent->setText(QStringLiteral(
            "Ce talent est generique, \nson niveau ne peut pas depasser\n celui de sa specialisation."));
    const std::string sPrincipal = talent.GetTalentPrincipal();
    ui->labelSpeTalentValue->setText(sPrincipal.empty() ? QStringLiteral("Aucune") : Texte(sPrincipal));
}

void GUIAdministration::AjouterTalent()
{
    if (mbRafraichissement)
        return;
    const std::string sTalent = EntreeCourante(*ui->comboBoxListeTalents);
    AppliquerRegle([this, &sTalent]() {
        if (mpAdministration && mpDossierCourant)
        {
            mpAdministration->AjouterTalent(NomDossier(), sTalent);
            RetenirRaisonRefus();
        }
    });
}

void GUIAdministration::AugmenterTalent()
{
    if (mbRafraichissement)
        return;
    AgirSurLaLigne(*ui->tableTalents, *mpModeleTalents, [this](const std::string& sTalent) {
        if (mpAdministration && mpDossierCourant)
            mpAdministration->AugmenterTalent(NomDossier(), 1, sTalent);
        RetenirRaisonRefus();
    });
}

void GUIAdministration::DiminuerTalent()
{
    if (mbRafraichissement)
        return;
    AgirSurLaLigne(*ui->tableTalents, *mpModeleTalents, [this](const std::string& sTalent) {
        if (mpAdministration && mpDossierCourant)
            mpAdministration->DiminuerTalent(NomDossier(), 1, sTalent);
        RetenirRaisonRefus();
    });
}

void GUIAdministration::EnleverTalent()
{
    if (mbRafraichissement)
        return;
    AgirSurLaLigne(*ui->tableTalents, *mpModeleTalents, [this](const std::string& sTalent) {
        if (mpAdministration && mpDossierCourant)
            mpAdministration->EnleverTalent(NomDossier(), sTalent);
        RetenirRaisonRefus();
        // A power may have needed the talent.
        RetirerPouvoirsHorsCondition();
    });
}

// ---------------------------------------------------------------------------
// Powers tab

void GUIAdministration::ChangePouvoirSelection()
{
    AfficherDetailsPouvoir(EntreeCourante(*ui->comboBoxListePouvoirs));
}

void GUIAdministration::AffichageListePouvoirFiltre()
{
    ui->comboBoxListePouvoirs->clear();
    if (!mpAdministration)
        return;
    const vorlance::TablePouvoirs& pouvoirs = mpAdministration->GetPouvoirs();
    if (!pouvoirs.empty())
        AfficherDetailsPouvoir(pouvoirs.begin()->first);
    const bool bMentaux = ui->checkBoxMentaux->isChecked();
    const bool bPhysiques = ui->checkBoxPhysique->isChecked();
    const bool bSpirituels = ui->checkBoxSpirituel->isChecked();
    const bool bConditionnels = ui->checkBoxCondition->isChecked();
    for (const auto& entree : pouvoirs)
    {
        if (!entree.second)
            continue;
        const std::string sType = entree.second->GetType();
        if ((bMentaux && vorlance::EqualNoCase(sType, "Mental"))
            || (bPhysiques && vorlance::EqualNoCase(sType, "Physique"))
            || (bSpirituels && vorlance::EqualNoCase(sType, "Spirituel"))
            || (bConditionnels && !entree.second->GetCondition().empty()))
            AjouterEntree(*ui->comboBoxListePouvoirs, entree.first);
    }
}

void GUIAdministration::AfficherDetailsPouvoir(const std::string& sNom)
{
    if (!mpAdministration)
        return;
    const vorlance::TablePouvoirs& pouvoirs = mpAdministration->GetPouvoirs();
    const vorlance::TablePouvoirs::const_iterator it = pouvoirs.find(sNom);
    if (it == pouvoirs.end() || !it->second)
        return;
    const vorlance::IPouvoir& pouvoir = *it->second;
    const std::string sSuperieur = mpDossierCourant ? mpDossierCourant->GetSuperieur() : std::string("Aucun");
    ui->labelCoutEnPAValue->setText(QString::number(pouvoir.GetCoutPA(sSuperieur)));
    ui->labelCoutPouvoir->setText(TexteCoutPouvoir(pouvoir.GetCoutPA(sSuperieur)));
    ui->labelCoutEnPPValue->setText(QString::number(pouvoir.GetCoutPP()));
    ui->labelTypePouvoirValue->setText(Texte(pouvoir.GetType()));
    ui->labelConditionValue->setText(Texte(pouvoir.GetCondition()));
}

void GUIAdministration::AjouterPouvoir()
{
    if (mbRafraichissement)
        return;
    const std::string sPouvoir = EntreeCourante(*ui->comboBoxListePouvoirs);
    AppliquerRegle([this, &sPouvoir]() {
        if (mpAdministration && mpDossierCourant)
        {
            mpAdministration->AjouterPouvoir(NomDossier(), sPouvoir);
            RetenirRaisonRefus();
        }
    });
}

void GUIAdministration::AugmenterPouvoir()
{
    if (mbRafraichissement)
        return;
    AgirSurLaLigne(*ui->tablePouvoirs, *mpModelePouvoirs, [this](const std::string& sPouvoir) {
        if (mpAdministration && mpDossierCourant)
            mpAdministration->AugmenterPouvoir(NomDossier(), 1, sPouvoir);
        RetenirRaisonRefus();
    });
}

void GUIAdministration::DiminuerPouvoir()
{
    if (mbRafraichissement)
        return;
    AgirSurLaLigne(*ui->tablePouvoirs, *mpModelePouvoirs, [this](const std::string& sPouvoir) {
        if (mpAdministration && mpDossierCourant)
            mpAdministration->DiminuerPouvoir(NomDossier(), 1, sPouvoir);
        RetenirRaisonRefus();
    });
}

void GUIAdministration::EnleverPouvoir()
{
    if (mbRafraichissement)
        return;
    AgirSurLaLigne(*ui->tablePouvoirs, *mpModelePouvoirs, [this](const std::string& sPouvoir) {
        if (mpAdministration && mpDossierCourant)
            mpAdministration->EnleverPouvoir(NomDossier(), sPouvoir);
        RetenirRaisonRefus();
        // Another power's condition may have named this one.
        RetirerPouvoirsHorsCondition();
    });
}

// ---------------------------------------------------------------------------
// Notes, export, no-limit switch, random generation

void GUIAdministration::UpdateNotesDossier()
{
    // A redraw writes the dossier's own notes into the editor: writing them
    // back could only alter them.
    if (mbRafraichissement || !mpDossierCourant)
        return;
    mpDossierCourant->SetNotes(Octets(TexteNotes(*ui->TextEditNotes->document())));
    // The title marks the change.
    MettreAJourTitre();
}

void GUIAdministration::ExporterPersonnage()
{
    if (!mpDossierCourant)
        return;
    const QString sChoisi = ChoisirFichierAEnregistrer(this, tr("Text files (*.txt)"),
                                                       NomDeFichierPropose(Texte(NomDossier()), QStringLiteral("txt")));
    if (sChoisi.isEmpty())
        return;
    const QString sChemin = AvecSuffixe(sChoisi, QStringLiteral("txt"));
    const QByteArray fichier = QFile::encodeName(sChemin);
    const bool bExporte = ExecuterAvecNotification(this, TitreNotification(), [this, &fichier]() {
        mpDossierCourant->GetPersonnage()->ExporterFiche(fichier.toStdString(), mpDossierCourant->GetSuperieur());
    });
    if (bExporte)
        AfficherStatut(StatutFicheExportee(sChemin));
}

void GUIAdministration::ImprimerFichePersonnage()
{
    if (!mpAdministration || !mpDossierCourant)
        return;
    // Errors are told in their box by ImprimerFiche itself.
    const QString sStatut = ImprimerFiche(this, *mpAdministration, *mpDossierCourant);
    if (!sStatut.isEmpty())
        AfficherStatut(sStatut);
}

void GUIAdministration::ChangedNoLimit()
{
    // A redraw only shows the administration's mode; it must not change it.
    if (mbRafraichissement)
        return;
    if (mpAdministration)
        mpAdministration->SetNoLimit(ui->checkBoxNoLimit->isChecked());
}

void GUIAdministration::GenerationAleatoire()
{
    const std::string sType = EntreeCourante(*ui->comboBoxGenType);
    const std::string sNom = Octets(ui->lineEditGenNom->text());
    if (!mpAdministration)
        return;
    if (sNom.empty())
    {
        AfficherStatut(StatutNomGenereManquant());
        return;
    }
    // A run refused because the name is taken created nothing: the dossier
    // of that name is an older one and must survive the clean-up.
    const bool bExistait = mpAdministration->GetDossier(sNom) != nullptr;

    QString sErreur;
    try
    {
        vorlance::GenerateurPersonnage generateur(mpAdministration->GetNom());
        if (!sType.empty() && !sNom.empty())
        {
            generateur.Generer(sType, sNom);
            vorlance::IDossier* pDossier = mpAdministration->GetDossier(sNom);
            AfficherNouveauDossier(sNom, pDossier);
        }
        // The draw may have left the reason of a rule it tried on the way:
        // it says nothing about this action.
        AfficherStatut(QString());
        return;
    }
    catch (const std::exception& erreur)
    {
        sErreur = QStringLiteral("Erreur lors de la generation aleatoire : \n") + QString::fromUtf8(erreur.what());
    }
    catch (...)
    {
        sErreur = QStringLiteral("Unkown Error");
    }

    // The half-built dossier goes.
    if (!bExistait)
    {
        if (mpDossierCourant && mpAdministration->GetDossier(sNom) == mpDossierCourant)
            mpDossierCourant = nullptr;
        ExecuterAvecNotification(this, TitreNotification(),
                                 [this, &sNom]() { mpAdministration->SupprimerDossier(sNom); });
    }
    Notifier(this, TitreNotification(), sErreur);
}

// ---------------------------------------------------------------------------

void GUIAdministration::changeEvent(QEvent* pEvenement)
{
    QWidget::changeEvent(pEvenement);
    if (pEvenement->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        // The retranslation puts the form's initial texts back into the value
        // labels: show the dossier's values again.
        AfficherDossier(mpDossierCourant);
        // The details as the lists left them: those of the entry picked, or
        // of the catalogue's first entry when the filters empty a list.
        if (ui->comboBoxListeTalents->currentIndex() >= 0)
            ChangeTalentSelection();
        else if (mpAdministration && !mpAdministration->GetTalents().empty())
            AfficherDetailsTalent(mpAdministration->GetTalents().begin()->first);
        if (ui->comboBoxListePouvoirs->currentIndex() >= 0)
            ChangePouvoirSelection();
        else if (mpAdministration && !mpAdministration->GetPouvoirs().empty())
            AfficherDetailsPouvoir(mpAdministration->GetPouvoirs().begin()->first);
    }
}

std::string GUIAdministration::NomDossier() const
{
    return mpDossierCourant->GetPersonnage()->GetNom();
}

void GUIAdministration::PreparerTables()
{
    mpModelePouvoirs->clear();
    mpModelePouvoirs->setColumnCount(2);
    mpModelePouvoirs->setHorizontalHeaderLabels({QStringLiteral("Nom du pouvoir"), QStringLiteral("Rang")});
    ui->tablePouvoirs->setColumnWidth(0, 350);
    ui->tablePouvoirs->setColumnWidth(1, 75);

    mpModeleTalents->clear();
    mpModeleTalents->setColumnCount(2);
    mpModeleTalents->setHorizontalHeaderLabels({QStringLiteral("Nom du talent"), QStringLiteral("Rang")});
    ui->tableTalents->setColumnWidth(0, 350);
    ui->tableTalents->setColumnWidth(1, 90);
}

void GUIAdministration::RemplirTypesGeneration()
{
    vorlance::BDDParser types("BDD/TypesGen.dat");
    const std::string sCamp = mpAdministration->GetNom();
    for (unsigned nLigne = 0; nLigne < types.GetValidLineCount(); ++nLigne)
    {
        const std::vector<std::string> vChamps = types.GetLineValues(nLigne);
        if (vChamps.size() >= 2 && vorlance::EqualNoCase(vChamps[1], sCamp))
            AjouterEntree(*ui->comboBoxGenType, vChamps[0]);
    }
}

void GUIAdministration::AgirSurLaLigne(QTableView& table, const QStandardItemModel& modele,
                                       const std::function<void(const std::string&)>& action)
{
    const int nLigne = table.currentIndex().row();
    if (nLigne < 0)
        return;
    const std::string sNom = NomALaLigne(modele, nLigne);
    AppliquerRegle([&action, &sNom]() { action(sNom); });
}

void GUIAdministration::AppliquerRegle(const std::function<void()>& regle)
{
    msRaisonRefus.clear();
    if (!ExecuterAvecNotification(this, TitreNotification(), regle))
        // After the box: a condition that fails is explained by the clause
        // the administration recorded.
        RetenirRaisonRefus();
    // Also after a box: the rules keep what they did before refusing
    // (converted PA, powers already withdrawn).
    AfficherDossier(mpDossierCourant);
    AfficherStatut(Texte(msRaisonRefus));
}

void GUIAdministration::RetenirRaisonRefus()
{
    msRaisonRefus = mpAdministration ? mpAdministration->GetRaisonRefus() : std::string();
}

void GUIAdministration::AfficherStatut(const QString& sTexte)
{
    ui->labelStatut->setText(sTexte);
    ui->labelStatut->setToolTip(sTexte);
}

void GUIAdministration::MettreAJourTitre()
{
    // The administration compares every dossier with the file to know:
    // once a change was seen it is not asked again at each redraw or
    // keystroke, but only after a save or a reading of the file.
    if (mpAdministration && !mbModificationsVues && !mbAffichageSeul)
        mbModificationsVues = mpAdministration->ModificationsNonEnregistrees();
    setWindowTitle(TitreAdministration(mpAdministration ? mpAdministration->GetNom() : std::string(),
                                       msNomDossierCourant, mbModificationsVues));
}

void GUIAdministration::BloquerSaisies()
{
    const bool bGradeAutomatique = mpAdministration && GradeSuitLesPA(mpAdministration->GetNom());
    BloquerSaisie(*ui->spinBoxGrade, bGradeAutomatique, InfoBulleGradeAutomatique());
    const bool bPPSansAchat = mpDossierCourant && !mpDossierCourant->GetPersonnage()->GetLimitesActives();
    BloquerSaisie(*ui->spinBoxPP, bPPSansAchat, InfoBullePPSansAchat());
}

void GUIAdministration::FiltrerTalentsPourLeDossier()
{
    const std::string sChoisi = EntreeCourante(*ui->comboBoxListeTalents);
    AffichageListeTalentFiltre();
    for (int i = 0; i < ui->comboBoxListeTalents->count(); ++i)
        if (ui->comboBoxListeTalents->itemData(i).toByteArray().toStdString() == sChoisi)
        {
            ui->comboBoxListeTalents->setCurrentIndex(i);
            break;
        }
}

std::string GUIAdministration::NomSelectionne(const QTableView& table, const QStandardItemModel& modele) const
{
    const int nLigne = table.currentIndex().row();
    return nLigne < 0 ? std::string() : NomALaLigne(modele, nLigne);
}

void GUIAdministration::Selectionner(QTableView& table, const QStandardItemModel& modele, const std::string& sNom)
{
    if (sNom.empty())
        return;
    for (int nLigne = 0; nLigne < modele.rowCount(); ++nLigne)
        if (NomALaLigne(modele, nLigne) == sNom)
        {
            table.setCurrentIndex(modele.index(nLigne, 0));
            table.selectRow(nLigne);
            return;
        }
}

void GUIAdministration::closeEvent(QCloseEvent* pEvenement)
{
    // The last window closed ends the program: unsaved dossiers are asked
    // about first.
    if (FermetureRefusee(this))
    {
        pEvenement->ignore();
        return;
    }
    QWidget::closeEvent(pEvenement);
}

std::string GUIAdministration::NomALaLigne(const QStandardItemModel& modele, int nLigne) const
{
    const QStandardItem* pItem = modele.item(nLigne, 0);
    if (!pItem)
        return std::string();
    const QVariant donnee = pItem->data(Qt::UserRole);
    if (donnee.typeId() == QMetaType::QByteArray)
        return donnee.toByteArray().toStdString();
    return Octets(pItem->text());
}
