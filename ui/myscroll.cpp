#include "ui/myscroll.h"

#include <QMouseEvent>
#include <QScrollBar>

MyScroll::MyScroll(QWidget *parent)
    : QScrollArea(parent)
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
        QScrollBar *barre = verticalScrollBar();
        barre->setValue(barre->value() + (m_dernierY - position.y()));
    }
    m_glisse = true;
    m_dernierX = position.x();
    m_dernierY = position.y();
}

void MyScroll::mouseReleaseEvent(QMouseEvent *)
{
    m_glisse = false;
}
