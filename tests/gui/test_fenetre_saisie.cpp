// Values typed in the number boxes are applied once, on Enter or when the
// box loses focus; arrows, wheel and Page keys apply each step at once. A
// change is measured from the stored value. Boxes where nothing can be
// bought are read-only.

#include "GUI/Administrations.h"
#include "GUI/GUIAdministration.h"
#include "administration/AdministrationGrec.h"
#include "administration/AdministrationViking.h"
#include "gui/AdministrationEspion.h"
#include "gui/BasesFenetre.h"
#include "model/ICaracteristique.h"
#include "model/IPersonnage.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// Holds the rule calls expected from the spy, one string per call, in the order they are made.
typedef std::vector<std::string> Appels;

namespace
{

// Types sTexte over the box's whole text, the way a user does.
void Taper(QAbstractSpinBox& boite, const QString& sTexte)
{
    // Focus comes first so the keys reach this box. Selecting all makes the first typed character
    // replace the old text instead of adding to it.
    boite.setFocus();
    boite.selectAll();
    // Sends one key press per character, so every partial text ("1" before "12") appears in the
    // box as it would for a user.
    QTest::keyClicks(&boite, sTexte);
}

} // namespace

class TestFenetreSaisie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saisieAppliqueeUneFois_data();
    void saisieAppliqueeUneFois();
    void saisieAppliqueeEnPerdantLeFocus();
    void pasAppliquesAussitot_data();
    void pasAppliquesAussitot();
    void molette();
    void valeurAuDelaDesBornes_data();
    void valeurAuDelaDesBornes();
    void paTape();
    void sansBoiteDesignee();
    void lectureSeule_data();
    void lectureSeule();

private:
    // A temporary directory owned by one test: created in init and dropped in cleanup.
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

void TestFenetreSaisie::init()
{
    // Each test gets its own directory and freshly written base files.
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBasesAnge(*mpRepertoire);
    RemplacerBoites();
}

void TestFenetreSaisie::cleanup()
{
    // The administrations go before the boxes are restored and the directory is removed.
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    mpRepertoire.reset();
    // This check comes last, so a failure still leaves the directory removed.
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

// Zoe: Force 4.0 (8 half-points), Foi 2.0, PP 5, 20 PA; her power Aile
// needs nothing. Typing "2.5" over 4.0 passes by 2.0 on the way.
void TestFenetreSaisie::saisieAppliqueeUneFois_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Appels>("appels");

    // Force 4.0 is 8 half-points and 2.5 is 5, so one decrease of 3. Foi 2.0 is 4 half-points and
    // 3.5 is 7, so one increase of 3.
    QTest::newRow("Force") << "doubleSpinBoxForce" << "2.5"
                           << Appels{"DiminuerCaracteristique Force 3", "PouvoirsHorsCondition"};
    QTest::newRow("Foi") << "doubleSpinBoxFoi" << "3.5"
                         << Appels{"AugmenterCaracteristique Foi 3", "PouvoirsHorsCondition"};
    // Going from 5 to 7 PP is +2. Typing "12" gives +7 in one call; the "1" shown on the way is
    // never applied.
    QTest::newRow("PP") << "spinBoxPP" << "7" << Appels{"AugmenterPP 2", "PouvoirsHorsCondition"};
    QTest::newRow("PP a deux chiffres") << "spinBoxPP" << "12" << Appels{"AugmenterPP 7", "PouvoirsHorsCondition"};
}

void TestFenetreSaisie::saisieAppliqueeUneFois()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    QFETCH(Appels, appels);

    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    // The C locale makes "." the decimal separator, so "2.5" is read as typed.
    fenetre.setLocale(QLocale::c());
    fenetre.SetAdministration(&espion);
    // The window is shown and exposed so that key clicks and focus behave as they do for a user.
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    OuvrirDossier(fenetre, "Zoe");
    fenetre.findChild<QWidget*>("checkBoxNoLimit")->setProperty("checked", true);
    QAbstractSpinBox* pBoite = fenetre.findChild<QAbstractSpinBox*>(boite);
    QVERIFY(pBoite);
    espion.mvAppels.clear();

    Taper(*pBoite, texte);
    // Nothing may be applied while typing: not a single call, not even a lookup.
    QVERIFY(espion.mvAppels.empty());
    QTest::keyClick(pBoite, Qt::Key_Return);
    // The spy also logs GetNom and GetDossier calls. Only the rule calls are compared.
    std::vector<std::string> vAppels;
    for (const std::string& sAppel : espion.mvAppels)
        if (sAppel != "GetNom" && sAppel != "GetDossier")
            vAppels.push_back(sAppel);
    QCOMPARE(vAppels, appels);
    // After Enter the box still shows the typed text, redrawn from the value just stored.
    QCOMPARE(pBoite->text(), texte);
    QVERIFY(TextesNotifies().isEmpty());
}

void TestFenetreSaisie::saisieAppliqueeEnPerdantLeFocus()
{
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.setLocale(QLocale::c());
    fenetre.SetAdministration(&espion);
    fenetre.show();
    // Waits for the window to be active, not just exposed: moving focus away gives the box a
    // focus-out only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    OuvrirDossier(fenetre, "Zoe");
    QDoubleSpinBox* pForce = Element<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce");
    espion.mvAppels.clear();

    // 3.5 is one half-point below Force 4.0.
    Taper(*pForce, "3.5");
    QVERIFY(espion.Regles().empty());
    Element<QLineEdit>(fenetre, "lineEditNouveauNom")->setFocus();
    // Moving focus to another field applies the typed value once, and the rank goes from 8 to 7.
    QCOMPARE(espion.Regles(), Appels({"DiminuerCaracteristique Force 1"}));
    QCOMPARE(DossierAnge("Zoe").GetPersonnage()->ChercherCaracteristique("Force")->GetRang(), 7u);
}

// Arrows and Page keys need no Enter.
void TestFenetreSaisie::pasAppliquesAussitot_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<int>("touche");
    QTest::addColumn<Appels>("appels");

    // Each key press is one step applied at once: an arrow moves one half-point, and a Page key
    // moves ten steps.
    QTest::newRow("Force, fleche haut") << "doubleSpinBoxForce" << int(Qt::Key_Up)
                                        << Appels{"AugmenterCaracteristique Force 1"};
    QTest::newRow("Force, fleche bas") << "doubleSpinBoxForce" << int(Qt::Key_Down)
                                       << Appels{"DiminuerCaracteristique Force 1"};
    QTest::newRow("Foi, page haut") << "doubleSpinBoxFoi" << int(Qt::Key_PageUp)
                                    << Appels{"AugmenterCaracteristique Foi 10"};
    // Page Down asks for ten steps, but Zoe has 5 PP, so the recorded decrease is 5.
    QTest::newRow("PP, page bas") << "spinBoxPP" << int(Qt::Key_PageDown) << Appels{"DiminuerPP 5"};
}

void TestFenetreSaisie::pasAppliquesAussitot()
{
    QFETCH(QString, boite);
    QFETCH(int, touche);
    QFETCH(Appels, appels);

    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    OuvrirDossier(fenetre, "Zoe");
    fenetre.findChild<QWidget*>("checkBoxNoLimit")->setProperty("checked", true);
    QAbstractSpinBox* pBoite = fenetre.findChild<QAbstractSpinBox*>(boite);
    espion.mvAppels.clear();
    // The key is stored as an int in the data column and cast back to Qt::Key for keyClick.
    QTest::keyClick(pBoite, static_cast<Qt::Key>(touche));
    QCOMPARE(espion.Regles(), appels);
}

void TestFenetreSaisie::molette()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    OuvrirDossier(fenetre, "Zoe");
    QSpinBox* pPA = Element<QSpinBox>(fenetre, "SpinBoxPA");
    const QPoint centre = pPA->rect().center();
    // An angle delta of 120 is one upward notch of the wheel.
    QWheelEvent molette(centre, pPA->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    // Sent straight to the box, so neither the pointer position nor focus matters.
    QApplication::sendEvent(pPA, &molette);
    // One notch moves PA from 20 to 21 at once, both in the dossier and in the box.
    QCOMPARE(DossierAnge("Zoe").GetPA(), 21);
    QCOMPARE(pPA->value(), 21);
}

// A stored value beyond the box's range: a typed value is reached.
void TestFenetreSaisie::valeurAuDelaDesBornes_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("attendu");

    // PP 5 + 5995 and PA 20 + 5980 both reach 6000. For Force, typing 90 means 180 half-points,
    // down from 250.
    QTest::newRow("PP 6000, 4000 tape") << "spinBoxPP" << "4000" << 4000;
    QTest::newRow("PA 6000, 4000 tape") << "SpinBoxPA" << "4000" << 4000;
    QTest::newRow("Force 250 demi-points, 90 tape") << "doubleSpinBoxForce" << "90" << 180;
}

void TestFenetreSaisie::valeurAuDelaDesBornes()
{
    QFETCH(QString, boite);
    QFETCH(QString, texte);
    QFETCH(int, attendu);

    GUIAdministration fenetre;
    fenetre.setLocale(QLocale::c());
    fenetre.SetAdministration(Ange());
    vorlance::IDossier& zoe = DossierAnge("Zoe");
    // All three values are set before the dossier opens, so the boxes start out showing clamped
    // values.
    zoe.GetPersonnage()->AugmenterBonusPP(6000 - 5);
    zoe.AugmenterPA(6000 - 20);
    zoe.GetPersonnage()->GetCaracteristique("Force")->SetRang(250);
    fenetre.findChild<QWidget*>("checkBoxNoLimit")->setProperty("checked", true);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    OuvrirDossier(fenetre, "Zoe");
    QAbstractSpinBox* pBoite = fenetre.findChild<QAbstractSpinBox*>(boite);

    Taper(*pBoite, texte);
    QTest::keyClick(pBoite, Qt::Key_Return);
    // Each box is read back from its own store: PP and PA as counts, Force as a rank in
    // half-points.
    int nObtenu = 0;
    if (boite == "spinBoxPP")
        nObtenu = static_cast<int>(zoe.GetPersonnage()->GetPP());
    else if (boite == "SpinBoxPA")
        nObtenu = zoe.GetPA();
    else
        nObtenu = static_cast<int>(zoe.GetPersonnage()->ChercherCaracteristique("Force")->GetRang());
    // The stored value must match the typed one exactly. A change measured from the box's clamped
    // value would miss it.
    QCOMPARE(nObtenu, attendu);
    QVERIFY(TextesNotifies().isEmpty());
}

// "25" typed over 20 PA: one change of 5, never 2 PA on the way.
void TestFenetreSaisie::paTape()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    OuvrirDossier(fenetre, "Zoe");
    QSpinBox* pPA = Element<QSpinBox>(fenetre, "SpinBoxPA");
    // After "2" the PA stays at 20: nothing is applied while typing, so there is no drop of 18.
    Taper(*pPA, "2");
    QCOMPARE(DossierAnge("Zoe").GetPA(), 20);
    QTest::keyClicks(pPA, "5");
    QCOMPARE(DossierAnge("Zoe").GetPA(), 20);
    // Key_Enter applies the value just as Return does: 20 becomes 25 in one change.
    QTest::keyClick(pPA, Qt::Key_Enter);
    QCOMPARE(DossierAnge("Zoe").GetPA(), 25);
}

// Called with no box as sender: only a box showing something else than the
// redraw wrote moves its characteristic; Force, beyond its box's range,
// stays where it is.
void TestFenetreSaisie::sansBoiteDesignee()
{
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    // Force at rank 250 lies beyond the box's range, so its box shows something other than the
    // stored value.
    DossierAnge("Zoe").GetPersonnage()->GetCaracteristique("Force")->SetRang(250);
    OuvrirDossier(fenetre, "Zoe");
    QDoubleSpinBox* pFoi = Element<QDoubleSpinBox>(fenetre, "doubleSpinBoxFoi");
    {
        // The blocker suppresses valueChanged, so setting Foi to 2.5 triggers nothing by itself.
        const QSignalBlocker bloqueur(pFoi);
        pFoi->setValue(2.5);
    }
    espion.mvAppels.clear();
    // Called directly, the slot has no sender box to go by.
    fenetre.ChangeCaracteristique();
    // Only Foi moves, by one half-point from 2.0 to 2.5. The clamped Force box is not applied as a
    // change.
    QCOMPARE(espion.Regles(), Appels({"AugmenterCaracteristique Foi 1"}));
    QCOMPARE(DossierAnge("Zoe").GetPersonnage()->ChercherCaracteristique("Force")->GetRang(), 250u);
}

// Nothing can be bought there: the box only shows, and says why.
void TestFenetreSaisie::lectureSeule_data()
{
    QTest::addColumn<QString>("faction");
    QTest::addColumn<bool>("gradeBloque");
    QTest::addColumn<bool>("ppBloques");

    // Angels buy both grade and PP, the Greek grade is locked, and the Viking dossier locks both.
    QTest::newRow("Ange") << "Ange" << false << false;
    QTest::newRow("Grec") << "Grec" << true << false;
    QTest::newRow("Viking") << "Viking" << true << true;
}

void TestFenetreSaisie::lectureSeule()
{
    QFETCH(QString, faction);
    QFETCH(bool, gradeBloque);
    QFETCH(bool, ppBloques);

    // One superior and one dossier per faction with the same values, so only the faction differs
    // between rows.
    mpRepertoire->EcrireLignes("BDD/Superieurs.dat", {"Gabriel;Ange", "Zeus;Grec", "Odin;Viking"});
    mpRepertoire->EcrireLignes(
        "BDD/Dossiers.dat",
        {"Zoe;20;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;5;Talents:;Pouvoirs:;",
         "Ajax;20;0;0;Grec;3;Zeus;0;4;4;4;4;4;4;5;Talents:;Pouvoirs:;",
         "Erik;20;0;0;Viking;3;Odin;0;4;4;4;4;4;4;5;Talents:;Pouvoirs:;"});
    // The administration follows the faction in the data row; the angels' administration is the
    // default.
    vorlance::IAdministration* pAdministration = Ange();
    if (faction == "Grec")
        pAdministration = vorlance::AdministrationGrec::GetInstance();
    else if (faction == "Viking")
        pAdministration = vorlance::AdministrationViking::GetInstance();
    GUIAdministration fenetre;
    fenetre.SetAdministration(pAdministration);
    const QString sNom = faction == "Ange" ? "Zoe" : faction == "Grec" ? "Ajax" : "Erik";
    OuvrirDossier(fenetre, sNom);
    QVERIFY(fenetre.GetDossierCourant());

    QSpinBox* pGrade = Element<QSpinBox>(fenetre, "spinBoxGrade");
    QSpinBox* pPP = Element<QSpinBox>(fenetre, "spinBoxPP");
    // The read-only state and the tooltip must match: a locked box gives its reason, and an open
    // box has no tooltip.
    QCOMPARE(pGrade->isReadOnly(), gradeBloque);
    QCOMPARE(pGrade->toolTip(), gradeBloque ? QString::fromUtf8("Dans cette administration, le grade suit les PA "
                                                                "dépensés : il ne s'achète pas.")
                                            : QString());
    QCOMPARE(pPP->isReadOnly(), ppBloques);
    QCOMPARE(pPP->toolTip(), ppBloques ? QString::fromUtf8("Les personnages vikings n'achètent pas de PP.") : QString());

    // A read-only box takes no step.
    const int nGrade = fenetre.GetDossierCourant()->GetGrade();
    const unsigned nPP = fenetre.GetDossierCourant()->GetPersonnage()->GetPP();
    // Up on a read-only box takes no step; on an open box it raises the value by exactly one.
    QTest::keyClick(pGrade, Qt::Key_Up);
    QTest::keyClick(pPP, Qt::Key_Up);
    if (gradeBloque)
        QCOMPARE(fenetre.GetDossierCourant()->GetGrade(), nGrade);
    else
        QCOMPARE(fenetre.GetDossierCourant()->GetGrade(), nGrade + 1);
    if (ppBloques)
        QCOMPARE(fenetre.GetDossierCourant()->GetPersonnage()->GetPP(), nPP);
    else
        QCOMPARE(fenetre.GetDossierCourant()->GetPersonnage()->GetPP(), nPP + 1);
}

QTEST_MAIN(TestFenetreSaisie)
#include "test_fenetre_saisie.moc"
