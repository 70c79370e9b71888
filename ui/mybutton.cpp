/*
 * Gives a push button its colours and font through fixed style sheets, applied by one shared
 * helper that also sets the flat, filled, unfocused state. Each look replaces the whole previous
 * sheet, so looks can follow one another in any order.
 */
#include "ui/mybutton.h"

myButton::myButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
}

// The geometry is in the parent's coordinates. A button added to a parent that is already visible
// stays hidden until it is shown itself.
myButton::myButton(QWidget *parent, const QString &texte, QRect geometrie)
    : QPushButton(parent)
{
    setText(texte);
    setGeometry(geometrie);
    setFlat(true);
    clearFocus();
}

myButton::~myButton() = default;

void myButton::appliquerStyle(const QString &style)
{
    setStyleSheet(style);
    setFlat(true);
    setAutoFillBackground(true);
    clearFocus();
}

void myButton::setInactif()
{
    appliquerStyle(QStringLiteral(
        "QPushButton { background-color: #d5d6d8; color:#c3c4c6; font:18pt Helvetica Neue; }"));
}

void myButton::setActifVert()
{
    appliquerStyle(QStringLiteral(
        "QPushButton { background-color: #97d09d; color:#ffffff; font:  bold 18pt Helvetica Neue; }"));
}

void myButton::setActifBleu()
{
    appliquerStyle(QStringLiteral("QPushButton { background-color: #7e9ed1; border:none; "
                                  "color:#1d65af; font:  bold 18pt Helvetica Neue; }"));
}

void myButton::setActifBleuToutAfficher()
{
    appliquerStyle(QStringLiteral("QPushButton { background-color: #8d98c5; color:#405a97; "
                                  "font:  bold 18pt Helvetica Neue; flat}"));
}
