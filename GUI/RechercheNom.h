#ifndef TALMOR_RECHERCHENOM_H
#define TALMOR_RECHERCHENOM_H

#include <QObject>
#include <QString>

class QComboBox;
class CompleteurSansAccents;
class ModeleCleRecherche;

// Finding an entry of a long list by typing any part of its name.
//
// Installer makes the list editable and gives it a completer: typing "aure",
// "AURE" or "élie" offers every entry whose name holds that text, accents
// and case ignored ("Aurélien Vasseur"). The list never acts by itself and
// never gains an entry: what is typed only chooses which entry is current,
// and the buttons that read the list (Ouvrir, Supprimer, Ajouter) act on that
// current entry when they are clicked:
// - choosing a completion makes that entry current and writes its name;
// - a text equal to a name, accents and case aside, makes that entry current
//   at once, the text being left as typed (among names that differ only by
//   accents or case, the one written exactly so, else the only one written
//   so but for accents, else none);
// - Enter, or leaving the field, settles the text: on the entry it names,
//   else on the only entry holding it, else back on the current entry; the
//   field then shows the current entry's name, which is what a button will
//   act on.
// So a part of a name that is still being typed, or that several names
// hold, changes nothing: "Ouvrir" opens the entry that was current before.
//
// The list may be emptied and filled again at will; its model must stay the
// one it had when the search was installed.
class RechercheNom : public QObject
{
    Q_OBJECT

public:
    // Installs the search on the list (once: a second call gives the first
    // search back). The search is a child of the list and dies with it.
    static RechercheNom* Installer(QComboBox& liste);

    // Row of the entry that sTexte names, accents and case aside (see
    // above); -1 when none or when the text is ambiguous.
    int EntreeNommee(const QString& sTexte) const;
    // Row of the only entry whose name holds sTexte, accents and case aside;
    // -1 when none, several, or the text is empty.
    int SeuleEntreeContenant(const QString& sTexte) const;

private:
    explicit RechercheNom(QComboBox& liste);

    void TexteModifie(const QString& sTexte);
    void SaisieTerminee();
    QString Cle(int nLigne) const;

    QComboBox& mListe;
    ModeleCleRecherche* mpModele;
    CompleteurSansAccents* mpCompleteur;
    // Set while the search itself writes into the field.
    bool mbEcriture;
};

#endif
