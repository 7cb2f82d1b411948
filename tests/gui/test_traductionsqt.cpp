// Qt's own texts in French: the translator is loaded from Qt's translations
// folder, and standard buttons and context menus then speak French; a folder
// without the file changes nothing.

#include "GUI/TraductionsQt.h"
#include "common/RepertoireTemporaire.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace
{

// The text of a standard button, without its mnemonic marker.
QString TexteBouton(QDialogButtonBox::StandardButton bouton)
{
    QDialogButtonBox boite(bouton);
    return boite.button(bouton)->text().remove(QLatin1Char('&'));
}

QStringList TextesMenuContextuel()
{
    QLineEdit ligne;
    std::unique_ptr<QMenu> pMenu(ligne.createStandardContextMenu());
    QStringList textes;
    for (QAction* pAction : pMenu->actions())
        if (!pAction->isSeparator())
            textes << pAction->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return textes;
}

} // namespace

class TestTraductionsQt : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing is translated yet.
    void dossierSansTraductionNeChangeRien()
    {
        RepertoireTemporaire repertoire;
        QVERIFY(!ChargerTraductionsQtDepuis(*qApp, QString::fromStdString(repertoire.Chemin())));
        // A file of that name that is no translation at all.
        repertoire.EcrireFichier("qtbase_fr.qm", "pas une traduction");
        QVERIFY(!ChargerTraductionsQtDepuis(*qApp, QString::fromStdString(repertoire.Chemin())));
        QCOMPARE(TexteBouton(QDialogButtonBox::Cancel), QString("Cancel"));
        QCOMPARE(TexteBouton(QDialogButtonBox::Save), QString("Save"));
        // No translator of ours is left behind on the application.
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), 0);
    }

    void boutonsStandardEnFrancais()
    {
        QVERIFY(ChargerTraductionsQt(*qApp));
        const struct
        {
            QDialogButtonBox::StandardButton bouton;
            const char* sTexte;
        } vCas[] = {
            {QDialogButtonBox::Cancel, "Annuler"},
            {QDialogButtonBox::Save, "Enregistrer"},
            {QDialogButtonBox::Yes, "Oui"},
            {QDialogButtonBox::No, "Non"},
            {QDialogButtonBox::Open, "Ouvrir"},
        };
        for (const auto& cas : vCas)
            QCOMPARE(TexteBouton(cas.bouton), QString::fromUtf8(cas.sTexte));
    }

    // The buttons of the questions the windows ask.
    void boutonsDesQuestionsEnFrancais()
    {
        QMessageBox boite(QMessageBox::Question, "Titre", "Texte", QMessageBox::Yes | QMessageBox::No
                                                                        | QMessageBox::Cancel);
        QCOMPARE(boite.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QString("Oui"));
        QCOMPARE(boite.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QString("Non"));
        QCOMPARE(boite.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QString("Annuler"));
    }

    void menuContextuelEnFrancais()
    {
        const QStringList textes = TextesMenuContextuel();
        QVERIFY2(textes.contains("Copier"), qPrintable(textes.join(", ")));
        QVERIFY2(textes.contains("Coller"), qPrintable(textes.join(", ")));
        QVERIFY2(!textes.contains("Copy"), qPrintable(textes.join(", ")));
    }
};

QTEST_MAIN(TestTraductionsQt)
#include "test_traductionsqt.moc"
