// The e-mail screen as the advisor meets it: the letter prefilled from the
// client, ENVOYER refused with the reason in a pop-up, and whole sends to a
// real SMTP server on 127.0.0.1 under the wait screen, whose outcome pop-up
// closes the screen.
// VLM_TEST_XVFB: the screen fills a real 1280x800 screen, grabbed into the
// folder named by VLM_CAPTURES when it is set.

#include "tests/common/environnementtest.h"
#include "tests/common/claviertest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/serveursmtptest.h"

#include "results/ecranemail.h"
#include "results/email.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "ui/popup.h"
#include "ui/progresswidget.h"
#include "app/sauvegarde.h"
#include "app/session.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTcpServer>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The letters without their greeting, which the rows of lettre_data() put in front. They are
// compared character by character, line breaks and blanks included.
const QString LETTRE_FR = QStringLiteral(
    "Nous avons le plaisir de vous envoyer votre bilan capillaire personnalisé ainsi que nos "
    "recommandations soins et produits.\nNous restons à votre entière disposition pour toute "
    "information complémentaire et nous espérons vous accueillir très prochainement.\n\n"
    "Bien à vous,\nL'équipe Velmora");
const QString LETTRE_EN = QStringLiteral(
    "We are pleased to send you your personalised hair assessment together with our care and "
    "product recommendations.\nWe remain at your disposal for further information and hope to "
    "see you soon .\n\nBest regards,\nThe Velmora Team");

// Without VLM_CAPTURES this does nothing, so the tests can call it freely. Window 0 stands for the
// whole screen, so pop-ups and the wait screen appear in the picture too.
void capturer(const QString &nom)
{
    const QString dossier = qEnvironmentVariable("VLM_CAPTURES");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dossier).filePath(nom + ".png"));
}

// Returns the first visible pop-up that is a direct child of the screen, or null. A pop-up that is
// closed but not yet deleted does not count, so the same call serves to wait for one to appear and
// for it to go.
PopUp *popUpOuvert(QWidget *ecran)
{
    for (PopUp *p : ecran->findChildren<PopUp *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (p->isVisible())
            return p;
    }
    return nullptr;
}

} // namespace

// Each row gets its own environment, SMTP server and root window from init(). The usual path is
// ouvrir(), remplir(), appuyerEnvoyer(), then a wait on popUpOuvert(), because the answer to
// ENVOYER comes later through the event loop.
class TestEcranEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lettre_data();
    void lettre();
    void refus_data();
    void refus();
    void serveurNonConfigure_data();
    void serveurNonConfigure();
    void serveurConfigureSonde();
    void envoi_data();
    void envoi();
    void retourFermeLeClavier();
    void menu();

private:
    EcranEmail *ouvrir();
    void remplir(EcranEmail *ecran, const QString &a, const QString &sujet, const QString &corps);
    void appuyerEnvoyer(EcranEmail *ecran);

    // Declared before the server, whose certificate folder lies inside it: members are destroyed
    // in reverse order, so the server goes first, as in cleanup().
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<ServeurSmtpTest> m_serveur;
    // Parent of the screens under test. It is a plain pointer, so cleanup() has to delete it and
    // set it back to null.
    QWidget *m_racine = nullptr;
    // The application is handed the address of this recorder once, in initTestCase(), so it has to
    // live as long as the test object. Its list of calls is emptied for each row.
    ClavierEnregistreur m_clavier;
    QTranslator m_anglais;
};

void TestEcranEmail::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
    // The translation is loaded once but installed only by the English rows. If it cannot be
    // loaded, QtTest runs none of the tests.
    QVERIFY(m_anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
}

void TestEcranEmail::init()
{
    // The environment comes first, since the server asks it for the certificate folder.
    m_env.reset(new EnvironnementTest);
    m_serveur.reset(new ServeurSmtpTest(m_env->chemin("certificats")));
    QDir().mkpath(QStringLiteral("Photo_Analyse"));
    // With e-mail source 3 this is the report that gets attached; envoi() finds the same bytes
    // again in the message received.
    QVERIFY(ecrireFichier("Photo_Analyse/Diagnostic_capillaire.pdf", "%PDF rapport"));
    setCivilite(QStringLiteral("Mme"));
    setPrenom(QStringLiteral("Claire"));
    setNom(QStringLiteral("Dubois"));
    setEmail(QStringLiteral("claire@exemple.test"));
    setSourceEmail(3);
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    // An empty phone number leaves the centre's block out of the body, so envoi() can expect the
    // letter followed by the automatic notice alone.
    reglages.setValue("CodeManager/telCentre", QString());
    // Pushes the value out at once, so that other QSettings objects read it.
    reglages.sync();
    m_racine = nouvelleRacine();
    m_clavier.appels.clear();
    // Sends qDebug() output to the application's log, which the tests read back through
    // messagesJournal().
    qInstallMessageHandler(messageHandler);
}

void TestEcranEmail::cleanup()
{
    // The handler is taken off before the environment whose log the tests read is destroyed, so
    // that messages sent during the teardown no longer go through it.
    qInstallMessageHandler(nullptr);
    // Called for every row: removing a translator that was not installed does nothing.
    QCoreApplication::removeTranslator(&m_anglais);
    // The e-mail screen is a child of the root, so a row that stopped halfway has its screen
    // deleted here too.
    delete m_racine;
    m_racine = nullptr;
    supprimerFenetresRestantes();
    m_serveur.reset();
    m_env.reset();
}

// Shown with show() rather than exec(), so that the test goes on while the screen is open. Returns
// null when the window is not exposed in time; QVERIFY leaves by a plain return and cannot be used
// in a function that returns a pointer, so callers check the result.
EcranEmail *TestEcranEmail::ouvrir()
{
    auto *ecran = new EcranEmail(m_racine);
    ecran->setModal(true);
    ecran->show();
    if (!QTest::qWaitForWindowExposed(ecran))
        return nullptr;
    return ecran;
}

// Replaces what the screen had prefilled. The values are set directly, without keystrokes, so
// neither the focus nor the on-screen keyboard is involved.
void TestEcranEmail::remplir(EcranEmail *ecran, const QString &a, const QString &sujet,
                             const QString &corps)
{
    ecran->findChild<QLineEdit *>("email_client")->setText(a);
    ecran->findChild<QLineEdit *>("object")->setText(sujet);
    ecran->findChild<QTextEdit *>("message")->setPlainText(corps);
}

void TestEcranEmail::appuyerEnvoyer(EcranEmail *ecran)
{
    auto *envoyer = ecran->findChild<QPushButton *>("envoyer");
    QTest::mouseClick(envoyer, Qt::LeftButton);
}

void TestEcranEmail::lettre_data()
{
    QTest::addColumn<QString>("civilite");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("attendu");
    // Tells whether the log must hold the line that quotes the civility. It is expected when the
    // greeting falls back to the neutral form.
    QTest::addColumn<bool>("ligneCivilite");

    // The three masculine spellings, "M.", "M" and "Mr.", give the same French greeting: the
    // civility is recognised and rewritten, not copied.
    QTest::newRow("M.") << "M." << "Paul" << "Morel" << false
                        << "Cher M. Paul Morel,\n\n" + LETTRE_FR << false;
    QTest::newRow("M without point") << "M" << "Paul" << "Morel" << false
                                     << "Cher M. Paul Morel,\n\n" + LETTRE_FR << false;
    QTest::newRow("Mr. entered in English") << "Mr." << "Paul" << "Morel" << false
                                            << "Cher M. Paul Morel,\n\n" + LETTRE_FR << false;
    QTest::newRow("Mme.") << "Mme." << "Claire" << "Dubois" << false
                          << "Chère Mme Claire Dubois,\n\n" + LETTRE_FR << false;
    // The greeting follows the language of the interface and not that of the stored civility:
    // "Mr." became "M." in French above.
    QTest::newRow("Mrs, English interface") << "Mrs" << "Claire" << "Dubois" << true
                                            << "Dear Mrs Claire Dubois,\n\n" + LETTRE_EN << false;
    // The comparison is case-sensitive, so "mme" gets the neutral greeting while "Mme." is
    // recognised.
    QTest::newRow("lower case is not a civility") << "mme" << "Claire" << "Dubois" << false
                                                  << "Madame, Monsieur Claire Dubois,\n\n" + LETTRE_FR
                                                  << true;
    // The blanks between the parts remain when both names are empty: "Madam/Sir", a blank,
    // nothing, a blank, nothing, then the comma, hence two blanks in a row.
    QTest::newRow("empty civility and names, English") << "" << "" << "" << true
                                                       << "Madam/Sir  ,\n\n" + LETTRE_EN << true;
}

void TestEcranEmail::lettre()
{
    QFETCH(QString, civilite);
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(bool, anglais);
    QFETCH(QString, attendu);
    QFETCH(bool, ligneCivilite);

    // Installed before the screen is created, so that the texts set while it is built come out in
    // English.
    if (anglais)
        QCoreApplication::installTranslator(&m_anglais);
    setCivilite(civilite);
    setPrenom(prenom);
    setNom(nom);
    EcranEmail *ecran = ouvrir();
    QVERIFY(ecran);

    QCOMPARE(ecran->geometry(), QRect(0, 0, 1280, 800));
    QCOMPARE(ecran->findChild<QLineEdit *>("email_client")->text(), QStringLiteral("claire@exemple.test"));
    QCOMPARE(ecran->findChild<QLineEdit *>("object")->text(),
             anglais ? QStringLiteral("Your hair diagnosis") : QStringLiteral("Votre diagnostic capillaire"));
    QCOMPARE(ecran->findChild<QTextEdit *>("message")->toPlainText(), attendu);
    QCOMPARE(ecran->findChild<QLabel *>("label")->text(),
             anglais ? QStringLiteral("SEND") : QStringLiteral("ENVOYER"));
    // An equality and not a plain check: with a recognised civility the line must be absent from
    // the log.
    QCOMPARE(m_env->messagesJournal().contains("Debug: civilité : " + civilite), ligneCivilite);
    capturer(QStringLiteral("lettre-") + QTest::currentDataTag());
}

void TestEcranEmail::refus_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("corps");
    QTest::addColumn<bool>("serveurJoignable");
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("message");

    // Recipient, subject and body are all filled in, so the connection is the one thing left to
    // refuse.
    QTest::newRow("mail server unreachable") << "c@exemple.test" << "Sujet" << "Texte" << false
                                             << false << "Veuillez vérifier votre connexion internet";
    QTest::newRow("mail server unreachable, English") << "c@exemple.test" << "Sujet" << "Texte"
                                                      << false << true
                                                      << "Please check your internet connexion";
    QTest::newRow("no recipient") << "" << "Sujet" << "Texte" << true << false
                                  << "Il n'y a aucun destinataire";
    QTest::newRow("no subject") << "c@exemple.test" << "" << "Texte" << true << false
                                << "Il n'y a pas de sujet de mail";
    QTest::newRow("no subject, English") << "c@exemple.test" << "" << "Texte" << true << true
                                         << "There is no subject of email";
    // A body made of blanks, tabs and line breaks counts as empty. The subject is treated
    // otherwise: envoi() sends one made of three blanks.
    QTest::newRow("body of blanks and line breaks") << "c@exemple.test" << "Sujet" << "  \n\t\n "
                                                    << true << false << "Le mail est dépourvu de message";
}

void TestEcranEmail::refus()
{
    QFETCH(QString, a);
    QFETCH(QString, sujet);
    QFETCH(QString, corps);
    QFETCH(bool, serveurJoignable);
    QFETCH(bool, anglais);
    QFETCH(QString, message);

    if (anglais)
        QCoreApplication::installTranslator(&m_anglais);
    // Without a network interface the screen reports the connection before it looks at the fields,
    // so these rows could not get their message. The rows with an unreachable server expect that
    // very message and still run.
    if (!Email::reseauDisponible() && serveurJoignable)
        QSKIP("this machine has no network interface besides the loopback");
    QVERIFY2(m_serveur->demarrer("plain"), qPrintable(m_serveur->erreur()));
    configurerCompteSmtp(*m_serveur, 0, false);
    // The settings are pointed at a port on which nothing listens, while the test server keeps
    // running on its own port and can still be asked for its messages at the end. QSettings writes
    // the change when it goes out of scope.
    if (!serveurJoignable) {
        QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
        reglages.setValue("CodeManager/smtpPort", portLibre());
    }
    EcranEmail *ecran = ouvrir();
    QVERIFY(ecran);
    remplir(ecran, a, sujet, corps);

    appuyerEnvoyer(ecran);
    // the typed values are kept before any check
    QCOMPARE(getEmail(), a);
    QCOMPARE(getSujetMail(), sujet);
    QCOMPARE(getCorpsMail(), corps);
    // The connection is tried before the fields are judged, so even a missing recipient is
    // reported only after the probe has answered.
    QTRY_VERIFY_WITH_TIMEOUT(popUpOuvert(ecran), 15000);
    PopUp *popUp = popUpOuvert(ecran);
    QCOMPARE(texteMessage(popUp), message);
    // The pop-up must be the one window left open over the screen, with no wait screen beside it.
    QCOMPARE(fenetresOuvertes(ecran), QStringList { "PopUp" });

    QTest::mouseClick(boutonTactile(popUp, "OK"), Qt::LeftButton);
    // After a refusal the screen stays open with the typed values, so that the advisor can correct
    // them and press ENVOYER again.
    QTRY_VERIFY(!popUpOuvert(ecran));
    QVERIFY(ecran->isVisible());
    QCOMPARE(ecran->findChild<QLineEdit *>("email_client")->text(), a);
    QCOMPARE(ecran->findChild<QTextEdit *>("message")->toPlainText(), corps);
    QCOMPARE(m_serveur->messages().size(), 0);
    QVERIFY(m_env->messagesJournal().contains("Debug: envoyer click"));
}

void TestEcranEmail::serveurNonConfigure_data()
{
    QTest::addColumn<QString>("hote");
    // Text and not a number, because the setting may hold something that is not a number at all.
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("message");

    const QString francais = QStringLiteral("Le serveur de messagerie n'est pas configuré (voir les réglages).");
    // Port 25 would be valid: an empty host is enough to count as not configured.
    QTest::newRow("no host") << "" << "25" << false << francais;
    QTest::newRow("no host, English") << "" << "25" << true
                                      << "The mail server is not configured (see the settings).";
    // The last three rows have a host but no usable port: 0 and 70000 lie outside the range 1 to
    // 65535, and "abc" does not convert.
    QTest::newRow("port 0") << "127.0.0.1" << "0" << false << francais;
    QTest::newRow("port 70000") << "127.0.0.1" << "70000" << false << francais;
    QTest::newRow("port not a number") << "127.0.0.1" << "abc" << false << francais;
}

// Without a mail server in the settings nothing is probed or sent, and the
// advisor is sent to the settings rather than to the network.
void TestEcranEmail::serveurNonConfigure()
{
    QFETCH(QString, hote);
    QFETCH(QString, port);
    QFETCH(bool, anglais);
    QFETCH(QString, message);

    if (anglais)
        QCoreApplication::installTranslator(&m_anglais);
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    reglages.setValue("CodeManager/smtpHost", hote);
    reglages.setValue("CodeManager/smtpPort", port);
    reglages.sync();
    EcranEmail *ecran = ouvrir();
    QVERIFY(ecran);
    // All three fields are valid, so only the settings can be the reason for the refusal.
    remplir(ecran, "c@exemple.test", "Sujet", "Texte");

    appuyerEnvoyer(ecran);
    // What was typed is kept in the session here too, although nothing is sent.
    QCOMPARE(getEmail(), QStringLiteral("c@exemple.test"));
    // The default wait of five seconds is enough, as no connection has to be tried first.
    QTRY_VERIFY(popUpOuvert(ecran));
    QCOMPARE(texteMessage(popUpOuvert(ecran)), message);
    QCOMPARE(fenetresOuvertes(ecran), QStringList { "PopUp" });

    QTest::mouseClick(boutonTactile(popUpOuvert(ecran), "OK"), Qt::LeftButton);
    QTRY_VERIFY(!popUpOuvert(ecran));
    QVERIFY(ecran->isVisible());
    QCOMPARE(ecran->findChild<QLineEdit *>("email_client")->text(), QStringLiteral("c@exemple.test"));
}

// A configured server is still asked for a connection before the fields are
// checked.
void TestEcranEmail::serveurConfigureSonde()
{
    QTcpServer serveur;
    // No port is given, so the system picks a free one, read back with serverPort(). This server
    // never answers in SMTP: for the probe, being able to connect is enough.
    QVERIFY(serveur.listen(QHostAddress::LocalHost));
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    reglages.setValue("CodeManager/smtpHost", QStringLiteral("127.0.0.1"));
    reglages.setValue("CodeManager/smtpPort", QString::number(serveur.serverPort()));
    reglages.sync();
    EcranEmail *ecran = ouvrir();
    QVERIFY(ecran);
    // The recipient is left empty on purpose: the complaint about it can come only once the probe
    // has succeeded.
    remplir(ecran, "", "Sujet", "Texte");

    appuyerEnvoyer(ecran);
    QTRY_VERIFY_WITH_TIMEOUT(popUpOuvert(ecran), 15000);
    // Nothing takes the connection from the server, so it stays pending and proves that the probe
    // did reach this port, with or without a network interface.
    QTRY_VERIFY(serveur.hasPendingConnections());
    QCOMPARE(texteMessage(popUpOuvert(ecran)),
             Email::reseauDisponible() ? QStringLiteral("Il n'y a aucun destinataire")
                                       : QStringLiteral("Veuillez vérifier votre connexion internet"));
}

void TestEcranEmail::envoi_data()
{
    QTest::addColumn<QString>("mode");
    // Empty means that the account keeps the right password and the send must succeed; a value
    // replaces that password and the send must fail.
    QTest::addColumn<QString>("motDePasse");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("message");

    QTest::newRow("sent") << "starttls-auth" << "" << "Votre diagnostic capillaire"
                          << "Email envoyé avec succès !";
    QTest::newRow("subject of blanks is sent") << "plain" << "" << "   "
                                               << "Email envoyé avec succès !";
    QTest::newRow("wrong password")
        << "starttls-auth" << "mauvais" << "Votre diagnostic capillaire"
        << "Un problème est survenu lors de l'envoi de l'email.\n\n"
           "Details : SmtpError = AuthenticationFailedError";
}

void TestEcranEmail::envoi()
{
    QFETCH(QString, mode);
    QFETCH(QString, motDePasse);
    QFETCH(QString, sujet);
    QFETCH(QString, message);

    if (!Email::reseauDisponible())
        QSKIP("this machine has no network interface besides the loopback");
    QVERIFY2(m_serveur->demarrer(mode), qPrintable(m_serveur->erreur()));
    // "plain" gives connection type 0 without login; "starttls-auth" gives type 2 with login.
    configurerCompteSmtp(*m_serveur, mode == "plain" ? 0 : 2, mode.endsWith("auth"));
    // This must follow configurerCompteSmtp(), which sets up the account: in the other order the
    // wrong password could be overwritten.
    if (!motDePasse.isEmpty()) {
        QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
        reglages.setValue("CodeManager/smtpPassword", motDePasse);
    }
    // A guarded pointer, because the screen deletes itself at the end and the test then checks
    // that it is null.
    QPointer<EcranEmail> ecran = ouvrir();
    QVERIFY(ecran);
    auto *a = ecran->findChild<QLineEdit *>("email_client");
    // The field is prefilled with the client's address and has to be emptied before another is
    // typed. Real keystrokes are used here, where remplir() sets the text directly.
    a->clear();
    QTest::keyClicks(a, "autre@exemple.test");
    ecran->findChild<QLineEdit *>("object")->setText(sujet);
    // The letter is taken from the screen before sending, so the body received can be compared
    // with what the advisor saw.
    const QString lettre = ecran->findChild<QTextEdit *>("message")->toPlainText();

    appuyerEnvoyer(ecran);
    // the wait screen covers the screen at once and cannot be escaped
    auto *attente = ecran->findChild<ProgressWidget *>();
    QVERIFY(attente && attente->isVisible() && attente->isModal());
    QTest::keyClick(attente, Qt::Key_Escape);
    // Escape closes an ordinary dialog, but not this one. The send goes on meanwhile, so the wait
    // screen may already have given way to the outcome; either state is accepted.
    QVERIFY(attente->isVisible() || popUpOuvert(ecran));
    capturer(QStringLiteral("attente-") + QTest::currentDataTag());

    QTRY_VERIFY_WITH_TIMEOUT(popUpOuvert(ecran), 30000);
    QCOMPARE(texteMessage(popUpOuvert(ecran)), message);
    QCOMPARE(fenetresOuvertes(ecran), QStringList { "PopUp" });
    capturer(QStringLiteral("issue-") + QTest::currentDataTag());
    QVERIFY(m_env->messagesJournal().contains("Debug: connection status : Connected"));
    // Only the first line is looked for in the log. For the wrong password that is the general
    // sentence, without the "Details" that follow the empty line.
    QVERIFY(m_env->messagesJournal().contains("Debug: " + message.section('\n', 0, 0)));

    const QList<MessageRecu> recus = m_serveur->messages();
    QCOMPARE(recus.size(), motDePasse.isEmpty() ? 1 : 0);
    if (!recus.isEmpty()) {
        QCOMPARE(recus.first().rcptTos, QStringList { "autre@exemple.test" });
        QCOMPARE(recus.first().corps,
                 lettre + "\n\nCeci est un message automatique. Vous ne pouvez pas répondre à cet "
                          "expéditeur.");
        // value(0) yields an empty attachment when there is none, so the comparison fails instead
        // of reading past the end of the list.
        QCOMPARE(recus.first().pieces.value(0).contenu, QByteArray("%PDF rapport"));
    }

    // OK closes the outcome and the e-mail screen; the opener stays
    QTest::mouseClick(boutonTactile(popUpOuvert(ecran), "OK"), Qt::LeftButton);
    // Both outcomes, sent and failed, close the screen; a refusal, as in refus(), leaves it open.
    QTRY_VERIFY(ecran.isNull());
    QVERIFY(m_racine->isVisible());
    QCOMPARE(getEmail(), QStringLiteral("autre@exemple.test"));
}

void TestEcranEmail::retourFermeLeClavier()
{
    QPointer<EcranEmail> ecran = ouvrir();
    QVERIFY(ecran);
    // a field takes the focus only in the active window: wait for it first
    ecran->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ecran));
    auto *champ = ecran->findChild<QLineEdit *>("object");
    QTest::mouseClick(champ, Qt::LeftButton);
    QVERIFY(champ->hasFocus());
    QVERIFY(m_clavier.appels.contains("ouvrir"));
    // Forgets the call that opened the keyboard, so the next comparison sees exactly what the back
    // button causes: one closing and nothing more.
    m_clavier.appels.clear();

    QTest::mouseClick(ecran->findChild<QPushButton *>("retour"), Qt::LeftButton);
    QCOMPARE(m_clavier.appels, QStringList { "fermer" });
    QTRY_VERIFY(ecran.isNull());
    QVERIFY(m_racine->isVisible());
}

void TestEcranEmail::menu()
{
    EcranEmail *ecran = ouvrir();
    QVERIFY(ecran);
    QTest::mouseClick(ecran->findChild<QPushButton *>("deplier"), Qt::LeftButton);
    auto *menu = ecran->findChild<MenuDeroulant *>();
    QVERIFY(menu && menu->isVisible() && menu->isModal());
    // The guard is tested before the screen is used: if closing the menu took the screen with it,
    // the check would fail rather than follow a dead pointer.
    QPointer<EcranEmail> garde(ecran);
    QVERIFY(attendreOkToclose(menu));
    QVERIFY(garde && ecran->isVisible());
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestEcranEmail)
#include "tst_ecranemail.moc"
