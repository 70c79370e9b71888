/*
 * Records redness and irritation as two switches beside the displayed photo. Each press goes
 * through basculer(), which restyles the label and returns the text kept in the session;
 * enregistrer() reads both texts back, grades the pair and stores the result. The constructor
 * clears the earlier answers.
 */
#include "consultation/sensibilite.h"
#include "ui_sensibilite.h"

#include "app/cheminstravail.h"
#include "consultation/grades.h"
#include "app/session.h"

namespace {

const QString PHOTO = cheminPhoto(1);
const QString IMAGE_RESULTAT = cheminAnalyse(NOM_SENSIBILITE);
const QString STYLE_ACTIF =
    QStringLiteral("background-color:#a2a5aa; font: 20pt Helvetica Neue; color: #444649;");
const QString STYLE_INACTIF =
    QStringLiteral("background-color:#d5d6d8; font: 20pt Helvetica Neue; color: #444649;");

bool coche(const QString &etat)
{
    // Any other text, including the empty one set at construction, counts as off.
    return etat == QLatin1String("true");
}

} // namespace

Sensibilite::Sensibilite(QWidget *parent)
    : EcranMesure(parent, 3)
    , ui(new Ui::Sensibilite)
{
    ui->setupUi(this);

    ui->nom_client->setText(ligneClient());
    ui->img_sensibilite->setPixmap(chargerPhoto(PHOTO));
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_sensibilite.jpg")));
    setIrritationCochee(QString());
    setRougeurCochee(QString());
    setSensibiliteFaite(QString());
    preparerBoutons(ui->comparatif, ui->valider);
}

Sensibilite::~Sensibilite()
{
    delete ui;
}

QString Sensibilite::basculer(int &compte, QLabel *ligne)
{
    // Counts start at 1, so the first press gives 2, even and on; the second gives 3, off.
    ++compte;
    const bool actif = compte % 2 == 0;
    ligne->setStyleSheet(actif ? STYLE_ACTIF : STYLE_INACTIF);
    return actif ? QStringLiteral("true") : QStringLiteral("false");
}

void Sensibilite::on_btn_rougeur_clicked()
{
    setRougeurCochee(basculer(nbRougeur, ui->txt_rougeurs));
}

void Sensibilite::on_btn_irritation_clicked()
{
    setIrritationCochee(basculer(nbIrritation, ui->txt_irritations));
}

bool Sensibilite::enregistrer()
{
    // The picture is saved first: when that fails, the steps below do not run and the session
    // keeps its earlier grade.
    if (!enregistrerImage(ui->img_sensibilite->pixmap(Qt::ReturnByValue), IMAGE_RESULTAT))
        return false;
    setRecoProduitValide(0);
    setSensibiliteFaite(QStringLiteral("true"));
    const Niveau niveau = niveauSensibilite(coche(getRougeurCochee()), coche(getIrritationCochee()));
    setLibelleSensibilite(niveau.libelle);
    setNiveauSensibilite(niveau.niveau);
    setNoteSensibilite(niveau.note);
    return true;
}
