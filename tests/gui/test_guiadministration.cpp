// The administration window: its form, the lists it fills from an
// administration, the dossier slots of its header, the four tabs (each edit
// goes to the administration and the window redraws from the dossier), the
// export, the no-limit switch and random generation.

#include "GUI/Administrations.h"
#include "GUI/DialogueFichier.h"
#include "GUI/GUIAdministration.h"
#include "GUI/Notification.h"
#include "administration/AdministrationAnge.h"
#include "administration/AdministrationDemon.h"
#include "administration/AdministrationViking.h"
#include "administration/IAdministration.h"
#include "common/RepertoireTemporaire.h"
#include "gui/AdministrationEspion.h"
#include "gui/OutilsFenetre.h"
#include "model/Dossier.h"
#include "model/ICaracteristique.h"
#include "model/IDossier.h"
#include "model/IPersonnage.h"
#include "model/IPouvoir.h"
#include "model/ITalent.h"
#include "model/Personnage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const QString TITRE = QStringLiteral("Notification de l'Administration");
// Start of the text of the box that lists the powers removed after a change. The removed names
// follow it, each ending in a comma, as in RETRAIT + "Cri,".
const QString RETRAIT = QStringLiteral("Les pouvoirs suivant ne respectent plus les \nconditions d'utilisation et vont "
                                       "etre retires : \n");

// The open-file dialog, noted and cancelled: exporting a sheet asks a save
// dialog, never this one.
QStringList gvFiltresDemandes;

QStringList RepondreDialogue(QWidget*, const QString& sFiltre)
{
    // Every call is kept, so a slot can tell whether the window asked at all and with which
    // filter.
    gvFiltresDemandes << sFiltre;
    // An empty list is what the window gets from a dialog closed without a choice.
    return {};
}

// A widget of the window; a missing one fails the test at once.
template <typename Widget>
Widget* W(QWidget& fenetre, const char* sNom)
{
    // findChild searches all descendants, so a widget inside a tab page is found by its name from
    // the window itself.
    Widget* pWidget = fenetre.findChild<Widget*>(QString::fromLatin1(sNom));
    if (!pWidget)
        throw std::runtime_error(std::string("widget introuvable : ") + sNom);
    return pWidget;
}

QStringList Entrees(const QComboBox& liste)
{
    // Texts in list order, so a comparison checks both the entries and their order.
    QStringList entrees;
    for (int i = 0; i < liste.count(); ++i)
        entrees << liste.itemText(i);
    return entrees;
}

// "name=rank" for every row of a table.
QStringList Lignes(QTableView& table)
{
    QStringList lignes;
    QAbstractItemModel* pModele = table.model();
    // Reads the display data of columns 0 and 1. The rank is the text the table shows, such as
    // "Pilotage=2.5", not the stored rank.
    for (int i = 0; i < pModele->rowCount(); ++i)
        lignes << pModele->index(i, 0).data().toString() + "=" + pModele->index(i, 1).data().toString();
    return lignes;
}

QString U(const char* sTexte)
{
    // Accented expected texts are written as UTF-8 literals. fromUtf8 makes them compare equal to
    // the texts of the widgets.
    return QString::fromUtf8(sTexte);
}

vorlance::IAdministration* Ange()
{
    // Slots reach the angel administration through this single instance, so a change made through
    // the window is seen here as well.
    return vorlance::AdministrationAnge::GetInstance();
}

// A character whose sheet export throws something that is not a
// std::exception, and the dossier that holds it.
class PersonnageEnPanne : public vorlance::Personnage
{
public:
    // Builds the character from source and keeps a reference to a counter owned by the caller,
    // which must outlive this object. DossierEnPanne passes its own mnExports.
    PersonnageEnPanne(const vorlance::IPersonnage& source, int& nExports)
        : vorlance::Personnage(source), mnExports(nExports)
    {
    }
    void ExporterFiche(const std::string&, const std::string&) override
    {
        // Counted before the throw, so a slot can check that the export was tried exactly once
        // even though it never completes.
        ++mnExports;
        // An int and not a std::exception, so only a catch-all handler in the window can stop it.
        // exporterErreurInconnue expects the text "Unkown Error" from that handler.
        throw 42;
    }

private:
    // Reference into the owning DossierEnPanne.
    int& mnExports;
};

class DossierEnPanne : public vorlance::Dossier
{
public:
    // The base Dossier is built from source too, but both GetPersonnage overloads return
    // mPersonnage, so any export the window starts reaches PersonnageEnPanne.
    explicit DossierEnPanne(const vorlance::IPersonnage& source)
        : vorlance::Dossier(0, source), mPersonnage(source, mnExports)
    {
    }
    // Both the const and the non-const overload are replaced, so every path in the window gets the
    // same failing character.
    vorlance::IPersonnage* GetPersonnage() override { return &mPersonnage; }
    const vorlance::IPersonnage* GetPersonnage() const override { return &mPersonnage; }

    // Public so that the slot can read how many exports the character saw.
    int mnExports = 0;

private:
    PersonnageEnPanne mPersonnage;
};

} // namespace

// Expected rule calls as strings, such as "AugmenterCaracteristique Force 1". The metatype
// declaration that follows lets QTest data columns carry the vector.
typedef std::vector<std::string> Appels;
Q_DECLARE_METATYPE(Appels)

class TestGUIAdministration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The form
    void fenetre();
    // Each name_data slot adds the rows that the slot of the same name then runs once each.
    void formulaire_data();
    void formulaire();
    void bornes_data();
    void bornes();
    void caracteristiquesDeDepart();
    void polices_data();
    void polices();
    void cases();
    void tables_data();
    void tables();
    void onglets();
    void ordreDeTabulation();
    void ordreDesSlots();
    void textesEntiers();

    // Header
    void setAdministration();
    void ouvrirDossier();
    void ouvrirSansNom();
    void creerDossier_data();
    void creerDossier();
    void supprimerDossierCourant();
    void supprimerAutreDossier();
    void supprimerListeVide();
    void supprimerRefuse();
    void dossierSupprimeAilleurs();
    void changerPA_data();
    void changerPA();
    void changerPAHorsBornes();
    void changerGrade_data();
    void changerGrade();
    void enregistrer();
    void enregistrementRefuse();
    void erreursInconnues_data();
    void erreursInconnues();
    void changementDeLangue();
    void changementDeLangueDetails_data();
    void changementDeLangueDetails();
    void detailsApresOuvrirOuNouveau_data();
    void detailsApresOuvrirOuNouveau();

    // Characteristics tab
    void changerCaracteristique_data();
    void changerCaracteristique();
    void caracteristiqueRefuseeAvecMessage();
    void rafraichissementSansRegle();
    void caracteristiqueHorsBornes_data();
    void caracteristiqueHorsBornes();
    void changerPP_data();
    void changerPP();
    void changerPPHorsBornes_data();
    void changerPPHorsBornes();
    void retraitApresChangement_data();
    void retraitApresChangement();
    void retraitDeDeuxPouvoirs_data();
    void retraitDeDeuxPouvoirs();
    void retraitInterrompu_data();
    void retraitInterrompu();
    void ppVikings();

    // Talents tab
    void filtreTalents_data();
    void filtreTalents();
    void detailsTalent_data();
    void detailsTalent();
    void ajouterTalent();
    void ajouterTalentExistant();
    void ajouterTalentSansDossier();
    void augmenterDiminuerTalent_data();
    void augmenterDiminuerTalent();
    void augmenterTalentSansLigne();
    void augmenterTalentGeneriqueRefuse();
    void enleverTalentRetireLesPouvoirs();

    // Powers tab
    void filtrePouvoirs_data();
    void filtrePouvoirs();
    void detailsPouvoir();
    void ajouterPouvoir_data();
    void ajouterPouvoir();
    void augmenterDiminuerPouvoir_data();
    void augmenterDiminuerPouvoir();
    void enleverPouvoirEnChaine();

    // Notes, export, no-limit switch, generation
    void notes();
    void notesIntactesALAffichage();
    void notesNonReecrites_data();
    void notesNonReecrites();
    void exporter();
    void exporterAnnule_data();
    void exporterAnnule();
    void exporterEchec();
    void exporterErreurInconnue();
    void aucuneLimite();
    void aucuneLimiteSurvitAuRafraichissement();
    void typesDeGeneration();
    void generation();
    void generationSansNomOuType_data();
    void generationSansNomOuType();
    void generationEchouee();
    void generationNomPris();
    void generationErreurInconnue();

private:
    // The shared data set used by every slot. EcrireBasesRetrait adds three conditional powers and
    // replaces the dossiers with Ines alone, for the removal slots.
    void EcrireBases();
    void EcrireBasesRetrait();
    // Temporary directory that holds BDD/ and the exported sheets. It is created in init and
    // dropped in cleanup.
    std::unique_ptr<RepertoireTemporaire> mpRepertoire;
};

// ---------------------------------------------------------------------------
// Fixtures

void TestGUIAdministration::init()
{
    // A new directory for each slot, so a file rewritten by one slot never leaks into the next: an
    // empty Dossiers.dat, or a directory in its place.
    mpRepertoire = std::make_unique<RepertoireTemporaire>();
    EcrireBases();
    gvFiltresDemandes.clear();
    // The boxes are replaced before any window exists. RetablirBoites in cleanup undoes this and
    // returns a text describing any discrepancy.
    RemplacerBoites();
    // The window chooses files through this function pointer, so assigning it keeps the open
    // dialog off screen.
    ChoisirFichiers = &RepondreDialogue;
}

void TestGUIAdministration::cleanup()
{
    // Several slots rewrite a data file before their first call to Ange() and expect the new
    // content. They rely on the administrations being destroyed here after every slot.
    DetruireAdministrations();
    const QString sEcarts = RetablirBoites();
    // Puts the real dialog function back for whatever runs next.
    ChoisirFichiers = &ChoisirFichiersParFenetre;
    mpRepertoire.reset();
    // The verdict comes last. A failing QVERIFY2 returns from cleanup, so placing it earlier would
    // skip restoring the dialog and removing the directory.
    QVERIFY2(sEcarts.isEmpty(), qPrintable(sEcarts));
}

// Characteristic ranks are stored in half-points: Zoe's Force 8 shows as 4.0. Aile costs 3 PA, but
// 1 for Michel. Cri needs 6 PP, Eclair needs the power Aile and Vol needs the talent Pilotage.
// Bagarre counts as secondary for Michel. Ombre belongs to the demons and Vol to no camp.
void TestGUIAdministration::EcrireBases()
{
    const RepertoireTemporaire& r = *mpRepertoire;
    // A superior with an empty camp, such as Tous, is offered to every administration:
    // setAdministration expects Tous for both the angels and the demons.
    r.EcrireLignes("BDD/Superieurs.dat", {"Gabriel;Ange", "Michel;Ange", "Baal;Demon", "Tous;"});
    // Name; characteristic; type; principal; superiors; invariable; generic
    r.EcrireLignes("BDD/Talents.dat", {
                                          "Arme;Agilite;Primaire;;;;generique",
                                          "Arme - Epee;Agilite;Primaire;Arme;;;",
                                          "Bagarre;Force;Primaire;;Michel;;",
                                          "Chant;Presence;Secondaire;;;;",
                                          "Pilotage;Agilite;Primaire;;;;",
                                          "Éloquence;Presence;Primaire;;;;",
                                      });
    // Name; PA; reduced-price superior; reduced PA; PP; invariable; camp; type; condition
    r.EcrireLignes("BDD/Pouvoirs.dat", {
                                           "Aile;3;Michel;1;2;;Ange;Physique;",
                                           "Aura;2;;;1;;Ange;mental;",
                                           "Benediction;6;;;0;;Ange;Spirituel;",
                                           "Cri;2;;;0;;Ange;Combat;PP:6",
                                           "Dard;1;;;0;;Ange;Combat;",
                                           "Eclair;2;;;0;;Ange;Physique;Pouvoir:Aile",
                                           "Feu;1;;;0;;Ange;Physique;Superieur:Gabriel",
                                           "Halo;3;;;0;x;Ange;Spirituel;",
                                           "Vol;2;;;0;;;Physique;TalentPsi:Pilotage",
                                           "Ombre;1;;;0;;Demon;Mental;",
                                       });
    // Name; PA; PA sec; PA conv; camp; modifier; superior; grade; six characteristics; PP; talents; powers; notes
    r.EcrireLignes("BDD/Dossiers.dat",
                   {
                       "Zoe;20;3;0;Ange;3;Gabriel;1;8;6;4;4;6;4;5;Talents:Pilotage,2,Chant,1;Pouvoirs:Aile,2;"
                       "Premiere ligne|Seconde ligne",
                       "Adam;10;0;0;Ange;3;Michel;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                       "Cyrus;30;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:Pilotage,0;Pouvoirs:Cri,2,Vol,2;",
                       "Lucifer;5;0;0;Demon;2;Baal;0;4;4;4;4;4;4;4;Talents:;Pouvoirs:;",
                   });
    // Name; camp; characteristics; primary talents; secondary talents; superiors; power choices
    r.EcrireLignes("BDD/TypesGen.dat", {
                                           "Soldat;Ange;Force:2;Pilotage:1;;Gabriel;Aile",
                                           "Heros;ange;Force:1;;;Michel;Aura",
                                           "Sorcier;Demon;;;;Baal;",
                                           "Echec;Ange;;Arme:1;;Gabriel;",
                                       });
    // Foi:2 and the final 1 are what generation counts as Gabriel's Foi +2 and 1 PP.
    r.EcrireLignes("BDD/SuperieursGen.dat", {"Gabriel;Ange;Foi:2;;;;1"});
}

// Opens the named dossier the way the user does.
void Ouvrir(GUIAdministration& fenetre, const QString& sNom)
{
    // On this list, setCurrentText only selects an existing entry. An unknown name leaves the
    // current one, so the click would then open whatever was already selected.
    W<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText(sNom);
    // The click runs the window's own open slot, so the user's path is checked and not a direct
    // AfficherDossier.
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
}

vorlance::IDossier& Dossier(const char* sNom)
{
    // Under AdministrationEspion, the window's current dossier still compares equal to the pointer
    // found here, as erreursInconnues checks.
    vorlance::IDossier* pDossier = Ange()->GetDossier(sNom);
    if (!pDossier)
        throw std::runtime_error(std::string("dossier introuvable : ") + sNom);
    return *pDossier;
}

unsigned Rang(const char* sDossier, const char* sCaracteristique)
{
    // Returns the stored rank in half-points, not the value of the box: Zoe's Force 8 is shown as
    // 4.0.
    return Dossier(sDossier).GetPersonnage()->ChercherCaracteristique(sCaracteristique)->GetRang();
}

// ---------------------------------------------------------------------------
// The form

void TestGUIAdministration::fenetre()
{
    // The background texture is checked below, so the shipped images are copied into the temporary
    // directory before the window is built.
    fs::copy(fs::path(TALMOR_DONNEES) / "images", fs::path(mpRepertoire->Chemin()) / "images",
             fs::copy_options::recursive);
    GUIAdministration fenetre;
    QCOMPARE(fenetre.windowTitle(), QString("Administration - Gestion des dossiers"));
    // Equal minimum and maximum sizes fix the window at 876 by 669, the same size as its
    // background texture.
    QCOMPARE(fenetre.minimumSize(), QSize(876, 669));
    QCOMPARE(fenetre.maximumSize(), QSize(876, 669));
    QVERIFY(!fenetre.parentWidget());
    QCOMPARE(fenetre.font().family(), QString("DejaVu Sans Condensed"));
    QCOMPARE(fenetre.font().pointSize(), 8);
    QBrush fond = fenetre.palette().brush(QPalette::Window);
    QCOMPARE(fond.style(), Qt::TexturePattern);
    QCOMPARE(fond.texture().size(), QSize(876, 669));
    // A new window has no administration and no dossier. Every slot starts from this state and
    // then calls SetAdministration.
    QVERIFY(!fenetre.GetAdministration());
    QVERIFY(!fenetre.GetDossierCourant());
}

void TestGUIAdministration::formulaire_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("texte");

    // Adds one row named after the widget. texte defaults to empty and is compared only for
    // buttons and labels.
    auto ligne = [](const char* nom, const char* classe, const char* parent, QRect geometrie,
                    const QString& texte = QString()) {
        QTest::newRow(nom) << nom << classe << parent << geometrie << texte;
    };
    // F is the window itself. C, T and P are pages of the tab widget, and the last row uses the
    // notes page.
    const char* F = "GUIAdministration";
    ligne("comboBoxDossiers", "QComboBox", F, QRect(10, 20, 181, 22));
    ligne("ButtonOuvrirDossier", "QPushButton", F, QRect(200, 20, 61, 23), "Ouvrir");
    ligne("ButtonSupprimerDossier", "QPushButton", F, QRect(270, 20, 75, 23), "Supprimer");
    ligne("lineEditNouveauNom", "QLineEdit", F, QRect(450, 20, 113, 20));
    ligne("comboBoxSuperieurs", "QComboBox", F, QRect(570, 20, 131, 22));
    ligne("ButtonCreateDossier", "QPushButton", F, QRect(710, 20, 61, 23), "Nouveau");
    ligne("labelPuissance", "QLabel", F, QRect(30, 60, 61, 21), "Puissance");
    ligne("labelPuissanceValue", "QLabel", F, QRect(95, 60, 51, 21), "0");
    ligne("LabelDossier", "QLabel", F, QRect(160, 60, 41, 21), "Dossier ");
    ligne("SpinBoxPA", "QSpinBox", F, QRect(200, 60, 61, 22));
    ligne("LabelPA", "QLabel", F, QRect(270, 60, 21, 21), "PA");
    ligne("labelPASecondaireValue", "QLabel", F, QRect(300, 60, 31, 21), "0");
    ligne("labelPASecondaire", "QLabel", F, QRect(340, 60, 71, 21), "PA secondaire");
    ligne("labelGrade", "QLabel", F, QRect(430, 60, 46, 21), "Grade");
    ligne("spinBoxGrade", "QSpinBox", F, QRect(470, 60, 51, 22));
    ligne("labelSuperieur", "QLabel", F, QRect(540, 60, 61, 21), "Superieur : ");
    ligne("labelSuperieurActif", "QLabel", F, QRect(620, 60, 111, 20), "Aucun");
    ligne("ButtonExport", "QPushButton", F, QRect(530, 100, 131, 23), "Enregistrer les dossiers");
    // The pages are the parents checked in the rows that follow, so these rows also fix which
    // widget sits on which tab.
    ligne("PersonnageWidget", "QTabWidget", F, QRect(30, 120, 801, 511));
    ligne("lineEditGenNom", "QLineEdit", F, QRect(30, 640, 113, 20));
    ligne("comboBoxGenType", "QComboBox", F, QRect(160, 640, 131, 22));
    ligne("ButtonGen", "QPushButton", F, QRect(300, 640, 131, 23), "Generation Aleatoire");

    const char* C = "TabCarac";
    // Some characteristic labels keep trailing spaces. Label texts are compared exactly, so the
    // spaces are part of the expected value.
    ligne("labelForce", "QLabel", C, QRect(20, 30, 71, 31), "Force");
    ligne("labelAgilite", "QLabel", C, QRect(20, 80, 81, 31), U("Agilité     "));
    ligne("labelPerception", "QLabel", C, QRect(20, 130, 121, 31), "Perception");
    ligne("labelPresence", "QLabel", C, QRect(20, 180, 101, 31), U("Présence "));
    ligne("labelVolonte", "QLabel", C, QRect(20, 230, 91, 31), U("Volonté    "));
    ligne("labelFoi", "QLabel", C, QRect(20, 280, 71, 31), "Foi");
    ligne("doubleSpinBoxForce", "QDoubleSpinBox", C, QRect(150, 40, 91, 22));
    ligne("doubleSpinBoxAgilite", "QDoubleSpinBox", C, QRect(150, 90, 91, 22));
    ligne("doubleSpinBoxPerception", "QDoubleSpinBox", C, QRect(150, 140, 91, 22));
    ligne("doubleSpinBoxPresence", "QDoubleSpinBox", C, QRect(150, 190, 91, 22));
    ligne("doubleSpinBoxVolonte", "QDoubleSpinBox", C, QRect(150, 240, 91, 22));
    ligne("doubleSpinBoxFoi", "QDoubleSpinBox", C, QRect(150, 290, 91, 22));
    ligne("labelPP", "QLabel", C, QRect(20, 380, 71, 31), "PP :");
    ligne("spinBoxPP", "QSpinBox", C, QRect(80, 390, 101, 22));
    ligne("labelPF", "QLabel", C, QRect(20, 430, 71, 31), "PF :");
    ligne("labelPFValue", "QLabel", C, QRect(80, 430, 71, 31), "0");
    ligne("labelForce_2", "QLabel", C, QRect(430, 30, 221, 31), "Seuils de Blessure");
    ligne("labelBL", "QLabel", C, QRect(430, 90, 71, 31), "BL :");
    ligne("labelBLValue", "QLabel", C, QRect(520, 90, 71, 31), "0");
    ligne("labelBG", "QLabel", C, QRect(430, 150, 71, 31), "BG :");
    ligne("labelBGValue", "QLabel", C, QRect(520, 150, 71, 31), "0");
    ligne("labelBF", "QLabel", C, QRect(430, 210, 71, 31), "BF :");
    ligne("labelBFValue", "QLabel", C, QRect(520, 210, 71, 31), "0");
    ligne("labelMS", "QLabel", C, QRect(430, 270, 71, 31), "MS :");
    ligne("labelMSValue", "QLabel", C, QRect(520, 270, 71, 31), "0");
    ligne("checkBoxNoLimit", "QCheckBox", C, QRect(410, 350, 201, 17), "Aucune limite");
    // The generic name pushButton is the sheet export button that the export slots click.
    ligne("pushButton", "QPushButton", C, QRect(410, 380, 121, 21), "Exporter la fiche");

    const char* T = "TabTalents";
    ligne("labelListeTalents", "QLabel", T, QRect(10, 10, 161, 21), "Liste des Talents :");
    ligne("comboBoxListeTalents", "QComboBox", T, QRect(190, 10, 501, 22));
    ligne("ButtonAjouterTalent", "QPushButton", T, QRect(700, 10, 75, 23), "Ajouter");
    ligne("labelTypeTalent", "QLabel", T, QRect(10, 50, 71, 21), "Type");
    ligne("labelTypeTalentValue", "QLabel", T, QRect(110, 50, 101, 21), "Primaire");
    ligne("labelTalentGenerique", "QLabel", T, QRect(10, 90, 91, 21), U("Générique"));
    ligne("labelTalentGeneriqueValue", "QLabel", T, QRect(110, 90, 91, 21), "Non");
    ligne("labelSpeTalent", "QLabel", T, QRect(10, 130, 41, 21), U("Spé"));
    ligne("labelSpeTalentValue", "QLabel", T, QRect(50, 130, 151, 21), "Aucune");
    // The description label starts empty. detailsTalent shows it filled only for a generic talent.
    ligne("labelDescriptionTalent", "QLabel", T, QRect(10, 170, 191, 71), "");
    ligne("tableTalents", "QTableView", T, QRect(210, 50, 481, 421));
    ligne("ButtonAugmenterTalent", "QPushButton", T, QRect(700, 130, 75, 23), "Augmenter");
    ligne("ButtonDiminuerTalent", "QPushButton", T, QRect(700, 160, 75, 23), "Diminuer");
    ligne("ButtonEnleverTalent", "QPushButton", T, QRect(700, 430, 75, 23), "Supprimer");
    ligne("checkBoxSecondaire", "QCheckBox", T, QRect(10, 410, 131, 17), "Afficher secondaire");
    ligne("checkBoxPrimaire", "QCheckBox", T, QRect(10, 430, 121, 17), "Afficher Primaire");

    const char* P = "TabPouvoirs";
    ligne("labelListePouvoirs", "QLabel", P, QRect(10, 10, 181, 21), "Liste des pouvoirs :");
    ligne("comboBoxListePouvoirs", "QComboBox", P, QRect(190, 10, 491, 22));
    ligne("ButtonAjouterPouvoir", "QPushButton", P, QRect(690, 10, 91, 23), "Ajouter");
    ligne("labelCondition", "QLabel", P, QRect(10, 50, 101, 21), "Condition");
    ligne("labelConditionValue", "QLabel", P, QRect(130, 50, 641, 21), "Aucune");
    ligne("labelCoutEnPA", "QLabel", P, QRect(10, 90, 101, 21), "Cout en PA");
    ligne("labelCoutEnPAValue", "QLabel", P, QRect(130, 90, 101, 21), "0");
    ligne("labelCoutEnPP", "QLabel", P, QRect(10, 130, 101, 21), "Cout en PP");
    ligne("labelCoutEnPPValue", "QLabel", P, QRect(130, 130, 101, 21), "0");
    ligne("labelTypePouvoir", "QLabel", P, QRect(10, 170, 101, 21), "Type");
    ligne("labelTypePouvoirValue", "QLabel", P, QRect(130, 170, 101, 21), "Physique");
    ligne("tablePouvoirs", "QTableView", P, QRect(220, 80, 461, 391));
    ligne("ButtonAugmenterPouvoir", "QPushButton", P, QRect(690, 170, 91, 23), "Augmenter");
    ligne("ButtonDiminuerPouvoir", "QPushButton", P, QRect(690, 200, 91, 23), "Diminuer");
    ligne("ButtonEnleverPouvoir", "QPushButton", P, QRect(690, 440, 91, 23), "Supprimer");
    ligne("checkBoxMentaux", "QCheckBox", P, QRect(10, 380, 171, 17), "Afficher les pouvoirs mentaux");
    ligne("checkBoxPhysique", "QCheckBox", P, QRect(10, 400, 171, 17), "Afficher les pouvoirs physiques");
    ligne("checkBoxSpirituel", "QCheckBox", P, QRect(10, 420, 171, 17), "Afficher les pouvoirs spirituels");
    ligne("checkBoxCondition", "QCheckBox", P, QRect(10, 440, 191, 17), "Afficher les pouvoirs conditionnels");

    // The notes editor is the only widget on its page.
    ligne("TextEditNotes", "QPlainTextEdit", "TabNoteDossier", QRect(20, 10, 761, 471));
}

void TestGUIAdministration::formulaire()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QString, parent);
    QFETCH(QRect, geometrie);
    QFETCH(QString, texte);

    GUIAdministration fenetre;
    // Found by name alone, so a widget with the right name but the wrong class fails on the class
    // check below.
    QWidget* pWidget = fenetre.findChild<QWidget*>(nom);
    QVERIFY(pWidget);
    QVERIFY(pWidget->parentWidget());
    // Only the direct parent's name is compared. A widget moved into another container fails here
    // even with the same geometry, which is relative to that parent.
    QCOMPARE(pWidget->parentWidget()->objectName(), parent);
    QCOMPARE(QString(pWidget->metaObject()->className()), classe);
    QCOMPARE(pWidget->geometry(), geometrie);
    // The '&' of an Alt+letter is not part of the text the user reads.
    if (QAbstractButton* pBouton = qobject_cast<QAbstractButton*>(pWidget))
        QCOMPARE(QString(pBouton->text()).remove(QLatin1Char('&')), texte);
    // Labels are compared with their '&' and spaces as they stand.
    if (QLabel* pLabel = qobject_cast<QLabel*>(pWidget))
        QCOMPARE(pLabel->text(), texte);
}

void TestGUIAdministration::bornes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // PA may go negative, down to -50. Grade runs from -10 to 10, and PP cannot drop below 0.
    QTest::newRow("SpinBoxPA") << "SpinBoxPA" << -50 << 5000;
    QTest::newRow("spinBoxGrade") << "spinBoxGrade" << -10 << 10;
    QTest::newRow("spinBoxPP") << "spinBoxPP" << 0 << 5000;
}

void TestGUIAdministration::bornes()
{
    QFETCH(QString, nom);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    GUIAdministration fenetre;
    QSpinBox* pBoite = fenetre.findChild<QSpinBox*>(nom);
    QVERIFY(pBoite);
    // Without an administration, every one of these boxes starts at 0.
    QCOMPARE(pBoite->value(), 0);
    // The box alone: its slot would redraw it from the (absent) dossier.
    const QSignalBlocker bloqueur(pBoite);
    QCOMPARE(pBoite->minimum(), minimum);
    QCOMPARE(pBoite->maximum(), maximum);
    // A typed value is applied once, on Enter or when the box loses focus.
    QVERIFY(!pBoite->keyboardTracking());
    // setValue clamps to the range. This clamping is why a dossier value beyond a bound shows as
    // that bound in the HorsBornes slots.
    pBoite->setValue(maximum + 1);
    QCOMPARE(pBoite->value(), maximum);
    pBoite->setValue(minimum - 1);
    QCOMPARE(pBoite->value(), minimum);
}

void TestGUIAdministration::caracteristiquesDeDepart()
{
    GUIAdministration fenetre;
    // A stored rank r is shown as r / 2, in half-point steps with one decimal, from 0 to 100.
    // Before any dossier, each box shows 2.0.
    for (const char* sNom : {"doubleSpinBoxForce", "doubleSpinBoxAgilite", "doubleSpinBoxPerception",
                             "doubleSpinBoxPresence", "doubleSpinBoxVolonte", "doubleSpinBoxFoi"})
    {
        QDoubleSpinBox* pBoite = W<QDoubleSpinBox>(fenetre, sNom);
        QCOMPARE(pBoite->decimals(), 1);
        QCOMPARE(pBoite->minimum(), 0.0);
        QCOMPARE(pBoite->maximum(), 100.0);
        QCOMPARE(pBoite->singleStep(), 0.5);
        QCOMPARE(pBoite->value(), 2.0);
        // As with the spin boxes, a typed value is applied once and not on each keystroke.
        QVERIFY(!pBoite->keyboardTracking());
    }
}

void TestGUIAdministration::polices_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("famille");
    QTest::addColumn<int>("taille");

    // The characteristics tab has its own display font; the 12-point labels
    // of the talents and powers tabs keep the window's family.
    for (const char* sNom : {"labelForce", "labelAgilite", "labelPerception", "labelPresence", "labelVolonte",
                             "labelFoi", "labelPP", "labelPF", "labelPFValue", "labelForce_2", "labelBL",
                             "labelBLValue", "labelBG", "labelBGValue", "labelBF", "labelBFValue", "labelMS",
                             "labelMSValue"})
        QTest::newRow(sNom) << sNom << "Comic Sans MS" << 16;
    // Second group: the 12-point labels of the talents and powers tabs.
    for (const char* sNom : {"labelListeTalents", "labelTypeTalent", "labelTypeTalentValue", "labelTalentGenerique",
                             "labelTalentGeneriqueValue", "labelSpeTalent", "labelSpeTalentValue",
                             "labelListePouvoirs", "labelCondition", "labelConditionValue", "labelCoutEnPA",
                             "labelCoutEnPAValue", "labelCoutEnPP", "labelCoutEnPPValue", "labelTypePouvoir",
                             "labelTypePouvoirValue"})
        QTest::newRow(sNom) << sNom << "DejaVu Sans Condensed" << 12;
}

void TestGUIAdministration::polices()
{
    QFETCH(QString, nom);
    QFETCH(QString, famille);
    QFETCH(int, taille);

    GUIAdministration fenetre;
    QLabel* pLabel = fenetre.findChild<QLabel*>(nom);
    QVERIFY(pLabel);
    QCOMPARE(pLabel->font().family(), famille);
    QCOMPARE(pLabel->font().pointSize(), taille);
    // Every label in both groups is bold.
    QVERIFY(pLabel->font().bold());
}

void TestGUIAdministration::cases()
{
    GUIAdministration fenetre;
    // All six filter boxes start ticked, so the lists hold the whole filtered catalogue until the
    // user clears one.
    for (const char* sNom : {"checkBoxMentaux", "checkBoxPhysique", "checkBoxSpirituel", "checkBoxCondition",
                             "checkBoxSecondaire", "checkBoxPrimaire"})
    {
        QVERIFY2(W<QCheckBox>(fenetre, sNom)->isChecked(), sNom);
        // Two states only, ticked or not.
        QVERIFY2(!W<QCheckBox>(fenetre, sNom)->isTristate(), sNom);
    }
    QCheckBox* pAucuneLimite = W<QCheckBox>(fenetre, "checkBoxNoLimit");
    // The no-limit switch starts off. aucuneLimiteSurvitAuRafraichissement checks that it then
    // follows the administration's mode.
    QVERIFY(!pAucuneLimite->isChecked());
    QCOMPARE(pAucuneLimite->toolTip(), U("Désactive les limites pour les caractéristiques, talents et pouvoirs"));
}

void TestGUIAdministration::tables_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("entetes");
    QTest::addColumn<int>("largeurRang");

    // Both tables have a name column 350 pixels wide. Only the width of the rank column differs.
    QTest::newRow("tableTalents") << "tableTalents" << QStringList({"Nom du talent", "Rang"}) << 90;
    QTest::newRow("tablePouvoirs") << "tablePouvoirs" << QStringList({"Nom du pouvoir", "Rang"}) << 75;
}

void TestGUIAdministration::tables()
{
    QFETCH(QString, nom);
    QFETCH(QStringList, entetes);
    QFETCH(int, largeurRang);

    GUIAdministration fenetre;
    // An administration is needed so that the first pass can open Zoe.
    fenetre.SetAdministration(Ange());
    QTableView* pTable = fenetre.findChild<QTableView*>(nom);
    QVERIFY(pTable);
    QCOMPARE(pTable->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(pTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(pTable->selectionBehavior(), QAbstractItemView::SelectRows);
    // The drag, wrap and corner-button settings are checked on the powers table only.
    if (nom == "tablePouvoirs")
    {
        QVERIFY(!pTable->tabKeyNavigation());
        QVERIFY(!pTable->showDropIndicator());
        QVERIFY(!pTable->dragDropOverwriteMode());
        QCOMPARE(pTable->dragDropMode(), QAbstractItemView::DragOnly);
        QVERIFY(!pTable->wordWrap());
        QVERIFY(!pTable->isCornerButtonEnabled());
    }

    // Headers and widths, at construction and after every redraw.
    for (int nPasse = 0; nPasse < 2; ++nPasse)
    {
        // The pointer is read at the start of each pass and used again after Ouvrir, so the redraw
        // must refill this same model. A model replaced and deleted would leave the pointer
        // dangling. A model replaced but kept alive would still report 0 rows.
        QAbstractItemModel* pModele = pTable->model();
        QVERIFY(pModele);
        QCOMPARE(pModele->columnCount(), 2);
        QCOMPARE(pModele->headerData(0, Qt::Horizontal).toString(), entetes[0]);
        QCOMPARE(pModele->headerData(1, Qt::Horizontal).toString(), entetes[1]);
        QCOMPARE(pTable->columnWidth(0), 350);
        QCOMPARE(pTable->columnWidth(1), largeurRang);
        // Opening Zoe redraws both tables, and the next pass checks that the headers and widths
        // survived the redraw.
        Ouvrir(fenetre, "Zoe");
        QVERIFY(pModele->rowCount() > 0);
    }
}

void TestGUIAdministration::onglets()
{
    GUIAdministration fenetre;
    QTabWidget* pOnglets = W<QTabWidget>(fenetre, "PersonnageWidget");
    // The characteristics tab is shown first.
    QCOMPARE(pOnglets->currentIndex(), 0);
    QStringList noms, titres;
    for (int i = 0; i < pOnglets->count(); ++i)
    {
        noms << pOnglets->widget(i)->objectName();
        titres << pOnglets->tabText(i);
    }
    QCOMPARE(noms, QStringList({"TabCarac", "TabTalents", "TabPouvoirs", "TabNoteDossier"}));
    QCOMPARE(titres, QStringList({"Caracteristiques", "Talents", "Pouvoirs", "Notes de dossier"}));
}

void TestGUIAdministration::ordreDeTabulation()
{
    // Expected focus order of the widgets that take focus. Labels are not part of it.
    const QStringList attendu = {
        "comboBoxDossiers", "ButtonOuvrirDossier", "ButtonSupprimerDossier", "lineEditNouveauNom",
        "comboBoxSuperieurs", "ButtonCreateDossier", "SpinBoxPA", "spinBoxGrade", "ButtonExport",
        "doubleSpinBoxForce", "doubleSpinBoxAgilite", "doubleSpinBoxPerception",
        "doubleSpinBoxPresence", "doubleSpinBoxVolonte", "doubleSpinBoxFoi", "spinBoxPP", "checkBoxNoLimit",
        "pushButton", "comboBoxListeTalents", "ButtonAjouterTalent", "tableTalents", "ButtonAugmenterTalent",
        "ButtonDiminuerTalent", "ButtonEnleverTalent", "checkBoxSecondaire", "checkBoxPrimaire",
        "comboBoxListePouvoirs", "ButtonAjouterPouvoir", "tablePouvoirs", "ButtonAugmenterPouvoir",
        "ButtonDiminuerPouvoir", "ButtonEnleverPouvoir", "checkBoxMentaux", "checkBoxPhysique", "checkBoxSpirituel",
        "checkBoxCondition", "TextEditNotes", "lineEditGenNom", "comboBoxGenType", "ButtonGen",
        // The tabs themselves close the ring.
        "qt_tabwidget_tabbar"};

    GUIAdministration fenetre;
    QWidget* pDepart = W<QWidget>(fenetre, "comboBoxDossiers");
    QStringList ordre;
    QWidget* pWidget = pDepart;
    // Walks the focus chain once round from the dossier list and keeps only the first visit of
    // each expected name. Widgets not listed, such as labels or the inner editors of the spin
    // boxes, are skipped.
    do
    {
        if (attendu.contains(pWidget->objectName()) && !ordre.contains(pWidget->objectName()))
            ordre << pWidget->objectName();
        pWidget = pWidget->nextInFocusChain();
    } while (pWidget && pWidget != pDepart);
    QCOMPARE(ordre, attendu);
}

void TestGUIAdministration::ordreDesSlots()
{
    // Slots in declaration order. The list is compared exactly, so adding, removing or reordering
    // a slot of GUIAdministration changes what is expected here.
    const QStringList attendu = {
        "OpenDossier()", "CreateDossier()", "SupprimerDossier()", "ChangeGrade()", "ChangePA()",
        "ChangeCaracteristique()", "ChangePP()", "ChangeTalentSelection()", "ChangePouvoirSelection()",
        "AjouterTalent()", "AjouterPouvoir()", "AugmenterTalent()", "AugmenterPouvoir()", "DiminuerTalent()",
        "DiminuerPouvoir()", "EnleverTalent()", "EnleverPouvoir()", "AffichageListeTalentFiltre()",
        "AffichageListePouvoirFiltre()", "SaveBDDDossiers()", "UpdateNotesDossier()", "ExporterPersonnage()",
        "ChangedNoLimit()", "GenerationAleatoire()"};
    const QMetaObject& meta = GUIAdministration::staticMetaObject;
    QStringList vSlots;
    // methodOffset skips the inherited slots, leaving only those that GUIAdministration itself
    // declares.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            vSlots << QString::fromLatin1(meta.method(i).methodSignature());
    QCOMPARE(vSlots, attendu);
}

// Every fixed text of the form shows whole in its place.
void TestGUIAdministration::textesEntiers()
{
    GUIAdministration fenetre;
    // Every descendant is checked, including the widgets on tab pages that are not shown.
    for (QWidget* pWidget : fenetre.findChildren<QWidget*>())
    {
        QString sTexte;
        QFont police = pWidget->font();
        // A label or a button may use its whole width for its text. A check box loses the width of
        // its tick and spacing, below.
        int nDisponible = pWidget->width();
        if (QLabel* pLabel = qobject_cast<QLabel*>(pWidget))
            sTexte = pLabel->text();
        else if (QCheckBox* pCase = qobject_cast<QCheckBox*>(pWidget))
        {
            sTexte = pCase->text();
            // Room left beside the tick box.
            nDisponible -= pWidget->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, pWidget)
                           + pWidget->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, pWidget);
        }
        else if (QPushButton* pBouton = qobject_cast<QPushButton*>(pWidget))
            sTexte = QString(pBouton->text()).remove(QLatin1Char('&'));
        // Trimmed first, so trailing spaces in the characteristic labels do not count against the
        // width.
        sTexte = sTexte.trimmed();
        if (sTexte.isEmpty())
            continue;
        // Measured in the widget's own font, so the 16-point labels are measured at their real
        // size.
        const int nLargeur = QFontMetrics(police).horizontalAdvance(sTexte);
        QVERIFY2(nLargeur <= nDisponible,
                 qPrintable(pWidget->objectName() + QString(" : %1 > %2").arg(nLargeur).arg(nDisponible)));
    }
}

// ---------------------------------------------------------------------------
// Header

void TestGUIAdministration::setAdministration()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    QCOMPARE(fenetre.GetAdministration(), Ange());
    QVERIFY(!fenetre.GetDossierCourant());

    // Only the angels' dossiers are listed, sorted by name even though Dossiers.dat holds Zoe
    // first. Lucifer belongs to the demons.
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Adam", "Cyrus", "Zoe"}));
    // The first entry is selected but not opened: GetDossierCourant stays null until Ouvrir.
    QCOMPARE(W<QComboBox>(fenetre, "comboBoxDossiers")->currentText(), QString("Adam"));
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxSuperieurs")), QStringList({"Gabriel", "Michel", "Tous"}));
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxListeTalents")),
             QStringList({"Arme", "Arme - Epee", "Bagarre", "Chant", "Pilotage", U("Éloquence")}));
    // Ombre, a demon power, is left out, while Vol, whose camp is empty, is listed. Dard, a Combat
    // power with no condition, is not listed even with every filter ticked.
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxListePouvoirs")),
             QStringList({"Aile", "Aura", "Benediction", "Cri", "Eclair", "Feu", "Halo", "Vol"}));
    // Generation types keep file order and match the camp ignoring case. Heros, with camp "ange",
    // is listed; Sorcier is not.
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxGenType")), QStringList({"Soldat", "Heros", "Echec"}));

    // Nothing is shown yet; the details are those of the first entries.
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Aucun"));
    // Arme is first in the catalogue and generic, hence Oui. Aile is first and costs 3 PA, since
    // no superior is there to lower the price.
    QCOMPARE(W<QLabel>(fenetre, "labelTalentGeneriqueValue")->text(), QString("Oui"));
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPAValue")->text(), QString("3"));
    QCOMPARE(W<QTableView>(fenetre, "tableTalents")->model()->rowCount(), 0);

    // Another administration replaces every list and shows no dossier.
    Ouvrir(fenetre, "Zoe");
    QVERIFY(fenetre.GetDossierCourant());
    // Switching administration drops the dossier shown, even though Zoe still exists among the
    // angels.
    fenetre.SetAdministration(vorlance::AdministrationDemon::GetInstance());
    QVERIFY(!fenetre.GetDossierCourant());
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Lucifer"}));
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxSuperieurs")), QStringList({"Baal", "Tous"}));
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxGenType")), QStringList({"Sorcier"}));
    QVERIFY(Entrees(*W<QComboBox>(fenetre, "comboBoxListePouvoirs")).contains("Ombre"));
    // The characteristic boxes go back to their empty-window value of 2.0.
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce")->value(), 2.0);

    // Null is accepted: the lists are emptied and no box is raised.
    fenetre.SetAdministration(nullptr);
    QVERIFY(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")).isEmpty());
    QVERIFY(Entrees(*W<QComboBox>(fenetre, "comboBoxGenType")).isEmpty());
    QVERIFY(Notifications().empty());
}

void TestGUIAdministration::ouvrirDossier()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");

    // The window points at the administration's own dossier, so each edit made through it changes
    // what Dossier() returns.
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
    // The header values come straight from Zoe's row: 20 PA, 3 secondary PA, grade 1 and superior
    // Gabriel.
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), 20);
    QCOMPARE(W<QLabel>(fenetre, "labelPASecondaireValue")->text(), QString("3"));
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxGrade")->value(), 1);
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Gabriel"));
    // 16 for the characteristics, 6 for Aile at rank 2, 2 bought talent ranks.
    QCOMPARE(W<QLabel>(fenetre, "labelPuissanceValue")->text(), QString("24"));
    // In the file the lines are separated by |. The dossier holds them with line breaks and a
    // final one, and the editor shows exactly that.
    QCOMPARE(W<QPlainTextEdit>(fenetre, "TextEditNotes")->toPlainText(), QString("Premiere ligne\nSeconde ligne\n"));

    // Stored half-points 8, 6, 4 and 6 show as 4.0, 3.0, 2.0 and 3.0. PP 5 is shown as stored.
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce")->value(), 4.0);
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxAgilite")->value(), 3.0);
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxPerception")->value(), 2.0);
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxVolonte")->value(), 3.0);
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxPP")->value(), 5);
    // For this dossier PF and BL are both 7, and BG, BF and MS are 2, 3 and 4 times BL.
    QCOMPARE(W<QLabel>(fenetre, "labelPFValue")->text(), QString("7"));
    QCOMPARE(W<QLabel>(fenetre, "labelBLValue")->text(), QString("7"));
    QCOMPARE(W<QLabel>(fenetre, "labelBGValue")->text(), QString("14"));
    QCOMPARE(W<QLabel>(fenetre, "labelBFValue")->text(), QString("21"));
    QCOMPARE(W<QLabel>(fenetre, "labelMSValue")->text(), QString("28"));

    // Stored Chant 1 and Pilotage 2 appear as 1.5 and 2.5. The table is sorted by name.
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tableTalents")), QStringList({"Chant=1.5", "Pilotage=2.5"}));
    // Aile, stored at rank 2, shows as 1: power ranks are shown halved.
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")), QStringList({"Aile=1"}));
    QVERIFY(Notifications().empty());

    // Choosing another name does nothing until "Ouvrir".
    W<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Adam");
    // Changing the selection alone keeps Zoe as the current dossier.
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Adam"));
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Michel"));
    QCOMPARE(W<QPlainTextEdit>(fenetre, "TextEditNotes")->toPlainText(), QString());
    QVERIFY(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")).isEmpty());
}

void TestGUIAdministration::ouvrirSansNom()
{
    GUIAdministration fenetre;
    // Without an administration, the open button does nothing and raises no box.
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QVERIFY(!fenetre.GetDossierCourant());

    // An empty dossier file gives an empty list. Opening its empty selection must find no dossier
    // and must not complain.
    mpRepertoire->EcrireFichier("BDD/Dossiers.dat", "");
    fenetre.SetAdministration(Ange());
    W<QPushButton>(fenetre, "ButtonOuvrirDossier")->click();
    QVERIFY(!fenetre.GetDossierCourant());
    QVERIFY(Notifications().empty());
}

void TestGUIAdministration::creerDossier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("dossiers");

    // "vide": an empty name creates nothing and says nothing. "existant": a name already taken is
    // refused with a box. "nouveau": an accented name is created and listed after Zoe.
    QTest::newRow("vide") << QString() << QString() << QStringList({"Adam", "Cyrus", "Zoe"});
    QTest::newRow("existant") << "Zoe" << "Ce dossier existe deja" << QStringList({"Adam", "Cyrus", "Zoe"});
    QTest::newRow("nouveau") << U("Élise") << QString() << QStringList({"Adam", "Cyrus", "Zoe", U("Élise")});
}

void TestGUIAdministration::creerDossier()
{
    QFETCH(QString, nom);
    QFETCH(QString, message);
    QFETCH(QStringList, dossiers);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // Michel is picked so that the new dossier's superior can be told apart from Zoe's, which is
    // Gabriel.
    W<QComboBox>(fenetre, "comboBoxSuperieurs")->setCurrentText("Michel");
    W<QLineEdit>(fenetre, "lineEditNouveauNom")->setText(nom);
    W<QPushButton>(fenetre, "ButtonCreateDossier")->click();

    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), dossiers);
    // The name field keeps its text in all three rows.
    QCOMPARE(W<QLineEdit>(fenetre, "lineEditNouveauNom")->text(), nom);
    if (!message.isEmpty())
    {
        const std::vector<NotificationRecue> vBoites = PrendreNotifications();
        QCOMPARE(vBoites.size(), std::size_t(1));
        QCOMPARE(vBoites[0].sTitre, TITRE);
        QCOMPARE(vBoites[0].sTexte, message);
        QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));
        // The refused creation must not pass the chosen superior on to the dossier on screen, and
        // Zoe must stay current.
        QCOMPARE(Dossier("Zoe").GetSuperieur(), std::string("Gabriel"));
        QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
        return;
    }
    QVERIFY(Notifications().empty());
    if (nom.isEmpty())
    {
        QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
        return;
    }
    // Shown at once, with the superior picked; the list shows it too.
    vorlance::IDossier* pNouveau = Ange()->GetDossier(nom.toUtf8().toStdString());
    QVERIFY(pNouveau);
    QCOMPARE(fenetre.GetDossierCourant(), pNouveau);
    QCOMPARE(pNouveau->GetSuperieur(), std::string("Michel"));
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Michel"));
    // A dossier created from the form starts with 100 PA.
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), 100);
    // The list selects the new dossier's name.
    QCOMPARE(W<QComboBox>(fenetre, "comboBoxDossiers")->currentText(), nom);
    // The details now follow the new dossier's superior: Aile is cheaper for Michel.
    W<QComboBox>(fenetre, "comboBoxListePouvoirs")->setCurrentText("Aile");
    // Aile costs 3 PA but only 1 for Michel, so 1 shows that the details were computed again for
    // the new superior.
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPAValue")->text(), QString("1"));
}

void TestGUIAdministration::supprimerDossierCourant()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // The list already shows Zoe after Ouvrir. Setting it again makes the target of the deletion
    // explicit.
    W<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Zoe");
    // The answer to the confirmation is queued before the click, because the question is asked
    // inside the click's slot.
    Reponses().push_back(QMessageBox::Yes);
    W<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();

    // The dossier is gone from the administration and, as checked below, from Dossiers.dat at
    // once, without any click on the save button.
    QVERIFY(!Ange()->GetDossier("Zoe"));
    QVERIFY(!fenetre.GetDossierCourant());
    QVERIFY(Notifications().empty());
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Adam", "Cyrus"}));
    // Every field falls back to its empty-window value: 0 in the header, Aucun, 2.0 for the
    // characteristics, and empty tables and notes.
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), 0);
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxGrade")->value(), 0);
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Aucun"));
    QCOMPARE(W<QLabel>(fenetre, "labelPuissanceValue")->text(), QString("0"));
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce")->value(), 2.0);
    QCOMPARE(W<QLabel>(fenetre, "labelMSValue")->text(), QString("0"));
    QVERIFY(Lignes(*W<QTableView>(fenetre, "tableTalents")).isEmpty());
    QVERIFY(W<QPlainTextEdit>(fenetre, "TextEditNotes")->toPlainText().isEmpty());
    // Erased on disk at once.
    QVERIFY(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("Zoe;") == std::string::npos);

    // The empty window calls nothing: no dossier is left to point at.
    W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce")->setValue(3.0);
    // Edits on an empty window reach no dossier, and the box is redrawn to its empty value of 2.0.
    W<QSpinBox>(fenetre, "SpinBoxPA")->setValue(7);
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce")->value(), 2.0);
    QVERIFY(Notifications().empty());
}

void TestGUIAdministration::supprimerAutreDossier()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // Deleting an entry other than the one shown keeps the display on Zoe.
    W<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Adam");
    Reponses().push_back(QMessageBox::Yes);
    W<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();

    QVERIFY(!Ange()->GetDossier("Adam"));
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
    // After the list is refilled, Zoe's values are still shown.
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), 20);
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Cyrus", "Zoe"}));
}

void TestGUIAdministration::supprimerListeVide()
{
    // No dossier at all, yet the delete button still refills the window.
    mpRepertoire->EcrireFichier("BDD/Dossiers.dat", "");
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // The refill runs all the same: a filter cleared by hand is ticked again.
    W<QCheckBox>(fenetre, "checkBoxPrimaire")->setChecked(false);
    // No answer is queued here, unlike the other deletion slots.
    W<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();
    QVERIFY(W<QCheckBox>(fenetre, "checkBoxPrimaire")->isChecked());
    QVERIFY(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")).isEmpty());
    QVERIFY(Notifications().empty());
}

// A deletion the engine refuses keeps the dossier shown and editable.
void TestGUIAdministration::supprimerRefuse()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // A directory in place of Dossiers.dat makes the save that follows a deletion fail.
    fs::remove(fs::path(mpRepertoire->Chemin()) / "BDD/Dossiers.dat");
    fs::create_directory(fs::path(mpRepertoire->Chemin()) / "BDD/Dossiers.dat");

    W<QComboBox>(fenetre, "comboBoxDossiers")->setCurrentText("Zoe");
    Reponses().push_back(QMessageBox::Yes);
    W<QPushButton>(fenetre, "ButtonSupprimerDossier")->click();

    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    // Only the start of the text is fixed. Whatever follows the path is not compared.
    QVERIFY2(vBoites[0].sTexte.startsWith("Impossible d'enregistrer les dossiers dans BDD/Dossiers.dat"),
             qPrintable(vBoites[0].sTexte));
    // The dossier is still found in the administration, stays current and still takes edits, so
    // the failed deletion left it as it was.
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
    W<QSpinBox>(fenetre, "SpinBoxPA")->setValue(21);
    QCOMPARE(Dossier("Zoe").GetPA(), 21);
}

// A dossier deleted behind the window's back is dropped at the next refill.
void TestGUIAdministration::dossierSupprimeAilleurs()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // Removed straight through the administration, so the window still holds its pointer until
    // InitialiserFenetre.
    Ange()->SupprimerDossier("Zoe");
    // The refill must notice that the dossier shown is gone and stop drawing from it.
    fenetre.InitialiserFenetre();
    QVERIFY(!fenetre.GetDossierCourant());
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Aucun"));
    QVERIFY(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")).isEmpty());
}

void TestGUIAdministration::changerPA_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<int>("pa");

    // A step moves the PA by 1. A typed -80 is clamped by the box to -50 before the window sees
    // it.
    QTest::newRow("un pas vers le haut") << "haut" << 21;
    QTest::newRow("un pas vers le bas") << "bas" << 19;
    QTest::newRow("valeur tapee") << "35" << 35;
    QTest::newRow("negatif") << "-5" << -5;
    QTest::newRow("sous le minimum") << "-80" << -50;
}

void TestGUIAdministration::changerPA()
{
    QFETCH(QString, geste);
    QFETCH(int, pa);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    QSpinBox* pBoite = W<QSpinBox>(fenetre, "SpinBoxPA");
    if (geste == "haut")
        pBoite->stepUp();
    else if (geste == "bas")
        pBoite->stepDown();
    else
        pBoite->setValue(geste.toInt());
    // The dossier and the box agree after the redraw.
    QCOMPARE(Dossier("Zoe").GetPA(), pa);
    QCOMPARE(pBoite->value(), pa);
    // PA alone; nothing else of the dossier moves.
    QCOMPARE(Dossier("Zoe").GetPASecondaire(), 3);
    // Stored Force stays at 8 half-points.
    QCOMPARE(Rang("Zoe", "Force"), 8u);
}

// PA beyond the box's range show as its bound; a step from there leaves the
// PA at the value the box then shows.
void TestGUIAdministration::changerPAHorsBornes()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // AugmenterPA takes the difference, so Zoe ends at 6000 PA, beyond the box maximum.
    Dossier("Zoe").AugmenterPA(6000 - 20);
    Ouvrir(fenetre, "Zoe");
    QSpinBox* pBoite = W<QSpinBox>(fenetre, "SpinBoxPA");
    QCOMPARE(pBoite->value(), 5000);
    // One step down from the 5000 shown gives 4999. The PA become 4999 and not 5999, because the
    // box value is applied as the new total.
    pBoite->stepDown();
    QCOMPARE(Dossier("Zoe").GetPA(), 4999);
}

void TestGUIAdministration::changerGrade_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("grade");

    // Zoe is grade 1. The engine accepts 3 and 0 but keeps 1 for 4 and for -1, even though both
    // lie inside the box range of -10 to 10.
    QTest::newRow("dans la plage") << 3 << 3;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("au-dela du dossier") << 4 << 1;
    QTest::newRow("negatif") << -1 << 1;
}

void TestGUIAdministration::changerGrade()
{
    QFETCH(int, valeur);
    QFETCH(int, grade);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    W<QSpinBox>(fenetre, "spinBoxGrade")->setValue(valeur);
    QCOMPARE(Dossier("Zoe").GetGrade(), grade);
    // The redraw shows what the dossier kept.
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxGrade")->value(), grade);
}

void TestGUIAdministration::enregistrer()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Adam");
    // Edits stay in memory until ButtonExport saves every dossier. The file is checked before the
    // click and after it.
    W<QSpinBox>(fenetre, "SpinBoxPA")->setValue(42);
    QVERIFY(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("Adam;42;") == std::string::npos);
    W<QPushButton>(fenetre, "ButtonExport")->click();
    QVERIFY(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("Adam;42;") != std::string::npos);
    QVERIFY(Notifications().empty());
}

// A save that cannot be written says so instead of passing for done.
void TestGUIAdministration::enregistrementRefuse()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // The same trick as in supprimerRefuse: the file cannot be written.
    fs::remove(fs::path(mpRepertoire->Chemin()) / "BDD/Dossiers.dat");
    fs::create_directory(fs::path(mpRepertoire->Chemin()) / "BDD/Dossiers.dat");
    W<QPushButton>(fenetre, "ButtonExport")->click();
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QVERIFY(vBoites[0].sTexte.startsWith("Impossible d'enregistrer les dossiers dans BDD/Dossiers.dat"));
}

void TestGUIAdministration::erreursInconnues_data()
{
    QTest::addColumn<QString>("panne");
    QTest::addColumn<QString>("widget");
    // For a box: the value it shows after the box (Zoe's stored value).
    QTest::addColumn<double>("affiche");

    // Buttons show no value, so the 0.0 in their rows is never read.
    QTest::newRow("AjouterTalent") << "AjouterTalent" << "ButtonAjouterTalent" << 0.0;
    QTest::newRow("AugmenterTalent") << "AugmenterTalent" << "ButtonAugmenterTalent" << 0.0;
    QTest::newRow("DiminuerTalent") << "DiminuerTalent" << "ButtonDiminuerTalent" << 0.0;
    QTest::newRow("EnleverTalent") << "EnleverTalent" << "ButtonEnleverTalent" << 0.0;
    QTest::newRow("AjouterPouvoir") << "AjouterPouvoir" << "ButtonAjouterPouvoir" << 0.0;
    QTest::newRow("AugmenterPouvoir") << "AugmenterPouvoir" << "ButtonAugmenterPouvoir" << 0.0;
    QTest::newRow("DiminuerPouvoir") << "DiminuerPouvoir" << "ButtonDiminuerPouvoir" << 0.0;
    QTest::newRow("EnleverPouvoir") << "EnleverPouvoir" << "ButtonEnleverPouvoir" << 0.0;
    // Opening fails in GetDossier, the lookup that the open slot makes.
    QTest::newRow("OpenDossier") << "GetDossier" << "ButtonOuvrirDossier" << 0.0;
    QTest::newRow("CreateDossier") << "CreateDossier" << "ButtonCreateDossier" << 0.0;
    QTest::newRow("SupprimerDossier") << "SupprimerDossier" << "ButtonSupprimerDossier" << 0.0;
    QTest::newRow("SaveBDDDossiers") << "SaveBDDDossiers" << "ButtonExport" << 0.0;
    // For a box, the failing call is the rule that its step triggers. Force 4.0 stepped up to 4.5
    // calls AugmenterCaracteristique, and PP 5 stepped up to 6 calls AugmenterPP.
    QTest::newRow("ChangeCaracteristique") << "AugmenterCaracteristique" << "doubleSpinBoxForce" << 4.0;
    QTest::newRow("ChangePP") << "AugmenterPP" << "spinBoxPP" << 5.0;
}

// Whatever is thrown, the user gets a box and the window stays usable.
void TestGUIAdministration::erreursInconnues()
{
    QFETCH(QString, panne);
    QFETCH(QString, widget);
    QFETCH(double, affiche);

    // The spy wraps the angel administration, and the window edits Zoe through it.
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    Ouvrir(fenetre, "Zoe");
    // A selected row in each table and a new name are prepared so that each button reaches its
    // engine call. augmenterTalentSansLigne shows that without a row the buttons call nothing.
    W<QTableView>(fenetre, "tableTalents")->selectRow(0);
    W<QTableView>(fenetre, "tablePouvoirs")->selectRow(0);
    W<QLineEdit>(fenetre, "lineEditNouveauNom")->setText("Nouveau");
    // Armed after Ouvrir, so the opening itself does not fail.
    espion.msPanne = panne.toStdString();

    // Deletion asks first. The queued Yes lets it reach SupprimerDossier.
    if (panne == "SupprimerDossier")
        Reponses().push_back(QMessageBox::Yes);
    // A box is stepped up once; a button is clicked.
    QAbstractSpinBox* pBoite = fenetre.findChild<QAbstractSpinBox*>(widget);
    if (pBoite)
        pBoite->stepUp();
    else
        fenetre.findChild<QPushButton*>(widget)->click();
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].sTexte, QString("Unkown Error"));
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));
    // After the failure the same dossier stays current.
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
    // The boxes are redrawn after the box: the stored value again.
    if (QDoubleSpinBox* pDouble = qobject_cast<QDoubleSpinBox*>(pBoite))
        QCOMPARE(pDouble->value(), affiche);
    else if (QSpinBox* pEntier = qobject_cast<QSpinBox*>(pBoite))
        QCOMPARE(pEntier->value(), static_cast<int>(affiche));
}

void TestGUIAdministration::changementDeLangue()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // A LanguageChange event makes the window translate its texts again. The values drawn from the
    // dossier must survive that.
    QEvent evenement(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&fenetre, &evenement);
    // The title is the base title, then the camp, then the dossier name, joined by em dashes.
    QCOMPARE(fenetre.windowTitle(), U("Administration - Gestion des dossiers — Ange — Zoe"));
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Gabriel"));
    QCOMPARE(W<QLabel>(fenetre, "labelPuissanceValue")->text(), QString("24"));
    QCOMPARE(W<QLabel>(fenetre, "labelMSValue")->text(), QString("28"));
}

// The detail labels come back as they were, also when a filter left a list
// empty (the details then belong to the catalogue's first entry).
void TestGUIAdministration::changementDeLangueDetails_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QStringList>("casesVidees");
    QTest::addColumn<QString>("talent");
    QTest::addColumn<QString>("pouvoir");
    // "label=text" for each detail label checked.
    QTest::addColumn<QStringList>("labels");

    // The explanation shown for a generic talent.
    const QString generique = "Ce talent est generique, \nson niveau ne peut pas depasser\n celui de sa specialisation.";
    // No dossier, and both talent filters cleared: the list is empty and the details stay those of
    // Arme, first in the catalogue and generic.
    QTest::newRow("talents filtres vides")
        << "" << QStringList({"checkBoxSecondaire", "checkBoxPrimaire"}) << "" << ""
        << QStringList({"labelTypeTalentValue=Primaire", "labelTalentGeneriqueValue=Oui",
                        "labelSpeTalentValue=Aucune", "labelDescriptionTalent=" + generique});
    // Adam serves Michel, and every power filter is cleared: Aile's details at Michel's price, 1
    // PA and 2 PP, with an empty condition.
    QTest::newRow("pouvoirs filtres vides, superieur Michel")
        << "Adam" << QStringList({"checkBoxMentaux", "checkBoxPhysique", "checkBoxSpirituel", "checkBoxCondition"})
        << "" << ""
        << QStringList({"labelCoutEnPAValue=1", "labelCoutEnPPValue=2", "labelTypePouvoirValue=Physique",
                        "labelConditionValue="});
    // Bagarre is secondary for Michel and not generic. Cri costs 2 PA and 0 PP and shows its type
    // Combat and its condition PP:6.
    QTest::newRow("entrees choisies")
        << "Adam" << QStringList() << "Bagarre" << "Cri"
        << QStringList({"labelTypeTalentValue=Secondaire", "labelTalentGeneriqueValue=Non",
                        "labelSpeTalentValue=Aucune", "labelDescriptionTalent=", "labelCoutEnPAValue=2",
                        "labelCoutEnPPValue=0", "labelTypePouvoirValue=Combat", "labelConditionValue=PP:6"});
}

void TestGUIAdministration::changementDeLangueDetails()
{
    QFETCH(QString, dossier);
    QFETCH(QStringList, casesVidees);
    QFETCH(QString, talent);
    QFETCH(QString, pouvoir);
    QFETCH(QStringList, labels);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // An empty dossier column means that no dossier is opened.
    if (!dossier.isEmpty())
        Ouvrir(fenetre, dossier);
    // Clearing a box filters its list again.
    for (const QString& sCase : casesVidees)
        fenetre.findChild<QCheckBox*>(sCase)->setChecked(false);
    if (!talent.isEmpty())
        W<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText(talent);
    if (!pouvoir.isEmpty())
        W<QComboBox>(fenetre, "comboBoxListePouvoirs")->setCurrentText(pouvoir);

    // The labels are checked, the event is sent and the labels are checked again. The last event
    // sent is not followed by a check.
    for (int nFois = 0; nFois < 2; ++nFois)
    {
        for (const QString& sLabel : labels)
        {
            // The part before '=' is the label name.
            const QString sNom = sLabel.section('=', 0, 0);
            QCOMPARE(sNom + "=" + fenetre.findChild<QLabel*>(sNom)->text(), sLabel);
        }
        QEvent evenement(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&fenetre, &evenement);
    }
}

// "Ouvrir" and "Nouveau" show the details of the entry left in the list for
// the superior of the dossier now shown, without the list being touched.
void TestGUIAdministration::detailsApresOuvrirOuNouveau_data()
{
    QTest::addColumn<QString>("geste");

    QTest::newRow("Ouvrir") << "Ouvrir";
    QTest::newRow("Nouveau") << "Nouveau";
}

void TestGUIAdministration::detailsApresOuvrirOuNouveau()
{
    QFETCH(QString, geste);

    // Acrobatie, first of the catalogue, is secondary for Michel only.
    mpRepertoire->EcrireFichier("BDD/Talents.dat", "Acrobatie;Agilite;Primaire;;Michel;;\n"
                                                   + mpRepertoire->LireFichier("BDD/Talents.dat"));
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    QComboBox* pTalents = W<QComboBox>(fenetre, "comboBoxListeTalents");
    QComboBox* pPouvoirs = W<QComboBox>(fenetre, "comboBoxListePouvoirs");
    // Acrobatie is written at the top of the catalogue before the window exists, so it is the
    // first entry. Before any dossier it is primary, and Aile costs 3.
    QCOMPARE(pTalents->currentText(), QString("Acrobatie"));
    QCOMPARE(pPouvoirs->currentText(), QString("Aile"));
    QCOMPARE(W<QLabel>(fenetre, "labelTypeTalentValue")->text(), QString("Primaire"));
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPAValue")->text(), QString("3"));

    // Either gesture ends with a dossier of Michel shown: Adam already serves him, and Eve is
    // created for him.
    if (geste == "Ouvrir")
    {
        Ouvrir(fenetre, "Adam");
    }
    else
    {
        W<QComboBox>(fenetre, "comboBoxSuperieurs")->setCurrentText("Michel");
        W<QLineEdit>(fenetre, "lineEditNouveauNom")->setText("Eve");
        W<QPushButton>(fenetre, "ButtonCreateDossier")->click();
    }
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Michel"));
    // The selected entries are unchanged, but their details now follow Michel: Acrobatie is
    // secondary and Aile costs 1 PA.
    QCOMPARE(pTalents->currentText(), QString("Acrobatie"));
    QCOMPARE(pPouvoirs->currentText(), QString("Aile"));
    QCOMPARE(W<QLabel>(fenetre, "labelTypeTalentValue")->text(), QString("Secondaire"));
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPAValue")->text(), QString("1"));
    QVERIFY(Notifications().empty());
}

// ---------------------------------------------------------------------------
// Characteristics tab

void TestGUIAdministration::changerCaracteristique_data()
{
    QTest::addColumn<int>("paDepart");
    QTest::addColumn<QString>("boite");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<Appels>("appels");
    QTest::addColumn<double>("affiche");
    // Each half-point costs or returns 2 PA. In the first row, 4.0 to 4.5 is one half-point, so 20
    // PA become 18.
    QTest::addColumn<int>("pa");

    // Zoe: Force 4.0, Agilite 3.0, grade 1 (maximum 5.5).
    QTest::newRow("un demi-point") << 20 << "doubleSpinBoxForce" << 4.5
                                   << Appels{"AugmenterCaracteristique Force 1"} << 4.5 << 18;
    // 2.5 is three half-points below 4.0 and returns 3 × 2 = 6 PA, giving 26.
    QTest::newRow("baisse de trois") << 20 << "doubleSpinBoxForce" << 2.5
                                     << Appels{"DiminuerCaracteristique Force 3"} << 2.5 << 26;
    // 3.0 to 5.5 is five half-points for 10 PA, leaving 10.
    QTest::newRow("jusqu'au maximum") << 20 << "doubleSpinBoxAgilite" << 5.5
                                      << Appels{"AugmenterCaracteristique Agilite 5"} << 5.5 << 10;
    // 6.0 asks for four half-points past the grade's maximum. The engine refuses, the box is
    // redrawn to 4.0 and the PA stay at 20.
    QTest::newRow("au-dela du maximum") << 20 << "doubleSpinBoxForce" << 6.0
                                        << Appels{"AugmenterCaracteristique Force 4"} << 4.0 << 20;
    // With 1 PA, a half-point that costs 2 is refused.
    QTest::newRow("pas assez de PA") << 1 << "doubleSpinBoxForce" << 4.5
                                     << Appels{"AugmenterCaracteristique Force 1"} << 4.0 << 1;
    // Five half-points down from 3.0 is refused, and the box returns to 3.0.
    QTest::newRow("plancher") << 20 << "doubleSpinBoxAgilite" << 0.5
                              << Appels{"DiminuerCaracteristique Agilite 5"} << 3.0 << 20;
    // The window works on twice the typed value, rounded to a whole half-point. 3.2 gives 6.4,
    // rounded to 6, which is Agilite's stored rank, so no rule is called and the box shows 3.0
    // again.
    QTest::newRow("3.2 tape") << 20 << "doubleSpinBoxAgilite" << 3.2 << Appels{} << 3.0 << 20;
    // 3.3 gives 6.6, rounded to 7: one half-point up, shown as 3.5 and paid with 2 PA.
    QTest::newRow("3.3 tape") << 20 << "doubleSpinBoxAgilite" << 3.3
                              << Appels{"AugmenterCaracteristique Agilite 1"} << 3.5 << 18;
}

void TestGUIAdministration::changerCaracteristique()
{
    QFETCH(int, paDepart);
    QFETCH(QString, boite);
    QFETCH(double, valeur);
    QFETCH(Appels, appels);
    QFETCH(double, affiche);
    QFETCH(int, pa);

    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    // DiminuerPA by the difference sets Zoe's starting PA. With paDepart 20 it takes off 0.
    Dossier("Zoe").DiminuerPA(20 - paDepart);
    Ouvrir(fenetre, "Zoe");
    // Calls made while opening are cleared, so only the calls of the change are compared.
    espion.mvAppels.clear();

    QDoubleSpinBox* pBoite = fenetre.findChild<QDoubleSpinBox*>(boite);
    pBoite->setValue(valeur);
    QCOMPARE(espion.Regles(), appels);
    QCOMPARE(pBoite->value(), affiche);
    QCOMPARE(Dossier("Zoe").GetPA(), pa);
    // The header's PA box shows the new total too.
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), pa);
    QVERIFY(Notifications().empty());
}

void TestGUIAdministration::caracteristiqueRefuseeAvecMessage()
{
    // Grade 3: Agilite may reach 7.5 and a talent rank 21; Pilotage is at 21
    // on a base of 6, so Agilite 7.0 would lift it to 22.
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat",
                               {"Hugo;50;0;0;Ange;3;Gabriel;3;4;12;4;4;4;4;4;Talents:Pilotage,15;Pouvoirs:;"});
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Hugo");
    // 7.0 is two half-points up from the stored 12. The engine refuses it with its message.
    W<QDoubleSpinBox>(fenetre, "doubleSpinBoxAgilite")->setValue(7.0);

    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].sTexte,
             QString("L'augmentation de cette caracteristique a fait depasser le niveau maximum d'un de vos talents"));
    // Redrawn after the box.
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxAgilite")->value(), 6.0);
    // Nothing was charged.
    QCOMPARE(Ange()->GetDossier("Hugo")->GetPA(), 50);
}

// Redrawing writes every box without calling a single rule.
void TestGUIAdministration::rafraichissementSansRegle()
{
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    Ouvrir(fenetre, "Zoe");
    // Opening Zoe, Adam and Zoe again writes every box several times, and AfficherDossier(nullptr)
    // clears them. The notes check catches an editor that writes its redrawn text back into the
    // dossier.
    Ouvrir(fenetre, "Adam");
    Ouvrir(fenetre, "Zoe");
    fenetre.AfficherDossier(nullptr);
    QVERIFY(espion.Regles().empty());
    QCOMPARE(Dossier("Zoe").GetPA(), 20);
    QCOMPARE(Dossier("Zoe").GetNotes(), std::string("Premiere ligne\nSeconde ligne\n"));
}

// A value beyond a box's range shows as the bound; changing another box
// leaves it as it is, and a change of its own box moves it from the bound.
void TestGUIAdministration::caracteristiqueHorsBornes_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QString>("geste");
    QTest::addColumn<Appels>("appels");
    QTest::addColumn<unsigned>("force");
    QTest::addColumn<int>("pa");
    QTest::addColumn<double>("affiche");

    // Zoe: Force stored at 250 half-points (shown 100.0), Foi 2.0, 20 PA.
    // Another box never moves Force; Force's own box moves it to the value
    // it shows, measured from the stored 250.
    QTest::newRow("une autre boite") << "doubleSpinBoxFoi" << "2.5" << Appels{"AugmenterCaracteristique Foi 1"}
                                     << 250u << 18 << 100.0;
    // Foi 2.0 to 2.5 is one half-point for 2 PA. 9.0 is 18 half-points, 14 above the stored 4, and
    // is refused. In both rows Force stays at 250 and still shows 100.0.
    QTest::newRow("une autre boite, refus") << "doubleSpinBoxFoi" << "9.0"
                                            << Appels{"AugmenterCaracteristique Foi 14"} << 250u << 20 << 100.0;
    // One step down shows 99.5, which is 199 half-points: 51 below the stored 250, returning 102
    // PA, so 20 becomes 122.
    QTest::newRow("sa boite, un pas vers le bas") << "doubleSpinBoxForce" << "bas"
                                                  << Appels{"DiminuerCaracteristique Force 51"} << 199u << 122
                                                  << 99.5;
    // Typed 99.0 is 198 half-points: 52 down, 104 PA back, 124 in all.
    QTest::newRow("sa boite, valeur tapee") << "doubleSpinBoxForce" << "99.0"
                                            << Appels{"DiminuerCaracteristique Force 52"} << 198u << 124 << 99.0;
}

void TestGUIAdministration::caracteristiqueHorsBornes()
{
    QFETCH(QString, boite);
    QFETCH(QString, geste);
    QFETCH(Appels, appels);
    QFETCH(unsigned, force);
    QFETCH(int, pa);
    QFETCH(double, affiche);

    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    // SetRang writes 250 half-points directly, past the box maximum of 100.0.
    Dossier("Zoe").GetPersonnage()->GetCaracteristique("Force")->SetRang(250);
    Ouvrir(fenetre, "Zoe");
    QDoubleSpinBox* pForce = W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce");
    // setValue clamps, so the box shows its bound.
    QCOMPARE(pForce->value(), 100.0);
    espion.mvAppels.clear();

    QDoubleSpinBox* pBoite = fenetre.findChild<QDoubleSpinBox*>(boite);
    if (geste == "bas")
        pBoite->stepDown();
    else
        pBoite->setValue(geste.toDouble());
    QCOMPARE(espion.Regles(), appels);
    QCOMPARE(Rang("Zoe", "Force"), force);
    QCOMPARE(pForce->value(), affiche);
    QCOMPARE(Dossier("Zoe").GetPA(), pa);
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), pa);
}

void TestGUIAdministration::changerPP_data()
{
    QTest::addColumn<int>("valeur");
    QTest::addColumn<Appels>("appels");
    // Each PP costs or returns 1 PA. In the first row, two more PP leave 28 PA.
    QTest::addColumn<int>("affiche");

    // Cyrus: PP 6 of which 2 bought, 30 PA.
    QTest::newRow("deux de plus") << 8 << Appels{"AugmenterPP 2"} << 8;
    // Returning one bought PP gives 31 PA.
    QTest::newRow("un de moins") << 5 << Appels{"DiminuerPP 1"} << 5;
    // 3 would go below the 4 PP that were not bought. The engine refuses, and the box returns to
    // 6.
    QTest::newRow("sous la base") << 3 << Appels{"DiminuerPP 3"} << 6;
    // 16 more PP is refused, and the box shows 6 again.
    QTest::newRow("au-dela du maximum") << 22 << Appels{"AugmenterPP 16"} << 6;
}

void TestGUIAdministration::changerPP()
{
    QFETCH(int, valeur);
    QFETCH(Appels, appels);
    QFETCH(int, affiche);

    // Without conditional powers, so that only the PP move.
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat",
                               {"Cyrus;30;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:;Pouvoirs:;"});
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    Ouvrir(fenetre, "Cyrus");
    espion.mvAppels.clear();

    W<QSpinBox>(fenetre, "spinBoxPP")->setValue(valeur);
    QCOMPARE(espion.Regles(), appels);
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxPP")->value(), affiche);
    QCOMPARE(static_cast<int>(Dossier("Cyrus").GetPersonnage()->GetPP()), affiche);
    // The PA move by one for each PP kept: 30 - (affiche - 6).
    QCOMPARE(Dossier("Cyrus").GetPA(), 30 - (affiche - 6));
}

// PP beyond the box's maximum show as 5000; a change of the box takes them
// to the value it then shows, measured from the stored PP.
void TestGUIAdministration::changerPPHorsBornes_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<Appels>("appels");
    QTest::addColumn<int>("pp");

    // One step down from the 5000 shown gives 4999, which is 1001 below the stored 6000.
    QTest::newRow("un pas vers le bas") << "bas" << Appels{"DiminuerPP 1001"} << 4999;
    // Typed 4000 is 2000 below 6000.
    QTest::newRow("valeur tapee") << "4000" << Appels{"DiminuerPP 2000"} << 4000;
}

void TestGUIAdministration::changerPPHorsBornes()
{
    QFETCH(QString, geste);
    QFETCH(Appels, appels);
    QFETCH(int, pp);

    mpRepertoire->EcrireLignes("BDD/Dossiers.dat",
                               {"Cyrus;30;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:;Pouvoirs:;"});
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    // AugmenterBonusPP raises Cyrus from 6 to 6000 PP without touching his 30 PA, which the final
    // PA check relies on.
    Dossier("Cyrus").GetPersonnage()->AugmenterBonusPP(6000 - 6);
    Ouvrir(fenetre, "Cyrus");
    QSpinBox* pBoite = W<QSpinBox>(fenetre, "spinBoxPP");
    QCOMPARE(pBoite->value(), 5000);
    espion.mvAppels.clear();

    if (geste == "bas")
        pBoite->stepDown();
    else
        pBoite->setValue(geste.toInt());
    QCOMPARE(espion.Regles(), appels);
    QCOMPARE(static_cast<int>(Dossier("Cyrus").GetPersonnage()->GetPP()), pp);
    QCOMPARE(pBoite->value(), pp);
    // One PA back for each PP.
    QCOMPARE(Dossier("Cyrus").GetPA(), 30 + 6000 - pp);
}

void TestGUIAdministration::retraitApresChangement_data()
{
    QTest::addColumn<QString>("boite");
    QTest::addColumn<double>("valeur");

    // Cri asks for 6 PP: Cyrus has exactly 6, 2 of them bought.
    QTest::newRow("PP") << "spinBoxPP" << 5.0;
    // Volonte 2.0 down to 1.5 is one half-point. Like the PP row, it breaks Cri's condition.
    QTest::newRow("Volonte") << "doubleSpinBoxVolonte" << 1.5;
}

void TestGUIAdministration::retraitApresChangement()
{
    QFETCH(QString, boite);
    QFETCH(double, valeur);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Cyrus");
    // Cri and Vol are both stored at rank 2 and shown as 1.
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")), QStringList({"Cri=1", "Vol=1"}));
    const int nPA = Dossier("Cyrus").GetPA();

    // The PP box takes an int, the Volonte box a double.
    if (QSpinBox* pBoite = fenetre.findChild<QSpinBox*>(boite))
        pBoite->setValue(static_cast<int>(valeur));
    else
        fenetre.findChild<QDoubleSpinBox*>(boite)->setValue(valeur);

    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    // Only Cri is named. Vol's condition, the talent Pilotage, still holds.
    QCOMPARE(vBoites[0].sTexte, RETRAIT + "Cri,");
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")), QStringList({"Vol=1"}));
    // The change refunds 1 PP or 1 half-point (1 or 2 PA), the removal 2 × 2.
    const int nRemboursement = boite == "spinBoxPP" ? 1 : 2;
    // For PP: nPA + 1 + 4. For Volonte: nPA + 2 + 4.
    QCOMPARE(Dossier("Cyrus").GetPA(), nPA + nRemboursement + 4);
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), nPA + nRemboursement + 4);
}

void TestGUIAdministration::ppVikings()
{
    GUIAdministration fenetre;
    // The Vikings are a third administration with dossiers of their own. Harald is created through
    // the form, as a user would do it.
    vorlance::IAdministration* pVikings = vorlance::AdministrationViking::GetInstance();
    fenetre.SetAdministration(pVikings);
    W<QLineEdit>(fenetre, "lineEditNouveauNom")->setText("Harald");
    W<QPushButton>(fenetre, "ButtonCreateDossier")->click();
    QVERIFY(pVikings->GetDossier("Harald"));
    // The Vikings have no PP: the box shows 0 whatever the character holds.
    QCOMPARE(pVikings->GetDossier("Harald")->GetPersonnage()->GetPP(), 4u);
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxPP")->value(), 0);

    // Any PP change is refused with the Vikings' own message, and the box returns to 0.
    W<QSpinBox>(fenetre, "spinBoxPP")->setValue(1);
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTexte, QString("Les vikings n'ont pas de PP dans l'edition 4"));
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxPP")->value(), 0);
}

// Ines holds two powers for each condition that a change can break: Cri and
// Zele want 6 PP, Glisse and Vol the talent Pilotage, Eclair and Foudre the
// power Aile.
void TestGUIAdministration::EcrireBasesRetrait()
{
    // Three powers are appended to the shared catalogue, one more for each kind of condition.
    mpRepertoire->EcrireFichier("BDD/Pouvoirs.dat", mpRepertoire->LireFichier("BDD/Pouvoirs.dat")
                                                        + "Foudre;1;;;0;;Ange;Physique;Pouvoir:Aile\n"
                                                          "Glisse;1;;;0;;Ange;Physique;TalentPsi:Pilotage\n"
                                                          "Zele;1;;;0;;Ange;Combat;PP:6\n");
    // Dossiers.dat is replaced, so Ines is the only dossier. Each of her powers is at rank 2 and
    // Pilotage is at 0.
    mpRepertoire->EcrireLignes("BDD/Dossiers.dat",
                               {"Ines;50;0;0;Ange;3;Gabriel;0;4;4;4;4;4;4;6;Talents:Pilotage,0;"
                                "Pouvoirs:Aile,2,Cri,2,Eclair,2,Foudre,2,Glisse,2,Vol,2,Zele,2;"});
}

QStringList PouvoirsDe(const char* sDossier)
{
    QStringList pouvoirs;
    // Names in the order the character's container gives them. The expected lists follow name
    // order.
    for (const auto& entree : Dossier(sDossier).GetPersonnage()->GetPouvoirs())
        pouvoirs << QString::fromStdString(entree.first);
    return pouvoirs;
}

// The change that breaks two conditions at once.
void Declencher(GUIAdministration& fenetre, const QString& sGeste)
{
    // Lowering PP from 6 to 5 breaks Cri and Zele.
    if (sGeste == "PP")
    {
        W<QSpinBox>(fenetre, "spinBoxPP")->setValue(5);
    }
    else if (sGeste == "talent")
    {
        // Row 0 is Pilotage, Ines's only talent. Removing it breaks Glisse and Vol.
        W<QTableView>(fenetre, "tableTalents")->selectRow(0);
        W<QPushButton>(fenetre, "ButtonEnleverTalent")->click();
    }
    else
    {
        // Row 0 is Aile, first in name order. Removing it takes Eclair and Foudre with it.
        W<QTableView>(fenetre, "tablePouvoirs")->selectRow(0);
        W<QPushButton>(fenetre, "ButtonEnleverPouvoir")->click();
    }
}

void TestGUIAdministration::retraitDeDeuxPouvoirs_data()
{
    QTest::addColumn<QString>("geste");
    QTest::addColumn<QStringList>("restants");
    QTest::addColumn<QString>("message");

    // The message lists the removed powers in name order, each followed by a comma.
    QTest::newRow("PP") << "PP" << QStringList({"Aile", "Eclair", "Foudre", "Glisse", "Vol"}) << "Cri,Zele,";
    QTest::newRow("talent") << "talent" << QStringList({"Aile", "Cri", "Eclair", "Foudre", "Zele"}) << "Glisse,Vol,";
    // Aile is missing from the remaining powers because the click itself removed it.
    QTest::newRow("pouvoir") << "pouvoir" << QStringList({"Cri", "Glisse", "Vol", "Zele"}) << "Eclair,Foudre,";
}

void TestGUIAdministration::retraitDeDeuxPouvoirs()
{
    QFETCH(QString, geste);
    QFETCH(QStringList, restants);
    QFETCH(QString, message);

    EcrireBasesRetrait();
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Ines");
    Declencher(fenetre, geste);

    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].sTexte, RETRAIT + message);
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));
    QCOMPARE(PouvoirsDe("Ines"), restants);
    // Each remaining power is still at rank 2, shown as 1.
    QStringList lignes;
    for (const QString& sPouvoir : restants)
        lignes << sPouvoir + "=1";
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")), lignes);
}

// The second removal fails: the loop ends there, the first removal stays and
// the error is all the user is told.
void TestGUIAdministration::retraitInterrompu_data()
{
    QTest::addColumn<QString>("geste");
    // Removals of a power let through before the one that fails.
    QTest::addColumn<unsigned>("passages");
    QTest::addColumn<Appels>("appels");
    QTest::addColumn<QStringList>("restants");

    // The first removal, Cri, goes through. The second, Zele, throws, so Zele stays.
    QTest::newRow("PP") << "PP" << 1u << Appels{"DiminuerPP 1", "EnleverPouvoir Cri", "EnleverPouvoir Zele"}
                        << QStringList({"Aile", "Eclair", "Foudre", "Glisse", "Vol", "Zele"});
    // Glisse is removed. Vol's removal throws, so Vol stays.
    QTest::newRow("talent") << "talent" << 1u
                            << Appels{"EnleverTalent Pilotage", "EnleverPouvoir Glisse", "EnleverPouvoir Vol"}
                            << QStringList({"Aile", "Cri", "Eclair", "Foudre", "Vol", "Zele"});
    // The user's own removal of Aile is the first pass and Eclair's is the second. Foudre's
    // removal throws, so Foudre stays.
    QTest::newRow("pouvoir") << "pouvoir" << 2u
                             << Appels{"EnleverPouvoir Aile", "EnleverPouvoir Eclair", "EnleverPouvoir Foudre"}
                             << QStringList({"Cri", "Foudre", "Glisse", "Vol", "Zele"});
}

void TestGUIAdministration::retraitInterrompu()
{
    QFETCH(QString, geste);
    QFETCH(unsigned, passages);
    QFETCH(Appels, appels);
    QFETCH(QStringList, restants);

    EcrireBasesRetrait();
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    Ouvrir(fenetre, "Ines");
    // Armed only after Ouvrir. From then on the named call goes through mnPassages times and
    // throws the next time.
    espion.mvAppels.clear();
    espion.msPanne = "EnleverPouvoir";
    espion.mnPassages = passages;
    Declencher(fenetre, geste);

    // The list ends at the failing call: no removal is tried after it.
    QCOMPARE(espion.Regles(), appels);
    QCOMPARE(PouvoirsDe("Ines"), restants);
    // Only the error box is shown. No RETRAIT box appears for the removal that did happen.
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].sTexte, QString("Unkown Error"));
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));
}

// ---------------------------------------------------------------------------
// Talents tab

void TestGUIAdministration::filtreTalents_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<bool>("secondaires");
    QTest::addColumn<bool>("primaires");
    // With both boxes ticked, all six talents are listed whatever the superior.
    QTest::addColumn<QStringList>("liste");

    // Adam serves Michel, for whom Bagarre counts as secondary.
    QTest::newRow("les deux") << "Adam" << true << true
                              << QStringList({"Arme", "Arme - Epee", "Bagarre", "Chant", "Pilotage", U("Éloquence")});
    QTest::newRow("secondaires") << "Adam" << true << false << QStringList({"Bagarre", "Chant"});
    QTest::newRow("primaires") << "Adam" << false << true
                               << QStringList({"Arme", "Arme - Epee", "Pilotage", U("Éloquence")});
    QTest::newRow("aucun") << "Adam" << false << false << QStringList();
    // Without a dossier no superior changes a type, so Chant, secondary in the catalogue, is the
    // only secondary.
    QTest::newRow("secondaires sans dossier") << "" << true << false << QStringList({"Chant"});
    // Gabriel leaves Bagarre primary.
    QTest::newRow("secondaires pour Gabriel") << "Zoe" << true << false << QStringList({"Chant"});
}

void TestGUIAdministration::filtreTalents()
{
    QFETCH(QString, dossier);
    QFETCH(bool, secondaires);
    QFETCH(bool, primaires);
    QFETCH(QStringList, liste);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    if (!dossier.isEmpty())
        Ouvrir(fenetre, dossier);
    // Rebuilt for the current dossier's superior whenever a box is toggled.
    W<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText("Chant");
    // Chant is selected before the filters change, so every row starts from the same selection.
    W<QCheckBox>(fenetre, "checkBoxSecondaire")->setChecked(secondaires);
    W<QCheckBox>(fenetre, "checkBoxPrimaire")->setChecked(primaires);
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxListeTalents")), liste);
    if (liste.isEmpty())
    {
        // The details are those of the catalogue's first talent.
        QCOMPARE(W<QLabel>(fenetre, "labelTalentGeneriqueValue")->text(), QString("Oui"));
        QCOMPARE(W<QLabel>(fenetre, "labelSpeTalentValue")->text(), QString("Aucune"));
    }
}

void TestGUIAdministration::detailsTalent_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("talent");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("generique");
    QTest::addColumn<QString>("specialite");
    QTest::addColumn<QString>("description");

    const QString generique = "Ce talent est generique, \nson niveau ne peut pas depasser\n celui de sa specialisation.";
    // Arme is generic and shows the explanation. Arme - Epee names Arme in the speciality label.
    QTest::newRow("generique") << "" << "Arme" << "Primaire" << "Oui" << "Aucune" << generique;
    QTest::newRow("specialite") << "" << "Arme - Epee" << "Primaire" << "Non" << "Arme" << "";
    QTest::newRow("secondaire") << "" << "Chant" << "Secondaire" << "Non" << "Aucune" << "";
    // Without a dossier, Bagarre has its catalogue type, Primaire. For Michel it turns secondary;
    // for Gabriel it does not.
    QTest::newRow("primaire sans dossier") << "" << "Bagarre" << "Primaire" << "Non" << "Aucune" << "";
    QTest::newRow("secondaire pour Michel") << "Adam" << "Bagarre" << "Secondaire" << "Non" << "Aucune" << "";
    QTest::newRow("primaire pour Gabriel") << "Zoe" << "Bagarre" << "Primaire" << "Non" << "Aucune" << "";
}

void TestGUIAdministration::detailsTalent()
{
    QFETCH(QString, dossier);
    QFETCH(QString, talent);
    QFETCH(QString, type);
    QFETCH(QString, generique);
    QFETCH(QString, specialite);
    QFETCH(QString, description);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    if (!dossier.isEmpty())
        Ouvrir(fenetre, dossier);
    // Another entry first, so that the details really change.
    W<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText(talent == "Arme" ? "Chant" : "Arme");
    // Selecting a different entry first makes the selection change, so the details are drawn
    // again.
    W<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText(talent);
    QCOMPARE(W<QLabel>(fenetre, "labelTypeTalentValue")->text(), type);
    QCOMPARE(W<QLabel>(fenetre, "labelTalentGeneriqueValue")->text(), generique);
    QCOMPARE(W<QLabel>(fenetre, "labelSpeTalentValue")->text(), specialite);
    QCOMPARE(W<QLabel>(fenetre, "labelDescriptionTalent")->text(), description);
}

void TestGUIAdministration::ajouterTalent()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Adam");
    // The accented name must match the dossier's talent by its UTF-8 bytes.
    W<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText(U("Éloquence"));
    W<QPushButton>(fenetre, "ButtonAjouterTalent")->click();
    QVERIFY(Notifications().empty());
    QVERIFY(Dossier("Adam").GetPersonnage()->ChercherTalent("Éloquence"));
    // A newly added talent shows rank 1.
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tableTalents")), QStringList({U("Éloquence=1")}));
}

void TestGUIAdministration::ajouterTalentExistant()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    W<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText("Pilotage");
    // Pilotage is already Zoe's. Adding it again is refused, and the table is left as it was.
    W<QPushButton>(fenetre, "ButtonAjouterTalent")->click();
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].sTexte, QString("Ce personnage possede deja ce talent"));
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tableTalents")), QStringList({"Chant=1.5", "Pilotage=2.5"}));
}

void TestGUIAdministration::ajouterTalentSansDossier()
{
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    // With no dossier shown, neither add button calls the engine or raises a box.
    W<QPushButton>(fenetre, "ButtonAjouterTalent")->click();
    W<QPushButton>(fenetre, "ButtonAjouterPouvoir")->click();
    QVERIFY(espion.Regles().empty());
    QVERIFY(Notifications().empty());
    QVERIFY(Lignes(*W<QTableView>(fenetre, "tableTalents")).isEmpty());
    QVERIFY(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")).isEmpty());
}

void TestGUIAdministration::augmenterDiminuerTalent_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("pa");
    // Raising primary Pilotage costs 1 PA and adds 1 secondary PA: 20 → 19 and 3 → 4. Pilotage
    // then shows 3.
    QTest::addColumn<int>("paSecondaires");

    // Zoe: Chant (secondary) 1.5, Pilotage (primary) 2.5; 20 PA, 3 secondary PA.
    QTest::newRow("augmenter primaire") << "ButtonAugmenterTalent" << 1 << QStringList({"Chant=1.5", "Pilotage=3"})
                                        << 19 << 4;
    // Raising secondary Chant costs one secondary PA, 3 → 2, and leaves the PA at 20.
    QTest::newRow("augmenter secondaire") << "ButtonAugmenterTalent" << 0
                                          << QStringList({"Chant=2", "Pilotage=2.5"}) << 20 << 2;
    // Lowering Chant gives that secondary PA back, 3 → 4.
    QTest::newRow("diminuer secondaire") << "ButtonDiminuerTalent" << 0 << QStringList({"Chant=1", "Pilotage=2.5"})
                                         << 20 << 4;
    // Lowering Pilotage returns 1 PA and takes back the secondary PA it gave: 20 → 21 and 3 → 2.
    QTest::newRow("diminuer primaire") << "ButtonDiminuerTalent" << 1 << QStringList({"Chant=1.5", "Pilotage=2"})
                                       << 21 << 2;
}

void TestGUIAdministration::augmenterDiminuerTalent()
{
    QFETCH(QString, bouton);
    QFETCH(int, ligne);
    QFETCH(QStringList, lignes);
    QFETCH(int, pa);
    QFETCH(int, paSecondaires);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    QTableView* pTable = W<QTableView>(fenetre, "tableTalents");
    // Row 0 is Chant and row 1 is Pilotage, in name order.
    pTable->selectRow(ligne);
    fenetre.findChild<QPushButton*>(bouton)->click();

    QVERIFY(Notifications().empty());
    QCOMPARE(Lignes(*pTable), lignes);
    QCOMPARE(Dossier("Zoe").GetPA(), pa);
    QCOMPARE(Dossier("Zoe").GetPASecondaire(), paSecondaires);
    QCOMPARE(W<QLabel>(fenetre, "labelPASecondaireValue")->text(), QString::number(paSecondaires));
    // The same row stays selected although the rows were rebuilt.
    QCOMPARE(pTable->currentIndex().row(), ligne);
    QCOMPARE(pTable->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(pTable->selectionModel()->selectedRows().front().row(), ligne);
}

void TestGUIAdministration::augmenterTalentSansLigne()
{
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    Ouvrir(fenetre, "Zoe");
    // Zoe is shown but no row is selected, so none of the six buttons may call a rule.
    espion.mvAppels.clear();
    for (const char* sBouton : {"ButtonAugmenterTalent", "ButtonDiminuerTalent", "ButtonEnleverTalent",
                                "ButtonAugmenterPouvoir", "ButtonDiminuerPouvoir", "ButtonEnleverPouvoir"})
        W<QPushButton>(fenetre, sBouton)->click();
    QVERIFY(espion.Regles().empty());
    QVERIFY(Notifications().empty());
}

void TestGUIAdministration::augmenterTalentGeneriqueRefuse()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Adam");
    // Arme is generic. Adding it works, and it shows rank 1.
    W<QComboBox>(fenetre, "comboBoxListeTalents")->setCurrentText("Arme");
    W<QPushButton>(fenetre, "ButtonAjouterTalent")->click();
    QTableView* pTable = W<QTableView>(fenetre, "tableTalents");
    pTable->selectRow(0);
    // Raising it is refused with the engine's message, and the rank stays 1.
    W<QPushButton>(fenetre, "ButtonAugmenterTalent")->click();
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTexte,
             QString("Le niveau d'un talent generique ne peut pas augmenter sans choisir une specialitee"));
    QCOMPARE(Lignes(*pTable), QStringList({"Arme=1"}));
}

void TestGUIAdministration::enleverTalentRetireLesPouvoirs()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Cyrus");
    // PA before the removal. Pilotage at stored rank 0 gives back nothing by itself.
    const int nPA = Dossier("Cyrus").GetPA();
    QTableView* pTable = W<QTableView>(fenetre, "tableTalents");
    // Stored rank 0, shown as 1.
    QCOMPARE(Lignes(*pTable), QStringList({"Pilotage=1"}));
    pTable->selectRow(0);
    W<QPushButton>(fenetre, "ButtonEnleverTalent")->click();

    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    // Vol needs the talent Pilotage and goes with it. Cri needs PP and stays.
    QCOMPARE(vBoites[0].sTexte, RETRAIT + "Vol,");
    QVERIFY(Lignes(*pTable).isEmpty());
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")), QStringList({"Cri=1"}));
    // Vol at rank 2, 2 PA a rank.
    QCOMPARE(Dossier("Cyrus").GetPA(), nPA + 4);
    // Once the table is empty, no row stays current.
    QVERIFY(!pTable->currentIndex().isValid());
}

// ---------------------------------------------------------------------------
// Powers tab

void TestGUIAdministration::filtrePouvoirs_data()
{
    QTest::addColumn<bool>("mentaux");
    QTest::addColumn<bool>("physiques");
    QTest::addColumn<bool>("spirituels");
    QTest::addColumn<bool>("conditionnels");
    QTest::addColumn<QStringList>("liste");

    // All ticked: every angel power that is mental, physical, spiritual or conditional. Dard, a
    // Combat power with no condition, is not among them.
    QTest::newRow("tous") << true << true << true << true
                          << QStringList({"Aile", "Aura", "Benediction", "Cri", "Eclair", "Feu", "Halo", "Vol"});
    // Conditional alone: the four powers that have a condition, whatever their type.
    QTest::newRow("conditionnels") << false << false << false << true << QStringList({"Cri", "Eclair", "Feu", "Vol"});
    // Aura is stored as "mental" and still matches.
    QTest::newRow("mentaux, casse ignoree") << true << false << false << false << QStringList({"Aura"});
    // Physique alone gives Aile, Eclair, Feu and Vol, whatever their conditions.
    QTest::newRow("physiques") << false << true << false << false << QStringList({"Aile", "Eclair", "Feu", "Vol"});
    QTest::newRow("spirituels") << false << false << true << false << QStringList({"Benediction", "Halo"});
    QTest::newRow("aucun") << false << false << false << false << QStringList();
}

void TestGUIAdministration::filtrePouvoirs()
{
    QFETCH(bool, mentaux);
    QFETCH(bool, physiques);
    QFETCH(bool, spirituels);
    QFETCH(bool, conditionnels);
    QFETCH(QStringList, liste);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    W<QCheckBox>(fenetre, "checkBoxMentaux")->setChecked(mentaux);
    W<QCheckBox>(fenetre, "checkBoxPhysique")->setChecked(physiques);
    W<QCheckBox>(fenetre, "checkBoxSpirituel")->setChecked(spirituels);
    W<QCheckBox>(fenetre, "checkBoxCondition")->setChecked(conditionnels);
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxListePouvoirs")), liste);
    // The details are those of the first listed power, or of the catalogue's first.
    const QString sPremier = liste.isEmpty() ? QString("Aile") : liste.front();
    // at throws for an unknown name. Every name expected here is in the catalogue.
    const vorlance::IPouvoir* pPouvoir = Ange()->GetPouvoirs().at(sPremier.toStdString());
    QCOMPARE(W<QLabel>(fenetre, "labelTypePouvoirValue")->text(), QString::fromStdString(pPouvoir->GetType()));
    QCOMPARE(W<QLabel>(fenetre, "labelConditionValue")->text(), QString::fromStdString(pPouvoir->GetCondition()));
}

void TestGUIAdministration::detailsPouvoir()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    QComboBox* pListe = W<QComboBox>(fenetre, "comboBoxListePouvoirs");
    // Eclair shows 2 PA, 0 PP, Physique and the condition Pouvoir:Aile, as written in
    // Pouvoirs.dat.
    pListe->setCurrentText("Eclair");
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPAValue")->text(), QString("2"));
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPPValue")->text(), QString("0"));
    QCOMPARE(W<QLabel>(fenetre, "labelTypePouvoirValue")->text(), QString("Physique"));
    QCOMPARE(W<QLabel>(fenetre, "labelConditionValue")->text(), QString("Pouvoir:Aile"));

    // Without a dossier, the price for the superior "Aucun".
    pListe->setCurrentText("Aile");
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPAValue")->text(), QString("3"));
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPPValue")->text(), QString("2"));
    // Aile has no condition, so the label becomes empty rather than keeping the form's "Aucune".
    QCOMPARE(W<QLabel>(fenetre, "labelConditionValue")->text(), QString());
    // "Ouvrir" refreshes it for the dossier's superior.
    Ouvrir(fenetre, "Adam");
    // Adam serves Michel: 1 PA.
    QCOMPARE(W<QLabel>(fenetre, "labelCoutEnPAValue")->text(), QString("1"));
}

void TestGUIAdministration::ajouterPouvoir_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("pouvoir");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("pa");

    // Benediction, 6 PA, is bought at stored rank 2 for 12: 20 → 8, shown as 1.
    QTest::newRow("prix normal") << "Zoe" << "Benediction" << "" << QStringList({"Aile=1", "Benediction=1"}) << 8;
    // Halo is invariable: it is bought at stored rank 1 for its single price of 3, so 17 PA are
    // left and it shows 0.5.
    QTest::newRow("invariable") << "Zoe" << "Halo" << "" << QStringList({"Aile=1", "Halo=0.5"}) << 17;
    // Aile for Michel costs 1 PA a rank, 2 for the purchase: 10 → 8.
    QTest::newRow("prix reduit") << "Adam" << "Aile" << "" << QStringList({"Aile=1"}) << 8;
    // Already owned: refused with a message, PA unchanged.
    QTest::newRow("deja possede") << "Zoe" << "Aile" << "Ce personnage possede deja ce pouvoir"
                                  << QStringList({"Aile=1"}) << 20;
    // Eclair needs Aile, which Adam lacks.
    QTest::newRow("condition") << "Adam" << "Eclair" << "Vous ne rencontrez pas la condition necessaire pour ce pouvoir"
                               << QStringList() << 10;
    // 12 PA are needed and 10 held: refused without any box.
    QTest::newRow("pas assez de PA") << "Adam" << "Benediction" << "" << QStringList() << 10;
}

void TestGUIAdministration::ajouterPouvoir()
{
    QFETCH(QString, dossier);
    QFETCH(QString, pouvoir);
    QFETCH(QString, message);
    QFETCH(QStringList, lignes);
    QFETCH(int, pa);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, dossier);
    W<QComboBox>(fenetre, "comboBoxListePouvoirs")->setCurrentText(pouvoir);
    W<QPushButton>(fenetre, "ButtonAjouterPouvoir")->click();

    // PrendreTextesNotifies returns the texts of the boxes raised so far. An empty list means none
    // was raised.
    QCOMPARE(PrendreTextesNotifies(), message.isEmpty() ? QStringList() : QStringList({message}));
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")), lignes);
    // The dossier name goes to Dossier as UTF-8.
    QCOMPARE(Dossier(dossier.toUtf8().constData()).GetPA(), pa);
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), pa);
}

void TestGUIAdministration::augmenterDiminuerPouvoir_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("affiche");
    // Going up from stored 2 to 3 costs 2 PA: 30 → 28, shown as 1.5.
    QTest::addColumn<int>("pa");

    // Cyrus: Cri at rank 2, 2 PA a rank; 30 PA; maximum 5 at grade 0.
    QTest::newRow("augmenter") << "ButtonAugmenterPouvoir" << 2 << "Cri=1.5" << 28;
    // Already at 5, the maximum: refused, still shown as 2.5, PA unchanged.
    QTest::newRow("augmenter au maximum") << "ButtonAugmenterPouvoir" << 5 << "Cri=2.5" << 30;
    // Going down from 4 to 3 returns 2 PA: 32.
    QTest::newRow("diminuer") << "ButtonDiminuerPouvoir" << 4 << "Cri=1.5" << 32;
    // 2 is the rank a purchase gives, and it cannot go lower: refused, shown as 1.
    QTest::newRow("diminuer au plancher") << "ButtonDiminuerPouvoir" << 2 << "Cri=1" << 30;
}

void TestGUIAdministration::augmenterDiminuerPouvoir()
{
    QFETCH(QString, bouton);
    QFETCH(int, rang);
    QFETCH(QString, affiche);
    QFETCH(int, pa);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // SetRang puts Cri at the row's starting rank and charges no PA, so every row starts from 30.
    Dossier("Cyrus").GetPersonnage()->GetPouvoir("Cri")->SetRang(static_cast<unsigned>(rang));
    Ouvrir(fenetre, "Cyrus");
    QTableView* pTable = W<QTableView>(fenetre, "tablePouvoirs");
    pTable->selectRow(0);
    fenetre.findChild<QPushButton*>(bouton)->click();

    QVERIFY(Notifications().empty());
    // Vol, the second row, is never touched.
    QCOMPARE(Lignes(*pTable), QStringList({affiche, "Vol=1"}));
    QCOMPARE(Dossier("Cyrus").GetPA(), pa);
    // Row 0 stays current and selected after the rows are rebuilt.
    QCOMPARE(pTable->currentIndex().row(), 0);
    QCOMPARE(pTable->selectionModel()->selectedRows().size(), 1);
}

// Removing a power that another one names in its condition takes both.
void TestGUIAdministration::enleverPouvoirEnChaine()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // Eclair costs 2 PA a rank, 4 for the purchase: 20 → 16. Its condition, Aile, is met.
    W<QComboBox>(fenetre, "comboBoxListePouvoirs")->setCurrentText("Eclair");
    W<QPushButton>(fenetre, "ButtonAjouterPouvoir")->click();
    QTableView* pTable = W<QTableView>(fenetre, "tablePouvoirs");
    QCOMPARE(Lignes(*pTable), QStringList({"Aile=1", "Eclair=1"}));
    QCOMPARE(Dossier("Zoe").GetPA(), 16);

    // Row 0 is Aile.
    pTable->selectRow(0);
    W<QPushButton>(fenetre, "ButtonEnleverPouvoir")->click();
    QCOMPARE(PrendreTextesNotifies(), QStringList({RETRAIT + "Eclair,"}));
    QVERIFY(Lignes(*pTable).isEmpty());
    // Aile at stored rank 2, at Gabriel's full price of 3, returns 6. Eclair at rank 2 returns 4.
    QCOMPARE(Dossier("Zoe").GetPA(), 16 + 6 + 4);
    QVERIFY(!pTable->currentIndex().isValid());
}

// ---------------------------------------------------------------------------
// Notes, export, no-limit switch, generation

void TestGUIAdministration::notes()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Adam");
    QPlainTextEdit* pNotes = W<QPlainTextEdit>(fenetre, "TextEditNotes");
    // Each keystroke reaches the dossier.
    QTest::keyClicks(pNotes, "Ab");
    QCOMPARE(Dossier("Adam").GetNotes(), std::string("Ab"));
    QTest::keyClick(pNotes, Qt::Key_Return);
    // The key is sent with its text, so the editor inserts the accented character as typing it
    // would.
    QTest::sendKeyEvent(QTest::Click, pNotes, Qt::Key_Eacute, U("é"), Qt::NoModifier);
    QTest::keyClicks(pNotes, "lan; fin");
    // Return becomes a plain line break in the dossier.
    QCOMPARE(Dossier("Adam").GetNotes(), std::string("Ab\nélan; fin"));

    // They reach the disk only with the dossiers.
    QVERIFY(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("élan") == std::string::npos);
    W<QPushButton>(fenetre, "ButtonExport")->click();
    const std::string sFichier = mpRepertoire->LireFichier("BDD/Dossiers.dat");
    // On disk, the line break is written as | and the semicolon as &,&, so neither of them splits
    // the ;-separated row.
    QVERIFY(sFichier.find("Ab|élan&,& fin") != std::string::npos);

    // Another dossier brings its own notes; Adam's stay as typed.
    Ouvrir(fenetre, "Zoe");
    QCOMPARE(pNotes->toPlainText(), QString("Premiere ligne\nSeconde ligne\n"));
    QCOMPARE(Dossier("Adam").GetNotes(), std::string("Ab\nélan; fin"));
    QVERIFY(Notifications().empty());
}

// Showing a dossier never rewrites its notes, whatever they hold.
void TestGUIAdministration::notesIntactesALAffichage()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // A carriage return, a line feed and raw bytes written as escapes. Showing the dossier alone
    // must leave them exactly as they were set.
    const std::string sNotes = "ligne\r\nespace\xC2\xA0ins\xE9" "cable\n";
    Dossier("Adam").SetNotes(sNotes);
    Ouvrir(fenetre, "Adam");
    // Going to another dossier and back redraws the editor twice from these notes.
    Ouvrir(fenetre, "Zoe");
    Ouvrir(fenetre, "Adam");
    QCOMPARE(Dossier("Adam").GetNotes(), sNotes);

    // Typing keeps a non-breaking space.
    Dossier("Adam").SetNotes("a\xC2\xA0" "b");
    Ouvrir(fenetre, "Zoe");
    Ouvrir(fenetre, "Adam");
    QPlainTextEdit* pNotes = W<QPlainTextEdit>(fenetre, "TextEditNotes");
    // The cursor goes to the end so that the typed c is appended.
    pNotes->moveCursor(QTextCursor::End);
    QTest::keyClicks(pNotes, "c");
    QCOMPARE(Dossier("Adam").GetNotes(), std::string("a\xC2\xA0" "bc"));
}

// A redraw leaves the editor alone when it holds the dossier's notes: the
// cursor stays and the typing can still be undone.
void TestGUIAdministration::notesNonReecrites_data()
{
    QTest::addColumn<QByteArray>("notes");
    // The notes once "c" is typed at their end: the editor keeps no "\r".
    QTest::addColumn<QByteArray>("tapees");

    // In every row the editor holds three characters: a, the separator, then b. Once the user
    // types, a CR LF or a lone carriage return is stored as one line break.
    QTest::newRow("ordinaires") << QByteArray("a b") << QByteArray("a bc");
    QTest::newRow("espace insecable") << QByteArray("a\xC2\xA0" "b") << QByteArray("a\xC2\xA0" "bc");
    QTest::newRow("fin de ligne CR LF") << QByteArray("a\r\nb") << QByteArray("a\nbc");
    QTest::newRow("retour chariot seul") << QByteArray("a\rb") << QByteArray("a\nbc");
}

void TestGUIAdministration::notesNonReecrites()
{
    QFETCH(QByteArray, notes);
    QFETCH(QByteArray, tapees);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Dossier("Adam").SetNotes(notes.toStdString());
    Ouvrir(fenetre, "Adam");
    QPlainTextEdit* pNotes = W<QPlainTextEdit>(fenetre, "TextEditNotes");
    QSpinBox* pPA = W<QSpinBox>(fenetre, "SpinBoxPA");

    // As shown.
    pNotes->moveCursor(QTextCursor::End);
    const int nFin = pNotes->textCursor().position();
    // Position 3 is the end of those three characters.
    QCOMPARE(nFin, 3);
    // A PA step redraws the window. Since nothing was typed, the cursor must stay put and the
    // notes must keep every byte, carriage return included.
    pPA->stepUp();
    QCOMPARE(Dossier("Adam").GetPA(), 11);
    QCOMPARE(pNotes->textCursor().position(), nFin);
    QCOMPARE(Dossier("Adam").GetNotes(), notes.toStdString());

    // As typed.
    QTest::keyClicks(pNotes, "c");
    // Typing writes back what the editor holds, so the carriage return is lost here and only here.
    QCOMPARE(Dossier("Adam").GetNotes(), tapees.toStdString());
    pPA->stepUp();
    QCOMPARE(Dossier("Adam").GetPA(), 12);
    QCOMPARE(pNotes->textCursor().position(), nFin + 1);
    // A second redraw keeps the undo history, which replacing the editor's text with setPlainText
    // would clear.
    QVERIFY(pNotes->document()->isUndoAvailable());
    QCOMPARE(Dossier("Adam").GetNotes(), tapees.toStdString());
}

void TestGUIAdministration::exporter()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // The file name has a space, an accent and no suffix.
    const std::string sFichier = mpRepertoire->Chemin() + "/fiche zoé";
    CheminChoisi() = QString::fromStdString(sFichier);
    W<QPushButton>(fenetre, "pushButton")->click();

    // A save dialog, proposing the dossier's name.
    QCOMPARE(DialoguesEnregistrement().size(), std::size_t(1));
    QCOMPARE(DialoguesEnregistrement()[0].sFiltre, QString("Text files (*.txt)"));
    QCOMPARE(DialoguesEnregistrement()[0].sNomPropose, QString("Zoe.txt"));
    QCOMPARE(DialoguesEnregistrement()[0].pParent, static_cast<QWidget*>(&fenetre));
    QVERIFY(gvFiltresDemandes.isEmpty());
    QVERIFY(Notifications().empty());
    // ".txt" added to a name typed without a suffix.
    QCOMPARE(W<QLabel>(fenetre, "labelStatut")->text(), U("Fiche exportée : ") + QString::fromStdString(sFichier) + ".txt");
    const std::string sFiche = mpRepertoire->LireFichier("fiche zoé.txt");
    // rfind at position 0 checks that the sheet starts with its header.
    QVERIFY(sFiche.rfind("Fiche de Personnage TALMOR Version 2.0\n\n", 0) == 0);
    // Characteristics are written as shown values without decimals: 4.0, 3.0 and 2.0 become 4, 3
    // and 2.
    QVERIFY(sFiche.find("FORCE: 4 AGILITE: 3 PERCEPTION: 2\n") != std::string::npos);
    // Chant is secondary, Pilotage primary for Zoe's superior.
    QVERIFY(sFiche.find("TALENTS PRIMAIRES:\n\n    Pilotage (2+)\n") != std::string::npos);
    // A half rank shown is written with a plus: Pilotage 2.5 becomes 2+ and Chant 1.5 becomes 1+.
    QVERIFY(sFiche.find("TALENTS SECONDAIRES:\n\n    Chant (1+)\n") != std::string::npos);
    // Aile, at stored rank 2, appears as 1, its shown rank.
    QVERIFY(sFiche.find("POUVOIRS:\n\n    Aile (1)\n") != std::string::npos);
}

void TestGUIAdministration::exporterAnnule_data()
{
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<int>("dialogues");

    // Without a dossier the button opens no dialog, even with a file name ready.
    QTest::newRow("sans dossier") << false << QString("fiche.txt") << 0;
    // An empty answer is a cancelled dialog: nothing is written, not even a bare .txt.
    QTest::newRow("annule") << true << QString() << 1;
}

void TestGUIAdministration::exporterAnnule()
{
    QFETCH(bool, dossier);
    QFETCH(QString, reponse);
    QFETCH(int, dialogues);

    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    if (dossier)
        Ouvrir(fenetre, "Zoe");
    CheminChoisi() = reponse;
    W<QPushButton>(fenetre, "pushButton")->click();
    QCOMPARE(static_cast<int>(DialoguesEnregistrement().size()), dialogues);
    // labelStatut, which is not among the form's listed widgets, stays empty when nothing was
    // exported.
    QVERIFY(W<QLabel>(fenetre, "labelStatut")->text().isEmpty());
    QVERIFY(Notifications().empty());
    QVERIFY(!mpRepertoire->Existe("fiche.txt"));
    QVERIFY(!mpRepertoire->Existe(".txt"));
}

void TestGUIAdministration::exporterEchec()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // The directory "absent" does not exist, so the write fails.
    CheminChoisi() = QString::fromStdString(mpRepertoire->Chemin() + "/absent/fiche.txt");
    W<QPushButton>(fenetre, "pushButton")->click();
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].sTexte, QString("Impossible de sauvegarder la fiche"));
    // Nothing was exported: the status line does not say so.
    QVERIFY(W<QLabel>(fenetre, "labelStatut")->text().isEmpty());
}

// A sheet export that fails with something other than a std::exception.
void TestGUIAdministration::exporterErreurInconnue()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // The failing dossier is local and is shown directly with AfficherDossier, not taken from the
    // administration's list.
    DossierEnPanne dossier(*Dossier("Zoe").GetPersonnage());
    fenetre.AfficherDossier(&dossier);
    CheminChoisi() = QString::fromStdString(mpRepertoire->Chemin() + "/fiche");
    W<QPushButton>(fenetre, "pushButton")->click();
    // The window was declared first and outlives this dossier, so the pointer is cleared before
    // the dossier is destroyed at the end of the slot.
    fenetre.AfficherDossier(nullptr);

    // The export was tried exactly once.
    QCOMPARE(dossier.mnExports, 1);
    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].sTexte, QString("Unkown Error"));
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));
}

void TestGUIAdministration::aucuneLimite()
{
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    // Cyrus is grade 0. His stored Force 4 shows as 2.0, and 6.0 is refused.
    Ouvrir(fenetre, "Cyrus");
    QDoubleSpinBox* pForce = W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce");
    // Grade 0: 5.5 at most.
    pForce->setValue(6.0);
    QCOMPARE(pForce->value(), 2.0);

    espion.mvAppels.clear();
    // Ticking the box makes one call, SetNoLimit with 1.
    W<QCheckBox>(fenetre, "checkBoxNoLimit")->setChecked(true);
    QVERIFY(Ange()->IsNoLimit());
    QCOMPARE(espion.mvAppels, Appels({"SetNoLimit 1"}));
    // 6.0 is now accepted: stored rank 12, eight half-points up from 4.
    pForce->setValue(6.0);
    QCOMPARE(pForce->value(), 6.0);
    QCOMPARE(Rang("Cyrus", "Force"), 12u);

    // Unticking turns the mode off in the administration too.
    W<QCheckBox>(fenetre, "checkBoxNoLimit")->setChecked(false);
    QVERIFY(!Ange()->IsNoLimit());
}

// Refilling the window shows the administration's mode and leaves it as it is.
void TestGUIAdministration::aucuneLimiteSurvitAuRafraichissement()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    QCheckBox* pCase = W<QCheckBox>(fenetre, "checkBoxNoLimit");
    // Ticked before Eve is created, and her creation refills the window.
    pCase->setChecked(true);

    W<QLineEdit>(fenetre, "lineEditNouveauNom")->setText("Eve");
    W<QPushButton>(fenetre, "ButtonCreateDossier")->click();
    QVERIFY(Ange()->GetDossier("Eve"));
    QVERIFY(Ange()->IsNoLimit());
    QVERIFY(pCase->isChecked());

    // Another administration shows its own mode; the first keeps its own.
    vorlance::IAdministration* pDemons = vorlance::AdministrationDemon::GetInstance();
    // The demons start with the mode off.
    fenetre.SetAdministration(pDemons);
    QVERIFY(!pCase->isChecked());
    QVERIFY(!pDemons->IsNoLimit());
    QVERIFY(Ange()->IsNoLimit());
    fenetre.SetAdministration(Ange());
    QVERIFY(pCase->isChecked());
    QVERIFY(Ange()->IsNoLimit());
}

void TestGUIAdministration::typesDeGeneration()
{
    // Row by row: Un matches in upper case, Deux is a demon type and Trois has a single field. The
    // second Un has extra fields and is still listed. Quatre's empty camp does not match the
    // angels.
    mpRepertoire->EcrireLignes("BDD/TypesGen.dat", {"Un;ANGE", "Deux;Demon", "Trois", "Un;Ange;x;y", "Quatre;"});
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    // Faction ignoring case, file order, duplicates kept, short rows left out.
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxGenType")), QStringList({"Un", "Un"}));
}

void TestGUIAdministration::generation()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    W<QComboBox>(fenetre, "comboBoxGenType")->setCurrentText("Soldat");
    W<QLineEdit>(fenetre, "lineEditGenNom")->setText(U("Néo"));
    W<QPushButton>(fenetre, "ButtonGen")->click();

    QVERIFY(Notifications().empty());
    vorlance::IDossier* pNeo = Ange()->GetDossier("Néo");
    QVERIFY(pNeo);
    // The generated dossier becomes current and is listed in name order, between Cyrus and Zoe.
    QCOMPARE(fenetre.GetDossierCourant(), pNeo);
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Adam", "Cyrus", U("Néo"), "Zoe"}));
    // The name stays in its field after generation.
    QCOMPARE(W<QLineEdit>(fenetre, "lineEditGenNom")->text(), U("Néo"));
    // Gabriel brings Foi +2 and 1 PP, the type Force +2, Pilotage and Aile
    // (drawn twice: bought, then raised by 2).
    QCOMPARE(W<QLabel>(fenetre, "labelSuperieurActif")->text(), QString("Gabriel"));
    // Force and Foi both end at 3.0, stored as 6.
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxForce")->value(), 3.0);
    QCOMPARE(W<QDoubleSpinBox>(fenetre, "doubleSpinBoxFoi")->value(), 3.0);
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxPP")->value(), 6);
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tableTalents")), QStringList({"Pilotage=1.5"}));
    QCOMPARE(Lignes(*W<QTableView>(fenetre, "tablePouvoirs")), QStringList({"Aile=2"}));
    // The generated dossier shows 0 PA, grade 0 and 0 secondary PA.
    QCOMPARE(W<QSpinBox>(fenetre, "SpinBoxPA")->value(), 0);
    QCOMPARE(W<QSpinBox>(fenetre, "spinBoxGrade")->value(), 0);
    QCOMPARE(W<QLabel>(fenetre, "labelPASecondaireValue")->text(), QString("0"));
}

void TestGUIAdministration::generationSansNomOuType_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("types");

    QTest::newRow("sans nom") << "" << true;
    QTest::newRow("sans type") << "Eve" << false;
}

void TestGUIAdministration::generationSansNomOuType()
{
    QFETCH(QString, nom);
    QFETCH(bool, types);

    // An empty TypesGen.dat leaves the type list empty.
    if (!types)
        mpRepertoire->EcrireFichier("BDD/TypesGen.dat", "");
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    W<QLineEdit>(fenetre, "lineEditGenNom")->setText(nom);
    W<QPushButton>(fenetre, "ButtonGen")->click();
    // Neither case raises a box or creates a dossier.
    QVERIFY(Notifications().empty());
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Adam", "Cyrus", "Zoe"}));
    // Nothing was open before, and generation opened nothing.
    QVERIFY(!fenetre.GetDossierCourant());
}

void TestGUIAdministration::generationEchouee()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    // Echec's only talent, Arme, is generic, so raising it fails inside the generation.
    W<QComboBox>(fenetre, "comboBoxGenType")->setCurrentText("Echec");
    W<QLineEdit>(fenetre, "lineEditGenNom")->setText(U("Raté"));
    W<QPushButton>(fenetre, "ButtonGen")->click();

    const std::vector<NotificationRecue> vBoites = PrendreNotifications();
    QCOMPARE(vBoites.size(), std::size_t(1));
    QCOMPARE(vBoites[0].sTitre, TITRE);
    QCOMPARE(vBoites[0].pParent, static_cast<QWidget*>(&fenetre));
    // The engine's message follows the generation error prefix.
    QCOMPARE(vBoites[0].sTexte, QString("Erreur lors de la generation aleatoire : \nLe niveau d'un talent "
                                                "generique ne peut pas augmenter sans choisir une specialitee"));
    // The half-built dossier is gone; the window is as it was.
    QVERIFY(!Ange()->GetDossier("Raté"));
    // The dossier that was shown before stays current.
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
    QCOMPARE(Entrees(*W<QComboBox>(fenetre, "comboBoxDossiers")), QStringList({"Adam", "Cyrus", "Zoe"}));
}

// A name already taken: the run creates nothing, and the older dossier of
// that name survives the clean-up.
void TestGUIAdministration::generationNomPris()
{
    GUIAdministration fenetre;
    fenetre.SetAdministration(Ange());
    Ouvrir(fenetre, "Zoe");
    W<QComboBox>(fenetre, "comboBoxGenType")->setCurrentText("Soldat");
    // Zoe is the name of an existing dossier.
    W<QLineEdit>(fenetre, "lineEditGenNom")->setText("Zoe");
    W<QPushButton>(fenetre, "ButtonGen")->click();

    QCOMPARE(PrendreTextesNotifies(), QStringList({"Erreur lors de la generation aleatoire : \nCe dossier existe deja"}));
    QCOMPARE(fenetre.GetDossierCourant(), &Dossier("Zoe"));
    // Zoe keeps her 20 PA and her row on disk, so the failed generation neither overwrote nor
    // deleted her.
    QCOMPARE(Dossier("Zoe").GetPA(), 20);
    QVERIFY(mpRepertoire->LireFichier("BDD/Dossiers.dat").find("Zoe;") != std::string::npos);
    // The dossier shown still takes edits.
    W<QSpinBox>(fenetre, "SpinBoxPA")->setValue(25);
    QCOMPARE(Dossier("Zoe").GetPA(), 25);
}

void TestGUIAdministration::generationErreurInconnue()
{
    AdministrationEspion espion(*Ange());
    GUIAdministration fenetre;
    fenetre.SetAdministration(&espion);
    W<QComboBox>(fenetre, "comboBoxGenType")->setCurrentText("Soldat");
    W<QLineEdit>(fenetre, "lineEditGenNom")->setText("Eve");
    espion.mvAppels.clear();
    // The spy's first GetNom call throws, inside the generation.
    espion.msPanne = "GetNom";
    W<QPushButton>(fenetre, "ButtonGen")->click();
    QCOMPARE(PrendreTextesNotifies(), QStringList({"Unkown Error"}));
    // No dossier named Eve is left behind.
    QVERIFY(!Ange()->GetDossier("Eve"));
    // The clean-up asked for the dossier that was never made.
    QCOMPARE(espion.Regles(), Appels({"SupprimerDossier"}));
}

// QTEST_MAIN builds the QApplication that the widgets need and runs every private slot in
// declaration order.
QTEST_MAIN(TestGUIAdministration)
#include "test_guiadministration.moc"
