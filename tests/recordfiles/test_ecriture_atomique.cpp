// The replacement of a file shared by the record files (previous version kept)
// and the printed sheets (none kept).

#include "recordfiles/EcritureAtomique.h"

#include "common/RepertoireTemporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

// Returns the permission bits with setuid, setgid and sticky (mask 07777), or 0 when stat fails.
mode_t Droits(const std::string& sFichier)
{
    struct stat info;
    if (::stat(sFichier.c_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

TEST(EcritureAtomiqueTest, CopieDeSecoursSeulementSurDemande)
{
    struct Cas
    {
        const char* sNom;
        bool bCopieDeSecours;
    };
    const Cas vCas[] = {{"avec copie", true}, {"sans copie", false}};
    for (const Cas& cas : vCas)
    {
        SCOPED_TRACE(cas.sNom);
        RepertoireTemporaire repertoire;
        repertoire.EcrireFichier("Reel/fiche.txt", "ancien");
        // A mode other than the usual default shows whether the replacement keeps the old rights.
        ASSERT_EQ(::chmod("Reel/fiche.txt", 0640), 0);
        // The link is beside the target's directory. The tests below check that the target is
        // rewritten and the link is left a link.
        fs::create_symlink("Reel/fiche.txt", "lien.txt");

        // Success is reported as 0.
        ASSERT_EQ(vorlance::RemplacerFichier("lien.txt", "nouveau", cas.bCopieDeSecours), 0);

        // The target is replaced with its rights; the link stays a link.
        EXPECT_TRUE(fs::is_symlink("lien.txt"));
        EXPECT_EQ(repertoire.LireFichier("Reel/fiche.txt"), "nouveau");
        EXPECT_EQ(Droits("Reel/fiche.txt"), mode_t(0640));
        EXPECT_FALSE(repertoire.Existe("Reel/fiche.txt.tmp"));
        // symlink_status also catches a backup made as a link next to lien.txt; any backup belongs
        // beside the real file.
        EXPECT_FALSE(fs::exists(fs::symlink_status("lien.txt.bak")));
        EXPECT_EQ(repertoire.Existe("Reel/fiche.txt.bak"), cas.bCopieDeSecours);
        if (cas.bCopieDeSecours)
        {
            EXPECT_EQ(repertoire.LireFichier("Reel/fiche.txt.bak"), "ancien");
        }
    }
}

TEST(EcritureAtomiqueTest, EchecSansTraceNiRemplacement)
{
    RepertoireTemporaire repertoire;
    repertoire.EcrireFichier("Occupe/garde.txt", "à garder");

    // Failures return an errno value: EISDIR when the target is a directory, ENOENT when its
    // directory is missing.
    EXPECT_EQ(vorlance::RemplacerFichier("Occupe", "nouveau", false), EISDIR);
    EXPECT_EQ(vorlance::RemplacerFichier("Manquant/fiche.txt", "nouveau", false), ENOENT);

    EXPECT_EQ(repertoire.LireFichier("Occupe/garde.txt"), "à garder");
    EXPECT_FALSE(repertoire.Existe("Occupe.tmp"));
    // Nothing is created on failure, not even the missing directory.
    EXPECT_FALSE(repertoire.Existe("Manquant"));
}

} // namespace
