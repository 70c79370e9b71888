#include "analyse.h"
#include "lecturephoto.h"

#include <QFile>
#include <QImage>
#include <QString>

namespace {

constexpr int GrisCheveu = 60;   // below: hair
constexpr int EcartNeutre = 32;  // max - min at most this: near-neutral
constexpr QRgb TeinteSebum = 0xffe6695c;
constexpr QRgb TeintePellicules = 0xff3d5eab;

inline int gris(int r, int g, int b)
{
    return (r * 11 + g * 16 + b * 5) >> 5;
}

// Half-and-half average of two opaque pixels, byte by byte.
inline QRgb moyenne(QRgb a, QRgb b)
{
    return (a & b) + (((a ^ b) & 0xfefefefeu) >> 1);
}

struct Brillance
{
    int seuil; // 0 to 256

    bool operator()(int r, int g, int b) const
    {
        if (r <= b || g <= b)
            return false;
        const int dr = r - b;
        const int dg = g - b;
        // hue from 40 to 75 degrees
        if (3 * dg < 2 * dr || 4 * dr < 3 * dg)
            return false;
        const int mx = r > g ? r : g;
        return 255 * (mx - b) >= seuil * mx;
    }
};

struct Pellicule
{
    int seuil;

    bool operator()(int r, int g, int b) const
    {
        const int mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
        const int mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
        return mx - mn <= EcartNeutre && gris(r, g, b) >= seuil;
    }
};

template<typename Regle>
int analyser(const char *photo, const char *sortie, QRgb teinte, Regle detecte)
{
    if (!sortie)
        return -1;
    const QString cheminSortie = QString::fromLocal8Bit(sortie);
    QImage image;
    if (!lirePhoto(photo, &image)) {
        QFile::remove(cheminSortie);
        return -1;
    }
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);

    qint64 zone = 0;
    qint64 trouves = 0;
    const int largeur = image.width();
    for (int y = 0; y < image.height(); ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const QRgb p = ligne[x] | 0xff000000u;
            const int r = qRed(p);
            const int g = qGreen(p);
            const int b = qBlue(p);
            if (gris(r, g, b) < GrisCheveu)
                continue;
            ++zone;
            if (detecte(r, g, b)) {
                ++trouves;
                ligne[x] = moyenne(p, teinte);
            }
        }
    }

    if (!image.save(cheminSortie, "BMP")) {
        QFile::remove(cheminSortie);
        return -1;
    }
    if (zone == 0)
        return 0;
    return int((trouves * 100 + zone / 2) / zone);
}

} // namespace

int Sebum(const char *photo, int seuil, const char *sortie)
{
    return analyser(photo, sortie, TeinteSebum, Brillance{qBound(0, seuil, 256)});
}

int Squame(const char *photo, int seuil, const char *sortie)
{
    return analyser(photo, sortie, TeintePellicules, Pellicule{seuil});
}
