#ifndef ACCUEILCLIENT_H
#define ACCUEILCLIENT_H

#include "mafenetre.h"

// Home screen.
class AccueilClient : public mafenetre
{
    Q_OBJECT

public:
    explicit AccueilClient(QWidget *parent = nullptr);
    ~AccueilClient() override;
};

#endif // ACCUEILCLIENT_H
