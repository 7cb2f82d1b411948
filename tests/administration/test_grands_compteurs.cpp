// Secondary PA and PA Conv near a billion: conversions are computed in one
// step, whatever the size of the accounts (no assertion on time here: the
// benchmarks measure it).

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorlance;

TEST_F(AdministrationTest, RetourDesPAConvertisPresDuMilliard)
{
    // Lowering a secondary talent gives back secondary PA, and every two of
    // them that were converted turn back into a PA.
    for (const Genre& genre : Genres())
    {
        SCOPED_TRACE(genre.sNom);
        LigneDossier ligne = Ligne("Bob", genre.sNom, "10");
        ligne.sPASecondaire = "999999999";
        ligne.sPAConv = "999999999";
        ligne.sTalents = "Talents:Discretion,3";
        EcrireDossiers({ligne});
        IAdministration& admin = *genre.Obtenir();
        admin.DiminuerTalent("Bob", 1, "Discretion");
        IDossier& bob = *admin.GetDossier("Bob");
        EXPECT_EQ(10 + 499999999, bob.GetPA());
        EXPECT_EQ(1000000000 - 2 * 499999999, bob.GetPASecondaire());
        EXPECT_EQ(1, bob.GetPAConv());
        EXPECT_EQ(2u, bob.GetPersonnage()->ChercherTalent("Discretion")->GetRang()
                          - bob.GetPersonnage()->ChercherTalent("Discretion")->GetRangBase());
        DetruireAdministrations();
    }
}

TEST_F(AdministrationTest, ConversionPourUnGrandPasDeTalentSecondaire)
{
    // A step of a billion secondary ranks needs 500 000 000 PA converted.
    // Converted points stay even when the grade's maximum then stops the
    // purchase, as with a small step.
    LigneDossier ligne = Ligne("Bob", "Ange", "1000000000");
    ligne.sTalents = "Talents:Discretion,0";
    EcrireDossiers({ligne});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.AugmenterTalent("Bob", 1000000000u, "Discretion");
    IDossier& bob = *admin.GetDossier("Bob");
    EXPECT_NE("", admin.GetRaisonRefus());
    EXPECT_EQ(500000000, bob.GetPA());
    EXPECT_EQ(1000000000, bob.GetPASecondaire());
    EXPECT_EQ(1000000000, bob.GetPAConv());
    EXPECT_EQ(0u, bob.GetPersonnage()->ChercherTalent("Discretion")->GetRang()
                      - bob.GetPersonnage()->ChercherTalent("Discretion")->GetRangBase());

    // Too few PA: all of them are converted, and the purchase stops.
    LigneDossier pauvre = Ligne("Pauvre", "Ange", "3");
    pauvre.sPASecondaire = "1";
    pauvre.sTalents = "Talents:Discretion,0";
    EcrireDossiers({pauvre});
    AdministrationAnge::DetruireInstance();
    IAdministration& relue = *AdministrationAnge::GetInstance();
    relue.AugmenterTalent("Pauvre", 999999999u, "Discretion");
    IDossier& dossier = *relue.GetDossier("Pauvre");
    EXPECT_EQ("PA secondaires insuffisants : 999999999 nécessaires, 7 disponibles (plus aucun PA à convertir)", relue.GetRaisonRefus());
    EXPECT_EQ(0, dossier.GetPA());
    EXPECT_EQ(7, dossier.GetPASecondaire());
    EXPECT_EQ(6, dossier.GetPAConv());
}
