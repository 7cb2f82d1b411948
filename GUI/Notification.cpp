#include "GUI/Notification.h"

#include <QMessageBox>

void NotifierParBoite(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    QMessageBox::information(pParent, sTitre, sTexte, QMessageBox::Ok, QMessageBox::NoButton);
}

FonctionNotification Notifier = &NotifierParBoite;

QMessageBox::StandardButton DemanderParBoite(QWidget* pParent, const QString& sTitre, const QString& sTexte,
                                             QMessageBox::StandardButtons boutons,
                                             QMessageBox::StandardButton boutonParDefaut)
{
    return QMessageBox::question(pParent, sTitre, sTexte, boutons, boutonParDefaut);
}

FonctionDemande Demander = &DemanderParBoite;
