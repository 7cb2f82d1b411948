#include "GUI/DialogueFichier.h"

#include <QDialog>
#include <QFileDialog>

QStringList ChoisirFichiersParFenetre(QWidget* pParent, const QString& sFiltre)
{
    QFileDialog dialogue(pParent, QString(), QString(), QString());
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilter(sFiltre);
    if (dialogue.exec() != QDialog::Accepted)
        return QStringList();
    return dialogue.selectedFiles();
}

FonctionChoisirFichiers ChoisirFichiers = &ChoisirFichiersParFenetre;
