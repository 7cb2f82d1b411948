#include "recordfiles/EcritureAtomique.h"

#include <cerrno>
#include <climits>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlance
{

namespace
{

// Writes the whole buffer, retrying after interruptions and short writes.
bool EcrireTout(int fd, const std::string& contenu)
{
    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    while (reste > 0)
    {
        const ssize_t n = ::write(fd, p, reste);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        reste -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Dossier(const std::string& fichier)
{
    const std::string::size_type pos = fichier.find_last_of('/');
    if (pos == std::string::npos)
        return ".";
    if (pos == 0)
        return "/";
    return fichier.substr(0, pos);
}

// The file a save must replace: a symbolic link is followed to its target
// (a link to a link as well), so that the save writes through the link
// instead of replacing it. A target that does not exist yet is created.
int CheminReel(const std::string& fichier, std::string& reel)
{
    reel = fichier;
    // The system's own limit on links followed in one path.
    for (int nSauts = 0; nSauts < 40; ++nSauts)
    {
        struct stat info;
        if (::lstat(reel.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;
        std::vector<char> tampon(PATH_MAX + 1);
        const ssize_t n = ::readlink(reel.c_str(), tampon.data(), tampon.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) >= tampon.size())
            return ENAMETOOLONG;
        const std::string cible(tampon.data(), static_cast<std::size_t>(n));
        if (cible.empty())
            return ENOENT;
        // A relative target is relative to the link's folder.
        reel = cible[0] == '/' ? cible : Dossier(reel) + "/" + cible;
    }
    return ELOOP;
}

// Writes and syncs a file that nobody reads yet; errno value, 0 on success.
int EcrireTemporaire(const std::string& temporaire, const std::string& contenu, const struct stat* pAncien)
{
    // A temporary left by an interrupted save is simply replaced.
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    // The new version keeps the owner and the rights of the old one (a
    // dossier file kept private stays private). A file system that cannot
    // hold them does not stop the save.
    if (pAncien)
    {
        if (::fchown(fd, pAncien->st_uid, pAncien->st_gid) != 0)
        {
            // Only root may give a file away: keep at least the group.
            (void)::fchown(fd, static_cast<uid_t>(-1), pAncien->st_gid);
        }
        (void)::fchmod(fd, pAncien->st_mode & 07777);
    }
    if (!EcrireTout(fd, contenu) || ::fsync(fd) != 0)
    {
        const int nErreur = errno;
        ::close(fd);
        ::unlink(temporaire.c_str());
        return nErreur;
    }
    if (::close(fd) != 0)
    {
        const int nErreur = errno;
        ::unlink(temporaire.c_str());
        return nErreur;
    }
    return 0;
}

// A copy of the file's bytes, for a file system without hard links.
int CopierFichier(const std::string& source, const std::string& copie, const struct stat& ancien)
{
    std::ifstream entree(source, std::ios::binary);
    if (!entree)
        return errno ? errno : EIO;
    std::ostringstream tampon;
    tampon << entree.rdbuf();
    if (entree.bad())
        return errno ? errno : EIO;
    return EcrireTemporaire(copie, tampon.str(), &ancien);
}

// Keeps the version about to be replaced as "<fichier>.bak" (one generation).
// The old .bak is replaced by a rename, so that at any moment there is one
// whole .bak; the file itself is never touched.
int GarderCopieDeSecours(const std::string& fichier, const struct stat& ancien)
{
    const std::string secours = fichier + ".bak";
    const std::string temporaire = secours + ".tmp";
    if (::unlink(temporaire.c_str()) != 0 && errno != ENOENT)
        return errno;
    // A hard link costs no space and no time; a copy where links are refused.
    if (::link(fichier.c_str(), temporaire.c_str()) != 0)
    {
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV)
            return errno;
        const int nErreur = CopierFichier(fichier, temporaire, ancien);
        if (nErreur != 0)
            return nErreur;
    }
    if (::rename(temporaire.c_str(), secours.c_str()) != 0)
    {
        const int nErreur = errno;
        ::unlink(temporaire.c_str());
        return nErreur;
    }
    return 0;
}

} // namespace

int RemplacerFichier(const std::string& sFichier, const std::string& sContenu, bool bCopieDeSecours)
{
    std::string cible;
    int nErreur = CheminReel(sFichier, cible);
    if (nErreur != 0)
        return nErreur;

    struct stat ancien;
    bool bAncienExiste = true;
    if (::stat(cible.c_str(), &ancien) != 0)
    {
        if (errno != ENOENT)
            return errno;
        bAncienExiste = false;
    }
    else if (!S_ISREG(ancien.st_mode))
        return S_ISDIR(ancien.st_mode) ? EISDIR : EINVAL;

    const std::string temporaire = cible + ".tmp";
    nErreur = EcrireTemporaire(temporaire, sContenu, bAncienExiste ? &ancien : nullptr);
    if (nErreur != 0)
        return nErreur;

    // Without its previous version a record file is not replaced: the game
    // master counts on finding it. A first save has nothing to keep.
    if (bCopieDeSecours && bAncienExiste)
    {
        nErreur = GarderCopieDeSecours(cible, ancien);
        if (nErreur != 0)
        {
            ::unlink(temporaire.c_str());
            return nErreur;
        }
    }

    if (::rename(temporaire.c_str(), cible.c_str()) != 0)
    {
        nErreur = errno;
        ::unlink(temporaire.c_str());
        return nErreur;
    }
    // Make the renames themselves durable.
    const int dossier = ::open(Dossier(cible).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0)
    {
        ::fsync(dossier);
        ::close(dossier);
    }
    return 0;
}

} // namespace vorlance
