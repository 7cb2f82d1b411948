#ifndef TALMOR_DIALOGUEFICHIER_H
#define TALMOR_DIALOGUEFICHIER_H

#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs of the windows (the character-sheet export, the merge of
// a database) go through ChoisirFichiers, so that a test can answer them
// instead of a person.
// Returns the files picked, or an empty list when the dialog is cancelled.
typedef QStringList (*FonctionChoisirFichiers)(QWidget* pParent, const QString& sFiltre);

// The real dialog: modal, empty caption and directory, any file name (one
// that does not exist yet may be typed), the given name filter, no suffix
// added.
QStringList ChoisirFichiersParFenetre(QWidget* pParent, const QString& sFiltre);

// ChoisirFichiersParFenetre unless a test has put another function in its place.
extern FonctionChoisirFichiers ChoisirFichiers;

#endif
