#ifndef EPAISSEUR_H
#define EPAISSEUR_H

#include "consultation/ecranmesure.h"

class ImageWidget;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Ui {
class Epaisseur;
}

// Thickness: on each of three photos the advisor brings a hair's edge onto
// a fixed line and steps a second line onto its other edge; 3 µm a pixel.
// The value shown and graded is the one stepped last, capped at 200; the
// value recorded is the mean of the photos measured. The session values are
// written only when the measurement is recorded.
class Epaisseur : public EcranMesure
{
    Q_OBJECT

public:
    explicit Epaisseur(QWidget *parent = nullptr);
    ~Epaisseur() override;

public slots:
    void on_plus_clicked();
    void on_moins_clicked();
    void on_avance_clicked();
    void on_recul_clicked();
    void Ecarter();
    void on_ChoixImage1_clicked();
    void on_ChoixImage2_clicked();
    void on_ChoixImage3_clicked();
    void on_moins_2_clicked();
    void on_moins_3_clicked();
    void on_plus_2_clicked();
    void on_plus_3_clicked();
    void on_avance_2_clicked();
    void on_avance_3_clicked();
    void on_recul_2_clicked();
    void on_recul_3_clicked();

private:
    // The widgets and value of one photo.
    struct Photo
    {
        QRadioButton *choix;
        ImageWidget *image;
        QLabel *premiere; // fixed line
        QLabel *seconde;  // stepped line
        QPushButton *moins;
        QPushButton *plus;
        QPushButton *recul;
        QPushButton *avance;
        int *valeur;
        bool mesuree;
    };

    void montrerPhoto(int index);
    void deplacerSeconde(int index, int pas);
    void deplacerPremiere(int index, int pas);
    bool enregistrer() override;

    int epaisseurImage1 = 0;
    int epaisseurImage2 = 0;
    int epaisseurImage3 = 0;
    int epaisseur = 0;
    Ui::Epaisseur *ui;
    Photo photos[3];
};

#endif // EPAISSEUR_H
