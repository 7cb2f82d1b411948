#ifndef VORLANCE_IPERSONNAGE_H
#define VORLANCE_IPERSONNAGE_H

#include "model/IIdentifiable.h"

#include <map>
#include <string>

namespace vorlance
{

class ICaracteristique;
class IPouvoir;
class ITalent;

// Name-keyed tables of a character. Keys compare as plain byte strings, so
// upper-case names come first. An entry may be empty (null) after a removal
// or an indexed lookup of an absent name: every walk skips empty entries.
typedef std::map<std::string, ICaracteristique*> TableCaracteristiques;
typedef std::map<std::string, ITalent*> TableTalents;
typedef std::map<std::string, IPouvoir*> TablePouvoirs;

class IPersonnage : public IIdentifiable
{
public:
    ~IPersonnage() override {}
    std::string GetNom() const override = 0;
    void SetNom(const std::string& sNom) override = 0;

    // Chercher… never creates an entry; Get… leaves an empty entry behind
    // for an absent name. Both return null when nothing is held.
    virtual ICaracteristique* ChercherCaracteristique(const std::string& sNom) const = 0;
    virtual ICaracteristique* GetCaracteristique(const std::string& sNom) = 0;

    virtual void AjouterPouvoir(const IPouvoir& pouvoir) = 0;
    virtual void EnleverPouvoir(const std::string& sNom) = 0;
    virtual IPouvoir* ChercherPouvoir(const std::string& sNom) const = 0;
    virtual IPouvoir* GetPouvoir(const std::string& sNom) = 0;
    virtual TablePouvoirs& GetPouvoirs() = 0;
    virtual const TablePouvoirs& GetPouvoirs() const = 0;

    virtual void AjouterTalent(const ITalent& talent) = 0;
    virtual void EnleverTalent(const std::string& sNom) = 0;
    virtual ITalent* ChercherTalent(const std::string& sNom) const = 0;
    virtual ITalent* GetTalent(const std::string& sNom) = 0;
    virtual TableTalents& GetTalents() = 0;
    virtual const TableTalents& GetTalents() const = 0;

    virtual float GetModificateurSeuils() const = 0;
    virtual int GetPF() const = 0;
    virtual int GetBL() const = 0;
    virtual int GetBG() const = 0;
    virtual int GetBF() const = 0;
    virtual int GetMS() const = 0;

    virtual void SetLimitesActives(bool bActives) = 0;
    virtual bool GetLimitesActives() const = 0;

    virtual unsigned GetPP() const = 0;
    virtual void SetBonusPP(int nBonus) = 0;
    virtual void AugmenterBonusPP(int nBonus) = 0;
    virtual void DiminuerBonusPP(int nBonus) = 0;

    // Refresh every talent's base rank after a characteristic changed; true
    // when a talent now exceeds its maximum.
    virtual bool RecalculerTalents(const std::string& sNom, unsigned nMax, unsigned nMaxPsi) = 0;
    virtual bool CaracteristiqueModifiee(const std::string& sNom, unsigned nMax) = 0;

    // Writes the character sheet; throws std::logic_error
    // ("Impossible de sauvegarder la fiche") when it cannot be written.
    virtual void ExporterFiche(const std::string& sFichier, const std::string& sSuperieur) = 0;
};

} // namespace vorlance

#endif
