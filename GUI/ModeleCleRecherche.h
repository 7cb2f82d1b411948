#ifndef TALMOR_MODELECLERECHERCHE_H
#define TALMOR_MODELECLERECHERCHE_H

#include <QIdentityProxyModel>
#include <QString>

#include <vector>

// A list's model seen through an extra role: ROLE_CLE gives the search key
// (see CleRecherche) of each entry's text, every other role is the list's
// own. The keys are worked out once per entry and kept until that entry
// changes (a change of the source model, which resets this one, forgets
// them all), so that searching a long list again costs no new folding, and
// filling it entry by entry costs one key per entry.
class ModeleCleRecherche : public QIdentityProxyModel
{
public:
    static constexpr int ROLE_CLE = Qt::UserRole + 0x4B1;

    explicit ModeleCleRecherche(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

private:
    void OublierTout();
    void LignesAjoutees(const QModelIndex& parent, int nPremiere, int nDerniere);
    void LignesRetirees(const QModelIndex& parent, int nPremiere, int nDerniere);
    void DonneesChangees(const QModelIndex& haut, const QModelIndex& bas);

    // Key of each top-level row; a null string until it is first asked for.
    mutable std::vector<QString> mvCles;
};

#endif
