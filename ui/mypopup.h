#ifndef MYPOPUP_H
#define MYPOPUP_H

#include "ui/mafenetre.h"

namespace Ui {
class MyPopUp;
}

// Yes/no question that, on yes, carries out the deletion named by
// actionEnCours for the current client: "fiche", "reset" or "avap".
class MyPopUp : public mafenetre
{
    Q_OBJECT

public:
    explicit MyPopUp(QWidget *parent = nullptr);
    ~MyPopUp() override;

    void setMessage(const QString &texte);

public slots:
    void on_btn_non_clicked();
    void on_btn_oui_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void supprimerFiche(const QString &id);
    void reinitialiserHistorique(const QString &id);
    void supprimerAvantApres(const QString &id);

    // Shows suivant in place of the screen under the pop-up.
    void remplacerEcran(mafenetre *suivant);
    // Builds the next screen over the covered screen's parent.
    QWidget *parentSuivant() const;
    void avertir(QWidget *parent, const QString &texte);

    Ui::MyPopUp *ui;
};

#endif // MYPOPUP_H
