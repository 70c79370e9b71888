#include "lecturephoto.h"

#include <QImage>
#include <QImageReader>
#include <QString>

bool lirePhoto(const char *photo, QImage *image, long long maxPixels)
{
    if (!photo)
        return false;
    QImageReader lecteur(QString::fromLocal8Bit(photo));
    // a top-down bitmap gives a negative height; unknown is -1 x -1
    const QSize taille = lecteur.size();
    if (qint64(qAbs(taille.width())) * qAbs(taille.height()) > maxPixels)
        return false;
    return lecteur.read(image) && qint64(image->width()) * image->height() <= maxPixels;
}
