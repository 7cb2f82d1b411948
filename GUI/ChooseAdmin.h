#ifndef TALMOR_CHOOSEADMIN_H
#define TALMOR_CHOOSEADMIN_H

#include <QWidget>

class GUIAdministration;
class guibdd;
class QCloseEvent;
class QEvent;
class Ui_ChooseAdmin;

namespace vorlance
{
class IAdministration;
}

// The start window: opens the chosen faction's administration in the
// administration window, opens the database editor, or quits.
class ChooseAdmin : public QWidget
{
    Q_OBJECT

public:
    // A top-level window; the administration window is created here, hidden.
    ChooseAdmin();
    ~ChooseAdmin() override;

public slots:
    // Hands the administration of comboBox's entry to the administration
    // window and shows it. Errors are shown under "Erreur".
    void Open();
    // Replaces the database editor by a fresh one and shows it.
    void ModifierBDD();
    // Asks about unsaved dossiers (when there are some), then closes the
    // administration window and the chooser; "Annuler" or a failed save
    // keeps both open.
    void Quitter();

protected:
    void changeEvent(QEvent* pEvenement) override;
    // Closing the chooser when it is the last window ends the program:
    // unsaved dossiers are asked about first.
    void closeEvent(QCloseEvent* pEvenement) override;

    // The administration of comboBox's entry nIndex; null when the index
    // names none. Virtual so that a test can put a failing one in its place.
    virtual vorlance::IAdministration* AdministrationChoisie(int nIndex);

private:
    Ui_ChooseAdmin* ui;
    GUIAdministration* mpFenetreAdministration;
    guibdd* mpEditeurBDD;
    // "Quitter" has asked already: closing must not ask again.
    bool mbSortieAcceptee;
};

#endif
