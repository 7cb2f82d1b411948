/*
 * Turns a dossier and its character into a FicheImprimable of display strings, ready for
 * HtmlFiche. ContenuFiche reads the identity fields from the dossier and the characteristics and
 * points from the character. It then collects talents and powers from the character's maps,
 * skipping null entries, and sorts both lists with a French collator. The anonymous helpers turn
 * record-file words and ranks into the window's wording.
 */
#include "GUI/FicheImprimable.h"

#include "GUI/TexteUtf8.h"
#include "administration/IAdministration.h"
#include "model/ICaracteristique.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <sstream>

namespace
{

// The record files write characteristic names without accents; the sheet
// gives them as the window's labels do.
QString NomCaracteristique(const std::string& sNom)
{
    // Only these three names differ from the record file; Force, Perception and Foi go through
    // Texte unchanged.
    if (sNom == "Agilite")
        return QStringLiteral("Agilité");
    if (sNom == "Presence")
        return QStringLiteral("Présence");
    if (sNom == "Volonte")
        return QStringLiteral("Volonté");
    return Texte(sNom);
}

// The faction words of the record files, as a reader expects them.
QString NomFaction(const std::string& sFaction)
{
    if (sFaction == "Demon")
        return QStringLiteral("Démon");
    return Texte(sFaction);
}

// A characteristic as its box in the window shows it: one decimal, "5.5", "4.0".
QString NiveauCaracteristique(const vorlance::IPersonnage& personnage, const char* sNom)
{
    // A characteristic the character lacks reads as rank 0 and shows "0.0".
    const vorlance::ICaracteristique* pCaracteristique = personnage.ChercherCaracteristique(sNom);
    const unsigned nRang = pCaracteristique ? pCaracteristique->GetRang() : 0;
    // Fixed single decimal on half ranks: rank 11 gives "5.5", rank 8 gives "4.0".
    return QString::number(nRang * 0.5, 'f', 1);
}

QString TypeTalent(const vorlance::ITalent& talent, const std::string& sSuperieur)
{
    // Psi is tested first, so a Psi talent is never called primary or secondary.
    if (talent.EstPsi())
        return QStringLiteral("Psi");
    return talent.EstSecondaire(sSuperieur) ? QStringLiteral("Secondaire") : QStringLiteral("Primaire");
}

// French dictionary order: accents and case only break ties, so "Écriture"
// comes between "Dague" and "Furtivité". Equal names keep a fixed order.
template <typename Ligne>
void TrierEnFrancais(std::vector<Ligne>& vLignes)
{
    QCollator collateur{QLocale(QLocale::French, QLocale::France)};
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode orders "Arme 2" before "Arme 10".
    collateur.setNumericMode(true);
    // The collator can call two names equal. QString's < then breaks the tie by code units, so the
    // order does not depend on the order the map gave.
    std::stable_sort(vLignes.begin(), vLignes.end(), [&collateur](const Ligne& a, const Ligne& b) {
        const int nOrdre = collateur.compare(a.sNom, b.sNom);
        return nOrdre != 0 ? nOrdre < 0 : a.sNom < b.sNom;
    });
}

} // namespace

QString NiveauFiche(unsigned nRang)
{
    std::ostringstream flux;
    // Default stream formatting drops trailing zeros: 4 gives "2" and 11 gives "5.5", unlike the
    // fixed "4.0" of NiveauCaracteristique.
    flux << nRang * 0.5;
    return QString::fromStdString(flux.str());
}

FicheImprimable ContenuFiche(vorlance::IAdministration& administration, const vorlance::IDossier& dossier)
{
    FicheImprimable fiche;
    // Dereferenced without a check: a dossier passed here must hold a character.
    const vorlance::IPersonnage& personnage = *dossier.GetPersonnage();
    const std::string sSuperieur = dossier.GetSuperieur();

    fiche.sNom = Texte(personnage.GetNom());
    fiche.sFaction = NomFaction(administration.GetNom());
    // "Aucun" is only for display; TypeTalent still receives the empty sSuperieur.
    fiche.sSuperieur = sSuperieur.empty() ? QStringLiteral("Aucun") : Texte(sSuperieur);
    fiche.nGrade = dossier.GetGrade();
    fiche.nPuissance = dossier.GetPADepenses();
    fiche.nPA = dossier.GetPA();
    fiche.nPASecondaire = dossier.GetPASecondaire();

    // Looked up by the record-file spellings, then relabelled; the loop order is the box order on
    // the sheet.
    for (const char* sNom : {"Force", "Agilite", "Perception", "Presence", "Volonte", "Foi"})
        fiche.vCaracteristiques.push_back({NomCaracteristique(sNom), NiveauCaracteristique(personnage, sNom)});

    // Characters without limits (the Vikings) have no PP: the window shows 0.
    const unsigned nPP = personnage.GetLimitesActives() ? personnage.GetPP() : 0;
    fiche.vPoints = {
        {QStringLiteral("PP"), QString::number(nPP)},
        {QStringLiteral("PF"), QString::number(personnage.GetPF())},
        {QStringLiteral("BL"), QString::number(personnage.GetBL())},
        {QStringLiteral("BG"), QString::number(personnage.GetBG())},
        {QStringLiteral("BF"), QString::number(personnage.GetBF())},
        {QStringLiteral("MS"), QString::number(personnage.GetMS())},
    };

    // Only the map's values are used, null ones skipped; the map's key order is replaced by the
    // sort below.
    for (const auto& entree : personnage.GetTalents())
    {
        const vorlance::ITalent* pTalent = entree.second;
        if (!pTalent)
            continue;
        fiche.vTalents.push_back({Texte(pTalent->GetNom()), NiveauFiche(pTalent->GetRang()),
                                  NomCaracteristique(pTalent->GetCaracteristique()),
                                  Texte(pTalent->GetTalentPrincipal()), TypeTalent(*pTalent, sSuperieur)});
    }
    for (const auto& entree : personnage.GetPouvoirs())
    {
        const vorlance::IPouvoir* pPouvoir = entree.second;
        if (pPouvoir)
            fiche.vPouvoirs.push_back(
                {Texte(pPouvoir->GetNom()), NiveauFiche(pPouvoir->GetRang()), Texte(pPouvoir->GetType())});
    }
    // Sorting after collection makes the printed order independent of the model's containers.
    TrierEnFrancais(fiche.vTalents);
    TrierEnFrancais(fiche.vPouvoirs);

    fiche.sNotes = Texte(dossier.GetNotes());
    return fiche;
}
