#ifndef CONSULTATION_H
#define CONSULTATION_H

#include "ui/mafenetre.h"

class QPushButton;

namespace Ui {
class Consultation;
}

// Consultation hub: one tile per measurement with its result image and
// result line; the measurements unlock one after the other, and ANALYSE
// once all five result images exist. Built anew at every opening.
class Consultation : public mafenetre
{
    Q_OBJECT

public:
    explicit Consultation(QWidget *parent = nullptr);
    ~Consultation() override;

public slots:
    void on_btn_densite_clicked();
    void on_btn_epaisseur_clicked();
    void on_btn_sensibilte_clicked();
    void on_btn_sebum_clicked();
    void on_btn_pellicules_clicked();
    void on_btn_analyse_clicked();
    void on_retour_clicked();
    void on_deplier_clicked();

    void lireSeuil();
    void refreshAffichage();
    void Verrouillage();

private:
    // Opens the photo screen for the measurement of code, behind the wait
    // screen for all but density.
    void lancerPriseDeVue(QPushButton *bouton, int code);

    Ui::Consultation *ui;
};

#endif // CONSULTATION_H
