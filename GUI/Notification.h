#ifndef TALMOR_NOTIFICATION_H
#define TALMOR_NOTIFICATION_H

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

#endif
