/*
 * Runs a Python SMTP server as a child process and reads back what it received from files. A start
 * first makes the certificates with openssl if they are missing, then picks a port, launches the
 * script and waits for READY on its output. The certificate folder ties the parts together: the
 * authorities, the server's key and one folder of received messages per start all live in it. The
 * mail account can be pointed at the server only after a successful start, since the port is 0
 * until then.
 */
#include "tests/common/serveursmtptest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTcpServer>
#include <QUuid>

namespace {

// An absolute path, so the interpreter does not depend on PATH.
const QString PYTHON = QStringLiteral("/usr/bin/python3");

// Runs one command to its end, at most 60 seconds. A program that cannot start, a timeout, a crash
// and a non-zero exit code all give false, with the command line and its error output in erreur.
// On success erreur is left alone.
bool lancer(const QString &programme, const QStringList &arguments, const QString &dossier,
            QString *erreur)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *erreur = programme + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QLatin1String(": ")
            + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

// Only builds the openssl arguments. CA:TRUE and keyCertSign are what allow the certificate to
// sign others, and -nodes leaves the key without a passphrase, so openssl does not stop to ask for
// one. A name with spaces stays a single argument: "/CN=Autorite de test".
QStringList autoriteAutoSignee(const QString &nom, const QString &cle, const QString &certificat)
{
    return { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
             "-nodes", "-keyout", cle, "-out", certificat, "-days", "2", "-subj", "/CN=" + nom,
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign" };
}

} // namespace

const QString ServeurSmtpTest::LOGIN = QStringLiteral("alice");
const QString ServeurSmtpTest::MOT_DE_PASSE = QStringLiteral("s3cret");

// Call it after demarrer(), which sets the port written here. Without login, user name and
// password are written as empty strings, which replaces those of an earlier call.
void configurerCompteSmtp(const ServeurSmtpTest &serveur, int connexion, bool login,
                          const QString &cci)
{
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    reglages.setValue("CodeManager/smtpHost", "127.0.0.1");
    reglages.setValue("CodeManager/smtpPort", QString::number(serveur.port()));
    reglages.setValue("CodeManager/smtpConnection", connexion);
    reglages.setValue("CodeManager/smtpUserName", login ? ServeurSmtpTest::LOGIN : QString());
    reglages.setValue("CodeManager/smtpPassword", login ? ServeurSmtpTest::MOT_DE_PASSE : QString());
    reglages.setValue("CodeManager/emailNoReply", "noreply@centre.test");
    reglages.setValue("CodeManager/emailCCi", cci);
    // Writes the settings out now, so that they can be read from another process too.
    reglages.sync();
    // Relative to the current directory; Truncate drops whatever an earlier call wrote.
    QFile deploiement(QStringLiteral("./deploiement.ini"));
    deploiement.open(QIODevice::WriteOnly | QIODevice::Truncate);
    deploiement.write("[Deploiement]\nsmtpAutorites=" + serveur.autorite().toUtf8() + "\n");
}

int portLibre()
{
    QTcpServer s;
    // Port 0 lets the system choose a free port. The socket closes when s goes out of scope, which
    // frees the port for the caller.
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

ServeurSmtpTest::ServeurSmtpTest(const QString &dossierCertificats)
    : m_certificats(dossierCertificats)
{
    // Keeps error output out of m_sortie, where demarrer() looks for READY.
    m_processus.setProcessChannelMode(QProcess::SeparateChannels);
}

ServeurSmtpTest::~ServeurSmtpTest()
{
    arreter();
}

bool ServeurSmtpTest::creerCertificats()
{
    QDir().mkpath(m_certificats);
    // cert.pem is the last file made, so finding it means the earlier steps went through and the
    // whole set can be reused.
    if (QFileInfo::exists(QDir(m_certificats).filePath("cert.pem")))
        return true;
    QFile ext(QDir(m_certificats).filePath("serveur.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
              "extendedKeyUsage=serverAuth\n");
    // Flushes the file to disk before openssl reads it.
    ext.close();
    const QString openssl = QStringLiteral("openssl");
    // The order matters: ca.pem and ca.key must exist before they sign serveur.csr. The first
    // failing command stops the chain and leaves its message in m_erreur. File names are relative
    // because lancer() runs in the certificate folder.
    return lancer(openssl, autoriteAutoSignee("Autorite de test", "ca.key", "ca.pem"),
                  m_certificats, &m_erreur)
        && lancer(openssl, autoriteAutoSignee("Autre autorite", "autre.key", "autre.pem"),
                  m_certificats, &m_erreur)
        && lancer(openssl,
                  { "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-keyout", "key.pem", "-out", "serveur.csr", "-subj", "/CN=localhost" },
                  m_certificats, &m_erreur)
        && lancer(openssl,
                  { "x509", "-req", "-in", "serveur.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                    "-CAcreateserial", "-out", "cert.pem", "-days", "2", "-extfile", "serveur.ext" },
                  m_certificats, &m_erreur);
}

bool ServeurSmtpTest::demarrer(const QString &mode, int maxMessages, int maxSecondes)
{
    arreter();
    m_erreur.clear();
    if (!creerCertificats())
        return false;
    // A new folder name for each start, so messages() does not pick up mail from an earlier run.
    m_recus = QDir(m_certificats).filePath("recus-" + QUuid::createUuid().toString(QUuid::Id128));
    const QString script = QStringLiteral(VLM_SOURCE_DIR "/tests/results/serveur_smtp.py");
    // the port may be taken between the pick and the bind: try a few
    for (int essai = 0; essai < 5; ++essai) {
        m_sortie.clear();
        m_port = portLibre();
        m_processus.start(PYTHON, { script, mode, QString::number(m_port), m_recus, m_certificats,
                                    QString::number(maxSecondes), QString::number(maxMessages) });
        // Output may arrive in pieces, so it is accumulated before the search for READY. The loop
        // ends when 15 seconds pass without output or when the process exits, for instance because
        // it could not bind the port.
        while (m_processus.waitForReadyRead(15000)) {
            m_sortie += m_processus.readAllStandardOutput();
            if (m_sortie.contains("READY"))
                return true;
        }
        m_processus.waitForFinished(5000);
        m_erreur = QString::fromLocal8Bit(m_sortie + m_processus.readAllStandardError());
    }
    return false;
}

// Does nothing when no process runs, so it can be called repeatedly. The port and the message
// folder are kept, so messages() still works after the stop.
void ServeurSmtpTest::arreter()
{
    if (m_processus.state() != QProcess::NotRunning) {
        m_processus.kill();
        m_processus.waitForFinished(5000);
    }
}

QString ServeurSmtpTest::erreur() const
{
    return m_erreur;
}

int ServeurSmtpTest::port() const
{
    return m_port;
}

QString ServeurSmtpTest::autorite() const
{
    return QDir(m_certificats).filePath("ca.pem");
}

QString ServeurSmtpTest::autreAutorite() const
{
    return QDir(m_certificats).filePath("autre.pem");
}

QList<MessageRecu> ServeurSmtpTest::messages() const
{
    QList<MessageRecu> recus;
    // Numbering starts at 1 and the first missing file ends the list: with msg1 and msg2 complete
    // and no msg3, two messages are returned. Before any mail has arrived the list is empty.
    for (int n = 1;; ++n) {
        const QString base = QDir(m_recus).filePath(QStringLiteral("msg%1").arg(n));
        QFile json(base + ".json");
        QFile eml(base + ".eml");
        if (!json.open(QIODevice::ReadOnly) || !eml.open(QIODevice::ReadOnly))
            break;
        // A missing key reads as an empty string, false or an empty list, not as an error.
        const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
        MessageRecu m;
        m.mailFrom = o.value("mail_from").toString();
        for (const QJsonValue &v : o.value("rcpt_tos").toArray())
            m.rcptTos << v.toString();
        m.login = o.value("login").toString();
        m.tls = o.value("tls").toBool();
        m.brut = eml.readAll();
        m.entetes = o.value("headers").toObject();
        for (const QJsonValue &v : o.value("header_names").toArray())
            m.nomsEntetes << v.toString();
        m.typeContenu = o.value("content_type").toString();
        m.corps = o.value("body").toString();
        for (const QJsonValue &v : o.value("attachments").toArray()) {
            const QJsonObject a = v.toObject();
            // Attachment bytes travel as Base64 inside the JSON: "QUJD" gives the three bytes
            // "ABC".
            m.pieces << MessageRecu::Piece { a.value("filename").toString(),
                                             a.value("content_type").toString(),
                                             QByteArray::fromBase64(a.value("data").toString().toLatin1()) };
        }
        recus << m;
    }
    return recus;
}
