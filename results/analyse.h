#ifndef ANALYSE_H
#define ANALYSE_H

#include "ui/mafenetre.h"

namespace Ui {
class Analyse;
}

// Analysis screen: the radar of the five results beside the five numbered
// findings, the two least favourable ones highlighted. Going on to the
// products writes the radar image and keeps the five verdict lines.
class Analyse : public mafenetre
{
    Q_OBJECT

public:
    explicit Analyse(QWidget *parent = nullptr);
    ~Analyse() override;

public slots:
    void SurlignerTextes();
    void on_deplier_clicked();
    void on_retour_clicked();
    void on_btn_analyse_clicked();
    void on_btn_resultat_clicked();

private:
    Ui::Analyse *ui;
};

#endif // ANALYSE_H
