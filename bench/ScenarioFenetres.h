#ifndef TALMOR_BENCH_SCENARIOFENETRES_H
#define TALMOR_BENCH_SCENARIOFENETRES_H

#include <functional>
#include <string>
#include <vector>

class ChooseAdmin;
class GUIAdministration;
class QWidget;

namespace vorlance
{

class TableauFenetres;

// What a game master does on a database of nDossiers dossiers (a sixth of
// them angels), through the real windows: the first opening of the angels'
// window, the dossier list, "Ouvrir", a rule, "Nouveau", a random
// generation, "Enregistrer les dossiers", "Supprimer", and the database
// editor showing and saving "Dossiers". Each action runs nRepetitions times;
// its median goes to the table with the floor measured alongside, in turns
// with it, so that both see the same load of the machine.
//
// The working directory must hold the database (BDD/) and the pictures.
class ScenarioFenetres
{
public:
    ScenarioFenetres(unsigned nDossiers, unsigned nRepetitions, bool bJuger, TableauFenetres& tableau);

    void Executer();

    // The engine opening the angels, in milliseconds (closing not counted).
    static double OuvertureMoteurMs();
    // Reading the dossier file once and writing it once, in milliseconds.
    static double LectureEcritureMs();

private:
    void MesurerPremiereOuverture();
    void MesurerFenetre(GUIAdministration& fenetre);
    void MesurerEditeur(ChooseAdmin& choix);

    // The same action nRepetitions times; its median. vPlancher gets the
    // floor measured before each run when one is given.
    double Repeter(const std::function<double(unsigned)>& mesure, double (*plancher)() = nullptr,
                   std::vector<double>* pvPlancher = nullptr);
    // Records an error unless bCondition holds.
    void Verifier(bool bCondition, const std::string& sQuoi);
    // The notifications shown since the last call are errors: no box is
    // expected in these actions.
    void AucuneNotification(const std::string& sAction);

    unsigned mnDossiers;
    unsigned mnRepetitions;
    bool mbJuger;
    TableauFenetres& mTableau;
};

} // namespace vorlance

#endif
