/*
 * Measures peak memory by walking the heaviest session through the real windows: each faction
 * opened in turn from the chooser, then the database editor switched to "Dossiers". The peak is
 * read after each stage, so the second figure includes the first. A chooser without six factions,
 * a missing "Dossiers" entry or fewer than six open administrations throws instead of returning.
 */
#include "ScenarioMemoire.h"

#include "PiloteFenetres.h"

#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/guibdd.h"

#include <QComboBox>
#include <QPushButton>

#include <stdexcept>

namespace vorlance
{

ScenarioMemoire::Pics ScenarioMemoire::Executer()
{
    Pics pics = {-1.0, -1.0};
    {
        ChooseAdmin choix;
        choix.show();
        PiloteFenetres::Attendre();
        QComboBox* pAdministrations = PiloteFenetres::Trouver<QComboBox>(choix, "comboBox");
        QPushButton* pOuvrir = PiloteFenetres::Trouver<QPushButton>(choix, "pushButton");
        if (pAdministrations->count() != 6)
            throw std::runtime_error("le choix ne propose pas six administrations");
        // Opens each entry of the combo box, already checked to number six.
        for (int nFaction = 0; nFaction < pAdministrations->count(); ++nFaction)
        {
            pAdministrations->setCurrentIndex(nFaction);
            pOuvrir->click();
            PiloteFenetres::Attendre();
        }
        if (AdministrationsExistantes().size() != 6)
            throw std::runtime_error("les six administrations ne sont pas ouvertes");
        pics.fSixFactionsMo = PiloteFenetres::PicMemoireMo();

        PiloteFenetres::Trouver<QPushButton>(choix, "ButtonBDD")->click();
        PiloteFenetres::Attendre();
        guibdd* pEditeur = PiloteFenetres::FenetreOuverte<guibdd>("editeur");
        QComboBox* pBases = PiloteFenetres::Trouver<QComboBox>(*pEditeur, "comboBoxBDD");
        const int nDossiers = pBases->findText(QStringLiteral("Dossiers"));
        if (nDossiers < 0)
            throw std::runtime_error("l'editeur ne propose pas \"Dossiers\"");
        pBases->setCurrentIndex(nDossiers);
        PiloteFenetres::Attendre();
        pics.fEditeurMo = PiloteFenetres::PicMemoireMo();
    }
    PiloteFenetres::Attendre();
    // The chooser has been destroyed on leaving the block; the administrations go next, so a later
    // session starts without them.
    DetruireAdministrations();
    return pics;
}

} // namespace vorlance
