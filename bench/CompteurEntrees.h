#ifndef TALMOR_BENCH_COMPTEURENTREES_H
#define TALMOR_BENCH_COMPTEURENTREES_H

#include <QMetaObject>

#include <vector>

class QAbstractItemModel;
class QComboBox;

namespace vorlance
{

// Counts the entries of a list that an action writes anew, from construction
// on: each row inserted or removed, and every row of the list after a reset
// or a change of layout, or when the list got another model. An action that
// changed one name should write one entry, not the whole list.
class CompteurEntrees
{
public:
    explicit CompteurEntrees(QComboBox& liste);
    ~CompteurEntrees();
    CompteurEntrees(const CompteurEntrees&) = delete;
    CompteurEntrees& operator=(const CompteurEntrees&) = delete;

    int GetEntreesReecrites() const;

private:
    QComboBox& mListe;
    QAbstractItemModel* mpModele;
    int mnLignes;
    // Resets and layout changes: the whole list was written again.
    int mnRemplissages;
    std::vector<QMetaObject::Connection> mvConnexions;
};

} // namespace vorlance

#endif
