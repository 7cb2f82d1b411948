// What a large campaign makes the game master wait for: the busy cursor
// while the dossier file is read, compared or written (and never over a box),
// a title that does not compare every dossier again when a dossier is only
// opened, and a dossier list kept when the dossiers read again bear the same
// names.

#include "GUI/Administrations.h"
#include "GUI/ChooseAdmin.h"
#include "GUI/GUIAdministration.h"
#include "GUI/ListeDossiers.h"
#include "GUI/QuestionsFenetre.h"
#include "gui/AdministrationEspion.h"
#include "gui/BasesFenetre.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSpinBox>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace
{

bool CurseurOccupeMontre()
{
    const QCursor* pCurseur = QGuiApplication::overrideCursor();
    return pCurseur && pCurseur->shape() == Qt::WaitCursor;
}

// Writes down, for each operation, whether the busy cursor was shown while
// it ran; a save can be made to fail.
class AdministrationAttente : public AdministrationEspion
{
public:
    using AdministrationEspion::AdministrationEspion;

    std::vector<std::pair<std::string, bool>> mvCurseurs;
    bool mbEchecEnregistrement = false;
    int mnComparaisons = 0;

    void SaveBDDDossiers() override
    {
        mvCurseurs.emplace_back("SaveBDDDossiers", CurseurOccupeMontre());
        if (mbEchecEnregistrement)
            throw std::runtime_error("Disque plein");
        AdministrationEspion::SaveBDDDossiers();
    }
    void SupprimerDossier(const std::string& s) override
    {
        mvCurseurs.emplace_back("SupprimerDossier", CurseurOccupeMontre());
        AdministrationEspion::SupprimerDossier(s);
    }
    vorlance::IDossier* GetDossier(const std::string& s) override
    {
        mvCurseurs.emplace_back("GetDossier", CurseurOccupeMontre());
        return AdministrationEspion::GetDossier(s);
    }
    bool ModificationsNonEnregistrees() override
    {
        ++mnComparaisons;
        mvCurseurs.emplace_back("ModificationsNonEnregistrees", CurseurOccupeMontre());
        return AdministrationEspion::ModificationsNonEnregistrees();
    }

    // Whether every call of sOperation ran under the busy cursor (false when
    // it was not called).
    bool ToujoursOccupe(const std::string& sOperation) const
    {
        bool bAppele = false;
        for (const auto& appel : mvCurseurs)
            if (appel.first == sOperation)
            {
                bAppele = true;
                if (!appel.second)
                    return false;
            }
        return bAppele;
    }
};

// The boxes of the test, noting whether the busy cursor was over them.
std::vector<bool>& CurseursDesBoites()
{
    static std::vector<bool> vCurseurs;
    return vCurseurs;
}

void NotifierEnNotantLeCurseur(QWidget* pParent, const QString& sTitre, const QString& sTexte)
{
    CurseursDesBoites().push_back(CurseurOccupeMontre());
    NoterNotification(pParent, sTitre, sTexte);
}

QMessageBox::StandardButton DemanderEnNotantLeCurseur(QWidget* pParent, const QString& sTitre, const QString& sTexte,
                                                      QMessageBox::StandardButtons boutons,
                                                      QMessageBox::StandardButton boutonParDefaut)
{
    CurseursDesBoites().push_back(CurseurOccupeMontre());
    return RepondreQuestion(pParent, sTitre, sTexte, boutons, boutonParDefaut);
}

// A chooser noting whether the busy cursor was shown while the faction was
// opened (its dossiers read), and able to fail that opening.
class ChoixAttente : public ChooseAdmin
{
public:
    std::vector<bool> mvCurseurs;
    bool mbEchec = false;

protected:
    vorlance::IAdministration* AdministrationChoisie(int nIndex) override
    {
        mvCurseurs.push_back(CurseurOccupeMontre());
        if (mbEchec)
            throw std::runtime_error("Base illisible");
        return ChooseAdmin::AdministrationChoisie(nIndex);
    }
};

bool TitreMarque(const QWidget& fenetre)
{
    return fenetre.windowTitle().endsWith(QStringLiteral(" *"));
}

} // namespace

class TestFenetreAttente : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void curseurPendantEnregistrementEtSuppression();
    void curseurRenduAvantLaBoiteDunEchec();
    void curseurPendantOuvertureEtRelecture();
    void curseurPendantLaSortie();
    void curseurPendantLOuvertureDUneFaction();

    void ouvrirNeComparePasLesDossiers();

    void listeGardeeApresRelecture();
    void listeRefaiteQuandLesNomsChangent();

private:
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreAttente::init()
{
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBasesAnge(*mpRepertoire);
    RemplacerBoites();
    Notifier = &NotifierEnNotantLeCurseur;
    Demander = &DemanderEnNotantLeCurseur;
    CurseursDesBoites().clear();
}

void TestFenetreAttente::cleanup()
{
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    // No cursor may stay busy after an action.
    const bool bCurseurRendu = !QGuiApplication::overrideCursor();
    mpRepertoire.reset();
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
    QVERIFY(bCurseurRendu);
}

void TestFenetreAttente::curseurPendantEnregistrementEtSuppression()
{
    AdministrationAttente espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    OuvrirDossier(fenetre, "Zoe");
    espion.mvCurseurs.clear();

    Element<QPushButton>(fenetre, "ButtonExport")->click();
    QVERIFY(espion.ToujoursOccupe("SaveBDDDossiers"));
    // Then the title compares the dossiers with the file written.
    QVERIFY(espion.ToujoursOccupe("ModificationsNonEnregistrees"));
    QVERIFY(!QGuiApplication::overrideCursor());

    Element<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Cyrus");
    Reponses().push_back(QMessageBox::Yes);
    Element<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();
    QVERIFY(!Ange()->GetDossier("Cyrus"));
    QVERIFY(espion.ToujoursOccupe("SupprimerDossier"));
    // The question "Supprimer" asks comes before the wait.
    QCOMPARE(CurseursDesBoites(), std::vector<bool>({false}));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestFenetreAttente::curseurRenduAvantLaBoiteDunEchec()
{
    AdministrationAttente espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    espion.mbEchecEnregistrement = true;

    Element<QPushButton>(fenetre, "ButtonExport")->click();

    QVERIFY(espion.ToujoursOccupe("SaveBDDDossiers"));
    QCOMPARE(PrendreTextesNotifies(), QStringList({"Disque plein"}));
    QCOMPARE(CurseursDesBoites(), std::vector<bool>({false}));
}

void TestFenetreAttente::curseurPendantOuvertureEtRelecture()
{
    AdministrationAttente espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    // Opening a faction compares its dossiers with the file for the title.
    QVERIFY(espion.ToujoursOccupe("ModificationsNonEnregistrees"));
    QVERIFY(!QGuiApplication::overrideCursor());

    OuvrirDossier(fenetre, "Zoe");
    espion.mvCurseurs.clear();
    fenetre.DossiersRecharges();
    // The dossier shown is looked up again among the dossiers read anew.
    QVERIFY(espion.ToujoursOccupe("GetDossier"));
    QVERIFY(espion.ToujoursOccupe("ModificationsNonEnregistrees"));
    QVERIFY(CurseursDesBoites().empty());
}

void TestFenetreAttente::curseurPendantLaSortie()
{
    AdministrationAttente espion(*Ange());
    DossierAnge("Zoe").SetNotes("Changée");
    espion.mvCurseurs.clear();
    Reponses().push_back(QMessageBox::Save);

    QVERIFY(AccepterSortie(nullptr, {&espion}));

    QVERIFY(espion.ToujoursOccupe("ModificationsNonEnregistrees"));
    QVERIFY(espion.ToujoursOccupe("SaveBDDDossiers"));
    QCOMPARE(CurseursDesBoites(), std::vector<bool>({false}));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!Ange()->ModificationsNonEnregistrees());
}

void TestFenetreAttente::curseurPendantLOuvertureDUneFaction()
{
    ChoixAttente choix;
    choix.mbEchec = true;
    choix.Open();
    QCOMPARE(PrendreTextesNotifies(), QStringList({"Base illisible"}));

    choix.mbEchec = false;
    choix.Open();
    QCOMPARE(choix.mvCurseurs, std::vector<bool>({true, true}));
    // The failure's box came once the cursor was back.
    QCOMPARE(CurseursDesBoites(), std::vector<bool>({false}));
    QVERIFY(!QGuiApplication::overrideCursor());
}

// "Ouvrir" changes nothing: the title keeps its mark (or its absence)
// without comparing every dossier; what edits a dossier is compared again.
void TestFenetreAttente::ouvrirNeComparePasLesDossiers()
{
    AdministrationAttente espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    OuvrirDossier(fenetre, "Zoe");
    QVERIFY(!TitreMarque(fenetre));

    espion.mnComparaisons = 0;
    OuvrirDossier(fenetre, "Adam");
    OuvrirDossier(fenetre, "Cyrus");
    QCOMPARE(espion.mnComparaisons, 0);
    QVERIFY(!TitreMarque(fenetre));
    QVERIFY(fenetre.windowTitle().contains(QStringLiteral("Cyrus")));

    // The window changes the grade through the dossier itself, not through a
    // rule of the administration: the title still sees it.
    Element<QSpinBox>(fenetre, "spinBoxGrade")->setValue(2);
    QCOMPARE(DossierAnge("Cyrus").GetGrade(), 2);
    QVERIFY(TitreMarque(fenetre));

    OuvrirDossier(fenetre, "Adam");
    QVERIFY(TitreMarque(fenetre));
    Element<QPushButton>(fenetre, "ButtonExport")->click();
    QVERIFY(!TitreMarque(fenetre));

    // After a save, opening still asks nothing, and the next edit is seen.
    espion.mnComparaisons = 0;
    OuvrirDossier(fenetre, "Zoe");
    QCOMPARE(espion.mnComparaisons, 0);
    QVERIFY(!TitreMarque(fenetre));
    Element<QSpinBox>(fenetre, "SpinBoxPA")->setValue(25);
    QCOMPARE(DossierAnge("Zoe").GetPA(), 25);
    QVERIFY(espion.mnComparaisons > 0);
    QVERIFY(TitreMarque(fenetre));
}

// The editor's save and a new reading of the file give the same names: the
// list keeps its entries, and still shows the dossier on screen.
void TestFenetreAttente::listeGardeeApresRelecture()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    QComboBox* pListe = Element<QComboBox>(fenetre, "comboBoxDossiers");
    const QStringList avant = EntreesListe(*pListe);
    int nChangements = 0;
    QAbstractItemModel* pModele = pListe->model();
    QObject::connect(pModele, &QAbstractItemModel::rowsInserted, [&nChangements]() { ++nChangements; });
    QObject::connect(pModele, &QAbstractItemModel::rowsRemoved, [&nChangements]() { ++nChangements; });
    QObject::connect(pModele, &QAbstractItemModel::modelReset, [&nChangements]() { ++nChangements; });

    Ange()->RechargerDossiers();
    fenetre.DossiersRecharges();

    QCOMPARE(nChangements, 0);
    QCOMPARE(EntreesListe(*pListe), avant);
    QCOMPARE(pListe->currentText(), QString("Zoe"));
    QVERIFY(fenetre.GetDossierCourant() == Ange()->GetDossier("Zoe"));
}

void TestFenetreAttente::listeRefaiteQuandLesNomsChangent()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    mpRepertoire->EcrireLignes(
        "BDD/Dossiers.dat",
        {"Zoe;20;3;0;Ange;3;Gabriel;1;8;6;4;4;6;4;5;Talents:Pilotage,2,Chant,1;Pouvoirs:Aile,2;Notes",
         "Bruno;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
         "Cyrus;30;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:Pilotage,0;Pouvoirs:Cri,2;"});

    Ange()->RechargerDossiers();
    fenetre.DossiersRecharges();

    QComboBox* pListe = Element<QComboBox>(fenetre, "comboBoxDossiers");
    QCOMPARE(EntreesListe(*pListe), QStringList({"Bruno", "Cyrus", "Zoe"}));
    QCOMPARE(pListe->currentText(), QString("Zoe"));

    // As many dossiers as before, but one name changed: the list follows.
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat",
                               {"Bruno;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                                "Abel;30;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:;Pouvoirs:;",
                                "Zoe;20;3;0;Ange;3;Gabriel;1;8;6;4;4;6;4;5;Talents:;Pouvoirs:;"});
    Ange()->RechargerDossiers();
    fenetre.DossiersRecharges();
    QCOMPARE(EntreesListe(*pListe), QStringList({"Abel", "Bruno", "Zoe"}));
    QCOMPARE(pListe->currentText(), QString("Zoe"));
}

QTEST_MAIN(TestFenetreAttente)
#include "test_fenetre_attente.moc"
