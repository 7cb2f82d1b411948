#ifndef TALMOR_RACCOURCISADMINISTRATION_H
#define TALMOR_RACCOURCISADMINISTRATION_H

class QWidget;

// The keyboard of the administration window, for a game master who keeps
// hands on the keys, and the search in its long lists. Finds the window's
// widgets by their names and installs:
// - the search by any part of a name (see RechercheNom) on the dossier list
//   and on the talent and power catalogue lists;
// - Ctrl+S: "Enregistrer les dossiers"; Ctrl+E: "Exporter la fiche" (in a
//   text field of a desktop where Ctrl+E goes to the end of the line, the
//   field keeps that key);
// - Ctrl+N: to the new dossier's name, where Enter clicks "Nouveau";
// - Ctrl+F: to the dossier list's search, its text selected;
// - Suppr: "Supprimer" of the dossier list (which asks first), except where
//   Suppr has a meaning of its own: in a field being typed into (line, text,
//   number, editable list) it deletes a character, and in a table it would
//   mean the row, so it does nothing there;
// - Alt+letter on the buttons, the letters distinct among the buttons shown
//   together (the header's and one tab's), kept after a change of language;
// - the placeholders of the two name fields and tooltips naming the keys.
// A shortcut clicks its button, so it goes exactly where a click goes, and
// does nothing while the button is disabled. Widgets missing from the window
// are passed over. Installing twice changes nothing.
void InstallerRechercheEtRaccourcis(QWidget& fenetre);

#endif
