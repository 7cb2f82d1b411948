/*
 * One pass over the decomposed text builds the key character by character, dropping marks and
 * rewriting a few characters, then case is folded once at the end.
 */
#include "GUI/CleRecherche.h"

#include <QChar>

QString CleRecherche(const QString& sTexte)
{
    // NFD splits a precomposed "é" into "e" plus a combining acute, which the category test below
    // then drops.
    const QString sDecompose = sTexte.normalized(QString::NormalizationForm_D);
    QString sCle;
    sCle.reserve(sDecompose.size());
    for (const QChar c : sDecompose)
    {
        switch (c.category())
        {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            continue;
        default:
            break;
        }
        switch (c.unicode())
        {
        case 0x0152: // Œ
        case 0x0153: // œ
            sCle += QLatin1String("oe");
            break;
        case 0x00C6: // Æ
        case 0x00E6: // æ
            sCle += QLatin1String("ae");
            break;
        case 0x2019: // ’
        case 0x2018: // ‘
            sCle += QLatin1Char('\'');
            break;
        default:
            sCle += c;
            break;
        }
    }
    return sCle.toCaseFolded();
}
