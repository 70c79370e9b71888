#ifndef SCALPSYNTH_H
#define SCALPSYNTH_H

// Synthetic close-up scalp photos with known truth, for the sebum and
// dandruff analysis. A scene is skin (tone, blotches, pores), a sebum film
// (translucent yellowish, glossy) and flakes (compact, whitish) drawn as
// masks on the skin, hair strands drawn over them, then the camera: white
// balance, exposure, vignetting and sensor noise.
//
// The truth is computed from the masks: the share of the visible scalp (the
// pixels no strand covers) that the film shows (not under a flake), and the
// share that the flakes cover, in percent.

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <vector>

struct FamilleCuir
{
    QString nom;
    QRgb peau;                    // skin under neutral light
    std::vector<QRgb> cheveux;    // each strand takes one of these
    int brins = 40;               // number of strands on a 640 x 480 photo
    double gainRouge = 1.0;       // white balance gains
    double gainBleu = 1.0;
    double exposition = 1.0;
    double vignettage = 0.12;     // darkening at the corners, 0 to 1
    double taches = 0.3;          // blotchiness, 0 to 1
    double bruit = 3.0;           // sensor noise, sigma in levels
    bool reflets = false;         // specular glints along the strands
    double opaciteFilm = 0.5;     // mean opacity of the film, which varies by +-0.15 over it
};

struct SceneCuir
{
    QImage image;        // Format_RGB32
    QImage film;         // truth masks, Format_Grayscale8, 255 where set
    QImage pellicules;
    QImage cheveux;
    double sebum = 0;    // truth, percent of the visible scalp
    double squame = 0;
};

// The families the accuracy test and the benchmark run over.
const std::vector<FamilleCuir> &famillesCuir();

// A family drawn from the whole range a centre meets: any skin tone from
// very pale to dark, black, brown, red, blond, grey or white hair, white
// balance off by up to 7 % either way, exposure 0.85 to 1.15, corners up to
// 40 % darker than the centre, glints or not, films 40 to 65 % opaque. Its
// name gives the skin band and the hair ("dark skin, red hair"). The same
// seed gives the same family.
FamilleCuir familleAleatoire(quint32 graine);

// A scene of familleAleatoire(graine) with coverages drawn from the same
// seed: flakes over 0 to 65 % of the visible scalp, film over 0 to 75 %
// (some scenes with none of either).
SceneCuir sceneAleatoire(quint32 graine, QSize taille = QSize(640, 480), FamilleCuir *famille = nullptr);

// Seeds of the scenes the analysis is tuned on, and of the held-out scenes
// it is only measured on: random scenes from the first seed of each range,
// the named families at seed + 100000 + 10 x family + coverage.
constexpr quint32 GraineReglage = 1000;
constexpr quint32 GraineReserve = 89300000;

// One scene: `filmCible` and `pelliculesCible` are the shares of the photo
// (0 to 1) drawn as film and as flakes before the hair; the truth follows
// from the masks. The same arguments give the same scene.
SceneCuir genererScene(const FamilleCuir &famille, double filmCible, double pelliculesCible,
                       quint32 graine, QSize taille = QSize(640, 480));

#endif // SCALPSYNTH_H
