#ifndef VORLANCE_IPOUVOIR_H
#define VORLANCE_IPOUVOIR_H

#include "model/IIdentifiable.h"
#include "model/IGestionRangs.h"

#include <string>

namespace vorlance
{

class IPouvoir : public IIdentifiable, public IGestionRangs
{
public:
    ~IPouvoir() override {}
    std::string GetNom() const override = 0;
    void SetNom(const std::string& sNom) override = 0;
    // PA price per rank: the reduced price for the favoured superior (case
    // ignored, never for an empty favoured superior), the normal one otherwise.
    virtual unsigned GetCoutPA(const std::string& sSuperieur) const = 0;
    virtual unsigned GetCoutPP() const = 0;
    virtual unsigned GetCoutPAReduit() const = 0;
    virtual std::string GetSuperieurCoutReduit() const = 0;
    virtual std::string GetType() const = 0;
    virtual std::string GetCondition() const = 0;
    virtual std::string GetCamp() const = 0;
    virtual bool EstInvariable() const = 0;
};

} // namespace vorlance

#endif
