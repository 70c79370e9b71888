#include "platform/analyse.h"
#include "platform/lecturephoto.h"

#include <QFile>
#include <QtAlgorithms>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr QRgb TeinteSebum = 0xffe6695c;
constexpr QRgb TeintePellicules = 0xff3d5eab;

// Colours the two conditions move a pixel towards, as the camera sees them.
constexpr float Film[3] = { 236.f, 205.f, 112.f };
constexpr float Flocon[3] = { 250.f, 248.f, 243.f };

constexpr int Bloc = 32;          // side of the cells the skin reference is kept on
constexpr int Echantillon = 4;    // reference samples are means of 4 x 4 pixels
constexpr float RayonTeinte = 0.012f; // chromaticity distance still counted as skin
constexpr float EcartPeau = 0.12f;    // |a|, |b| below this: bare skin
constexpr float EcartPeauSous = 0.3f; // and as far below, for a reference drawn up by film or flakes
constexpr float EcartAutre = 0.10f;   // other change, relative to the skin's level
constexpr float Residu = 0.65f;        // off the film / flake line, relative
constexpr int RayonForme = 3;
constexpr double AireBrin = 40;        // pixels of a piece before it can be a strand
constexpr double AllongementBrin = 4;  // length over width of a strand piece
constexpr double LargeurMaxBrin = 12;  // wider pieces are no single strand
constexpr double PorteeBrin = 160;     // how far a strand is followed past its piece
constexpr double BoutBrin = 24;        // length of a piece's end its way is taken from
constexpr qint64 MaxPixels = 4096 * 2048; // larger photos are refused
constexpr float Fin = 0.92f;          // a sample this much darker or brighter than around it: strand

constexpr int Candidats = 200;     // a candidate skin holds at least 1/200 of the samples
constexpr int MaxCandidats = 24;
constexpr float EcartBord = 0.01f; // chromaticity change that makes an edge
constexpr int PasBord = 3;         // samples across an edge (12 pixels)
constexpr int PoidsDessus = 6;     // a colour seen over another is hardly the skin
constexpr float GainBleuChaud = 0.92f; // blue gain of a warm white balance, red the inverse
constexpr float BlancProche = 0.04f;
constexpr float EcartCompact = 0.015f; // neighbours this close in chromaticity: the same patch
constexpr int MaxDifferents = 1;      // of the 3 x 3 around a sample
constexpr float MargeFlocon = 1.05f; // flakes at least this much brighter than the skin, channel by channel
constexpr int PartSous = 2;           // a colour under the chosen one with this share of its votes
constexpr int PartPeauFlocons = 10; // the skin under flakes: at least 1/10 of their compact samples
constexpr int PartCompacte = 3;     // the skin: at least 1/3 of its samples in patches of their own
constexpr int PartPlagesPetites = 5; // 1/5 for a skin nearly all under film
constexpr float PerteBleu = 0.25f;   // blue share lost under a film, of the chromaticity change
constexpr int PlagesRares = 1000;    // and at least 1/1000 of the samples, when too rare for a candidate
constexpr float NiveauFlocon = 0.75f; // a candidate this bright against the flakes is flakes
constexpr float NiveauPresFlocons = 0.9f; // near-white this bright against dense flakes, beside a darker skin
// spread of the film's red and blue against its green, from its own colour and the white balance
constexpr float EcartFilmRouge = 0.1f;
constexpr float EcartFilmBleu = 0.18f;
constexpr float MonteeVert = 0.15f;     // least green share gained under a film, of the change
constexpr float NiveauSousFilm = 0.85f; // a film over a colour is at least this bright against it
constexpr float PartVersFilm = 0.3f;    // a film over a colour moves it at least this share of the way to the film
constexpr float PerteBleuCourt = 0.5f;  // blue share lost by a film's short move, of its length
constexpr float BleuSousFilm = 0.005f;  // most blue share a film over a colour may add
constexpr float PerteVert = 3.f;      // fall in levels noise alone gives (a film pixel's green share, a flake's red)
constexpr float PasFilmCourt = 2.5f;  // a film direction under 2/5 of the flakes' is weighed by its length
constexpr float BrillantFilm = 1.04f; // a film's gloss against its colour under the same exposure
constexpr float MargeFilm = 1.1f;     // a film this much brighter than a skin brings a redder patch back to its hue
constexpr float NiveauPaleur = 0.95f; // samples on the film's side this much darker than the skin's: paler skin
constexpr float EclatFlocon = 1.06f; // flakes against the hues beside them, mean across their edges
constexpr float CoeurFlocon = 1.04f; // flakes fade at their edges: their cores this much brighter than their mean
constexpr int PartFlocons = 8;        // flakes with 1/8 of the samples: their level tells the exposure
constexpr int PartFloconsTous = 4;    // all the flakes' hues with 1/4: even when dim
constexpr int VotesRares = 1000;      // the skin's votes: at least 1/1000 of the samples, or too few to tell
constexpr int VotesPeu = 50;          // under 1/50 of the samples: a few flakes, or blotches
constexpr float RougePeau = 0.0025f;  // least red share over green of any skin near white, half of the palest's under the coolest light
constexpr float BleuPeau = 0.01f;     // least blue share any skin lacks against the flakes' white (the bluest, 0.016)
constexpr float RougeHaut = 250.f;    // a sample's red this high is at the camera's top
constexpr int PartRougeHaut = 4;      // on 1/4 of a hue's samples: its red cannot show a fall
constexpr float NiveauTache = 1.1f;   // a paler patch of a blotchy skin is hardly brighter
constexpr int PartFloconsPhoto = 5;    // a cell's skin drawn towards the film is put back with flakes on 1/5
constexpr int PartFloconsCellule = 16; // of the photo's samples and 1/16 of the cell's
constexpr int PartFilmPhoto = 4;       // film on 1/4 of the photo's samples
constexpr int PartCellulesFilm = 8;    // or on every cell when 1/8 of the cells read as the skin under film
constexpr int PartTeinteCellule = 8;   // a cell shows the photo's skin hue in 1/8 of its samples
constexpr int RayonVoisins = 3;        // cells around one, each way, whose skin it is held against
constexpr float NiveauBrins = 0.95f;   // a cell's skin this much darker than around it took strands or pores for it
constexpr int PartCellulesPeau = 8;    // the skin's hue shown by 1/8 of the cells: enough to tell the light around one
constexpr float PresBlanc = 0.5f;      // a cell's hue under this share of the skin hue's distance to the flakes' white is near it

constexpr int PartFilmCellule = 4;   // film on 1/4 of a cell's samples: flakes there may lie on it
constexpr float PartBleuFilm = 0.5f;  // a flake on it loses less than this share of its blue against red
constexpr float PartFilmFlocon = 0.6f; // and shows less than this share of its film fraction
constexpr float PartBlanc = 0.5f;     // share of the way from the film's blue over red to the flakes'
constexpr float RougeFilm = 0.5f;     // least share of its red change a film pixel shows, of its film fraction
constexpr float EclatSousFilm = 1.1f; // bare skin at most this much brighter than a film over it (a film dims a very pale skin a little)
constexpr int ToursTrous = 4;         // films of decreasing thickness followed down to the skin
constexpr float BruitSombre = 2.f;    // most a darker hole's chromaticity noise is allowed to grow against the film's
// blue gain against green past which a pixel is no film: halfway from the
// film's yellow at its bluest to a white's, as the thin edge of a flake over
// film lies between the two
constexpr float BleuVertFilm = (1 + Film[2] * (1 + EcartFilmBleu) / Film[1]) / 2;

enum Classe : quint8 { Peau = 0, CandFilm = 1, CandFlocon = 2, Autre = 3 };

struct Rvb
{
    float c[3];
};

// Chromaticity (r, g of r + g + b) of a sample, when it may be skin.
struct Teinte
{
    float c[2];
    bool valable;
};

// Half-and-half average of two opaque pixels, byte by byte.
inline QRgb moyenne(QRgb a, QRgb b)
{
    return (a & b) + (((a ^ b) & 0xfefefefeu) >> 1);
}

// Least-squares split of a change from the skin into the film and flake
// directions: a is the film fraction, b the flake fraction.
struct Decomposition
{
    float m[2][3];
    float u[2][3];
    float n2[2]; // squared norms of the rows of m: |a| <= sqrt(n2[0] |d|^2)
    // weights of the two fractions when a pixel passes both thresholds:
    // equal, unless the film direction is short (a skin near the film's
    // yellow), where a small change is a large film fraction
    float pas[2];
    // green share gained, in levels, is vert . d: a film is greener than any
    // skin, a redder patch of the skin less green
    float vert[3];
    // least blue gain against red of a flake: 0, or below it for a flake
    // lying on film (at most `filmFlocon` of it left showing), as the film
    // took blue away
    float bleuFlocon = 0;
    float filmFlocon = 0;
    // or whiter than the film around it, blue against red: d[2] - blanc *
    // d[0] >= seuilBlanc says the pixel's blue over red is at least `blanc`
    // (a ratio, unlike a change, is the same over a skin taken too dark)
    float blanc = 0;
    float seuilBlanc = 1e9f;
    // least flake fraction of a film pixel: the blue a film takes away is a
    // move against the flakes, as long in levels whatever their level. A
    // pixel below it that keeps the skin's red is film all the same: the
    // film's gloss keeps its red at least the skin's, where a strand of any
    // hair takes some away (over a very pale skin the film's move is short
    // against that floor)
    float plancherFilm = -2 * EcartPeau;

    // `lumiere`: the light falling there, 1 at the best lit part of the
    // photo; `eclat`: the flakes' level there against `Flocon`; `teinte`:
    // their hue against it, channel by channel
    explicit Decomposition(const Rvb &peau, float lumiere = 1.f, float eclat = 1.f,
                           const Rvb &teinte = { { 1.f, 1.f, 1.f } })
    {
        // flakes are brighter than the skin they lie on, in every channel:
        // pale skin under a bright exposure tells more light than the cell's
        // level against the rest of the photo; the camera stops at 255
        float plancher = 0, plancherFlocon = 0;
        for (int k = 0; k < 3; ++k) {
            plancher = std::max(plancher, peau.c[k] / Flocon[k] * MargeFlocon);
            plancherFlocon = std::max(plancherFlocon, peau.c[k] / (Flocon[k] * teinte.c[k]) * MargeFlocon);
        }
        const float lumiereFlocon = std::max(lumiere * eclat, plancherFlocon);
        // the exposure that dims the flakes dims the film too, which its
        // gloss makes a little brighter than its colour
        const float lumiereFilm = std::max(lumiere * std::min(1.f, eclat * BrillantFilm), plancher);
        for (int k = 0; k < 3; ++k) {
            u[0][k] = std::min(255.f, Film[k] * lumiereFilm) - peau.c[k];
            u[1][k] = std::min(255.f, Flocon[k] * teinte.c[k] * lumiereFlocon) - peau.c[k];
        }
        float g00 = 0, g01 = 0, g11 = 0;
        for (int k = 0; k < 3; ++k) {
            g00 += u[0][k] * u[0][k];
            g01 += u[0][k] * u[1][k];
            g11 += u[1][k] * u[1][k];
        }
        float det = g00 * g11 - g01 * g01;
        if (std::fabs(det) < 1e-3f)
            det = det < 0 ? -1e-3f : 1e-3f;
        for (int k = 0; k < 3; ++k) {
            m[0][k] = (g11 * u[0][k] - g01 * u[1][k]) / det;
            m[1][k] = (g00 * u[1][k] - g01 * u[0][k]) / det;
        }
        for (int l = 0; l < 2; ++l) {
            n2[l] = m[l][0] * m[l][0] + m[l][1] * m[l][1] + m[l][2] * m[l][2];
            pas[l] = std::sqrt(u[l][0] * u[l][0] + u[l][1] * u[l][1] + u[l][2] * u[l][2]);
        }
        if (lumiereFlocon < lumiere) {
            float plein = 0;
            for (int k = 0; k < 3; ++k) {
                const float v = std::min(255.f, Flocon[k] * lumiere) - peau.c[k];
                plein += v * v;
            }
            plancherFilm *= std::sqrt(plein) / std::max(1.f, pas[1]);
        }
        pas[0] = std::min(pas[1], PasFilmCourt * pas[0]);
        const float somme = std::max(1.f, peau.c[0] + peau.c[1] + peau.c[2]), partVert = peau.c[1] / somme;
        vert[0] = vert[2] = -partVert;
        vert[1] = 1 - partVert;
    }
};

struct Seuils
{
    float film;
    float flocon;
};

// Most pixels are bare skin: too small a change for any class.
inline bool peauNette(const float d[3], const Decomposition &dec, float niveau2, const Seuils &s)
{
    const float d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    return d2 < EcartAutre * EcartAutre * niveau2 && d2 * dec.n2[0] < s.film * s.film
        && d2 * dec.n2[1] < s.flocon * s.flocon;
}

// `niveau2`: squared level of the skin there.
Classe classer(const float d[3], const Decomposition &dec, float niveau2, const Seuils &s, float *a_,
               float *b_)
{
    if (!a_ && !b_ && peauNette(d, dec, niveau2, s))
        return Peau;
    const float a = dec.m[0][0] * d[0] + dec.m[0][1] * d[1] + dec.m[0][2] * d[2];
    const float b = dec.m[1][0] * d[0] + dec.m[1][1] * d[1] + dec.m[1][2] * d[2];
    if (a_)
        *a_ = a;
    if (b_)
        *b_ = b;
    float e2 = 0, d2 = 0;
    for (int k = 0; k < 3; ++k) {
        const float e = d[k] - a * dec.u[0][k] - b * dec.u[1][k];
        e2 += e * e;
        d2 += d[k] * d[k];
    }
    const float tolerance = Residu * std::sqrt(d2) + 4.f;
    const bool surLaLigne = e2 <= tolerance * tolerance;
    // over both thresholds, the larger change wins: on a skin close to the
    // film's yellow a small change is a large film fraction (a flake on film)
    // and blue rising on green by more than a film's yellow allows is a flake
    const bool plusFlocon = b * dec.pas[1] >= a * dec.pas[0] || d[2] - BleuVertFilm * d[1] >= PerteVert;
    // flakes are whiter than any skin: blue gains on red, where film takes it away
    const bool blanchit = d[2] >= d[0] || (d[2] - d[0] >= dec.bleuFlocon && a <= dec.filmFlocon)
        || d[2] - dec.blanc * d[0] >= dec.seuilBlanc;
    // and they reflect more red than the skin: a pixel whose red falls by
    // more than noise is a paler patch of the skin (less redness), no flake
    if (surLaLigne && b >= s.flocon && plusFlocon && blanchit && d[0] >= -PerteVert)
        return CandFlocon;
    const float vert = dec.vert[0] * d[0] + dec.vert[1] * d[1] + dec.vert[2] * d[2];
    if (surLaLigne && a >= s.film && (b < s.flocon || !plusFlocon || !blanchit)
        && (b > dec.plancherFilm || d[0] >= -PerteVert) && vert >= -PerteVert)
        return CandFilm;
    if (d2 >= EcartAutre * EcartAutre * niveau2)
        return Autre;
    return Peau;
}

#ifdef __SSE2__
// peauNette() then classer() on four pixels at once: lane by lane the same
// operations in the same order, so the same classes. `p` and `s` are the
// pixels' and the skin's channels; bits 0 to 3 of the results are the
// pixels that are film candidates, flake candidates, other.
inline void classer4(const float *const p[3], const float *const s[3], const Decomposition &dec,
                     const Seuils &seuils, int *film, int *flocon, int *autre)
{
    const __m128 r = _mm_loadu_ps(s[0]), v = _mm_loadu_ps(s[1]), b = _mm_loadu_ps(s[2]);
    const __m128 d[3] = { _mm_sub_ps(_mm_loadu_ps(p[0]), r), _mm_sub_ps(_mm_loadu_ps(p[1]), v),
                          _mm_sub_ps(_mm_loadu_ps(p[2]), b) };
    const __m128 niveau2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(r, r), _mm_mul_ps(v, v)), _mm_mul_ps(b, b));
    const __m128 d2 =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(d[0], d[0]), _mm_mul_ps(d[1], d[1])), _mm_mul_ps(d[2], d[2]));
    const __m128 autreLimite = _mm_mul_ps(_mm_set1_ps(EcartAutre * EcartAutre), niveau2);
    const __m128 nette =
        _mm_and_ps(_mm_and_ps(_mm_cmplt_ps(d2, autreLimite),
                              _mm_cmplt_ps(_mm_mul_ps(d2, _mm_set1_ps(dec.n2[0])), _mm_set1_ps(seuils.film * seuils.film))),
                   _mm_cmplt_ps(_mm_mul_ps(d2, _mm_set1_ps(dec.n2[1])), _mm_set1_ps(seuils.flocon * seuils.flocon)));
    if (_mm_movemask_ps(nette) == 0xf) {
        *film = *flocon = *autre = 0;
        return;
    }
    __m128 ab[2];
    for (int l = 0; l < 2; ++l)
        ab[l] = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(dec.m[l][0]), d[0]), _mm_mul_ps(_mm_set1_ps(dec.m[l][1]), d[1])),
                           _mm_mul_ps(_mm_set1_ps(dec.m[l][2]), d[2]));
    __m128 e2 = _mm_setzero_ps();
    for (int k = 0; k < 3; ++k) {
        const __m128 e = _mm_sub_ps(_mm_sub_ps(d[k], _mm_mul_ps(ab[0], _mm_set1_ps(dec.u[0][k]))),
                                    _mm_mul_ps(ab[1], _mm_set1_ps(dec.u[1][k])));
        e2 = k == 0 ? _mm_mul_ps(e, e) : _mm_add_ps(e2, _mm_mul_ps(e, e));
    }
    const __m128 tolerance = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(Residu), _mm_sqrt_ps(d2)), _mm_set1_ps(4.f));
    const __m128 surLaLigne = _mm_andnot_ps(nette, _mm_cmple_ps(e2, _mm_mul_ps(tolerance, tolerance)));
    const __m128 poidsFlocon = _mm_mul_ps(ab[1], _mm_set1_ps(dec.pas[1])),
                 poidsFilm = _mm_mul_ps(ab[0], _mm_set1_ps(dec.pas[0]));
    const __m128 bleuSurVert = _mm_cmpge_ps(_mm_sub_ps(d[2], _mm_mul_ps(_mm_set1_ps(BleuVertFilm), d[1])), _mm_set1_ps(PerteVert));
    const __m128 plusFlocon = _mm_or_ps(_mm_cmpge_ps(poidsFlocon, poidsFilm), bleuSurVert);
    const __m128 vert = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(dec.vert[0]), d[0]), _mm_mul_ps(_mm_set1_ps(dec.vert[1]), d[1])),
                                   _mm_mul_ps(_mm_set1_ps(dec.vert[2]), d[2]));
    const __m128 blanchit = _mm_or_ps(
        _mm_or_ps(_mm_cmpge_ps(d[2], d[0]),
                  _mm_and_ps(_mm_cmpge_ps(_mm_sub_ps(d[2], d[0]), _mm_set1_ps(dec.bleuFlocon)),
                             _mm_cmple_ps(ab[0], _mm_set1_ps(dec.filmFlocon)))),
        _mm_cmpge_ps(_mm_sub_ps(d[2], _mm_mul_ps(_mm_set1_ps(dec.blanc), d[0])), _mm_set1_ps(dec.seuilBlanc)));
    const __m128 cFlocon = _mm_and_ps(_mm_and_ps(surLaLigne, _mm_and_ps(_mm_cmpge_ps(ab[1], _mm_set1_ps(seuils.flocon)),
                                                                         plusFlocon)),
                                      _mm_and_ps(blanchit, _mm_cmpge_ps(d[0], _mm_set1_ps(-PerteVert))));
    const __m128 cFilm = _mm_andnot_ps(
        cFlocon, _mm_and_ps(_mm_and_ps(surLaLigne, _mm_cmpge_ps(ab[0], _mm_set1_ps(seuils.film))),
                            _mm_and_ps(_mm_or_ps(_mm_or_ps(_mm_cmplt_ps(ab[1], _mm_set1_ps(seuils.flocon)), _mm_andnot_ps(plusFlocon, _mm_castsi128_ps(_mm_set1_epi32(-1)))),
                                                 _mm_andnot_ps(blanchit, _mm_castsi128_ps(_mm_set1_epi32(-1)))),
                                       _mm_and_ps(_mm_or_ps(_mm_cmpgt_ps(ab[1], _mm_set1_ps(dec.plancherFilm)),
                                                            _mm_cmpge_ps(d[0], _mm_set1_ps(-PerteVert))),
                                                  _mm_cmpge_ps(vert, _mm_set1_ps(-PerteVert))))));
    const __m128 cAutre =
        _mm_andnot_ps(_mm_or_ps(nette, _mm_or_ps(cFlocon, cFilm)), _mm_cmpge_ps(d2, autreLimite));
    *film = _mm_movemask_ps(cFilm);
    *flocon = _mm_movemask_ps(cFlocon);
    *autre = _mm_movemask_ps(cAutre);
}
#endif

// Buffers kept from one analysis to the next on the same thread: fresh
// large allocations cost more than the analysis itself.
struct Tampons
{
    std::vector<float> px[3], ref[3];
    std::vector<quint32> sommes;
    std::vector<quint64> film, flocon, cheveu, plans[4], ligne, reste;
    std::vector<int> piece;
    std::vector<int> histo, somme3, votes, picDe;
    std::vector<std::pair<float, Rvb>> tri;
    std::vector<Teinte> teintes;
    std::vector<qint8> compacts;
    std::vector<float> niveaux, niveauCel, autourCel;
    std::vector<int> nCel, casesTrous;
};

Tampons &tampons()
{
    thread_local Tampons t;
    return t;
}

class Analyse
{
public:
    Analyse(const QImage &image, const Seuils &seuils)
        : film(tampons().film), flocon(tampons().flocon), cheveu(tampons().cheveu), m_t(tampons()),
          m_seuils(seuils)
    {
        L = image.width();
        H = image.height();
        lisser(image);
        referencePeau();
        bleuSousFilm();
        classerPixels();
    }

    int L = 0, H = 0, W = 0; // W: 64-bit words per row of the masks
    // kept film, kept flakes, hair: one bit per pixel
    std::vector<quint64> &film, &flocon, &cheveu;

private:
    // 3 x 3 box mean of each channel (fewer pixels at the borders): integer
    // sums, then one product per value
    void lisser(const QImage &image)
    {
        const size_t N = size_t(L) * size_t(H);
        for (int k = 0; k < 3; ++k)
            m_t.px[k].resize(N);
        // sums of three pixels along each row, kept for three rows: red and
        // blue in the two halves of one word, green in another
        std::vector<quint32> &sommes = m_t.sommes;
        sommes.resize(size_t(L) * 6);
        const auto rangee = [&](int y, int k) { return &sommes[size_t(((y % 3) * 2 + k) * L)]; };
        const auto sommer = [&](int y) {
            const QRgb *l = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            quint32 *rb = rangee(y, 0), *g = rangee(y, 1);
            const auto sommePixel = [&](int x) {
                quint32 a = 0, b = 0;
                for (int i = std::max(0, x - 1); i <= std::min(L - 1, x + 1); ++i) {
                    a += l[i] & 0xff00ffu;
                    b += (l[i] >> 8) & 0xffu;
                }
                rb[x] = a;
                g[x] = b;
            };
            sommePixel(0);
            int x = 1;
#ifdef __SSE2__
            const __m128i masque = _mm_set1_epi32(0xff00ff), octet = _mm_set1_epi32(0xff);
            for (; x + 4 <= L - 1; x += 4) {
                const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(l + x - 1));
                const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(l + x));
                const __m128i p2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(l + x + 1));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(rb + x),
                                 _mm_add_epi32(_mm_add_epi32(_mm_and_si128(p0, masque), _mm_and_si128(p1, masque)),
                                               _mm_and_si128(p2, masque)));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(g + x),
                                 _mm_add_epi32(_mm_add_epi32(_mm_and_si128(_mm_srli_epi32(p0, 8), octet),
                                                             _mm_and_si128(_mm_srli_epi32(p1, 8), octet)),
                                               _mm_and_si128(_mm_srli_epi32(p2, 8), octet)));
            }
#endif
            for (; x < L; ++x)
                sommePixel(x);
        };
        sommer(0);
        for (int y = 0; y < H; ++y) {
            if (y + 1 < H)
                sommer(y + 1); // in place of row y - 2
            const int y0 = std::max(0, y - 1), y1 = std::min(H - 1, y + 1);
            const int lignes = y1 - y0 + 1;
            // 1 / pixels summed, by the number of columns
            float inverse[4];
            for (int c = 1; c <= 3; ++c)
                inverse[c] = 1.f / float(lignes * c);
            const quint32 *rb[3], *g[3];
            for (int j = 0; j < 3; ++j) {
                const int yj = std::clamp(y - 1 + j, y0, y1);
                rb[j] = rangee(yj, 0);
                g[j] = rangee(yj, 1);
            }
            // with one or two rows, rows outside count once through the clamp: zero them
            const quint32 un[3] = { quint32(y > 0), 1, quint32(y + 1 < H) };
            float *o[3] = { &m_t.px[0][size_t(y) * size_t(L)], &m_t.px[1][size_t(y) * size_t(L)],
                            &m_t.px[2][size_t(y) * size_t(L)] };
            const auto moyennePixel = [&](int x) {
                const quint32 a = un[0] * rb[0][x] + rb[1][x] + un[2] * rb[2][x];
                const quint32 b = un[0] * g[0][x] + g[1][x] + un[2] * g[2][x];
                const float n = inverse[std::min(L - 1, x + 1) - std::max(0, x - 1) + 1];
                o[0][x] = float(a >> 16) * n;
                o[1][x] = float(b) * n;
                o[2][x] = float(a & 0xffffu) * n;
            };
            moyennePixel(0);
            int x = 1;
#ifdef __SSE2__
            if (lignes == 3) {
                const __m128 n = _mm_set1_ps(inverse[3]);
                const __m128i bas = _mm_set1_epi32(0xffff);
                for (; x + 4 <= L - 1; x += 4) {
                    const auto charger = [x](const quint32 *v) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(v + x)); };
                    const __m128i a = _mm_add_epi32(_mm_add_epi32(charger(rb[0]), charger(rb[1])), charger(rb[2]));
                    const __m128i b = _mm_add_epi32(_mm_add_epi32(charger(g[0]), charger(g[1])), charger(g[2]));
                    _mm_storeu_ps(o[0] + x, _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(a, 16)), n));
                    _mm_storeu_ps(o[1] + x, _mm_mul_ps(_mm_cvtepi32_ps(b), n));
                    _mm_storeu_ps(o[2] + x, _mm_mul_ps(_mm_cvtepi32_ps(_mm_and_si128(a, bas)), n));
                }
            }
#endif
            for (; x < L; ++x)
                moyennePixel(x);
        }
    }

    Rvb pixel(size_t i) const { return { { m_t.px[0][i], m_t.px[1][i], m_t.px[2][i] } }; }

    // Skin reference on a grid of cells: the most common chromaticity of the
    // photo, then the bare skin of each cell.
    void referencePeau()
    {
        const int e = std::max(1, std::min(Echantillon, std::min(L, H) / 8));
        m_ex = e;
        m_Le = L / e;
        m_He = H / e;
        m_ech.resize(size_t(m_Le) * size_t(m_He));
        for (int y = 0; y < m_He; ++y) {
            int x = 0;
#ifdef __SSE2__
            // four samples of 4 x 4 at a time, each summed in the same order
            if (e == 4)
                for (; x + 4 <= m_Le; x += 4) {
                    __m128 s[3];
                    for (int k = 0; k < 3; ++k) {
                        s[k] = _mm_setzero_ps();
                        for (int j = 0; j < e; ++j) {
                            const float *l = &m_t.px[k][size_t((y * e + j) * L + x * e)];
                            __m128 c0 = _mm_loadu_ps(l), c1 = _mm_loadu_ps(l + 4), c2 = _mm_loadu_ps(l + 8),
                                   c3 = _mm_loadu_ps(l + 12);
                            _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
                            s[k] = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_add_ps(s[k], c0), c1), c2), c3);
                        }
                        s[k] = _mm_div_ps(s[k], _mm_set1_ps(float(e * e)));
                    }
                    float v[3][4];
                    for (int k = 0; k < 3; ++k)
                        _mm_storeu_ps(v[k], s[k]);
                    for (int i = 0; i < 4; ++i)
                        m_ech[size_t(y * m_Le + x + i)] = Rvb { { v[0][i], v[1][i], v[2][i] } };
                }
#endif
            for (; x < m_Le; ++x) {
                Rvb s = { { 0, 0, 0 } };
                for (int j = 0; j < e; ++j)
                    for (int i = 0; i < e; ++i) {
                        const size_t p = size_t((y * e + j) * L + x * e + i);
                        for (int k = 0; k < 3; ++k)
                            s.c[k] += m_t.px[k][p];
                    }
                for (int k = 0; k < 3; ++k)
                    s.c[k] /= e * e;
                m_ech[size_t(y * m_Le + x)] = s;
            }
        }
        marquerFins();

        m_gx = std::max(1, (L + Bloc - 1) / Bloc);
        m_gy = std::max(1, (H + Bloc - 1) / Bloc);
        m_ref.assign(size_t(m_gx * m_gy), Rvb { { 0, 0, 0 } });

        // chromaticity mode
        constexpr int Cases = 250;
        std::vector<int> &histo = m_t.histo;
        histo.assign(Cases * Cases, 0);
        std::vector<float> &niveaux = m_t.niveaux; // sum of the samples' levels per bin
        niveaux.assign(Cases * Cases, 0.f);
        // the chromaticity of each sample that may be skin: no strand, bright enough
        std::vector<Teinte> &teintes = m_t.teintes;
        teintes.resize(m_ech.size());
        for (size_t i = 0; i < m_ech.size(); ++i) {
            const Rvb &p = m_ech[i];
            const float s = p.c[0] + p.c[1] + p.c[2];
            Teinte &t = teintes[i];
            t.valable = !m_fin[i] && s >= 75.f;
            t.c[0] = t.valable ? p.c[0] / s : 0.f;
            t.c[1] = t.valable ? p.c[1] / s : 0.f;
        }
        for (size_t i = 0; i < m_ech.size(); ++i) {
            const Rvb &p = m_ech[i];
            if (teintes[i].valable) {
                const float r = teintes[i].c[0], g = teintes[i].c[1];
                const int k = std::min(Cases - 1, int(r * Cases)) * Cases + std::min(Cases - 1, int(g * Cases));
                ++histo[k];
                niveaux[size_t(k)] += p.c[0] + p.c[1] + p.c[2];
            }
        }
        // candidate skins: chromaticity peaks holding a fair share of the samples
        int total = 0;
        for (int v : histo)
            total += v;
        if (total == 0) {
            m_vide = true; // nothing bright enough to be skin
            return;
        }
        // 3 x 3 sums of the histogram, for the peak search
        std::vector<int> &somme3 = m_t.somme3;
        somme3.assign(Cases * Cases, 0);
        for (int i = 0; i < Cases; ++i)
            for (int j = 0; j < Cases; ++j) {
                const int v = histo[i * Cases + j];
                if (!v)
                    continue;
                for (int di = std::max(0, i - 1); di <= std::min(Cases - 1, i + 1); ++di)
                    for (int dj = std::max(0, j - 1); dj <= std::min(Cases - 1, j + 1); ++dj)
                        somme3[di * Cases + dj] += v;
            }
        struct Pic
        {
            int i, j, masse;
        };
        // candidates: the well filled squares of 3 x 3 bins
        std::vector<Pic> pics;
        Pic plein = { 1, 1, 0 };
        for (int i = 1; i < Cases; i += 3)
            for (int j = 1; j < Cases; j += 3) {
                const int m = somme3[i * Cases + j];
                if (m * Candidats >= total)
                    pics.push_back({ i, j, m });
                if (m > plein.masse)
                    plein = { i, j, m };
            }
        if (pics.empty())
            pics.push_back(plein);
        std::stable_sort(pics.begin(), pics.end(), [](const Pic &a, const Pic &b) { return a.masse > b.masse; });
        if (pics.size() > size_t(MaxCandidats))
            pics.resize(size_t(MaxCandidats));
        // Where film or a flake begins, the colour on one side is the colour
        // on the other moved towards the film's or the flakes': that side
        // lies under the other. Both sides of such an edge share the light,
        // so their chromaticities tell it. The skin lies under film and
        // flakes and under nothing else: the candidate whose samples are
        // most often the lower side, and hardly ever the upper one.
        const auto chroma = [](const float c[3], float out[2]) {
            const float s = c[0] + c[1] + c[2];
            out[0] = c[0] / s;
            out[1] = c[1] / s;
        };
        // the film under a neutral and under a warm white balance
        float cf[2][2], cw[2];
        chroma(Film, cf[0]);
        const float chaud[3] = { Film[0] / GainBleuChaud, Film[1], Film[2] * GainBleuChaud };
        chroma(chaud, cf[1]);
        chroma(Flocon, cw);
        // the flakes as this camera sees them: the brightest samples, when
        // they are near white
        float niveauBlanc = -1;
        float couleurBlanc[3] = { Flocon[0], Flocon[1], Flocon[2] };
        {
            std::vector<std::pair<float, Rvb>> &v = m_t.tri;
            v.clear();
            for (size_t i = 0; i < m_ech.size(); ++i)
                if (!m_fin[i])
                    v.push_back({ m_ech[i].c[0] + m_ech[i].c[1] + m_ech[i].c[2], m_ech[i] });
            const size_t n = std::max<size_t>(1, v.size() / 50);
            if (!v.empty()) {
                std::nth_element(v.begin(), v.begin() + long(v.size() - n), v.end(),
                                 [](const auto &a, const auto &b) { return a.first < b.first; });
                float m[3] = { 0, 0, 0 };
                for (size_t i = v.size() - n; i < v.size(); ++i)
                    for (int k = 0; k < 3; ++k)
                        m[k] += v[i].second.c[k];
                float c[2];
                chroma(m, c);
                if (std::hypot(c[0] - cw[0], c[1] - cw[1]) <= BlancProche) {
                    cw[0] = c[0];
                    cw[1] = c[1];
                    niveauBlanc = (m[0] + m[1] + m[2]) / float(n);
                    std::copy(m, m + 3, couleurBlanc);
                }
            }
        }
        // whether q is p moved towards `cible` by at least `ecart` (and, for
        // flakes, brighter)
        const auto dessous = [](const float *p, const float *q, const float *cible, float sp, float sq, bool plusClair,
                                float ecart = EcartBord) {
            const float d[2] = { q[0] - p[0], q[1] - p[1] }, e[2] = { cible[0] - p[0], cible[1] - p[1] };
            const float e2 = e[0] * e[0] + e[1] * e[1], d2 = d[0] * d[0] + d[1] * d[1];
            if (d2 < ecart * ecart || e2 <= 0 || (plusClair && sq < sp))
                return false;
            const float t = (d[0] * e[0] + d[1] * e[1]) / e2;
            const float x = d[0] - t * e[0], y = d[1] - t * e[1];
            return t >= 0.15f && t <= 1.05f && x * x + y * y <= 0.09f * d2;
        };
        // the film's chromaticity for the film colours and white balances met
        float cfs[9][2];
        for (int r = 0; r < 3; ++r)
            for (int b = 0; b < 3; ++b) {
                const float c[3] = { Film[0] * (1 + (r - 1) * EcartFilmRouge), Film[1],
                                     Film[2] * (1 + (b - 1) * EcartFilmBleu) };
                chroma(c, cfs[r * 3 + b]);
            }
        // the distance from chromaticity p to the nearest of those films, and
        // the direction towards it (none when p is that film)
        const auto filmProche = [&](const float p[2], float vers[2]) {
            float ecart = 1e9f;
            vers[0] = vers[1] = 0;
            for (const float *f : cfs) {
                const float n = std::hypot(f[0] - p[0], f[1] - p[1]);
                if (n < ecart) {
                    ecart = n;
                    if (n > 0) {
                        vers[0] = (f[0] - p[0]) / n;
                        vers[1] = (f[1] - p[1]) / n;
                    }
                }
            }
            return ecart;
        };
        // whether chromaticity q is p moved towards one of those films: the
        // film's yellow raises the green share of any skin, where the pale
        // skin under a faint flake is redder and no greener
        const auto versFilm = [&](const float p[2], const float q[2]) {
            if (q[1] - p[1] < MonteeVert * std::hypot(q[0] - p[0], q[1] - p[1]))
                return false;
            for (const float *f : cfs)
                if (dessous(p, q, f, 0, 0, false))
                    return true;
            return false;
        };
        // samples inside a patch of their own chromaticity: a strand, one or
        // two samples wide, has too few such neighbours to be the skin;
        // found for the samples at an edge only, when first asked
        std::vector<qint8> &compacts = m_t.compacts;
        compacts.assign(m_ech.size(), -1);
        // within `ecart` in chromaticity of most of its 3 x 3 neighbours
        const auto dansSaPlage = [&](size_t i, float ecart) {
            const int x = int(i % size_t(m_Le)), y = int(i / size_t(m_Le));
            const float *ci = teintes[i].c;
            int differents = 0;
            for (int j = std::max(0, y - 1); j <= std::min(m_He - 1, y + 1); ++j)
                for (int k = std::max(0, x - 1); k <= std::min(m_Le - 1, x + 1); ++k) {
                    const Teinte &v = teintes[size_t(j * m_Le + k)];
                    const float dr = v.c[0] - ci[0], dg = v.c[1] - ci[1];
                    if (!v.valable || dr * dr + dg * dg > ecart * ecart)
                        ++differents;
                }
            return differents <= MaxDifferents;
        };
        const auto compact = [&](size_t i) {
            if (compacts[i] < 0)
                compacts[i] = dansSaPlage(i, EcartCompact);
            return compacts[i] == 1;
        };
        const auto caseDe = [](const float c[2]) {
            return std::min(Cases - 1, int(c[0] * Cases)) * Cases + std::min(Cases - 1, int(c[1] * Cases));
        };
        const auto centre = [&](const Pic &p, float c[2]) {
            float n = 0;
            c[0] = c[1] = 0;
            for (int di = std::max(0, p.i - 1); di <= std::min(Cases - 1, p.i + 1); ++di)
                for (int dj = std::max(0, p.j - 1); dj <= std::min(Cases - 1, p.j + 1); ++dj) {
                    const float h = float(histo[size_t(di * Cases + dj)]);
                    c[0] += h * (di + 0.5f) / Cases;
                    c[1] += h * (dj + 0.5f) / Cases;
                    n += h;
                }
            c[0] /= std::max(1.f, n);
            c[1] /= std::max(1.f, n);
        };
        // chromaticity distance from a candidate to the flakes' white
        const auto versBlanc = [&](const Pic &p) {
            return std::hypot((p.i + 0.5f) / Cases - cw[0], (p.j + 0.5f) / Cases - cw[1]);
        };
        // the flakes themselves: near their colour, about as bright, and
        // over a darker, clearly different candidate with a fair compact
        // area to lie on; on a bare very pale scalp the brightest samples
        // are the skin, and strands give no such area
        const auto niveauDe = [&](const Pic &p) {
            float somme = 0;
            for (int di = std::max(0, p.i - 1); di <= std::min(Cases - 1, p.i + 1); ++di)
                for (int dj = std::max(0, p.j - 1); dj <= std::min(Cases - 1, p.j + 1); ++dj)
                    somme += niveaux[size_t(di * Cases + dj)];
            return somme / float(std::max(1, p.masse));
        };
        std::vector<float> niveauPic(pics.size());
        std::vector<char> blanc(pics.size(), 0);
        for (size_t k = 0; k < pics.size(); ++k) {
            const Pic &p = pics[k];
            niveauPic[k] = niveauDe(p);
            blanc[k] = niveauBlanc > 0 && niveauPic[k] >= NiveauFlocon * niveauBlanc && versBlanc(p) <= 1.5f / Cases * 3;
        }
        // whether hue q (level nq) is hue p under a film: clearly moved,
        // hardly darker (the film's yellow is about as bright as skin)
        const auto filmSurDe = [&](const Pic &p, float np, const Pic &q, float nq, bool court = false) {
            float cp[2], cq[2];
            centre(p, cp);
            centre(q, cq);
            const float pas = std::hypot(cq[0] - cp[0], cq[1] - cp[1]);
            bool loin = pas >= 2 * EcartBord; // blotches differ less
            // a pale skin lies near the film's yellow, and a film moves it
            // less: where asked (`court`), a fair part of the way to the
            // nearest film will do, when it loses blue about as much as its
            // length, as a film does (a blotch trades red for green)
            if (!loin && court) {
                float vers[2];
                loin = pas >= PartVersFilm * std::min(1.f, filmProche(cp, vers)) && (cq[0] + cq[1]) - (cp[0] + cp[1]) >= PerteBleuCourt * pas;
            }
            if (nq < NiveauSousFilm * np || !loin
                || cp[0] + cp[1] - cq[0] - cq[1] > BleuSousFilm) // a film takes blue, a paler patch of skin gains some
                return false;
            return versFilm(cp, cq);
        };
        const auto filmSur = [&](size_t p, size_t q, bool court = false) {
            return filmSurDe(pics[p], niveauPic[p], pics[q], niveauPic[q], court);
        };
        // the film's level under this exposure, which the flakes tell
        const float niveauFilm = (Film[0] + Film[1] + Film[2])
            * (niveauBlanc > 0 ? niveauBlanc / (Flocon[0] + Flocon[1] + Flocon[2]) : 1.f);
        // whether hue s is clearly bluer than hue c: the film's yellow takes
        // blue away, hair mixtures and blotches beside the skin do not
        const auto plusBleu = [&](const Pic &s, const Pic &c) {
            float cs[2], cc[2];
            centre(s, cs);
            centre(c, cc);
            return (cc[0] + cc[1]) - (cs[0] + cs[1]) >= PerteBleu * std::hypot(cc[0] - cs[0], cc[1] - cs[1]);
        };
        // whether hue s (level ns) is clearly darker than hue c (level nc)
        // that a film clearly brighter than s lies over: from a darker skin
        // about as blue as the film, the film takes little blue but brightens
        // it by more than a paler patch of it is brighter
        const auto plusSombre = [&](float ns, float nc) { return niveauFilm >= MargeFilm * ns && nc >= NiveauTache * ns; };
        // how many of each candidate's samples lie inside a patch of their
        // own chromaticity: most of the skin's, few of a strand's or a glint's
        std::vector<int> compactes(pics.size(), 0);
        {
            std::vector<int> &picDe = m_t.picDe;
            picDe.assign(size_t(Cases * Cases), -1);
            for (size_t k = 0; k < pics.size(); ++k)
                for (int di = std::max(0, pics[k].i - 1); di <= std::min(Cases - 1, pics[k].i + 1); ++di)
                    for (int dj = std::max(0, pics[k].j - 1); dj <= std::min(Cases - 1, pics[k].j + 1); ++dj)
                        picDe[size_t(di * Cases + dj)] = int(k);
            for (size_t i = 0; i < m_ech.size(); ++i)
                if (teintes[i].valable) {
                    const int k = picDe[size_t(caseDe(teintes[i].c))];
                    if (k >= 0 && compact(i))
                        ++compactes[size_t(k)];
                }
        }
        // Flakes are opaque and whiter than the skin, so brighter than the
        // skin beside them under the same light; the paler patches of a
        // blotchy very pale skin are near white too, but no brighter than
        // the redder ones around them. Across the edges of each near-white
        // hue, how much brighter it is than its other neighbours.
        std::vector<double> eclatBord(pics.size(), 0.0);
        std::vector<int> bords(pics.size(), 0);
        // the hue a sample belongs to: -1 none, -2 no hue at all
        const auto picEch = [&](size_t i) { return teintes[i].valable ? m_t.picDe[size_t(caseDe(teintes[i].c))] : -2; };
        pourBords([&](size_t i, size_t j) {
            const int ki = picEch(i), kj = picEch(j);
            if (ki == -2 || kj == -2)
                return;
            const bool iBlanc = ki >= 0 && blanc[size_t(ki)];
            if (iBlanc == (kj >= 0 && blanc[size_t(kj)]))
                return;
            const size_t b = iBlanc ? i : j, a = iBlanc ? j : i;
            const float sb = m_ech[b].c[0] + m_ech[b].c[1] + m_ech[b].c[2];
            const float sa = m_ech[a].c[0] + m_ech[a].c[1] + m_ech[a].c[2];
            const size_t k = size_t(iBlanc ? ki : kj);
            eclatBord[k] += double(sb / sa);
            ++bords[k];
        });
        std::vector<char> flocons(pics.size(), 0);
        for (size_t k = 0; k < pics.size(); ++k) {
            if (!blanc[k])
                continue;
            float cp[2];
            centre(pics[k], cp);
            for (size_t q = 0; q < pics.size() && !flocons[k]; ++q) {
                float cq[2];
                centre(pics[q], cq);
                flocons[k] = !blanc[q] && niveauPic[q] * MargeFlocon <= niveauPic[k]
                    && std::hypot(cq[0] - cp[0], cq[1] - cp[1]) >= EcartBord && compactes[q] * PartPeauFlocons >= compactes[k]
                    && !filmSur(k, q);
            }
        }
        // no hue over a darker compact one: the brightest samples are bare
        // skin (a very pale scalp), not the flakes' white, and edges towards
        // them are no flakes
        if (std::find(flocons.begin(), flocons.end(), 1) == flocons.end())
            chroma(Flocon, cw);
        // a near-white hue no brighter than the hues beside it is paler skin,
        // though the brightest samples still tell the flakes' white
        for (size_t k = 0; k < pics.size(); ++k)
            if (bords[k] > 0 && eclatBord[k] < double(EclatFlocon) * bords[k])
                flocons[k] = 0;
        std::vector<int> &votes = m_t.votes;
        votes.assign(size_t(Cases * Cases), 0);
        pourBords([&](size_t i, size_t j) {
            if (!teintes[i].valable || !teintes[j].valable)
                return;
            const float *ci = teintes[i].c, *cj = teintes[j].c;
            if ((cj[0] - ci[0]) * (cj[0] - ci[0]) + (cj[1] - ci[1]) * (cj[1] - ci[1]) < EcartBord * EcartBord)
                return; // no edge
            const float si = m_ech[i].c[0] + m_ech[i].c[1] + m_ech[i].c[2];
            const float sj = m_ech[j].c[0] + m_ech[j].c[1] + m_ech[j].c[2];
            // a flake is brighter than the skin in every channel: a paler
            // patch of a blotchy skin moves towards white too, but loses red
            const bool iDessous = dessous(ci, cj, cf[0], si, sj, false) || dessous(ci, cj, cf[1], si, sj, false)
                || (m_ech[j].c[0] >= m_ech[i].c[0] && dessous(ci, cj, cw, si, sj, true));
            const bool jDessous = dessous(cj, ci, cf[0], sj, si, false) || dessous(cj, ci, cf[1], sj, si, false)
                || (m_ech[i].c[0] >= m_ech[j].c[0] && dessous(cj, ci, cw, sj, si, true));
            // an edge read both ways (film against flakes) tells nothing
            if (iDessous != jDessous && compact(iDessous ? i : j)) {
                votes[size_t(caseDe(iDessous ? ci : cj))] += 1;
                votes[size_t(caseDe(iDessous ? cj : ci))] -= PoidsDessus;
            }
        });
        const Pic *choisi = nullptr, *commun = nullptr;
        const Pic *pale = nullptr; // the commonest hue set aside only as about the flakes' level
        int meilleur = 0;
        std::vector<std::pair<const Pic *, int>> retenus; // candidates other than the flakes, with their votes
        // the votes of a hue: those of its 3 x 3 cells of the hue plane
        const auto votesAutour = [&](const Pic &p) {
            int v = 0;
            for (int di = std::max(0, p.i - 1); di <= std::min(Cases - 1, p.i + 1); ++di)
                for (int dj = std::max(0, p.j - 1); dj <= std::min(Cases - 1, p.j + 1); ++dj)
                    v += votes[size_t(di * Cases + dj)];
            return v;
        };
        // the skin is clearly darker than flakes over a fair part of the
        // photo: a near-white hue about as bright as them and less common is
        // more of them (over film or white hair)
        float niveauFlocons = 0;
        int masseFlocons = 0;
        float blancFlocons = 0; // their distance to white
        // flakes over a fair part of the photo
        const auto floconsDenses = [&](size_t k) { return flocons[k] && pics[k].masse * PartFlocons >= total; };
        // the samples of all the hues marked in `v` together
        const auto masseDe = [&](const auto &v) {
            int m = 0;
            for (size_t k = 0; k < pics.size(); ++k)
                m += v[k] ? pics[k].masse : 0;
            return m;
        };
        const int masseTousFlocons = masseDe(flocons); // all the flakes' hues together
        // the first hue that passes tells their level; flakes of varied hues
        // together over a fair part: the fullest of them
        const auto niveauDe1er = [&](const auto &retenu) {
            for (size_t k = 0; k < pics.size() && niveauFlocons <= 0; ++k)
                if (retenu(k)) {
                    niveauFlocons = niveauPic[k];
                    masseFlocons = pics[k].masse;
                    blancFlocons = versBlanc(pics[k]);
                }
        };
        niveauDe1er(floconsDenses);
        if (masseTousFlocons * PartFlocons >= total)
            niveauDe1er([&](size_t k) { return flocons[k] != 0; });
        // near white: within half as far again as the flakes' own hues
        const auto presDuBlanc = [&](const Pic &p) { return versBlanc(p) <= 1.5f * 1.5f / Cases * 3; };
        for (const Pic &p : pics) {
            const size_t k = size_t(&p - pics.data());
            const bool presBlanc = presDuBlanc(p);
            // a little dimmer still, when a clearly darker compact hue that
            // it is no film over lies beside it: that one is the skin
            const auto peauSombre = [&] {
                for (size_t q = 0; q < pics.size(); ++q)
                    if (!blanc[q] && compactes[q] * PartCompacte >= pics[q].masse
                        && niveauPic[q] <= NiveauSousFilm * niveauPic[k] && !presDuBlanc(pics[q])
                        && !filmSur(k, q))
                        return true;
                return false;
            };
            // one at least as bright and as white as them is flakes however
            // common: any skin lies darker and further from white
            const bool commeFlocons = niveauFlocons > 0 && presBlanc
                && ((niveauPic[k] >= niveauFlocons && versBlanc(p) <= blancFlocons) || p.masse < masseFlocons)
                && (niveauPic[k] * MargeFlocon > niveauFlocons
                    || (niveauPic[k] >= NiveauPresFlocons * niveauFlocons && peauSombre()));
            // any skin is redder than green, whatever the light: a near-white
            // hue no redder is flakes of a greenish cast, or flakes as white
            // as the camera allows
            float cp[2];
            centre(p, cp);
            if (!pale && commeFlocons && !flocons[k] && !blanc[k])
                pale = &p;
            if (flocons[k] || commeFlocons || (presBlanc && cp[0] < cp[1] + RougePeau))
                continue;
            if (!commun)
                commun = &p;
            const int v = votesAutour(p);
            retenus.push_back({ &p, v });
            // strands beside the skin may gather votes: the skin is mostly compact
            if (v > meilleur && compactes[size_t(&p - pics.data())] * PartCompacte >= p.masse) {
                choisi = &p;
                meilleur = v;
            }
        }
        // where film and flakes leave little bare skin, its patches are small
        // and few of its samples compact: with no compact hue voted, a voted
        // one with a fifth of them compact (a strand has hardly any)
        if (!choisi)
            for (const auto &r : retenus)
                if (r.second > meilleur && compactes[size_t(r.first - pics.data())] * PartPlagesPetites >= r.first->masse) {
                    choisi = r.first;
                    meilleur = r.second;
                }
        // the change of each channel from hue s to hue c summed across the
        // edges between the two (the same light), and the number of edges
        const auto monteeDe = [&](const Pic &s, const Pic &c, double montee[3]) {
            const int ks = int(&s - pics.data()), kc = int(&c - pics.data());
            montee[0] = montee[1] = montee[2] = 0;
            int n = 0;
            pourBords([&](size_t i, size_t j) {
                const int ki = picEch(i), kj = picEch(j);
                if ((ki != ks && ki != kc) || kj == ki || (kj != ks && kj != kc))
                    return;
                const size_t a = ki == kc ? i : j, b = ki == kc ? j : i;
                for (int k = 0; k < 3; ++k)
                    montee[k] += double(m_ech[a].c[k] - m_ech[b].c[k]);
                ++n;
            });
            return n;
        };
        // The thin edges of flakes over the skin may gather its votes too:
        // hue c (centre cc) is hue s (centre cs) under them when it lies
        // towards the flakes' white from s and, across the edges between
        // the two (the same light), is brighter in every channel by more
        // than noise, as flakes only add light; a paler patch of a blotchy
        // skin gives up red there.
        const auto plusClairPartout = [&](const Pic &s, const Pic &c) {
            double montee[3];
            const int n = monteeDe(s, c, montee);
            return n > 0 && montee[0] > PerteVert * n && montee[1] > PerteVert * n && montee[2] > PerteVert * n;
        };
        const auto frangeSur = [&](const Pic &s, const float *cs, const Pic &c, const float *cc) {
            // at least half an edge's change (hues closer than an edge cast no
            // votes on each other), on the way to the flakes' white
            return dessous(cs, cc, cw, 0, 0, false, EcartBord / 2) && plusClairPartout(s, c);
        };
        // The film is under the flakes too: on a scalp mostly under film it
        // may gather more votes than the skin. The skin lies under it in the
        // film's direction: a well voted candidate the chosen one is a
        // film-covered version of is the skin; so is a compact one the
        // chosen one is under the thin edges of flakes.
        const int assez = meilleur / PartSous;
        for (size_t tour = 0; choisi && tour < retenus.size(); ++tour) {
            float cc[2];
            centre(*choisi, cc);
            const Pic *dessousDuChoisi = nullptr;
            for (const auto &r : retenus) {
                float cs[2];
                centre(*r.first, cs);
                if (r.first != choisi && r.second > 0 && r.second >= assez
                    && (dessous(cs, cc, cf[0], 0, 0, false) || dessous(cs, cc, cf[1], 0, 0, false)
                        || (compactes[size_t(r.first - pics.data())] * PartCompacte >= r.first->masse
                            && frangeSur(*r.first, cs, *choisi, cc)))) {
                    dessousDuChoisi = r.first;
                    break;
                }
            }
            if (!dessousDuChoisi)
                break;
            choisi = dessousDuChoisi;
        }
        // without such edges, the commonest chromaticity that is not the
        // flakes: a handful of votes on a bare scalp is blotches and strands
        if (meilleur * VotesRares < total)
            choisi = nullptr;
        // hue c is hue k a little paler: compact, red given up for one to
        // three times less green, hardly brighter and nearer white
        const auto plusPale = [&](const Pic &pc, const Pic &pk) {
            const size_t c = size_t(&pc - pics.data()), k = size_t(&pk - pics.data());
            float cc[2], ck[2];
            centre(pc, cc);
            centre(pk, ck);
            return compactes[c] * PartCompacte >= pc.masse && niveauPic[c] > niveauPic[k]
                && niveauPic[c] < NiveauTache * niveauPic[k] && versBlanc(pc) < versBlanc(pk)
                && std::hypot(cc[0] - ck[0], cc[1] - ck[1]) <= 5 * EcartBord
                && ck[0] - cc[0] >= cc[1] - ck[1] && ck[0] - cc[0] <= 3 * (cc[1] - ck[1]);
        };
        // few votes, and the commonest hue is the chosen one a little paler
        // (red given up for about two thirds as much green), hardly brighter:
        // on a blotchy pale skin the edges from its redder patches to its
        // paler ones vote for the redder; the commonest is the skin. So with
        // more votes where the voted hue's red is at the camera's top on a
        // fair part of its samples (its fall at a paler patch cannot show,
        // and those patches vote as flakes would), when the commonest lies
        // under other hues too and is not near white: flakes' fringes over
        // the skin are near white, and a paler patch lies over the skin
        const auto rougeEnHaut = [&](size_t k) {
            int n = 0;
            for (size_t e = 0; e < m_ech.size(); ++e)
                n += m_ech[e].c[0] >= RougeHaut && picEch(e) == int(k);
            return n * PartRougeHaut >= pics[k].masse;
        };
        if (choisi && commun
            && (meilleur * VotesPeu < total
                || (votesAutour(*commun) > 0 && !blanc[size_t(commun - pics.data())]
                    && rougeEnHaut(size_t(choisi - pics.data()))))) {
            const size_t c = size_t(commun - pics.data());
            // unless near-white hues 5 to 10 % above it are, together, commoner:
            // dense flakes (their white split by the camera's top and the light
            // into several hues), and the commonest hue their thin fringes over
            // the skin (a paler patch of the skin lies further below them)
            int masseFrange = 0;
            for (size_t q = 0; q < pics.size(); ++q)
                if (blanc[q] && niveauPic[q] >= MargeFlocon * niveauPic[c] && niveauPic[q] < NiveauTache * niveauPic[c])
                    masseFrange += pics[q].masse;
            const bool frange = masseFrange >= commun->masse;
            // nor when, across the edges between the two, the commonest is
            // brighter in every channel, red too: flakes' fringes over the
            // skin add light, where a paler patch gives up red (a near-white
            // one found no brighter than the hues beside it is paler skin)
            const bool paleBord = blanc[c] && bords[c] > 0 && eclatBord[c] < double(EclatFlocon) * bords[c];
            if (!frange && plusPale(*commun, *choisi) && (paleBord || !plusClairPartout(*choisi, *commun)))
                choisi = commun;
        }
        // that paler patch may even lie within the flakes' margin of their
        // level, when that level is their thin fringes' (dense flakes are
        // brighter by that margin): commoner than the chosen hue, and no
        // redder than noise across the edges between the two, where flakes
        // add light in every channel, it is the skin (unless the chosen
        // hue's red is at the camera's top: flakes cannot raise it there)
        const auto niveauDenses = [&] {
            float n = 0;
            for (size_t q = 0; q < pics.size(); ++q)
                if (floconsDenses(q))
                    n = std::max(n, niveauPic[q]);
            return n;
        };
        if (choisi && pale && pale->masse > choisi->masse && plusPale(*pale, *choisi)
            && niveauDenses() >= MargeFlocon * niveauFlocons) {
            double montee[3];
            const int n = monteeDe(*choisi, *pale, montee);
            if (n > 0 && montee[0] <= PerteVert * n && !rougeEnHaut(size_t(choisi - pics.data())))
                choisi = pale;
        }
        if (!choisi)
            choisi = commun ? commun : &pics.front();
        // a hue that is another compact one under a film, whatever the
        // colour of that film and the votes, is that film: the other lies under it
        // (a very pale skin near the flakes' white too; the flakes are not retained).
        // Where film leaves almost no skin bare, the skin's patches are small
        // and few of its samples are compact: a less compact hue still counts,
        // second, when it is clearly bluer, or clearly darker under a film
        // brighter than it
        const auto sousFilm = [&](size_t k, bool petitesPlages) {
            if (!petitesPlages)
                return compactes[k] * PartCompacte >= pics[k].masse;
            return compactes[k] * PartCompacte < pics[k].masse && compactes[k] * PartPlagesPetites >= pics[k].masse
                && (plusBleu(pics[k], *choisi) || plusSombre(niveauPic[k], niveauPic[size_t(choisi - pics.data())]));
        };
        // a shorter film move is looked for only under a hue that lies over
        // others rather than under them: a hue voted the skin, on a blotchy
        // or spotted scalp, has patches that such a move would take for it
        const auto dessusSeulement = [&] { return votesAutour(*choisi) <= 0; };
        // a film darkens a very pale skin only a little, and the skin under
        // it lies nearer the film's hue than the flakes' white: a hue brighter
        // than the chosen one by the flakes' margin and nearer their white
        // than the chosen one's hue is flakes' fringes over it, not the skin
        const auto floconsSur = [&](size_t k) {
            float cc[2], ck[2];
            centre(*choisi, cc);
            centre(pics[k], ck);
            return niveauPic[k] > MargeFlocon * niveauPic[size_t(choisi - pics.data())]
                && std::hypot(ck[0] - cw[0], ck[1] - cw[1]) < std::hypot(ck[0] - cc[0], ck[1] - cc[1]);
        };
        for (size_t tour = 0; tour < retenus.size(); ++tour) {
            const Pic *sous = nullptr;
            // a thinner film may lie between: the shorter moves come last
            for (int passe = 0; passe < 4 && !sous; ++passe)
                for (const auto &r : retenus) {
                    const size_t k = size_t(r.first - pics.data());
                    if (r.first != choisi && sousFilm(k, passe % 2 == 1)
                        && filmSur(k, size_t(choisi - pics.data()), passe >= 2 && dessusSeulement())
                        && !floconsSur(k)) {
                        sous = r.first;
                        break;
                    }
                }
            if (!sous)
                break;
            choisi = sous;
        }
        // The skin may even be too rare to be a candidate: the fullest of the
        // rarer hues the chosen one is a film over, clearly bluer and with a
        // fifth of its samples in patches of their own, is the skin.
        Pic rare = { 0, 0, 0 };
        float cc[2];
        centre(*choisi, cc);
        // whether a fifth of the samples of the hue square around (i, j) lie
        // in patches of their own
        const auto plagesAPart = [&](int i, int j, int masse) {
            int n = 0;
            for (size_t e = 0; e < m_ech.size(); ++e)
                if (teintes[e].valable) {
                    const int b = caseDe(teintes[e].c);
                    n += std::abs(b / Cases - i) <= 1 && std::abs(b % Cases - j) <= 1 && compact(e);
                }
            return n * PartPlagesPetites >= masse;
        };
        // a hue (centre cp, `loin` from the flakes' white) like the flakes
        // beside a film (centre cf): near their white, between the film and
        // it, or about as blue as their white (any skin is warmer)
        const auto commeFlocon = [&](float loin, const float cp[2], const float cf[2]) {
            return loin <= 1.5f / Cases * 3 || dessous(cf, cp, cw, 0, 0, false)
                || cp[0] + cp[1] - cw[0] - cw[1] < BleuPeau;
        };
        const float niveauDessus = niveauPic[size_t(choisi - pics.data())];
        float niveauChoisi = niveauDessus;
        for (int i = 1; i < Cases; i += 3)
            for (int j = 1; j < Cases; j += 3) {
                const Pic p = { i, j, somme3[size_t(i * Cases + j)] };
                if (p.masse * PlagesRares < total || p.masse * Candidats >= total || p.masse <= rare.masse)
                    continue;
                const float n = niveauDe(p);
                float cp[2];
                centre(p, cp);
                // a film may dim the skin a little; a hue brighter than the film
                // and like the flakes is them
                if ((n > niveauDessus && commeFlocon(versBlanc(p), cp, cc)) || !plusBleu(p, *choisi)
                    || !filmSurDe(p, n, *choisi, niveauDessus, dessusSeulement()))
                    continue;
                if (plagesAPart(i, j, p.masse)) {
                    rare = p;
                    niveauChoisi = n;
                }
            }
        if (rare.masse > 0)
            choisi = &rare;
        // A near-white hue chosen while near-white hues cover a fair part of
        // the photo, brighter than the hues beside it as flakes are, and
        // that a compact hue reads as a film over, is no skin when both lie
        // over a darker hue: film and flakes cover nearly all of the scalp,
        // and the skin is the hue under both (the film over it, the flakes'
        // white above it), however rare, with a fifth of its samples in
        // patches of their own and its votes not below zero
        Pic sousTout = { 0, 0, 0 };
        const int masseBlanche = masseDe(blanc); // all the near-white hues together
        const size_t kc = rare.masse == 0 ? size_t(choisi - pics.data()) : pics.size();
        if (kc < pics.size() && blanc[kc] && masseBlanche * PartFlocons >= total
            && eclatBord[kc] >= double(EclatFlocon) * bords[kc] && bords[kc] > 0) {
            for (size_t q = 0; q < pics.size(); ++q) {
                if (blanc[q] || compactes[q] * PartCompacte < pics[q].masse || !filmSur(kc, q))
                    continue;
                for (int i = 1; i < Cases; i += 3)
                    for (int j = 1; j < Cases; j += 3) {
                        const Pic p = { i, j, somme3[size_t(i * Cases + j)] };
                        if (p.masse * PlagesRares < total || p.masse <= sousTout.masse)
                            continue;
                        const float n = niveauDe(p);
                        float cp[2];
                        centre(p, cp);
                        if (n * MargeFlocon > niveauPic[kc] || votesAutour(p) < 0
                            || !dessous(cp, cc, cw, n, niveauPic[kc], true)
                            || !filmSurDe(p, n, pics[q], niveauPic[q], true))
                            continue;
                        if (plagesAPart(i, j, p.masse))
                            sousTout = p;
                    }
                break;
            }
        }
        if (sousTout.masse > 0) {
            niveauChoisi = niveauDe(sousTout);
            choisi = &sousTout;
        }
        // Film may cover nearly all of the scalp, the skin showing only in
        // small holes, too few and too varied in hue (blotches, the film's
        // soft edges) to gather a candidate of their own: the hue found is
        // then the film. The compact samples it is a film over (moved back
        // off the film's line, bluer, as its yellow takes blue away) are
        // those holes, when they are no brighter than a film lets a skin be
        // against the hue's samples in the cells around (the same light:
        // flakes there are brighter, and brighter ones towards the flakes'
        // white are their fringes over the film); the fullest hue among them
        // is the skin, and so on under that one (a thinner film lies
        // between), when the hue found lies over others at its edges more
        // than under them, or the new one lies under others (the film
        // around its holes).
        Pic trous = { 0, 0, 0 };
        if (rare.masse == 0 && sousTout.masse == 0) {
            const bool choisiDessus = votesAutour(*choisi) < 0;
            std::vector<float> &niveauCel = m_t.niveauCel, &autourCel = m_t.autourCel;
            std::vector<int> &nCel = m_t.nCel, &cases = m_t.casesTrous;
            // a patch of its own, in chromaticity within a noise that grows as
            // the sample is darker than the film around it (the same noise in
            // each channel over a smaller sum)
            const auto compactSombre = [&](size_t i, float facteur) {
                return facteur <= 1 ? compact(i) : dansSaPlage(i, EcartCompact * facteur);
            };
            float ct[2] = { cc[0], cc[1] };
            for (int tour = 0; tour < ToursTrous; ++tour) {
                // the level of the hue's samples in each cell
                niveauCel.assign(m_ref.size(), 0.f);
                nCel.assign(m_ref.size(), 0);
                for (int y = 0; y < m_He; ++y)
                    for (int x = 0; x < m_Le; ++x) {
                        const size_t e = size_t(y * m_Le + x);
                        const float dr = teintes[e].c[0] - ct[0], dg = teintes[e].c[1] - ct[1];
                        if (!teintes[e].valable || dr * dr + dg * dg > RayonTeinte * RayonTeinte)
                            continue;
                        const size_t c = size_t(cellule(x, y));
                        niveauCel[c] += m_ech[e].c[0] + m_ech[e].c[1] + m_ech[e].c[2];
                        ++nCel[c];
                    }
                // its mean level in the cells within one of each, -1 for none
                autourCel.assign(m_ref.size(), -1.f);
                for (int cy = 0; cy < m_gy; ++cy)
                    for (int cx = 0; cx < m_gx; ++cx) {
                        float somme = 0;
                        int k = 0;
                        for (int y = std::max(0, cy - 1); y <= std::min(m_gy - 1, cy + 1); ++y)
                            for (int x = std::max(0, cx - 1); x <= std::min(m_gx - 1, cx + 1); ++x) {
                                somme += niveauCel[size_t(y * m_gx + x)];
                                k += nCel[size_t(y * m_gx + x)];
                            }
                        if (k > 0)
                            autourCel[size_t(cy * m_gx + cx)] = somme / float(k);
                    }
                // the squares of 3 x 3 bins of the hue plane around the holes' samples
                cases.clear();
                int n = 0;
                double niveauTrous = 0;
                for (size_t e = 0; e < m_ech.size(); ++e) {
                    if (!teintes[e].valable)
                        continue;
                    // cheapest tests first: no edge's change, not bluer, no
                    // greener under the film (its yellow raises green), too bright
                    const float *cp = teintes[e].c;
                    const float dr = ct[0] - cp[0], dg = ct[1] - cp[1];
                    if (dr * dr + dg * dg < EcartBord * EcartBord || dr + dg < 0 || dg <= 0)
                        continue;
                    const float ne = m_ech[e].c[0] + m_ech[e].c[1] + m_ech[e].c[2];
                    const float autour = autourCel[size_t(cellule(int(e % size_t(m_Le)), int(e / size_t(m_Le))))];
                    if (autour < 0 || ne >= EclatSousFilm * autour
                        || (ct[0] + ct[1]) - (cp[0] + cp[1]) < PerteBleu * std::hypot(dr, dg) || !versFilm(cp, ct))
                        continue;
                    if ((ne > autour && commeFlocon(std::hypot(cp[0] - cw[0], cp[1] - cw[1]), cp, ct))
                        || !compactSombre(e, std::min(BruitSombre, autour / ne)))
                        continue;
                    const int b = caseDe(cp), bi = b / Cases, bj = b % Cases;
                    for (int i = std::max(1, bi - 1); i <= std::min(Cases - 2, bi + 1); ++i)
                        for (int j = std::max(1, bj - 1); j <= std::min(Cases - 2, bj + 1); ++j)
                            cases.push_back(i * Cases + j);
                    ++n;
                    niveauTrous += double(ne);
                }
                if (n * PlagesRares < total)
                    break;
                // the fullest square, the first of equals
                std::sort(cases.begin(), cases.end());
                Pic t = { 0, 0, 0 };
                int plus = 0;
                for (size_t a = 0, b = 0; a < cases.size(); a = b) {
                    while (b < cases.size() && cases[b] == cases[a])
                        ++b;
                    if (int(b - a) > plus) {
                        plus = int(b - a);
                        t = { cases[a] / Cases, cases[a] % Cases, somme3[size_t(cases[a])] };
                    }
                }
                if (!choisiDessus && votesAutour(t) <= 0)
                    break;
                trous = t;
                niveauChoisi = float(niveauTrous / n);
                choisi = &trous;
                centre(trous, ct);
            }
        }
        // flakes over a fair part of the photo, clearly brighter than the
        // skin, with opaque cores: their own level tells the exposure, which
        // the skin's level against the rest of the photo does not (a few
        // bright samples may be glossy film, a near-white hue no brighter
        // than the skin is the skin, a flat faint layer has no cores); where
        // all their hues together cover a quarter of the photo, dim flakes
        // need only be brighter than the skin
        const float margeDenses = masseTousFlocons * PartFloconsTous >= total ? 1.f : MargeFlocon;
        // flakes of several hues, none over a fair part alone but together
        // so, are dense flakes too; their level and hue serve the split of
        // the pixels only: the skin's cells are found against the usual white
        const bool tousDenses = masseTousFlocons * PartFlocons >= total;
        Rvb teinteTous = m_teinteFlocon;
        float eclatTous = m_eclat;
        for (size_t k = 0; k < pics.size(); ++k)
            if ((floconsDenses(k) || (flocons[k] && tousDenses)) && niveauPic[k] >= margeDenses * niveauChoisi
                && niveauBlanc >= CoeurFlocon * niveauPic[k]) {
                eclatTous = std::min(1.f, niveauBlanc / (Flocon[0] + Flocon[1] + Flocon[2]));
                // and their hue the white balance (a warm light makes them
                // cream), unless that hue is not clearly nearer white's than
                // the skin's: then it is bright skin as much as flakes
                float cb[2], cn[2], cp[2];
                chroma(couleurBlanc, cb);
                chroma(Flocon, cn);
                centre(*choisi, cp);
                if (2 * std::hypot(cb[0] - cn[0], cb[1] - cn[1]) < std::hypot(cb[0] - cp[0], cb[1] - cp[1]))
                    for (int c = 0; c < 3; ++c)
                        teinteTous.c[c] = couleurBlanc[c] / (couleurBlanc[0] + couleurBlanc[1] + couleurBlanc[2])
                            * (Flocon[0] + Flocon[1] + Flocon[2]) / Flocon[c];
                if (floconsDenses(k)) {
                    m_eclat = eclatTous;
                    m_teinteFlocon = teinteTous;
                }
                m_floconsDenses = true;
            }
        const int ri = choisi->i, gj = choisi->j;
        const float r0 = (ri + 0.5f) / Cases, g0 = (gj + 0.5f) / Cases;
        float teintePeau[2];
        centre(*choisi, teintePeau);

        // Where the film is clearly brighter than the skin (a darker skin
        // under its light yellow, at the flakes' exposure when they tell it),
        // a film over a redder patch of the skin comes back near the skin's
        // hue, brighter: the first estimate leaves out the samples of that hue
        // on its side towards the film's (the nearest film colour met), unless
        // they are clearly darker than the cell's other samples of it (or than
        // the hue's level, without them): paler patches of the skin lie on
        // that side too. A cell left with none takes its neighbours'.
        float versFilmPeau[2];
        filmProche(teintePeau, versFilmPeau);
        const bool filmPlusClair = niveauFilm >= MargeFilm * niveauChoisi;
        // Dense flakes whose white lies within twice the hue's radius of the
        // skin's hue (a very pale skin) leave their fringes among its
        // samples, brighter than the skin: the first estimate leaves out the
        // samples clearly nearer their white than the skin's hue (by half
        // that radius), unless the cell has too few others.
        const float peauBlanc = std::hypot(teintePeau[0] - cw[0], teintePeau[1] - cw[1]);
        const bool floconsPres = m_floconsDenses && peauBlanc < 2 * RayonTeinte;
        // per cell: the brighter half of the samples of the skin's chromaticity
        std::vector<std::vector<std::pair<float, Rvb>>> cellules(m_ref.size()), versLeFilm(m_ref.size()),
            versLesFlocons(m_ref.size());
        for (int y = 0; y < m_He; ++y)
            for (int x = 0; x < m_Le; ++x) {
                const Rvb &p = m_ech[size_t(y * m_Le + x)];
                const Teinte &t = teintes[size_t(y * m_Le + x)];
                const float dr = t.c[0] - r0, dg = t.c[1] - g0;
                if (!t.valable || dr * dr + dg * dg > RayonTeinte * RayonTeinte)
                    continue;
                const bool cote = filmPlusClair
                    && (t.c[0] - teintePeau[0]) * versFilmPeau[0] + (t.c[1] - teintePeau[1]) * versFilmPeau[1] > 0;
                const bool coteBlanc = floconsPres
                    && std::hypot(t.c[0] - cw[0], t.c[1] - cw[1]) < peauBlanc - RayonTeinte / 2;
                (cote ? versLeFilm : coteBlanc ? versLesFlocons : cellules)[size_t(cellule(x, y))].push_back(
                    { p.c[0] + p.c[1] + p.c[2], p });
            }
        const auto niveauMoyen = [](const std::vector<std::pair<float, Rvb>> &v) {
            double n = 0;
            for (const auto &e : v)
                n += double(e.first);
            return n / double(std::max<size_t>(1, v.size()));
        };
        // no cell with enough samples away from the film (a skin hardly spread): all of them
        const bool aucune = std::none_of(cellules.begin(), cellules.end(), [](const auto &v) { return v.size() >= 3; });
        for (size_t c = 0; c < cellules.size(); ++c) {
            const double niveau = cellules[c].size() >= 3 ? niveauMoyen(cellules[c]) : double(niveauChoisi);
            if (aucune || (!versLeFilm[c].empty() && niveauMoyen(versLeFilm[c]) < NiveauPaleur * niveau))
                cellules[c].insert(cellules[c].end(), versLeFilm[c].begin(), versLeFilm[c].end());
            if (cellules[c].size() < 3) // too few others: the flakes' side too
                cellules[c].insert(cellules[c].end(), versLesFlocons[c].begin(), versLesFlocons[c].end());
        }
        std::vector<bool> connu(m_ref.size(), false);
        // how many samples of each cell are of the skin's hue: the cells that
        // show the photo's skin
        std::vector<int> memeTeinte(m_ref.size());
        for (size_t c = 0; c < cellules.size(); ++c)
            memeTeinte[c] = int(cellules[c].size());
        for (size_t c = 0; c < cellules.size(); ++c) {
            auto &v = cellules[c];
            if (v.size() < 3)
                continue;
            const Rvb s = moyenneHaute(v);
            m_ref[c] = s;
            connu[c] = true;
        }
        completer(connu);
        eclairage();

        // then the mean of the samples that the first reference calls bare
        // skin; where film or flakes cover most of a cell, that reference
        // lies above the skin, so samples well under it still count; dense
        // flakes draw it up by a larger part of their direction when it is
        // short (pale skin)
        const float sousFlocon = m_floconsDenses ? 3 * EcartPeauSous : EcartPeauSous;
        for (int passe = 0; passe < 2; ++passe) {
            for (auto &v : cellules)
                v.clear();
            std::vector<int> couverts(m_ref.size(), 0), echantillons(m_ref.size(), 0), floconnes(m_ref.size(), 0),
                filmes(m_ref.size(), 0);
            const std::vector<Decomposition> decs = decompositions();
            for (int y = 0; y < m_He; ++y)
                for (int x = 0; x < m_Le; ++x) {
                    const Rvb &p = m_ech[size_t(y * m_Le + x)];
                    const int c = cellule(x, y);
                    const Rvb &s = m_ref[size_t(c)];
                    const Decomposition &dec = decs[size_t(c)];
                    ++echantillons[size_t(c)];
                    float d[3];
                    for (int k = 0; k < 3; ++k)
                        d[k] = p.c[k] - s.c[k];
                    // the split first: most samples off the skin fail there
                    const float a = dec.m[0][0] * d[0] + dec.m[0][1] * d[1] + dec.m[0][2] * d[2];
                    const float b = dec.m[1][0] * d[0] + dec.m[1][1] * d[1] + dec.m[1][2] * d[2];
                    couverts[size_t(c)] += a > EcartPeau || b > EcartPeau;
                    floconnes[size_t(c)] += b > EcartPeau;
                    filmes[size_t(c)] += a > EcartPeau;
                    if (a > EcartPeau || b > EcartPeau || a < -EcartPeauSous || b < -sousFlocon
                        || classer(d, dec, niveau2(s), m_seuils, nullptr, nullptr) != Peau)
                        continue;
                    cellules[size_t(c)].push_back({ a + b, p });
                }
            for (size_t c = 0; c < m_ref.size(); ++c) {
                auto &v = cellules[c];
                connu[c] = v.size() >= 3;
                if (!connu[c])
                    continue;
                // where film and flakes cover most of the cell, the samples
                // taken for bare skin are mostly the thin edges of both: the
                // half moved least towards them is the skin
                size_t debut = 0;
                if (couverts[c] * 4 >= echantillons[c] * 3) {
                    debut = v.size() / 2;
                    std::nth_element(v.begin(), v.begin() + long(debut), v.end(),
                                     [](const auto &a, const auto &b) { return a.first > b.first; });
                }
                Rvb somme = { { 0, 0, 0 } };
                for (size_t i = debut; i < v.size(); ++i)
                    for (int k = 0; k < 3; ++k)
                        somme.c[k] += v[i].second.c[k];
                for (int k = 0; k < 3; ++k)
                    m_ref[c].c[k] = somme.c[k] / float(v.size() - debut);
            }
            // a cell's reference drawn towards the film takes the skin's hue
            // back, between dense flakes or where a fair part of the cells are
            // so drawn (film over most of a cell leaves thin film for its skin)
            qint64 floconnesPhoto = 0, echantillonsPhoto = 0, filmesPhoto = 0;
            for (size_t c = 0; c < m_ref.size(); ++c) {
                floconnesPhoto += floconnes[c];
                echantillonsPhoto += echantillons[c];
                filmesPhoto += filmes[c];
            }
            std::vector<char> tiree(m_ref.size(), 0);
            int tirees = 0, connues = 0;
            for (size_t c = 0; c < m_ref.size(); ++c) {
                float t[2];
                if (!connu[c] || !teinteCellule(c, t))
                    continue;
                tiree[c] = versFilm(teintePeau, t);
                tirees += tiree[c];
                ++connues;
            }
            const bool parFlocons = floconnesPhoto * PartFloconsPhoto >= echantillonsPhoto;
            const bool parFilm = tirees * PartCellulesFilm >= connues;
            if (parFlocons || parFilm)
                ramenerTeinte(teintePeau, [&](size_t c) {
                    return tiree[c] && (parFilm || floconnes[c] * PartFloconsCellule >= echantillons[c]);
                });
            // with film and flakes both over a fair part of the photo, a
            // cell mostly covered whose skin moved towards the flakes'
            // white took the thin edges of flakes for skin
            if (floconnesPhoto * PartFlocons >= echantillonsPhoto && filmesPhoto * PartFilmPhoto >= echantillonsPhoto)
                oterFlocons(connu, teintePeau, [&](size_t c, const float *p, const float *q) {
                    return couverts[c] * 2 >= echantillons[c] && floconnes[c] * PartFloconsCellule >= echantillons[c]
                        && dessous(p, q, cw, 0, 0, false);
                });
            // the cells that show the photo's skin hue
            const auto montreTeinte = [&](size_t c) { return memeTeinte[c] * PartTeinteCellule >= echantillons[c]; };
            // flakes or their fringes taken for a cell's skin are near their
            // white and brighter than the skin of the cells around; cells that
            // took them for skin do not count them, so dense flakes found by
            // their own hue tell they are there too
            if (floconnesPhoto * PartFlocons >= echantillonsPhoto || m_floconsDenses)
                laisserFlocons(connu, montreTeinte, [&](const float t[2]) {
                    return dessous(teintePeau, t, cw, 0, 0, false)
                        || std::hypot(t[0] - cw[0], t[1] - cw[1])
                        < PresBlanc * std::hypot(teintePeau[0] - cw[0], teintePeau[1] - cw[1]);
                });
            // strands or pores taken for a cell's skin are darker than the
            // skin of the cells around; not in a cell a quarter under film:
            // a film darkens a pale skin a little, and flakes there may lie on
            // it, so such a cell keeps its darker skin
            laisserSombres(connu, montreTeinte, [&](size_t c) { return filmes[c] * PartFilmCellule < echantillons[c]; });
            completer(connu);
            if (passe == 1)
                adoucir();
            eclairage();
        }
        m_eclat = eclatTous;
        m_teinteFlocon = teinteTous;
    }

    // A flake lying on film leaves some of the film's yellow showing: against
    // the skin its blue may gain less than its red. Where film covers a fair
    // part of a cell, a flake there that hides a fair part of that film
    // (its film fraction under 0.6 of the film's) only needs to lose less
    // blue against red than half of what the film loses.
    void bleuSousFilm()
    {
        m_bleuFlocon.assign(m_ref.size(), { 0.f, 0.f });
        m_blanc.assign(m_ref.size(), 0.f);
        if (m_vide)
            return;
        const std::vector<Decomposition> decs = decompositions();
        std::vector<std::vector<float>> pertes(m_ref.size()), fractions(m_ref.size()), rapports(m_ref.size());
        std::vector<int> echantillons(m_ref.size(), 0);
        for (int y = 0; y < m_He; ++y)
            for (int x = 0; x < m_Le; ++x) {
                const size_t c = size_t(cellule(x, y));
                const Rvb &p = m_ech[size_t(y * m_Le + x)], &s = m_ref[c];
                const float d[3] = { p.c[0] - s.c[0], p.c[1] - s.c[1], p.c[2] - s.c[2] };
                ++echantillons[c];
                float a = 0;
                if (classer(d, decs[c], niveau2(s), m_seuils, &a, nullptr) == CandFilm) {
                    pertes[c].push_back(d[2] - d[0]);
                    fractions[c].push_back(a);
                    rapports[c].push_back(p.c[2] / std::max(1.f, p.c[0]));
                }
            }
        const auto mediane = [](std::vector<float> &v) {
            std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        for (size_t c = 0; c < m_ref.size(); ++c) {
            if (pertes[c].empty() || pertes[c].size() * PartFilmCellule < size_t(echantillons[c]))
                continue;
            m_bleuFlocon[c] = { std::min(0.f, PartBleuFilm * mediane(pertes[c])), PartFilmFlocon * mediane(fractions[c]) };
            // a flake hides most of the film it lies on: its blue over red
            // comes at least halfway from the film's to the flakes' own
            const float flocon = Flocon[2] * m_teinteFlocon.c[2] / (Flocon[0] * m_teinteFlocon.c[0]);
            const float film = mediane(rapports[c]);
            m_blanc[c] = film + PartBlanc * (flocon - film);
        }
    }

    // The chromaticity of cell c's skin; false for a black one.
    bool teinteCellule(size_t c, float t[2]) const
    {
        const Rvb &r = m_ref[c];
        const float s = r.c[0] + r.c[1] + r.c[2];
        if (s <= 0)
            return false;
        t[0] = r.c[0] / s;
        t[1] = r.c[1] / s;
        return true;
    }

    // Where film and flakes leave little bare skin in a cell, the samples it
    // takes for it are mostly thin film: its chromaticity moves from the
    // skin's towards the film's. A cell so moved (`tiree(cellule)`) takes
    // the skin's chromaticity `peau`, at its own level (the film is about as
    // bright as the skin).
    template <class Tiree>
    void ramenerTeinte(const float peau[2], const Tiree &tiree)
    {
        for (size_t c = 0; c < m_ref.size(); ++c) {
            if (!tiree(c))
                continue;
            Rvb &r = m_ref[c];
            const float s = r.c[0] + r.c[1] + r.c[2];
            r.c[0] = peau[0] * s;
            r.c[1] = peau[1] * s;
            r.c[2] = (1 - peau[0] - peau[1]) * s;
        }
    }

    // Where dense flakes and film leave a cell no bare skin, what it takes
    // for skin holds the thin edges of flakes too: its colour is the skin's
    // hue `peau` mixed with some of the flakes'. A cell so moved towards
    // their white (`dessus(cellule, peau, teinte)`) keeps the skin's part,
    // brought back to the whole (taken alone, that part is the skin dimmed
    // by the flakes' share: a pale cell read so dark takes strands for skin).
    template <class Dessus>
    void oterFlocons(const std::vector<bool> &connu, const float peau[2], const Dessus &dessus)
    {
        // least squares of the cell's colour on the skin's hue and the flakes' colour
        const float p[3] = { peau[0], peau[1], 1 - peau[0] - peau[1] };
        float f[3];
        for (int k = 0; k < 3; ++k)
            f[k] = Flocon[k] * m_teinteFlocon.c[k];
        float pp = 0, pf = 0, ff = 0;
        for (int k = 0; k < 3; ++k) {
            pp += p[k] * p[k];
            pf += p[k] * f[k];
            ff += f[k] * f[k];
        }
        const float det = pp * ff - pf * pf;
        if (det <= 0)
            return;
        for (size_t c = 0; c < m_ref.size(); ++c) {
            float t[2];
            if (!connu[c] || !teinteCellule(c, t) || !dessus(c, peau, t))
                continue;
            Rvb &r = m_ref[c];
            float rp = 0, rf = 0;
            for (int k = 0; k < 3; ++k) {
                rp += r.c[k] * p[k];
                rf += r.c[k] * f[k];
            }
            const float peauPart = (rp * ff - rf * pf) / det, floconPart = (rf * pp - rp * pf) / det;
            if (peauPart <= 0 || floconPart <= 0 || floconPart >= 1)
                continue;
            // the flakes' share hides as much of the skin: the skin is the rest
            // at full share, and no brighter than the cell, as flakes only brighten it
            float plein = 1 / (1 - floconPart);
            for (int k = 0; k < 3; ++k)
                plein = std::min(plein, r.c[k] / (peauPart * p[k]));
            plein = std::max(1.f, plein);
            for (int k = 0; k < 3; ++k)
                r.c[k] = peauPart * p[k] * plein;
        }
    }

    // Where flakes cover a cell, what it takes for its skin is their fringes
    // or the flakes themselves: it hardly shows the photo's skin hue
    // (`montre(cellule)`), lies towards the flakes' white (`blanche(teinte)`)
    // and, under the same light, is brighter than the skin of the cells around
    // that show that hue, in no channel darker, as flakes only add to the
    // skin. A paler patch of a blotchy skin gives up red and is hardly
    // brighter; where no cell around shows the skin's hue, that hue may be
    // wrong and the cell is kept. Such a cell is left to its neighbours.
    template <class Montre, class Blanche>
    void laisserFlocons(std::vector<bool> &connu, const Montre &montre, const Blanche &blanche)
    {
        std::vector<char> blanc(m_ref.size(), 0), peau(m_ref.size(), 0);
        for (size_t c = 0; c < m_ref.size(); ++c) {
            float t[2];
            if (!connu[c] || !teinteCellule(c, t))
                continue;
            blanc[c] = blanche(t);
            peau[c] = !blanc[c] && montre(c);
        }
        for (int y = 0; y < m_gy; ++y)
            for (int x = 0; x < m_gx; ++x) {
                const size_t c = size_t(y * m_gx + x);
                if (!blanc[c] || montre(c))
                    continue;
                Rvb v;
                const int n = sommeAutour(x, y, RayonVoisins, peau, v);
                if (n == 0)
                    continue;
                const Rvb &r = m_ref[c];
                bool plus = r.c[0] + r.c[1] + r.c[2] >= MargeFlocon * (v.c[0] + v.c[1] + v.c[2]) / n;
                for (int k = 0; k < 3; ++k)
                    plus = plus && r.c[k] * n >= v.c[k];
                if (plus)
                    connu[c] = false;
            }
    }

    // Strands and pores of the skin's hue are darker than the skin: a cell
    // that hardly shows that hue (`montre(cellule)`) and reads clearly
    // darker than the cells around it that show it (the light changes little
    // over a few cells) took them for its skin. Such a cell, when `libre`
    // holds it, is left to its neighbours; not where too few cells show the
    // hue to tell the light.
    template <class Montre, class Libre>
    void laisserSombres(std::vector<bool> &connu, const Montre &montre, const Libre &libre)
    {
        std::vector<char> peau(m_ref.size(), 0);
        size_t montrent = 0;
        for (size_t c = 0; c < m_ref.size(); ++c) {
            peau[c] = connu[c] && montre(c);
            montrent += size_t(peau[c]);
        }
        if (montrent * PartCellulesPeau < m_ref.size())
            return;
        for (int y = 0; y < m_gy; ++y)
            for (int x = 0; x < m_gx; ++x) {
                const size_t c = size_t(y * m_gx + x);
                if (!connu[c] || peau[c] || !libre(c))
                    continue;
                Rvb v;
                const int n = sommeAutour(x, y, RayonVoisins, peau, v);
                if (n > 0 && niveau(m_ref[c]) * float(n) < NiveauBrins * niveau(v))
                    connu[c] = false;
            }
    }

    // f(i, j) for each sample i and each sample j an edge's width
    // (`PasBord`) to its right and below it, row by row.
    template <class F>
    void pourBords(const F &f) const
    {
        for (int y = 0; y < m_He; ++y)
            for (int x = 0; x < m_Le; ++x) {
                const size_t i = size_t(y * m_Le + x);
                if (x + PasBord < m_Le)
                    f(i, i + PasBord);
                if (y + PasBord < m_He)
                    f(i, i + size_t(PasBord * m_Le));
            }
    }

    // The sum of the skin of the cells within `rayon` cells of (x, y) that
    // `prise` holds, and how many there are.
    template <class Prise>
    int sommeAutour(int x, int y, int rayon, const Prise &prise, Rvb &somme) const
    {
        somme = { { 0, 0, 0 } };
        int n = 0;
        for (int j = std::max(0, y - rayon); j <= std::min(m_gy - 1, y + rayon); ++j)
            for (int i = std::max(0, x - rayon); i <= std::min(m_gx - 1, x + rayon); ++i)
                if (prise[size_t(j * m_gx + i)]) {
                    for (int k = 0; k < 3; ++k)
                        somme.c[k] += m_ref[size_t(j * m_gx + i)].c[k];
                    ++n;
                }
        return n;
    }

    // Each cell takes the median, channel by channel, of itself and its
    // neighbours: one cell read wrong does not carry.
    void adoucir()
    {
        std::vector<Rvb> r = m_ref;
        for (int y = 0; y < m_gy; ++y)
            for (int x = 0; x < m_gx; ++x) {
                const size_t c = size_t(y * m_gx + x);
                for (int k = 0; k < 3; ++k) {
                    float v[9];
                    int n = 0;
                    for (int j = std::max(0, y - 1); j <= std::min(m_gy - 1, y + 1); ++j)
                        for (int i = std::max(0, x - 1); i <= std::min(m_gx - 1, x + 1); ++i)
                            v[n++] = m_ref[size_t(j * m_gx + i)].c[k];
                    std::nth_element(v, v + n / 2, v + n);
                    r[c].c[k] = v[n / 2];
                }
            }
        m_ref = r;
    }

    // Mean of the brighter half of the samples (hair of the same hue is darker).
    static Rvb moyenneHaute(std::vector<std::pair<float, Rvb>> &v)
    {
        Rvb s = { { 0, 0, 0 } };
        if (v.empty())
            return s;
        const size_t debut = v.size() / 2;
        std::nth_element(v.begin(), v.begin() + long(debut), v.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = debut; i < v.size(); ++i)
            for (int k = 0; k < 3; ++k)
                s.c[k] += v[i].second.c[k];
        for (int k = 0; k < 3; ++k)
            s.c[k] /= float(v.size() - debut);
        return s;
    }

    // Samples on a strand: much darker than the closing, or much brighter than
    // the opening, of their 3 x 3 neighbourhood.
    void marquerFins()
    {
        const int n = m_Le * m_He;
        std::vector<float> v(size_t(n), 0.f);
        for (int i = 0; i < n; ++i)
            v[size_t(i)] = m_ech[size_t(i)].c[0] + m_ech[size_t(i)].c[1] + m_ech[size_t(i)].c[2];
        // 3 x 3 maximum or minimum, along the rows then down the columns
        auto filtre = [&](const std::vector<float> &e, bool maxi) {
            auto pire = [maxi](float a, float b) { return maxi ? std::max(a, b) : std::min(a, b); };
            std::vector<float> h(e.size()), o(e.size());
            for (int y = 0; y < m_He; ++y) {
                const float *l = &e[size_t(y * m_Le)];
                float *r = &h[size_t(y * m_Le)];
                for (int x = 0; x < m_Le; ++x)
                    r[x] = pire(pire(l[std::max(0, x - 1)], l[x]), l[std::min(m_Le - 1, x + 1)]);
            }
            for (int y = 0; y < m_He; ++y) {
                const float *haut = &h[size_t(std::max(0, y - 1) * m_Le)], *milieu = &h[size_t(y * m_Le)],
                            *bas = &h[size_t(std::min(m_He - 1, y + 1) * m_Le)];
                float *r = &o[size_t(y * m_Le)];
                for (int x = 0; x < m_Le; ++x)
                    r[x] = pire(pire(haut[x], milieu[x]), bas[x]);
            }
            return o;
        };
        const std::vector<float> fermeture = filtre(filtre(v, true), false);
        const std::vector<float> ouverture = filtre(filtre(v, false), true);
        m_fin.assign(size_t(n), false);
        for (int i = 0; i < n; ++i)
            m_fin[size_t(i)] = v[size_t(i)] < Fin * fermeture[size_t(i)] || Fin * v[size_t(i)] > ouverture[size_t(i)];
    }

    // The split into film and flakes of each cell, from its skin and light.
    std::vector<Decomposition> decompositions() const
    {
        std::vector<Decomposition> decs;
        decs.reserve(m_ref.size());
        for (size_t c = 0; c < m_ref.size(); ++c) {
            decs.emplace_back(m_ref[c], m_lumiere[c], m_eclat, m_teinteFlocon);
            if (c < m_bleuFlocon.size()) {
                decs.back().bleuFlocon = m_bleuFlocon[c].first;
                decs.back().filmFlocon = m_bleuFlocon[c].second;
            }
            if (c < m_blanc.size() && m_blanc[c] > 0) {
                decs.back().blanc = m_blanc[c];
                decs.back().seuilBlanc = m_blanc[c] * m_ref[c].c[0] - m_ref[c].c[2];
            }
        }
        return decs;
    }

    // Light of each cell from its skin's level, relative to the brightest.
    void eclairage()
    {
        std::vector<float> n;
        for (const Rvb &r : m_ref)
            n.push_back(niveau(r));
        std::vector<float> tri = n;
        const size_t k = tri.size() * 9 / 10;
        std::nth_element(tri.begin(), tri.begin() + long(k), tri.end());
        const float haut = std::max(1.f, tri[k]);
        m_lumiere.resize(n.size());
        for (size_t i = 0; i < n.size(); ++i)
            m_lumiere[i] = std::clamp(n[i] / haut, 0.5f, 1.f);
    }

    static float niveau2(const Rvb &s) { return s.c[0] * s.c[0] + s.c[1] * s.c[1] + s.c[2] * s.c[2]; }
    static float niveau(const Rvb &s) { return std::sqrt(niveau2(s)); }

    int cellule(int xe, int ye) const
    {
        const int cx = std::min(m_gx - 1, xe * m_ex / Bloc);
        const int cy = std::min(m_gy - 1, ye * m_ex / Bloc);
        return cy * m_gx + cx;
    }

    // Cells without a value take the mean of their known neighbours, ring by
    // ring; with none known at all, the mean of all known cells.
    void completer(std::vector<bool> &connu)
    {
        bool aucun = true;
        for (bool c : connu)
            aucun = aucun && !c;
        if (aucun)
            return; // keep the values of the pass before
        for (;;) {
            std::vector<bool> suivant = connu;
            bool manque = false;
            for (int y = 0; y < m_gy; ++y)
                for (int x = 0; x < m_gx; ++x) {
                    const size_t c = size_t(y * m_gx + x);
                    if (connu[c])
                        continue;
                    Rvb s;
                    const int n = sommeAutour(x, y, 1, connu, s);
                    if (n) {
                        for (int k = 0; k < 3; ++k)
                            m_ref[c].c[k] = s.c[k] / n;
                        suivant[c] = true;
                    } else {
                        manque = true;
                    }
                }
            connu = suivant;
            if (!manque)
                break;
        }
    }

    // Film and flake candidates and the rest, one bit per pixel, then the
    // candidates that are no compact patch turned to hair.
    void classerPixels()
    {
        W = (L + 63) / 64;
        const size_t N = size_t(W) * size_t(H);
        film.assign(N, 0);
        flocon.assign(N, 0);
        cheveu.assign(N, 0);
        if (m_vide) {
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < L; ++x)
                    cheveu[size_t(y * W + x / 64)] |= quint64(1) << (x % 64);
            return;
        }
        const std::vector<Decomposition> decs = decompositions();
        std::vector<quint64> &candFilm = m_t.plans[0], &candFlocon = m_t.plans[1];
        candFilm.assign(N, 0);
        candFlocon.assign(N, 0);
        // skin reference, bilinear between cell centres: first down each
        // column of cells, then along the row
        std::vector<Rvb> colonne(static_cast<size_t>(m_gx));
        std::vector<int> x0s(static_cast<size_t>(L)), x1s(static_cast<size_t>(L));
        std::vector<float> txs(static_cast<size_t>(L));
        for (int x = 0; x < L; ++x) {
            const float fx = std::clamp((x + 0.5f) / Bloc - 0.5f, 0.f, float(m_gx - 1));
            x0s[size_t(x)] = int(fx);
            x1s[size_t(x)] = std::min(m_gx - 1, int(fx) + 1);
            txs[size_t(x)] = fx - int(fx);
        }
        for (auto &r : m_t.ref)
            r.resize(size_t(L));
        float *sr = m_t.ref[0].data(), *sg = m_t.ref[1].data(), *sb = m_t.ref[2].data();
        for (int y = 0; y < H; ++y) {
            const float fy = std::clamp((y + 0.5f) / Bloc - 0.5f, 0.f, float(m_gy - 1));
            const int y0 = int(fy), y1 = std::min(m_gy - 1, y0 + 1);
            const float ty = fy - y0;
            for (int cx = 0; cx < m_gx; ++cx)
                for (int k = 0; k < 3; ++k)
                    colonne[size_t(cx)].c[k] = m_ref[size_t(y0 * m_gx + cx)].c[k] * (1 - ty)
                                                + m_ref[size_t(y1 * m_gx + cx)].c[k] * ty;
            int x = 0;
#ifdef __SSE2__
            for (; x + 4 <= L; x += 4) {
                const int c0 = x0s[size_t(x)], c1 = x1s[size_t(x)];
                if (c0 != x0s[size_t(x + 3)] || c1 != x1s[size_t(x + 3)])
                    break; // never with cells of a multiple of 4 pixels
                const Rvb &g = colonne[size_t(c0)], &dr = colonne[size_t(c1)];
                const __m128 tx = _mm_loadu_ps(&txs[size_t(x)]);
                float *const sk[3] = { sr, sg, sb };
                for (int k = 0; k < 3; ++k)
                    _mm_storeu_ps(sk[k] + x, _mm_add_ps(_mm_set1_ps(g.c[k]),
                                                        _mm_mul_ps(_mm_set1_ps(dr.c[k] - g.c[k]), tx)));
            }
#endif
            for (; x < L; ++x) {
                const Rvb &g = colonne[size_t(x0s[size_t(x)])], &dr = colonne[size_t(x1s[size_t(x)])];
                const float tx = txs[size_t(x)];
                sr[x] = g.c[0] + (dr.c[0] - g.c[0]) * tx;
                sg[x] = g.c[1] + (dr.c[1] - g.c[1]) * tx;
                sb[x] = g.c[2] + (dr.c[2] - g.c[2]) * tx;
            }
            const int ligneCellules = std::min(m_gy - 1, y / Bloc) * m_gx;
            const float *pr = &m_t.px[0][size_t(y) * size_t(L)], *pg = &m_t.px[1][size_t(y) * size_t(L)],
                        *pb = &m_t.px[2][size_t(y) * size_t(L)];
            quint64 *motFilm = &candFilm[size_t(y * W)], *motFlocon = &candFlocon[size_t(y * W)],
                    *motCheveu = &cheveu[size_t(y * W)];
            for (int x0 = 0; x0 < L; x0 += Bloc) {
                const Decomposition &dec = decs[size_t(ligneCellules + std::min(m_gx - 1, x0 / Bloc))];
                const int x1 = std::min(L, x0 + Bloc);
                int x = x0;
#ifdef __SSE2__
                const float *const p[3] = { pr, pg, pb }, *const sk[3] = { sr, sg, sb };
                for (; x + 4 <= x1; x += 4) { // x0 and x are multiples of 4: one word
                    int f, fl, a;
                    const float *const px4[3] = { p[0] + x, p[1] + x, p[2] + x };
                    const float *const s4[3] = { sk[0] + x, sk[1] + x, sk[2] + x };
                    classer4(px4, s4, dec, m_seuils, &f, &fl, &a);
                    motFilm[x / 64] |= quint64(f) << (x % 64);
                    motFlocon[x / 64] |= quint64(fl) << (x % 64);
                    motCheveu[x / 64] |= quint64(a) << (x % 64);
                }
#endif
                for (; x < x1; ++x) {
                    const float d[3] = { pr[x] - sr[x], pg[x] - sg[x], pb[x] - sb[x] };
                    const float n2 = sr[x] * sr[x] + sg[x] * sg[x] + sb[x] * sb[x];
                    if (peauNette(d, dec, n2, m_seuils))
                        continue;
                    const quint64 bit = quint64(1) << (x % 64);
                    switch (classer(d, dec, n2, m_seuils, nullptr, nullptr)) {
                    case CandFilm: motFilm[x / 64] |= bit; break;
                    case CandFlocon: motFlocon[x / 64] |= bit; break;
                    case Autre: motCheveu[x / 64] |= bit; break;
                    case Peau: break;
                    }
                }
            }
            // a film moves the skin's red towards its own by its share (its
            // red taken under the warmest white balance, to within noise); a
            // yellower, less red patch of a blotchy skin does not. Cells a
            // quarter under film (a flake there may lie on film) are left:
            // the skin they took may be thin film.
            for (int w = 0; w < W; ++w)
                for (quint64 m = motFilm[w]; m; m &= m - 1) {
                    const int x = w * 64 + qCountTrailingZeroBits(m);
                    const Decomposition &dec = decs[size_t(ligneCellules + std::min(m_gx - 1, x / Bloc))];
                    const float d[3] = { pr[x] - sr[x], pg[x] - sg[x], pb[x] - sb[x] };
                    const float a = dec.m[0][0] * d[0] + dec.m[0][1] * d[1] + dec.m[0][2] * d[2];
                    const float montee = (sr[x] + dec.u[0][0]) * GainBleuChaud - sr[x];
                    if (dec.bleuFlocon >= 0 && d[0] < RougeFilm * std::min(1.f, a) * montee - PerteVert)
                        motFilm[w] &= ~(quint64(1) << (x % 64));
                }
        }
        compact(candFilm, film);
        compact(candFlocon, flocon);
        prolongerBrins(candFilm, film);
        prolongerBrins(candFlocon, flocon);
        for (size_t i = 0; i < N; ++i)
            cheveu[i] |= (candFilm[i] & ~film[i]) | (candFlocon[i] & ~flocon[i]);
    }

    // The parts of a mask a square of side 2r+1 fits in, grown back inside
    // the mask: thin strands drop out, compact patches stay whole.
    void compact(const std::vector<quint64> &m, std::vector<quint64> &o)
    {
        std::vector<quint64> &t = m_t.plans[2];
        boite(m, t, RayonForme, true);
        boite(t, o, RayonForme, false);
        for (int pas = 0; pas < 2; ++pas) {
            boite(o, t, 1, false);
            for (size_t i = 0; i < o.size(); ++i)
                o[i] = t[i] & m[i];
        }
    }

    // A pale strand over flakes (or film) looks like them, pixel for pixel, but
    // a strand is straight: a long thin piece of candidates the square did not
    // fit in is followed along its axis, past both ends, through the kept
    // patches it lies over, and what it covers there is hair too.
    void prolongerBrins(const std::vector<quint64> &cand, std::vector<quint64> &m)
    {
        std::vector<quint64> &reste = m_t.reste;
        reste.resize(m.size());
        for (size_t i = 0; i < m.size(); ++i)
            reste[i] = cand[i] & ~m[i];
        const auto dans = [&](const std::vector<quint64> &v, int x, int y) {
            return x >= 0 && x < L && y >= 0 && y < H && (v[size_t(y * W + x / 64)] >> (x % 64) & 1);
        };
        std::vector<int> &piece = m_t.piece;
        for (size_t w = 0; w < reste.size(); ++w)
            while (reste[w]) {
                const int depart = int(w / size_t(W)) * L + int(w % size_t(W)) * 64 + qCountTrailingZeroBits(reste[w]);
                reste[w] &= reste[w] - 1;
                piece.assign(1, depart);
                double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
                for (size_t k = 0; k < piece.size(); ++k) {
                    const int x = piece[k] % L, y = piece[k] / L;
                    sx += x;
                    sy += y;
                    sxx += double(x) * x;
                    syy += double(y) * y;
                    sxy += double(x) * y;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (dans(reste, x + dx, y + dy)) {
                                reste[size_t((y + dy) * W + (x + dx) / 64)] &= ~(quint64(1) << ((x + dx) % 64));
                                piece.push_back((y + dy) * L + x + dx);
                            }
                }
                const double n = double(piece.size());
                if (n < AireBrin)
                    continue;
                const double mx = sx / n, my = sy / n, vx = sxx / n - mx * mx, vy = syy / n - my * my,
                             cxy = sxy / n - mx * my;
                const double l1 = (vx + vy) / 2 + std::sqrt((vx - vy) * (vx - vy) / 4 + cxy * cxy);
                const double l2 = std::max(0.0, vx + vy - l1);
                const double largeur = std::sqrt(12 * l2);
                if (l1 < AllongementBrin * AllongementBrin * l2 || largeur > LargeurMaxBrin)
                    continue;
                // axis: eigenvector of the larger eigenvalue
                double ux = cxy, uy = l1 - vx;
                if (std::fabs(ux) + std::fabs(uy) < 1e-9) {
                    ux = vx >= vy ? 1 : 0;
                    uy = vx >= vy ? 0 : 1;
                }
                const double nu = std::hypot(ux, uy);
                ux /= nu;
                uy /= nu;
                double tmin = 0, tmax = 0;
                for (const int i : piece) {
                    const double t = (i % L - mx) * ux + (i / L - my) * uy;
                    tmin = std::min(tmin, t);
                    tmax = std::max(tmax, t);
                }
                for (int sens = -1; sens <= 1; sens += 2) {
                    // the end of the piece gives the way on: strands bend a little
                    const double bout = sens > 0 ? tmax : -tmin;
                    double a[2][3] = {};
                    for (const int i : piece) {
                        const double t = sens * ((i % L - mx) * ux + (i / L - my) * uy);
                        const int k = t > bout - BoutBrin / 2 ? 1 : t > bout - BoutBrin ? 0 : -1;
                        if (k < 0)
                            continue;
                        a[k][0] += i % L;
                        a[k][1] += i / L;
                        a[k][2] += 1;
                    }
                    if (a[0][2] < 4 || a[1][2] < 4)
                        continue;
                    const double bx = a[1][0] / a[1][2], by = a[1][1] / a[1][2];
                    double dx = bx - a[0][0] / a[0][2], dy = by - a[0][1] / a[0][2];
                    const double nd = std::hypot(dx, dy);
                    if (nd < BoutBrin / 4)
                        continue;
                    dx /= nd;
                    dy /= nd;
                    const double demi = a[1][2] / (BoutBrin / 2) / 2;
                    // on from just past the piece's farthest pixel that way
                    double t0 = 0;
                    for (const int i : piece)
                        t0 = std::max(t0, (i % L - bx) * dx + (i / L - by) * dy);
                    int vide = 0;
                    for (double t = t0 + 1; t < t0 + PorteeBrin; t += 1) {
                        const double cx = bx + t * dx, cy = by + t * dy;
                        bool couvre = false;
                        for (double s = -demi; s <= demi; s += 0.5) {
                            const int x = int(std::lround(cx - s * dy)), y = int(std::lround(cy + s * dx));
                            if (dans(m, x, y)) {
                                m[size_t(y * W + x / 64)] &= ~(quint64(1) << (x % 64));
                                couvre = true;
                            }
                        }
                        if (couvre)
                            vide = 0;
                        else if (++vide > 2)
                            break;
                    }
                }
            }
    }

    // Erosion (and) or dilation (or) of a bit mask over a (2r+1)^2 square,
    // r < 64; outside the photo counts as neither.
    void boite(const std::vector<quint64> &m, std::vector<quint64> &v, int r, bool erosion)
    {
        const quint64 neutre = erosion ? ~quint64(0) : 0;
        // bits past the last pixel of a row
        const quint64 dehors = L % 64 ? ~quint64(0) << (L % 64) : 0;
        std::vector<quint64> &h = m_t.plans[3];
        std::vector<quint64> &ligne = m_t.ligne;
        h.resize(m.size());
        v.resize(m.size());
        ligne.assign(size_t(W + 2), neutre);
        for (int y = 0; y < H; ++y) {
            std::copy(m.begin() + long(y) * W, m.begin() + long(y + 1) * W, ligne.begin() + 1);
            ligne[size_t(W)] = erosion ? ligne[size_t(W)] | dehors : ligne[size_t(W)] & ~dehors;
            quint64 *o = &h[size_t(y * W)];
            for (int i = 0; i < W; ++i) {
                const quint64 g = ligne[size_t(i)], c = ligne[size_t(i + 1)], d = ligne[size_t(i + 2)];
                quint64 a = c;
                for (int j = 1; j <= r; ++j) {
                    // pixel x + j and pixel x - j brought to x
                    const quint64 droite = (c >> j) | (d << (64 - j)), gauche = (c << j) | (g >> (64 - j));
                    a = erosion ? a & droite & gauche : a | droite | gauche;
                }
                o[i] = a;
            }
        }
        for (int y = 0; y < H; ++y) {
            quint64 *o = &v[size_t(y * W)];
            std::copy(h.begin() + long(y) * W, h.begin() + long(y + 1) * W, o);
            for (int j = std::max(0, y - r); j <= std::min(H - 1, y + r); ++j) {
                if (j == y)
                    continue;
                const quint64 *l = &h[size_t(j * W)];
                for (int i = 0; i < W; ++i)
                    o[i] = erosion ? o[i] & l[i] : o[i] | l[i];
            }
        }
    }

    Tampons &m_t;
    Seuils m_seuils;
    std::vector<Rvb> m_ech;
    std::vector<bool> m_fin;
    std::vector<float> m_lumiere;
    int m_ex = 1, m_Le = 0, m_He = 0;
    std::vector<Rvb> m_ref;
    int m_gx = 1, m_gy = 1;
    bool m_vide = false;
    float m_eclat = 1.f; // the flakes' level at the best lit part, against `Flocon`: the exposure
    Rvb m_teinteFlocon = { { 1.f, 1.f, 1.f } }; // and their hue, channel by channel
    bool m_floconsDenses = false;
    std::vector<std::pair<float, float>> m_bleuFlocon; // per cell: Decomposition::bleuFlocon, filmFlocon
    std::vector<float> m_blanc;                        // per cell: Decomposition::blanc, 0 for none
};

// What both measurements of one photo share: the kept film and flakes over
// the visible scalp, one bit per pixel.
struct Resultat
{
    int L = 0, H = 0, W = 0;
    std::vector<quint64> film, flocon;
    qint64 zone = 0; // visible scalp, in pixels
};

// The last analysis, for the photo and thresholds it was made with: the
// photo screen measures sebum then dandruff on the same photo. The key is
// the decoded picture itself, so a changed file, whatever its name, size or
// date, is analysed afresh.
struct Memoire
{
    QMutex verrou;
    QImage photo;
    Seuils seuils = { 0, 0 };
    Resultat resultat;
};

Memoire &memoire()
{
    static Memoire m;
    return m;
}

bool memesPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    const size_t octets = size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), octets) != 0)
            return false;
    return true;
}

Resultat mesurer(const QImage &image, const Seuils &seuils)
{
    Memoire &m = memoire();
    {
        const QMutexLocker verrou(&m.verrou);
        if (m.seuils.film == seuils.film && m.seuils.flocon == seuils.flocon && memesPixels(image, m.photo))
            return m.resultat;
    }
    const Analyse a(image, seuils);
    Resultat r;
    r.L = a.L;
    r.H = a.H;
    r.W = a.W;
    r.film.resize(a.film.size());
    r.flocon.resize(a.flocon.size());
    for (int y = 0; y < a.H; ++y)
        for (int i = 0; i < a.W; ++i) {
            const size_t k = size_t(y * a.W + i);
            // bits past the last pixel of the row count as hair
            const quint64 dedans = i + 1 < a.W || a.L % 64 == 0 ? ~quint64(0) : ~(~quint64(0) << (a.L % 64));
            const quint64 scalp = ~a.cheveu[k] & dedans;
            r.film[k] = a.film[k] & scalp;
            r.flocon[k] = a.flocon[k] & scalp;
            r.zone += qPopulationCount(scalp);
        }
    const QMutexLocker verrou(&m.verrou);
    m.photo = image;
    m.seuils = seuils;
    m.resultat = r;
    return r;
}

int analyser(const char *photo, const char *sortie, QRgb teinte, int seuilFilm, int seuilFlocon,
             bool sebum)
{
    if (!sortie)
        return -1;
    const QString cheminSortie = QString::fromLocal8Bit(sortie);
    QImage image;
    // a still of the camera is a few megapixels; far more is no scalp photo
    // and would only take the memory of the working buffers
    if (!lirePhoto(photo, &image, MaxPixels)) {
        QFile::remove(cheminSortie);
        return -1;
    }
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);

    const Seuils seuils = { std::clamp(seuilFilm, 1, 1000) / 900.f, std::clamp(seuilFlocon, 1, 1000) / 490.f };
    const Resultat r = mesurer(image, seuils);
    const std::vector<quint64> &trouve = sebum ? r.film : r.flocon;
    qint64 trouves = 0;
    for (const quint64 mot : trouve)
        trouves += qPopulationCount(mot);
    // tinted row by row as it is written: the kept picture stays as read
    const auto teindre = [&](int y, QRgb *ligne) {
        for (int i = 0; i < r.W; ++i)
            for (quint64 mot = trouve[size_t(y * r.W + i)]; mot; mot &= mot - 1) {
                const int x = i * 64 + qCountTrailingZeroBits(mot);
                ligne[x] = moyenne(ligne[x] | 0xff000000u, teinte);
            }
    };
    if (!ecrireBmp24(image, cheminSortie, teindre)) {
        QFile::remove(cheminSortie);
        return -1;
    }
    if (r.zone == 0)
        return 0;
    return int((trouves * 100 + r.zone / 2) / r.zone);
}

} // namespace

int Sebum(const char *photo, int seuil, const char *sortie)
{
    return analyser(photo, sortie, TeinteSebum, seuil, 128, true);
}

int Squame(const char *photo, int seuil, const char *sortie)
{
    return analyser(photo, sortie, TeintePellicules, 90, seuil, false);
}
