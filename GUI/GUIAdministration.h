#ifndef TALMOR_GUIADMINISTRATION_H
#define TALMOR_GUIADMINISTRATION_H

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QCloseEvent;
class QDoubleSpinBox;
class QEvent;
class QStandardItemModel;
class QTableView;
class Ui_GUIAdministration;

namespace vorlance
{
class IAdministration;
class IDossier;
}

// The administration window: the dossiers of one administration at a time.
// Created once by the chooser, hidden, and re-targeted by SetAdministration.
// Its title names the faction and the dossier shown and marks unsaved
// changes; its status line (labelStatut) gives the short outcomes that need
// no box, and why the last rule stopped.
//
// The window applies no rule itself: every edit is one call to the
// administration (or, for PA, grade and notes, to the dossier), followed by a
// full redraw from the dossier. The widgets are never the record of anything.
class GUIAdministration : public QWidget
{
    Q_OBJECT

public:
    GUIAdministration();
    ~GUIAdministration() override;

    // The administration shown from now on; not owned. Refills the lists and
    // shows no dossier.
    void SetAdministration(vorlance::IAdministration* pAdministration);
    vorlance::IAdministration* GetAdministration() const;
    // The dossier shown; null when none. Owned by the administration.
    vorlance::IDossier* GetDossierCourant() const;

    // Refills the dossier, superior, talent, power and generation-type lists
    // from the administration (also after the databases were changed). The
    // dossier list keeps showing the current dossier.
    void InitialiserFenetre();
    // Makes pDossier (may be null) the dossier shown and redraws everything.
    void AfficherDossier(vorlance::IDossier* pDossier);
    // Redraws the tabs from the current dossier's character.
    void AfficherPersonnage();
    // The administration's dossiers were read again from the file (the ones
    // held before are gone): shows the dossier of the same name again, or
    // none when the file no longer holds it, and refills the lists.
    void DossiersRecharges();
    // Removes the powers of the current dossier whose condition no longer
    // holds, and tells the user which.
    void RetirerPouvoirsHorsCondition();
    // The printable sheet of the dossier shown, as a PDF file or on paper
    // (the button "Imprimer la fiche…", Ctrl+P).
    void ImprimerFichePersonnage();

public slots:
    void OpenDossier();
    void CreateDossier();
    void SupprimerDossier();
    void ChangeGrade();
    void ChangePA();
    void ChangeCaracteristique();
    void ChangePP();
    void ChangeTalentSelection();
    void ChangePouvoirSelection();
    void AjouterTalent();
    void AjouterPouvoir();
    void AugmenterTalent();
    void AugmenterPouvoir();
    void DiminuerTalent();
    void DiminuerPouvoir();
    void EnleverTalent();
    void EnleverPouvoir();
    void AffichageListeTalentFiltre();
    void AffichageListePouvoirFiltre();
    void SaveBDDDossiers();
    void UpdateNotesDossier();
    void ExporterPersonnage();
    void ChangedNoLimit();
    void GenerationAleatoire();

protected:
    void changeEvent(QEvent* pEvenement) override;
    // Closing the last window of the program asks about unsaved changes.
    void closeEvent(QCloseEvent* pEvenement) override;

private:
    // Name of the current dossier (its character's name), the key of every
    // administration call.
    std::string NomDossier() const;
    // Shows a dossier just created or drawn (null: none), adding its name to
    // the dossier list.
    void AfficherNouveauDossier(const std::string& sNom, vorlance::IDossier* pDossier);
    void AfficherDetailsTalent(const std::string& sNom);
    void AfficherDetailsPouvoir(const std::string& sNom);
    // Whether a characteristic's box shows something else than the redraw
    // wrote into it (used when no box says it was touched).
    bool BoiteModifiee(const std::string& sNom, const QDoubleSpinBox& boite) const;
    // Raises or lowers one characteristic to the value its box shows,
    // measured from the stored value.
    void AppliquerCaracteristique(const std::string& sNom, QDoubleSpinBox* pBoite);
    // Empties both tables and gives them back their headers and widths.
    void PreparerTables();
    // Every list but the dossier list (InitialiserFenetre without it).
    void InitialiserListes();
    void RemplirTypesGeneration();
    // Refilters the talent list for the current dossier's superior, keeping
    // the talent picked when it is still listed.
    void FiltrerTalentsPourLeDossier();
    // Runs one rule (a call to the administration) inside the window's
    // handler, then redraws from the dossier in every case (a rule refused
    // part-way keeps what it did) and shows in the status line why the rule
    // stopped, or clears it when the rule went through.
    void AppliquerRegle(const std::function<void()>& regle);
    // Called right after the rule itself, before the checks that follow it
    // (each of which clears the administration's reason).
    void RetenirRaisonRefus();
    void AfficherStatut(const QString& sTexte);
    void MettreAJourTitre();
    // Read-only boxes where nothing can be bought.
    void BloquerSaisies();
    // The name of the talent or power on the table's current row; empty
    // without one.
    std::string NomSelectionne(const QTableView& table, const QStandardItemModel& modele) const;
    // Makes the row of sNom current and selected; none when it is absent.
    void Selectionner(QTableView& table, const QStandardItemModel& modele, const std::string& sNom);
    // The talent or power named on row nLigne of a table's model.
    std::string NomALaLigne(const QStandardItemModel& modele, int nLigne) const;
    // Applies the rule to the talent or power of the table's current row
    // (nothing without one); see AppliquerRegle.
    void AgirSurLaLigne(QTableView& table, const QStandardItemModel& modele,
                        const std::function<void(const std::string&)>& action);

    Ui_GUIAdministration* ui;
    vorlance::IAdministration* mpAdministration;
    vorlance::IDossier* mpDossierCourant;
    // Name of the dossier shown, kept so that it can be found again once the
    // dossiers it pointed into have been read anew.
    std::string msNomDossierCourant;
    // Model name of each characteristic -> its box.
    std::map<std::string, QDoubleSpinBox*> mmCaracteristiques;
    QStandardItemModel* mpModelePouvoirs;
    QStandardItemModel* mpModeleTalents;
    // Set while the window writes into its own widgets: every such write
    // emits the widget's change signal, which must not reach the rules.
    bool mbRafraichissement;
    // The dossier the tables were last drawn from: their picked rows are
    // kept only while it stays shown. Never dereferenced.
    const vorlance::IDossier* mpDossierDesTables;
    // The administration was seen holding changes not saved (the title's
    // mark); cleared by a save and by a new reading of the dossiers.
    bool mbModificationsVues;
    // Set by "Ouvrir" only: showing a dossier edits nothing, so the last
    // answer about unsaved changes still holds and the title need not ask
    // the administration again (a comparison of every dossier).
    bool mbAffichageSeul;
    // Why the last rule applied stopped (the administration's reason, read
    // right after it).
    std::string msRaisonRefus;
    // Factions whose opening warnings were already shown.
    std::vector<std::string> mvFactionsAverties;
};

#endif
