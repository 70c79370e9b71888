/*
 * Draws the client screens' backdrop in code; the bars start every 10 pixels and are 5 high,
 * leaving 5-pixel gaps.
 */
#include "clients/fondclient.h"

#include <QPainter>

QPixmap dessinerFondClient(bool separateur)
{
    QPixmap fond(1280, 800);
    fond.fill(QColor(QStringLiteral("#1f64b1")));
    QPainter peintre(&fond);
    peintre.setPen(QPen(Qt::white, 1));
    if (separateur)
        peintre.drawLine(663, 24, 663, 370);
    for (int y : { 20, 30, 40 })
        peintre.fillRect(18, y, 48, 5, Qt::white);
    return fond;
}
