#ifndef TALMOR_FICHEIMPRIMABLE_H
#define TALMOR_FICHEIMPRIMABLE_H

#include <QString>

#include <vector>

namespace vorlance
{
class IAdministration;
class IDossier;
} // namespace vorlance

// What the printable sheet of a character shows, taken from the model alone
// and written as the administration window shows it: levels are half ranks
// with a decimal point ("5.5"), characteristic names carry their accents,
// talents and powers come in French alphabetical order.
struct FicheImprimable
{
    // A labelled value: a characteristic, PP, a wound threshold...
    struct Valeur
    {
        QString sLibelle;
        QString sValeur;
    };

    struct Talent
    {
        QString sNom;
        QString sNiveau;
        QString sCaracteristique;
        // The generic talent of a specialisation ("Arme" for "Arme - Épée"),
        // empty for any other talent.
        QString sTalentGenerique;
        // "Primaire", "Secondaire" (for the character's superior) or "Psi".
        QString sType;
    };

    struct Pouvoir
    {
        QString sNom;
        QString sNiveau;
        QString sType;
    };

    QString sNom;
    QString sFaction;
    QString sSuperieur;
    int nGrade = 0;
    unsigned nPuissance = 0;
    int nPA = 0;
    int nPASecondaire = 0;
    // Force, Agilité, Perception, Présence, Volonté, Foi: the window's order.
    std::vector<Valeur> vCaracteristiques;
    // PP, PF, BL, BG, BF, MS.
    std::vector<Valeur> vPoints;
    std::vector<Talent> vTalents;
    std::vector<Pouvoir> vPouvoirs;
    // Lines separated by "\n".
    QString sNotes;
};

// The sheet of a dossier of this administration (which gives the faction).
FicheImprimable ContenuFiche(vorlance::IAdministration& administration, const vorlance::IDossier& dossier);

// A rank in half levels, as the window's lists and the sheet show it: 11
// gives "5.5", 4 gives "2" (no trailing ".0").
QString NiveauFiche(unsigned nRang);

#endif
