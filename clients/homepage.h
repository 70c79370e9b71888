#ifndef HOMEPAGE_H
#define HOMEPAGE_H

#include "mafenetre.h"

// Client home page (skeleton: shows full screen until the screen is built).
class HomePage : public mafenetre
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);
    ~HomePage() override;
};

#endif // HOMEPAGE_H
