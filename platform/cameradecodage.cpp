/*
 * Turns one Motion-JPEG or YUYV frame into an RGB image, checking the dimensions before allocating
 * pixels. For JPEG, libjpeg calls back into two handlers: a fatal error jumps back to
 * decoderMjpeg(), while an early end of data only sets a flag that the line loop tests. Each way
 * out after the decompressor is created destroys it.
 */
#include "platform/cameradecodage.h"

#include <QtEndian>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// base must stay the first member: libjpeg hands back a pointer to it, which the handlers cast to
// the whole structure.
struct ErreurJpeg
{
    jpeg_error_mgr base;
    std::jmp_buf retour;
    bool tronquee = false;
};

// libjpeg requires that error_exit never return, and its default handler ends the process; the
// jump leaves the failed call instead.
void sortieSurErreur(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErreurJpeg *>(info->err)->retour, 1);
}

// Warnings are not printed; a frame that ends early is noted, since the
// library would fill its missing part with grey.
void messageJpeg(j_common_ptr info, int niveau)
{
    if (niveau < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<ErreurJpeg *>(info->err)->tronquee = true;
}

inline unsigned char borne(int v)
{
    return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

inline QRgb pixelYuv(int y, int u, int v)
{
    // BT.601 in fixed point, scaled by 256; the 128 rounds before the shift. With neutral u and v
    // (128), y = 16 gives 128 >> 8 = 0, y = 235 gives 65390 >> 8 = 255, and y = 255 gives 278,
    // which borne() brings back to 255.
    const int c = 298 * (y - 16) + 128;
    const int d = u - 128;
    const int e = v - 128;
    return qRgb(borne((c + 409 * e) >> 8), borne((c - 100 * d - 208 * e) >> 8),
                borne((c + 516 * d) >> 8));
}

} // namespace

QImage decoderMjpeg(const unsigned char *donnees, size_t taille)
{
    // the smallest JPEG is far longer; libjpeg also refuses an empty source
    if (!donnees || taille < 4 || taille > size_t(0x7fffffff))
        return QImage();

    jpeg_decompress_struct info;
    ErreurJpeg erreur;
    info.err = jpeg_std_error(&erreur.base);
    erreur.base.error_exit = sortieSurErreur;
    erreur.base.emit_message = messageJpeg;
    QImage image; // made before the jump point, so the jump never skips it

    // The first pass returns 0; a fatal error in a later libjpeg call comes back here with 1.
    if (setjmp(erreur.retour)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, donnees, static_cast<unsigned long>(taille));
    // CMYK frames, with four components, are refused because libjpeg does not convert them to RGB.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.progressive_mode
        || info.image_width == 0 || info.image_height == 0
        || info.image_width > JDIMENSION(CoteMaxImageCamera)
        || info.image_height > JDIMENSION(CoteMaxImageCamera)
        || (info.num_components != 1 && info.num_components != 3)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    // QImage::Format_RGB32 holds 0xffRRGGBB words
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    // The last line can raise the flag too, hence the second test after the loop.
    while (info.output_scanline < info.output_height && !erreur.tronquee) {
        JSAMPROW ligne = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &ligne, 1);
    }
    if (erreur.tronquee) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    // every line is there: a missing end marker does not matter
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

QImage decoderYuyv(const unsigned char *donnees, size_t taille, int largeur, int hauteur,
                   int octetsParLigne)
{
    if (!donnees || largeur <= 0 || hauteur <= 0 || largeur % 2 != 0
        || largeur > CoteMaxImageCamera || hauteur > CoteMaxImageCamera)
        return QImage();
    const size_t utiles = size_t(largeur) * 2;
    const size_t pas = octetsParLigne == 0 ? utiles : size_t(octetsParLigne);
    // The last line may lack its padding: 4 x 2 pixels with 10-byte lines need 10 + 8 = 18 bytes,
    // not 20.
    if (octetsParLigne < 0 || pas < utiles || taille < pas * size_t(hauteur - 1) + utiles)
        return QImage();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    for (int y = 0; y < hauteur; ++y) {
        const unsigned char *source = donnees + pas * size_t(y);
        QRgb *cible = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Four bytes give two pixels that share U and V; the even width keeps cible[x + 1] inside
        // the line.
        for (int x = 0; x < largeur; x += 2, source += 4) {
            cible[x] = pixelYuv(source[0], source[1], source[3]);
            cible[x + 1] = pixelYuv(source[2], source[1], source[3]);
        }
    }
    return image;
}
