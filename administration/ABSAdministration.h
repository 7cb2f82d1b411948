#ifndef VORLANCE_ABSADMINISTRATION_H
#define VORLANCE_ABSADMINISTRATION_H

#include "administration/EtatEnregistre.h"
#include "administration/IAdministration.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace vorlance
{

class ConditionFactory;
class IDossier;
class IPouvoir;
class ITalent;
class Personnage;

// The rules common to every faction: characteristics, PP, talents and powers,
// with their costs and maxima. Each faction is a kind of this class that
// supplies its name, its catalogues, its dossier type and its own values.
//
// Every rule finds the dossier, works on a copy of its character, charges or
// refunds PA on the dossier and writes the copy back; a rule that stops
// leaves the dossier's character as it was.
class ABSAdministration : public IAdministration
{
public:
    ~ABSAdministration() override;

    ABSAdministration(const ABSAdministration&) = delete;
    ABSAdministration& operator=(const ABSAdministration&) = delete;

    IDossier* GetDossier(const std::string& sNom) override;
    TableDossiers& GetDossiers() override;
    TablePouvoirs& GetPouvoirs() override;
    TableTalents& GetTalents() override;
    std::vector<std::string>& GetSuperieurs() override;

    void AugmenterCaracteristique(std::string sDossier, unsigned n, std::string sCaracteristique) override;
    void AugmenterPouvoir(std::string sDossier, unsigned n, std::string sPouvoir) override;
    void AugmenterTalent(std::string sDossier, unsigned n, std::string sTalent) override;
    void AugmenterPP(std::string sDossier, unsigned n) override;
    void DiminuerCaracteristique(std::string sDossier, unsigned n, std::string sCaracteristique) override;
    void DiminuerPouvoir(std::string sDossier, unsigned n, std::string sPouvoir) override;
    void DiminuerTalent(std::string sDossier, unsigned n, std::string sTalent) override;
    void DiminuerPP(std::string sDossier, unsigned n) override;
    void AjouterPouvoir(std::string sDossier, std::string sPouvoir) override;
    void EnleverPouvoir(std::string sDossier, std::string sPouvoir) override;
    void AjouterTalent(std::string sDossier, std::string sTalent) override;
    void EnleverTalent(std::string sDossier, std::string sTalent) override;

    unsigned NiveauMaxTalent(unsigned nGrade, const std::string& sType) override;
    unsigned NiveauMaxPouvoir(unsigned nGrade) override;
    unsigned NiveauMaxCaracteristique(unsigned nGrade, const std::string& sCaracteristique) override;
    unsigned PPMax(unsigned nGrade) override;

    std::vector<std::string> PouvoirsHorsCondition(const std::string& sDossier) override;

    void SetNoLimit(bool bNoLimit) override;
    bool IsNoLimit() override;

    void RechargerDossiers() override;
    void RechargerDossiers(const std::vector<std::vector<std::string>>& vLignes) override;
    bool ModificationsNonEnregistrees() override;
    std::string GetRaisonRefus() override;
    std::vector<std::string> GetAvertissementsChargement() override;

protected:
    // Creates the shared condition factory when it does not exist yet.
    ABSAdministration();

    // The catalogues of the faction GetNom(): powers of that faction (and of
    // no faction when asked), talents (psionic ones when asked), superiors of
    // that faction or of none. The objects held before are deleted.
    void ChargerCatalogues(bool bPouvoirsSansCamp, bool bTalentsPsi);
    // The dossiers of the faction GetNom() from the dossier file; replaces the
    // dossiers held (only called by the constructors of the kinds).
    void ChargerDossiers();
    // Grec, Monstre and Viking, before ChargerDossiers: every reading of the
    // dossiers then computes the grade from the PA, and for the Vikings
    // (bLimitesActives false) leaves the characters without PP. Neither is
    // stored in the dossier file.
    void AjusterAuChargement(bool bLimitesActives);
    // Stores a new dossier (owned) under its name; "Ce dossier existe deja"
    // when the name is taken (the dossier is then deleted).
    void AjouterNouveauDossier(const std::string& sNom, IDossier* pDossier);
    void RefuserDossierExistant(const std::string& sNom);
    // Every dossier written under GetNom(), one read and one write of the
    // dossier file; std::logic_error when the file cannot be written.
    void SauverDossiers();
    // Erases the dossier's rows, then the dossier; the dossier stays in memory
    // when its rows cannot be erased (std::logic_error).
    void EffacerEtSupprimerDossier(const std::string& sNom);

    // A maximum by grade: 100000 in no-limit mode, the value of the grade in
    // the table, or the fallback for a grade past the table.
    unsigned MaximumParGrade(unsigned nGrade, std::initializer_list<unsigned> valeurs, unsigned nAutre);

    // The condition factory of the process (made again when another
    // administration destroyed it meanwhile).
    ConditionFactory& GetConditionFactory();

    // Points where the psionic administration differs.
    virtual std::string MessageTalentInconnu(const std::string& sTalent);
    virtual std::string MessagePouvoirInconnu(const std::string& sPouvoir);
    // After a characteristic changed in the copy: refreshes talent bases and
    // tells whether a talent now exceeds its maximum.
    virtual bool TalentsDepassentMaximum(Personnage& copie, const std::string& sCaracteristique, int nGrade);
    // Extra bound on raising a power by n; true stops the raise silently,
    // after recording why (Refuser).
    virtual bool PouvoirBorne(Personnage& copie, IPouvoir& pouvoir, unsigned n);
    // Before a primary talent goes down to nRangApres; may refuse by throwing.
    virtual void VerifierBaisseTalentPrimaire(Personnage& copie, ITalent& talent, unsigned nRangApres);

    // The reason a rule stops for; cleared when a rule starts.
    void Refuser(const std::string& sRaison);
    void OublierRefus();

    IDossier& TrouverDossier(const std::string& sNom);
    ITalent& TrouverTalentCatalogue(const std::string& sTalent);
    IPouvoir& TrouverPouvoirCatalogue(const std::string& sPouvoir);

private:
    // The dossiers of the faction from pLignes, rows of the dossier file
    // already read, or from the file when null; adjusted, then taken as the
    // saved state.
    void ChargerDossiers(const std::vector<std::vector<std::string>>* pLignes);
    void AjusterDossiersCharges();
    // Says again what the catalogues and the dossiers held have wrong.
    void MettreAJourAvertissements();

    void LibererCatalogues();
    void LibererDossiers();

    void AugmenterTalentPrimaire(IDossier& dossier, unsigned n, const std::string& sTalent);
    void AugmenterTalentSecondaire(IDossier& dossier, unsigned n, const std::string& sTalent);
    void DiminuerTalentPrimaire(IDossier& dossier, unsigned n, const std::string& sTalent);
    void DiminuerTalentSecondaire(IDossier& dossier, unsigned n, const std::string& sTalent);

    // The dossiers as last loaded or saved: what tells unsaved changes apart.
    // Declared before the dossiers' table: the dossiers tell it of their
    // changes, so it outlives them.
    EtatEnregistre mEtatEnregistre;
    TableDossiers mmDossiers;
    TablePouvoirs mmPouvoirs;
    TableTalents mmTalents;
    std::vector<std::string> mvSuperieurs;
    ConditionFactory* mpConditionFactory;
    bool mbNoLimit;
    std::string msRaisonRefus;
    // Filled while the databases are read; see GetAvertissementsChargement.
    std::vector<std::string> mvAvertissementsChargement;
    // Why the talent and power catalogues cannot serve; empty when they can.
    std::string msEtatTalents;
    std::string msEtatPouvoirs;
    // Names of the faction on several rows of the dossier file.
    std::vector<std::string> mvNomsEnDouble;
    // The talent and power files as last read for the catalogues, and as
    // they were when the dossiers held were read: a dossier resolves its
    // talents and powers in them.
    std::string msFichiersCatalogues;
    std::string msFichiersCataloguesDossiers;
    // How the kind adjusts its loaded dossiers (AjusterAuChargement).
    bool mbAjusterChargement;
    bool mbLimitesActivesChargement;
};

} // namespace vorlance

#endif
