/*
 * Sorts the rows of another file into those to add to a database and those left out, then words
 * the report for the user. CalculerFusion checks each row in turn: its field count, then its name
 * (the first field) against the rule of the database's first column, then its key columns against
 * the current file. BilanFusion turns the four lists into lines, each naming at most five rows.
 */
#include "GUI/FusionBDD.h"

#include "GUI/BasesBDD.h"
#include "GUI/TexteUtf8.h"
#include "GUI/ValidationBDD.h"
#include "recordfiles/BDDParser.h"

#include <QStringList>

namespace
{

// How many names a line of the report shows.
const std::size_t gnNomsMontres = 5;

// "2 lignes déjà présentes : « A », « B »." with the first names, "…" after.
QString Ligne(const std::vector<std::string>& noms, const QString& sUne, const QString& sPlusieurs)
{
    QStringList liste;
    // For 7 names, 5 are listed here and ", …" is added below, while the count still says 7.
    for (std::size_t i = 0; i < noms.size() && i < gnNomsMontres; ++i)
        liste << (noms[i].empty() ? QStringLiteral("(sans nom)")
                                  : QStringLiteral("« ") + Texte(noms[i]) + QStringLiteral(" »"));
    // Callers pass only non-empty lists, so the singular is chosen for exactly one name.
    QString sLigne = QString::number(noms.size()) + QLatin1Char(' ') + (noms.size() == 1 ? sUne : sPlusieurs) +
                     QStringLiteral(" : ") + liste.join(QStringLiteral(", "));
    if (noms.size() > gnNomsMontres)
        sLigne += QStringLiteral(", …");
    return sLigne + QLatin1Char('.');
}

} // namespace

ResultatFusion CalculerFusion(vorlance::BDDParser& courant, const std::vector<std::vector<std::string>>& autres,
                              int nBase)
{
    ResultatFusion resultat;
    // nBase must index BasesBDD; it is not checked here.
    const DescriptionBase& base = BasesBDD()[static_cast<std::size_t>(nBase)];
    std::vector<int> cles = base.vCles;
    for (const std::vector<std::string>& valeurs : autres)
    {
        // A row with no field is reported under an empty name, shown as "(sans nom)".
        const std::string sNom = valeurs.empty() ? std::string() : valeurs.front();
        // Tested first: the key columns below index valeurs, which needs the full field count.
        if (valeurs.size() != base.vEntetes.size())
        {
            resultat.vMauvaisNombre.push_back(sNom);
            continue;
        }
        // An empty answer from AttenduPourCellule means the name is accepted for column 0.
        if (!AttenduPourCellule(nBase, 0, Texte(sNom)).isEmpty())
        {
            resultat.vNomsRefuses.push_back(sNom);
            continue;
        }
        std::vector<std::string> cle;
        for (int nColonne : cles)
            cle.push_back(valeurs[static_cast<std::size_t>(nColonne)]);
        // Only the key columns are compared: a row that differs elsewhere still counts as present.
        if (courant.FindLineValues(cle, cles))
            resultat.vDejaPresentes.push_back(sNom);
        else
            resultat.vAjoutees.push_back(valeurs);
    }
    return resultat;
}

QString BilanFusion(const ResultatFusion& resultat, int nBase)
{
    const DescriptionBase& base = BasesBDD()[static_cast<std::size_t>(nBase)];
    // The database's sentence follows the count directly, with no space added.
    QString sBilan = QString::number(resultat.vAjoutees.size()) + QString::fromUtf8(base.sBilan);
    if (!resultat.vDejaPresentes.empty())
        sBilan += QLatin1Char('\n') + Ligne(resultat.vDejaPresentes, QStringLiteral("ligne déjà présente"),
                                            QStringLiteral("lignes déjà présentes"));
    if (!resultat.vMauvaisNombre.empty())
        sBilan += QLatin1Char('\n') +
                  Ligne(resultat.vMauvaisNombre,
                        QStringLiteral("ligne écartée, qui n'a pas les %1 champs de la base").arg(base.vEntetes.size()),
                        QStringLiteral("lignes écartées, qui n'ont pas les %1 champs de la base")
                            .arg(base.vEntetes.size()));
    if (!resultat.vNomsRefuses.empty())
    {
        // Each database has its own name rule, so the reason shown depends on nBase.
        const QString sRaison = nBase == BasePouvoirs  ? QStringLiteral("vide, ou avec « , », « : » ou « | »")
                                : nBase == BaseTalents ? QStringLiteral("vide, ou avec « , » ou « : »")
                                                       : QStringLiteral("vide");
        sBilan += QLatin1Char('\n') + Ligne(resultat.vNomsRefuses,
                                            QStringLiteral("ligne écartée pour son nom (%1)").arg(sRaison),
                                            QStringLiteral("lignes écartées pour leur nom (%1)").arg(sRaison));
    }
    return sBilan;
}
