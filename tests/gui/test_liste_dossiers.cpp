// The dossier list kept in step with the administration's table, as a
// campaign of thousands of dossiers needs it: filled in one insertion, one
// entry added or removed at its place in byte order (that of the table), the
// exact bytes of each name kept; and a list that opens without measuring
// every entry.

#include "GUI/ListeDossiers.h"
#include "administration/IAdministration.h"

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

// A table of dossiers holding these names. The list reads only the names and
// whether an entry is empty, so any non-null pointer stands for a dossier.
vorlance::TableDossiers Table(const std::vector<std::string>& vNoms)
{
    static int nDossier = 0;
    vorlance::TableDossiers table;
    for (const std::string& sNom : vNoms)
        table[sNom] = reinterpret_cast<vorlance::IDossier*>(&nDossier);
    return table;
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
        const std::vector<std::string> vNoms = {"Alice", "Bob", "Octet \xFF", "Zo\xC3\xA9", "\xC3\x89lodie"};
        vorlance::TableDossiers table = Table(vNoms);
        table["Vide"] = nullptr;
        RemplirListeDossiers(liste, table, "Zo\xC3\xA9");

        QCOMPARE(Entrees(liste), QStringList({QStringLiteral("Alice"), QStringLiteral("Bob"),
                                              QString::fromUtf8("Octet \xFF"), QStringLiteral("Zoé"),
                                              QStringLiteral("Élodie")}));
        QVERIFY(Octets(liste) == OrdreDeLaTable(vNoms));
        QCOMPARE(signaux.nInsertions, 1);
        QCOMPARE(liste.currentText(), QStringLiteral("Zoé"));

        RemplirListeDossiers(liste, Table({"Bob", "Alice"}), "Absent");
        QCOMPARE(Entrees(liste), QStringList({QStringLiteral("Alice"), QStringLiteral("Bob")}));
        QCOMPARE(liste.currentIndex(), 0);
        RemplirListeDossiers(liste, vorlance::TableDossiers(), "");
        QCOMPARE(liste.count(), 0);
        QCOMPARE(liste.currentIndex(), -1);
    }

    // The same names again (the dossiers read anew from the file): the
    // entries stay, only the entry shown follows.
    void RemplirGardeLesMemesNoms_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<bool>("bGardee");
        QTest::newRow("memes noms") << QStringList({"Alice", "Bob", "Zoe"}) << true;
        QTest::newRow("un nom de plus") << QStringList({"Alice", "Bob", "Denis", "Zoe"}) << false;
        QTest::newRow("un nom de moins") << QStringList({"Alice", "Zoe"}) << false;
        QTest::newRow("un nom change") << QStringList({"Alice", "Bruno", "Zoe"}) << false;
    }

    void RemplirGardeLesMemesNoms()
    {
        QFETCH(QStringList, noms);
        QFETCH(bool, bGardee);
        QComboBox liste;
        RemplirListeDossiers(liste, Table({"Alice", "Bob", "Zoe"}), "Bob");
        Signaux signaux(liste.model());
        std::vector<std::string> vNoms;
        for (const QString& sNom : noms)
            vNoms.push_back(sNom.toStdString());
        vorlance::TableDossiers table = Table(vNoms);
        // An empty entry of the table is no dossier: it is not listed.
        table["Vide"] = nullptr;

        RemplirListeDossiers(liste, table, "Zoe");

        QCOMPARE(Entrees(liste), noms);
        QCOMPARE(liste.currentText(), QStringLiteral("Zoe"));
        QCOMPARE(signaux.nInsertions + signaux.nRetraits + signaux.nRemises == 0, bGardee);
    }

    void AjouterALaPlaceDeLaTable_data()
    {
        QTest::addColumn<QString>("sNom");
        QTest::addColumn<int>("nIndex");
        // Start: Alice, Bob, Denis, Zoe, Élodie.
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
        RemplirListeDossiers(liste, Table(vDepart), "Denis");
        const std::string sOctets = sNom.toUtf8().toStdString();
        std::vector<std::string> vAttendus = vDepart;
        vAttendus.push_back(sOctets);

        Signaux signaux(liste.model());
        AjouterALaListeDossiers(liste, sOctets);

        QVERIFY(Octets(liste) == OrdreDeLaTable(vAttendus));
        QCOMPARE(liste.itemText(nIndex), sNom);
        QCOMPARE(ChercherDansListeDossiers(liste, sOctets), nIndex);
        QCOMPARE(signaux.nInsertions, liste.count() == static_cast<int>(vDepart.size()) ? 0 : 1);
        QCOMPARE(signaux.nRetraits + signaux.nRemises, 0);
        QCOMPARE(liste.currentText(), QStringLiteral("Denis"));
    }

    void AjouterAUneListeVide()
    {
        QComboBox liste;
        AjouterALaListeDossiers(liste, "Alice");
        QCOMPARE(liste.currentIndex(), 0);
        QCOMPARE(liste.itemData(0, Qt::UserRole).toByteArray(), QByteArray("Alice"));
    }

    void RetirerUneSeuleEntree()
    {
        QComboBox liste;
        // A name that is not valid UTF-8 is found by its bytes.
        RemplirListeDossiers(liste, Table({"Alice", "Bob", "Octet \xFE", "Octet \xFF"}), "Bob");
        Signaux signaux(liste.model());

        RetirerDeLaListeDossiers(liste, "Octet \xFF");
        QVERIFY(Octets(liste) == std::vector<std::string>({"Alice", "Bob", "Octet \xFE"}));
        RetirerDeLaListeDossiers(liste, "Alice");
        QVERIFY(Octets(liste) == std::vector<std::string>({"Bob", "Octet \xFE"}));
        QCOMPARE(signaux.nRetraits, 2);
        QCOMPARE(signaux.nInsertions + signaux.nRemises, 0);
        QCOMPARE(liste.currentText(), QStringLiteral("Bob"));

        RetirerDeLaListeDossiers(liste, "Alice");
        RetirerDeLaListeDossiers(liste, "bob");
        QCOMPARE(liste.count(), 2);
        QCOMPARE(ChercherDansListeDossiers(liste, "Zoe"), -1);
    }

    void OuvertureAllegee()
    {
        QWidget fenetre;
        QComboBox* pListe = new QComboBox(&fenetre);
        std::vector<std::string> vNoms;
        for (int i = 0; i < 200; ++i)
            vNoms.push_back("Personnage " + std::to_string(1000 + i));
        RemplirListeDossiers(*pListe, Table(vNoms), "");
        AllegerOuvertureListeDossiers(*pListe);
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
