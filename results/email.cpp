/*
 * Sends one report in the background and probes the mail server beforehand. sendEmail() gathers
 * settings and session values into a record, then hands it to envoyer() on a pool thread, which
 * builds the message, runs the blocking SMTP exchange and emits mailSent(). Transfer failures
 * reach lastError through onSmtpError() while that exchange is still running. testConnexionSmtp()
 * is independent of the class and answers through a callback.
 */
#include "results/email.h"

#include "results/rapport.h"
#include "app/reglages.h"
#include "app/session.h"

#include <QMetaEnum>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

// The recipient sees this name whatever the path of the report that is sent.
const QString Email::NOM_PIECE_JOINTE = QStringLiteral("Dermalys.pdf");
const QString Email::TYPE_PIECE_JOINTE = QStringLiteral("file/pdf");

Email::Email(QObject *parent)
    : QObject(parent)
{
}

Email::~Email() = default;

void Email::sendEmail()
{
    auto *p = new EmailParams;
    {
        const Reglages reglages;
        p->user = reglages.smtpUserName.lire();
        p->password = reglages.smtpPassword.lire();
        p->host = reglages.smtpHost.lire();
        p->port = reglages.smtpPort.lire();
        p->connectionType = reglages.smtpConnection.lire();
        p->sender = reglages.emailNoReply.lire();
        p->recipient = getEmail();
        p->bcc = reglages.emailCCi.lire();
    }
    p->subject = getSujetMail();
    p->body = composerCorps(getCorpsMail());
    p->attachment = cheminPieceJointe(getSourceEmail());
    p->autorites = valeurDeploiement(CleDeploiement::smtpAutorites);
    // From here the record belongs to the worker, so p must not be used after this call.
    QtConcurrent::run(QThreadPool::globalInstance(), this, &Email::envoyer,
                      static_cast<const EmailParams *>(p));
}

void Email::envoyer(const EmailParams *params)
{
    std::unique_ptr<const EmailParams> p(params);
    lastError.clear();

    ExpediteurSmtp sender(p->host, p->port, p->connectionType);
    // The connection must be direct: this object lives on another thread than the worker, and a
    // queued call would set lastError only after it has been read below.
    connect(&sender, &ExpediteurSmtp::smtpError, this, &Email::onSmtpError, Qt::DirectConnection);
    sender.setUser(p->user);
    sender.setPassword(p->password);
    sender.setAutorites(p->autorites);

    MessageMail message;
    message.expediteur = p->sender;
    message.destinataires << p->recipient;
    // An empty address is left out because sendMail() refuses the whole message when any recipient
    // is empty.
    if (p->bcc.length() > 0)
        message.copiesCachees << p->bcc;
    message.sujet = p->subject;
    message.texte = p->body;
    message.fichierJoint = p->attachment;
    message.nomJoint = NOM_PIECE_JOINTE;
    message.typeJoint = TYPE_PIECE_JOINTE;

    const bool ok = sender.sendMail(message);
    // A failed transfer has set lastError, for example "SmtpError = AuthenticationFailedError".
    // Refusals made before connecting emit no signal, so their text, such as "invalid port 0",
    // comes from the sender.
    const QString erreur = lastError.isEmpty() ? sender.lastError() : lastError;
    // The record, password included, is freed before the outcome is announced; erreur is a
    // separate string and stays valid.
    p.reset();
    emit mailSent(ok, erreur);
}

void Email::onSmtpError(ExpediteurSmtp::SmtpError e)
{
    const char *nom = QMetaEnum::fromType<ExpediteurSmtp::SmtpError>().valueToKey(e);
    // valueToKey() returns null for a value outside the enumeration, hence the fallback to an
    // empty name.
    lastError = QStringLiteral("SmtpError = %1").arg(QLatin1String(nom ? nom : ""));
}

bool Email::reseauDisponible()
{
    bool disponible = false;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto drapeaux = i.flags();
        if (drapeaux.testFlag(QNetworkInterface::IsUp)
            && !drapeaux.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            disponible = true;
    }
    return disponible;
}

QString Email::composerCorps(const QString &corpsMail)
{
    const Reglages reglages;
    const QString tel = reglages.telCentre.lire();
    // The phone number alone decides: without it the centre's name, address, hours and e-mail are
    // all omitted.
    if (tel == QString())
        return corpsMail
            + tr("\n\nCeci est un message automatique. Vous ne pouvez pas répondre à cet expéditeur.");
    // the notice after the signature block stays French in both languages
    return corpsMail + QLatin1String("\n\n") + reglages.nomCentre.lire()
        + QLatin1Char('\n') + reglages.adresseCentre.lire() + QLatin1Char('\n')
        + tr("Téléphone :") + tel + QLatin1Char('\n') + reglages.horaireCentre.lire()
        + QLatin1Char('\n') + reglages.emailCentre.lire() + QLatin1String("\n\n")
        + tr("Ceci est un message automatique. Vous ne pouvez pas répondre à cet expéditeur.");
}

QString Email::cheminPieceJointe(int source)
{
    return cheminPdfSource(source);
}

bool serveurSmtpConfigure()
{
    const Reglages reglages;
    const int port = reglages.smtpPort.lire();
    return !reglages.smtpHost.lire().isEmpty() && port >= 1 && port <= 65535;
}

void testConnexionSmtp(QObject *contexte, const std::function<void(bool)> &suite, int delaiMs)
{
    const Reglages reglages;
    const QString hote = reglages.smtpHost.lire();
    const int port = reglages.smtpPort.lire();
    if (!serveurSmtpConfigure()) {
        // The refusal goes through the event loop too, so suite never runs before this function
        // has returned, and it is dropped if contexte is destroyed first.
        QTimer::singleShot(0, contexte, [suite] { suite(false); });
        return;
    }
    auto *sonde = new QTcpSocket(contexte);
    // Connection, error and timeout can each call conclure, and every copy of the lambda shares
    // this flag, so only the first one reaches suite. It is set before abort() so that signals
    // caused by closing the socket are ignored.
    auto fini = std::make_shared<bool>(false);
    const auto conclure = [sonde, suite, fini](bool joignable) {
        if (*fini)
            return;
        *fini = true;
        sonde->abort();
        // conclure may be running inside one of the socket's own signals, so the deletion waits
        // for the event loop.
        sonde->deleteLater();
        suite(joignable);
    };
    QObject::connect(sonde, &QTcpSocket::connected, sonde, [conclure] { conclure(true); });
    QObject::connect(sonde, &QTcpSocket::errorOccurred, sonde, [conclure] { conclure(false); });
    // The socket is the timer's context, so deleting it, directly or along with contexte, cancels
    // the timeout.
    QTimer::singleShot(delaiMs, sonde, [conclure] { conclure(false); });
    // The cast loses nothing, since serveurSmtpConfigure() has limited the port to 65535.
    sonde->connectToHost(hote, quint16(port));
}
