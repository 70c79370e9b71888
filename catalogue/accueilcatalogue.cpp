/*
 * Shows the catalogue's entry screen and turns a click on a care line into navigation. The choice
 * travels as a number in the session, stored before the next screen is opened because that screen
 * reads it in its constructor. Numbers 1 to 4 pass through ouvrirGamme to the product list.
 */
#include "catalogue/accueilcatalogue.h"
#include "ui_accueilcatalogue.h"

#include "ui/accueilclient.h"
#include "catalogue/catalogueproduits.h"
#include "catalogue/ficheproduit.h"
#include "ui/menuderoulant.h"
#include "app/session.h"
#include "ui/transition.h"

AccueilCatalogue::AccueilCatalogue(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::AccueilCatalogue)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->fond_ecran->setPixmap(QPixmap(langue == 1 ? QStringLiteral(":/images/fond_accueil_catalogueEN.jpg")
                                                  : QStringLiteral(":/images/fond_accueil_catalogue.jpg")));
}

AccueilCatalogue::~AccueilCatalogue()
{
    delete ui;
}

void AccueilCatalogue::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void AccueilCatalogue::on_fermer_clicked()
{
    ouvrirEcran<AccueilClient>(this);
}

void AccueilCatalogue::on_retour_clicked()
{
    ouvrirEcran<AccueilClient>(this);
}

void AccueilCatalogue::ouvrirGamme(int gamme)
{
    setGammeCatalogue(gamme);
    ouvrirEcran<CatalogueProduits>(this);
}

void AccueilCatalogue::on_veradis_clicked()
{
    ouvrirGamme(1);
}

void AccueilCatalogue::on_solvane_clicked()
{
    ouvrirGamme(2);
}

void AccueilCatalogue::on_mirelle_clicked()
{
    ouvrirGamme(3);
}

void AccueilCatalogue::on_ostara_clicked()
{
    ouvrirGamme(4);
}

void AccueilCatalogue::on_talvik_clicked()
{
    setGammeCatalogue(5);
    ouvrirEcran<FicheProduit>(this);
}
