// The text sheet and the condition of a power, on a dossier row and a
// condition text made of the input: the sheet is always written whole, and a
// condition that holds is exactly one that names no failing clause.

#include "OutilsFuzz.h"

#include "administration/IAdministration.h"
#include "model/ConditionExpliquee.h"
#include "model/ConditionFactory.h"
#include "model/ICondition.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

const char* const kEnTeteFiche = "Fiche de Personnage TALMOR Version 2.0\n";

// Small catalogues of every faction, as a game master would type them.
void EcrireCatalogues()
{
    fuzz::EcrireFichier("BDD/Talents.dat",
                        "Escalade;Agilite;Primaire;;;;\n"
                        "Discretion;Agilite;Secondaire;;;;\n"
                        "Combat;Force;Primaire;;Raphael,Zeus;;\n"
                        "Langue;Perception;Primaire;;;invariable;\n"
                        "Arme;Force;Primaire;;;;generique\n"
                        "Epee;Force;Primaire;Arme;;;\n"
                        "Telepathie;Volonte;Psi;;;;\n");
    fuzz::EcrireFichier("BDD/Pouvoirs.dat",
                        "Vol;3;;;0;;Ange;Mouvement;\n"
                        "Foudre;2;;;1;;Ange;Attaque;PP:6\n"
                        "Epee de feu;2;;;0;;Ange;Attaque;Pouvoir:Vol\n"
                        "Lumiere;1;;;0;;;Divers;\n"
                        "Griffes;2;;;0;;Demon;Attaque;Superieur:Baal\n"
                        "Javelot;2;;;0;;Grec;Attaque;\n"
                        "Brume;2;;;0;;Monstre;Divers;\n"
                        "Rune;2;;;0;;Viking;Divers;\n"
                        "Suggestion;2;;;0;;Psi;Psi;TalentPsi:Telepathie|PP:3\n");
    fuzz::EcrireFichier("BDD/Superieurs.dat", "Gabriel;Ange\nBaal;Demon\nZeus;Grec\nOdin;Viking\nDestin;\n");
}

void Examiner(IDossier& dossier, const std::string& sCondition, const std::string& sSuperieur)
{
    try
    {
        dossier.GetPersonnage()->ExporterFiche("fiche.txt", sSuperieur);
    }
    catch (const std::logic_error&)
    {
        fuzz::Echec("the sheet could not be written");
    }
    if (fuzz::LireFichier("fiche.txt").compare(0, std::string(kEnTeteFiche).size(), kEnTeteFiche) != 0)
        fuzz::Echec("the sheet does not start with its title");

    if (!gpConditionFactory)
        fuzz::Echec("no condition factory while an administration exists");
    std::unique_ptr<ICondition> pCondition(gpConditionFactory->CreerCondition(sCondition));
    if (!pCondition)
        fuzz::Echec("no condition made");
    const bool bRemplie = pCondition->EstRemplie(dossier);
    const std::string sRaison = ConditionNonRemplie(*gpConditionFactory, sCondition, dossier);
    if (bRemplie != sRaison.empty())
        fuzz::Echec("condition [" + sCondition + "] holds=" + std::to_string(bRemplie) + " but reason [" + sRaison + "]");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, std::size_t nTaille)
{
    fuzz::EntrerRepertoireDeTravail();
    static bool bCatalogues = false;
    if (!bCatalogues)
    {
        EcrireCatalogues();
        bCatalogues = true;
    }
    // The dossier rows, the condition text, the superior named on the sheet.
    const std::vector<std::string> vParties = fuzz::Decouper(pDonnees, nTaille, 3);
    fuzz::EcrireFichier("BDD/Dossiers.dat", vParties[0]);

    // One faction per input, chosen by its first byte: the first letter of
    // the first dossier's name.
    const fuzz::Genre& genre = fuzz::Genres()[(nTaille > 0 ? pDonnees[0] : 0) % fuzz::Genres().size()];
    fuzz::DetruireAdministrations();
    IAdministration& admin = *genre.Obtenir();
    admin.CreateDossier("Fiche Fuzz");
    for (const auto& entree : admin.GetDossiers())
        if (entree.second)
            Examiner(*entree.second, vParties[1], vParties[2]);
    fuzz::DetruireAdministrations();
    return 0;
}
