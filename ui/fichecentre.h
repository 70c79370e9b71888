#ifndef FICHECENTRE_H
#define FICHECENTRE_H

#include "ui/mafenetre.h"

namespace Ui {
class FicheCentre;
}

// Settings screen: the centre's data, the two codes and the mail account,
// read from and saved to the settings store.
class FicheCentre : public mafenetre
{
    Q_OBJECT

public:
    explicit FicheCentre(QWidget *parent = nullptr);
    ~FicheCentre() override;

public slots:
    void on_enregistrer_clicked();
    void debloquerBoutons();
    void on_saisi_nom_textChanged(const QString &arg1);
    void on_saisi_adresse_textChanged(const QString &arg1);
    void on_saisi_tel_textChanged(const QString &arg1);
    void on_saisi_horaire_textChanged(const QString &arg1);
    void on_saisi_codeManager_textChanged(const QString &arg1);
    void on_retour_clicked();
    void on_deplier_clicked();

private:
    // Serves the contact e-mail field; connected in code, its field having
    // another name.
    void on_saisi_email_textChanged(const QString &arg1);

    // The enabling rule of the save button and of the save itself.
    bool saisieComplete() const;
    void chargerReglages();

    Ui::FicheCentre *ui;
};

#endif // FICHECENTRE_H
