#ifndef TALMOR_FILTREBDD_H
#define TALMOR_FILTREBDD_H

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>

// What the editor's table shows of a database: the rows holding the text
// typed in the filter field (in any cell, letter case ignored) and belonging
// to the faction chosen, sorted by the column whose header was clicked:
// numbers by their value, texts in French order. Edits, additions and
// deletions go through it to the row of the file.
class FiltreBDD : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FiltreBDD(QObject* pParent = nullptr);

    // The database shown (IndexBase), for its number and faction columns.
    void SetBase(int nBase);
    // Rows whose cells contain sTexte; empty: every row.
    void SetTexte(const QString& sTexte);
    // Rows of the faction sCamp (ignoring case); gsTousLesCamps: every row;
    // gsSansCamp: the rows of no faction. Databases without a faction column
    // ignore it.
    void SetCamp(const QString& sCamp);

    static const QString gsTousLesCamps;
    static const QString gsSansCamp;

protected:
    bool filterAcceptsRow(int nLigneSource, const QModelIndex& parentSource) const override;
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override;

private:
    int mnBase;
    QString msTexte;
    QString msCamp;
    QCollator mCollateur;
};

#endif
