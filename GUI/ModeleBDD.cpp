/*
 * Holds one database's rows for a Qt table. Lire resets the model, takes the chosen base's headers
 * from BasesBDD and streams the file through BDDParser::ParcourirLignes, sorting each row into the
 * shown set or the set-aside one by its field count. Views read and edit only the shown rows,
 * through data, setData, AjouterLigne and removeRows, and each change sets the modified flag. The
 * set-aside rows stay as read until PlacerLignes hands both sets, in that order, back to a parser
 * for writing. Only Lire and MarquerEnregistre clear the flag.
 */
#include "GUI/ModeleBDD.h"

#include "GUI/BasesBDD.h"
#include "GUI/TexteUtf8.h"
#include "GUI/ValidationBDD.h"
#include "recordfiles/BDDParser.h"

// No base (-1) and no change until the first Lire.
ModeleBDD::ModeleBDD(QObject* pParent) : QAbstractTableModel(pParent), mnBase(-1), mbModifie(false)
{
}

int ModeleBDD::Lire(int nBase, const std::string& sFichier)
{
    // The whole read sits inside one reset, so views see the old table or the new one, never a
    // half-filled one; every path, an unknown base included, reaches endResetModel.
    beginResetModel();
    mnBase = nBase;
    mvEntetes.clear();
    mLignes.Vider();
    mLignesEcartees.Vider();
    int nErreur = 0;
    // An index out of range, such as the -1 of Vider, leaves no header and no row and returns 0.
    if (nBase >= 0 && nBase < static_cast<int>(BasesBDD().size()))
    {
        for (const char* sEntete : BasesBDD()[static_cast<std::size_t>(nBase)].vEntetes)
            mvEntetes.push_back(QString::fromUtf8(sEntete));
        // A row is a record only with exactly one field per header: with 5 headers, a line of 5
        // fields goes to mLignes, one of 4 or 6 to mLignesEcartees.
        const std::size_t nChamps = mvEntetes.size();
        nErreur = vorlance::BDDParser::ParcourirLignes(sFichier, [&](std::vector<std::string>& vChamps) {
            (vChamps.size() == nChamps ? mLignes : mLignesEcartees).Ajouter(vChamps);
        });
        // The rows passed before a read error are not the file.
        if (nErreur != 0)
        {
            mLignes.Vider();
            mLignesEcartees.Vider();
        }
    }
    // A freshly read table counts as saved, even when the read failed and left it empty.
    mbModifie = false;
    endResetModel();
    return nErreur;
}

void ModeleBDD::Vider()
{
    Lire(-1, std::string());
}

int ModeleBDD::GetBase() const
{
    return mnBase;
}

const LignesCompactes& ModeleBDD::GetLignesEcartees() const
{
    return mLignesEcartees;
}

std::string_view ModeleBDD::Champ(int nLigne, int nColonne) const
{
    return mLignes.Champ(static_cast<std::size_t>(nLigne), static_cast<std::size_t>(nColonne));
}

void ModeleBDD::PlacerLignes(vorlance::BDDParser& parser) const
{
    // Row by row over the parser's own, one buffer for the fields: no other
    // copy of the database is made.
    std::vector<std::string> vChamps;
    unsigned nLigne = 0;
    for (const LignesCompactes* pLignes : {&mLignes, &mLignesEcartees})
        for (std::size_t n = 0; n < pLignes->Taille(); ++n, ++nLigne)
        {
            // Resized for each row, since set-aside rows differ in field count; assign reuses each
            // string's storage.
            vChamps.resize(pLignes->NombreChamps(n));
            for (std::size_t nChamp = 0; nChamp < vChamps.size(); ++nChamp)
                vChamps[nChamp].assign(pLignes->Champ(n, nChamp));
            parser.SetLineValues(nLigne, vChamps);
        }
    // The parser's rows past the table's are blanked: not written.
    for (unsigned nSurplus = nLigne; nSurplus < parser.GetValidLineCount(); ++nSurplus)
        parser.SetLineValues(nSurplus, std::vector<std::string>());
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
    // With no headers (no base read) there is no row shape to fill, so -1 tells the caller nothing
    // was added.
    if (mvEntetes.empty())
        return -1;
    const int nLigne = static_cast<int>(mLignes.Taille());
    beginInsertRows(QModelIndex(), nLigne, nLigne);
    // One string per column: the first gets the placeholder name, the others stay empty.
    std::vector<std::string> champs(mvEntetes.size());
    champs[0] = "Nouveau";
    mLignes.Ajouter(champs);
    mbModifie = true;
    endInsertRows();
    return nLigne;
}

int ModeleBDD::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(mLignes.Taille());
}

int ModeleBDD::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mvEntetes.size());
}

QVariant ModeleBDD::data(const QModelIndex& index, int nRole) const
{
    // Display and edit share the same text, so an editor opens on exactly what is shown.
    if (!index.isValid() || (nRole != Qt::DisplayRole && nRole != Qt::EditRole))
        return QVariant();
    return Texte(Champ(index.row(), index.column()));
}

bool ModeleBDD::setData(const QModelIndex& index, const QVariant& valeur, int nRole)
{
    if (!index.isValid() || nRole != Qt::EditRole)
        return false;
    const QString sTexte = valeur.toString();
    // An unchanged text is accepted with no check, mark or signal, so leaving an editor untouched
    // does not make the model modified.
    if (sTexte == Texte(Champ(index.row(), index.column())))
        return true;
    // A non-empty expectation from AttenduPourCellule means the text is refused; the message
    // counts rows from 1, as the vertical header does.
    if (!AttenduPourCellule(mnBase, index.column(), sTexte).isEmpty())
    {
        emit ValeurRefusee(MessageCelluleRefusee(mnBase, index.row() + 1, index.column(), sTexte));
        return false;
    }
    // Stored back as bytes through Octets, the reverse of the Texte conversion in data.
    mLignes.Remplacer(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()),
                      Octets(sTexte));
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
    // The range must lie wholly within the shown rows: removing 2 rows from row 4 needs at least 6
    // rows.
    if (parent.isValid() || nLigne < 0 || nNombre <= 0 || nLigne + nNombre > static_cast<int>(mLignes.Taille()))
        return false;
    beginRemoveRows(QModelIndex(), nLigne, nLigne + nNombre - 1);
    mLignes.Supprimer(static_cast<std::size_t>(nLigne), static_cast<std::size_t>(nNombre));
    mbModifie = true;
    endRemoveRows();
    return true;
}
