#ifndef NOUVEAUCLIENT_H
#define NOUVEAUCLIENT_H

#include "clients/ecranformulaireclient.h"

namespace Ui {
class NouveauClient;
}

// New-client form: creates a Client row and continues to the client home page.
class NouveauClient : public EcranFormulaireClient
{
    Q_OBJECT

public:
    explicit NouveauClient(QWidget *parent = nullptr);
    ~NouveauClient() override;

private slots:
    void itwasclicked();
    void enregistrer() override;
    void QuestionnaireVide();

private:
    void retourner() override;

    Ui::NouveauClient *ui;
};

#endif // NOUVEAUCLIENT_H
