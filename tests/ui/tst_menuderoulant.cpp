// The side menu as the advisor meets it: opened from a screen, entries
// touched, the confirmation answered with its touch buttons.
// VLM_TEST_XVFB: the strip and the question are placed on a real 1280x800 screen.

#include "tests/common/environnementtest.h"
#include "tests/common/claviertest.h"
#include "tests/common/fenetrestest.h"

#include "catalogue/accueilcatalogue.h"
#include "ui/accueilclient.h"
#include "platform/clavier.h"
#include "ui/codemanager.h"
#include "ui/customlineedit.h"
#include "ui/fichecentre.h"
#include "clients/liste.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "clients/nouveauclient.h"
#include "ui/popupquitter.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Expected wording of the confirmation. Every entry that leads to another screen uses this one;
// only the quit entry uses the next.
const QString PERTE = QStringLiteral("Attention vous risquez de perdre toutes vos données si vous "
                                     "êtes en plein examen, voulez-vous continuer ?");
const QString FERMETURE =
    QStringLiteral("Attention vous risquez de fermer l'application, voulez-vous continuer ?");

} // namespace

// Every test starts from an open client home screen made by init(), opens the strip with
// ouvrirMenu(), then usually picks an entry with toucherEntree() and answers the question. The
// nesting is screen, menu, question, each the child of the one before, so closing the screen takes
// the other two with it.
class TestMenuDeroulant : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void placeDuMenu();
    void entrees_data();
    void entrees();
    void replier();
    void nonGardeLeMenu_data();
    void nonGardeLeMenu();
    void ouiRemplaceLEcran_data();
    void ouiRemplaceLEcran();
    void ouiParametres();
    void ouiQuitter();

private:
    // Both helpers return null when the window is missing or never appears, so callers must check
    // the result before going on. toucherEntree() relies on the menu that ouvrirMenu() has stored.
    MenuDeroulant *ouvrirMenu();
    PopUpQuitter *toucherEntree(const char *entree);

    std::unique_ptr<EnvironnementTest> m_env;
    // Registered by address for the whole run, so cleanupTestCase() withdraws it before this
    // member is destroyed.
    ClavierMuet m_clavier;
    // Owned by the test and deleted in cleanup(); the screens are its children.
    QWidget *m_racine = nullptr;
    // Guarded pointers, because these windows delete themselves during the tests and becoming null
    // is often the very thing checked.
    QPointer<AccueilClient> m_ecran;
    QPointer<MenuDeroulant> m_menu;
};

void TestMenuDeroulant::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
}

void TestMenuDeroulant::cleanupTestCase()
{
    definirClavier(nullptr);
}

void TestMenuDeroulant::init()
{
    // Created before the database is opened and the screens are built, since they work inside this
    // environment.
    m_env = std::make_unique<EnvironnementTest>();
    // the client screens read the client database as they open
    QVERIFY(EnvironnementTest::ouvrirBase());
    // The menu choice and the current action outlive a test, so they are reset here; replier()
    // relies on the choice starting at 0.
    setChoixMenu(0);
    setActionEnCours(QString());
    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
    m_ecran = new AccueilClient(m_racine);
    afficherEcran(m_ecran);
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran));
}

void TestMenuDeroulant::cleanup()
{
    // The windows go before the environment, so no screen outlives the database it reads. A screen
    // opened during the test is removed too, as a child of the root.
    delete m_racine;
    m_racine = nullptr;
    m_env.reset();
}

MenuDeroulant *TestMenuDeroulant::ouvrirMenu()
{
    // the way every screen opens it: its menu button
    QTest::mouseClick(m_ecran->findChild<QPushButton *>(QStringLiteral("menu")), Qt::LeftButton);
    // Searched right after the click, without waiting, so the menu must be created while the click
    // is handled.
    m_menu = m_ecran->findChild<MenuDeroulant *>();
    if (!m_menu || !QTest::qWaitForWindowExposed(m_menu))
        return nullptr;
    return m_menu;
}

PopUpQuitter *TestMenuDeroulant::toucherEntree(const char *entree)
{
    QTest::mouseClick(m_menu->findChild<QPushButton *>(QLatin1String(entree)), Qt::LeftButton);
    // The question is a child of the menu and not of the screen, which is why it disappears with
    // the menu.
    auto *question = m_menu->findChild<PopUpQuitter *>();
    if (!question || !QTest::qWaitForWindowExposed(question))
        return nullptr;
    return question;
}

void TestMenuDeroulant::placeDuMenu()
{
    QVERIFY(ouvrirMenu());
    QCOMPARE(m_ecran->geometry(), QRect(0, 0, 1280, 800));
    QCOMPARE(m_menu->parentWidget(), m_ecran.data());
    QVERIFY(m_menu->isModal());
    // A strip 225 wide over the full height of 800, against the left edge.
    QCOMPARE(m_menu->geometry(), QRect(0, 0, 225, 800));
    QVERIFY(m_menu->windowFlags() & Qt::FramelessWindowHint);
    // the screen stays open under the strip
    QVERIFY(attendreOkToclose(m_menu));
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList { "MenuDeroulant" });

    // the question sits in the middle of the screen, not over the strip
    PopUpQuitter *question = toucherEntree("menu_accueil");
    QVERIFY(question);
    // Centred on the 1280 x 800 screen to within a pixel: 357 + 567 = 924 leaves 356 on the right,
    // and 249 + 303 = 552 leaves 248 below.
    QCOMPARE(question->geometry(), QRect(357, 249, 567, 303));
}

// Positions are relative to the menu. All of them fit in the 225 x 800 strip; the quit button, for
// instance, ends at 747 + 51 = 798.
void TestMenuDeroulant::entrees_data()
{
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QRect>("place");

    QTest::newRow("home") << "menu_accueil" << "ACCUEIL CLIENT" << QRect(20, 94, 201, 51);
    QTest::newRow("new client") << "menu_new_client" << "NOUVEAU CLIENT" << QRect(20, 152, 201, 51);
    QTest::newRow("client list") << "menu_liste" << "LISTE CLIENTS" << QRect(20, 210, 201, 51);
    QTest::newRow("catalogue") << "menu_catalogue" << "CATALOGUE" << QRect(20, 264, 201, 51);
    QTest::newRow("settings") << "menu_parametre" << "PARAMÈTRES" << QRect(20, 322, 201, 51);
    QTest::newRow("quit") << "menu_quitter" << "QUITTER" << QRect(0, 747, 221, 51);
    // The fold button has no text, so it can be found only by its object name.
    QTest::newRow("fold") << "menu_reduire" << "" << QRect(10, 10, 61, 41);
}

void TestMenuDeroulant::entrees()
{
    QFETCH(QString, entree);
    QFETCH(QString, texte);
    QFETCH(QRect, place);
    QVERIFY(ouvrirMenu());
    auto *bouton = m_menu->findChild<QPushButton *>(entree);
    QVERIFY(bouton);
    QCOMPARE(bouton->text(), texte);
    QCOMPARE(bouton->geometry(), place);
    QVERIFY(bouton->isVisible());
    // nothing covers it: a touch in its middle reaches it
    QCOMPARE(m_menu->childAt(place.center()), bouton);
}

void TestMenuDeroulant::replier()
{
    QVERIFY(ouvrirMenu());
    QTest::mouseClick(m_menu->findChild<QPushButton *>(QStringLiteral("menu_reduire")),
                      Qt::LeftButton);
    // Deletion happens later, from the event loop, so the check is repeated while events are
    // processed.
    QTRY_VERIFY(m_menu.isNull());
    // Pending deletions are carried out first, so that a window already closed is not counted
    // among the open ones.
    viderSuppressionsDifferees();
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
    // Folding is not a choice: the value set by init() is untouched.
    QCOMPARE(getChoixMenu(), 0);
}

// The number is the one each entry stores. It does not follow the position on screen: quit is 5
// and settings 6, though settings sits above quit.
void TestMenuDeroulant::nonGardeLeMenu_data()
{
    QTest::addColumn<QString>("entree");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QString>("question");

    QTest::newRow("home") << "menu_accueil" << 1 << PERTE;
    QTest::newRow("new client") << "menu_new_client" << 2 << PERTE;
    QTest::newRow("client list") << "menu_liste" << 3 << PERTE;
    QTest::newRow("catalogue") << "menu_catalogue" << 4 << PERTE;
    QTest::newRow("quit") << "menu_quitter" << 5 << FERMETURE;
    QTest::newRow("settings") << "menu_parametre" << 6 << PERTE;
}

void TestMenuDeroulant::nonGardeLeMenu()
{
    QFETCH(QString, entree);
    QFETCH(int, choix);
    QFETCH(QString, question);

    QVERIFY(ouvrirMenu());
    // The temporary byte array lives until the end of this statement, long enough for the call
    // that uses its characters.
    QPointer<PopUpQuitter> confirmation(toucherEntree(entree.toLatin1().constData()));
    QVERIFY(confirmation);
    // The choice is stored as soon as the entry is touched, before any answer is given.
    QCOMPARE(getChoixMenu(), choix);
    QVERIFY(confirmation->isModal());
    QCOMPARE(confirmation->findChild<QTextEdit *>(QStringLiteral("message"))->toPlainText(),
             question);
    // the menu stays open under the question
    QVERIFY(attendreOkToclose(confirmation));
    QVERIFY(m_menu && m_menu->isVisible());

    // Refusing closes the question alone; the menu and the screen must both survive it.
    QTest::mouseClick(boutonTactile(confirmation, QStringLiteral("NON")), Qt::LeftButton);
    QTRY_VERIFY(confirmation.isNull());
    viderSuppressionsDifferees();
    QVERIFY(m_menu && m_menu->isVisible());
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });

    // one press of the fold button then closes it
    QTest::mouseClick(m_menu->findChild<QPushButton *>(QStringLiteral("menu_reduire")),
                      Qt::LeftButton);
    QTRY_VERIFY(m_menu.isNull());
}

void TestMenuDeroulant::ouiRemplaceLEcran_data()
{
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("ecran");

    // The current screen is already of this class, yet it must be replaced by a new one, not kept.
    QTest::newRow("home") << "menu_accueil" << "AccueilClient";
    QTest::newRow("new client") << "menu_new_client" << "NouveauClient";
    QTest::newRow("client list") << "menu_liste" << "Liste";
    QTest::newRow("catalogue") << "menu_catalogue" << "AccueilCatalogue";
}

void TestMenuDeroulant::ouiRemplaceLEcran()
{
    QFETCH(QString, entree);
    QFETCH(QString, ecran);

    QVERIFY(ouvrirMenu());
    QPointer<PopUpQuitter> confirmation(toucherEntree(entree.toLatin1().constData()));
    QVERIFY(confirmation);
    // Follows the original screen, so that in the "home" row it is not confused with its
    // replacement of the same class.
    QPointer<AccueilClient> ancien(m_ecran);
    QTest::mouseClick(boutonTactile(confirmation, QStringLiteral("OUI")), Qt::LeftButton);

    // the screen under the menu goes, with the menu and the question
    QTRY_VERIFY_WITH_TIMEOUT(ancien.isNull(), 3000);
    // No further waiting is needed: the menu and the question are destroyed together with the
    // screen that holds them.
    QVERIFY(m_menu.isNull());
    QVERIFY(confirmation.isNull());
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { ecran });
    // Children are kept in order of creation, so the last direct dialog is the newest screen.
    auto *nouveau = m_racine->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly).last();
    QVERIFY(nouveau->isModal());
    QVERIFY(attendreOkToclose(qobject_cast<mafenetre *>(nouveau)));
    // Compared again once the new screen has finished its delay, to make sure that it does not
    // close itself.
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { ecran });
}

void TestMenuDeroulant::ouiParametres()
{
    // The expected code is stored before the code window opens, as the test later types the same
    // value.
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    reglages.setValue(QStringLiteral("CodeManager/code"), QStringLiteral("Cle-9"));
    // Writes the value out at once, so that it can be read through another settings object.
    reglages.sync();

    QVERIFY(ouvrirMenu());
    QPointer<PopUpQuitter> confirmation(toucherEntree("menu_parametre"));
    QVERIFY(confirmation);
    QTest::mouseClick(boutonTactile(confirmation, QStringLiteral("OUI")), Qt::LeftButton);
    // The action is noted before the code is asked for, which tells what a correct code should
    // lead to.
    QCOMPARE(getActionEnCours(), QStringLiteral("parametres"));

    // the access code goes over the screen, which stays; menu and question go
    QPointer<CodeManager> code(m_ecran->findChild<CodeManager *>());
    QVERIFY(code);
    QVERIFY(QTest::qWaitForWindowExposed(code));
    QTRY_VERIFY_WITH_TIMEOUT(m_menu.isNull() && confirmation.isNull(), 3000);
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList { "CodeManager" });

    // the right code leads to the settings screen, which takes the screen's place
    auto *champ = code->findChild<CustomLineEdit *>(QStringLiteral("text_code"));
    QTest::keyClicks(champ, QStringLiteral("Cle-9"));
    QTest::mouseClick(boutonTactile(code, QStringLiteral("VALIDER")), Qt::LeftButton);
    // The code window goes first, then the home screen, leaving only the settings screen under the
    // root.
    QTRY_VERIFY_WITH_TIMEOUT(code.isNull(), 3000);
    QTRY_VERIFY(m_ecran.isNull());
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
}

// Last: it runs the application's event loop to see it end.
void TestMenuDeroulant::ouiQuitter()
{
    QVERIFY(ouvrirMenu());
    QPointer<PopUpQuitter> confirmation(toucherEntree("menu_quitter"));
    QVERIFY(confirmation);
    // Counted while the question is open, so that any window added on the way out shows up as a
    // difference.
    const int fenetresAvant = QApplication::topLevelWidgets().size();

    // The click is queued so that it happens once the event loop is running; asking an application
    // to quit before its loop starts has no effect. The question is the context object, so the
    // call is dropped if it is gone by then.
    QTimer::singleShot(0, confirmation, [confirmation] {
        QTest::mouseClick(boutonTactile(confirmation, QStringLiteral("OUI")), Qt::LeftButton);
    });
    // The result 0 means that the loop ended normally after the answer.
    QCOMPARE(executerApplication(5000), 0);

    // no window was opened on the way out
    QCOMPARE(QApplication::topLevelWidgets().size(), fenetresAvant);
    // Quitting ends the loop but does not close the home screen, which is left for cleanup() to
    // delete.
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
}

QTEST_MAIN(TestMenuDeroulant)
#include "tst_menuderoulant.moc"
