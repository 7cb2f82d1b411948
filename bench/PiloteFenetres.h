#ifndef TALMOR_BENCH_PILOTEFENETRES_H
#define TALMOR_BENCH_PILOTEFENETRES_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorlance
{

// Drives the real windows as a user would, on the offscreen platform: the
// boxes and file dialogs are answered here, and an action is timed from the
// click until every event it caused (layouts, repaints) has been handled.
class PiloteFenetres
{
public:
    // Puts the answering functions in place of the boxes: a notification is
    // recorded, a question answered "Oui" (or "Ne pas enregistrer" when it
    // has no such button), a file dialog cancelled.
    static void InstallerReponses();

    // Handles the pending events until none is left: the program has
    // answered.
    static void Attendre();

    // Milliseconds from the start of the action until the program answered.
    static double MesurerMs(const std::function<void()>& action);

    // The median of the times (which a single slow run does not move).
    static double Mediane(std::vector<double> vTemps);

    // Texts of the notifications since the last call, which forgets them.
    static QStringList PrendreNotifications();
    // Questions asked since the start.
    static int GetQuestions();

    // The widget of that name in the window; std::runtime_error when missing.
    template <typename Widget>
    static Widget* Trouver(QWidget& fenetre, const char* sNom)
    {
        Widget* pWidget = fenetre.findChild<Widget*>(QString::fromLatin1(sNom));
        if (!pWidget)
            throw std::runtime_error(std::string("widget introuvable : ") + sNom);
        return pWidget;
    }

    // The visible top-level window of that kind; std::runtime_error when none.
    template <typename Fenetre>
    static Fenetre* FenetreOuverte(const char* sQuoi)
    {
        for (QWidget* pWidget : TopLevel())
            if (Fenetre* pFenetre = qobject_cast<Fenetre*>(pWidget))
                if (pFenetre->isVisible())
                    return pFenetre;
        throw std::runtime_error(std::string("fenetre introuvable : ") + sQuoi);
    }

    // Peak resident memory of the process, in megabytes (VmHWM of
    // /proc/self/status); negative when unknown. Not getrusage: its peak
    // survives exec, so a child started by a process that has already held
    // 400 MB would report them as its own.
    static double PicMemoireMo();

private:
    static std::vector<QWidget*> TopLevel();
};

} // namespace vorlance

#endif
