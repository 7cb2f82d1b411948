// Numbers of the files read within their ranges, and PA accounts that
// saturate instead of wrapping: no value of a file can make the rules
// overflow.

#include "administration/BaseDeDonnees.h"

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vorlance;

// Each case writes a single row with one account value out of range and reads it back. PA are
// clamped to plus or minus 1000000000 and may stay negative as a debt. Secondary and converted PA
// are clamped to between 0 and 1000000000.
TEST_F(AdministrationTest, NombresDuDossierLusDansLeursBornes)
{
    struct Cas
    {
        const char* sNom;
        void (*remplir)(LigneDossier&);
        const char* sAttendu;
    };
    const Cas vCas[] = {
        {"PA au maximum d'un int", [](LigneDossier& l) { l.sPA = "2147483647"; }, "PA=1000000000 PASec=0 PAConv=0"},
        {"PA de trois milliards", [](LigneDossier& l) { l.sPA = "3000000000"; }, "PA=1000000000 PASec=0 PAConv=0"},
        {"PA en dette", [](LigneDossier& l) { l.sPA = "-4"; }, "PA=-4 PASec=0 PAConv=0"},
        {"PA en dette sans fond", [](LigneDossier& l) { l.sPA = "-99999999999999999999999"; },
         "PA=-1000000000 PASec=0 PAConv=0"},
        {"secondaires negatifs", [](LigneDossier& l) { l.sPASecondaire = "-4"; }, "PA=10 PASec=0 PAConv=0"},
        {"convertis sans fin",
         [](LigneDossier& l) {
             l.sPASecondaire = "4294967296";
             l.sPAConv = "18446744073709551617";
         },
         "PA=10 PASec=1000000000 PAConv=1000000000"},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sNom);
        // Ligne("Bob") gives 10 PA, the PA expected when only the other accounts are changed.
        LigneDossier ligne = Ligne("Bob");
        cas.remplir(ligne);
        EcrireDossiers({ligne});
        IDossier& bob = *AdministrationAnge::GetInstance()->GetDossier("Bob");
        EXPECT_EQ(cas.sAttendu, "PA=" + std::to_string(bob.GetPA()) + " PASec="
                                    + std::to_string(bob.GetPASecondaire())
                                    + " PAConv=" + std::to_string(bob.GetPAConv()));
        // Drops the instance so that the next case reads its own row.
        DetruireAdministrations();
    }
}

TEST_F(AdministrationTest, RangsPPGradeEtModificateurLusDansLeursBornes)
{
    LigneDossier ligne = Ligne("Bob");
    // Force, the first characteristic: "4294967300" must be clamped to 100000, not wrapped around
    // to a small number.
    ligne.vCaracteristiques[0] = "4294967300";
    ligne.vCaracteristiques[1] = "-4";
    ligne.vCaracteristiques[4] = "6";
    ligne.vCaracteristiques[5] = "6";
    ligne.sPP = "-3";
    ligne.sGrade = "4294967298";
    ligne.sResistances = "1e40";
    ligne.sTalents = "Talents:Escalade,3000000000,Combat,-2";
    ligne.sPouvoirs = "Pouvoirs:Vol,99999999999,Lumiere,-7";
    EcrireDossiers({ligne});
    IDossier& bob = *AdministrationAnge::GetInstance()->GetDossier("Bob");
    const IPersonnage& perso = *bob.GetPersonnage();
    // The characteristics list starts with Force and then Agilite, the order the row's fields are
    // written in.
    EXPECT_EQ(100000u, perso.ChercherCaracteristique("Force")->GetRang());
    EXPECT_EQ(0u, perso.ChercherCaracteristique("Agilite")->GetRang());
    // PP never below zero; grade 99 is past the angels' grades, ignored.
    EXPECT_EQ(0u, perso.GetPP());
    EXPECT_EQ(0, bob.GetGrade());
    EXPECT_FLOAT_EQ(1000.0f, perso.GetModificateurSeuils());
    // Only the ranks bought above the base rank come from the file, so the clamp shows in the
    // difference.
    EXPECT_EQ(100000u, perso.ChercherTalent("Escalade")->GetRang() - perso.ChercherTalent("Escalade")->GetRangBase());
    EXPECT_EQ(0u, perso.ChercherTalent("Combat")->GetRang() - perso.ChercherTalent("Combat")->GetRangBase());
    EXPECT_EQ(100000u, perso.ChercherPouvoir("Vol")->GetRang());
    EXPECT_EQ(0u, perso.ChercherPouvoir("Lumiere")->GetRang());

    // Written back within the bounds.
    AdministrationAnge::GetInstance()->SaveBDDDossiers();
    const std::vector<std::string> vChamps = LignesDossiers()[0];
    // The characteristics start at field 8, so Force is written at 8 and Agilite at 9, while the
    // PP are at 14 and the threshold modifier at 5.
    EXPECT_EQ("100000", vChamps[8]);
    EXPECT_EQ("0", vChamps[9]);
    EXPECT_EQ("0", vChamps[14]);
    EXPECT_EQ("1000", vChamps[5]);
    // Lists no rule changed go back as they were read (and read bounded).
    EXPECT_EQ("Talents:Escalade,3000000000,Combat,-2", vChamps[15]);
    EXPECT_EQ("Pouvoirs:Vol,99999999999,Lumiere,-7", vChamps[16]);
    AdministrationAnge::GetInstance()->DiminuerTalent("Bob", 1, "Escalade");
    AdministrationAnge::GetInstance()->DiminuerPouvoir("Bob", 1, "Vol");
    AdministrationAnge::GetInstance()->SaveBDDDossiers();
    // Once a rule has changed them, the lists are written again from the character, sorted by
    // name: Escalade 100000 - 1 = 99999 and Combat 0, with the same for the powers.
    EXPECT_EQ("Talents:Combat,0,Escalade,99999", LignesDossiers()[0][15]);
    EXPECT_EQ("Pouvoirs:Lumiere,0,Vol,99999", LignesDossiers()[0][16]);
}

// Costs in the power catalogue are clamped to between 0 and 1000000 when read. Surrounding blanks
// and tabs are accepted, and an empty reduced price leaves the named superior paying the normal
// price, 12 for "Blancs".
TEST(BornesCatalogue, CoutsDesPouvoirsLusDansLeursBornes)
{
    RepertoireTemporaire rep;
    rep.EcrireLignes("BDD/Pouvoirs.dat", {"Cher;3000000000;Gabriel;4294967292;2147483648;;Ange;Divers;",
                                          "Negatif;-4;Gabriel;-1;-2;;Ange;Divers;", "Blancs; 12;;;\t7;;Ange;Divers;"});
    std::unique_ptr<BDDParser> pParser(OuvrirBDD("BDD/Pouvoirs.dat"));
    TablePouvoirs pouvoirs = ChargerBDDPouvoirs(pParser.get(), "Ange", false);
    struct Cas
    {
        const char* sNom;
        unsigned nPA, nPAReduit, nPP;
    };
    const Cas vCas[] = {{"Cher", 1000000, 1000000, 1000000}, {"Negatif", 0, 0, 0}, {"Blancs", 12, 12, 7}};
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sNom);
        ASSERT_TRUE(pouvoirs.count(cas.sNom) && pouvoirs[cas.sNom]);
        EXPECT_EQ(cas.nPA, pouvoirs[cas.sNom]->GetCoutPA(""));
        EXPECT_EQ(cas.nPAReduit, pouvoirs[cas.sNom]->GetCoutPA("Gabriel"));
        EXPECT_EQ(cas.nPP, pouvoirs[cas.sNom]->GetCoutPP());
    }
    // The loaded table leaves its power objects to the caller to free.
    for (auto& e : pouvoirs)
        delete e.second;
}

// Adds three powers to the catalogue: Colosse, read as 1000000 because of the clamp; Titan, at
// exactly 1000000; and Moins, whose negative cost is read as 0.
class BornesPATest : public AdministrationTest
{
protected:
    BornesPATest()
    {
        std::vector<std::string> vPouvoirs = PouvoirsStandard();
        vPouvoirs.push_back("Colosse;1500000000;;;0;;Ange;Divers;");
        vPouvoirs.push_back("Titan;1000000;;;0;;Ange;Divers;");
        vPouvoirs.push_back("Moins;-4;;;0;;Ange;Divers;");
        mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", vPouvoirs);
    }
};

// 2147483647 is clamped to 1000000000 when read, and the refunds that follow must leave it at that
// bound.
TEST_F(BornesPATest, RemboursementDepuisLeMaximumDUnInt)
{
    // PA read as 2147483647: a refund once overflowed the account.
    LigneDossier ligne = Ligne("Bob", "Ange", "2147483647");
    ligne.sPouvoirs = "Pouvoirs:Vol,4";
    EcrireDossiers({ligne});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.DiminuerPouvoir("Bob", 1, "Vol");
    EXPECT_EQ(1000000000, admin.GetDossier("Bob")->GetPA());
    admin.DiminuerCaracteristique("Bob", 1, "Force");
    EXPECT_EQ(1000000000, admin.GetDossier("Bob")->GetPA());
    admin.SaveBDDDossiers();
    // Field 1 of the row holds the PA.
    EXPECT_EQ("1000000000", LignesDossiers()[0][1]);
}

TEST_F(BornesPATest, EnleverUnPouvoirDeTroisMilliards)
{
    struct Cas
    {
        const char* sPouvoirs;
        const char* sPouvoir;
        int nPAApres;
    };
    const Cas vCas[] = {
        // The cost is read as 1 000 000: two ranks give back 2 000 000.
        {"Pouvoirs:Colosse,2", "Colosse", 2000010},
        // 3 000 ranks at 1 000 000: the account stops at its bound.
        {"Pouvoirs:Titan,3000", "Titan", 1000000000},
        {"Pouvoirs:Moins,7", "Moins", 10},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sPouvoirs);
        LigneDossier ligne = Ligne("Bob", "Ange", "10");
        ligne.sPouvoirs = cas.sPouvoirs;
        EcrireDossiers({ligne});
        IAdministration& admin = *AdministrationAnge::GetInstance();
        admin.EnleverPouvoir("Bob", cas.sPouvoir);
        EXPECT_EQ(cas.nPAApres, admin.GetDossier("Bob")->GetPA());
        EXPECT_EQ(nullptr, admin.GetDossier("Bob")->GetPersonnage()->ChercherPouvoir(cas.sPouvoir));
        DetruireAdministrations();
    }
}

TEST_F(BornesPATest, PasFoisCoutSansDebordement)
{
    // A cost of "-4" once read as 4294967292: a huge step times that cost
    // overflowed 64 bits before the rank was even checked.
    LigneDossier ligne = Ligne("Bob", "Ange", "10");
    ligne.sPouvoirs = "Pouvoirs:Moins,3,Titan,4";
    EcrireDossiers({ligne});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    const unsigned nEnorme = 4000000000u;
    for (const char* sPouvoir : {"Moins", "Titan"})
    {
        SCOPED_TRACE(sPouvoir);
        const std::string sAvant = Instantane(*admin.GetDossier("Bob"));
        // A refused purchase does not raise an error; it leaves a reason in GetRaisonRefus and
        // leaves the dossier unchanged.
        admin.AugmenterPouvoir("Bob", nEnorme, sPouvoir);
        EXPECT_NE("", admin.GetRaisonRefus());
        EXPECT_EQ(sAvant, Instantane(*admin.GetDossier("Bob")));
        // Lowering by more ranks than are held gives this message, and again nothing is changed.
        EXPECT_EQ("nRang > mnRangs", MessageDe([&]() { admin.DiminuerPouvoir("Bob", nEnorme, sPouvoir); }));
        EXPECT_EQ(sAvant, Instantane(*admin.GetDossier("Bob")));
    }
}

TEST_F(AdministrationTest, ComptesDePASatures)
{
    // Direct changes of the accounts (the window's PA box, the random
    // generation) stop at the bounds too.
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Bob");
    IDossier& bob = *admin.GetDossier("Bob");
    // INT_MAX added twice still stops at 1000000000.
    bob.AugmenterPA(2147483647);
    bob.AugmenterPA(2147483647);
    EXPECT_EQ(1000000000, bob.GetPA());
    bob.DiminuerPA(2147483647);
    // From 1000000000 down by INT_MAX gives -1147483647; subtracting INT_MIN then gives
    // 1000000001, which is clamped back to 1000000000.
    bob.DiminuerPA(-2147483647 - 1);
    EXPECT_EQ(1000000000, bob.GetPA());
    // 1000000000 - 2147483647 = -1147483647, clamped to -1000000000.
    bob.DiminuerPA(2147483647);
    EXPECT_EQ(-1000000000, bob.GetPA());
    // The secondary and converted accounts have the same upper bound.
    bob.AugmenterPASecondaire(2147483647);
    bob.AugmenterPAConv(2147483647);
    EXPECT_EQ(1000000000, bob.GetPASecondaire());
    EXPECT_EQ(1000000000, bob.GetPAConv());
}
