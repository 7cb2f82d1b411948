#include "GUI/MnemoniqueBouton.h"

#include <QAbstractButton>
#include <QEvent>

void MnemoniqueBouton::Installer(QAbstractButton& bouton, QChar cLettre)
{
    new MnemoniqueBouton(bouton, cLettre);
}

QString MnemoniqueBouton::Marquer(const QString& sTexte, QChar cLettre)
{
    if (sTexte.contains(QLatin1Char('&')))
        return sTexte;
    const qsizetype nPosition = sTexte.indexOf(cLettre, 0, Qt::CaseInsensitive);
    if (nPosition < 0)
        return sTexte;
    QString sMarque = sTexte;
    sMarque.insert(nPosition, QLatin1Char('&'));
    return sMarque;
}

MnemoniqueBouton::MnemoniqueBouton(QAbstractButton& bouton, QChar cLettre)
    : QObject(&bouton), mBouton(bouton), mcLettre(cLettre)
{
    Appliquer();
    bouton.installEventFilter(this);
}

bool MnemoniqueBouton::eventFilter(QObject* pObjet, QEvent* pEvenement)
{
    // A window passes a change of language to its children after it has
    // written its own texts again, so the button's text is the new one here.
    if (pObjet == &mBouton && pEvenement->type() == QEvent::LanguageChange)
        Appliquer();
    return QObject::eventFilter(pObjet, pEvenement);
}

void MnemoniqueBouton::Appliquer()
{
    const QString sMarque = Marquer(mBouton.text(), mcLettre);
    if (sMarque != mBouton.text())
        mBouton.setText(sMarque);
}
