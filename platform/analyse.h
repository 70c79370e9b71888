#ifndef PLATFORM_ANALYSE_H
#define PLATFORM_ANALYSE_H

// Scalp photo analysis: the two entry points of the analysis library, in a
// version of our own. A backend that binds the real library only has to
// provide these two functions.
//
// Both take paths as 8-bit strings in the local encoding. They read the photo
// at `photo` (any format Qt reads; BMP from the camera), measure the share of
// the analysed scalp area that shows the condition, write the photo with the
// detected pixels tinted to `sortie` as a BMP file (replacing any file there)
// and return that share as a whole percentage, rounded half up. A photo that
// is all hair gives 0. They return -1 when the photo cannot be read (or its
// header claims more pixels than the camera's largest frame, 4096 x 4096) or the
// output image cannot be written, and then leave no file at `sortie` (an
// earlier result there is removed, so that it is not shown as this one).
//
// Pixel rules, on 8-bit red, green and blue (0 to 255):
// - grey level: Qt's qGray, (11 red + 16 green + 5 blue) / 32.
// - hair: a dark pixel, grey level below 60. Hair is left out of the analysed
//   area; every other pixel belongs to it.
// - sheen (Sebum): a yellow pixel, blue strictly the weakest channel and hue
//   from 40 to 75 degrees (orange-yellow to yellow-green), whose saturation
//   reaches the threshold; saturation as in HSV on 0 to 255, that is
//   255 * (max - min) / max >= seuil.
// - flake (Squame): a near-neutral pixel, strongest and weakest channel at
//   most 32 apart, whose grey level reaches the threshold (>= seuil).
// Tint: each detected pixel is averaged half and half with the measurement's
// colour (sebum #e6695c, dandruff #3d5eab); other pixels are kept as they are.

// Sebum: sheen over the analysed area. `seuil` is the saturation threshold.
int Sebum(const char *photo, int seuil, const char *sortie);

// Dandruff: flakes over the analysed area. `seuil` is the grey threshold.
int Squame(const char *photo, int seuil, const char *sortie);

#endif // PLATFORM_ANALYSE_H
