/*
 * Builds the French texts the status line shows when a rule stops without a message. The shortage
 * texts share one shape, "X insuffisants : n nécessaires, m disponibles", built by Manque with
 * Accorde doing the plural. The other texts are fixed phrases with the names and numbers spliced
 * in. Counts are taken as long long, so a negative count is written out as it is.
 */
#include "administration/RaisonsRefus.h"

namespace vorlance
{

namespace
{

// French agreement: 0 and 1 take the singular.
std::string Accorde(long long n, const std::string& sMot)
{
    // Only n above 1 takes the "s": Accorde(0, "acheté") gives "0 acheté", Accorde(1, "acheté")
    // gives "1 acheté", and Accorde(3, "acheté") gives "3 achetés".
    return std::to_string(n) + " " + sMot + (n > 1 ? "s" : "");
}

std::string Manque(const std::string& sQuoi, long long nNecessaires, long long nDisponibles)
{
    return sQuoi + " insuffisants : " + Accorde(nNecessaires, "nécessaire") + ", "
           + Accorde(nDisponibles, "disponible");
}

} // namespace

std::string DemiPoints(unsigned nDemiPoints)
{
    // Integer halving drops the odd half point, and the next step writes it back with the French
    // decimal comma: 11 gives "5", then "5,5"; 6 gives "3" and nothing is added.
    std::string s = std::to_string(nDemiPoints / 2);
    if (nDemiPoints % 2)
        s += ",5";
    return s;
}

std::string RaisonPAInsuffisants(long long nNecessaires, long long nDisponibles)
{
    return Manque("PA", nNecessaires, nDisponibles);
}

std::string RaisonPASecondairesInsuffisants(long long nNecessaires, long long nDisponibles)
{
    // Uses the same shortage text as the PA, with the suffix saying no PA was left to convert.
    return Manque("PA secondaires", nNecessaires, nDisponibles) + " (plus aucun PA à convertir)";
}

std::string RaisonMaximumGrade(int nGrade, const std::string& sNom, const std::string& sValeur)
{
    return "Maximum du grade " + std::to_string(nGrade) + " atteint : " + sNom + " " + sValeur;
}

std::string RaisonMaximumPP(int nGrade, long long nMax)
{
    return "Maximum du grade " + std::to_string(nGrade) + " atteint : " + std::to_string(nMax) + " PP";
}

std::string RaisonMinimumCaracteristique(const std::string& sCaracteristique)
{
    return "Minimum atteint : " + sCaracteristique + " ne descend pas sous 1";
}

std::string RaisonRangDeBase(const std::string& sTalent, unsigned nRangBase)
{
    return "Rang de base atteint : " + sTalent + " ne descend pas sous " + std::to_string(nRangBase);
}

std::string RaisonRangMinimumPouvoir(const std::string& sPouvoir)
{
    return "Rang minimum atteint : " + sPouvoir + " ne descend pas sous 2";
}

std::string RaisonPPAchetesInsuffisants(long long nAVendre, long long nAchetes)
{
    // Only the bought count goes through Accorde; the amount to give back stays a bare number. For
    // example, (3, 1) gives "PP achetés insuffisants : 3 à rendre, 1 acheté".
    return "PP achetés insuffisants : " + std::to_string(nAVendre) + " à rendre, " + Accorde(nAchetes, "acheté");
}

std::string RaisonTalentInvariable()
{
    return "Talent invariable";
}

std::string RaisonPouvoirInvariable()
{
    return "Pouvoir invariable";
}

std::string RaisonCaracteristiqueInconnue(const std::string& sCaracteristique)
{
    return "Caractéristique inconnue : " + sCaracteristique;
}

std::string RaisonTalentAssocieAtteint(const std::string& sPouvoir, const std::string& sTalent, unsigned nRang)
{
    return "Rang du talent associé atteint : " + sPouvoir + " ne dépasse pas " + sTalent + " "
           + std::to_string(nRang);
}

std::string RaisonSansTalentAssocie(const std::string& sPouvoir)
{
    return "Aucun talent associé : " + sPouvoir + " ne peut pas augmenter";
}

std::string RaisonVikingsSansPP()
{
    return "Les Vikings n'ont pas de PP : rien n'a changé";
}

} // namespace vorlance
