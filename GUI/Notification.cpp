#include "GUI/Notification.h"

#include <QAbstractButton>
#include <QMessageBox>

void NotifierParBoite(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    QMessageBox::information(pParent, sTitre, sTexte, QMessageBox::Ok, QMessageBox::NoButton);
}

FonctionNotification Notifier = &NotifierParBoite;

QString TitreNotification()
{
    return QStringLiteral("Notification de l'Administration");
}

QMessageBox::StandardButton DemanderParBoite(QWidget* pParent, const QString& sTitre, const QString& sTexte,
                                             QMessageBox::StandardButtons boutons,
                                             QMessageBox::StandardButton boutonParDefaut)
{
    QMessageBox boite(QMessageBox::Question, sTitre, sTexte, boutons, pParent);
    boite.setDefaultButton(boutonParDefaut);
    // Qt's own French calls this button "Ne pas tenir compte"; for a
    // question about saving, the game master reads what it does.
    if (QAbstractButton* pIgnorer = boite.button(QMessageBox::Discard))
        pIgnorer->setText(QStringLiteral("Ne pas enregistrer"));
    const int nReponse = boite.exec();
    // Closing the box answers with its Escape button, as QMessageBox::question.
    return boite.clickedButton() ? boite.standardButton(boite.clickedButton())
                                 : static_cast<QMessageBox::StandardButton>(nReponse);
}

FonctionDemande Demander = &DemanderParBoite;
