#ifndef PAGEPDF_H
#define PAGEPDF_H

// The first page of a PDF file rendered with poppler at the size it is shown
// or printed.

#include <QImage>
#include <QString>

// The first page of chemin rendered to taille pixels, whole page, no
// rotation; a null image when the file is missing, not a PDF, locked or
// without pages.
QImage rendrePremierePage(const QString &chemin, const QSize &taille);

// True when chemin loads as a PDF with at least one page.
bool pdfLisible(const QString &chemin);

// Most pixels of a printed page picture: a whole A4 page at 300 dpi
// (2480 x 3508, about 35 MB in 32 bits).
constexpr qint64 PIXELS_MAX_IMPRESSION = 2480LL * 3508;

// Size of the page picture for a printable area of pouces inches that the
// device addresses in pixelsPeripherique: at least 300 dpi and the device's
// own pixels, scaled down (proportions kept) to PIXELS_MAX_IMPRESSION.
QSize tailleImpression(const QSizeF &pouces, const QSize &pixelsPeripherique);

#endif // PAGEPDF_H
