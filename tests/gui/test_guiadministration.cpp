// The administration window as the chooser creates it: its form and the
// administration it is handed.

#include "GUI/GUIAdministration.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationMonstre.h"
#include "common/RepertoireTemporaire.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

class TestGUIAdministration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fenetre();
    void entete_data();
    void entete();
    void bornes_data();
    void bornes();
    void onglets();
    void setAdministration();

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestGUIAdministration::initTestCase()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    fs::create_directory(fs::path(mpRepertoire->Chemin()) / "BDD");
    fs::copy(fs::path(TALMOR_DONNEES) / "images", fs::path(mpRepertoire->Chemin()) / "images",
             fs::copy_options::recursive);
}

void TestGUIAdministration::cleanupTestCase()
{
    vorlance::AdministrationGrec::DetruireInstance();
    vorlance::AdministrationMonstre::DetruireInstance();
    mpRepertoire.reset();
}

void TestGUIAdministration::fenetre()
{
    GUIAdministration fenetre;
    QCOMPARE(fenetre.windowTitle(), QString("Administration - Gestion des dossiers"));
    QCOMPARE(fenetre.minimumSize(), QSize(876, 669));
    QCOMPARE(fenetre.maximumSize(), QSize(876, 669));
    QVERIFY(!fenetre.parentWidget());
    QBrush fond = fenetre.palette().brush(QPalette::Window);
    QCOMPARE(fond.style(), Qt::TexturePattern);
    QCOMPARE(fond.texture().size(), QSize(876, 669));
}

void TestGUIAdministration::entete_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("texte");

    QTest::newRow("comboBoxDossiers") << "comboBoxDossiers" << "QComboBox" << QRect(10, 20, 181, 22) << QString();
    QTest::newRow("ButtonOuvrirDossier") << "ButtonOuvrirDossier" << "QPushButton" << QRect(200, 20, 61, 23) << "Ouvrir";
    QTest::newRow("ButtonSupprimerDossier") << "ButtonSupprimerDossier" << "QPushButton" << QRect(270, 20, 75, 23)
                                            << "Supprimer";
    QTest::newRow("lineEditNouveauNom") << "lineEditNouveauNom" << "QLineEdit" << QRect(450, 20, 113, 20) << QString();
    QTest::newRow("comboBoxSuperieurs") << "comboBoxSuperieurs" << "QComboBox" << QRect(570, 20, 131, 22) << QString();
    QTest::newRow("ButtonCreateDossier") << "ButtonCreateDossier" << "QPushButton" << QRect(710, 20, 61, 23) << "Nouveau";
    QTest::newRow("labelPuissance") << "labelPuissance" << "QLabel" << QRect(30, 60, 61, 21) << "Puissance";
    QTest::newRow("labelPuissanceValue") << "labelPuissanceValue" << "QLabel" << QRect(95, 60, 51, 21) << "0";
    QTest::newRow("LabelDossier") << "LabelDossier" << "QLabel" << QRect(160, 60, 41, 21) << "Dossier ";
    QTest::newRow("SpinBoxPA") << "SpinBoxPA" << "QSpinBox" << QRect(200, 60, 61, 22) << QString();
    QTest::newRow("LabelPA") << "LabelPA" << "QLabel" << QRect(270, 60, 21, 21) << "PA";
    QTest::newRow("labelPASecondaireValue") << "labelPASecondaireValue" << "QLabel" << QRect(300, 60, 31, 21) << "0";
    QTest::newRow("labelPASecondaire") << "labelPASecondaire" << "QLabel" << QRect(340, 60, 71, 21) << "PA secondaire";
    QTest::newRow("labelGrade") << "labelGrade" << "QLabel" << QRect(430, 60, 46, 21) << "Grade";
    QTest::newRow("spinBoxGrade") << "spinBoxGrade" << "QSpinBox" << QRect(470, 60, 51, 22) << QString();
    QTest::newRow("labelSuperieur") << "labelSuperieur" << "QLabel" << QRect(540, 60, 61, 21) << "Superieur : ";
    QTest::newRow("labelSuperieurActif") << "labelSuperieurActif" << "QLabel" << QRect(620, 60, 111, 20) << "Aucun";
    QTest::newRow("ButtonExport") << "ButtonExport" << "QPushButton" << QRect(530, 100, 131, 23)
                                  << "Enregistrer les dossiers";
    QTest::newRow("PersonnageWidget") << "PersonnageWidget" << "QTabWidget" << QRect(30, 120, 801, 511) << QString();
    QTest::newRow("lineEditGenNom") << "lineEditGenNom" << "QLineEdit" << QRect(30, 640, 113, 20) << QString();
    QTest::newRow("comboBoxGenType") << "comboBoxGenType" << "QComboBox" << QRect(160, 640, 131, 22) << QString();
    QTest::newRow("ButtonGen") << "ButtonGen" << "QPushButton" << QRect(300, 640, 131, 23) << "Generation Aleatoire";
}

void TestGUIAdministration::entete()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QRect, geometrie);
    QFETCH(QString, texte);

    GUIAdministration fenetre;
    QWidget* pWidget = fenetre.findChild<QWidget*>(nom);
    QVERIFY(pWidget);
    QCOMPARE(pWidget->parentWidget(), static_cast<QWidget*>(&fenetre));
    QCOMPARE(QString(pWidget->metaObject()->className()), classe);
    QCOMPARE(pWidget->geometry(), geometrie);
    if (QAbstractButton* pBouton = qobject_cast<QAbstractButton*>(pWidget))
        QCOMPARE(pBouton->text(), texte);
    if (QLabel* pLabel = qobject_cast<QLabel*>(pWidget))
        QCOMPARE(pLabel->text(), texte);
}

void TestGUIAdministration::bornes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("SpinBoxPA") << "SpinBoxPA" << -50 << 5000;
    QTest::newRow("spinBoxGrade") << "spinBoxGrade" << -10 << 10;
}

void TestGUIAdministration::bornes()
{
    QFETCH(QString, nom);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    GUIAdministration fenetre;
    QSpinBox* pBoite = fenetre.findChild<QSpinBox*>(nom);
    QVERIFY(pBoite);
    QCOMPARE(pBoite->minimum(), minimum);
    QCOMPARE(pBoite->maximum(), maximum);
    pBoite->setValue(maximum + 1);
    QCOMPARE(pBoite->value(), maximum);
    pBoite->setValue(minimum - 1);
    QCOMPARE(pBoite->value(), minimum);
}

void TestGUIAdministration::onglets()
{
    GUIAdministration fenetre;
    QTabWidget* pOnglets = fenetre.findChild<QTabWidget*>("PersonnageWidget");
    QVERIFY(pOnglets);
    QCOMPARE(pOnglets->currentIndex(), 0);
    QStringList noms, titres;
    for (int i = 0; i < pOnglets->count(); ++i)
    {
        noms << pOnglets->widget(i)->objectName();
        titres << pOnglets->tabText(i);
    }
    QCOMPARE(noms, QStringList({"TabCarac", "TabTalents", "TabPouvoirs", "TabNoteDossier"}));
    QCOMPARE(titres, QStringList({"Caracteristiques", "Talents", "Pouvoirs", "Notes de dossier"}));
}

void TestGUIAdministration::setAdministration()
{
    GUIAdministration fenetre;
    QVERIFY(!fenetre.GetAdministration());

    vorlance::IAdministration* pGrec = vorlance::AdministrationGrec::GetInstance();
    vorlance::IAdministration* pMonstre = vorlance::AdministrationMonstre::GetInstance();
    fenetre.SetAdministration(pGrec);
    QCOMPARE(fenetre.GetAdministration(), pGrec);
    fenetre.SetAdministration(pMonstre);
    QCOMPARE(fenetre.GetAdministration(), pMonstre);
}

QTEST_MAIN(TestGUIAdministration)
#include "test_guiadministration.moc"
