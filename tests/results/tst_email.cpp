// Sending a report: the body with and without the centre's block in both
// languages, the attachment chosen by the e-mail source, and whole sends on
// the global thread pool to a real SMTP server on 127.0.0.1, whose outcome
// comes back once, on the GUI thread.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "tests/common/serveursmtptest.h"

#include "results/email.h"
#include "app/journal.h"
#include "app/session.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QString NOTICE_FR =
    QStringLiteral("Ceci est un message automatique. Vous ne pouvez pas répondre à cet expéditeur.");
const QString NOTICE_EN = QStringLiteral("This is an automated message. You can not reply to this sender.");

// Takes name, address, phone, hours and e-mail, in the order of the keys. value(i) gives an empty
// string past the end, so a shorter list clears the remaining settings instead of leaving those of
// an earlier call.
void ecrireCentre(const QStringList &valeurs)
{
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    const char *cles[] = { "nomCentre", "adresseCentre", "telCentre", "horaireCentre", "emailCentre" };
    for (int i = 0; i < 5; ++i)
        reglages.setValue(QLatin1String("CodeManager/") + cles[i], valeurs.value(i));
}

// What a send reports, and on which thread it arrived.
struct Issue
{
    bool succes = false;
    QString erreur;
    // Counts the emissions, so that no answer (0) and a repeated answer (2) can both be told from
    // the single one expected.
    int nombre = 0;
    bool surThreadGui = false;
};

// Runs one whole send and returns what mailSent reported. If nothing arrives within 30 seconds,
// nombre stays at 0 and the caller's check on it fails.
Issue envoyerEtAttendre(Email *email)
{
    Issue issue;
    QObject::connect(email, &Email::mailSent, email, [&issue](bool succes, const QString &erreur) {
        issue.succes = succes;
        issue.erreur = erreur;
        ++issue.nombre;
        issue.surThreadGui = QThread::currentThread() == qApp->thread();
    });
    // Spy and handler are both connected before sendEmail(), so that no emission can be missed.
    // wait() runs the event loop, without which an answer queued from another thread would not be
    // delivered.
    QSignalSpy spy(email, &Email::mailSent);
    email->sendEmail();
    spy.wait(30000);
    // a second emission would already be queued behind the first
    QCoreApplication::processEvents();
    return issue;
}

} // namespace

// corps() and pieceJointe() check the two static helpers alone, without a server. The send tests
// then go through envoyerEtAttendre() with values set in the session and the settings, which is
// where Email finds its recipient, subject, text, source and account.
class TestEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void corps_data();
    void corps();
    void pieceJointe_data();
    void pieceJointe();
    void envoi_data();
    void envoi();
    void echec_data();
    void echec();
    void secondEnvoiRepartAZero();
    void sonde_data();
    void sonde();

private:
    // Must outlive the server, whose certificates are stored in it, hence this order here and in
    // cleanup().
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<ServeurSmtpTest> m_serveur;
    QTranslator m_anglais;
};

void TestEmail::initTestCase()
{
    preparerProcessusTest();
    QVERIFY(m_anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
}

void TestEmail::init()
{
    m_env.reset(new EnvironnementTest);
    m_serveur.reset(new ServeurSmtpTest(m_env->chemin("certificats")));
    QDir().mkpath(QStringLiteral("Photo_Analyse"));
    QDir().mkpath(QStringLiteral("DossierClient/7/01-02-2026/9h5"));
    QDir().mkpath(QStringLiteral("DossierClient/7/03-04-2026/14h30"));
    // The three reports have different contents, so the bytes received show which file was
    // attached; all three have the same file name.
    QVERIFY(ecrireFichier("Photo_Analyse/Diagnostic_capillaire.pdf", "%PDF rapport du jour"));
    QVERIFY(ecrireFichier("DossierClient/7/01-02-2026/9h5/Diagnostic_capillaire.pdf", "%PDF bilan 1"));
    QVERIFY(ecrireFichier("DossierClient/7/03-04-2026/14h30/Diagnostic_capillaire.pdf", "%PDF bilan 2"));
    setCheminPdfBilan1(QStringLiteral("./DossierClient/7/01-02-2026/9h5/Diagnostic_capillaire.pdf"));
    setCheminPdfBilan2(QStringLiteral("./DossierClient/7/03-04-2026/14h30/Diagnostic_capillaire.pdf"));
    setEmail(QStringLiteral("client@exemple.test"));
    setSujetMail(QStringLiteral("Votre diagnostic capillaire"));
    setCorpsMail(QStringLiteral("Chère Mme Élodie Martin,\n\nVoici votre bilan."));
    // The report just saved is the default source; envoi() and echec() put the value of their own
    // row in its place.
    setSourceEmail(3);
    // The phone number is filled in, so the mails of this test carry the centre's block, which
    // corps() shows to depend on it.
    ecrireCentre({ "Centre Velmora", "1 rue des Lilas", "01 23 45 67 89", "9h-19h", "contact@centre.test" });
    qInstallMessageHandler(messageHandler);
}

void TestEmail::cleanup()
{
    // Goes back to Qt's own handler before the environment and its log are destroyed.
    qInstallMessageHandler(nullptr);
    QCoreApplication::removeTranslator(&m_anglais);
    m_serveur.reset();
    m_env.reset();
}

void TestEmail::corps_data()
{
    QTest::addColumn<QStringList>("centre");
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("attendu");

    const QStringList complet { "Centre Velmora", "1 rue des Lilas", "01 23", "9h-19h", "c@centre.test" };
    // The full layout: text, empty line, name, address, phone behind its label, hours, e-mail,
    // empty line, notice.
    QTest::newRow("centre block")
        << complet << false
        << "Texte\n\nCentre Velmora\n1 rue des Lilas\nTéléphone :01 23\n9h-19h\nc@centre.test\n\n"
               + NOTICE_FR;
    QTest::newRow("centre block, English: phone translated, notice French")
        << complet << true
        << "Texte\n\nCentre Velmora\n1 rue des Lilas\nPhone number :01 23\n9h-19h\nc@centre.test\n\n"
               + NOTICE_FR;
    // Empty values keep their lines. Name and address add two line breaks after "Texte\n\n"; after
    // the phone come its own line break, one for the hours, one for the e-mail and one for the
    // empty line, four in all.
    QTest::newRow("phone only: empty lines kept")
        << QStringList { "", "", "01 23", "", "" } << false
        << "Texte\n\n\n\nTéléphone :01 23\n\n\n\n" + NOTICE_FR;
    // The phone is not trimmed before the test for emptiness, so a single blank is enough to bring
    // in the block.
    QTest::newRow("phone made of blanks counts as set")
        << QStringList { "N", "", " ", "", "" } << false
        << "Texte\n\nN\n\nTéléphone : \n\n\n\n" + NOTICE_FR;
    // The phone alone decides: the four other values are set and still the whole block is left
    // out.
    QTest::newRow("no phone: centre left out")
        << QStringList { "Centre Velmora", "1 rue des Lilas", "", "9h-19h", "c@centre.test" } << false
        << "Texte\n\n" + NOTICE_FR;
    // The notice is translated when it stands alone, whereas after the centre's block it stays in
    // French.
    QTest::newRow("no phone, English notice")
        << QStringList { "Centre Velmora", "", "", "", "" } << true << "Texte\n\n" + NOTICE_EN;
}

void TestEmail::corps()
{
    QFETCH(QStringList, centre);
    QFETCH(bool, anglais);
    QFETCH(QString, attendu);
    ecrireCentre(centre);
    // The phone label and the notice are translated while the body is composed, so the translator
    // has to be in place before the call.
    if (anglais)
        QCoreApplication::installTranslator(&m_anglais);
    QCOMPARE(Email::composerCorps(QStringLiteral("Texte")), attendu);
}

void TestEmail::pieceJointe_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("attendu");
    // Sources 1 and 2 give back the paths that init() stored in the session, unchanged; source 3
    // is a fixed path.
    QTest::newRow("bilan 1") << 1 << "./DossierClient/7/01-02-2026/9h5/Diagnostic_capillaire.pdf";
    QTest::newRow("bilan 2") << 2 << "./DossierClient/7/03-04-2026/14h30/Diagnostic_capillaire.pdf";
    QTest::newRow("report just saved") << 3 << "./Photo_Analyse/Diagnostic_capillaire.pdf";
    // Values outside 1 to 3 give an empty path, not a default report.
    QTest::newRow("no source") << 0 << "";
    QTest::newRow("unknown source") << 4 << "";
}

void TestEmail::pieceJointe()
{
    QFETCH(int, source);
    QFETCH(QString, attendu);
    QCOMPARE(Email::cheminPieceJointe(source), attendu);
}

void TestEmail::envoi_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("connexion");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("cci");
    QTest::addColumn<QByteArray>("contenu");

    // Mode and connection type have to agree: "plain" goes with 0, "smtps" with 1 and "starttls"
    // with 2. Each row also uses a different source, so the three reports are all sent once.
    QTest::newRow("report just saved, plain, blind copy")
        << "plain" << 0 << 3 << "archive@centre.test" << QByteArray("%PDF rapport du jour");
    QTest::newRow("bilan 1, STARTTLS with login")
        << "starttls-auth" << 2 << 1 << "" << QByteArray("%PDF bilan 1");
    QTest::newRow("bilan 2, TLS from the start with login")
        << "smtps-auth" << 1 << 2 << "" << QByteArray("%PDF bilan 2");
}

void TestEmail::envoi()
{
    QFETCH(QString, mode);
    QFETCH(int, connexion);
    QFETCH(int, source);
    QFETCH(QString, cci);
    QFETCH(QByteArray, contenu);

    QVERIFY2(m_serveur->demarrer(mode), qPrintable(m_serveur->erreur()));
    configurerCompteSmtp(*m_serveur, connexion, mode.endsWith("auth"), cci);
    setSourceEmail(source);

    Email email;
    const Issue issue = envoyerEtAttendre(&email);
    // Checked before the outcome: with no answer at all, succes would merely hold its initial
    // value.
    QCOMPARE(issue.nombre, 1);
    QVERIFY(issue.surThreadGui);
    QVERIFY2(issue.succes, qPrintable(issue.erreur));

    const QList<MessageRecu> recus = m_serveur->messages();
    QCOMPARE(recus.size(), 1);
    const MessageRecu &m = recus.first();
    QCOMPARE(m.mailFrom, QStringLiteral("noreply@centre.test"));
    // The envelope lists everyone who receives the mail, the client first and then the blind copy,
    // if there is one.
    QStringList enveloppe { "client@exemple.test" };
    if (!cci.isEmpty())
        enveloppe << cci;
    QCOMPARE(m.rcptTos, enveloppe);
    // The blind copy may appear in the envelope but not in the headers, where the client could
    // read it.
    QVERIFY(!m.nomsEntetes.contains("Bcc", Qt::CaseInsensitive));
    QCOMPARE(m.entetes.value("To").toString(), QStringLiteral("client@exemple.test"));
    QCOMPARE(m.entetes.value("Subject").toString(), QStringLiteral("Votre diagnostic capillaire"));
    QCOMPARE(m.corps, QStringLiteral("Chère Mme Élodie Martin,\n\nVoici votre bilan.\n\nCentre Velmora\n"
                                     "1 rue des Lilas\nTéléphone :01 23 45 67 89\n9h-19h\n"
                                     "contact@centre.test\n\n")
                 + NOTICE_FR);
    QCOMPARE(m.pieces.size(), 1);
    // The attachment has a fixed name, unrelated to the name of the file on disk, and it is the
    // same for all three sources.
    QCOMPARE(m.pieces.first().nom, QStringLiteral("Dermalys.pdf"));
    QCOMPARE(m.pieces.first().contenu, contenu);
}

void TestEmail::echec_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("connexion");
    QTest::addColumn<QString>("motDePasse");
    QTest::addColumn<QString>("destinataire");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("erreur");

    QTest::newRow("wrong password") << "starttls-auth" << 2 << "mauvais" << "client@exemple.test" << 3
                                    << "SmtpError = AuthenticationFailedError";
    // The test server turns this address down, and the refusal comes back as a general client
    // error.
    QTest::newRow("rejected recipient") << "plain" << 0 << "" << "refuse@exemple.test" << 3
                                        << "SmtpError = ClientError";
    // The account asks for STARTTLS but the server does not offer it. The send must fail rather
    // than go on without encryption.
    QTest::newRow("STARTTLS not offered") << "plain" << 2 << "" << "client@exemple.test" << 3
                                          << "SmtpError = ClientError";
    // Types 0, 1 and 2 are the known ones. The error names the value, which helps to find a wrong
    // setting.
    QTest::newRow("connection type 3") << "plain" << 3 << "" << "client@exemple.test" << 3
                                       << "unknown connection type 3";
    // Source 1 points to the path that echec() sets, where there is no file. The mail is not sent
    // without its report.
    QTest::newRow("missing attachment") << "plain" << 0 << "" << "client@exemple.test" << 1
                                        << "attachment cannot be read: ./DossierClient/7/absent.pdf";
    // In SMTP a line break ends a command, so the rest of this address would be read as a second
    // RCPT TO. The address is refused as a whole.
    QTest::newRow("line break in the recipient")
        << "plain" << 0 << "" << "client@exemple.test\r\nRCPT TO:<x@y.test>" << 3
        << "invalid recipient address";
}

void TestEmail::echec()
{
    QFETCH(QString, mode);
    QFETCH(int, connexion);
    QFETCH(QString, motDePasse);
    QFETCH(QString, destinataire);
    QFETCH(int, source);
    QFETCH(QString, erreur);

    QVERIFY2(m_serveur->demarrer(mode), qPrintable(m_serveur->erreur()));
    // Type 0 is only a starting point: the type of the row and the wrong password are written over
    // it just below, so this call has to come first. Login is switched on only for the row that
    // has a password.
    configurerCompteSmtp(*m_serveur, 0, !motDePasse.isEmpty());
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    reglages.setValue("CodeManager/smtpConnection", connexion);
    if (!motDePasse.isEmpty())
        reglages.setValue("CodeManager/smtpPassword", motDePasse);
    reglages.sync();
    setEmail(destinataire);
    setSourceEmail(source);
    // Set for every row, but used only by the one with source 1.
    setCheminPdfBilan1(QStringLiteral("./DossierClient/7/absent.pdf"));

    Email email;
    const Issue issue = envoyerEtAttendre(&email);
    QCOMPARE(issue.nombre, 1);
    QVERIFY(issue.surThreadGui);
    QVERIFY(!issue.succes);
    QCOMPARE(issue.erreur, erreur);
    // A failed send leaves no message behind on the server, whatever stage it reached.
    QCOMPARE(m_serveur->messages().size(), 0);
    // neither the password nor the login exchange reaches the log
    const QString journal = m_env->lignesJournal().join('\n');
    QVERIFY(!journal.contains(ServeurSmtpTest::MOT_DE_PASSE));
    if (!motDePasse.isEmpty()) {
        QVERIFY(!journal.contains(motDePasse));
        // A login with AUTH PLAIN sends NUL, user, NUL, password in Base64. The length is given
        // because the text contains NUL bytes: 1 + 5 + 1 + 7 = 14. Without it the array would end
        // at the first one.
        QVERIFY(!journal.contains(QByteArray("\0alice\0mauvais", 14).toBase64()));
    }
}

// Sends twice, first to an address that is turned down and then to a valid one. The first Email
// object is still alive during the second send, so an error kept in common between the two would
// show.
void TestEmail::secondEnvoiRepartAZero()
{
    QVERIFY2(m_serveur->demarrer("plain"), qPrintable(m_serveur->erreur()));
    configurerCompteSmtp(*m_serveur, 0, false);
    setEmail(QStringLiteral("refuse@exemple.test"));
    Email premier;
    const Issue refus = envoyerEtAttendre(&premier);
    QCOMPARE(refus.erreur, QStringLiteral("SmtpError = ClientError"));

    setEmail(QStringLiteral("client@exemple.test"));
    Email second;
    const Issue issue = envoyerEtAttendre(&second);
    QCOMPARE(issue.nombre, 1);
    QVERIFY(issue.succes);
    // The text of the first failure must not come back with the success.
    QCOMPARE(issue.erreur, QString());
    // One message for two sends: the refused one left nothing on the server.
    QCOMPARE(m_serveur->messages().size(), 1);
}

void TestEmail::sonde_data()
{
    QTest::addColumn<QString>("hote");
    // The port is chosen in sonde(), because it is not known here: -1 stands for the port of the
    // listening server, 0 for a port with no listener, and any other value for port 0 itself.
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("joignable");
    QTest::newRow("configured server listening") << "127.0.0.1" << -1 << true;
    QTest::newRow("closed port") << "127.0.0.1" << 0 << false;
    QTest::newRow("no host") << "" << -1 << false;
    // The value is -2 because 0 already stands for the closed port; sonde() turns it into a real
    // 0.
    QTest::newRow("port 0") << "127.0.0.1" << -2 << false;
}

void TestEmail::sonde()
{
    QFETCH(QString, hote);
    QFETCH(int, port);
    QFETCH(bool, joignable);

    QTcpServer serveur;
    // The server listens in every row, so a negative answer comes from the host or port in the
    // settings and not from a server that was not started.
    QVERIFY(serveur.listen(QHostAddress::LocalHost));
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    reglages.setValue("CodeManager/smtpHost", hote);
    reglages.setValue("CodeManager/smtpPort",
                      port == -1 ? serveur.serverPort() : port == 0 ? portLibre() : 0);
    reglages.sync();

    QObject contexte;
    QList<bool> reponses;
    // The answer arrives through the event loop, so it is collected in a list and waited for; the
    // size of the list also shows how many answers came.
    testConnexionSmtp(&contexte, [&reponses](bool ok) { reponses << ok; });
    QTRY_COMPARE_WITH_TIMEOUT(reponses.size(), 1, 10000);
    QCOMPARE(reponses.first(), joignable);
    if (joignable)
        QTRY_VERIFY(serveur.hasPendingConnections());

    // the screen that asked is gone before the answer: nothing is called
    auto *parti = new QObject;
    bool appele = false;
    testConnexionSmtp(parti, [&appele](bool) { appele = true; });
    // Deleted before the event loop runs again, so the answer of this probe finds its context
    // object gone.
    delete parti;
    QObject temoin;
    // A later probe with a living context serves as the clock: once it has answered, the abandoned
    // one has had its chance too, with no need for a fixed delay.
    testConnexionSmtp(&temoin, [&reponses](bool ok) { reponses << ok; });
    // Two, because the list still holds the answer of the first probe.
    QTRY_COMPARE_WITH_TIMEOUT(reponses.size(), 2, 10000);
    QVERIFY(!appele);
}

QTEST_MAIN(TestEmail)
#include "tst_email.moc"
