#include "menuderoulant.h"

MenuDeroulant::MenuDeroulant(QWidget *parent)
    : mafenetre(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

MenuDeroulant::~MenuDeroulant() = default;
