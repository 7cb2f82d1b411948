/*
 * Turns an editable combo box into a search by name. The keys come from a ModeleCleRecherche over
 * the list's own model, which also feeds an accent-insensitive completer. While the user types,
 * TexteModifie makes current an entry whose key equals the text's without touching what was typed;
 * when typing ends, SaisieTerminee settles the choice and writes that entry's exact name into the
 * field. mbEcriture marks this object's own writes to the field so that TexteModifie ignores them.
 */
#include "GUI/RechercheNom.h"

#include "GUI/CleRecherche.h"
#include "GUI/CompleteurSansAccents.h"
#include "GUI/ModeleCleRecherche.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace
{

// Object name by which Installer finds a search already on a list.
const char* const NOM_OBJET = "rechercheNom";

} // namespace

RechercheNom* RechercheNom::Installer(QComboBox& liste)
{
    // Only direct children are looked at, so one list gets one search however often it is
    // installed.
    if (RechercheNom* pExistante = liste.findChild<RechercheNom*>(QLatin1String(NOM_OBJET), Qt::FindDirectChildrenOnly))
        return pExistante;
    // Owned by the list (its QObject parent), so it is destroyed with it.
    return new RechercheNom(liste);
}

RechercheNom::RechercheNom(QComboBox& liste)
    : QObject(&liste), mListe(liste), mpModele(nullptr), mpCompleteur(nullptr), mbEcriture(false)
{
    setObjectName(QLatin1String(NOM_OBJET));
    liste.setEditable(true);
    // A typed name is a search, never a new entry.
    liste.setInsertPolicy(QComboBox::NoInsert);

    // The proxy and the completer are children of this object.
    mpModele = new ModeleCleRecherche(this);
    mpModele->setSourceModel(liste.model());
    mpCompleteur = new CompleteurSansAccents(mpModele, this);
    // The list maps a chosen completion back to its own row through the
    // proxy, and makes that row current.
    liste.setCompleter(mpCompleteur);

    connect(&liste, &QComboBox::editTextChanged, this, &RechercheNom::TexteModifie);
    connect(liste.lineEdit(), &QLineEdit::editingFinished, this, &RechercheNom::SaisieTerminee);
}

QString RechercheNom::Cle(int nLigne) const
{
    return mpModele->index(nLigne, 0).data(ModeleCleRecherche::ROLE_CLE).toString();
}

int RechercheNom::EntreeNommee(const QString& sTexte) const
{
    const QString sCle = CleRecherche(sTexte);
    // An empty key, as for an empty text, matches nothing.
    if (sCle.isEmpty())
        return -1;
    int nSeule = -1;
    int nCasse = -1;
    int nNombreCasse = 0;
    int nNombre = 0;
    const QString sCasse = sTexte.toCaseFolded();
    const int nLignes = mpModele->rowCount();
    for (int nLigne = 0; nLigne < nLignes; ++nLigne)
    {
        if (Cle(nLigne) != sCle)
            continue;
        const QString sNom = mListe.itemText(nLigne);
        // An exact name wins at once. Otherwise a key shared by one entry only is taken; when
        // several share it, the one equal by case folding is taken if it alone is, else none.
        if (sNom == sTexte)
            return nLigne;
        ++nNombre;
        nSeule = nLigne;
        if (sNom.toCaseFolded() == sCasse)
        {
            ++nNombreCasse;
            nCasse = nLigne;
        }
    }
    if (nNombre == 1)
        return nSeule;
    if (nNombreCasse == 1)
        return nCasse;
    return -1;
}

int RechercheNom::SeuleEntreeContenant(const QString& sTexte) const
{
    const QString sCle = CleRecherche(sTexte);
    if (sCle.isEmpty())
        return -1;
    int nTrouvee = -1;
    const int nLignes = mpModele->rowCount();
    for (int nLigne = 0; nLigne < nLignes; ++nLigne)
    {
        // The key is matched as a substring; a second entry containing it gives -1, since the text
        // does not tell them apart.
        if (!Cle(nLigne).contains(sCle))
            continue;
        if (nTrouvee >= 0)
            return -1;
        nTrouvee = nLigne;
    }
    return nTrouvee;
}

void RechercheNom::TexteModifie(const QString& sTexte)
{
    // Ignores the field changes this object makes itself.
    if (mbEcriture)
        return;
    const int nLigne = EntreeNommee(sTexte);
    // Nothing to do when no entry is named or it is already current; this also keeps
    // setCurrentIndex from rewriting the field on every key.
    if (nLigne < 0 || nLigne == mListe.currentIndex())
        return;
    QLineEdit* pChamp = mListe.lineEdit();
    const int nCurseur = pChamp->cursorPosition();
    mbEcriture = true;
    // Writes the entry's name into the field; what was typed is put back,
    // so that typing goes on undisturbed.
    mListe.setCurrentIndex(nLigne);
    if (pChamp->text() != sTexte)
    {
        // The field's signals are blocked while the typed text and the cursor are put back.
        const QSignalBlocker blocage(pChamp);
        pChamp->setText(sTexte);
        pChamp->setCursorPosition(nCurseur);
    }
    mbEcriture = false;
}

void RechercheNom::SaisieTerminee()
{
    // Enter on an entry of the completion list: the completer chooses it
    // right after, which is the settling.
    if (mpCompleteur->popup()->isVisible())
    {
        const QAbstractItemView* pVue = mpCompleteur->popup();
        // Only a highlighted row counts; an open popup with nothing selected falls through to the
        // settling below.
        if (pVue->selectionModel() && pVue->selectionModel()->isSelected(pVue->currentIndex()))
            return;
    }
    QLineEdit* pChamp = mListe.lineEdit();
    const QString sTexte = pChamp->text();
    // Order of choice: an entry named by the text, else the only entry containing it, else the
    // current entry; with none, the field stays as typed.
    int nLigne = EntreeNommee(sTexte);
    if (nLigne < 0)
        nLigne = SeuleEntreeContenant(sTexte);
    if (nLigne < 0)
        nLigne = mListe.currentIndex();
    if (nLigne < 0)
        return;
    mbEcriture = true;
    mListe.setCurrentIndex(nLigne);
    const QString sNom = mListe.itemText(nLigne);
    // The field ends on the chosen entry's exact name, replacing a partial or differently cased
    // text.
    if (pChamp->text() != sNom)
        pChamp->setText(sNom);
    mbEcriture = false;
}
