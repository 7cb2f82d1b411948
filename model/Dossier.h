#ifndef VORLANCE_DOSSIER_H
#define VORLANCE_DOSSIER_H

#include "model/IDossier.h"
#include "model/ObservateurDossier.h"
#include "model/Personnage.h"

#include <string>

namespace vorlance
{

class Dossier : public IDossier
{
public:
    // The character is copied; the dossier never keeps the caller's object.
    Dossier(int nPA, const IPersonnage& personnage);
    Dossier(int nPA, int nPASecondaire, int nPAConv, const IPersonnage& personnage);
    Dossier(const Dossier&) = delete;
    Dossier& operator=(const Dossier&) = delete;
    ~Dossier() override;

    int GetPA() const override;
    void DiminuerPA(int n) override;
    void AugmenterPA(int n) override;
    int GetPASecondaire() const override;
    void DiminuerPASecondaire(int n) override;
    void AugmenterPASecondaire(int n) override;
    int GetPAConv() const override;
    void DiminuerPAConv(int n) override;
    void AugmenterPAConv(int n) override;
    int GetReservePA() const override;
    IPersonnage* GetPersonnage() override;
    const IPersonnage* GetPersonnage() const override;
    void SetPersonnage(const IPersonnage& personnage) override;
    int GetGrade() const override;
    std::string GetSuperieur() const override;
    void SetGrade(int nGrade) override;
    void SetSuperieur(std::string sSuperieur) override;
    void ConvertirPASecondaires() override;
    unsigned GetPADepenses() const override;
    void SetGradeAutomatique(bool bAutomatique) override;
    void AjouterNotes(std::string sNotes) override;
    void SetNotes(std::string sNotes) override;
    std::string GetNotes() const override;
    const EntreesInconnues& GetTalentsInconnus() const override;
    const EntreesInconnues& GetPouvoirsInconnus() const override;
    void SetEntreesInconnues(const EntreesInconnues& vTalents, const EntreesInconnues& vPouvoirs) override;
    const ListesLues& GetListesLues() const override;
    void SetListesLues(const ListesLues& listes) override;

    // Grade from the PA spent plus the PA left, when the grade is automatic.
    virtual void MettreAJourGrade();

    // The dossier is now as saved. Its next change (anything that may alter
    // it: a setter, the character handed out for writing) first tells
    // pObservateur (may be null), once; from then on it may differ.
    void MarquerEnregistre(IObservateurDossier* pObservateur);
    // False only between MarquerEnregistre and the next change: while false,
    // the dossier is exactly as it was marked. True for a new dossier.
    bool PeutAvoirChange() const;

protected:
    // Called first by everything that may change the dossier.
    void AvantModification();

    // The PA spent, in 64 bits: below zero when characteristics are under
    // their starting rank.
    long long PADepensesExactes() const;
    // PA spent plus PA left: what an automatic grade follows.
    long long PAPourGrade() const;

    Personnage mPersonnage;
    int mnPA;
    int mnPASecondaire;
    int mnPAConv;
    int mnGrade;
    int mnGradeMin;
    int mnGradeMax;
    std::string msSuperieur;
    bool mbGradeAutomatique;
    std::string msNotes;
    EntreesInconnues mvTalentsInconnus;
    EntreesInconnues mvPouvoirsInconnus;
    ListesLues mListesLues;

private:
    IObservateurDossier* mpObservateur;
    bool mbPeutAvoirChange;
};

} // namespace vorlance

#endif
