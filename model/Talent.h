#ifndef VORLANCE_TALENT_H
#define VORLANCE_TALENT_H

#include "model/ITalent.h"

#include <memory>
#include <string>
#include <vector>

namespace vorlance
{

class Talent : public ITalent
{
public:
    Talent(const std::string& sNom, const std::string& sCaracteristique,
           const std::string& sPrincipal, const std::vector<std::string>& vSuperieurs,
           bool bSecondaire, bool bInvariable, bool bGenerique, bool bPsi);
    explicit Talent(const ITalent& source);
    ~Talent() override;

    std::string GetNom() const override;
    void SetNom(const std::string& sNom) override;

    // Base rank plus bought ranks.
    unsigned GetRang() const override;
    // The three below act on the bought ranks only.
    void SetRang(unsigned nRang) override;
    void AugmenterRang(unsigned nRang) override;
    void DiminuerRang(unsigned nRang) override;

    bool EstSecondaire(const std::string& sSuperieur) const override;
    std::string GetTalentPrincipal() const override;
    std::vector<std::string> GetSuperieurs() const override;
    std::string GetCaracteristique() const override;
    unsigned GetRangBase() const override;
    void SetRangBase(unsigned nRang) override;
    bool EstInvariable() const override;
    bool EstGenerique() const override;
    bool EstPsi() const override;

private:
    // What the catalogue says of the talent: the same for every character
    // that has it, so copies share it and only the ranks are their own.
    struct Description
    {
        std::string msNom;
        std::string msCaracteristique;
        std::string msPrincipal;
        std::vector<std::string> mvSuperieurs;
        bool mbSecondaire;
        bool mbGenerique;
        bool mbInvariable;
        bool mbPsi;
    };

    unsigned mnRangs;
    unsigned mnRangBase;
    // Never null, never changed in place: SetNom gives this talent its own.
    std::shared_ptr<const Description> mpDescription;
};

} // namespace vorlance

#endif
