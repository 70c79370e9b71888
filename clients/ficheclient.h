#ifndef FICHECLIENT_H
#define FICHECLIENT_H

#include "mafenetre.h"

// Client file (skeleton: shows full screen until the screen is built).
class FicheClient : public mafenetre
{
    Q_OBJECT

public:
    explicit FicheClient(QWidget *parent = nullptr);
    ~FicheClient() override;
};

#endif // FICHECLIENT_H
