/*
 * Sends Qt's messages to messageHandler, from the end of the application object's construction
 * onwards.
 */
#include "app/sauvegarde.h"

#include <QDebug>

Sauvegarde::Sauvegarde(int &argc, char **argv)
    : QApplication(argc, argv)
{
    qDebug() << "install handler";
    qInstallMessageHandler(messageHandler);
}

Sauvegarde::~Sauvegarde() = default;
