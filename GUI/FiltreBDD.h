#ifndef TALMOR_FILTREBDD_H
#define TALMOR_FILTREBDD_H

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the editor's table shows of a database: the rows holding the text
// typed in the filter field (in any cell, letter case ignored) and belonging
// to the faction chosen, sorted by the column whose header was clicked:
// numbers by their value, texts in French order. Edits, additions and
// deletions go through it to the row of the file.
//
// Built for tens of thousands of rows: a row's sort key (its number, its
// French collation key) is made once, when first compared, and kept until the
// row changes; the filters read the cells' bytes and turn a cell into text
// only when it or the text sought is not plain ASCII.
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

    void setSourceModel(QAbstractItemModel* pSource) override;
    void sort(int nColonne, Qt::SortOrder ordre = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int nLigneSource, const QModelIndex& parentSource) const override;
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override;

private:
    // What a cell is sorted by.
    struct CleTri
    {
        bool bPrete = false;
        bool bVide = false;
        bool bNombre = false;
        double fNombre = 0.0;
        std::optional<QCollatorSortKey> cle;
    };

    const CleTri& Cle(const QModelIndex& index) const;
    // The keys no longer match the rows (all of them, or rows nPremiere to
    // nDerniere).
    void OublierCles();
    void OublierCles(int nPremiere, int nDerniere);
    // The cell's text holds sTexte (letter case ignored).
    bool CelluleContient(int nLigne, int nColonne, const QModelIndex& parentSource) const;

    int mnBase;
    QString msTexte;
    // msTexte in lower case when it is plain ASCII; empty otherwise.
    std::string msTexteAscii;
    QString msCamp;
    std::string msCampAscii;
    QCollator mCollateur;
    // The sort keys of the rows of the source, by row, for column
    // mnColonneCles.
    mutable std::vector<CleTri> mvCles;
    mutable int mnColonneCles;
    // The connections to the source that forget the keys.
    std::vector<QMetaObject::Connection> mvConnexions;
};

#endif
