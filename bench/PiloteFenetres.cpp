/*
 * Replaces the program's dialog hooks with canned answers that record into file-level state:
 * notification texts and a question count. InstallerReponses must run before any window raises a
 * box. Attendre drains the queued work so that MesurerMs times an action to its true end; the
 * median, memory and window helpers then serve the benchmarks.
 */
#include "PiloteFenetres.h"

#include "GUI/DialogueFichier.h"
#include "GUI/Notification.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vorlance
{

namespace
{

QStringList gvNotifications;
int gnQuestions = 0;

void Noter(QWidget*, const QString& sTitre, const QString& sTexte)
{
    gvNotifications << sTitre + QStringLiteral(" : ") + sTexte;
}

// Buttons are tried in order Yes, Ok, Discard, then the default: Yes|No gives Yes;
// Save|Discard|Cancel gives Discard.
QMessageBox::StandardButton Repondre(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons boutons,
                                     QMessageBox::StandardButton boutonParDefaut)
{
    ++gnQuestions;
    // Deleting is confirmed, and so is writing a database; a question about
    // saving before leaving leaves the disk alone.
    if (boutons.testFlag(QMessageBox::Yes))
        return QMessageBox::Yes;
    if (boutons.testFlag(QMessageBox::Ok))
        return QMessageBox::Ok;
    if (boutons.testFlag(QMessageBox::Discard))
        return QMessageBox::Discard;
    return boutonParDefaut;
}

QStringList Annuler(QWidget*, const QString&)
{
    return QStringList();
}

QString AnnulerEnregistrement(QWidget*, const QString&, const QString&)
{
    return QString();
}

} // namespace

void PiloteFenetres::InstallerReponses()
{
    Notifier = &Noter;
    Demander = &Repondre;
    ChoisirFichiers = &Annuler;
    ChoisirFichierAEnregistrer = &AnnulerEnregistrement;
}

void PiloteFenetres::Attendre()
{
    // A repaint or a deferred deletion may post further events: twice over.
    for (int i = 0; i < 2; ++i)
    {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        // Deletions requested through deleteLater are asked for by their own event type, after the
        // other posted events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

double PiloteFenetres::MesurerMs(const std::function<void()>& action)
{
    QElapsedTimer chrono;
    chrono.start();
    action();
    Attendre();
    return static_cast<double>(chrono.nsecsElapsed()) / 1e6;
}

double PiloteFenetres::Mediane(std::vector<double> vTemps)
{
    if (vTemps.empty())
        return -1.0;
    std::sort(vTemps.begin(), vTemps.end());
    const std::size_t n = vTemps.size();
    // Even sizes average the two middle values: {3, 1, 2, 10} sorts to 1, 2, 3, 10 and gives 2.5.
    // An empty list gives -1.
    return n % 2 ? vTemps[n / 2] : (vTemps[n / 2 - 1] + vTemps[n / 2]) / 2.0;
}

QStringList PiloteFenetres::PrendreNotifications()
{
    QStringList vTextes;
    // Swapping empties the global list, so the next call returns only newer texts.
    vTextes.swap(gvNotifications);
    return vTextes;
}

int PiloteFenetres::GetQuestions()
{
    return gnQuestions;
}

double PiloteFenetres::PicMemoireMo()
{
    std::ifstream statut("/proc/self/status");
    std::string sLigne;
    while (std::getline(statut, sLigne))
    {
        // rfind at position 0 is a prefix test. The value is in kB, so "VmHWM: 204800 kB" gives
        // 200. An unreadable file gives -1.
        if (sLigne.rfind("VmHWM:", 0) != 0)
            continue;
        std::istringstream flux(sLigne.substr(6));
        double fKo = -1.0;
        flux >> fKo;
        return fKo < 0.0 ? -1.0 : fKo / 1024.0;
    }
    return -1.0;
}

std::vector<QWidget*> PiloteFenetres::TopLevel()
{
    const QWidgetList vFenetres = QApplication::topLevelWidgets();
    return std::vector<QWidget*>(vFenetres.begin(), vFenetres.end());
}

} // namespace vorlance
