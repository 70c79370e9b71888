/*
 * Shows one product, chosen by the line and product numbers that the session holds when the sheet
 * is built. loadContent picks a loader by line; the loader has remplir copy a catalogue row into
 * the form, and appliquer then arranges the ingredient boxes, gauge and emblem patch. The three
 * section headers all go through basculerSection, and EtatBouton brings back the closed state.
 * Loading relies on a freshly set up form, because the layout step hides boxes but never shows
 * them again.
 */
#include "catalogue/ficheproduit.h"
#include "ui_ficheproduit.h"

#include "catalogue/accueilcatalogue.h"
#include "ui/accueilclient.h"
#include "catalogue/catalogueproduits.h"
#include "catalogue/dispositionfiche.h"
#include "catalogue/fichiercatalogue.h"
#include "ui/menuderoulant.h"
#include "app/session.h"
#include "ui/imageetiquette.h"
#include "ui/transition.h"

#include <QPixmap>

namespace {

// All three panels end at the same bottom edge, 502 + 181 = 407 + 276 = 213 + 470 = 683. Keep that
// sum when changing one, or the panel will jump instead of growing upward.
const QRect PANNEAU_FERME(359, 502, 541, 181);
const QRect PANNEAU_PROPRIETE(359, 407, 541, 276);
const QRect PANNEAU_GRAND(359, 213, 541, 470);

// Both header pictures of a section, English ones with "EN" before ".png".
QString styleEntete(const QString &section, bool anglais)
{
    const QString suffixe = anglais ? QStringLiteral("EN.png") : QStringLiteral(".png");
    // For "propriete" in English this names btn_proprieteEN.png for the closed state and
    // btn_propriete_checkEN.png for the open one.
    return QStringLiteral("QCheckBox::indicator::unchecked{ image: url(:/images/btn_%1%2);}"
                          "QCheckBox::indicator::checked{ image: url(:/images/btn_%1_check%2);}")
        .arg(section, suffixe);
}

} // namespace

FicheProduit::FicheProduit(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::FicheProduit)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    const bool anglais = langue == 1;
    ui->fond_ecran->setPixmap(QPixmap(anglais ? QStringLiteral(":/images/fond_fiche_produitEN.jpg")
                                              : QStringLiteral(":/images/fond_fiche_produit.jpg")));
    loadContent();
    ui->propriete->setStyleSheet(styleEntete(QStringLiteral("propriete"), anglais));
    ui->descriptif->setStyleSheet(styleEntete(QStringLiteral("descriptif"), anglais));
    ui->utilisation->setStyleSheet(styleEntete(QStringLiteral("utilisation"), anglais));
    ui->ingredient->setPixmap(QPixmap(anglais ? QStringLiteral(":/images/text_ingredientEN.png")
                                              : QStringLiteral(":/images/text_ingredient.png")));
    EtatBouton();
}

FicheProduit::~FicheProduit()
{
    delete ui;
}

void FicheProduit::loadContent()
{
    const int gamme = getGammeCatalogue();
    const QString cle = cleGamme(gamme);
    switch (gamme) {
    case 1:
        loadSheetEightProducts(cle);
        break;
    case 2:
    case 3:
    case 4:
        ui->fga->setVisible(false);
        loadSheetFourProducts(cle);
        // Dereferenced without a test because these three lines get a layout for any number, from
        // the table or from its fallback. The layout is applied even when no catalogue row was
        // found.
        appliquer(*dispositionFiche(cle, getProduitCatalogue()));
        break;
    case 5:
        ui->fga->setVisible(false);
        loadSheetSingle(cle);
        // Always has a value too: the table's TALVIK entry accepts every product number.
        appliquer(*dispositionFiche(cle, getProduitCatalogue()));
        break;
    default:
        break;
    }
}

bool FicheProduit::remplir(const QString &cle, const QString &nom)
{
    // The file is read again for each sheet. When no row matches, the form is left untouched.
    const auto produit = dernierProduit(lireCatalogue(cheminCatalogueLangue()), cle, nom);
    if (!produit)
        return false;
    ui->gamme->setText(produit->Gamme);
    ui->nom->setText(produit->Nom);
    ui->cible->setText(produit->Cible);
    ui->etape->setText(produit->Etape);
    ui->contenance->setText(produit->Contenance);
    QTextEdit *const actifs[] = { ui->actif_1, ui->actif_2, ui->actif_3, ui->actif_4, ui->actif_5 };
    for (int i = 0; i < 5; ++i)
        actifs[i]->setText(texteIngredient(produit->Actif[i]));
    ui->text_descriptif->setText(produit->Descriptif);
    ui->text_propriete->setText(produit->Propriete);
    ui->text_utilisation->setText(produit->Utilisation);
    poserImage(ui->img_produit, produit->Image, imageProduit);
    return true;
}

void FicheProduit::loadSheetEightProducts(const QString &cle)
{
    const int produit = getProduitCatalogue();
    // remplir comes last, so a number out of range costs no file access. Passing the range test
    // also guarantees that the layout dereferenced below exists.
    if (produit < 1 || produit > 8 || !remplir(cle, nomTypeProduit(produit)))
        return;
    appliquer(*dispositionFiche(cle, produit));
}

void FicheProduit::loadSheetFourProducts(const QString &cle)
{
    const int produit = getProduitCatalogue();
    if (produit >= 1 && produit <= 4)
        remplir(cle, nomTypeProduit(produit));
}

void FicheProduit::loadSheetSingle(const QString &cle)
{
    // A null name matches any row of the line, so the last one in the file is shown.
    if (!remplir(cle, QString()))
        return;
    // Set here because the table's entry for this line holds -1, which makes appliquer leave the
    // gauge alone.
    ui->bar_ingredient->setValue(95);
    ui->fga->setVisible(false);
}

void FicheProduit::appliquer(const DispositionFiche &disposition)
{
    if (disposition.jauge >= 0)
        ui->bar_ingredient->setValue(disposition.jauge);
    QTextEdit *const actifs[] = { ui->actif_1, ui->actif_2, ui->actif_3, ui->actif_4, ui->actif_5 };
    // There must be no more than five heights, one per box; the table's longest list has four.
    for (int i = 0; i < disposition.hauteurs.size(); ++i)
        actifs[i]->setGeometry(placeIngredient(disposition.hauteurs, i));
    // With 3 visible, actif_4 and actif_5 are hidden.
    for (int i = disposition.actifsVisibles; i < 5; ++i)
        actifs[i]->setVisible(false);
    if (disposition.jaugeMasquee) {
        ui->bar_ingredient->setVisible(false);
        ui->ingredient->setVisible(false);
    }
    ui->fga->setVisible(disposition.fgaVisible);
}

// One header touched (0 properties, 1 description, 2 use), its box already
// toggled: it opens its own section and closes the others, or closes all.
void FicheProduit::basculerSection(int section)
{
    // Both arrays follow the section numbers passed by the click slots, so their order must change
    // together.
    QCheckBox *const entetes[] = { ui->propriete, ui->descriptif, ui->utilisation };
    QTextEdit *const textes[] = { ui->text_propriete, ui->text_descriptif, ui->text_utilisation };
    // The click has already flipped the box, so an unchecked header means that its open section
    // was touched again, and everything closes.
    if (!entetes[section]->isChecked()) {
        EtatBouton();
        return;
    }
    textes[section]->setVisible(true);
    ui->verticalWidget_2->setGeometry(section == 0 ? PANNEAU_PROPRIETE : PANNEAU_GRAND);
    for (int i = 0; i < 3; ++i) {
        if (i == section)
            continue;
        textes[i]->setVisible(false);
        // setChecked does not emit clicked, so unchecking the other headers does not call their
        // slots and come back here.
        entetes[i]->setChecked(false);
    }
}

void FicheProduit::EtatBouton()
{
    ui->verticalWidget_2->setGeometry(PANNEAU_FERME);
    for (QTextEdit *texte : { ui->text_propriete, ui->text_descriptif, ui->text_utilisation })
        texte->setVisible(false);
    for (QCheckBox *entete : { ui->propriete, ui->descriptif, ui->utilisation })
        entete->setChecked(false);
}

void FicheProduit::on_propriete_clicked()
{
    basculerSection(0);
}

void FicheProduit::on_descriptif_clicked()
{
    basculerSection(1);
}

void FicheProduit::on_utilisation_clicked()
{
    basculerSection(2);
}

void FicheProduit::on_retour_clicked()
{
    if (getGammeCatalogue() == 5)
        ouvrirEcran<AccueilCatalogue>(this);
    else
        ouvrirEcran<CatalogueProduits>(this);
}

void FicheProduit::on_fermer_clicked()
{
    ouvrirEcran<AccueilClient>(this);
}

void FicheProduit::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
