#ifndef LEGENDES_H
#define LEGENDES_H

#include <initializer_list>

class QWidget;

// Words printed over a touch zone (a tile's title, a button's caption): a
// finger on them reaches the zone beneath, while they stay painted above it.
void laisserPasserLesTouches(std::initializer_list<QWidget *> legendes);

#endif // LEGENDES_H
