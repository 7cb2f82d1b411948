#ifndef TALMOR_GUIADMINISTRATION_H
#define TALMOR_GUIADMINISTRATION_H

#include <QWidget>

class QEvent;
class Ui_GUIAdministration;

namespace vorlance
{
class IAdministration;
class IDossier;
}

// The administration window: the dossiers of one administration at a time.
// Created once by the chooser, hidden, and re-targeted by SetAdministration.
class GUIAdministration : public QWidget
{
    Q_OBJECT

public:
    GUIAdministration();
    ~GUIAdministration() override;

    // The administration shown from now on; not owned.
    void SetAdministration(vorlance::IAdministration* pAdministration);
    vorlance::IAdministration* GetAdministration() const;

protected:
    void changeEvent(QEvent* pEvenement) override;

private:
    Ui_GUIAdministration* ui;
    vorlance::IAdministration* mpAdministration;
    // The dossier shown; owned by the administration. None yet.
    vorlance::IDossier* mpDossierCourant;
    // Set while the window writes into its own widgets.
    bool mbRafraichissement;
};

#endif
