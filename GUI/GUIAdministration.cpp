#include "GUI/GUIAdministration.h"

#include "GUI/ImageDeFond.h"
#include "ui_guiadministration.h"

#include <QEvent>

GUIAdministration::GUIAdministration()
    : QWidget(nullptr),
      ui(new Ui_GUIAdministration),
      mpAdministration(nullptr),
      mpDossierCourant(nullptr),
      mbRafraichissement(false)
{
    ui->setupUi(this);
    setFixedSize(876, 669);
    AppliquerImageDeFond(*this, QStringLiteral("images/talmor.jpg"));
}

GUIAdministration::~GUIAdministration()
{
    delete ui;
}

void GUIAdministration::SetAdministration(vorlance::IAdministration* pAdministration)
{
    mpAdministration = pAdministration;
}

vorlance::IAdministration* GUIAdministration::GetAdministration() const
{
    return mpAdministration;
}

void GUIAdministration::changeEvent(QEvent* pEvenement)
{
    QWidget::changeEvent(pEvenement);
    if (pEvenement->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
