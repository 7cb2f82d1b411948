// Random character generation: the generation tables drive purchases through
// the rules of the faction's own administration, with the draws fixed.

#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"
#include "administration/GenerateurPersonnage.h"
#include "model/ICaracteristique.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"

#include "common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// Fixed draws, taken in order; 0 once they run out. Counts what was taken.
struct Tirages
{
    // Draws are handed out in order, and once vValeurs runs out Suivant yields 0, so a case lists
    // only the draws it cares about and any further draw picks index 0.
    std::vector<int> vValeurs;
    // Incremented on every call, even past the end of vValeurs, so it counts all draws the
    // generator asked for, not only the listed ones; the cycle test compares it with the bound on
    // redraws.
    std::size_t nPris = 0;

    int Suivant()
    {
        const int r = nPris < vValeurs.size() ? vValeurs[nPris] : 0;
        ++nPris;
        return r;
    }
};

// Points at one of the accessor functions below; tests compare these pointers to tell which
// administration is expected to hold a dossier.
typedef IAdministration* (*AccesAdministration)();

// Plain functions rather than lambdas or direct calls, so their addresses fit AccesAdministration
// and can be stored and compared.
IAdministration* Ange() { return AdministrationAnge::GetInstance(); }
IAdministration* Demon() { return AdministrationDemon::GetInstance(); }
IAdministration* Grec() { return AdministrationGrec::GetInstance(); }
IAdministration* Monstre() { return AdministrationMonstre::GetInstance(); }
IAdministration* Psi() { return AdministrationPsi::GetInstance(); }
IAdministration* Viking() { return AdministrationViking::GetInstance(); }

// The six accessors, walked to check that a dossier turns up in its own administration and in none
// of the others.
const AccesAdministration gToutesAdministrations[] = {Ange, Demon, Grec, Monstre, Psi, Viking};

// Rank of a characteristic on the dossier's character, or 0 when the character has no
// characteristic of that name.
unsigned RangCaracteristique(const IDossier& dossier, const std::string& sNom)
{
    const ICaracteristique* pCaracteristique = dossier.GetPersonnage()->ChercherCaracteristique(sNom);
    return pCaracteristique ? pCaracteristique->GetRang() : 0;
}

// Rank of a talent or power held, 0 when not held.
unsigned RangTalent(const IDossier& dossier, const std::string& sNom)
{
    const ITalent* pTalent = dossier.GetPersonnage()->ChercherTalent(sNom);
    return pTalent ? pTalent->GetRang() : 0;
}

unsigned RangPouvoir(const IDossier& dossier, const std::string& sNom)
{
    const IPouvoir* pPouvoir = dossier.GetPersonnage()->ChercherPouvoir(sNom);
    return pPouvoir ? pPouvoir->GetRang() : 0;
}

// Counts the entries of a table whose second member tests true; the tests use it on the talents
// and powers to check how many are actually held.
template <typename Table>
std::size_t NombreRemplis(const Table& table)
{
    std::size_t n = 0;
    for (const auto& entree : table)
    {
        if (entree.second)
            ++n;
    }
    return n;
}

// What every successful run leaves.
void VerifierFinDeGeneration(const IDossier& dossier, int nGrade)
{
    // Both pools of PA must end at zero: the generator spends or drops what remains, including the
    // secondary PA that primary talents grant.
    EXPECT_EQ(0, dossier.GetPA());
    EXPECT_EQ(0, dossier.GetPASecondaire());
    EXPECT_EQ(nGrade, dossier.GetGrade());
}

// Dossiers made in one test never reach the next, because the destructor tears down the
// singletons; within a looping test they stay, hence the numbered names there.
class GenerateurTest : public ::testing::Test
{
protected:
    // Discretion is marked Secondaire and Armes Generique, which the talent tests and the
    // generic-talent failure rely on; Foudre has one row per faction so every administration can
    // buy it; Benediction carries the Gabriel condition.
    GenerateurTest()
    {
        // Catalogues the administrations load at their first request.
        mRepertoire.EcrireLignes("BDD/Talents.dat", {
            "Epee;Agilite;;;;;",
            "Course;Force;;;;;",
            "Discretion;Perception;Secondaire;;;;",
            "Armes;Agilite;;;;;Generique",
            "Telepathie;Volonte;Psi;;;;",
        });
        mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", {
            "Boule de feu;3;;;0;;;Attaque;",
            "Eclair;4;;;0;;;Attaque;",
            "Aura;2;;;0;oui;;Defense;",
            "Benediction;2;;;0;;;Soin;Superieur:Gabriel",
            "Foudre;45;;;0;;Ange;Attaque;",
            "Foudre;45;;;0;;Demon;Attaque;",
            "Foudre;45;;;0;;Grec;Attaque;",
            "Foudre;45;;;0;;Monstre;Attaque;",
            "Foudre;45;;;0;;Psi;Attaque;",
            "Foudre;45;;;0;;Viking;Attaque;",
        });
        // Raphael and Uriel have an empty second field, yet the superior tests still draw them and
        // set them on angel dossiers.
        mRepertoire.EcrireLignes("BDD/Superieurs.dat", {
            "Michel;Ange",
            "Gabriel;Ange",
            "Raphael;",
            "Uriel;",
        });
    }

    // Destroying each singleton makes the next GetInstance build a fresh administration, which
    // loads the catalogues again at its first request.
    ~GenerateurTest() override
    {
        AdministrationAnge::DetruireInstance();
        AdministrationDemon::DetruireInstance();
        AdministrationGrec::DetruireInstance();
        AdministrationMonstre::DetruireInstance();
        AdministrationPsi::DetruireInstance();
        AdministrationViking::DetruireInstance();
    }

    // The two generation tables, read when a generator is made.
    void Tables(const std::vector<std::string>& vTypes, const std::vector<std::string>& vSuperieurs = {})
    {
        // TypesGen rows are type;faction;characteristics;primary talents;secondary
        // talents;superior choices;power choices, seven fields; SuperieursGen rows are
        // name;faction;characteristics;primary talents;secondary talents;powers;PP, also seven.
        // The tests below show that rows with another field count are skipped.
        mRepertoire.EcrireLignes("BDD/TypesGen.dat", vTypes);
        mRepertoire.EcrireLignes("BDD/SuperieursGen.dat", vSuperieurs);
    }

    // Each call replaces mpTirages, so nPris counts only this generator's draws; the lambda holds
    // its own shared_ptr, keeping the values alive as long as the generator, while the fixture
    // keeps another to read nPris afterwards.
    std::unique_ptr<GenerateurPersonnage> Generateur(const std::string& sCamp, const std::vector<int>& vTirages)
    {
        mpTirages = std::make_shared<Tirages>();
        mpTirages->vValeurs = vTirages;
        std::shared_ptr<Tirages> pTirages = mpTirages;
        return std::unique_ptr<GenerateurPersonnage>(
            new GenerateurPersonnage(sCamp, [pTirages]() { return pTirages->Suivant(); }));
    }

    // Generates sNom of type sType for the angels; the dossier made.
    IDossier& GenererAnge(const std::string& sType, const std::string& sNom, const std::vector<int>& vTirages)
    {
        // The generator is a temporary destroyed at the end of this statement; the dossier lives
        // in the angel singleton, so the returned reference stays valid until the fixture destroys
        // that singleton.
        Generateur("Ange", vTirages)->Generer(sType, sNom);
        IDossier* pDossier = AdministrationAnge::GetInstance()->GetDossier(sNom);
        if (!pDossier)
            throw std::logic_error("no dossier generated");
        return *pDossier;
    }

    // Directory the BDD files are written under; it lives as long as the fixture.
    RepertoireTemporaire mRepertoire;
    std::shared_ptr<Tirages> mpTirages;
};

TEST_F(GenerateurTest, TirerAuHasardPrendLaPieceDIndexRFoisNSur32768)
{
    // The piece chosen is index r*n/32768 for n pieces: with four names r=16384 gives
    // 16384*4/32768 = 2, Raphael; 8191 gives 0 and 8192 exactly 1; with three, 10922*3 = 32766
    // stays below 32768 while 10923*3 = 32769 reaches index 1; "A,B," has two pieces, so
    // 32767*2/32768 = 1 gives B.
    struct Cas
    {
        const char* sListe;
        int nTirage;
        const char* sAttendu;
    } cas[] = {
        {"Michel,Gabriel,Raphael,Uriel", 16384, "Raphael"},
        {"Michel,Gabriel,Raphael,Uriel", 32767, "Uriel"},
        {"Michel,Gabriel,Raphael,Uriel", 0, "Michel"},
        {"Michel,Gabriel,Raphael,Uriel", 8191, "Michel"},
        {"Michel,Gabriel,Raphael,Uriel", 8192, "Gabriel"},
        {"A,B,C", 10922, "A"},
        {"A,B,C", 10923, "B"},
        {"Seul", 32767, "Seul"},
        // A separator at the very end adds no empty piece.
        {"A,B,", 32767, "B"},
        // An empty piece between separators is one.
        {",B", 0, ""},
        {"", 32767, ""},
    };
    // Empty tables still give the generator its files to read when it is made.
    Tables({});
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(std::string(c.sListe) + " r=" + std::to_string(c.nTirage));
        // A fresh generator per case, each holding a single draw, so every case starts from its
        // own first draw.
        EXPECT_EQ(c.sAttendu, Generateur("Ange", {c.nTirage})->TirerAuHasard(c.sListe));
    }
}

TEST_F(GenerateurTest, SansSourceLesTiragesDuProcessusRestentDansLaListe)
{
    // rand() may go far above 32767 (RAND_MAX is not 15 bits everywhere):
    // every piece must still be reachable and no draw may leave the list.
    Tables({});
    // Built without a draw source, so the generator takes the process's rand(); srand(1) below
    // makes the sequence repeat from run to run.
    GenerateurPersonnage generateur("Ange");
    std::srand(1);
    const std::set<std::string> attendus = {"A", "B", "C", "D"};
    std::set<std::string> vus;
    // Any draw mapped outside the list would give a text not among the four and stop the test at
    // the ASSERT; the final check then needs each of the four to have come up at least once.
    for (int i = 0; i < 400; ++i)
    {
        const std::string sTire = generateur.TirerAuHasard("A,B,C,D");
        ASSERT_EQ(1u, attendus.count(sTire)) << sTire;
        vus.insert(sTire);
    }
    EXPECT_EQ(attendus, vus);
}

TEST_F(GenerateurTest, LeSuperieurEstTireParIndexPuisApplique)
{
    // The type row offers the superiors and the single draw picks one by index: 16384 on four
    // names gives Raphael, whose Force:2 takes the base 4 to 6; 0 gives Michel, Force:1, so 5;
    // Uriel has no row and leaves 4.
    struct Cas
    {
        const char* sSuperieurs;
        int nTirage;
        const char* sAttendu;
        unsigned nForce;
    } cas[] = {
        {"Michel,Gabriel,Raphael,Uriel", 16384, "Raphael", 6},
        {"Michel,Gabriel,Raphael,Uriel", 32767, "Uriel", 4},
        {"Michel,Gabriel,Raphael,Uriel", 0, "Michel", 5},
        {"Gabriel", 32767, "Gabriel", 4},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(std::string(c.sSuperieurs) + " r=" + std::to_string(c.nTirage));
        // Uriel and Gabriel have no row: they only get their name set.
        Tables({std::string("Soldat;Ange;;;;") + c.sSuperieurs + ";"},
               {"Raphael;Ange;Force:2;;;;0", "Michel;Ange;Force:1;;;;0"});
        // Each case takes its own name, because dossiers stay in the angel singleton across
        // iterations and a name already taken is refused.
        IDossier& dossier = GenererAnge("Soldat", std::string("Arthur ") + c.sAttendu, {c.nTirage});
        EXPECT_EQ(c.sAttendu, dossier.GetSuperieur());
        EXPECT_EQ(c.nForce, RangCaracteristique(dossier, "Force"));
        VerifierFinDeGeneration(dossier, 0);
    }
}

TEST_F(GenerateurTest, LaLigneDuSuperieurAchetePuisLeTypeComplete)
{
    // Force 4+2 = 6 and Presence 4+1 = 5 come from the two matching superior rows; the Demon row,
    // Michel's row and the six- and eight-field Perception rows are skipped, so Volonte and
    // Perception stay at 4; Agilite 4+1 = 5 comes from the type row.
    Tables({"Soldat;Ange;Agilite:1;;;Raphael;"},
           {
               "Raphael;Ange;Force:2;Epee:1;Discretion:2;Boule de feu;3",
               // Every row of the superior and faction, case ignored.
               "raphael;ANGE;Presence:1;;;;0",
               // Another faction, another superior, another field count.
               "Raphael;Demon;Volonte:4;;;;0",
               "Michel;Ange;Volonte:4;;;;0",
               "Raphael;Ange;Perception:2;;;",
               "Raphael;Ange;Perception:2;;;;0;x",
           });
    // The draw 0 picks Raphael, the only superior the type row offers.
    IDossier& dossier = GenererAnge("Soldat", "Arthur", {0});

    EXPECT_EQ("Raphael", dossier.GetSuperieur());
    EXPECT_EQ(6u, RangCaracteristique(dossier, "Force"));
    EXPECT_EQ(5u, RangCaracteristique(dossier, "Agilite"));
    EXPECT_EQ(4u, RangCaracteristique(dossier, "Perception"));
    EXPECT_EQ(5u, RangCaracteristique(dossier, "Presence"));
    EXPECT_EQ(4u, RangCaracteristique(dossier, "Volonte"));
    // Epee: base 2 when bought, 1 rank on top; Discretion: base 2, 2 ranks.
    EXPECT_EQ(3u, RangTalent(dossier, "Epee"));
    EXPECT_EQ(4u, RangTalent(dossier, "Discretion"));
    EXPECT_EQ(2u, RangPouvoir(dossier, "Boule de feu"));
    // The base 4 PP plus the 3 in the last field of Raphael's row.
    EXPECT_EQ(4u + 3u, dossier.GetPersonnage()->GetPP());
    // The secondary PA the primary talent granted are dropped too.
    VerifierFinDeGeneration(dossier, 0);
}

TEST_F(GenerateurTest, LeNombreDePPDuSuperieur)
{
    struct Cas
    {
        const char* sPP;
        unsigned nPP;
    } cas[] = {
        {"0", 4},
        {"3", 7},
        {"", 4},
        {"2 PP", 6},
        // A negative number in the table buys nothing.
        {"-2", 4},
    };
    // Gives each case a distinct name, since the loop reuses one angel administration.
    int nNumero = 0;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(std::string("PP \"") + c.sPP + "\"");
        Tables({"Soldat;Ange;;;;Michel;"}, {std::string("Michel;Ange;;;;;") + c.sPP});
        IDossier& dossier = GenererAnge("Soldat", "Arthur " + std::to_string(++nNumero), {0});
        EXPECT_EQ(c.nPP, dossier.GetPersonnage()->GetPP());
        VerifierFinDeGeneration(dossier, 0);
    }
}

TEST_F(GenerateurTest, ListeDeCaracteristiquesPositivesEtNegatives)
{
    // From the base 4: Force:3 gives 7 before Force:20 is refused; Agilite:-2 lowers to 2;
    // Perception:0, a bare Presence and Volonte:abc change nothing; Foi:+1 gives 5.
    Tables({"Soldat;Ange;Force:3,Agilite:-2,Perception:0,Presence,Volonte:abc,Foi:+1,Force:20;;;Michel;"});
    IDossier& dossier = GenererAnge("Soldat", "Arthur", {0});

    struct Cas
    {
        const char* sCaracteristique;
        unsigned nRang;
    } cas[] = {
        // Force:20 passes the grade-3 maximum (15) and is refused silently.
        {"Force", 7},
        {"Agilite", 2},
        {"Perception", 4},
        {"Presence", 4},
        {"Volonte", 4},
        {"Foi", 5},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.sCaracteristique);
        EXPECT_EQ(c.nRang, RangCaracteristique(dossier, c.sCaracteristique));
    }
    VerifierFinDeGeneration(dossier, 0);
}

TEST_F(GenerateurTest, ListeDeTalentsAjoutePuisAugmente)
{
    // Discretion sits in the secondary-talent field and is marked Secondaire in the catalogue;
    // acquired at base 2, its one rank makes 3.
    Tables({"Soldat;Ange;;Epee:3,Course,Epee:2,Course:-1;Discretion:1;Michel;"});
    IDossier& dossier = GenererAnge("Soldat", "Arthur", {0});

    // Epee held after its first entry: the second one raises it again.
    EXPECT_EQ(2u + 3u + 2u, RangTalent(dossier, "Epee"));
    // Without a number (or with a negative one) the talent is only acquired.
    EXPECT_EQ(2u, RangTalent(dossier, "Course"));
    EXPECT_EQ(3u, RangTalent(dossier, "Discretion"));
    // Only Epee, Course and Discretion: repeated entries raise a talent but never add it a second
    // time.
    EXPECT_EQ(3u, NombreRemplis(dossier.GetPersonnage()->GetTalents()));
    VerifierFinDeGeneration(dossier, 0);
}

TEST_F(GenerateurTest, ListeDePouvoirsDuSuperieurAjouteOuAugmenteDeDeux)
{
    // A listed power is added at rank 2 and raised by 2 at each repeat: Boule de feu 2+2 = 4,
    // Eclair 2.
    Tables({"Soldat;Ange;;;;Michel;"}, {"Michel;Ange;;;;Boule de feu,Eclair,Boule de feu;0"});
    IDossier& dossier = GenererAnge("Soldat", "Arthur", {0});

    EXPECT_EQ(4u, RangPouvoir(dossier, "Boule de feu"));
    EXPECT_EQ(2u, RangPouvoir(dossier, "Eclair"));
    VerifierFinDeGeneration(dossier, 0);
}

TEST_F(GenerateurTest, DeuxTiragesDansLesChoixDePouvoirs)
{
    // Commas separate the choices, of which two are drawn; a | groups items bought together:
    // "Boule de feu|PP:2,Eclair" with draws 0 then 32767 buys Boule de feu and 2 PP, then index
    // 32767*2/32768 = 1, Eclair, so PP is 4+2.
    struct Cas
    {
        const char* sPouvoirs;
        std::vector<int> vTirages; // after the superior's draw
        unsigned nBouleDeFeu;
        unsigned nEclair;
        unsigned nAura;
        // For the Aura case: the first draw buys Aura and 2 PP, the second hits the held Aura, the
        // redraw 32767 lands on Eclair, then the group's PP:2 adds 2 more, 4+2+2 = 8. The empty
        // list takes no draw and leaves the base 4.
        unsigned nPP;
    } cas[] = {
        // The second draw picks the same choice: the power gains 2 ranks.
        {"Boule de feu|PP:2", {0, 0}, 4, 0, 0, 4 + 2 + 2},
        {"Boule de feu|PP:2,Eclair", {0, 32767}, 2, 2, 0, 4 + 2},
        {"Eclair,Boule de feu", {32767, 32767}, 4, 0, 0, 4},
        {"PP:3", {0, 0}, 0, 0, 0, 4 + 3 + 3},
        {"PP:0|Eclair", {0, 0}, 0, 4, 0, 4},
        // The invariable Aura, held at the second draw, makes a redraw;
        // the rest of its group is bought afterwards.
        {"Aura|PP:2,Eclair", {0, 0, 32767}, 0, 2, 1, 4 + 2 + 2},
        {"", {}, 0, 0, 0, 4},
    };
    int nNumero = 0;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(std::string("Pouvoirs \"") + c.sPouvoirs + "\"");
        Tables({std::string("Soldat;Ange;;;;Michel;") + c.sPouvoirs});
        // The leading 0 is the superior's draw, taken before any power choice even though Michel
        // is the only superior offered.
        std::vector<int> vTirages = {0};
        vTirages.insert(vTirages.end(), c.vTirages.begin(), c.vTirages.end());
        IDossier& dossier = GenererAnge("Soldat", "Arthur " + std::to_string(++nNumero), vTirages);

        EXPECT_EQ(c.nBouleDeFeu, RangPouvoir(dossier, "Boule de feu"));
        EXPECT_EQ(c.nEclair, RangPouvoir(dossier, "Eclair"));
        EXPECT_EQ(c.nAura, RangPouvoir(dossier, "Aura"));
        EXPECT_EQ(c.nPP, dossier.GetPersonnage()->GetPP());
        VerifierFinDeGeneration(dossier, 0);
    }
}

TEST_F(GenerateurTest, SeulesLesLignesDuTypeEtDuCampSontAppliquees)
{
    // Type names match ignoring case; Pretre has no row and Mage only rows that are skipped, so
    // Force stays at the base 4 and no superior is set.
    struct Cas
    {
        const char* sType;
        unsigned nForce;
        const char* sSuperieur;
    } cas[] = {
        {"Soldat", 6, "Michel"},
        {"SOLDAT", 6, "Michel"},
        // A type without a row is no error: an empty dossier.
        {"Pretre", 4, ""},
        // Matches only the rows of another faction or field count.
        {"Mage", 4, ""},
    };
    int nNumero = 0;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.sType);
        Tables({
            "Soldat;Ange;Force:2;;;Michel;",
            "Mage;Demon;Force:2;Epee:1;;Michel;Boule de feu",
            "Mage;Ange;Force:2;Epee:1;;Michel",
            "Mage;Ange;Force:2;Epee:1;;Michel;Boule de feu;x",
        });
        // Force 4+2 = 6 comes only from the Soldat row; the Mage rows carry Epee and Boule de feu,
        // and the zero counts below show they were never bought.
        IDossier& dossier = GenererAnge(c.sType, "Arthur " + std::to_string(++nNumero), {0});

        EXPECT_EQ(c.nForce, RangCaracteristique(dossier, "Force"));
        EXPECT_EQ(c.sSuperieur, dossier.GetSuperieur());
        EXPECT_EQ(0u, NombreRemplis(dossier.GetPersonnage()->GetTalents()));
        EXPECT_EQ(0u, NombreRemplis(dossier.GetPersonnage()->GetPouvoirs()));
        VerifierFinDeGeneration(dossier, 0);
    }
}

TEST_F(GenerateurTest, ChaqueLigneDuTypeEstAppliqueeAvecSonPropreSuperieur)
{
    Tables({
        "Soldat;Ange;Force:1;;;Michel,Gabriel;",
        "Archer;Ange;Agilite:2;;;Michel;",
        "soldat;ange;Force:1;;;Michel,Gabriel;",
    });
    // Both Soldat rows match, case ignored, and each draws its own superior: 0 gives Michel for
    // the first, 32767 on two names gives index 1, Gabriel, for the second; Force gains 1 per row,
    // 4+1+1 = 6, and the Archer row leaves Agilite at 4.
    IDossier& dossier = GenererAnge("Soldat", "Arthur", {0, 32767});

    EXPECT_EQ(6u, RangCaracteristique(dossier, "Force"));
    EXPECT_EQ(4u, RangCaracteristique(dossier, "Agilite"));
    // The last row's draw is the superior that stays.
    EXPECT_EQ("Gabriel", dossier.GetSuperieur());
    VerifierFinDeGeneration(dossier, 0);
}

TEST_F(GenerateurTest, UnCycleDePouvoirsInvariablesSeTermine)
{
    // Every choice is the invariable Aura: from the second draw on, each
    // redraw leads to it again.
    Tables({"Soldat;Ange;;;;Michel;Aura,Aura|Aura"});
    // No draws listed, so every draw returns 0 and every choice lands on Aura.
    std::unique_ptr<GenerateurPersonnage> pGenerateur = Generateur("Ange", {});

    pGenerateur->Generer("Soldat", "Arthur");
    // Read before the second run, so that run's draws can be compared with this first count.
    const std::size_t nTiragesPremier = mpTirages->nPris;
    IDossier* pDossier = AdministrationAnge::GetInstance()->GetDossier("Arthur");
    ASSERT_NE(nullptr, pDossier);
    EXPECT_EQ(1u, RangPouvoir(*pDossier, "Aura"));
    VerifierFinDeGeneration(*pDossier, 0);
    // The superior, the two choices, then the bounded redraws.
    EXPECT_EQ(1u + 2u + GenerateurPersonnage::NombreMaxRetirages, nTiragesPremier);

    // The bound belongs to one run: the next one redraws as much.
    pGenerateur->Generer("Soldat", "Bertrand");
    // Twice the first count: the second run gets its own bound on redraws rather than one used up
    // by the first run.
    EXPECT_EQ(2 * nTiragesPremier, mpTirages->nPris);
    pDossier = AdministrationAnge::GetInstance()->GetDossier("Bertrand");
    ASSERT_NE(nullptr, pDossier);
    EXPECT_EQ(1u, RangPouvoir(*pDossier, "Aura"));
}

TEST_F(GenerateurTest, UneRegleQuiEchoueAvecUnMessageArreteLaGeneration)
{
    struct Cas
    {
        const char* sLigneSuperieur;
        const char* sPouvoirsType;
        const char* sMessage;
        unsigned nAgilite;
        int nPA;
    } cas[] = {
        {"Michel;Ange;Force:2;Nage:1;;;0", "", "L'administration ne connait pas ce talent\nNage", 4, 1096},
        {"Michel;Ange;Force:2;Armes:1;;;0", "",
         "Le niveau d'un talent generique ne peut pas augmenter sans choisir une specialitee", 4, 1096},
        {"Michel;Ange;Force:2;;;Inconnu;0", "", "L'administration ne connait pas ce pouvoir\nInconnu", 4, 1096},
        // Benediction needs the superior Gabriel.
        {"Michel;Ange;Force:2;;;Benediction;0", "",
         "Vous ne rencontrez pas la condition necessaire pour ce pouvoir", 4, 1096},
        // From the type's power choices, after its characteristics.
        {"Michel;Ange;Force:2;;;;0", "Inconnu", "L'administration ne connait pas ce pouvoir\nInconnu", 6, 1092},
    };
    int nNumero = 0;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.sMessage);
        // Superior rows apply before the type row, so a failure in them leaves Agilite at 4 and
        // 1096 PA; in the last case the type's Agilite:2 is bought before the unknown power,
        // leaving 6 and 1096-1092 = 4 PA fewer.
        Tables({std::string("Soldat;Ange;Agilite:2;;;Michel;") + c.sPouvoirsType}, {c.sLigneSuperieur});
        const std::string sNom = "Arthur " + std::to_string(++nNumero);
        try
        {
            // Generer must throw; the catch checks the exact text of the message.
            Generateur("Ange", {0})->Generer("Soldat", sNom);
            ADD_FAILURE() << "no exception";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_STREQ(c.sMessage, e.what());
        }
        // What was bought before the failure stays; the run stopped there,
        // still at grade 3 with the PA it was given.
        IDossier* pDossier = AdministrationAnge::GetInstance()->GetDossier(sNom);
        ASSERT_NE(nullptr, pDossier);
        EXPECT_EQ("Michel", pDossier->GetSuperieur());
        EXPECT_EQ(6u, RangCaracteristique(*pDossier, "Force"));
        EXPECT_EQ(c.nAgilite, RangCaracteristique(*pDossier, "Agilite"));
        EXPECT_EQ(c.nPA, pDossier->GetPA());
        EXPECT_EQ(3, pDossier->GetGrade());
    }
}

TEST_F(GenerateurTest, UnNomDejaPrisEstRefuseSansToucherAuDossier)
{
    Tables({"Soldat;Ange;Force:2;;;Michel;"});
    // The name is taken first by a dossier built directly, with the defaults the checks below
    // expect after the refusal: 100 PA, grade 0, Force 4, no superior.
    AdministrationAnge::GetInstance()->CreateDossier("Arthur");
    try
    {
        GenererAnge("Soldat", "Arthur", {0});
        ADD_FAILURE() << "no exception";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ("Ce dossier existe deja", e.what());
    }
    IDossier* pDossier = AdministrationAnge::GetInstance()->GetDossier("Arthur");
    ASSERT_NE(nullptr, pDossier);
    EXPECT_EQ(100, pDossier->GetPA());
    EXPECT_EQ(0, pDossier->GetGrade());
    EXPECT_EQ(4u, RangCaracteristique(*pDossier, "Force"));
    EXPECT_EQ("", pDossier->GetSuperieur());
}

TEST_F(GenerateurTest, LeDossierNaitDansLAdministrationDeSonCamp)
{
    struct Cas
    {
        const char* sMotCamp;
        AccesAdministration pAttendue;
        const char* sNomAttendu;
        // 90 PA spent: a grade that follows the PA becomes what they give.
        int nGrade;
    } cas[] = {
        {"Ange", Ange, "Ange", 0},
        {"Demon", Demon, "Demon", 0},
        {"grec", Grec, "Grec", 1},
        {"Monstre", Monstre, "Monstre", 1},
        {"PSI", Psi, "Psi", 2},
        {"Viking", Viking, "Viking", 1},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.sMotCamp);
        // The administration's own name spells the faction in the table rows, while the camp word
        // passed to the generator varies in case, as "grec" and "PSI" show.
        const std::string sCamp = c.pAttendue()->GetNom();
        Tables({"Soldat;" + sCamp + ";;;;Michel;"}, {"Michel;" + sCamp + ";;;;Foudre;0"});
        const std::string sNom = "Arthur " + sCamp;
        // Foudre has a row for each faction, so whichever administration the word leads to can buy
        // it; its rank 2 is checked below.
        Generateur(c.sMotCamp, {0})->Generer("Soldat", sNom);

        EXPECT_EQ(c.sNomAttendu, sCamp);
        for (AccesAdministration pAdministration : gToutesAdministrations)
        {
            IDossier* pDossier = pAdministration()->GetDossier(sNom);
            // Function pointers are compared: only the expected administration may hold the
            // dossier.
            if (pAdministration != c.pAttendue)
            {
                EXPECT_EQ(nullptr, pDossier) << "also in " << pAdministration()->GetNom();
                continue;
            }
            ASSERT_NE(nullptr, pDossier);
            EXPECT_EQ("Michel", pDossier->GetSuperieur());
            EXPECT_EQ(2u, RangPouvoir(*pDossier, "Foudre"));
            VerifierFinDeGeneration(*pDossier, c.nGrade);
        }
    }
}

TEST_F(GenerateurTest, LesVikingsNAchetentPasDePP)
{
    struct Cas
    {
        const char* sPouvoirsType;
        const char* sPPSuperieur;
    } cas[] = {
        {"", "3"},
        {"PP:2", "0"},
    };
    int nNumero = 0;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(std::string(c.sPouvoirsType) + " / " + c.sPPSuperieur);
        // In the first case the superior's 3 PP throws; in the second the type's PP:2 does, since
        // a superior PP of 0 passes, as the Viking case of the previous test shows.
        Tables({std::string("Soldat;Viking;;;;Michel;") + c.sPouvoirsType},
               {std::string("Michel;Viking;Force:2;;;;") + c.sPPSuperieur});
        const std::string sNom = "Ragnar " + std::to_string(++nNumero);
        try
        {
            Generateur("Viking", {0})->Generer("Soldat", sNom);
            ADD_FAILURE() << "no exception";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_STREQ("Les vikings n'ont pas de PP dans l'edition 4", e.what());
        }
        IDossier* pDossier = AdministrationViking::GetInstance()->GetDossier(sNom);
        ASSERT_NE(nullptr, pDossier);
        // Force from the superior row was bought before the failure and stays.
        EXPECT_EQ(6u, RangCaracteristique(*pDossier, "Force"));
    }
}

TEST_F(GenerateurTest, UnCampInconnuEstRefuseAvantDeCreerLeDossier)
{
    Tables({"Soldat;Elfe;Force:2;;;Michel;"});
    try
    {
        Generateur("Elfe", {0})->Generer("Soldat", "Arthur");
        ADD_FAILURE() << "no exception";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_STREQ("Camp inconnu : Elfe", e.what());
    }
    for (AccesAdministration pAdministration : gToutesAdministrations)
    {
        SCOPED_TRACE(pAdministration()->GetNom());
        // The refusal comes before any dossier is created, so no administration holds Arthur; this
        // loop brings up all six singletons, and the fixture destroys them afterwards.
        EXPECT_EQ(nullptr, pAdministration()->GetDossier("Arthur"));
    }
}

} // namespace
