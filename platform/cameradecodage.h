#ifndef CAMERADECODAGE_H
#define CAMERADECODAGE_H

// Decoders of the frames a camera delivers: bytes in, image out. They take
// any bytes (a frame can arrive cut or damaged) and answer a null image for
// anything they cannot decode whole; they never read outside the bytes given.

#include <QImage>

#include <cstddef>

// Largest frame side accepted, so that a damaged header cannot make a
// decoder allocate without bound.
constexpr int CoteMaxImageCamera = 4096;

// One Motion-JPEG frame (baseline JPEG, with or without its Huffman tables,
// as UVC cameras send them). A frame that ends early, a progressive JPEG and
// one larger than CoteMaxImageCamera give a null image. Format_RGB32.
QImage decoderMjpeg(const unsigned char *donnees, size_t taille);

// One packed YUYV 4:2:2 frame (Y0 U Y1 V per pair of pixels, BT.601 studio
// range). octetsParLigne 0 stands for largeur * 2. Null when the size is not
// a positive even width within CoteMaxImageCamera, the line length is shorter
// than the pixels, or the bytes do not hold the whole frame. Format_RGB32.
QImage decoderYuyv(const unsigned char *donnees, size_t taille, int largeur, int hauteur,
                   int octetsParLigne = 0);

#endif // CAMERADECODAGE_H
