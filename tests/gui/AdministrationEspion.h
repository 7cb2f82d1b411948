/*
 * A test double for IAdministration that forwards each call to a real administration it holds by
 * reference. Most calls first pass a label to Noter, which appends it to mvAppels and can make the
 * call throw before the real one runs. Labels for the dossier-changing calls carry the target and
 * the amount. Regles gives the log without the read-only questions. GetDossiers and the other
 * table getters are forwarded without being logged.
 */
#ifndef TALMOR_TESTS_ADMINISTRATIONESPION_H
#define TALMOR_TESTS_ADMINISTRATIONESPION_H

#include "administration/IAdministration.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Forwards every operation to a real administration and writes down the
// rule calls; the operation named in msPanne throws something that is not a
// std::exception, once mnPassages calls of it went through.
class AdministrationEspion : public vorlance::IAdministration
{
public:
    // Only a reference is kept, so the real administration must outlive the spy.
    explicit AdministrationEspion(vorlance::IAdministration& reelle) : mReelle(reelle) {}

    // Labels in call order, such as "AugmenterTalent Escalade 4"; the dossier name is not
    // recorded.
    std::vector<std::string> mvAppels;
    // Matched as a prefix of the label: "Augmenter" would match every Augmenter call.
    std::string msPanne;
    // How many matching calls still go through before msPanne starts throwing.
    unsigned mnPassages = 0;
    // The operation named in msRefusPartiel first runs mEffetPartiel (what a
    // rule keeps when it refuses part-way), then throws a std::logic_error
    // "Refus partiel".
    std::string msRefusPartiel;
    std::function<void()> mEffetPartiel;
    // What the opening of the databases found, in place of the real list.
    std::vector<std::string> mvAvertissements;

    void SaveBDDDossiers() override
    {
        // Noter comes before forwarding, so a call made to throw never reaches the real
        // administration.
        Noter("SaveBDDDossiers");
        mReelle.SaveBDDDossiers();
    }
    void CreateDossier(const std::string& s) override
    {
        Noter("CreateDossier");
        mReelle.CreateDossier(s);
    }
    void SupprimerDossier(const std::string& s) override
    {
        Noter("SupprimerDossier");
        mReelle.SupprimerDossier(s);
    }
    vorlance::IDossier* GetDossier(const std::string& s) override
    {
        Noter("GetDossier");
        return mReelle.GetDossier(s);
    }
    // Not logged, and never made to fail.
    vorlance::TableDossiers& GetDossiers() override { return mReelle.GetDossiers(); }
    vorlance::TablePouvoirs& GetPouvoirs() override { return mReelle.GetPouvoirs(); }
    vorlance::TableTalents& GetTalents() override { return mReelle.GetTalents(); }
    std::vector<std::string>& GetSuperieurs() override { return mReelle.GetSuperieurs(); }

    void AugmenterCaracteristique(std::string d, unsigned n, std::string c) override
    {
        Noter("AugmenterCaracteristique " + c + " " + std::to_string(n));
        mReelle.AugmenterCaracteristique(d, n, c);
    }
    void AugmenterPouvoir(std::string d, unsigned n, std::string p) override
    {
        Noter("AugmenterPouvoir " + p + " " + std::to_string(n));
        mReelle.AugmenterPouvoir(d, n, p);
    }
    void AugmenterTalent(std::string d, unsigned n, std::string t) override
    {
        Noter("AugmenterTalent " + t + " " + std::to_string(n));
        mReelle.AugmenterTalent(d, n, t);
    }
    void AugmenterPP(std::string d, unsigned n) override
    {
        Noter("AugmenterPP " + std::to_string(n));
        mReelle.AugmenterPP(d, n);
    }
    void DiminuerCaracteristique(std::string d, unsigned n, std::string c) override
    {
        Noter("DiminuerCaracteristique " + c + " " + std::to_string(n));
        mReelle.DiminuerCaracteristique(d, n, c);
    }
    void DiminuerPouvoir(std::string d, unsigned n, std::string p) override
    {
        Noter("DiminuerPouvoir " + p + " " + std::to_string(n));
        mReelle.DiminuerPouvoir(d, n, p);
    }
    void DiminuerTalent(std::string d, unsigned n, std::string t) override
    {
        Noter("DiminuerTalent " + t + " " + std::to_string(n));
        mReelle.DiminuerTalent(d, n, t);
    }
    void DiminuerPP(std::string d, unsigned n) override
    {
        Noter("DiminuerPP " + std::to_string(n));
        mReelle.DiminuerPP(d, n);
    }
    void AjouterPouvoir(std::string d, std::string p) override
    {
        Noter("AjouterPouvoir " + p);
        mReelle.AjouterPouvoir(d, p);
    }
    void EnleverPouvoir(std::string d, std::string p) override
    {
        Noter("EnleverPouvoir " + p);
        mReelle.EnleverPouvoir(d, p);
    }
    void AjouterTalent(std::string d, std::string t) override
    {
        Noter("AjouterTalent " + t);
        mReelle.AjouterTalent(d, t);
    }
    void EnleverTalent(std::string d, std::string t) override
    {
        Noter("EnleverTalent " + t);
        mReelle.EnleverTalent(d, t);
    }
    unsigned NiveauMaxTalent(unsigned g, const std::string& t) override { return mReelle.NiveauMaxTalent(g, t); }
    unsigned NiveauMaxPouvoir(unsigned g) override { return mReelle.NiveauMaxPouvoir(g); }
    unsigned NiveauMaxCaracteristique(unsigned g, const std::string& c) override
    {
        return mReelle.NiveauMaxCaracteristique(g, c);
    }
    unsigned PPMax(unsigned g) override { return mReelle.PPMax(g); }
    std::vector<std::string> PouvoirsHorsCondition(const std::string& d) override
    {
        Noter("PouvoirsHorsCondition");
        return mReelle.PouvoirsHorsCondition(d);
    }
    // Not logged: only RechargerDossiers appears in mvAppels.
    void ChargerBDD() override { mReelle.ChargerBDD(); }
    void RechargerDossiers() override
    {
        Noter("RechargerDossiers");
        mReelle.RechargerDossiers();
    }
    void RechargerDossiers(const std::vector<std::vector<std::string>>& vLignes) override
    {
        Noter("RechargerDossiers lignes");
        mReelle.RechargerDossiers(vLignes);
    }
    bool ModificationsNonEnregistrees() override { return mReelle.ModificationsNonEnregistrees(); }
    std::string GetRaisonRefus() override { return mReelle.GetRaisonRefus(); }
    std::vector<std::string> GetAvertissementsChargement() override { return mvAvertissements; }
    void SetNoLimit(bool b) override
    {
        Noter(b ? "SetNoLimit 1" : "SetNoLimit 0");
        mReelle.SetNoLimit(b);
    }
    bool IsNoLimit() override { return mReelle.IsNoLimit(); }
    std::string GetNom() override
    {
        Noter("GetNom");
        return mReelle.GetNom();
    }

    // The rule calls, without the read-only questions.
    std::vector<std::string> Regles() const
    {
        // Drops exactly the three labels logged by GetNom, PouvoirsHorsCondition and GetDossier;
        // every other entry is kept in order.
        std::vector<std::string> regles;
        for (const std::string& appel : mvAppels)
            if (appel != "GetNom" && appel != "PouvoirsHorsCondition" && appel != "GetDossier")
                regles.push_back(appel);
        return regles;
    }

private:
    void Noter(const std::string& sAppel)
    {
        // The call is logged even when it then throws, so a failed call still shows in mvAppels.
        mvAppels.push_back(sAppel);
        // The partial refusal is checked first: a call matching both msRefusPartiel and msPanne
        // throws the logic_error. An empty mEffetPartiel is skipped.
        if (!msRefusPartiel.empty() && sAppel.compare(0, msRefusPartiel.size(), msRefusPartiel) == 0)
        {
            if (mEffetPartiel)
                mEffetPartiel();
            throw std::logic_error("Refus partiel");
        }
        if (!msPanne.empty() && sAppel.compare(0, msPanne.size(), msPanne) == 0)
        {
            // With mnPassages at 2, the first two matching calls bring it to 1, then 0, and pass.
            // The third throws 42, and so does every later one, since the counter stays at 0.
            if (mnPassages == 0)
                throw 42;
            --mnPassages;
        }
    }

    vorlance::IAdministration& mReelle;
};

#endif
