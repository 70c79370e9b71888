#include "nouveauclient.h"

NouveauClient::NouveauClient(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

NouveauClient::~NouveauClient() = default;
