/*
 * Starts a client visit by clearing the previous one's leftovers, then lets the user choose what
 * to do next. The constructor resets the session values and checks the client id once, keeping the
 * result in m_clientConfirme. The handlers that start work for the client ask clientIdentifie
 * first and stop when it is false, while going back and opening the menu need no confirmed client.
 */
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
    // setupUi connects the on_..._clicked slots by name, so renaming a slot or its widget breaks
    // the link without a compile error.
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    laisserPasserLesTouches({ ui->txt_consultation, ui->txt_bilan_capillaire, ui->txt_bilan_avap });

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/home_page.jpg")));

    // This cleanup precedes the id check and does not depend on it, so it happens even for an
    // unconfirmed client.
    effacerPhotosAnalyse();
    effacerFichiersRapport();
    setParcours(QString(""));

    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    // the id comes from the row chosen or inserted, never from the names
    QString erreur;
    // After a failed lookup the id stays in the session but the handlers remain blocked; building
    // the page again repeats the check.
    m_clientConfirme = confirmerIdClient(getIdClient(), getNom(), getPrenom(), &erreur);
    if (!m_clientConfirme) {
        // an id of no client, or of another one, is dropped; a failed lookup
        // proves nothing either way
        if (erreur.isEmpty())
            setIdClient(QString(""));
        // told once the page is on screen, over it
        QMetaObject::invokeMethod(
            this,
            [this, erreur] {
                // erreur is captured by value because the constructor's local is gone when this
                // queued call runs. With the page as context object, the call is dropped if the
                // page is destroyed first.
                if (erreur.isEmpty())
                    signalerClientNonIdentifie();
                else
                    montrerErreurBase(this, tr("Error::"), erreur);
            },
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

bool HomePage::clientIdentifie()
{
    if (!m_clientConfirme)
        signalerClientNonIdentifie();
    return m_clientConfirme;
}

void HomePage::signalerClientNonIdentifie()
{
    montrerPopUp(this, tr("Ce client n'a pas pu être identifié : ouvrez sa fiche depuis la "
                          "liste des clients."));
}

void HomePage::on_consultation_clicked()
{
    if (!clientIdentifie())
        return;
    setParcours(QStringLiteral("consultation"));
    ouvrirEcran<Consultation>(this);
}

void HomePage::on_bilan_capillaire_clicked()
{
    if (!clientIdentifie())
        return;
    ouvrirEcran<Question>(this);
}

void HomePage::on_avant_apres_clicked()
{
    if (!clientIdentifie())
        return;
    // The old picture is removed before the photo screen opens; if there is none, remove() just
    // returns false, which is ignored here.
    QFile::remove(cheminPhoto(1));
    setParcours(QStringLiteral("avant_apres"));
    ouvrirEcran<AvantApres>(this);
}
