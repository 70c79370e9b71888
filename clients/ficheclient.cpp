#include "ficheclient.h"

FicheClient::FicheClient(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

FicheClient::~FicheClient() = default;
