#ifndef TALMOR_IDENTITEAPPLICATION_H
#define TALMOR_IDENTITEAPPLICATION_H

#include <QIcon>

class QApplication;

// Talmor's icon, in every size it ships (16 to 256 pixels).
QIcon IconeTalmor();

// Gives the application its identity on the desktop: application and
// organisation names, version, the desktop entry it belongs to ("talmor",
// the installed talmor.desktop, which lets the desktop group its windows
// under the menu entry), and the icon every window shows unless it sets its
// own.
void AppliquerIdentiteApplication(QApplication& application);

#endif
