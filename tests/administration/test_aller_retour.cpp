// Everything bought, saved, and found again by the next run of the program.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace vorlance;

// Dossiers of two factions are built through many kinds of purchase, saved, dropped from memory
// and reloaded; every snapshot must come back unchanged, and a row belonging to a third faction
// must survive both saves.
TEST_F(AdministrationTest, AllerRetourCompletDeuxCamps)
{
    // Someone else's row, to be kept as it is.
    EcrireDossiers({Ligne("Erik", "Viking", "33")});

    // Keys join the administration's name and the dossier's name, so the two Gabrielles stay
    // apart.
    std::map<std::string, std::string> mAvant;
    {
        IAdministration& anges = *AdministrationAnge::GetInstance();
        anges.CreateDossier("Gabrielle");
        IDossier& g = *anges.GetDossier("Gabrielle");
        g.SetSuperieur("Gabriel");
        g.SetGrade(2);
        anges.AugmenterCaracteristique("Gabrielle", 3, "Agilite");
        anges.AugmenterCaracteristique("Gabrielle", 2, "Force");
        anges.DiminuerCaracteristique("Gabrielle", 1, "Perception");
        anges.AugmenterPP("Gabrielle", 3);
        anges.AjouterTalent("Gabrielle", "Escalade");
        anges.AugmenterTalent("Gabrielle", 3, "Escalade");   // primary
        anges.AjouterTalent("Gabrielle", "Discretion");
        anges.AugmenterTalent("Gabrielle", 5, "Discretion"); // secondary, converts PA
        anges.AjouterTalent("Gabrielle", "Combat");          // secondary for Gabriel
        anges.AugmenterTalent("Gabrielle", 1, "Combat");
        anges.AjouterTalent("Gabrielle", "Langue");          // invariable
        anges.AjouterTalent("Gabrielle", "Arme");            // generic
        anges.AjouterTalent("Gabrielle", "Epee");            // its specialisation
        anges.AugmenterTalent("Gabrielle", 2, "Epee");
        anges.AugmenterTalent("Gabrielle", 1, "Arme");
        anges.AjouterPouvoir("Gabrielle", "Bouclier");       // reduced price for Gabriel
        anges.AugmenterPouvoir("Gabrielle", 2, "Bouclier");
        anges.AjouterPouvoir("Gabrielle", "Foudre");         // condition PP:6
        anges.AjouterPouvoir("Gabrielle", "Aura");           // invariable
        g.SetNotes("Nee a Lyon; ange gardien\nAime les orages\n");
        ASSERT_NE(nullptr, g.GetPersonnage()->ChercherPouvoir("Foudre"));
        // The secondary talent bought earlier must have converted PA, so a nonzero PAConv is saved
        // and checked after the reload.
        ASSERT_NE(0, g.GetPAConv());
        // A dossier with nothing bought, so that the default values also go through the save and
        // the reload.
        anges.CreateDossier("Vide");

        IAdministration& demons = *AdministrationDemon::GetInstance();
        demons.CreateDossier("Gabrielle"); // same name, other faction
        demons.GetDossier("Gabrielle")->SetSuperieur("Baal");
        demons.AjouterPouvoir("Gabrielle", "Griffes");
        demons.AjouterPouvoir("Gabrielle", "Lumiere");
        demons.AugmenterCaracteristique("Gabrielle", 1, "Foi");
        demons.GetDossier("Gabrielle")->SetNotes("Une ligne\n");

        for (IAdministration* pAdmin : {&anges, &demons})
        {
            pAdmin->SaveBDDDossiers();
            for (const auto& e : pAdmin->GetDossiers())
                if (e.second)
                    mAvant[pAdmin->GetNom() + "/" + e.first] = Instantane(*e.second);
        }
    }
    // Two angels and one demon.
    ASSERT_EQ(3u, mAvant.size());
    // Drops every instance, so the loop below reads everything back from the files just written.
    DetruireAdministrations();

    std::map<std::string, std::string> mApres;
    for (IAdministration* pAdmin : {static_cast<IAdministration*>(AdministrationAnge::GetInstance()),
                                    static_cast<IAdministration*>(AdministrationDemon::GetInstance())})
        for (const auto& e : pAdmin->GetDossiers())
            if (e.second)
                mApres[pAdmin->GetNom() + "/" + e.first] = Instantane(*e.second);
    EXPECT_EQ(mAvant, mApres);

    // The Viking row is where it was, as it was.
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    // Erik plus the three saved dossiers, with Erik still in the first row.
    ASSERT_EQ(4u, vLignes.size());
    EXPECT_EQ(Ligne("Erik", "Viking", "33").Champs(), vLignes[0]);
    EXPECT_EQ(33, AdministrationViking::GetInstance()->GetDossier("Erik")->GetPA());
}
