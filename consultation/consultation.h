#ifndef CONSULTATION_H
#define CONSULTATION_H

#include "mafenetre.h"

// Consultation hub (skeleton: shows full screen until the screen is built).
class Consultation : public mafenetre
{
    Q_OBJECT

public:
    explicit Consultation(QWidget *parent = nullptr);
    ~Consultation() override;
};

#endif // CONSULTATION_H
