#ifndef TALMOR_GUIBDD_H
#define TALMOR_GUIBDD_H

#include <QWidget>

class GUIAdministration;
class QEvent;
class QStandardItemModel;
class Ui_guibdd;

namespace vorlance
{
class BDDParser;
}

// The database editor: one game database at a time as a table of text cells,
// written back to its file on demand; another file of the same kind can be
// merged into it. Application-modal while shown.
class guibdd : public QWidget
{
    Q_OBJECT

public:
    // pFenetreAdministration: the administration window whose lists follow a
    // saved database; not owned, may be null.
    explicit guibdd(GUIAdministration* pFenetreAdministration);
    ~guibdd() override;

public slots:
    // Appends a row "Nouveau" followed by empty cells. Nothing is written.
    void AjouterLigne();
    // Removes the row of the table's current index. Nothing is written.
    void SupprimerLigne();
    // Writes the table to the database file, then makes every administration
    // reload its catalogues and the administration window refill its lists.
    void Enregistrer();
    // Shows the database named by comboBoxBDD, as read from its file.
    void ChangeBDD();
    // Connected to nothing: cells are edited in place.
    void EditerValue();
    // Adds to the database shown the rows of a chosen file whose key it does
    // not hold yet, writes the file and shows it again.
    void Fusionner();

protected:
    void changeEvent(QEvent* pEvenement) override;

private:
    // The model of database nBase (0 Pouvoirs ... 5 Dossiers).
    QStandardItemModel* Modele(int nBase) const;
    // Shows pModele in the table, releasing the selection model of the one
    // shown before.
    void AttacherModele(QStandardItemModel* pModele);
    // Column widths that fit the texts, within bounds, so that long lists do
    // not push the other columns out of sight.
    void AjusterColonnes();

    Ui_guibdd* ui;
    // Parser of the file shown; null when none. Owned.
    vorlance::BDDParser* mpParser;
    // One model per database, in the order of comboBoxBDD. Owned.
    QStandardItemModel* mpModelePouvoirs;
    QStandardItemModel* mpModeleTalents;
    QStandardItemModel* mpModeleSuperieurs;
    QStandardItemModel* mpModeleSuperieursGen;
    QStandardItemModel* mpModeleTypesGen;
    QStandardItemModel* mpModeleDossiers;
    // One of the six, or null when no database is shown.
    QStandardItemModel* mpModeleCourant;
    // Field count of the database shown; 0 when none.
    unsigned mnColonnes;
    GUIAdministration* mpFenetreAdministration;
};

#endif
