#ifndef TALMOR_CLERECHERCHE_H
#define TALMOR_CLERECHERCHE_H

#include <QString>

// The form of a name that a search compares: accents dropped (the text is
// decomposed and its combining marks removed), case folded, the "œ" and "æ"
// ligatures written out and the typographic apostrophe made plain. So
// "Aurélien", "AURELIEN" and "aurelien" share one key, and "Cœur" is found
// by "coeur", "D’Arc" by "d'arc".
QString CleRecherche(const QString& sTexte);

#endif
