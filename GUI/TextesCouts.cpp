/*
 * Formats the cost sentences of the talent and power details; the talent text adds " à ce dossier"
 * only when bDossier is true.
 */
#include "GUI/TextesCouts.h"

QString TexteCoutTalent(bool bSecondaire, bool bDossier)
{
    const QString sQui = bDossier ? QString::fromUtf8(" à ce dossier") : QString();
    if (bSecondaire)
        return QString::fromUtf8("Un rang coûte 1 PA secondaire%1 (1 PA donne 2 PA secondaires).").arg(sQui);
    return QString::fromUtf8("Un rang coûte 1 PA%1.").arg(sQui);
}

QString TexteCoutPouvoir(unsigned nCoutPA)
{
    return QString::fromUtf8("Le coût en PA se paie par demi-niveau : %1 PA pour chaque 0,5 de niveau.").arg(nCoutPA);
}
