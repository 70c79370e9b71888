#ifndef CADREPOPUP_H
#define CADREPOPUP_H

class QWidget;

// The frame shared by the 567 x 303 pop-ups and the wait screen: size, colour,
// frameless window flags and delete-on-close.
void appliquerCadrePopUp(QWidget *fenetre);

// The see-through frame of the overlays that darken the screen under them:
// the window itself transparent, the backdrop label fond a dark veil. The
// window's style is scoped to it, so a message box over it keeps its own.
void appliquerVoile(QWidget *fenetre, QWidget *fond);

// Moves the window to the centre of the window of its parent (of the primary
// screen without a parent).
void centrerSurParent(QWidget *fenetre);

#endif // CADREPOPUP_H
