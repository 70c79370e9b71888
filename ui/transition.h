#ifndef TRANSITION_H
#define TRANSITION_H

// The hand-over from one screen to the next, and the overlay idiom.

#include "ui/mafenetre.h"

#include <functional>

class ProgressWidget;

// Queued and unique: the previous screen closes from the event loop, once.
constexpr Qt::ConnectionType connexionRelais =
    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);

// Shows a screen: modal first, so that it blocks the windows under it while
// it is open, then full screen. Screens never show themselves.
void afficherEcran(QWidget *ecran);

// Lets suivant close courant 300 ms after it is shown, and shows it as a
// screen. suivant must have been built with courant's parent widget.
void passerLaMain(QWidget *courant, mafenetre *suivant);

// Replaces the screen covered by a pop-up: suivant, built with the covered
// screen's parent, is made modal and closes the pop-up 300 ms after it shows;
// avantAffichage runs just before it is shown full screen; then the covered
// screen closes at once, taking the pop-up with it (the pop-up itself closes
// when nothing is covered).
void remplacerEcranCouvert(QWidget *popUp, QWidget *ecranCouvert, mafenetre *suivant,
                           const std::function<void()> &avantAffichage = {});

// Builds the next full screen with courant's parent and hands over to it.
template <class Ecran>
Ecran *ouvrirEcran(QWidget *courant)
{
    auto *suivant = new Ecran(courant->parentWidget());
    passerLaMain(courant, suivant);
    return suivant;
}

// Builds a full screen over courant and shows it; courant stays open under it.
template <class Ecran>
Ecran *ouvrirEcranDessus(QWidget *courant)
{
    auto *ecran = new Ecran(courant);
    afficherEcran(ecran);
    return ecran;
}

// Builds an overlay over courant, modal, and shows it; courant stays open.
template <class Overlay>
Overlay *ouvrirOverlay(QWidget *courant)
{
    auto *overlay = new Overlay(courant);
    overlay->setModal(true);
    overlay->show();
    return overlay;
}

// Wait screen over courant while the next window is prepared: modal, with
// the sentence, shown, raised and painted before the long work starts.
ProgressWidget *afficherAttente(QWidget *courant, const QString &phrase);

// Ends the wait screen once suivant is on screen: its OkToclose() deletes
// attente (connected with typeAttente) and, when courant is given (suivant
// replaces it), then closes courant with the hand-over connection.
void finirAttente(mafenetre *suivant, ProgressWidget *attente, QWidget *courant = nullptr,
                  Qt::ConnectionType typeAttente = connexionRelais);

#endif // TRANSITION_H
