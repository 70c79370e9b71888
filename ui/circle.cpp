/*
 * Paints a progress bar as a ring gauge, handing its area, value and style to dessinerAnneau with
 * modeleCircle's proportions.
 */
#include "ui/circle.h"

#include "ui/anneau.h"

#include <QPainter>

Circle::Circle(QWidget *parent)
    : QProgressBar(parent)
{
    setMinimumWidth(400);
    setMinimumHeight(400);
}

Circle::~Circle() = default;

void Circle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    dessinerAnneau(painter, rect(), value(), modeleCircle(), isTextVisible(), style());
}
