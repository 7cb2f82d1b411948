/*
 * Pushes Qt's wait override cursor when built and pops it when destroyed.
 */
#include "GUI/CurseurOccupe.h"

#include <QCursor>
#include <QGuiApplication>

CurseurOccupe::CurseurOccupe()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CurseurOccupe::~CurseurOccupe()
{
    QGuiApplication::restoreOverrideCursor();
}
