#include "GUI/ModeleBDD.h"

#include "GUI/BasesBDD.h"
#include "GUI/TexteUtf8.h"
#include "GUI/ValidationBDD.h"

#include <utility>

ModeleBDD::ModeleBDD(QObject* pParent) : QAbstractTableModel(pParent), mnBase(-1), mbModifie(false)
{
}

void ModeleBDD::Charger(int nBase, Lignes lignes)
{
    beginResetModel();
    mnBase = nBase;
    mvEntetes.clear();
    mvLignes.clear();
    mvLignesEcartees.clear();
    if (nBase >= 0 && nBase < static_cast<int>(BasesBDD().size()))
        for (const char* sEntete : BasesBDD()[static_cast<std::size_t>(nBase)].vEntetes)
            mvEntetes.push_back(QString::fromUtf8(sEntete));
    mvLignes.reserve(lignes.size());
    for (std::vector<std::string>& champs : lignes)
    {
        if (champs.size() == mvEntetes.size())
            mvLignes.push_back(std::move(champs));
        else
            mvLignesEcartees.push_back(std::move(champs));
    }
    mbModifie = false;
    endResetModel();
}

void ModeleBDD::Vider()
{
    Charger(-1, Lignes());
}

int ModeleBDD::GetBase() const
{
    return mnBase;
}

const ModeleBDD::Lignes& ModeleBDD::GetLignes() const
{
    return mvLignes;
}

const ModeleBDD::Lignes& ModeleBDD::GetLignesEcartees() const
{
    return mvLignesEcartees;
}

ModeleBDD::Lignes ModeleBDD::LignesAEcrire() const
{
    Lignes lignes;
    lignes.reserve(mvLignes.size() + mvLignesEcartees.size());
    lignes.insert(lignes.end(), mvLignes.begin(), mvLignes.end());
    lignes.insert(lignes.end(), mvLignesEcartees.begin(), mvLignesEcartees.end());
    return lignes;
}

bool ModeleBDD::EstModifie() const
{
    return mbModifie;
}

void ModeleBDD::MarquerEnregistre()
{
    mbModifie = false;
}

int ModeleBDD::AjouterLigne()
{
    if (mvEntetes.empty())
        return -1;
    const int nLigne = static_cast<int>(mvLignes.size());
    beginInsertRows(QModelIndex(), nLigne, nLigne);
    std::vector<std::string> champs(mvEntetes.size());
    champs[0] = "Nouveau";
    mvLignes.push_back(std::move(champs));
    mbModifie = true;
    endInsertRows();
    return nLigne;
}

int ModeleBDD::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mvLignes.size());
}

int ModeleBDD::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mvEntetes.size());
}

QVariant ModeleBDD::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() || (nRole != Qt::DisplayRole && nRole != Qt::EditRole))
        return QVariant();
    return Texte(mvLignes[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
}

bool ModeleBDD::setData(const QModelIndex& index, const QVariant& valeur, int nRole)
{
    if (!index.isValid() || nRole != Qt::EditRole)
        return false;
    const QString sTexte = valeur.toString();
    std::string& sChamp = mvLignes[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    if (sTexte == Texte(sChamp))
        return true;
    if (!AttenduPourCellule(mnBase, index.column(), sTexte).isEmpty())
    {
        emit ValeurRefusee(MessageCelluleRefusee(mnBase, index.row() + 1, index.column(), sTexte));
        return false;
    }
    sChamp = sTexte.toStdString();
    mbModifie = true;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ModeleBDD::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant ModeleBDD::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (nRole != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return nSection + 1;
    if (nSection < 0 || nSection >= static_cast<int>(mvEntetes.size()))
        return QVariant();
    return mvEntetes[static_cast<std::size_t>(nSection)];
}

bool ModeleBDD::removeRows(int nLigne, int nNombre, const QModelIndex& parent)
{
    if (parent.isValid() || nLigne < 0 || nNombre <= 0 || nLigne + nNombre > static_cast<int>(mvLignes.size()))
        return false;
    beginRemoveRows(QModelIndex(), nLigne, nLigne + nNombre - 1);
    mvLignes.erase(mvLignes.begin() + nLigne, mvLignes.begin() + nLigne + nNombre);
    mbModifie = true;
    endRemoveRows();
    return true;
}
