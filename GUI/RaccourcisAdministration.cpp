/*
 * Wires the administration window's keyboard. It looks up child widgets by object name and
 * installs name search on three lists, window-wide shortcuts that click buttons or move focus, Alt
 * mnemonics, and placeholder and tooltip texts. A dynamic property on the window marks it as done,
 * so a second call returns at once. Each step checks its widget first, so a form lacking some of
 * them still gets the rest.
 */
#include "GUI/RaccourcisAdministration.h"

#include "GUI/MnemoniqueBouton.h"
#include "GUI/RechercheNom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

namespace
{

// Set on the window once it is equipped; read back as false while never set.
const char* const PROPRIETE_INSTALLEE = "talmorRaccourcisInstalles";

template <typename Widget>
Widget* Trouver(QWidget& fenetre, const char* sNom)
{
    // Searches every descendant by object name; null when none has that name and type.
    return fenetre.findChild<Widget*>(QLatin1String(sNom));
}

// Where Suppr belongs to the widget: text being typed, or the rows of a table.
bool SupprAUnSensLocal(const QWidget* pWidget, const QWidget& fenetre)
{
    // Walks up from the focused widget to the window, so a field nested in a frame or a table's
    // cell editor still counts; stopping at the window keeps its own parents out.
    for (; pWidget && pWidget != &fenetre; pWidget = pWidget->parentWidget())
    {
        if (qobject_cast<const QLineEdit*>(pWidget) || qobject_cast<const QTextEdit*>(pWidget)
            || qobject_cast<const QPlainTextEdit*>(pWidget) || qobject_cast<const QAbstractSpinBox*>(pWidget)
            || qobject_cast<const QAbstractItemView*>(pWidget))
            return true;
        // A combo box counts only when editable: in a plain list Suppr has nothing to delete.
        if (const QComboBox* pListe = qobject_cast<const QComboBox*>(pWidget))
            if (pListe->isEditable())
                return true;
    }
    return false;
}

void Cliquer(QAbstractButton* pBouton)
{
    // Going through click() fires the same slots as the mouse, and a disabled button swallows the
    // key.
    if (pBouton && pBouton->isEnabled())
        pBouton->click();
}

QShortcut* Raccourci(QWidget& fenetre, const QKeySequence& touches)
{
    QShortcut* pRaccourci = new QShortcut(touches, &fenetre);
    // Active only while this window has focus, so two open windows do not answer each other's
    // keys.
    pRaccourci->setContext(Qt::WindowShortcut);
    // Held down, a key would save, ask or export again and again.
    pRaccourci->setAutoRepeat(false);
    return pRaccourci;
}

void RaccourciClic(QWidget& fenetre, const QKeySequence& touches, QAbstractButton* pBouton)
{
    // A missing button gets no shortcut at all.
    if (!pBouton)
        return;
    // The button is the context object: if it is destroyed, the connection goes with it.
    QObject::connect(Raccourci(fenetre, touches), &QShortcut::activated, pBouton, [pBouton]() { Cliquer(pBouton); });
}

void BulleSiVide(QWidget* pWidget, const char* sTexte)
{
    // A tooltip already set, for example in the form, is kept.
    if (pWidget && pWidget->toolTip().isEmpty())
        pWidget->setToolTip(QString::fromUtf8(sTexte));
}

} // namespace

void InstallerRechercheEtRaccourcis(QWidget& fenetre)
{
    if (fenetre.property(PROPRIETE_INSTALLEE).toBool())
        return;
    fenetre.setProperty(PROPRIETE_INSTALLEE, true);

    QComboBox* pDossiers = Trouver<QComboBox>(fenetre, "comboBoxDossiers");
    // The dossier list and the talent and power catalogues get the search; RechercheNom::Installer
    // returns the existing search on a list already equipped.
    for (QComboBox* pListe :
         {pDossiers, Trouver<QComboBox>(fenetre, "comboBoxListeTalents"), Trouver<QComboBox>(fenetre, "comboBoxListePouvoirs")})
        if (pListe)
            RechercheNom::Installer(*pListe);

    QPushButton* pEnregistrer = Trouver<QPushButton>(fenetre, "ButtonExport");
    QPushButton* pExporter = Trouver<QPushButton>(fenetre, "pushButton");
    QPushButton* pImprimer = Trouver<QPushButton>(fenetre, "pushButtonImprimer");
    QPushButton* pNouveau = Trouver<QPushButton>(fenetre, "ButtonCreateDossier");
    QPushButton* pSupprimer = Trouver<QPushButton>(fenetre, "ButtonSupprimerDossier");
    QLineEdit* pNouveauNom = Trouver<QLineEdit>(fenetre, "lineEditNouveauNom");
    QLineEdit* pNomTire = Trouver<QLineEdit>(fenetre, "lineEditGenNom");

    RaccourciClic(fenetre, QKeySequence(Qt::CTRL | Qt::Key_S), pEnregistrer);
    RaccourciClic(fenetre, QKeySequence(Qt::CTRL | Qt::Key_E), pExporter);
    RaccourciClic(fenetre, QKeySequence(Qt::CTRL | Qt::Key_P), pImprimer);

    if (pNouveauNom)
    {
        // Ctrl+N only moves to the name field and selects its text; creation waits for Enter,
        // which clicks Nouveau.
        QObject::connect(Raccourci(fenetre, QKeySequence(Qt::CTRL | Qt::Key_N)), &QShortcut::activated, pNouveauNom,
                         [pNouveauNom]() {
                             pNouveauNom->setFocus(Qt::ShortcutFocusReason);
                             pNouveauNom->selectAll();
                         });
        if (pNouveau)
            QObject::connect(pNouveauNom, &QLineEdit::returnPressed, pNouveau, [pNouveau]() { Cliquer(pNouveau); });
        pNouveauNom->setPlaceholderText(QStringLiteral("Nom du nouveau dossier"));
    }
    if (pNomTire)
        pNomTire->setPlaceholderText(QString::fromUtf8("Nom du personnage à tirer"));

    if (pDossiers)
        QObject::connect(Raccourci(fenetre, QKeySequence(Qt::CTRL | Qt::Key_F)), &QShortcut::activated, pDossiers,
                         [pDossiers]() {
                             pDossiers->setFocus(Qt::ShortcutFocusReason);
                             if (pDossiers->lineEdit())
                                 pDossiers->lineEdit()->selectAll();
                         });

    if (pSupprimer)
    {
        QWidget* pFenetre = &fenetre;
        QObject::connect(Raccourci(fenetre, QKeySequence(Qt::Key_Delete)), &QShortcut::activated, pSupprimer,
                         [pSupprimer, pFenetre]() {
                             // Decided at each press from the widget with focus: in a text field
                             // or a table the key is left to it, elsewhere Supprimer is clicked,
                             // which asks before erasing.
                             if (!SupprAUnSensLocal(QApplication::focusWidget(), *pFenetre))
                                 Cliquer(pSupprimer);
                         });
    }

    // The header's buttons are always shown: their letters are kept out of
    // every tab. The tabs, shown one at a time, may share letters.
    const struct
    {
        const char* sBouton;
        char cLettre;
    } mnemoniques[] = {
        {"ButtonOuvrirDossier", 'O'},    {"ButtonSupprimerDossier", 'S'}, {"ButtonCreateDossier", 'N'},
        {"ButtonExport", 'E'},           {"ButtonGen", 'G'},              {"pushButton", 'X'},
        {"ButtonAjouterTalent", 'A'},    {"ButtonAugmenterTalent", 'U'},  {"ButtonDiminuerTalent", 'D'},
        {"ButtonEnleverTalent", 'R'},    {"ButtonAjouterPouvoir", 'A'},   {"ButtonAugmenterPouvoir", 'U'},
        {"ButtonDiminuerPouvoir", 'D'},  {"ButtonEnleverPouvoir", 'R'},  {"pushButtonImprimer", 'I'},
    };
    // Buttons absent from the window are skipped; MnemoniqueBouton installs each letter.
    for (const auto& mnemonique : mnemoniques)
        if (QAbstractButton* pBouton = Trouver<QAbstractButton>(fenetre, mnemonique.sBouton))
            MnemoniqueBouton::Installer(*pBouton, QLatin1Char(mnemonique.cLettre));

    // Tooltips come last and only where the form left none, naming the keys installed above.
    BulleSiVide(pEnregistrer, "Enregistrer les dossiers (Ctrl+S)");
    BulleSiVide(pExporter, "Exporter la fiche (Ctrl+E)");
    BulleSiVide(pImprimer, "Imprimer la fiche ou l'enregistrer en PDF (Ctrl+P)");
    BulleSiVide(pNouveau, "Créer un dossier de ce nom (Ctrl+N, puis Entrée)");
    BulleSiVide(pSupprimer, "Supprimer le dossier choisi dans la liste (Suppr)");
    // The fields are narrower than their placeholders: the whole text shows
    // on hovering.
    BulleSiVide(pNouveauNom, "Nom du nouveau dossier (Ctrl+N ; Entrée pour le créer)");
    BulleSiVide(pNomTire, "Nom du personnage à tirer");
    BulleSiVide(pDossiers, "Tapez une partie du nom pour trouver un dossier (Ctrl+F)");
    BulleSiVide(Trouver<QComboBox>(fenetre, "comboBoxListeTalents"), "Tapez une partie du nom pour trouver un talent");
    BulleSiVide(Trouver<QComboBox>(fenetre, "comboBoxListePouvoirs"), "Tapez une partie du nom pour trouver un pouvoir");
}
