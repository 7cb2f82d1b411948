#ifndef VORLANCE_IDOSSIER_H
#define VORLANCE_IDOSSIER_H

#include "model/EntreeInconnue.h"
#include "model/ListesLues.h"

#include <string>

namespace vorlance
{

class IPersonnage;

// A character file: the character with its PA accounts, grade, superior and
// notes. Its name is the name of its character.
class IDossier
{
public:
    virtual ~IDossier() {}
    virtual int GetPA() const = 0;
    virtual void DiminuerPA(int n) = 0;
    virtual void AugmenterPA(int n) = 0;
    virtual int GetPASecondaire() const = 0;
    virtual void DiminuerPASecondaire(int n) = 0;
    virtual void AugmenterPASecondaire(int n) = 0;
    virtual int GetPAConv() const = 0;
    virtual void DiminuerPAConv(int n) = 0;
    virtual void AugmenterPAConv(int n) = 0;
    virtual int GetReservePA() const = 0;
    virtual IPersonnage* GetPersonnage() = 0;
    virtual const IPersonnage* GetPersonnage() const = 0;
    virtual void SetPersonnage(const IPersonnage& personnage) = 0;
    virtual int GetGrade() const = 0;
    virtual std::string GetSuperieur() const = 0;
    virtual void SetGrade(int nGrade) = 0;
    virtual void SetSuperieur(std::string sSuperieur) = 0;
    virtual void ConvertirPASecondaires() = 0;
    virtual unsigned GetPADepenses() const = 0;
    virtual void SetGradeAutomatique(bool bAutomatique) = 0;
    virtual void AjouterNotes(std::string sNotes) = 0;
    virtual void SetNotes(std::string sNotes) = 0;
    virtual std::string GetNotes() const = 0;
    // Talents and powers of the dossier file that the catalogues lack, in
    // the order read: written back with the dossier, outside the rules.
    virtual const EntreesInconnues& GetTalentsInconnus() const = 0;
    virtual const EntreesInconnues& GetPouvoirsInconnus() const = 0;
    virtual void SetEntreesInconnues(const EntreesInconnues& vTalents, const EntreesInconnues& vPouvoirs) = 0;
    // The list fields of the row the dossier was read from; empty for a
    // dossier made by the program.
    virtual const ListesLues& GetListesLues() const = 0;
    virtual void SetListesLues(const ListesLues& listes) = 0;
};

} // namespace vorlance

#endif
