#ifndef TALMOR_SAISIESENLECTURESEULE_H
#define TALMOR_SAISIESENLECTURESEULE_H

#include <QString>

#include <string>

class QAbstractSpinBox;

// Boxes of the administration window where nothing can be bought: they show
// the value and say why it cannot be changed there.

// The factions whose grade is worked out from the PA spent (Grec, Monstre,
// Viking): the grade box only shows it.
bool GradeSuitLesPA(const std::string& sFaction);

QString InfoBulleGradeAutomatique();
// A character whose limits are off (every Viking) has PP the rules never buy.
QString InfoBullePPSansAchat();

// Read-only with the tool tip sInfoBulle, or editable without a tool tip.
void BloquerSaisie(QAbstractSpinBox& boite, bool bBloquee, const QString& sInfoBulle);

#endif
