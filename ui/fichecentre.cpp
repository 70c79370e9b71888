#include "fichecentre.h"

FicheCentre::FicheCentre(QWidget *parent)
    : mafenetre(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

FicheCentre::~FicheCentre() = default;
