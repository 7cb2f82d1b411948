#include "GUI/ListeDossiers.h"

#include "GUI/TexteUtf8.h"

#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QListView>
#include <QProxyStyle>
#include <QStandardItem>
#include <QStandardItemModel>

namespace
{

QByteArray Octets(const std::string& sNom)
{
    return QByteArray(sNom.data(), static_cast<qsizetype>(sNom.size()));
}

// First index whose name is not before sNom: the list follows the table's
// byte order, so a binary search finds a name among thousands.
int PremierNonInferieur(const QComboBox& liste, const std::string& sNom)
{
    int nDebut = 0;
    int nFin = liste.count();
    while (nDebut < nFin)
    {
        const int nMilieu = nDebut + (nFin - nDebut) / 2;
        if (NomDansListeDossiers(liste, nMilieu) < sNom)
            nDebut = nMilieu + 1;
        else
            nFin = nMilieu;
    }
    return nDebut;
}

// Whether the list holds exactly the names of the table's dossiers, in order.
bool ListeDesNoms(const QComboBox& liste, const vorlance::TableDossiers& dossiers)
{
    int nIndex = 0;
    for (const auto& entree : dossiers)
    {
        if (!entree.second)
            continue;
        if (nIndex >= liste.count() || NomDansListeDossiers(liste, nIndex) != entree.first)
            return false;
        ++nIndex;
    }
    return nIndex == liste.count();
}

// The style of the box, but its list drops below it: laid over the box, the
// list would first measure the text of every entry to size itself.
class StyleListeLongue : public QProxyStyle
{
public:
    int styleHint(StyleHint indice, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pRetour) const override
    {
        if (indice == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(indice, pOption, pWidget, pRetour);
    }
};

} // namespace

std::string NomDansListeDossiers(const QComboBox& liste, int nIndex)
{
    const QVariant donnee = liste.itemData(nIndex);
    if (donnee.typeId() == QMetaType::QByteArray)
        return donnee.toByteArray().toStdString();
    return liste.itemText(nIndex).toStdString();
}

void RemplirListeDossiers(QComboBox& liste, const vorlance::TableDossiers& dossiers, const std::string& sCourant)
{
    // Dossiers read again from the file mostly keep their names: the list
    // already holds them, and rewriting thousands of entries is the slow part.
    if (ListeDesNoms(liste, dossiers))
    {
        MontrerDansListeDossiers(liste, sCourant);
        return;
    }
    liste.clear();
    // All the entries in one insertion: one by one, each is a change of the
    // model the box and its view follow (70 ms for 10 000 dossiers).
    QStandardItemModel* pModele = qobject_cast<QStandardItemModel*>(liste.model());
    QList<QStandardItem*> vEntrees;
    for (const auto& entree : dossiers)
    {
        if (!entree.second)
            continue;
        const QString sTexte = QString::fromUtf8(entree.first.data(), static_cast<qsizetype>(entree.first.size()));
        if (!pModele)
        {
            liste.addItem(sTexte, Octets(entree.first));
            continue;
        }
        QStandardItem* pEntree = new QStandardItem(sTexte);
        pEntree->setData(Octets(entree.first), Qt::UserRole);
        vEntrees.append(pEntree);
    }
    if (pModele && !vEntrees.isEmpty())
        pModele->invisibleRootItem()->appendRows(vEntrees);
    MontrerDansListeDossiers(liste, sCourant);
}

void AjouterALaListeDossiers(QComboBox& liste, const std::string& sNom)
{
    const int nIndex = PremierNonInferieur(liste, sNom);
    if (nIndex < liste.count() && NomDansListeDossiers(liste, nIndex) == sNom)
        return;
    liste.insertItem(nIndex, Texte(sNom), Octets(sNom));
}

void RetirerDeLaListeDossiers(QComboBox& liste, const std::string& sNom)
{
    const int nIndex = ChercherDansListeDossiers(liste, sNom);
    if (nIndex >= 0)
        liste.removeItem(nIndex);
}

void MontrerDansListeDossiers(QComboBox& liste, const std::string& sNom)
{
    const int nIndex = sNom.empty() ? -1 : ChercherDansListeDossiers(liste, sNom);
    if (nIndex >= 0)
        liste.setCurrentIndex(nIndex);
    else if (liste.count() > 0)
        liste.setCurrentIndex(0);
}

int ChercherDansListeDossiers(const QComboBox& liste, const std::string& sNom)
{
    const int nIndex = PremierNonInferieur(liste, sNom);
    if (nIndex < liste.count() && NomDansListeDossiers(liste, nIndex) == sNom)
        return nIndex;
    return -1;
}

void AllegerOuvertureListeDossiers(QComboBox& liste)
{
    if (QListView* pVue = qobject_cast<QListView*>(liste.view()))
        pVue->setUniformItemSizes(true);
    // Owned by the box: a widget does not own the style it is given.
    StyleListeLongue* pStyle = new StyleListeLongue();
    pStyle->setParent(&liste);
    liste.setStyle(pStyle);
}
