#include "accueilclient.h"

AccueilClient::AccueilClient(QWidget *parent)
    : mafenetre(parent)
{
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

AccueilClient::~AccueilClient() = default;
