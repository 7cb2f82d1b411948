#ifndef TALMOR_MODELEBDD_H
#define TALMOR_MODELEBDD_H

#include "GUI/LignesCompactes.h"

#include <QAbstractTableModel>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace vorlance
{
class BDDParser;
}

// The rows of one database file as the editor shows them: the fields are kept
// as the file's bytes, one compact string per row, and turned into text only
// when the table asks, so that a file of tens of thousands of dossiers costs
// no object per cell.
//
// Every edit is checked against its column (ValidationBDD): a refused text
// leaves the cell as it was and is announced by ValeurRefusee.
//
// The rows whose field count is not the database's are not records of it:
// they are not shown, but kept as they were read and written back after the
// shown rows, so that a save never loses them.
class ModeleBDD : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeleBDD(QObject* pParent = nullptr);

    // Shows database nBase (IndexBase) under its headers, its rows read from
    // sFichier one at a time (the file is never held whole). Returns 0, or
    // the errno value when the file exists but could not be read: then no
    // row is shown, as for a file that does not exist.
    int Lire(int nBase, const std::string& sFichier);
    // No database: no row, no column.
    void Vider();

    int GetBase() const;
    // The rows of another field count, as read.
    const LignesCompactes& GetLignesEcartees() const;
    // The bytes of a cell, without a copy (valid until the row changes).
    std::string_view Champ(int nLigne, int nColonne) const;
    // Puts in parser, in place of its rows, what the file must hold: the
    // rows shown, then the rows set aside.
    void PlacerLignes(vorlance::BDDParser& parser) const;

    // True after an edit, an added or a removed row, until the next Lire
    // or MarquerEnregistre.
    bool EstModifie() const;
    void MarquerEnregistre();

    // Appends a row "Nouveau" followed by empty cells; returns its index.
    int AjouterLigne();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int nRole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;
    bool removeRows(int nLigne, int nNombre, const QModelIndex& parent = QModelIndex()) override;

signals:
    // A cell edit was refused; sMessage names the row, the column and what
    // it expects.
    void ValeurRefusee(const QString& sMessage);

private:
    int mnBase;
    std::vector<QString> mvEntetes;
    LignesCompactes mLignes;
    LignesCompactes mLignesEcartees;
    bool mbModifie;
};

#endif
