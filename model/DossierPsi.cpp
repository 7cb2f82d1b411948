/*
 * Psionic dossier with the accounts and spending rules of Dossier, but its grades run from 0 to 4
 * and are automatic from the start.
 */
#include "model/DossierPsi.h"

namespace vorlance
{

DossierPsi::DossierPsi(int nPA, const IPersonnage& personnage)
    : DossierPsi(nPA, 0, 0, personnage)
{
}

DossierPsi::DossierPsi(int nPA, int nPASecondaire, int nPAConv, const IPersonnage& personnage)
    : Dossier(nPA, nPASecondaire, nPAConv, personnage)
{
    // Psionics climb one more grade, and their grade always follows the PA.
    mnGrade = 0;
    mnGradeMin = 0;
    mnGradeMax = 4;
    // The constructor computes no grade, so it stays 0 until the first refresh, whatever the PA.
    mbGradeAutomatique = true;
}

DossierPsi::~DossierPsi() = default;

void DossierPsi::MettreAJourGrade()
{
    AvantModification();
    if (!mbGradeAutomatique)
        return;
    const long long nTotal = PAPourGrade();
    // Example: a total of 70 gives grade 1, and 120 or more gives 4.
    if (nTotal >= 120)
        mnGrade = 4;
    else if (nTotal >= 100)
        mnGrade = 3;
    else if (nTotal >= 80)
        mnGrade = 2;
    else if (nTotal >= 60)
        mnGrade = 1;
    else
        mnGrade = 0;
}

} // namespace vorlance
