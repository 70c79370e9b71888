/*
 * Paints synthetic close-up pictures of a scalp together with the exact answer for each. The work
 * is done in a buffer of floating-point colours, layer by layer: skin, film, flakes, hair, then
 * the camera's effects. Each layer but the skin and camera also marks a mask, and the final
 * percentages are counted from those masks. A family describes the look, taken from the fixed list
 * or drawn from a seed, and sceneAleatoire draws the amounts as well. Random values within a scene
 * come from one seeded stream, so adding, removing or reordering a draw changes what follows it.
 */
#include "platform/scalpsynth.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

namespace {

const double Pi = 3.14159265358979323846;

// Seeded random source. The standard fixes the sequence of std::mt19937 but not that of its
// distribution classes, so the conversions to ranges and to a normal law are done here.
class Alea
{
public:
    explicit Alea(quint32 graine) : m_gen(graine) {}
    double uniforme(double a, double b)
    {
        // The top 24 bits divided by 2^24 give a factor from 0 up to, but not including, 1.
        return a + (b - a) * ((m_gen() >> 8) * (1.0 / 16777216.0));
    }
    // Gives 0 to n - 1 and needs n above zero, since the remainder by zero is undefined.
    int entier(int n) { return int(uniforme(0, n)) % n; }
    // Box-Muller method: two uniform draws give two independent normal values of mean 0 and
    // deviation 1. The second is kept for the next call, which then takes nothing from the
    // generator.
    double normale()
    {
        if (m_reserve) {
            m_reserve = false;
            return m_suivante;
        }
        // The lower bound is above zero to keep the logarithm finite.
        double u = uniforme(1e-12, 1.0);
        double v = uniforme(0.0, 2 * Pi);
        const double r = std::sqrt(-2 * std::log(u));
        m_suivante = r * std::sin(v);
        m_reserve = true;
        return r * std::cos(v);
    }

private:
    std::mt19937 m_gen;
    bool m_reserve = false;
    double m_suivante = 0;
};

// Channels on the 0 to 255 scale but not limited to it: shading and gloss may go beyond, and
// clamping waits until the camera step.
struct Rgb
{
    double r, g, b;
};

Rgb rgb(QRgb c)
{
    return { double(qRed(c)), double(qGreen(c)), double(qBlue(c)) };
}

// Gives a at t = 0 and b at t = 1; t is not clamped.
Rgb melange(const Rgb &a, const Rgb &b, double t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

// Smooth random field, about -1 to 1: value noise on a grid of `maille`
// pixels with a half-size octave on top.
class Champ
{
public:
    Champ(Alea &alea, int largeur, int hauteur, double maille)
    {
        for (int o = 0; o < 2; ++o) {
            Grille g;
            g.maille = maille / (1 << o);
            g.poids = 1.0 / (1 << o);
            // The extra nodes let the interpolation read one past the last cell. For a width of
            // 640 and a cell of 70 there are 12 columns, while x = 639 falls in column 9 and reads
            // column 10.
            g.nx = int(largeur / g.maille) + 3;
            g.ny = int(hauteur / g.maille) + 3;
            g.v.resize(size_t(g.nx * g.ny));
            for (double &v : g.v)
                v = alea.uniforme(-1, 1);
            m_grilles.push_back(std::move(g));
        }
    }

    // Blends the four nodes around the point in each grid. There is no bounds check, so x and y
    // must lie within the size given to the constructor.
    double operator()(double x, double y) const
    {
        double s = 0;
        for (const Grille &g : m_grilles) {
            const double gx = x / g.maille, gy = y / g.maille;
            const int ix = int(gx), iy = int(gy);
            const double fx = lisse(gx - ix), fy = lisse(gy - iy);
            auto v = [&](int i, int j) { return g.v[size_t(j * g.nx + i)]; };
            const double haut = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
            const double bas = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
            s += g.poids * (haut + (bas - haut) * fy);
        }
        // The weights 1 and 0.5 add up to 1.5, so this brings the sum back to -1 to 1.
        return s / 1.5;
    }

private:
    // The slope is zero at both ends of a cell, which hides the grid lines that straight
    // interpolation would show.
    static double lisse(double t) { return t * t * (3 - 2 * t); }
    struct Grille
    {
        double maille, poids;
        int nx, ny;
        std::vector<double> v;
    };
    std::vector<Grille> m_grilles;
};

// Takes its own copy because nth_element reorders the values. It finds the one of rank k without a
// full sort.
double quantile(std::vector<double> valeurs, double q)
{
    if (valeurs.empty())
        return 0;
    // With 1000 values, q = 0.7 picks index 700; q = 1 would give 1000 and is held at 999.
    const size_t k = std::min(valeurs.size() - 1, size_t(std::max(0.0, q) * valeurs.size()));
    std::nth_element(valeurs.begin(), valeurs.begin() + long(k), valeurs.end());
    return valeurs[k];
}

QRgb gris(int v) { return qRgb(v, v, v); }

} // namespace

// The list is built on the first call and kept, so the returned reference stays valid for the rest
// of the program.
const std::vector<FamilleCuir> &famillesCuir()
{
    const QRgb tresClaire = qRgb(234, 210, 198), claire = qRgb(236, 200, 180),
               moyenne = qRgb(214, 168, 136), olive = qRgb(188, 148, 108),
               brune = qRgb(150, 104, 76), foncee = qRgb(96, 64, 48);
    const std::vector<QRgb> noirs = { qRgb(28, 24, 22), qRgb(36, 30, 26) };
    const std::vector<QRgb> bruns = { qRgb(86, 58, 40), qRgb(70, 48, 34) };
    const std::vector<QRgb> roux = { qRgb(150, 72, 42), qRgb(170, 86, 50) };
    const std::vector<QRgb> blonds = { qRgb(206, 172, 112), qRgb(220, 190, 130) };
    const std::vector<QRgb> gris_ = { gris(214), gris(150), gris(70), gris(190) };
    const std::vector<QRgb> blancs = { qRgb(234, 232, 226), qRgb(222, 220, 214) };

    // Every entry starts from a new FamilleCuir, so reusing f below does not carry gains or glints
    // over from the entry before.
    auto famille = [](const char *nom, QRgb peau, const std::vector<QRgb> &cheveux) {
        FamilleCuir f;
        f.nom = QString::fromLatin1(nom);
        f.peau = peau;
        f.cheveux = cheveux;
        return f;
    };
    static const std::vector<FamilleCuir> familles = [&] {
        std::vector<FamilleCuir> l;
        l.push_back(famille("very pale skin, blond hair", tresClaire, blonds));
        l.push_back(famille("very pale skin, grey hair", tresClaire, gris_));
        l.push_back(famille("pale skin, black hair", claire, noirs));
        l.push_back(famille("pale skin, red hair", claire, roux));
        l.push_back(famille("medium skin, brown hair", moyenne, bruns));
        l.push_back(famille("brown skin, black hair", brune, noirs));
        l.push_back(famille("dark skin, black hair", foncee, noirs));
        l.push_back(famille("dark skin, white hair", foncee, blancs));
        FamilleCuir f = famille("medium skin, blond hair, warm light", moyenne, blonds);
        f.gainRouge = 1.12;
        f.gainBleu = 0.85;
        l.push_back(f);
        f = famille("olive skin, black hair, cool light", olive, noirs);
        f.gainRouge = 0.9;
        f.gainBleu = 1.15;
        l.push_back(f);
        f = famille("pale skin, grey hair, glints", claire, gris_);
        f.reflets = true;
        l.push_back(f);
        f = famille("medium skin, black hair, glints, strong noise", moyenne, noirs);
        f.reflets = true;
        f.bruit = 7;
        l.push_back(f);
        f = famille("pale skin, brown hair, exposure -15%, vignetting", claire, bruns);
        f.exposition = 0.85;
        f.vignettage = 0.35;
        l.push_back(f);
        f = famille("brown skin, grey hair, exposure +15%, blotchy", brune, gris_);
        f.exposition = 1.15;
        f.taches = 1.0;
        l.push_back(f);
        f = famille("olive skin, white hair, warm light, glints", olive, blancs);
        f.gainRouge = 1.1;
        f.gainBleu = 0.88;
        f.reflets = true;
        l.push_back(f);
        f = famille("very pale skin, blond hair, cool light, dense", tresClaire, blonds);
        f.gainRouge = 0.92;
        f.gainBleu = 1.1;
        f.brins = 60;
        l.push_back(f);
        // photos that read wrong before: falloff of a close-up ring light,
        // faint film on pale skin, flakes on warm skin, light hair over flakes
        f = famille("dark skin, black hair, strong falloff", qRgb(118, 84, 64), noirs);
        f.vignettage = 0.4;
        l.push_back(f);
        f = famille("pale skin, faint film, cool light", qRgb(226, 207, 196), bruns);
        f.gainRouge = 0.94;
        f.gainBleu = 1.06;
        f.opaciteFilm = 0.42;
        l.push_back(f);
        f = famille("warm skin, red hair", qRgb(214, 184, 140), roux);
        l.push_back(f);
        f = famille("pale skin, white hair, dense, falloff", qRgb(226, 207, 196), blancs);
        f.brins = 70;
        f.vignettage = 0.3;
        l.push_back(f);
        f = famille("medium skin, grey hair, glints, overexposed", moyenne, gris_);
        f.exposition = 1.15;
        f.reflets = true;
        l.push_back(f);
        return l;
    }();
    return familles;
}

// Draws a look from the seed alone: the same seed gives the same family.
FamilleCuir familleAleatoire(quint32 graine)
{
    // The constant separates this stream from those that sceneAleatoire and genererScene start
    // from the same seed.
    Alea alea(graine ^ 0x5eed0f11u);
    // skin tones from very pale to dark, drawn between neighbours
    static const QRgb tons[] = { qRgb(238, 214, 202), qRgb(226, 207, 196), qRgb(236, 200, 180),
                                 qRgb(214, 184, 140), qRgb(214, 168, 136), qRgb(188, 148, 108),
                                 qRgb(150, 104, 76),  qRgb(118, 84, 64),   qRgb(90, 60, 46) };
    // Runs parallel to tons, one word per tone, and must keep the same length because both are
    // indexed from t.
    static const char *const bandes[] = { "very pale", "very pale", "pale", "pale", "medium",
                                          "olive", "brown", "dark", "dark" };
    // A position along the nine tones, from 0 to just under 8. For example t = 4.3 mixes tones 4
    // and 5 with 30% of the latter and is named after tone 4, "medium"; t = 7.8 mixes 7 and 8 and
    // takes the name of 8.
    const double t = alea.uniforme(0, int(std::size(tons)) - 1);
    const int i = std::min(int(t), int(std::size(tons)) - 2);
    const Rgb peau = melange(rgb(tons[i]), rgb(tons[i + 1]), t - i);
    struct Teinte
    {
        const char *nom;
        std::vector<QRgb> couleurs;
    };
    static const Teinte cheveux[] = {
        { "black", { qRgb(28, 24, 22), qRgb(36, 30, 26) } },
        { "brown", { qRgb(86, 58, 40), qRgb(70, 48, 34), qRgb(110, 78, 52) } },
        { "red", { qRgb(150, 72, 42), qRgb(170, 86, 50), qRgb(190, 110, 64) } },
        { "blond", { qRgb(206, 172, 112), qRgb(220, 190, 130), qRgb(190, 156, 100) } },
        { "grey", { gris(214), gris(150), gris(70), gris(190) } },
        { "white", { qRgb(234, 232, 226), qRgb(222, 220, 214), qRgb(244, 242, 238) } },
    };
    const Teinte &c = cheveux[alea.entier(int(std::size(cheveux)))];
    FamilleCuir f;
    f.nom = QStringLiteral("%1 skin, %2 hair").arg(QLatin1String(bandes[int(std::lround(t))]), QLatin1String(c.nom));
    f.peau = qRgb(int(std::lround(peau.r)), int(std::lround(peau.g)), int(std::lround(peau.b)));
    f.cheveux = c.couleurs;
    f.brins = int(alea.uniforme(15, 75));
    f.gainRouge = alea.uniforme(0.93, 1.07);
    f.gainBleu = alea.uniforme(0.93, 1.07);
    f.exposition = alea.uniforme(0.85, 1.15);
    // About three pictures in ten have next to no falloff towards the corners; the others have a
    // clear one.
    f.vignettage = alea.uniforme(0, 1) < 0.3 ? alea.uniforme(0, 0.1) : alea.uniforme(0.1, 0.4);
    f.taches = alea.uniforme(0, 1);
    f.bruit = alea.uniforme(2, 7);
    f.reflets = alea.uniforme(0, 1) < 0.5;
    f.opaciteFilm = alea.uniforme(0.4, 0.65);
    return f;
}

// Draws both the look and the amounts from one seed. The family used is copied out when the
// pointer is not null.
SceneCuir sceneAleatoire(quint32 graine, QSize taille, FamilleCuir *famille)
{
    const FamilleCuir f = familleAleatoire(graine);
    Alea alea(graine ^ 0xc0ffee5u);
    // flakes, then film on the part they leave: drawn on the truth's scale
    const double pellicules = alea.uniforme(0, 1) < 0.2 ? 0 : alea.uniforme(0, 0.65);
    // One time in five there is no film. Otherwise its share is limited to what the flakes leave,
    // so the two together do not exceed the whole.
    const double film = alea.uniforme(0, 1) < 0.2 ? 0 : alea.uniforme(0, std::min(0.75, 1 - pellicules));
    if (famille)
        *famille = f;
    // genererScene spreads film over the whole picture and flakes then hide part of it, so the
    // share is scaled up. With flakes at 0.5 and film at 0.3 the target is 0.6, of which about
    // half stays in view. Flakes stop at 0.65, so the divisor stays well above zero.
    return genererScene(f, std::min(0.95, film / (1 - pellicules)), pellicules, graine, taille);
}

// Both targets are shares of the whole picture from 0 to 1, before hair is laid over it. The
// family needs at least one hair colour, since one is picked for each strand. The percentages
// returned are counted from the pixels, so they can differ from the targets.
SceneCuir genererScene(const FamilleCuir &famille, double filmCible, double pelliculesCible,
                       quint32 graine, QSize taille)
{
    Alea alea(graine);
    const int L = taille.width(), H = taille.height();
    const size_t N = size_t(L) * size_t(H);
    std::vector<Rgb> px(N);
    // One byte per pixel, 0 or 255. They are kept apart from the colours so that a layer stays
    // recorded even where a later one covers it.
    std::vector<quint8> film(N, 0), flocon(N, 0), cheveu(N, 0);

    // skin: blotches of redness, slow shading, pores, fine texture
    const Champ taches(alea, L, H, 70), relief(alea, L, H, 120);
    const Rgb peau = rgb(famille.peau);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < L; ++x) {
            // A positive value reddens: at t = 1 red gains 10%, while green loses 8% and blue 6%.
            // A negative value does the opposite.
            const double t = famille.taches * taches(x, y);
            // One brightness factor for the three channels, so shading and texture do not shift
            // the hue.
            const double r = 1 + 0.04 * relief(x, y) + 0.015 * alea.normale();
            px[size_t(y * L + x)] = { peau.r * r * (1 + 0.10 * t), peau.g * r * (1 - 0.08 * t),
                                      peau.b * r * (1 - 0.06 * t) };
        }
    }
    // One pore per 700 pixels, or 438 in a 640 x 480 picture. The radius stays under 2, so a box
    // of 2 pixels each way holds the whole disc.
    for (int i = 0, n = int(N / 700); i < n; ++i) {
        const int cx = alea.entier(L), cy = alea.entier(H);
        const double rayon = alea.uniforme(0.8, 2.0);
        for (int y = std::max(0, cy - 2); y <= std::min(H - 1, cy + 2); ++y)
            for (int x = std::max(0, cx - 2); x <= std::min(L - 1, cx + 2); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= rayon * rayon) {
                    Rgb &p = px[size_t(y * L + x)];
                    p = { p.r * 0.82, p.g * 0.8, p.b * 0.8 };
                }
    }

    // sebum film: a smooth field cut at the quantile that gives the share
    if (filmCible > 0) {
        // These fields are drawn only when film is wanted, so a target of zero also changes the
        // flakes and hair that the same seed gives.
        const Champ forme(alea, L, H, 90), epaisseur(alea, L, H, 60);
        std::vector<double> valeurs(N);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < L; ++x)
                valeurs[size_t(y * L + x)] = forme(x, y);
        // A target of 0.3 takes the 0.7 quantile, leaving about 30% of the pixels at or above the
        // threshold.
        const double seuil = quantile(valeurs, 1 - filmCible);
        const double bord = 0.03;
        const Rgb couleur = { alea.uniforme(228, 242), alea.uniforme(198, 212), alea.uniforme(100, 124) };
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < L; ++x) {
                const size_t i = size_t(y * L + x);
                const double f = valeurs[i];
                if (f < seuil - bord)
                    continue;
                // The edge fades in over a band on both sides of the threshold: t is 0 at seuil -
                // bord, 0.5 at seuil and 1 at seuil + bord. The mask switches at the midpoint, so
                // the faint outer half is not counted as film.
                const double t = std::min(1.0, (f - seuil + bord) / (2 * bord));
                const double opacite = (famille.opaciteFilm + 0.15 * epaisseur(x, y)) * t * t * (3 - 2 * t);
                if (f >= seuil)
                    film[i] = 255;
                const Rgb m = melange(px[i], couleur, opacite);
                const double brillant = 1 + 0.06 * opacite; // gloss
                px[i] = { m.r * brillant, m.g * brillant, m.b * brillant };
            }
        }
    }

    // flakes: irregular compact blobs, often in clusters, drawn on the film
    if (pelliculesCible > 0) {
        const size_t voulu = size_t(pelliculesCible * N);
        size_t couvert = 0;
        int cx = L / 2, cy = H / 2;
        // Blobs are added until enough distinct pixels are covered. The last one may overshoot the
        // target, and the limit on tries ends the loop if the target is not reached.
        for (int essai = 0; couvert < voulu && essai < 40000; ++essai) {
            // The first blob takes a random place. After that 45% start somewhere new and the rest
            // land within 26 pixels of the previous one, which forms the clusters.
            if (essai == 0 || alea.uniforme(0, 1) > 0.55) {
                cx = alea.entier(L);
                cy = alea.entier(H);
            } else {
                cx = std::clamp(cx + int(alea.uniforme(-26, 26)), 0, L - 1);
                cy = std::clamp(cy + int(alea.uniforme(-26, 26)), 0, H - 1);
            }
            const double r0 = alea.uniforme(4.5, 13), allonge = alea.uniforme(1.0, 1.8);
            // Splitting the stretch between the axes keeps rx * ry equal to r0 squared, so
            // elongation changes the shape but not the area.
            const double rx = r0 * std::sqrt(allonge), ry = r0 / std::sqrt(allonge);
            const double angle = alea.uniforme(0, Pi), p1 = alea.uniforme(0, 2 * Pi),
                         p2 = alea.uniforme(0, 2 * Pi);
            const double opacite = alea.uniforme(0.8, 1.0);
            const Rgb couleur = { alea.uniforme(240, 252), alea.uniforme(238, 250), alea.uniforme(228, 246) };
            // The outline reaches at most 1 + 0.18 + 0.1 = 1.28 times the radius, so a box of 1.3
            // times the long axis does not cut it.
            const int e = int(std::ceil(rx * 1.3)) + 1;
            const double ca = std::cos(angle), sa = std::sin(angle);
            const double cp1 = std::cos(p1), sp1 = std::sin(p1), cp2 = std::cos(p2), sp2 = std::sin(p2);
            for (int y = std::max(0, cy - e); y <= std::min(H - 1, cy + e); ++y) {
                for (int x = std::max(0, cx - e); x <= std::min(L - 1, cx + e); ++x) {
                    // Turns the pixel into the blob's own axes and divides by the radii, so that
                    // rho is 1 on the plain ellipse.
                    const double u = ((x - cx) * ca + (y - cy) * sa) / rx;
                    const double v = (-(x - cx) * sa + (y - cy) * ca) / ry;
                    const double rho = std::sqrt(u * u + v * v);
                    // sin(3 phi + p1) and sin(5 phi + p2) from cos and sin of the angle
                    const double c = rho > 0 ? u / rho : 1, sn = rho > 0 ? v / rho : 0;
                    const double c2 = c * c, s2 = sn * sn;
                    // Multiple-angle identities, which spare an arctangent and two sines for each
                    // pixel.
                    const double sin3 = sn * (3 - 4 * s2), cos3 = c * (4 * c2 - 3);
                    const double sin5 = sn * (16 * s2 * s2 - 20 * s2 + 5), cos5 = c * (16 * c2 * c2 - 20 * c2 + 5);
                    // The outline radius in this direction, between 0.72 and 1.28: three broad
                    // lobes and five finer ones, turned by p1 and p2.
                    const double bord = 1 + 0.18 * (sin3 * cp1 + cos3 * sp1) + 0.1 * (sin5 * cp2 + cos5 * sp2);
                    if (rho >= bord)
                        continue;
                    const size_t i = size_t(y * L + x);
                    // Overlapping blobs count a pixel once, so couvert is the area really covered.
                    if (!flocon[i]) {
                        flocon[i] = 255;
                        ++couvert;
                    }
                    // Opacity falls by a quarter from centre to rim: 0.9 in the middle becomes
                    // 0.675 at the edge.
                    const double o = opacite * (1 - 0.25 * (rho / bord) * (rho / bord));
                    const double grain = alea.uniforme(-6, 6);
                    px[i] = melange(px[i], { couleur.r + grain, couleur.g + grain, couleur.b + grain }, o);
                }
            }
        }
    }

    // hair: long thin curved strands, lit across their width, over everything
    {
        // Strands share a general direction, and each departs from it by up to 0.7 radian, about
        // 40 degrees.
        const double sens = alea.uniforme(0, Pi);
        // The family's count is for a 640 x 480 picture and follows the area: 30 strands become
        // 120 at 1280 x 960.
        const int brins = famille.brins * L * H / (640 * 480);
        std::vector<double> distance;
        std::vector<double> abscisse;
        for (int b = 0; b < brins; ++b) {
            const double largeur = alea.uniforme(3.0, 6.0), demi = largeur / 2;
            const Rgb teinte = rgb(famille.cheveux[size_t(alea.entier(int(famille.cheveux.size())))]);
            const double variation = alea.uniforme(0.9, 1.1);
            const Rgb couleur = { teinte.r * variation, teinte.g * variation, teinte.b * variation };
            // Starting up to 100 pixels outside the picture lets strands enter across its borders.
            double x = alea.uniforme(-100, L + 100), y = alea.uniforme(-100, H + 100);
            double a = sens + alea.uniforme(-0.7, 0.7);
            const double courbure = alea.uniforme(-0.003, 0.003);
            const int pas = int(alea.uniforme(80, 330));
            std::vector<std::pair<double, double>> points;
            for (int k = 0; k <= pas; ++k) {
                points.push_back({ x, y });
                // A constant bend gives the curve and a small random turn makes it irregular. Each
                // step then moves 2 pixels.
                a += courbure + 0.01 * alea.normale();
                x += 2 * std::cos(a);
                y += 2 * std::sin(a);
            }
            double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
            for (const auto &p : points) {
                x0 = std::min(x0, p.first);
                y0 = std::min(y0, p.second);
                x1 = std::max(x1, p.first);
                y1 = std::max(y1, p.second);
            }
            // Work is limited to the strand's bounding box, widened by its half width and 2 pixels
            // for the soft edge. A strand wholly outside leaves an empty box and is skipped.
            const int bx0 = std::max(0, int(x0 - demi - 2)), by0 = std::max(0, int(y0 - demi - 2));
            const int bx1 = std::min(L - 1, int(x1 + demi + 2)), by1 = std::min(H - 1, int(y1 + demi + 2));
            if (bx0 > bx1 || by0 > by1)
                continue;
            const int bl = bx1 - bx0 + 1, bh = by1 - by0 + 1;
            // The buffers are reused from strand to strand and must be reset, or distances from
            // the one before would remain.
            distance.assign(size_t(bl * bh), 1e9);
            abscisse.assign(size_t(bl * bh), 0);
            for (size_t k = 0; k + 1 < points.size(); ++k) {
                const double ax = points[k].first, ay = points[k].second;
                const double dx = points[k + 1].first - ax, dy = points[k + 1].second - ay;
                const double l2 = dx * dx + dy * dy;
                const int sx0 = std::max(bx0, int(std::min(ax, ax + dx) - demi - 2));
                const int sx1 = std::min(bx1, int(std::max(ax, ax + dx) + demi + 2));
                const int sy0 = std::max(by0, int(std::min(ay, ay + dy) - demi - 2));
                const int sy1 = std::min(by1, int(std::max(ay, ay + dy) + demi + 2));
                for (int py = sy0; py <= sy1; ++py) {
                    for (int pxx = sx0; pxx <= sx1; ++pxx) {
                        // Position of the nearest point on the segment, clamped to its ends. Steps
                        // are 2 pixels long, so l2 is about 4 and not zero.
                        const double t = std::clamp(((pxx - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0);
                        const double ex = pxx - ax - t * dx, ey = py - ay - t * dy;
                        const double d = std::sqrt(ex * ex + ey * ey);
                        const size_t j = size_t((py - by0) * bl + (pxx - bx0));
                        // Neighbouring segments overlap in reach, and the nearest one wins.
                        // Painting waits until all are measured, so that joints are not blended
                        // twice.
                        if (d < distance[j]) {
                            distance[j] = d;
                            // Distance along the strand in pixels: halfway through segment 10
                            // gives 21. The glints are placed on this scale.
                            abscisse[j] = 2 * (k + t);
                        }
                    }
                }
            }
            // glints: short bright streaks along the middle of the shaft
            std::vector<std::pair<double, double>> reflets;
            if (famille.reflets && alea.uniforme(0, 1) < 0.6) {
                for (int r = 0, n = 1 + alea.entier(3); r < n; ++r) {
                    const double debut = alea.uniforme(0, 2 * pas);
                    reflets.push_back({ debut, debut + alea.uniforme(8, 30) });
                }
            }
            for (int py = by0; py <= by1; ++py) {
                for (int pxx = bx0; pxx <= bx1; ++pxx) {
                    const size_t j = size_t((py - by0) * bl + (pxx - bx0));
                    const double d = distance[j];
                    // Share of the pixel covered by the strand. With a half width of 2 it is 1 up
                    // to a distance of 1.5, 0.5 at 2 and 0 from 2.5. The mask takes pixels at
                    // least half covered.
                    const double c = std::clamp(demi + 0.5 - d, 0.0, 1.0);
                    if (c <= 0)
                        continue;
                    const size_t i = size_t(py * L + pxx);
                    if (d <= demi)
                        cheveu[i] = 255;
                    const double q = std::min(1.0, d / demi);
                    // Brightness goes from 1.12 on the axis to 0.82 at the edge, which makes the
                    // strand look round.
                    const double ombre = 1.12 - 0.3 * q * q;
                    Rgb h = { couleur.r * ombre, couleur.g * ombre, couleur.b * ombre };
                    for (const auto &r : reflets)
                        if (d < 1.0 && abscisse[j] >= r.first && abscisse[j] <= r.second)
                            h = melange(h, { 252, 250, 246 }, 0.75);
                    px[i] = melange(px[i], h, c);
                }
            }
        }
    }

    // camera: white balance, exposure, vignetting, noise
    SceneCuir scene;
    scene.image = QImage(L, H, QImage::Format_RGB32);
    // r2max is the squared distance from the centre to a corner, which makes the falloff below run
    // from 0 to 1.
    const double cx = (L - 1) / 2.0, cy = (H - 1) / 2.0, r2max = cx * cx + cy * cy;
    for (int y = 0; y < H; ++y) {
        QRgb *ligne = reinterpret_cast<QRgb *>(scene.image.scanLine(y));
        for (int x = 0; x < L; ++x) {
            const Rgb &p = px[size_t(y * L + x)];
            // With an exposure of 0.85 and vignetting of 0.35, the factor is 0.85 at the centre
            // and 0.85 * 0.65 = 0.5525 in the corners.
            const double k = famille.exposition * (1 - famille.vignettage * ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / r2max);
            auto canal = [&](double v, double gain) {
                // Noise is added after gain and falloff, so its strength is the same in dark
                // corners as in the centre. The clamp is needed because noise and gloss can leave
                // the 0 to 255 range.
                return std::clamp(int(std::lround(v * gain * k + famille.bruit * alea.normale())), 0, 255);
            };
            ligne[x] = qRgb(canal(p.r, famille.gainRouge), canal(p.g, 1.0), canal(p.b, famille.gainBleu));
        }
    }

    // Copied row by row because QImage pads its lines to 4 bytes, while the vectors have no
    // padding.
    auto masque = [&](const std::vector<quint8> &m) {
        QImage i(L, H, QImage::Format_Grayscale8);
        for (int y = 0; y < H; ++y)
            std::copy(m.begin() + long(y * L), m.begin() + long((y + 1) * L), i.scanLine(y));
        return i;
    };
    size_t visible = 0, sebum = 0, squame = 0;
    for (size_t i = 0; i < N; ++i) {
        // Pixels under hair are left out of both the counts and the total, so the percentages
        // refer to the scalp in view.
        if (cheveu[i])
            continue;
        ++visible;
        // Flakes lie on the film, so a pixel with both counts as flake only. Of 1000 visible
        // pixels, 200 with flakes and 300 with film alone give squame 20 and sebum 30.
        if (flocon[i])
            ++squame;
        else if (film[i])
            ++sebum;
    }
    // The masks keep their overlaps: film stays marked under flakes and hair, so counting a mask
    // alone does not give the percentages below.
    scene.film = masque(film);
    scene.pellicules = masque(flocon);
    scene.cheveux = masque(cheveu);
    // A picture wholly covered by hair gives 0 instead of a division by zero.
    scene.sebum = visible ? 100.0 * sebum / visible : 0;
    scene.squame = visible ? 100.0 * squame / visible : 0;
    return scene;
}
