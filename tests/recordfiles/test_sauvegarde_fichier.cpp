// How a record file is replaced on disk: through symbolic links, with its
// rights kept, and with its previous version kept as "<fichier>.bak".

#include "recordfiles/BDDParser.h"

#include "common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using vorlance::BDDParser;
namespace fs = std::filesystem;

namespace
{

typedef std::vector<std::vector<std::string>> Lignes;

class SauvegardeFichierTest : public ::testing::Test
{
protected:
    RepertoireTemporaire mRepertoire;

    // Reads the file, replaces its rows and writes it, as every save does.
    bool Enregistrer(const std::string& fichier, const Lignes& lignes, std::string* pErreur = nullptr)
    {
        BDDParser parser(fichier);
        parser.SetBDD(lignes);
        const bool bReussi = parser.Write();
        if (pErreur)
            *pErreur = parser.GetErreur();
        return bReussi;
    }

    static mode_t Droits(const std::string& fichier)
    {
        struct stat info;
        if (::stat(fichier.c_str(), &info) != 0)
            return 0;
        return info.st_mode & 07777;
    }
};

TEST_F(SauvegardeFichierTest, EcritAuTraversDUnLienSymbolique)
{
    struct Cas
    {
        const char* nom;
        std::string cible;    // the link's text
        std::string reel;     // the file it leads to, from the working directory
    };
    const Cas cas[] = {
        {"cible relative", "../Partage/Dossiers.dat", "Partage/Dossiers.dat"},
        {"cible absolue", mRepertoire.Chemin() + "/Absolu/Dossiers.dat", "Absolu/Dossiers.dat"},
        {"cible dans le meme dossier", "Vrai.dat", "BDD/Vrai.dat"},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        fs::remove_all("BDD");
        mRepertoire.EcrireFichier(c.reel, "ancien;1\n");
        fs::create_directories("BDD");
        fs::create_symlink(c.cible, "BDD/Dossiers.dat");

        ASSERT_TRUE(Enregistrer("BDD/Dossiers.dat", {{"nouveau", "2"}}));

        EXPECT_TRUE(fs::is_symlink("BDD/Dossiers.dat"));
        EXPECT_EQ(fs::read_symlink("BDD/Dossiers.dat").string(), c.cible);
        EXPECT_EQ(mRepertoire.LireFichier(c.reel), "nouveau;2\n");
        // The previous version is kept beside the real file, and no
        // temporary is left on either side of the link.
        EXPECT_EQ(mRepertoire.LireFichier(c.reel + ".bak"), "ancien;1\n");
        EXPECT_FALSE(fs::exists(fs::symlink_status("BDD/Dossiers.dat.tmp")));
        EXPECT_FALSE(fs::exists(c.reel + ".tmp"));
        EXPECT_FALSE(fs::exists(fs::symlink_status("BDD/Dossiers.dat.bak")));
    }
}

TEST_F(SauvegardeFichierTest, SuitUneChaineDeLiensEtCreeUneCibleAbsente)
{
    mRepertoire.EcrireFichier("Fond/Talents.dat", "a\n");
    fs::create_directories("BDD");
    fs::create_directories("Milieu");
    fs::create_symlink("../Fond/Talents.dat", "Milieu/Talents.dat");
    fs::create_symlink("../Milieu/Talents.dat", "BDD/Talents.dat");
    ASSERT_TRUE(Enregistrer("BDD/Talents.dat", {{"b"}}));
    EXPECT_TRUE(fs::is_symlink("BDD/Talents.dat"));
    EXPECT_TRUE(fs::is_symlink("Milieu/Talents.dat"));
    EXPECT_EQ(mRepertoire.LireFichier("Fond/Talents.dat"), "b\n");

    // A link whose target does not exist yet: the target is created, the
    // link stays.
    fs::create_directories("Vide");
    fs::create_symlink("../Vide/Pouvoirs.dat", "BDD/Pouvoirs.dat");
    ASSERT_TRUE(Enregistrer("BDD/Pouvoirs.dat", {{"c"}}));
    EXPECT_TRUE(fs::is_symlink("BDD/Pouvoirs.dat"));
    EXPECT_EQ(mRepertoire.LireFichier("Vide/Pouvoirs.dat"), "c\n");
    EXPECT_FALSE(fs::exists("Vide/Pouvoirs.dat.bak"));
}

TEST_F(SauvegardeFichierTest, UneBoucleDeLiensEstRefuseeSansRienCreer)
{
    fs::create_directories("BDD");
    fs::create_symlink("B.dat", "BDD/A.dat");
    fs::create_symlink("A.dat", "BDD/B.dat");
    std::string sErreur;
    EXPECT_FALSE(Enregistrer("BDD/A.dat", {{"x"}}, &sErreur));
    EXPECT_EQ(sErreur, "Impossible de lire BDD/A.dat : lien symbolique refusé");
    EXPECT_TRUE(fs::is_symlink("BDD/A.dat"));
    EXPECT_TRUE(fs::is_symlink("BDD/B.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator("BDD"), fs::directory_iterator()), 2);
}

TEST_F(SauvegardeFichierTest, GardeLesDroitsDuFichier)
{
    const mode_t modes[] = {0600, 0640, 0644, 0664, 0400};
    for (mode_t mode : modes)
    {
        SCOPED_TRACE(mode);
        mRepertoire.EcrireFichier("BDD/Dossiers.dat", "ancien\n");
        ASSERT_EQ(::chmod("BDD/Dossiers.dat", mode), 0);
        ASSERT_TRUE(Enregistrer("BDD/Dossiers.dat", {{"nouveau"}}));
        EXPECT_EQ(Droits("BDD/Dossiers.dat"), mode);
        EXPECT_EQ(Droits("BDD/Dossiers.dat.bak"), mode);
        EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), "nouveau\n");
        fs::remove("BDD/Dossiers.dat");
    }

    // Through a link, the target's rights are kept and the link is left.
    mRepertoire.EcrireFichier("Prive/Dossiers.dat", "ancien\n");
    ASSERT_EQ(::chmod("Prive/Dossiers.dat", 0600), 0);
    fs::create_symlink("../Prive/Dossiers.dat", "BDD/Lien.dat");
    ASSERT_TRUE(Enregistrer("BDD/Lien.dat", {{"nouveau"}}));
    EXPECT_EQ(Droits("Prive/Dossiers.dat"), 0600u);
    EXPECT_TRUE(fs::is_symlink("BDD/Lien.dat"));
}

TEST_F(SauvegardeFichierTest, UneGenerationPrecedenteGardeeEnBak)
{
    // The first save has nothing to keep.
    fs::create_directories("BDD");
    ASSERT_TRUE(Enregistrer("BDD/Dossiers.dat", {{"v1"}}));
    EXPECT_FALSE(mRepertoire.Existe("BDD/Dossiers.dat.bak"));

    ASSERT_TRUE(Enregistrer("BDD/Dossiers.dat", {{"v2"}}));
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat.bak"), "v1\n");

    // One generation only: the .bak is replaced at each save.
    ASSERT_TRUE(Enregistrer("BDD/Dossiers.dat", {{"v3"}}));
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat.bak"), "v2\n");
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), "v3\n");
    EXPECT_FALSE(mRepertoire.Existe("BDD/Dossiers.dat.bak.tmp"));

    // A .bak is a file of its own: changing the file does not change it.
    mRepertoire.EcrireFichier("BDD/Dossiers.dat", "change a la main\n");
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat.bak"), "v2\n");

    // A .bak read back as a record file gives the rows that were replaced.
    BDDParser secours("BDD/Dossiers.dat.bak");
    EXPECT_EQ(secours.GetBDD(), Lignes({{"v2"}}));
}

TEST_F(SauvegardeFichierTest, UnTemporaireDeSecoursAbandonneEstRemplace)
{
    mRepertoire.EcrireFichier("BDD/Dossiers.dat", "ancien\n");
    mRepertoire.EcrireFichier("BDD/Dossiers.dat.bak.tmp", "moitie de cop");
    ASSERT_TRUE(Enregistrer("BDD/Dossiers.dat", {{"nouveau"}}));
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat.bak"), "ancien\n");
    EXPECT_FALSE(mRepertoire.Existe("BDD/Dossiers.dat.bak.tmp"));
}

TEST_F(SauvegardeFichierTest, SansCopieDeSecoursPossibleLaSauvegardeEstRefusee)
{
    // A directory where the .bak must go: the old version cannot be kept,
    // so the file is not replaced.
    mRepertoire.EcrireFichier("BDD/Dossiers.dat", "ancien\n");
    fs::create_directories("BDD/Dossiers.dat.bak");
    std::string sErreur;
    EXPECT_FALSE(Enregistrer("BDD/Dossiers.dat", {{"nouveau"}}, &sErreur));
    EXPECT_EQ(sErreur, "Impossible d'enregistrer BDD/Dossiers.dat : c'est un dossier");
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), "ancien\n");
    EXPECT_FALSE(mRepertoire.Existe("BDD/Dossiers.dat.tmp"));
    EXPECT_FALSE(mRepertoire.Existe("BDD/Dossiers.dat.bak.tmp"));

    // A file that does not exist yet has no previous version to keep: the
    // same obstacle does not stop its first save.
    fs::create_directories("BDD/Talents.dat.bak");
    EXPECT_TRUE(Enregistrer("BDD/Talents.dat", {{"premier"}}, &sErreur)) << sErreur;
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Talents.dat"), "premier\n");
}

TEST_F(SauvegardeFichierTest, FichierTropVolumineuxPourLaLimiteDuSysteme)
{
    mRepertoire.EcrireFichier("BDD/Dossiers.dat", "ancien\n");
    rlimit avant{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
    rlimit limite = avant;
    limite.rlim_cur = 16;
    void (*pAncienGestionnaire)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    std::string sErreur;
    const bool bReussi = Enregistrer("BDD/Dossiers.dat", {{std::string(64, 'x')}}, &sErreur);
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, pAncienGestionnaire);

    EXPECT_FALSE(bReussi);
    EXPECT_EQ(sErreur, "Impossible d'enregistrer BDD/Dossiers.dat : fichier trop volumineux");
    EXPECT_EQ(mRepertoire.LireFichier("BDD/Dossiers.dat"), "ancien\n");
    EXPECT_FALSE(mRepertoire.Existe("BDD/Dossiers.dat.tmp"));
}

TEST_F(SauvegardeFichierTest, UnChampQuiCommenceParUneMarqueDOrdreDesOctetsEstRelu)
{
    // The reader takes a byte-order mark at the very start of a file for the
    // file's own; a first field that begins with one must still come back.
    const std::string kMarque = "\xEF\xBB\xBF";
    const Lignes cas[] = {
        {{kMarque + "Aurore", "Ange"}, {"Zoé", "Demon"}},
        {{kMarque}, {"seconde"}},
        {{kMarque + kMarque}},
        {{"premier"}, {kMarque + "ailleurs"}},
    };
    for (const Lignes& lignes : cas)
    {
        SCOPED_TRACE(lignes[0][0]);
        ASSERT_TRUE(Enregistrer("Marque.dat", lignes));
        BDDParser relu("Marque.dat");
        EXPECT_EQ(relu.GetBDD(), lignes);
        // Written again, the file does not grow a mark at each save.
        const std::string sOctets = mRepertoire.LireFichier("Marque.dat");
        ASSERT_TRUE(relu.Write());
        EXPECT_EQ(mRepertoire.LireFichier("Marque.dat"), sOctets);
    }
}

} // namespace
