/*
 * Makes a unique directory under the system temporary folder and works in it as the working
 * directory until the object dies. On destruction, the former working directory is restored and
 * the tree is deleted. The file helpers take paths relative to that directory and write or read
 * exact bytes.
 */
#include "common/RepertoireTemporaire.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

RepertoireTemporaire::RepertoireTemporaire()
{
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, null-terminated
    // buffer rather than the string's own data.
    std::string modele = (fs::temp_directory_path() / "talmor-test-XXXXXX").string();
    std::vector<char> tampon(modele.begin(), modele.end());
    tampon.push_back('\0');
    // mkdtemp returns null when no directory could be made.
    if (!mkdtemp(tampon.data()))
        throw std::runtime_error("mkdtemp failed");
    msChemin = tampon.data();
    // The old directory is saved before switching so the destructor can go back to it.
    msAncien = fs::current_path().string();
    fs::current_path(msChemin);
}

RepertoireTemporaire::~RepertoireTemporaire()
{
    std::error_code ec;
    // Leave the directory before removing it. Every error goes to ec, so the destructor never
    // throws.
    fs::current_path(msAncien, ec);
    // Tests may leave read-only folders behind: give the rights back first.
    for (auto it = fs::recursive_directory_iterator(msChemin, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(msChemin, ec);
}

const std::string& RepertoireTemporaire::Chemin() const
{
    return msChemin;
}

void RepertoireTemporaire::EcrireFichier(const std::string& sRelatif, const std::string& sContenu) const
{
    fs::path chemin = fs::path(msChemin) / sRelatif;
    fs::create_directories(chemin.parent_path());
    // Binary with truncation: the file holds exactly sContenu, with no newline translation and
    // nothing left from earlier content.
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie << sContenu;
}

void RepertoireTemporaire::EcrireLignes(const std::string& sRelatif, const std::vector<std::string>& vLignes) const
{
    std::string contenu;
    for (const std::string& ligne : vLignes)
        contenu += ligne + "\n";
    EcrireFichier(sRelatif, contenu);
}

std::string RepertoireTemporaire::LireFichier(const std::string& sRelatif) const
{
    std::ifstream entree(fs::path(msChemin) / sRelatif, std::ios::binary);
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    return contenu.str();
}

bool RepertoireTemporaire::Existe(const std::string& sRelatif) const
{
    return fs::exists(fs::path(msChemin) / sRelatif);
}
