#ifndef ANNEAU_H
#define ANNEAU_H

// Ring gauge drawing shared by Circle, CircleProgressBar and whoever draws a
// gauge without a widget (the report).

#include <QColor>
#include <QRect>

class QPainter;
class QStyle;

// Sizes and colours of one kind of gauge.
struct ModeleAnneau
{
    double facteurExterieur; // outer diameter = factor x width across, factor x height down
    double facteurInterieur; // inner diameter, likewise
    QColor piste;            // the whole ring
    QColor valeur;           // the arc of the value
    QColor disque;           // the centre disc
};

const ModeleAnneau &modeleCircle();
const ModeleAnneau &modeleCircleProgressBar();

// Draws the gauge of `valeur` percent over `zone`: the ring, the arc growing
// clockwise from 12 o'clock, the centre disc and, when `texteVisible`, the value
// followed by "%" centred in `zone` with the painter's pen and font (through
// `style` when given). A negative value (a bar never set) draws no arc and no
// text; a value above 100 draws the full ring.
void dessinerAnneau(QPainter &painter, const QRect &zone, int valeur, const ModeleAnneau &modele,
                    bool texteVisible, const QStyle *style = nullptr);

#endif // ANNEAU_H
