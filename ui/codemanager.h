#ifndef CODEMANAGER_H
#define CODEMANAGER_H

#include "mafenetre.h"

// Access-code overlay (skeleton until it is built).
class CodeManager : public mafenetre
{
    Q_OBJECT

public:
    explicit CodeManager(QWidget *parent = nullptr);
    ~CodeManager() override;
};

#endif // CODEMANAGER_H
