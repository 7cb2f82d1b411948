// The application's identity on the desktop: names, desktop entry, and the
// icon every window shows, in each size the desktop may ask for.

#include "GUI/ChooseAdmin.h"
#include "GUI/GUIAdministration.h"
#include "GUI/IdentiteApplication.h"
#include "GUI/guibdd.h"
#include "common/RepertoireTemporaire.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

#include <memory>

namespace
{

// Order matters: icone and chaqueFenetreALIcone compare availableSizes() with this list element by
// element. Each size must also have a resource image named after its width.
const QList<QSize> TAILLES = {QSize(16, 16),  QSize(24, 24),   QSize(32, 32),  QSize(48, 48),
                              QSize(64, 64), QSize(128, 128), QSize(256, 256)};

// Pixels that are neither transparent nor all of one colour: a drawn picture.
bool EstDessinee(const QImage& image)
{
    // Set once any pixel is fully opaque; a fully transparent image fails.
    bool bOpaque = false;
    bool bPlusieursCouleurs = false;
    // Reference colour taken from the centre. If that pixel is not opaque, any opaque pixel counts
    // as a second colour.
    const QRgb premier = image.pixel(image.width() / 2, image.height() / 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            bOpaque = bOpaque || qAlpha(pixel) == 255;
            // Only opaque pixels count. A uniformly filled opaque square fails, because every
            // pixel equals premier.
            bPlusieursCouleurs = bPlusieursCouleurs || (qAlpha(pixel) == 255 && pixel != premier);
        }
    return bOpaque && bPlusieursCouleurs;
}

} // namespace

class TestIdentiteApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void noms();
    void icone_data();
    void icone();
    void chaqueFenetreALIcone();

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestIdentiteApplication::initTestCase()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    // Checked before applying the identity, so the icon tested later can only come from
    // AppliquerIdentiteApplication.
    QVERIFY(QApplication::windowIcon().isNull());
    AppliquerIdentiteApplication(*qApp);
}

void TestIdentiteApplication::cleanupTestCase()
{
    mpRepertoire.reset();
}

void TestIdentiteApplication::noms()
{
    QCOMPARE(QApplication::applicationName(), QString("Talmor"));
    QCOMPARE(QApplication::organizationName(), QString("Talmor"));
    QCOMPARE(QApplication::organizationDomain(), QString("talmor.fr"));
    // The installed desktop entry is talmor.desktop.
    QCOMPARE(QGuiApplication::desktopFileName(), QString("talmor"));
    // Digits separated by dots, in at least two parts: "1.2" and "1.2.3" pass, while "1" or
    // "1.2-beta" fail. On failure, the actual version is printed.
    QVERIFY2(QRegularExpression("^\\d+\\.\\d+(\\.\\d+)*$").match(QApplication::applicationVersion()).hasMatch(),
             qPrintable(QApplication::applicationVersion()));
}

void TestIdentiteApplication::icone_data()
{
    QTest::addColumn<QSize>("taille");
    for (const QSize& taille : TAILLES)
        QTest::newRow(qPrintable(QString::number(taille.width()))) << taille;
}

void TestIdentiteApplication::icone()
{
    QFETCH(QSize, taille);
    const QIcon icone = QApplication::windowIcon();
    // The icon must offer exactly TAILLES, in the same order.
    QCOMPARE(icone.availableSizes(), TAILLES);
    // Each size is its own drawing, not a scaled copy of another size.
    const QImage image = icone.pixmap(taille).toImage();
    QCOMPARE(image.size(), taille);
    QVERIFY(EstDessinee(image));
    // The reference drawing for this size, loaded from resources by its width.
    const QImage fichier(QStringLiteral(":/icones/talmor-%1.png").arg(taille.width()));
    // Compared premultiplied, the form a pixmap keeps.
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             fichier.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestIdentiteApplication::chaqueFenetreALIcone()
{
    // Equal cache keys mean each window's icon shares the application icon's data instead of
    // loading its own.
    const qint64 nCle = QApplication::windowIcon().cacheKey();
    ChooseAdmin choix;
    GUIAdministration fenetre;
    guibdd editeur(&fenetre);
    for (QWidget* pFenetre : {static_cast<QWidget*>(&choix), static_cast<QWidget*>(&fenetre),
                              static_cast<QWidget*>(&editeur)})
    {
        QCOMPARE(pFenetre->windowIcon().cacheKey(), nCle);
        QCOMPARE(pFenetre->windowIcon().availableSizes(), TAILLES);
    }
}

QTEST_MAIN(TestIdentiteApplication)
#include "test_identite_application.moc"
