#include "liste.h"

Liste::Liste(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

Liste::~Liste() = default;
