#include "GUI/ListeDossiers.h"

#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QListView>
#include <QProxyStyle>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>
#include <QVariant>

namespace
{

QByteArray Octets(const std::string& sNom)
{
    return QByteArray(sNom.data(), static_cast<qsizetype>(sNom.size()));
}

QStandardItem* Entree(const std::string& sNom)
{
    QStandardItem* pEntree = new QStandardItem(QString::fromUtf8(sNom.data(), static_cast<qsizetype>(sNom.size())));
    pEntree->setData(Octets(sNom), Qt::UserRole);
    return pEntree;
}

std::string NomALIndex(const QComboBox& liste, int nIndex)
{
    const QVariant donnee = liste.itemData(nIndex, Qt::UserRole);
    if (donnee.typeId() == QMetaType::QByteArray)
        return donnee.toByteArray().toStdString();
    return liste.itemText(nIndex).toUtf8().toStdString();
}

// First index whose name is not before sNom in byte order (that of the
// administration's table).
int Position(const QComboBox& liste, const std::string& sNom)
{
    int nBas = 0;
    int nHaut = liste.count();
    while (nBas < nHaut)
    {
        const int nMilieu = nBas + (nHaut - nBas) / 2;
        if (NomALIndex(liste, nMilieu) < sNom)
            nBas = nMilieu + 1;
        else
            nHaut = nMilieu;
    }
    return nBas;
}

// The style of the box, but the list drops below it.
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

namespace ListeDossiers
{

void Remplir(QComboBox& liste, const std::vector<std::string>& vNoms)
{
    liste.clear();
    QStandardItemModel* pModele = qobject_cast<QStandardItemModel*>(liste.model());
    if (!pModele)
    {
        for (const std::string& sNom : vNoms)
            liste.addItem(QString::fromUtf8(sNom.data(), static_cast<qsizetype>(sNom.size())), Octets(sNom));
        return;
    }
    QList<QStandardItem*> vEntrees;
    vEntrees.reserve(static_cast<qsizetype>(vNoms.size()));
    for (const std::string& sNom : vNoms)
        vEntrees.append(Entree(sNom));
    pModele->invisibleRootItem()->appendRows(vEntrees);
}

int Ajouter(QComboBox& liste, const std::string& sNom)
{
    const int nPosition = Position(liste, sNom);
    if (nPosition < liste.count() && NomALIndex(liste, nPosition) == sNom)
        return nPosition;
    liste.insertItem(nPosition, QString::fromUtf8(sNom.data(), static_cast<qsizetype>(sNom.size())), Octets(sNom));
    return nPosition;
}

bool Retirer(QComboBox& liste, const std::string& sNom)
{
    const int nIndex = Chercher(liste, sNom);
    if (nIndex < 0)
        return false;
    liste.removeItem(nIndex);
    return true;
}

int Chercher(const QComboBox& liste, const std::string& sNom)
{
    const int nPosition = Position(liste, sNom);
    return nPosition < liste.count() && NomALIndex(liste, nPosition) == sNom ? nPosition : -1;
}

void AllegerOuverture(QComboBox& liste)
{
    if (QListView* pVue = qobject_cast<QListView*>(liste.view()))
        pVue->setUniformItemSizes(true);
    // Owned by the box; a widget does not own the style it is given.
    StyleListeLongue* pStyle = new StyleListeLongue();
    pStyle->setParent(&liste);
    liste.setStyle(pStyle);
}

} // namespace ListeDossiers
