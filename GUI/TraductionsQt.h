#ifndef TALMOR_TRADUCTIONSQT_H
#define TALMOR_TRADUCTIONSQT_H

#include <QString>

class QCoreApplication;

// Qt's own texts in French: standard buttons ("Annuler", "Enregistrer"...),
// file dialogs and context menus. Loads qtbase_fr.qm from Qt's translations
// folder into a translator owned by the application; false when the file is
// missing or unreadable, and Qt then speaks English.
bool ChargerTraductionsQt(QCoreApplication& application);

// The same from a given folder.
bool ChargerTraductionsQtDepuis(QCoreApplication& application, const QString& sDossier);

#endif
