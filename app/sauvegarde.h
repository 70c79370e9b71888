#ifndef SAUVEGARDE_H
#define SAUVEGARDE_H

#include "app/journal.h"

#include <QApplication>

// The application object: installs the log handler.
class Sauvegarde : public QApplication
{
public:
    Sauvegarde(int &argc, char **argv);
    ~Sauvegarde() override;
};

#endif // SAUVEGARDE_H
