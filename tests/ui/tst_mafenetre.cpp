/*
 * Checks the life of the full-screen windows: what they log, when they announce that they may be
 * closed, and how one replaces another. Each test builds real windows on the test's event loop and
 * follows them with QPointer, which turns null when a window is destroyed. A replaced screen stays
 * until its successor is up and then disappears, whereas an overlay is a child of its screen and
 * leaves it open.
 */
#include "ui/accueil.h"
#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "ui/mafenetre.h"
#include "ui/mybutton.h"
#include "ui/popup.h"
#include "app/sauvegarde.h"
#include "ui/transition.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A bare full screen, built the way every screen builds itself: the
// hand-over shows it.
class Ecran : public mafenetre
{
public:
    explicit Ecran(QWidget *parent = nullptr)
        : mafenetre(parent)
    {
        resize(1280, 800);
        // Closing deletes the object, so an Ecran must be created with new, and a pointer kept
        // past its closing must be a QPointer.
        setAttribute(Qt::WA_DeleteOnClose);
    }
};

} // namespace

class TestMaFenetre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void lignesDeConstructionEtDestruction()
    {
        EnvironnementTest env;
        qInstallMessageHandler(messageHandler);
        auto *seule = new mafenetre();
        QWidget parent;
        auto *enfant = new mafenetre(&parent);
        delete seule;
        delete enfant;
        // The parent line appears only for the window that has one, with the class name of that
        // parent. Both windows are deleted by hand, so the destruction lines are in the journal
        // before it is read.
        QCOMPARE(env.messagesJournal(), (QStringList { "Debug: creation ma fenetre",
                                               "Debug: creation ma fenetre",
                                               "Debug: PARENT PARENT =  QWidget",
                                               "Debug: destruction ma fenetre",
                                               "Debug: destruction ma fenetre" }));
    }

    void okTocloseApresChaqueAffichage()
    {
        EnvironnementTest env;
        mafenetre f;
        QVERIFY(f.windowFlags() & Qt::Window);
        QSignalSpy spy(&f, &mafenetre::OkToclose);
        // Started before show() so that the measured time covers the whole delay, which must last
        // at least 250 ms.
        QElapsedTimer t;
        t.start();
        f.show();
        QVERIFY(spy.wait(2000));
        QVERIFY(t.elapsed() >= 250);
        // Hiding and showing again must restart the delay, so the same window emits a second time.
        f.hide();
        f.show();
        QVERIFY(spy.wait(2000));
        // Exactly one signal per display, with none left over from the first.
        QCOMPARE(spy.count(), 2);
    }

    void passageDeMain()
    {
        EnvironnementTest env;
        Accueil splash;
        auto *a = new Ecran(&splash);
        afficherEcran(a);
        // The first screen finishes its own delay before the journal is cleared; otherwise its
        // lines would mix with those of the hand-over.
        QVERIFY(attendreOkToclose(a));
        QPointer<Ecran> ancien(a);
        // Emptied before the handler is installed, so the journal holds the hand-over alone.
        QFile::remove(env.chemin("velmra_log.txt"));
        qInstallMessageHandler(messageHandler);

        Ecran *b = ouvrirEcran<Ecran>(a);
        // The new screen takes the former one's parent and not the former screen itself, which
        // would destroy it on leaving.
        QCOMPARE(b->parentWidget(), &splash);
        QVERIFY(b->isModal());
        QVERIFY(b->isFullScreen());
        // Both are visible at this moment, so there is no gap between the two screens.
        QVERIFY(a->isVisible() && b->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return ancien.isNull(); }, 3000));
        QVERIFY(b->isVisible());
        // The order matters: the old screen is destroyed after the new one's timer has ended.
        QCOMPARE(env.messagesJournal(), (QStringList { "Debug: creation ma fenetre",
                                               "Debug: PARENT PARENT =  Accueil",
                                               "Debug: fin du timer",
                                               "Debug: destruction ma fenetre" }));
        // going back builds a new screen; the former one stays gone
        QPointer<Ecran> suivant(b);
        Ecran *retour = ouvrirEcran<Ecran>(b);
        QVERIFY(QTest::qWaitFor([&] { return suivant.isNull(); }, 3000));
        QVERIFY(retour != a);
        delete retour;
    }

    void overlayLaisseLEcranOuvert()
    {
        EnvironnementTest env;
        Accueil splash;
        QPointer<Ecran> ecran(new Ecran(&splash));
        afficherEcran(ecran.data());
        // Unlike ouvrirEcran, this makes the current screen the parent of the new window.
        PopUp *popUp = ouvrirOverlay<PopUp>(ecran.data());
        popUp->setMessage("message");
        QPointer<PopUp> garde(popUp);
        QCOMPARE(popUp->parentWidget(), ecran.data());
        // Waiting for this signal gives the screen underneath the time to close, if opening an
        // overlay wrongly triggered that.
        QVERIFY(attendreOkToclose(popUp));
        QVERIFY(!ecran.isNull() && ecran->isVisible());
        QVERIFY(!garde.isNull() && garde->isVisible());
        // the overlay goes with its screen
        delete ecran.data();
        QVERIFY(garde.isNull());
    }

    // The screen shown last blocks the one it replaces, while a pop-up opened
    // over it later still takes input.
    void ecranModalBloqueLesAutres()
    {
        EnvironnementTest env;
        Accueil splash;
        auto *a = new Ecran(&splash);
        auto *boutonA = new QPushButton(QStringLiteral("A"), a);
        boutonA->setGeometry(0, 0, 200, 100);
        afficherEcran(a);
        QVERIFY(QTest::qWaitForWindowExposed(a));
        // through the window, as a touch arrives
        QSignalSpy clicsA(boutonA, &QPushButton::clicked);
        toucher(a, boutonA->geometry().center());
        // A first touch that works proves that the later silence comes from the modal screen and
        // not from a misplaced touch.
        QCOMPARE(clicsA.count(), 1);

        QPointer<Ecran> ancien(a);
        Ecran *b = ouvrirEcran<Ecran>(a);
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QCOMPARE(QApplication::activeModalWidget(), b);
        // The old screen must still exist here, since the next line touches it; its count stays at
        // 1 because the new screen blocks it.
        QVERIFY(!ancien.isNull());
        toucher(a, boutonA->geometry().center());
        QCOMPARE(clicsA.count(), 1);

        PopUp *popUp = montrerPopUp(b, QStringLiteral("message"));
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        // Acceptance shows that the pop-up received the touch although the screen under it is
        // modal.
        QSignalSpy lu(popUp, &QDialog::accepted);
        toucher(popUp, seulBoutonTactile(popUp)->geometry().center());
        QCOMPARE(lu.count(), 1);
        QVERIFY(QTest::qWaitFor([&] { return ancien.isNull(); }, 3000));
        delete b;
    }
};

QTEST_MAIN(TestMaFenetre)
#include "tst_mafenetre.moc"
