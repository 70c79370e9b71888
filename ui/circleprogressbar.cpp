/*
 * Paints a progress bar as a ring gauge, using the model picked at construction.
 */
#include "ui/circleprogressbar.h"

#include "ui/anneau.h"

#include <QPainter>

CircleProgressBar::CircleProgressBar(QWidget *parent)
    : CircleProgressBar(modeleCircleProgressBar(), parent)
{
}

// Keeps just the address of modele, which must outlive the widget, as the static models do.
CircleProgressBar::CircleProgressBar(const ModeleAnneau &modele, QWidget *parent)
    : QProgressBar(parent)
    , m_modele(&modele)
{
    setMinimumWidth(400);
    setMinimumHeight(400);
}

CircleProgressBar::~CircleProgressBar() = default;

void CircleProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    dessinerAnneau(painter, rect(), value(), *m_modele, isTextVisible(), style());
}
