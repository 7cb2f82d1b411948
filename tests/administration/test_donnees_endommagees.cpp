// Damaged databases (tests/donnees_endommagees/<cas>/BDD/): every faction
// opens each of them, creates a dossier and saves. No row the save does not
// own may be lost or changed, no talent or power of a dossier may vanish,
// the previous file is kept as .bak, and a reload gives back what was saved.

#include "administration/BaseDeDonnees.h"
#include "recordfiles/StringTools.h"

#include "OutilsAdministration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace vorlance;
namespace fs = std::filesystem;

namespace
{

// One row's fields and, per dossier name, the fields a save writes.
typedef std::vector<std::string> Champs;
typedef std::map<std::string, Champs> Etat;

// Created by every faction in turn. Its space and non-ASCII letter pass through each load and
// save.
const char* const kNouveau = "Témoin Nouveau";
// A dossier row has 18 fields, with the talent list at index 15 and the power list at index 16.
const std::size_t kChampsDossier = 18;
const std::size_t kChampTalents = 15;
const std::size_t kChampPouvoirs = 16;

// Located from this source file, so the damaged cases are found whatever folder the tests run in.
fs::path RepertoireDesCas()
{
    return fs::path(__FILE__).parent_path().parent_path() / "donnees_endommagees";
}

// Damages git cannot hold well are made when the case is prepared.
struct Cas
{
    std::string sNom;
    std::string sSource; // folder of tests/donnees_endommagees copied first
    // Run after the copy, with relative paths, to make damage that is built rather than stored.
    std::function<void()> Preparer;
};

// A failing case is named, not dumped as bytes.
void PrintTo(const Cas& cas, std::ostream* pFlux)
{
    *pFlux << cas.sNom;
}

// One case per folder of damaged data, plus four built from "reference": the dossier file and the
// talent catalogue turned into folders, the dossier file made a link into Partage, and the power
// catalogue made a link to nothing.
std::vector<Cas> TousLesCas()
{
    std::vector<Cas> vCas;
    for (const fs::directory_entry& entree : fs::directory_iterator(RepertoireDesCas()))
        if (entree.is_directory())
            vCas.push_back({entree.path().filename().string(), entree.path().filename().string(), [] {}});
    vCas.push_back({"dossiers_repertoire", "reference", [] {
                        fs::remove("BDD/Dossiers.dat");
                        fs::create_directories("BDD/Dossiers.dat/dedans");
                    }});
    vCas.push_back({"talents_repertoire", "reference", [] {
                        fs::remove("BDD/Talents.dat");
                        fs::create_directories("BDD/Talents.dat");
                    }});
    vCas.push_back({"dossiers_lien_symbolique", "reference", [] {
                        fs::create_directories("Partage");
                        fs::rename("BDD/Dossiers.dat", "Partage/Dossiers.dat");
                        // A relative link target, resolved from BDD, so it reaches Partage beside
                        // it.
                        fs::create_symlink("../Partage/Dossiers.dat", "BDD/Dossiers.dat");
                    }});
    vCas.push_back({"catalogue_lien_casse", "reference", [] {
                        fs::remove("BDD/Pouvoirs.dat");
                        fs::create_symlink("../Nulle/Part.dat", "BDD/Pouvoirs.dat");
                    }});
    return vCas;
}

std::vector<Champs> Lignes()
{
    BDDParser parser(gsFichierDossiers);
    return parser.GetBDD();
}

// Raw bytes compared before and after; an unreadable or absent file gives an empty string.
std::string Octets(const std::string& sFichier)
{
    std::ifstream entree(sFichier, std::ios::binary);
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    return contenu.str();
}

Etat EtatDesDossiers(IAdministration& admin)
{
    Etat etat;
    for (const auto& entree : admin.GetDossiers())
        if (entree.second)
            etat[entree.first] = ChampsDossier(*entree.second, admin.GetNom());
    return etat;
}

// Splits rows into those of the dossiers held (the first row of a name with
// a full field count, as the loader takes them) and all the others, in order.
std::vector<Champs> Separer(const std::vector<Champs>& vLignes, const std::string& sCamp, const Etat& etat,
                            std::map<std::string, Champs>& mLignesDesDossiers)
{
    std::vector<Champs> vAutres;
    for (const Champs& v : vLignes)
    {
        // A row belongs to a held dossier only when it has 18 fields, the camp matches without
        // case, the name is held, and no earlier row of that name was taken.
        const bool bDuDossier = v.size() == kChampsDossier && EqualNoCase(v[4], sCamp) && etat.count(v[0]) > 0
                                && mLignesDesDossiers.count(v[0]) == 0;
        if (bDuDossier)
            mLignesDesDossiers[v[0]] = v;
        else
            vAutres.push_back(v);
    }
    return vAutres;
}

// The entry names of a "Talents:a,1,b,2" or "Pouvoirs:..." field.
std::multiset<std::string> Entrees(const std::string& sChamp)
{
    std::multiset<std::string> sNoms;
    // A field with no colon has no entries.
    const std::string::size_type nDeuxPoints = sChamp.find(':');
    if (nDeuxPoints == std::string::npos)
        return sNoms;
    std::vector<std::string> vMorceaux;
    std::string sMorceau;
    for (char c : sChamp.substr(nDeuxPoints + 1))
    {
        if (c == ',')
        {
            vMorceaux.push_back(sMorceau);
            sMorceau.clear();
        }
        else
            sMorceau += c;
    }
    vMorceaux.push_back(sMorceau);
    // Even positions are names. "Talents:a,1,b,2" splits to a,1,b,2 and gives {a, b}; empty names
    // are skipped and duplicates are kept.
    for (std::size_t i = 0; i < vMorceaux.size(); i += 2)
        if (!vMorceaux[i].empty())
            sNoms.insert(vMorceaux[i]);
    return sNoms;
}

bool Inclus(const std::multiset<std::string>& a, const std::multiset<std::string>& b)
{
    // True when every name of a, counted with repeats, is in b. std::includes needs sorted ranges,
    // which multisets give.
    return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

class DonneesEndommageesTest : public ::testing::TestWithParam<Cas>
{
protected:
    // The destructor body runs before mRepertoire is destroyed, so administrations go away before
    // their folder does.
    ~DonneesEndommageesTest() override { DetruireAdministrations(); }

    RepertoireTemporaire mRepertoire;
};

TEST_P(DonneesEndommageesTest, AucuneLigneNiEntreePerdueParUneSauvegarde)
{
    const Cas& cas = GetParam();
    fs::copy(RepertoireDesCas() / cas.sSource / "BDD", "BDD", fs::copy_options::recursive);
    cas.Preparer();
    const bool bLien = fs::is_symlink("BDD/Dossiers.dat");

    for (const Genre& genre : Genres())
    {
        SCOPED_TRACE(genre.sNom);
        // Each genre reopens from disk and sees what the previous genre saved.
        DetruireAdministrations();
        const std::vector<Champs> vAvant = Lignes();
        const std::string sOctetsAvant = Octets(gsFichierDossiers);
        const bool bFichierExistait = fs::is_regular_file(gsFichierDossiers);

        // An opening that throws is a failure for this genre only; the loop moves on.
        IAdministration* pAdmin = nullptr;
        try
        {
            pAdmin = genre.Obtenir();
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << "the opening stopped: " << e.what();
            continue;
        }
        const std::string sCamp = pAdmin->GetNom();
        const Etat charges = EtatDesDossiers(*pAdmin);
        pAdmin->CreateDossier(kNouveau);
        const Etat etat = EtatDesDossiers(*pAdmin);

        try
        {
            // A refused save must name the dossier file, leave its bytes unchanged and create no
            // file where none existed.
            pAdmin->SaveBDDDossiers();
        }
        catch (const std::logic_error& e)
        {
            // Refused: said so, and nothing changed on disk.
            EXPECT_EQ(std::string(e.what()).rfind("Impossible d'enregistrer les dossiers dans BDD/Dossiers.dat : ", 0), 0u)
                << e.what();
            EXPECT_EQ(Octets(gsFichierDossiers), sOctetsAvant);
            EXPECT_FALSE(fs::is_regular_file(gsFichierDossiers) && !bFichierExistait);
            continue;
        }

        std::map<std::string, Champs> mAvant, mApres;
        // Both sides split with the same held names, so rows outside the save must match one for
        // one.
        const std::vector<Champs> vAutresAvant = Separer(vAvant, sCamp, etat, mAvant);
        const std::vector<Champs> vAutresApres = Separer(Lignes(), sCamp, etat, mApres);
        EXPECT_EQ(vAutresApres, vAutresAvant) << "a row the save does not own was lost or changed";
        for (const auto& entree : etat)
            EXPECT_EQ(mApres[entree.first], entree.second) << entree.first << " not written as held";
        for (const auto& entree : charges)
        {
            // A loaded dossier with no matching row gets an empty vector here and fails the size
            // check.
            const Champs& vLue = mAvant[entree.first];
            const Champs& vEcrite = mApres[entree.first];
            ASSERT_EQ(vLue.size(), kChampsDossier) << entree.first;
            ASSERT_EQ(vEcrite.size(), kChampsDossier) << entree.first;
            EXPECT_TRUE(Inclus(Entrees(vLue[kChampTalents]), Entrees(vEcrite[kChampTalents])))
                << entree.first << ": talents read [" << vLue[kChampTalents] << "] written [" << vEcrite[kChampTalents] << "]";
            EXPECT_TRUE(Inclus(Entrees(vLue[kChampPouvoirs]), Entrees(vEcrite[kChampPouvoirs])))
                << entree.first << ": powers read [" << vLue[kChampPouvoirs] << "] written [" << vEcrite[kChampPouvoirs] << "]";
        }

        // The file replaced is kept, beside the real file when it is a link.
        const std::string sReel = bLien ? "Partage/Dossiers.dat" : gsFichierDossiers;
        EXPECT_EQ(bLien, fs::is_symlink(gsFichierDossiers));
        // A .bak is only expected when there was a file to replace.
        if (bFichierExistait)
        {
            EXPECT_EQ(Octets(sReel + ".bak"), sOctetsAvant);
        }

        // The reload must give back exactly the state that was saved and leave nothing marked
        // unsaved.
        pAdmin->RechargerDossiers();
        EXPECT_EQ(EtatDesDossiers(*pAdmin), etat) << "the reload differs from what was saved";
        EXPECT_FALSE(pAdmin->ModificationsNonEnregistrees());
    }
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Cas, DonneesEndommageesTest, ::testing::ValuesIn(TousLesCas()),
                         [](const ::testing::TestParamInfo<Cas>& info) { return info.param.sNom; });

} // namespace
