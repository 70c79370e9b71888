// Times Sebum and Squame on generated scalp stills, next to a plain Qt
// load-and-save of the same file and to ImageMagick doing a comparable
// threshold-and-count (when /usr/bin/convert exists). Prints medians in ms.

#include "platform/analyse.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int SeuilSebum = 90;
const int SeuilPellicules = 128;
const char *const Convert = "/usr/bin/convert";

int borne(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Skin with noise, dark hair strands, yellow sheen patches and white flakes.
QImage still(int largeur, int hauteur)
{
    QRandomGenerator alea(20170304);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const int n = int(alea.bounded(31)) - 15;
            ligne[x] = qRgb(borne(222 + n), borne(170 + n), borne(148 + n));
        }
    }
    auto disque = [&](int cx, int cy, int rayon, auto couleur) {
        for (int y = std::max(0, cy - rayon); y < std::min(hauteur, cy + rayon + 1); ++y)
            for (int x = std::max(0, cx - rayon); x < std::min(largeur, cx + rayon + 1); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= rayon * rayon)
                    image.setPixel(x, y, couleur());
    };
    const int echelle = largeur / 320;
    for (int i = 0; i < 40 * echelle; ++i) { // sheen
        disque(int(alea.bounded(largeur)), int(alea.bounded(hauteur)), 4 + int(alea.bounded(12)) * echelle, [&] {
            const int n = int(alea.bounded(21)) - 10;
            return qRgb(borne(232 + n), borne(204 + n), borne(92 + n));
        });
    }
    for (int i = 0; i < 300 * echelle * echelle; ++i) { // flakes
        disque(int(alea.bounded(largeur)), int(alea.bounded(hauteur)), 1 + int(alea.bounded(3)) * echelle, [&] {
            const int v = 200 + int(alea.bounded(50));
            return qRgb(v, v, v - 4);
        });
    }
    for (int i = 0; i < 60 * echelle; ++i) { // hair: random walks
        double x = alea.bounded(largeur), y = alea.bounded(hauteur);
        double dx = alea.bounded(2.0) - 1.0, dy = alea.bounded(2.0) - 1.0;
        for (int pas = 0; pas < 400 * echelle; ++pas) {
            dx += alea.bounded(0.2) - 0.1;
            dy += alea.bounded(0.2) - 0.1;
            x += dx * 0.7;
            y += dy * 0.7;
            disque(int(x), int(y), echelle, [] { return qRgb(38, 28, 22); });
        }
    }
    return image;
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Median in ms of `fois` runs; the first, warming, run is not counted.
double chronometrer(int fois, const std::function<void()> &travail)
{
    travail();
    std::vector<double> mesures;
    QElapsedTimer chrono;
    for (int i = 0; i < fois; ++i) {
        chrono.start();
        travail();
        mesures.push_back(chrono.nsecsElapsed() / 1e6);
    }
    return mediane(mesures);
}

// Runs convert and returns its output (the mean), empty on failure.
QString magick(const QStringList &arguments)
{
    QProcess p;
    p.start(QString::fromLatin1(Convert), arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 1;
    const bool avecMagick = QFile::exists(QString::fromLatin1(Convert));
    const int fois = 21;
    const int foisMagick = 7;

    std::printf("median of %d runs (ImageMagick: %d), ms; thresholds %d and %d\n\n", fois, foisMagick,
                SeuilSebum, SeuilPellicules);
    std::printf("%-10s %-28s %9s  %s\n", "still", "operation", "ms", "result");

    for (const QSize taille : {QSize(640, 480), QSize(1280, 1024)}) {
        const QString nom = QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height());
        const QString entree = QDir(dossier.path()).filePath(nom + ".bmp");
        const QString sortie = QDir(dossier.path()).filePath(nom + "_out.bmp");
        if (!still(taille.width(), taille.height()).save(entree, "BMP"))
            return 1;
        const QByteArray e = QFile::encodeName(entree);
        const QByteArray s = QFile::encodeName(sortie);
        const QByteArray ligneNom = nom.toLatin1();

        auto ligne = [&](const char *operation, double ms, const QString &resultat) {
            std::printf("%-10s %-28s %9.2f  %s\n", ligneNom.constData(), operation, ms,
                        qPrintable(resultat));
        };

        int resultat = 0;
        double ms = chronometrer(fois, [&] { resultat = Sebum(e.constData(), SeuilSebum, s.constData()); });
        ligne("Sebum", ms, QStringLiteral("%1 %").arg(resultat));
        ms = chronometrer(fois, [&] { resultat = Squame(e.constData(), SeuilPellicules, s.constData()); });
        ligne("Squame", ms, QStringLiteral("%1 %").arg(resultat));
        ms = chronometrer(fois, [&] {
            QImage i(entree);
            i.save(sortie, "BMP");
        });
        ligne("Qt load + BMP save only", ms, QString());

        if (!avecMagick)
            continue;
        const QString seuilS = QString::number(SeuilSebum * 100.0 / 255.0, 'f', 2) + '%';
        const QString seuilP = QString::number(SeuilPellicules * 100.0 / 255.0, 'f', 2) + '%';
        QString moyenne;
        auto resultatMagick = [&] {
            return moyenne.isEmpty() ? QStringLiteral("failed") : QStringLiteral("mean %1").arg(moyenne);
        };
        ms = chronometrer(foisMagick, [&] {
            moyenne = magick({entree, "-colorspace", "HSL", "-channel", "G", "-separate", "+channel",
                              "-threshold", seuilS, "-format", "%[fx:mean]", "info:"});
        });
        ligne("convert HSL sat >= thr", ms, resultatMagick());
        ms = chronometrer(foisMagick, [&] {
            moyenne = magick({entree, "-colorspace", "Gray", "-threshold", seuilP, "-format",
                              "%[fx:mean]", "info:"});
        });
        ligne("convert gray >= thr", ms, resultatMagick());
    }
    if (!avecMagick)
        std::printf("\n%s not found: ImageMagick not timed\n", Convert);
    return 0;
}
