#ifndef IMAGESTEST_H
#define IMAGESTEST_H

// Images read, converted and rendered for pixel checks.

#include <QColor>
#include <QImage>
#include <QString>

class QPixmap;
class QWidget;

// The widget's own drawing, children included, over a plain fond.
QImage rendu(QWidget &w, const QColor &fond);

// The image of a file that must be a BMP; a null image otherwise.
QImage lireBmp(const QString &chemin);

// The image in Format_RGB32, for comparisons pixel by pixel.
QImage enRgb32(const QImage &image);
QImage enRgb32(const QPixmap &pixmap);

#endif // IMAGESTEST_H
