#include "resultat.h"

Resultat::Resultat(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

Resultat::~Resultat() = default;
