#ifndef VORLANCE_ITALENT_H
#define VORLANCE_ITALENT_H

#include "model/IIdentifiable.h"
#include "model/IGestionRangs.h"

#include <string>
#include <vector>

namespace vorlance
{

// A talent hangs on a characteristic, which gives its base rank; the ranks
// bought on top are its mnRangs. GetRang() is base + bought, while SetRang,
// AugmenterRang and DiminuerRang act on the bought ranks alone.
class ITalent : public IIdentifiable, public IGestionRangs
{
public:
    ~ITalent() override {}
    std::string GetNom() const override = 0;
    void SetNom(const std::string& sNom) override = 0;
    // True when the superior is listed for this talent (case ignored), or
    // when the talent itself is of type secondary.
    virtual bool EstSecondaire(const std::string& sSuperieur) const = 0;
    virtual std::string GetTalentPrincipal() const = 0;
    virtual std::vector<std::string> GetSuperieurs() const = 0;
    virtual std::string GetCaracteristique() const = 0;
    virtual unsigned GetRangBase() const = 0;
    // Never below 2.
    virtual void SetRangBase(unsigned nRang) = 0;
    virtual bool EstInvariable() const = 0;
    virtual bool EstGenerique() const = 0;
    virtual bool EstPsi() const = 0;
};

} // namespace vorlance

#endif
