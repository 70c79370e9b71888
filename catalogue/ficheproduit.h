#ifndef FICHEPRODUIT_H
#define FICHEPRODUIT_H

#include "ui/mafenetre.h"

struct DispositionFiche;
struct ProduitCatalogue;

namespace Ui {
class FicheProduit;
}

// The sheet of one product: the line in gammeCatalogue and, but for TALVIK,
// the product number in produitCatalogue. Three collapsible sections, at
// most one open, unfold upward from the bottom of the middle column.
class FicheProduit : public mafenetre
{
    Q_OBJECT

public:
    explicit FicheProduit(QWidget *parent = nullptr);
    ~FicheProduit() override;

    void loadContent();
    void loadSheetEightProducts(const QString &cle);
    void loadSheetFourProducts(const QString &cle);
    void loadSheetSingle(const QString &cle);

private slots:
    void on_deplier_clicked();
    void on_retour_clicked();
    void on_fermer_clicked();
    void on_propriete_clicked();
    void on_descriptif_clicked();
    void on_utilisation_clicked();
    void EtatBouton();

private:
    // Fills the sheet from the last row of the line cle whose name is nom
    // (any name when nom is null); false when no row matches.
    bool remplir(const QString &cle, const QString &nom);
    void appliquer(const DispositionFiche &disposition);
    void basculerSection(int section);

    Ui::FicheProduit *ui;
};

#endif // FICHEPRODUIT_H
