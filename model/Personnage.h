#ifndef VORLANCE_PERSONNAGE_H
#define VORLANCE_PERSONNAGE_H

#include "model/Caracteristique.h"
#include "model/IPersonnage.h"

#include <optional>
#include <string>

namespace vorlance
{

class Personnage : public IPersonnage
{
public:
    // Empty name, modifier 1.0, empty tables: a dossier copies into it at once.
    Personnage();
    // Six characteristics at rank 4, thresholds computed.
    Personnage(const std::string& sNom, float fModificateurSeuils);
    // Deep copy.
    explicit Personnage(const IPersonnage& source);
    Personnage(const Personnage& source);
    Personnage& operator=(const Personnage& source) = delete;
    ~Personnage() override;

    // Deep copy of another character into this one (the dossier's
    // SetPersonnage); talent base ranks are derived again.
    void Copier(const IPersonnage& source);

    std::string GetNom() const override;
    void SetNom(const std::string& sNom) override;

    ICaracteristique* ChercherCaracteristique(const std::string& sNom) const override;
    ICaracteristique* GetCaracteristique(const std::string& sNom) override;

    void AjouterPouvoir(const IPouvoir& pouvoir) override;
    void EnleverPouvoir(const std::string& sNom) override;
    IPouvoir* ChercherPouvoir(const std::string& sNom) const override;
    IPouvoir* GetPouvoir(const std::string& sNom) override;
    TablePouvoirs& GetPouvoirs() override;
    const TablePouvoirs& GetPouvoirs() const override;

    void AjouterTalent(const ITalent& talent) override;
    void EnleverTalent(const std::string& sNom) override;
    ITalent* ChercherTalent(const std::string& sNom) const override;
    ITalent* GetTalent(const std::string& sNom) override;
    TableTalents& GetTalents() override;
    const TableTalents& GetTalents() const override;

    float GetModificateurSeuils() const override;
    int GetPF() const override;
    int GetBL() const override;
    int GetBG() const override;
    int GetBF() const override;
    int GetMS() const override;

    void SetLimitesActives(bool bActives) override;
    bool GetLimitesActives() const override;

    unsigned GetPP() const override;
    void SetBonusPP(int nBonus) override;
    void AugmenterBonusPP(int nBonus) override;
    void DiminuerBonusPP(int nBonus) override;

    bool RecalculerTalents(const std::string& sNom, unsigned nMax, unsigned nMaxPsi) override;
    bool CaracteristiqueModifiee(const std::string& sNom, unsigned nMax) override;

    void ExporterFiche(const std::string& sFichier, const std::string& sSuperieur) override;

    // PF and the wound thresholds BL, BG, BF, MS from Force and Volonte.
    void CalculerSeuils();

private:
    // Base rank of every talent from its characteristic; true when a talent
    // passes its maximum (psionic ones compared only when pMaxPsi is given).
    bool RafraichirBasesTalents(unsigned nMax, const unsigned* pMaxPsi);

    std::string msNom;
    float mfModificateurSeuils;
    int mnBonusPP;
    int mnPF;
    int mnBL;
    int mnBG;
    int mnBF;
    int mnMS;
    bool mbLimitesActives;
    // The six characteristics, in the order of the sheet, held in place
    // rather than one allocation each (a campaign holds tens of thousands of
    // characters); an empty one is a characteristic the character lacks.
    // Mutable: a character hands out changeable characteristics even when
    // const, as the interface always has.
    mutable std::optional<Caracteristique> mvCaracteristiques[6];
    TableTalents mmTalents;
    TablePouvoirs mmPouvoirs;
};

} // namespace vorlance

#endif
