#ifndef LECTUREPHOTO_H
#define LECTUREPHOTO_H

// Reading a photo to analyse from a path in the local 8-bit encoding, and
// writing the result picture.

#include "platform/cameradecodage.h"

#include <QRgb>

#include <functional>

class QImage;
class QString;

// The largest frame the camera layer delivers: a few bytes of header may
// claim a picture of gigabytes, which is refused before anything is
// allocated.
constexpr long long PixelsPhotoMax = 1LL * CoteMaxImageCamera * CoteMaxImageCamera;

// False when the path is null, the file cannot be read as a picture, or its
// header (or the picture read) holds more than maxPixels pixels or has a side
// longer than CoteMaxImageCamera.
bool lirePhoto(const char *photo, QImage *image, long long maxPixels = PixelsPhotoMax);

// Writes `image` (Format_RGB32) as an uncompressed 24-bit bitmap, the bytes
// Qt's own writer gives, in one write; `retouche`, when given, changes a copy
// of each row (y, pixels) before it is written, the image itself untouched.
// False when the file cannot be written in full; what was written is then
// removed.
bool ecrireBmp24(const QImage &image, const QString &chemin,
                 const std::function<void(int, QRgb *)> &retouche = {});

#endif // LECTUREPHOTO_H
