// What the game master waits for: opening a faction, saving its dossiers,
// deleting one, and one rule on a heavily loaded character.

#include "BaseSynthetique.h"
#include "GenerateurBDD.h"

#include "administration/AdministrationAnge.h"
#include "administration/BaseDeDonnees.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/ITalent.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace vorlance;

namespace
{

// Dossiers of the first faction among nDossiers: numbers 0, 6, 12, ...
std::size_t DossiersAnge(unsigned nDossiers)
{
    return (nDossiers + 5) / 6;
}

std::size_t CompterDossiers(IAdministration& administration)
{
    std::size_t n = 0;
    for (const auto& entree : administration.GetDossiers())
        if (entree.second)
            ++n;
    return n;
}

// The first dossier got every talent and power of its row: the synthetic
// catalogues know them all.
bool EstComplet(IAdministration& administration)
{
    IDossier* pDossier = administration.GetDossier(GenerateurBDD::NomDossier(0));
    return pDossier && pDossier->GetPersonnage()->GetTalents().size() == 8
           && pDossier->GetPersonnage()->GetPouvoirs().size() == 6;
}

void CompterMemoire(benchmark::State& state)
{
    state.counters["pic_memoire_Mo"] = BaseSynthetique::PicMemoireMo();
}

// Constructing the administration: the three catalogues and the faction's
// dossiers, read from files holding N dossiers of all factions. The check
// of what was loaded is part of the timing; it is tiny.
void Administration_Ouverture(benchmark::State& state)
{
    const unsigned nDossiers = static_cast<unsigned>(state.range(0));
    BaseSynthetique::Utiliser(nDossiers);
    for (auto _ : state)
    {
        AdministrationAnge* pAdministration = AdministrationAnge::GetInstance();
        if (CompterDossiers(*pAdministration) != DossiersAnge(nDossiers) || !EstComplet(*pAdministration))
            state.SkipWithError("dossiers manquants ou incomplets a l'ouverture");
        // Closing is not opening: the administration lives until the program
        // ends.
        state.PauseTiming();
        AdministrationAnge::DetruireInstance();
        state.ResumeTiming();
    }
    state.SetComplexityN(nDossiers);
    CompterMemoire(state);
}

// The save button: every dossier of the faction written back.
void Administration_SauverTout(benchmark::State& state)
{
    const unsigned nDossiers = static_cast<unsigned>(state.range(0));
    BaseSynthetique::Utiliser(nDossiers);
    AdministrationAnge* pAdministration = AdministrationAnge::GetInstance();
    for (auto _ : state)
        pAdministration->SaveBDDDossiers();
    AdministrationAnge::DetruireInstance();
    state.SetComplexityN(nDossiers);
    CompterMemoire(state);
}

// Deleting one saved dossier: its rows leave the file at once. The dossier
// is created and saved again, outside the timing, before each deletion.
void Administration_SupprimerDossier(benchmark::State& state)
{
    const unsigned nDossiers = static_cast<unsigned>(state.range(0));
    BaseSynthetique::Utiliser(nDossiers);
    const std::string sNom = "Dossier jetable";
    AdministrationAnge* pAdministration = AdministrationAnge::GetInstance();
    for (auto _ : state)
    {
        state.PauseTiming();
        pAdministration->CreateDossier(sNom);
        SauverDossier(*pAdministration->GetDossier(sNom), pAdministration->GetNom());
        state.ResumeTiming();
        pAdministration->SupprimerDossier(sNom);
    }
    if (pAdministration->GetDossier(sNom))
        state.SkipWithError("le dossier supprime est toujours la");
    AdministrationAnge::DetruireInstance();
    state.SetComplexityN(nDossiers);
    CompterMemoire(state);
}

// Rules on the angel with 100 talents and 100 powers; the administration is
// opened once for all iterations.
class PersonnageCharge
{
public:
    PersonnageCharge()
    {
        BaseSynthetique::UtiliserPersonnageCharge();
        mpAdministration = AdministrationAnge::GetInstance();
        // No maximum stops the raises however many iterations run.
        mpAdministration->SetNoLimit(true);
    }
    ~PersonnageCharge() { AdministrationAnge::DetruireInstance(); }
    PersonnageCharge(const PersonnageCharge&) = delete;
    PersonnageCharge& operator=(const PersonnageCharge&) = delete;

    IAdministration& Administration() { return *mpAdministration; }
    IDossier* Dossier() { return mpAdministration->GetDossier(BaseSynthetique::NomPersonnageCharge()); }

    bool EstCharge()
    {
        IDossier* pDossier = Dossier();
        return pDossier && pDossier->GetPersonnage()->GetTalents().size() == 100
               && pDossier->GetPersonnage()->GetPouvoirs().size() == 100;
    }

private:
    AdministrationAnge* mpAdministration;
};

void Regle_AugmenterTalent(benchmark::State& state)
{
    PersonnageCharge charge;
    if (!charge.EstCharge())
    {
        state.SkipWithError("le personnage charge n'a pas 100 talents et 100 pouvoirs");
        return;
    }
    const std::string sNom = BaseSynthetique::NomPersonnageCharge();
    const std::string sTalent = GenerateurBDD::TalentAAugmenter();
    const unsigned nAvant = charge.Dossier()->GetPersonnage()->ChercherTalent(sTalent)->GetRang();
    for (auto _ : state)
        charge.Administration().AugmenterTalent(sNom, 1, sTalent);
    const unsigned nApres = charge.Dossier()->GetPersonnage()->ChercherTalent(sTalent)->GetRang();
    if (nApres - nAvant != state.iterations())
        state.SkipWithError("le talent n'a pas augmente a chaque fois");
    CompterMemoire(state);
}

// Each acquisition is undone, outside the timing, before the next one.
void Regle_AjouterPouvoir(benchmark::State& state)
{
    PersonnageCharge charge;
    if (!charge.EstCharge())
    {
        state.SkipWithError("le personnage charge n'a pas 100 talents et 100 pouvoirs");
        return;
    }
    const std::string sNom = BaseSynthetique::NomPersonnageCharge();
    const std::string sPouvoir = GenerateurBDD::PouvoirAAjouter();
    for (auto _ : state)
    {
        charge.Administration().AjouterPouvoir(sNom, sPouvoir);
        state.PauseTiming();
        if (!charge.Dossier()->GetPersonnage()->ChercherPouvoir(sPouvoir))
            state.SkipWithError("le pouvoir n'a pas ete ajoute");
        charge.Administration().EnleverPouvoir(sNom, sPouvoir);
        state.ResumeTiming();
    }
    CompterMemoire(state);
}

void Regle_PouvoirsHorsCondition(benchmark::State& state)
{
    PersonnageCharge charge;
    if (!charge.EstCharge())
    {
        state.SkipWithError("le personnage charge n'a pas 100 talents et 100 pouvoirs");
        return;
    }
    const std::string sNom = BaseSynthetique::NomPersonnageCharge();
    for (auto _ : state)
    {
        std::vector<std::string> vHorsCondition = charge.Administration().PouvoirsHorsCondition(sNom);
        benchmark::DoNotOptimize(vHorsCondition.data());
    }
    CompterMemoire(state);
}

// A rule is judged on its median over several runs.
void Repetitions(benchmark::internal::Benchmark* pBench)
{
    pBench->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->DisplayAggregatesOnly(true);
}

} // namespace

BENCHMARK(Administration_Ouverture)->Apply(BaseSynthetique::Tailles);
BENCHMARK(Administration_SauverTout)->Apply(BaseSynthetique::Tailles);
BENCHMARK(Administration_SupprimerDossier)->Apply(BaseSynthetique::Tailles);
BENCHMARK(Regle_AugmenterTalent)->Apply(Repetitions);
BENCHMARK(Regle_AjouterPouvoir)->Apply(Repetitions);
BENCHMARK(Regle_PouvoirsHorsCondition)->Apply(Repetitions);
