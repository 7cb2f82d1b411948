// A whole database folder made of the input (cut into its six files) opened
// by each faction; a few rules, a creation, a save and a reload. The save
// keeps every row it does not own, and the reload gives back exactly what
// was saved.

#include "OutilsFuzz.h"

#include "administration/BaseDeDonnees.h"
#include "administration/IAdministration.h"
#include "model/IDossier.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"
#include "recordfiles/BDDParser.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorlance;

namespace
{

typedef std::vector<std::string> Ligne;
typedef std::map<std::string, Ligne> Etat;

const char* const kFichiers[] = {"BDD/Dossiers.dat",   "BDD/Talents.dat",       "BDD/Pouvoirs.dat",
                                 "BDD/Superieurs.dat", "BDD/SuperieursGen.dat", "BDD/TypesGen.dat"};
const std::size_t kNombreFichiers = sizeof(kFichiers) / sizeof(kFichiers[0]);
const char* const kNouveau = "Nouveau Fuzz";

Etat EtatDesDossiers(IAdministration& admin)
{
    Etat etat;
    for (const auto& entree : admin.GetDossiers())
        if (entree.second)
            etat[entree.first] = ChampsDossier(*entree.second, admin.GetNom());
    return etat;
}

std::vector<Ligne> Lignes()
{
    BDDParser parser(gsFichierDossiers);
    return parser.GetBDD();
}

// A rule that refuses with a message is a normal outcome here.
template <typename F>
void Essayer(F f)
{
    try
    {
        f();
    }
    catch (const std::logic_error&)
    {
    }
}

void AppliquerRegles(IAdministration& admin, const std::string& sNom)
{
    const std::string sTalent = admin.GetTalents().empty() ? "Escalade" : admin.GetTalents().begin()->first;
    const std::string sPouvoir = admin.GetPouvoirs().empty() ? "Vol" : admin.GetPouvoirs().begin()->first;
    Essayer([&] { admin.AugmenterCaracteristique(sNom, 1, "Force"); });
    Essayer([&] { admin.DiminuerCaracteristique(sNom, 1, "Agilite"); });
    Essayer([&] { admin.AjouterTalent(sNom, sTalent); });
    Essayer([&] { admin.AugmenterTalent(sNom, 2, sTalent); });
    Essayer([&] { admin.AjouterPouvoir(sNom, sPouvoir); });
    Essayer([&] { admin.AugmenterPouvoir(sNom, 1, sPouvoir); });
    Essayer([&] { admin.DiminuerPouvoir(sNom, 1, sPouvoir); });
    Essayer([&] { admin.AugmenterPP(sNom, 1); });
    Essayer([&] { admin.DiminuerPP(sNom, 1); });
    Essayer([&] { admin.DiminuerTalent(sNom, 1, sTalent); });
    Essayer([&] { admin.PouvoirsHorsCondition(sNom); });
}

void EssayerFaction(const fuzz::Genre& genre)
{
    fuzz::DetruireAdministrations();
    IAdministration& admin = *genre.Obtenir();
    const std::string sCamp = admin.GetNom();

    if (!admin.GetDossiers().empty())
        AppliquerRegles(admin, admin.GetDossiers().begin()->first);
    Essayer([&] { admin.CreateDossier(kNouveau); });
    if (admin.GetDossier(kNouveau))
        AppliquerRegles(admin, kNouveau);

    const std::vector<Ligne> vAvant = Lignes();
    const std::string sOctetsAvant = fuzz::LireFichier(gsFichierDossiers);
    const Etat etat = EtatDesDossiers(admin);
    try
    {
        admin.SaveBDDDossiers();
    }
    catch (const std::logic_error&)
    {
        if (fuzz::LireFichier(gsFichierDossiers) != sOctetsAvant)
            fuzz::Echec("a refused save changed the dossier file");
        return;
    }

    // The row of a dossier saved is the one the loader opens: the first full
    // row of the faction with its name. Every other row (another faction's,
    // a second row of the name, a damaged one) is kept, unchanged and in
    // order.
    auto LignesSauvees = [&](const std::vector<Ligne>& vLignes) {
        std::vector<bool> vSauvees(vLignes.size(), false);
        std::set<std::string> vNomsVus;
        for (std::size_t i = 0; i < vLignes.size(); ++i)
            vSauvees[i] = EstLigneDossierDuCamp(vLignes[i], sCamp) && etat.count(vLignes[i][0]) > 0
                          && vNomsVus.insert(vLignes[i][0]).second;
        return vSauvees;
    };
    std::vector<Ligne> vAutresAvant, vAutresApres;
    const std::vector<bool> vSauveesAvant = LignesSauvees(vAvant);
    for (std::size_t i = 0; i < vAvant.size(); ++i)
        if (!vSauveesAvant[i])
            vAutresAvant.push_back(vAvant[i]);
    const std::vector<Ligne> vApres = Lignes();
    const std::vector<bool> vSauveesApres = LignesSauvees(vApres);
    std::set<Ligne> sEcrites;
    for (std::size_t i = 0; i < vApres.size(); ++i)
    {
        if (vSauveesApres[i])
            sEcrites.insert(vApres[i]);
        else
            vAutresApres.push_back(vApres[i]);
    }
    if (vAutresApres != vAutresAvant)
        fuzz::Echec("the save of " + sCamp + " changed a row it does not own");
    for (const auto& entree : etat)
        if (sEcrites.count(entree.second) == 0)
            fuzz::Echec("the dossier " + entree.first + " of " + sCamp + " was not written");

    // Handed the rows just written, the faction keeps or reads again the
    // same dossiers.
    admin.RechargerDossiers(Lignes());
    if (EtatDesDossiers(admin) != etat || admin.ModificationsNonEnregistrees())
        fuzz::Echec("the dossiers of " + sCamp + " differ after a reload from the rows just written");

    admin.RechargerDossiers();
    const Etat recharge = EtatDesDossiers(admin);
    if (recharge != etat)
    {
        // Name the first dossier that differs, with both rows.
        std::string sDetail;
        for (const auto& entree : etat)
        {
            const auto it = recharge.find(entree.first);
            if (it == recharge.end())
            {
                sDetail = entree.first + " is gone";
                break;
            }
            if (it->second != entree.second)
            {
                sDetail = entree.first + ": saved [" + BDDParser::EncoderLigne(entree.second) + "] reloaded ["
                          + BDDParser::EncoderLigne(it->second) + "]";
                break;
            }
        }
        if (sDetail.empty())
            sDetail = "a dossier appeared";
        fuzz::Echec("the dossiers of " + sCamp + " reload differently from what was saved: " + sDetail);
    }
    if (admin.ModificationsNonEnregistrees())
        fuzz::Echec("dossiers just reloaded count as changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDonnees, std::size_t nTaille)
{
    fuzz::EntrerRepertoireDeTravail();
    const std::vector<std::string> vParties = fuzz::Decouper(pDonnees, nTaille, kNombreFichiers);
    for (std::size_t i = 0; i < kNombreFichiers; ++i)
        fuzz::EcrireFichier(kFichiers[i], vParties[i]);

    for (const fuzz::Genre& genre : fuzz::Genres())
        EssayerFaction(genre);
    fuzz::DetruireAdministrations();
    return 0;
}
