#include "consultation.h"

Consultation::Consultation(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

Consultation::~Consultation() = default;
