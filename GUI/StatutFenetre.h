#ifndef TALMOR_STATUTFENETRE_H
#define TALMOR_STATUTFENETRE_H

#include <QString>

#include <cstddef>
#include <string>

// Texts of the administration window's title and of its status line, the
// short outcomes that need no box.

// "Administration - Gestion des dossiers", followed by " — <faction>" when an
// administration is shown, " — <dossier>" when a dossier is shown, and " *"
// when the administration holds changes not yet saved.
QString TitreAdministration(const std::string& sFaction, const std::string& sDossier, bool bModifie);

// "12 dossiers enregistrés", "1 dossier enregistré".
QString StatutDossiersEnregistres(std::size_t nDossiers);

// "Fiche exportée : <chemin>".
QString StatutFicheExportee(const QString& sChemin);

// "Dossier « X » supprimé".
QString StatutDossierSupprime(const std::string& sNom);

// "Nouveau" and "Generation Aleatoire" pressed with an empty name field.
QString StatutNomNouveauManquant();
QString StatutNomGenereManquant();

#endif
