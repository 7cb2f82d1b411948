#include "administration/BaseDeDonnees.h"

#include "administration/AvertissementsChargement.h"
#include "model/BornesNombres.h"
#include "model/Dossier.h"
#include "model/DossierPsi.h"
#include "model/ICaracteristique.h"
#include "model/Personnage.h"
#include "model/Pouvoir.h"
#include "model/Talent.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/LectureNombres.h"
#include "recordfiles/StringTools.h"

#include <algorithm>
#include <locale>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace vorlance
{

const char* const gsFichierPouvoirs = "BDD/Pouvoirs.dat";
const char* const gsFichierTalents = "BDD/Talents.dat";
const char* const gsFichierSuperieurs = "BDD/Superieurs.dat";
const char* const gsFichierDossiers = "BDD/Dossiers.dat";

namespace
{

// Field counts of the four files.
const std::size_t CHAMPS_POUVOIR = 9;
const std::size_t CHAMPS_TALENT = 7;
const std::size_t CHAMPS_SUPERIEUR = 2;
const std::size_t CHAMPS_DOSSIER = 18;
// A dossier row is recognised (for replacing or erasing) by its name and its
// faction, the first and the fifth fields.
const std::size_t CHAMP_CAMP_DOSSIER = 4;

const char* const CARACTERISTIQUES[] = {"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"};

// Every number of the files is read within its range (model/BornesNombres.h):
// a cell holding no number gives 0, one past a bound gives the bound.
unsigned LireNombre(const std::string& sTexte, long long nMax)
{
    return static_cast<unsigned>(LireEntierBorne(sTexte, 0, nMax));
}

int LirePA(const std::string& sTexte, long long nMin)
{
    return static_cast<int>(LireEntierBorne(sTexte, nMin, BORNE_PA_MAX));
}

// Default float formatting: 3.0 is "3", 1.5 is "1.5".
std::string EcrireReel(float f)
{
    std::ostringstream flux;
    flux.imbue(std::locale::classic());
    flux << f;
    return flux.str();
}

template <typename Table>
void LibererTable(Table& table)
{
    for (auto& entree : table)
    {
        delete entree.second;
        entree.second = nullptr;
    }
    table.clear();
}

// Deletes the objects of a table it holds when it goes out of scope.
template <typename Table>
class TableTemporaire
{
public:
    TableTemporaire() {}
    ~TableTemporaire() { LibererTable(mmTable); }
    TableTemporaire(const TableTemporaire&) = delete;
    TableTemporaire& operator=(const TableTemporaire&) = delete;
    // Hands the table over; the holder keeps nothing to delete.
    Table Liberer() { return std::exchange(mmTable, Table()); }
    Table mmTable;
};

// The notes are kept on one field: lines joined by "|", ";" written "&,&".
std::string EncoderNotes(const std::string& sNotes)
{
    std::vector<std::string> vLignes = TokenizeString(sNotes, "\n");
    std::string sChamp;
    for (std::size_t i = 0; i < vLignes.size(); ++i)
    {
        if (i > 0)
            sChamp += "|";
        sChamp += vLignes[i];
    }
    FindAndReplace(sChamp, ";", "&,&");
    return sChamp;
}

void LireNotes(const std::string& sChamp, IDossier& dossier)
{
    for (std::string sLigne : TokenizeString(sChamp, "|"))
    {
        sLigne += "\n";
        FindAndReplace(sLigne, "&,&", ";");
        dossier.AjouterNotes(sLigne);
    }
}

// The name and number pairs of a "Talents:" or "Pouvoirs:" field, the number
// as written; nothing when the marker is missing.
EntreesInconnues LirePaires(const std::string& sChamp, const char* sMarqueur)
{
    EntreesInconnues vPaires;
    std::vector<std::string> vParties = TokenizeString(sChamp, ":");
    if (vParties.size() != 2 || !EqualNoCase(vParties[0], sMarqueur))
        return vPaires;
    std::vector<std::string> vElements = TokenizeString(vParties[1], ",");
    for (std::size_t i = 0; i + 1 < vElements.size(); i += 2)
        vPaires.push_back(EntreeInconnue{vElements[i], vElements[i + 1]});
    return vPaires;
}

// A list field written back: the entries the character holds (in name
// order, as always) and the entries the catalogue lacked, each at its place
// by name, so that a row written by the program reads and writes back
// byte for byte. An unknown entry whose name the character now holds is
// left out: the held one wins.
std::string EcrireListe(const char* sMarqueur, const std::vector<std::pair<std::string, std::string>>& vConnues,
                        const EntreesInconnues& vInconnues)
{
    std::set<std::string> sNomsConnus;
    for (const auto& entree : vConnues)
        sNomsConnus.insert(entree.first);
    std::string sListe = sMarqueur;
    bool bPremier = true;
    auto Ecrire = [&](const std::string& sNom, const std::string& sNombre) {
        if (!bPremier)
            sListe += ",";
        bPremier = false;
        sListe += sNom + "," + sNombre;
    };
    std::size_t iConnue = 0;
    for (const EntreeInconnue& inconnue : vInconnues)
    {
        if (sNomsConnus.count(inconnue.sNom))
            continue;
        while (iConnue < vConnues.size() && !(inconnue.sNom < vConnues[iConnue].first))
        {
            Ecrire(vConnues[iConnue].first, vConnues[iConnue].second);
            ++iConnue;
        }
        Ecrire(inconnue.sNom, inconnue.sNombre);
    }
    for (; iConnue < vConnues.size(); ++iConnue)
        Ecrire(vConnues[iConnue].first, vConnues[iConnue].second);
    return sListe;
}

std::string MessageEcriture(const BDDParser& parser)
{
    std::string sMessage = std::string("Impossible d'enregistrer les dossiers dans ") + gsFichierDossiers;
    if (!parser.GetErreur().empty())
        sMessage += " : " + parser.GetErreur();
    return sMessage;
}

// The talent and power fields the program writes for the dossier as it is.
std::string ListeTalents(const IDossier& dossier)
{
    std::vector<std::pair<std::string, std::string>> vTalents;
    for (const auto& entree : dossier.GetPersonnage()->GetTalents())
        if (entree.second)
            vTalents.emplace_back(entree.second->GetNom(),
                                  std::to_string(entree.second->GetRang() - entree.second->GetRangBase()));
    return EcrireListe("Talents:", vTalents, dossier.GetTalentsInconnus());
}

std::string ListePouvoirs(const IDossier& dossier)
{
    std::vector<std::pair<std::string, std::string>> vPouvoirs;
    for (const auto& entree : dossier.GetPersonnage()->GetPouvoirs())
        if (entree.second)
            vPouvoirs.emplace_back(entree.second->GetNom(), std::to_string(entree.second->GetRang()));
    return EcrireListe("Pouvoirs:", vPouvoirs, dossier.GetPouvoirsInconnus());
}

bool EstLigneDuDossier(const std::vector<std::string>& vChamps, const std::string& sNom, const std::string& sCamp)
{
    return vChamps.size() > CHAMP_CAMP_DOSSIER && vChamps[0] == sNom
           && EqualNoCase(vChamps[CHAMP_CAMP_DOSSIER], sCamp);
}


IDossier* LireDossier(const std::vector<std::string>& vChamps, bool bPsi, const TableTalents& talents,
                      const TablePouvoirs& pouvoirs)
{
    const int nPA = LirePA(vChamps[1], BORNE_PA_MIN);
    const int nPASecondaire = LirePA(vChamps[2], 0);
    const int nPAConv = LirePA(vChamps[3], 0);
    const float fModificateur = LireReelBorne(vChamps[5], -BORNE_MODIFICATEUR_MAX, BORNE_MODIFICATEUR_MAX);
    const unsigned nGrade = LireNombre(vChamps[7], BORNE_GRADE_MAX);
    unsigned vRangs[6];
    for (unsigned i = 0; i < 6; ++i)
        vRangs[i] = LireNombre(vChamps[8 + i], BORNE_RANG_MAX);
    const unsigned nPP = LireNombre(vChamps[14], BORNE_PP_MAX);

    Personnage personnage(vChamps[0], fModificateur);
    // The file keeps the PP; the character keeps what was bought on top of
    // (Volonte + Foi) / 2, below zero when the file holds fewer.
    personnage.SetBonusPP(static_cast<int>(static_cast<long long>(nPP) - (vRangs[4] + vRangs[5]) / 2));
    for (unsigned i = 0; i < 6; ++i)
        personnage.GetCaracteristique(CARACTERISTIQUES[i])->SetRang(vRangs[i]);
    EntreesInconnues vTalentsInconnus;
    EntreesInconnues vPouvoirsInconnus;
    LireTalentsDossier(vChamps[15], personnage, talents, &vTalentsInconnus);
    LirePouvoirsDossier(vChamps[16], personnage, pouvoirs, &vPouvoirsInconnus);

    std::unique_ptr<IDossier> pDossier;
    if (bPsi)
        pDossier.reset(new DossierPsi(nPA, nPASecondaire, nPAConv, personnage));
    else
        pDossier.reset(new Dossier(nPA, nPASecondaire, nPAConv, personnage));
    pDossier->SetEntreesInconnues(vTalentsInconnus, vPouvoirsInconnus);
    pDossier->SetGrade(static_cast<int>(nGrade));
    pDossier->SetSuperieur(vChamps[6]);
    pDossier->SetPersonnage(personnage);
    // A list read as the program writes it needs no keeping: the dossier
    // writes it the same while it does not change (about 600 bytes a
    // dossier, 36 MB over 60 000).
    ListesLues listes;
    std::string sTalentsEcrits = ListeTalents(*pDossier);
    if (sTalentsEcrits != vChamps[15])
    {
        listes.sTalentsLus = vChamps[15];
        listes.sTalentsEcrits = std::move(sTalentsEcrits);
    }
    std::string sPouvoirsEcrits = ListePouvoirs(*pDossier);
    if (sPouvoirsEcrits != vChamps[16])
    {
        listes.sPouvoirsLus = vChamps[16];
        listes.sPouvoirsEcrits = std::move(sPouvoirsEcrits);
    }
    pDossier->SetListesLues(listes);
    LireNotes(vChamps[17], *pDossier);
    return pDossier.release();
}

} // namespace

bool EstLigneDossierDuCamp(const std::vector<std::string>& vChamps, const std::string& sCamp)
{
    return vChamps.size() == CHAMPS_DOSSIER && EqualNoCase(vChamps[CHAMP_CAMP_DOSSIER], sCamp);
}

BDDParser* OuvrirBDD(const std::string& sChemin)
{
    return new BDDParser(sChemin);
}

TablePouvoirs ChargerBDDPouvoirs(BDDParser* pParser, const std::string& sCamp, bool bPouvoirsSansCamp)
{
    TableTemporaire<TablePouvoirs> resultat;
    if (!pParser)
        return TablePouvoirs();
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        std::vector<std::string> v = pParser->GetLineValues(i);
        if (v.size() != CHAMPS_POUVOIR)
            continue;
        const std::string& sCampLigne = v[6];
        if (!EqualNoCase(sCampLigne, sCamp) && !(bPouvoirsSansCamp && sCampLigne.empty()) && !sCamp.empty())
            continue;
        unsigned nCoutPA = LireNombre(v[1], BORNE_COUT_MAX);
        // The reduced price only means something for a favoured superior.
        unsigned nCoutPAReduit = v[2].empty() ? nCoutPA : LireNombre(v[3], BORNE_COUT_MAX);
        unsigned nCoutPP = LireNombre(v[4], BORNE_COUT_MAX);
        std::unique_ptr<IPouvoir> pPouvoir(
            new Pouvoir(v[0], nCoutPA, nCoutPP, !v[5].empty(), v[7], v[2], nCoutPAReduit, v[6], v[8]));
        IPouvoir*& pEntree = resultat.mmTable[v[0]];
        delete pEntree;
        pEntree = pPouvoir.release();
    }
    return resultat.Liberer();
}

TableTalents ChargerBDDTalents(BDDParser* pParser, bool bTalentsPsi)
{
    TableTemporaire<TableTalents> resultat;
    if (!pParser)
        return TableTalents();
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        std::vector<std::string> v = pParser->GetLineValues(i);
        if (v.size() != CHAMPS_TALENT)
            continue;
        bool bPsi = EqualNoCase(v[2], "Psi");
        if (bPsi && !bTalentsPsi)
            continue;
        bool bSecondaire = EqualNoCase(v[2], "Secondaire");
        std::unique_ptr<ITalent> pTalent(new Talent(v[0], v[1], v[3], TokenizeString(v[4], ","), bSecondaire,
                                                    EqualNoCase(v[5], "invariable"),
                                                    EqualNoCase(v[6], "generique"), bPsi));
        ITalent*& pEntree = resultat.mmTable[v[0]];
        delete pEntree;
        pEntree = pTalent.release();
    }
    return resultat.Liberer();
}

std::string EtatCatalogueTalents(const BDDParser& parser)
{
    return EtatCatalogue(parser, CHAMPS_TALENT);
}

std::string EtatCataloguePouvoirs(const BDDParser& parser)
{
    return EtatCatalogue(parser, CHAMPS_POUVOIR);
}

std::vector<std::string> ChargerBDDSuperieurs(BDDParser* pParser, const std::string& sCamp)
{
    std::vector<std::string> vSuperieurs;
    if (!pParser)
        return vSuperieurs;
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        std::vector<std::string> v = pParser->GetLineValues(i);
        if (v.size() != CHAMPS_SUPERIEUR)
            continue;
        if (EqualNoCase(v[1], sCamp) || v[1].empty() || sCamp.empty())
            vSuperieurs.push_back(v[0]);
    }
    return vSuperieurs;
}

TableDossiers ChargerBDDDossiers(const std::string& sCamp)
{
    return ChargerBDDDossiers(sCamp, nullptr);
}

namespace
{

// Builds the dossiers of a faction from the rows of the dossier file, given
// one at a time.
class ChargeurDossiers
{
public:
    ChargeurDossiers(const std::string& sCamp, std::vector<std::string>* pNomsEnDouble, EmpreintesLues* pLues)
        : msCamp(sCamp), mbPsi(EqualNoCase(sCamp, "Psi")), mpNomsEnDouble(pNomsEnDouble), mpLues(pLues)
    {
    }

    void Ajouter(const std::vector<std::string>& v)
    {
        if (!EstLigneDossierDuCamp(v, msCamp))
            return;
        // The first row of a name wins; the others stay in the file as they
        // are, and the caller may say so.
        TableDossiers::const_iterator it = mResultat.mmTable.find(v[0]);
        if (it != mResultat.mmTable.end() && it->second)
        {
            if (mpNomsEnDouble
                && std::find(mpNomsEnDouble->begin(), mpNomsEnDouble->end(), v[0]) == mpNomsEnDouble->end())
                mpNomsEnDouble->push_back(v[0]);
            return;
        }
        // The talent and power files are read once for the whole load, when
        // the first row of the faction needs them.
        if (!mbCataloguesLus)
        {
            std::unique_ptr<BDDParser> pTalents(OuvrirBDD(gsFichierTalents));
            mTalents.mmTable = ChargerBDDTalents(pTalents.get(), mbPsi);
            std::unique_ptr<BDDParser> pPouvoirs(OuvrirBDD(gsFichierPouvoirs));
            mPouvoirs.mmTable = ChargerBDDPouvoirs(pPouvoirs.get(), msCamp, true);
            mbCataloguesLus = true;
        }
        IDossier* pDossier = LireDossier(v, mbPsi, mTalents.mmTable, mPouvoirs.mmTable);
        mResultat.mmTable[v[0]] = pDossier;
        if (mpLues)
            (*mpLues)[v[0]] = CalculerEmpreinte(v);
    }

    TableDossiers Liberer() { return mResultat.Liberer(); }

private:
    std::string msCamp;
    bool mbPsi;
    std::vector<std::string>* mpNomsEnDouble;
    EmpreintesLues* mpLues;
    bool mbCataloguesLus = false;
    TableTemporaire<TableTalents> mTalents;
    TableTemporaire<TablePouvoirs> mPouvoirs;
    TableTemporaire<TableDossiers> mResultat;
};

} // namespace

TableDossiers ChargerBDDDossiers(const std::string& sCamp, std::vector<std::string>* pNomsEnDouble,
                                 EmpreintesLues* pLues)
{
    // Row by row: the other factions' rows of a file of 60 000 dossiers are
    // never held (about 90 MB as decoded rows).
    ChargeurDossiers chargeur(sCamp, pNomsEnDouble, pLues);
    const int nErreur =
        BDDParser::ParcourirLignes(gsFichierDossiers, [&](std::vector<std::string>& v) { chargeur.Ajouter(v); });
    // A file that cannot be read shows no dossier, as a parser of it shows no
    // row; what was read before the error is dropped.
    if (nErreur != 0)
    {
        if (pNomsEnDouble)
            pNomsEnDouble->clear();
        if (pLues)
            pLues->clear();
        return TableDossiers();
    }
    return chargeur.Liberer();
}

TableDossiers ChargerBDDDossiers(const std::string& sCamp, const std::vector<std::vector<std::string>>& vLignes,
                                 std::vector<std::string>* pNomsEnDouble, EmpreintesLues* pLues)
{
    ChargeurDossiers chargeur(sCamp, pNomsEnDouble, pLues);
    for (const std::vector<std::string>& v : vLignes)
        chargeur.Ajouter(v);
    return chargeur.Liberer();
}

void LireTalentsDossier(const std::string& sChamp, Personnage& personnage, bool bTalentsPsi)
{
    std::unique_ptr<BDDParser> pParser(OuvrirBDD(gsFichierTalents));
    TableTemporaire<TableTalents> catalogue;
    catalogue.mmTable = ChargerBDDTalents(pParser.get(), bTalentsPsi);
    LireTalentsDossier(sChamp, personnage, catalogue.mmTable);
}

void LireTalentsDossier(const std::string& sChamp, Personnage& personnage, const TableTalents& catalogue)
{
    LireTalentsDossier(sChamp, personnage, catalogue, nullptr);
}

void LireTalentsDossier(const std::string& sChamp, Personnage& personnage, const TableTalents& catalogue,
                        EntreesInconnues* pInconnus)
{
    for (const EntreeInconnue& paire : LirePaires(sChamp, "Talents"))
    {
        TableTalents::const_iterator it = catalogue.find(paire.sNom);
        if (it == catalogue.end() || !it->second)
        {
            if (pInconnus)
                pInconnus->push_back(paire);
            continue;
        }
        // The number is what was bought; the character gives the base.
        Talent talent(*it->second);
        talent.SetRang(LireNombre(paire.sNombre, BORNE_RANG_MAX));
        personnage.AjouterTalent(talent);
    }
}

void LirePouvoirsDossier(const std::string& sChamp, const std::string& sCamp, Personnage& personnage)
{
    std::unique_ptr<BDDParser> pParser(OuvrirBDD(gsFichierPouvoirs));
    TableTemporaire<TablePouvoirs> catalogue;
    catalogue.mmTable = ChargerBDDPouvoirs(pParser.get(), sCamp, true);
    LirePouvoirsDossier(sChamp, personnage, catalogue.mmTable);
}

void LirePouvoirsDossier(const std::string& sChamp, Personnage& personnage, const TablePouvoirs& catalogue)
{
    LirePouvoirsDossier(sChamp, personnage, catalogue, nullptr);
}

void LirePouvoirsDossier(const std::string& sChamp, Personnage& personnage, const TablePouvoirs& catalogue,
                         EntreesInconnues* pInconnus)
{
    for (const EntreeInconnue& paire : LirePaires(sChamp, "Pouvoirs"))
    {
        TablePouvoirs::const_iterator it = catalogue.find(paire.sNom);
        if (it == catalogue.end() || !it->second)
        {
            if (pInconnus)
                pInconnus->push_back(paire);
            continue;
        }
        Pouvoir pouvoir(*it->second);
        pouvoir.SetRang(LireNombre(paire.sNombre, BORNE_RANG_MAX));
        personnage.AjouterPouvoir(pouvoir);
    }
}

std::vector<std::string> ChampsDossier(const IDossier& dossier, const std::string& sCamp)
{
    const IPersonnage& personnage = *dossier.GetPersonnage();
    std::vector<std::string> v;
    v.reserve(CHAMPS_DOSSIER);
    v.push_back(personnage.GetNom());
    v.push_back(std::to_string(dossier.GetPA()));
    v.push_back(std::to_string(dossier.GetPASecondaire()));
    v.push_back(std::to_string(dossier.GetPAConv()));
    v.push_back(sCamp);
    v.push_back(EcrireReel(personnage.GetModificateurSeuils()));
    v.push_back(dossier.GetSuperieur());
    v.push_back(std::to_string(dossier.GetGrade()));
    for (const char* sNom : CARACTERISTIQUES)
    {
        const ICaracteristique* pCaracteristique = personnage.ChercherCaracteristique(sNom);
        v.push_back(std::to_string(pCaracteristique ? pCaracteristique->GetRang() : 0u));
    }
    v.push_back(std::to_string(personnage.GetPP()));

    // A list the rules have not changed goes back as it was read.
    const ListesLues& lues = dossier.GetListesLues();
    const std::string sTalents = ListeTalents(dossier);
    v.push_back(sTalents == lues.sTalentsEcrits ? lues.sTalentsLus : sTalents);
    const std::string sPouvoirs = ListePouvoirs(dossier);
    v.push_back(sPouvoirs == lues.sPouvoirsEcrits ? lues.sPouvoirsLus : sPouvoirs);

    v.push_back(EncoderNotes(dossier.GetNotes()));
    return v;
}

void SauverDossier(IDossier& dossier, const std::string& sCamp)
{
    SauverDossiers(std::vector<IDossier*>(1, &dossier), sCamp);
}

std::vector<std::vector<std::string>> SauverDossiers(const std::vector<IDossier*>& vDossiers,
                                                     const std::string& sCamp)
{
    std::vector<std::vector<std::string>> vEcrites;
    // Nothing to save: the file is not touched.
    if (vDossiers.empty())
        return vEcrites;
    std::unique_ptr<BDDParser> pParser(OuvrirBDD(gsFichierDossiers));

    // The row of each dossier is the one the loader opens: the first full
    // row of the faction with that exact name. Only that row is replaced; a
    // second row of the same name, or a damaged one, was never loaded and
    // stays as it is. A dossier without a row gets a new one at the end.
    std::unordered_map<std::string, unsigned> mLignes;
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        const std::vector<std::string>& v = pParser->GetLigne(i);
        if (EstLigneDossierDuCamp(v, sCamp))
            mLignes.emplace(v[0], i);
    }

    for (IDossier* pDossier : vDossiers)
    {
        if (!pDossier)
            continue;
        std::vector<std::string> vChamps = ChampsDossier(*pDossier, sCamp);
        auto it = mLignes.find(vChamps[0]);
        if (it == mLignes.end())
        {
            unsigned nNouvelle = pParser->GetValidLineCount();
            pParser->SetLineValues(nNouvelle, vChamps);
            mLignes.emplace(vChamps[0], nNouvelle);
        }
        else
        {
            pParser->SetLineValues(it->second, vChamps);
        }
        vEcrites.push_back(std::move(vChamps));
    }

    if (!pParser->Write())
        throw std::logic_error(MessageEcriture(*pParser));
    return vEcrites;
}

void EffacerDossier(IDossier& dossier, const std::string& sCamp)
{
    const std::string sNom = dossier.GetPersonnage()->GetNom();
    std::unique_ptr<BDDParser> pParser(OuvrirBDD(gsFichierDossiers));
    bool bEfface = false;
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        if (EstLigneDuDossier(pParser->GetLigne(i), sNom, sCamp))
        {
            pParser->SetLineValues(i, std::vector<std::string>());
            bEfface = true;
        }
    }
    // A file that could not be read may hold the dossier's rows: deleting
    // the dossier in memory alone would bring it back at the next start.
    if (pParser->LectureEchouee())
        throw std::logic_error(MessageEcriture(*pParser));
    // A dossier never saved has nothing on disk: no write, hence no failure
    // to report when the folder cannot be written.
    if (bEfface && !pParser->Write())
        throw std::logic_error(MessageEcriture(*pParser));
}

} // namespace vorlance
