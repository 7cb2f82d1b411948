// A merge says what it left out (rows already present, rows of another field
// count, rows whose name would spoil the dossiers), with counts and the first
// names; rows it wrote are offered at once by the open administrations.

#include "test_guibdd_outils.h"

class TestGuibddFusion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mBanc.Installer();
    }
    void init()
    {
        mBanc.Preparer();
    }
    void cleanup()
    {
        mBanc.Terminer();
    }
    void cleanupTestCase()
    {
        mBanc.Desinstaller();
    }

    void bilan_data();
    void bilan();
    void pouvoirOffertAussitot();
    void superieurEtTalentOfferts();
    void rienDAjouteRienDeRecharge();

private:
    BancEditeur mBanc;
};

// Each row gives the base to select, the other file's rows, the rows expected to be appended and
// the expected report.
void TestGuibddFusion::bilan_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("autres");
    QTest::addColumn<QStringList>("ajoutees");
    QTest::addColumn<QString>("texte");

    // "Éclat; vif" splits at its semicolon into an extra field, so it is set aside for its field
    // count under its first field. The four names with a comma, a colon, a pipe or no name at all
    // are rejected, and the empty one is shown as (sans nom).
    QTest::newRow("Pouvoirs: noms refusés")
        << int(Pouvoirs)
        << VersListe({"Griffes;2;;2;1;;Demon;Physique;", "Coup, double;1;;1;0;;Demon;Physique;",
                      "Vol:haut;1;;1;0;;Demon;Physique;", "Feu|Glace;1;;1;0;;Demon;Physique;",
                      ";1;;1;0;;Demon;Physique;", "Éclat; vif;1;;1;0;;Ange;Mental;"})
        << VersListe({"Griffes;2;;2;1;;Demon;Physique;"})
        << QString::fromUtf8("1 Pouvoirs ont ete ajoute a la base de donnees.\n"
                             "1 ligne écartée, qui n'a pas les 9 champs de la base : « Éclat ».\n"
                             "4 lignes écartées pour leur nom (vide, ou avec « , », « : » ou « | ») : « Coup, double », "
                             "« Vol:haut », « Feu|Glace », (sans nom).");
    // "|" is allowed in a talent name: only the power lists are cut at it.
    QTest::newRow("Talents: noms refusés")
        << int(Talents)
        << VersListe({"Arme, lourde;Force;Primaire;;;;", "Arme:hache;Force;Primaire;;;;", "Épée|Hache;Force;Primaire;;;;"})
        << VersListe({"Épée|Hache;Force;Primaire;;;;"})
        << QString::fromUtf8("1 Talents ont ete ajoute a la base de donnees.\n"
                             "2 lignes écartées pour leur nom (vide, ou avec « , » ou « : ») : « Arme, lourde », "
                             "« Arme:hache ».");
    // The bench file already holds Clothilde, Barnabé and Odin, and repeats in the other file
    // count once each, giving six rows already present. The list stops at five names and then "…";
    // "Thor" has one field and ";Ange" has an empty name.
    QTest::newRow("Superieurs: plus de cinq présents")
        << int(Superieurs)
        << VersListe({"Clothilde;Ange", "Barnabé;Demon", "Odin;Viking", "Clothilde;Ange", "Odin;Viking",
                      "Barnabé;Demon", ";Ange", "Thor"})
        << QStringList()
        << QString::fromUtf8("0 Suprieurs ont ete ajoute a la base de donnees.\n"
                             "6 lignes déjà présentes : « Clothilde », « Barnabé », « Odin », « Clothilde », "
                             "« Odin », ….\n"
                             "1 ligne écartée, qui n'a pas les 2 champs de la base : « Thor ».\n"
                             "1 ligne écartée pour son nom (vide) : (sans nom).");
}

void TestGuibddFusion::bilan()
{
    QFETCH(int, index);
    QFETCH(QStringList, autres);
    QFETCH(QStringList, ajoutees);
    QFETCH(QString, texte);

    std::vector<std::string> lignes;
    for (const QString& sLigne : autres)
        lignes.push_back(sLigne.toStdString());
    // Writes the case's rows as the other file to merge from.
    mBanc.PreparerAutre(lignes);
    // The file's rows before the merge, so that the check below proves exactly the added rows were
    // appended.
    const QStringList avant = LignesDuFichier(gFichiers[index]);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(index);
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTitre, QString::fromUtf8("Fusion terminée."));
    QCOMPARE(gvNotifications[0].sTexte, texte);
    // Only the rows added reach the file, after its own.
    QCOMPARE(LignesDuFichier(gFichiers[index]), avant + ajoutees);
}

// The administration window lists a merged power at once, as after a save.
void TestGuibddFusion::pouvoirOffertAussitot()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    GUIAdministration administration;
    administration.SetAdministration(pDemon);
    QComboBox* pPouvoirs = administration.findChild<QComboBox*>("comboBoxListePouvoirs");
    QVERIFY(pPouvoirs);
    // The power must be absent before the merge, or the later check would prove nothing.
    QCOMPARE(pPouvoirs->findText("Griffes"), -1);
    mBanc.PreparerAutre({"Griffes;2;;2;1;;Demon;Physique;"});

    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Pouvoirs);
    Cliquer(editeur, "BoutonFusionner");

    // Both the demons' administration and the open window's power list gain the merged power
    // without a save.
    QVERIFY(pDemon->GetPouvoirs().count("Griffes"));
    QVERIFY(pPouvoirs->findText("Griffes") >= 0);
    // Another faction's administration, created later, reads the same file.
    QVERIFY(!vorlance::AdministrationAnge::GetInstance()->GetPouvoirs().count("Griffes"));
}

// Two merges run in one editor; PreparerAutre replaces the other file between them, and each
// base's list is refreshed after its own merge.
void TestGuibddFusion::superieurEtTalentOfferts()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    GUIAdministration administration;
    administration.SetAdministration(pDemon);
    QComboBox* pSuperieurs = administration.findChild<QComboBox*>("comboBoxSuperieurs");
    QVERIFY(pSuperieurs);

    guibdd editeur(&administration);
    mBanc.PreparerAutre({"Vermillon;Demon"});
    ListeDesBases(editeur)->setCurrentIndex(Superieurs);
    Cliquer(editeur, "BoutonFusionner");
    QVERIFY(pSuperieurs->findText("Vermillon") >= 0);

    mBanc.PreparerAutre({"Chant;Presence;Primaire;;;;"});
    ListeDesBases(editeur)->setCurrentIndex(Talents);
    Cliquer(editeur, "BoutonFusionner");
    QVERIFY(pDemon->GetTalents().count("Chant"));
    // Each merge gives one notification, so two in all.
    QCOMPARE(gvNotifications.size(), std::size_t(2));
}

// Nothing added: the file is not rewritten and the dossiers held stay.
void TestGuibddFusion::rienDAjouteRienDeRecharge()
{
    vorlance::IAdministration* pDemon = vorlance::AdministrationDemon::GetInstance();
    pDemon->CreateDossier("Gardé en mémoire");
    // This row differs from the file's Zoé in several fields yet is counted present, so presence
    // is decided by the key and not by the whole row.
    mBanc.PreparerAutre({"Zoé;1;1;1;Demon;0;;0;4;4;4;4;4;4;0;Talents:;Pouvoirs:;autre"});
    const std::string sAvant = mBanc.Repertoire().LireFichier(gFichiers[Dossiers]);

    GUIAdministration administration;
    guibdd editeur(&administration);
    ListeDesBases(editeur)->setCurrentIndex(Dossiers);
    Cliquer(editeur, "BoutonFusionner");

    QCOMPARE(gvNotifications.size(), std::size_t(1));
    QCOMPARE(gvNotifications[0].sTexte, QString::fromUtf8("0 Dossiers ont ete ajoute a la base de donnees.\n"
                                                          "1 ligne déjà présente : « Zoé »."));
    // The file's bytes are unchanged, and since nothing was written, the unsaved demon dossier is
    // not reloaded away.
    QCOMPARE(mBanc.Repertoire().LireFichier(gFichiers[Dossiers]), sAvant);
    QVERIFY(pDemon->GetDossier("Gardé en mémoire"));
}

QTEST_MAIN(TestGuibddFusion)
#include "test_guibdd_fusion.moc"
