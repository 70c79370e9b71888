#ifndef EDITCLIENT_H
#define EDITCLIENT_H

#include "ui/mafenetre.h"

namespace Ui {
class EditClient;
}

class myButton;
struct ChampsClient;

// Edit-client form: corrects the current client's row and returns to the
// client file.
class EditClient : public mafenetre
{
    Q_OBJECT

public:
    explicit EditClient(QWidget *parent = nullptr);
    ~EditClient() override;

private slots:
    void on_retour_clicked();
    void on_deplier_clicked();
    void on_fleche_clicked();
    void on_marque_currentTextChanged(const QString &arg1);
    void on_nom_textChanged(const QString &arg1);
    void on_prenom_textChanged(const QString &arg1);
    void debloquerSuivant();
    void bloquerSuivant();
    void on_suivant_clicked();
    void Enregistrer();

private:
    ChampsClient champs() const;

    Ui::EditClient *ui;
    myButton *boutonEnregistrer = nullptr;
};

#endif // EDITCLIENT_H
