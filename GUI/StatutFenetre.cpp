/*
 * Builds the administration window's title and its status-line messages, turning the model's UTF-8
 * byte strings into text through Texte; each function only formats its arguments and keeps no
 * state.
 */
#include "GUI/StatutFenetre.h"

#include "GUI/TexteUtf8.h"

QString TitreAdministration(const std::string& sFaction, const std::string& sDossier, bool bModifie)
{
    QString sTitre = QStringLiteral("Administration - Gestion des dossiers");
    // Parts are appended in a fixed order and each is skipped when empty: faction "Grec", no
    // dossier and bModifie true give "Administration - Gestion des dossiers — Grec *".
    if (!sFaction.empty())
        sTitre += QString::fromUtf8(" — ") + Texte(sFaction);
    if (!sDossier.empty())
        sTitre += QString::fromUtf8(" — ") + Texte(sDossier);
    if (bModifie)
        sTitre += QStringLiteral(" *");
    return sTitre;
}

QString StatutDossiersEnregistres(std::size_t nDossiers)
{
    // French keeps 0 and 1 in the singular.
    if (nDossiers <= 1)
        return QString::fromUtf8("%1 dossier enregistré").arg(nDossiers);
    return QString::fromUtf8("%1 dossiers enregistrés").arg(nDossiers);
}

QString StatutFicheExportee(const QString& sChemin)
{
    return QString::fromUtf8("Fiche exportée : ") + sChemin;
}

QString StatutDossierSupprime(const std::string& sNom)
{
    // The name goes between French guillemets with a space inside each mark.
    return QString::fromUtf8("Dossier « ") + Texte(sNom) + QString::fromUtf8(" » supprimé");
}

QString StatutNomNouveauManquant()
{
    return QString::fromUtf8("Aucun dossier créé : saisissez d'abord le nom du nouveau dossier.");
}

QString StatutNomGenereManquant()
{
    return QString::fromUtf8("Aucun personnage tiré : saisissez d'abord le nom du personnage à tirer.");
}
