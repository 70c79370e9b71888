#include "clients/homepage.h"
#include "ui_homepage.h"

#include "consultation/avantapres.h"
#include "consultation/consultation.h"
#include "clients/ficheclient.h"
#include "app/cheminstravail.h"
#include "app/fichiers.h"
#include "ui/legendes.h"
#include "ui/menuderoulant.h"
#include "clients/messagesclient.h"
#include "results/plansoin.h"
#include "clients/question.h"
#include "clients/requetesclient.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QFile>

HomePage::HomePage(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::HomePage)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    laisserPasserLesTouches({ ui->txt_consultation, ui->txt_bilan_capillaire, ui->txt_bilan_avap });

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/home_page.jpg")));

    effacerPhotosAnalyse();
    effacerFichiersRapport();
    setParcours(QString(""));

    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    QString erreur;
    setIdClient(retrouverIdClient(getIdClient(), getNom(), getPrenom(), &erreur));
    if (!erreur.isEmpty()) {
        // told once the page is on screen, over it
        QMetaObject::invokeMethod(
            this, [this, erreur] { montrerErreurBase(this, tr("Error::"), erreur); },
            Qt::QueuedConnection);
    }
    recommencerMesures();

    setValeurDensite(0);
    setValeurEpaisseur(0);
    setValeurPellicules(0);
    setValeurSebum(0);
    setValeurSensibilite(0);

    setLibelleDensite(QString(""));
    setLibelleEpaisseur(QString(""));
    setLibellePellicules(QString(""));
    setLibelleSebum(QString(""));
    setLibelleSensibilite(QString(""));

    // the care plan screen never opens as saved with the previous client's plan
    viderPlanSoin();
}

HomePage::~HomePage()
{
    delete ui;
}

void HomePage::on_retour_clicked()
{
    ouvrirEcran<FicheClient>(this);
}

void HomePage::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void HomePage::on_consultation_clicked()
{
    setParcours(QStringLiteral("consultation"));
    ouvrirEcran<Consultation>(this);
}

void HomePage::on_bilan_capillaire_clicked()
{
    ouvrirEcran<Question>(this);
}

void HomePage::on_avant_apres_clicked()
{
    QFile::remove(cheminPhoto(1));
    setParcours(QStringLiteral("avant_apres"));
    ouvrirEcran<AvantApres>(this);
}
