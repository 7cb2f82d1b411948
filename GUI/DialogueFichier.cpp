/*
 * Runs the real open and save dialogs and prepares file names for them. The two function pointers
 * start out aimed at the dialog functions, and windows call through those pointers so a test can
 * replace them. AvecSuffixe and NomDeFichierPropose only handle strings.
 */
#include "GUI/DialogueFichier.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QStringList ChoisirFichiersParFenetre(QWidget* pParent, const QString& sFiltre)
{
    // Lives on the stack and runs through exec, so it is modal and destroyed on return.
    QFileDialog dialogue(pParent, QString(), QString(), QString());
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilter(sFiltre);
    if (dialogue.exec() != QDialog::Accepted)
        return QStringList();
    return dialogue.selectedFiles();
}

FonctionChoisirFichiers ChoisirFichiers = &ChoisirFichiersParFenetre;

QString AvecSuffixe(const QString& sChemin, const QString& sSuffixe)
{
    // An empty path, as from a cancelled dialog, stays empty. AvecSuffixe("notes", "txt") gives
    // "notes.txt", while "notes.pdf" is kept as it is.
    if (sChemin.isEmpty() || !QFileInfo(sChemin).suffix().isEmpty())
        return sChemin;
    return sChemin + QLatin1Char('.') + sSuffixe;
}

QString NomDeFichierPropose(const QString& sNom, const QString& sSuffixe)
{
    QString sNomPropose = sNom;
    sNomPropose.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (sNomPropose.isEmpty())
        sNomPropose = QStringLiteral("fiche");
    return sNomPropose + QLatin1Char('.') + sSuffixe;
}

QString ChoisirFichierAEnregistrerParFenetre(QWidget* pParent, const QString& sFiltre, const QString& sNomPropose)
{
    QFileDialog dialogue(pParent, QString(), QString(), QString());
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilter(sFiltre);
    // "Fichiers texte (*.txt)" -> "txt": added by the dialog before it asks
    // about replacing a file, so the question names the file written.
    const QRegularExpressionMatch suffixe = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(sFiltre);
    // Only the first "*.ext" counts: "Pages (*.html *.htm)" gives "html". A filter without a
    // pattern sets no default suffix.
    if (suffixe.hasMatch())
        dialogue.setDefaultSuffix(suffixe.captured(1));
    dialogue.selectFile(sNomPropose);
    // The list is checked too, because first() needs a non-empty list.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().first();
}

FonctionChoisirFichierAEnregistrer ChoisirFichierAEnregistrer = &ChoisirFichierAEnregistrerParFenetre;
