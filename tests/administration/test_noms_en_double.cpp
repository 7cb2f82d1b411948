// Several rows of one faction under the same name: the first is the dossier,
// the others stay in the file untouched, and the opening names them.

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// A row cut to 17 fields: never loaded.
std::string Courte(const LigneDossier& ligne)
{
    std::vector<std::string> v = ligne.Champs();
    v.pop_back();
    std::string s = v[0];
    for (std::size_t i = 1; i < v.size(); ++i)
        s += ";" + v[i];
    return s;
}

} // namespace

TEST_F(AdministrationTest, LaSauvegardeNEcrasePasLaDeuxiemeLigneDUnNom)
{
    LigneDossier seconde = Ligne("Bob", "ANGE", "2");
    seconde.sNotes = "la seconde";
    EcrireDossiers({Ligne("Bob", "Ange", "1"), Ligne("Eve"), seconde, Ligne("Bob", "Demon", "3")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    EXPECT_EQ(std::vector<std::string>{"Nom en double dans BDD/Dossiers.dat : Bob. Seule la première ligne de "
                                       "chaque nom est ouverte ; les autres restent telles quelles dans le "
                                       "fichier."},
              admin.GetAvertissementsChargement());
    ASSERT_NE(nullptr, admin.GetDossier("Bob"));
    EXPECT_EQ(1, admin.GetDossier("Bob")->GetPA());

    admin.GetDossier("Bob")->AugmenterPA(40);
    admin.SaveBDDDossiers();
    admin.SaveBDDDossiers();
    std::vector<std::vector<std::string>> vLignes = LignesDossiers();
    ASSERT_EQ(4u, vLignes.size());
    EXPECT_EQ("41", vLignes[0][1]);
    EXPECT_EQ(Ligne("Eve").Champs(), vLignes[1]);
    EXPECT_EQ(seconde.Champs(), vLignes[2]);
    EXPECT_EQ(Ligne("Bob", "Demon", "3").Champs(), vLignes[3]);

    // The demons have one Bob only: nothing to say.
    EXPECT_TRUE(AdministrationDemon::GetInstance()->GetAvertissementsChargement().empty());
}

TEST_F(AdministrationTest, NomsEnDoubleNommesUneFoisDansLOrdreDuFichier)
{
    EcrireDossiers({Ligne("Zoe"), Ligne("Bob"), Ligne("Zoe"), Ligne("Bob"), Ligne("Zoe"), Ligne("bob"),
                    Ligne("Eve", "Psi"), Ligne("Eve", "Psi")});
    EXPECT_EQ(std::vector<std::string>{"Noms en double dans BDD/Dossiers.dat : Zoe, Bob. Seule la première ligne "
                                       "de chaque nom est ouverte ; les autres restent telles quelles dans le "
                                       "fichier."},
              AdministrationAnge::GetInstance()->GetAvertissementsChargement());
    EXPECT_EQ(std::vector<std::string>{"Nom en double dans BDD/Dossiers.dat : Eve. Seule la première ligne de "
                                       "chaque nom est ouverte ; les autres restent telles quelles dans le "
                                       "fichier."},
              AdministrationPsi::GetInstance()->GetAvertissementsChargement());
}

TEST_F(AdministrationTest, UneLigneEndommageeDuMemeNomResteTelleQuelle)
{
    // The damaged row comes first: the loader skips it and opens the
    // second; the save replaces the row it opened, not the damaged one.
    const std::string sCourte = Courte(Ligne("Bob", "Ange", "5"));
    mRepertoire.EcrireLignes("BDD/Dossiers.dat", {sCourte, Ligne("Bob", "Ange", "7").Texte()});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    EXPECT_TRUE(admin.GetAvertissementsChargement().empty());
    ASSERT_EQ(7, admin.GetDossier("Bob")->GetPA());
    admin.GetDossier("Bob")->AugmenterPA(1);
    admin.SaveBDDDossiers();

    const std::string sFichier = mRepertoire.LireFichier("BDD/Dossiers.dat");
    EXPECT_EQ(sCourte + "\n" + Ligne("Bob", "Ange", "8").Texte() + "\n", sFichier);
    AdministrationAnge::DetruireInstance();
    EXPECT_EQ(8, AdministrationAnge::GetInstance()->GetDossier("Bob")->GetPA());
}
