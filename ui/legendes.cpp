/*
 * Lets presses on captions pass through to the widget underneath.
 */
#include "ui/legendes.h"

#include <QWidget>

void laisserPasserLesTouches(std::initializer_list<QWidget *> legendes)
{
    for (QWidget *legende : legendes)
        legende->setAttribute(Qt::WA_TransparentForMouseEvents);
}
