// VLM_TEST_CORE: links the core library alone.

#include "platform/analyse.h"
#include "platform/lecturephoto.h"
#include "tests/common/environnementtest.h"
#include "consultation/grades.h"
#include "platform/scalpsynth.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

const char *const Photo = "./Photo_Analyse/photo1.bmp";
const QRgb Peau = qRgb(224, 172, 150);
const QRgb Cheveu = qRgb(40, 30, 25);
const QColor Film(236, 205, 112);
const QColor Flocon(246, 244, 238);

// Shares of the photo the conditions cover in the scenes of each family:
// film, flakes.
const double Niveaux[][2] = { { 0, 0 }, { 0.10, 0.45 }, { 0.32, 0.10 }, { 0.55, 0.28 }, { 0.85, 0.05 }, { 0.04, 0.65 } };

const int ScenesAleatoires = 60;
#ifdef __SANITIZE_ADDRESS__
const int Echantillon = 5; // one scene in 5 under the sanitizers
#else
const int Echantillon = 1;
#endif

// Skin of one tone with a little sensor noise, `largeur` x `hauteur`.
QImage peau(int largeur = 200, int hauteur = 160, QRgb ton = Peau, quint32 graine = 7)
{
    QRandomGenerator alea(graine);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const int n = int(alea.bounded(7)) - 3;
            image.setPixel(x, y, qRgb(qBound(0, qRed(ton) + n, 255), qBound(0, qGreen(ton) + n, 255),
                                      qBound(0, qBlue(ton) + n, 255)));
        }
    return image;
}

// `couleur` laid over `zone` of the image at `opacite`.
QImage poser(QImage image, const QRect &zone, const QColor &couleur, double opacite)
{
    QPainter p(&image);
    p.setOpacity(opacite);
    p.fillRect(zone, couleur);
    return image;
}

// Thin strands across the image, `largeur` pixels wide.
QImage brins(QImage image, const QColor &couleur, int largeur = 4)
{
    QPainter p(&image);
    p.setPen(QPen(couleur, largeur));
    for (int x = -image.height(); x < image.width(); x += 23)
        p.drawLine(x, 0, x + image.height() / 2, image.height());
    return image;
}

QImage balance(QImage image, double rouge, double bleu)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            image.setPixel(x, y, qRgb(qBound(0, int(qRed(c) * rouge), 255), qGreen(c),
                                      qBound(0, int(qBlue(c) * bleu), 255)));
        }
    return image;
}

int analyser(const QString &analyse, int seuil, const char *sortie)
{
    return analyse == QLatin1String("Sebum") ? Sebum(Photo, seuil, sortie) : Squame(Photo, seuil, sortie);
}

const char *sortieDe(const QString &analyse)
{
    return analyse == QLatin1String("Sebum") ? "./Photo_Analyse/sebumtmp.bmp" : "./Photo_Analyse/pelliculetmp.bmp";
}

struct Bilan
{
    double erreurs = 0;
    int mesures = 0;
    int scenes = 0;
    int loin = 0; // scenes more than 15 points off
    double pire = 0;
    QString pireScene; // row and scene of the worst result
    int gradesJustes = 0;
    int gradesComptes = 0;
};

Bilan &bilan()
{
    static Bilan b;
    return b;
}

// Whether the grade of the measure matches the truth's, for a truth not
// within 4 points of a boundary; false for "not counted".
bool gradeCompte(double verite, const double bornes[2])
{
    return std::fabs(verite - bornes[0]) >= 4 && std::fabs(verite - bornes[1]) >= 4;
}

Bilan &reserveBilan()
{
    static Bilan b;
    return b;
}

// Sebum and dandruff of the scenes `scene(n)` of one row (n over the
// coverages of a named family, or 10 random scenes, one in `pas`) added
// into `b`; returns the row's mean error.
double mesurerScenes(Bilan &b, int famille, int pas, const std::function<SceneCuir(int)> &scene)
{
    EnvironnementTest env;
    if (!QDir().mkpath("Photo_Analyse"))
        return 100;
    const double bornesSebum[2] = { 20.5, 70.5 }, bornesPellicules[2] = { 33.5, 50.5 };
    double erreurs = 0;
    int mesures = 0;
    QStringList detail;
    const int n = famille < 0 ? 10 : int(std::size(Niveaux));
    for (int i = 0; i < n; i += std::max(1, pas)) {
        const SceneCuir sc = scene(i);
        if (!sc.image.save(Photo))
            return 100;
        const int s = Sebum(Photo, 90, "./Photo_Analyse/sebumtmp.bmp");
        const int p = Squame(Photo, 128, "./Photo_Analyse/pelliculetmp.bmp");
        detail << QString("sebum %1/%2 dandruff %3/%4").arg(s).arg(sc.sebum, 0, 'f', 1).arg(p).arg(sc.squame, 0, 'f', 1);
        erreurs += std::fabs(s - sc.sebum) + std::fabs(p - sc.squame);
        mesures += 2;
        const double pire = std::max(std::fabs(s - sc.sebum), std::fabs(p - sc.squame));
        ++b.scenes;
        b.loin += pire > 15;
        if (pire > b.pire) {
            b.pire = pire;
            b.pireScene = QString("%1, scene %2").arg(QTest::currentDataTag()).arg(i);
        }
        if (gradeCompte(sc.sebum, bornesSebum)) {
            ++b.gradesComptes;
            b.gradesJustes += niveauSebum(s).note == niveauSebum(int(std::lround(sc.sebum))).note;
        }
        if (gradeCompte(sc.squame, bornesPellicules)) {
            ++b.gradesComptes;
            b.gradesJustes += niveauPellicules(p).note == niveauPellicules(int(std::lround(sc.squame))).note;
        }
    }
    b.erreurs += erreurs;
    b.mesures += mesures;
    qInfo("%s: mean error %.2f points (%s)", QTest::currentDataTag(), erreurs / mesures, qPrintable(detail.join("; ")));
    return erreurs / mesures;
}

// The result file holds, byte for byte, what Qt's own bitmap writer gives
// for the picture it shows: header, padding and all, nothing left over from
// an earlier file.
void verifierOctetsBmp(const char *chemin)
{
    QFile fichier(QString::fromLatin1(chemin));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    const QImage image = QImage::fromData(octets, "BMP");
    QVERIFY(!image.isNull());
    QByteArray qt;
    QBuffer tampon(&qt);
    QVERIFY(tampon.open(QIODevice::WriteOnly));
    QVERIFY(image.convertToFormat(QImage::Format_RGB32).save(&tampon, "BMP"));
    QCOMPARE(octets.size(), qt.size());
    QVERIFY(octets == qt);
}

} // namespace

class TestAnalyse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    // Share of the visible scalp measured on simple scenes.
    void mesure_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("sebum");
        QTest::addColumn<int>("squame");
        QTest::addColumn<int>("ecart"); // allowed difference, in points
        const QRect quart(0, 0, 100, 80);
        QTest::newRow("bare skin") << peau() << 0 << 0 << 0;
        QTest::newRow("very pale bare skin") << peau(200, 160, qRgb(238, 214, 202)) << 0 << 0 << 0;
        QTest::newRow("dark bare skin") << peau(200, 160, qRgb(96, 64, 48)) << 0 << 0 << 0;
        QTest::newRow("all hair") << peau(200, 160, Cheveu) << 0 << 0 << 0;
        QTest::newRow("film on a quarter") << poser(peau(), quart, Film, 0.5) << 25 << 0 << 2;
        QTest::newRow("flakes on a quarter") << poser(peau(), quart, Flocon, 0.9) << 0 << 25 << 2;
        QTest::newRow("film on dark skin")
            << poser(peau(200, 160, qRgb(96, 64, 48)), quart, Film, 0.5) << 25 << 0 << 2;
        QTest::newRow("flakes on dark skin")
            << poser(peau(200, 160, qRgb(96, 64, 48)), quart, Flocon, 0.9) << 0 << 25 << 2;
        QTest::newRow("film over most of the skin")
            << poser(peau(), QRect(0, 0, 160, 160), Film, 0.5) << 80 << 0 << 3;
        QTest::newRow("film, warm light")
            << balance(poser(peau(), quart, Film, 0.5), 1.1, 0.87) << 25 << 0 << 3;
        QTest::newRow("flakes, cool light")
            << balance(poser(peau(), quart, Flocon, 0.9), 0.9, 1.12) << 0 << 25 << 3;
        QTest::newRow("flakes over most of the skin")
            << poser(peau(), QRect(0, 0, 160, 160), Flocon, 0.9) << 0 << 80 << 3;
        QTest::newRow("flakes over most of very pale skin")
            << poser(peau(200, 160, qRgb(238, 214, 202)), QRect(0, 0, 160, 160), Flocon, 0.9) << 0 << 80 << 3;
        QTest::newRow("film and flakes on very pale skin")
            << poser(poser(peau(200, 160, qRgb(238, 214, 202)), quart, Film, 0.5), QRect(100, 80, 100, 80), Flocon, 0.9)
            << 25 << 25 << 3;
        // tuning scenes that were misread
        const auto scene = [](quint32 graine) { return sceneAleatoire(GraineReglage + graine).image; };
        // pale skin near the film's yellow: a flake lying on the film is a
        // large film fraction too, and must still count as a flake
        const SceneCuir flocons = sceneAleatoire(GraineReglage + 710);
        QTest::newRow("flakes on film, pale yellowish skin")
            << flocons.image << qRound(flocons.sebum) << qRound(flocons.squame) << 5;
        // bare scalps with no film or flake edge to tell the skin: grey strands
        // are not the skin, and the brightest skin is not the flakes
        const auto famille = [](const char *nom) -> const FamilleCuir & {
            return *std::find_if(famillesCuir().begin(), famillesCuir().end(),
                                 [nom](const FamilleCuir &f) { return f.nom == QLatin1String(nom); });
        };
        // a random family at chosen coverages
        const auto tiree = [](quint32 graine, double film, double flocons) {
            return genererScene(familleAleatoire(GraineReglage + graine), film, flocons, GraineReglage + graine).image;
        };
        const auto nu = [&famille](const char *nom, quint32 graine) {
            return genererScene(famille(nom), 0, 0, GraineReglage + graine).image;
        };
        QTest::newRow("very pale bare scalp, grey hair") << nu("very pale skin, grey hair", 300021) << 0 << 0 << 5;
        QTest::newRow("very pale bare scalp, blond hair") << nu("very pale skin, blond hair", 300003) << 0 << 0 << 5;
        // a handful of edge votes on a bare scalp (blotches, strands) does not pick the skin
        QTest::newRow("pale bare scalp, red hair") << tiree(300401, 0, 0) << 0 << 0 << 5;
        // blotchy pale skin: its paler patches are neither flakes nor film,
        // whichever of its patches the few edge votes point at
        QTest::newRow("blotchy very pale bare scalp") << tiree(301069, 0, 0) << 0 << 0 << 5;
        QTest::newRow("blotchy very pale skin, few flakes") << scene(853) << 0 << 5 << 5;
        QTest::newRow("blotchy pale skin, film, few flakes") << scene(490) << 24 << 1 << 5;
        // red at the camera's top: the paler patches cannot show their fall
        // of red, and their edges vote for the redder patches as flakes' would
        QTest::newRow("blotchy very pale skin, red at the top, flakes") << scene(1546) << 0 << 32 << 5;
        QTest::newRow("blotchy pale skin, red at the top, flakes") << scene(5136) << 0 << 27 << 5;
        // flakes under a light taken too dim overshoot both moves: their blue,
        // rising on green as no film's yellow does, tells them from film
        QTest::newRow("flakes among dense film, dark skin, warm light") << scene(6293) << 62 << 32 << 10;
        // the paler patches are no brighter than the redder ones beside them,
        // where flakes are: they are neither the flakes' white nor dense flakes
        QTest::newRow("blotchy very pale skin, film, few flakes, red hair") << scene(3915) << 26 << 4 << 5;
        QTest::newRow("blotchy very pale skin, film, dense flakes, grey hair") << scene(1125) << 12 << 64 << 5;
        // nor when near the level of flakes taken from their thin fringes:
        // no redder across their edges with the redder patches, they are no flakes
        QTest::newRow("blotchy very pale skin, flakes, red hair") << scene(5840) << 12 << 40 << 5;
        // dense flakes whose white the camera's top and the corners' shade
        // split into several hues, none commoner alone than their fringes:
        // the fringes are not the skin
        QTest::newRow("very pale skin, dense flakes of several whites, grey hair") << scene(5777) << 22 << 63 << 5;
        QTest::newRow("very pale skin, dense flakes of several whites, overexposed") << scene(6442) << 30 << 50 << 7;
        // flakes on film taken for the skin of most cells are not counted
        // against those cells: the flakes found by their own hue still tell
        // such a cell from its neighbours showing the skin
        QTest::newRow("very pale skin, dense flakes on dense film, blond hair") << scene(3874) << 57 << 30 << 14;
        // the edge from a redder patch to a paler one moves towards white but
        // loses red, where a flake's does not: the redder patches are not the
        // skin under the flakes, the paler ones not flakes
        QTest::newRow("blotchy very pale skin, flakes, red hair") << scene(2002) << 0 << 30 << 5;
        QTest::newRow("blotchy very pale skin, flakes, white hair") << scene(7494) << 0 << 29 << 5;
        QTest::newRow("blotchy very pale skin, dense film, few flakes, red hair") << scene(6571) << 61 << 5 << 5;
        // a redder patch of a pale skin loses green share, where a film gains it
        QTest::newRow("redder patch of pale yellowish skin")
            << poser(peau(200, 160, qRgb(226, 211, 155)), quart, QColor(248, 194, 145), 1.0) << 0 << 0 << 3;
        QTest::newRow("faint redder patch of warm skin")
            << poser(peau(200, 160, qRgb(214, 184, 140)), quart, QColor(235, 169, 131), 0.6) << 0 << 0 << 3;
        // the yellower patches of a blotchy skin move its red away from the
        // film's, where a film moves it towards its own: no film
        QTest::newRow("yellower patches of blotchy olive skin, no film") << scene(2653) << 0 << 0 << 5;
        // film over most of the scalp is not the skin, whatever the light
        QTest::newRow("dense film on pale skin, cool light") << scene(664) << 67 << 1 << 4;
        QTest::newRow("dense film on olive skin, cool light") << scene(844) << 67 << 0 << 4;
        QTest::newRow("dense film under dense flakes, dark skin") << scene(300) << 38 << 58 << 4;
        // film over nearly all the skin the flakes leave: the skin's few
        // small patches are still the skin, not the film
        QTest::newRow("film over nearly all bare skin, dark skin, black hair") << scene(1037) << 28 << 52 << 5;
        QTest::newRow("film over nearly all bare skin, dark skin, red hair") << scene(1069) << 60 << 37 << 10;
        // a brown skin about as blue as the film: the film takes little blue
        // from it, but brightens it far more than a paler patch is brighter
        QTest::newRow("film over nearly all bare skin, brown skin, black hair") << scene(7236) << 29 << 64 << 7;
        // and where its hue is too rare to be a candidate of its own
        QTest::newRow("film over nearly all bare skin, brown skin, white hair") << scene(282) << 48 << 50 << 13;
        QTest::newRow("film over nearly all bare skin, dark skin, blond hair") << scene(935) << 46 << 52 << 12;
        // a film may dim a very pale skin: the rare hue under it is brighter than the film
        QTest::newRow("film over nearly all bare skin, very pale skin, grey hair") << scene(3772) << 42 << 56 << 10;
        QTest::newRow("film over nearly all bare skin, very pale skin, red hair") << scene(2913) << 51 << 47 << 10;
        // a very pale skin is near the flakes' white: with no flakes, it is still the skin under the film
        QTest::newRow("film over nearly all of a very pale scalp") << tiree(500299, 0.9, 0) << 91 << 0 << 5;
        // a pale skin under film and dense flakes: the film moves it less
        // than 2 hundredths, still the film over its rare bare patches
        QTest::newRow("film over nearly all bare skin, pale skin, white hair") << scene(7334) << 34 << 60 << 11;
        QTest::newRow("film over nearly all bare skin, olive skin, grey hair") << scene(1358) << 46 << 44 << 10;
        // film and flakes over nearly all of a pale scalp: the flakes' white is
        // no skin when the film reads as a film over it and a rarer, darker
        // hue lies under both
        QTest::newRow("film and flakes over nearly all bare skin, pale skin, white hair")
            << scene(1773) << 48 << 50 << 8;
        QTest::newRow("film and flakes over nearly all bare skin, very pale skin, red hair")
            << scene(6608) << 44 << 54 << 6;
        // the skin's patches between film and flakes are too small for a third
        // of its samples to be compact: with no compact hue voted, a fifth will do
        QTest::newRow("film and flakes leave small skin patches, very pale skin, grey hair")
            << scene(3363) << 38 << 58 << 14;
        QTest::newRow("film and flakes leave small skin patches, pale skin, brown hair")
            << scene(5469) << 32 << 64 << 5;
        // film over nearly all the scalp, the skin only in small holes too
        // varied in hue to make a hue of their own: the compact samples the
        // film is over, and under a thinner film between, are the skin
        QTest::newRow("skin in small holes of the film, dark skin, red hair") << scene(26347) << 56 << 40 << 6;
        QTest::newRow("skin in small holes of the film, olive skin, red hair") << scene(36496) << 41 << 57 << 4;
        // the film lies under the flakes too and gathers votes: its holes lie under it
        QTest::newRow("skin in small holes of the film, very pale skin, black hair") << scene(22870) << 57 << 23 << 6;
        // a brown skin's holes are darker than the film: noisier in hue, still patches of their own
        QTest::newRow("skin in small holes of the film, brown skin, red hair") << scene(37041) << 36 << 62 << 4;
        // where a blotch moves a pale skin as little, red traded for green,
        // blue kept: no film over it
        QTest::newRow("blotchy pale bare scalp, red hair") << tiree(300089, 0, 0) << 0 << 0 << 5;
        QTest::newRow("faintly blotchy pale bare scalp, red hair") << tiree(300256, 0, 0) << 0 << 0 << 5;
        // but flakes' fringes, brighter than the skin by the flakes' margin and
        // nearer their white, are no skin under a film: the skin is not film
        QTest::newRow("flakes beside bare very pale skin, white hair") << scene(6401) << 0 << 51 << 13;
        QTest::newRow("film and flakes on very pale skin, blond hair") << scene(1347) << 55 << 36 << 5;
        // while a skin under a film, a little brighter than it, stays nearer its hue
        QTest::newRow("film over most of pale skin, red hair, dim") << scene(4316) << 66 << 23 << 5;
        // film over most of the scalp leaves thin film for the skin of many
        // cells: those take the skin's hue back
        QTest::newRow("dense film on olive skin, black hair") << scene(954) << 71 << 0 << 5;
        QTest::newRow("dense film on brown skin, red hair") << scene(962) << 50 << 0 << 5;
        QTest::newRow("film over most of warm skin, red hair")
            << genererScene(famille("warm skin, red hair"), 0.9, 0, GraineReglage + 500037).image << 91 << 0 << 5;
        // pale skin with no flakes: its brightest samples are no flakes' white,
        // and the edge from grey or dark strands to the skin is no flake
        QTest::newRow("bare pale scalp, grey hair") << scene(202) << 0 << 0 << 5;
        QTest::newRow("dense film on very pale skin, black hair") << scene(851) << 75 << 0 << 5;
        // a near-white hue as bright as dense flakes (flakes over white hair
        // or film) is more flakes, not the skin
        QTest::newRow("dense flakes on pale skin, white hair") << scene(904) << 0 << 56 << 12;
        // white strands over dark skin and over flakes are no flakes where they
        // cross them: a strand goes on straight
        QTest::newRow("white strands on dark skin, few flakes") << scene(355) << 0 << 1 << 5;
        QTest::newRow("white strands over flakes, medium skin") << scene(985) << 16 << 26 << 7;
        QTest::newRow("dense flakes on pale skin, grey hair") << scene(742) << 13 << 54 << 5;
        // a hue as bright as dense flakes and whiter is more of them, however
        // common: not the skin, even where few edges vote for the true one
        QTest::newRow("flakes commoner than the skin, very pale skin") << scene(1813) << 35 << 63 << 14;
        // a little dimmer, beside a darker compact skin, and over little bare skin
        QTest::newRow("dense flakes and film on pale skin, blond hair") << scene(1119) << 40 << 58 << 6;
        QTest::newRow("dense flakes and film on brown skin, grey hair") << scene(933) << 34 << 65 << 5;
        // flakes spread over several hues are dense all the same
        QTest::newRow("flakes of varied hues on pale skin, grey hair") << scene(942) << 54 << 42 << 14;
        // a greenish near-white hue is flakes, not a very pale skin
        QTest::newRow("greenish flakes on very pale skin, red hair") << scene(996) << 4 << 52 << 5;
        // dense flakes on very pale skin under a dim exposure: the flakes
        // are far less bright than a full exposure would make them
        QTest::newRow("dense flakes on very pale skin, white hair, dim") << scene(151) << 9 << 60 << 5;
        QTest::newRow("dense flakes on very pale skin, blond hair, dim") << scene(22) << 9 << 54 << 7;
        // flakes split over several near-white hues, none dense alone, still
        // tell a dim exposure
        QTest::newRow("flakes of several hues on very pale skin, blond hair, dim") << scene(1725) << 0 << 37 << 5;
        QTest::newRow("dense flakes of several hues on very pale skin, white hair") << scene(3088) << 0 << 61 << 7;
        // flakes that the light makes as white as the camera allows, over
        // film and nearly all the bare skin: no skin is so little redder
        // than green, so they are not the skin
        QTest::newRow("bright flakes over film, very pale skin, grey hair") << scene(2074) << 36 << 61 << 6;
        // flakes lying on film on a pale skin keep some of its yellow: they
        // are still flakes, not film or hair
        QTest::newRow("flakes on film, pale skin, grey hair") << scene(745) << 39 << 53 << 5;
        QTest::newRow("flakes on film, very pale skin, brown hair") << scene(314) << 41 << 49 << 5;
        // and dim ones, split over several near-white hues, still tell the exposure
        QTest::newRow("dim flakes on film, very pale skin, grey hair") << scene(20) << 53 << 42 << 13;
        // a flake over film hides most of it: whiter than the film, blue
        // against red, even where the skin taken for a cell is too dark
        QTest::newRow("dense flakes on film, very pale skin, black hair") << scene(1957) << 23 << 62 << 12;
        QTest::newRow("dense flakes on film, very pale skin, white hair") << scene(2688) << 14 << 64 << 12;
        // dense flakes over most of a blotchy very pale skin: the commonest
        // hue left is their thin fringes over the skin, not a paler patch
        QTest::newRow("flake fringes over blotchy very pale skin, brown hair") << scene(7000) << 26 << 57 << 5;
        QTest::newRow("flake fringes over blotchy very pale skin, grey hair") << scene(6075) << 18 << 61 << 5;
        // paler, less red patches of a blotchy pale skin beside flakes gain
        // green and blue as flakes do, but lose red: they are no flakes
        QTest::newRow("paler patches beside flakes, very pale skin, blond hair") << scene(32629) << 4 << 53 << 12;
        QTest::newRow("paler patches beside flakes, pale skin, black hair") << scene(28482) << 0 << 50 << 12;
        QTest::newRow("paler patches beside flakes, pale skin, white hair") << scene(41460) << 18 << 35 << 12;
        // cells that dense flakes leave no bare skin take flakes for their
        // skin: brighter than the skin of the cells around, they are no skin
        QTest::newRow("cells all under flakes, very pale skin, black hair") << scene(1187) << 35 << 50 << 5;
        QTest::newRow("cells all under dense flakes, very pale skin, black hair") << scene(3573) << 27 << 64 << 10;
        // film between dense flakes: the little bare skin a cell shows is
        // thin film, and the film there is still film
        QTest::newRow("film between dense flakes, pale skin, blond hair") << scene(600) << 49 << 43 << 5;
        QTest::newRow("film between dense flakes, pale skin, brown hair") << scene(568) << 32 << 62 << 5;
        // film and flakes leave most cells no bare skin: what a cell takes
        // for skin is drawn towards the flakes' white, and the film under
        // that brighter reference is no film
        QTest::newRow("film and flakes over very pale skin, black hair") << scene(852) << 61 << 33 << 16;
        QTest::newRow("film and flakes over very pale skin, white hair") << scene(502) << 60 << 37 << 13;
        // a dim exposure dims the film as it dims the flakes: on very pale
        // skin between dense flakes that darker film is still film, not hair
        QTest::newRow("dim film between dense flakes, very pale skin, black hair") << scene(2596) << 18 << 25 << 5;
        QTest::newRow("dim film between flakes, very pale skin, white hair") << scene(3186) << 57 << 18 << 5;
        QTest::newRow("dim film and dense flakes, very pale skin, red hair") << scene(336) << 39 << 43 << 5;
        // a film brighter than the darker skin under it brings a redder patch
        // back to the skin's hue: that brighter film is not the skin
        const SceneCuir olive = sceneAleatoire(GraineReglage + 7005), brune = sceneAleatoire(GraineReglage + 5281);
        QTest::newRow("film over redder patches, olive skin, brown hair")
            << olive.image << qRound(olive.sebum) << qRound(olive.squame) << 5;
        QTest::newRow("film over redder patches, brown skin, red hair")
            << brune.image << qRound(brune.sebum) << qRound(brune.squame) << 5;
        // under a warm light dense flakes are cream, not white: their cores
        // are no film
        const SceneCuir creme = genererScene(famille("olive skin, white hair, warm light, glints"), 0.1, 0.45, GraineReglage + 100141);
        // film and dense flakes on very pale skin among grey strands: a cell
        // whose skin took in the flakes' fringes is not read as dark as the strands
        const SceneCuir pale = sceneAleatoire(GraineReglage + 4606);
        QTest::newRow("film and dense flakes, very pale skin, grey hair")
            << pale.image << qRound(pale.sebum) << qRound(pale.squame) << 14;
        QTest::newRow("dense flakes on olive skin, warm light")
            << creme.image << qRound(creme.sebum) << qRound(creme.squame) << 8;
        // a hue that lies over the others at its edges is no skin under film
        // and flakes: a very pale scalp with a little film and no flakes
        const SceneCuir sansFlocons = sceneAleatoire(GraineReglage + 7270);
        QTest::newRow("thin film on very pale skin, no flakes")
            << sansFlocons.image << qRound(sansFlocons.sebum) << qRound(sansFlocons.squame) << 5;
        // a rare hue brighter than the skin and about as blue as the flakes'
        // white is their fringes, not the skin under a film that is not there
        const SceneCuir franges = sceneAleatoire(GraineReglage + 6443);
        QTest::newRow("flakes' fringes are no skin under film, pale skin")
            << franges.image << qRound(franges.sebum) << qRound(franges.squame) << 5;
        const SceneCuir tresPale = sceneAleatoire(GraineReglage + 5410);
        QTest::newRow("flakes' fringes are no skin under film, very pale skin")
            << tresPale.image << qRound(tresPale.sebum) << qRound(tresPale.squame) << 5;
        // film among flakes on very pale skin under a bright light: a cell's
        // skin drawn up by the flakes leaves the film darker than it, past
        // the flake fraction's floor, but the film keeps its red: no strand
        const SceneCuir filmPale = sceneAleatoire(GraineReglage + 6864);
        QTest::newRow("film among flakes, very pale skin, blond hair")
            << filmPale.image << qRound(filmPale.sebum) << qRound(filmPale.squame) << 7;
        // dense flakes on a blotchy very pale skin: the thin edges of flakes
        // over the skin, brighter in every channel, gather its votes but are
        // no skin
        const SceneCuir bordsFlocons = sceneAleatoire(GraineReglage + 2567);
        QTest::newRow("flakes' thin edges are no skin, very pale skin, black hair")
            << bordsFlocons.image << qRound(bordsFlocons.sebum) << qRound(bordsFlocons.squame) << 7;
        // film and dense flakes on very pale skin: the commonest hue, a little
        // paler than the voted skin and brighter in every channel across their
        // edges, is the flakes' fringes over it, no paler patch of the skin
        const SceneCuir frangesRoux = sceneAleatoire(GraineReglage + 14142),
                        frangesBlond = sceneAleatoire(GraineReglage + 21935),
                        frangesDenses = sceneAleatoire(GraineReglage + 38217);
        QTest::newRow("flakes' fringes are no paler skin, very pale skin, red hair")
            << frangesRoux.image << qRound(frangesRoux.sebum) << qRound(frangesRoux.squame) << 6;
        QTest::newRow("flakes' fringes are no paler skin, very pale skin, blond hair")
            << frangesBlond.image << qRound(frangesBlond.sebum) << qRound(frangesBlond.squame) << 3;
        QTest::newRow("flakes' fringes are no paler skin, dense flakes, blond hair")
            << frangesDenses.image << qRound(frangesDenses.sebum) << qRound(frangesDenses.squame) << 13;
        // dense flakes whose white lies close to a very pale skin's hue: the
        // samples of that hue on the flakes' side are their fringes, not the
        // skin of the cells they cover
        const SceneCuir presDuBlanc = sceneAleatoire(GraineReglage + 45835),
                        presDuBlancFilm = sceneAleatoire(GraineReglage + 45203);
        QTest::newRow("flakes near the skin's hue, very pale skin, black hair")
            << presDuBlanc.image << qRound(presDuBlanc.sebum) << qRound(presDuBlanc.squame) << 10;
        QTest::newRow("flakes near the skin's hue, film, very pale skin, grey hair")
            << presDuBlancFilm.image << qRound(presDuBlancFilm.sebum) << qRound(presDuBlancFilm.squame) << 14;
        // on a blotchy pale skin a cell that hardly shows the skin's hue
        // takes its few darker samples of it (strands, pores) for its skin,
        // and the paler patches around are then read as flakes
        const SceneCuir blond = sceneAleatoire(GraineReglage + 498), brun = sceneAleatoire(GraineReglage + 4955);
        QTest::newRow("strands of the skin's hue are no skin, pale skin, blond hair")
            << blond.image << qRound(blond.sebum) << qRound(blond.squame) << 8;
        QTest::newRow("strands of the skin's hue are no skin, very pale skin, brown hair")
            << brun.image << qRound(brun.sebum) << qRound(brun.squame) << 13;
        QTest::newRow("white strands are no flakes") << brins(peau(), QColor(232, 230, 225)) << 0 << 0 << 1;
        QTest::newRow("grey strands are no flakes") << brins(peau(), QColor(150, 150, 150)) << 0 << 0 << 1;
        QTest::newRow("blond strands are no film") << brins(peau(), QColor(212, 178, 112)) << 0 << 0 << 1;
        QTest::newRow("dark strands over film are left out")
            << brins(poser(peau(), QRect(0, 0, 200, 80), Film, 0.5), QColor(Cheveu)) << 50 << 0 << 3;
    }

    void mesure()
    {
        EnvironnementTest env;
        QFETCH(QImage, image);
        QFETCH(int, sebum);
        QFETCH(int, squame);
        QFETCH(int, ecart);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(image.save(Photo));
        const int s = Sebum(Photo, 90, "./Photo_Analyse/sebumtmp.bmp");
        const int p = Squame(Photo, 128, "./Photo_Analyse/pelliculetmp.bmp");
        QVERIFY2(std::abs(s - sebum) <= ecart, qPrintable(QString("sebum %1, expected %2").arg(s).arg(sebum)));
        QVERIFY2(std::abs(p - squame) <= ecart, qPrintable(QString("dandruff %1, expected %2").arg(p).arg(squame)));
        QVERIFY(QFile::exists("./Photo_Analyse/sebumtmp.bmp"));
        QVERIFY(QFile::exists("./Photo_Analyse/pelliculetmp.bmp"));
    }

    // The threshold tunes how faint a film or a flake may be and still count.
    void seuil_data()
    {
        QTest::addColumn<QString>("analyse");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("seuil");
        QTest::addColumn<int>("attendu");
        const QRect quart(0, 0, 100, 80);
        const QImage faibleFilm = poser(peau(), quart, Film, 0.3);
        const QImage faiblesFlocons = poser(peau(), quart, Flocon, 0.5);
        QTest::newRow("faint film, default") << "Sebum" << faibleFilm << 90 << 25;
        QTest::newRow("faint film, higher threshold") << "Sebum" << faibleFilm << 400 << 0;
        QTest::newRow("faint film, huge threshold") << "Sebum" << faibleFilm << std::numeric_limits<int>::max() << 0;
        QTest::newRow("faint flakes, default") << "Squame" << faiblesFlocons << 128 << 25;
        QTest::newRow("faint flakes, higher threshold") << "Squame" << faiblesFlocons << 250 << 0;
        QTest::newRow("bare skin, lowest threshold") << "Squame" << peau() << 1 << 0;
        QTest::newRow("bare skin, negative threshold") << "Sebum" << peau() << -10 << 0;
    }

    void seuil()
    {
        EnvironnementTest env;
        QFETCH(QString, analyse);
        QFETCH(QImage, image);
        QFETCH(int, seuil);
        QFETCH(int, attendu);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(image.save(Photo));
        const int r = analyser(analyse, seuil, sortieDe(analyse));
        QVERIFY2(std::abs(r - attendu) <= 2, qPrintable(QString("%1, expected %2").arg(r).arg(attendu)));
    }

    // Sebum then dandruff on the same photo share one analysis; a photo
    // replaced at the same path (same size, same date) or other thresholds
    // are measured afresh, and a shared analysis writes the same image.
    void memoire()
    {
        EnvironnementTest env;
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        const QRect quart(0, 0, 100, 80);
        const QImage film = poser(peau(), quart, Film, 0.5);
        const QImage flocons = poser(peau(), quart, Flocon, 0.9);
        const QImage faible = poser(peau(), quart, Film, 0.3);
        struct Etape
        {
            const QImage *image;
            const char *analyse;
            int seuil;
            int attendu;
        };
        const Etape etapes[] = { { &film, "Sebum", 90, 25 },    { &film, "Squame", 128, 0 },
                                 { &flocons, "Sebum", 90, 0 },  { &flocons, "Squame", 128, 25 },
                                 { &film, "Squame", 128, 0 },   { &film, "Sebum", 90, 25 },
                                 { &faible, "Sebum", 90, 25 },  { &faible, "Sebum", 400, 0 },
                                 { &faible, "Squame", 128, 0 }, { &faible, "Sebum", 90, 25 } };
        const QImage *ecrite = nullptr;
        QDateTime date;
        for (const Etape &e : etapes) {
            if (e.image != ecrite) {
                QVERIFY(e.image->save(Photo, "BMP"));
                QFile f(Photo);
                QVERIFY(f.open(QIODevice::ReadWrite));
                if (date.isValid())
                    QVERIFY(f.setFileTime(date, QFileDevice::FileModificationTime));
                date = f.fileTime(QFileDevice::FileModificationTime);
                ecrite = e.image;
            }
            const int r = analyser(e.analyse, e.seuil, sortieDe(e.analyse));
            QVERIFY2(std::abs(r - e.attendu) <= 2,
                     qPrintable(QString("%1 at %2: %3, expected %4").arg(e.analyse).arg(e.seuil).arg(r).arg(e.attendu)));
        }

        // dandruff alone, then after sebum on the same photo
        QVERIFY(flocons.save(Photo, "BMP"));
        const int seule = Squame(Photo, 128, "./Photo_Analyse/seule.bmp");
        QCOMPARE(Sebum(Photo, 90, "./Photo_Analyse/sebumtmp.bmp"), 0);
        QCOMPARE(Squame(Photo, 128, "./Photo_Analyse/ensuite.bmp"), seule);
        QCOMPARE(lireFichier("./Photo_Analyse/ensuite.bmp"), lireFichier("./Photo_Analyse/seule.bmp"));
    }

    // Analyses run at the same time on other threads, each on its own photo,
    // get each its own result.
    void fils()
    {
        EnvironnementTest env;
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        const QRect quart(0, 0, 100, 80);
        const QImage images[] = { poser(peau(), quart, Film, 0.5), poser(peau(), quart, Flocon, 0.9),
                                  poser(peau(), QRect(0, 0, 200, 80), Film, 0.5) };
        const int attendus[][2] = { { 25, 0 }, { 0, 25 }, { 50, 0 } };
        int seuls[3][2];
        for (int i = 0; i < 3; ++i) {
            const QByteArray photo = QByteArray("./Photo_Analyse/fil") + QByteArray::number(i) + ".bmp";
            QVERIFY(images[i].save(QString::fromLatin1(photo), "BMP"));
            seuls[i][0] = Sebum(photo.constData(), 90, "./Photo_Analyse/sortie.bmp");
            seuls[i][1] = Squame(photo.constData(), 128, "./Photo_Analyse/sortie.bmp");
            QVERIFY(std::abs(seuls[i][0] - attendus[i][0]) <= 2 && std::abs(seuls[i][1] - attendus[i][1]) <= 2);
        }
        std::atomic<int> fautes { 0 };
        std::vector<std::thread> fils;
        for (int t = 0; t < 6; ++t)
            fils.emplace_back([t, &seuls, &fautes] {
                const QByteArray sortie = QByteArray("./Photo_Analyse/sortie") + QByteArray::number(t) + ".bmp";
                for (int n = 0; n < 20; ++n) {
                    const int i = (t + n) % 3;
                    const QByteArray photo = QByteArray("./Photo_Analyse/fil") + QByteArray::number(i) + ".bmp";
                    fautes += Sebum(photo.constData(), 90, sortie.constData()) != seuls[i][0];
                    fautes += Squame(photo.constData(), 128, sortie.constData()) != seuls[i][1];
                }
            });
        for (std::thread &f : fils)
            f.join();
        QCOMPARE(fautes.load(), 0);
    }

    // The output image replaces an earlier one and is the photo tinted on
    // the detected part only.
    void imageDeSortie_data()
    {
        QTest::addColumn<QString>("analyse");
        QTest::addColumn<QColor>("couleur");
        QTest::addColumn<double>("opacite");
        QTest::addColumn<QByteArray>("ancienne"); // what lies at the output path before
        const QByteArray grande(3 << 20, 'x');
        for (const auto &[nom, ancienne] : { std::pair("no earlier result", QByteArray()),
                                             std::pair("a shorter earlier result", QByteArray("an earlier result")),
                                             std::pair("a larger earlier result", grande) }) {
            QTest::addRow("sebum, %s", nom) << "Sebum" << Film << 0.5 << ancienne;
            QTest::addRow("dandruff, %s", nom) << "Squame" << Flocon << 0.9 << ancienne;
        }
    }

    void imageDeSortie()
    {
        EnvironnementTest env;
        QFETCH(QString, analyse);
        QFETCH(QColor, couleur);
        QFETCH(double, opacite);
        QFETCH(QByteArray, ancienne);
        const QRect zone(40, 30, 60, 50);
        const QImage image = brins(poser(peau(201, 153), zone, couleur, opacite), QColor(Cheveu));
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(image.save(Photo));
        const char *sortie = sortieDe(analyse);
        if (!ancienne.isEmpty())
            QVERIFY(ecrireFichier(sortie, ancienne));

        QVERIFY(analyser(analyse, analyse == QLatin1String("Sebum") ? 90 : 128, sortie) > 0);

        verifierOctetsBmp(sortie);
        QImageReader lecteur(sortie);
        QCOMPARE(lecteur.format(), QByteArray("bmp"));
        const QImage resultat = lecteur.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(resultat.size(), image.size());
        int teintes = 0, dansZone = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool change = resultat.pixel(x, y) != image.pixel(x, y);
                if (!zone.adjusted(-1, -1, 1, 1).contains(x, y))
                    QVERIFY2(!change, qPrintable(QString("%1,%2 tinted outside").arg(x).arg(y)));
                if (zone.contains(x, y) && image.pixel(x, y) != Cheveu) {
                    ++dansZone;
                    teintes += change;
                }
            }
        // strands leave a margin of unread pixels along their edges
        QVERIFY2(teintes * 4 >= dansZone * 3, qPrintable(QString("%1 of %2 tinted").arg(teintes).arg(dansZone)));
        // the photo itself is left as it was
        QCOMPARE(QImage(Photo).convertToFormat(QImage::Format_RGB32), image);
    }

    // Synthetic close-ups of every family at several coverages: each family
    // within 10 points on average.
    void precision_data()
    {
        QTest::addColumn<int>("famille");
        for (size_t f = 0; f < famillesCuir().size(); ++f)
            QTest::newRow(qPrintable(famillesCuir()[f].nom)) << int(f);
    }

    void precision()
    {
        QFETCH(int, famille);
        const double moyenne = mesurerScenes(bilan(), famille, 0, [famille](int n) {
            return genererScene(famillesCuir()[size_t(famille)], Niveaux[n][0], Niveaux[n][1],
                                quint32(7000 + famille * 10 + n));
        });
        QVERIFY2(moyenne <= 10, qPrintable(QString("mean error %1 points").arg(moyenne)));
    }

    // Over all the scenes above: mean error at most 5 points, and the grade
    // right on 90% of the scenes not near a boundary.
    void precisionGlobale()
    {
        const Bilan &b = bilan();
        QVERIFY(b.mesures > 0);
        const double moyenne = b.erreurs / b.mesures;
        qInfo("mean error %.2f points; grades right %d of %d", moyenne, b.gradesJustes, b.gradesComptes);
        QVERIFY2(moyenne <= 5, qPrintable(QString("mean error %1 points").arg(moyenne)));
        QVERIFY2(b.gradesJustes * 10 >= b.gradesComptes * 9,
                 qPrintable(QString("%1 of %2 grades right").arg(b.gradesJustes).arg(b.gradesComptes)));
    }

    // Held-out close-ups, never looked at while the analysis was tuned:
    // random families over the whole range a centre meets, ten per row, then
    // every named family at each coverage. Sanitized builds check memory on
    // a sample of them.
    void reserve_data()
    {
        QTest::addColumn<int>("famille"); // -1: random families
        QTest::addColumn<int>("premier");
        for (int n = 0; n < ScenesAleatoires; n += 10)
            QTest::addRow("random families %d-%d", n, n + 9) << -1 << n;
        for (size_t f = 0; f < famillesCuir().size(); ++f)
            QTest::newRow(qPrintable(famillesCuir()[f].nom)) << int(f) << 0;
    }

    void reserve()
    {
        QFETCH(int, famille);
        QFETCH(int, premier);
        mesurerScenes(reserveBilan(), famille, Echantillon, [famille, premier](int n) {
            return famille < 0 ? sceneAleatoire(GraineReserve + quint32(premier + n))
                               : genererScene(famillesCuir()[size_t(famille)], Niveaux[n][0], Niveaux[n][1],
                                              GraineReserve + 100000 + quint32(famille * 10 + n));
        });
    }

    // The held-out figures: mean error, scenes far off, grades.
    void reserveGlobale()
    {
        const Bilan &b = reserveBilan();
        QVERIFY(b.mesures > 0);
        const double moyenne = b.erreurs / b.mesures;
        qInfo("mean error %.2f points; worst %.1f points (%s); %d of %d scenes more than 15 points off; "
              "grades right %d of %d",
              moyenne, b.pire, qPrintable(b.pireScene), b.loin, b.scenes, b.gradesJustes, b.gradesComptes);
        if (Echantillon > 1)
            return; // too few scenes for the figures
        QVERIFY2(moyenne <= 5, qPrintable(QString("mean error %1 points").arg(moyenne)));
        QVERIFY2(b.loin == 0, qPrintable(QString("%1 scenes more than 15 points off").arg(b.loin)));
        QVERIFY2(b.gradesJustes * 100 >= b.gradesComptes * 95,
                 qPrintable(QString("%1 of %2 grades right").arg(b.gradesJustes).arg(b.gradesComptes)));
    }

    // A good bitmap whose header claims 100000 x 1000 pixels (rows stored
    // top-down for a negative height), its data ending after a few rows.
    static QByteArray enteteGeante(QByteArray bitmap, qint32 hauteur)
    {
        const qint32 largeur = 100000;
        bitmap.replace(18, 4, reinterpret_cast<const char *>(&largeur), 4);
        bitmap.replace(22, 4, reinterpret_cast<const char *>(&hauteur), 4);
        return bitmap;
    }

    // -1 and no output image, also none left from an earlier analysis.
    void echec_data()
    {
        QTest::addColumn<QString>("analyse");
        QTest::addColumn<QString>("photo"); // none, empty, text, truncated, huge, wide, huge header, huge top-down or good
        QTest::addColumn<QByteArray>("sortie");
        for (const QString &analyse : { QStringLiteral("Sebum"), QStringLiteral("Squame") }) {
            const QByteArray sortie = sortieDe(analyse);
            const char *nom = analyse == QLatin1String("Sebum") ? "Sebum" : "Squame";
            QTest::addRow("%s, no photo", nom) << analyse << "none" << sortie;
            QTest::addRow("%s, empty photo file", nom) << analyse << "empty" << sortie;
            QTest::addRow("%s, not an image", nom) << analyse << "text" << sortie;
            QTest::addRow("%s, truncated bitmap", nom) << analyse << "truncated" << sortie;
            QTest::addRow("%s, photo over 8.4 megapixels", nom) << analyse << "huge" << sortie;
            QTest::addRow("%s, one row wider than 4096", nom) << analyse << "wide" << sortie;
            QTest::addRow("%s, header claims 100 million pixels", nom) << analyse << "huge header" << sortie;
            QTest::addRow("%s, top-down header claims 100 million pixels", nom)
                << analyse << "huge top-down" << sortie;
            QTest::addRow("%s, output folder missing", nom)
                << analyse << "good" << QByteArray("./Absent/resultat.bmp");
            QTest::addRow("%s, output path is a folder", nom)
                << analyse << "good" << QByteArray("./Photo_Analyse");
        }
    }

    void echec()
    {
        EnvironnementTest env;
        QFETCH(QString, analyse);
        QFETCH(QString, photo);
        QFETCH(QByteArray, sortie);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QByteArray bonne;
        {
            QBuffer tampon(&bonne);
            tampon.open(QIODevice::WriteOnly);
            QVERIFY(poser(peau(), QRect(0, 0, 100, 80), Film, 0.5).save(&tampon, "BMP"));
        }
        if (photo == "good")
            QVERIFY(ecrireFichier(Photo, bonne));
        else if (photo == "empty")
            QVERIFY(ecrireFichier(Photo, QByteArray()));
        else if (photo == "text")
            QVERIFY(ecrireFichier(Photo, "BM this is no bitmap"));
        else if (photo == "truncated")
            QVERIFY(ecrireFichier(Photo, bonne.left(40)));
        else if (photo == "huge") {
            QImage enorme(4097, 2048, QImage::Format_RGB32);
            enorme.fill(Peau);
            QVERIFY(enorme.save(Photo, "PNG")); // the name does not decide the format
        }
        else if (photo == "wide") {
            QImage rangee(4097, 1, QImage::Format_RGB32);
            rangee.fill(Peau);
            QVERIFY(rangee.save(Photo, "BMP"));
        }
        else if (photo == "huge header")
            QVERIFY(ecrireFichier(Photo, enteteGeante(bonne, 1000)));
        else if (photo == "huge top-down")
            QVERIFY(ecrireFichier(Photo, enteteGeante(bonne, -1000)));
        const QByteArray ancienne = sortieDe(analyse);
        QVERIFY(ecrireFichier(ancienne, bonne)); // result of an earlier analysis

        QCOMPARE(analyser(analyse, 90, sortie.constData()), -1);
        if (sortie == ancienne)
            QVERIFY(!QFile::exists(ancienne));
        else
            QVERIFY(!QFileInfo(sortie).isFile());
    }

    // The photo reader takes the camera's bitmaps straight; what it reads is
    // what Qt's reader gives: pixels, size, resolution, and what it refuses.
    void lecture_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<bool>("lisible");
        const QImage image = poser(peau(37, 29), QRect(0, 0, 18, 29), Flocon, 0.9);
        // a 24-bit bitmap written by hand: rows bottom-up, or top-down with
        // a negative height, each padded to 4 bytes
        const auto bmp = [](const QImage &i, bool basEnHaut, qint32 ppm, int bits = 24) {
            const int octets = bits / 8, ligne = (i.width() * octets + 3) / 4 * 4;
            QByteArray b;
            QDataStream s(&b, QIODevice::WriteOnly);
            s.setByteOrder(QDataStream::LittleEndian);
            s.writeRawData("BM", 2);
            s << quint32(54 + ligne * i.height()) << quint32(0) << quint32(54);
            s << quint32(40) << qint32(i.width()) << qint32(basEnHaut ? i.height() : -i.height()) << quint16(1)
              << quint16(bits) << quint32(0) << quint32(ligne * i.height()) << ppm << ppm << quint32(0) << quint32(0);
            for (int r = 0; r < i.height(); ++r) {
                const int y = basEnHaut ? i.height() - 1 - r : r;
                QByteArray l(ligne, '\0');
                for (int x = 0; x < i.width(); ++x) {
                    const QRgb c = i.pixel(x, y);
                    l[x * octets] = char(qBlue(c));
                    l[x * octets + 1] = char(qGreen(c));
                    l[x * octets + 2] = char(qRed(c));
                }
                s.writeRawData(l.constData(), l.size());
            }
            return b;
        };
        QTest::newRow("bottom-up, padded rows") << bmp(image, true, 2835) << true;
        QTest::newRow("top-down") << bmp(image, false, 2835) << true;
        QTest::newRow("no resolution") << bmp(image, true, 0) << true;
        QTest::newRow("one pixel") << bmp(peau(1, 1), true, 3780) << true;
        QTest::newRow("32-bit (read by Qt)") << bmp(image, true, 2835, 32) << true;
        QTest::newRow("pixels cut short") << bmp(image, true, 2835).left(54 + 3 * 112) << true;
        QTest::newRow("header alone") << bmp(image, true, 2835).left(54) << false;
        QByteArray plate = bmp(image, true, 2835);
        plate[26] = 2; // two planes
        QTest::newRow("two planes") << plate << false;
        QByteArray large = bmp(peau(4, 1), true, 2835);
        large.replace(18, 4, QByteArray::fromHex("01100000")); // 4097 wide
        large.append(QByteArray(4097 * 3, '\x40'));
        QTest::newRow("one row wider than 4096") << large << false;
        // sides near 2^31: their row size times the height is beyond 64 bits
        QByteArray geante = bmp(image, true, 2835).left(54);
        geante.replace(18, 8, QByteArray::fromHex("ffffff7fffffff7f"));
        QTest::newRow("header of 2^31 - 1 x 2^31 - 1") << geante << false;
        geante.replace(22, 4, QByteArray::fromHex("01000080")); // -(2^31 - 1): top-down
        QTest::newRow("header of 2^31 - 1 x -(2^31 - 1)") << geante << false;
    }

    void lecture()
    {
        EnvironnementTest env;
        QFETCH(QByteArray, fichier);
        QFETCH(bool, lisible);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(ecrireFichier(Photo, fichier));
        QImage lue;
        QCOMPARE(lirePhoto(Photo, &lue), lisible);
        if (!lisible)
            return;
        const QImage qt = QImageReader(QString::fromLatin1(Photo)).read();
        QVERIFY(!qt.isNull());
        if (QTest::currentDataTag() == QByteArray("pixels cut short")) {
            QCOMPARE(lue.size(), qt.size()); // Qt's reader leaves the missing rows undefined
            return;
        }
        QCOMPARE(lue.format(), qt.format());
        QCOMPARE(lue, qt);
        QCOMPARE(lue.dotsPerMeterX(), qt.dotsPerMeterX());
        QCOMPARE(lue.dotsPerMeterY(), qt.dotsPerMeterY());
    }

    // Photos of any size and format are read; tiny ones give a result.
    void formats_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addRow("1 x 1") << peau(1, 1);
        QTest::addRow("3 x 2") << peau(3, 2);
        QTest::addRow("odd size") << poser(peau(37, 29), QRect(0, 0, 18, 29), Flocon, 0.9);
        // the last row of cells holds no sample
        QTest::addRow("cells without samples") << poser(peau(333, 97), QRect(0, 0, 200, 97), Film, 0.5);
        QTest::addRow("grey-level photo") << poser(peau(), QRect(0, 0, 100, 80), Flocon, 0.9).convertToFormat(QImage::Format_Grayscale8);
        QTest::addRow("indexed colours") << poser(peau(), QRect(0, 0, 100, 80), Film, 0.5).convertToFormat(QImage::Format_Indexed8);
    }

    void formats()
    {
        EnvironnementTest env;
        QFETCH(QImage, image);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(image.save(Photo));
        for (const QString &analyse : { QStringLiteral("Sebum"), QStringLiteral("Squame") }) {
            const int r = analyser(analyse, 100, sortieDe(analyse));
            QVERIFY2(r >= 0 && r <= 100, qPrintable(QString("%1 gave %2").arg(analyse).arg(r)));
            QCOMPARE(QImage(sortieDe(analyse)).size(), image.size());
            verifierOctetsBmp(sortieDe(analyse));
        }
    }
};

QTEST_GUILESS_MAIN(TestAnalyse)
#include "tst_analyse.moc"
