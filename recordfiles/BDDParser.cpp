#include "recordfiles/BDDParser.h"

#include "recordfiles/EcritureAtomique.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include <sys/stat.h>

namespace vorlance
{

namespace
{

const char kEchappement = '\\';
// UTF-8 byte-order mark: skipped at the very start of a file only.
const char kMarqueOrdreOctets[] = "\xEF\xBB\xBF";
const std::string::size_type kTailleMarque = 3;

// Key of a row for the look-up index: each value prefixed by its length, so
// that no field text can make two different rows share a key.
bool CleDeLigne(const std::vector<std::string>& ligne, const std::vector<int>& colonnes, std::string& cle)
{
    cle.clear();
    for (int colonne : colonnes)
    {
        if (colonne < 0 || static_cast<std::size_t>(colonne) >= ligne.size())
            return false;
        const std::string& valeur = ligne[static_cast<std::size_t>(colonne)];
        cle += std::to_string(valeur.size());
        cle += ':';
        cle += valeur;
    }
    return true;
}

std::string MessageSysteme(const std::string& action, const std::string& fichier, int erreur)
{
    return action + " " + fichier + " : " + BDDParser::DescriptionErreur(erreur);
}

} // namespace

BDDParser::BDDParser(const std::string& fileName)
    : msNomFichier(fileName), mbLectureEchouee(false), mbIndexValide(false)
{
    Lire();
}

BDDParser::~BDDParser() = default;

void BDDParser::Lire()
{
    const int nErreur = ParcourirLignes(msNomFichier, [this](std::vector<std::string>& vChamps) {
        mvLignes.push_back(std::move(vChamps));
    });
    if (nErreur != 0)
        EchecLecture(nErreur);
}

int BDDParser::ParcourirLignes(const std::string& fileName,
                               const std::function<void(std::vector<std::string>&)>& recevoir)
{
    // Only a regular file is read: a directory or anything else in its place
    // reads as zero rows.
    struct stat info;
    if (::stat(fileName.c_str(), &info) != 0)
    {
        // A file that does not exist yet is simply empty.
        if (errno != ENOENT && errno != ENOTDIR)
            return errno ? errno : EIO;
        return 0;
    }
    if (!S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    std::ifstream entree(fileName, std::ios::binary);
    if (!entree)
        return errno ? errno : EIO;

    // One line at a time: a file of 60 000 dossiers is never held whole.
    std::string sLigne;
    bool bPremiere = true;
    while (std::getline(entree, sLigne))
    {
        std::string::size_type debut = 0;
        if (bPremiere && sLigne.compare(0, kTailleMarque, kMarqueOrdreOctets) == 0)
            debut = kTailleMarque;
        bPremiere = false;
        std::string::size_type fin = sLigne.size();
        // A carriage return written by the program is always escaped: a bare
        // one before the line end comes from a CRLF file.
        if (fin > debut && sLigne[fin - 1] == '\r')
            --fin;
        if (fin <= debut)
            continue;
        if (debut > 0 || fin < sLigne.size())
            sLigne = sLigne.substr(debut, fin - debut);
        std::vector<std::string> vChamps = DecoderLigne(sLigne);
        recevoir(vChamps);
    }
    if (entree.bad())
        return errno ? errno : EIO;
    return 0;
}

std::string BDDParser::EncoderLigne(const std::vector<std::string>& values)
{
    if (values.size() == 1 && values[0].empty())
        return "\\e";
    std::string ligne;
    // A row starting with the bytes of a byte-order mark would lose them as
    // the first row of a file: they are escaped wherever a row starts.
    if (!values.empty() && values[0].compare(0, kTailleMarque, kMarqueOrdreOctets) == 0)
        ligne += kEchappement;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            ligne += ';';
        for (char c : values[i])
        {
            switch (c)
            {
            case '\\': ligne += "\\\\"; break;
            case ';': ligne += "\\;"; break;
            case '\n': ligne += "\\n"; break;
            case '\r': ligne += "\\r"; break;
            default: ligne += c; break;
            }
        }
    }
    return ligne;
}

std::vector<std::string> BDDParser::DecoderLigne(const std::string& line)
{
    std::vector<std::string> champs(1);
    for (std::string::size_type i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        if (c == ';')
        {
            champs.emplace_back();
            continue;
        }
        if (c != kEchappement || i + 1 == line.size())
        {
            champs.back() += c;
            continue;
        }
        const char suivant = line[++i];
        switch (suivant)
        {
        case '\\': champs.back() += '\\'; break;
        case ';': champs.back() += ';'; break;
        case 'n': champs.back() += '\n'; break;
        case 'r': champs.back() += '\r'; break;
        case 'e': break;
        case '\xEF':
            if (line.compare(i, kTailleMarque, kMarqueOrdreOctets) == 0)
            {
                champs.back() += kMarqueOrdreOctets;
                i += kTailleMarque - 1;
                break;
            }
            champs.back() += c;
            champs.back() += suivant;
            break;
        default:
            // Not one of ours (a file typed by hand): keep both characters.
            champs.back() += c;
            champs.back() += suivant;
            break;
        }
    }
    return champs;
}

unsigned BDDParser::GetValidLineCount() const
{
    return static_cast<unsigned>(mvLignes.size());
}

std::vector<std::string> BDDParser::GetLineValues(unsigned row) const
{
    if (row >= mvLignes.size())
        return std::vector<std::string>();
    return mvLignes[row];
}

const std::vector<std::string>& BDDParser::GetLigne(unsigned row) const
{
    static const std::vector<std::string> vAucune;
    if (row >= mvLignes.size())
        return vAucune;
    return mvLignes[row];
}

const std::vector<std::vector<std::string>>& BDDParser::GetLignes() const
{
    return mvLignes;
}

void BDDParser::SetLineValues(unsigned row, const std::vector<std::string>& values)
{
    if (row >= mvLignes.size())
    {
        if (values.empty())
            return;
        mvLignes.push_back(values);
        // Appending keeps the index right: add the new row's key.
        if (mbIndexValide)
        {
            std::string cle;
            if (CleDeLigne(values, mvColonnesIndex, cle))
                ++mmIndex[cle];
        }
        return;
    }
    mvLignes[row] = values;
    InvaliderIndex();
}

bool BDDParser::FindLineValues(std::vector<std::string>& values, std::vector<int>& columns)
{
    if (values.size() != columns.size())
        return false;
    if (!mbIndexValide || mvColonnesIndex != columns)
    {
        mmIndex.clear();
        mvColonnesIndex = columns;
        std::string cle;
        for (const std::vector<std::string>& ligne : mvLignes)
            if (!ligne.empty() && CleDeLigne(ligne, columns, cle))
                ++mmIndex[cle];
        mbIndexValide = true;
    }
    std::string cle;
    for (const std::string& valeur : values)
    {
        cle += std::to_string(valeur.size());
        cle += ':';
        cle += valeur;
    }
    return mmIndex.find(cle) != mmIndex.end();
}

std::vector<std::vector<std::string>> BDDParser::GetBDD() const
{
    std::vector<std::vector<std::string>> lignes;
    lignes.reserve(mvLignes.size());
    for (const std::vector<std::string>& ligne : mvLignes)
        if (!ligne.empty())
            lignes.push_back(ligne);
    return lignes;
}

void BDDParser::SetBDD(const std::vector<std::vector<std::string>>& rows)
{
    mvLignes = rows;
    InvaliderIndex();
}

bool BDDParser::Write()
{
    // Rows that could not be read are not known to be gone: writing would
    // replace a file nobody has seen.
    if (mbLectureEchouee)
        return false;
    msErreur.clear();
    std::string contenu;
    for (const std::vector<std::string>& ligne : mvLignes)
    {
        if (ligne.empty())
            continue;
        contenu += EncoderLigne(ligne);
        contenu += '\n';
    }

    const int nErreur = RemplacerFichier(msNomFichier, contenu, true);
    if (nErreur != 0)
    {
        msErreur = MessageSysteme("Impossible d'enregistrer", msNomFichier, nErreur);
        return false;
    }

    // Blanked rows are gone from the file: drop them from memory too.
    std::vector<std::vector<std::string>> lignes;
    lignes.reserve(mvLignes.size());
    for (std::vector<std::string>& ligne : mvLignes)
        if (!ligne.empty())
            lignes.push_back(std::move(ligne));
    mvLignes.swap(lignes);
    InvaliderIndex();
    return true;
}

std::string BDDParser::DescriptionErreur(int nErreur)
{
    // The reasons a game master may meet, in the program's language; the
    // system's own text for the rest.
    switch (nErreur)
    {
    case ENOENT: return "dossier ou fichier introuvable";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case EACCES:
    case EPERM: return "accès refusé";
    case EROFS: return "support en lecture seule";
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota disque dépassé";
    case EFBIG: return "fichier trop volumineux";
    case EIO: return "erreur d'entrée-sortie";
    case ELOOP: return "lien symbolique refusé";
    case ENAMETOOLONG: return "nom trop long";
    default: return std::strerror(nErreur);
    }
}

std::string BDDParser::GetErreur() const
{
    return msErreur;
}

bool BDDParser::LectureEchouee() const
{
    return mbLectureEchouee;
}

void BDDParser::EchecLecture(int nErreur)
{
    mbLectureEchouee = true;
    mvLignes.clear();
    msErreur = MessageSysteme("Impossible de lire", msNomFichier, nErreur ? nErreur : EIO);
}

const std::string& BDDParser::GetNomFichier() const
{
    return msNomFichier;
}

void BDDParser::InvaliderIndex()
{
    mbIndexValide = false;
    mmIndex.clear();
}

} // namespace vorlance
