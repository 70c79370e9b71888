// Times one camera frame at 640 x 480 decoded and handed to the live
// picture: Motion-JPEG (as a UVC camera sends it, without Huffman tables)
// and YUYV, next to Qt's own JPEG decoder on the same frame. Prints medians
// in ms. Runs on the offscreen platform unless QT_QPA_PLATFORM says else.

#include "platform/cameraapercu.h"
#include "platform/cameradecodage.h"
#include "platform/camerareserve.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Must stay even, because enYuyv reads pixels two at a time.
const int Largeur = 640;
const int Hauteur = 480;
const int Fois = 300;

// Skin with noise and dark strands: compresses like a scalp close-up.
QImage scene()
{
    // A fixed seed gives the same frame at each run, so timings can be compared.
    QRandomGenerator alea(20170304);
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    for (int y = 0; y < Hauteur; ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Largeur; ++x) {
            // n runs from -15 to 15 and shifts the three channels alike, so the noise changes
            // brightness more than hue. Red, for example, stays within 190 to 220.
            const int n = int(alea.bounded(31)) - 15;
            ligne[x] = qRgb(qBound(0, 205 + n, 255), qBound(0, 160 + n, 255), qBound(0, 140 + n, 255));
        }
    }
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 120; ++i) {
        peintre.setPen(QPen(QColor(50, 35, 25), 2 + alea.bounded(3)));
        const QPointF a(alea.bounded(Largeur), alea.bounded(Hauteur));
        // Each strand moves by -100 to 99 pixels on both axes; the part that leaves the image is
        // clipped.
        peintre.drawLine(a, a + QPointF(alea.bounded(200) - 100, alea.bounded(200) - 100));
    }
    return image;
}

QByteArray enJpeg(const QImage &image, int qualite)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(qualite);
    ecrivain.write(image);
    return octets;
}

// The frame without its Huffman tables, as UVC cameras send it.
QByteArray sansTables(const QByteArray &jpeg)
{
    // Keeps the two-byte start-of-image marker, which has no length field; the walk over the
    // segments starts just after it.
    QByteArray sortie = jpeg.left(2);
    int i = 2;
    while (i + 4 <= jpeg.size()) {
        const uchar marqueur = uchar(jpeg.at(i + 1));
        // The big-endian length counts its own two bytes but not the marker's two, hence 2 +
        // longueur below. Length bytes 00 10 mean 16, so the next segment starts 18 bytes further
        // on.
        const int longueur = (uchar(jpeg.at(i + 2)) << 8) | uchar(jpeg.at(i + 3));
        // Start of scan: compressed data follows its header and can't be walked by segment
        // lengths, so the rest is copied whole.
        if (marqueur == 0xDA)
            return sortie + jpeg.mid(i);
        // 0xC4 marks a Huffman table segment, the only kind dropped.
        if (marqueur != 0xC4)
            sortie += jpeg.mid(i, 2 + longueur);
        i += 2 + longueur;
    }
    // Reached when no scan was found: the input comes back unchanged, tables included.
    return jpeg;
}

// Packs each pair of pixels into four bytes, Y U Y V, so a 640 x 480 frame takes 614,400 bytes.
// Both pixels share the colour of the left one; the right one adds only its luma.
QByteArray enYuyv(const QImage &image)
{
    QByteArray octets(Largeur * Hauteur * 2, Qt::Uninitialized);
    uchar *o = reinterpret_cast<uchar *>(octets.data());
    for (int y = 0; y < Hauteur; ++y) {
        const QRgb *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < Largeur; x += 2) {
            // Video-range luma: black gives 16, and white gives 16 + 56228 / 256 = 235. The colour
            // weights below sum to zero, so a grey pixel gets 128 for both U and V.
            auto luma = [](QRgb c) { return uchar(16 + (66 * qRed(c) + 129 * qGreen(c) + 25 * qBlue(c) + 128) / 256); };
            const QRgb c = ligne[x];
            *o++ = luma(c);
            *o++ = uchar(128 + (-38 * qRed(c) - 74 * qGreen(c) + 112 * qBlue(c) + 128) / 256);
            *o++ = luma(ligne[x + 1]);
            *o++ = uchar(128 + (112 * qRed(c) - 94 * qGreen(c) - 18 * qBlue(c) + 128) / 256);
        }
    }
    return octets;
}

// Sorts its own copy and needs at least one value. With an even count it takes the upper middle
// one: index 150 of 300.
double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median and worst of Fois runs, in ms.
std::pair<double, double> mesurer(const std::function<bool()> &etape)
{
    std::vector<double> mesures;
    for (int i = 0; i < Fois; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        // A step reports failure by returning false. The series then stops at once, and the -1
        // pair is printed as its row.
        if (!etape()) {
            std::printf("step failed\n");
            return { -1, -1 };
        }
        // The clock is read before the vector grows, so storing the result isn't timed.
        mesures.push_back(chrono.nsecsElapsed() / 1e6);
    }
    return { mediane(mesures), *std::max_element(mesures.begin(), mesures.end()) };
}

void afficher(const char *etape, const std::pair<double, double> &ms)
{
    std::printf("%-58s %8.2f %8.2f\n", etape, ms.first, ms.second);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which chooses its platform plugin while it is
    // constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QImage image = scene();
    const QByteArray yuyv = enYuyv(image);
    // The same widget and reserve serve all the steps below, so each run starts with the picture
    // left by the one before.
    ApercuCamera apercu;
    apercu.resize(Largeur, Hauteur);
    ReserveCliches reserve;
    QImage rendu(Largeur, Hauteur, QImage::Format_RGB32);

    std::printf("%d runs each, frame %d x %d\n\n", Fois, Largeur, Hauteur);
    std::printf("%-58s %8s %8s\n", "step", "median", "worst");
    for (int qualite : { 75, 90 }) {
        const QByteArray mjpeg = sansTables(enJpeg(image, qualite));
        // Points into mjpeg without copying, so it is valid only within this pass of the loop.
        const auto *donnees = reinterpret_cast<const unsigned char *>(mjpeg.constData());
        std::printf("\nMotion-JPEG quality %d, %d bytes\n", qualite, mjpeg.size());
        afficher("decoderMjpeg", mesurer([&]() { return !decoderMjpeg(donnees, size_t(mjpeg.size())).isNull(); }));
        // Gets the same bytes as decoderMjpeg, with the Huffman tables already removed.
        afficher("Qt's JPEG decoder (QImage::fromData)",
                 mesurer([&]() { return !QImage::fromData(mjpeg, "JPEG").isNull(); }));
        afficher("decoderMjpeg + kept + handed to the live picture", mesurer([&]() {
                     const QImage trame = decoderMjpeg(donnees, size_t(mjpeg.size()));
                     reserve.deposerImage(trame);
                     apercu.afficherImage(reserve.derniereImage());
                     return !apercu.image().isNull();
                 }));
        afficher("same, and the live picture painted", mesurer([&]() {
                     const QImage trame = decoderMjpeg(donnees, size_t(mjpeg.size()));
                     reserve.deposerImage(trame);
                     apercu.afficherImage(reserve.derniereImage());
                     // Paints the widget straight into rendu, without a visible window, so the
                     // painting is done before the clock is read.
                     apercu.render(&rendu);
                     return !apercu.image().isNull();
                 }));
    }
    std::printf("\nYUYV, %d bytes\n", yuyv.size());
    const auto *octets = reinterpret_cast<const unsigned char *>(yuyv.constData());
    afficher("decoderYuyv", mesurer([&]() {
                 return !decoderYuyv(octets, size_t(yuyv.size()), Largeur, Hauteur).isNull();
             }));
    // Compared with the row above, the extra time is the cost of keeping the frame and handing it
    // over; painting is not included.
    afficher("decoderYuyv + kept + handed to the live picture", mesurer([&]() {
                 reserve.deposerImage(decoderYuyv(octets, size_t(yuyv.size()), Largeur, Hauteur));
                 apercu.afficherImage(reserve.derniereImage());
                 return !apercu.image().isNull();
             }));
    return 0;
}
