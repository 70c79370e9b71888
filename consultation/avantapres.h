#ifndef AVANTAPRES_H
#define AVANTAPRES_H

#include "ui/mafenetre.h"

#include <initializer_list>

class QLabel;
class myButton;

namespace Ui {
class AvantApres;
}

// The current client's before and after photos, each taken again through
// the photo screen in before/after mode. What it shows is decided once, when
// it is built; every change of a photo goes through a new instance.
class AvantApres : public mafenetre
{
    Q_OBJECT

public:
    explicit AvantApres(QWidget *parent = nullptr);
    ~AvantApres() override;

public slots:
    void on_deplier_clicked();
    void on_retour_clicked();
    void on_click_avant_clicked();
    void on_click_apres_clicked();
    void refresh();

private:
    // released() of the three buttons built in code
    void on_terminer_clicked();
    void on_save_avant_clicked();
    void on_save_apres_clicked();

    // idClient names no client: nothing may be read or written for it.
    void signalerClientIntrouvable();
    // Opens the photo screen for the before (1) or after (2) photo.
    void prendrePhoto(int mode);
    // Shows the photo of mode in vue and sets the buttons that depend on
    // it; returns the file shown, empty for the placeholder.
    QString afficherPhoto(QLabel *vue, int mode, std::initializer_list<myButton *> boutons);

    Ui::AvantApres *ui;
    myButton *boutonEnregAvant;
    myButton *boutonEnregApres;
    myButton *boutonTerminer;
    QString m_photoApres; // file shown in the after area
};

#endif // AVANTAPRES_H
