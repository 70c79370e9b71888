#ifndef AJOUTERSOIN_H
#define AJOUTERSOIN_H

#include "ui/mafenetre.h"

class myButton;

namespace Ui {
class AjouterSoin;
}

// Overlay over the client file that appends a care package (axis, duration,
// 8, 12 or 16 sessions) to the current client's sessions.
class AjouterSoin : public mafenetre
{
    Q_OBJECT

public:
    explicit AjouterSoin(QWidget *parent = nullptr);
    ~AjouterSoin() override;

signals:
    // A save was attempted; the client file refreshes its list.
    void update();

public slots:
    void on_stimulant_clicked();
    void on_apaisant_clicked();
    void on_court_clicked();
    void on_long_2_clicked();
    void Enregistrer();
    void debloquerSuivant();
    void bloquerSuivant();
    void on_fermer_clicked();
    void on_forfait1_clicked();
    void on_forfait2_clicked();
    void on_forfait3_clicked();

private:
    // Number of the three rows that have a chosen button.
    int rangeesChoisies() const;

    myButton *boutonEnregistrer;
    QString axeChoisi;
    QString dureeChoisie;
    QString forfaitChoisi;
    QString dateNonFaite;
    QString heureNonFaite;
    Ui::AjouterSoin *ui;
};

#endif // AJOUTERSOIN_H
