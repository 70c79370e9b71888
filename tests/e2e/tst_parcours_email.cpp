// The report e-mailed to the client as the advisor does it: from the care
// plan screen once the plan is chosen and saved, and from bilan 1 of the client file,
// to a real SMTP server on 127.0.0.1 (STARTTLS and a login), checking the
// message that arrived. Touches go through the window system, so a covered or
// blocked widget does not receive them.
// VLM_TEST_XVFB: a real 1280x800 screen; the steps are grabbed into the
// folder named by VLM_CAPTURES when it is set.

#include "tests/common/basedonneestest.h"
#include "tests/common/claviertest.h"
#include "tests/common/consultationtest.h"
#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/parcourstest.h"
#include "tests/common/serveursmtptest.h"

#include "results/creerpdf.h"
#include "results/ecranemail.h"
#include "results/email.h"
#include "results/enregistrement.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "ui/mybutton.h"
#include "ui/popup.h"
#include "ui/progresswidget.h"
#include "results/recosoin.h"
#include "app/session.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Sends the report through the application's own screens to a local SMTP server and checks what
// the server received. init() prepares a consulted client, the running server and an account
// pointing at it. Each test then opens one of the two screens that offer sending and hands its
// button to envoyer(), which walks the e-mail screen to the end and returns the message. The tests
// compare the attachment with report bytes read beforehand, so sending the wrong file is caught.
class TestParcoursEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void depuisLePlanDeSoin();
    void depuisLeBilanDuDossierClient();

private:
    // Touches w through its window; false (with the reason) when w is hidden,
    // disabled, covered or behind another modal window.
    bool toucher(QWidget *w);
    // Touches boutonEmail of ecran, then ENVOYER on the e-mail screen, and accepts the
    // outcome; the message the server received.
    MessageRecu envoyer(QWidget *ecran, QWidget *boutonEmail, const QString &nom);
    void capturer(const QString &nom);

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<ServeurSmtpTest> m_serveur;
    std::unique_ptr<QWidget> m_racine;
    // Handed over by address in initTestCase(), so it is a member that lasts for the whole run
    // rather than a local.
    ClavierMuet m_clavier;
    QString m_echec;
    int m_id = -1;
};

void TestParcoursEmail::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
    // A failure or a skip in initTestCase() stops the whole run, so no walk starts on a screen of
    // another size.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
    // The server is on the loopback, but this check wants another interface as well, so a machine
    // without one skips the tests.
    if (!Email::reseauDisponible())
        QSKIP("this machine has no network interface besides the loopback");
}

void TestParcoursEmail::init()
{
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_id = clientConsulte();
    QVERIFY(m_id > 0);
    // The title and the address complete the loaded client: they are what the greeting "Chère Mme
    // Alice Martin," and the recipient field are checked against.
    setCivilite(QStringLiteral("Mme"));
    setEmail(QStringLiteral("alice@exemple.test"));
    // The server's certificates live in the environment's folder, so the environment has to exist
    // first and go last.
    m_serveur.reset(new ServeurSmtpTest(m_env->chemin("certificats")));
    QVERIFY2(m_serveur->demarrer("starttls-auth"), qPrintable(m_serveur->erreur()));
    // Takes the running server, so it follows demarrer(). The address given last is the second
    // recipient expected in depuisLePlanDeSoin().
    configurerCompteSmtp(*m_serveur, 2, true, QStringLiteral("archives@centre.test"));
    m_racine.reset(nouvelleRacine());
    m_echec.clear();
}

void TestParcoursEmail::cleanup()
{
    // The screens go before the server, so none of them is left talking to a server that has
    // stopped.
    m_racine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_serveur.reset();
    m_env.reset();
}

bool TestParcoursEmail::toucher(QWidget *w)
{
    // A disabled widget would swallow the touch without a trace, so it is refused here with a
    // reason.
    if (!w || !w->isVisible() || !w->isEnabled()) {
        m_echec = w ? w->objectName() + QStringLiteral(" is hidden or disabled")
                    : QStringLiteral("no widget to touch");
        return false;
    }
    QWidget *fenetre = w->window();
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != fenetre) {
        m_echec = w->objectName() + QStringLiteral(" is behind ") + modal->metaObject()->className();
        return false;
    }
    // a radio button is touched on its indicator
    const QPoint local = qobject_cast<QRadioButton *>(w) ? QPoint(qMin(20, w->width() / 2), w->height() / 2)
                                                         : w->rect().center();
    // For a radio button the point is at most 20 pixels from the left: a width of 300 gives 20, a
    // width of 30 gives 15.
    const QPoint point = w->mapTo(fenetre, local);
    QWidget *dessous = fenetre->childAt(point);
    if (dessous != w && !w->isAncestorOf(dessous)) {
        m_echec = w->objectName() + QStringLiteral(" is covered by ")
            + (dessous ? dessous->objectName() : QString());
        return false;
    }
    ::toucher(fenetre, point);
    return true;
}

void TestParcoursEmail::capturer(const QString &nom)
{
    const QString dossier = qEnvironmentVariable("VLM_CAPTURES");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    // Lets pending paints reach the screen; otherwise the picture could show the state before the
    // last touch.
    QCoreApplication::processEvents();
    // Window 0 stands for the whole screen, so dialogs lying over the main window are in the
    // picture.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dossier).filePath(nom + ".png"));
}

MessageRecu TestParcoursEmail::envoyer(QWidget *ecran, QWidget *boutonEmail, const QString &nom)
{
    // The server keeps what it has received, so the new message is recognised by the count growing
    // by exactly one.
    const int avant = m_serveur->messages().size();
    if (!toucher(boutonEmail))
        return {};
    auto *email = ecran->findChild<EcranEmail *>(QString(), Qt::FindDirectChildrenOnly);
    if (!email || !QTest::qWaitForWindowExposed(email)) {
        m_echec = QStringLiteral("the e-mail screen did not open");
        return {};
    }
    capturer(nom + "-ecran");
    // Checked before sending, so a badly addressed message never leaves.
    if (email->findChild<QLineEdit *>("email_client")->text() != QLatin1String("alice@exemple.test")
        || !email->findChild<QTextEdit *>("message")->toPlainText().startsWith("Chère Mme Alice Martin,")) {
        m_echec = QStringLiteral("the e-mail screen is not addressed to the client");
        return {};
    }
    if (!toucher(email->findChild<QPushButton *>("envoyer")))
        return {};
    // Looked for at once, without waiting: the wait screen has to be up as soon as the send
    // starts.
    auto *attente = email->findChild<ProgressWidget *>();
    if (!attente || !attente->isVisible()) {
        m_echec = QStringLiteral("no wait screen during the send");
        return {};
    }
    PopUp *issue = nullptr;
    // The wait runs the event loop in which the send goes on, for up to 30 seconds, and keeps the
    // outcome window in issue.
    QTest::qWaitFor([&] {
        issue = email->findChild<PopUp *>();
        return issue && issue->isVisible();
    }, 30000);
    if (!issue) {
        m_echec = QStringLiteral("no outcome");
        return {};
    }
    capturer(nom + "-issue");
    if (texteMessage(issue) != QStringLiteral("Email envoyé avec succès !")) {
        // The window's own text becomes the reason, so a failed send is reported in the words the
        // advisor would read.
        m_echec = texteMessage(issue);
        return {};
    }
    // OK destroys the e-mail screen, so its end is watched through a QPointer; email is not used
    // after the touch.
    QPointer<EcranEmail> garde(email);
    if (!toucher(boutonTactile(issue, "OK")))
        return {};
    // OK closes the e-mail screen; the opener stays
    if (!QTest::qWaitFor([&] { return garde.isNull(); }, 5000) || !ecran->isVisible()) {
        m_echec = QStringLiteral("the e-mail screen did not close over its opener");
        return {};
    }
    const QList<MessageRecu> recus = m_serveur->messages();
    // Starting from 0 messages, a send that never arrived leaves 0 and a double send gives 2; both
    // are refused.
    if (recus.size() != avant + 1) {
        m_echec = QStringLiteral("%1 messages on the server").arg(recus.size());
        return {};
    }
    return recus.last();
}

void TestParcoursEmail::depuisLePlanDeSoin()
{
    // The three setters have the same signature, so they can be called in turn through one
    // function pointer. With the plan empty the screen opens unsaved and its e-mail button is off.
    for (auto vider : { setAxeSoin, setDureeSoin, setForfaitSoin })
        vider(QString());
    auto *soin = new RecoSoin(m_racine.get());
    soin->setModal(true);
    soin->show();
    QVERIFY(QTest::qWaitForWindowExposed(soin));
    QVERIFY(!soin->findChild<QPushButton *>("email")->isEnabled());

    // the advisor chooses the plan and saves it: the screen comes back saved
    for (const char *choix : { "stimulant", "long_2", "forfait_1" })
        EXIGER(toucher(soin->findChild<QRadioButton *>(choix)));
    EXIGER(toucher(boutonTactile(soin, QStringLiteral("ENREG."))));
    QPointer<RecoSoin> ancien(soin);
    QVERIFY(QTest::qWaitFor([&] { return ancien.isNull(); }, 10000));
    // soin now means the screen that replaced the first one, whose object no longer exists.
    soin = m_racine->findChild<RecoSoin *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(soin && QTest::qWaitForWindowExposed(soin));
    QCOMPARE(getForfaitSoin(), QStringLiteral("12"));
    const QByteArray rapport = lireFichier(CreerPdf::cheminRapport());
    // Also guards the comparison at the end: if the read had failed, two empty contents could pass
    // for equal.
    QVERIFY(rapport.startsWith("%PDF"));
    capturer("soin-enregistre");

    const MessageRecu m = envoyer(soin, soin->findChild<QPushButton *>("email"), "soin");
    // envoyer() returns an empty message on failure, with the reason in m_echec.
    EXIGER(!m.brut.isEmpty());
    // The care plan screen marks its reports with source 3; bilan 1 of the client file uses 1.
    QCOMPARE(getSourceEmail(), 3);
    QCOMPARE(m.mailFrom, QStringLiteral("noreply@centre.test"));
    QCOMPARE(m.rcptTos, QStringList({ "alice@exemple.test", "archives@centre.test" }));
    // The archive address is among the envelope's recipients but in no Bcc header, so the client
    // cannot see the copy.
    QVERIFY(!m.nomsEntetes.contains("Bcc", Qt::CaseInsensitive));
    QVERIFY(m.tls);
    QCOMPARE(m.login, ServeurSmtpTest::LOGIN);
    QCOMPARE(m.entetes.value("Subject").toString(), QStringLiteral("Votre diagnostic capillaire"));
    QVERIFY(m.corps.startsWith("Chère Mme Alice Martin,\n\nNous avons le plaisir"));
    QCOMPARE(m.pieces.size(), 1);
    QCOMPARE(m.pieces.first().nom, QStringLiteral("Dermalys.pdf"));
    QCOMPARE(m.pieces.first().contenu, rapport);
}

void TestParcoursEmail::depuisLeBilanDuDossierClient()
{
    // Saves through the function itself instead of the screen, since this test is about sending
    // from the client file. The bilan gets its own report in r.dossier.
    const ResultatEnregistrement r = enregistrerConsultation(
        { "Apaisant", "Soin court", "8", "00-00-0000", "--h--" }, QDateTime::currentDateTime(),
        CreerPdf::creerDiagnostic);
    QVERIFY(r.enregistre());
    const QByteArray rapportBilan = lireFichier(r.dossier + "/Diagnostic_capillaire.pdf");
    QVERIFY(rapportBilan.startsWith("%PDF"));
    // the running consultation's report differs from the bilan's from now on
    QVERIFY(ecrireFichier(CreerPdf::cheminRapport(), "%PDF autre"));

    auto *fiche = new FicheClient(m_racine.get());
    fiche->setModal(true);
    fiche->show();
    QVERIFY(QTest::qWaitForWindowExposed(fiche));
    auto *envoi = fiche->findChild<QPushButton *>("bilan_1_send");
    QVERIFY(envoi);
    // A button scrolled out of the view is not what childAt() finds at its position, so toucher()
    // would call it covered.
    if (auto *defilement = fiche->findChild<QScrollArea *>())
        defilement->ensureWidgetVisible(envoi);

    const MessageRecu m = envoyer(fiche, envoi, "bilan1");
    EXIGER(!m.brut.isEmpty());
    QCOMPARE(getSourceEmail(), 1);
    QCOMPARE(m.rcptTos.first(), QStringLiteral("alice@exemple.test"));
    QCOMPARE(m.pieces.size(), 1);
    QCOMPARE(m.pieces.first().nom, QStringLiteral("Dermalys.pdf"));
    QCOMPARE(m.pieces.first().contenu, rapportBilan);
}

PARCOURS_MAIN(TestParcoursEmail)

#include "tst_parcours_email.moc"
