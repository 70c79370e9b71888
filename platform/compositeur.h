#ifndef COMPOSITEUR_H
#define COMPOSITEUR_H

// Whether the window system composes translucent windows over what lies
// beneath. On X11 that takes a compositing manager (the owner of the
// selection _NET_WM_CM_S<screen>); kiosk sessions and Xvfb often run none,
// and a translucent window is then painted black.
bool compositeurActif();

#endif // COMPOSITEUR_H
