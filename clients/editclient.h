#ifndef EDITCLIENT_H
#define EDITCLIENT_H

#include "clients/ecranformulaireclient.h"

namespace Ui {
class EditClient;
}

// Edit-client form: corrects the current client's row and returns to the
// client file.
class EditClient : public EcranFormulaireClient
{
    Q_OBJECT

public:
    explicit EditClient(QWidget *parent = nullptr);
    ~EditClient() override;

private slots:
    void Enregistrer();

private:
    void retourner() override;
    void enregistrer() override;

    Ui::EditClient *ui;
};

#endif // EDITCLIENT_H
