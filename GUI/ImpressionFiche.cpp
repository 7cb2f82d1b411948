#include "GUI/ImpressionFiche.h"

#include "GUI/DialogueFichier.h"
#include "GUI/FicheImprimable.h"
#include "GUI/FicheImprimableHtml.h"
#include "GUI/Notification.h"
#include "recordfiles/BDDParser.h"
#include "recordfiles/EcritureAtomique.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

namespace
{

// The condensed face of the window: long talent names stay on one line.
const char* const POLICE = "DejaVu Sans Condensed";

// Margins of the sheet, and the height kept at the foot of each page for
// its number, in millimetres.
const qreal MARGE_MM = 12.0;
const qreal PIED_MM = 7.0;

// Ligatures are left out of the sheet ("ff", "fi" stay two letters): a PDF
// reader then finds "Griffes" when searching for it, and copies it whole. Qt
// shapes text without ligatures as soon as letters are spaced at all; a
// spacing below 1/64 of a pixel counts as none.
const qreal ESPACEMENT = 0.1;

// The sheet's font.
QFont Police(qreal rPoints)
{
    QFont police(QString::fromLatin1(POLICE));
    police.setPointSizeF(rPoints);
    police.setLetterSpacing(QFont::AbsoluteSpacing, ESPACEMENT);
    return police;
}

// Every text of the document is spaced, whatever font its style gives it.
void SansLigatures(QTextDocument& document)
{
    QTextCursor curseur(&document);
    curseur.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(ESPACEMENT);
    curseur.mergeCharFormat(format);
}

void PreparerA4(QPagedPaintDevice& support)
{
    support.setPageSize(QPageSize(QPageSize::A4));
    support.setPageOrientation(QPageLayout::Portrait);
    support.setPageMargins(QMarginsF(MARGE_MM, MARGE_MM, MARGE_MM, MARGE_MM), QPageLayout::Millimeter);
}

QString ErreurFiche(const QString& sRaison)
{
    return QStringLiteral("Impossible d'enregistrer la fiche : ") + sRaison;
}

} // namespace

FonctionChoisirSortieFiche ChoisirSortieFiche = &ChoisirSortieFicheParMenu;
FonctionImprimerAvecApercu ImprimerAvecApercu = &ImprimerAvecApercuParFenetre;

bool DessinerFiche(const FicheImprimable& fiche, QPagedPaintDevice& support)
{
    QPainter peintre;
    if (!peintre.begin(&support))
        return false;

    // Laid out for the device itself, so that what is measured is what is drawn.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&support);
    document.setDefaultFont(Police(9));
    document.setDocumentMargin(0);
    document.setHtml(HtmlFiche(fiche));
    SansLigatures(document);

    const qreal rLargeur = support.width();
    const qreal rPied = PIED_MM / 25.4 * support.logicalDpiY();
    const qreal rHauteur = support.height() - rPied;
    document.setPageSize(QSizeF(rLargeur, rHauteur));

    const int nPages = document.pageCount();
    for (int nPage = 0; nPage < nPages; ++nPage)
    {
        if (nPage > 0 && !support.newPage())
            return false;
        peintre.save();
        peintre.translate(0, -nPage * rHauteur);
        QAbstractTextDocumentLayout::PaintContext contexte;
        contexte.clip = QRectF(0, nPage * rHauteur, rLargeur, rHauteur);
        contexte.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&peintre, contexte);
        peintre.restore();

        peintre.setPen(Qt::black);
        peintre.setFont(Police(7));
        peintre.drawText(QRectF(0, rHauteur, rLargeur, rPied), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("%1 — page %2 sur %3").arg(fiche.sNom).arg(nPage + 1).arg(nPages));
    }
    return peintre.end();
}

QString EnregistrerFichePdf(const FicheImprimable& fiche, const QString& sChemin)
{
    QByteArray pdf;
    {
        QBuffer tampon(&pdf);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter ecrivain(&tampon);
        PreparerA4(ecrivain);
        ecrivain.setTitle(fiche.sNom);
        ecrivain.setCreator(QStringLiteral("Talmor"));
        if (!DessinerFiche(fiche, ecrivain))
            return ErreurFiche(QStringLiteral("la fiche n'a pas pu être mise en page"));
    }
    // Written beside the file, then renamed over it: a reader never sees half
    // a PDF. A sheet is made again at will: no previous version is kept.
    const int nErreur =
        vorlance::RemplacerFichier(QFile::encodeName(sChemin).toStdString(), pdf.toStdString(), false);
    if (nErreur != 0)
        return ErreurFiche(QString::fromStdString(vorlance::BDDParser::DescriptionErreur(nErreur)));
    return QString();
}

SortieFiche ChoisirSortieFicheParMenu(QWidget* pParent)
{
    QMenu menu(pParent);
    const QAction* pPdf = menu.addAction(QStringLiteral("Fichier PDF…"));
    const QAction* pImprimante = menu.addAction(QStringLiteral("Imprimante…"));
    QPoint position = QCursor::pos();
    if (pParent && !pParent->rect().contains(pParent->mapFromGlobal(position)))
        position = pParent->mapToGlobal(pParent->rect().center());
    const QAction* pChoix = menu.exec(position);
    if (pChoix == pPdf)
        return SortieFiche::Pdf;
    if (pChoix == pImprimante)
        return SortieFiche::Imprimante;
    return SortieFiche::Aucune;
}

QString ImprimerAvecApercuParFenetre(QWidget* pParent, const std::function<void(QPrinter&)>& dessiner)
{
    QPrinter imprimante(QPrinter::HighResolution);
    PreparerA4(imprimante);
    QPrintPreviewDialog apercu(&imprimante, pParent);
    apercu.setWindowTitle(QStringLiteral("Aperçu de la fiche"));
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested,
                     [&dessiner](QPrinter* pImprimante) { dessiner(*pImprimante); });
    // The preview is accepted once its print button has printed the sheet.
    if (apercu.exec() != QDialog::Accepted)
        return QString();
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        return QDir::toNativeSeparators(imprimante.outputFileName());
    return imprimante.printerName();
}

QString ImprimerFiche(QWidget* pParent, vorlance::IAdministration& administration, vorlance::IDossier& dossier)
{
    const SortieFiche sortie = ChoisirSortieFiche(pParent);
    if (sortie == SortieFiche::Aucune)
        return QString();
    const FicheImprimable fiche = ContenuFiche(administration, dossier);

    if (sortie == SortieFiche::Imprimante)
    {
        const QString sDestination =
            ImprimerAvecApercu(pParent, [&fiche](QPrinter& imprimante) { DessinerFiche(fiche, imprimante); });
        return sDestination.isEmpty() ? QString() : QStringLiteral("Fiche imprimée : ") + sDestination;
    }

    QString sChemin = ChoisirFichierAEnregistrer(pParent, QStringLiteral("PDF (*.pdf)"),
                                                 NomDeFichierPropose(fiche.sNom, QStringLiteral("pdf")));
    if (sChemin.isEmpty())
        return QString();
    sChemin = AvecSuffixe(sChemin, QStringLiteral("pdf"));
    const QString sErreur = EnregistrerFichePdf(fiche, sChemin);
    if (!sErreur.isEmpty())
    {
        Notifier(pParent, TitreNotification(), sErreur);
        return QString();
    }
    return QStringLiteral("Fiche imprimée : ") + QDir::toNativeSeparators(sChemin);
}
