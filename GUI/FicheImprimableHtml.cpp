/*
 * Renders a FicheImprimable as one HTML document for printing. The document has a heading, three
 * boxes of labelled values built by Cadre, a side-by-side talent and power table built by Listes,
 * and the notes. Every piece of model text goes through E before it enters the markup. The STYLE
 * sheet is written into the head, and its class names must stay in step with those the builders
 * emit.
 */
#include "GUI/FicheImprimableHtml.h"

#include "GUI/FicheImprimable.h"

#include <QStringList>

#include <algorithm>

namespace
{

QString E(const QString& sTexte)
{
    // Escapes <, >, & and quotes, so a name such as "Tom & Jerry" cannot break the markup.
    return sTexte.toHtmlEscaped();
}

// A box of labelled values: the labels small above, the values bold below.
QString Cadre(const QString& sTitre, const std::vector<FicheImprimable::Valeur>& vValeurs)
{
    QString sHtml = QStringLiteral("<p class=\"titre\">%1</p>").arg(E(sTitre));
    sHtml += QStringLiteral("<table class=\"cadre\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    // Widths in whole percents that add up to 100: the box spans the page.
    const std::size_t n = vValeurs.size();
    // With no values the loop never runs, so the division by n never happens when n is 0.
    for (std::size_t i = 0; i < n; ++i)
    {
        // Each width is the difference of two floored cumulative percents, so the widths sum to
        // exactly 100. Six values give 16, 17, 17, 16, 17, 17.
        const std::size_t nLargeur = 100 * (i + 1) / n - 100 * i / n;
        sHtml += QStringLiteral("<td class=\"libelle\" width=\"%1%\">%2</td>").arg(nLargeur).arg(E(vValeurs[i].sLibelle));
    }
    sHtml += QStringLiteral("</tr><tr>");
    // The second row keeps the same order, so each value stands under its label.
    for (const FicheImprimable::Valeur& valeur : vValeurs)
        sHtml += QStringLiteral("<td class=\"valeur\">%1</td>").arg(E(valeur.sValeur));
    sHtml += QStringLiteral("</tr></table>");
    return sHtml;
}

QString Cellule(const QString& sTexte)
{
    return QStringLiteral("<td>%1</td>").arg(E(sTexte));
}

// Levels stand in the middle of their column.
QString CelluleNiveau(const QString& sTexte)
{
    return QStringLiteral("<td align=\"center\">%1</td>").arg(E(sTexte));
}

// Talents on the left, powers on the right, one row for the i-th of each: a
// row never splits across two pages, and the two header rows repeat.
QString Listes(const FicheImprimable& fiche)
{
    // Column widths add up to 100: 25+5+10+9+9+2+27+5+8.
    QString sHtml = QStringLiteral(
        "<table class=\"listes\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">"
        "<thead>"
        "<tr><th class=\"section\" colspan=\"5\">Talents</th><th class=\"ecart\"></th>"
        "<th class=\"section\" colspan=\"3\">Pouvoirs</th></tr>"
        "<tr><th width=\"25%\">Nom</th><th style=\"text-align: center\" width=\"5%\">Niv.</th><th width=\"10%\">Caract.</th>"
        "<th width=\"9%\">Générique</th><th width=\"9%\">Type</th><th class=\"ecart\" width=\"2%\"></th>"
        "<th width=\"27%\">Nom</th><th style=\"text-align: center\" width=\"5%\">Niv.</th><th width=\"8%\">Type</th></tr>"
        "</thead>");
    // An empty list says so on its first row.
    const std::size_t nLignes = std::max<std::size_t>({fiche.vTalents.size(), fiche.vPouvoirs.size(), 1});
    // The third value 1 keeps one row when both lists are empty. With 0 talents and 3 powers there
    // are 3 rows, and "Aucun talent" sits on the first.
    for (std::size_t i = 0; i < nLignes; ++i)
    {
        sHtml += QStringLiteral("<tr>");
        if (i < fiche.vTalents.size())
        {
            const FicheImprimable::Talent& talent = fiche.vTalents[i];
            sHtml += Cellule(talent.sNom) + CelluleNiveau(talent.sNiveau) + Cellule(talent.sCaracteristique)
                     + Cellule(talent.sTalentGenerique) + Cellule(talent.sType);
        }
        else if (i == 0)
        {
            sHtml += QStringLiteral("<td colspan=\"5\">Aucun talent</td>");
        }
        else
        {
            // A shorter side is padded with ecart cells so each row keeps nine columns and draws
            // no rule under the missing entries.
            sHtml += QStringLiteral("<td class=\"ecart\" colspan=\"5\"></td>");
        }
        // The gap column separates the two lists; as ecart it has no bottom rule.
        sHtml += QStringLiteral("<td class=\"ecart\"></td>");
        if (i < fiche.vPouvoirs.size())
        {
            const FicheImprimable::Pouvoir& pouvoir = fiche.vPouvoirs[i];
            sHtml += Cellule(pouvoir.sNom) + CelluleNiveau(pouvoir.sNiveau) + Cellule(pouvoir.sType);
        }
        else if (i == 0)
        {
            sHtml += QStringLiteral("<td colspan=\"3\">Aucun pouvoir</td>");
        }
        else
        {
            sHtml += QStringLiteral("<td class=\"ecart\" colspan=\"3\"></td>");
        }
        sHtml += QStringLiteral("</tr>");
    }
    sHtml += QStringLiteral("</table>");
    return sHtml;
}

// The notes line by line; the record file gives each line its own "\n".
QString Notes(const QString& sNotes)
{
    QString sTexte = sNotes;
    // "\r\n" and a lone "\r" both become "\n" first, so split gives one piece per line and no "\r"
    // stays inside a line.
    sTexte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sTexte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Trailing line ends are chopped so the last note is not followed by empty <br/> lines.
    while (sTexte.endsWith(QLatin1Char('\n')))
        sTexte.chop(1);
    QString sHtml = QStringLiteral("<p class=\"titre-notes\">Notes</p>");
    // Notes made only of spaces or line ends count as none.
    if (sTexte.trimmed().isEmpty())
        return sHtml + QStringLiteral("<p class=\"notes\">Aucune note.</p>");
    QStringList vLignes;
    for (const QString& sLigne : sTexte.split(QLatin1Char('\n')))
        vLignes << E(sLigne);
    return sHtml + QStringLiteral("<p class=\"notes\">%1</p>").arg(vLignes.join(QStringLiteral("<br/>")));
}

// Plain ASCII, read with fromLatin1. Its classes are titre, sous-titre, cadre, libelle, valeur,
// listes, section, ecart, titre-notes and notes, as written by Cadre, Listes, Notes and HtmlFiche.
const char* const STYLE =
    "body { color: #000000; }"
    "h1 { font-size: 18pt; font-weight: bold; margin-top: 0px; margin-bottom: 0px; }"
    "p.sous-titre { font-size: 9pt; margin-top: 0px; margin-bottom: 4px; }"
    "p.titre { font-size: 10pt; font-weight: bold; margin-top: 6px; margin-bottom: 2px; }"
    "table.cadre { border-width: 1px; border-style: solid; border-color: #000000; border-collapse: collapse; }"
    "table.cadre td { border-width: 1px; border-style: solid; border-color: #000000; text-align: center; }"
    "td.libelle { font-size: 8pt; }"
    "td.valeur { font-size: 11pt; font-weight: bold; }"
    "table.listes { margin-top: 10px; border-collapse: collapse; }"
    "table.listes td { font-size: 9pt; border-bottom-width: 1px; border-bottom-style: solid; "
    "border-bottom-color: #a0a0a0; }"
    "table.listes th { font-size: 8pt; text-align: left; font-weight: bold; border-bottom-width: 1px; "
    "border-bottom-style: solid; border-bottom-color: #000000; }"
    "th.section { font-size: 10pt; border-bottom-style: none; }"
    "td.ecart, th.ecart { border-bottom-style: none; }"
    "p.titre-notes { font-size: 10pt; font-weight: bold; margin-top: 12px; margin-bottom: 2px; }"
    "p.notes { font-size: 9pt; margin-top: 0px; white-space: pre-wrap; }";

} // namespace

QString HtmlFiche(const FicheImprimable& fiche)
{
    QString sHtml = QStringLiteral("<html><head><meta charset=\"utf-8\"/><style>%1</style></head><body>")
                        .arg(QString::fromLatin1(STYLE));
    sHtml += QStringLiteral("<h1>%1</h1>").arg(E(fiche.sNom));
    sHtml += QStringLiteral("<p class=\"sous-titre\">Fiche de personnage</p>");
    // The numbers are formatted here; ContenuFiche keeps grade, power and PA as integers.
    sHtml += Cadre(QStringLiteral("Identité"),
                   {{QStringLiteral("Faction"), fiche.sFaction},
                    {QStringLiteral("Supérieur"), fiche.sSuperieur},
                    {QStringLiteral("Grade"), QString::number(fiche.nGrade)},
                    {QStringLiteral("Puissance"), QString::number(fiche.nPuissance)},
                    {QStringLiteral("PA"), QString::number(fiche.nPA)},
                    {QStringLiteral("PA secondaires"), QString::number(fiche.nPASecondaire)}});
    sHtml += Cadre(QStringLiteral("Caractéristiques"), fiche.vCaracteristiques);
    sHtml += Cadre(QStringLiteral("Points et seuils"), fiche.vPoints);
    sHtml += Listes(fiche);
    sHtml += Notes(fiche.sNotes);
    sHtml += QStringLiteral("</body></html>");
    return sHtml;
}
