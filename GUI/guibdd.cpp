#include "GUI/guibdd.h"

#include "GUI/ImageDeFond.h"
#include "recordfiles/BDDParser.h"
#include "ui_guibdd.h"

#include <QEvent>
#include <QStandardItemModel>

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
      mpFenetreAdministration(pFenetreAdministration)
{
    ui->setupUi(this);
    setFixedSize(814, 612);
    AppliquerImageDeFond(*this, QStringLiteral("images/bddimage.jpg"));
}

guibdd::~guibdd()
{
    delete ui;
    delete mpModelePouvoirs;
    delete mpModeleTalents;
    delete mpModeleSuperieurs;
    delete mpModeleSuperieursGen;
    delete mpModeleTypesGen;
    delete mpModeleDossiers;
    delete mpParser;
}

void guibdd::changeEvent(QEvent* pEvenement)
{
    QWidget::changeEvent(pEvenement);
    if (pEvenement->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
