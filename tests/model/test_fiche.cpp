/*
 * Checks the text sheet that Personnage::ExporterFiche writes. Each test builds a character,
 * exports it into a RepertoireTemporaire and compares the file byte for byte with either the
 * literal kFicheNouveauPersonnage or the text that FicheAttendue lays out. FicheAttendue starts
 * from the values of a new character, so a test only overrides the levels, derived values and
 * talent or power lines it changes. The later tests cover the name given to the file, replacement
 * of an existing file, and the refusals that AttendreRefus expects when the file cannot be opened
 * or written.
 */
#include "model/Personnage.h"

#include "common/RepertoireTemporaire.h"
#include "OutilsModele.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using vorlance::Personnage;

namespace fs = std::filesystem;

namespace
{

// The expected sheet, laid out from the rules of the sheet: levels are given
// as text ("2", "3+"), talent and power lines as "Name (level)".
struct FicheAttendue
{
    // The defaults are those of a new character: each characteristic at rank 4 shows as level "2",
    // with PP 4, PF 4, BL 3, BG 6, BF 9 and MS 12, exactly as in kFicheNouveauPersonnage.
    std::string sForce = "2", sAgilite = "2", sPerception = "2";
    std::string sVolonte = "2", sPresence = "2", sFoi = "2";
    std::string sPP = "4", sPF = "4", sBL = "3", sBG = "6", sBF = "9", sMS = "12";
    // Lines of each section in the order the sheet must list them; an empty vector leaves only the
    // section heading and its blank lines.
    std::vector<std::string> vPrimaires, vSecondaires, vPouvoirs;

    // The MS line has no newline of its own, so the "\n\n\n" before the first heading gives it its
    // line end plus two blank lines; each heading is followed by one blank line, then its lines
    // indented by four spaces.
    std::string Texte() const
    {
        std::string s = "Fiche de Personnage TALMOR Version 2.0\n\n";
        s += "FORCE: " + sForce + " AGILITE: " + sAgilite + " PERCEPTION: " + sPerception + "\n";
        s += "VOLONTE: " + sVolonte + " PRESENCE: " + sPresence + " FOI: " + sFoi + "\n";
        s += "\nPP : " + sPP + "\nPF : " + sPF + "\nBL : " + sBL + "\nBG : " + sBG + "\nBF : " + sBF
             + "\nMS : " + sMS;
        s += "\n\n\nTALENTS PRIMAIRES:\n\n";
        for (const std::string& sLigne : vPrimaires)
            s += "    " + sLigne + "\n";
        s += "\n\n\nTALENTS SECONDAIRES:\n\n";
        for (const std::string& sLigne : vSecondaires)
            s += "    " + sLigne + "\n";
        s += "\n\n\nPOUVOIRS:\n\n";
        for (const std::string& sLigne : vPouvoirs)
            s += "    " + sLigne + "\n";
        return s;
    }
};

// The sheet of a character fresh from the constructor, spelled out in full so that the first test
// can check Texte against it.
const char* const kFicheNouveauPersonnage =
    "Fiche de Personnage TALMOR Version 2.0\n"
    "\n"
    "FORCE: 2 AGILITE: 2 PERCEPTION: 2\n"
    "VOLONTE: 2 PRESENCE: 2 FOI: 2\n"
    "\n"
    "PP : 4\n"
    "PF : 4\n"
    "BL : 3\n"
    "BG : 6\n"
    "BF : 9\n"
    "MS : 12\n"
    "\n"
    "\n"
    "TALENTS PRIMAIRES:\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "TALENTS SECONDAIRES:\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "POUVOIRS:\n"
    "\n";

// The only message accepted from a refused export, whatever made it fail.
const char* const kErreur = "Impossible de sauvegarder la fiche";

// Exports and expects the exact message of a refused sheet.
void AttendreRefus(Personnage& personnage, const std::string& sFichier)
{
    // A normal return means the file was written, which is recorded as a non-fatal failure naming
    // the file; exceptions other than std::logic_error are not caught and fail the test.
    try
    {
        personnage.ExporterFiche(sFichier, "");
        ADD_FAILURE() << "la fiche " << sFichier << " n'aurait pas du etre ecrite";
    }
    catch (const std::logic_error& erreur)
    {
        EXPECT_EQ(std::string(kErreur), erreur.what());
    }
}

// Removes a link when the test ends, whatever happens, before the temporary
// directory is cleaned (which must never reach the link's target).
struct LienTemporaire
{
    explicit LienTemporaire(const fs::path& chemin) : mChemin(chemin) {}
    ~LienTemporaire()
    {
        // The error_code overload keeps a missing link from throwing inside the destructor.
        std::error_code ec;
        fs::remove(mChemin, ec);
    }
    fs::path mChemin;
};

} // namespace

TEST(Fiche, NouveauPersonnage)
{
    RepertoireTemporaire repertoire;
    Personnage personnage("Azrael", 1.0f);
    // No suffix is added because the name already carries .txt.
    personnage.ExporterFiche("fiche.txt", "");
    EXPECT_EQ(std::string(kFicheNouveauPersonnage), repertoire.LireFichier("fiche.txt"));
    // The layout used by the other tests gives the same text.
    EXPECT_EQ(std::string(kFicheNouveauPersonnage), FicheAttendue().Texte());
}

TEST(Fiche, TalentsPrimairesEtSecondaires)
{
    RepertoireTemporaire repertoire;
    Personnage personnage("Azrael", 1.0f);
    vorlance::Talent acrobatie = TalentPrimaire("Acrobatie", "Agilite");
    acrobatie.SetRang(1);
    personnage.AjouterTalent(acrobatie);
    vorlance::Talent discretion = TalentPrimaire("Discretion", "Agilite", {"Baal", "Mammon"});
    discretion.SetRang(2);
    personnage.AjouterTalent(discretion);
    personnage.AjouterTalent(TalentSecondaire("Cuisine", "Perception"));
    vorlance::Talent escalade = TalentPrimaire("Escalade", "Force");
    escalade.SetRang(3);
    personnage.AjouterTalent(escalade);

    // Without superior only the talents of type secondary are secondary.
    personnage.ExporterFiche("sans.txt", "");
    FicheAttendue sans;
    // Every talent gets base 2 from its characteristic at rank 4, so Acrobatie 2 + 1 = 3 shows
    // "1+", Discretion 2 + 2 = 4 shows "2", Escalade 2 + 3 = 5 shows "2+", and Cuisine, with no
    // bought rank, shows its base 2 as "1".
    sans.vPrimaires = {"Acrobatie (1+)", "Discretion (2)", "Escalade (2+)"};
    sans.vSecondaires = {"Cuisine (1)"};
    EXPECT_EQ(sans.Texte(), repertoire.LireFichier("sans.txt"));

    // Discretion is secondary for Baal's dossiers.
    personnage.ExporterFiche("baal.txt", "bAAl");
    // The superior matches "Baal" regardless of case, and Discretion moves to the secondary
    // section, which keeps the name order of the talent table.
    FicheAttendue baal;
    baal.vPrimaires = {"Acrobatie (1+)", "Escalade (2+)"};
    baal.vSecondaires = {"Cuisine (1)", "Discretion (2)"};
    EXPECT_EQ(baal.Texte(), repertoire.LireFichier("baal.txt"));
}

TEST(Fiche, PouvoirsDansLOrdreDesNomsSansLesEnleves)
{
    RepertoireTemporaire repertoire;
    Personnage personnage("Azrael", 1.0f);
    // Armure keeps rank 0 to show that a zero-rank power is still written.
    const struct
    {
        const char* sNom;
        unsigned nRang;
    } pouvoirs[] = {{"Vol", 3}, {"aura", 4}, {"Telepathie", 1}, {"Ombre", 2}, {"Armure", 0}};
    for (const auto& p : pouvoirs)
    {
        vorlance::Pouvoir pouvoir = PouvoirSimple(p.sNom);
        pouvoir.SetRang(p.nRang);
        personnage.AjouterPouvoir(pouvoir);
    }
    // Ombre is removed, and the two Get calls on missing names leave empty entries in the tables;
    // the sheet must skip both.
    personnage.EnleverPouvoir("Ombre");
    personnage.GetPouvoir("Absent");
    personnage.GetTalent("Absent");

    personnage.ExporterFiche("fiche.txt", "");
    FicheAttendue attendue;
    // Powers follow the byte order of their names, so the lowercase aura comes after Vol; ranks 0,
    // 1, 3 and 4 show as "0", "0+", "1+" and "2".
    attendue.vPouvoirs = {"Armure (0)", "Telepathie (0+)", "Vol (1+)", "aura (2)"};
    EXPECT_EQ(attendue.Texte(), repertoire.LireFichier("fiche.txt"));
}

TEST(Fiche, RangsImpairsEtValeursDerivees)
{
    RepertoireTemporaire repertoire;
    // Modifier 1.5 with Force 5 gives x = 5 / 2 + 1.5 = 4, and BG, BF and MS are 2x, 3x and 4x: 8,
    // 12 and 16.
    Personnage personnage("Azrael", 1.5f);
    SetRangCaracteristique(personnage, "Force", 5);
    SetRangCaracteristique(personnage, "Agilite", 7);
    SetRangCaracteristique(personnage, "Perception", 0);
    SetRangCaracteristique(personnage, "Volonte", 9);
    SetRangCaracteristique(personnage, "Presence", 12);
    SetRangCaracteristique(personnage, "Foi", 1);
    personnage.SetBonusPP(2);
    // SetRangCaracteristique leaves the thresholds as they were, so they must be recomputed before
    // the export.
    personnage.CalculerSeuils();

    personnage.ExporterFiche("fiche.txt", "");
    FicheAttendue attendue;
    // A level is rank / 2, with "+" for an odd rank: 5 gives "2+", 7 gives "3+", 0 gives "0", 9
    // gives "4+", 12 gives "6" and 1 gives "0+".
    attendue.sForce = "2+";
    attendue.sAgilite = "3+";
    attendue.sPerception = "0";
    attendue.sVolonte = "4+";
    attendue.sPresence = "6";
    attendue.sFoi = "0+";
    attendue.sPP = "7";  // (9 + 1) / 2 + 2
    attendue.sPF = "7";  // (5 + 9) / 2
    attendue.sBL = "4";  // 5 * 0.5 + 1.5 = 4
    attendue.sBG = "8";
    attendue.sBF = "12";
    attendue.sMS = "16";
    EXPECT_EQ(attendue.Texte(), repertoire.LireFichier("fiche.txt"));
}

TEST(Fiche, ExtensionTxt)
{
    const struct
    {
        const char* sDonne;
        const char* sEcrit;
    } cas[] = {
        {"fiche", "fiche.txt"},
        {"fiche.txt", "fiche.txt"},
        {"fiche.txt.sauve", "fiche.txt.sauve"},
        {"ma.txtfiche", "ma.txtfiche"},
        {"fiche.text", "fiche.text.txt"},
        {"sous/fiche", "sous/fiche.txt"},
    };
    // The cases show that ".txt" is appended only when ".txt" occurs nowhere in the given name,
    // not merely when the name ends with it.
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.sDonne);
        // Each case gets its own temporary directory, so the listing below sees only this case's
        // output.
        RepertoireTemporaire repertoire;
        // The checks expect "sous", created relative to the current directory, to land inside the
        // temporary one; the export does not create missing directories itself, as
        // FichierImpossibleAOuvrir shows.
        fs::create_directory("sous");
        Personnage personnage("Azrael", 1.0f);
        personnage.ExporterFiche(c.sDonne, "");
        EXPECT_EQ(std::string(kFicheNouveauPersonnage), repertoire.LireFichier(c.sEcrit));
        // Exactly one file written, under that name.
        std::vector<std::string> vFichiers;
        // Only regular files are listed, so the "sous" directory itself is left out; paths are
        // made relative with forward slashes so they compare with sEcrit.
        for (const auto& entree : fs::recursive_directory_iterator(repertoire.Chemin()))
        {
            if (entree.is_regular_file())
                vFichiers.push_back(fs::relative(entree.path(), repertoire.Chemin()).generic_string());
        }
        EXPECT_EQ(std::vector<std::string>{c.sEcrit}, vFichiers);
    }
}

TEST(Fiche, FichierExistantRemplace)
{
    RepertoireTemporaire repertoire;
    // The old content is longer than the sheet, so a write that did not truncate would leave
    // trailing x characters.
    repertoire.EcrireFichier("fiche.txt", std::string(2000, 'x'));
    Personnage personnage("Azrael", 1.0f);
    personnage.ExporterFiche("fiche.txt", "");
    EXPECT_EQ(std::string(kFicheNouveauPersonnage), repertoire.LireFichier("fiche.txt"));
}

TEST(Fiche, FichierImpossibleAOuvrir)
{
    RepertoireTemporaire repertoire;
    // The directory's name already ends in .txt, so the export targets it unchanged and cannot
    // open it as a file.
    fs::create_directory("dossier.txt");
    Personnage personnage("Azrael", 1.0f);
    personnage.AjouterPouvoir(PouvoirSimple("Vol"));

    // The failed export must not create the missing parent directory.
    AttendreRefus(personnage, "absent/fiche");
    EXPECT_FALSE(repertoire.Existe("absent"));
    AttendreRefus(personnage, "dossier.txt");
    EXPECT_TRUE(fs::is_directory("dossier.txt"));

    // The character is untouched and can still be exported elsewhere.
    EXPECT_EQ((std::vector<std::string>{"Vol"}), NomsRemplis(personnage.GetPouvoirs()));
    // The earlier refusals left the character intact, so a valid name still succeeds.
    personnage.ExporterFiche("fiche", "");
    EXPECT_TRUE(repertoire.Existe("fiche.txt"));
}

TEST(Fiche, EchecDEcritureSignale)
{
    // /dev/full accepts the opening and refuses every write: a full disk.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "/dev/full absent";
    RepertoireTemporaire repertoire;
    fs::path lien = fs::path(repertoire.Chemin()) / "plein.txt";
    // The link sits inside the temporary directory, so opening plein.txt reaches /dev/full, where
    // every write fails.
    fs::create_symlink("/dev/full", lien);
    // The guard is declared after the directory, so the link is removed first and the directory
    // cleanup never follows it.
    LienTemporaire garde(lien);

    Personnage personnage("Azrael", 1.0f);
    AttendreRefus(personnage, "plein.txt");
}
