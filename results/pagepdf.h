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

#endif // PAGEPDF_H
