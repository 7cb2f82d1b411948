// Finding an entry of a list by any part of its name: the completer offers
// every name holding the typed text, accents and case ignored; a name typed
// whole makes its entry current; nothing typed ever becomes an entry; the
// list may be emptied and filled again.

#include "GUI/CleRecherche.h"
#include "GUI/RechercheNom.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace
{

QString U(const char* sTexte)
{
    return QString::fromUtf8(sTexte);
}

// Names as a game master writes them: accents, a ligature, a curly
// apostrophe, one name stored decomposed (e + combining acute).
QStringList Noms()
{
    return {U("Adam"),        U("Aurélien Vasseur"), U("Cœur de Lion"), U("D’Artagnan"),
            U("Élise Morel"), U("Rene\u0301 Char"),  U("Zoé Martin")};
}

QStringList Entrees(const QComboBox& liste)
{
    QStringList entrees;
    for (int i = 0; i < liste.count(); ++i)
        entrees << liste.itemText(i);
    return entrees;
}

// The names the completer offers for a typed text, in the list's order.
QStringList Proposes(QComboBox& liste, const QString& sTape)
{
    QCompleter* pCompleteur = liste.completer();
    pCompleteur->setCompletionPrefix(sTape);
    QStringList proposes;
    QAbstractItemModel* pModele = pCompleteur->completionModel();
    for (int i = 0; i < pModele->rowCount(); ++i)
        proposes << pModele->index(i, 0).data().toString();
    return proposes;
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

// A list with the search, in a shown window, as the user meets it.
struct Fenetre
{
    QWidget fenetre;
    QComboBox* pListe;
    QPushButton* pAutre;

    explicit Fenetre(const QStringList& noms)
    {
        QVBoxLayout* pDisposition = new QVBoxLayout(&fenetre);
        pListe = new QComboBox(&fenetre);
        pAutre = new QPushButton(QStringLiteral("Ouvrir"), &fenetre);
        pDisposition->addWidget(pListe);
        pDisposition->addWidget(pAutre);
        pListe->addItems(noms);
        RechercheNom::Installer(*pListe);
    }

    bool Montrer()
    {
        fenetre.show();
        fenetre.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenetre))
            return false;
        pListe->setFocus();
        return QTest::qWaitFor([this]() { return pListe->hasFocus(); });
    }

    // Replaces the field's text by typing, as a person does.
    void Taper(const QString& sTexte)
    {
        pListe->lineEdit()->selectAll();
        QTest::keyClick(pListe->lineEdit(), Qt::Key_Backspace);
        TaperTexte(pListe->lineEdit(), sTexte);
    }

    // Escape closes the completion list without choosing from it.
    bool FermerPropositions()
    {
        QAbstractItemView* pPropositions = pListe->completer()->popup();
        if (pPropositions->isVisible())
            QTest::keyClick(pPropositions, Qt::Key_Escape);
        return QTest::qWaitFor([pPropositions]() { return !pPropositions->isVisible(); });
    }
};

} // namespace

class TestRechercheNom : public QObject
{
    Q_OBJECT

private slots:
    void cle_data();
    void cle();
    void installation();
    void installationUnique();
    void proposes_data();
    void proposes();
    void nomEntierChoisitLEntree_data();
    void nomEntierChoisitLEntree();
    void rienNeDevientEntree_data();
    void rienNeDevientEntree();
    void choisirUneProposition();
    void saisieTerminee_data();
    void saisieTerminee();
    void listeRemplieDeNouveau();
    void listeModifieeEnPlace();
    void dixMilleEntrees();
};

void TestRechercheNom::cle_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("cle");

    QTest::newRow("accents et casse") << U("AURÉLIEN Vasseur") << U("aurelien vasseur");
    QTest::newRow("decompose") << U("Rene\u0301") << U("rene");
    QTest::newRow("tréma, cédille") << U("Noël Françoise") << U("noel francoise");
    QTest::newRow("ligatures") << U("Cœur ÆTHER") << U("coeur aether");
    QTest::newRow("apostrophe") << U("D’Artagnan") << U("d'artagnan");
    QTest::newRow("vide") << QString() << QString();
}

void TestRechercheNom::cle()
{
    QFETCH(QString, texte);
    QFETCH(QString, cle);
    QCOMPARE(CleRecherche(texte), cle);
}

void TestRechercheNom::installation()
{
    QComboBox liste;
    liste.addItems(Noms());
    liste.setCurrentIndex(2);
    RechercheNom::Installer(liste);

    QVERIFY(liste.isEditable());
    QCOMPARE(liste.insertPolicy(), QComboBox::NoInsert);
    QVERIFY(liste.completer());
    QCOMPARE(liste.completer()->filterMode(), Qt::MatchContains);
    QCOMPARE(liste.completer()->completionMode(), QCompleter::PopupCompletion);
    // The list is the same: entries, current entry, its name in the field.
    QCOMPARE(Entrees(liste), Noms());
    QCOMPARE(liste.currentIndex(), 2);
    QCOMPARE(liste.lineEdit()->text(), U("Cœur de Lion"));
}

void TestRechercheNom::installationUnique()
{
    QComboBox liste;
    liste.addItems(Noms());
    RechercheNom* pPremiere = RechercheNom::Installer(liste);
    QCompleter* pCompleteur = liste.completer();
    QCOMPARE(RechercheNom::Installer(liste), pPremiere);
    QCOMPARE(liste.completer(), pCompleteur);
    QCOMPARE(liste.findChildren<RechercheNom*>().size(), 1);
    QCOMPARE(Proposes(liste, "vass"), QStringList({U("Aurélien Vasseur")}));
}

void TestRechercheNom::proposes_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QStringList>("proposes");

    const QStringList aurelien = {U("Aurélien Vasseur")};
    QTest::newRow("debut") << U("aure") << aurelien;
    QTest::newRow("majuscules") << U("AURE") << aurelien;
    QTest::newRow("partie interieure accentuee") << U("élie") << aurelien;
    QTest::newRow("partie interieure sans accent") << U("elie") << aurelien;
    QTest::newRow("accent en majuscule") << U("ÉLIEN") << aurelien;
    QTest::newRow("nom de famille") << U("vass") << aurelien;
    QTest::newRow("deux mots") << U("n va") << aurelien;
    QTest::newRow("accent tapé, nom sans") << U("éli") << QStringList({U("Aurélien Vasseur"), U("Élise Morel")});
    QTest::newRow("nom decompose") << U("rené") << QStringList({U("Rene\u0301 Char")});
    QTest::newRow("ligature ecrite") << U("coeur") << QStringList({U("Cœur de Lion")});
    QTest::newRow("ligature tapee") << U("cœur") << QStringList({U("Cœur de Lion")});
    QTest::newRow("apostrophe droite") << U("d'art") << QStringList({U("D’Artagnan")});
    QTest::newRow("plusieurs") << U("ar") << QStringList({U("D’Artagnan"), U("Rene\u0301 Char"), U("Zoé Martin")});
    QTest::newRow("aucun") << U("xyz") << QStringList();
}

void TestRechercheNom::proposes()
{
    QFETCH(QString, tape);
    QFETCH(QStringList, proposes);

    QComboBox liste;
    liste.addItems(Noms());
    RechercheNom::Installer(liste);
    QCOMPARE(Proposes(liste, tape), proposes);
}

void TestRechercheNom::nomEntierChoisitLEntree_data()
{
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QString>("tape");
    // -1: the entry current before stays.
    QTest::addColumn<int>("entree");

    QTest::newRow("exact") << Noms() << U("Zoé Martin") << 6;
    QTest::newRow("sans accent ni majuscule") << Noms() << U("zoe martin") << 6;
    QTest::newRow("majuscules accentuees") << Noms() << U("ÉLISE MOREL") << 4;
    QTest::newRow("nom decompose, tape compose") << Noms() << U("René Char") << 5;
    QTest::newRow("partie") << Noms() << U("zoé") << -1;
    QTest::newRow("rien") << Noms() << U("Inconnu") << -1;
    QTest::newRow("vide") << Noms() << QString() << -1;

    // Two names that differ only by an accent: what is typed exactly wins,
    // then what is typed but for case; beyond that nothing is guessed.
    const QStringList jumeaux = {U("Adam"), U("Zoe"), U("Zoé")};
    QTest::newRow("jumeaux, sans accent") << jumeaux << U("Zoe") << 1;
    QTest::newRow("jumeaux, avec accent") << jumeaux << U("Zoé") << 2;
    QTest::newRow("jumeaux, casse seule") << jumeaux << U("ZOÉ") << 2;
    QTest::newRow("jumeaux, casse sans accent") << jumeaux << U("zoe") << 1;
    QTest::newRow("jumeaux, autre accent") << jumeaux << U("Zoë") << -1;
}

void TestRechercheNom::nomEntierChoisitLEntree()
{
    QFETCH(QStringList, noms);
    QFETCH(QString, tape);
    QFETCH(int, entree);

    QComboBox liste;
    liste.addItems(noms);
    RechercheNom* pRecherche = RechercheNom::Installer(liste);
    QSignalSpy actions(&liste, &QComboBox::activated);
    liste.setCurrentIndex(0);
    liste.setEditText(tape);

    QCOMPARE(pRecherche->EntreeNommee(tape), entree);
    QCOMPARE(liste.currentIndex(), entree < 0 ? 0 : entree);
    // What was typed stays as typed: the field is not rewritten under the
    // user's fingers.
    QCOMPARE(liste.lineEdit()->text(), tape);
    QCOMPARE(liste.count(), noms.size());
    QCOMPARE(actions.count(), 0);
}

void TestRechercheNom::rienNeDevientEntree_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("entree");
    QTest::addColumn<QString>("texte");

    QTest::newRow("nom inconnu") << U("Inconnu") << 0 << U("Adam");
    QTest::newRow("partie de plusieurs noms") << U("ar") << 0 << U("Adam");
    QTest::newRow("partie d'un seul nom") << U("vass") << 1 << U("Aurélien Vasseur");
    QTest::newRow("nom sans accent") << U("zoe martin") << 6 << U("Zoé Martin");
}

// Enter in the field, the completion list closed: no entry is added, and the
// field ends on the name of the entry that is current.
void TestRechercheNom::rienNeDevientEntree()
{
    QFETCH(QString, tape);
    QFETCH(int, entree);
    QFETCH(QString, texte);

    Fenetre f(Noms());
    QVERIFY(f.Montrer());
    f.Taper(tape);
    QVERIFY(f.FermerPropositions());
    QTest::keyClick(f.pListe->lineEdit(), Qt::Key_Return);

    QCOMPARE(Entrees(*f.pListe), Noms());
    QCOMPARE(f.pListe->currentIndex(), entree);
    QCOMPARE(f.pListe->lineEdit()->text(), texte);
}

// Typing shows the names found; choosing one makes it current, writes its
// name, and adds nothing.
void TestRechercheNom::choisirUneProposition()
{
    Fenetre f(Noms());
    QVERIFY(f.Montrer());
    QAbstractItemView* pPropositions = f.pListe->completer()->popup();

    f.Taper(U("éli"));
    QTRY_VERIFY(pPropositions->isVisible());
    QCOMPARE(pPropositions->model()->rowCount(), 2);
    QCOMPARE(pPropositions->model()->index(1, 0).data().toString(), U("Élise Morel"));
    // Nothing is chosen yet.
    QCOMPARE(f.pListe->currentIndex(), 0);

    QTest::keyClick(pPropositions, Qt::Key_Down);
    QTest::keyClick(pPropositions, Qt::Key_Down);
    QTest::keyClick(pPropositions, Qt::Key_Return);

    QTRY_VERIFY(!pPropositions->isVisible());
    QCOMPARE(f.pListe->currentIndex(), 4);
    QCOMPARE(f.pListe->currentText(), U("Élise Morel"));
    QCOMPARE(f.pListe->lineEdit()->text(), U("Élise Morel"));
    QCOMPARE(Entrees(*f.pListe), Noms());
}

void TestRechercheNom::saisieTerminee_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("entree");

    QTest::newRow("nom entier en minuscules") << U("adam") << 0;
    QTest::newRow("seul nom qui contient") << U("artag") << 3;
    QTest::newRow("plusieurs noms") << U("ar") << 2;
    QTest::newRow("aucun nom") << U("xyz") << 2;
    QTest::newRow("vide") << QString() << 2;
}

// Leaving the field settles it: the entry named, else the only one holding
// the text, else the entry current before; the field shows that entry's name.
void TestRechercheNom::saisieTerminee()
{
    QFETCH(QString, tape);
    QFETCH(int, entree);

    Fenetre f(Noms());
    f.pListe->setCurrentIndex(2);
    QVERIFY(f.Montrer());
    f.Taper(tape);
    QVERIFY(f.FermerPropositions());
    f.pAutre->setFocus();
    QTRY_VERIFY(f.pAutre->hasFocus());

    QCOMPARE(f.pListe->currentIndex(), entree);
    QCOMPARE(f.pListe->lineEdit()->text(), Noms().at(entree));
    QCOMPARE(Entrees(*f.pListe), Noms());
}

// The dossier list is emptied and filled again after each change: the
// search follows the new names and forgets the old ones.
void TestRechercheNom::listeRemplieDeNouveau()
{
    QComboBox liste;
    liste.addItems(Noms());
    RechercheNom* pRecherche = RechercheNom::Installer(liste);
    QCOMPARE(Proposes(liste, "vass"), QStringList({U("Aurélien Vasseur")}));

    liste.clear();
    QCOMPARE(Proposes(liste, "vass"), QStringList());
    liste.addItems({U("Bérénice"), U("Vassili")});
    QCOMPARE(Proposes(liste, "vass"), QStringList({U("Vassili")}));
    QCOMPARE(Proposes(liste, "BERE"), QStringList({U("Bérénice")}));
    QCOMPARE(pRecherche->EntreeNommee(U("berenice")), 0);
    QCOMPARE(pRecherche->EntreeNommee(U("Adam")), -1);
}

// Entries put in, taken out or renamed anywhere in the list keep their own
// keys: a search never answers with the name of a neighbour.
void TestRechercheNom::listeModifieeEnPlace()
{
    QComboBox liste;
    liste.addItems(Noms());
    RechercheNom* pRecherche = RechercheNom::Installer(liste);
    // Every key worked out once.
    QCOMPARE(Proposes(liste, "e").size(), 5);

    liste.insertItem(0, U("Béatrice"));
    liste.insertItem(3, U("Noël"));
    QCOMPARE(Proposes(liste, "beat"), QStringList({U("Béatrice")}));
    QCOMPARE(Proposes(liste, "noel"), QStringList({U("Noël")}));
    QCOMPARE(Proposes(liste, "vass"), QStringList({U("Aurélien Vasseur")}));
    QCOMPARE(pRecherche->EntreeNommee(U("zoe martin")), 8);

    liste.removeItem(1);
    liste.removeItem(4);
    QCOMPARE(Entrees(liste), QStringList({U("Béatrice"), U("Aurélien Vasseur"), U("Noël"), U("Cœur de Lion"),
                                          U("Élise Morel"), U("Rene\u0301 Char"), U("Zoé Martin")}));
    QCOMPARE(Proposes(liste, "artag"), QStringList());
    QCOMPARE(pRecherche->EntreeNommee(U("elise morel")), 4);

    liste.setItemText(2, U("Hélène"));
    QCOMPARE(Proposes(liste, "noel"), QStringList());
    QCOMPARE(Proposes(liste, "HELE"), QStringList({U("Hélène")}));
    QCOMPARE(pRecherche->SeuleEntreeContenant(U("lène")), 2);
}

// A long list: filled, searched, emptied and filled again.
void TestRechercheNom::dixMilleEntrees()
{
    QStringList noms;
    for (int i = 0; i < 10000; ++i)
        noms << U("Personnage n°%1 Éclaireur").arg(i, 5, 10, QLatin1Char('0'));
    noms[7321] = U("Aurélien Vasseur");

    Fenetre f({});
    f.pListe->addItems(noms);
    QVERIFY(f.Montrer());
    f.Taper(U("vass"));
    QTRY_VERIFY(f.pListe->completer()->popup()->isVisible());
    QCOMPARE(f.pListe->completer()->completionModel()->rowCount(), 1);
    QCOMPARE(Proposes(*f.pListe, "ECLAIREUR").size(), 9999);
    QCOMPARE(Proposes(*f.pListe, U("n°0999")).size(), 10);

    f.pListe->clear();
    f.pListe->addItems(noms);
    f.pListe->clear();
    f.pListe->addItems(noms);
    QCOMPARE(f.pListe->count(), 10000);
    f.Taper(U("aurelien vasseur"));
    QCOMPARE(f.pListe->currentIndex(), 7321);
}

QTEST_MAIN(TestRechercheNom)
#include "test_recherche_nom.moc"
