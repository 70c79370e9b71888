#ifndef RESULTAT_H
#define RESULTAT_H

#include "mafenetre.h"

// Result screen (skeleton: shows full screen until the screen is built).
class Resultat : public mafenetre
{
    Q_OBJECT

public:
    explicit Resultat(QWidget *parent = nullptr);
    ~Resultat() override;
};

#endif // RESULTAT_H
