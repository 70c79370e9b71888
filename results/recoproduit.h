#ifndef RECOPRODUIT_H
#define RECOPRODUIT_H

#include "ui/mafenetre.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace Ui {
class RecoProduit;
}

// Product recommendation: two care lines side by side, each a line box
// between two arrows over a strip of product steps with check boxes. A fresh
// screen shows the lines the rules recommend, all steps selected; after a
// validation the next screen restores the validated lines and steps.
class RecoProduit : public mafenetre
{
    Q_OBJECT

public:
    explicit RecoProduit(QWidget *parent = nullptr);
    ~RecoProduit() override;

    // Chooses the pair from the session's flags and shows it; with no pair,
    // nothing is recommended and the screen says so.
    void applyRecommendation();
    void restoreLeftChecks();
    void restoreRightChecks();

public slots:
    void on_retour_clicked();
    void on_deplier_clicked();
    void on_btn_produit_clicked();

    void on_scroll_1vm_0_clicked();
    void on_scroll_1vm_1_clicked();
    void on_scroll_1vm_2_clicked();
    void on_scroll_1vm_3_clicked();
    void on_scroll_1vm_4_1_clicked();
    void on_scroll_1vm_4_2_clicked();
    void on_scroll_2vm_0_clicked();
    void on_scroll_2vm_1_clicked();
    void on_scroll_2vm_2_clicked();
    void on_scroll_2vm_3_clicked();
    void on_scroll_2vm_4_1_clicked();
    void on_scroll_2vm_4_2_clicked();

    void on_slide_droit_clicked();
    void on_slide_gauche_clicked();
    void on_slide_gauche_2_clicked();
    void on_slide_droit_2_clicked();

    void on_btn_analyse_clicked();

    void changementProduit();
    void scroll_gauche_uncheck();
    void scroll_droit_uncheck();
    void changementProduitDroit();
    void EtatProduit();

    void verifierSelection();

private:
    enum Cote { Gauche, Droite };

    int &gammeDu(int cote);
    QComboBox *boiteDu(int cote) const;
    // Writes the line's name into the side's line box.
    void afficherNom(int cote);
    void montrerGamme(int cote);
    void selectionnerTout(int cote);
    void basculerEtape(int cote, int etape);
    void changerGamme(int cote, int pas);
    void restaurerCases(int cote);

    int gammeGauche;
    int gammeDroite;
    Ui::RecoProduit *ui;
    QLabel *m_images[2][6];
    QCheckBox *m_cases[2][6];
};

#endif // RECOPRODUIT_H
