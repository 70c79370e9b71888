/*
 * Builds an answer button owned by the pop-up, translating its text under the class name given by
 * the pop-up's meta-object.
 */
#include "ui/ouinon.h"

#include "ui/mybutton.h"

#include <QCoreApplication>

QPushButton *boutonOuiNon(QWidget *popUp, const char *texte, const QRect &geometrie)
{
    auto *bouton = new myButton(
        popUp, QCoreApplication::translate(popUp->metaObject()->className(), texte), geometrie);
    bouton->setVisible(true);
    bouton->setActifBleu();
    return bouton;
}
