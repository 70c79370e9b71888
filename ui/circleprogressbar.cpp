#include "ui/circleprogressbar.h"

#include "ui/anneau.h"

#include <QPainter>

CircleProgressBar::CircleProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setMinimumWidth(400);
    setMinimumHeight(400);
}

CircleProgressBar::~CircleProgressBar() = default;

void CircleProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    dessinerAnneau(painter, rect(), value(), modeleCircleProgressBar(), isTextVisible(), style());
}
