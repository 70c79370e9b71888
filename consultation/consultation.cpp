/*
 * Shows how far the five measurements have got and starts the photo screen for the one chosen. The
 * constructor loads the thresholds into the session, then refreshAffichage fills the result lines
 * from session values and the tiles from the image files on disk. Verrouillage reads those lines
 * back to decide which buttons are visible, so it depends on the texts being set first. Session
 * flags and image files are separate sources: a line can show a result while its tile is still
 * empty, and the analysis button looks at the files alone.
 */
#include "consultation/consultation.h"
#include "ui_consultation.h"

#include "app/cheminstravail.h"
#include "consultation/ecranpdv.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "ui/legendes.h"
#include "ui/menuderoulant.h"
#include "ui/progresswidget.h"
#include "clients/question.h"
#include "results/resultat.h"
#include "consultation/seuils.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString STYLE_TITRE_FAIT =
    QStringLiteral("background-color: #97d09d;font:16pt Helvetica Neue;color: #74757A;");
const QString STYLE_ANALYSE_ACTIF = QStringLiteral(
    "background-image: url(:/images/btn_analyse_check.png);background-repeat: none;"
    "color:#ffffff; font:18pt Helvetica Neue;font-weight:bold;");
const QString STYLE_ANALYSE_INACTIF = QStringLiteral(
    "background-image: url(:/images/btn_analyse_uncheck.png);background-repeat: none;"
    "color:#5184c4; font:18pt Helvetica Neue;font-weight:bold;");

// Text of a result line: display word, " - ", value and unit.
QString ligneResultat(const QString &libelle, double valeur, const char *unite)
{
    // Six significant digits without trailing zeros: 149 with "/cm²" gives the display word
    // followed by " - 149/cm²". An empty word with value 0 gives " - 0/cm²", the very text
    // Verrouillage treats as no result, so the two formats must change together. The units hold
    // characters outside ASCII, hence fromUtf8.
    return libelle + QStringLiteral(" - ") + QString::number(valeur, 'g', 6)
        + QString::fromUtf8(unite);
}

} // namespace

Consultation::Consultation(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::Consultation)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    laisserPasserLesTouches({ ui->titre_densite, ui->titre_epaisseur, ui->titre_sensibilite, ui->titre_sebum,
                              ui->titre_pellicules });

    // The member function, which copies the thresholds into the session.
    lireSeuil();
    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/consultation.jpg")));
    refreshAffichage();
}

Consultation::~Consultation()
{
    delete ui;
}

void Consultation::lireSeuil()
{
    // The leading :: is needed: inside the class the plain name finds this member, which returns
    // nothing, instead of the free function that reads the thresholds.
    const Seuils seuils = ::lireSeuil();
    setSeuil1(seuils.sebum);
    setSeuil2(seuils.pellicules);
}

void Consultation::refreshAffichage()
{
    // A measurement's line is also filled when it is the one last compared, even if its done flag
    // is not set: the sebum and dandruff screens store value and level before the comparison,
    // which sets the flag only when the user goes on. In the other cases the line keeps the text
    // given by the form.
    const auto compte = [](const QString &faite, int code) {
        return faite == QLatin1String("true") || getMesureComparee() == code;
    };
    if (compte(getDensiteFaite(), 1))
        ui->res_densite->setText(ligneResultat(getLibelleDensite(), getValeurDensite(), "/cm²"));
    if (compte(getEpaisseurFaite(), 2))
        ui->res_epaisseur->setText(ligneResultat(getLibelleEpaisseur(), getValeurEpaisseur(), "µm"));
    if (compte(getPelliculesFait(), 5))
        ui->res_pellicules->setText(ligneResultat(getLibellePellicules(), getValeurPellicules(), "%"));
    if (compte(getSebumFait(), 4))
        ui->res_sebum->setText(ligneResultat(getLibelleSebum(), getValeurSebum(), "%"));
    if (compte(getSensibiliteFaite(), 3))
        ui->res_sensibilite->setText(getLibelleSensibilite());

    QFont police(QStringLiteral("Helvetica Neue"), 10, QFont::Normal, false);
    for (QLineEdit *ligne : { ui->res_densite, ui->res_epaisseur, ui->res_sensibilite,
                              ui->res_sebum, ui->res_pellicules })
        ligne->setFont(police);

    // The image name, picture and title of a tile are tied together here, so the order of the rows
    // has no effect on the display.
    const struct {
        const char *image;
        QLabel *vignette;
        QLabel *titre;
    } tuiles[] = {
        { NOM_DENSITE, ui->img_densite, ui->titre_densite },
        { NOM_SEBUM, ui->img_sebum, ui->titre_sebum },
        { NOM_SENSIBILITE, ui->img_sensibilite, ui->titre_sensibilite },
        { NOM_EPAISSEUR, ui->img_epaisseur, ui->titre_epaisseur },
        { NOM_PELLICULE, ui->img_pellicules, ui->titre_pellicules },
    };
    bool toutes = true;
    for (const auto &tuile : tuiles) {
        const QString chemin = cheminAnalyse(tuile.image);
        if (QFileInfo::exists(chemin)) {
            tuile.vignette->setPixmap(lireImageSansCache(chemin));
            tuile.titre->setStyleSheet(STYLE_TITRE_FAIT);
        } else {
            toutes = false;
            // Called once for each missing image; repeating it is harmless because the line texts
            // no longer change at this point. With all five images present it is not called at all
            // and the buttons keep the visibility they have.
            Verrouillage();
        }
    }

    // One missing image is enough to keep the analysis closed, whatever the session flags say.
    ui->btn_analyse->setEnabled(toutes);
    ui->btn_analyse->setStyleSheet(toutes ? STYLE_ANALYSE_ACTIF : STYLE_ANALYSE_INACTIF);
}

void Consultation::Verrouillage()
{
    // each measurement opens once the line of the one before it shows a result
    const struct {
        // bouton is the measurement to open, precedente the line of the one before it, and vide
        // the exact text that line has without a result.
        QPushButton *bouton;
        QLineEdit *precedente;
        const char *vide;
    } regles[] = {
        { ui->btn_epaisseur, ui->res_densite, " - 0/cm²" },
        { ui->btn_sensibilte, ui->res_epaisseur, " - 0µm" },
        { ui->btn_sebum, ui->res_sensibilite, "-" },
        { ui->btn_pellicules, ui->res_sebum, " - 0%" },
    };
    // The comparison is on the whole text. With " - 0µm" in the thickness line the sensitivity
    // button is hidden; any other text, such as a word before the dash, shows it. Density has no
    // rule, since nothing comes before it.
    for (const auto &regle : regles)
        regle.bouton->setVisible(regle.precedente->text() != QString::fromUtf8(regle.vide));
}

void Consultation::lancerPriseDeVue(QPushButton *bouton, int code)
{
    ProgressWidget *attente = nullptr;
    if (code != 1)
        attente = afficherAttente(this, tr("Veuillez patienter, lancement de la prise de vue"));

    // Blocks a second touch while the photo screen is being prepared, which would otherwise build
    // another one.
    bouton->setEnabled(false);
    // Stored before the photo screen is built, so the code is already in the session when its
    // constructor runs.
    setMesureEnCours(code);
    // The second argument is true for thickness alone. The parent is the hub's own parent rather
    // than the hub, which is deleted when it closes.
    auto *photo = new ecranPDV(parentWidget(), code == 2, false);
    if (attente) {
        finirAttente(photo, attente, this);
        afficherEcran(photo);
    } else {
        passerLaMain(this, photo);
    }
}

void Consultation::on_btn_densite_clicked()
{
    lancerPriseDeVue(ui->btn_densite, 1);
}

void Consultation::on_btn_epaisseur_clicked()
{
    // Clears the three photos and their copies from an earlier series, so that an old one cannot
    // pass for a new one. Photo 1 is also the file the density screen loads, but the density
    // result image is a separate file and is not touched. A file that does not exist simply makes
    // remove return false, which is ignored.
    for (int numero = 1; numero <= 3; ++numero) {
        QFile::remove(copieEpaisseur(numero));
        QFile::remove(cheminPhoto(numero));
    }
    lancerPriseDeVue(ui->btn_epaisseur, 2);
}

void Consultation::on_btn_sensibilte_clicked()
{
    lancerPriseDeVue(ui->btn_sensibilte, 3);
}

void Consultation::on_btn_sebum_clicked()
{
    lancerPriseDeVue(ui->btn_sebum, 4);
}

void Consultation::on_btn_pellicules_clicked()
{
    lancerPriseDeVue(ui->btn_pellicules, 5);
}

void Consultation::on_btn_analyse_clicked()
{
    ouvrirEcran<Resultat>(this);
}

void Consultation::on_retour_clicked()
{
    // The way back depends on how the client's visit began: through the questionnaire if the
    // session says it was filled in, otherwise to the home page.
    if (getParcours() == QLatin1String("questionRempli"))
        ouvrirEcran<Question>(this);
    else
        ouvrirEcran<HomePage>(this);
}

void Consultation::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
