#ifndef VORLANCE_IIDENTIFIABLE_H
#define VORLANCE_IIDENTIFIABLE_H

#include <string>

namespace vorlance
{

// Something that has a name.
class IIdentifiable
{
public:
    virtual ~IIdentifiable() {}
    virtual std::string GetNom() const = 0;
    virtual void SetNom(const std::string& sNom) = 0;
};

} // namespace vorlance

#endif
