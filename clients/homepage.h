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
    // False, with the message, when no client row is known for sure: nothing
    // is then started that would attach a consultation, photo or answer.
    bool clientIdentifie();
    void signalerClientNonIdentifie();

    Ui::HomePage *ui;
    bool m_clientConfirme = false;
};

#endif // HOMEPAGE_H
