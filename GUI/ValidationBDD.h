#ifndef TALMOR_VALIDATIONBDD_H
#define TALMOR_VALIDATIONBDD_H

#include <QString>

// What the cells of the game databases may hold. A cell that the readers
// would take for another value (a cost "beaucoup" read as 0, "1,5" read as
// 1), or a name that would cut the dossiers' lists in pieces, is refused by
// the editor before it reaches the file.

// Largest whole number a cell may hold: far above any game value, far below
// what the readers' 32-bit numbers can hold.
const unsigned gnNombreMaximumBDD = 1000000;

// What column nColonne of database nBase (IndexBase) expects, said to the
// user ("un nombre entier de 0 à 1 000 000"), when sTexte does not fit it;
// an empty text when it fits.
QString AttenduPourCellule(int nBase, int nColonne, const QString& sTexte);

// The message for a refused cell: row nLigne (from 1, as the table numbers
// its rows), the column's header, what it expects and the text refused.
QString MessageCelluleRefusee(int nBase, int nLigne, int nColonne, const QString& sTexte);

// Whether the column holds numbers, sorted by their value.
bool ColonneNumerique(int nBase, int nColonne);

#endif
