/*
 * Collects one choice from each of three rows of radio buttons and hands them to ajouterForfait
 * for the current client. A click handler stores the value of its row, unchecks the neighbours and
 * then asks debloquerSuivant whether the save button may open, which needs a choice in all three
 * rows. The window closes itself only when the package was added; after a database failure it
 * stays open with the choices kept, so the user can try again.
 */
#include "clients/ajoutersoin.h"
#include "ui_ajoutersoin.h"

#include "ui/cadrepopup.h"
#include "ui/mybutton.h"
#include "clients/requetesclient.h"
#include "clients/seancessoin.h"
#include "app/session.h"

#include <QDebug>
#include <QMessageBox>
#include <QRadioButton>

namespace {

const char *const STYLE_CHOIX =
    "QRadioButton { color : #ffffff; font: 18pt Helvetica Neue;}"
    "QRadioButton::indicator::unchecked{ image: url(:/images/btn_radiobutton_uncheck.png);}"
    "QRadioButton::indicator::checked{ image: url(:/images/btn_radiobutton_check.png);}";

// Checks choisi and unchecks the other buttons of its row.
void choisir(QRadioButton *choisi, std::initializer_list<QRadioButton *> autres)
{
    choisi->setChecked(true);
    // setChecked emits toggled but not clicked, so unchecking the neighbours does not run their
    // on_..._clicked handlers and cannot overwrite the value just stored.
    for (QRadioButton *autre : autres)
        autre->setChecked(false);
}

} // namespace

AjouterSoin::AjouterSoin(QWidget *parent)
    : mafenetre(parent)
    , boutonEnregistrer(nullptr)
    , ui(new Ui::AjouterSoin)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    // close() also frees the window, so an opener creates a new one for each package and must not
    // use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    boutonEnregistrer = new myButton(this, tr("ENREG."), QRect(840, 650, 153, 50));
    boutonEnregistrer->show();
    boutonEnregistrer->setInactif();
    boutonEnregistrer->setEnabled(false);
    connect(boutonEnregistrer, &QPushButton::released, this, &AjouterSoin::Enregistrer);

    appliquerVoile(this, ui->fond);

    for (QRadioButton *choix : { ui->stimulant, ui->apaisant, ui->court, ui->long_2,
                                 ui->forfait1, ui->forfait2, ui->forfait3 })
        choix->setStyleSheet(QLatin1String(STYLE_CHOIX));

    ui->titre_axe->setAlignment(Qt::AlignCenter);
    ui->titre_duree->setAlignment(Qt::AlignCenter);
    ui->titre_forfait->setAlignment(Qt::AlignCenter);

    bloquerSuivant();
    dateNonFaite = dateSeanceNonFaite();
    heureNonFaite = heureSeanceNonFaite();
}

AjouterSoin::~AjouterSoin()
{
    delete ui;
}

void AjouterSoin::on_stimulant_clicked()
{
    // The button's caption is itself the value later passed to ajouterForfait, so changing the
    // wording of the axis or duration buttons changes what is handed over.
    axeChoisi = ui->stimulant->text();
    choisir(ui->stimulant, { ui->apaisant });
    debloquerSuivant();
}

void AjouterSoin::on_apaisant_clicked()
{
    axeChoisi = ui->apaisant->text();
    choisir(ui->apaisant, { ui->stimulant });
    debloquerSuivant();
}

void AjouterSoin::on_court_clicked()
{
    dureeChoisie = ui->court->text();
    choisir(ui->court, { ui->long_2 });
    debloquerSuivant();
}

void AjouterSoin::on_long_2_clicked()
{
    dureeChoisie = ui->long_2->text();
    choisir(ui->long_2, { ui->court });
    debloquerSuivant();
}

void AjouterSoin::on_forfait1_clicked()
{
    // The number of sessions is kept as text and converted with toInt when saving; it does not
    // depend on the button's caption.
    forfaitChoisi = QStringLiteral("8");
    choisir(ui->forfait1, { ui->forfait2, ui->forfait3 });
    debloquerSuivant();
}

void AjouterSoin::on_forfait2_clicked()
{
    forfaitChoisi = QStringLiteral("12");
    choisir(ui->forfait2, { ui->forfait1, ui->forfait3 });
    debloquerSuivant();
}

void AjouterSoin::on_forfait3_clicked()
{
    forfaitChoisi = QStringLiteral("16");
    choisir(ui->forfait3, { ui->forfait1, ui->forfait2 });
    debloquerSuivant();
}

// Counts rows, not buttons: stimulant, court and forfait2 checked give 3, stimulant alone gives 1.
int AjouterSoin::rangeesChoisies() const
{
    int n = 0;
    if (ui->stimulant->isChecked() || ui->apaisant->isChecked())
        ++n;
    if (ui->court->isChecked() || ui->long_2->isChecked())
        ++n;
    if (ui->forfait1->isChecked() || ui->forfait2->isChecked() || ui->forfait3->isChecked())
        ++n;
    return n;
}

void AjouterSoin::debloquerSuivant()
{
    if (rangeesChoisies() < 3)
        return;
    boutonEnregistrer->setActifBleu();
    boutonEnregistrer->setEnabled(true);
}

void AjouterSoin::bloquerSuivant()
{
    if (rangeesChoisies() > 1)
        return;
    boutonEnregistrer->setInactif();
    boutonEnregistrer->setEnabled(false);
}

void AjouterSoin::on_fermer_clicked()
{
    close();
}

void AjouterSoin::Enregistrer()
{
    // a client deleted meanwhile must not get sessions of its own
    if (!idClientValide(getIdClient())) {
        qWarning() << "care package not saved, no client row for idClient" << getIdClient();
        QMessageBox::critical(this, tr("Error 1::"),
                              tr("Ce client est introuvable : le forfait n'est pas enregistré."));
        return;
    }
    QString erreur;
    const ResultatForfait resultat =
        ajouterForfait(getIdClient(), dureeChoisie, axeChoisi, forfaitChoisi.toInt(), &erreur);
    switch (resultat) {
    case ResultatForfait::Ajoute:
        close();
        break;
    case ResultatForfait::EchecNumerotation:
        QMessageBox::critical(nullptr, tr("Erreur sur albums"), erreur);
        break;
    case ResultatForfait::EchecInsertion:
        QMessageBox::critical(this, tr("Error 1::"), erreur);
        break;
    }
    // Still valid after close(): the deletion it triggers is deferred to the event loop, so the
    // object is alive while the signal goes out. A save refused for a missing client returns
    // earlier and emits nothing.
    emit update();
}
