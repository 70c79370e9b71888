#ifndef ACCUEILCATALOGUE_H
#define ACCUEILCATALOGUE_H

#include "mafenetre.h"

// Catalogue home (skeleton: shows full screen until the screen is built).
class AccueilCatalogue : public mafenetre
{
    Q_OBJECT

public:
    explicit AccueilCatalogue(QWidget *parent = nullptr);
    ~AccueilCatalogue() override;
};

#endif // ACCUEILCATALOGUE_H
