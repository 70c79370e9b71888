/*
 * Turns a drag into horizontal scrolling: each move after the first shifts the bar by the distance
 * covered since the previous one, until a release.
 */
#include "ui/myscrollhorizontal.h"

#include <QMouseEvent>
#include <QScrollBar>

MyScrollHorizontal::MyScrollHorizontal(QWidget *parent)
    : QScrollArea(parent)
    , m_glisse(false)
    , m_dernierX(0)
    , m_dernierY(0)
{
}

MyScrollHorizontal::~MyScrollHorizontal() = default;

void MyScrollHorizontal::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    if (m_glisse) {
        QScrollBar *barre = horizontalScrollBar();
        // From x 200 to x 170 the value rises by 30, within the bar's range.
        barre->setValue(barre->value() + (m_dernierX - position.x()));
    }
    m_glisse = true;
    m_dernierX = position.x();
    m_dernierY = position.y();
}

void MyScrollHorizontal::mouseReleaseEvent(QMouseEvent *)
{
    m_glisse = false;
}
