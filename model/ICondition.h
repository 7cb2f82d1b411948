#ifndef VORLANCE_ICONDITION_H
#define VORLANCE_ICONDITION_H

namespace vorlance
{

class IDossier;

// A condition a dossier must meet to hold a power.
class ICondition
{
public:
    virtual ~ICondition() {}
    virtual bool EstRemplie(IDossier& dossier) = 0;
};

} // namespace vorlance

#endif
