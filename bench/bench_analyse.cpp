// Accuracy and time of Sebum and Squame on synthetic close-up scalp photos
// with known truth (every family of the accuracy test, several coverages),
// next to ImageMagick's threshold-and-count on the same files (when
// /usr/bin/convert exists): saturation at or above the sebum threshold,
// grey level at or above the dandruff threshold. Times are medians of one
// call per scene, on one core.

#include "platform/analyse.h"
#include "consultation/grades.h"
#include "tests/common/scalpsynth.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int SeuilSebum = 90;
const int SeuilPellicules = 128;
const char *const Convert = "/usr/bin/convert";
const double Niveaux[][2] = { { 0, 0 }, { 0.10, 0.45 }, { 0.32, 0.10 }, { 0.55, 0.28 }, { 0.85, 0.05 }, { 0.04, 0.65 } };

double mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Time in ms of one run.
double chrono(const std::function<void()> &travail)
{
    QElapsedTimer c;
    c.start();
    travail();
    return c.nsecsElapsed() / 1e6;
}

// convert's printed mean as a percentage, -1 on failure.
int magick(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1")); // one core, as the analysis
    p.setProcessEnvironment(env);
    p.start(QString::fromLatin1(Convert), arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    bool ok = false;
    const double m = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? int(std::lround(m * 100)) : -1;
}

struct Methode
{
    const char *nom;
    std::function<int(const QString &)> sebum, squame;
    double erreurSebum = 0, erreurSquame = 0;
    int justes = 0, comptes = 0, mesures = 0;
    std::vector<double> ms;
};

bool loinDesBornes(double v, double b1, double b2)
{
    return std::fabs(v - b1) >= 4 && std::fabs(v - b2) >= 4;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 1;
    const QString sortie = QDir(dossier.path()).filePath("sortie.bmp");
    const QByteArray s = QFile::encodeName(sortie);

    std::vector<Methode> methodes;
    methodes.push_back({ "Sebum / Squame",
                         [&](const QString &e) { return Sebum(QFile::encodeName(e).constData(), SeuilSebum, s.constData()); },
                         [&](const QString &e) {
                             return Squame(QFile::encodeName(e).constData(), SeuilPellicules, s.constData());
                         } });
    if (QFile::exists(QString::fromLatin1(Convert))) {
        const QString seuilS = QString::number(SeuilSebum * 100.0 / 255.0, 'f', 2) + '%';
        const QString seuilP = QString::number(SeuilPellicules * 100.0 / 255.0, 'f', 2) + '%';
        methodes.push_back({ "convert threshold + count",
                             [=](const QString &e) {
                                 return magick({ e, "-colorspace", "HSL", "-channel", "G", "-separate", "+channel",
                                                 "-threshold", seuilS, "-format", "%[fx:mean]", "info:" });
                             },
                             [=](const QString &e) {
                                 return magick({ e, "-colorspace", "Gray", "-threshold", seuilP, "-format",
                                                 "%[fx:mean]", "info:" });
                             } });
    }

    struct Scene
    {
        QString fichier;
        double sebum, squame;
    };
    std::vector<Scene> scenes;
    for (size_t f = 0; f < famillesCuir().size(); ++f) {
        for (int n = 0; n < int(std::size(Niveaux)); ++n) {
            const SceneCuir scene = genererScene(famillesCuir()[f], Niveaux[n][0], Niveaux[n][1], quint32(7000 + f * 10 + n));
            const QString entree = QDir(dossier.path()).filePath(QStringLiteral("scene%1.bmp").arg(scenes.size()));
            if (!scene.image.save(entree, "BMP"))
                return 1;
            scenes.push_back({ entree, scene.sebum, scene.squame });
        }
    }

    // each method over all the scenes in turn, so that one does not slow the other
    std::vector<double> lectureEcriture;
    for (const Scene &scene : scenes)
        lectureEcriture.push_back(chrono([&] { QImage(scene.fichier).save(sortie, "BMP"); }));
    methodes.front().sebum(scenes.front().fichier); // warms the buffers and the image plugins
    for (Methode &m : methodes) {
        for (const Scene &scene : scenes) {
            int rs = 0, rp = 0;
            m.ms.push_back(chrono([&] { rs = m.sebum(scene.fichier); }));
            m.ms.push_back(chrono([&] { rp = m.squame(scene.fichier); }));
            m.erreurSebum += std::fabs(rs - scene.sebum);
            m.erreurSquame += std::fabs(rp - scene.squame);
            ++m.mesures;
            if (loinDesBornes(scene.sebum, 20.5, 70.5)) {
                ++m.comptes;
                m.justes += niveauSebum(rs).note == niveauSebum(int(std::lround(scene.sebum))).note;
            }
            if (loinDesBornes(scene.squame, 33.5, 50.5)) {
                ++m.comptes;
                m.justes += niveauPellicules(rp).note == niveauPellicules(int(std::lround(scene.squame))).note;
            }
        }
    }

    std::printf("%zu synthetic 640 x 480 scenes (%zu families), thresholds %d and %d\n\n", scenes.size(),
                famillesCuir().size(), SeuilSebum, SeuilPellicules);
    std::printf("%-28s %12s %14s %14s %16s\n", "method", "sebum error", "dandruff error", "grades right",
                "ms per call");
    for (const Methode &m : methodes)
        std::printf("%-28s %10.2f pt %12.2f pt %9d / %-4d %13.2f\n", m.nom, m.erreurSebum / m.mesures,
                    m.erreurSquame / m.mesures, m.justes, m.comptes, mediane(m.ms));
    std::printf("%-28s %10s    %12s    %13s %13.2f\n", "Qt read + BMP write only", "", "", "", mediane(lectureEcriture));
    if (methodes.size() == 1)
        std::printf("\n%s not found: ImageMagick not run\n", Convert);

    // a larger still, time only
    const SceneCuir grande = genererScene(famillesCuir().front(), 0.3, 0.1, 1, QSize(1280, 1024));
    const QString entree = QDir(dossier.path()).filePath("grande.bmp");
    if (!grande.image.save(entree, "BMP"))
        return 1;
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i)
        ms.push_back(chrono([&] { methodes.front().sebum(entree); }));
    std::printf("\n1280 x 1024 still: Sebum %.2f ms (median of 7)\n", mediane(ms));
    return 0;
}
