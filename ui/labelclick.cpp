/*
 * Turns the mouse presses and moves a label receives into signals, bypassing QLabel's handlers.
 */
#include "ui/labelclick.h"

LabelClick::LabelClick(QWidget *parent)
    : QLabel(parent)
{
}

LabelClick::~LabelClick() = default;

void LabelClick::mousePressEvent(QMouseEvent *)
{
    emit Mouse_Pressed();
}

void LabelClick::mouseMoveEvent(QMouseEvent *event)
{
    emit Mouse_Move(event);
}
