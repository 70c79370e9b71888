#ifndef ACCUEILCATALOGUE_H
#define ACCUEILCATALOGUE_H

#include "ui/mafenetre.h"

namespace Ui {
class AccueilCatalogue;
}

// Catalogue home: the five care lines over one picture; a line opens its
// product list, or the sheet of its single product for TALVIK.
class AccueilCatalogue : public mafenetre
{
    Q_OBJECT

public:
    explicit AccueilCatalogue(QWidget *parent = nullptr);
    ~AccueilCatalogue() override;

private slots:
    void on_deplier_clicked();
    void on_fermer_clicked();
    void on_retour_clicked();
    void on_veradis_clicked();
    void on_solvane_clicked();
    void on_mirelle_clicked();
    void on_ostara_clicked();
    void on_talvik_clicked();

private:
    void ouvrirGamme(int gamme);

    Ui::AccueilCatalogue *ui;
};

#endif // ACCUEILCATALOGUE_H
