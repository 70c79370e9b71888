#ifndef FONDCLIENT_H
#define FONDCLIENT_H

// The painted background of the client forms and the client list.

#include <QPixmap>

// 1280 x 800 in #1f64b1 with the three white bars of the menu symbol under
// the side-menu button; with separateur, the white line between the halves
// of the client forms.
QPixmap dessinerFondClient(bool separateur);

#endif // FONDCLIENT_H
