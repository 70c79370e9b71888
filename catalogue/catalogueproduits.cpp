/*
 * Lists the products of the care line whose number the session holds, and opens the sheet of the
 * one touched. The constructor turns the number into a key, reads the catalogue file and puts the
 * matching rows into the cells in file order. A touched cell is then translated into a product
 * number, stored in the session for FicheProduit to read. The rows are therefore expected in the
 * order that numeroProduitCellule assumes, as nothing here ties a row to its number.
 */
#include "catalogue/catalogueproduits.h"
#include "ui_catalogueproduits.h"

#include "catalogue/accueilcatalogue.h"
#include "ui/accueilclient.h"
#include "catalogue/fichiercatalogue.h"
#include "catalogue/ficheproduit.h"
#include "ui/menuderoulant.h"
#include "app/session.h"
#include "ui/imageetiquette.h"
#include "ui/transition.h"

#include <QDebug>
#include <QPixmap>

CatalogueProduits::CatalogueProduits(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::CatalogueProduits)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    qDebug().nospace() << "langue du système = " << langue;

    const int gamme = getGammeCatalogue();
    if (gamme != 1)
        hideLastFourRows();
    // The key is empty for a number outside 1 to 5, and the cells then keep what the form gave
    // them.
    const QString cle = cleGamme(gamme);
    if (!cle.isEmpty())
        fillLine(cle);

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_section_gamme.jpg")));
    const QIcon plus(QStringLiteral(":/images/plus_catalogue.png"));
    const QList<QPushButton *> details { ui->detail_1, ui->detail_2, ui->detail_3, ui->detail_4,
                                         ui->detail_5, ui->detail_6, ui->detail_7, ui->detail_8 };
    for (QPushButton *detail : details)
        detail->setIcon(plus);

    // The pictures need explicit connections. The buttons have none here because setupUi connects
    // slots named on_<object>_clicked by itself, and a second connection would open the sheet
    // twice.
    connect(ui->img_produit_1, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_1_clicked);
    connect(ui->img_produit_2, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_2_clicked);
    connect(ui->img_produit_3, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_3_clicked);
    connect(ui->img_produit_4, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_4_clicked);
    connect(ui->img_produit_5, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_5_clicked);
    connect(ui->img_produit_6, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_6_clicked);
    connect(ui->img_produit_7, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_7_clicked);
    connect(ui->img_produit_8, &LabelClick::Mouse_Pressed, this, &CatalogueProduits::on_detail_8_clicked);
}

CatalogueProduits::~CatalogueProduits()
{
    delete ui;
}

void CatalogueProduits::fillLine(const QString &cle)
{
    const QList<QTextEdit *> noms { ui->nom_1, ui->nom_2, ui->nom_3, ui->nom_4,
                                    ui->nom_5, ui->nom_6, ui->nom_7, ui->nom_8 };
    const QList<LabelClick *> images { ui->img_produit_1, ui->img_produit_2, ui->img_produit_3,
                                       ui->img_produit_4, ui->img_produit_5, ui->img_produit_6,
                                       ui->img_produit_7, ui->img_produit_8 };
    int cellule = 0;
    // Rows of other lines are skipped without using up a cell. For a four-product line, a fifth
    // row would be written to a cell that hideLastFourRows has already hidden.
    for (const ProduitCatalogue &p : lireCatalogue(cheminCatalogueLangue())) {
        if (p.Gamme != cle)
            continue;
        // These texts are shared by the whole screen and are set again for each matching row, so
        // the last row of the line decides the line name, target and action shown.
        ui->gamme->setText(p.Gamme);
        noms[cellule]->setText(QStringLiteral("<center>") + p.Nom + QStringLiteral("</center>"));
        poserImage(images[cellule], p.Image, imageProduit);
        ui->cible->setText(p.Cible);
        ui->action->setText(p.Actions);
        // from the eighth row of the line on, every row goes into the last cell
        if (cellule <= 6)
            ++cellule;
    }
}

void CatalogueProduits::hideLastFourRows()
{
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QList<QWidget *> cellules { ui->img_produit_5, ui->detail_5, ui->nom_5,
                                      ui->img_produit_6, ui->detail_6, ui->nom_6,
                                      ui->img_produit_7, ui->detail_7, ui->nom_7,
                                      ui->img_produit_8, ui->detail_8, ui->nom_8 };
    for (QWidget *w : cellules)
        w->hide();
    // Fits the content to the four cells that remain, with scrolling switched off above.
    ui->scrollAreaWidgetContents->resize(1181, 641);
}

void CatalogueProduits::ouvrirProduit(int cellule)
{
    // The cell's place is not the product number: cell 1 stores product 3, and cell 5 stores
    // product 8. It must be stored before the sheet is opened, as the sheet loads its content
    // while being built.
    setProduitCatalogue(numeroProduitCellule(cellule));
    ouvrirEcran<FicheProduit>(this);
}

void CatalogueProduits::on_detail_1_clicked()
{
    ouvrirProduit(1);
}

void CatalogueProduits::on_detail_2_clicked()
{
    ouvrirProduit(2);
}

void CatalogueProduits::on_detail_3_clicked()
{
    ouvrirProduit(3);
}

void CatalogueProduits::on_detail_4_clicked()
{
    ouvrirProduit(4);
}

void CatalogueProduits::on_detail_5_clicked()
{
    ouvrirProduit(5);
}

void CatalogueProduits::on_detail_6_clicked()
{
    ouvrirProduit(6);
}

void CatalogueProduits::on_detail_7_clicked()
{
    ouvrirProduit(7);
}

void CatalogueProduits::on_detail_8_clicked()
{
    ouvrirProduit(8);
}

void CatalogueProduits::on_retour_clicked()
{
    ouvrirEcran<AccueilCatalogue>(this);
}

void CatalogueProduits::on_fermer_clicked()
{
    ouvrirEcran<AccueilClient>(this);
}

void CatalogueProduits::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
