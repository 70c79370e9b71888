#ifndef MESSAGESCLIENT_H
#define MESSAGESCLIENT_H

// The messages of the client screens: the PopUp idiom (montrerPopUp) and the
// two message boxes. Texts arrive translated; they are shown as plain text.

#include "ui/popup.h"

#include <QString>

class QWidget;

// Modal critical box with one OK button, typically the database's error text.
void montrerErreurBase(QWidget *parent, const QString &titre, const QString &texte);

// Modal information box with an empty title and one OK button.
void montrerInformation(QWidget *parent, const QString &texte);

#endif // MESSAGESCLIENT_H
