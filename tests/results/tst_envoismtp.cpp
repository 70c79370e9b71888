// The SMTP layer against a real SMTP server on 127.0.0.1: what arrives
// (envelope, headers, text, attachment bytes) in the three connection types,
// with and without a login, and each way a send fails.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "tests/common/serveursmtptest.h"

#include "results/envoismtp.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Lets the enum travel in a QVariant, which is how QSignalSpy keeps signal arguments and how echec
// reads them back. It has to stand outside any namespace.
Q_DECLARE_METATYPE(ExpediteurSmtp::SmtpError)

namespace {

const QString DE = QStringLiteral("noreply@centre.test");
const QString A = QStringLiteral("client@exemple.test");
// Used for the blind copy alone, so finding it in the raw message would mean that the hidden
// recipient had leaked.
const QString CCI = QStringLiteral("archive@centre.test");

// Gives a complete message that can be sent, so each test changes just the field it is about. The
// name sent differs from rapport.pdf, the name on disk, which shows that nomJoint is the one used.
MessageMail messageType(const QString &joint)
{
    MessageMail m;
    m.expediteur = DE;
    m.destinataires << A;
    m.sujet = QStringLiteral("Votre diagnostic capillaire");
    m.texte = QStringLiteral("Bonjour,\n\nVoici le bilan.\n");
    m.fichierJoint = joint;
    m.nomJoint = QStringLiteral("Dermalys.pdf");
    m.typeJoint = QStringLiteral("file/pdf");
    return m;
}

} // namespace

// The environment, the server and the attachment are made once and shared by all tests. Tests that
// need a server start it in their own mode, and the checks for exactly one message rely on each
// start giving an empty list.
class TestEnvoiSmtp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void envoi_data();
    void envoi();
    void enTetesEtTexte();
    void echec_data();
    void echec();
    void refusAvantConnexion_data();
    void refusAvantConnexion();
    void hoteRefuse_data();
    void hoteRefuse();
    void encoderEnTete_data();
    void encoderEnTete();

private:
    // Members are destroyed in reverse order, so the server goes before the environment that holds
    // its certificate folder.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<ServeurSmtpTest> m_serveur;
    QString m_joint;
    QByteArray m_contenuJoint;
};

void TestEnvoiSmtp::initTestCase()
{
    // Registers the type at run time as well, before any spy listens for the error signal.
    qRegisterMetaType<ExpediteurSmtp::SmtpError>();
    m_env.reset(new EnvironnementTest);
    m_serveur.reset(new ServeurSmtpTest(m_env->chemin("certificats")));
    // binary content with every byte value and a long run without line ends
    m_contenuJoint = QByteArray("%PDF-1.4\n");
    // bounded(256) gives 0 to 255, so the content differs at each run. With 120000 draws each
    // value comes up about 469 times on average.
    for (int i = 0; i < 120000; ++i)
        m_contenuJoint += char(QRandomGenerator::global()->bounded(256));
    // A line with a single dot ends the data of an SMTP message, so content holding one shows that
    // the attachment isn't cut short there.
    m_contenuJoint += "\n.\n%%EOF\n";
    m_joint = m_env->chemin("rapport.pdf");
    QVERIFY(ecrireFichier(m_joint, m_contenuJoint));
}

// The connection types are 0 for plain, 1 for TLS from the start and 2 for STARTTLS. The mode sets
// up the server to match, and the last column is what the server must report about encryption.
void TestEnvoiSmtp::envoi_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("connexion");
    QTest::addColumn<bool>("login");
    QTest::addColumn<bool>("tls");

    QTest::newRow("plain") << "plain" << 0 << false << false;
    QTest::newRow("STARTTLS") << "starttls" << 2 << false << true;
    QTest::newRow("TLS from the start") << "smtps" << 1 << false << true;
    QTest::newRow("STARTTLS with login") << "starttls-auth" << 2 << true << true;
    QTest::newRow("TLS from the start with login") << "smtps-auth" << 1 << true << true;
}

void TestEnvoiSmtp::envoi()
{
    QFETCH(QString, mode);
    QFETCH(int, connexion);
    QFETCH(bool, login);
    QFETCH(bool, tls);

    QVERIFY2(m_serveur->demarrer(mode), qPrintable(m_serveur->erreur()));
    ExpediteurSmtp expediteur(QStringLiteral("127.0.0.1"), m_serveur->port(), connexion);
    // The server's certificate comes from the test authority, so the sender has to be given that
    // authority before a TLS connection can succeed.
    expediteur.setAutorites(m_serveur->autorite());
    if (login) {
        expediteur.setUser(ServeurSmtpTest::LOGIN);
        expediteur.setPassword(ServeurSmtpTest::MOT_DE_PASSE);
    }
    // Connected before the send, or a signal emitted during it would be missed.
    QSignalSpy erreurs(&expediteur, &ExpediteurSmtp::smtpError);
    MessageMail message = messageType(m_joint);
    message.copiesCachees << CCI;

    QVERIFY2(expediteur.sendMail(message), qPrintable(expediteur.lastError()));
    QCOMPARE(erreurs.count(), 0);
    QCOMPARE(expediteur.lastError(), QString());

    const QList<MessageRecu> recus = m_serveur->messages();
    QCOMPARE(recus.size(), 1);
    const MessageRecu &m = recus.first();
    QCOMPARE(m.mailFrom, DE);
    // The envelope holds the visible recipient, then the blind copy. The two checks on the headers
    // and raw text make sure that the envelope is the only place where the latter appears.
    QCOMPARE(m.rcptTos, QStringList({ A, CCI }));
    QCOMPARE(m.tls, tls);
    QCOMPARE(m.login, login ? ServeurSmtpTest::LOGIN : QString());
    QVERIFY(!m.nomsEntetes.contains("Bcc", Qt::CaseInsensitive));
    QVERIFY(!m.brut.contains(CCI.toUtf8()));
    QCOMPARE(m.typeContenu, QStringLiteral("multipart/mixed"));
    QCOMPARE(m.pieces.size(), 1);
    QCOMPARE(m.pieces.first().nom, QStringLiteral("Dermalys.pdf"));
    QCOMPARE(m.pieces.first().type, QStringLiteral("file/pdf"));
    // Compares every byte after decoding, so a changed line end or a lost zero byte would show.
    QCOMPARE(m.pieces.first().contenu, m_contenuJoint);
}

void TestEnvoiSmtp::enTetesEtTexte()
{
    QVERIFY2(m_serveur->demarrer("plain"), qPrintable(m_serveur->erreur()));
    ExpediteurSmtp expediteur(QStringLiteral("127.0.0.1"), m_serveur->port(), 0);
    MessageMail message = messageType(m_joint);
    // Holds two-byte letters, a dash and a four-byte emoji, and is long enough to need several
    // encoded words, so a cut inside a character would spoil the decoded subject.
    message.sujet = QStringLiteral("Votre diagnostic capillaire – Élodie Müller, séance n° 3 "
                                   "du 17/12, soins et produits recommandés 💇");
    // Each line is one that mail handling can alter: blanks at the end, a lone dot, a leading
    // double dot, a line starting with "From ", mixed line ends and no final line feed.
    message.texte = QStringLiteral("Chère Mme Élodie Müller,\n\nligne avec espaces   \n.\n"
                                   "..deux points\nFrom ici\r\nfin € ☺");

    QVERIFY2(expediteur.sendMail(message), qPrintable(expediteur.lastError()));
    const MessageRecu m = m_serveur->messages().value(0);
    QCOMPARE(m.entetes.value("Subject").toString(), message.sujet);
    QCOMPARE(m.entetes.value("From").toString(), DE);
    QCOMPARE(m.entetes.value("To").toString(), A);
    QVERIFY(!m.entetes.value("Date").toString().isEmpty());
    // The domain of the Message-ID is that of the sender's address.
    QVERIFY(m.entetes.value("Message-ID").toString().endsWith("@centre.test>"));
    // The one accepted difference is that \r\n comes back as \n.
    QCOMPARE(m.corps, QStringLiteral("Chère Mme Élodie Müller,\n\nligne avec espaces   \n.\n"
                                     "..deux points\nFrom ici\nfin € ☺"));
    // every line within what mail allows; the long subject folded into short lines
    int lignesSujet = 0;
    // Mail allows at most 998 characters in a line, and 78 is the recommended length. A folded
    // header goes on in a line that starts with a blank, hence the two prefixes.
    for (const QByteArray &ligne : m.brut.split('\n')) {
        QVERIFY2(ligne.size() <= 998, ligne.constData());
        if (ligne.startsWith("Subject: =?UTF-8?B?") || ligne.startsWith(" =?UTF-8?B?")) {
            QVERIFY2(ligne.trimmed().size() <= 78, ligne.constData());
            ++lignesSujet;
        }
    }
    // Without this check the loop would also pass if no subject line had matched.
    QVERIFY(lignesSujet > 1);
}

// Each row states the kind of error expected. A certificate that is not accepted and a closed port
// both give ConnectionTimeoutError, while a refusal during the dialogue gives ClientError. An
// empty mode means that no server is started.
void TestEnvoiSmtp::echec_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("connexion");
    QTest::addColumn<QString>("motDePasse");
    QTest::addColumn<bool>("autreAutorite");
    QTest::addColumn<QString>("destinataire");
    QTest::addColumn<int>("erreur");

    QTest::newRow("wrong password") << "starttls-auth" << 2 << "mauvais" << false << A
                                    << int(ExpediteurSmtp::AuthenticationFailedError);
    QTest::newRow("rejected recipient") << "plain" << 0 << "" << false << "refuse@exemple.test"
                                        << int(ExpediteurSmtp::ClientError);
    QTest::newRow("certificate of another authority, TLS from the start")
        << "smtps" << 1 << "" << true << A << int(ExpediteurSmtp::ConnectionTimeoutError);
    QTest::newRow("certificate of another authority, STARTTLS")
        << "starttls" << 2 << "" << true << A << int(ExpediteurSmtp::ConnectionTimeoutError);
    // The sender asks for STARTTLS and the server doesn't offer it. The send must fail and not go
    // on without encryption.
    QTest::newRow("STARTTLS not offered") << "plain" << 2 << "" << false << A
                                          << int(ExpediteurSmtp::ClientError);
    QTest::newRow("TLS against a plain server") << "plain" << 1 << "" << false << A
                                                << int(ExpediteurSmtp::ConnectionTimeoutError);
    QTest::newRow("plain against a server that requires STARTTLS")
        << "starttls" << 0 << "" << false << A << int(ExpediteurSmtp::ClientError);
    QTest::newRow("silent server") << "muet" << 0 << "" << false << A
                                   << int(ExpediteurSmtp::ResponseTimeoutError);
    QTest::newRow("closed port") << "" << 0 << "" << false << A
                                 << int(ExpediteurSmtp::ConnectionTimeoutError);
}

void TestEnvoiSmtp::echec()
{
    QFETCH(QString, mode);
    QFETCH(int, connexion);
    QFETCH(QString, motDePasse);
    QFETCH(bool, autreAutorite);
    QFETCH(QString, destinataire);
    QFETCH(int, erreur);

    // The closed-port row keeps this free port, where nothing listens; the other rows replace it
    // with the server's port.
    int port = portLibre();
    if (!mode.isEmpty()) {
        QVERIFY2(m_serveur->demarrer(mode), qPrintable(m_serveur->erreur()));
        port = m_serveur->port();
    }
    ExpediteurSmtp expediteur(QStringLiteral("127.0.0.1"), port, connexion);
    expediteur.setAutorites(autreAutorite ? m_serveur->autreAutorite() : m_serveur->autorite());
    // The silent-server row ends only when a delay runs out, so short ones keep the test quick.
    expediteur.setDelais(5000, 1000);
    if (!motDePasse.isEmpty()) {
        expediteur.setUser(ServeurSmtpTest::LOGIN);
        expediteur.setPassword(motDePasse);
    }
    QSignalSpy erreurs(&expediteur, &ExpediteurSmtp::smtpError);
    MessageMail message = messageType(m_joint);
    message.destinataires = QStringList { destinataire };

    QVERIFY(!expediteur.sendMail(message));
    // One failed send gives exactly one signal, even if several steps go wrong after the first.
    QCOMPARE(erreurs.count(), 1);
    QCOMPARE(erreurs.first().first().value<ExpediteurSmtp::SmtpError>(),
             ExpediteurSmtp::SmtpError(erreur));
    QVERIFY(!expediteur.lastError().isEmpty());
    // The error text may be shown or logged, so it must not repeat the password.
    if (!motDePasse.isEmpty())
        QVERIFY(!expediteur.lastError().contains(motDePasse));
    QCOMPARE(m_serveur->messages().size(), 0);
}

// Each row spoils one field of a message that is otherwise good. Port -1 stands for the port of
// the running server, so that port 0 can be tested as a wrong value.
void TestEnvoiSmtp::refusAvantConnexion_data()
{
    QTest::addColumn<int>("connexion");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("expediteur");
    QTest::addColumn<QString>("destinataire");
    QTest::addColumn<QString>("cci");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<bool>("jointManquant");

    const QString s = QStringLiteral("Sujet");
    QTest::newRow("connection type 3") << 3 << -1 << DE << A << "" << s << false;
    QTest::newRow("connection type -1") << -1 << -1 << DE << A << "" << s << false;
    QTest::newRow("port 0") << 0 << 0 << DE << A << "" << s << false;
    QTest::newRow("port 70000") << 0 << 70000 << DE << A << "" << s << false;
    // If the line feed went through, the rest of the subject would become a header line of its
    // own, here a Bcc.
    QTest::newRow("line feed in the subject") << 0 << -1 << DE << A << "" << "a\nBcc: x@y.test"
                                              << false;
    QTest::newRow("carriage return in the subject") << 0 << -1 << DE << A << "" << "a\rb" << false;
    QTest::newRow("line break in the recipient")
        << 0 << -1 << DE << "a@b.test\r\nRCPT TO:<x@y.test>" << "" << s << false;
    QTest::newRow("line break in the blind copy") << 0 << -1 << DE << A << "c@d.test\nX" << s
                                                  << false;
    // The bracket would close the address early in the MAIL FROM command and turn the rest into a
    // parameter.
    QTest::newRow("angle bracket in the sender") << 0 << -1 << "a@b.test> SIZE=1" << A << "" << s
                                                 << false;
    QTest::newRow("empty sender") << 0 << -1 << "" << A << "" << s << false;
    QTest::newRow("empty recipient") << 0 << -1 << DE << "" << "" << s << false;
    QTest::newRow("missing attachment") << 0 << -1 << DE << A << "" << s << true;
}

void TestEnvoiSmtp::refusAvantConnexion()
{
    QFETCH(int, connexion);
    QFETCH(int, port);
    QFETCH(QString, expediteur);
    QFETCH(QString, destinataire);
    QFETCH(QString, cci);
    QFETCH(QString, sujet);
    QFETCH(bool, jointManquant);

    QVERIFY2(m_serveur->demarrer("plain"), qPrintable(m_serveur->erreur()));
    ExpediteurSmtp e(QStringLiteral("127.0.0.1"), port < 0 ? m_serveur->port() : port, connexion);
    QSignalSpy erreurs(&e, &ExpediteurSmtp::smtpError);
    MessageMail message = messageType(jointManquant ? m_env->chemin("absent.pdf") : m_joint);
    message.expediteur = expediteur;
    message.destinataires = QStringList { destinataire };
    if (!cci.isEmpty())
        message.copiesCachees << cci;
    message.sujet = sujet;

    QVERIFY(!e.sendMail(message));
    QVERIFY(!e.lastError().isEmpty());
    // A refusal before connecting shows only in the return value and in lastError(). The signal is
    // kept for failures of the exchange itself, as in echec.
    QCOMPARE(erreurs.count(), 0);
    // nothing reached the server: a send afterwards is its first message
    ExpediteurSmtp temoin(QStringLiteral("127.0.0.1"), m_serveur->port(), 0);
    QVERIFY2(temoin.sendMail(messageType(m_joint)), qPrintable(temoin.lastError()));
    // The count is 1 and not 2, so the refused message left nothing on the server.
    QCOMPARE(m_serveur->messages().size(), 1);
    QCOMPARE(m_serveur->messages().first().rcptTos, QStringList { A });
}

void TestEnvoiSmtp::hoteRefuse_data()
{
    QTest::addColumn<QString>("hote");
    QTest::newRow("empty") << "";
    QTest::newRow("with a path") << "127.0.0.1/autre";
    QTest::newRow("with a user") << "moi@127.0.0.1";
    QTest::newRow("with a blank") << "127.0.0.1 x";
    QTest::newRow("with a line break") << "127.0.0.1\r\nx";
}

// A server name that is not one never turns into another address.
void TestEnvoiSmtp::hoteRefuse()
{
    QFETCH(QString, hote);
    // Nothing listens on this port. A connection attempt would fail with a signal, as the
    // closed-port row of echec shows, so a count of 0 means that none was made.
    ExpediteurSmtp e(hote, portLibre(), 0);
    QSignalSpy erreurs(&e, &ExpediteurSmtp::smtpError);
    QVERIFY(!e.sendMail(messageType(m_joint)));
    QCOMPARE(e.lastError(), QStringLiteral("invalid mail server name"));
    QCOMPARE(erreurs.count(), 0);
}

// Plain ASCII passes through as it is; other text becomes Base64 words. In the last row 38 letters
// and a two-byte "é" make 40 bytes: the first word takes 38 bytes, 52 characters of Base64, and
// the "é" goes whole into the next, after a line break and a blank.
void TestEnvoiSmtp::encoderEnTete_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("ASCII unchanged") << "Your hair diagnosis" << QByteArray("Your hair diagnosis");
    QTest::newRow("empty") << "" << QByteArray("");
    QTest::newRow("accent") << "Élodie" << QByteArray("=?UTF-8?B?w4lsb2RpZQ==?=");
    // 38 bytes of 'a' then a 2-byte letter: the letter goes to the second word whole
    QTest::newRow("split between letters")
        << QString(38, 'a') + "é"
        << QByteArray("=?UTF-8?B?" + QByteArray(38, 'a').toBase64() + "?=\r\n =?UTF-8?B?"
                      + QByteArray("é").toBase64() + "?=");
}

void TestEnvoiSmtp::encoderEnTete()
{
    QFETCH(QString, texte);
    QFETCH(QByteArray, attendu);
    // The leading :: calls the function under test; without it the name would mean this test
    // method.
    QCOMPARE(::encoderEnTete(texte), attendu);
}

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestEnvoiSmtp)
#include "tst_envoismtp.moc"
