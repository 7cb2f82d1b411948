#ifndef TALMOR_TESTS_REPERTOIRETEMPORAIRE_H
#define TALMOR_TESTS_REPERTOIRETEMPORAIRE_H

#include <string>
#include <vector>

// A fresh temporary directory that becomes the working directory for the
// life of the object (the program reads BDD/ relative to it); the previous
// working directory is restored and the directory removed on destruction.
class RepertoireTemporaire
{
public:
    RepertoireTemporaire();
    ~RepertoireTemporaire();
    RepertoireTemporaire(const RepertoireTemporaire&) = delete;
    RepertoireTemporaire& operator=(const RepertoireTemporaire&) = delete;

    // Absolute path of the directory.
    const std::string& Chemin() const;

    // Writes a file (relative path, folders created) with exactly these bytes.
    void EcrireFichier(const std::string& sRelatif, const std::string& sContenu) const;
    // Writes rows as one line each, fields joined by ";" without escaping:
    // fixtures written as a person would type them.
    void EcrireLignes(const std::string& sRelatif, const std::vector<std::string>& vLignes) const;
    // The bytes of a file; empty when it cannot be read.
    std::string LireFichier(const std::string& sRelatif) const;
    bool Existe(const std::string& sRelatif) const;

private:
    std::string msChemin;
    std::string msAncien;
};

#endif
