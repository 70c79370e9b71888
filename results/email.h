#ifndef EMAIL_H
#define EMAIL_H

// Sending one report by e-mail: the parameters are read on the GUI thread,
// the SMTP exchange runs on a thread of the global pool, and the outcome
// comes back as mailSent().

#include "results/envoismtp.h"

#include <QObject>
#include <QString>

#include <functional>

// The parameters of one send, complete before the worker starts; the worker
// owns the record and frees it.
struct EmailParams
{
    QString user;
    QString password;
    QString host;
    int port = 0;
    int connectionType = 0; // 0 plain, 1 TLS from the start, 2 STARTTLS
    QString sender;
    QString recipient;
    QString bcc;            // may be empty
    QString subject;
    QString body;
    QString attachment;     // path of the report
    QString autorites;      // certificate authorities of the server; empty: the system's
};

class Email : public QObject
{
    Q_OBJECT

public:
    explicit Email(QObject *parent = nullptr);
    ~Email() override;

    // Fills a record from the settings and the session state and starts
    // envoyer() on the global thread pool; returns before any traffic.
    void sendEmail();
    // The send itself (pool thread): emits mailSent() exactly once, then
    // frees params.
    void envoyer(const EmailParams *params);

    // Whether an interface other than the loopback is up with an address.
    static bool reseauDisponible();

    // The text body: the typed text, then the centre's signature block when
    // its phone number is set, and the automatic-message notice.
    static QString composerCorps(const QString &corpsMail);
    // The report named by a source value: 1 bilan 1, 2 bilan 2, 3 the report
    // just saved; empty for any other value.
    static QString cheminPieceJointe(int source);

    static const QString NOM_PIECE_JOINTE;
    static const QString TYPE_PIECE_JOINTE;

signals:
    void mailSent(bool success, QString lastError);

public slots:
    void onSmtpError(ExpediteurSmtp::SmtpError e);

private:
    QString lastError;
};

// Whether the settings name a mail server: a host, and a port from 1 to 65535.
bool serveurSmtpConfigure();

// Longest wait of the reachability probe.
constexpr int DELAI_SONDE_SMTP_MS = 5000;

// Asks the configured mail server (host and port from the settings) for a TCP
// connection, without sending a byte, and calls suite on the GUI thread:
// true once connected, false on an error or after delaiMs. Nothing else is
// contacted. When contexte is destroyed first, suite is not called.
void testConnexionSmtp(QObject *contexte, const std::function<void(bool)> &suite,
                       int delaiMs = DELAI_SONDE_SMTP_MS);

#endif // EMAIL_H
