#ifndef VORLANCE_RAISONSREFUS_H
#define VORLANCE_RAISONSREFUS_H

#include <string>

namespace vorlance
{

// Why a rule stopped without a message, in the words the status line shows.
// Characteristics are given as the window shows them (half-points / 2).

// "PA insuffisants : 6 nécessaires, 4 disponibles"
std::string RaisonPAInsuffisants(long long nNecessaires, long long nDisponibles);
// Secondary PA still short once every PA was converted.
std::string RaisonPASecondairesInsuffisants(long long nNecessaires, long long nDisponibles);
// "Maximum du grade 1 atteint : Force 5,5"; sValeur already written out.
std::string RaisonMaximumGrade(int nGrade, const std::string& sNom, const std::string& sValeur);
std::string RaisonMaximumPP(int nGrade, long long nMax);
// Floors: a characteristic never goes under 1, a talent under its base rank,
// a power under rank 2.
std::string RaisonMinimumCaracteristique(const std::string& sCaracteristique);
std::string RaisonRangDeBase(const std::string& sTalent, unsigned nRangBase);
std::string RaisonRangMinimumPouvoir(const std::string& sPouvoir);
// Only the PP bought can be sold.
std::string RaisonPPAchetesInsuffisants(long long nAVendre, long long nAchetes);
std::string RaisonTalentInvariable();
std::string RaisonPouvoirInvariable();
std::string RaisonCaracteristiqueInconnue(const std::string& sCaracteristique);
// Psionic powers and the talent they grow from.
std::string RaisonTalentAssocieAtteint(const std::string& sPouvoir, const std::string& sTalent, unsigned nRang);
std::string RaisonSansTalentAssocie(const std::string& sPouvoir);
std::string RaisonVikingsSansPP();

// A half-point value as the window shows it: 11 -> "5,5", 6 -> "3".
std::string DemiPoints(unsigned nDemiPoints);

} // namespace vorlance

#endif
