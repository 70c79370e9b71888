#include "homepage.h"

HomePage::HomePage(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

HomePage::~HomePage() = default;
