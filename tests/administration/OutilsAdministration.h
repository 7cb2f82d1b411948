/*
 * Helpers for the administration tests: they write the standard talent, power and superior
 * catalogues into a temporary directory, build dossier rows field by field, and print a dossier as
 * one comparable text. AdministrationTest writes the catalogues in its constructor, so they are in
 * place before a derived fixture's SetUp obtains an administration. It destroys all six singletons
 * in both TearDown and its destructor, so the next test obtains fresh ones. Tests take an
 * Instantane before and after a call to show that a refused operation moved nothing, and MessageDe
 * to compare the refusal's text.
 */
#ifndef TALMOR_TESTS_OUTILSADMINISTRATION_H
#define TALMOR_TESTS_OUTILSADMINISTRATION_H

#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"
#include "common/RepertoireTemporaire.h"
#include "model/ICaracteristique.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"
#include "recordfiles/BDDParser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Destroys every administration that exists: each test leaves none behind.
inline void DetruireAdministrations()
{
    // Every kind is destroyed, whichever ones the test obtained.
    vorlance::AdministrationAnge::DetruireInstance();
    vorlance::AdministrationDemon::DetruireInstance();
    vorlance::AdministrationGrec::DetruireInstance();
    vorlance::AdministrationMonstre::DetruireInstance();
    vorlance::AdministrationPsi::DetruireInstance();
    vorlance::AdministrationViking::DetruireInstance();
}

// The six kinds, for tables of cases.
struct Genre
{
    // Used as the case's label in traces.
    const char* sNom;
    // A plain function pointer, so that the six kinds fit one table of one type.
    vorlance::IAdministration* (*Obtenir)();
};

// Gives each administration class a function of the same signature as Genre::Obtenir.
template <typename T>
vorlance::IAdministration* ObtenirAdministration()
{
    return T::GetInstance();
}

inline const std::vector<Genre>& Genres()
{
    // Built once, on the first call; the returned reference stays valid for the whole run.
    static const std::vector<Genre> vGenres = {
        {"Ange", &ObtenirAdministration<vorlance::AdministrationAnge>},
        {"Demon", &ObtenirAdministration<vorlance::AdministrationDemon>},
        {"Grec", &ObtenirAdministration<vorlance::AdministrationGrec>},
        {"Monstre", &ObtenirAdministration<vorlance::AdministrationMonstre>},
        {"Psi", &ObtenirAdministration<vorlance::AdministrationPsi>},
        {"Viking", &ObtenirAdministration<vorlance::AdministrationViking>},
    };
    return vGenres;
}

// The small game databases most tests play with.
//
// Talents (Nom;Caracteristique;Type;Principal;Superieurs;Invariable;Generique)
inline std::vector<std::string> TalentsStandard()
{
    // The rows mix letter case ("invariable" and "Invariable", Principal "Arme" and "arme"), and
    // Combat's list of superiors holds an empty item between its two names.
    return {
        "Escalade;Agilite;Primaire;;;;",
        "Discretion;Agilite;Secondaire;;;;",
        "Combat;Force;Primaire;;Raphael,,Gabriel;;",
        "Langue;Perception;Primaire;;;invariable;",
        "Chant;Presence;Secondaire;;;Invariable;",
        "Arme;Force;Primaire;;;;generique",
        "Epee;Force;Primaire;Arme;;;",
        "Hache;Force;Primaire;arme;;;",
        "Chance;Karma;Primaire;;;;",
        "Telepathie;Volonte;Psi;;;;",
    };
}

// Powers (Nom;Cout PA;Superieur cout reduit;Cout PA reduit;Cout en PP;
// Invariable;Camp;Type;Condition)
inline std::vector<std::string> PouvoirsStandard()
{
    // Conditions take the forms "PP:n", "Pouvoir:name" and "TalentPsi:name", and Hypnose joins two
    // of them with "|". Lumiere's Camp is empty, and Aura marks Invariable with "x".
    return {
        "Vol;3;;;0;;Ange;Mouvement;",
        "Bouclier;3;Gabriel;1;0;;Ange;Defense;",
        "Aura;3;;;0;x;Ange;Divers;",
        "Foudre;2;;;1;;Ange;Attaque;PP:6",
        "Epee de feu;2;;;0;;Ange;Attaque;Pouvoir:Vol",
        "Lumiere;1;;;0;;;Divers;",
        "Griffes;2;;;0;;Demon;Attaque;",
        "Javelot;2;;;0;;Grec;Attaque;",
        "Suggestion;2;;;0;;Psi;Psi;TalentPsi:Telepathie",
        "Hypnose;2;;;0;;Psi;Psi;TalentPsi:Telepathie|PP:3",
    };
}

// Superiors (Nom;Camp)
inline std::vector<std::string> SuperieursStandard()
{
    // Destin has an empty Camp.
    return {"Gabriel;Ange", "Raphael;Ange", "Baal;Demon", "Destin;", "Zeus;Grec"};
}

// One row of the dossier file, field by field, defaults for a plain angel.
struct LigneDossier
{
    std::string sNom = "Bob";
    std::string sPA = "10";
    std::string sPASecondaire = "0";
    std::string sPAConv = "0";
    std::string sCamp = "Ange";
    std::string sResistances = "3";
    std::string sSuperieur = "";
    std::string sGrade = "0";
    // The six characteristics, in the file's column order.
    std::string vCaracteristiques[6] = {"4", "4", "4", "4", "4", "4"};
    std::string sPP = "4";
    std::string sTalents = "Talents:";
    std::string sPouvoirs = "Pouvoirs:";
    std::string sNotes = "";

    std::vector<std::string> Champs() const
    {
        // The order here is the file's column order: eight fields, the six characteristics, then
        // PP, talents, powers and notes, 17 in all.
        std::vector<std::string> v = {sNom, sPA, sPASecondaire, sPAConv, sCamp, sResistances, sSuperieur, sGrade};
        for (const std::string& s : vCaracteristiques)
            v.push_back(s);
        v.push_back(sPP);
        v.push_back(sTalents);
        v.push_back(sPouvoirs);
        v.push_back(sNotes);
        return v;
    }

    // The row as typed in the file (no field holds ";").
    std::string Texte() const
    {
        std::vector<std::string> v = Champs();
        // Fields are joined with no separator after the last one. The defaults give
        // "Bob;10;0;0;Ange;3;;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;", where the final ";" comes
        // before the empty notes.
        std::string s = v[0];
        for (std::size_t i = 1; i < v.size(); ++i)
            s += ";" + v[i];
        return s;
    }
};

// Only the name, camp and PA change; every other field keeps the default of a plain angel.
inline LigneDossier Ligne(const std::string& sNom, const std::string& sCamp = "Ange", const std::string& sPA = "10")
{
    LigneDossier ligne;
    ligne.sNom = sNom;
    ligne.sCamp = sCamp;
    ligne.sPA = sPA;
    return ligne;
}

// Everything a dossier holds, as one text: two dossiers that print the same
// hold the same values.
inline std::string Instantane(vorlance::IDossier& dossier)
{
    std::ostringstream s;
    const vorlance::IPersonnage& p = *dossier.GetPersonnage();
    s << "nom=" << p.GetNom() << " PA=" << dossier.GetPA() << " PASec=" << dossier.GetPASecondaire()
      << " PAConv=" << dossier.GetPAConv() << " grade=" << dossier.GetGrade() << " sup=" << dossier.GetSuperieur()
      << " modif=" << p.GetModificateurSeuils() << " limites=" << p.GetLimitesActives() << " PP=" << p.GetPP()
      << "\n";
    // A characteristic the character lacks prints as -1, so its absence changes the text as well.
    for (const char* sNom : {"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"})
    {
        const vorlance::ICaracteristique* c = p.ChercherCaracteristique(sNom);
        s << sNom << "=" << (c ? static_cast<long>(c->GetRang()) : -1) << " ";
    }
    s << "\ntalents:";
    // Each talent prints as base rank plus the ranks above it (a rank of 5 on a base of 2 gives
    // "(2+3)"). Null entries are skipped, and the order is that of the container.
    for (const auto& e : p.GetTalents())
        if (e.second)
            s << " " << e.second->GetNom() << "(" << e.second->GetRangBase() << "+"
              << e.second->GetRang() - e.second->GetRangBase() << ")";
    s << "\npouvoirs:";
    for (const auto& e : p.GetPouvoirs())
        if (e.second)
            s << " " << e.second->GetNom() << "(" << e.second->GetRang() << ")";
    s << "\nnotes=[" << dossier.GetNotes() << "]";
    return s.str();
}

// Runs f and returns the message of the std::logic_error it throws; fails the
// test when it throws nothing.
template <typename F>
std::string MessageDe(F f)
{
    // Only std::logic_error is caught; any other exception leaves the lambda and fails the test
    // through gtest.
    try
    {
        f();
    }
    catch (const std::logic_error& e)
    {
        return e.what();
    }
    ADD_FAILURE() << "no std::logic_error thrown";
    // The empty result only matches an expected empty message; the failure is already recorded.
    return "";
}

// A fresh working directory holding the standard catalogues; every
// administration is destroyed afterwards.
class AdministrationTest : public ::testing::Test
{
protected:
    // Runs before any derived SetUp, which can still overwrite these files before the
    // administration is obtained.
    AdministrationTest()
    {
        mRepertoire.EcrireLignes("BDD/Talents.dat", TalentsStandard());
        mRepertoire.EcrireLignes("BDD/Pouvoirs.dat", PouvoirsStandard());
        mRepertoire.EcrireLignes("BDD/Superieurs.dat", SuperieursStandard());
    }
    ~AdministrationTest() override { DetruireAdministrations(); }
    // Done here as well as in the destructor, so that a test that fails midway still leaves no
    // administration.
    void TearDown() override { DetruireAdministrations(); }

    // Replaces the whole dossier file, one line per row.
    void EcrireDossiers(const std::vector<LigneDossier>& vLignes)
    {
        std::vector<std::string> vTextes;
        for (const LigneDossier& ligne : vLignes)
            vTextes.push_back(ligne.Texte());
        mRepertoire.EcrireLignes("BDD/Dossiers.dat", vTextes);
    }

    // The rows of the dossier file as the program reads them.
    std::vector<std::vector<std::string>> LignesDossiers()
    {
        // The same relative path that EcrireDossiers writes.
        vorlance::BDDParser parser("BDD/Dossiers.dat");
        return parser.GetBDD();
    }

    RepertoireTemporaire mRepertoire;
};

// An angel administration with one new dossier "Bob" (100 PA, grade 0).
class AngeTest : public AdministrationTest
{
protected:
    void SetUp() override
    {
        mpAdmin = vorlance::AdministrationAnge::GetInstance();
        mpAdmin->CreateDossier("Bob");
        mpDossier = mpAdmin->GetDossier("Bob");
        // An assertion in SetUp ends the test here, before any use of a null dossier.
        ASSERT_NE(nullptr, mpDossier);
    }

    // A new "Bob" in place of the old one, for the next case of a table.
    void Recommencer()
    {
        // The old dossier is removed first, so the new "Bob" does not meet an existing one.
        mpAdmin->SupprimerDossier("Bob");
        mpAdmin->CreateDossier("Bob");
        mpDossier = mpAdmin->GetDossier("Bob");
        // The no-limit mode is reset, so a case that turned it on does not carry it into the next
        // case.
        mpAdmin->SetNoLimit(false);
    }

    // PA, secondary PA and PA Conv set to exact values.
    void SetPoints(int nPA, int nPASecondaire, int nPAConv)
    {
        // Each counter is lowered by its distance to the target. From 100 PA with nPA = 1,
        // DiminuerPA(99) leaves 1.
        mpDossier->DiminuerPA(mpDossier->GetPA() - nPA);
        mpDossier->DiminuerPASecondaire(mpDossier->GetPASecondaire() - nPASecondaire);
        mpDossier->DiminuerPAConv(mpDossier->GetPAConv() - nPAConv);
    }

    vorlance::IPersonnage& Perso() { return *mpDossier->GetPersonnage(); }
    unsigned Rang(const std::string& sCaracteristique)
    {
        // The pointer is used unchecked: the name must be one of the character's characteristics.
        return Perso().ChercherCaracteristique(sCaracteristique)->GetRang();
    }
    void SetRang(const std::string& sCaracteristique, unsigned nRang)
    {
        Perso().ChercherCaracteristique(sCaracteristique)->SetRang(nRang);
    }
    vorlance::ITalent* Talent(const std::string& sNom) { return Perso().ChercherTalent(sNom); }
    vorlance::IPouvoir* Pouvoir(const std::string& sNom) { return Perso().ChercherPouvoir(sNom); }

    vorlance::AdministrationAnge* mpAdmin = nullptr;
    vorlance::IDossier* mpDossier = nullptr;
};

#endif
