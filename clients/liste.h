#ifndef LISTE_H
#define LISTE_H

#include "mafenetre.h"

// Client list and search (skeleton: shows full screen until the screen is built).
class Liste : public mafenetre
{
    Q_OBJECT

public:
    explicit Liste(QWidget *parent = nullptr);
    ~Liste() override;
};

#endif // LISTE_H
