#include "clients/editclient.h"
#include "ui_editclient.h"

#include "clients/ficheclient.h"
#include "clients/formulaireclient.h"
#include "ui/menuderoulant.h"
#include "clients/messagesclient.h"
#include "ui/mybutton.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDebug>

namespace {

const char CONTEXTE[] = "EditClient";

const char STYLE_MARQUE[] = "QListView {color: #5a5b5e;}"
                            "QComboBox::drop-down {border-width: 0px;}"
                            "QComboBox::down-arrow {image: url(noimg); border-width: 0px;}";

} // namespace

EditClient::EditClient(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::EditClient)
{
    ui->setupUi(this);
    appliquerMasques(champs());
    resize(1280, 800);
    setAttribute(Qt::WA_DeleteOnClose);

    const IdentiteClient client = identiteSession();
    ui->nom->setText(client.nom);
    ui->prenom->setText(client.prenom);
    ui->naissance->setText(client.naissance);
    ui->adresse->setText(client.adresse);
    ui->codepostal->setText(client.cp);
    ui->ville->setText(client.ville);
    ui->telephone->setText(client.telephone);
    ui->email->setText(client.email);

    habillerFormulaire(champs(), CONTEXTE, QString::fromLatin1(STYLE_MARQUE));
    // a picked answer shows even when the combo box's text does not change
    connect(ui->marque, &QComboBox::textActivated, ui->champMarque, &QLineEdit::setText);

    switch (civiliteLue(client.civilite, CONTEXTE)) {
    case Civilite::Femme:
        ui->femme->setChecked(true);
        break;
    case Civilite::Homme:
        ui->homme->setChecked(true);
        break;
    case Civilite::Aucune:
        break;
    }
    ui->champMarque->setText(client.connaissanceMarque);

    boutonEnregistrer = creerBoutonEnregistrer(this, tr("ENREG."));
    connect(boutonEnregistrer, &QPushButton::released, this, &EditClient::on_suivant_clicked);
    debloquerSuivant();
}

EditClient::~EditClient()
{
    delete ui;
}

ChampsClient EditClient::champs() const
{
    return champsClient(ui);
}

void EditClient::on_retour_clicked()
{
    ouvrirEcran<FicheClient>(this);
}

void EditClient::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void EditClient::on_fleche_clicked()
{
    ui->marque->showPopup();
}

void EditClient::on_marque_currentTextChanged(const QString &arg1)
{
    ui->champMarque->setText(arg1);
}

void EditClient::on_nom_textChanged(const QString &arg1)
{
    if (arg1.isEmpty())
        bloquerSuivant();
    else
        debloquerSuivant();
}

void EditClient::on_prenom_textChanged(const QString &arg1)
{
    on_nom_textChanged(arg1);
}

void EditClient::debloquerSuivant()
{
    debloquerBouton(boutonEnregistrer, champs());
}

void EditClient::bloquerSuivant()
{
    bloquerBouton(boutonEnregistrer, champs());
}

void EditClient::on_suivant_clicked()
{
    Enregistrer();
}

void EditClient::Enregistrer()
{
    if (!dateNaissanceValide(ui->naissance->text())) {
        montrerInformation(this, tr(TEXTE_DATE_INVALIDE));
        return;
    }

    const IdentiteClient client = lireFormulaire(champs(), nullptr);
    if (const char *manque = valeurManquante(false, true, client.nom, client.prenom)) {
        montrerPopUp(this, tr(manque));
        return;
    }

    QString erreur;
    if (!mettreAJourClient(getIdClient(), client, &erreur)) {
        if (erreur.isEmpty()) {
            qWarning() << "update client: no row with id" << getIdClient();
            montrerPopUp(this, tr("Ce client n'existe plus : rien n'a été enregistré."));
        } else {
            qWarning() << "update client error:" << erreur;
            montrerErreurBase(this, tr("Error::"), erreur);
        }
        return;
    }
    qDebug() << "Clients saved";
    ecrireIdentiteSession(client);
    ouvrirEcran<FicheClient>(this);
}
