#ifndef ENVOISMTP_H
#define ENVOISMTP_H

// A small SMTP client over libcurl: one message made of a text part and one
// attached file, sent in clear, over TLS from the start or after STARTTLS.
// Server certificates are always verified. No widget, usable on any thread.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

struct MessageMail
{
    QString expediteur;         // From, and the envelope sender
    QStringList destinataires;  // To, and the envelope
    QStringList copiesCachees;  // the envelope only: no header names them
    QString sujet;
    QString texte;              // plain text, line ends as typed
    QString fichierJoint;       // path of the attached file
    QString nomJoint;           // file name the recipient sees
    QString typeJoint;          // its content type
};

// One SMTP account and server. sendMail() blocks until the exchange is over.
class ExpediteurSmtp : public QObject
{
    Q_OBJECT

public:
    enum ConnectionType { TcpConnection = 0, SslConnection = 1, TlsConnection = 2 };
    enum SmtpError {
        ConnectionTimeoutError,
        ResponseTimeoutError,
        SendDataTimeoutError,
        AuthenticationFailedError,
        ServerError,
        ClientError
    };
    Q_ENUM(SmtpError)

    static constexpr int DELAI_CONNEXION_MS = 15000;
    static constexpr int DELAI_REPONSE_MS = 60000;

    ExpediteurSmtp(const QString &host, int port, int connectionType, QObject *parent = nullptr);
    ~ExpediteurSmtp() override;

    // An empty user name means no login.
    void setUser(const QString &user);
    void setPassword(const QString &password);
    // Certificate authorities that vouch for the server (a PEM file); empty:
    // the system's store.
    void setAutorites(const QString &fichier);
    // Longest wait for the connection, and for each reply of the server (also
    // the longest stall while the message is uploaded).
    void setDelais(int connexionMs, int reponseMs);

    // Sends the message on a connection of its own. On failure lastError()
    // tells why; smtpError() is emitted once when the exchange with the server
    // failed, not when the message was refused before any connection.
    bool sendMail(const MessageMail &message);
    QString lastError() const;

signals:
    void smtpError(ExpediteurSmtp::SmtpError e);

private:
    QString m_host;
    int m_port;
    int m_connectionType;
    QString m_user;
    QString m_password;
    QString m_autorites;
    int m_delaiConnexionMs;
    int m_delaiReponseMs;
    QString m_lastError;
};

// A header value as mail requires it: unchanged when printable ASCII,
// otherwise UTF-8 encoded words, folded to keep lines short.
QByteArray encoderEnTete(const QString &texte);

// Whether a header value or an address is free of line breaks and other
// control characters (which would let it add headers or SMTP commands).
bool texteEnTeteSur(const QString &texte);

#endif // ENVOISMTP_H
