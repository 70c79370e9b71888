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

// One scene: `filmCible` and `pelliculesCible` are the shares of the photo
// (0 to 1) drawn as film and as flakes before the hair; the truth follows
// from the masks. The same arguments give the same scene.
SceneCuir genererScene(const FamilleCuir &famille, double filmCible, double pelliculesCible,
                       quint32 graine, QSize taille = QSize(640, 480));

#endif // SCALPSYNTH_H
