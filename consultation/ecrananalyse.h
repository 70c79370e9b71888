#ifndef ECRANANALYSE_H
#define ECRANANALYSE_H

// What the sebum and dandruff screens share: both show the analysis
// library's output image and percentage, and grade it on three levels.

#include "consultation/ecranmesure.h"
#include "consultation/grades.h"

class QLabel;
class QProgressBar;

// Everything in which the two measurements differ.
struct MesureAnalyse
{
    int code;
    QString sortie;   // output image of the analysis library
    QString resultat; // result image written by VALIDER
    QString fond;
    QString style;    // colour of the bar's filled part
    double (*valeur)();
    void (*ecrireValeur)(double);
    void (*ecrireFaite)(QString);
    void (*ecrireLibelle)(QString);
    void (*ecrireNiveau)(QString);
    void (*ecrireNote)(int);
    Niveau (*noter)(int);
};

// The widgets of either form.
struct VuesAnalyse
{
    QLabel *fond;
    QLabel *nomClient;
    QLabel *image;
    QProgressBar *barre;
    QLabel *pourcentage;
    QLabel *niveaux[3]; // grade 1, 2, 3
    QPushButton *comparatif;
    QPushButton *valider;
};

class EcranAnalyse : public EcranMesure
{
    Q_OBJECT

public:
    // Whether the value from the photo screen is a result of the analysis.
    bool analyseReussie() const { return m_reussie; }

protected:
    EcranAnalyse(QWidget *parent, const MesureAnalyse &mesure);

    // Once the form is built. A failed analysis (a value outside 0 to 100)
    // is told to the user and can be neither validated nor compared.
    void preparer(const VuesAnalyse &vues);

    // Records the result image, the value and its level.
    bool enregistrer() override;
    // The comparison records the value and its level, not the image.
    bool enregistrerPourComparatif() override;
    // Drops the analysis output.
    void abandonner() override;

private slots:
    void signalerEchec();

private:
    void enregistrerNiveau();

    const MesureAnalyse &m_mesure;
    VuesAnalyse m_vues {};
    bool m_reussie = false;
};

#endif // ECRANANALYSE_H
