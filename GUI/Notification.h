#ifndef TALMOR_NOTIFICATION_H
#define TALMOR_NOTIFICATION_H

#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the windows goes through Notifier, so that a test can
// replace it and record the calls instead of blocking on a modal box.
typedef void (*FonctionNotification)(QWidget* pParent, const QString& sTitre, const QString& sTexte);

// The real box: QMessageBox::information with one Ok button and no default
// button.
void NotifierParBoite(QWidget* pParent, const QString& sTitre, const QString& sTexte);

// NotifierParBoite unless a test has put another function in its place.
extern FonctionNotification Notifier;

// The title of the boxes that tell the game master what became of an act of
// his (a save, an export, a sheet, a refused entry).
QString TitreNotification();

// Every question to the user (delete? save before quitting?) goes through
// Demander, for the same reason: a test answers it, and a question nobody
// expected fails the test. Returns the button chosen; Escape or closing the
// box gives the Escape button Qt picks (Non, Annuler).
typedef QMessageBox::StandardButton (*FonctionDemande)(QWidget* pParent, const QString& sTitre,
                                                       const QString& sTexte, QMessageBox::StandardButtons boutons,
                                                       QMessageBox::StandardButton boutonParDefaut);

// The real box: QMessageBox::question.
QMessageBox::StandardButton DemanderParBoite(QWidget* pParent, const QString& sTitre, const QString& sTexte,
                                             QMessageBox::StandardButtons boutons,
                                             QMessageBox::StandardButton boutonParDefaut);

// DemanderParBoite unless a test has put another function in its place.
extern FonctionDemande Demander;

#endif
