#ifndef TALMOR_MNEMONIQUEBOUTON_H
#define TALMOR_MNEMONIQUEBOUTON_H

#include <QChar>
#include <QObject>

class QAbstractButton;

// The Alt+letter of a button: the letter of its text, first occurrence
// whatever its case, is marked, the text otherwise unchanged ("Ouvrir" and
// 'O' give "&Ouvrir", "Supprimer" and 'R' give "Supp&rimer"). The mark is put
// back whenever the window's texts are written again after a change of
// language. A text without the letter, or marked already, is left as it is.
class MnemoniqueBouton : public QObject
{
public:
    // The mark keeper lives as a child of the button.
    static void Installer(QAbstractButton& bouton, QChar cLettre);
    // sTexte with the first cLettre, whatever its case, marked.
    static QString Marquer(const QString& sTexte, QChar cLettre);

protected:
    bool eventFilter(QObject* pObjet, QEvent* pEvenement) override;

private:
    MnemoniqueBouton(QAbstractButton& bouton, QChar cLettre);
    void Appliquer();

    QAbstractButton& mBouton;
    QChar mcLettre;
};

#endif
