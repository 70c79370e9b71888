#include "ui/fichecentre.h"
#include "ui_fichecentre.h"

#include "ui/accueilclient.h"
#include "ui/menuderoulant.h"
#include "app/reglages.h"
#include "ui/transition.h"

#include <QDebug>
#include <QSettings>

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
    connect(ui->enregistrer, &QPushButton::released, this, &FicheCentre::on_enregistrer_clicked);

    debloquerBoutons();
}

FicheCentre::~FicheCentre()
{
    delete ui;
}

void FicheCentre::chargerReglages()
{
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    const auto texte = [&](const char *cle) {
        return reglages.value(QLatin1String("CodeManager/") + QLatin1String(cle)).toString();
    };
    ui->saisi_adresse->setText(texte("adresseCentre"));
    ui->saisi_codeAppareil->setText(texte("codeAppareil"));
    ui->saisi_codeManager->setText(texte("code"));
    ui->saisi_email_cci->setText(texte("emailCCi"));
    ui->saisi_email_contact->setText(texte("emailCentre"));
    ui->saisi_email_no_reply->setText(texte("emailNoReply"));
    ui->saisi_horaire->setText(texte("horaireCentre"));
    ui->saisi_nom->setText(texte("nomCentre"));
    ui->saisi_smtp_host->setText(texte("smtpHost"));
    ui->saisi_smtp_password->setText(texte("smtpPassword"));
    ui->saisi_smtp_port->setText(texte("smtpPort"));
    ui->connectionComboBox->setCurrentIndex(
        reglages.value(QStringLiteral("CodeManager/smtpConnection")).toInt());
    ui->saisi_smtp_user_name->setText(texte("smtpUserName"));
    ui->saisi_tel->setText(texte("telCentre"));
}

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
    if (saisieComplete()) {
        QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
        // the file holds the codes and the mail password: owner only
        protegerFichierReglages(reglages);
        reglages.beginGroup(QStringLiteral("CodeManager"));
        reglages.setValue(QStringLiteral("adresseCentre"), ui->saisi_adresse->text());
        reglages.setValue(QStringLiteral("code"), ui->saisi_codeManager->text());
        reglages.setValue(QStringLiteral("emailCentre"), ui->saisi_email_contact->text());
        reglages.setValue(QStringLiteral("horaireCentre"), ui->saisi_horaire->text());
        reglages.setValue(QStringLiteral("nomCentre"), ui->saisi_nom->text());
        reglages.setValue(QStringLiteral("telCentre"), ui->saisi_tel->text());
        reglages.setValue(QStringLiteral("codeAppareil"), ui->saisi_codeAppareil->text());
        reglages.setValue(QStringLiteral("emailCCi"), ui->saisi_email_cci->text());
        reglages.setValue(QStringLiteral("emailNoReply"), ui->saisi_email_no_reply->text());
        reglages.setValue(QStringLiteral("smtpUserName"), ui->saisi_smtp_user_name->text());
        reglages.setValue(QStringLiteral("smtpPassword"), ui->saisi_smtp_password->text());
        reglages.setValue(QStringLiteral("smtpHost"), ui->saisi_smtp_host->text());
        reglages.setValue(QStringLiteral("smtpConnection"), ui->connectionComboBox->currentIndex());
        reglages.setValue(QStringLiteral("smtpPort"), ui->saisi_smtp_port->text());
        reglages.endGroup();
        reglages.sync();
        if (reglages.status() != QSettings::NoError)
            qWarning() << "settings not saved:" << reglages.status() << reglages.fileName();

        ouvrirEcran<AccueilClient>(this);
    }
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
