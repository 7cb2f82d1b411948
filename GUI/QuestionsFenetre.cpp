/*
 * Asks the user, through Demander, before deleting a dossier or ending the program, and saves the
 * modified administrations when told to. FermetureRefusee ties the exit checks together: only when
 * EstDerniereFenetre finds no other visible window does it run AccepterSortie over every existing
 * administration.
 */
#include "GUI/QuestionsFenetre.h"

#include "GUI/Administrations.h"
#include "GUI/CurseurOccupe.h"
#include "GUI/GestionErreurs.h"
#include "GUI/Notification.h"
#include "GUI/TexteUtf8.h"
#include "administration/IAdministration.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

bool ConfirmerSuppression(QWidget* pParent, const std::string& sNom)
{
    const QString sQuestion = QString::fromUtf8("Supprimer le dossier « ") + Texte(sNom)
                              + QString::fromUtf8(" » ?\nIl est effacé tout de suite du fichier des dossiers, "
                                                  "sans attendre « Enregistrer les dossiers ».");
    // Non is the default, so Enter alone never deletes; any answer but Yes, Escape included,
    // refuses.
    return Demander(pParent, QStringLiteral("Supprimer le dossier"), sQuestion, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::No)
           == QMessageBox::Yes;
}

bool AccepterSortie(QWidget* pParent, const std::vector<vorlance::IAdministration*>& vAdministrations)
{
    std::vector<vorlance::IAdministration*> vModifiees;
    QStringList factions;
    {
        // Each faction compares every dossier with the file.
        CurseurOccupe curseur;
        // Null entries are passed over; the busy cursor covers only this scan and ends before the
        // question is asked.
        for (vorlance::IAdministration* pAdministration : vAdministrations)
            if (pAdministration && pAdministration->ModificationsNonEnregistrees())
            {
                vModifiees.push_back(pAdministration);
                factions << Texte(pAdministration->GetNom());
            }
    }
    // No unsaved change: the program may end without a question.
    if (vModifiees.empty())
        return true;

    const QString sQuestion = QString::fromUtf8("Des dossiers ont des modifications non enregistrées (%1).\n"
                                                "Les enregistrer avant de quitter ?")
                                  .arg(factions.join(QStringLiteral(", ")));
    const QMessageBox::StandardButton reponse =
        Demander(pParent, QString::fromUtf8("Modifications non enregistrées"), sQuestion,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (reponse == QMessageBox::Discard)
        return true;
    // Cancel, or any other answer such as Escape, keeps the program open.
    if (reponse != QMessageBox::Save)
        return false;

    // Every faction gets its try; one failure keeps the program open, with
    // the changes of that faction still in memory.
    bool bToutEnregistre = true;
    // Only the factions found modified are saved, each inside ExecuterAvecNotification, whose
    // false result counts as a failed save while the others still get their turn.
    for (vorlance::IAdministration* pAdministration : vModifiees)
        if (!ExecuterAvecNotification(pParent, TitreNotification(),
                                      [pAdministration]() {
                                          // Released before the box of a failed save.
                                          CurseurOccupe curseur;
                                          pAdministration->SaveBDDDossiers();
                                      }))
            bToutEnregistre = false;
    return bToutEnregistre;
}

bool EstDerniereFenetre(const QWidget* pFenetre)
{
    for (const QWidget* pAutre : QApplication::topLevelWidgets())
    {
        // The closing window itself and hidden windows do not count.
        if (pAutre == pFenetre || !pAutre->isVisible())
            continue;
        const Qt::WindowType type = pAutre->windowType();
        // Only real windows and dialogs keep the program alive; popups, tooltips and other
        // top-level kinds are passed over.
        if (type == Qt::Window || type == Qt::Dialog)
            return false;
    }
    return true;
}

bool FermetureRefusee(QWidget* pFenetre)
{
    // AccepterSortie is asked only for the last window; closing any other window never asks.
    return EstDerniereFenetre(pFenetre) && !AccepterSortie(pFenetre, AdministrationsExistantes());
}
