// Draws the placeholder artwork listed in resources/images.tsv.
// Usage: resgen LIST.tsv OUTDIR
// Each line: path, width, height, kind, description, and for a background
// ("background", or "dark background" for a page with white text on it)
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
    if (kind == "dark background")
        return QColor(35, 92, 169);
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
                                          "caption", "section header", "banner", "badge",
                                          "report artwork", "reference" };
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

QImage dessiner(const QString &path, int w, int h, const QString &kind, const QString &zones)
{
    QImage img(w, h, QImage::Format_ARGB32);
    const QColor fond = couleurDuType(kind, path);
    img.fill(fond);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor encre = fond.lightness() > 150 ? QColor(40, 60, 90) : QColor(255, 255, 255);
    const bool estFond = kind.endsWith(QLatin1String("background"));
    if (estFond && w >= 1280 && h >= 800) {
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
    if (estFond) {
        dessinerZones(p, zones);
    } else if (kind == "step indicator") {
        // the step code in white, on a filled disc (ticked) or in a white ring
        img.fill(Qt::transparent);
        const bool coche = !path.contains("uncheck");
        const QRectF cercle = QRectF(0, 0, w, h).adjusted(3, 3, -3, -3);
        p.setPen(QPen(QColor(255, 255, 255), 3));
        p.setBrush(coche ? QBrush(QColor(88, 160, 235)) : QBrush(Qt::NoBrush));
        p.drawEllipse(cercle);
        QString code = QFileInfo(path).completeBaseName().section('_', 0, -2).toUpper();
        code.replace(QLatin1String("VM"), QLatin1String("VM ")).replace('_', '.');
        dessinerTexte(p, cercle.toRect().adjusted(8, 8, -8, -8), code, QColor(255, 255, 255));
    } else if (kind.startsWith(QLatin1String("arrow"))) {
        // a chevron pointing left or right
        const bool gauche = kind.endsWith(QLatin1String("left"));
        p.fillRect(QRect(0, 0, w, h), QColor(237, 240, 242));
        p.setPen(QPen(QColor(35, 101, 172), qMax(2, w / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal a = gauche ? w * 0.62 : w * 0.38, b = gauche ? w * 0.36 : w * 0.64;
        p.drawPolyline(QPolygonF({ QPointF(a, h * 0.25), QPointF(b, h * 0.5), QPointF(a, h * 0.75) }));
    } else if (kind.startsWith(QLatin1String("symbol"))) {
        // a white tile with the action's symbol in blue
        p.fillRect(QRect(0, 0, w, h), QColor(255, 255, 255));
        p.setPen(QPen(QColor(31, 100, 177), qMax(2, w / 22), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QRectF r(w * 0.2, h * 0.3, w * 0.6, h * 0.4);
        if (kind.endsWith(QLatin1String("email"))) {
            p.drawRect(r);
            p.drawPolyline(QPolygonF({ r.topLeft(), QPointF(r.center().x(), r.center().y() + h * 0.05), r.topRight() }));
        } else if (kind.endsWith(QLatin1String("print"))) {
            p.drawRect(QRectF(w * 0.32, h * 0.18, w * 0.36, h * 0.2)); // paper in
            p.drawRect(QRectF(w * 0.18, h * 0.38, w * 0.64, h * 0.28)); // body
            p.drawRect(QRectF(w * 0.32, h * 0.56, w * 0.36, h * 0.26)); // paper out
        } else {
            p.drawEllipse(r);
            p.setBrush(QColor(31, 100, 177));
            p.drawEllipse(r.center(), h * 0.09, h * 0.09);
        }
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
