#ifndef CADREPOPUP_H
#define CADREPOPUP_H

class QColor;
class QLabel;
class QWidget;

// The frame shared by the 567 x 303 pop-ups and the wait screen: size, colour,
// frameless window flags and delete-on-close.
void appliquerCadrePopUp(QWidget *fenetre);

// The see-through frame of the overlays that darken the screen under them:
// the window itself transparent, the backdrop label fond a dark veil. The
// window's style is scoped to it, so a message box over it keeps its own.
// Without a compositing manager (a translucent window would be black) fond
// shows instead the covered screen as it is when the overlay is shown, dimmed
// by the same veil.
void appliquerVoile(QWidget *fenetre, QLabel *fond);
extern const QColor COULEUR_VOILE;

// Moves the window to the centre of the window of its parent (of the primary
// screen without a parent).
void centrerSurParent(QWidget *fenetre);

#endif // CADREPOPUP_H
