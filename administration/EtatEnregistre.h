#ifndef VORLANCE_ETATENREGISTRE_H
#define VORLANCE_ETATENREGISTRE_H

#include "administration/EmpreinteLigne.h"
#include "administration/IAdministration.h"
#include "model/ObservateurDossier.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vorlance
{

// What an administration's dossiers were when last read or saved: what tells
// unsaved changes apart, and whether the rows of the dossier file are still
// those they were read from or written as (then reading them again would give
// the dossiers held, as long as nothing changed).
//
// A dossier is compared with its saved row only once it may have changed
// (Dossier::PeutAvoirChange): its saved row is taken just before its first
// change, so a campaign of 10 000 dossiers keeps the rows of the few the
// game master touched, and asking for unsaved changes costs a walk over the
// names instead of writing every row again. Dossiers of another kind than
// Dossier keep their saved row from the start.
class EtatEnregistre : public IObservateurDossier
{
public:
    EtatEnregistre();
    ~EtatEnregistre() override;

    EtatEnregistre(const EtatEnregistre&) = delete;
    EtatEnregistre& operator=(const EtatEnregistre&) = delete;

    // The dossiers held are now as saved, as just read for the faction sCamp
    // (and adjusted); lues: the sums of the rows they were read from.
    void Memoriser(const TableDossiers& dossiers, const std::string& sCamp, const EmpreintesLues& lues);
    // The same after a save: vEcrites[i] is the row just written for
    // vDossiers[i], named vNoms[i]; three lists of the same length, in name
    // order, without a null dossier.
    void MemoriserEcrites(const std::vector<std::string>& vNoms, const std::vector<IDossier*>& vDossiers,
                          const std::vector<std::vector<std::string>>& vEcrites, const std::string& sCamp);
    // The dossier's rows are gone from the file.
    void Oublier(const std::string& sNom, const IDossier* pDossier);

    // Whether the dossiers held differ from the saved state: a name added or
    // gone, another dossier under a name, or a row that is not the saved one.
    bool Modifications(const TableDossiers& dossiers);
    // Whether the rows of vLignes that the loader would open for the faction
    // sCamp are the rows read or written, one per saved name, compared by
    // their sums.
    bool LignesCommeEnregistrees(const std::vector<std::vector<std::string>>& vLignes,
                                 const std::string& sCamp) const;

    void AvantPremiereModification(IDossier& dossier) override;

private:
    struct Entree
    {
        std::string sNom;
        const IDossier* pDossier;
        // Of the dossier's row in the file, as read or written.
        EmpreinteLigne empreinte;
    };

    void Vider();
    // The entry of the name; end() when there is none.
    std::vector<Entree>::const_iterator Trouver(const std::string& sNom) const;
    // Marks the dossier as saved; keeps its row in full when it cannot say
    // it changed.
    void Suivre(IDossier& dossier);
    std::string LigneEnregistrable(const IDossier& dossier) const;

    std::string msCamp;
    // By name, as the dossier table.
    std::vector<Entree> mvEntrees;
    // The saved row, encoded, of each dossier changed since (or of another
    // kind than Dossier).
    std::unordered_map<const IDossier*, std::string> mmLignesAvantModification;
};

} // namespace vorlance

#endif
