/*
 * Decides which spin boxes of the administration window are read-only and supplies the French tool
 * tips that say why; BloquerSaisie applies the choice to one box.
 */
#include "GUI/SaisiesEnLectureSeule.h"

#include "recordfiles/StringTools.h"

#include <QAbstractSpinBox>

bool GradeSuitLesPA(const std::string& sFaction)
{
    return vorlance::EqualNoCase(sFaction, "Grec") || vorlance::EqualNoCase(sFaction, "Monstre")
           || vorlance::EqualNoCase(sFaction, "Viking");
}

QString InfoBulleGradeAutomatique()
{
    return QString::fromUtf8("Dans cette administration, le grade suit les PA dépensés : il ne s'achète pas.");
}

QString InfoBullePPSansAchat()
{
    return QString::fromUtf8("Les personnages vikings n'achètent pas de PP.");
}

void BloquerSaisie(QAbstractSpinBox& boite, bool bBloquee, const QString& sInfoBulle)
{
    boite.setReadOnly(bBloquee);
    // An editable box gets an empty tip, so a tip left from an earlier blocking does not stay.
    boite.setToolTip(bBloquee ? sInfoBulle : QString());
}
