#include "homepage.h"
#include "ui_homepage.h"

#include "avantapres.h"
#include "consultation.h"
#include "ficheclient.h"
#include "fichiers.h"
#include "menuderoulant.h"
#include "plansoin.h"
#include "question.h"
#include "requetesclient.h"
#include "session.h"
#include "transition.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QString retrouverIdClient(const QString &idActuel, const QString &nom, const QString &prenom)
{
    // a client chosen by id stays that client, whatever namesakes exist
    if (clientPorteLeNom(idActuel, nom, prenom))
        return idActuel;
    // otherwise the client was just created: the newest row of that name
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT id FROM Client WHERE Nom LIKE ? ESCAPE '\\' "
                             "AND Prenom LIKE ? ESCAPE '\\' ORDER BY id DESC"));
    q.addBindValue(echapperMotifLike(nom));
    q.addBindValue(echapperMotifLike(prenom));
    if (!q.exec()) {
        qWarning() << "HomePage client lookup error:" << q.lastError();
        return idActuel;
    }
    if (!q.next())
        return idActuel;
    return q.value(0).toString();
}

HomePage::HomePage(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::HomePage)
{
    ui->setupUi(this);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/home_page.jpg")));

    effacerPhotosAnalyse();
    setParcours(QString(""));

    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    setIdClient(retrouverIdClient(getIdClient(), getNom(), getPrenom()));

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
    QFile::remove(QStringLiteral("./Photo_Analyse/photo1.bmp"));
    setParcours(QStringLiteral("avant_apres"));
    ouvrirEcran<AvantApres>(this);
}
