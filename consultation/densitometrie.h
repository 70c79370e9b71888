#ifndef DENSITOMETRIE_H
#define DENSITOMETRIE_H

#include "consultation/ecranmesure.h"
#include "consultation/grades.h"

#include <QList>

class QLabel;
class QPushButton;

namespace Ui {
class Densitometrie;
}

// Density: the advisor marks the hairs on the photo one, two or three at a
// time; hairs x 8.3 give the density per cm², graded on three levels.
// The session values are written only when the measurement is recorded.
class Densitometrie : public EcranMesure
{
    Q_OBJECT

public:
    explicit Densitometrie(QWidget *parent = nullptr);
    ~Densitometrie() override;

public slots:
    void Mouse_Pressed();
    void on_btn_simple_clicked();
    void on_btn_double_clicked();
    void on_btn_triple_clicked();
    void on_raz_simple_clicked();
    void on_raz_double_clicked();
    void on_raz_double_2_clicked();
    void Resultat_Densite();

private:
    // One kind of mark: single, double or triple.
    struct Marque
    {
        QPushButton *mode;
        QPushButton *effacer;
        const char *texte;
        const char *style;
        int cheveux;
        const char *iconeChoisie;
        const char *iconeNonChoisie;
        int *compte;
        int *index;
        QList<QLabel *> *labels;
    };

    void choisirMode(int kind);
    void effacerMarques(int kind);
    void afficherDensite();
    bool enregistrer() override;

    int nbCheveux = 0;
    int nbSimple = 0;
    int nbDouble = 0;
    int nbTriple = 0;
    int indexSimple = 0;
    int indexDouble = 0;
    int indexTriple = 0;
    double densite = 0;
    double facteur = FACTEUR_DENSITE;
    QList<QLabel *> marquesSimples;
    QList<QLabel *> marquesDoubles;
    QList<QLabel *> marquesTriples;
    Ui::Densitometrie *ui;
    Marque marques[3];
};

#endif // DENSITOMETRIE_H
