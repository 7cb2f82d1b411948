#include "GUI/ListeDossiers.h"

#include <QByteArray>
#include <QComboBox>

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
    liste.clear();
    for (const auto& entree : dossiers)
        if (entree.second)
            liste.addItem(QString::fromUtf8(entree.first.data(), static_cast<qsizetype>(entree.first.size())),
                          Octets(entree.first));
    MontrerDansListeDossiers(liste, sCourant);
}

void AjouterALaListeDossiers(QComboBox& liste, const std::string& sNom)
{
    const int nIndex = PremierNonInferieur(liste, sNom);
    if (nIndex < liste.count() && NomDansListeDossiers(liste, nIndex) == sNom)
        return;
    liste.insertItem(nIndex, QString::fromUtf8(sNom.data(), static_cast<qsizetype>(sNom.size())), Octets(sNom));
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
