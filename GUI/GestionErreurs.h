#ifndef TALMOR_GESTIONERREURS_H
#define TALMOR_GESTIONERREURS_H

#include "GUI/Notification.h"

#include <QString>

#include <exception>

class QWidget;

// The one handler around the body of a window slot that calls the engine:
// a std::exception is shown with its what() under sTitre, anything else as
// "Unkown Error". Returns true when the body ended normally, false after a
// box, so that the slot can stop there.
template <typename Corps>
bool ExecuterAvecNotification(QWidget* pParent, const QString& sTitre, Corps&& corps)
{
    try
    {
        corps();
        return true;
    }
    catch (const std::exception& erreur)
    {
        Notifier(pParent, sTitre, QString::fromUtf8(erreur.what()));
    }
    catch (...)
    {
        Notifier(pParent, sTitre, QStringLiteral("Unkown Error"));
    }
    return false;
}

#endif
