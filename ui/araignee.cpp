/*
 * Turns the five result words of the session into points on a radar chart and paints them. The
 * free functions hold the geometry, in fixed pixel coordinates that do not follow the widget's
 * size, and can be used without the widget. The widget reads the session again at each paint, so a
 * repaint is enough to show new results.
 */
#include "ui/araignee.h"

#include "app/session.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

const QColor COULEUR_POINTS(0x30, 0x52, 0x9f);

// Two recognised words of an axis with their points, and the point for anything else. The words
// are kept as source text and translated at comparison time, so they follow the language in force.
struct RegleAxe
{
    const char *premierMot;
    QPointF premierPoint;
    const char *secondMot;
    QPointF secondPoint;
    QPointF autrePoint;
};

const RegleAxe &regle(int axe)
{
    // The order of the words does not give the band. On axes 1 and 2 the first word lies nearest
    // the centre, on axes 3 to 5 farthest from it; axis 3 also puts its second word innermost and
    // its fallback in the middle. Check the coordinates before reordering anything.
    static const RegleAxe regles[5] = {
        { QT_TRANSLATE_NOOP("Araignee", "ÉLEVÉE"), { 248, 210 },
          QT_TRANSLATE_NOOP("Araignee", "MOYENNE"), { 248, 144 }, { 248, 74 } },
        { QT_TRANSLATE_NOOP("Araignee", "ÉPAIS"), { 280, 234 },
          QT_TRANSLATE_NOOP("Araignee", "NORMAUX"), { 349, 202 }, { 424, 202 } },
        { QT_TRANSLATE_NOOP("Araignee", "ROUGEURS & IRRITATIONS"), { 355, 409 },
          QT_TRANSLATE_NOOP("Araignee", "PAS DE ROUGEURS / IRRITATIONS"), { 268, 272 }, { 310, 338 } },
        { QT_TRANSLATE_NOOP("Araignee", "GRAS"), { 139, 409 },
          QT_TRANSLATE_NOOP("Araignee", "TENDANCE GRASSE"), { 184, 338 }, { 228, 272 } },
        { QT_TRANSLATE_NOOP("Araignee", "TRÈS PELLICULEUX"), { 71, 202 },
          QT_TRANSLATE_NOOP("Araignee", "PELLICULEUX"), { 145, 219 }, { 215, 234 } },
    };
    // Axes count from 1 and are not checked here; pointRadar rejects the others before calling.
    return regles[axe - 1];
}

void dessinerPoints(QPainter &painter, const QPointF (&points)[5])
{
    // With a round cap, a point drawn by a pen 10 wide comes out as a dot 10 pixels across.
    painter.setPen(QPen(COULEUR_POINTS, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPointF &p : points)
        painter.drawPoint(int(p.x()), int(p.y()));
}

} // namespace

QPolygon polygoneBande(BandeRadar bande)
{
    switch (bande) {
    case BandeExterieure:
        return QPolygon({ { 248, 39 }, { 461, 193 }, { 379, 444 }, { 116, 444 }, { 33, 193 } });
    case BandeMilieu:
        return QPolygon({ { 248, 108 }, { 386, 211 }, { 331, 374 }, { 161, 374 }, { 108, 211 } });
    case BandeInterieure:
        return QPolygon({ { 248, 179 }, { 311, 227 }, { 288, 302 }, { 207, 302 }, { 181, 227 } });
    }
    return QPolygon();
}

QPoint centreRadar()
{
    return QPoint(248, 241);
}

// In French, "MOYENNE" on axis 1 gives (248, 144), while an empty word matches neither text and
// gives (248, 74).
QPointF pointRadar(int axe, const QString &libelle)
{
    if (axe < AxeDensite || axe > AxePellicules)
        return QPointF();
    const RegleAxe &r = regle(axe);
    if (libelle == QCoreApplication::translate("Araignee", r.premierMot))
        return r.premierPoint;
    if (libelle == QCoreApplication::translate("Araignee", r.secondMot))
        return r.secondPoint;
    return r.autrePoint;
}

QVector<QPointF> pointsRadar(const QStringList &libelles)
{
    QVector<QPointF> points;
    // value() returns an empty string past the end of the list, so five points come out whatever
    // its length; calculerPoints relies on that when it reads indexes 0 to 4.
    for (int axe = AxeDensite; axe <= AxePellicules; ++axe)
        points << pointRadar(axe, libelles.value(axe - 1));
    return points;
}

QStringList libellesSession()
{
    // The position in this list selects the axis, so the order must stay that of AxeRadar.
    return { getLibelleDensite(), getLibelleEpaisseur(), getLibelleSensibilite(), getLibelleSebum(),
             getLibellePellicules() };
}

Araignee::Araignee(QWidget *parent)
    : QLabel(parent)
{
    static const QPoint positions[5] = { { 243, 0 }, { 472, 179 }, { 392, 470 }, { 96, 470 }, { 8, 184 } };
    for (int i = 0; i < 5; ++i) {
        // The axis numbers are child labels: Qt paints them after this widget, above the chart,
        // and deletes them with it.
        auto *numero = new QLabel(this);
        numero->setStyleSheet(QStringLiteral("QLabel { color : white; font: 20pt AkzidenzGrotesk;}"));
        numero->setText(QString::number(i + 1));
        numero->setGeometry(QRect(positions[i], QSize(20, 20)));
    }
}

Araignee::~Araignee() = default;

void Araignee::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    static const struct { BandeRadar bande; QColor couleur; } bandes[3] = {
        { BandeExterieure, QColor(0x6c, 0x98, 0xc7) },
        { BandeMilieu, QColor(0x98, 0xb9, 0xd8) },
        { BandeInterieure, QColor(0xcc, 0xdd, 0xe9) },
    };
    painter.setPen(QPen(QColor(Qt::transparent), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Largest band first, since each smaller one is painted over the middle of the one before.
    for (const auto &b : bandes) {
        painter.setBrush(b.couleur);
        painter.drawPolygon(polygoneBande(b.bande));
    }

    // Fills m_points, so it must run before the dots and the outline below are drawn.
    calculerPoints(painter);

    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPoint &sommet : polygoneBande(BandeExterieure))
        painter.drawLine(centreRadar(), sommet);

    // Drawn a second time because the white axis lines have just crossed the dots.
    dessinerPoints(painter, m_points);

    painter.setPen(QPen(COULEUR_POINTS, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The innermost band's brush is still set; without this the outline would be filled and hide
    // the bands.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(m_points, 5);
}

void Araignee::calculerPoints(QPainter &painter)
{
    const QVector<QPointF> points = pointsRadar(libellesSession());
    for (int i = 0; i < 5; ++i)
        m_points[i] = points.at(i);
    dessinerPoints(painter, m_points);
}
