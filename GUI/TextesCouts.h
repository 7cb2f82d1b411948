#ifndef TALMOR_TEXTESCOUTS_H
#define TALMOR_TEXTESCOUTS_H

#include <QString>

// What a purchase costs, as the talent and power details say it.

// A rank of a talent: 1 PA, or 1 PA secondaire for a talent that is
// secondary for the dossier's superior. bDossier: a dossier is shown.
QString TexteCoutTalent(bool bSecondaire, bool bDossier);

// The PA cost of a power is paid for every half level.
QString TexteCoutPouvoir(unsigned nCoutPA);

#endif
