/*
 * Opens the on-screen keyboard when the field is focused or pressed, and closes it when the focus
 * leaves.
 */
#include "ui/customlineedit.h"

#include "platform/clavier.h"

CustomLineEdit::CustomLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setText(QString(""));
    clear();
    deselect();
}

CustomLineEdit::~CustomLineEdit() = default;

bool CustomLineEdit::contientTexte() const
{
    return !text().isEmpty() && text() != QLatin1String("//");
}

void CustomLineEdit::focusInEvent(QFocusEvent *event)
{
    ouvrirClavier();
    QLineEdit::focusInEvent(event);
    // An empty field or bare mask starts at its first position; otherwise the cursor goes behind
    // the last character.
    setCursorPosition(0);
    if (contientTexte())
        setCursorPosition(text().length());
    deselect();
}

void CustomLineEdit::focusOutEvent(QFocusEvent *event)
{
    fermerClavier();
    QLineEdit::focusOutEvent(event);
}

void CustomLineEdit::mousePressEvent(QMouseEvent *event)
{
    fermerClavier();
    ouvrirClavier();
    // Without text the base handler is skipped, so the press cannot move the cursor.
    if (contientTexte())
        QLineEdit::mousePressEvent(event);
    deselect();
}
