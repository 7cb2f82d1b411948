#include "GUI/FiltreBDD.h"

#include "GUI/BasesBDD.h"
#include "GUI/ModeleBDD.h"
#include "GUI/TexteUtf8.h"
#include "GUI/ValidationBDD.h"

#include <QLocale>

#include <algorithm>
#include <string_view>

const QString FiltreBDD::gsTousLesCamps = QStringLiteral("Tous les camps");
const QString FiltreBDD::gsSansCamp = QStringLiteral("Sans camp");

namespace
{

bool EstAscii(std::string_view sOctets)
{
    return std::all_of(sOctets.begin(), sOctets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char MinusculeAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// sTexte in lower case when it is plain ASCII; empty otherwise. For ASCII,
// ignoring the letter case this way is exactly what QString does.
std::string MinusculesAscii(const QString& sTexte)
{
    const std::string sOctets = Octets(sTexte);
    if (!EstAscii(sOctets))
        return std::string();
    std::string sMinuscules(sOctets);
    std::transform(sMinuscules.begin(), sMinuscules.end(), sMinuscules.begin(), MinusculeAscii);
    return sMinuscules;
}

// Whether the cell may be searched byte by byte for an ASCII text, letter
// case ignored, with the result QString would give: in UTF-8 an ASCII
// character is never part of another, and only "ſ", "K" (Kelvin) and "İ"
// match ASCII letters once the case is ignored.
bool CherchableEnOctets(std::string_view sCellule)
{
    for (std::size_t n = 0; n < sCellule.size(); ++n)
    {
        const unsigned char c = static_cast<unsigned char>(sCellule[n]);
        if (c < 0xC4)
            continue;
        const std::string_view sSuite = sCellule.substr(n);
        if (sSuite.substr(0, 2) == "\xC5\xBF" || sSuite.substr(0, 3) == "\xE2\x84\xAA" ||
            sSuite.substr(0, 2) == "\xC4\xB0")
            return false;
    }
    return true;
}

bool ContientAscii(std::string_view sCellule, const std::string& sCherche)
{
    return std::search(sCellule.begin(), sCellule.end(), sCherche.begin(), sCherche.end(), [](char a, char b) {
               return MinusculeAscii(a) == b;
           }) != sCellule.end();
}

bool EgalAscii(std::string_view sCellule, const std::string& sCherche)
{
    return sCellule.size() == sCherche.size() &&
           std::equal(sCellule.begin(), sCellule.end(), sCherche.begin(),
                      [](char a, char b) { return MinusculeAscii(a) == b; });
}

} // namespace

FiltreBDD::FiltreBDD(QObject* pParent)
    : QSortFilterProxyModel(pParent),
      mnBase(-1),
      msCamp(gsTousLesCamps),
      msCampAscii(MinusculesAscii(gsTousLesCamps)),
      mCollateur(QLocale(QLocale::French)),
      mnColonneCles(-1)
{
    mCollateur.setCaseSensitivity(Qt::CaseInsensitive);
    mCollateur.setNumericMode(true);
}

void FiltreBDD::SetBase(int nBase)
{
    mnBase = nBase;
    OublierCles();
    invalidate();
}

void FiltreBDD::SetTexte(const QString& sTexte)
{
    msTexte = sTexte;
    msTexteAscii = MinusculesAscii(sTexte);
    // Filtered anew and sorted again at once: a change that hides or shows
    // thousands of rows scattered through a sorted table would otherwise be
    // told to the view one stretch of rows at a time.
    invalidate();
}

void FiltreBDD::SetCamp(const QString& sCamp)
{
    msCamp = sCamp;
    msCampAscii = MinusculesAscii(sCamp);
    // As for the text.
    invalidate();
}

void FiltreBDD::setSourceModel(QAbstractItemModel* pSource)
{
    OublierCles();
    if (pSource != sourceModel())
    {
        for (const QMetaObject::Connection& connexion : mvConnexions)
            disconnect(connexion);
        mvConnexions.clear();
        // Connected before the proxy's own handlers, which compare the rows
        // that changed: their keys must be forgotten first.
        if (pSource)
        {
            mvConnexions.push_back(connect(pSource, &QAbstractItemModel::dataChanged, this,
                                           [this](const QModelIndex& hautGauche, const QModelIndex& basDroite) {
                                               OublierCles(hautGauche.row(), basDroite.row());
                                           }));
            const auto oublier = [this]() { OublierCles(); };
            mvConnexions.push_back(connect(pSource, &QAbstractItemModel::rowsInserted, this, oublier));
            mvConnexions.push_back(connect(pSource, &QAbstractItemModel::rowsRemoved, this, oublier));
            mvConnexions.push_back(connect(pSource, &QAbstractItemModel::rowsMoved, this, oublier));
            mvConnexions.push_back(connect(pSource, &QAbstractItemModel::modelReset, this, oublier));
            mvConnexions.push_back(connect(pSource, &QAbstractItemModel::layoutChanged, this, oublier));
        }
    }
    QSortFilterProxyModel::setSourceModel(pSource);
}

void FiltreBDD::sort(int nColonne, Qt::SortOrder ordre)
{
    if (nColonne != mnColonneCles)
        OublierCles();
    QSortFilterProxyModel::sort(nColonne, ordre);
}

void FiltreBDD::OublierCles()
{
    std::vector<CleTri>().swap(mvCles);
    mnColonneCles = -1;
}

void FiltreBDD::OublierCles(int nPremiere, int nDerniere)
{
    for (int nLigne = std::max(nPremiere, 0); nLigne <= nDerniere && nLigne < static_cast<int>(mvCles.size());
         ++nLigne)
        mvCles[static_cast<std::size_t>(nLigne)] = CleTri();
}

const FiltreBDD::CleTri& FiltreBDD::Cle(const QModelIndex& index) const
{
    const QAbstractItemModel* pSource = sourceModel();
    const std::size_t nLignes = pSource ? static_cast<std::size_t>(pSource->rowCount()) : 0;
    if (index.column() != mnColonneCles || mvCles.size() != nLignes)
    {
        mvCles.assign(nLignes, CleTri());
        mnColonneCles = index.column();
    }
    CleTri& cle = mvCles[static_cast<std::size_t>(index.row())];
    if (!cle.bPrete)
    {
        const QString sTexte = index.data().toString();
        cle.bVide = sTexte.isEmpty();
        if (ColonneNumerique(mnBase, index.column()))
            cle.fNombre = sTexte.toDouble(&cle.bNombre);
        cle.cle = mCollateur.sortKey(sTexte);
        cle.bPrete = true;
    }
    return cle;
}

bool FiltreBDD::CelluleContient(int nLigne, int nColonne, const QModelIndex& parentSource) const
{
    const ModeleBDD* pModele = qobject_cast<const ModeleBDD*>(sourceModel());
    if (pModele && !msTexteAscii.empty())
    {
        const std::string_view sCellule = pModele->Champ(nLigne, nColonne);
        if (CherchableEnOctets(sCellule))
            return ContientAscii(sCellule, msTexteAscii);
    }
    return sourceModel()
        ->index(nLigne, nColonne, parentSource)
        .data()
        .toString()
        .contains(msTexte, Qt::CaseInsensitive);
}

bool FiltreBDD::filterAcceptsRow(int nLigneSource, const QModelIndex& parentSource) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (!pSource)
        return false;
    const int nColonneCamp = mnBase >= 0 && mnBase < static_cast<int>(BasesBDD().size())
                                 ? BasesBDD()[static_cast<std::size_t>(mnBase)].nColonneCamp
                                 : -1;
    if (nColonneCamp >= 0 && msCamp != gsTousLesCamps)
    {
        const ModeleBDD* pModele = qobject_cast<const ModeleBDD*>(pSource);
        const std::string_view sOctets =
            pModele ? pModele->Champ(nLigneSource, nColonneCamp) : std::string_view();
        bool bAccepte = false;
        if (pModele && msCamp == gsSansCamp)
            bAccepte = sOctets.empty();
        else if (pModele && !msCampAscii.empty() && EstAscii(sOctets))
            bAccepte = EgalAscii(sOctets, msCampAscii);
        else
        {
            const QString sCamp = pSource->index(nLigneSource, nColonneCamp, parentSource).data().toString();
            bAccepte = msCamp == gsSansCamp ? sCamp.isEmpty() : sCamp.compare(msCamp, Qt::CaseInsensitive) == 0;
        }
        if (!bAccepte)
            return false;
    }
    if (msTexte.isEmpty())
        return true;
    for (int nColonne = 0; nColonne < pSource->columnCount(parentSource); ++nColonne)
        if (CelluleContient(nLigneSource, nColonne, parentSource))
            return true;
    return false;
}

bool FiltreBDD::lessThan(const QModelIndex& gauche, const QModelIndex& droite) const
{
    // Both keys are made before either is read: making one may renew the
    // table of keys.
    Cle(gauche);
    const CleTri& cleDroite = Cle(droite);
    const CleTri& cleGauche = Cle(gauche);
    if (ColonneNumerique(mnBase, gauche.column()))
    {
        // Cells that hold no number (left by an older version) come last.
        if (cleGauche.bNombre != cleDroite.bNombre)
            return cleGauche.bNombre;
        if (cleGauche.bNombre && cleGauche.fNombre != cleDroite.fNombre)
            return cleGauche.fNombre < cleDroite.fNombre;
    }
    // An empty text comes first, as the collator has it.
    if (cleGauche.bVide || cleDroite.bVide)
        return cleGauche.bVide && !cleDroite.bVide;
    return cleGauche.cle->compare(*cleDroite.cle) < 0;
}
