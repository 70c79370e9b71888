#ifndef MENUDEROULANT_H
#define MENUDEROULANT_H

#include "ui/mafenetre.h"

namespace Ui {
class MenuDeroulant;
}

// Side menu: a 225 x 800 strip at the left edge, opened over the current
// screen. Each entry asks for confirmation in a PopUpQuitter.
class MenuDeroulant : public mafenetre
{
    Q_OBJECT

public:
    explicit MenuDeroulant(QWidget *parent = nullptr);
    ~MenuDeroulant() override;

public slots:
    void on_menu_reduire_clicked();
    void on_menu_accueil_clicked();
    void on_menu_new_client_clicked();
    void on_menu_liste_clicked();
    void on_menu_catalogue_clicked();
    void on_menu_quitter_clicked();
    void on_menu_parametre_clicked();

private:
    // Records the entry and asks the question over the menu.
    void confirmer(int choix, const QString &question);

    Ui::MenuDeroulant *ui;
};

#endif // MENUDEROULANT_H
