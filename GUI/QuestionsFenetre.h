#ifndef TALMOR_QUESTIONSFENETRE_H
#define TALMOR_QUESTIONSFENETRE_H

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace vorlance
{
class IAdministration;
}

// The questions the windows ask before an act that cannot be undone. They go
// through Demander (GUI/Notification.h).

// "Supprimer" erases the dossier from the dossier file at once: asks, naming
// it, with Non as the default. True when the user answered Oui.
bool ConfirmerSuppression(QWidget* pParent, const std::string& sNom);

// The program is about to end. When some of these administrations hold
// changes not yet saved, asks once, naming their factions: "Enregistrer"
// saves them all, "Ne pas enregistrer" drops them, "Annuler" stays. A save
// that fails is shown (with its message) and keeps the program open. True
// when the program may end. Nothing is saved without the user's answer.
bool AccepterSortie(QWidget* pParent, const std::vector<vorlance::IAdministration*>& vAdministrations);

// True when no other window of the program is visible: closing pFenetre
// ends the program.
bool EstDerniereFenetre(const QWidget* pFenetre);

// pFenetre is being closed. When it is the last window, closing it ends the
// program: the user is first asked about the unsaved dossiers of every
// administration opened (AccepterSortie). True when the user chose to stay,
// the window then stays open.
bool FermetureRefusee(QWidget* pFenetre);

#endif
