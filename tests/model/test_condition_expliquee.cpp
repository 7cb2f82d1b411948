// Which clause of a power's condition a dossier fails, and what the
// character has instead: the words the status line shows after a refusal.

#include "model/ChaineDeCondition.h"
#include "model/ConditionExpliquee.h"
#include "model/ConditionFactory.h"
#include "model/Dossier.h"
#include "model/ICondition.h"
#include "model/Personnage.h"

#include "OutilsModele.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using vorlance::ChaineDeCondition;
using vorlance::ConditionFactory;
using vorlance::ConditionNonRemplie;
using vorlance::Dossier;
using vorlance::ICondition;
using vorlance::IDossier;
using vorlance::Personnage;

namespace
{

// 4 PP, the power "Telekinesie" and the talent "Hypnose", serving Baal.
std::unique_ptr<Dossier> DossierDeReference(const std::string& sSuperieur = "Baal")
{
    Personnage personnage("Azrael", 1.0f);
    personnage.AjouterPouvoir(PouvoirSimple("Telekinesie"));
    personnage.AjouterTalent(TalentPrimaire("Hypnose", "Volonte"));
    std::unique_ptr<Dossier> pDossier(new Dossier(40, personnage));
    pDossier->SetSuperieur(sSuperieur);
    return pDossier;
}

// A condition of a kind the explanation does not know.
struct Toujours : ICondition
{
    explicit Toujours(bool b) : mb(b) {}
    bool EstRemplie(IDossier&) override { return mb; }
    bool mb;
};

} // namespace

TEST(ConditionExpliquee, ClauseQuiEchoueAvecLaValeurDuPersonnage)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference();
    ASSERT_EQ(4u, pDossier->GetPersonnage()->GetPP());
    ConditionFactory fabrique;

    const struct
    {
        const char* sTexte;
        const char* sAttendu;
    } cas[] = {
        // Conditions that hold: nothing to say.
        {"", ""},
        {"PP:4", ""},
        {"superieur:BAAL", ""},
        {"Pouvoir:telekinesie", ""},
        {"TalentPsi:HYPNOSE", ""},
        {"Pouvoir:Telekinesie|PP:3", ""},
        {"Inconnu:7", ""},
        {"PP:lettres", ""},
        // Each kind, as the keyword is written in the catalogue's grammar,
        // the value as the text gives it.
        {"PP:7", "Condition non remplie : PP 7 (le personnage a 4 PP)"},
        {"pp: 5", "Condition non remplie : PP 5 (le personnage a 4 PP)"},
        {"PP:12abc", "Condition non remplie : PP 12 (le personnage a 4 PP)"},
        {"Superieur:Gabriel", "Condition non remplie : Superieur Gabriel (le personnage sert Baal)"},
        {"SUPERIEUR:Gabriel", "Condition non remplie : Superieur Gabriel (le personnage sert Baal)"},
        {"Pouvoir:Vol", "Condition non remplie : Pouvoir Vol (le personnage ne l'a pas)"},
        {"TalentPsi:Telepathie", "Condition non remplie : TalentPsi Telepathie (le personnage ne l'a pas)"},
        // Chains: every failing clause is named, in the text's order; the
        // clauses that hold are left out.
        {"Pouvoir:Telekinesie|PP:5", "Condition non remplie : PP 5 (le personnage a 4 PP)"},
        {"PP:5|Pouvoir:Telekinesie", "Condition non remplie : PP 5 (le personnage a 4 PP)"},
        {"TalentPsi:Telepathie|PP:9|Superieur:Baal",
         "Condition non remplie : TalentPsi Telepathie (le personnage ne l'a pas) ; PP 9 (le personnage a 4 PP)"},
        {"Superieur:Zeus|Pouvoir:Vol|Inconnu:1|TalentPsi:Hypnose",
         "Condition non remplie : Superieur Zeus (le personnage sert Baal) ; Pouvoir Vol (le personnage ne l'a pas)"},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.sTexte);
        EXPECT_EQ(c.sAttendu, ConditionNonRemplie(fabrique, c.sTexte, *pDossier));
    }
}

TEST(ConditionExpliquee, SansSuperieurEtApresRetraitDuPouvoir)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference("");
    ConditionFactory fabrique;
    EXPECT_EQ("Condition non remplie : Superieur Baal (le personnage n'a pas de supérieur)",
              ConditionNonRemplie(fabrique, "Superieur:Baal", *pDossier));

    // A removed power leaves an empty entry, which does not count.
    Personnage copie(*pDossier->GetPersonnage());
    copie.EnleverPouvoir("Telekinesie");
    pDossier->SetPersonnage(copie);
    EXPECT_EQ("Condition non remplie : Pouvoir Telekinesie (le personnage ne l'a pas)",
              ConditionNonRemplie(fabrique, "Pouvoir:Telekinesie", *pDossier));
}

TEST(ConditionExpliquee, ObjetsConstruitsALaMain)
{
    std::unique_ptr<Dossier> pDossier = DossierDeReference();
    // A condition of a kind nobody describes still says that it fails.
    Toujours echoue(false);
    EXPECT_EQ("condition inconnue", vorlance::ClausesNonRemplies(echoue, *pDossier));
    Toujours tient(true);
    EXPECT_EQ("", vorlance::ClausesNonRemplies(tient, *pDossier));

    // Null members and nested chains.
    ChaineDeCondition chaine;
    chaine.AjouterCondition(nullptr);
    chaine.AjouterCondition(new Toujours(true));
    ChaineDeCondition* pInterieure = new ChaineDeCondition();
    pInterieure->AjouterCondition(ConditionFactory().CreerCondition("PP:6"));
    chaine.AjouterCondition(pInterieure);
    chaine.AjouterCondition(ConditionFactory().CreerCondition("Pouvoir:Vol"));
    EXPECT_EQ("PP 6 (le personnage a 4 PP) ; Pouvoir Vol (le personnage ne l'a pas)",
              vorlance::ClausesNonRemplies(chaine, *pDossier));
}
