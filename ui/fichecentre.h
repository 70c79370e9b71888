#ifndef FICHECENTRE_H
#define FICHECENTRE_H

#include "mafenetre.h"

// Centre settings screen (skeleton until it is built).
class FicheCentre : public mafenetre
{
    Q_OBJECT

public:
    explicit FicheCentre(QWidget *parent = nullptr);
    ~FicheCentre() override;
};

#endif // FICHECENTRE_H
