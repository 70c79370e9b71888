#ifndef SENSIBILITE_H
#define SENSIBILITE_H

#include "consultation/ecranmesure.h"

class QLabel;

namespace Ui {
class Sensibilite;
}

// Scalp sensitivity: the advisor switches on redness and irritation as seen
// on the photo; the pair is graded on three levels when recorded.
class Sensibilite : public EcranMesure
{
    Q_OBJECT

public:
    explicit Sensibilite(QWidget *parent = nullptr);
    ~Sensibilite() override;

public slots:
    void on_btn_rougeur_clicked();
    void on_btn_irritation_clicked();

private:
    // Flips a toggle: an even press count means on. Returns "true" or "false".
    QString basculer(int &compte, QLabel *ligne);
    bool enregistrer() override;

    int nbRougeur = 1;
    int nbIrritation = 1;
    Ui::Sensibilite *ui;
};

#endif // SENSIBILITE_H
