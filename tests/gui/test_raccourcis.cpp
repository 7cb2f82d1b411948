// The keyboard of the administration window and the search in its lists,
// on a real window over a small database: each shortcut reaches what its
// button does, Suppr leaves text fields their own Suppr, Alt+letter works
// on the buttons shown, and a name found by typing is what "Ouvrir" opens.

#include "GUI/Administrations.h"
#include "GUI/DialogueFichier.h"
#include "GUI/GUIAdministration.h"
#include "GUI/Notification.h"
#include "GUI/RaccourcisAdministration.h"
#include "administration/AdministrationAnge.h"
#include "administration/IAdministration.h"
#include "common/RepertoireTemporaire.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

QString U(const char* sTexte)
{
    return QString::fromUtf8(sTexte);
}

// A box nobody expected fails the test: every notification is written down
// and the tests check there is none.
QStringList gvNotifications;

void EnregistrerNotification(QWidget*, const QString& sTitre, const QString& sTexte)
{
    gvNotifications << sTitre + " | " + sTexte;
}

// Questions are answered "Non" and written down.
QStringList gvQuestions;

QMessageBox::StandardButton RepondreNon(QWidget*, const QString&, const QString& sTexte, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton)
{
    gvQuestions << sTexte;
    return QMessageBox::No;
}

// The export asks for a file by one dialog or the other: both answer the
// same file and are counted.
QString gsFichierChoisi;
int gnDialogues = 0;

QStringList ChoisirPourExport(QWidget*, const QString&)
{
    ++gnDialogues;
    return {gsFichierChoisi};
}

QString ChoisirPourExportAEnregistrer(QWidget*, const QString&, const QString&)
{
    ++gnDialogues;
    return gsFichierChoisi;
}

template <typename Widget>
Widget* W(QWidget& fenetre, const char* sNom)
{
    Widget* pWidget = fenetre.findChild<Widget*>(QString::fromLatin1(sNom));
    if (!pWidget)
        throw std::runtime_error(std::string("widget introuvable : ") + sNom);
    return pWidget;
}

vorlance::IAdministration* Ange()
{
    return vorlance::AdministrationAnge::GetInstance();
}

std::string NomCourant(const GUIAdministration& fenetre)
{
    return fenetre.GetDossierCourant() ? fenetre.GetDossierCourant()->GetPersonnage()->GetNom() : std::string();
}

QStringList Entrees(const QComboBox& liste)
{
    QStringList entrees;
    for (int i = 0; i < liste.count(); ++i)
        entrees << liste.itemText(i);
    return entrees;
}

// Types a text key by key, as a person does; QTest::keyClicks takes only
// ASCII, and the names carry accents.
void TaperTexte(QWidget* pWidget, const QString& sTexte)
{
    for (const QChar c : sTexte)
    {
        const Qt::Key touche = c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode());
        QTest::sendKeyEvent(QTest::Press, pWidget, touche, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, pWidget, touche, QString(c), Qt::NoModifier);
    }
}

// The key goes where a person's key goes: to the widget with the focus.
void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), touche, modificateurs);
}

} // namespace

class TestRaccourcis : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listesAvecRecherche();
    void champsDeNom();
    void bulles_data();
    void bulles();
    void mnemoniques_data();
    void mnemoniques();
    void lettresDistinctesParOnglet();
    void mnemoniquesApresChangementDeLangue();
    void installationDouble();

    void enregistrer_data();
    void enregistrer();
    void nouveauDossier();
    void supprimer_data();
    void supprimer();
    void exporter_data();
    void exporter();
    void chercherUnDossier();
    void altLettre();
    void altLettreSelonLOnglet();

    void trouverPuisOuvrir();
    void partieDeNomPuisOuvrir();
    void trouverUnTalent();

private:
    // The window over the fixture, shown and active, with the search and
    // the shortcuts installed.
    bool Preparer(GUIAdministration& fenetre);
    void Focaliser(QWidget* pWidget);
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestRaccourcis::init()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    const RepertoireTemporaire& r = *mpRepertoire;
    r.EcrireLignes("BDD/Superieurs.dat", {"Gabriel;Ange", "Michel;Ange", "Tous;"});
    r.EcrireLignes("BDD/Talents.dat", {"Chant;Presence;Secondaire;;;;", "Pilotage;Agilite;Primaire;;;;",
                                       "Éloquence;Presence;Primaire;;;;", "Équitation;Agilite;Primaire;;;;"});
    r.EcrireLignes("BDD/Pouvoirs.dat", {"Aile;3;Michel;1;2;;Ange;Physique;", "Aura;2;;;1;;Ange;Mental;"});
    r.EcrireLignes("BDD/Dossiers.dat",
                   {
                       "Adam;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                       "Aurélien Vasseur;20;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                       "Zoe;20;3;0;Ange;3;Gabriel;1;8;6;4;4;6;4;5;Talents:Pilotage,2;Pouvoirs:Aile,2;Notes de Zoe",
                   });
    r.EcrireLignes("BDD/TypesGen.dat", {"Soldat;Ange;Force:2;Pilotage:1;;Gabriel;Aile"});
    r.EcrireLignes("BDD/SuperieursGen.dat", {"Gabriel;Ange;Foi:2;;;;1"});
    gvNotifications.clear();
    gvQuestions.clear();
    gsFichierChoisi.clear();
    gnDialogues = 0;
    Notifier = &EnregistrerNotification;
    Demander = &RepondreNon;
    ChoisirFichiers = &ChoisirPourExport;
    ChoisirFichierAEnregistrer = &ChoisirPourExportAEnregistrer;
}

void TestRaccourcis::cleanup()
{
    QCOMPARE(gvNotifications, QStringList());
    DetruireAdministrations();
    Notifier = &NotifierParBoite;
    Demander = &DemanderParBoite;
    ChoisirFichiers = &ChoisirFichiersParFenetre;
    ChoisirFichierAEnregistrer = &ChoisirFichierAEnregistrerParFenetre;
    mpRepertoire.reset();
}

bool TestRaccourcis::Preparer(GUIAdministration& fenetre)
{
    InstallerRechercheEtRaccourcis(fenetre);
    fenetre.SetAdministration(Ange());
    fenetre.show();
    fenetre.activateWindow();
    return QTest::qWaitForWindowActive(&fenetre);
}

void TestRaccourcis::Focaliser(QWidget* pWidget)
{
    // A widget of a tab gets the focus only once its tab is shown.
    QTabWidget* pOnglets = pWidget->window()->findChild<QTabWidget*>("PersonnageWidget");
    for (int i = 0; pOnglets && i < pOnglets->count(); ++i)
        if (pOnglets->widget(i)->isAncestorOf(pWidget))
            pOnglets->setCurrentIndex(i);
    pWidget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(pWidget->hasFocus());
}

// ---------------------------------------------------------------------------
// What is installed

void TestRaccourcis::listesAvecRecherche()
{
    GUIAdministration fenetre;
    InstallerRechercheEtRaccourcis(fenetre);
    for (const char* sNom : {"comboBoxDossiers", "comboBoxListeTalents", "comboBoxListePouvoirs"})
    {
        QComboBox* pListe = W<QComboBox>(fenetre, sNom);
        QVERIFY2(pListe->isEditable(), sNom);
        QCOMPARE(pListe->insertPolicy(), QComboBox::NoInsert);
        QVERIFY2(pListe->completer(), sNom);
        QCOMPARE(pListe->completer()->filterMode(), Qt::MatchContains);
    }
    // The lists that are only a choice stay as they are.
    QVERIFY(!W<QComboBox>(fenetre, "comboBoxSuperieurs")->isEditable());
    QVERIFY(!W<QComboBox>(fenetre, "comboBoxGenType")->isEditable());

    // Filled by the administration, then searched.
    fenetre.SetAdministration(Ange());
    QComboBox* pDossiers = W<QComboBox>(fenetre, "comboBoxDossiers");
    QCOMPARE(Entrees(*pDossiers), QStringList({"Adam", U("Aurélien Vasseur"), "Zoe"}));
    pDossiers->completer()->setCompletionPrefix("ELIE");
    QCOMPARE(pDossiers->completer()->completionModel()->rowCount(), 1);
    QCOMPARE(pDossiers->completer()->completionModel()->index(0, 0).data().toString(), U("Aurélien Vasseur"));
}

void TestRaccourcis::champsDeNom()
{
    GUIAdministration fenetre;
    InstallerRechercheEtRaccourcis(fenetre);
    QCOMPARE(W<QLineEdit>(fenetre, "lineEditNouveauNom")->placeholderText(), QString("Nom du nouveau dossier"));
    QCOMPARE(W<QLineEdit>(fenetre, "lineEditGenNom")->placeholderText(), U("Nom du personnage à tirer"));
}

void TestRaccourcis::bulles_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("bulle");

    QTest::newRow("enregistrer") << "ButtonExport" << "Enregistrer les dossiers (Ctrl+S)";
    QTest::newRow("exporter") << "pushButton" << "Exporter la fiche (Ctrl+E)";
    QTest::newRow("nouveau") << "ButtonCreateDossier" << U("Créer un dossier de ce nom (Ctrl+N, puis Entrée)");
    QTest::newRow("supprimer") << "ButtonSupprimerDossier" << "Supprimer le dossier choisi dans la liste (Suppr)";
    QTest::newRow("nom du nouveau dossier")
        << "lineEditNouveauNom" << U("Nom du nouveau dossier (Ctrl+N ; Entrée pour le créer)");
    QTest::newRow("nom a tirer") << "lineEditGenNom" << U("Nom du personnage à tirer");
    QTest::newRow("dossiers") << "comboBoxDossiers" << "Tapez une partie du nom pour trouver un dossier (Ctrl+F)";
    QTest::newRow("talents") << "comboBoxListeTalents" << "Tapez une partie du nom pour trouver un talent";
    QTest::newRow("pouvoirs") << "comboBoxListePouvoirs" << "Tapez une partie du nom pour trouver un pouvoir";
}

void TestRaccourcis::bulles()
{
    QFETCH(QString, widget);
    QFETCH(QString, bulle);

    GUIAdministration fenetre;
    InstallerRechercheEtRaccourcis(fenetre);
    QCOMPARE(W<QWidget>(fenetre, qPrintable(widget))->toolTip(), bulle);
}

void TestRaccourcis::mnemoniques_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("texte");

    QTest::newRow("ouvrir") << "ButtonOuvrirDossier" << "&Ouvrir";
    QTest::newRow("supprimer le dossier") << "ButtonSupprimerDossier" << "&Supprimer";
    QTest::newRow("nouveau") << "ButtonCreateDossier" << "&Nouveau";
    QTest::newRow("enregistrer") << "ButtonExport" << "&Enregistrer les dossiers";
    QTest::newRow("generation") << "ButtonGen" << "&Generation Aleatoire";
    QTest::newRow("exporter") << "pushButton" << "E&xporter la fiche";
    QTest::newRow("ajouter un talent") << "ButtonAjouterTalent" << "&Ajouter";
    QTest::newRow("augmenter un talent") << "ButtonAugmenterTalent" << "A&ugmenter";
    QTest::newRow("diminuer un talent") << "ButtonDiminuerTalent" << "&Diminuer";
    QTest::newRow("enlever un talent") << "ButtonEnleverTalent" << "Supp&rimer";
    QTest::newRow("ajouter un pouvoir") << "ButtonAjouterPouvoir" << "&Ajouter";
    QTest::newRow("augmenter un pouvoir") << "ButtonAugmenterPouvoir" << "A&ugmenter";
    QTest::newRow("diminuer un pouvoir") << "ButtonDiminuerPouvoir" << "&Diminuer";
    QTest::newRow("enlever un pouvoir") << "ButtonEnleverPouvoir" << "Supp&rimer";
}

// The letter is marked in the button's own text, nothing else changes.
void TestRaccourcis::mnemoniques()
{
    QFETCH(QString, bouton);
    QFETCH(QString, texte);

    // The window installs them itself; a second installation changes nothing.
    GUIAdministration fenetre;
    QAbstractButton* pBouton = W<QAbstractButton>(fenetre, qPrintable(bouton));
    QCOMPARE(pBouton->text(), texte);
    InstallerRechercheEtRaccourcis(fenetre);
    QCOMPARE(pBouton->text(), texte);
}

// No two buttons shown together answer the same Alt+letter: the header's
// buttons and those of any one tab.
void TestRaccourcis::lettresDistinctesParOnglet()
{
    GUIAdministration fenetre;
    InstallerRechercheEtRaccourcis(fenetre);
    QTabWidget* pOnglets = W<QTabWidget>(fenetre, "PersonnageWidget");

    auto lettre = [](const QAbstractButton* pBouton) {
        const int nPosition = pBouton->text().indexOf('&');
        return nPosition < 0 ? QChar() : pBouton->text().at(nPosition + 1).toUpper();
    };
    QStringList entete;
    for (QAbstractButton* pBouton : fenetre.findChildren<QAbstractButton*>())
        if (!pOnglets->isAncestorOf(pBouton) && !lettre(pBouton).isNull())
            entete << lettre(pBouton);
    QCOMPARE(entete.size(), 5);

    for (int i = 0; i < pOnglets->count(); ++i)
    {
        QStringList lettres = entete;
        for (QAbstractButton* pBouton : pOnglets->widget(i)->findChildren<QAbstractButton*>())
            if (!lettre(pBouton).isNull())
                lettres << lettre(pBouton);
        QStringList distinctes = lettres;
        distinctes.removeDuplicates();
        QVERIFY2(distinctes.size() == lettres.size(), qPrintable(pOnglets->tabText(i) + " : " + lettres.join(' ')));
    }
}

// A change of language writes the form's texts again: the marks come back.
void TestRaccourcis::mnemoniquesApresChangementDeLangue()
{
    GUIAdministration fenetre;
    InstallerRechercheEtRaccourcis(fenetre);
    fenetre.SetAdministration(Ange());
    QEvent changement(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&fenetre, &changement);

    QCOMPARE(W<QPushButton>(fenetre, "ButtonOuvrirDossier")->text(), QString("&Ouvrir"));
    QCOMPARE(W<QPushButton>(fenetre, "ButtonEnleverPouvoir")->text(), QString("Supp&rimer"));
    QCOMPARE(W<QPushButton>(fenetre, "pushButton")->text(), QString("E&xporter la fiche"));
    QCOMPARE(W<QLineEdit>(fenetre, "lineEditNouveauNom")->placeholderText(), QString("Nom du nouveau dossier"));
}

// Installed twice, the window has each shortcut once: a key bound twice
// would be ambiguous and do nothing.
void TestRaccourcis::installationDouble()
{
    GUIAdministration fenetre;
    InstallerRechercheEtRaccourcis(fenetre);
    const int nRaccourcis = fenetre.findChildren<QShortcut*>().size();
    InstallerRechercheEtRaccourcis(fenetre);
    QCOMPARE(fenetre.findChildren<QShortcut*>().size(), nRaccourcis);
    QCOMPARE(W<QPushButton>(fenetre, "ButtonOuvrirDossier")->text(), QString("&Ouvrir"));

    fenetre.SetAdministration(Ange());
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    QSignalSpy clics(W<QPushButton>(fenetre, "ButtonExport"), &QAbstractButton::clicked);
    Focaliser(W<QPushButton>(fenetre, "ButtonOuvrirDossier"));
    Touche(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(clics.count(), 1);
}

// ---------------------------------------------------------------------------
// Each shortcut

void TestRaccourcis::enregistrer_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("dans les notes") << "TextEditNotes";
    QTest::newRow("dans la liste des dossiers") << "comboBoxDossiers";
    QTest::newRow("dans le nom du nouveau dossier") << "lineEditNouveauNom";
    QTest::newRow("dans les PA") << "SpinBoxPA";
    QTest::newRow("sur un bouton") << "ButtonOuvrirDossier";
}

void TestRaccourcis::enregistrer()
{
    QFETCH(QString, focus);

    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    Ange()->GetDossier("Adam")->AugmenterPA(32);
    QVERIFY(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("Adam;42;") == std::string::npos);

    Focaliser(W<QWidget>(fenetre, qPrintable(focus)));
    Touche(Qt::Key_S, Qt::ControlModifier);

    QVERIFY(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("Adam;42;") != std::string::npos);
    QVERIFY(!Ange()->ModificationsNonEnregistrees());
}

// Ctrl+N goes to the new dossier's name; Enter there creates the dossier,
// which is then shown.
void TestRaccourcis::nouveauDossier()
{
    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    QLineEdit* pNom = W<QLineEdit>(fenetre, "lineEditNouveauNom");
    pNom->setText("ancien");
    Focaliser(W<QPlainTextEdit>(fenetre, "TextEditNotes"));

    Touche(Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(pNom->hasFocus());
    // The old name is selected: typing replaces it.
    QCOMPARE(pNom->selectedText(), QString("ancien"));
    TaperTexte(pNom, U("Bérénice"));
    QVERIFY(!Ange()->GetDossier(U("Bérénice").toStdString()));
    QTest::keyClick(pNom, Qt::Key_Return);

    QVERIFY(Ange()->GetDossier(U("Bérénice").toStdString()));
    QCOMPARE(NomCourant(fenetre), U("Bérénice").toStdString());
    QVERIFY(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")).contains(U("Bérénice")));
}

void TestRaccourcis::supprimer_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("clic");

    QTest::newRow("sur le bouton Ouvrir") << "ButtonOuvrirDossier" << true;
    QTest::newRow("sur la liste des superieurs") << "comboBoxSuperieurs" << true;
    QTest::newRow("sur une case") << "checkBoxNoLimit" << true;
    QTest::newRow("dans la liste des dossiers") << "comboBoxDossiers" << false;
    QTest::newRow("dans le nom du nouveau dossier") << "lineEditNouveauNom" << false;
    QTest::newRow("dans le nom a tirer") << "lineEditGenNom" << false;
    QTest::newRow("dans les notes") << "TextEditNotes" << false;
    QTest::newRow("dans les PA") << "SpinBoxPA" << false;
    QTest::newRow("dans la liste des talents") << "comboBoxListeTalents" << false;
    QTest::newRow("dans la table des talents") << "tableTalents" << false;
}

// Suppr clicks "Supprimer" of the dossier list, which asks before deleting;
// where Suppr deletes a character, it still does, and nothing else.
void TestRaccourcis::supprimer()
{
    QFETCH(QString, focus);
    QFETCH(bool, clic);

    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    W<QComboBox>(fenetre, "comboBoxDossiers")->setEditText("Zoe");
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QCOMPARE(NomCourant(fenetre), std::string("Zoe"));
    W<QLineEdit>(fenetre, "lineEditNouveauNom")->setText("Nouveau");
    W<QLineEdit>(fenetre, "lineEditGenNom")->setText("Nouveau");
    QSignalSpy clics(W<QPushButton>(fenetre, "ButtonSupprimerDossier"), &QAbstractButton::clicked);

    QWidget* pCible = W<QWidget>(fenetre, qPrintable(focus));
    Focaliser(pCible);
    // Text fields: the cursor at the start, Suppr takes the first character.
    QComboBox* pListe = qobject_cast<QComboBox*>(pCible);
    QLineEdit* pLigne = pListe ? pListe->lineEdit() : qobject_cast<QLineEdit*>(pCible);
    QPlainTextEdit* pNotes = qobject_cast<QPlainTextEdit*>(pCible);
    QString sAvant;
    if (pLigne)
    {
        pLigne->setCursorPosition(0);
        sAvant = pLigne->text();
    }
    if (pNotes)
    {
        pNotes->moveCursor(QTextCursor::Start);
        sAvant = pNotes->toPlainText();
    }
    Touche(Qt::Key_Delete);

    QCOMPARE(clics.count(), clic ? 1 : 0);
    if (!clic)
    {
        QCOMPARE(gvQuestions, QStringList());
        QVERIFY(Ange()->GetDossier("Zoe"));
        if (pLigne || pNotes)
        {
            QVERIFY(!sAvant.isEmpty());
            QCOMPARE(pLigne ? pLigne->text() : pNotes->toPlainText(), sAvant.mid(1));
        }
        return;
    }
    // The click goes where a click on the button goes: the question names
    // the dossier, and the "Non" answer keeps it.
    QCOMPARE(gvQuestions.size(), 1);
    QVERIFY(gvQuestions.first().contains("Zoe"));
    QVERIFY(Ange()->GetDossier("Zoe"));
}

void TestRaccourcis::exporter_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("table d'un autre onglet") << "tablePouvoirs";
    QTest::newRow("bouton") << "ButtonOuvrirDossier";
    QTest::newRow("notes") << "TextEditNotes";
    QTest::newRow("nom du nouveau dossier") << "lineEditNouveauNom";
}

// Ctrl+E exports the sheet of the dossier shown, from any tab. In a text
// field of a desktop where Ctrl+E goes to the end of the line, the field
// keeps its key.
void TestRaccourcis::exporter()
{
    QFETCH(QString, focus);

    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    W<QComboBox>(fenetre, "comboBoxDossiers")->setEditText("Zoe");
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    W<QLineEdit>(fenetre, "lineEditNouveauNom")->setText("Nouveau");
    gsFichierChoisi = QString::fromStdString(mpRepertoire->Chemin() + "/fiche.txt");
    QWidget* pCible = W<QWidget>(fenetre, qPrintable(focus));
    Focaliser(pCible);
    const bool bTexte = qobject_cast<QLineEdit*>(pCible) || qobject_cast<QPlainTextEdit*>(pCible);
    const bool bFinDeLigne =
        QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(QKeySequence(Qt::CTRL | Qt::Key_E));

    Touche(Qt::Key_E, Qt::ControlModifier);

    if (bTexte && bFinDeLigne)
    {
        QCOMPARE(gnDialogues, 0);
        QVERIFY(!mpRepertoire->Existe("fiche.txt"));
        return;
    }
    QCOMPARE(gnDialogues, 1);
    const std::string sFiche = mpRepertoire->LireFichier("fiche.txt");
    QVERIFY(sFiche.rfind("Fiche de Personnage TALMOR", 0) == 0);
    QVERIFY(sFiche.find("Pilotage") != std::string::npos);
}

// Ctrl+F goes to the dossier list, its text selected: typing starts a search.
void TestRaccourcis::chercherUnDossier()
{
    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    QComboBox* pDossiers = W<QComboBox>(fenetre, "comboBoxDossiers");
    Focaliser(W<QPlainTextEdit>(fenetre, "TextEditNotes"));

    Touche(Qt::Key_F, Qt::ControlModifier);

    QTRY_VERIFY(pDossiers->hasFocus());
    QCOMPARE(pDossiers->lineEdit()->selectedText(), QString("Adam"));
    Touche(Qt::Key_V);
    QCOMPARE(pDossiers->lineEdit()->text(), QString("v"));
    QTRY_VERIFY(pDossiers->completer()->popup()->isVisible());
    QCOMPARE(pDossiers->completer()->completionModel()->index(0, 0).data().toString(), U("Aurélien Vasseur"));
}

// Alt+O opens the dossier named in the list.
void TestRaccourcis::altLettre()
{
    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    QComboBox* pDossiers = W<QComboBox>(fenetre, "comboBoxDossiers");
    Focaliser(pDossiers);
    pDossiers->lineEdit()->selectAll();
    QTest::keyClicks(pDossiers->lineEdit(), "aurelien vasseur");
    QVERIFY(!fenetre.GetDossierCourant());

    Touche(Qt::Key_O, Qt::AltModifier);

    QTRY_COMPARE(NomCourant(fenetre), U("Aurélien Vasseur").toStdString());
}

// Alt+A adds from the tab shown: the talent on the talents tab, the power on
// the powers tab; the hidden tab's button does nothing.
void TestRaccourcis::altLettreSelonLOnglet()
{
    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    W<QComboBox>(fenetre, "comboBoxDossiers")->setEditText("Adam");
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QSignalSpy talents(W<QPushButton>(fenetre, "ButtonAjouterTalent"), &QAbstractButton::clicked);
    QSignalSpy pouvoirs(W<QPushButton>(fenetre, "ButtonAjouterPouvoir"), &QAbstractButton::clicked);
    const vorlance::IPersonnage* pAdam = Ange()->GetDossier("Adam")->GetPersonnage();

    Focaliser(W<QTableView>(fenetre, "tableTalents"));
    Touche(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(talents.count(), 1);
    QCOMPARE(pouvoirs.count(), 0);
    QCOMPARE(pAdam->GetTalents().size(), std::size_t(1));

    Focaliser(W<QTableView>(fenetre, "tablePouvoirs"));
    Touche(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(pouvoirs.count(), 1);
    QCOMPARE(talents.count(), 1);
    QCOMPARE(pAdam->GetPouvoirs().size(), std::size_t(1));
}

// ---------------------------------------------------------------------------
// Finding a name, then acting

// Choosing a name found by a part of it shows nothing by itself; "Ouvrir"
// then opens it.
void TestRaccourcis::trouverPuisOuvrir()
{
    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    QComboBox* pDossiers = W<QComboBox>(fenetre, "comboBoxDossiers");
    Focaliser(pDossiers);
    pDossiers->lineEdit()->selectAll();
    TaperTexte(pDossiers->lineEdit(), U("ÉLIE"));
    QAbstractItemView* pPropositions = pDossiers->completer()->popup();
    QTRY_VERIFY(pPropositions->isVisible());
    QTest::keyClick(pPropositions, Qt::Key_Down);
    QTest::keyClick(pPropositions, Qt::Key_Return);

    QCOMPARE(pDossiers->lineEdit()->text(), U("Aurélien Vasseur"));
    QVERIFY(!fenetre.GetDossierCourant());
    QCOMPARE(Entrees(*pDossiers), QStringList({"Adam", U("Aurélien Vasseur"), "Zoe"}));

    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QCOMPARE(NomCourant(fenetre), U("Aurélien Vasseur").toStdString());
}

// A part of several names, then Enter: the field goes back to the entry
// that was current, which is what "Ouvrir" opens; an unknown name is never
// opened nor added.
void TestRaccourcis::partieDeNomPuisOuvrir()
{
    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    QComboBox* pDossiers = W<QComboBox>(fenetre, "comboBoxDossiers");
    pDossiers->setCurrentIndex(2);
    Focaliser(pDossiers);
    pDossiers->lineEdit()->selectAll();
    QTest::keyClicks(pDossiers->lineEdit(), "a");
    if (pDossiers->completer()->popup()->isVisible())
        QTest::keyClick(pDossiers->completer()->popup(), Qt::Key_Escape);
    QTRY_VERIFY(!pDossiers->completer()->popup()->isVisible());
    QTest::keyClick(pDossiers->lineEdit(), Qt::Key_Return);
    QCOMPARE(pDossiers->lineEdit()->text(), QString("Zoe"));
    QVERIFY(!fenetre.GetDossierCourant());

    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QCOMPARE(NomCourant(fenetre), std::string("Zoe"));

    pDossiers->setEditText("Inconnu");
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QCOMPARE(NomCourant(fenetre), std::string("Zoe"));
    QCOMPARE(Entrees(*pDossiers), QStringList({"Adam", U("Aurélien Vasseur"), "Zoe"}));
}

// The talent catalogue is searched the same way, and "Ajouter" adds the
// talent found.
void TestRaccourcis::trouverUnTalent()
{
    GUIAdministration fenetre;
    QVERIFY(Preparer(fenetre));
    W<QComboBox>(fenetre, "comboBoxDossiers")->setEditText("Adam");
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QComboBox* pTalents = W<QComboBox>(fenetre, "comboBoxListeTalents");
    Focaliser(pTalents);
    pTalents->lineEdit()->selectAll();
    QTest::keyClicks(pTalents->lineEdit(), "quit");
    QAbstractItemView* pPropositions = pTalents->completer()->popup();
    QTRY_VERIFY(pPropositions->isVisible());
    QCOMPARE(pPropositions->model()->rowCount(), 1);
    QTest::keyClick(pPropositions, Qt::Key_Down);
    QTest::keyClick(pPropositions, Qt::Key_Return);
    QCOMPARE(pTalents->currentText(), U("Équitation"));

    W<QPushButton>(fenetre, "ButtonAjouterTalent")->click();
    const auto& talents = Ange()->GetDossier("Adam")->GetPersonnage()->GetTalents();
    QCOMPARE(talents.size(), std::size_t(1));
    QCOMPARE(talents.begin()->first, U("Équitation").toStdString());
}

QTEST_MAIN(TestRaccourcis)
#include "test_raccourcis.moc"
