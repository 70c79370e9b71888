#ifndef NOUVEAUCLIENT_H
#define NOUVEAUCLIENT_H

#include "ui/mafenetre.h"

namespace Ui {
class NouveauClient;
}

class myButton;
struct ChampsClient;

// New-client form: creates a Client row and continues to the client home page.
class NouveauClient : public mafenetre
{
    Q_OBJECT

public:
    explicit NouveauClient(QWidget *parent = nullptr);
    ~NouveauClient() override;

private slots:
    void on_retour_clicked();
    void on_deplier_clicked();
    void on_fleche_clicked();
    void on_marque_currentTextChanged(const QString &arg1);
    void on_nom_textChanged(const QString &arg1);
    void on_prenom_textChanged(const QString &arg1);
    void itwasclicked();
    void debloquerSuivant();
    void bloquerSuivant();
    void on_suivant_clicked();
    void enregistrer();
    void QuestionnaireVide();

private:
    ChampsClient champs() const;

    Ui::NouveauClient *ui;
    myButton *boutonEnregistrer = nullptr;
};

#endif // NOUVEAUCLIENT_H
