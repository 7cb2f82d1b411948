/*
 * Describes the six game databases the editor knows, and finds one by name. Each database has a
 * display name, a file path, column headers, merge key columns, merge messages and a faction
 * column. BasesBDD builds the table once in a function-local static and hands out a reference. Its
 * rows follow the IndexBase order, so ChercherBase's result indexes straight into it. CampsBDD
 * gives the faction words the same way.
 */
#include "GUI/BasesBDD.h"

#include "recordfiles/StringTools.h"

const std::vector<DescriptionBase>& BasesBDD()
{
    // nColonneCamp indexes the row's own vEntetes: Pouvoirs gives 6 ("Camp"), Dossiers 4
    // ("Camps"), and Talents -1, having no faction column. SuperieursGen and TypesGen have empty
    // vCles, so their sRefus refuses every merge and their sBilan is empty.
    static const std::vector<DescriptionBase> bases = {
        {"Pouvoirs",
         "BDD/Pouvoirs.dat",
         {"Nom du pouvoir", "Cout PA", "Superieur cout reduit", "Cout PA reduit", "Cout en PP", "Invariable", "Camp",
          "Type", "Condition"},
         {0, 6},
         "Vous devez selectionner une base de donnee de Pouvoirs pour fusionner dans cette base.",
         " Pouvoirs ont ete ajoute a la base de donnees.",
         6},
        {"Talents",
         "BDD/Talents.dat",
         {"Nom du talent", "Caracteristique", "Type", "Principal", "Superieurs", "Invariable", "Generique"},
         {0},
         "Vous devez selectionner une base de donnee de Talents pour fusionner dans cette base.",
         " Talents ont ete ajoute a la base de donnees.",
         -1},
        {"Superieurs",
         "BDD/Superieurs.dat",
         {"Nom", "Camp"},
         {0, 1},
         "Vous devez selectionner une base de donnee de Superieurs pour fusionner dans cette base.",
         " Suprieurs ont ete ajoute a la base de donnees.",
         1},
        {"SuperieursGen",
         "BDD/SuperieursGen.dat",
         {"Nom", "Camp", "Caracteristiques", "Talents primaires", "Talents secondaires", "Pouvoirs", "PP"},
         {},
         "Fusion de base de donnees de generation par superieur non disponible dans cette version.",
         "",
         1},
        {"TypesGen",
         "BDD/TypesGen.dat",
         {"Nom", "Camp", "Caracteristiques", "Talents primaires", "Talents secondaires", "Superieurs", "Pouvoirs"},
         {},
         "Fusion de base de donnees de generation par type non disponible dans cette version.",
         "",
         1},
        {"Dossiers",
         "BDD/Dossiers.dat",
         {"Nom", "PA", "PA Sec", "PA Conv", "Camps", "Resistances", "Superieurs", "Grades", "Force", "Agilite",
          "Perception", "Presence", "Volonte", "Foi", "PP", "Talents", "Pouvoirs", "Notes"},
         {0, 4},
         "Vous devez selectionner une base de donnee de Dossiers pour fusionner dans cette base.",
         " Dossiers ont ete ajoute a la base de donnees.",
         4},
    };
    return bases;
}

int ChercherBase(const std::string& sTexte)
{
    const std::vector<DescriptionBase>& bases = BasesBDD();
    // A linear search over six rows, case ignored by EqualNoCase: "dossiers" gives 5, and "Aucune"
    // matches no row and falls through to -1.
    for (std::size_t i = 0; i < bases.size(); ++i)
        if (vorlance::EqualNoCase(sTexte, bases[i].sNom))
            return static_cast<int>(i);
    return -1;
}

const std::vector<const char*>& CampsBDD()
{
    // Alphabetical, so a position here is not a chooser index: Demon is 1 here but 0 in
    // AdministrationDuChoix.
    static const std::vector<const char*> camps = {"Ange", "Demon", "Grec", "Monstre", "Psi", "Viking"};
    return camps;
}
