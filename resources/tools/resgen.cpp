// Draws the placeholder artwork listed in resources/images.tsv.
// Usage: resgen LIST.tsv OUTDIR
// Each line: path, width, height, kind, description, and for a background
// the touch zones drawn as tiles on it ("x,y,w,h x,y,w,h"; "sans-retour" for
// a screen without a back arrow). The format follows the
// file suffix (png, jpg, bmp, gif). Real artwork replaces these files by
// pointing the list's build rule at another folder.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QtMath>
#include <cstdio>

namespace {

QColor couleurDuType(const QString &kind, const QString &path)
{
    if (path.contains("photos_produits_gris"))
        return QColor(150, 150, 150);
    if (kind == "background")
        return QColor(214, 224, 240);
    if (kind == "logo")
        return QColor(255, 255, 255);
    if (kind.startsWith("product"))
        return QColor(96, 150, 200);
    if (kind == "placeholder")
        return QColor(120, 110, 100);
    if (kind == "measure line")
        return QColor(230, 40, 40);
    if (path.contains("uncheck") || path.endsWith("_un.bmp"))
        return QColor(180, 186, 196);
    return QColor(31, 100, 177);
}

QString legende(const QString &path)
{
    QString stem = QFileInfo(path).completeBaseName();
    return stem.replace('_', ' ').toUpper();
}

void dessinerTexte(QPainter &p, const QRect &zone, const QString &texte, const QColor &couleur)
{
    QFont f("Nimbus Sans");
    int taille = qMax(6, qMin(zone.height() / 3, 48));
    f.setPixelSize(taille);
    while (taille > 6 && QFontMetrics(f).horizontalAdvance(texte) > zone.width() - 4) {
        --taille;
        f.setPixelSize(taille);
    }
    p.setFont(f);
    p.setPen(couleur);
    p.drawText(zone, Qt::AlignCenter | Qt::TextWordWrap, texte);
}

// Whether the placeholder carries its name: pictures that show something of
// their own do; backgrounds, strips and the larger button faces, over which
// the screens draw their own texts, do not.
bool porteSaLegende(const QString &kind, int w)
{
    static const QStringList toujours = { "logo", "product", "product (grey)", "placeholder",
                                          "caption", "section header", "reference" };
    static const QStringList petitsBoutons = { "button", "icon", "step indicator" };
    return toujours.contains(kind) || (petitsBoutons.contains(kind) && w <= 110);
}

// Tiles under the touch zones that a background carries ("x,y,w,h" each).
void dessinerZones(QPainter &p, const QString &zones)
{
    for (const QString &zone : zones.split(' ', Qt::SkipEmptyParts)) {
        const QStringList v = zone.split(',');  // "sans-retour" is no zone
        if (v.size() != 4)
            continue;
        const QRect r(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        p.setPen(QPen(QColor(31, 100, 177), 2));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    }
}

// The report's sheet, drawn in the report's page units (767 x 1097) so that
// its boxes and rules fall where the program prints over them.
QImage dessinerFeuilleRapport(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(w / 767.0, h / 1097.0);
    const QColor sombre(40, 52, 70), gris(170, 170, 170), bleuGris(150, 170, 195);
    p.setPen(Qt::NoPen);
    p.setBrush(sombre);
    p.drawRect(QRectF(40, 34, 4, 40));                 // bar left of the client name
    QFont f("Nimbus Sans");
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(31, 100, 177));
    p.drawText(QRectF(560, 24, 180, 40), Qt::AlignRight | Qt::AlignVCenter, "VELMORA");
    const auto regle = [&](qreal y, bool triangle) {
        p.setPen(QPen(gris, 1));
        p.drawLine(QPointF(60, y), QPointF(707, y));
        if (triangle) {
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({ QPointF(376, y), QPointF(392, y), QPointF(384, y + 8) }));
        }
    };
    regle(162, true);   // under the first title
    regle(569, false);  // under the second
    regle(940, true);   // under the third
    // value boxes: density over cm2, thickness over um
    f.setPixelSize(9);
    f.setBold(false);
    p.setFont(f);
    for (const auto &boite : { std::make_pair(202, QStringLiteral("cm²")),
                               std::make_pair(267, QStringLiteral("µm")) }) {
        const QRectF cadre(484, boite.first, 46, 46);
        p.setPen(QPen(sombre, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cadre);
        if (boite.first == 202)
            p.drawLine(QPointF(496, 229), QPointF(518, 229));
        p.drawText(QRectF(484, boite.first + 26, 46, 18), Qt::AlignCenter, boite.second);
    }
    p.setPen(QPen(bleuGris, 1));
    for (qreal y : { 258.0, 321.0, 383.0, 446.0 })
        p.drawLine(QPointF(545, y), QPointF(740, y));
    return img;
}

// A badge: a coloured bar across the upper half, its caption under it, on a
// transparent ground.
QImage dessinerPastille(const QString &path, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QColor barre(81, 132, 196);
    QString texte = "NORMAL";
    if (path.contains("rougeur")) {
        barre = QColor(228, 106, 95);
        texte = "ROUGEURS";
    } else if (path.contains("irritation")) {
        barre = QColor(153, 206, 159);
        texte = "IRRITATIONS";
    }
    p.fillRect(QRect(0, 0, w, h / 2), barre);
    dessinerTexte(p, QRect(0, h / 2, w, h - h / 2), texte, Qt::black);
    return img;
}

QImage dessiner(const QString &path, int w, int h, const QString &kind, const QString &zones)
{
    if (kind == "report artwork")
        return dessinerFeuilleRapport(w, h);
    if (kind == "badge")
        return dessinerPastille(path, w, h);
    QImage img(w, h, QImage::Format_ARGB32);
    const QColor fond = couleurDuType(kind, path);
    img.fill(fond);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor encre = fond.lightness() > 150 ? QColor(40, 60, 90) : QColor(255, 255, 255);
    if (kind == "background" && w >= 1280 && h >= 800) {
        // the symbols that transparent touch zones cover on most screens
        p.setPen(QPen(encre, 4));
        for (int i = 0; i < 3; ++i)
            p.drawLine(22, 18 + i * 12, 58, 18 + i * 12);
        if (!zones.contains(QLatin1String("sans-retour"))) {
            p.drawLine(25, 765, 60, 765);
            p.drawLine(25, 765, 40, 752);
            p.drawLine(25, 765, 40, 778);
        }
    }
    if (kind == "background") {
        dessinerZones(p, zones);
    } else if (kind == "indicator") {
        // a ring, filled when ticked
        img.fill(Qt::transparent);
        const bool coche = !path.contains("uncheck");
        const QRectF cercle = QRectF(0, 0, w, h).adjusted(w * 0.15, h * 0.15, -w * 0.15, -h * 0.15);
        p.setPen(QPen(QColor(31, 100, 177), qMax(2.0, w / 14.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(cercle);
        if (coche) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(31, 100, 177));
            p.drawEllipse(cercle.adjusted(w * 0.15, h * 0.15, -w * 0.15, -h * 0.15));
        }
    } else if (w >= 16 && h >= 12 && porteSaLegende(kind, w)) {
        p.setPen(QPen(encre, 1));
        p.drawRect(0, 0, w - 1, h - 1);
        dessinerTexte(p, QRect(2, 2, w - 4, h - 4), legende(path), encre);
    }
    return img;
}

// Animated GIF with a small fixed palette; LZW codes are written uncompressed
// (a clear code every 250 pixels keeps the code width at 9 bits).
class EcrivainGif
{
public:
    explicit EcrivainGif(QByteArray &out) : m_out(out) {}

    void entete(int w, int h, const QVector<QColor> &palette)
    {
        m_out.append("GIF89a");
        mot(w);
        mot(h);
        m_out.append(char(0xF7)); // global table of 256 entries
        m_out.append(char(0));
        m_out.append(char(0));
        for (int i = 0; i < 256; ++i) {
            const QColor c = i < palette.size() ? palette[i] : QColor(0, 0, 0);
            m_out.append(char(c.red()));
            m_out.append(char(c.green()));
            m_out.append(char(c.blue()));
        }
        // loop forever
        m_out.append("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
    }

    void image(const QVector<uchar> &pixels, int w, int h, int delaiCentiemes)
    {
        m_out.append("\x21\xF9\x04\x00", 4);
        mot(delaiCentiemes);
        m_out.append(char(0));
        m_out.append(char(0));
        m_out.append(char(0x2C));
        mot(0);
        mot(0);
        mot(w);
        mot(h);
        m_out.append(char(0));
        m_out.append(char(8)); // minimum code size
        QByteArray donnees;
        quint32 acc = 0;
        int bits = 0;
        auto code = [&](int c) {
            acc |= quint32(c) << bits;
            bits += 9;
            while (bits >= 8) {
                donnees.append(char(acc & 0xFF));
                acc >>= 8;
                bits -= 8;
            }
        };
        int n = 0;
        for (uchar px : pixels) {
            if (n % 250 == 0)
                code(256);
            code(px);
            ++n;
        }
        code(257);
        if (bits > 0)
            donnees.append(char(acc & 0xFF));
        for (int i = 0; i < donnees.size(); i += 255) {
            const QByteArray bloc = donnees.mid(i, 255);
            m_out.append(char(bloc.size()));
            m_out.append(bloc);
        }
        m_out.append(char(0));
    }

    void fin() { m_out.append(char(0x3B)); }

private:
    void mot(int v)
    {
        m_out.append(char(v & 0xFF));
        m_out.append(char((v >> 8) & 0xFF));
    }
    QByteArray &m_out;
};

QByteArray gifAttente(int w, int h)
{
    // palette: 0 background, 1..8 shades of the spinning dots
    QVector<QColor> palette;
    palette << QColor(198, 208, 235);
    for (int i = 0; i < 8; ++i)
        palette << QColor::fromHsv(215, 200, 90 + i * 20);
    QByteArray out;
    EcrivainGif gif(out);
    gif.entete(w, h, palette);
    const int images = 8;
    const double cx = w / 2.0, cy = h / 2.0, r = qMin(w, h) * 0.35, rp = qMin(w, h) * 0.09;
    for (int f = 0; f < images; ++f) {
        QVector<uchar> px(w * h, 0);
        for (int d = 0; d < 8; ++d) {
            const double a = 2 * M_PI * d / 8;
            const double x = cx + r * qCos(a), y = cy + r * qSin(a);
            const uchar teinte = uchar(1 + (d - f + 8) % 8);
            for (int yy = qMax(0, int(y - rp)); yy <= qMin(h - 1, int(y + rp)); ++yy)
                for (int xx = qMax(0, int(x - rp)); xx <= qMin(w - 1, int(x + rp)); ++xx)
                    if ((xx - x) * (xx - x) + (yy - y) * (yy - y) <= rp * rp)
                        px[yy * w + xx] = teinte;
        }
        gif.image(px, w, h, 10);
    }
    gif.fin();
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: resgen LIST.tsv OUTDIR\n");
        return 2;
    }
    QFile liste(QString::fromLocal8Bit(argv[1]));
    if (!liste.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "resgen: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir sortie(QString::fromLocal8Bit(argv[2]));
    QTextStream in(&liste);
    in.setCodec("UTF-8");
    int erreurs = 0;
    while (!in.atEnd()) {
        const QString ligne = in.readLine();
        if (ligne.trimmed().isEmpty() || ligne.startsWith('#'))
            continue;
        const QStringList c = ligne.split('\t');
        if (c.size() < 4)
            continue;
        const QString path = c[0];
        const int w = c[1].toInt(), h = c[2].toInt();
        const QString chemin = sortie.filePath(path);
        QDir().mkpath(QFileInfo(chemin).path());
        bool ok;
        if (path.endsWith(".gif")) {
            QFile f(chemin);
            ok = f.open(QIODevice::WriteOnly) && f.write(gifAttente(w, h)) > 0;
        } else {
            QImage img = dessiner(path, w, h, c[3], c.value(5));
            if (!path.endsWith(".png"))
                img = img.convertToFormat(QImage::Format_RGB32);
            ok = img.save(chemin, nullptr, path.endsWith(".jpg") ? 90 : -1);
        }
        if (!ok) {
            std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(chemin));
            ++erreurs;
        }
    }
    return erreurs ? 1 : 0;
}
