/*
 * Declares the plain characteristic, a name and a rank count read and changed only through the
 * ICaracteristique overrides; both constructors are explicit, so neither a string nor another
 * characteristic turns into one implicitly.
 */
#ifndef VORLANCE_CARACTERISTIQUE_H
#define VORLANCE_CARACTERISTIQUE_H

#include "model/ICaracteristique.h"

#include <string>

namespace vorlance
{

class Caracteristique : public ICaracteristique
{
public:
    explicit Caracteristique(const std::string& sNom);
    explicit Caracteristique(const ICaracteristique& source);
    ~Caracteristique() override;

    std::string GetNom() const override;
    void SetNom(const std::string& sNom) override;

    unsigned GetRang() const override;
    void SetRang(unsigned nRang) override;
    void AugmenterRang(unsigned nRang) override;
    void DiminuerRang(unsigned nRang) override;

private:
    unsigned mnRangs;
    std::string msNom;
};

} // namespace vorlance

#endif
