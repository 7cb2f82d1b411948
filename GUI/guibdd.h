#ifndef TALMOR_GUIBDD_H
#define TALMOR_GUIBDD_H

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class FiltreBDD;
class GUIAdministration;
class ModeleBDD;
class QCloseEvent;
class QEvent;
class Ui_guibdd;

namespace vorlance
{
class BDDParser;
class IAdministration;
}

// The database editor: one game database at a time as a table of text cells,
// written back to its file on demand; another file of the same kind can be
// merged into it. Application-modal while shown.
//
// Every cell edit is checked against its column; unsaved edits are never
// dropped without a question; after the editor writes a file, the open
// administrations and the administration window follow it.
class guibdd : public QWidget
{
    Q_OBJECT

public:
    // pFenetreAdministration: the administration window whose lists follow a
    // saved database; not owned, may be null.
    explicit guibdd(GUIAdministration* pFenetreAdministration);
    ~guibdd() override;

    // Whether the table holds edits not written to its file.
    bool ModificationsNonEnregistrees() const;

public slots:
    // Appends a row "Nouveau" followed by empty cells. Nothing is written.
    void AjouterLigne();
    // Removes the row of the table's current index. Nothing is written.
    void SupprimerLigne();
    // Writes the table to the database file, then makes every administration
    // reload its catalogues (and its dossiers, for the dossier file) and the
    // administration window refill its lists.
    void Enregistrer();
    // Shows the database named by comboBoxBDD, as read from its file, once
    // the unsaved edits of the one shown are saved or given up.
    void ChangeBDD();
    // Connected to nothing: cells are edited in place.
    void EditerValue();
    // Adds to the database shown the rows of a chosen file whose key it does
    // not hold yet, writes the file and shows it again.
    void Fusionner();

protected:
    void changeEvent(QEvent* pEvenement) override;
    // Asks about unsaved edits; "Annuler" keeps the editor open.
    void closeEvent(QCloseEvent* pEvenement) override;

private:
    // The model of database nBase (0 Pouvoirs ... 5 Dossiers).
    ModeleBDD* Modele(int nBase) const;
    // Reads the database named by comboBoxBDD into its model and shows it.
    void ChargerBase();
    // The table shows the file of its database again, as it now is.
    void RelireBase();
    // Shows pModele in the table, through the filter.
    void AttacherModele(ModeleBDD* pModele);
    // Column widths that fit the texts, within bounds, so that long lists do
    // not push the other columns out of sight.
    void AjusterColonnes();
    // Before the table is left (another database, a merge, closing): true when
    // it holds no unsaved edit, or they were saved, or the user gives them up.
    bool QuitterLaTable();
    // Writes the table to its file; false, after telling why, when nothing
    // was written.
    bool EcrireTable();
    // A parser of sFichier, the file of the database shown, through which
    // it is written; null, with the reason in sMessage, when the file could
    // not be read (when shown, or now): it is never written over.
    std::unique_ptr<vorlance::BDDParser> ParserPourEcrire(const std::string& sFichier, QString& sMessage) const;
    // Before the dossier file is written: true unless an administration holds
    // unsaved changes (those would be read over) and the user cancels.
    bool ConfirmerEcritureDossiers();
    // After a database file was written: catalogues reloaded everywhere, the
    // dossiers of vOuvertes taken again from vLignesEcrites, the rows just
    // written, when the dossier file was written, and the administration
    // window refreshed.
    void ApresEcriture(bool bDossiers, const std::vector<vorlance::IAdministration*>& vOuvertes,
                       const std::vector<std::vector<std::string>>& vLignesEcrites);
    // The status line: the rows of the file that the table does not show.
    void AfficherEtat();
    // Fills comboBoxCamp and enables it for a database with a faction column.
    void PreparerFiltreCamp(int nBase);

    Ui_guibdd* ui;
    // Why the file of the database shown could not be read (errno value); 0
    // when it was read, or none is shown.
    int mnErreurLecture;
    // One model per database, in the order of comboBoxBDD. Owned.
    ModeleBDD* mpModelePouvoirs;
    ModeleBDD* mpModeleTalents;
    ModeleBDD* mpModeleSuperieurs;
    ModeleBDD* mpModeleSuperieursGen;
    ModeleBDD* mpModeleTypesGen;
    ModeleBDD* mpModeleDossiers;
    // One of the six, or null when no database is shown.
    ModeleBDD* mpModeleCourant;
    GUIAdministration* mpFenetreAdministration;
    // Sorting and filtering between the model shown and the table. Owned.
    FiltreBDD* mpFiltre;
    // Index of comboBoxBDD whose database is shown, chosen again when the
    // user cancels a change.
    int mnBaseAffichee;
};

#endif
