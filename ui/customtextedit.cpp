/*
 * Ties the on-screen keyboard to the focus and presses of a text box.
 */
#include "ui/customtextedit.h"

#include "platform/clavier.h"

CustomTextEdit::CustomTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

CustomTextEdit::~CustomTextEdit() = default;

void CustomTextEdit::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    ouvrirClavier();
}

void CustomTextEdit::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    fermerClavier();
}

void CustomTextEdit::mousePressEvent(QMouseEvent *event)
{
    // A press on a box already focused brings no focus event, so it calls the keyboard itself.
    fermerClavier();
    ouvrirClavier();
    QTextEdit::mousePressEvent(event);
}
