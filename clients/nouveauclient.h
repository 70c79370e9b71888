#ifndef NOUVEAUCLIENT_H
#define NOUVEAUCLIENT_H

#include "mafenetre.h"

// New-client form (skeleton: shows full screen until the screen is built).
class NouveauClient : public mafenetre
{
    Q_OBJECT

public:
    explicit NouveauClient(QWidget *parent = nullptr);
    ~NouveauClient() override;
};

#endif // NOUVEAUCLIENT_H
