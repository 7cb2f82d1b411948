// The chooser: its form, the administration each entry opens, the error box
// of its slots, the database editor it replaces, and the destruction of the
// administrations at exit.

#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/GUIAdministration.h"
#include "GUI/GestionErreurs.h"
#include "GUI/Notification.h"
#include "GUI/guibdd.h"
#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "administration/AdministrationPsi.h"
#include "administration/AdministrationViking.h"
#include "common/RepertoireTemporaire.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

// Lets a pointer to one of the argument-less singleton getters below travel as a column of QTest
// data; Q_DECLARE_METATYPE is what allows QTest::addColumn<Accesseur> in ouvrir_data.
typedef vorlance::IAdministration* (*Accesseur)();
Q_DECLARE_METATYPE(Accesseur)

namespace
{

// One call of the replaced Notifier, kept whole so that tests can check the parent widget and the
// title as well as the text.
struct Notification
{
    QWidget* pParent;
    QString sTitre;
    QString sTexte;
};

// Boxes shown since the last cleanup, in order; a test that expects no box checks that this is
// empty.
std::vector<Notification> gvNotifications;

// Put in place of Notifier for the whole test case; it records the box instead of showing a modal
// one, so no test waits on a person.
void EnregistrerNotification(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    gvNotifications.push_back({pParent, sTitre, sTexte});
}

// Top-level widgets whose class is Fenetre or derives from it, in the order topLevelWidgets gives;
// empty when there are none, since qobject_cast yields null for any other class.
template <typename Fenetre>
QList<Fenetre*> FenetresDe()
{
    QList<Fenetre*> fenetres;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (Fenetre* pFenetre = qobject_cast<Fenetre*>(pWidget))
            fenetres.append(pFenetre);
    return fenetres;
}

// The administration window a chooser made: the only one alive in these tests.
GUIAdministration* FenetreAdministration()
{
    // Zero windows and more than one both give nullptr, so a window left over from an earlier test
    // makes the calling check fail instead of picking one at random.
    QList<GUIAdministration*> fenetres = FenetresDe<GUIAdministration>();
    return fenetres.size() == 1 ? fenetres.front() : nullptr;
}

// Kinds of failure the chooser's handler must tell apart.
enum class Panne
{
    // The default: the override then falls through to the real lookup.
    Aucune,
    Logique,
    Execution,
    Autre
};

// A chooser whose administration lookup fails the way the test asks.
class ChooseAdminDefaillant : public ChooseAdmin
{
public:
    // Public so that a test can change the failure between two calls of Open on the same chooser.
    Panne mePanne = Panne::Aucune;

protected:
    // Throws before the base lookup runs, so a failing call obtains no administration and the
    // window stays empty.
    vorlance::IAdministration* AdministrationChoisie(int nIndex) override
    {
        switch (mePanne)
        {
        case Panne::Logique:
            throw std::logic_error("Ce dossier existe deja");
        case Panne::Execution:
            throw std::runtime_error("Base illisible : Pouvoirs.dat é");
        case Panne::Autre:
            // An int, not derived from std::exception, so only a catch-all handler can catch it;
            // the tests expect the fixed text "Unkown Error" for it.
            throw 42;
        case Panne::Aucune:
            break;
        }
        return ChooseAdmin::AdministrationChoisie(nIndex);
    }
};

// One getter per faction, in the order of the chooser's list: 0 for Demon through 5 for Monstre.
vorlance::IAdministration* Demon() { return vorlance::AdministrationDemon::GetInstance(); }
vorlance::IAdministration* Ange() { return vorlance::AdministrationAnge::GetInstance(); }
vorlance::IAdministration* Psi() { return vorlance::AdministrationPsi::GetInstance(); }
vorlance::IAdministration* Viking() { return vorlance::AdministrationViking::GetInstance(); }
vorlance::IAdministration* Grec() { return vorlance::AdministrationGrec::GetInstance(); }
vorlance::IAdministration* Monstre() { return vorlance::AdministrationMonstre::GetInstance(); }

} // namespace

// Needed for Panne to be used as a column type in the erreurDansOpen and gestionErreurs data.
Q_DECLARE_METATYPE(Panne)

class TestChooseAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void formulaire_data();
    void formulaire();
    void ordreDesWidgets();
    void demarrage();
    void changementDeLangue();
    void imageDeFond();
    void imageDeFondAbsente();

    void ouvrir_data();
    void ouvrir();
    void ouvrirDeuxFoisLaMemeInstance();
    void administrationDuChoixHorsListe_data();
    void administrationDuChoixHorsListe();
    void ouvrirSansEntree();

    void erreurDansOpen_data();
    void erreurDansOpen();
    void gestionErreurs_data();
    void gestionErreurs();

    void modifierBDDDonneUnEditeurNeuf();
    void quitter();
    void detruireAdministrations();

private:
    // Removed in cleanupTestCase, after Notifier is restored.
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
    // The Notifier in place before the test case, restored at its end.
    FonctionNotification mpNotifierAvant = nullptr;
};

void TestChooseAdmin::initTestCase()
{
    // Nearly empty databases: nothing of the shipped data is read or
    // written. One talent and one power, so that opening a faction finds its
    // catalogues and has nothing to warn about.
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    // The chooser tests read no dossier file, so only the talent and power catalogues are written.
    mpRepertoire->EcrireLignes("BDD/Talents.dat", {"Pilotage;Agilite;Primaire;;;;"});
    mpRepertoire->EcrireLignes("BDD/Pouvoirs.dat", {"Aile;3;;;0;;Ange;Physique;"});
    // The background images are copied from the project data so that imageDeFond finds its
    // texture; without this the chooser keeps a plain background.
    fs::copy(fs::path(TALMOR_DONNEES) / "images", fs::path(mpRepertoire->Chemin()) / "images",
             fs::copy_options::recursive);
    mpNotifierAvant = Notifier;
    Notifier = &EnregistrerNotification;
}

// QtTest runs this after each test function: it empties the recorded boxes, and it destroys the
// singletons so that the next test gets fresh instances (detruireAdministrations checks this
// through NoLimit).
void TestChooseAdmin::cleanup()
{
    gvNotifications.clear();
    DetruireAdministrations();
}

void TestChooseAdmin::cleanupTestCase()
{
    // Restored before the directory goes, so later code shows real boxes again.
    Notifier = mpNotifierAvant;
    mpRepertoire.reset();
}

void TestChooseAdmin::formulaire_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("texte");

    // Geometry is in pixels relative to the chooser, as x, y, width, height.
    QTest::newRow("pushButton") << "pushButton" << "QPushButton" << QRect(90, 10, 75, 23) << "Ouvrir";
    // A combo box is not a QAbstractButton, so its empty text is never compared.
    QTest::newRow("comboBox") << "comboBox" << "QComboBox" << QRect(20, 40, 221, 22) << QString();
    QTest::newRow("ButtonBDD") << "ButtonBDD" << "QPushButton" << QRect(20, 360, 221, 23)
                               << QString::fromUtf8("Modification des bases de données");
    QTest::newRow("ButtonQuitter") << "ButtonQuitter" << "QPushButton" << QRect(90, 390, 75, 23) << "Quitter";
}

void TestChooseAdmin::formulaire()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QRect, geometrie);
    QFETCH(QString, texte);

    ChooseAdmin choix;
    QCOMPARE(choix.windowTitle(), QString("Choix de l'Administration"));
    // Equal minimum and maximum sizes fix the chooser at 270 by 424, the size imageDeFond expects
    // of its background texture.
    QCOMPARE(choix.minimumSize(), QSize(270, 424));
    QCOMPARE(choix.maximumSize(), QSize(270, 424));

    QWidget* pWidget = choix.findChild<QWidget*>(nom);
    QVERIFY(pWidget);
    QCOMPARE(pWidget->parentWidget(), static_cast<QWidget*>(&choix));
    QCOMPARE(QString(pWidget->metaObject()->className()), classe);
    QCOMPARE(pWidget->geometry(), geometrie);
    if (QAbstractButton* pBouton = qobject_cast<QAbstractButton*>(pWidget))
        QCOMPARE(pBouton->text(), texte);
}

void TestChooseAdmin::ordreDesWidgets()
{
    ChooseAdmin choix;
    QStringList noms;
    // children() lists children in the order they were created, so this checks the order in which
    // the chooser builds its widgets; isWidgetType drops the non-widget children.
    for (QObject* pEnfant : choix.children())
        if (pEnfant->isWidgetType())
            noms << pEnfant->objectName();
    QCOMPARE(noms, QStringList({"ButtonQuitter", "ButtonBDD", "pushButton", "comboBox"}));
}

void TestChooseAdmin::demarrage()
{
    ChooseAdmin choix;
    choix.show();

    QComboBox* pListe = choix.findChild<QComboBox*>("comboBox");
    QVERIFY(pListe);
    // Index 0 is "Administration Démoniaque", so an Open with no change of selection opens the
    // Demon faction.
    QCOMPARE(pListe->currentIndex(), 0);
    QStringList textes;
    for (int i = 0; i < pListe->count(); ++i)
        textes << pListe->itemText(i);
    QCOMPARE(textes, QStringList({QString::fromUtf8("Administration Démoniaque"),
                                  QString::fromUtf8("Administration Angélique"), "Administration Psi",
                                  "Administration Viking", "Administration Grecque",
                                  "Administration Monstre"}));

    // The administration window exists from the start, hidden and empty.
    GUIAdministration* pFenetre = FenetreAdministration();
    QVERIFY(pFenetre);
    QVERIFY(!pFenetre->isVisible());
    QVERIFY(!pFenetre->GetAdministration());
    // No database editor exists until ButtonBDD is pressed.
    QVERIFY(FenetresDe<guibdd>().isEmpty());
}

void TestChooseAdmin::changementDeLangue()
{
    ChooseAdmin choix;
    QComboBox* pListe = choix.findChild<QComboBox*>("comboBox");
    // Index 3 is Viking; the language change must rebuild the six entries and bring the selection
    // back to the first one.
    pListe->setCurrentIndex(3);

    QEvent evenement(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&choix, &evenement);

    QCOMPARE(pListe->count(), 6);
    QCOMPARE(pListe->currentIndex(), 0);
    QCOMPARE(pListe->itemText(1), QString::fromUtf8("Administration Angélique"));
    QCOMPARE(choix.windowTitle(), QString("Choix de l'Administration"));
}

void TestChooseAdmin::imageDeFond()
{
    ChooseAdmin choix;
    // A TexturePattern brush whose texture is 270 by 424 means the background image was loaded at
    // the window's size.
    QBrush fond = choix.palette().brush(QPalette::Window);
    QCOMPARE(fond.style(), Qt::TexturePattern);
    QCOMPARE(fond.texture().size(), QSize(270, 424));
}

void TestChooseAdmin::imageDeFondAbsente()
{
    // Another working directory without images/: the windows keep a plain
    // background and say nothing.
    RepertoireTemporaire sansImages;
    ChooseAdmin choix;
    QVERIFY(choix.palette().brush(QPalette::Window).style() != Qt::TexturePattern);
    // NoBrush would leave the window without any background at all, which is also refused.
    QVERIFY(choix.palette().brush(QPalette::Window).style() != Qt::NoBrush);
    QVERIFY(gvNotifications.empty());
}

void TestChooseAdmin::ouvrir_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Accesseur>("accesseur");
    QTest::addColumn<QString>("nom");

    // The row name is the list entry, the last column what GetNom of that administration returns.
    QTest::newRow("Démoniaque") << 0 << Accesseur(&Demon) << "Demon";
    QTest::newRow("Angélique") << 1 << Accesseur(&Ange) << "Ange";
    QTest::newRow("Psi") << 2 << Accesseur(&Psi) << "Psi";
    QTest::newRow("Viking") << 3 << Accesseur(&Viking) << "Viking";
    QTest::newRow("Grecque") << 4 << Accesseur(&Grec) << "Grec";
    QTest::newRow("Monstre") << 5 << Accesseur(&Monstre) << "Monstre";
}

void TestChooseAdmin::ouvrir()
{
    QFETCH(int, index);
    QFETCH(Accesseur, accesseur);
    QFETCH(QString, nom);

    ChooseAdmin choix;
    choix.show();
    choix.findChild<QComboBox*>("comboBox")->setCurrentIndex(index);
    QTest::mouseClick(choix.findChild<QPushButton*>("pushButton"), Qt::LeftButton);

    // The failure message gives the first box's text, so an error on opening a faction shows in
    // the test log.
    QVERIFY2(gvNotifications.empty(), gvNotifications.empty() ? "" : qPrintable(gvNotifications.front().sTexte));
    GUIAdministration* pFenetre = FenetreAdministration();
    QVERIFY(pFenetre);
    QVERIFY(pFenetre->isVisible());
    QVERIFY(choix.isVisible());
    QVERIFY(pFenetre->GetAdministration());
    // Compared by pointer: the window must hold the very singleton the getter returns, not another
    // instance.
    QCOMPARE(pFenetre->GetAdministration(), accesseur());
    QCOMPARE(QString::fromStdString(pFenetre->GetAdministration()->GetNom()), nom);
}

void TestChooseAdmin::ouvrirDeuxFoisLaMemeInstance()
{
    ChooseAdmin choix;
    choix.show();
    QComboBox* pListe = choix.findChild<QComboBox*>("comboBox");
    // Taken before any Open, to prove that Open reuses the window that existed from the start.
    GUIAdministration* pFenetre = FenetreAdministration();

    pListe->setCurrentIndex(4);
    choix.Open();
    vorlance::IAdministration* pGrec = pFenetre->GetAdministration();
    QVERIFY(pGrec);
    QCOMPARE(QString::fromStdString(pGrec->GetNom()), QString("Grec"));

    // Another faction while the window is open re-targets the same window.
    pListe->setCurrentIndex(3);
    choix.Open();
    QCOMPARE(FenetreAdministration(), pFenetre);
    QVERIFY(pFenetre->isVisible());
    QCOMPARE(QString::fromStdString(pFenetre->GetAdministration()->GetNom()), QString("Viking"));

    pListe->setCurrentIndex(4);
    choix.Open();
    // Returning to Grec gives back the same pointer: switching factions neither destroys nor
    // rebuilds the instance.
    QCOMPARE(pFenetre->GetAdministration(), pGrec);
    QCOMPARE(Grec(), pGrec);
    QVERIFY(gvNotifications.empty());
}

void TestChooseAdmin::administrationDuChoixHorsListe_data()
{
    QTest::addColumn<int>("index");
    // The list has six entries, 0 to 5, so -1, 6 and 1000 all lie outside it and must give nullptr
    // instead of an out-of-range access.
    QTest::newRow("aucune entrée") << -1;
    QTest::newRow("après la dernière") << 6;
    QTest::newRow("très loin") << 1000;
}

void TestChooseAdmin::administrationDuChoixHorsListe()
{
    QFETCH(int, index);
    QCOMPARE(AdministrationDuChoix(index), static_cast<vorlance::IAdministration*>(nullptr));
}

void TestChooseAdmin::ouvrirSansEntree()
{
    ChooseAdmin choix;
    // Index -1 leaves the combo box with no selection.
    choix.findChild<QComboBox*>("comboBox")->setCurrentIndex(-1);
    choix.Open();
    // Dereferenced without a check: the administration window exists as soon as the chooser does,
    // as demarrage shows.
    QVERIFY(!FenetreAdministration()->isVisible());
    QVERIFY(!FenetreAdministration()->GetAdministration());
    QVERIFY(gvNotifications.empty());
}

void TestChooseAdmin::erreurDansOpen_data()
{
    QTest::addColumn<Panne>("panne");
    QTest::addColumn<QString>("texte");

    QTest::newRow("logic_error") << Panne::Logique << "Ce dossier existe deja";
    QTest::newRow("runtime_error accentué") << Panne::Execution
                                             << QString::fromUtf8("Base illisible : Pouvoirs.dat é");
    // Any exception not derived from std::exception gives this fixed text instead of a message.
    QTest::newRow("autre chose") << Panne::Autre << "Unkown Error";
}

void TestChooseAdmin::erreurDansOpen()
{
    QFETCH(Panne, panne);
    QFETCH(QString, texte);

    ChooseAdminDefaillant choix;
    choix.show();
    choix.mePanne = panne;
    choix.Open();

    // Exactly one box, parented to the chooser and titled "Erreur", whatever kind of exception was
    // thrown.
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications.front().pParent, static_cast<QWidget*>(&choix));
    QCOMPARE(gvNotifications.front().sTitre, QString("Erreur"));
    QCOMPARE(gvNotifications.front().sTexte, texte);
    // After the box nothing else happens.
    QVERIFY(!FenetreAdministration()->isVisible());
    QVERIFY(!FenetreAdministration()->GetAdministration());
    QVERIFY(choix.isVisible());

    // Once the failure is gone, the same entry opens.
    choix.mePanne = Panne::Aucune;
    choix.Open();
    // Still one: the successful Open adds no box.
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QVERIFY(FenetreAdministration()->isVisible());
    // The selection was never changed, so index 0 opens Demon.
    QCOMPARE(FenetreAdministration()->GetAdministration(), Demon());
}

void TestChooseAdmin::gestionErreurs_data()
{
    QTest::addColumn<Panne>("panne");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("termine");
    QTest::addColumn<QString>("texte");

    // With no exception the title is never used and no box appears.
    QTest::newRow("sans erreur") << Panne::Aucune << "Erreur" << true << QString();
    QTest::newRow("logic_error") << Panne::Logique << "Notification de l'Administration" << false
                                 << "Dossier introuvable";
    QTest::newRow("runtime_error") << Panne::Execution << "Erreur" << false << QString::fromUtf8("écriture impossible");
    QTest::newRow("int") << Panne::Autre << "Notification de l'Administration" << false << "Unkown Error";
}

void TestChooseAdmin::gestionErreurs()
{
    QFETCH(Panne, panne);
    QFETCH(QString, titre);
    QFETCH(bool, termine);
    QFETCH(QString, texte);

    QWidget parent;
    bool bSuiteExecutee = false;
    // Returns true only when the lambda ran to its end; every kind of exception turns into one box
    // with the given title and a false result.
    bool bResultat = ExecuterAvecNotification(&parent, titre, [&]() {
        switch (panne)
        {
        case Panne::Logique:
            throw std::logic_error("Dossier introuvable");
        case Panne::Execution:
            throw std::runtime_error("écriture impossible");
        case Panne::Autre:
            throw 7;
        case Panne::Aucune:
            break;
        }
        // Set after the switch, so a throw skips it; that is how the test sees the rest of the
        // action did not run.
        bSuiteExecutee = true;
    });

    QCOMPARE(bResultat, termine);
    QCOMPARE(bSuiteExecutee, termine);
    if (termine)
    {
        QVERIFY(gvNotifications.empty());
        return;
    }
    QCOMPARE(gvNotifications.size(), std::size_t(1));
    // The box must go to the parent passed in, not to some other window.
    QCOMPARE(gvNotifications.front().pParent, &parent);
    QCOMPARE(gvNotifications.front().sTitre, titre);
    QCOMPARE(gvNotifications.front().sTexte, texte);
}

void TestChooseAdmin::modifierBDDDonneUnEditeurNeuf()
{
    ChooseAdmin choix;
    choix.show();
    QTest::mouseClick(choix.findChild<QPushButton*>("ButtonBDD"), Qt::LeftButton);

    QList<guibdd*> editeurs = FenetresDe<guibdd>();
    QCOMPARE(editeurs.size(), 1);
    // QPointer becomes null when the editor is deleted, so the test can detect its destruction
    // without keeping a dangling pointer.
    QPointer<guibdd> pPremier = editeurs.front();
    QVERIFY(pPremier->isVisible());
    QCOMPARE(pPremier->windowModality(), Qt::ApplicationModal);

    // Closing only hides it; the next ModifierBDD destroys it.
    pPremier->close();
    // Still non-null: close did not delete the editor.
    QVERIFY(pPremier);
    QTest::mouseClick(choix.findChild<QPushButton*>("ButtonBDD"), Qt::LeftButton);

    // The second press deleted the first editor before making a new one.
    QVERIFY(pPremier.isNull());
    editeurs = FenetresDe<guibdd>();
    QCOMPARE(editeurs.size(), 1);
    QVERIFY(editeurs.front()->isVisible());
    // The new editor starts on "Aucune", not on whatever the previous one had selected.
    QCOMPARE(editeurs.front()->findChild<QComboBox*>("comboBoxBDD")->currentText(), QString("Aucune"));
    QVERIFY(gvNotifications.empty());
}

void TestChooseAdmin::quitter()
{
    ChooseAdmin choix;
    choix.show();
    // Index 0 is selected, so this opens the Demon faction.
    choix.Open();
    QVERIFY(FenetreAdministration()->isVisible());

    // Quitting hides both the chooser and the administration window.
    QTest::mouseClick(choix.findChild<QPushButton*>("ButtonQuitter"), Qt::LeftButton);
    QVERIFY(!FenetreAdministration()->isVisible());
    QVERIFY(!choix.isVisible());
}

void TestChooseAdmin::detruireAdministrations()
{
    // The no-limit mode lives in the instance: a fresh instance has it off.
    const Accesseur accesseurs[] = {&Demon, &Ange, &Psi, &Viking, &Grec, &Monstre};
    for (Accesseur accesseur : accesseurs)
    {
        // Each faction gets the flag on its own instance, so destroying the instances is the only
        // thing that can clear it.
        accesseur()->SetNoLimit(true);
        QVERIFY(accesseur()->IsNoLimit());
    }

    // After the destruction each getter builds a fresh instance, which starts with NoLimit off.
    DetruireAdministrations();
    for (Accesseur accesseur : accesseurs)
        QVERIFY2(!accesseur()->IsNoLimit(), accesseur()->GetNom().c_str());

    // Again, and then with no instance left: nothing happens.
    DetruireAdministrations();
    DetruireAdministrations();
}

// QTEST_MAIN builds the QApplication these widgets need and runs every private slot of the class
// as a test.
QTEST_MAIN(TestChooseAdmin)
#include "test_chooseadmin.moc"
