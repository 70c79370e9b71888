#ifndef RECOSOIN_H
#define RECOSOIN_H

#include "ui/mafenetre.h"

class myButton;
class QRadioButton;

namespace Ui {
class RecoSoin;
}

// Care plan: the axis, the duration and the package of the cabin care. ENREG.
// turns green once the three are chosen; once the plan is saved, the report
// can be viewed, printed and e-mailed.
class RecoSoin : public mafenetre
{
    Q_OBJECT

public:
    explicit RecoSoin(QWidget *parent = nullptr);
    ~RecoSoin() override;

public slots:
    void on_apaisant_clicked();
    void on_stimulant_clicked();
    void on_retour_clicked();
    void on_deplier_clicked();
    void on_court_clicked();
    void on_long_2_clicked();
    void on_forfait_clicked();
    void on_forfait_1_clicked();
    void on_forfait_2_clicked();
    void on_enregistrer_clicked();
    void on_imprimer_clicked();
    void on_email_clicked();
    void Enregistrer();
    void on_btn_produit_clicked();
    void debloquerSuivant();
    void bloquerSuivant();
    void on_voir_clicked();
    void EtatBouton();

private:
    // Checks choisi, unchecks the others of its row, and reruns the enabling rule.
    void choisir(QRadioButton *choisi, std::initializer_list<QRadioButton *> rangee);
    // Restores one row from a saved value; membre keeps its value when none matches.
    void restaurerRangee(const QString &valeur, std::initializer_list<std::pair<QRadioButton *, QString>> choix,
                         QString &membre);
    int rangeesChoisies() const;
    void activerActionsRapport(bool actif);

    QString axeChoisi;
    QString dureeChoisie;
    QString forfaitChoisi;
    QString dateVide;
    QString heureVide;
    int premierSoin;
    int compteurSoin;
    Ui::RecoSoin *ui;
    myButton *m_enregistrer;
};

#endif // RECOSOIN_H
