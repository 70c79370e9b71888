/*
 * Shows the five measurements with their finding lines and carries them towards the product step.
 * The constructor fills the labels, and SurlignerTextes() then restyles the two pairs that
 * mesuresSurlignees() picks from the session's scores. Leaving through on_btn_analyse_clicked()
 * stores the radar's write result and the five displayed lines in the session, where the saving of
 * the care plan later reads them. The other buttons store nothing.
 */
#include "results/analyse.h"
#include "ui_analyse.h"

#include "app/cheminstravail.h"
#include "results/instantane.h"
#include "ui/menuderoulant.h"
#include "results/recoproduit.h"
#include "results/resultat.h"
#include "app/session.h"
#include "ui/transition.h"
#include "results/verdicts.h"

namespace {

const QString STYLE_TITRE_SURLIGNE = QStringLiteral(
    "QLabel { background-color : #ccdde9; color : #2f52a2;font: 75 20pt Helvetica Neue 75 Bold;}");
const QString STYLE_LIGNE_SURLIGNEE = QStringLiteral(
    "QLabel { background-color : #ccdde9; color : #2f52a2;font: 25 18pt Helvetica Neue 45 Light;}");

} // namespace

Analyse::Analyse(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::Analyse)
{
    ui->setupUi(this);
    // Qt deletes the screen once it closes, so it has to be created with new and no pointer to it
    // may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_analyse.jpg")));
    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    ui->titre_densite->setText(tr("  1. DENSITÉ"));
    ui->titre_epaisseur->setText(tr("  2. ÉPAISSEUR"));
    ui->titre_sensibilite->setText(tr("  3. SENSIBILITÉ"));
    ui->titre_sebum->setText(tr("  4. SÉBUM"));
    ui->titre_pellicule->setText(tr("  5. PELLICULES"));

    const QStringList lignes = lignesAnalyse(libellesMesures());
    ui->libelle_densite->setText(lignes.at(MesDensite));
    ui->libelle_epaisseur->setText(lignes.at(MesEpaisseur));
    ui->libelle_sensibilite->setText(lignes.at(MesSensibilite));
    ui->libelle_sebum->setText(lignes.at(MesSebum));
    ui->libelle_pellicule->setText(lignes.at(MesPellicules));

    SurlignerTextes();
}

Analyse::~Analyse()
{
    delete ui;
}

void Analyse::SurlignerTextes()
{
    // The three arrays share one order, because an index chosen from notes also picks the labels:
    // index 3 restyles titre_sebum and libelle_sebum. A reordering in one must be made in all.
    const int notes[NbMesures] = { getNoteDensite(), getNoteEpaisseur(), getNoteSensibilite(), getNoteSebum(),
                                   getNotePellicules() };
    QLabel *titres[NbMesures] = { ui->titre_densite, ui->titre_epaisseur, ui->titre_sensibilite, ui->titre_sebum,
                                  ui->titre_pellicule };
    QLabel *lignes[NbMesures] = { ui->libelle_densite, ui->libelle_epaisseur, ui->libelle_sensibilite,
                                  ui->libelle_sebum, ui->libelle_pellicule };
    const Surlignage s = mesuresSurlignees(notes);
    for (int m : { s.premier, s.second }) {
        titres[m]->setStyleSheet(STYLE_TITRE_SURLIGNE);
        lignes[m]->setStyleSheet(STYLE_LIGNE_SURLIGNEE);
    }
}

void Analyse::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void Analyse::on_retour_clicked()
{
    ouvrirEcran<Resultat>(this);
}

void Analyse::on_btn_resultat_clicked()
{
    ouvrirEcran<Resultat>(this);
}

void Analyse::on_btn_analyse_clicked()
{
    // The picture is taken before the background turns transparent below, so the written file
    // keeps the diagram's displayed style. The result matters later: enregistrerConsultation()
    // refuses to save while this flag is false.
    setAraigneeEcrite(enregistrerInstantane(ui->diagramme, cheminAnalyse(NOM_ARAIGNEE)));
    ui->diagramme->setStyleSheet(QStringLiteral("background-color: Transparent;"));
    // the crossed order is on purpose: dandruff is text 5, sensitivity text 3
    setTexteAnalyse1(ui->libelle_densite->text());
    setTexteAnalyse2(ui->libelle_epaisseur->text());
    setTexteAnalyse5(ui->libelle_pellicule->text());
    setTexteAnalyse4(ui->libelle_sebum->text());
    setTexteAnalyse3(ui->libelle_sensibilite->text());
    ouvrirEcran<RecoProduit>(this);
}
