#include "GUI/ChooseAdmin.h"

#include "GUI/Administrations.h"
#include "GUI/CurseurOccupe.h"
#include "GUI/GUIAdministration.h"
#include "GUI/GestionErreurs.h"
#include "GUI/ImageDeFond.h"
#include "GUI/QuestionsFenetre.h"
#include "GUI/guibdd.h"
#include "ui_chooseadmin.h"

#include <QCloseEvent>
#include <QEvent>

ChooseAdmin::ChooseAdmin()
    : QWidget(nullptr),
      ui(new Ui_ChooseAdmin),
      mpFenetreAdministration(nullptr),
      mpEditeurBDD(nullptr),
      mbSortieAcceptee(false)
{
    ui->setupUi(this);
    setFixedSize(270, 424);
    AppliquerImageDeFond(*this, QStringLiteral("images/bible_pernak_talmor.jpg"));
    mpFenetreAdministration = new GUIAdministration();
}

ChooseAdmin::~ChooseAdmin()
{
    delete ui;
    delete mpFenetreAdministration;
    delete mpEditeurBDD;
}

void ChooseAdmin::Open()
{
    ExecuterAvecNotification(this, QStringLiteral("Erreur"), [this]() {
        vorlance::IAdministration* pAdministration = nullptr;
        {
            // The first opening of a faction reads all its dossiers; a
            // failure's box comes once the cursor is back.
            CurseurOccupe curseur;
            pAdministration = AdministrationChoisie(ui->comboBox->currentIndex());
        }
        if (!pAdministration)
            return;
        mpFenetreAdministration->SetAdministration(pAdministration);
        mpFenetreAdministration->show();
    });
}

void ChooseAdmin::ModifierBDD()
{
    ExecuterAvecNotification(this, QStringLiteral("Erreur"), [this]() {
        delete mpEditeurBDD;
        // Cleared first so that a failed construction leaves no dangling editor.
        mpEditeurBDD = nullptr;
        mpEditeurBDD = new guibdd(mpFenetreAdministration);
        mpEditeurBDD->show();
    });
}

void ChooseAdmin::Quitter()
{
    if (!AccepterSortie(this, AdministrationsExistantes()))
        return;
    mbSortieAcceptee = true;
    // The chooser is still shown: closing the administration window first
    // asks nothing more.
    mpFenetreAdministration->close();
    if (!close())
        mbSortieAcceptee = false;
}

void ChooseAdmin::closeEvent(QCloseEvent* pEvenement)
{
    if (!mbSortieAcceptee && FermetureRefusee(this))
    {
        pEvenement->ignore();
        return;
    }
    QWidget::closeEvent(pEvenement);
}

void ChooseAdmin::changeEvent(QEvent* pEvenement)
{
    QWidget::changeEvent(pEvenement);
    if (pEvenement->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi(this);
        // A new language starts the list over at its first entry.
        ui->comboBox->setCurrentIndex(0);
    }
}

vorlance::IAdministration* ChooseAdmin::AdministrationChoisie(int nIndex)
{
    return AdministrationDuChoix(nIndex);
}
