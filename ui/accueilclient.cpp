#include "accueilclient.h"

AccueilClient::AccueilClient(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

AccueilClient::~AccueilClient() = default;
