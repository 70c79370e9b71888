#include "accueilcatalogue.h"

AccueilCatalogue::AccueilCatalogue(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

AccueilCatalogue::~AccueilCatalogue() = default;
