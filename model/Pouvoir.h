#ifndef VORLANCE_POUVOIR_H
#define VORLANCE_POUVOIR_H

#include "model/IPouvoir.h"

#include <memory>
#include <string>

namespace vorlance
{

class Pouvoir : public IPouvoir
{
public:
    Pouvoir(const std::string& sNom, unsigned nCoutPA, unsigned nCoutPP, bool bInvariable,
            const std::string& sType, const std::string& sSuperieurCoutReduit,
            unsigned nCoutPAReduit, const std::string& sCamp, const std::string& sCondition);
    explicit Pouvoir(const IPouvoir& source);
    ~Pouvoir() override;

    std::string GetNom() const override;
    void SetNom(const std::string& sNom) override;

    unsigned GetRang() const override;
    void SetRang(unsigned nRang) override;
    void AugmenterRang(unsigned nRang) override;
    void DiminuerRang(unsigned nRang) override;

    unsigned GetCoutPA(const std::string& sSuperieur) const override;
    unsigned GetCoutPP() const override;
    unsigned GetCoutPAReduit() const override;
    std::string GetSuperieurCoutReduit() const override;
    std::string GetType() const override;
    std::string GetCondition() const override;
    std::string GetCamp() const override;
    bool EstInvariable() const override;

private:
    // What the catalogue says of the power: the same for every character
    // that has it, so copies share it and only the rank is their own.
    struct Description
    {
        std::string msNom;
        unsigned mnCoutPA;
        unsigned mnCoutPAReduit;
        unsigned mnCoutPP;
        std::string msSuperieurCoutReduit;
        std::string msType;
        std::string msCondition;
        std::string msCamp;
        bool mbInvariable;
    };

    unsigned mnRangs;
    // Never null, never changed in place: SetNom gives this power its own.
    std::shared_ptr<const Description> mpDescription;
};

} // namespace vorlance

#endif
