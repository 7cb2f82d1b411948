// Reloading the dossiers from rows of the dossier file already read (what the
// database editor does after writing it): the same dossiers, warnings and
// saved state as reading the file again, for every kind; the dossiers held
// are kept when nothing of the faction changed.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

typedef std::vector<std::vector<std::string>> Lignes;

// Every dossier held, by name, as text; and what the administration says.
std::string Etat(IAdministration& admin)
{
    std::string s;
    for (const auto& entree : admin.GetDossiers())
        if (entree.second)
            s += Instantane(*entree.second) + "\n";
    for (const std::string& sAvertissement : admin.GetAvertissementsChargement())
        s += "avertissement: " + sAvertissement + "\n";
    s += admin.ModificationsNonEnregistrees() ? "modifie" : "enregistre";
    return s;
}

struct CasRechargement
{
    const char* sCas;
    // What happens to the file (and to the memory) after the opening.
    std::function<void(RepertoireTemporaire&, IAdministration&, const std::string& sCamp)> Changer;
};

LigneDossier LigneAvecTalent(const std::string& sNom, const std::string& sCamp, const std::string& sTalents)
{
    LigneDossier ligne = Ligne(sNom, sCamp);
    ligne.sTalents = sTalents;
    return ligne;
}

std::vector<std::string> Textes(const std::vector<LigneDossier>& vLignes)
{
    std::vector<std::string> v;
    for (const LigneDossier& ligne : vLignes)
        v.push_back(ligne.Texte());
    return v;
}

} // namespace

TEST_F(AdministrationTest, RechargerDepuisLesLignesDonneCeQueDonneLeFichier)
{
    const std::vector<CasRechargement> vCas = {
        {"rien de change", [](RepertoireTemporaire&, IAdministration&, const std::string&) {}},
        {"PA d'une ligne changes",
         [](RepertoireTemporaire& rep, IAdministration&, const std::string& sCamp) {
             rep.EcrireLignes("BDD/Dossiers.dat",
                              Textes({Ligne("Alice", sCamp, "77"), Ligne("Bob", sCamp, "30"), Ligne("Eve", "Demon")}));
         }},
        {"une modification non enregistree",
         [](RepertoireTemporaire&, IAdministration& admin, const std::string&) {
             admin.GetDossier("Alice")->AugmenterPA(5);
             admin.CreateDossier("Carla");
         }},
        {"un nom sur deux lignes",
         [](RepertoireTemporaire& rep, IAdministration&, const std::string& sCamp) {
             rep.EcrireLignes("BDD/Dossiers.dat", Textes({Ligne("Alice", sCamp, "20"), Ligne("Bob", sCamp, "30"),
                                                          Ligne("Eve", "Demon"), Ligne("Alice", sCamp, "99")}));
         }},
        {"une ligne enlevee",
         [](RepertoireTemporaire& rep, IAdministration&, const std::string& sCamp) {
             rep.EcrireLignes("BDD/Dossiers.dat", Textes({Ligne("Bob", sCamp, "30"), Ligne("Eve", "Demon")}));
         }},
        {"une ligne ajoutee, le camp en minuscules",
         [](RepertoireTemporaire& rep, IAdministration&, const std::string& sCamp) {
             std::string sMinuscules = sCamp;
             for (char& c : sMinuscules)
                 c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
             rep.EcrireLignes("BDD/Dossiers.dat", Textes({Ligne("Alice", sCamp, "20"), Ligne("Bob", sCamp, "30"),
                                                          Ligne("Eve", "Demon"), Ligne("Dan", sMinuscules, "40")}));
         }},
        {"une ligne sans tous ses champs",
         [](RepertoireTemporaire& rep, IAdministration&, const std::string& sCamp) {
             std::vector<std::string> v =
                 Textes({Ligne("Alice", sCamp, "20"), Ligne("Bob", sCamp, "30"), Ligne("Eve", "Demon")});
             v.push_back("Dan;40;0;0;" + sCamp + ";3");
             rep.EcrireLignes("BDD/Dossiers.dat", v);
         }},
        {"un talent inconnu entre au catalogue",
         [](RepertoireTemporaire& rep, IAdministration& admin, const std::string&) {
             std::vector<std::string> vTalents = TalentsStandard();
             vTalents.push_back("Cuisine;Presence;Primaire;;;;");
             rep.EcrireLignes("BDD/Talents.dat", vTalents);
             admin.ChargerBDD();
         }},
    };

    for (const Genre& genre : Genres())
        for (const CasRechargement& cas : vCas)
        {
            SCOPED_TRACE(std::string(genre.sNom) + ", " + cas.sCas);
            mRepertoire.EcrireLignes("BDD/Talents.dat", TalentsStandard());
            EcrireDossiers({LigneAvecTalent("Alice", genre.sNom, "Talents:Escalade,1,Cuisine,2"),
                            Ligne("Bob", genre.sNom, "30"), Ligne("Eve", "Demon")});
            IAdministration& admin = *genre.Obtenir();
            ASSERT_NE(nullptr, admin.GetDossier("Alice"));
            cas.Changer(mRepertoire, admin, genre.sNom);

            admin.RechargerDossiers(LignesDossiers());
            EXPECT_FALSE(admin.ModificationsNonEnregistrees());
            const std::string sDepuisLesLignes = Etat(admin);
            admin.RechargerDossiers();
            EXPECT_EQ(Etat(admin), sDepuisLesLignes);
            DetruireAdministrations();
        }
}

TEST_F(AdministrationTest, RechargerDepuisLesMemesLignesGardeLesDossiers)
{
    EcrireDossiers({Ligne("Alice", "Ange", "20"), Ligne("Bob", "Ange", "30"), Ligne("Eve", "Demon")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    IDossier* pAlice = admin.GetDossier("Alice");
    ASSERT_NE(nullptr, pAlice);

    // Another faction's rows change nothing for the angels.
    EcrireDossiers({Ligne("Alice", "Ange", "20"), Ligne("Eve", "Demon", "55"), Ligne("Bob", "Ange", "30"),
                    Ligne("Zed", "Demon")});
    admin.RechargerDossiers(LignesDossiers());
    EXPECT_EQ(pAlice, admin.GetDossier("Alice"));
    EXPECT_EQ(20, pAlice->GetPA());
    EXPECT_FALSE(admin.ModificationsNonEnregistrees());

    // One angel's row changed: the angels are read again.
    EcrireDossiers({Ligne("Alice", "Ange", "21"), Ligne("Bob", "Ange", "30")});
    admin.RechargerDossiers(LignesDossiers());
    ASSERT_NE(nullptr, admin.GetDossier("Alice"));
    EXPECT_EQ(21, admin.GetDossier("Alice")->GetPA());
}

TEST_F(AdministrationTest, RechargerDepuisLesLignesLitUnCatalogueChange)
{
    EcrireDossiers({LigneAvecTalent("Alice", "Ange", "Talents:Cuisine,2")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    ASSERT_NE(nullptr, admin.GetDossier("Alice"));
    EXPECT_EQ(nullptr, admin.GetDossier("Alice")->GetPersonnage()->ChercherTalent("Cuisine"));

    // The same rows, but the talent file now knows the talent: the dossier
    // must be read again to hold it.
    std::vector<std::string> vTalents = TalentsStandard();
    vTalents.push_back("Cuisine;Presence;Primaire;;;;");
    mRepertoire.EcrireLignes("BDD/Talents.dat", vTalents);
    admin.ChargerBDD();
    admin.RechargerDossiers(LignesDossiers());
    ASSERT_NE(nullptr, admin.GetDossier("Alice"));
    EXPECT_NE(nullptr, admin.GetDossier("Alice")->GetPersonnage()->ChercherTalent("Cuisine"));
}

// Factions that adjust their dossiers once read (a grade that follows the PA,
// Vikings without PP) hold rows that differ from the file's until the next
// save; the rows they were read from, handed back unchanged, still need no
// second reading.
TEST_F(AdministrationTest, RechargerLesLignesLuesGardeLesDossiersAjustes)
{
    for (const Genre& genre : Genres())
    {
        SCOPED_TRACE(genre.sNom);
        LigneDossier alice = Ligne("Alice", genre.sNom, "20");
        // A grade and PP no computation would give.
        alice.sGrade = "3";
        alice.sPP = "9";
        EcrireDossiers({alice, Ligne("Bob", genre.sNom, "30"), Ligne("Eve", "Demon")});
        IAdministration& admin = *genre.Obtenir();
        IDossier* pAlice = admin.GetDossier("Alice");
        ASSERT_NE(nullptr, pAlice);
        const std::string sAvant = Instantane(*pAlice);

        admin.RechargerDossiers(LignesDossiers());
        EXPECT_EQ(pAlice, admin.GetDossier("Alice"));
        EXPECT_EQ(sAvant, Instantane(*admin.GetDossier("Alice")));
        EXPECT_FALSE(admin.ModificationsNonEnregistrees());

        // Saved, the file holds the adjusted rows: those are kept as well.
        admin.SaveBDDDossiers();
        admin.RechargerDossiers(LignesDossiers());
        EXPECT_EQ(pAlice, admin.GetDossier("Alice"));

        // The row read differs by one field: read again.
        alice.sPA = "21";
        EcrireDossiers({alice, Ligne("Bob", genre.sNom, "30"), Ligne("Eve", "Demon")});
        admin.RechargerDossiers(LignesDossiers());
        ASSERT_NE(nullptr, admin.GetDossier("Alice"));
        EXPECT_EQ(21, admin.GetDossier("Alice")->GetPA());
        DetruireAdministrations();
    }
}
