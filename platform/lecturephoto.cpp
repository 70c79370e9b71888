#include "platform/lecturephoto.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int EnteteBmp = 14 + 40; // file header and the common info header

// An uncompressed 24-bit bitmap in the common layout (the camera's stills),
// read straight into the image; false for any other file, which Qt's reader
// then reads. The pixels and resolution are those Qt's reader gives.
bool lireBmp24(QFile &fichier, QImage *image, long long maxPixels, bool *autre)
{
    *autre = true;
    const QByteArray entete = fichier.peek(EnteteBmp);
    if (entete.size() < EnteteBmp || !entete.startsWith("BM"))
        return false;
    const uchar *e = reinterpret_cast<const uchar *>(entete.constData());
    const qint32 debut = qFromLittleEndian<qint32>(e + 10), taille = qFromLittleEndian<qint32>(e + 14);
    const qint32 largeur = qFromLittleEndian<qint32>(e + 18), hauteur = qFromLittleEndian<qint32>(e + 22);
    const quint16 plans = qFromLittleEndian<quint16>(e + 26), bits = qFromLittleEndian<quint16>(e + 28);
    const quint32 compression = qFromLittleEndian<quint32>(e + 30);
    if (debut != EnteteBmp || taille != 40 || plans != 1 || bits != 24 || compression != 0 || largeur < 1
        || hauteur == 0 || hauteur == std::numeric_limits<qint32>::min())
        return false;
    const qint64 h = qAbs(qint64(hauteur));
    // the limits first: sides near 2^31 overflow the size below
    if (largeur > CoteMaxImageCamera || h > CoteMaxImageCamera || largeur * h > maxPixels) {
        *autre = false;
        return false;
    }
    const qint64 ligne = (qint64(largeur) * 24 + 31) / 32 * 4;
    if (fichier.size() < EnteteBmp + ligne * h)
        return false; // a truncated file: Qt's reader decides
    *autre = false;
    if (!fichier.seek(EnteteBmp))
        return false;
    const QByteArray donnees = fichier.read(ligne * h);
    if (donnees.size() != ligne * h)
        return false;
    QImage lue(largeur, int(h), QImage::Format_RGB32);
    if (lue.isNull())
        return false;
    lue.setDotsPerMeterX(qFromLittleEndian<qint32>(e + 38));
    lue.setDotsPerMeterY(qFromLittleEndian<qint32>(e + 42));
    const uchar *source = reinterpret_cast<const uchar *>(donnees.constData());
    for (int y = 0; y < h; ++y) {
        // bottom-up unless the height is negative
        const uchar *s = source + (hauteur > 0 ? h - 1 - y : y) * ligne;
        QRgb *o = reinterpret_cast<QRgb *>(lue.scanLine(y));
        for (int x = 0; x < largeur; ++x, s += 3)
            o[x] = qRgb(s[2], s[1], s[0]);
    }
    *image = lue;
    return true;
}

} // namespace

bool ecrireBmp24(const QImage &image, const QString &chemin, const std::function<void(int, QRgb *)> &retouche)
{
    const qint64 ligne = (qint64(image.width()) * 24 + 31) / 32 * 4;
    const qint64 pixels = ligne * image.height();
    if (image.isNull() || image.format() != QImage::Format_RGB32
        || EnteteBmp + pixels > std::numeric_limits<qint32>::max())
        return false;
    uchar e[EnteteBmp] = {};
    e[0] = 'B';
    e[1] = 'M';
    qToLittleEndian<quint32>(quint32(EnteteBmp + pixels), e + 2);
    qToLittleEndian<quint32>(EnteteBmp, e + 10);
    qToLittleEndian<quint32>(40, e + 14);
    qToLittleEndian<qint32>(image.width(), e + 18);
    qToLittleEndian<qint32>(image.height(), e + 22);
    qToLittleEndian<quint16>(1, e + 26);
    qToLittleEndian<quint16>(24, e + 28);
    qToLittleEndian<quint32>(quint32(pixels), e + 34);
    qToLittleEndian<qint32>(image.dotsPerMeterX(), e + 38);
    qToLittleEndian<qint32>(image.dotsPerMeterY(), e + 42);
    QByteArray donnees(int(EnteteBmp + pixels), '\0');
    std::memcpy(donnees.data(), e, EnteteBmp);
    uchar *const pixelsBmp = reinterpret_cast<uchar *>(donnees.data()) + EnteteBmp;
    const int largeur = image.width(), hauteur = image.height();
    std::vector<QRgb> copie(retouche ? size_t(largeur) : 0);
    for (int y = 0; y < hauteur; ++y) {
        // bottom-up, blue green red
        uchar *o = pixelsBmp + (hauteur - 1 - y) * ligne;
        const QRgb *s = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (retouche) {
            std::copy(s, s + largeur, copie.begin());
            retouche(y, copie.data());
            s = copie.data();
        }
        for (int x = 0; x < largeur; ++x, o += 3) {
            o[0] = uchar(qBlue(s[x]));
            o[1] = uchar(qGreen(s[x]));
            o[2] = uchar(qRed(s[x]));
        }
    }
    QFile fichier(chemin);
    // an earlier result there is written over in place, then cut to length:
    // truncating it first costs more than the whole write
    if (!fichier.open(QIODevice::ReadWrite) && !fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ecrit = fichier.write(donnees) == donnees.size() && fichier.flush() && fichier.resize(donnees.size());
    fichier.close();
    if (!ecrit || fichier.error() != QFileDevice::NoError) {
        fichier.remove();
        return false;
    }
    return true;
}

bool lirePhoto(const char *photo, QImage *image, long long maxPixels)
{
    if (!photo)
        return false;
    const QString chemin = QString::fromLocal8Bit(photo);
    {
        QFile fichier(chemin);
        bool autre = true;
        if (fichier.open(QIODevice::ReadOnly)) {
            const bool lu = lireBmp24(fichier, image, maxPixels, &autre);
            if (!autre)
                return lu;
        }
    }
    QImageReader lecteur(chemin);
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
