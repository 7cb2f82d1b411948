// Talents and powers of a dossier that the catalogues do not know (the file
// is missing, unreadable, damaged, or lacks the name): kept and written back
// as they were read, outside the rules, and the opening says so once.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// Three talents and two powers, in the order the program writes them.
LigneDossier LigneGarnie(const std::string& sNom, const std::string& sCamp = "Ange")
{
    LigneDossier ligne = Ligne(sNom, sCamp, "30");
    ligne.vCaracteristiques[1] = "6";
    ligne.sTalents = "Talents:Combat,1,Discretion,2,Escalade,3";
    ligne.sPouvoirs = "Pouvoirs:Bouclier,2,Vol,3";
    return ligne;
}

} // namespace

TEST_F(AdministrationTest, CatalogueAbsentOuInutilisableLesDossiersGardentTout)
{
    struct Cas
    {
        const char* sNom;
        const char* sFichier;
        // Puts the catalogue out of use.
        void (*abimer)(const RepertoireTemporaire&, const char*);
        std::string sAvertissement;
    };
    const Cas vCas[] = {
        {"talents absents", "BDD/Talents.dat",
         [](const RepertoireTemporaire& rep, const char* sFichier) {
             std::filesystem::remove(std::filesystem::path(rep.Chemin()) / sFichier);
         },
         "BDD/Talents.dat est absent : la liste des talents est vide ; les talents des dossiers sont gardés tels "
         "quels (6 entrées)."},
        {"talents endommages", "BDD/Talents.dat",
         [](const RepertoireTemporaire& rep, const char* sFichier) {
             rep.EcrireFichier(sFichier, std::string("\x00\x01;\xFF\n", 5) + "Escalade;Agilite\n");
         },
         "BDD/Talents.dat ne contient aucune ligne lisible : la liste des talents est vide ; les talents des "
         "dossiers sont gardés tels quels (6 entrées)."},
        {"pouvoirs illisibles", "BDD/Pouvoirs.dat",
         [](const RepertoireTemporaire& rep, const char* sFichier) {
             const std::filesystem::path chemin = std::filesystem::path(rep.Chemin()) / sFichier;
             std::filesystem::remove(chemin);
             std::filesystem::create_directories(chemin);
         },
         "BDD/Pouvoirs.dat est illisible (c'est un dossier) : la liste des pouvoirs est vide ; les pouvoirs des "
         "dossiers sont gardés tels quels (4 entrées)."},
        {"pouvoirs vides", "BDD/Pouvoirs.dat",
         [](const RepertoireTemporaire& rep, const char* sFichier) { rep.EcrireFichier(sFichier, ""); },
         "BDD/Pouvoirs.dat ne contient aucune ligne lisible : la liste des pouvoirs est vide ; les pouvoirs des "
         "dossiers sont gardés tels quels (4 entrées)."},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sNom);
        mRepertoire.EcrireLignes("BDD/Talents.dat", TalentsStandard());
        std::filesystem::remove_all(std::filesystem::path(mRepertoire.Chemin()) / "BDD/Pouvoirs.dat");
        mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", PouvoirsStandard());
        LigneDossier autre = LigneGarnie("Eve");
        autre.sTalents = "Talents:Chant,0,Escalade,1,Langue,0";
        autre.sPouvoirs = "Pouvoirs:Aura,1,Lumiere,2";
        EcrireDossiers({LigneGarnie("Bob"), LigneGarnie("Diable", "Demon"), autre});
        cas.abimer(mRepertoire, cas.sFichier);

        IAdministration& admin = *AdministrationAnge::GetInstance();
        EXPECT_EQ(std::vector<std::string>{cas.sAvertissement}, admin.GetAvertissementsChargement());
        ASSERT_NE(nullptr, admin.GetDossier("Bob"));

        // A change elsewhere in the dossier, then a save: every row comes
        // back as it was, the changed field apart.
        admin.GetDossier("Bob")->SetNotes("changee");
        admin.SaveBDDDossiers();
        LigneDossier attendue = LigneGarnie("Bob");
        attendue.sNotes = "changee";
        std::vector<std::vector<std::string>> vLignes = LignesDossiers();
        ASSERT_EQ(3u, vLignes.size());
        EXPECT_EQ(attendue.Champs(), vLignes[0]);
        EXPECT_EQ(LigneGarnie("Diable", "Demon").Champs(), vLignes[1]);
        EXPECT_EQ(autre.Champs(), vLignes[2]);
        DetruireAdministrations();
    }
}

TEST_F(AdministrationTest, EntreesInconnuesGardeesHorsDesRegles)
{
    // "Griffes" is a demon's power, "Telepathie" a psionic talent: neither
    // is known to the angels. "Oubli" and "Nuee" are in no catalogue.
    LigneDossier ligne = Ligne("Bob", "Ange", "20");
    ligne.vCaracteristiques[1] = "6";
    ligne.sTalents = "Talents:Escalade,2,Oubli,7x,Telepathie,3";
    ligne.sPouvoirs = "Pouvoirs:Griffes,4,Nuee,-1,Vol,2";
    EcrireDossiers({ligne});

    IAdministration& admin = *AdministrationAnge::GetInstance();
    EXPECT_EQ((std::vector<std::string>{"2 talents des dossiers sont inconnus de BDD/Talents.dat : ils sont "
                                        "gardés tels quels, sans compter dans les règles.",
                                        "2 pouvoirs des dossiers sont inconnus de BDD/Pouvoirs.dat : ils sont "
                                        "gardés tels quels, sans compter dans les règles."}),
              admin.GetAvertissementsChargement());
    IDossier& bob = *admin.GetDossier("Bob");
    // Not shown as talents or powers, not counted in the PA spent: Agilite
    // 3.0 (4), Vol at rank 2 (6), two ranks of Escalade (2).
    EXPECT_EQ(nullptr, bob.GetPersonnage()->ChercherTalent("Oubli"));
    EXPECT_EQ(nullptr, bob.GetPersonnage()->ChercherTalent("Telepathie"));
    EXPECT_EQ(nullptr, bob.GetPersonnage()->ChercherPouvoir("Griffes"));
    EXPECT_EQ(1u, bob.GetPersonnage()->GetTalents().size());
    EXPECT_EQ(1u, bob.GetPersonnage()->GetPouvoirs().size());
    EXPECT_EQ(12u, bob.GetPADepenses());
    // The rules refuse them as before.
    EXPECT_EQ("L'administration ne connait pas ce pouvoir\nGriffes",
              MessageDe([&]() { admin.AugmenterPouvoir("Bob", 1, "Griffes"); }));

    // Rules on the known entries; the unknown ones keep their text and
    // their place by name.
    admin.AugmenterTalent("Bob", 1, "Escalade");
    admin.AugmenterPouvoir("Bob", 1, "Vol");
    admin.SaveBDDDossiers();
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(1u, vLignes.size());
    EXPECT_EQ("Talents:Escalade,3,Oubli,7x,Telepathie,3", vLignes[0][15]);
    EXPECT_EQ("Pouvoirs:Griffes,4,Nuee,-1,Vol,3", vLignes[0][16]);
    EXPECT_FALSE(admin.ModificationsNonEnregistrees());

    // Reloaded, they are still there, and still outside the rules.
    AdministrationAnge::DetruireInstance();
    IAdministration& relue = *AdministrationAnge::GetInstance();
    ASSERT_NE(nullptr, relue.GetDossier("Bob"));
    EXPECT_EQ((EntreesInconnues{{"Oubli", "7x"}, {"Telepathie", "3"}}),
              relue.GetDossier("Bob")->GetTalentsInconnus());
    EXPECT_EQ((EntreesInconnues{{"Griffes", "4"}, {"Nuee", "-1"}}),
              relue.GetDossier("Bob")->GetPouvoirsInconnus());
}

TEST_F(AdministrationTest, EntreesInconnuesALeurPlaceParNom)
{
    // Once the list changes (Chance acquired), the known entries are written
    // in name order; an unknown one keeps its place among them, and unknown
    // ones out of order keep their order.
    struct Cas
    {
        const char* sLue;
        const char* sEcrite;
    };
    const Cas vCas[] = {
        {"Talents:Absent,1,Escalade,2", "Talents:Absent,1,Chance,0,Escalade,2"},
        {"Talents:Escalade,2,Zut,0", "Talents:Chance,0,Escalade,2,Zut,0"},
        {"Talents:Combat,1,Dague,4,Escalade,2", "Talents:Chance,0,Combat,1,Dague,4,Escalade,2"},
        {"Talents:Zut,0,Absent,1", "Talents:Chance,0,Zut,0,Absent,1"},
        {"Talents:Escalade,2,Combat,1,Dague,4", "Talents:Chance,0,Combat,1,Dague,4,Escalade,2"},
        {"Talents:Dague,1,Dague,2", "Talents:Chance,0,Dague,1,Dague,2"},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sLue);
        LigneDossier ligne = Ligne("Bob");
        ligne.sTalents = cas.sLue;
        EcrireDossiers({ligne});
        IAdministration& admin = *AdministrationAnge::GetInstance();
        admin.AjouterTalent("Bob", "Chance");
        admin.SaveBDDDossiers();
        EXPECT_EQ(cas.sEcrite, LignesDossiers()[0][15]);
        DetruireAdministrations();
    }
}

TEST_F(AdministrationTest, ListesInchangeesReecritesCommeLues)
{
    // Lists typed by hand, out of order, with a marker in other letters or
    // damaged: while no rule changes the list, it goes back as it was read.
    const char* const vTalents[] = {
        "Talents:Escalade,2,Combat,1",
        "talents:Combat,1",
        "Talents:Escalade,1:2",
        "Talents:Escalade,1,orphelin",
        "Escalade,1",
        "Talents:Escalade,2,Escalade,3",
        "Talents:Escalade, 0002",
    };
    for (const char* sTalents : vTalents)
    {
        SCOPED_TRACE(sTalents);
        LigneDossier ligne = Ligne("Bob");
        ligne.sTalents = sTalents;
        ligne.sPouvoirs = "POUVOIRS:Vol,3,Aura,1";
        EcrireDossiers({ligne});
        IAdministration& admin = *AdministrationAnge::GetInstance();
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());
        admin.AugmenterCaracteristique("Bob", 1, "Force");
        admin.SaveBDDDossiers();
        EXPECT_EQ(sTalents, LignesDossiers()[0][15]);
        EXPECT_EQ("POUVOIRS:Vol,3,Aura,1", LignesDossiers()[0][16]);

        // A rule on the list: the program's own form.
        admin.DiminuerPouvoir("Bob", 1, "Vol");
        admin.SaveBDDDossiers();
        EXPECT_EQ("Pouvoirs:Aura,1,Vol,2", LignesDossiers()[0][16]);
        DetruireAdministrations();
    }
}

TEST_F(AdministrationTest, UneEntreeInconnueCedeLaPlaceAuTalentAcquis)
{
    // The catalogue gains the talent while the faction is open: once the
    // character acquires it, the old entry of the same name is not written
    // a second time.
    LigneDossier ligne = Ligne("Bob");
    ligne.sTalents = "Talents:Dague,4";
    EcrireDossiers({ligne});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    ASSERT_EQ(1u, admin.GetAvertissementsChargement().size());
    std::vector<std::string> vTalents = TalentsStandard();
    vTalents.push_back("Dague;Agilite;Primaire;;;;");
    mRepertoire.EcrireLignes("BDD/Talents.dat", vTalents);
    admin.ChargerBDD();
    // The catalogue knows it now: nothing left to say.
    EXPECT_TRUE(admin.GetAvertissementsChargement().empty());
    admin.AjouterTalent("Bob", "Dague");
    admin.SaveBDDDossiers();
    EXPECT_EQ("Talents:Dague,0", LignesDossiers()[0][15]);
}

TEST_F(AdministrationTest, AucunAvertissementQuandToutEstConnu)
{
    EcrireDossiers({LigneGarnie("Bob")});
    for (const Genre& genre : Genres())
    {
        SCOPED_TRACE(genre.sNom);
        IAdministration& admin = *genre.Obtenir();
        EXPECT_TRUE(admin.GetAvertissementsChargement().empty());
    }
    // A missing talent file said by every faction, even without dossiers.
    DetruireAdministrations();
    std::filesystem::remove(std::filesystem::path(mRepertoire.Chemin()) / "BDD/Talents.dat");
    EXPECT_EQ(std::vector<std::string>{"BDD/Talents.dat est absent : la liste des talents est vide."},
              AdministrationDemon::GetInstance()->GetAvertissementsChargement());
    LigneDossier ligne = Ligne("Un");
    ligne.sTalents = "Talents:Escalade,2";
    EcrireDossiers({ligne});
    AdministrationAnge::DetruireInstance();
    EXPECT_EQ(std::vector<std::string>{"BDD/Talents.dat est absent : la liste des talents est vide ; les talents "
                                       "des dossiers sont gardés tels quels (1 entrée)."},
              AdministrationAnge::GetInstance()->GetAvertissementsChargement());
}
