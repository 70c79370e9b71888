#ifndef COMPARATIF_H
#define COMPARATIF_H

#include <QDialog>

class QPushButton;

namespace Ui {
class Comparatif;
}

// Comparison of the client's image of one measurement (getMesureComparee)
// with the three reference images of the bank "./BanqueImage/". Opened over
// the measurement screen, which stays open beneath.
class Comparatif : public QDialog
{
    Q_OBJECT

public:
    explicit Comparatif(QWidget *parent = nullptr);
    ~Comparatif() override;

private slots:
    void on_deplier_clicked();
    void on_retour_clicked();
    void on_compare_1_clicked();
    void on_suivant_clicked();
    void on_compare_2_clicked();
    void on_compare_3_clicked();

private:
    // The large view shows the reference of this thumbnail.
    void afficherReference(QPushButton *miniature);
    // Sebum and dandruff: done flag, result image, output image removed.
    // False, with the user told, when the result image cannot be written.
    bool terminerMesure();

    Ui::Comparatif *ui;
};

#endif // COMPARATIF_H
