#ifndef TALMOR_FICHEIMPRIMABLEHTML_H
#define TALMOR_FICHEIMPRIMABLEHTML_H

#include <QString>

struct FicheImprimable;

// The sheet as an HTML document for QTextDocument, laid out for an A4 page
// in black and white: the identity, the characteristics, the points and
// thresholds, then talents and powers side by side (their headings repeat
// at the top of a second page), then the notes. Every text of the dossier is
// escaped.
QString HtmlFiche(const FicheImprimable& fiche);

#endif
