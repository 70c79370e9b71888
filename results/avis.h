#ifndef AVIS_H
#define AVIS_H

#include <QString>

class PopUp;
class QWidget;

// Shows texte in a modal PopUp over ecran; ecran stays open.
PopUp *afficherAvis(QWidget *ecran, const QString &texte);

#endif // AVIS_H
