// The database editor as the chooser creates it: its form.

#include "GUI/GUIAdministration.h"
#include "GUI/guibdd.h"
#include "common/RepertoireTemporaire.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTableView>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

class TestGuibdd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fenetre();
    void widgets_data();
    void widgets();
    void ordreDesWidgets();
    void listeDesBases();
    void table();

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestGuibdd::initTestCase()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    fs::create_directory(fs::path(mpRepertoire->Chemin()) / "BDD");
    fs::copy(fs::path(TALMOR_DONNEES) / "images", fs::path(mpRepertoire->Chemin()) / "images",
             fs::copy_options::recursive);
}

void TestGuibdd::cleanupTestCase()
{
    mpRepertoire.reset();
}

void TestGuibdd::fenetre()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QCOMPARE(editeur.windowTitle(), QString::fromUtf8("Gestion des bases de données"));
    QCOMPARE(editeur.minimumSize(), QSize(814, 612));
    QCOMPARE(editeur.maximumSize(), QSize(814, 612));
    QCOMPARE(editeur.windowModality(), Qt::ApplicationModal);
    QVERIFY(!editeur.parentWidget());
    QBrush fond = editeur.palette().brush(QPalette::Window);
    QCOMPARE(fond.style(), Qt::TexturePattern);
    QCOMPARE(fond.texture().size(), QSize(814, 612));
}

void TestGuibdd::widgets_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("texte");

    QTest::newRow("ButtonAjouterLigne") << "ButtonAjouterLigne" << "QPushButton" << QRect(670, 130, 131, 23)
                                        << "Ajouter Ligne";
    QTest::newRow("ButtonSupprimerLigne") << "ButtonSupprimerLigne" << "QPushButton" << QRect(670, 160, 131, 23)
                                          << "Supprimer Selection";
    QTest::newRow("tableBDD") << "tableBDD" << "QTableView" << QRect(10, 10, 651, 591) << QString();
    QTest::newRow("comboBoxBDD") << "comboBoxBDD" << "QComboBox" << QRect(670, 10, 131, 22) << QString();
    QTest::newRow("ButtonEnregistrer") << "ButtonEnregistrer" << "QPushButton" << QRect(670, 570, 131, 23)
                                       << "Enregistrer";
    QTest::newRow("BoutonFusionner") << "BoutonFusionner" << "QPushButton" << QRect(670, 250, 131, 23) << "Fusionner";
}

void TestGuibdd::widgets()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QRect, geometrie);
    QFETCH(QString, texte);

    GUIAdministration administration;
    guibdd editeur(&administration);
    QWidget* pWidget = editeur.findChild<QWidget*>(nom);
    QVERIFY(pWidget);
    QCOMPARE(pWidget->parentWidget(), static_cast<QWidget*>(&editeur));
    QCOMPARE(QString(pWidget->metaObject()->className()), classe);
    QCOMPARE(pWidget->geometry(), geometrie);
    if (QAbstractButton* pBouton = qobject_cast<QAbstractButton*>(pWidget))
        QCOMPARE(pBouton->text(), texte);
}

void TestGuibdd::ordreDesWidgets()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QStringList noms;
    for (QObject* pEnfant : editeur.children())
        if (pEnfant->isWidgetType())
            noms << pEnfant->objectName();
    QCOMPARE(noms, QStringList({"ButtonAjouterLigne", "ButtonSupprimerLigne", "tableBDD", "comboBoxBDD",
                                "ButtonEnregistrer", "BoutonFusionner"}));
}

void TestGuibdd::listeDesBases()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QComboBox* pListe = editeur.findChild<QComboBox*>("comboBoxBDD");
    QStringList textes;
    for (int i = 0; i < pListe->count(); ++i)
        textes << pListe->itemText(i);
    QCOMPARE(textes, QStringList({"Aucune", "Pouvoirs", "Talents", "Superieurs", "SuperieursGen", "TypesGen",
                                  "Dossiers"}));
    QCOMPARE(pListe->currentIndex(), 0);
}

void TestGuibdd::table()
{
    GUIAdministration administration;
    guibdd editeur(&administration);
    QTableView* pTable = editeur.findChild<QTableView*>("tableBDD");
    QCOMPARE(pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(pTable->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(pTable->editTriggers(), QTableView().editTriggers());
}

QTEST_MAIN(TestGuibdd)
#include "test_guibdd.moc"
