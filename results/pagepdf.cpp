/*
 * Loads a PDF with poppler and hands out its first page, either to render it or just to prove that
 * it can be read. Both uses go through premierePage(), so they reject the same files.
 * tailleImpression() computes the size a caller passes to rendrePremierePage() for printing.
 */
#include "results/pagepdf.h"

#include <QDebug>
#include <QFileInfo>

#include <poppler-qt5.h>

#include <cmath>
#include <memory>

namespace {

const int DPI_IMPRESSION = 300;

// The document goes back to the caller because the page depends on it: callers declare it before
// the page, so that it is destroyed after.
std::unique_ptr<Poppler::Page> premierePage(const QString &chemin,
                                            std::unique_ptr<Poppler::Document> &document)
{
    if (!QFileInfo(chemin).isFile())
        return nullptr;
    document.reset(Poppler::Document::load(chemin, QByteArray(), QByteArray()));
    if (!document || document->isLocked() || document->numPages() < 1)
        return nullptr;
    return std::unique_ptr<Poppler::Page>(document->page(0));
}

} // namespace

QImage rendrePremierePage(const QString &chemin, const QSize &taille)
{
    std::unique_ptr<Poppler::Document> document;
    const std::unique_ptr<Poppler::Page> page = premierePage(chemin, document);
    const QSizeF points = page ? page->pageSizeF() : QSizeF();
    if (points.isEmpty() || taille.isEmpty()) {
        qWarning() << "PDF page not readable:" << chemin;
        return QImage();
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    // A point is 1/72 inch: 595 points across 2480 pixels give about 300 dpi. Each axis has its
    // own value, so the page fills taille even if the proportions differ.
    const double dpiX = 72.0 * taille.width() / points.width();
    const double dpiY = 72.0 * taille.height() / points.height();
    return page->renderToImage(dpiX, dpiY, -1, -1, -1, -1, Poppler::Page::Rotate0);
}

bool pdfLisible(const QString &chemin)
{
    std::unique_ptr<Poppler::Document> document;
    return premierePage(chemin, document) != nullptr;
}

QSize tailleImpression(const QSizeF &pouces, const QSize &pixelsPeripherique)
{
    QSize taille = pixelsPeripherique;
    if (!pouces.isEmpty())
        taille = taille.expandedTo(QSize(qRound(pouces.width() * DPI_IMPRESSION),
                                         qRound(pouces.height() * DPI_IMPRESSION)));
    // Counted in 64 bits, as the product could overflow an int. A 11.69 x 16.54 inch area gives
    // 3507 x 4962, about twice the limit; the scale is then about 0.707 and the result 2479 x
    // 3508.
    const qint64 pixels = qint64(taille.width()) * taille.height();
    if (pixels <= PIXELS_MAX_IMPRESSION)
        return taille;
    // larger paper gets fewer dots per inch, not a larger picture
    const double echelle = std::sqrt(double(PIXELS_MAX_IMPRESSION) / double(pixels));
    // Rounding down keeps the result within the limit, and the minimum of 1 avoids an empty size.
    return QSize(qMax(1, int(taille.width() * echelle)), qMax(1, int(taille.height() * echelle)));
}
