#ifndef TALMOR_CHOOSEADMIN_H
#define TALMOR_CHOOSEADMIN_H

#include <QWidget>

class GUIAdministration;
class guibdd;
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
    // Closes the administration window, then the chooser.
    void Quitter();

protected:
    void changeEvent(QEvent* pEvenement) override;

    // The administration of comboBox's entry nIndex; null when the index
    // names none. Virtual so that a test can put a failing one in its place.
    virtual vorlance::IAdministration* AdministrationChoisie(int nIndex);

private:
    Ui_ChooseAdmin* ui;
    GUIAdministration* mpFenetreAdministration;
    guibdd* mpEditeurBDD;
};

#endif
