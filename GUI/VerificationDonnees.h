#ifndef TALMOR_VERIFICATIONDONNEES_H
#define TALMOR_VERIFICATIONDONNEES_H

#include <QString>

class QWidget;

// Talmor reads its databases from BDD/ in the working directory. Started
// from the wrong folder it would show empty lists without a word; these
// functions let the chooser say so once at start.

// The warning for the working folder sDossierTravail: empty when its BDD/
// holds at least one of the database files (Pouvoirs.dat, Talents.dat,
// Superieurs.dat, Dossiers.dat, TypesGen.dat, SuperieursGen.dat); otherwise
// a French text naming the absolute folder looked in.
QString AvertissementBasesAbsentes(const QString& sDossierTravail);

// Title of the warning box.
QString TitreAvertissementBasesAbsentes();

// Shows the warning for the current working directory through Notifier, with
// pParent (the chooser) as parent; nothing when the databases are there.
// Returns true when the warning was shown.
bool SignalerBasesAbsentes(QWidget* pParent);

#endif
