/*
 * Turns widgets, files and pixmaps into images whose pixels can be compared.
 */
#include "tests/common/imagestest.h"

#include <QImageReader>
#include <QPixmap>
#include <QWidget>

QImage rendu(QWidget &w, const QColor &fond)
{
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(fond);
    // Without DrawWindowBackground, fond stays visible wherever nothing is painted.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage lireBmp(const QString &chemin)
{
    QImageReader lecteur(chemin);
    // The format is detected, so a PNG under a .bmp name is refused.
    if (lecteur.format() != "bmp")
        return QImage();
    return lecteur.read();
}

QImage enRgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage enRgb32(const QPixmap &pixmap)
{
    return enRgb32(pixmap.toImage());
}
