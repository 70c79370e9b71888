/*
 * Fills the result form once, in the constructor, from the session's measurements: the display
 * words go through verdictsResultat, while the numbers go straight to the gauges and value fields.
 * Later session changes do not reach an open screen. The slots only lead elsewhere, and the one
 * for the analysis first saves images of both gauges.
 */
#include "results/resultat.h"
#include "ui_resultat.h"

#include "results/analyse.h"
#include "app/cheminstravail.h"
#include "consultation/consultation.h"
#include "results/instantane.h"
#include "ui/menuderoulant.h"
#include "app/session.h"
#include "ui/transition.h"
#include "results/verdicts.h"

#include <QFont>

namespace {

// General format, at most six significant digits: 124.5, 45, 1e+06.
QString valeurAffichee(double valeur)
{
    // Trailing zeros are dropped, and large values lose digits: 1234567 becomes 1.23457e+06.
    return QString::number(valeur, 'g', 6);
}

} // namespace

Resultat::Resultat(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::Resultat)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_resultat.jpg")));

    // Only the fields in champs get this font; the redness and irritation fields keep the one from
    // the form.
    QFont police(QStringLiteral("Helvetica Neue 45 light"), 20, QFont::Normal, false);
    QTextEdit *champs[] = { ui->libelle_densite, ui->libelle_epaisseur, ui->libelle_sensibilite,
                            ui->libelle_sebum, ui->libelle_pellicule };
    for (QTextEdit *champ : champs)
        champ->setFont(police);

    const VerdictsResultat v = verdictsResultat(libellesMesures());
    ui->libelle_densite->setText(v.densite);
    ui->libelle_epaisseur->setText(v.epaisseur);
    ui->libelle_sensibilite->setText(v.sensibilite);
    ui->libelle_irritation->setText(v.irritation);
    ui->libelle_rougeur->setText(v.rougeur);
    ui->libelle_sebum->setText(v.sebum);
    ui->libelle_pellicule->setText(v.pellicule);

    // truncated toward zero: 37.9 shows 37
    ui->bar_sebum->setValue(int(getValeurSebum()));
    ui->bar_pellicules->setValue(int(getValeurPellicules()));

    ui->res_densite->setText(valeurAffichee(getValeurDensite()));
    ui->res_epaisseur->setText(valeurAffichee(getValeurEpaisseur()));
}

Resultat::~Resultat()
{
    // Frees only the holder of pointers; the widgets themselves are children of this window and Qt
    // deletes them.
    delete ui;
}

void Resultat::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void Resultat::on_retour_clicked()
{
    ouvrirEcran<Consultation>(this);
}

void Resultat::on_btn_analyse_clicked()
{
    // Both gauges are saved while this screen still exists, and the outcomes are in the session
    // before the analysis screen opens.
    setBarSebumEcrite(enregistrerInstantane(ui->bar_sebum, cheminAnalyse(NOM_BAR_SEBUM)));
    setBarPelliculeEcrite(enregistrerInstantane(ui->bar_pellicules, cheminAnalyse(NOM_BAR_PELLICULE)));
    ouvrirEcran<Analyse>(this);
}
