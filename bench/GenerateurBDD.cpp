/*
 * Builds the rows of six game tables from index arithmetic alone and writes each through
 * BDDParser. All rows share the same naming helpers, so every cross-reference resolves: a power's
 * condition names another power, a type names superiors and talents, a dossier names catalogue
 * talents and powers. The faction, condition and talent-kind rules live in CampPouvoir, i % 4, i %
 * 7 and i % 11, and the selection helpers repeat these tests, so changing one rule means changing
 * its twin.
 */
#include "GenerateurBDD.h"

#include "recordfiles/BDDParser.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace vorlance
{

namespace
{

const char* const CARACTERISTIQUES[] = {"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"};
const char* const TYPES_POUVOIR[] = {"Combat", "Protection", "Perception", "Deplacement"};

// Powers of no faction: four in ten, the other six going one to each faction.
const unsigned POUVOIRS_PAR_DIZAINE_AVEC_CAMP = 6;
// Talents 0 to 9 are generic, 10 to 39 their specialisations, 130 to 149
// psionic; the dossiers draw theirs from the 90 ordinary ones in between.
const unsigned NB_GENERIQUES = 10;
const unsigned FIN_SPECIALITES = 40;
const unsigned DEBUT_PSI = 130;
// The heavily loaded angel: 100 talents from number 30 on, 100 powers.
const unsigned PREMIER_TALENT_CHARGE = 30;
const unsigned NB_CHARGE = 100;

// Zero-padding makes names sort like their numbers: Numero("Talent", 41, 3) gives "Talent 041",
// which sorts before "Talent 130".
std::string Numero(const char* sPrefixe, unsigned nIndice, int nChiffres)
{
    char sTampon[32];
    std::snprintf(sTampon, sizeof sTampon, "%s %0*u", sPrefixe, nChiffres, nIndice);
    return sTampon;
}

// "Talents:" or "Pouvoirs:" followed by name and number pairs.
std::string ChampListe(const char* sMarqueur, const std::vector<std::pair<std::string, unsigned>>& vPaires)
{
    std::string sChamp = std::string(sMarqueur) + ":";
    for (std::size_t i = 0; i < vPaires.size(); ++i)
    {
        if (i > 0)
            sChamp += ",";
        sChamp += vPaires[i].first + "," + std::to_string(vPaires[i].second);
    }
    return sChamp;
}

} // namespace

const char* const GenerateurBDD::CAMPS[6] = {"Ange", "Demon", "Grec", "Monstre", "Psi", "Viking"};

std::string GenerateurBDD::NomPouvoir(unsigned nIndice)
{
    return Numero("Pouvoir", nIndice, 3);
}

std::string GenerateurBDD::NomTalent(unsigned nIndice)
{
    return Numero("Talent", nIndice, 3);
}

std::string GenerateurBDD::NomSuperieur(unsigned nIndice)
{
    return Numero("Superieur", nIndice, 2);
}

std::string GenerateurBDD::NomDossier(unsigned nIndice)
{
    return Numero("Personnage", nIndice, 5);
}

std::string GenerateurBDD::CampPouvoir(unsigned nIndice)
{
    // The last digit picks the faction: power 23 has rank 3 and gets CAMPS[3], power 27 gets none.
    // Of 300 powers, each faction gets 30 and 120 have none.
    const unsigned nRang = nIndice % 10;
    return nRang < POUVOIRS_PAR_DIZAINE_AVEC_CAMP ? CAMPS[nRang] : "";
}

std::vector<unsigned> GenerateurBDD::PouvoirsDuCamp(unsigned nCamp)
{
    std::vector<unsigned> vPouvoirs;
    // Each faction's list holds its 30 powers plus the 120 shared ones, 150 in all, a size
    // LigneDossier relies on.
    for (unsigned i = 0; i < NB_POUVOIRS; ++i)
    {
        const std::string sCamp = CampPouvoir(i);
        if (sCamp.empty() || sCamp == CAMPS[nCamp])
            vPouvoirs.push_back(i);
    }
    return vPouvoirs;
}

std::vector<unsigned> GenerateurBDD::PouvoirsSansConditionDuCamp(unsigned nCamp)
{
    // Conditions go by i % 4; 0 has none.
    std::vector<unsigned> vLibres;
    for (unsigned i : PouvoirsDuCamp(nCamp))
        if (i % 4 == 0)
            vLibres.push_back(i);
    return vLibres;
}

std::vector<unsigned> GenerateurBDD::TalentsPrimairesOrdinaires()
{
    std::vector<unsigned> vTalents;
    // These are the tests LignesTalents uses in this range: i % 7 == 3 marks a secondary talent,
    // and i % 11 == 5 an invariable one.
    for (unsigned i = FIN_SPECIALITES; i < DEBUT_PSI; ++i)
        if (i % 7 != 3 && i % 11 != 5)
            vTalents.push_back(i);
    return vTalents;
}

std::string GenerateurBDD::NomTypeGeneration(unsigned nCamp)
{
    return std::string("Type ") + CAMPS[nCamp % 6];
}

std::vector<std::vector<std::string>> GenerateurBDD::LignesTypesGen()
{
    const std::vector<unsigned> vTalents = TalentsPrimairesOrdinaires();
    std::vector<std::vector<std::string>> vLignes;
    for (unsigned nCamp = 0; nCamp < 6; ++nCamp)
    {
        std::string sPrimaires;
        for (unsigned k = 0; k < 4; ++k)
            sPrimaires += (k ? "," : "") + NomTalent(vTalents[(nCamp * 5 + k * 3) % vTalents.size()]) + ":2";
        std::string sSuperieurs;
        for (unsigned k = 0; k < 4; ++k)
            sSuperieurs += (k ? "," : "") + NomSuperieur(nCamp + 6 * k);
        // Four choices of one or two powers, one of them with PP.
        const std::vector<unsigned> vLibres = PouvoirsSansConditionDuCamp(nCamp);
        std::string sPouvoirs;
        for (unsigned k = 0; k < 4; ++k)
        {
            if (k)
                sPouvoirs += ",";
            sPouvoirs += NomPouvoir(vLibres[k % vLibres.size()]);
            // Choice k pairs free power k with free power k + 4, except choice 1, whose second
            // option is a PP requirement; indices wrap when the faction has few free powers.
            sPouvoirs += k == 1 ? std::string("|PP:2") : "|" + NomPouvoir(vLibres[(k + 4) % vLibres.size()]);
        }
        // All types share the characteristic string and talent 043 at rank 1; only the primaries,
        // superiors and powers vary by faction.
        vLignes.push_back({NomTypeGeneration(nCamp), CAMPS[nCamp], "Force:2,Agilite:2,Volonte:1", sPrimaires,
                           NomTalent(FIN_SPECIALITES + 3) + ":1", sSuperieurs, sPouvoirs});
    }
    return vLignes;
}

std::vector<std::vector<std::string>> GenerateurBDD::LignesSuperieursGen()
{
    const std::vector<unsigned> vTalents = TalentsPrimairesOrdinaires();
    std::vector<std::vector<std::string>> vLignes;
    for (unsigned i = 0; i < NB_SUPERIEURS; ++i)
    {
        // Superior i takes its talent at stride 7 through the ordinary primaries, and its power
        // from its faction's free powers, advancing one every six superiors.
        const unsigned nCamp = i % 6;
        const std::vector<unsigned> vLibres = PouvoirsSansConditionDuCamp(nCamp);
        vLignes.push_back({NomSuperieur(i), CAMPS[nCamp], "Perception:1",
                           NomTalent(vTalents[(i * 7) % vTalents.size()]) + ":1", "",
                           NomPouvoir(vLibres[(i / 6) % vLibres.size()]), "1"});
    }
    return vLignes;
}

std::vector<std::vector<std::string>> GenerateurBDD::LignesPouvoirs()
{
    std::vector<std::vector<std::string>> vLignes;
    for (unsigned i = 0; i < NB_POUVOIRS; ++i)
    {
        // Cost runs from 1 to 4. Conditions by i % 4: 0 none, 1 PP from 1 to 6, 2 the power two
        // places back, 3 a superior plus PP:2. Power 6 costs 3 and requires "Pouvoir 004"; that
        // index is a multiple of 4, so it has no condition and no chain forms.
        const unsigned nCout = 1 + i % 4;
        // One power in five is cheaper for a superior of its faction.
        const bool bReduit = i % 5 == 0;
        std::string sCondition;
        switch (i % 4)
        {
        case 1: sCondition = "PP:" + std::to_string(1 + i % 6); break;
        case 2: sCondition = "Pouvoir:" + NomPouvoir(i - 2); break;
        case 3: sCondition = "Superieur:" + NomSuperieur(i % NB_SUPERIEURS) + "|PP:2"; break;
        default: break;
        }
        // nCout is at least 1, so the unsigned subtraction cannot wrap; with max, a cost of 1
        // stays 1 and a cost of 4 becomes 3.
        vLignes.push_back({NomPouvoir(i), std::to_string(nCout), bReduit ? NomSuperieur(i % NB_SUPERIEURS) : "",
                           bReduit ? std::to_string(std::max(1u, nCout - 1)) : "", std::to_string(i % 3),
                           i % 13 == 7 ? "x" : "", CampPouvoir(i), TYPES_POUVOIR[i % 4], sCondition});
    }
    return vLignes;
}

std::vector<std::vector<std::string>> GenerateurBDD::LignesTalents()
{
    std::vector<std::vector<std::string>> vLignes;
    for (unsigned i = 0; i < NB_TALENTS; ++i)
    {
        // Kinds: 0 to 9 generic; 10 to 39 specialisations whose principal is i % 10; 130 on
        // psionic and tied to Volonte. Every fifth talent names two superiors seven apart.
        const bool bPsi = i >= DEBUT_PSI;
        std::string sType = bPsi ? "Psi" : (i % 7 == 3 ? "Secondaire" : "Primaire");
        std::string sPrincipal = (i >= NB_GENERIQUES && i < FIN_SPECIALITES) ? NomTalent(i % NB_GENERIQUES) : "";
        std::string sSuperieurs;
        if (i % 5 == 0)
            sSuperieurs = NomSuperieur(i % NB_SUPERIEURS) + "," + NomSuperieur((i + 7) % NB_SUPERIEURS);
        const bool bInvariable = i >= FIN_SPECIALITES && !bPsi && i % 11 == 5;
        vLignes.push_back({NomTalent(i), bPsi ? "Volonte" : CARACTERISTIQUES[i % 6], sType, sPrincipal, sSuperieurs,
                           bInvariable ? "Invariable" : "", i < NB_GENERIQUES ? "generique" : ""});
    }
    return vLignes;
}

std::vector<std::vector<std::string>> GenerateurBDD::LignesSuperieurs()
{
    std::vector<std::vector<std::string>> vLignes;
    for (unsigned i = 0; i < NB_SUPERIEURS; ++i)
        vLignes.push_back({NomSuperieur(i), CAMPS[i % 6]});
    return vLignes;
}

std::vector<std::string> GenerateurBDD::LigneDossier(unsigned nIndice)
{
    // Superior nCamp + 6 * (nIndice / 6 % 10) always matches the dossier's faction and stays below
    // 60: dossier 13 has faction 1 and superior 13.
    const unsigned nCamp = nIndice % 6;
    std::vector<std::string> v;
    v.push_back(NomDossier(nIndice));
    v.push_back(std::to_string(5 + nIndice % 40));
    v.push_back(std::to_string(nIndice % 5));
    v.push_back(std::to_string(nIndice % 3 * 2));
    v.push_back(CAMPS[nCamp]);
    v.push_back(nIndice % 2 ? "3" : "1.5");
    v.push_back(NomSuperieur(nCamp + 6 * (nIndice / 6 % 10)));
    v.push_back(std::to_string(nIndice % 4));
    unsigned vRangs[6];
    for (unsigned k = 0; k < 6; ++k)
    {
        // The ranks rotate through 4 to 9. The next column averages the last two and adds nIndice
        // % 3: dossier 0 gives (8 + 9) / 2 + 0 = 8.
        vRangs[k] = 4 + (nIndice + k) % 6;
        v.push_back(std::to_string(vRangs[k]));
    }
    v.push_back(std::to_string((vRangs[4] + vRangs[5]) / 2 + nIndice % 3));

    // 8 distinct ordinary talents (11 is prime to 90), in name order as the
    // program writes them.
    std::vector<unsigned> vTalents;
    for (unsigned k = 0; k < 8; ++k)
        vTalents.push_back(FIN_SPECIALITES + (nIndice * 7 + k * 11) % (DEBUT_PSI - FIN_SPECIALITES));
    std::sort(vTalents.begin(), vTalents.end());
    std::vector<std::pair<std::string, unsigned>> vPaires;
    for (unsigned t : vTalents)
        vPaires.emplace_back(NomTalent(t), (nIndice + t) % 5);
    v.push_back(ChampListe("Talents", vPaires));

    // 6 distinct powers of the faction or of none (23 is prime to 150).
    const std::vector<unsigned> vDuCamp = PouvoirsDuCamp(nCamp);
    std::vector<unsigned> vPouvoirs;
    for (unsigned k = 0; k < 6; ++k)
        vPouvoirs.push_back(vDuCamp[(nIndice * 13 + k * 23) % vDuCamp.size()]);
    std::sort(vPouvoirs.begin(), vPouvoirs.end());
    vPaires.clear();
    for (unsigned p : vPouvoirs)
        vPaires.emplace_back(NomPouvoir(p), 2 + (nIndice + p) % 4);
    v.push_back(ChampListe("Pouvoirs", vPaires));

    // Three lines, "|" between them, ";" written "&,&".
    v.push_back("Dossier synthetique numero " + std::to_string(nIndice)
                + ".|Rendez-vous&,& le jeudi au marche.|Troisieme ligne de notes.");
    return v;
}

std::vector<std::vector<std::string>> GenerateurBDD::LignesDossiers(unsigned nDossiers)
{
    std::vector<std::vector<std::string>> vLignes;
    vLignes.reserve(nDossiers);
    for (unsigned i = 0; i < nDossiers; ++i)
        vLignes.push_back(LigneDossier(i));
    return vLignes;
}

std::vector<std::string> GenerateurBDD::LigneDossierCharge(const std::string& sNom)
{
    // The columns follow LigneDossier, with all six ranks at 9 and the derived column at 12.
    std::vector<std::string> v = {sNom, "1000000000", "0", "0", "Ange", "3", NomSuperieur(0), "3"};
    for (unsigned k = 0; k < 6; ++k)
        v.push_back("9");
    v.push_back("12");
    std::vector<std::pair<std::string, unsigned>> vPaires;
    // Talents 30 to 129 at rank 1, which includes the one TalentAAugmenter names.
    for (unsigned t = PREMIER_TALENT_CHARGE; t < PREMIER_TALENT_CHARGE + NB_CHARGE; ++t)
        vPaires.emplace_back(NomTalent(t), 1);
    v.push_back(ChampListe("Talents", vPaires));
    const std::vector<unsigned> vDuCamp = PouvoirsDuCamp(0);
    vPaires.clear();
    for (unsigned k = 0; k < NB_CHARGE; ++k)
        vPaires.emplace_back(NomPouvoir(vDuCamp[k]), 2);
    v.push_back(ChampListe("Pouvoirs", vPaires));
    v.push_back("Personnage aux cent talents et cent pouvoirs.");
    return v;
}

std::string GenerateurBDD::TalentAAugmenter()
{
    // Talent 041: primary, no superior lists it, neither generic nor
    // invariable, held by the loaded angel.
    return NomTalent(41);
}

std::string GenerateurBDD::PouvoirAAjouter()
{
    const std::vector<unsigned> vDuCamp = PouvoirsDuCamp(0);
    // Starting at position 100 skips every power the loaded angel holds, and i % 4 == 0 keeps one
    // without a condition.
    for (std::size_t k = NB_CHARGE; k < vDuCamp.size(); ++k)
        if (vDuCamp[k] % 4 == 0)
            return NomPouvoir(vDuCamp[k]);
    throw std::logic_error("Aucun pouvoir libre pour le personnage charge");
}

void GenerateurBDD::EcrireFichier(const std::string& sChemin, const std::vector<std::vector<std::string>>& vLignes)
{
    BDDParser parser(sChemin);
    parser.SetBDD(vLignes);
    if (!parser.Write())
        throw std::runtime_error(parser.GetErreur());
}

void GenerateurBDD::Ecrire(unsigned nDossiers)
{
    // create_directories does nothing when BDD exists. If one write throws, the files written
    // before it stay on disk.
    std::filesystem::create_directories("BDD");
    EcrireFichier("BDD/Pouvoirs.dat", LignesPouvoirs());
    EcrireFichier("BDD/Talents.dat", LignesTalents());
    EcrireFichier("BDD/Superieurs.dat", LignesSuperieurs());
    EcrireFichier("BDD/TypesGen.dat", LignesTypesGen());
    EcrireFichier("BDD/SuperieursGen.dat", LignesSuperieursGen());
    EcrireFichier("BDD/Dossiers.dat", LignesDossiers(nDossiers));
}

} // namespace vorlance
