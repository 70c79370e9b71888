#ifndef HOMEPAGE_H
#define HOMEPAGE_H

#include "ui/mafenetre.h"

namespace Ui {
class HomePage;
}

// Client home page: consultation, questionnaire or before/after photos for
// the current client. Opening it clears what the previous consultation left.
class HomePage : public mafenetre
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);
    ~HomePage() override;

private slots:
    void on_retour_clicked();
    void on_deplier_clicked();
    void on_consultation_clicked();
    void on_bilan_capillaire_clicked();
    void on_avant_apres_clicked();

private:
    Ui::HomePage *ui;
};

#endif // HOMEPAGE_H
