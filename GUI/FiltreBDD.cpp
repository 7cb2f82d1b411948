#include "GUI/FiltreBDD.h"

#include "GUI/BasesBDD.h"
#include "GUI/ValidationBDD.h"

#include <QLocale>

const QString FiltreBDD::gsTousLesCamps = QStringLiteral("Tous les camps");
const QString FiltreBDD::gsSansCamp = QStringLiteral("Sans camp");

FiltreBDD::FiltreBDD(QObject* pParent)
    : QSortFilterProxyModel(pParent), mnBase(-1), msCamp(gsTousLesCamps), mCollateur(QLocale(QLocale::French))
{
    mCollateur.setCaseSensitivity(Qt::CaseInsensitive);
    mCollateur.setNumericMode(true);
}

void FiltreBDD::SetBase(int nBase)
{
    mnBase = nBase;
    invalidate();
}

void FiltreBDD::SetTexte(const QString& sTexte)
{
    msTexte = sTexte;
    invalidateFilter();
}

void FiltreBDD::SetCamp(const QString& sCamp)
{
    msCamp = sCamp;
    invalidateFilter();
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
        const QString sCamp = pSource->index(nLigneSource, nColonneCamp, parentSource).data().toString();
        if (msCamp == gsSansCamp ? !sCamp.isEmpty() : sCamp.compare(msCamp, Qt::CaseInsensitive) != 0)
            return false;
    }
    if (msTexte.isEmpty())
        return true;
    for (int nColonne = 0; nColonne < pSource->columnCount(parentSource); ++nColonne)
        if (pSource->index(nLigneSource, nColonne, parentSource).data().toString().contains(msTexte,
                                                                                            Qt::CaseInsensitive))
            return true;
    return false;
}

bool FiltreBDD::lessThan(const QModelIndex& gauche, const QModelIndex& droite) const
{
    const QString sGauche = gauche.data().toString();
    const QString sDroite = droite.data().toString();
    if (ColonneNumerique(mnBase, gauche.column()))
    {
        // Cells that hold no number (left by an older version) come last.
        bool bGauche = false;
        bool bDroite = false;
        const double fGauche = sGauche.toDouble(&bGauche);
        const double fDroite = sDroite.toDouble(&bDroite);
        if (bGauche != bDroite)
            return bGauche;
        if (bGauche && fGauche != fDroite)
            return fGauche < fDroite;
    }
    return mCollateur.compare(sGauche, sDroite) < 0;
}
