#ifndef TALMOR_TESTS_BASESFENETRE_H
#define TALMOR_TESTS_BASESFENETRE_H

// A small angelic game database in BDD/ of a temporary directory, for the
// window tests, and the ways the user reaches a dossier.

#include "administration/AdministrationAnge.h"
#include "common/RepertoireTemporaire.h"
#include "gui/OutilsFenetre.h"
#include "model/IDossier.h"

#include <QComboBox>
#include <QPushButton>
#include <QWidget>

#include <stdexcept>
#include <string>

inline void EcrireBasesAnge(const RepertoireTemporaire& r)
{
    r.EcrireLignes("BDD/Superieurs.dat", {"Gabriel;Ange", "Michel;Ange", "Baal;Demon", "Tous;"});
    // Name; characteristic; type; principal; superiors; invariable; generic
    r.EcrireLignes("BDD/Talents.dat", {
                                          "Arme;Agilite;Primaire;;;;generique",
                                          "Arme - Epee;Agilite;Primaire;Arme;;;",
                                          "Bagarre;Force;Primaire;;Michel;;",
                                          "Chant;Presence;Secondaire;;;;",
                                          "Pilotage;Agilite;Primaire;;;;",
                                      });
    // Name; PA; reduced-price superior; reduced PA; PP; invariable; camp; type; condition
    r.EcrireLignes("BDD/Pouvoirs.dat", {
                                           "Aile;3;Michel;1;2;;Ange;Physique;",
                                           "Aura;2;;;1;;Ange;mental;",
                                           "Cri;2;;;0;;Ange;Combat;PP:6",
                                           "Dard;1;;;0;;Ange;Combat;",
                                           "Eclair;2;;;0;;Ange;Physique;Pouvoir:Aile",
                                           "Feu;1;;;0;;Ange;Physique;Superieur:Gabriel",
                                           "Vol;2;;;0;;;Physique;TalentPsi:Pilotage",
                                           "Zele;1;;;0;;Ange;Physique;PP:9|Superieur:Michel",
                                       });
    // Name; PA; PA sec; PA conv; camp; modifier; superior; grade; six characteristics; PP; talents; powers; notes
    r.EcrireLignes("BDD/Dossiers.dat",
                   {
                       "Zoe;20;3;0;Ange;3;Gabriel;1;8;6;4;4;6;4;5;Talents:Pilotage,2,Chant,1;Pouvoirs:Aile,2;Notes",
                       "Adam;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                       "Cyrus;30;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:Pilotage,0;Pouvoirs:Cri,2;",
                       "Lucifer;5;0;0;Demon;2;Baal;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                   });
    // Name; camp; characteristics; primary talents; secondary talents; superiors; power choices
    r.EcrireLignes("BDD/TypesGen.dat", {"Soldat;Ange;Force:2;Pilotage:1;;Gabriel;Aile"});
    r.EcrireLignes("BDD/SuperieursGen.dat", {"Gabriel;Ange;Foi:2;;;;1"});
}

inline vorlance::IAdministration* Ange()
{
    return vorlance::AdministrationAnge::GetInstance();
}

inline vorlance::IDossier& DossierAnge(const std::string& sNom)
{
    vorlance::IDossier* pDossier = Ange()->GetDossier(sNom);
    if (!pDossier)
        throw std::runtime_error("dossier introuvable : " + sNom);
    return *pDossier;
}

// Picks the name in the dossier list and presses "Ouvrir", as the user does.
inline void OuvrirDossier(QWidget& fenetre, const QString& sNom)
{
    Element<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText(sNom);
    Element<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
}

inline QString NomDossierCourant(QWidget& fenetre)
{
    return Element<QComboBox>(fenetre, "comboBoxDossiers")->currentText();
}

#endif
