#ifndef LECTUREPHOTO_H
#define LECTUREPHOTO_H

// Reading a photo to analyse from a path in the local 8-bit encoding.

#include "platform/cameradecodage.h"

class QImage;

// The largest frame the camera layer delivers: a few bytes of header may
// claim a picture of gigabytes, which is refused before anything is
// allocated.
constexpr long long PixelsPhotoMax = 1LL * CoteMaxImageCamera * CoteMaxImageCamera;

// False when the path is null, the file cannot be read as a picture, or its
// header (or the picture read) holds more than maxPixels pixels or has a side
// longer than CoteMaxImageCamera.
bool lirePhoto(const char *photo, QImage *image, long long maxPixels = PixelsPhotoMax);

#endif // LECTUREPHOTO_H
