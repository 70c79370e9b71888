/*
 * Collects one choice in each of three rows, axis, duration and package, and saves them as the
 * care plan. Each click stores its value in a member and goes through choisir, which enables
 * ENREG. once the three rows are filled. Enregistrer then saves and, on success, replaces the
 * screen with a new one that rebuilds its rows and buttons from the session in EtatBouton.
 */
#include "results/recosoin.h"
#include "ui_recosoin.h"

#include "ui/popup.h"
#include "results/creerpdf.h"
#include "results/ecranemail.h"
#include "results/enregistrement.h"
#include "results/impression.h"
#include "ui/legendes.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "results/plansoin.h"
#include "results/recoproduit.h"
#include "app/session.h"
#include "ui/progresswidget.h"
#include "ui/transition.h"
#include "results/visualisationpdf.h"

#include <QDateTime>
#include <QMessageBox>

namespace {

const QString STYLE_RADIO = QStringLiteral(
    "QRadioButton { color : #ffffff; font: 18pt Helvetica Neue;}"
    "QRadioButton::indicator::unchecked{ image: url(:/images/btn_radiobutton_uncheck.png);}"
    "QRadioButton::indicator::checked{ image: url(:/images/btn_radiobutton_check.png);}");

} // namespace

RecoSoin::RecoSoin(QWidget *parent)
    : mafenetre(parent)
    , premierSoin(0)
    , compteurSoin(0)
    , ui(new Ui::RecoSoin)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    laisserPasserLesTouches({ ui->txt_ANALYSE });

    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    for (QRadioButton *r : { ui->stimulant, ui->apaisant, ui->court, ui->long_2, ui->forfait, ui->forfait_1,
                             ui->forfait_2 })
        r->setStyleSheet(STYLE_RADIO);

    m_enregistrer = new myButton(this, tr("ENREG."), QRect(950, 600, 153, 50));
    m_enregistrer->setVisible(true);
    m_enregistrer->setInactif();

    // Must follow the creation of m_enregistrer, which it enables or disables.
    EtatBouton();
    // The button is created after setupUi has connected slots by name, so it needs this explicit
    // connection.
    connect(m_enregistrer, &QPushButton::released, this, &RecoSoin::on_enregistrer_clicked);
    bloquerSuivant();

    dateVide = tr("00-00-0000");
    heureVide = tr("--h--");

    ui->imprimer->setIcon(QIcon(QStringLiteral(":/images/btn_imprimer.png")));
    ui->voir->setIcon(QIcon(QStringLiteral(":/images/btn_voir.png")));
    ui->email->setIcon(QIcon(QStringLiteral(":/images/btn_email.png")));
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_reco_soin.jpg")));
}

RecoSoin::~RecoSoin()
{
    delete ui;
}

// The loop touches only the buttons in rangee, so callers pass the whole row. It must finish
// before debloquerSuivant counts the checked buttons. On a plan already saved with its three rows
// filled, a new choice turns ENREG. back on.
void RecoSoin::choisir(QRadioButton *choisi, std::initializer_list<QRadioButton *> rangee)
{
    for (QRadioButton *r : rangee)
        r->setChecked(r == choisi);
    debloquerSuivant();
}

// The value kept is the button's caption, while EtatBouton compares the session's value with a
// translated literal; caption and literal must match, or the row comes back unchecked.
void RecoSoin::on_apaisant_clicked()
{
    axeChoisi = ui->apaisant->text();
    choisir(ui->apaisant, { ui->stimulant, ui->apaisant });
}

void RecoSoin::on_stimulant_clicked()
{
    axeChoisi = ui->stimulant->text();
    choisir(ui->stimulant, { ui->stimulant, ui->apaisant });
}

void RecoSoin::on_court_clicked()
{
    dureeChoisie = ui->court->text();
    choisir(ui->court, { ui->court, ui->long_2 });
}

void RecoSoin::on_long_2_clicked()
{
    dureeChoisie = ui->long_2->text();
    choisir(ui->long_2, { ui->court, ui->long_2 });
}

void RecoSoin::on_forfait_clicked()
{
    // The package is kept as digits, the same strings EtatBouton compares with, so it does not
    // depend on the language.
    forfaitChoisi = QString::number(8);
    choisir(ui->forfait, { ui->forfait, ui->forfait_1, ui->forfait_2 });
}

void RecoSoin::on_forfait_1_clicked()
{
    forfaitChoisi = QString::number(12);
    choisir(ui->forfait_1, { ui->forfait, ui->forfait_1, ui->forfait_2 });
}

void RecoSoin::on_forfait_2_clicked()
{
    forfaitChoisi = QString::number(16);
    choisir(ui->forfait_2, { ui->forfait, ui->forfait_1, ui->forfait_2 });
}

// Counts rows, not buttons: an axis and a duration without a package give 2.
int RecoSoin::rangeesChoisies() const
{
    const bool axe = ui->stimulant->isChecked() || ui->apaisant->isChecked();
    const bool duree = ui->court->isChecked() || ui->long_2->isChecked();
    const bool forfait = ui->forfait->isChecked() || ui->forfait_1->isChecked() || ui->forfait_2->isChecked();
    return int(axe) + int(duree) + int(forfait);
}

void RecoSoin::debloquerSuivant()
{
    if (rangeesChoisies() == 3) {
        m_enregistrer->setEnabled(true);
        m_enregistrer->setActifVert();
    }
}

void RecoSoin::bloquerSuivant()
{
    if (rangeesChoisies() <= 1) {
        m_enregistrer->setEnabled(false);
        m_enregistrer->setInactif();
    }
}

// The first choice equal to valeur wins. With no match trouve stays null, no button equals it, and
// the whole row is cleared.
void RecoSoin::restaurerRangee(const QString &valeur,
                               std::initializer_list<std::pair<QRadioButton *, QString>> choix, QString &membre)
{
    QRadioButton *trouve = nullptr;
    for (const auto &c : choix) {
        if (!trouve && valeur == c.second)
            trouve = c.first;
    }
    for (const auto &c : choix)
        c.first->setChecked(c.first == trouve);
    if (trouve)
        membre = valeur;
}

void RecoSoin::activerActionsRapport(bool actif)
{
    ui->imprimer->setEnabled(actif);
    ui->voir->setEnabled(actif);
    ui->email->setEnabled(actif);
}

void RecoSoin::EtatBouton()
{
    restaurerRangee(getAxeSoin(), { { ui->stimulant, tr("Stimulant") }, { ui->apaisant, tr("Apaisant") } },
                    axeChoisi);
    restaurerRangee(getDureeSoin(), { { ui->court, tr("Soin court") }, { ui->long_2, tr("Soin long") } },
                    dureeChoisie);
    restaurerRangee(getForfaitSoin(),
                    { { ui->forfait, QStringLiteral("8") },
                      { ui->forfait_1, QStringLiteral("12") },
                      { ui->forfait_2, QStringLiteral("16") } },
                    forfaitChoisi);

    // A saved plan locks ENREG. and offers the report actions only if a report was written; an
    // unsaved one keeps them off even when the three rows are filled.
    if (planSoinSessionEnregistre()) {
        m_enregistrer->setEnabled(false);
        m_enregistrer->setInactif();
        // the file there may be a report this consultation did not write
        activerActionsRapport(getRapportEcrit());
    } else {
        debloquerSuivant();
        activerActionsRapport(false);
    }
}

void RecoSoin::on_enregistrer_clicked()
{
    Enregistrer();
}

// Missing snapshots or a failed save leave this screen open with its choices, so the user can try
// again. The wait widget has to be dealt with on each path: deleted here on the two failures,
// handed to finirAttente on success.
void RecoSoin::Enregistrer()
{
    ProgressWidget *attente = afficherAttente(this, tr("Veuillez patienter, enregistrement des données..."));
    const ResultatEnregistrement resultat = enregistrerConsultation(
        { axeChoisi, dureeChoisie, forfaitChoisi, dateVide, heureVide }, QDateTime::currentDateTime(),
        CreerPdf::creerDiagnostic);
    if (!resultat.instantanesManquants.isEmpty()) {
        delete attente;
        montrerPopUp(this, messageInstantanesManquants(resultat));
        return;
    }
    if (!resultat.enregistre()) {
        QMessageBox::critical(this, titreErreurEnregistrement(resultat),
                              texteErreurEnregistrement(resultat));
        delete attente;
        return;
    }

    m_enregistrer->setEnabled(false);
    m_enregistrer->setInactif();
    activerActionsRapport(getRapportEcrit());

    // Created after the save because its constructor reads the plan and report state from the
    // session. It takes this screen's parent, as a child of this screen would be destroyed along
    // with it.
    auto *suivant = new RecoSoin(parentWidget());
    finirAttente(suivant, attente, nullptr, Qt::AutoConnection);
    passerLaMain(this, suivant);
    // the rows are saved; what is missing of the bilan is told on the new screen
    const QString probleme = messageProblemesBilan(resultat);
    if (!probleme.isEmpty())
        montrerPopUp(suivant, probleme);
}

void RecoSoin::on_voir_clicked()
{
    // 3 is the source number of the running consultation's report, as in cheminPdfSource.
    ouvrirVisualisation(this, 3);
}

void RecoSoin::on_imprimer_clicked()
{
    imprimerRapport(this, CreerPdf::cheminRapport());
}

void RecoSoin::on_email_clicked()
{
    // Set before the e-mail screen is created, so that screen can read the source from its
    // constructor on.
    setSourceEmail(3);
    ouvrirEcranDessus<EcranEmail>(this);
}

void RecoSoin::on_btn_produit_clicked()
{
    // After a validation the session flag is 1, so the new RecoProduit shows the validated lines
    // and steps instead of applying the rules again.
    ouvrirEcran<RecoProduit>(this);
}

void RecoSoin::on_retour_clicked()
{
    on_btn_produit_clicked();
}

void RecoSoin::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
