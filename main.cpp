#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"

#include <QApplication>

#include <cstdlib>
#include <ctime>

// Talmor takes no arguments: it works on BDD/ and images/ in the working
// directory.
int main()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // The command line is not read.
    int nArguments = 0;
    QApplication application(nArguments, nullptr);

    int nCode = 0;
    {
        ChooseAdmin choix;
        choix.show();
        nCode = application.exec();

        // Nothing is saved here: dossiers reach the disk only through
        // "Enregistrer les dossiers".
        DetruireAdministrations();
    }
    return nCode;
}
