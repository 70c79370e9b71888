/*
 * Measures hair thickness by stepping a line over each of three photos. The photos array ties each
 * photo's widgets to its value, so the numbered button handlers only pass an index and a step to
 * deplacerPremiere or deplacerSeconde. Moving the second line updates that photo's own value and
 * the shared epaisseur, from which Ecarter highlights a row. On recording, enregistrer writes the
 * picture first, then puts the mean of the measured photos and the level of epaisseur into the
 * session.
 */
#include "consultation/epaisseur.h"
#include "ui_epaisseur.h"

#include "app/cheminstravail.h"
#include "app/fichiers.h"
#include "ui/imagewidget.h"
#include "consultation/mesureepaisseur.h"
#include "app/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString PHOTO_RESULTAT = cheminPhoto(1);
const QString IMAGE_RESULTAT = cheminAnalyse(NOM_EPAISSEUR);
const QString DOSSIER_REMPLACEMENT = dossierImageResultat();
const QString STYLE_LIGNE_CHOISIE = QStringLiteral(
    "QLabel { font:20pt Helvetica Neue; background-color: #98d09e; color: white;}");
const QString STYLE_LIGNE = QStringLiteral(
    "QLabel { font:20pt Helvetica Neue; background-color: transparent; color: white;}");

// Copies the captured photo into the viewer's folder, replacing an earlier
// copy so that the viewer never shows an older photo; false when there is
// no photo or the copy fails.
bool preparerCopie(int numero)
{
    // Without a captured photo nothing is created, and the caller chooses another folder to show.
    if (!QFileInfo::exists(cheminPhoto(numero)))
        return false;
    const QString dossier = dossierEpaisseur(numero);
    const QString copie = copieEpaisseur(numero);
    QDir().mkpath(dossier);
    if (QFileInfo::exists(copie))
        QFile::remove(copie);
    return copierFichier(cheminPhoto(numero), copie);
}

} // namespace

Epaisseur::Epaisseur(QWidget *parent)
    : EcranMesure(parent, 2)
    , ui(new Ui::Epaisseur)
{
    ui->setupUi(this);

    // The last pointer leads to a member of this screen, so a value written through the table is
    // the member itself. The flag starts false: the photo has not been measured yet.
    photos[0] = { ui->ChoixImage1, ui->image_1, ui->graduation, ui->graduation_2, ui->moins,
                  ui->plus, ui->recul, ui->avance, &epaisseurImage1, false };
    photos[1] = { ui->ChoixImage2, ui->image_2, ui->graduation_5, ui->graduation_3, ui->moins_2,
                  ui->plus_2, ui->recul_2, ui->avance_2, &epaisseurImage2, false };
    photos[2] = { ui->ChoixImage3, ui->image_3, ui->graduation_6, ui->graduation_4, ui->moins_3,
                  ui->plus_3, ui->recul_3, ui->avance_3, &epaisseurImage3, false };

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_epaisseur.jpg")));
    for (const Photo &photo : photos) {
        photo.recul->hide();
        photo.avance->hide();
    }

    // a missing photo 2 or 3 is replaced by photo 1, and failing that by the placeholder
    const bool premiere = preparerCopie(1);
    ui->image_1->openDirectory(premiere ? dossierEpaisseur(1) : DOSSIER_REMPLACEMENT);
    for (int numero = 2; numero <= 3; ++numero) {
        const QString dossier = preparerCopie(numero) ? dossierEpaisseur(numero)
            : premiere                                ? dossierEpaisseur(1)
                                                      : DOSSIER_REMPLACEMENT;
        photos[numero - 1].image->openDirectory(dossier);
    }

    const QPixmap trait(QStringLiteral(":/images/trait_epaisseur.png"));
    for (int i = 0; i < 3; ++i) {
        const Photo &photo = photos[i];
        photo.avance->setIcon(QIcon(QStringLiteral(":/images/avancer.png")));
        photo.recul->setIcon(QIcon(QStringLiteral(":/images/reculer.png")));
        photo.moins->setIcon(QIcon(QStringLiteral(":/images/moins.png")));
        photo.plus->setIcon(QIcon(QStringLiteral(":/images/plus.png")));
        photo.premiere->setPixmap(trait);
        photo.seconde->setPixmap(trait);
        // The number appears twice in the text and one arg call fills both: the first photo gets
        // the pictures numbered 1, the third those numbered 3.
        photo.choix->setStyleSheet(
            QStringLiteral("QRadioButton::indicator::checked{ image: url(:/images/btn_check_image_%1.png);}"
                           "QRadioButton::indicator::unchecked{ image: url(:/images/btn_uncheck_image_%1.png);}")
                .arg(i + 1));
    }

    ui->nom_client->setText(ligneClient());
    // Opening the screen already marks the measurement as not done; enregistrer sets the mark
    // again, and leaving by retour keeps it cleared.
    setEpaisseurFaite(QString());

    montrerPhoto(0);
    // With epaisseur still 0 this highlights the row of level 1 until a line is stepped.
    Ecarter();
    preparerBoutons(ui->comparatif, ui->valider);
}

Epaisseur::~Epaisseur()
{
    delete ui;
}

void Epaisseur::montrerPhoto(int index)
{
    // The widgets of the two other photos are hidden in the same pass, so the visible plus and
    // minus buttons belong to the photo on display.
    for (int i = 0; i < 3; ++i) {
        const Photo &photo = photos[i];
        const bool choisie = i == index;
        photo.choix->setChecked(choisie);
        // The casts give the list one element type; the loop could not deduce it from image, label
        // and button pointers.
        for (QWidget *vue : { static_cast<QWidget *>(photo.image), static_cast<QWidget *>(photo.premiere),
                              static_cast<QWidget *>(photo.seconde), static_cast<QWidget *>(photo.moins),
                              static_cast<QWidget *>(photo.plus) })
            vue->setVisible(choisie);
        // Hidden for the chosen photo as well: the first line stays the fixed reference from which
        // the thickness is read.
        photo.recul->hide();
        photo.avance->hide();
    }
}

void Epaisseur::deplacerSeconde(int index, int pas)
{
    Photo &photo = photos[index];
    // The line moves first and the value is read from its new position. With the first line at 100
    // and the second stepped from 119 to 120, the photo's value becomes 20 pixels, or 60 µm.
    photo.seconde->setGeometry(photo.seconde->x() + pas, 160, 5, 104);
    *photo.valeur = epaisseurMicrometres(photo.premiere->x(), photo.seconde->x());
    // A flag is needed because 0 is a possible reading, when both lines coincide; the value alone
    // could not tell a measured photo from an untouched one.
    photo.mesuree = true;
    // Only the displayed and graded figure is capped: at 210 µm the screen shows 200 while the
    // photo keeps 210 for the mean.
    epaisseur = epaisseurAffichee(*photo.valeur);
    ui->epaisseur_0->setText(QString::number(epaisseur));
    Ecarter();
}

void Epaisseur::deplacerPremiere(int index, int pas)
{
    // Only the line moves; the photo's value is worked out again at the next step of its second
    // line.
    QLabel *ligne = photos[index].premiere;
    ligne->setGeometry(ligne->x() + pas, ligne->y(), ligne->width(), ligne->height());
}

void Epaisseur::Ecarter()
{
    const int note = niveauEpaisseur(epaisseur).note;
    // The labels are numbered in the opposite order to the levels: level 1 lights epaisseur_3 and
    // level 3 lights epaisseur_1. A thickness of 75 is level 2, hence the middle row.
    QLabel *lignes[] = { ui->epaisseur_3, ui->epaisseur_2, ui->epaisseur_1 };
    for (int n = 1; n <= 3; ++n)
        lignes[n - 1]->setStyleSheet(n == note ? STYLE_LIGNE_CHOISIE : STYLE_LIGNE);
}

bool Epaisseur::enregistrer()
{
    // the result image is photo 1 as captured, whichever photo was measured
    if (!enregistrerImage(chargerPhoto(PHOTO_RESULTAT), IMAGE_RESULTAT))
        return false;
    // Photos never stepped are left out rather than counted as 0: readings of 60 and 90 with the
    // third photo untouched give a mean of 75, not 50.
    QList<int> mesures;
    for (const Photo &photo : photos) {
        if (photo.mesuree)
            mesures << *photo.valeur;
    }
    // The level follows the last stepped reading, as on screen, not the mean. With 60 then 90, the
    // value recorded is 75 and the level is that of 90.
    const Niveau niveau = niveauEpaisseur(epaisseur);
    setRecoProduitValide(0);
    setEpaisseurFaite(QStringLiteral("true"));
    setValeurEpaisseur(moyenneEpaisseur(mesures));
    setLibelleEpaisseur(niveau.libelle);
    setNiveauEpaisseur(niveau.niveau);
    setNoteEpaisseur(niveau.note);
    return true;
}

void Epaisseur::on_ChoixImage1_clicked()
{
    montrerPhoto(0);
}

void Epaisseur::on_ChoixImage2_clicked()
{
    montrerPhoto(1);
}

void Epaisseur::on_ChoixImage3_clicked()
{
    montrerPhoto(2);
}

// One click moves the second line by one pixel, so the thickness changes by 3 µm. Indexes start at
// 0: the buttons without a suffix serve photo 0, those ending in _2 photo 1 and those ending in _3
// photo 2.
void Epaisseur::on_plus_clicked()
{
    deplacerSeconde(0, 1);
}

void Epaisseur::on_moins_clicked()
{
    deplacerSeconde(0, -1);
}

void Epaisseur::on_plus_2_clicked()
{
    deplacerSeconde(1, 1);
}

void Epaisseur::on_moins_2_clicked()
{
    deplacerSeconde(1, -1);
}

void Epaisseur::on_plus_3_clicked()
{
    deplacerSeconde(2, 1);
}

void Epaisseur::on_moins_3_clicked()
{
    deplacerSeconde(2, -1);
}

// The same indexing applies to the first line, which these handlers move one pixel to the right or
// left.
void Epaisseur::on_avance_clicked()
{
    deplacerPremiere(0, 1);
}

void Epaisseur::on_recul_clicked()
{
    deplacerPremiere(0, -1);
}

void Epaisseur::on_avance_2_clicked()
{
    deplacerPremiere(1, 1);
}

void Epaisseur::on_recul_2_clicked()
{
    deplacerPremiere(1, -1);
}

void Epaisseur::on_avance_3_clicked()
{
    deplacerPremiere(2, 1);
}

void Epaisseur::on_recul_3_clicked()
{
    deplacerPremiere(2, -1);
}
