// Loading reads the talent and power files once for the whole dossier file,
// and saving writes every dossier of a faction in one read and one write.
// These tests hold that code to the plain procedure, written out below one
// row and one dossier at a time (a fresh catalogue for every row, a full
// read and write of the file for every saved dossier): the same dossiers in
// memory and the same bytes on disk, on files built to trip a batched
// version (duplicate rows, rows of other factions in between, rows of 17 or
// 19 fields, unknown talents, names that differ only in letter case).

#include "administration/BaseDeDonnees.h"

#include "OutilsAdministration.h"

#include "model/Dossier.h"
#include "model/DossierPsi.h"
#include "model/Personnage.h"
#include "model/Pouvoir.h"
#include "model/Talent.h"
#include "recordfiles/StringTools.h"

#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// ---------------------------------------------------------------------------
// The plain procedure

// A number of the file within its range: what a stream reads (the largest
// or smallest value when the digits do not fit), then brought to the bounds.
long long NombreBorne(const std::string& sTexte, long long nMin, long long nMax)
{
    std::istringstream flux(sTexte);
    flux.imbue(std::locale::classic());
    long long n = 0;
    flux >> n;
    return n < nMin ? nMin : n > nMax ? nMax : n;
}

unsigned Nombre(const std::string& sTexte, long long nMax)
{
    return static_cast<unsigned>(NombreBorne(sTexte, 0, nMax));
}

float Reel(const std::string& sTexte)
{
    std::istringstream flux(sTexte);
    flux.imbue(std::locale::classic());
    float f = 0.0f;
    flux >> f;
    if (f != f)
        return 0.0f;
    return f < -1000.0f ? -1000.0f : f > 1000.0f ? 1000.0f : f;
}

template <typename Table>
void Liberer(Table& table)
{
    for (auto& e : table)
        delete e.second;
    table.clear();
}

// The name and number pairs of a "Talents:" or "Pouvoirs:" field, the
// number as written.
std::vector<std::pair<std::string, std::string>> Paires(const std::string& sChamp, const char* sMarqueur)
{
    std::vector<std::pair<std::string, std::string>> vPaires;
    std::vector<std::string> vParties = TokenizeString(sChamp, ":");
    if (vParties.size() != 2 || !EqualNoCase(vParties[0], sMarqueur))
        return vPaires;
    std::vector<std::string> vElements = TokenizeString(vParties[1], ",");
    for (std::size_t i = 0; i + 1 < vElements.size(); i += 2)
        vPaires.emplace_back(vElements[i], vElements[i + 1]);
    return vPaires;
}

// The talent list of one row, with a catalogue read for this row alone; the
// names the catalogue lacks go to *pInconnus when given.
void ReferenceLireTalents(const std::string& sChamp, Personnage& personnage, bool bPsi,
                          EntreesInconnues* pInconnus = nullptr)
{
    std::unique_ptr<BDDParser> pParser(OuvrirBDD("BDD/Talents.dat"));
    TableTalents catalogue = ChargerBDDTalents(pParser.get(), bPsi);
    for (const auto& paire : Paires(sChamp, "Talents"))
    {
        TableTalents::const_iterator it = catalogue.find(paire.first);
        if (it == catalogue.end() || !it->second)
        {
            if (pInconnus)
                pInconnus->push_back(EntreeInconnue{paire.first, paire.second});
            continue;
        }
        Talent talent(*it->second);
        talent.SetRang(Nombre(paire.second, 100000));
        personnage.AjouterTalent(talent);
    }
    Liberer(catalogue);
}

void ReferenceLirePouvoirs(const std::string& sChamp, const std::string& sCamp, Personnage& personnage,
                           EntreesInconnues* pInconnus = nullptr)
{
    std::unique_ptr<BDDParser> pParser(OuvrirBDD("BDD/Pouvoirs.dat"));
    TablePouvoirs catalogue = ChargerBDDPouvoirs(pParser.get(), sCamp, true);
    for (const auto& paire : Paires(sChamp, "Pouvoirs"))
    {
        TablePouvoirs::const_iterator it = catalogue.find(paire.first);
        if (it == catalogue.end() || !it->second)
        {
            if (pInconnus)
                pInconnus->push_back(EntreeInconnue{paire.first, paire.second});
            continue;
        }
        Pouvoir pouvoir(*it->second);
        pouvoir.SetRang(Nombre(paire.second, 100000));
        personnage.AjouterPouvoir(pouvoir);
    }
    Liberer(catalogue);
}

// The dossiers of a faction, row after row; the caller owns them.
TableDossiers ReferenceChargerDossiers(const std::string& sCamp)
{
    const char* const vCaracteristiques[] = {"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"};
    const bool bPsi = EqualNoCase(sCamp, "Psi");
    TableDossiers dossiers;
    std::unique_ptr<BDDParser> pParser(OuvrirBDD("BDD/Dossiers.dat"));
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        const std::vector<std::string> v = pParser->GetLineValues(i);
        if (v.size() != 18 || !EqualNoCase(v[4], sCamp))
            continue;
        if (dossiers.count(v[0]) && dossiers[v[0]])
            continue;
        unsigned vRangs[6];
        for (unsigned k = 0; k < 6; ++k)
            vRangs[k] = Nombre(v[8 + k], 100000);
        Personnage personnage(v[0], Reel(v[5]));
        personnage.SetBonusPP(static_cast<int>(NombreBorne(v[14], 0, 1000000) - (vRangs[4] + vRangs[5]) / 2));
        for (unsigned k = 0; k < 6; ++k)
            personnage.GetCaracteristique(vCaracteristiques[k])->SetRang(vRangs[k]);
        EntreesInconnues vTalentsInconnus;
        EntreesInconnues vPouvoirsInconnus;
        ReferenceLireTalents(v[15], personnage, bPsi, &vTalentsInconnus);
        ReferenceLirePouvoirs(v[16], sCamp, personnage, &vPouvoirsInconnus);
        const int nPA = static_cast<int>(NombreBorne(v[1], -1000000000, 1000000000));
        const int nPASecondaire = static_cast<int>(NombreBorne(v[2], 0, 1000000000));
        const int nPAConv = static_cast<int>(NombreBorne(v[3], 0, 1000000000));
        IDossier* pDossier = bPsi ? static_cast<IDossier*>(new DossierPsi(nPA, nPASecondaire, nPAConv, personnage))
                                  : new Dossier(nPA, nPASecondaire, nPAConv, personnage);
        pDossier->SetEntreesInconnues(vTalentsInconnus, vPouvoirsInconnus);
        pDossier->SetGrade(static_cast<int>(Nombre(v[7], 99)));
        pDossier->SetSuperieur(v[6]);
        pDossier->SetPersonnage(personnage);
        for (std::string sLigne : TokenizeString(v[17], "|"))
        {
            sLigne += "\n";
            FindAndReplace(sLigne, "&,&", ";");
            pDossier->AjouterNotes(sLigne);
        }
        dossiers[v[0]] = pDossier;
    }
    return dossiers;
}

// One dossier saved on its own: the first row of 18 fields with the
// character's name (exact) and the faction (case ignored) is replaced, or a
// row is appended; then the whole file is written.
void ReferenceSauverDossier(IDossier& dossier, const std::string& sCamp)
{
    const std::vector<std::string> vChamps = ChampsDossier(dossier, sCamp);
    std::unique_ptr<BDDParser> pParser(OuvrirBDD("BDD/Dossiers.dat"));
    bool bTrouve = false;
    for (unsigned i = 0; i < pParser->GetValidLineCount() && !bTrouve; ++i)
    {
        const std::vector<std::string> v = pParser->GetLineValues(i);
        if (v.size() == 18 && v[0] == vChamps[0] && EqualNoCase(v[4], sCamp))
        {
            pParser->SetLineValues(i, vChamps);
            bTrouve = true;
        }
    }
    if (!bTrouve)
        pParser->SetLineValues(pParser->GetValidLineCount(), vChamps);
    ASSERT_TRUE(pParser->Write()) << pParser->GetErreur();
}

// The save button done the plain way: each dossier in key order.
void ReferenceSauverTout(IAdministration& administration)
{
    for (const auto& e : administration.GetDossiers())
        if (e.second)
            ReferenceSauverDossier(*e.second, administration.GetNom());
}

// ---------------------------------------------------------------------------
// Comparison

// Everything a dossier holds, including what each talent and power copied
// from its catalogue.
std::string Description(IDossier& dossier)
{
    std::ostringstream s;
    s << Instantane(dossier) << "\ninconnus:";
    for (const EntreeInconnue& e : dossier.GetTalentsInconnus())
        s << " talent " << e.sNom << "=" << e.sNombre;
    for (const EntreeInconnue& e : dossier.GetPouvoirsInconnus())
        s << " pouvoir " << e.sNom << "=" << e.sNombre;
    s << "\npsi=" << (dynamic_cast<DossierPsi*>(&dossier) != nullptr)
      << " depenses=" << dossier.GetPADepenses() << " reserve=" << dossier.GetReservePA();
    const IPersonnage& p = *dossier.GetPersonnage();
    s << " PF=" << p.GetPF() << " BL=" << p.GetBL() << " BG=" << p.GetBG() << " BF=" << p.GetBF()
      << " MS=" << p.GetMS();
    for (const auto& e : p.GetTalents())
    {
        if (!e.second)
            continue;
        const ITalent& t = *e.second;
        s << "\n  talent " << e.first << " " << t.GetCaracteristique() << " principal=" << t.GetTalentPrincipal()
          << " sec=" << t.EstSecondaire("") << " gen=" << t.EstGenerique() << " inv=" << t.EstInvariable()
          << " psi=" << t.EstPsi() << " sup=";
        for (const std::string& sSuperieur : t.GetSuperieurs())
            s << sSuperieur << ",";
    }
    for (const auto& e : p.GetPouvoirs())
    {
        if (!e.second)
            continue;
        const IPouvoir& q = *e.second;
        s << "\n  pouvoir " << e.first << " PA=" << q.GetCoutPA("") << " PP=" << q.GetCoutPP()
          << " reduit=" << q.GetCoutPAReduit() << " pour=" << q.GetSuperieurCoutReduit() << " type=" << q.GetType()
          << " camp=" << q.GetCamp() << " cond=" << q.GetCondition() << " inv=" << q.EstInvariable();
    }
    return s.str();
}

std::map<std::string, std::string> Descriptions(const TableDossiers& dossiers)
{
    std::map<std::string, std::string> m;
    for (const auto& e : dossiers)
        if (e.second)
            m[e.first] = Description(*e.second);
    return m;
}

// ---------------------------------------------------------------------------
// Fixtures

// Catalogues of the usual tests, and a talent and a power of the same name
// written twice (the later row wins).
void EcrireCatalogues(const RepertoireTemporaire& rep)
{
    std::vector<std::string> vTalents = TalentsStandard();
    vTalents.push_back("Escalade;Force;Secondaire;;Gabriel;;");
    std::vector<std::string> vPouvoirs = PouvoirsStandard();
    vPouvoirs.push_back("Vol;5;Raphael;4;1;;Ange;Mouvement;PP:2");
    vPouvoirs.push_back("Ombre;1;;;0;;Demon");
    rep.EcrireLignes("BDD/Talents.dat", vTalents);
    rep.EcrireLignes("BDD/Pouvoirs.dat", vPouvoirs);
    rep.EcrireLignes("BDD/Superieurs.dat", SuperieursStandard());
}

std::string Joindre(const std::vector<std::string>& v)
{
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ";" : "") + v[i];
    return s;
}

// A row of a chosen field count: cut short or padded.
std::string Taille(LigneDossier ligne, std::size_t nChamps)
{
    std::vector<std::string> v = ligne.Champs();
    v.resize(nChamps, "en trop");
    return Joindre(v);
}

LigneDossier Complete(const std::string& sNom, const std::string& sCamp, const std::string& sPA,
                      const std::string& sTalents, const std::string& sPouvoirs, const std::string& sNotes)
{
    LigneDossier ligne = Ligne(sNom, sCamp, sPA);
    ligne.sTalents = sTalents;
    ligne.sPouvoirs = sPouvoirs;
    ligne.sNotes = sNotes;
    return ligne;
}

// Rows written by hand to trip a batched reader or writer.
std::vector<std::string> FichierPiege()
{
    LigneDossier riche = Complete("Bob", "Ange", "10", "Talents:Escalade,2,Inconnu,3,Combat,1,Telepathie,2,Chant,0",
                                  "Pouvoirs:Vol,3,Lumiere,2,Griffes,4,Fantome,1,Aura,1", "Un|Deux&,& trois|");
    riche.sSuperieur = "Gabriel";
    riche.sGrade = "2";
    riche.vCaracteristiques[1] = "7";
    riche.vCaracteristiques[4] = "9";
    riche.sPP = "12";
    riche.sResistances = "2.5";
    LigneDossier illisible = Ligne("Illisible", "Ange", "abc");
    illisible.sGrade = "";
    illisible.vCaracteristiques[0] = "x7";
    illisible.sPP = "-3";
    illisible.sResistances = "virgule";
    // Numbers in every form a cell may hold: blanks, signs, leading zeros,
    // trailing text, ten digits and more.
    LigneDossier nombres = Complete("Nombres", "Ange", " 12",
                                    "Talents:Escalade, 3,Combat,+2,Chance,0012,Arme,1234567890,Epee,123456789,Hache,7x",
                                    "Pouvoirs:Vol,-1,Lumiere,12abc,Aura,0000000000004", "");
    nombres.sPASecondaire = "+4";
    nombres.sPAConv = "0x10";
    nombres.sGrade = "999999999";
    const char* const vRangs[] = {"0007", "10.5", " 6", "+5", "5x", "\t8"};
    for (unsigned k = 0; k < 6; ++k)
        nombres.vCaracteristiques[k] = vRangs[k];
    nombres.sPP = "00000000009";
    return {
        nombres.Texte(),
        riche.Texte(),
        Ligne("Bob", "Demon", "11").Texte(),
        Complete("bob", "Ange", "20", "Talents:Escalade,1,Combat", "Pouvoirs:", "").Texte(),
        Complete("BOB", "ange", "21", "Escalade,1", "pouvoirs:Vol,2", "x").Texte(),
        Ligne("Bob", "Ange", "30").Texte(),
        Taille(Ligne("Bob", "Ange", "17"), 17),
        Taille(Ligne("Bob", "ANGE", "19"), 19),
        "Bob;x;y;z",
        Taille(Ligne("Eve", "Ange", "5"), 5),
        Complete("Eve", "Psi", "8", "Talents:Telepathie,3,Escalade,1", "Pouvoirs:Suggestion,2,Hypnose,3,Vol,2", "")
            .Texte(),
        Complete("Zeus", "Grec", "9", "Talents:", "Pouvoirs:Javelot,2,Lumiere,3", "Olympe").Texte(),
        Complete("Max", "Monstre", "4", "Talents:Escalade,1:2", "Pouvoirs:Lumiere,1", "").Texte(),
        Complete("Odin", "Viking", "6", "Talents:Combat,4,Arme,1,Epee,2,Hache,3", "Pouvoirs:Ombre,1", "").Texte(),
        Ligne("Personne", "", "1").Texte(),
        Ligne("Espace", "Ange ", "1").Texte(),
        illisible.Texte(),
        Ligne("Eve", "Ange", "6").Texte(),
    };
}

// A larger file drawn from a seed: few names in several letter cases,
// factions in several cases, rows of the wrong length, unknown talents and
// powers, lists without their marker.
std::vector<std::string> FichierAleatoire(unsigned nGraine, unsigned nLignes)
{
    const std::vector<std::string> vNoms = {"Bob", "bob", "BOB", "Eve", "eve", "Max", "Zed", "Lea", "lea", "Ugo"};
    const std::vector<std::string> vCamps = {"Ange",  "ange",    "ANGE",   "Demon", "demon", "Psi",
                                             "psi",   "Grec",    "Monstre", "Viking", "",     "Autre"};
    const std::vector<std::string> vTalents = {"Escalade", "Discretion", "Combat", "Langue", "Chant",   "Arme",
                                               "Epee",     "Hache",      "Chance", "Telepathie", "Inconnu"};
    const std::vector<std::string> vPouvoirs = {"Vol",     "Bouclier",   "Aura",    "Foudre",     "Epee de feu",
                                                "Lumiere", "Griffes",    "Javelot", "Suggestion", "Hypnose",
                                                "Ombre",   "Fantome"};
    std::mt19937 alea(nGraine);
    auto Tirer = [&](std::size_t n) { return static_cast<std::size_t>(alea() % n); };
    auto Liste = [&](const char* sMarqueur, const std::vector<std::string>& vNomsListe) {
        std::string s = Tirer(10) == 0 ? "" : std::string(sMarqueur) + ":";
        const std::size_t nPaires = Tirer(5);
        for (std::size_t k = 0; k < nPaires; ++k)
            s += (k ? "," : "") + vNomsListe[Tirer(vNomsListe.size())] + "," + std::to_string(Tirer(6));
        if (Tirer(8) == 0)
            s += ",orphelin";
        return s;
    };
    std::vector<std::string> vLignes;
    for (unsigned i = 0; i < nLignes; ++i)
    {
        LigneDossier ligne = Complete(vNoms[Tirer(vNoms.size())], vCamps[Tirer(vCamps.size())],
                                      std::to_string(Tirer(50)), Liste("Talents", vTalents),
                                      Liste("Pouvoirs", vPouvoirs), Tirer(2) ? "ligne " + std::to_string(i) : "a|b&,&c");
        ligne.sPASecondaire = std::to_string(Tirer(4));
        ligne.sPAConv = std::to_string(Tirer(3) * 2);
        ligne.sGrade = std::to_string(Tirer(5));
        ligne.sSuperieur = Tirer(2) ? "Gabriel" : "";
        for (std::string& sRang : ligne.vCaracteristiques)
            sRang = std::to_string(3 + Tirer(8));
        ligne.sPP = std::to_string(Tirer(12));
        switch (Tirer(10))
        {
        case 0: vLignes.push_back(Taille(ligne, 17)); break;
        case 1: vLignes.push_back(Taille(ligne, 19)); break;
        case 2: vLignes.push_back(Taille(ligne, 3)); break;
        default: vLignes.push_back(ligne.Texte()); break;
        }
    }
    return vLignes;
}

struct Fixture
{
    const char* sNom;
    std::vector<std::string> vLignes;
};

std::vector<Fixture> Fixtures()
{
    return {
        {"piege", FichierPiege()},
        {"vide", {}},
        {"aleatoire 1", FichierAleatoire(1, 60)},
        {"aleatoire 2", FichierAleatoire(2, 60)},
        {"aleatoire 3", FichierAleatoire(3, 200)},
    };
}

const char* const CAMPS_LUS[] = {"Ange", "Demon", "Grec", "Monstre", "Psi", "Viking", "psi", "ANGE", "", "Autre"};

} // namespace

TEST(EquivalenceBDD, ChargementIdentiqueALaLectureLigneParLigne)
{
    RepertoireTemporaire rep;
    EcrireCatalogues(rep);
    for (const Fixture& fixture : Fixtures())
    {
        rep.EcrireLignes("BDD/Dossiers.dat", fixture.vLignes);
        for (const char* sCamp : CAMPS_LUS)
        {
            SCOPED_TRACE(std::string(fixture.sNom) + ", camp [" + sCamp + "]");
            TableDossiers rapide = ChargerBDDDossiers(sCamp);
            TableDossiers reference = ReferenceChargerDossiers(sCamp);
            EXPECT_EQ(Descriptions(reference), Descriptions(rapide));
            Liberer(rapide);
            Liberer(reference);
        }
    }
    // The piece of the tricky file that the comparison relies on is really
    // loaded: without it the comparison could pass on two empty maps.
    rep.EcrireLignes("BDD/Dossiers.dat", FichierPiege());
    TableDossiers anges = ChargerBDDDossiers("Ange");
    ASSERT_TRUE(anges.count("Bob") && anges["Bob"]);
    EXPECT_EQ(10, anges["Bob"]->GetPA());
    EXPECT_NE(nullptr, anges["Bob"]->GetPersonnage()->ChercherTalent("Escalade"));
    EXPECT_NE(nullptr, anges["Bob"]->GetPersonnage()->ChercherPouvoir("Lumiere"));
    Liberer(anges);
}

// The one-row readers of the engine's public interface read their own
// catalogue and give what the plain procedure gives.
TEST(EquivalenceBDD, LecturesDUneLigneIdentiques)
{
    RepertoireTemporaire rep;
    EcrireCatalogues(rep);
    struct Cas
    {
        const char* sTalents;
        const char* sPouvoirs;
        const char* sCamp;
        bool bPsi;
    };
    const Cas vCas[] = {
        {"Talents:Escalade,2,Inconnu,3,Telepathie,1", "Pouvoirs:Vol,3,Lumiere,2,Griffes,4", "Ange", false},
        {"Talents:Escalade,2,Inconnu,3,Telepathie,1", "Pouvoirs:Suggestion,2,Vol,3", "Psi", true},
        {"talents:Combat,1,Arme", "POUVOIRS:Ombre,1,Lumiere", "demon", false},
        {"Talents:", "Pouvoirs:", "Grec", false},
        {"Escalade,1", "Vol,1", "Ange", false},
        {"Talents:Escalade,1:2", "Pouvoirs:Vol:2", "Ange", false},
    };
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(std::string(cas.sTalents) + " / " + cas.sPouvoirs);
        Personnage rapide("Bob", 3.0f);
        LireTalentsDossier(cas.sTalents, rapide, cas.bPsi);
        LirePouvoirsDossier(cas.sPouvoirs, cas.sCamp, rapide);
        Personnage reference("Bob", 3.0f);
        ReferenceLireTalents(cas.sTalents, reference, cas.bPsi);
        ReferenceLirePouvoirs(cas.sPouvoirs, cas.sCamp, reference);
        Dossier dRapide(0, rapide);
        Dossier dReference(0, reference);
        EXPECT_EQ(Description(dReference), Description(dRapide));
    }
}

// Saving every dossier of a faction writes the bytes that one save after
// another would have written, from the same file and the same dossiers.
TEST_F(AdministrationTest, SauvegardeDeToutIdentiqueAUneSauvegardeParDossier)
{
    EcrireCatalogues(mRepertoire);
    for (const Fixture& fixture : Fixtures())
    {
        for (const Genre& genre : Genres())
        {
            SCOPED_TRACE(std::string(fixture.sNom) + ", " + genre.sNom);
            mRepertoire.EcrireLignes("BDD/Dossiers.dat", fixture.vLignes);
            IAdministration& admin = *genre.Obtenir();

            // Changes in memory, new dossiers (one whose name differs from an
            // existing one only in case), a deletion, and two characters that
            // carry the same name under two keys: the later key's row wins.
            int nPas = 1;
            for (const auto& e : admin.GetDossiers())
                if (e.second)
                    e.second->AugmenterPA(nPas++);
            for (const char* sNom : {"Nouveau", "nouveau", "Bob", "Zz", "Aa"})
                if (!admin.GetDossier(sNom))
                    admin.CreateDossier(sNom);
            admin.GetDossier("Nouveau")->SetNotes("une; note\nsur deux lignes");
            admin.GetDossier("Zz")->GetPersonnage()->SetNom("Bob");
            admin.GetDossier("Aa")->GetPersonnage()->SetNom("Nouveau");
            if (admin.GetDossier("eve"))
                admin.SupprimerDossier("eve");

            const std::string sDepart = mRepertoire.LireFichier("BDD/Dossiers.dat");
            admin.SaveBDDDossiers();
            const std::string sRapide = mRepertoire.LireFichier("BDD/Dossiers.dat");

            mRepertoire.EcrireFichier("BDD/Dossiers.dat", sDepart);
            ReferenceSauverTout(admin);
            const std::string sReference = mRepertoire.LireFichier("BDD/Dossiers.dat");
            EXPECT_NE(sDepart, sReference);
            EXPECT_EQ(sReference, sRapide);
            DetruireAdministrations();
        }
    }
}

// Saving a second time, after more changes, starts from a file that the
// first save wrote: still the same bytes as the plain procedure.
TEST_F(AdministrationTest, SauvegardesSuccessivesIdentiques)
{
    EcrireCatalogues(mRepertoire);
    mRepertoire.EcrireLignes("BDD/Dossiers.dat", FichierPiege());
    IAdministration& admin = *AdministrationAnge::GetInstance();
    admin.CreateDossier("Nouveau");
    admin.SaveBDDDossiers();
    admin.GetDossier("Nouveau")->AugmenterPA(3);
    admin.GetDossier("bob")->GetPersonnage()->SetNom("Nouveau");
    admin.CreateDossier("Dernier");

    const std::string sDepart = mRepertoire.LireFichier("BDD/Dossiers.dat");
    admin.SaveBDDDossiers();
    const std::string sRapide = mRepertoire.LireFichier("BDD/Dossiers.dat");
    mRepertoire.EcrireFichier("BDD/Dossiers.dat", sDepart);
    ReferenceSauverTout(admin);
    EXPECT_NE(sDepart, sRapide);
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), sRapide);
}
