/*
 * Drags the content by adding the finger's displacement since the previous move to one scroll bar.
 * m_glisse tells whether that previous point belongs to the current drag; a release clears it.
 */
#include "ui/myscroll.h"

#include <QMouseEvent>
#include <QScrollBar>

MyScroll::MyScroll(QWidget *parent, Qt::Orientation axe)
    : QScrollArea(parent)
    , m_axe(axe)
    , m_glisse(false)
    , m_dernierX(0)
    , m_dernierY(0)
{
}

MyScroll::~MyScroll() = default;

void MyScroll::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    if (m_glisse) {
        const bool vertical = m_axe == Qt::Vertical;
        QScrollBar *barre = vertical ? verticalScrollBar() : horizontalScrollBar();
        // From y 120 to y 100 the vertical bar gains 20, so the content moves up with the finger;
        // setValue clamps at both ends.
        barre->setValue(barre->value()
                        + (vertical ? m_dernierY - position.y() : m_dernierX - position.x()));
    }
    m_glisse = true;
    m_dernierX = position.x();
    m_dernierY = position.y();
}

void MyScroll::mouseReleaseEvent(QMouseEvent *)
{
    m_glisse = false;
}
