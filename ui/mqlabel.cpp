/*
 * Stores the press position before emitting Mouse_Pressed, so directly connected slots read the
 * current posX and posY.
 */
#include "ui/mqlabel.h"

#include <QMouseEvent>

mQLabel::mQLabel(QWidget *parent)
    : QLabel(parent)
{
}

mQLabel::~mQLabel() = default;

void mQLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    posX = position.x();
    posY = position.y();
    emit Mouse_Pressed();
}
