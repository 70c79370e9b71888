// Accuracy and time of Sebum and Squame on synthetic close-up scalp photos
// with known truth (every family of the accuracy test, several coverages),
// next to ImageMagick's threshold-and-count on the same files (when
// /usr/bin/convert exists): saturation at or above the sebum threshold,
// grey level at or above the dandruff threshold. Times are medians of one
// call per scene, on one core, in the photo screen's order: Sebum first on a
// photo not analysed before, then Squame on the same photo, which reuses the
// analysis Sebum made.
//
// `bench_analyse --nu [n]` prints the accuracy on bare and nearly bare
// scalps from tuning seeds.
//
// `bench_analyse --empreinte [n]` times nothing: it prints, for the first n
// scenes (all by default) and a few odd sizes, the results of both entry
// points at several thresholds and a digest of each result image, then one
// digest of everything, to check that a change leaves the results as they
// were.

#include "platform/analyse.h"
#include "platform/lecturephoto.h"
#include "consultation/grades.h"
#include "platform/scalpsynth.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int SeuilSebum = 90;
const int SeuilPellicules = 128;
const char *const Convert = "/usr/bin/convert";
const int ScenesAleatoires = 120;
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

bool loinDesBornes(double v, double b1, double b2)
{
    return std::fabs(v - b1) >= 4 && std::fabs(v - b2) >= 4;
}

struct Scene
{
    QString fichier;
    QString famille;
    quint32 graine;
    double sebum, squame;
};

// `n` scenes made by `faire(i, scene)` (which sets the seed and family of
// the scene it returns), written as BMP files into `dossier` with their
// truth. Made on up to 4 threads; empty when a file cannot be written.
std::vector<Scene> ecrireScenes(int n, const QString &dossier, const std::function<SceneCuir(int, Scene &)> &faire)
{
    std::vector<Scene> scenes { size_t(n) };
    std::atomic<int> suivant { 0 }, fautes { 0 };
    std::vector<std::thread> fils;
    for (int t = 0; t < 4; ++t)
        fils.emplace_back([&] {
            for (int i; (i = suivant++) < n;) {
                Scene &sc = scenes[size_t(i)];
                const SceneCuir scene = faire(i, sc);
                sc.fichier = QDir(dossier).filePath(QStringLiteral("scene%1.bmp").arg(sc.graine));
                sc.sebum = scene.sebum;
                sc.squame = scene.squame;
                fautes += !scene.image.save(sc.fichier, "BMP");
            }
        });
    for (std::thread &f : fils)
        f.join();
    return fautes ? std::vector<Scene>() : scenes;
}

// The scenes of one seed range: `aleatoires` random scenes, then every named
// family at each coverage.
std::vector<Scene> preparer(quint32 base, int aleatoires, const QString &dossier)
{
    const int n = aleatoires + int(famillesCuir().size() * std::size(Niveaux));
    return ecrireScenes(n, dossier, [&](int i, Scene &sc) {
        if (i < aleatoires) {
            FamilleCuir f;
            sc.graine = base + quint32(i);
            const SceneCuir scene = sceneAleatoire(sc.graine, QSize(640, 480), &f);
            sc.famille = QStringLiteral("random: ") + f.nom;
            return scene;
        }
        const int f = (i - aleatoires) / int(std::size(Niveaux)), c = (i - aleatoires) % int(std::size(Niveaux));
        sc.graine = base + 100000 + quint32(f * 10 + c);
        sc.famille = famillesCuir()[size_t(f)].nom;
        return genererScene(famillesCuir()[size_t(f)], Niveaux[c][0], Niveaux[c][1], sc.graine);
    });
}

// Bare and nearly bare scalps from tuning seeds at `base` and up: every named
// family at film and flakes 0 / 0, 0.04 / 0 and 0 / 0.05 with `graines` seeds
// each, then 40 * `graines` random families with neither.
std::vector<Scene> preparerNus(quint32 base, int graines, const QString &dossier)
{
    const double nus[][2] = { { 0, 0 }, { 0.04, 0 }, { 0, 0.05 } };
    const int nommees = int(famillesCuir().size() * std::size(nus)) * graines;
    return ecrireScenes(nommees + 40 * graines, dossier, [&](int i, Scene &sc) {
        sc.graine = base + quint32(i);
        if (i < nommees) {
            const int f = i / int(std::size(nus)) / graines, c = i % int(std::size(nus));
            sc.famille = famillesCuir()[size_t(f)].nom;
            return genererScene(famillesCuir()[size_t(f)], nus[c][0], nus[c][1], sc.graine);
        }
        const FamilleCuir f = familleAleatoire(sc.graine);
        sc.famille = QStringLiteral("random: ") + f.nom;
        return genererScene(f, 0, 0, sc.graine);
    });
}

// Accuracy over `scenes`, per family and scene by scene: the tuning aid
// (`--reglage`) and the held-out report (`--reserve`). Result images of the
// worst scenes go to `garder` when given.
int precision(const std::vector<Scene> &scenes, const QString &sortie, const QString &garder)
{
    struct Ligne
    {
        const Scene *scene;
        int s, p;
        double pire;
    };
    std::vector<Ligne> lignes;
    struct Groupe
    {
        double erreur = 0, pire = 0;
        int mesures = 0;
    };
    std::map<QString, Groupe> groupes;
    int justes = 0, comptes = 0;
    double total = 0;
    const QByteArray so = QFile::encodeName(sortie);
    for (const Scene &sc : scenes) {
        const QByteArray e = QFile::encodeName(sc.fichier);
        const int s = Sebum(e.constData(), SeuilSebum, so.constData());
        if (!garder.isEmpty())
            QFile::copy(sortie, QDir(garder).filePath(QStringLiteral("%1-sebum.bmp").arg(sc.graine)));
        const int p = Squame(e.constData(), SeuilPellicules, so.constData());
        if (!garder.isEmpty())
            QFile::copy(sortie, QDir(garder).filePath(QStringLiteral("%1-squame.bmp").arg(sc.graine)));
        const double es = std::fabs(s - sc.sebum), ep = std::fabs(p - sc.squame);
        lignes.push_back({ &sc, s, p, std::max(es, ep) });
        total += es + ep;
        QString cle = sc.famille;
        if (cle.startsWith(QLatin1String("random: ")))
            cle = QStringLiteral("random: ") + cle.mid(8).section(QLatin1String(", "), 0, 0);
        for (const QString &k : { cle, sc.famille.startsWith(QLatin1String("random: ")) ? QStringLiteral("random: ") + sc.famille.section(QLatin1String(", "), 1) : QString() }) {
            if (k.isEmpty())
                continue;
            Groupe &g = groupes[k];
            g.erreur += es + ep;
            g.mesures += 2;
            g.pire = std::max(g.pire, std::max(es, ep));
        }
        if (loinDesBornes(sc.sebum, 20.5, 70.5)) {
            ++comptes;
            justes += niveauSebum(s).note == niveauSebum(int(std::lround(sc.sebum))).note;
        }
        if (loinDesBornes(sc.squame, 33.5, 50.5)) {
            ++comptes;
            justes += niveauPellicules(p).note == niveauPellicules(int(std::lround(sc.squame))).note;
        }
    }
    std::sort(lignes.begin(), lignes.end(), [](const Ligne &a, const Ligne &b) { return a.pire > b.pire; });
    for (const Ligne &l : lignes)
        std::printf("%7u  sebum %3d / %5.1f  dandruff %3d / %5.1f  worst %5.1f  %s\n", l.scene->graine, l.s,
                    l.scene->sebum, l.p, l.scene->squame, l.pire, qPrintable(l.scene->famille));
    std::printf("\n");
    for (const auto &g : groupes)
        std::printf("%-58s %5.2f pt  worst %5.1f pt  (%d scenes)\n", qPrintable(g.first), g.second.erreur / g.second.mesures,
                    g.second.pire, g.second.mesures / 2);
    std::printf("\n%zu scenes: mean error %.2f pt, worst %.1f pt (seed %u), grades right %d of %d\n", scenes.size(),
                total / (2 * scenes.size()), lignes.empty() ? 0.0 : lignes.front().pire,
                lignes.empty() ? 0u : lignes.front().scene->graine, justes, comptes);
    return 0;
}

struct Methode
{
    const char *nom;
    std::function<int(const QString &)> sebum, squame;
    double erreurSebum = 0, erreurSquame = 0;
    int justes = 0, comptes = 0, mesures = 0;
    std::vector<double> premier, second, paire; // first call, second call, both
};

// Results and result images of both entry points at several thresholds, for
// each photo; returns 0 when every call ran.
int empreinte(const QStringList &photos, const QString &sortie)
{
    const int seuils[][2] = { { SeuilSebum, SeuilPellicules }, { 30, 60 }, { 180, 250 }, { 1, 1000 } };
    const QByteArray s = QFile::encodeName(sortie);
    QCryptographicHash tout(QCryptographicHash::Sha256);
    for (const QString &photo : photos) {
        const QByteArray p = QFile::encodeName(photo);
        QByteArray ligne = QFileInfo(photo).fileName().toUtf8();
        for (const auto &seuil : seuils) {
            for (int squame = 0; squame < 2; ++squame) {
                const int r = squame ? Squame(p.constData(), seuil[1], s.constData())
                                     : Sebum(p.constData(), seuil[0], s.constData());
                QFile f(sortie);
                const QByteArray image = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                ligne += ' ' + QByteArray::number(r) + ':'
                    + QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex().left(8);
            }
        }
        std::printf("%s\n", ligne.constData());
        tout.addData(ligne);
    }
    std::printf("all: %s\n", tout.result().toHex().constData());
    return 0;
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

    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("--nu")) {
        const int n = arguments.size() > 2 ? arguments.at(2).toInt() : 4;
        const std::vector<Scene> scenes = preparerNus(GraineReglage + 300000, n, dossier.path());
        return scenes.empty() ? 1 : precision(scenes, sortie, arguments.value(3));
    }
    if (mode == QLatin1String("--reglage") || mode == QLatin1String("--reserve")) {
        const int n = arguments.size() > 2 ? arguments.at(2).toInt() : 300;
        const std::vector<Scene> scenes =
            preparer(mode == QLatin1String("--reglage") ? GraineReglage : GraineReserve, n, dossier.path());
        return scenes.empty() ? 1 : precision(scenes, sortie, arguments.value(3));
    }

    // the held-out scenes
    const std::vector<Scene> scenes = preparer(GraineReserve, ScenesAleatoires, dossier.path());
    if (scenes.empty())
        return 1;
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--empreinte")) {
        const int n = arguments.size() > 2 ? std::clamp(arguments.at(2).toInt(), 0, int(scenes.size())) : int(scenes.size());
        QStringList photos;
        for (int i = 0; i < n; ++i)
            photos << scenes[size_t(i)].fichier;
        // odd sizes: cells cut at the edges, fewer samples than cells, one pixel
        const QSize tailles[] = { QSize(1280, 1024), QSize(333, 97), QSize(37, 29), QSize(7, 3), QSize(1, 1) };
        for (const QSize &t : tailles) {
            const SceneCuir scene = genererScene(famillesCuir()[size_t(t.width()) % famillesCuir().size()], 0.3, 0.2, 11, t);
            photos << QDir(dossier.path()).filePath(QStringLiteral("taille%1x%2.bmp").arg(t.width()).arg(t.height()));
            if (!scene.image.save(photos.back(), "BMP"))
                return 1;
        }
        return empreinte(photos, sortie);
    }

    // each method over all the scenes in turn, so that one does not slow the other
    std::vector<double> lectureEcriture, lectureEcritureAnalyse;
    for (const Scene &scene : scenes) {
        lectureEcriture.push_back(chrono([&] { QImage(scene.fichier).save(sortie, "BMP"); }));
        // the analysis's own reader and writer
        const QByteArray e = QFile::encodeName(scene.fichier);
        lectureEcritureAnalyse.push_back(chrono([&] {
            QImage image;
            if (lirePhoto(e.constData(), &image))
                ecrireBmp24(image, sortie);
        }));
    }
    // warms the buffers and the image plugins (on the last scene: the first
    // one is then not the photo analysed last)
    methodes.front().sebum(scenes.back().fichier);
    for (Methode &m : methodes) {
        for (const Scene &scene : scenes) {
            int rs = 0, rp = 0;
            m.premier.push_back(chrono([&] { rs = m.sebum(scene.fichier); }));
            m.second.push_back(chrono([&] { rp = m.squame(scene.fichier); }));
            m.paire.push_back(m.premier.back() + m.second.back());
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

    std::printf("%zu held-out synthetic 640 x 480 scenes (%d random, %zu named families), thresholds %d and %d\n\n",
                scenes.size(), ScenesAleatoires, famillesCuir().size(), SeuilSebum, SeuilPellicules);
    std::printf("%-28s %12s %14s %14s %11s %11s %11s\n", "method", "sebum error", "dandruff error", "grades right",
                "ms Sebum", "ms Squame", "ms per call");
    for (const Methode &m : methodes)
        std::printf("%-28s %10.2f pt %12.2f pt %9d / %-4d %11.2f %11.2f %11.2f\n", m.nom, m.erreurSebum / m.mesures,
                    m.erreurSquame / m.mesures, m.justes, m.comptes, mediane(m.premier), mediane(m.second),
                    mediane(m.paire) / 2);
    std::printf("%-28s %10s    %12s    %13s %11.2f\n", "Qt read + BMP write only", "", "", "", mediane(lectureEcriture));
    std::printf("%-28s %10s    %12s    %13s %11.2f\n", "the analysis's read + write", "", "", "",
                mediane(lectureEcritureAnalyse));
    std::printf("\nms Sebum: first call on a photo; ms Squame: then on the same photo; per call: median of\n"
                "the pair's time, halved\n");
    if (methodes.size() == 1)
        std::printf("\n%s not found: ImageMagick not run\n", Convert);

    // larger stills, time only, two in turn so that each Sebum is a first call
    QString grandes[2];
    for (int g = 0; g < 2; ++g) {
        grandes[g] = QDir(dossier.path()).filePath(QStringLiteral("grande%1.bmp").arg(g));
        if (!genererScene(famillesCuir()[size_t(g)], 0.3, 0.1, 1, QSize(1280, 1024)).image.save(grandes[g], "BMP"))
            return 1;
    }
    std::vector<double> premier, second;
    for (int i = 0; i < 8; ++i) {
        premier.push_back(chrono([&] { methodes.front().sebum(grandes[i % 2]); }));
        second.push_back(chrono([&] { methodes.front().squame(grandes[i % 2]); }));
    }
    std::printf("\n1280 x 1024 still: Sebum %.2f ms, then Squame %.2f ms (medians of 8)\n", mediane(premier),
                mediane(second));
    return 0;
}
