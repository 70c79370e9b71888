#ifndef SERVEURSMTPTEST_H
#define SERVEURSMTPTEST_H

// A real SMTP server on 127.0.0.1 for the tests (Debian's aiosmtpd, through
// tests/results/serveur_smtp.py), on a free port, with certificates from a
// throwaway authority made by openssl. The server stops by itself; the
// fixture also stops it when it goes.

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// A message as the server received it.
struct MessageRecu
{
    QString mailFrom;
    QStringList rcptTos;
    QString login;              // empty without a login
    bool tls = false;
    QByteArray brut;            // the bytes as received
    QJsonObject entetes;        // header name -> decoded value
    QStringList nomsEntetes;
    QString typeContenu;        // of the whole message
    QString corps;              // the plain text part, decoded
    struct Piece
    {
        QString nom;
        QString type;
        QByteArray contenu;
    };
    QList<Piece> pieces;
};

class ServeurSmtpTest
{
public:
    static const QString LOGIN;        // alice
    static const QString MOT_DE_PASSE; // s3cret

    // Makes (once) the authority, the server's certificate for 127.0.0.1 and
    // localhost, and an unrelated authority, in dossierCertificats.
    explicit ServeurSmtpTest(const QString &dossierCertificats);
    ~ServeurSmtpTest();

    // Starts the server in mode (plain, starttls, smtps, starttls-auth,
    // smtps-auth, muet) and waits for it to be ready. False with erreur()
    // telling why.
    bool demarrer(const QString &mode, int maxMessages = 1, int maxSecondes = 60);
    void arreter();
    QString erreur() const;

    int port() const;
    // The authority that signed the server's certificate, and another one.
    QString autorite() const;
    QString autreAutorite() const;

    // The messages received so far, in order.
    QList<MessageRecu> messages() const;

private:
    bool creerCertificats();

    QString m_certificats;
    QString m_recus;
    QProcess m_processus;
    QByteArray m_sortie;
    int m_port = 0;
    QString m_erreur;
};

// Points the program's mail account at serveur: the settings (host 127.0.0.1,
// its port, the connection type, the sender, the blind copy, and the test
// login when login is set) and the deployment file's certificate authority.
void configurerCompteSmtp(const ServeurSmtpTest &serveur, int connexion, bool login,
                          const QString &cci = QString());

// A TCP port of 127.0.0.1 that nothing listens on at the time of the call.
int portLibre();

#endif // SERVEURSMTPTEST_H
