#ifndef MENUDEROULANT_H
#define MENUDEROULANT_H

#include "mafenetre.h"

// Side menu (skeleton until it is built).
class MenuDeroulant : public mafenetre
{
    Q_OBJECT

public:
    explicit MenuDeroulant(QWidget *parent = nullptr);
    ~MenuDeroulant() override;
};

#endif // MENUDEROULANT_H
