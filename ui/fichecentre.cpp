/*
 * Fills a form from the settings store and writes it back on request. The constructor loads the
 * fields, and debloquerBoutons() sets the save button from saisieComplete(), the same rule that
 * guards the save. A successful save opens AccueilClient, a failed one keeps the form as it is,
 * and the back button leaves without writing anything.
 */
#include "ui/fichecentre.h"
#include "ui_fichecentre.h"

#include "ui/accueilclient.h"
#include "ui/menuderoulant.h"
#include "ui/popup.h"
#include "app/reglages.h"
#include "ui/transition.h"

#include <QDebug>

FicheCentre::FicheCentre(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::FicheCentre)
{
    ui->setupUi(this);
    // the save button reacts to released(), not to the click bound by name
    disconnect(ui->enregistrer, nullptr, this, nullptr);
    connect(ui->saisi_email_contact, &QLineEdit::textChanged, this,
            &FicheCentre::on_saisi_email_textChanged);
    // the host is part of the save rule: its change re-checks it
    connect(ui->saisi_smtp_host, &QLineEdit::textChanged, this, &FicheCentre::debloquerBoutons);
    setAttribute(Qt::WA_DeleteOnClose);

    chargerReglages();

    ui->fond->setPixmap(QPixmap(QStringLiteral(":/images/fond_parametre.png")));
    ui->logo->setPixmap(QPixmap(QStringLiteral(":/images/petit_logo.png")));

    ui->enregistrer->setText(tr("ENREG."));
    ui->enregistrer->show();
    ui->enregistrer->setInactif();
    // Has to follow the disconnect above, which drops every connection from this button to the
    // screen. If clicked() stayed bound as well, one tap would run the save twice.
    connect(ui->enregistrer, &QPushButton::released, this, &FicheCentre::on_enregistrer_clicked);

    // Loading alone does not settle the button: setText() signals only a real change, so empty
    // settings trigger no slot, and setInactif() has just reset the look.
    debloquerBoutons();
}

FicheCentre::~FicheCentre()
{
    delete ui;
}

void FicheCentre::chargerReglages()
{
    const Reglages reglages;
    ui->saisi_adresse->setText(reglages.adresseCentre.lire());
    ui->saisi_codeAppareil->setText(reglages.codeAppareil.lire());
    ui->saisi_codeManager->setText(reglages.code.lire());
    ui->saisi_email_cci->setText(reglages.emailCCi.lire());
    ui->saisi_email_contact->setText(reglages.emailCentre.lire());
    ui->saisi_email_no_reply->setText(reglages.emailNoReply.lire());
    ui->saisi_horaire->setText(reglages.horaireCentre.lire());
    ui->saisi_nom->setText(reglages.nomCentre.lire());
    ui->saisi_smtp_host->setText(reglages.smtpHost.lire());
    ui->saisi_smtp_password->setText(reglages.smtpPassword.lire());
    // the port as typed, a number or not
    ui->saisi_smtp_port->setText(reglages.smtpPort.texte());
    // The stored value is a position in the combo box, so reordering its entries would change the
    // meaning of settings already saved.
    ui->connectionComboBox->setCurrentIndex(reglages.smtpConnection.lire());
    ui->saisi_smtp_user_name->setText(reglages.smtpUserName.lire());
    ui->saisi_tel->setText(reglages.telCentre.lire());
}

// saisi_email_cci is not in the list and may stay empty. Only emptiness is tested, neither format
// nor range, so a port made of letters passes here.
bool FicheCentre::saisieComplete() const
{
    for (const QLineEdit *champ :
         { ui->saisi_adresse, ui->saisi_codeManager, ui->saisi_email_contact,
           ui->saisi_codeAppareil, ui->saisi_horaire, ui->saisi_nom, ui->saisi_tel,
           ui->saisi_email_no_reply, ui->saisi_smtp_password, ui->saisi_smtp_port,
           ui->saisi_smtp_user_name, ui->saisi_smtp_host }) {
        if (champ->text().isEmpty())
            return false;
    }
    return true;
}

void FicheCentre::debloquerBoutons()
{
    if (saisieComplete()) {
        ui->enregistrer->setActifVert();
        ui->enregistrer->setEnabled(true);
    } else {
        ui->enregistrer->setInactif();
        ui->enregistrer->setEnabled(false);
    }
}

// This slot and its neighbours are bound by name: the part between "on_" and "_textChanged" has to
// equal the field's object name.
void FicheCentre::on_saisi_nom_textChanged(const QString &)
{
    debloquerBoutons();
}

void FicheCentre::on_saisi_adresse_textChanged(const QString &)
{
    debloquerBoutons();
}

void FicheCentre::on_saisi_tel_textChanged(const QString &)
{
    debloquerBoutons();
}

void FicheCentre::on_saisi_email_textChanged(const QString &)
{
    debloquerBoutons();
}

void FicheCentre::on_saisi_horaire_textChanged(const QString &)
{
    debloquerBoutons();
}

void FicheCentre::on_saisi_codeManager_textChanged(const QString &)
{
    debloquerBoutons();
}

void FicheCentre::on_enregistrer_clicked()
{
    // The rule is evaluated again at the moment of saving instead of relying on the button's
    // state.
    if (saisieComplete()) {
        Reglages reglages;
        // the file holds the codes and the mail password: owner only
        protegerFichierReglages(reglages);
        // The file's access rights come before these writes, so no code or password is handed over
        // ahead of them.
        reglages.adresseCentre.ecrire(ui->saisi_adresse->text());
        reglages.code.ecrire(ui->saisi_codeManager->text());
        reglages.emailCentre.ecrire(ui->saisi_email_contact->text());
        reglages.horaireCentre.ecrire(ui->saisi_horaire->text());
        reglages.nomCentre.ecrire(ui->saisi_nom->text());
        reglages.telCentre.ecrire(ui->saisi_tel->text());
        reglages.codeAppareil.ecrire(ui->saisi_codeAppareil->text());
        reglages.emailCCi.ecrire(ui->saisi_email_cci->text());
        reglages.emailNoReply.ecrire(ui->saisi_email_no_reply->text());
        reglages.smtpUserName.ecrire(ui->saisi_smtp_user_name->text());
        reglages.smtpPassword.ecrire(ui->saisi_smtp_password->text());
        reglages.smtpHost.ecrire(ui->saisi_smtp_host->text());
        reglages.smtpConnection.ecrire(ui->connectionComboBox->currentIndex());
        // Counterpart of texte() in the loading: the port is passed on as text, with no conversion
        // here.
        reglages.smtpPort.ecrireTexte(ui->saisi_smtp_port->text());
        // No result is taken from the single ecrire() calls; this one value decides whether the
        // screen is left.
        if (reglages.enregistrer("settings not saved:")) {
            ouvrirEcran<AccueilClient>(this);
        } else {
            // what was typed stays on screen for another try
            montrerPopUp(this, tr("Les réglages n'ont pas pu être enregistrés : rien n'a été "
                                  "modifié."));
        }
    }
    // Also runs after ouvrirEcran(), so this screen must still exist when that call returns.
    debloquerBoutons();
}

void FicheCentre::on_retour_clicked()
{
    ouvrirEcran<AccueilClient>(this);
}

void FicheCentre::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
