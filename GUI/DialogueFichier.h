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

// The dialogs that ask for a file to write (the exported sheets) go through
// ChoisirFichierAEnregistrer: a save dialog proposing sNomPropose, which asks
// before an existing file is replaced. Returns the path chosen (the filter's
// suffix added when none was typed), or an empty text when cancelled.
typedef QString (*FonctionChoisirFichierAEnregistrer)(QWidget* pParent, const QString& sFiltre,
                                                      const QString& sNomPropose);

// sChemin with "." + sSuffixe added when its file name has no suffix.
QString AvecSuffixe(const QString& sChemin, const QString& sSuffixe);

// The file name a save dialog proposes for a dossier's sheet: its name, "/"
// replaced by "-" (it would name a file in another folder), "fiche" for an
// empty name, then "." + sSuffixe.
QString NomDeFichierPropose(const QString& sNom, const QString& sSuffixe);

QString ChoisirFichierAEnregistrerParFenetre(QWidget* pParent, const QString& sFiltre, const QString& sNomPropose);

// ChoisirFichierAEnregistrerParFenetre unless a test has put another function
// in its place.
extern FonctionChoisirFichierAEnregistrer ChoisirFichierAEnregistrer;

#endif
