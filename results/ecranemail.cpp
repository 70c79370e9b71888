/*
 * Prepares a letter to the client and drives its sending. A click on send copies the fields into
 * the session, probes the mail server, and only then lets envoyerMail() check the fields and start
 * an Email worker, whose outcome returns through onMailSent(). The wait screen opened before the
 * probe must be ended on each way out, which refuser() and onMailSent() do through finirAttente().
 * A refusal leaves the screen open for correction, while an outcome message closes it.
 */
#include "results/ecranemail.h"
#include "ui_ecranemail.h"

#include "results/email.h"
#include "ui/menuderoulant.h"
#include "ui/popup.h"
#include "ui/progresswidget.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDebug>

namespace {

// The match is exact and case-sensitive: "Mme" gives "Chère Mme ", while "mme" or an empty title
// falls through to the neutral form. The trailing space separates it from the first name.
QString salutation(const QString &civilite)
{
    static const QStringList MONSIEUR { "M.", "M", "Mr.", "Mr" };
    static const QStringList MADAME { "Mme", "Mme.", "Mrs", "Mrs." };
    if (MONSIEUR.contains(civilite))
        return EcranEmail::tr("Cher M. ");
    if (MADAME.contains(civilite))
        return EcranEmail::tr("Chère Mme ");
    qDebug().noquote() << "civilité : " + civilite;
    return EcranEmail::tr("Madame, Monsieur ");
}

} // namespace

EcranEmail::EcranEmail(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::EcranEmail)
    , envoiEmail(nullptr)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_email.jpg")));
    ui->logo->setPixmap(QPixmap(QStringLiteral(":/images/petit_logo.png")));
    ui->email_client->setText(getEmail());

    const QString lettre = salutation(getCivilite()) + getPrenom() + QLatin1Char(' ') + getNom()
        + QLatin1String(",\n\n")
        + tr("Nous avons le plaisir de vous envoyer votre bilan capillaire personnalisé ainsi que "
             "nos recommandations soins et produits.\n")
        + tr("Nous restons à votre entière disposition pour toute information complémentaire et "
             "nous espérons vous accueillir très prochainement.\n\n")
        + tr("Bien à vous,\nL'équipe Velmora");
    ui->message->setPlainText(lettre);
}

EcranEmail::~EcranEmail()
{
    delete ui;
}

void EcranEmail::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void EcranEmail::on_retour_clicked()
{
    close();
}

void EcranEmail::on_envoyer_clicked()
{
    qDebug() << "envoyer click";
    // Email::sendEmail() reads the recipient, subject and body from the session, not from the
    // fields, so they must be stored before the send starts.
    setEmail(ui->email_client->text());
    setSujetMail(ui->object->text());
    setCorpsMail(ui->message->toPlainText());

    if (!serveurSmtpConfigure())
        return refuser(tr("Le serveur de messagerie n'est pas configuré (voir les réglages)."));
    // The wait screen covers the probe of the mail server, then the send.
    ecranAttente = afficherAttente(this, QString());
    testConnexionSmtp(this, [this](bool joignable) {
        if (joignable)
            envoyerMail();
        else
            refuser(tr("Veuillez vérifier votre connexion internet"));
    });
}

// Runs once the probe has succeeded. Each failed check ends the wait screen through refuser();
// when all pass, the wait screen stays until onMailSent().
void EcranEmail::envoyerMail()
{
    const bool reseau = Email::reseauDisponible();
    qDebug().noquote() << "connection status : " + QString(reseau ? "Connected" : "Disconnected");
    if (!reseau)
        return refuser(tr("Veuillez vérifier votre connexion internet"));
    // A null QString compares equal to an empty one, so this catches an emptied field.
    if (ui->email_client->text() == QString())
        return refuser(tr("Il n'y a aucun destinataire"));
    if (ui->object->text() == QString())
        return refuser(tr("Il n'y a pas de sujet de mail"));
    if (ui->message->toPlainText().trimmed().isEmpty())
        return refuser(tr("Le mail est dépourvu de message"));

    envoiEmail = new Email(this);
    // The signal is emitted on a pool thread while this screen lives on the GUI thread, so Qt
    // queues the call and onMailSent() may touch widgets.
    connect(envoiEmail, &Email::mailSent, this, &EcranEmail::onMailSent);
    envoiEmail->sendEmail();
}

void EcranEmail::onMailSent(bool success, QString lastError)
{
    finirAttente();
    if (success)
        afficherMessage(tr("Email envoyé avec succès !"));
    else
        afficherMessage(tr("Un problème est survenu lors de l'envoi de l'email.\n\nDetails : %1")
                            .arg(lastError));
}

bool EcranEmail::close()
{
    if (QWidget *champ = focusWidget())
        champ->clearFocus();
    // done() also deletes the dialog, because WA_DeleteOnClose is set; nothing may use the
    // screen's members after it.
    done(QDialog::Accepted);
    return true;
}

void EcranEmail::afficherMessage(const QString &texte)
{
    qDebug().noquote() << texte;
    connect(montrerPopUp(this, texte), &QDialog::accepted, this, &EcranEmail::close);
}

void EcranEmail::refuser(const QString &texte)
{
    finirAttente();
    montrerPopUp(this, texte);
}

void EcranEmail::finirAttente()
{
    // The pointer is null before the first wait screen and again after one is deleted, so a
    // refusal made before any wait screen was opened passes through here harmlessly.
    if (ecranAttente)
        ecranAttente->done(QDialog::Accepted);
}
