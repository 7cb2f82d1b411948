#ifndef VORLANCE_BDDPARSER_H
#define VORLANCE_BDDPARSER_H

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorlance
{

// A record file: rows of text fields, one row per line, ";" between fields.
//
// On disk the file is UTF-8 text. A field may hold any bytes: ";", line
// breaks, carriage returns and the escape character "\" are escaped on write
// ("\;", "\n", "\r", "\\") and unescaped on read, so no field can ever split
// or lose a row. A row made of a single empty field is written "\e" so that
// it is not taken for a blank line. A row whose first field starts with the
// bytes of a UTF-8 byte-order mark (EF BB BF) gets a "\" before them, so
// that the mark a reader skips at the start of a file is never one of ours.
//
// Reading is tolerant: CRLF line ends, a UTF-8 byte-order mark at the very
// start of the file (and only there), blank lines
// and a last line without a line end are accepted; a file that is missing or
// cannot be read (or a directory in its place) reads as zero rows.
//
// Nothing reaches the disk before Write(), which writes a temporary file next
// to the target ("<fichier>.tmp"), syncs it and renames it over the target, so
// an interrupted write leaves either the old file or the new one, whole. The
// destructor writes nothing.
//
// A save writes through a symbolic link to its target, and the new version
// keeps the target's permission bits (and owner, when allowed). Before the
// target is replaced, its previous version is kept as "<fichier>.bak" beside
// it (one generation: a hard link, or a copy where links are refused); when
// that copy cannot be made, the save is refused and the file left as it was.
//
// Blanked rows: SetLineValues(row, {}) empties a row but keeps its index until
// the next Write(), so a loop that blanks rows while walking them by index
// sees every row once. A blanked row reads as an empty field list, is left out
// of GetBDD() and is not written.
class BDDParser
{
public:
    explicit BDDParser(const std::string& fileName);
    ~BDDParser();

    BDDParser(const BDDParser&) = delete;
    BDDParser& operator=(const BDDParser&) = delete;

    // Number of row indices, blanked rows included (they keep their index
    // until Write()).
    unsigned GetValidLineCount() const;

    // The fields of the row; empty for a blanked row or an index out of range.
    std::vector<std::string> GetLineValues(unsigned row) const;
    // The same without a copy; the reference holds until the rows change.
    const std::vector<std::string>& GetLigne(unsigned row) const;
    // Every row index, blanked rows included (as empty lists), without a copy;
    // after Write() or on a fresh parser, the rows of the file in order.
    const std::vector<std::vector<std::string>>& GetLignes() const;

    // Replaces the row; row == GetValidLineCount() appends; an empty list
    // blanks the row. An index past the end appends as well.
    void SetLineValues(unsigned row, const std::vector<std::string>& values);

    // True when some row holds values[k] in column columns[k] for every k
    // (exact comparison). Repeated look-ups on the same columns are served by
    // an index built on the first one.
    bool FindLineValues(std::vector<std::string>& values, std::vector<int>& columns);

    // Every row that is not blanked, in order.
    std::vector<std::vector<std::string>> GetBDD() const;

    // Replaces all rows.
    void SetBDD(const std::vector<std::vector<std::string>>& rows);

    // Writes the rows (blanked ones left out) atomically. Returns false when
    // the file could not be written, or when it exists but could not be read
    // (LectureEchouee); the file on disk is then untouched.
    // After a successful write, blanked rows are dropped from memory too.
    bool Write();

    // The last error of Write(), or of the reading when the file exists but
    // could not be read, in French; empty otherwise.
    std::string GetErreur() const;

    // True when the file exists but could not be read (a directory in its
    // place, no right to read, an I/O error): it then shows zero rows, and a
    // caller about to rewrite the file from those rows would lose it.
    bool LectureEchouee() const;

    const std::string& GetNomFichier() const;

    // The reason of a system error (errno value), in French.
    static std::string DescriptionErreur(int nErreur);

    // Reads the file as the constructor does, one row at a time, without
    // keeping the rows: recevoir gets each row in order (it may move the
    // fields away). Returns 0, or the errno value when the file exists but
    // could not be read; the rows passed before a read error are then to be
    // thrown away by the caller, as a parser would show none.
    static int ParcourirLignes(const std::string& fileName,
                               const std::function<void(std::vector<std::string>&)>& recevoir);

    // Encoding of one row as one line (without line end), and back.
    static std::string EncoderLigne(const std::vector<std::string>& values);
    static std::vector<std::string> DecoderLigne(const std::string& line);

private:
    void Lire();
    void EchecLecture(int nErreur);
    void InvaliderIndex();

    std::string msNomFichier;
    std::vector<std::vector<std::string>> mvLignes;
    std::string msErreur;
    bool mbLectureEchouee;

    // Index of FindLineValues: for one set of columns, the joined key of every
    // row. Rebuilt whenever the rows change.
    std::vector<int> mvColonnesIndex;
    std::unordered_map<std::string, std::size_t> mmIndex;
    bool mbIndexValide;
};

} // namespace vorlance

#endif
