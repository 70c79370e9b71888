#include "platform/lecturephoto.h"

#include <QImage>
#include <QImageReader>
#include <QString>

bool lirePhoto(const char *photo, QImage *image, long long maxPixels)
{
    if (!photo)
        return false;
    QImageReader lecteur(QString::fromLocal8Bit(photo));
    // a top-down bitmap gives a negative height; unknown is -1 x -1
    // a side beyond the camera's largest (one row of millions of pixels)
    // is no photo either, and makes the per-cell work degenerate
    const auto admis = [maxPixels](qint64 largeur, qint64 hauteur) {
        return largeur <= CoteMaxImageCamera && hauteur <= CoteMaxImageCamera
            && largeur * hauteur <= maxPixels;
    };
    const QSize taille = lecteur.size();
    if (!admis(qAbs(taille.width()), qAbs(taille.height())))
        return false;
    return lecteur.read(image) && admis(image->width(), image->height());
}
