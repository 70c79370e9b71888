/*
 * Opens a message without blocking; the returned pop-up lets the caller connect to its closing.
 */
#include "results/avis.h"

#include "ui/popup.h"

PopUp *afficherAvis(QWidget *ecran, const QString &texte)
{
    auto *avis = new PopUp(ecran);
    avis->setMessage(texte);
    avis->setModal(true);
    avis->show();
    return avis;
}
