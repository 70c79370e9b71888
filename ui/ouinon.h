#ifndef OUINON_H
#define OUINON_H

#include <QPushButton>

// The OUI or NON button of a yes/no pop-up, blue and shown, its text
// translated in the pop-up's own context.
QPushButton *boutonOuiNon(QWidget *popUp, const char *texte, const QRect &geometrie);

// The OUI and NON buttons of a yes/no pop-up, at their places in the
// 567 x 303 frame; released, they call oui and non on the pop-up.
template <class PopUpOuiNon>
void ajouterOuiNon(PopUpOuiNon *popUp, void (PopUpOuiNon::*oui)(), void (PopUpOuiNon::*non)())
{
    QObject::connect(boutonOuiNon(popUp, "OUI", QRect(334, 200, 125, 50)), &QPushButton::released,
                     popUp, oui);
    QObject::connect(boutonOuiNon(popUp, "NON", QRect(114, 200, 125, 50)), &QPushButton::released,
                     popUp, non);
}

#endif // OUINON_H
