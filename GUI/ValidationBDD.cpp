/*
 * Checks cells of the game databases against the kind of value their column holds. GenreColonne
 * finds that kind in a fixed table indexed by base and column. AttenduPourCellule switches on it,
 * calls the matching Est… helper and returns the French sentence of what is expected, or an empty
 * string when the text fits. MessageCelluleRefusee wraps that sentence with the row, the column's
 * header and the refused text. ColonneNumerique reads the same table to tell which columns hold
 * numbers.
 */
#include "GUI/ValidationBDD.h"

#include "GUI/BasesBDD.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

// What a column holds.
enum Genre
{
    Libre,
    Nom,
    NomTalent,
    NomPouvoir,
    Entier,
    // Like Entier, but an empty cell also passes.
    EntierOuVide,
    // Checked like Entier: the cell holds a whole count of half levels, not a decimal.
    DemiNiveaux,
    Reel,
    Camp,
    // An empty cell also passes; the refusal message calls it "pour tous".
    CampOuVide,
    Caracteristique,
    TypeTalent,
    TypePouvoir,
    // "Talents:" or "Pouvoirs:" followed by name, number pairs, as EstListeDossier reads them.
    ListeTalentsDossier,
    ListePouvoirsDossier,
    // "Nom:nombre" entries whose names must be among the six characteristics and whose numbers may
    // be negative.
    ListeCaracteristiques,
    ListeTalents
};

Genre GenreColonne(int nBase, int nColonne)
{
    // Rows follow the base index nBase in the order Pouvoirs, Talents, Superieurs, SuperieursGen,
    // TypesGen, Dossiers, and each row holds one Genre per column; reordering a row or the rows
    // changes which check every cell gets.
    static const std::vector<std::vector<Genre>> genres = {
        // Pouvoirs
        {NomPouvoir, Entier, Libre, EntierOuVide, Entier, Libre, CampOuVide, TypePouvoir, Libre},
        // Talents
        {NomTalent, Caracteristique, TypeTalent, Libre, Libre, Libre, Libre},
        // Superieurs
        {Nom, CampOuVide},
        // SuperieursGen
        {Nom, Camp, ListeCaracteristiques, ListeTalents, ListeTalents, Libre, Entier},
        // TypesGen
        {Nom, Camp, ListeCaracteristiques, ListeTalents, ListeTalents, Libre, Libre},
        // Dossiers
        {Nom, Entier, Entier, Entier, Camp, Reel, Libre, Entier, DemiNiveaux, DemiNiveaux, DemiNiveaux, DemiNiveaux,
         DemiNiveaux, DemiNiveaux, Entier, ListeTalentsDossier, ListePouvoirsDossier, Libre},
    };
    // A base or column outside the table is Libre: AttenduPourCellule then accepts any text and
    // ColonneNumerique answers false.
    if (nBase < 0 || nBase >= static_cast<int>(genres.size()))
        return Libre;
    const std::vector<Genre>& colonnes = genres[static_cast<std::size_t>(nBase)];
    if (nColonne < 0 || nColonne >= static_cast<int>(colonnes.size()))
        return Libre;
    return colonnes[static_cast<std::size_t>(nColonne)];
}

const QStringList& Caracteristiques()
{
    // contains is case-sensitive by default, so "force" is refused where camps and talent types
    // ignore case.
    static const QStringList noms({"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"});
    return noms;
}

QString Camps()
{
    QStringList camps;
    for (const char* sCamp : CampsBDD())
        camps << QString::fromLatin1(sCamp);
    // For messages only, as the camps joined with ", ".
    return camps.join(QStringLiteral(", "));
}

// Equal to one of the texts, letter case ignored (the readers ignore it).
bool ParmiSansCasse(const QString& sTexte, const QStringList& textes)
{
    for (const QString& sAutre : textes)
        if (sTexte.compare(sAutre, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool EstCamp(const QString& sTexte)
{
    // Same test as ParmiSansCasse, against the camps of CampsBDD read as Latin-1.
    for (const char* sCamp : CampsBDD())
        if (sTexte.compare(QString::fromLatin1(sCamp), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Digits only, at most gnNombreMaximumBDD; with bSigne a leading "-" too.
bool EstEntier(const QString& sTexte, bool bSigne = false)
{
    // With bSigne, "-12" is checked as "12"; "-" alone leaves an empty text and is refused, and
    // "+5" is refused since "+" is not a digit.
    QString sChiffres = sTexte;
    if (bSigne && sChiffres.startsWith(QLatin1Char('-')))
        sChiffres.remove(0, 1);
    // Seven digits are enough for 1000000, so longer texts are refused before conversion; leading
    // zeros pass ("0012" counts as 12).
    if (sChiffres.isEmpty() || sChiffres.size() > 7)
        return false;
    for (const QChar c : sChiffres)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // Only the magnitude is bounded: with bSigne, "-1000000" passes as well.
    return sChiffres.toUInt() <= gnNombreMaximumBDD;
}

// The threshold modifier is read as a C number: a point before the decimals.
bool EstReel(const QString& sTexte)
{
    // Up to seven integer digits and six decimals: "-1.5" and "2" match, while "1,5", ".5", "1."
    // and "+2" do not.
    static const QRegularExpression reel(QStringLiteral("^-?[0-9]{1,7}(\\.[0-9]{1,6})?$"));
    return reel.match(sTexte).hasMatch();
}

// "Talents:" (or "Pouvoirs:") then name, number pairs separated by ",".
bool EstListeDossier(const QString& sTexte, const QString& sMarqueur)
{
    // An empty cell stands for no list at all.
    if (sTexte.isEmpty())
        return true;
    const QString sDebut = sMarqueur + QLatin1Char(':');
    // The marker is compared ignoring case, so "talents:" is accepted.
    if (!sTexte.startsWith(sDebut, Qt::CaseInsensitive))
        return false;
    const QString sPaires = sTexte.mid(sDebut.size());
    // A marker with nothing after it is an empty list.
    if (sPaires.isEmpty())
        return true;
    // A second ":" would be a second marker or a name holding ":", and is refused.
    if (sPaires.contains(QLatin1Char(':')))
        return false;
    // "Vigilance,2,Danse,1" gives four pieces read as two pairs; "Vigilance,2,Danse" gives three
    // and fails the parity test below.
    const QStringList pieces = sPaires.split(QLatin1Char(','));
    if (pieces.size() % 2 != 0)
        return false;
    for (int i = 0; i < pieces.size(); i += 2)
        if (pieces[i].isEmpty() || !EstEntier(pieces[i + 1]))
            return false;
    return true;
}

// Entries "Nom:nombre" separated by ","; the characteristics' numbers may be
// negative (a lowering) and their names are the six of the game; a talent
// without a number is only added.
bool EstListeGeneration(const QString& sTexte, bool bCaracteristiques)
{
    if (sTexte.isEmpty())
        return true;
    // A trailing comma, as in "Force:2,", yields an empty last entry that the empty-name test
    // refuses.
    for (const QString& sEntree : sTexte.split(QLatin1Char(',')))
    {
        const QStringList parties = sEntree.split(QLatin1Char(':'));
        // "A:1:2" splits into three parts and is refused.
        if (parties[0].isEmpty() || parties.size() > 2)
            return false;
        // One part (no number) is refused for characteristics and allowed for talents; two parts
        // check the number, signed only for characteristics, so "Agilite:-1" passes and
        // "Vigilance:-1" does not.
        if (parties.size() == 1 ? bCaracteristiques : !EstEntier(parties[1], bCaracteristiques))
            return false;
        // Exact case, as in Caracteristiques.
        if (bCaracteristiques && !Caracteristiques().contains(parties[0]))
            return false;
    }
    return true;
}

QString AttenduNombre()
{
    return QStringLiteral("un nombre entier de 0 à 1 000 000 est attendu");
}

} // namespace

// Every Genre has its own case returning either an empty string or the expected form; the
// fits-or-explains convention lets callers test isEmpty.
QString AttenduPourCellule(int nBase, int nColonne, const QString& sTexte)
{
    switch (GenreColonne(nBase, nColonne))
    {
    case Libre:
        return QString();
    case Nom:
        return sTexte.isEmpty() ? QStringLiteral("un nom est attendu") : QString();
    case NomTalent:
        // An empty name is refused too, not only one holding a separator.
        if (sTexte.isEmpty() || sTexte.contains(QLatin1Char(',')) || sTexte.contains(QLatin1Char(':')))
            return QStringLiteral("un nom sans « , » ni « : » est attendu (ces signes découpent les listes de "
                                  "talents des dossiers)");
        return QString();
    case NomPouvoir:
        if (sTexte.isEmpty() || sTexte.contains(QLatin1Char(',')) || sTexte.contains(QLatin1Char(':')) ||
            sTexte.contains(QLatin1Char('|')))
            return QStringLiteral("un nom sans « , » ni « : » ni « | » est attendu (ces signes découpent les listes "
                                  "de pouvoirs des dossiers)");
        return QString();
    case Entier:
        // Unsigned: "-3" is refused, as is any text over 1000000.
        return EstEntier(sTexte) ? QString() : AttenduNombre();
    case EntierOuVide:
        return sTexte.isEmpty() || EstEntier(sTexte)
                   ? QString()
                   : QStringLiteral("un nombre entier de 0 à 1 000 000 (ou rien) est attendu");
    case DemiNiveaux:
        return EstEntier(sTexte) ? QString()
                                 : QStringLiteral("un nombre entier de demi-niveaux de 0 à 1 000 000 est attendu");
    case Reel:
        // The only numeric kind that takes a sign or decimals.
        return EstReel(sTexte) ? QString()
                               : QStringLiteral("un nombre est attendu, avec un point avant les décimales "
                                                "(par exemple 0, 2 ou -1.5)");
    case Camp:
        // The camp list is rebuilt from CampsBDD on each refusal, so it always matches the camps
        // the test uses.
        return EstCamp(sTexte) ? QString() : QStringLiteral("un camp parmi ") + Camps() + QStringLiteral(" est attendu");
    case CampOuVide:
        return sTexte.isEmpty() || EstCamp(sTexte)
                   ? QString()
                   : QStringLiteral("un camp parmi ") + Camps() + QStringLiteral(" (ou rien, pour tous) est attendu");
    case Caracteristique:
        return Caracteristiques().contains(sTexte)
                   ? QString()
                   : QStringLiteral("une caractéristique parmi ") + Caracteristiques().join(QStringLiteral(", ")) +
                         QStringLiteral(" est attendue");
    case TypeTalent:
        return ParmiSansCasse(sTexte, {QStringLiteral("Primaire"), QStringLiteral("Secondaire"), QStringLiteral("Psi")})
                   ? QString()
                   : QStringLiteral("un type parmi Primaire, Secondaire, Psi est attendu");
    case TypePouvoir:
        return ParmiSansCasse(sTexte,
                              {QStringLiteral("Mental"), QStringLiteral("Physique"), QStringLiteral("Spirituel")})
                   ? QString()
                   : QStringLiteral("un type parmi Mental, Physique, Spirituel est attendu (les seuls que la "
                                    "fenêtre des dossiers affiche)");
    case ListeTalentsDossier:
        return EstListeDossier(sTexte, QStringLiteral("Talents"))
                   ? QString()
                   : QStringLiteral("« Talents: » suivi de paires nom,nombre séparées par des virgules est attendu "
                                    "(par exemple « Talents:Vigilance,2,Danse,1 »)");
    case ListePouvoirsDossier:
        return EstListeDossier(sTexte, QStringLiteral("Pouvoirs"))
                   ? QString()
                   : QStringLiteral("« Pouvoirs: » suivi de paires nom,nombre séparées par des virgules est "
                                    "attendu (par exemple « Pouvoirs:Aura,1,Vol,2 »)");
    case ListeCaracteristiques:
        return EstListeGeneration(sTexte, true)
                   ? QString()
                   : QStringLiteral("une liste Nom:nombre séparée par des virgules est attendue, les noms parmi ") +
                         Caracteristiques().join(QStringLiteral(", ")) +
                         QStringLiteral(" (par exemple « Force:2,Agilite:-1 »)");
    case ListeTalents:
        return EstListeGeneration(sTexte, false)
                   ? QString()
                   : QStringLiteral("une liste Nom:nombre séparée par des virgules est attendue, le nombre "
                                    "pouvant manquer (par exemple « Vigilance:2,Danse:1,Chant »)");
    }
    // Reached only for a Genre value outside the enumeration.
    return QString();
}

QString MessageCelluleRefusee(int nBase, int nLigne, int nColonne, const QString& sTexte)
{
    QString sEntete;
    // With a base or column out of range the header stays empty and the message shows « » for it.
    if (nBase >= 0 && nBase < static_cast<int>(BasesBDD().size()))
    {
        const DescriptionBase& base = BasesBDD()[static_cast<std::size_t>(nBase)];
        if (nColonne >= 0 && nColonne < static_cast<int>(base.vEntetes.size()))
            sEntete = QString::fromUtf8(base.vEntetes[static_cast<std::size_t>(nColonne)]);
    }
    const QString sRefuse =
        sTexte.isEmpty() ? QStringLiteral("la cellule est vide") : QStringLiteral("« ") + sTexte + QStringLiteral(" »");
    // The first arg fills %1 with the row; the three-string arg then fills %2, %3 and %4 in order.
    // Row 3, header "Cout", text "beaucoup" gives "Ligne 3, colonne « Cout » : un nombre entier de
    // 0 à 1 000 000 est attendu (« beaucoup »).".
    return QStringLiteral("Ligne %1, colonne « %2 » : %3 (%4).")
        .arg(nLigne)
        .arg(sEntete, AttenduPourCellule(nBase, nColonne, sTexte), sRefuse);
}

bool ColonneNumerique(int nBase, int nColonne)
{
    switch (GenreColonne(nBase, nColonne))
    {
    // The checked numeric kinds; lists, camps and names sort as text.
    case Entier:
    case EntierOuVide:
    case DemiNiveaux:
    case Reel:
        return true;
    default:
        return false;
    }
}
