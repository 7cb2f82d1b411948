/*
 * Counts the list entries an action rewrites by listening to the combo box's model: insertions and
 * removals add their row counts, resets and layout changes each count as one full rewrite. The
 * destructor cuts every connection, so the lambdas, which capture this, cannot run once the
 * counter is gone.
 */
#include "CompteurEntrees.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QModelIndex>
#include <QObject>

namespace vorlance
{

CompteurEntrees::CompteurEntrees(QComboBox& liste)
    : mListe(liste), mpModele(liste.model()), mnLignes(0), mnRemplissages(0)
{
    if (!mpModele)
        return;
    // Only the top-level rows are entries of the list.
    auto compter = [this](const QModelIndex& parent, int nPremiere, int nDerniere) {
        if (!parent.isValid())
            mnLignes += nDerniere - nPremiere + 1;
    };
    mvConnexions.push_back(QObject::connect(mpModele, &QAbstractItemModel::rowsInserted, compter));
    mvConnexions.push_back(QObject::connect(mpModele, &QAbstractItemModel::rowsRemoved, compter));
    mvConnexions.push_back(QObject::connect(mpModele, &QAbstractItemModel::modelReset, [this]() { ++mnRemplissages; }));
    mvConnexions.push_back(
        QObject::connect(mpModele, &QAbstractItemModel::layoutChanged, [this]() { ++mnRemplissages; }));
}

CompteurEntrees::~CompteurEntrees()
{
    for (const QMetaObject::Connection& connexion : mvConnexions)
        QObject::disconnect(connexion);
}

int CompteurEntrees::GetEntreesReecrites() const
{
    // Signals of the old model say nothing about the new one, so the whole current list counts
    // once as rewritten.
    if (mListe.model() != mpModele)
        return mnLignes + mListe.count();
    // Example: 2 rows inserted, one reset, 50 entries now: 2 + 1 * 50 = 52.
    return mnLignes + mnRemplissages * mListe.count();
}

} // namespace vorlance
