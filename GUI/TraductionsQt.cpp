#include "GUI/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool ChargerTraductionsQt(QCoreApplication& application)
{
    return ChargerTraductionsQtDepuis(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool ChargerTraductionsQtDepuis(QCoreApplication& application, const QString& sDossier)
{
    // Owned by the application, so it lives as long as the texts it gives.
    QTranslator* pTraducteur = new QTranslator(&application);
    if (!pTraducteur->load(QStringLiteral("qtbase_fr"), sDossier) || !application.installTranslator(pTraducteur))
    {
        delete pTraducteur;
        return false;
    }
    return true;
}
