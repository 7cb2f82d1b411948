#ifndef VORLANCE_IADMINISTRATION_H
#define VORLANCE_IADMINISTRATION_H

#include "model/IPersonnage.h"

#include <map>
#include <string>
#include <vector>

namespace vorlance
{

class IDossier;

// Dossiers of one administration, by character name. Entries may be empty.
typedef std::map<std::string, IDossier*> TableDossiers;

// The rules engine of one faction. Every change to a character goes through
// one of these operations, named by the dossier (the character's name). A
// refusal the user must hear about is a std::logic_error carrying the French
// message; a refusal for want of PA or at a limit is silent.
class IAdministration
{
public:
    virtual ~IAdministration() {}

    virtual void SaveBDDDossiers() = 0;
    virtual void CreateDossier(const std::string& sNom) = 0;
    virtual void SupprimerDossier(const std::string& sNom) = 0;
    virtual IDossier* GetDossier(const std::string& sNom) = 0;
    virtual TableDossiers& GetDossiers() = 0;
    virtual TablePouvoirs& GetPouvoirs() = 0;
    virtual TableTalents& GetTalents() = 0;
    virtual std::vector<std::string>& GetSuperieurs() = 0;

    // n is always the size of the step, in half levels or ranks.
    virtual void AugmenterCaracteristique(std::string sDossier, unsigned n, std::string sCaracteristique) = 0;
    virtual void AugmenterPouvoir(std::string sDossier, unsigned n, std::string sPouvoir) = 0;
    virtual void AugmenterTalent(std::string sDossier, unsigned n, std::string sTalent) = 0;
    virtual void AugmenterPP(std::string sDossier, unsigned n) = 0;
    virtual void DiminuerCaracteristique(std::string sDossier, unsigned n, std::string sCaracteristique) = 0;
    virtual void DiminuerPouvoir(std::string sDossier, unsigned n, std::string sPouvoir) = 0;
    virtual void DiminuerTalent(std::string sDossier, unsigned n, std::string sTalent) = 0;
    virtual void DiminuerPP(std::string sDossier, unsigned n) = 0;
    virtual void AjouterPouvoir(std::string sDossier, std::string sPouvoir) = 0;
    virtual void EnleverPouvoir(std::string sDossier, std::string sPouvoir) = 0;
    virtual void AjouterTalent(std::string sDossier, std::string sTalent) = 0;
    virtual void EnleverTalent(std::string sDossier, std::string sTalent) = 0;

    // Maxima by grade; 100000 in no-limit mode.
    virtual unsigned NiveauMaxTalent(unsigned nGrade, const std::string& sType) = 0;
    virtual unsigned NiveauMaxPouvoir(unsigned nGrade) = 0;
    virtual unsigned NiveauMaxCaracteristique(unsigned nGrade, const std::string& sCaracteristique) = 0;
    virtual unsigned PPMax(unsigned nGrade) = 0;

    // Names of the powers of the dossier whose condition no longer holds.
    virtual std::vector<std::string> PouvoirsHorsCondition(const std::string& sDossier) = 0;

    virtual void ChargerBDD() = 0;
    // Reads the faction's dossiers again from the dossier file; every dossier
    // held before is deleted (pointers to them dangle), unsaved changes go.
    virtual void RechargerDossiers() = 0;
    // The same from the rows of the dossier file just written (every row,
    // as in the file), without reading it again. When nothing is unsaved and
    // the faction's rows are exactly the rows held as saved, read with the
    // same catalogue files, the dossiers held are kept as they are.
    virtual void RechargerDossiers(const std::vector<std::vector<std::string>>& vLignes) = 0;
    // Whether the dossiers held differ from what was last loaded or saved
    // (a rule, PA, grade, notes, a creation, a generation...).
    virtual bool ModificationsNonEnregistrees() = 0;
    // Why the last rule stopped without a message (want of PA, a maximum, a
    // floor...), or which clause of a power's condition fails; empty after a
    // rule that went through. Every rule clears it when it starts.
    virtual std::string GetRaisonRefus() = 0;
    // What the last opening of the databases found wrong without refusing to
    // open (a catalogue that cannot be read, entries the catalogues lack,
    // names held twice...), one French sentence each, for the window to say
    // once; empty when all was well.
    virtual std::vector<std::string> GetAvertissementsChargement() = 0;
    virtual void SetNoLimit(bool bNoLimit) = 0;
    virtual bool IsNoLimit() = 0;
    virtual std::string GetNom() = 0;
};

} // namespace vorlance

#endif
