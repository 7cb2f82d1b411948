/*
 * Loads the picture at sChemin and, if it loads, sets it as the brush of the window's Window
 * palette role.
 */
#include "GUI/ImageDeFond.h"

#include <QBrush>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

void AppliquerImageDeFond(QWidget& fenetre, const QString& sChemin)
{
    QPixmap image(sChemin);
    if (image.isNull())
        return;
    QPalette palette = fenetre.palette();
    palette.setBrush(QPalette::Window, QBrush(image));
    fenetre.setPalette(palette);
}
