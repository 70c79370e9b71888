#ifndef RESULTAT_H
#define RESULTAT_H

#include "ui/mafenetre.h"

namespace Ui {
class Resultat;
}

// Result screen: one verdict per measurement, the density and thickness
// values, the redness and irritation findings and the sebum and dandruff
// gauges, all read once from the session state. Moving on to the analysis
// writes the two gauges into the analysis folder.
class Resultat : public mafenetre
{
    Q_OBJECT

public:
    explicit Resultat(QWidget *parent = nullptr);
    ~Resultat() override;

public slots:
    void on_deplier_clicked();
    void on_retour_clicked();
    void on_btn_analyse_clicked();

private:
    Ui::Resultat *ui;
};

#endif // RESULTAT_H
