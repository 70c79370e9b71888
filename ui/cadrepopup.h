#ifndef CADREPOPUP_H
#define CADREPOPUP_H

class QWidget;

// The frame shared by the 567 x 303 pop-ups and the wait screen: size, colour,
// frameless window flags and delete-on-close.
void appliquerCadrePopUp(QWidget *fenetre);

// Moves the window to the centre of the window of its parent (of the primary
// screen without a parent).
void centrerSurParent(QWidget *fenetre);

#endif // CADREPOPUP_H
