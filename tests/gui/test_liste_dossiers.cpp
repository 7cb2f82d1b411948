// The dossier list kept in step with the administration's table: filled in one
// insertion, one entry added or removed at its place in byte order (that of
// the table), the exact bytes of each name kept, the current entry left as it
// was; and a list that opens without measuring every entry.

#include "GUI/ListeDossiers.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListView>
#include <QStyle>
#include <QtTest>

#include <map>
#include <string>
#include <vector>

namespace
{

QStringList Entrees(const QComboBox& liste)
{
    QStringList vEntrees;
    for (int i = 0; i < liste.count(); ++i)
        vEntrees << liste.itemText(i);
    return vEntrees;
}

std::vector<std::string> Octets(const QComboBox& liste)
{
    std::vector<std::string> vOctets;
    for (int i = 0; i < liste.count(); ++i)
        vOctets.push_back(liste.itemData(i, Qt::UserRole).toByteArray().toStdString());
    return vOctets;
}

// The names in the order of a table keyed by name.
std::vector<std::string> OrdreDeLaTable(const std::vector<std::string>& vNoms)
{
    std::map<std::string, int> table;
    for (const std::string& sNom : vNoms)
        table[sNom] = 0;
    std::vector<std::string> vOrdre;
    for (const auto& entree : table)
        vOrdre.push_back(entree.first);
    return vOrdre;
}

// Insertions and removals the model of the list signals.
struct Signaux
{
    explicit Signaux(QAbstractItemModel* pModele)
    {
        QObject::connect(pModele, &QAbstractItemModel::rowsInserted, [this]() { ++nInsertions; });
        QObject::connect(pModele, &QAbstractItemModel::rowsRemoved, [this]() { ++nRetraits; });
        QObject::connect(pModele, &QAbstractItemModel::modelReset, [this]() { ++nRemises; });
    }
    int nInsertions = 0;
    int nRetraits = 0;
    int nRemises = 0;
};

} // namespace

class TestListeDossiers : public QObject
{
    Q_OBJECT

private slots:
    void RemplirEnUneInsertion()
    {
        QComboBox liste;
        liste.addItem(QStringLiteral("Ancien"));
        Signaux signaux(liste.model());
        const std::vector<std::string> vNoms = {"Alice", "Bob", "Zo\xC3\xA9", "\xC3\x89lodie", "Octet \xFF"};
        ListeDossiers::Remplir(liste, vNoms);

        QCOMPARE(Entrees(liste), QStringList({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Zoé"),
                                              QStringLiteral("Élodie"), QString::fromUtf8("Octet \xFF")}));
        QVERIFY(Octets(liste) == vNoms);
        QCOMPARE(signaux.nInsertions, 1);
        QCOMPARE(liste.currentIndex(), 0);

        ListeDossiers::Remplir(liste, {});
        QCOMPARE(liste.count(), 0);
        QCOMPARE(liste.currentIndex(), -1);
    }

    void AjouterALaPlaceDeLaTable_data()
    {
        QTest::addColumn<QString>("sNom");
        QTest::addColumn<int>("nIndex");
        QTest::newRow("avant tout") << QStringLiteral("Aaron") << 0;
        QTest::newRow("entre deux") << QStringLiteral("Bruno") << 2;
        QTest::newRow("majuscules avant minuscules") << QStringLiteral("bob") << 4;
        QTest::newRow("accent apres les lettres sans accent, avant É suivi de l") << QStringLiteral("Ève") << 4;
        QTest::newRow("apres tout") << QStringLiteral("Œil") << 5;
        QTest::newRow("deja la") << QStringLiteral("Bob") << 1;
    }

    void AjouterALaPlaceDeLaTable()
    {
        QFETCH(QString, sNom);
        QFETCH(int, nIndex);
        const std::vector<std::string> vDepart = {"Alice", "Bob", "Denis", "Zoe", "\xC3\x89lodie"};
        QComboBox liste;
        ListeDossiers::Remplir(liste, vDepart);
        liste.setCurrentIndex(2);
        const std::string sOctets = sNom.toUtf8().toStdString();
        std::vector<std::string> vAttendus = vDepart;
        vAttendus.push_back(sOctets);

        Signaux signaux(liste.model());
        QCOMPARE(ListeDossiers::Ajouter(liste, sOctets), nIndex);

        QVERIFY(Octets(liste) == OrdreDeLaTable(vAttendus));
        QCOMPARE(liste.itemText(nIndex), sNom);
        QCOMPARE(ListeDossiers::Chercher(liste, sOctets), nIndex);
        QCOMPARE(signaux.nInsertions, liste.count() == static_cast<int>(vDepart.size()) ? 0 : 1);
        QCOMPARE(signaux.nRetraits + signaux.nRemises, 0);
        QCOMPARE(liste.currentText(), QStringLiteral("Denis"));
    }

    void AjouterAUneListeVide()
    {
        QComboBox liste;
        QCOMPARE(ListeDossiers::Ajouter(liste, "Alice"), 0);
        QCOMPARE(liste.currentIndex(), 0);
        QCOMPARE(liste.itemData(0, Qt::UserRole).toByteArray(), QByteArray("Alice"));
    }

    void RetirerUneSeuleEntree()
    {
        QComboBox liste;
        // A name that is not valid UTF-8 is found by its bytes.
        ListeDossiers::Remplir(liste, {"Alice", "Bob", "Octet \xFE", "Octet \xFF"});
        liste.setCurrentIndex(1);
        Signaux signaux(liste.model());

        QVERIFY(ListeDossiers::Retirer(liste, "Octet \xFF"));
        QVERIFY(Octets(liste) == std::vector<std::string>({"Alice", "Bob", "Octet \xFE"}));
        QVERIFY(ListeDossiers::Retirer(liste, "Alice"));
        QVERIFY(Octets(liste) == std::vector<std::string>({"Bob", "Octet \xFE"}));
        QCOMPARE(signaux.nRetraits, 2);
        QCOMPARE(signaux.nInsertions + signaux.nRemises, 0);
        QCOMPARE(liste.currentText(), QStringLiteral("Bob"));

        QVERIFY(!ListeDossiers::Retirer(liste, "Alice"));
        QVERIFY(!ListeDossiers::Retirer(liste, "bob"));
        QCOMPARE(liste.count(), 2);
        QCOMPARE(ListeDossiers::Chercher(liste, "Zoe"), -1);
    }

    void OuvertureAllegee()
    {
        QWidget fenetre;
        QComboBox* pListe = new QComboBox(&fenetre);
        std::vector<std::string> vNoms;
        for (int i = 0; i < 200; ++i)
            vNoms.push_back("Personnage " + std::to_string(1000 + i));
        ListeDossiers::Remplir(*pListe, vNoms);
        ListeDossiers::AllegerOuverture(*pListe);
        QStyle* pStyle = pListe->style();

        QVERIFY(qobject_cast<QListView*>(pListe->view())->uniformItemSizes());
        QCOMPARE(pStyle->styleHint(QStyle::SH_ComboBox_Popup, nullptr, pListe), 0);
        // The rest of the style is the box's: the same texts, the same sizes.
        QCOMPARE(pStyle->pixelMetric(QStyle::PM_ComboBoxFrameWidth),
                 fenetre.style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth));
        QVERIFY(pStyle->parent() == pListe);

        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        pListe->setCurrentIndex(150);
        pListe->showPopup();
        QTRY_VERIFY(pListe->view()->isVisible());
        QCOMPARE(pListe->view()->currentIndex().row(), 150);
        pListe->hidePopup();
        QCOMPARE(pListe->currentIndex(), 150);
    }
};

QTEST_MAIN(TestListeDossiers)
#include "test_liste_dossiers.moc"
