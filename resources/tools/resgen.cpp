// Draws the placeholder artwork listed in resources/images.tsv.
// Usage: resgen LIST.tsv OUTDIR
// Each line: path, width, height, kind, description, and for a background
// ("background", or "dark background" for a page with white text on it)
// the touch zones drawn as tiles on it ("x,y,w,h x,y,w,h"; "sans-retour" for
// a screen without a back arrow), then what it shows of its own ("x,y,w,h,#rrggbb"
// a plain area, "x,y,w,h,#rrggbb,text" a text, separated by "|"; shapes and text
// sizes as dessinerMotifs reads them). The format follows the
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
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>
#include <cstdio>

namespace {

QColor couleurDuType(const QString &kind, const QString &path)
{
    if (path.contains("photos_produits_gris"))
        return QColor(150, 150, 150);
    if (kind == "background")
        return QColor(36, 72, 128); // dark enough under the screens' white texts
    if (kind == "dark background")
        return QColor(35, 92, 169);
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

// The text as large as fits: on one line, or over several when enLignes.
void dessinerTexte(QPainter &p, const QRect &zone, const QString &texte, const QColor &couleur,
                   bool enLignes = false)
{
    QFont f("Nimbus Sans");
    int taille = qMax(6, qMin(zone.height() / 3, 48));
    f.setPixelSize(taille);
    auto deborde = [&] {
        const QFontMetrics m(f);
        if (!enLignes)
            return m.horizontalAdvance(texte) > zone.width() - 4;
        const QRect r = m.boundingRect(zone.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, texte);
        return r.width() > zone.width() - 4 || r.height() > zone.height() - 4;
    };
    while (taille > 6 && deborde()) {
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
    static const QStringList toujours = { "product", "product (grey)", "placeholder",
                                          "caption", "section header", "reference" };
    static const QStringList petitsBoutons = { "button", "icon", "step indicator" };
    return toujours.contains(kind) || (petitsBoutons.contains(kind) && w <= 110);
}

// The symbol of an icon or small button, told by its file name; false when
// the name has none.
bool dessinerSymbole(QPainter &p, const QString &path, int w, int h, const QColor &encre)
{
    const QString nom = QFileInfo(path).completeBaseName().toLower();
    const double s = qMin(w, h);
    const QPointF c(w / 2.0, h / 2.0);
    const double e = qMax(2.0, s / 12.0); // stroke width
    QPen trait(encre, e, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    const auto fleche = [&](bool gauche) {
        const double d = s * 0.3, sens = gauche ? -1 : 1;
        p.drawLine(c + QPointF(-d * sens, 0), c + QPointF(d * sens, 0));
        p.drawLine(c + QPointF(d * sens, 0), c + QPointF(d * sens * 0.2, -d * 0.8));
        p.drawLine(c + QPointF(d * sens, 0), c + QPointF(d * sens * 0.2, d * 0.8));
    };
    const auto triangle = [&](bool gauche) {
        const double d = s * 0.28, sens = gauche ? -1 : 1;
        p.setBrush(encre);
        p.drawPolygon(QPolygonF({ c + QPointF(d * sens, 0), c + QPointF(-d * sens, -d),
                                  c + QPointF(-d * sens, d) }));
    };
    const auto coche = [&](QPointF centre, double d) {
        p.drawPolyline(QPolygonF({ centre + QPointF(-d, 0), centre + QPointF(-d * 0.3, d * 0.7),
                                   centre + QPointF(d, -d * 0.7) }));
    };

    if (nom == "back" || nom == "icone_fleche_back") {
        fleche(true);
    } else if (nom == "icone_fleche") {
        const double d = s * 0.3;
        p.drawPolyline(QPolygonF({ c + QPointF(-d, -d / 2), c + QPointF(0, d / 2),
                                   c + QPointF(d, -d / 2) }));
    } else if (nom == "icone_photo") {
        // camera body, lens and the shutter release
        const QRectF corps(c.x() - s * 0.4, c.y() - s * 0.25, s * 0.8, s * 0.55);
        p.drawRoundedRect(corps, e, e);
        p.drawEllipse(QPointF(c.x(), c.y() + s * 0.03), s * 0.16, s * 0.16);
        p.drawLine(QPointF(c.x() + s * 0.15, corps.top() - e), QPointF(c.x() + s * 0.3, corps.top() - e));
    } else if (nom == "redo") {
        const QRectF cercle(c.x() - s * 0.28, c.y() - s * 0.28, s * 0.56, s * 0.56);
        p.drawArc(cercle, 60 * 16, 290 * 16);
        const QPointF bout(c.x() + s * 0.14, c.y() - s * 0.24);
        p.drawLine(bout, bout + QPointF(-s * 0.02, -s * 0.14));
        p.drawLine(bout, bout + QPointF(-s * 0.15, s * 0.02));
    } else if (nom == "validate" || nom == "validate_un") {
        coche(c, s * 0.3);
    } else if (nom.startsWith("btn_check_image_") || nom.startsWith("btn_uncheck_image_")) {
        QFont f("Nimbus Sans");
        f.setBold(true);
        f.setPixelSize(int(s * 0.45));
        p.setFont(f);
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, nom.right(1));
        if (nom.startsWith("btn_check"))
            coche(QPointF(w * 0.78, h * 0.22), s * 0.12);
    } else if (nom == "fermer") {
        const double d = s * 0.25;
        p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
        p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    } else if (nom == "moins" || nom == "plus" || nom == "plus_catalogue") {
        const double d = s * 0.28;
        p.drawLine(c + QPointF(-d, 0), c + QPointF(d, 0));
        if (nom != "moins")
            p.drawLine(c + QPointF(0, -d), c + QPointF(0, d));
    } else if (nom == "reculer" || nom == "slide_gauche") {
        triangle(true);
    } else if (nom == "avancer" || nom == "slide_droit") {
        triangle(false);
    } else if (nom == "btn_email") {
        const QRectF env(c.x() - s * 0.32, c.y() - s * 0.22, s * 0.64, s * 0.44);
        p.drawRect(env);
        p.drawPolyline(QPolygonF({ env.topLeft(), QPointF(c.x(), c.y() + s * 0.04), env.topRight() }));
    } else if (nom == "btn_imprimer") {
        p.drawRect(QRectF(c.x() - s * 0.18, c.y() - s * 0.32, s * 0.36, s * 0.2));
        p.drawRoundedRect(QRectF(c.x() - s * 0.34, c.y() - s * 0.12, s * 0.68, s * 0.3), e, e);
        p.setBrush(encre);
        p.drawRect(QRectF(c.x() - s * 0.18, c.y() + s * 0.1, s * 0.36, s * 0.2));
    } else if (nom == "btn_voir") {
        QPainterPath oeil;
        oeil.moveTo(c.x() - s * 0.36, c.y());
        oeil.quadTo(c.x(), c.y() - s * 0.32, c.x() + s * 0.36, c.y());
        oeil.quadTo(c.x(), c.y() + s * 0.32, c.x() - s * 0.36, c.y());
        p.drawPath(oeil);
        p.setBrush(encre);
        p.drawEllipse(c, s * 0.09, s * 0.09);
    } else if (nom == "btn_supprimer") {
        // a bin
        p.drawLine(QPointF(c.x() - s * 0.3, c.y() - s * 0.24), QPointF(c.x() + s * 0.3, c.y() - s * 0.24));
        p.drawLine(QPointF(c.x() - s * 0.08, c.y() - s * 0.32), QPointF(c.x() + s * 0.08, c.y() - s * 0.32));
        p.drawPolygon(QPolygonF({ QPointF(c.x() - s * 0.22, c.y() - s * 0.18),
                                  QPointF(c.x() + s * 0.22, c.y() - s * 0.18),
                                  QPointF(c.x() + s * 0.17, c.y() + s * 0.32),
                                  QPointF(c.x() - s * 0.17, c.y() + s * 0.32) }));
    } else {
        return false;
    }
    return true;
}

// The two flags of the language switch.
void dessinerDrapeau(QPainter &p, const QString &path, int w, int h)
{
    if (path.contains("drap_fr")) {
        p.fillRect(QRectF(0, 0, w / 3.0, h), QColor(0, 85, 164));
        p.fillRect(QRectF(w / 3.0, 0, w / 3.0, h), Qt::white);
        p.fillRect(QRectF(2 * w / 3.0, 0, w / 3.0 + 1, h), QColor(239, 65, 53));
        return;
    }
    p.fillRect(QRectF(0, 0, w, h), QColor(1, 33, 105));
    p.setPen(QPen(Qt::white, h / 5.0));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    p.setPen(QPen(QColor(200, 16, 46), h / 12.0));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    p.setPen(QPen(Qt::white, h / 3.0));
    p.drawLine(QPointF(w / 2.0, 0), QPointF(w / 2.0, h));
    p.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));
    p.setPen(QPen(QColor(200, 16, 46), h / 5.0));
    p.drawLine(QPointF(w / 2.0, 0), QPointF(w / 2.0, h));
    p.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));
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

QColor encreSur(const QColor &fond)
{
    return fond.lightness() > 150 ? QColor(40, 60, 90) : QColor(255, 255, 255);
}

// What a picture shows of its own: plain areas and shapes (texte false) or
// texts. A motif may start with words and a colon: "cadre" an outline,
// "disque" a filled ellipse (a half-disc when it runs off the picture),
// "NNpx" a text of that pixel size, "gras" a bold one.
void dessinerMotifs(QPainter &p, const QString &motifs, bool texte)
{
    for (QString motif : motifs.split('|', Qt::SkipEmptyParts)) {
        QStringList mots;
        const int deuxPoints = motif.indexOf(':');
        if (deuxPoints > 0 && !motif.left(deuxPoints).contains(',')) {
            mots = motif.left(deuxPoints).split(' ', Qt::SkipEmptyParts);
            motif = motif.mid(deuxPoints + 1);
        }
        const QStringList v = motif.split(',');
        if (v.size() < 5 || (v.size() > 5) != texte)
            continue;
        const QRect r(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        const QColor couleur(v[4]);
        int taille = 0;
        for (const QString &mot : mots)
            if (mot.endsWith(QLatin1String("px")))
                taille = mot.chopped(2).toInt();
        if (texte && taille > 0) {
            QFont f("Nimbus Sans");
            f.setPixelSize(taille);
            f.setBold(mots.contains(QLatin1String("gras")));
            p.setFont(f);
            p.setPen(couleur);
            p.drawText(r, Qt::AlignCenter, v.mid(5).join(','));
        } else if (texte) {
            dessinerTexte(p, r, v.mid(5).join(','), couleur, true);
        } else if (mots.contains(QLatin1String("cadre"))) {
            p.setPen(QPen(couleur, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        } else if (mots.contains(QLatin1String("disque"))) {
            p.setPen(Qt::NoPen);
            p.setBrush(couleur);
            p.drawEllipse(r);
        } else {
            p.fillRect(r, couleur);
        }
    }
}

// The brand name in white on a transparent ground, for the blue screens that
// show the logo.
QImage dessinerLogo(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("Nimbus Sans");
    f.setBold(true);
    int taille = int(h * 0.6);
    f.setPixelSize(taille);
    const QString nom = QStringLiteral("VELMORA");
    while (taille > 6 && QFontMetrics(f).horizontalAdvance(nom) > w * 0.9)
        f.setPixelSize(--taille);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, w, h * 0.78), Qt::AlignCenter, nom);
    // a short rule under the name
    const qreal largeur = QFontMetrics(f).horizontalAdvance(nom) * 0.5;
    p.fillRect(QRectF((w - largeur) / 2, h * 0.84, largeur, qMax(2.0, h * 0.04)), Qt::white);
    return img;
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

QImage dessiner(const QString &path, int w, int h, const QString &kind, const QString &zones,
                const QString &motifs)
{
    if (kind == "report artwork")
        return dessinerFeuilleRapport(w, h);
    if (kind == "badge")
        return dessinerPastille(path, w, h);
    if (kind == "logo")
        return dessinerLogo(w, h);
    QImage img(w, h, QImage::Format_ARGB32);
    const QColor fond = couleurDuType(kind, path);
    img.fill(fond);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor encre = encreSur(fond);
    const bool estFond = kind.endsWith(QLatin1String("background"));
    dessinerMotifs(p, motifs, false);
    if (estFond && h >= 800) {
        // the symbols that transparent touch zones cover on most screens, in
        // an ink readable on what lies under them; none where the screen has
        // no such button
        p.setPen(QPen(encreSur(img.pixelColor(10, 10)), 4));
        if (!zones.contains(QLatin1String("sans-menu"))) {
            for (int i = 0; i < 3; ++i)
                p.drawLine(22, 18 + i * 12, 58, 18 + i * 12);
        }
        if (!zones.contains(QLatin1String("sans-retour"))) {
            p.setPen(QPen(encreSur(img.pixelColor(10, 790)), 4));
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
        // a white ring with a dark edge, seen on dark and light grounds alike,
        // a blue dot inside when ticked
        img.fill(Qt::transparent);
        const bool coche = !path.contains("uncheck");
        const QRectF cercle = QRectF(0, 0, w, h).adjusted(w * 0.12, h * 0.12, -w * 0.12, -h * 0.12);
        p.setPen(QPen(QColor(20, 50, 90), qMax(1.5, w / 20.0)));
        p.setBrush(Qt::white);
        p.drawEllipse(cercle);
        if (coche) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(31, 100, 177));
            p.drawEllipse(cercle.adjusted(w * 0.14, h * 0.14, -w * 0.14, -h * 0.14));
        }
    } else if (kind == "icon" && path.contains("drap_")) {
        dessinerDrapeau(p, path, w, h);
    } else if ((kind == "button" || kind == "icon") && dessinerSymbole(p, path, w, h, encre)) {
        // drawn as its symbol
    } else if (w >= 16 && h >= 12 && porteSaLegende(kind, w)) {
        p.setPen(QPen(encre, 1));
        p.drawRect(0, 0, w - 1, h - 1);
        if (motifs.isEmpty())
            dessinerTexte(p, QRect(2, 2, w - 4, h - 4), legende(path), encre);
    }
    dessinerMotifs(p, motifs, true);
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
            QImage img = dessiner(path, w, h, c[3], c.value(5), c.value(6));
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
