/*
 * Builds the side menu and turns a click on an entry into a number from 1 to 6, stored through
 * setChoixMenu before a modal PopUpQuitter asks for confirmation. The pop-up reads that number
 * back when the user says yes, and its clicOui signal closes the menu. setupUi connects the
 * on_..._clicked slots by name, so they must keep matching the object names in the form.
 */
#include "ui/menuderoulant.h"
#include "ui_menuderoulant.h"

#include "ui/popupquitter.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QPushButton>

namespace {

const char *const PERTE_DONNEES = QT_TRANSLATE_NOOP(
    "MenuDeroulant", "Attention vous risquez de perdre toutes vos données si vous êtes en plein "
                     "examen, voulez-vous continuer ?");

} // namespace

MenuDeroulant::MenuDeroulant(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::MenuDeroulant)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    // Closing destroys the menu, and with it the pop-ups that confirmer made as its children.
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(0, 0, 225, 800);
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/menu_deroulant.jpg")));
    for (QPushButton *entree : { ui->menu_accueil, ui->menu_new_client, ui->menu_liste,
                                 ui->menu_catalogue, ui->menu_parametre, ui->menu_quitter }) {
        entree->setFlat(true);
        entree->setAutoFillBackground(true);
    }
}

MenuDeroulant::~MenuDeroulant()
{
    delete ui;
}

void MenuDeroulant::on_menu_reduire_clicked()
{
    close();
}

void MenuDeroulant::confirmer(int choix, const QString &question)
{
    // The answer is acted on from this number alone: 3 stored here makes yes open Liste.
    setChoixMenu(choix);
    auto *confirmation = new PopUpQuitter(this);
    confirmation->setMessage(question);
    confirmation->setModal(true);
    // Queued, so the menu, which is the pop-up's parent, closes only after the pop-up's own slot
    // has returned.
    connect(confirmation, &PopUpQuitter::clicOui, this, &QWidget::close, connexionRelais);
    confirmation->show();
}

void MenuDeroulant::on_menu_accueil_clicked()
{
    confirmer(1, tr(PERTE_DONNEES));
}

void MenuDeroulant::on_menu_new_client_clicked()
{
    confirmer(2, tr(PERTE_DONNEES));
}

void MenuDeroulant::on_menu_liste_clicked()
{
    confirmer(3, tr(PERTE_DONNEES));
}

void MenuDeroulant::on_menu_catalogue_clicked()
{
    confirmer(4, tr(PERTE_DONNEES));
}

void MenuDeroulant::on_menu_quitter_clicked()
{
    confirmer(5, tr("Attention vous risquez de fermer l'application, voulez-vous continuer ?"));
}

void MenuDeroulant::on_menu_parametre_clicked()
{
    confirmer(6, tr(PERTE_DONNEES));
}
