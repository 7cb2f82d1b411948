#ifndef TALMOR_IMAGEDEFOND_H
#define TALMOR_IMAGEDEFOND_H

class QString;
class QWidget;

// Paints the window's background (palette role Window) with the picture at
// sChemin, relative to the working directory. A picture that cannot be loaded
// leaves the palette as it was: the window keeps the style's plain background
// rather than an empty brush, and nothing is reported.
void AppliquerImageDeFond(QWidget& fenetre, const QString& sChemin);

#endif
