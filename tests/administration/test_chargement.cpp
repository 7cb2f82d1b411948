// Loading the game databases: catalogues, superiors and dossiers.

#include "administration/BaseDeDonnees.h"

#include "OutilsAdministration.h"

#include "model/DossierPsi.h"
#include "model/Personnage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// Returns the names whose entry is non-null, in the table's own iteration order. The expected
// lists in these tests are written alphabetically to match that order.
template <typename Table>
std::vector<std::string> Cles(const Table& table)
{
    std::vector<std::string> v;
    for (const auto& e : table)
        if (e.second)
            v.push_back(e.first);
    return v;
}

// Deletes every entry and empties the table, because the loaders hand back tables whose entries
// the caller owns. Call it exactly once per loaded table, after its last use.
template <typename Table>
void Liberer(Table& table)
{
    for (auto& e : table)
        delete e.second;
    table.clear();
}

// A catalogue read from rows written into a fresh file.
TablePouvoirs LirePouvoirs(const RepertoireTemporaire& rep, const std::vector<std::string>& vLignes,
                           const std::string& sCamp, bool bSansCamp)
{
    // The rows are rewritten on every call, so each case in a loop reads the same content. The
    // parser is freed on return, after the loader has built the table.
    rep.EcrireLignes("BDD/Pouvoirs.dat", vLignes);
    std::unique_ptr<BDDParser> parser(OuvrirBDD("BDD/Pouvoirs.dat"));
    // The returned table owns its entries, and the caller must pass it to Liberer.
    return ChargerBDDPouvoirs(parser.get(), sCamp, bSansCamp);
}

// Same steps as LirePouvoirs for the talent catalogue. bPsi is passed through to decide whether
// psionic rows are kept.
TableTalents LireTalents(const RepertoireTemporaire& rep, const std::vector<std::string>& vLignes, bool bPsi)
{
    rep.EcrireLignes("BDD/Talents.dat", vLignes);
    std::unique_ptr<BDDParser> parser(OuvrirBDD("BDD/Talents.dat"));
    return ChargerBDDTalents(parser.get(), bPsi);
}

} // namespace

// ---------------------------------------------------------------------------
// Powers

TEST(ChargementPouvoirs, FiltreParCampEtNombreDeChamps)
{
    RepertoireTemporaire rep;
    // A power row has nine fields: name, PA cost, favoured superior, reduced PA, PP, invariable,
    // camp, type, condition. "Court" has eight fields and "Long" has ten, so neither appears in
    // any expected list below.
    const std::vector<std::string> vLignes = {
        "Vol;3;;;0;;Ange;Mouvement;",
        "Griffes;2;;;0;;DEMON;Attaque;",
        "Lumiere;1;;;0;;;Divers;",
        "Court;1;;;0;;Ange;Divers",
        "Long;1;;;0;;Ange;Divers;;",
    };
    struct Cas
    {
        std::string sCamp;
        bool bSansCamp;
        std::vector<std::string> vAttendus;
    };
    // Camps compare without case, so "ange" finds Vol and "Demon" finds the "DEMON" row. bSansCamp
    // adds rows with an empty camp. An empty requested camp takes every nine-field row, even with
    // bSansCamp false.
    const Cas vCas[] = {
        {"Ange", true, {"Lumiere", "Vol"}},
        {"Ange", false, {"Vol"}},
        {"ange", false, {"Vol"}},
        {"Demon", false, {"Griffes"}},
        {"Grec", true, {"Lumiere"}},
        {"Grec", false, {}},
        {"", false, {"Griffes", "Lumiere", "Vol"}},
    };
    for (const Cas& cas : vCas)
    {
        // Names the case in any failure message, since every case runs inside the same test.
        SCOPED_TRACE(cas.sCamp + (cas.bSansCamp ? " avec" : " sans") + " pouvoirs sans camp");
        TablePouvoirs table = LirePouvoirs(rep, vLignes, cas.sCamp, cas.bSansCamp);
        // Griffes is the only demon row, so "Grec" without rows of no camp gives an empty list.
        EXPECT_EQ(cas.vAttendus, Cles(table));
        // Freed before the next case reloads, so each iteration owns exactly one table.
        Liberer(table);
    }
}

TEST(ChargementPouvoirs, ValeursDesColonnes)
{
    RepertoireTemporaire rep;
    TablePouvoirs table = LirePouvoirs(rep,
                                       {
                                           "Bouclier;3;Gabriel;1;2;;Ange;Defense;PP:2",
                                           "Vol;3;;1;0;;Ange;Mouvement;",
                                           "Aura;3;;;0;non;Ange;Divers;",
                                           "Rien;abc;Gabriel;;x;;Ange;;",
                                           "Blancs; 7x;;;  4;;Ange;;",
                                       },
                                       "Ange", false);
    // All five rows load, even those with unreadable numbers or an empty type.
    ASSERT_EQ(5u, table.size());

    const IPouvoir& bouclier = *table["Bouclier"];
    EXPECT_EQ("Bouclier", bouclier.GetNom());
    // The superior is compared without case: "gabriel" gets the reduced 1, while another superior
    // or none pays the full 3.
    EXPECT_EQ(1u, bouclier.GetCoutPA("gabriel"));
    EXPECT_EQ(3u, bouclier.GetCoutPA("Michel"));
    EXPECT_EQ(3u, bouclier.GetCoutPA(""));
    EXPECT_EQ(1u, bouclier.GetCoutPAReduit());
    EXPECT_EQ(2u, bouclier.GetCoutPP());
    EXPECT_EQ("Gabriel", bouclier.GetSuperieurCoutReduit());
    EXPECT_EQ("Defense", bouclier.GetType());
    EXPECT_EQ("PP:2", bouclier.GetCondition());
    EXPECT_EQ("Ange", bouclier.GetCamp());
    EXPECT_FALSE(bouclier.EstInvariable());
    // A catalogue entry carries no rank; ranks belong to a character's copy.
    EXPECT_EQ(0u, bouclier.GetRang());

    // Without a favoured superior the reduced cell means nothing.
    EXPECT_EQ(3u, table["Vol"]->GetCoutPAReduit());
    // Any text at all makes a power invariable, even "non".
    EXPECT_TRUE(table["Aura"]->EstInvariable());
    // Cells without a number give 0; blanks are skipped, reading stops at the
    // first other character.
    EXPECT_EQ(0u, table["Rien"]->GetCoutPA(""));
    EXPECT_EQ(0u, table["Rien"]->GetCoutPAReduit());
    EXPECT_EQ(0u, table["Rien"]->GetCoutPP());
    // " 7x" reads as 7 and "  4" reads as 4.
    EXPECT_EQ(7u, table["Blancs"]->GetCoutPA(""));
    EXPECT_EQ(4u, table["Blancs"]->GetCoutPP());
    Liberer(table);
}

TEST(ChargementPouvoirs, LaDerniereLigneDuMemeNomGagneEtSansParserRienNestLu)
{
    RepertoireTemporaire rep;
    // Two rows named Vol: the second, at cost 5 and type B, replaces the first instead of adding
    // an entry.
    TablePouvoirs table = LirePouvoirs(rep, {"Vol;3;;;0;;Ange;A;", "Vol;5;;;0;;Ange;B;"}, "Ange", false);
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ(5u, table["Vol"]->GetCoutPA(""));
    EXPECT_EQ("B", table["Vol"]->GetType());
    Liberer(table);

    // A null parser gives an empty result from each of the three loaders rather than failing.
    EXPECT_TRUE(ChargerBDDPouvoirs(nullptr, "Ange", true).empty());
    EXPECT_TRUE(ChargerBDDTalents(nullptr, true).empty());
    EXPECT_TRUE(ChargerBDDSuperieurs(nullptr, "Ange").empty());
}

// ---------------------------------------------------------------------------
// Talents

TEST(ChargementTalents, TypesDrapeauxEtTalentsPsioniques)
{
    RepertoireTemporaire rep;
    // A talent row has seven fields: name, characteristic, type, main talent, comma-separated
    // superiors, invariable, generic. "Six" and "Huit" have the wrong count and are dropped. The
    // type compares without case ("SECONDAIRE"), and "psi" rows are kept only when bPsi is true.
    const std::vector<std::string> vLignes = {
        "Escalade;Agilite;Primaire;;;;",
        "Discretion;Agilite;SECONDAIRE;;;;",
        "Telepathie;Volonte;psi;;;;",
        "Combat;Force;Autre;;Raphael,,Gabriel;Invariable;GENERIQUE",
        "Epee;Force;Primaire;Combat;;oui;non",
        "Six;Force;Primaire;;;",
        "Huit;Force;Primaire;;;;;",
    };
    // Both settings read the same file; only Telepathie depends on the flag.
    for (bool bPsi : {false, true})
    {
        SCOPED_TRACE(bPsi ? "avec talents psioniques" : "sans talents psioniques");
        TableTalents table = LireTalents(rep, vLignes, bPsi);
        std::vector<std::string> vAttendus = {"Combat", "Discretion", "Epee", "Escalade"};
        if (bPsi)
            vAttendus.push_back("Telepathie");
        EXPECT_EQ(vAttendus, Cles(table));

        const ITalent& combat = *table["Combat"];
        EXPECT_EQ("Force", combat.GetCaracteristique());
        // The superiors list is split at every comma, and the empty entry between the two commas
        // is kept.
        EXPECT_EQ((std::vector<std::string>{"Raphael", "", "Gabriel"}), combat.GetSuperieurs());
        // A talent that is not secondary by type becomes secondary for a superior in its list,
        // compared without case. The empty superior does not match the empty list entry.
        EXPECT_FALSE(combat.EstSecondaire(""));
        EXPECT_TRUE(combat.EstSecondaire("GABRIEL"));
        EXPECT_TRUE(combat.EstInvariable());
        EXPECT_TRUE(combat.EstGenerique());
        EXPECT_FALSE(combat.EstPsi());

        // "Secondaire" as the type makes the talent secondary for every superior, the empty one
        // included.
        EXPECT_TRUE(table["Discretion"]->EstSecondaire(""));
        EXPECT_EQ("Combat", table["Epee"]->GetTalentPrincipal());
        // On a talent the flag columns count only when they hold their own word ("Invariable",
        // "GENERIQUE" in any case). Epee's "oui" and "non" set neither flag, unlike the power
        // catalogue, where any text makes a power invariable.
        EXPECT_FALSE(table["Epee"]->EstInvariable());
        EXPECT_FALSE(table["Epee"]->EstGenerique());
        EXPECT_EQ("", table["Escalade"]->GetTalentPrincipal());
        if (bPsi)
        {
            EXPECT_TRUE(table["Telepathie"]->EstPsi());
            // A psionic talent is never secondary for the empty superior.
            EXPECT_FALSE(table["Telepathie"]->EstSecondaire(""));
        }
        Liberer(table);
    }
}

// ---------------------------------------------------------------------------
// Superiors

TEST(ChargementSuperieurs, CampOuSansCampDansLOrdreDuFichier)
{
    RepertoireTemporaire rep;
    // A superior row has two fields: name and camp. "Destin;" has no camp and joins every camp,
    // and "Michel;ange" matches "Ange" without case. The repeated "Gabriel" is listed twice,
    // because results keep file order and duplicates. "Trois" (three fields) and "Seul" (one
    // field) are dropped.
    rep.EcrireLignes("BDD/Superieurs.dat",
                     {"Gabriel;Ange", "Baal;Demon", "Destin;", "Michel;ange", "Gabriel;Ange", "Trois;Ange;x", "Seul"});
    struct Cas
    {
        std::string sCamp;
        std::vector<std::string> vAttendus;
    };
    const Cas vCas[] = {
        {"Ange", {"Gabriel", "Destin", "Michel", "Gabriel"}},
        {"Demon", {"Baal", "Destin"}},
        {"Psi", {"Destin"}},
        {"", {"Gabriel", "Baal", "Destin", "Michel", "Gabriel"}},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sCamp);
        // Each case opens its own parser on the file written once above.
        std::unique_ptr<BDDParser> parser(OuvrirBDD("BDD/Superieurs.dat"));
        EXPECT_EQ(cas.vAttendus, ChargerBDDSuperieurs(parser.get(), cas.sCamp));
    }
}

// ---------------------------------------------------------------------------
// Catalogues of each kind

TEST_F(AdministrationTest, CataloguesDeChaqueAdministration)
{
    struct Cas
    {
        const char* sNom;
        std::vector<std::string> vPouvoirs;
        bool bTalentsPsi;
        std::vector<std::string> vSuperieurs;
    };
    // "Lumiere" has no faction: angels, demons and monsters take it.
    const Cas vCas[] = {
        {"Ange", {"Aura", "Bouclier", "Epee de feu", "Foudre", "Lumiere", "Vol"}, false,
         {"Gabriel", "Raphael", "Destin"}},
        {"Demon", {"Griffes", "Lumiere"}, false, {"Baal", "Destin"}},
        {"Grec", {"Javelot"}, false, {"Destin", "Zeus"}},
        {"Monstre", {"Lumiere"}, false, {"Destin"}},
        {"Psi", {"Hypnose", "Suggestion"}, true, {"Destin"}},
        {"Viking", {}, false, {"Destin"}},
    };
    // vCas is matched to Genres() by index, so its rows must follow the same order and count.
    ASSERT_EQ(Genres().size(), sizeof(vCas) / sizeof(vCas[0]));
    for (std::size_t i = 0; i < Genres().size(); ++i)
    {
        const Cas& cas = vCas[i];
        SCOPED_TRACE(cas.sNom);
        IAdministration& admin = *Genres()[i].Obtenir();
        EXPECT_EQ(cas.sNom, admin.GetNom());
        EXPECT_EQ(cas.vPouvoirs, Cles(admin.GetPouvoirs()));
        EXPECT_EQ(cas.vSuperieurs, admin.GetSuperieurs());
        // Only the Psi administration loads psionic talents; every one loads the ordinary
        // Escalade.
        EXPECT_EQ(cas.bTalentsPsi, admin.GetTalents().count("Telepathie") == 1);
        EXPECT_EQ(1u, admin.GetTalents().count("Escalade"));
    }
}

// ChargerBDD replaces the catalogues and superiors from the files but leaves loaded dossiers as
// they were.
TEST_F(AdministrationTest, ChargerBDDRelitLesCataloguesSansToucherAuxDossiers)
{
    EcrireDossiers({Ligne("Bob")});
    IAdministration& admin = *AdministrationAnge::GetInstance();
    ASSERT_EQ(1u, admin.GetPouvoirs().count("Vol"));
    // Instantane records Bob's dossier, including the price at which Vol was bought, so it can be
    // compared after the reload.
    admin.AjouterPouvoir("Bob", "Vol");
    const std::string sAvant = Instantane(*admin.GetDossier("Bob"));

    // The new catalogue prices Vol at 9 and adds Neuf. The dossier still holds Vol at its old
    // price of 3.
    mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", {"Vol;9;;;0;;Ange;Mouvement;", "Neuf;1;;;0;;Ange;;"});
    mRepertoire.EcrireLignes("BDD/Superieurs.dat", {"Michel;Ange"});
    admin.ChargerBDD();

    EXPECT_EQ((std::vector<std::string>{"Neuf", "Vol"}), Cles(admin.GetPouvoirs()));
    EXPECT_EQ(9u, admin.GetPouvoirs()["Vol"]->GetCoutPA(""));
    EXPECT_EQ((std::vector<std::string>{"Michel"}), admin.GetSuperieurs());
    // The snapshot is unchanged: reloading the catalogue does not reprice powers already held.
    EXPECT_EQ(sAvant, Instantane(*admin.GetDossier("Bob")));

    // Bob bought Vol at 3 a rank. Raising and lowering go at the new price,
    // removing refunds the price Bob holds it for.
    IDossier& bob = *admin.GetDossier("Bob");
    const IPersonnage& perso = *bob.GetPersonnage();
    ASSERT_EQ(4, bob.GetPA());
    // Brings Bob from 4 to 34 PA so two ranks at 9 can be afforded.
    bob.AugmenterPA(30);
    // Two ranks at the new price of 9: rank 2 goes to 4, and PA go from 34 to 16.
    admin.AugmenterPouvoir("Bob", 2, "Vol");
    EXPECT_EQ(4u, perso.ChercherPouvoir("Vol")->GetRang());
    EXPECT_EQ(34 - 2 * 9, bob.GetPA());
    // Lowering one rank refunds 9: rank 4 goes to 3, and PA go from 16 to 25.
    admin.DiminuerPouvoir("Bob", 1, "Vol");
    EXPECT_EQ(3u, perso.ChercherPouvoir("Vol")->GetRang());
    EXPECT_EQ(16 + 9, bob.GetPA());
    // Removing refunds the three remaining ranks at the held price of 3: PA go from 25 to 34.
    admin.EnleverPouvoir("Bob", "Vol");
    EXPECT_EQ(nullptr, perso.ChercherPouvoir("Vol"));
    EXPECT_EQ(25 + 3 * 3, bob.GetPA());
}

// With no database files in the temporary folder, the demon administration opens with empty
// catalogues and no dossiers.
TEST(ChargementSansFichiers, AdministrationVideMaisUtilisable)
{
    RepertoireTemporaire rep;
    // This test has no fixture, so the destructor runs DetruireAdministrations even when an
    // assertion leaves early. The next test then never finds this empty administration.
    struct Nettoyage
    {
        ~Nettoyage() { DetruireAdministrations(); }
    } nettoyage;
    IAdministration& admin = *AdministrationDemon::GetInstance();
    EXPECT_TRUE(admin.GetPouvoirs().empty());
    EXPECT_TRUE(admin.GetTalents().empty());
    EXPECT_TRUE(admin.GetSuperieurs().empty());
    EXPECT_TRUE(admin.GetDossiers().empty());
    // Creating a dossier and buying a PP still work with nothing loaded; one PP bought leaves 79
    // PA.
    admin.CreateDossier("Bob");
    admin.AugmenterPP("Bob", 1);
    EXPECT_EQ(79, admin.GetDossier("Bob")->GetPA());
}

// ---------------------------------------------------------------------------
// Dossiers

TEST_F(AdministrationTest, DossiersNombreDeChampsCampEtDoublons)
{
    LigneDossier dixSept = Ligne("DixSept");
    LigneDossier dixNeuf = Ligne("DixNeuf");
    // Takes one field off to give 17 and adds one to give 19. Rows must have exactly 18 fields, so
    // neither DixSept nor DixNeuf loads.
    std::vector<std::string> vCourt = dixSept.Champs();
    vCourt.pop_back();
    std::vector<std::string> vLong = dixNeuf.Champs();
    vLong.push_back("en trop");
    std::string sCourt = vCourt[0], sLong = vLong[0];
    for (std::size_t i = 1; i < vCourt.size(); ++i)
        sCourt += ";" + vCourt[i];
    for (std::size_t i = 1; i < vLong.size(); ++i)
        sLong += ";" + vLong[i];
    // Bob appears twice with 10 and then 20 PA. "ANGE" matches the angels without case, and Diable
    // belongs to the demons.
    mRepertoire.EcrireLignes("BDD/Dossiers.dat", {
                                                     Ligne("Bob", "Ange", "10").Texte(),
                                                     Ligne("Bob", "Ange", "20").Texte(),
                                                     Ligne("Casse", "ANGE").Texte(),
                                                     Ligne("Diable", "Demon").Texte(),
                                                     sCourt,
                                                     sLong,
                                                 });
    IAdministration& admin = *AdministrationAnge::GetInstance();
    std::vector<std::string> vNoms;
    for (const auto& e : admin.GetDossiers())
        if (e.second)
            vNoms.push_back(e.first);
    // Only non-null entries are listed, in the table's order.
    EXPECT_EQ((std::vector<std::string>{"Bob", "Casse"}), vNoms);
    // The first row of a name wins.
    EXPECT_EQ(10, admin.GetDossier("Bob")->GetPA());
    EXPECT_EQ(nullptr, admin.GetDossier("Diable"));
    // The row not taken by the angels is loaded by the demon administration from the same file.
    EXPECT_EQ(1u, AdministrationDemon::GetInstance()->GetDossiers().count("Diable"));
}

TEST_F(AdministrationTest, DossierValeursLues)
{
    LigneDossier ligne = Ligne("Bob", "Ange", "12");
    ligne.sPASecondaire = "3";
    ligne.sPAConv = "2";
    ligne.sResistances = "1.5";
    ligne.sSuperieur = "Gabriel";
    ligne.sGrade = "2";
    // Ranks in the order Force, Agilite, Perception, Presence, Volonte, Foi. Index 4 is Volonte
    // and index 5 is Foi.
    const std::string vRangs[6] = {"5", "7", "3", "6", "6", "5"};
    for (int i = 0; i < 6; ++i)
        ligne.vCaracteristiques[i] = vRangs[i];
    ligne.sPP = "9";
    // In the notes, "&,&" reads back as ";" and "|" as a line break, and the text gains a final
    // line break.
    ligne.sNotes = "une ligne &,& suite|deuxieme";
    EcrireDossiers({ligne});

    IDossier& dossier = *AdministrationAnge::GetInstance()->GetDossier("Bob");
    const IPersonnage& perso = *dossier.GetPersonnage();
    EXPECT_EQ("Bob", perso.GetNom());
    EXPECT_EQ(12, dossier.GetPA());
    EXPECT_EQ(3, dossier.GetPASecondaire());
    EXPECT_EQ(2, dossier.GetPAConv());
    EXPECT_FLOAT_EQ(1.5f, perso.GetModificateurSeuils());
    EXPECT_EQ("Gabriel", dossier.GetSuperieur());
    EXPECT_EQ(2, dossier.GetGrade());
    const char* vNoms[6] = {"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::stoul(vRangs[i]), perso.ChercherCaracteristique(vNoms[i])->GetRang()) << vNoms[i];
    // (6 + 5) / 2 = 5 from Volonte and Foi, 4 bought.
    EXPECT_EQ(9u, perso.GetPP());
    // Force 5, modifier 1.5: f = 4.0.
    EXPECT_EQ(4, perso.GetBL());
    EXPECT_EQ("une ligne ; suite\ndeuxieme\n", dossier.GetNotes());
    // An angel's grade is not computed.
    dossier.AugmenterPA(0);
    EXPECT_EQ(2, dossier.GetGrade());
}

TEST_F(AdministrationTest, DossierChampsIllisiblesDonnentZero)
{
    // Every unreadable or empty numeric field below loads as 0 instead of rejecting the row.
    LigneDossier ligne = Ligne("Bob", "Ange", "beaucoup");
    ligne.sPASecondaire = "";
    ligne.sResistances = "x";
    ligne.sGrade = "deux";
    ligne.vCaracteristiques[1] = "?";
    EcrireDossiers({ligne});
    IDossier& dossier = *AdministrationAnge::GetInstance()->GetDossier("Bob");
    EXPECT_EQ(0, dossier.GetPA());
    EXPECT_EQ(0, dossier.GetPASecondaire());
    EXPECT_EQ(0, dossier.GetGrade());
    EXPECT_FLOAT_EQ(0.0f, dossier.GetPersonnage()->GetModificateurSeuils());
    EXPECT_EQ(0u, dossier.GetPersonnage()->ChercherCaracteristique("Agilite")->GetRang());
}

TEST_F(AdministrationTest, DossierListesDeTalentsEtDePouvoirs)
{
    LigneDossier ligne = Ligne("Bob");
    ligne.vCaracteristiques[1] = "7"; // Agilite: talent base 3
    // Pairs of name and bought ranks after the "Talents:" marker. "Inconnu" is not in the
    // catalogue and is dropped.
    ligne.sTalents = "Talents:Escalade,4,Inconnu,2,Telepathie,1,Discretion,0,Combat";
    // "Lumiere" has no faction: accepted; "Griffes" belongs to the demons.
    ligne.sPouvoirs = "Pouvoirs:Vol,4,Griffes,3,Lumiere,2,Inconnu,2";
    LigneDossier sansMarqueur = Ligne("Sans");
    sansMarqueur.sTalents = "Escalade,4";
    // Without a "Talents:" marker, or with a different marker such as "Capacites:", the field
    // yields no entries.
    sansMarqueur.sPouvoirs = "Capacites:Vol,4";
    EcrireDossiers({ligne, sansMarqueur});

    IAdministration& admin = *AdministrationAnge::GetInstance();
    const IPersonnage& perso = *admin.GetDossier("Bob")->GetPersonnage();
    std::vector<std::string> vTalents, vPouvoirs;
    for (const auto& e : perso.GetTalents())
        if (e.second)
            vTalents.push_back(e.first);
    for (const auto& e : perso.GetPouvoirs())
        if (e.second)
            vPouvoirs.push_back(e.first);
    // The unpaired "Combat" at the end is ignored; psionic talents are not
    // read for angels.
    EXPECT_EQ((std::vector<std::string>{"Discretion", "Escalade"}), vTalents);
    EXPECT_EQ((std::vector<std::string>{"Lumiere", "Vol"}), vPouvoirs);
    // The number is what was bought, on top of the base the character gives.
    EXPECT_EQ(3u, perso.ChercherTalent("Escalade")->GetRangBase());
    EXPECT_EQ(7u, perso.ChercherTalent("Escalade")->GetRang());
    // Zero ranks bought still adds the talent, at its base rank of 3.
    EXPECT_EQ(3u, perso.ChercherTalent("Discretion")->GetRang());
    EXPECT_EQ(4u, perso.ChercherPouvoir("Vol")->GetRang());
    EXPECT_EQ(2u, perso.ChercherPouvoir("Lumiere")->GetRang());

    const IPersonnage& sans = *admin.GetDossier("Sans")->GetPersonnage();
    EXPECT_EQ(nullptr, sans.ChercherTalent("Escalade"));
    EXPECT_EQ(nullptr, sans.ChercherPouvoir("Vol"));
}

TEST_F(AdministrationTest, DossierPsioniqueEtPouvoirSansCampChezLesGrecs)
{
    // The lowercase "psi" camp still places Medium with the psionic administration, as a
    // DossierPsi.
    LigneDossier psi = Ligne("Medium", "psi", "40");
    psi.sTalents = "Talents:Telepathie,2";
    psi.sPouvoirs = "Pouvoirs:Suggestion,3";
    LigneDossier grec = Ligne("Achille", "Grec", "60");
    grec.sPouvoirs = "Pouvoirs:Lumiere,2,Javelot,3";
    EcrireDossiers({psi, grec});

    IDossier* pMedium = AdministrationPsi::GetInstance()->GetDossier("Medium");
    ASSERT_NE(nullptr, pMedium);
    EXPECT_NE(nullptr, dynamic_cast<DossierPsi*>(pMedium));
    ASSERT_NE(nullptr, pMedium->GetPersonnage()->ChercherTalent("Telepathie"));
    // Two ranks bought give rank 4, so the base under them is 2.
    EXPECT_EQ(4u, pMedium->GetPersonnage()->ChercherTalent("Telepathie")->GetRang());
    EXPECT_EQ(3u, pMedium->GetPersonnage()->ChercherPouvoir("Suggestion")->GetRang());

    // The Greek catalogue leaves powers of no faction out, their dossiers may
    // still hold one.
    IAdministration& grecs = *AdministrationGrec::GetInstance();
    EXPECT_EQ(0u, grecs.GetPouvoirs().count("Lumiere"));
    IDossier* pAchille = grecs.GetDossier("Achille");
    ASSERT_NE(nullptr, pAchille);
    EXPECT_EQ(nullptr, dynamic_cast<DossierPsi*>(pAchille));
    EXPECT_NE(nullptr, pAchille->GetPersonnage()->ChercherPouvoir("Lumiere"));
    EXPECT_NE(nullptr, pAchille->GetPersonnage()->ChercherPouvoir("Javelot"));
}

TEST_F(AdministrationTest, AjustementDesDossiersChargesSelonLeGenre)
{
    // Stored grade 3 with few PA: a computed grade falls back to 0 at the
    // next PA change, a grade set by hand stays.
    struct Cas
    {
        const char* sCamp;
        IAdministration* (*Obtenir)();
        int nGradeApres;
        bool bLimites;
    };
    const Cas vCas[] = {
        {"Ange", &ObtenirAdministration<AdministrationAnge>, 3, true},
        {"Demon", &ObtenirAdministration<AdministrationDemon>, 3, true},
        {"Grec", &ObtenirAdministration<AdministrationGrec>, 0, true},
        {"Monstre", &ObtenirAdministration<AdministrationMonstre>, 0, true},
        {"Viking", &ObtenirAdministration<AdministrationViking>, 0, false},
    };
    std::vector<LigneDossier> vLignes;
    // Every row is named Heros. Each administration keeps only its own camp's row, so the same
    // name loads once per camp.
    for (const Cas& cas : vCas)
    {
        LigneDossier ligne = Ligne("Heros", cas.sCamp, "10");
        ligne.sGrade = "3";
        vLignes.push_back(ligne);
    }
    EcrireDossiers(vLignes);
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sCamp);
        IDossier* pDossier = cas.Obtenir()->GetDossier("Heros");
        ASSERT_NE(nullptr, pDossier);
        // The stored grade is what every genre shows right after loading.
        EXPECT_EQ(3, pDossier->GetGrade());
        // The Viking is the only one loaded with limits off.
        EXPECT_EQ(cas.bLimites, pDossier->GetPersonnage()->GetLimitesActives());
        // A change of 0 PA triggers only the grade recomputation, which the last field of each
        // case checks.
        pDossier->AugmenterPA(0);
        EXPECT_EQ(cas.nGradeApres, pDossier->GetGrade());
    }
}

TEST_F(AdministrationTest, DossierPsioniqueChargeGardeSonGradeAutomatique)
{
    // Spent: Volonte 3.0 (4), two ranks of Telepathie (2), Suggestion at
    // rank 3 (6); with 50 PA that is 62 in all, grade 1 whatever the file says.
    LigneDossier ligne = Ligne("Medium", "Psi", "50");
    ligne.sGrade = "4";
    ligne.vCaracteristiques[4] = "6";
    ligne.sPP = "5";
    ligne.sTalents = "Talents:Telepathie,2";
    ligne.sPouvoirs = "Pouvoirs:Suggestion,3";
    EcrireDossiers({ligne});

    IDossier* pMedium = AdministrationPsi::GetInstance()->GetDossier("Medium");
    ASSERT_NE(nullptr, pMedium);
    ASSERT_NE(nullptr, pMedium->GetPersonnage()->ChercherPouvoir("Suggestion"));
    // Loading a psionic dossier replaces the stored grade 4 with the grade computed from its 62
    // PA.
    EXPECT_EQ(1, pMedium->GetGrade());
    // 47 PA plus 12 spent gives 59, which drops to grade 0.
    pMedium->DiminuerPA(3);
    EXPECT_EQ(0, pMedium->GetGrade());
    // 68 PA plus 12 spent gives 80, grade 2.
    pMedium->AugmenterPA(21);
    EXPECT_EQ(2, pMedium->GetGrade());
    // 108 PA plus 12 spent gives 120, grade 4.
    pMedium->AugmenterPA(40);
    EXPECT_EQ(4, pMedium->GetGrade());
}

// The line readers look up the catalogue files themselves, so they work on a bare Personnage with
// no administration.
TEST(ChargementFonctionsDeLigne, LireTalentsEtPouvoirsDossierLisentLeurFichier)
{
    RepertoireTemporaire rep;
    rep.EcrireLignes("BDD/Talents.dat", TalentsStandard());
    rep.EcrireLignes("BDD/Pouvoirs.dat", PouvoirsStandard());
    Personnage perso("Bob", 1.0f);
    // The marker is accepted in lowercase. Telepathie is read because the psi flag is true; 2
    // bought lands at rank 4 and Escalade's 1 at rank 3.
    LireTalentsDossier("talents:Telepathie,2,Escalade,1", perso, true);
    // For the demons Griffes is kept, Lumiere is kept because it has no camp, and the angels' Vol
    // is dropped.
    LirePouvoirsDossier("Pouvoirs:Griffes,3,Vol,2,Lumiere,4", "Demon", perso);
    ASSERT_NE(nullptr, perso.ChercherTalent("Telepathie"));
    EXPECT_EQ(4u, perso.ChercherTalent("Telepathie")->GetRang());
    EXPECT_EQ(3u, perso.ChercherTalent("Escalade")->GetRang());
    ASSERT_NE(nullptr, perso.ChercherPouvoir("Griffes"));
    EXPECT_EQ(3u, perso.ChercherPouvoir("Griffes")->GetRang());
    EXPECT_EQ(4u, perso.ChercherPouvoir("Lumiere")->GetRang());
    EXPECT_EQ(nullptr, perso.ChercherPouvoir("Vol"));

    Personnage sansPsi("Bob", 1.0f);
    // With the psi flag false, the psionic talent is skipped.
    LireTalentsDossier("Talents:Telepathie,2", sansPsi, false);
    EXPECT_EQ(nullptr, sansPsi.ChercherTalent("Telepathie"));
}
