/*
 * Fills the shared form from the identity held in the session, then writes the corrected values to
 * the client's row. The save checks the birth date first and the required values next, and stops
 * at the first problem with the form still open. The session is rewritten only after the database
 * update has succeeded, so it does not get ahead of the stored row.
 */
#include "clients/editclient.h"
#include "ui_editclient.h"

#include "clients/ficheclient.h"
#include "clients/formulaireclient.h"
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
    : EcranFormulaireClient(parent)
    , ui(new Ui::EditClient)
{
    ui->setupUi(this);
    // The masks, the styling and the save button all work on champs(), so the fields are
    // registered before any of them.
    initialiserChamps(champsClient(ui));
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

    // With Aucune neither button is checked, so an unrecognised civility is not shown as one of
    // the two.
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
    // The stored answer goes straight into the text field, so it shows even if the combo box does
    // not offer it.
    ui->champMarque->setText(client.connaissanceMarque);

    installerBoutonEnregistrer(tr("ENREG."));
}

EditClient::~EditClient()
{
    delete ui;
}

void EditClient::retourner()
{
    ouvrirEcran<FicheClient>(this);
}

void EditClient::enregistrer()
{
    Enregistrer();
}

void EditClient::Enregistrer()
{
    if (!naissanceAcceptee())
        return;

    const IdentiteClient client = lireFormulaire(champs(), nullptr);
    // A non-null result is the source text of the message to show, translated here in this
    // screen's context.
    if (const char *manque = valeurManquante(false, true, client.nom, client.prenom)) {
        montrerPopUp(this, tr(manque));
        return;
    }

    QString erreur;
    if (!mettreAJourClient(getIdClient(), client, &erreur)) {
        // A false result with an empty erreur means that no row has this id, as when the client
        // was deleted meanwhile; otherwise erreur holds the database's message.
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
