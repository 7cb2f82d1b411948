#include "administration/BaseDeDonnees.h"

#include "model/Dossier.h"
#include "model/DossierPsi.h"
#include "model/ICaracteristique.h"
#include "model/Personnage.h"
#include "model/Pouvoir.h"
#include "model/Talent.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/StringTools.h"

#include <locale>
#include <memory>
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

// Numbers are read as a stream would: leading blanks skipped, digits up to the
// first other character; a cell holding no number gives 0. The classic
// locale keeps "1.5" readable whatever the user's settings.
//
// A cell that starts with at most nine digits (the usual case) is read here
// directly, with the same result as the stream: building a stream for each
// number took a quarter of the time of opening a faction. Anything else
// (blanks, a sign, a number that may not fit) goes through the stream.
unsigned LireNombre(const std::string& sTexte)
{
    const std::size_t MAX_CHIFFRES_SURS = 9;
    unsigned nRapide = 0;
    std::size_t i = 0;
    while (i < sTexte.size() && i < MAX_CHIFFRES_SURS && sTexte[i] >= '0' && sTexte[i] <= '9')
        nRapide = nRapide * 10 + static_cast<unsigned>(sTexte[i++] - '0');
    if (i > 0 && (i == sTexte.size() || sTexte[i] < '0' || sTexte[i] > '9'))
        return nRapide;

    std::istringstream flux(sTexte);
    flux.imbue(std::locale::classic());
    unsigned n = 0;
    flux >> n;
    return n;
}

float LireReel(const std::string& sTexte)
{
    std::istringstream flux(sTexte);
    flux.imbue(std::locale::classic());
    float f = 0.0f;
    flux >> f;
    return f;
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

// The name and number pairs of a "Talents:" or "Pouvoirs:" field; nothing when
// the marker is missing.
std::vector<std::pair<std::string, unsigned>> LirePaires(const std::string& sChamp, const char* sMarqueur)
{
    std::vector<std::pair<std::string, unsigned>> vPaires;
    std::vector<std::string> vParties = TokenizeString(sChamp, ":");
    if (vParties.size() != 2 || !EqualNoCase(vParties[0], sMarqueur))
        return vPaires;
    std::vector<std::string> vElements = TokenizeString(vParties[1], ",");
    for (std::size_t i = 0; i + 1 < vElements.size(); i += 2)
        vPaires.emplace_back(vElements[i], LireNombre(vElements[i + 1]));
    return vPaires;
}

std::string MessageEcriture(const BDDParser& parser)
{
    std::string sMessage = std::string("Impossible d'enregistrer les dossiers dans ") + gsFichierDossiers;
    if (!parser.GetErreur().empty())
        sMessage += " : " + parser.GetErreur();
    return sMessage;
}

bool EstLigneDuDossier(const std::vector<std::string>& vChamps, const std::string& sNom, const std::string& sCamp)
{
    return vChamps.size() > CHAMP_CAMP_DOSSIER && vChamps[0] == sNom
           && EqualNoCase(vChamps[CHAMP_CAMP_DOSSIER], sCamp);
}

IDossier* LireDossier(const std::vector<std::string>& vChamps, bool bPsi, const TableTalents& talents,
                      const TablePouvoirs& pouvoirs)
{
    unsigned nPA = LireNombre(vChamps[1]);
    unsigned nPASecondaire = LireNombre(vChamps[2]);
    unsigned nPAConv = LireNombre(vChamps[3]);
    float fModificateur = LireReel(vChamps[5]);
    unsigned nGrade = LireNombre(vChamps[7]);
    unsigned vRangs[6];
    for (unsigned i = 0; i < 6; ++i)
        vRangs[i] = LireNombre(vChamps[8 + i]);
    unsigned nPP = LireNombre(vChamps[14]);

    Personnage personnage(vChamps[0], fModificateur);
    // The file keeps the PP; the character keeps what was bought on top of
    // (Volonte + Foi) / 2.
    personnage.SetBonusPP(static_cast<int>(nPP - (vRangs[4] + vRangs[5]) / 2));
    for (unsigned i = 0; i < 6; ++i)
        personnage.GetCaracteristique(CARACTERISTIQUES[i])->SetRang(vRangs[i]);
    LireTalentsDossier(vChamps[15], personnage, talents);
    LirePouvoirsDossier(vChamps[16], personnage, pouvoirs);

    std::unique_ptr<IDossier> pDossier;
    if (bPsi)
        pDossier.reset(new DossierPsi(static_cast<int>(nPA), static_cast<int>(nPASecondaire),
                                      static_cast<int>(nPAConv), personnage));
    else
        pDossier.reset(new Dossier(static_cast<int>(nPA), static_cast<int>(nPASecondaire),
                                   static_cast<int>(nPAConv), personnage));
    pDossier->SetGrade(static_cast<int>(nGrade));
    pDossier->SetSuperieur(vChamps[6]);
    pDossier->SetPersonnage(personnage);
    LireNotes(vChamps[17], *pDossier);
    return pDossier.release();
}

} // namespace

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
        unsigned nCoutPA = LireNombre(v[1]);
        // The reduced price only means something for a favoured superior.
        unsigned nCoutPAReduit = v[2].empty() ? nCoutPA : LireNombre(v[3]);
        unsigned nCoutPP = LireNombre(v[4]);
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
    std::unique_ptr<BDDParser> pParser(OuvrirBDD(gsFichierDossiers));
    const bool bPsi = EqualNoCase(sCamp, "Psi");

    // The talent and power files are read once for the whole load, when the
    // first row of the faction needs them.
    TableTemporaire<TableTalents> talents;
    TableTemporaire<TablePouvoirs> pouvoirs;
    bool bCataloguesLus = false;

    TableTemporaire<TableDossiers> resultat;
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        std::vector<std::string> v = pParser->GetLineValues(i);
        if (v.size() != CHAMPS_DOSSIER || !EqualNoCase(v[CHAMP_CAMP_DOSSIER], sCamp))
            continue;
        // The first row of a name wins.
        TableDossiers::const_iterator it = resultat.mmTable.find(v[0]);
        if (it != resultat.mmTable.end() && it->second)
            continue;
        if (!bCataloguesLus)
        {
            std::unique_ptr<BDDParser> pTalents(OuvrirBDD(gsFichierTalents));
            talents.mmTable = ChargerBDDTalents(pTalents.get(), bPsi);
            std::unique_ptr<BDDParser> pPouvoirs(OuvrirBDD(gsFichierPouvoirs));
            pouvoirs.mmTable = ChargerBDDPouvoirs(pPouvoirs.get(), sCamp, true);
            bCataloguesLus = true;
        }
        IDossier* pDossier = LireDossier(v, bPsi, talents.mmTable, pouvoirs.mmTable);
        resultat.mmTable[v[0]] = pDossier;
    }
    return resultat.Liberer();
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
    for (const auto& paire : LirePaires(sChamp, "Talents"))
    {
        TableTalents::const_iterator it = catalogue.find(paire.first);
        if (it == catalogue.end() || !it->second)
            continue;
        // The number is what was bought; the character gives the base.
        Talent talent(*it->second);
        talent.SetRang(paire.second);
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
    for (const auto& paire : LirePaires(sChamp, "Pouvoirs"))
    {
        TablePouvoirs::const_iterator it = catalogue.find(paire.first);
        if (it == catalogue.end() || !it->second)
            continue;
        Pouvoir pouvoir(*it->second);
        pouvoir.SetRang(paire.second);
        personnage.AjouterPouvoir(pouvoir);
    }
}

std::vector<std::string> ChampsDossier(IDossier& dossier, const std::string& sCamp)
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

    std::string sTalents = "Talents:";
    bool bPremier = true;
    for (const auto& entree : personnage.GetTalents())
    {
        if (!entree.second)
            continue;
        if (!bPremier)
            sTalents += ",";
        bPremier = false;
        sTalents += entree.second->GetNom() + ","
                    + std::to_string(entree.second->GetRang() - entree.second->GetRangBase());
    }
    v.push_back(sTalents);

    std::string sPouvoirs = "Pouvoirs:";
    bPremier = true;
    for (const auto& entree : personnage.GetPouvoirs())
    {
        if (!entree.second)
            continue;
        if (!bPremier)
            sPouvoirs += ",";
        bPremier = false;
        sPouvoirs += entree.second->GetNom() + "," + std::to_string(entree.second->GetRang());
    }
    v.push_back(sPouvoirs);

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

    // Rows of the faction by exact name: every row of a dossier is replaced,
    // a dossier without a row gets a new one at the end.
    std::unordered_map<std::string, std::vector<unsigned>> mLignes;
    for (unsigned i = 0; i < pParser->GetValidLineCount(); ++i)
    {
        std::vector<std::string> v = pParser->GetLineValues(i);
        if (v.size() > CHAMP_CAMP_DOSSIER && EqualNoCase(v[CHAMP_CAMP_DOSSIER], sCamp))
            mLignes[v[0]].push_back(i);
    }

    for (IDossier* pDossier : vDossiers)
    {
        if (!pDossier)
            continue;
        std::vector<std::string> vChamps = ChampsDossier(*pDossier, sCamp);
        std::vector<unsigned>& vIndices = mLignes[vChamps[0]];
        if (vIndices.empty())
        {
            unsigned nNouvelle = pParser->GetValidLineCount();
            pParser->SetLineValues(nNouvelle, vChamps);
            vIndices.push_back(nNouvelle);
        }
        else
        {
            for (unsigned nLigne : vIndices)
                pParser->SetLineValues(nLigne, vChamps);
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
        if (EstLigneDuDossier(pParser->GetLineValues(i), sNom, sCamp))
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
