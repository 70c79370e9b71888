/*
 * Draws a ring gauge in layers: the full ring, the value's arc over it, the centre disc, then the
 * percentage text. The sizes are fractions of the target rectangle, so one model fits a gauge of
 * any size, and an oblong rectangle gives ellipses.
 */
#include "ui/anneau.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>

#include <algorithm>

const ModeleAnneau &modeleCircle()
{
    // Built on the first call and kept until the program ends, so callers may hold on to its
    // address.
    static const ModeleAnneau modele { 0.25, 0.2, QColor(83, 133, 193), QColor(31, 84, 161),
                                       QColor(178, 202, 225) };
    return modele;
}

const ModeleAnneau &modeleCircleProgressBar()
{
    static const ModeleAnneau modele { 0.4, 0.3, QColor(178, 202, 225), QColor(31, 85, 162),
                                       QColor(81, 132, 196) };
    return modele;
}

namespace {

// Rectangle of size factor x (w, h) centred on c.
QRectF rectangleCentre(const QPointF &c, double facteur, int w, int h)
{
    const double largeur = facteur * w;
    const double hauteur = facteur * h;
    return QRectF(c.x() - largeur / 2, c.y() - hauteur / 2, largeur, hauteur);
}

} // namespace

void dessinerAnneau(QPainter &painter, const QRect &zone, int valeur, const ModeleAnneau &modele,
                    bool texteVisible, const QStyle *style)
{
    const int w = zone.width();
    const int h = zone.height();
    const QPointF c(zone.x() + (w - 1) / 2, zone.y() + (h - 1) / 2);
    // addEllipse takes radii, hence the halves: at width 400 a factor of 0.4 gives a radius of 80,
    // matching the 160 wide rectangle used for the arc.
    const int w2 = w / 2;
    const int h2 = h / 2;
    const bool avecTexte = texteVisible && valeur >= 0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath piste;
    piste.addEllipse(c, modele.facteurExterieur * w2, modele.facteurExterieur * h2);
    piste.addEllipse(c, modele.facteurInterieur * w2, modele.facteurInterieur * h2);
    // Odd-even filling turns the inner ellipse into a hole.
    piste.setFillRule(Qt::OddEvenFill);
    painter.setPen(QPen(QColor(Qt::transparent), 1));
    painter.setBrush(modele.piste);
    painter.drawPath(piste);

    if (valeur > 0) {
        // One percent is 3.6 degrees, and a negative sweep runs clockwise in Qt: 25 gives -90,
        // from 12 to 3 o'clock. The cap stops at one full turn.
        const double balayage = -3.6 * std::min(valeur, 100);
        QPainterPath arc;
        // Two pie wedges from the centre, outer and inner; odd-even filling leaves just the band
        // between them.
        arc.moveTo(c);
        arc.arcTo(rectangleCentre(c, modele.facteurExterieur, w, h), 90, balayage);
        arc.moveTo(c);
        arc.arcTo(rectangleCentre(c, modele.facteurInterieur, w, h), 90, balayage);
        arc.setFillRule(Qt::OddEvenFill);
        painter.setPen(Qt::NoPen);
        painter.setBrush(modele.valeur);
        painter.drawPath(arc.simplified());
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(modele.disque);
    painter.drawEllipse(c, modele.facteurInterieur * w2 - 0.5, modele.facteurInterieur * h2 - 0.5);

    // Restored before the text, which must use the caller's pen and font and not the settings made
    // above.
    painter.restore();

    if (avecTexte) {
        const QString texte = QString::number(valeur) + QLatin1Char('%');
        if (style)
            style->drawItemText(&painter, zone, Qt::AlignCenter, QPalette(), true, texte, QPalette::NoRole);
        else
            painter.drawText(zone, Qt::AlignCenter, texte);
    }
}
