#ifndef VORLANCE_DOSSIERPSI_H
#define VORLANCE_DOSSIERPSI_H

#include "model/Dossier.h"

namespace vorlance
{

// Dossier of the psionics: grades 0 to 4, always computed from the PA.
class DossierPsi : public Dossier
{
public:
    DossierPsi(int nPA, const IPersonnage& personnage);
    DossierPsi(int nPA, int nPASecondaire, int nPAConv, const IPersonnage& personnage);
    ~DossierPsi() override;

    void MettreAJourGrade() override;
};

} // namespace vorlance

#endif
