#ifndef CATALOGUEPRODUITS_H
#define CATALOGUEPRODUITS_H

#include "ui/mafenetre.h"

namespace Ui {
class CatalogueProduits;
}

// The products of one care line (gammeCatalogue) in a strip of up to eight
// cells that scrolls by dragging; a cell opens the product sheet.
class CatalogueProduits : public mafenetre
{
    Q_OBJECT

public:
    explicit CatalogueProduits(QWidget *parent = nullptr);
    ~CatalogueProduits() override;

private slots:
    void on_deplier_clicked();
    void on_retour_clicked();
    void on_detail_1_clicked();
    void on_detail_2_clicked();
    void on_detail_3_clicked();
    void on_detail_4_clicked();
    void on_detail_5_clicked();
    void on_detail_6_clicked();
    void on_detail_7_clicked();
    void on_detail_8_clicked();
    void on_fermer_clicked();

private:
    void fillLine(const QString &cle);
    void hideLastFourRows();
    void ouvrirProduit(int cellule);

    Ui::CatalogueProduits *ui;
};

#endif // CATALOGUEPRODUITS_H
