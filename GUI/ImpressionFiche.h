#ifndef TALMOR_IMPRESSIONFICHE_H
#define TALMOR_IMPRESSIONFICHE_H

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;
struct FicheImprimable;

namespace vorlance
{
class IAdministration;
class IDossier;
} // namespace vorlance

// Draws the sheet on the pages of an A4 device (a PDF writer, a printer),
// each page numbered at its foot. False when the device cannot be painted on.
bool DessinerFiche(const FicheImprimable& fiche, QPagedPaintDevice& support);

// Writes the sheet as an A4 PDF file. The PDF is made in memory, written to
// a temporary file of the same folder, then renamed over sChemin: when the
// file cannot be written, nothing is left behind and the former file stays
// whole. Returns an empty text, or "Impossible d'enregistrer la fiche : "
// followed by the reason in French.
QString EnregistrerFichePdf(const FicheImprimable& fiche, const QString& sChemin);

// Where "Imprimer la fiche…" sends the sheet.
enum class SortieFiche
{
    Aucune,
    Pdf,
    Imprimante
};

// The choice between a PDF file and the printer goes through
// ChoisirSortieFiche, so that a test answers it instead of a person.
typedef SortieFiche (*FonctionChoisirSortieFiche)(QWidget* pParent);

// The real choice: a small menu ("Fichier PDF…", "Imprimante…") opened under
// the mouse pointer when it is over the window, in the window's middle
// otherwise; Escape gives SortieFiche::Aucune.
SortieFiche ChoisirSortieFicheParMenu(QWidget* pParent);

// ChoisirSortieFicheParMenu unless a test has put another function in its place.
extern FonctionChoisirSortieFiche ChoisirSortieFiche;

// Printing goes through ImprimerAvecApercu: it prepares a printer for A4,
// has dessiner draw the sheet on it as often as needed, and returns where the
// sheet went (the printer's name, or the file it printed to), or an empty
// text when the user gave up.
typedef QString (*FonctionImprimerAvecApercu)(QWidget* pParent, const std::function<void(QPrinter&)>& dessiner);

// The real one: a print preview (QPrintPreviewDialog) whose print button
// opens the print dialog.
QString ImprimerAvecApercuParFenetre(QWidget* pParent, const std::function<void(QPrinter&)>& dessiner);

// ImprimerAvecApercuParFenetre unless a test has put another function in its place.
extern FonctionImprimerAvecApercu ImprimerAvecApercu;

// "Imprimer la fiche…": asks for a PDF file or the printer, then writes or
// prints the dossier's sheet. A PDF file is asked through
// ChoisirFichierAEnregistrer, proposing "<nom>.pdf" (which asks before an
// existing file is replaced). Returns the text for the window's status line,
// "Fiche imprimée : <chemin ou imprimante>", or an empty text when the user
// gave up or the file could not be written (the reason is then told in a
// box, "Impossible d'enregistrer la fiche : …").
QString ImprimerFiche(QWidget* pParent, vorlance::IAdministration& administration, vorlance::IDossier& dossier);

#endif
