#include "GUI/ModeleCleRecherche.h"

#include "GUI/CleRecherche.h"

#include <algorithm>

ModeleCleRecherche::ModeleCleRecherche(QObject* pParent) : QIdentityProxyModel(pParent)
{
    // Connected to this model's own signals, from its birth: the keys are in
    // step with the rows before any view or completer told of a change asks
    // for them.
    connect(this, &QAbstractItemModel::rowsInserted, this, &ModeleCleRecherche::LignesAjoutees);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ModeleCleRecherche::LignesRetirees);
    connect(this, &QAbstractItemModel::dataChanged, this, &ModeleCleRecherche::DonneesChangees);
    connect(this, &QAbstractItemModel::rowsMoved, this, &ModeleCleRecherche::OublierTout);
    connect(this, &QAbstractItemModel::modelReset, this, &ModeleCleRecherche::OublierTout);
    connect(this, &QAbstractItemModel::layoutChanged, this, &ModeleCleRecherche::OublierTout);
}

QVariant ModeleCleRecherche::data(const QModelIndex& index, int nRole) const
{
    if (nRole != ROLE_CLE)
        return QIdentityProxyModel::data(index, nRole);
    if (!index.isValid() || index.parent().isValid())
        return QVariant();
    const std::size_t nLigne = static_cast<std::size_t>(index.row());
    if (mvCles.size() <= nLigne)
        mvCles.resize(static_cast<std::size_t>(rowCount()));
    if (nLigne >= mvCles.size())
        return QVariant();
    QString& sCle = mvCles[nLigne];
    if (sCle.isNull())
    {
        // Never null once worked out, even for an empty text.
        sCle = CleRecherche(QIdentityProxyModel::data(index, Qt::DisplayRole).toString());
        if (sCle.isNull())
            sCle = QLatin1String("");
    }
    return sCle;
}

void ModeleCleRecherche::OublierTout()
{
    mvCles.clear();
}

void ModeleCleRecherche::LignesAjoutees(const QModelIndex& parent, int nPremiere, int nDerniere)
{
    if (parent.isValid())
        return;
    // Rows not yet keyed are not held at all: appending costs nothing.
    if (static_cast<std::size_t>(nPremiere) >= mvCles.size())
        return;
    mvCles.insert(mvCles.begin() + nPremiere, static_cast<std::size_t>(nDerniere - nPremiere + 1), QString());
}

void ModeleCleRecherche::LignesRetirees(const QModelIndex& parent, int nPremiere, int nDerniere)
{
    if (parent.isValid() || static_cast<std::size_t>(nPremiere) >= mvCles.size())
        return;
    const std::size_t nFin = std::min(mvCles.size(), static_cast<std::size_t>(nDerniere) + 1);
    mvCles.erase(mvCles.begin() + nPremiere, mvCles.begin() + static_cast<std::ptrdiff_t>(nFin));
}

void ModeleCleRecherche::DonneesChangees(const QModelIndex& haut, const QModelIndex& bas)
{
    if (haut.parent().isValid())
        return;
    for (int nLigne = haut.row(); nLigne <= bas.row() && static_cast<std::size_t>(nLigne) < mvCles.size(); ++nLigne)
        mvCles[static_cast<std::size_t>(nLigne)] = QString();
}
