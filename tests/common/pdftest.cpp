/*
 * Reads a PDF file back for checks on its page count, page size, words, rendering and embedded
 * pictures. Each function opens the file anew; all go through poppler except imagesPdf(), which
 * parses the output of a command-line tool. Zones are converted between points and 96 dpi units
 * around the printable area of an A4 page.
 */
#include "tests/common/pdftest.h"

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <poppler-qt5.h>

#include <memory>

namespace {

std::unique_ptr<Poppler::Document> ouvrir(const QString &chemin)
{
    // load() hands over a raw pointer, null when the file cannot be opened, so callers test the
    // result.
    return std::unique_ptr<Poppler::Document>(Poppler::Document::load(chemin));
}

// The printable area of the PDF writer's A4 page, in points.
QRectF zoneImprimable()
{
    QPrinter imprimante(QPrinter::ScreenResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    return imprimante.pageLayout().paintRect(QPageLayout::Point);
}

} // namespace

int pagesPdf(const QString &chemin)
{
    const auto document = ouvrir(chemin);
    return document ? document->numPages() : -1;
}

QSizeF taillePagePdf(const QString &chemin)
{
    const auto document = ouvrir(chemin);
    if (!document || document->numPages() < 1)
        return QSizeF();
    return std::unique_ptr<Poppler::Page>(document->page(0))->pageSizeF();
}

QString textePdf(const QString &chemin)
{
    const auto document = ouvrir(chemin);
    if (!document || document->numPages() < 1)
        return QString();
    // Declared after document, the page is destroyed before the document it comes from.
    const std::unique_ptr<Poppler::Page> page(document->page(0));
    QStringList mots;
    for (Poppler::TextBox *boite : page->textList()) {
        mots << boite->text();
        delete boite;
    }
    return mots.join(QLatin1Char(' '));
}

QString textePdfDans(const QString &chemin, const QRectF &zone)
{
    const auto document = ouvrir(chemin);
    if (!document || document->numPages() < 1)
        return QString();
    const std::unique_ptr<Poppler::Page> page(document->page(0));
    const QPointF origine = zoneImprimable().topLeft();
    // A unit is 1/96 inch and a point 1/72, hence 0.75: a zone at (40,80) of 200 by 100 becomes
    // 150 by 75 points, placed (30,60) from the printable corner.
    const QRectF points(origine + zone.topLeft() * 0.75, zone.size() * 0.75);
    QStringList mots;
    for (Poppler::TextBox *boite : page->textList()) {
        // A word that merely overlaps the zone's edge is left out. Its box is deleted either way,
        // since the caller owns the list's items.
        if (points.contains(boite->boundingBox()))
            mots << boite->text();
        delete boite;
    }
    return mots.join(QLatin1Char(' '));
}

QImage imagePdf(const QString &chemin)
{
    const auto document = ouvrir(chemin);
    if (!document || document->numPages() < 1)
        return QImage();
    const std::unique_ptr<Poppler::Page> page(document->page(0));
    const QImage entiere = page->renderToImage(96, 96);
    const QRectF zone = zoneImprimable();
    // From points to pixels the factor is 96/72, or 4/3: a margin of 12 points starts the cut at
    // pixel 16.
    return entiere.copy(QRect(qRound(zone.x() * 4 / 3), qRound(zone.y() * 4 / 3), 767, 1097))
        .convertToFormat(QImage::Format_RGB32);
}

QList<QSize> imagesPdf(const QString &chemin)
{
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), chemin });
    if (!pdfimages.waitForFinished(60000) || pdfimages.exitCode() != 0)
        return {};
    // page num type width height ...: two header lines first
    QList<QSize> tailles;
    const QStringList lignes = QString::fromUtf8(pdfimages.readAllStandardOutput()).split('\n');
    for (const QString &ligne : lignes.mid(2)) {
        // Dropping empty parts removes the padding of the columns, so width and height stay at
        // indexes 3 and 4. The blank line after the last newline has too few fields and is
        // skipped.
        const QStringList champs = ligne.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (champs.size() > 4)
            tailles << QSize(champs.at(3).toInt(), champs.at(4).toInt());
    }
    return tailles;
}
