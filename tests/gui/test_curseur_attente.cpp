// The busy cursor of the long actions: shown while the object lives, given
// back when it goes (also when the action throws), nested ones and a cursor
// set before it respected; an error box after the action sees the usual
// cursor.

#include "GUI/CurseurAttente.h"
#include "GUI/GestionErreurs.h"
#include "GUI/Notification.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

#include <stdexcept>

namespace
{

// The cursor shape over the windows; -1 when none is imposed.
int Forme()
{
    const QCursor* pCurseur = QGuiApplication::overrideCursor();
    return pCurseur ? static_cast<int>(pCurseur->shape()) : -1;
}

int gnFormePendantLaBoite = -2;
QString gsTexteBoite;

void NoterBoite(QWidget*, const QString&, const QString& sTexte)
{
    gnFormePendantLaBoite = Forme();
    gsTexteBoite = sTexte;
}

} // namespace

class TestCurseurAttente : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(Forme(), -1); }

    void PendantLaVieDeLObjet()
    {
        {
            CurseurAttente attente;
            QCOMPARE(Forme(), static_cast<int>(Qt::WaitCursor));
        }
        QCOMPARE(Forme(), -1);
    }

    void Imbriques()
    {
        {
            CurseurAttente exterieur;
            {
                CurseurAttente interieur;
                QCOMPARE(Forme(), static_cast<int>(Qt::WaitCursor));
            }
            QCOMPARE(Forme(), static_cast<int>(Qt::WaitCursor));
        }
        QCOMPARE(Forme(), -1);
    }

    void CurseurPrecedentRendu()
    {
        QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
        {
            CurseurAttente attente;
            QCOMPARE(Forme(), static_cast<int>(Qt::WaitCursor));
        }
        QCOMPARE(Forme(), static_cast<int>(Qt::CrossCursor));
        QGuiApplication::restoreOverrideCursor();
    }

    void ErreurAvantLaBoite()
    {
        const FonctionNotification ancien = Notifier;
        Notifier = &NoterBoite;
        QWidget fenetre;
        const bool bFini = ExecuterAvecNotification(&fenetre, QStringLiteral("Erreur"), []() {
            CurseurAttente attente;
            throw std::logic_error("Impossible d'enregistrer BDD/Dossiers.dat");
        });
        Notifier = ancien;
        QVERIFY(!bFini);
        QCOMPARE(gsTexteBoite, QStringLiteral("Impossible d'enregistrer BDD/Dossiers.dat"));
        QCOMPARE(gnFormePendantLaBoite, -1);
        QCOMPARE(Forme(), -1);
    }
};

QTEST_MAIN(TestCurseurAttente)
#include "test_curseur_attente.moc"
