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

// The database editor: one game database at a time as a table of text cells.
// Application-modal while shown.
class guibdd : public QWidget
{
    Q_OBJECT

public:
    // pFenetreAdministration: the administration window whose lists follow a
    // saved database; not owned.
    explicit guibdd(GUIAdministration* pFenetreAdministration);
    ~guibdd() override;

protected:
    void changeEvent(QEvent* pEvenement) override;

private:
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
