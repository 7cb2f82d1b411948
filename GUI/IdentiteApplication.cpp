#include "GUI/IdentiteApplication.h"

#include <QApplication>
#include <QString>

#ifndef TALMOR_VERSION
#error "TALMOR_VERSION must be given by the build"
#endif

// Q_INIT_RESOURCE may not be used inside a namespace. The icon lives in a
// static library: naming its resource here is what links it into the program.
static bool InitialiserRessourcesTalmor()
{
    Q_INIT_RESOURCE(talmor);
    return true;
}

QIcon IconeTalmor()
{
    // Registered once, however many icons are asked for.
    static const bool bRessourcesPretes = InitialiserRessourcesTalmor();
    Q_UNUSED(bRessourcesPretes);
    QIcon icone;
    for (int nTaille : {16, 24, 32, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/icones/talmor-%1.png").arg(nTaille), QSize(nTaille, nTaille));
    return icone;
}

void AppliquerIdentiteApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Talmor"));
    QApplication::setApplicationVersion(QStringLiteral(TALMOR_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Talmor"));
    QApplication::setOrganizationDomain(QStringLiteral("talmor.fr"));
    QGuiApplication::setDesktopFileName(QStringLiteral("talmor"));
    application.setWindowIcon(IconeTalmor());
}
