/*
 * Tells whether the BDD subfolder of a working folder holds any database file and, when it holds
 * none, builds a French warning naming the folder. AvertissementBasesAbsentes does the check and
 * returns an empty string when all is well; SignalerBasesAbsentes runs it on the current directory
 * and passes a non-empty result to Notifier.
 */
#include "GUI/VerificationDonnees.h"

#include "GUI/Notification.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace
{

// Every file the administrations and the database editor read in BDD/.
const QStringList& FichiersBases()
{
    static const QStringList vsFichiers = {
        QStringLiteral("Pouvoirs.dat"), QStringLiteral("Talents.dat"),  QStringLiteral("Superieurs.dat"),
        QStringLiteral("Dossiers.dat"), QStringLiteral("TypesGen.dat"), QStringLiteral("SuperieursGen.dat")};
    return vsFichiers;
}

} // namespace

QString TitreAvertissementBasesAbsentes()
{
    return QStringLiteral("Bases de données introuvables");
}

QString AvertissementBasesAbsentes(const QString& sDossierTravail)
{
    // A relative sDossierTravail is resolved against the current directory before BDD is appended
    // to it.
    const QDir dossierBases(QDir(QFileInfo(sDossierTravail).absoluteFilePath()).absoluteFilePath(QStringLiteral("BDD")));
    // cleanPath removes "." and ".." from the path shown, and the separators become the platform's
    // own.
    const QString sChemin = QDir::toNativeSeparators(QDir::cleanPath(dossierBases.absolutePath()));
    const QString sConseil = QStringLiteral(
        "Les listes de dossiers, de pouvoirs, de talents et de supérieurs resteront vides. "
        "Talmor lit ses bases dans le dossier BDD de son dossier de travail : lancez-le par la "
        "commande talmor une fois installé, ou par scripts/run.sh depuis ses sources.");

    // A missing folder and a folder without any database file get different texts.
    if (!QFileInfo(dossierBases.absolutePath()).isDir())
        return QStringLiteral("Le dossier des bases de données est introuvable :\n%1\n\n%2").arg(sChemin, sConseil);

    for (const QString& sFichier : FichiersBases())
        if (QFileInfo(dossierBases.absoluteFilePath(sFichier)).isFile())
            return QString();

    return QStringLiteral("Le dossier des bases de données ne contient aucune base (%1) :\n%2\n\n%3")
        .arg(FichiersBases().join(QStringLiteral(", ")), sChemin, sConseil);
}

bool SignalerBasesAbsentes(QWidget* pParent)
{
    const QString sAvertissement = AvertissementBasesAbsentes(QDir::currentPath());
    if (sAvertissement.isEmpty())
        return false;
    Notifier(pParent, TitreAvertissementBasesAbsentes(), sAvertissement);
    return true;
}
