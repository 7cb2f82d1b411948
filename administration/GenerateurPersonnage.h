#ifndef VORLANCE_GENERATEURPERSONNAGE_H
#define VORLANCE_GENERATEURPERSONNAGE_H

#include <functional>
#include <memory>
#include <string>

namespace vorlance
{

class BDDParser;
class IAdministration;

// Builds a ready-made character of one faction from the generation tables
// "BDD/TypesGen.dat" (one row per generation type) and "BDD/SuperieursGen.dat"
// (what serving a superior brings). Every purchase goes through the ordinary
// rules of the faction's administration, so the usual costs and maxima apply:
// what a table asks beyond them is refused silently, and only a rule failing
// with a message stops the run.
//
// Made for one run and discarded; nothing is written to disk.
class GenerateurPersonnage
{
public:
    // One draw: a number from 0 to 32767.
    typedef std::function<int()> SourceTirage;

    // Redraws allowed in one run of Generer when a drawn power choice names
    // an invariable power already held; past it the redraw is dropped.
    static constexpr unsigned NombreMaxRetirages = 100;

    // sCamp is the faction word of the administration ("Ange", "Demon",
    // "Grec", "Monstre", "Psi", "Viking", case ignored). Without a source the
    // draws come from the process's rand(), seeded at start-up.
    explicit GenerateurPersonnage(const std::string& sCamp, SourceTirage tirage = SourceTirage());
    ~GenerateurPersonnage();

    GenerateurPersonnage(const GenerateurPersonnage&) = delete;
    GenerateurPersonnage& operator=(const GenerateurPersonnage&) = delete;

    // Creates the dossier sNom in the faction's administration and buys for
    // it what every type row named sType (case ignored) of the faction asks,
    // then leaves it at grade 0 with no PA and no secondary PA (for a faction
    // whose grade follows the PA, the grade its purchases give).
    // Throws what the rules throw ("Ce dossier existe deja", ...): the
    // purchases made so far then stay in the dossier. An unknown faction word
    // is refused before anything is created.
    void Generer(const std::string& sType, std::string sNom);

    // One comma-separated piece of the list, drawn at random; an empty list
    // gives an empty text.
    std::string TirerAuHasard(const std::string& sListe);

private:
    // The single administration of the faction, created if need be.
    IAdministration& AdministrationDuCamp() const;

    void AppliquerSuperieur(const std::string& sSuperieur, IAdministration& administration, const std::string& sNom);
    void AppliquerListeCaracteristiques(IAdministration& administration, const std::string& sListe, const std::string& sNom);
    void AppliquerListeTalents(const std::string& sListe, const std::string& sNom, IAdministration& administration);
    void AppliquerListePouvoirs(IAdministration& administration, const std::string& sListe, const std::string& sNom);
    void TirerPouvoirs(const std::string& sChoix, const std::string& sNom, IAdministration& administration);

    std::string msCamp;
    std::unique_ptr<BDDParser> mpTypes;
    std::unique_ptr<BDDParser> mpSuperieurs;
    SourceTirage moTirage;
    // Redraws made in the current run of Generer.
    unsigned mnRetirages;
};

} // namespace vorlance

#endif
