#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/IdentiteApplication.h"
#include "GUI/TraductionsQt.h"
#include "GUI/VerificationDonnees.h"

#include <QApplication>

#include <cstdlib>
#include <ctime>

// Talmor takes no arguments: it works on BDD/ and images/ in the working
// directory (the installed launcher "talmor" starts it in the user's own
// copy of them).
int main()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // The command line is not read.
    int nArguments = 0;
    QApplication application(nArguments, nullptr);
    // Qt's own buttons and dialogs speak French like the rest of the program.
    ChargerTraductionsQt(application);
    AppliquerIdentiteApplication(application);

    int nCode = 0;
    {
        ChooseAdmin choix;
        choix.show();
        // Started away from its databases the program would only show empty
        // lists: say so once, before anything is opened.
        SignalerBasesAbsentes(&choix);
        nCode = application.exec();

        // Nothing is saved here: dossiers reach the disk only through
        // "Enregistrer les dossiers".
        DetruireAdministrations();
    }
    return nCode;
}
