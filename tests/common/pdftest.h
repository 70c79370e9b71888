#ifndef PDFTEST_H
#define PDFTEST_H

// PDF files read back with poppler, in the report's page units.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

// Number of pages of the file (-1 when it does not load).
int pagesPdf(const QString &chemin);

// Page size of the first page in points.
QSizeF taillePagePdf(const QString &chemin);

// The text of the first page, words joined by single blanks.
QString textePdf(const QString &chemin);

// The words of the first page lying inside zone, given in report page units
// (96 dpi, origin at the top left of the PDF writer's printable area).
QString textePdfDans(const QString &chemin, const QRectF &zone);

// The first page rendered at 96 dpi and cut to the printable area, so that
// a pixel is a report page unit.
QImage imagePdf(const QString &chemin);

// Pixel sizes of the pictures embedded in the file, as poppler's pdfimages
// lists them; empty when it cannot read the file.
QList<QSize> imagesPdf(const QString &chemin);

#endif // PDFTEST_H
