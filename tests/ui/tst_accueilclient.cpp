// The home screen as the advisor meets it: the two flags, the two big
// buttons and the menu button, pressed with the mouse; the real compiled-in
// translation and the log file.

#include "tests/common/environnementtest.h"
#include "tests/common/claviertest.h"
#include "tests/common/fenetrestest.h"

#include "ui/accueilclient.h"
#include "platform/clavier.h"
#include "ui/codemanager.h"
#include "ui/fichecentre.h"
#include "clients/liste.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "clients/nouveauclient.h"
#include "app/sauvegarde.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Finds both caption labels by object name and returns their texts in a fixed order, new client
// then client list, so the result compares directly with FRANCAIS or ANGLAIS. The lookups are
// dereferenced at once, so the screen must be alive and own both labels.
QStringList legendes(AccueilClient *ecran)
{
    return { ecran->findChild<QLabel *>(QStringLiteral("txt_nouveau_client"))->text(),
             ecran->findChild<QLabel *>(QStringLiteral("txt_liste_client"))->text() };
}

const QStringList FRANCAIS { "NOUVEAU CLIENT", "LISTE CLIENT" };
const QStringList ANGLAIS { "NEW GUEST", "GUEST LIST" };

} // namespace

// The language, the translator, the message handler and the keyboard are process-wide. Init
// therefore builds a fresh environment, root window and home screen before each test, and cleanup
// puts the language, translator and handler back so that one test's flag presses do not leak into
// the next.
class TestAccueilClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void aspect();
    void anglaisPuisFrancais();
    void anglaisDeuxFois();
    void anglaisSurUnNouvelAccueil();
    void journalDuDrapeauFrancais_data();
    void journalDuDrapeauFrancais();
    void traductionIntrouvable();
    void textesDesAutresFenetres_data();
    void textesDesAutresFenetres();
    void boutonsOuvrentLesEcrans_data();
    void boutonsOuvrentLesEcrans();
    void menuSOuvreEtSeReplie();

private:
    AccueilClient *nouvelAccueil();
    void appuyer(const char *bouton);

    std::unique_ptr<EnvironnementTest> m_env;
    ClavierMuet m_clavier;
    // Parent of the home screens. Deleting it in cleanup also deletes whatever screens are still
    // open under it.
    QWidget *m_racine = nullptr;
    // A QPointer because the home screen deletes itself on close: it turns null by itself, and
    // tests rely on that to see that the screen is gone.
    QPointer<AccueilClient> m_ecran;
};

void TestAccueilClient::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
}

void TestAccueilClient::cleanupTestCase()
{
    // Unregisters the keyboard while m_clavier still exists, since what was registered is the
    // address of a member of this object.
    definirClavier(nullptr);
}

void TestAccueilClient::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // the client screens read the client database as they open
    QVERIFY(EnvironnementTest::ouvrirBase());
    // Fails here if an earlier test left the language switched, before any caption is compared.
    QCOMPARE(langue, 0);
    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
    // Installed before the home screen is built, because aspect() expects a message logged while
    // the screen comes up.
    qInstallMessageHandler(messageHandler);
    // A screen that never gets exposed returns null and fails init, so the test body does not run
    // without a window.
    QVERIFY(nouvelAccueil());
}

void TestAccueilClient::cleanup()
{
    // The windows go first, while the translator, the log handler and the environment they may
    // still use are in place.
    delete m_racine;
    m_racine = nullptr;
    qInstallMessageHandler(nullptr);
    // back to the state of a program start
    if (QTranslator *t = getTraducteur()) {
        // The translator is taken out of the application before it is deleted, and the shared
        // pointer is then cleared, so the next test neither translates through it nor finds a
        // dangling pointer.
        QCoreApplication::removeTranslator(t);
        delete t;
        setTraducteur(nullptr);
    }
    setLangue(0);
    m_env.reset();
}

// Puts a new home screen under the root and makes it the one that appuyer() and the tests act on.
// A previous screen is not deleted here: it must already be gone, or the caller has to delete it.
AccueilClient *TestAccueilClient::nouvelAccueil()
{
    m_ecran = new AccueilClient(m_racine);
    afficherEcran(m_ecran);
    return QTest::qWaitForWindowExposed(m_ecran) ? m_ecran.data() : nullptr;
}

// Clicks a button of the current home screen, found by its object name. QVERIFY2 leaves this
// helper alone: a missing or hidden button marks the test as failed, but the calling test carries
// on with its next line.
void TestAccueilClient::appuyer(const char *bouton)
{
    auto *b = m_ecran->findChild<QPushButton *>(QLatin1String(bouton));
    QVERIFY2(b && b->isVisible(), bouton);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TestAccueilClient::aspect()
{
    QVERIFY(m_ecran->isFullScreen());
    QVERIFY(m_ecran->testAttribute(Qt::WA_DeleteOnClose));
    // The captions are polled rather than read once, here and in the tests below, because a
    // caption may be refreshed by an event handled after the click or the show.
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
    const QPushButton *en = m_ecran->findChild<QPushButton *>(QStringLiteral("drapeau_en"));
    const QPushButton *fr = m_ecran->findChild<QPushButton *>(QStringLiteral("drapeau_fr"));
    QVERIFY(!en->icon().isNull() && !fr->icon().isNull());
    // The two 80-pixel flags sit side by side: French covers x 10 to 89, English starts at 100,
    // which leaves a gap of 10 pixels.
    QCOMPARE(en->geometry(), QRect(100, 710, 80, 80));
    QCOMPARE(fr->geometry(), QRect(10, 710, 80, 80));
    QVERIFY(!m_ecran->findChild<QLabel *>(QStringLiteral("fond_ecran"))->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(m_env->messagesJournal().contains(QStringLiteral("Warning: creer translator")));
}

void TestAccueilClient::anglaisPuisFrancais()
{
    appuyer("drapeau_en");
    QTRY_COMPARE(legendes(m_ecran), ANGLAIS);
    QVERIFY(estAnglais());
    QVERIFY(getTraducteur());
    // windows built from now on are English too
    QCOMPARE(QCoreApplication::translate("MenuDeroulant", "ACCUEIL CLIENT"),
             QStringLiteral("WELCOME"));

    appuyer("drapeau_fr");
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
    QCOMPARE(langue, 0);
    QVERIFY(!estAnglais());
    // With no translator installed, translate() hands back its source text, so getting the French
    // string shows that the English translator was really removed.
    QCOMPARE(QCoreApplication::translate("MenuDeroulant", "ACCUEIL CLIENT"),
             QStringLiteral("ACCUEIL CLIENT"));

    // and English again on the same screen
    appuyer("drapeau_en");
    QTRY_COMPARE(legendes(m_ecran), ANGLAIS);
    QVERIFY(estAnglais());
}

void TestAccueilClient::anglaisDeuxFois()
{
    appuyer("drapeau_en");
    // Kept to compare addresses: the second press must leave the same translator in place, not
    // create another one.
    QTranslator *premier = getTraducteur();
    appuyer("drapeau_en");
    QCOMPARE(getTraducteur(), premier);
    QTRY_COMPARE(legendes(m_ecran), ANGLAIS);
    // Counts whole log entries equal to this text. One entry after two presses shows that the
    // second press did not go through that step again.
    QCOMPARE(m_env->messagesJournal().count(QStringLiteral("Warning: 3")), 1);

    // a single French press is enough: one translator was installed
    appuyer("drapeau_fr");
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
    // Had the second press installed another translator, this lookup would still give English
    // after one removal.
    QCOMPARE(QCoreApplication::translate("AccueilClient", "NOUVEAU CLIENT"),
             QStringLiteral("NOUVEAU CLIENT"));
}

void TestAccueilClient::anglaisSurUnNouvelAccueil()
{
    appuyer("drapeau_en");
    // leave the home screen for the client list
    QPointer<AccueilClient> premier(m_ecran);
    appuyer("liste_client");
    // Waits for the deletion of the old screen, not just for it to be hidden. The list opens first
    // and the home screen goes a little later, hence the longer timeout.
    QTRY_VERIFY_WITH_TIMEOUT(premier.isNull(), 3000);

    // a new home screen comes up English; its English flag changes nothing
    QVERIFY(nouvelAccueil());
    // No flag was pressed on this screen, so the English captions show that the language outlives
    // the screen it was chosen on.
    QTRY_COMPARE(legendes(m_ecran), ANGLAIS);
    appuyer("drapeau_en");
    QTRY_COMPARE(legendes(m_ecran), ANGLAIS);
    QVERIFY(estAnglais());

    // its French flag turns the whole interface French
    appuyer("drapeau_fr");
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
    QCOMPARE(langue, 0);
    // Looks in the context of another window, to show that the French flag acts on more than the
    // home screen's own captions.
    QCOMPARE(QCoreApplication::translate("FicheCentre", "ENREG."), QStringLiteral("ENREG."));

    // English once more from yet another home screen
    QPointer<AccueilClient> second(m_ecran);
    // Deleted directly this time, without passing through another screen. This also clears m_ecran
    // before nouvelAccueil() sets it again.
    delete second.data();
    QVERIFY(nouvelAccueil());
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
    appuyer("drapeau_en");
    QTRY_COMPARE(legendes(m_ecran), ANGLAIS);
    QVERIFY(estAnglais());
}

void TestAccueilClient::journalDuDrapeauFrancais_data()
{
    QTest::addColumn<bool>("anglaisAvant");
    QTest::addColumn<QStringList>("lignes");

    // The two rows differ in the order of the last two messages: true then false when already
    // French, false then true when coming from English.
    QTest::newRow("French at start")
        << false << QStringList { "Warning: fr clic", "Warning: true", "Warning: false" };
    QTest::newRow("after English")
        << true << QStringList { "Warning: fr clic", "Warning: false", "Warning: true" };
}

void TestAccueilClient::journalDuDrapeauFrancais()
{
    QFETCH(bool, anglaisAvant);
    QFETCH(QStringList, lignes);

    if (anglaisAvant)
        appuyer("drapeau_en");
    // Remembers the length of the log so that mid() keeps what this press added: with 7 lines
    // before, the comparison starts at the eighth. This counts on one message per log line.
    const int avant = m_env->lignesJournal().size();
    appuyer("drapeau_fr");
    const QStringList journal = m_env->messagesJournal().mid(avant);
    // the language-change event of the screen may come in between
    QStringList sansEvenement = journal;
    sansEvenement.removeAll(QStringLiteral("Warning: event"));
    // Comparing the whole list checks the order and also rejects any extra message.
    QCOMPARE(sansEvenement, lignes);
    QCOMPARE(langue, 0);
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
}

void TestAccueilClient::traductionIntrouvable()
{
    // Unregisters the compiled-in translation so that its resource path no longer exists during
    // this one press.
    Q_CLEANUP_RESOURCE(vlm_lang);
    appuyer("drapeau_en");
    // Restored before the first check, because a failing check returns from the test and would
    // leave the later tests without the English file.
    Q_INIT_RESOURCE(vlm_lang);

    // the interface stays French, and the log says why
    QCOMPARE(langue, 0);
    QVERIFY(!estAnglais());
    // A failed load must not leave a translator behind in the session.
    QCOMPARE(getTraducteur(), nullptr);
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
    const QStringList journal = m_env->messagesJournal();
    QVERIFY2(journal.contains(QStringLiteral("Warning: English translation not installed, "
                                             "file missing: :/lang_files/VelmoraV3_en.qm")),
             qPrintable(journal.join('\n')));

    // once the file is there the same flag works
    appuyer("drapeau_en");
    QTRY_COMPARE(legendes(m_ecran), ANGLAIS);
    QVERIFY(estAnglais());
}

void TestAccueilClient::textesDesAutresFenetres_data()
{
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QString>("francais");
    QTest::addColumn<QString>("anglais");

    QTest::newRow("menu home") << "MenuDeroulant" << "menu_accueil" << "ACCUEIL CLIENT" << "WELCOME";
    QTest::newRow("menu new client")
        << "MenuDeroulant" << "menu_new_client" << "NOUVEAU CLIENT" << "NEW GUEST";
    QTest::newRow("menu list") << "MenuDeroulant" << "menu_liste" << "LISTE CLIENTS" << "CLIENT LIST";
    QTest::newRow("menu catalogue")
        << "MenuDeroulant" << "menu_catalogue" << "CATALOGUE" << "CATALOG";
    QTest::newRow("menu settings")
        << "MenuDeroulant" << "menu_parametre" << "PARAMÈTRES" << "SETTINGS";
    QTest::newRow("menu quit") << "MenuDeroulant" << "menu_quitter" << "QUITTER" << "EXIT";
    QTest::newRow("code prompt") << "CodeManager" << "nom_code"
                                 << "Saisir le code manager s'il vous plait"
                                 << "Please enter the manager code";
    QTest::newRow("code cancel") << "CodeManager" << "annuler" << "ANNULER" << "CANCEL";
    QTest::newRow("code validate") << "CodeManager" << "valider" << "VALIDER" << "VALIDATE";
    QTest::newRow("settings save") << "FicheCentre" << "enregistrer" << "ENREG." << "SAVE";
    QTest::newRow("settings agency") << "FicheCentre" << "nom_centre" << "NOM DU CENTRE" << "AGENCY";
    QTest::newRow("settings address") << "FicheCentre" << "adresse" << "ADRESSE" << "ADDRESS";
    QTest::newRow("settings phone")
        << "FicheCentre" << "telephone" << "TELEPHONE" << "PHONE NUMBER";
    QTest::newRow("settings hours")
        << "FicheCentre" << "horaires" << "HORAIRES" << "ONPENING TIME";
    QTest::newRow("settings device code")
        << "FicheCentre" << "code_appareil" << "CODE APPAREIL" << "DEVICE CODE";
    QTest::newRow("settings manager code")
        << "FicheCentre" << "code_manager" << "CODE MANAGER" << "MANAGER CODE";
    // The last three rows expect the same text twice: where the translation has no entry, the
    // source string shows through.
    QTest::newRow("settings contact, no English")
        << "FicheCentre" << "email" << "EMAIL CONTACT" << "EMAIL CONTACT";
    QTest::newRow("settings host, no English")
        << "FicheCentre" << "smtp_host" << "SMTP HOTE" << "SMTP HOTE";
    QTest::newRow("settings sender, no English")
        << "FicheCentre" << "email_no_reply" << "EMAIL NE PAS REPONDRE" << "EMAIL NE PAS REPONDRE";
}

void TestAccueilClient::textesDesAutresFenetres()
{
    QFETCH(QString, fenetre);
    QFETCH(QString, objet);
    QFETCH(QString, francais);
    QFETCH(QString, anglais);

    // Searches for a plain QObject because the named child may be a label or a button. A missing
    // child gives a text such as "<email not found>", so the comparison fails with the name in its
    // message instead of crashing.
    const auto texteDe = [&](QWidget *w) {
        QObject *o = w->findChild<QObject *>(objet);
        if (auto *l = qobject_cast<QLabel *>(o))
            return l->text();
        if (auto *b = qobject_cast<QPushButton *>(o))
            return b->text();
        return QStringLiteral("<%1 not found>").arg(objet);
    };
    // The return type is spelled out because the branches create different classes. A name that
    // matches neither test builds a FicheCentre, and that one hangs under the root instead of the
    // home screen.
    const auto construire = [&]() -> QWidget * {
        if (fenetre == QLatin1String("MenuDeroulant"))
            return new MenuDeroulant(m_ecran);
        if (fenetre == QLatin1String("CodeManager"))
            return new CodeManager(m_ecran);
        return new FicheCentre(m_racine);
    };

    // Both windows are owned here and also have a Qt parent. They are destroyed when the test
    // returns, before cleanup deletes the root, so each is deleted once and leaves its parent's
    // child list in time.
    std::unique_ptr<QWidget> avant(construire());
    QCOMPARE(texteDe(avant.get()), francais);
    appuyer("drapeau_en");
    // Built after the press: the test is about windows created in English, not about refreshing
    // one that is already open.
    std::unique_ptr<QWidget> apres(construire());
    QCOMPARE(texteDe(apres.get()), anglais);
}

void TestAccueilClient::boutonsOuvrentLesEcrans_data()
{
    QTest::addColumn<QString>("bouton");
    // The class name as fenetresOuvertesTriees() reports it, not an object name.
    QTest::addColumn<QString>("ecran");
    QTest::newRow("new client") << "nouveau_client" << "NouveauClient";
    QTest::newRow("client list") << "liste_client" << "Liste";
}

void TestAccueilClient::boutonsOuvrentLesEcrans()
{
    QFETCH(QString, bouton);
    QFETCH(QString, ecran);

    QPointer<AccueilClient> accueil(m_ecran);
    // The byte array from toLatin1() lives until the end of this statement, so the pointer stays
    // valid for the whole call.
    appuyer(bouton.toLatin1().constData());
    // both on screen for a moment, then the home screen goes
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList({ "AccueilClient", ecran }));
    QTRY_VERIFY_WITH_TIMEOUT(accueil.isNull(), 3000);
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { ecran });
    // The home screen is gone by now, so the dialog found under the root belongs to the screen
    // that was opened.
    QVERIFY(m_racine->findChild<QDialog *>()->isModal());
}

void TestAccueilClient::menuSOuvreEtSeReplie()
{
    appuyer("menu");
    // Held through a QPointer because collapsing the menu deletes it, which the wait further down
    // observes.
    QPointer<MenuDeroulant> menu(m_ecran->findChild<MenuDeroulant *>());
    QVERIFY(menu);
    QVERIFY(menu->isVisible() && menu->isModal());
    QVERIFY(attendreOkToclose(menu));
    QVERIFY(m_ecran && m_ecran->isVisible());

    QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("menu_reduire")),
                      Qt::LeftButton);
    QTRY_VERIFY(menu.isNull());
    // Collapsing must take away the menu alone; its parent, the home screen, has to stay open and
    // visible.
    QVERIFY(m_ecran && m_ecran->isVisible());
    QTRY_COMPARE(legendes(m_ecran), FRANCAIS);
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
}

// Generates main(). The .moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp and not in a header.
QTEST_MAIN(TestAccueilClient)
#include "tst_accueilclient.moc"
