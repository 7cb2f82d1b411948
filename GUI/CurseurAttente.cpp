/*
 * Pushes Qt's wait override cursor when built and pops it when destroyed.
 */
#include "GUI/CurseurAttente.h"

#include <QCursor>
#include <QGuiApplication>

CurseurAttente::CurseurAttente()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CurseurAttente::~CurseurAttente()
{
    QGuiApplication::restoreOverrideCursor();
}
