// The start-up message of a client database that cannot be opened, as the
// user meets it on a real screen: over the splash, then over the home screen
// once that opens, and put away by its OK button.
// VLM_TEST_XVFB: the stacking of real windows and the modal blocking of input.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "ui/accueil.h"
#include "ui/accueilclient.h"
#include "app/basededonnees.h"
#include "ui/mybutton.h"
#include "ui/popup.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

const QString MESSAGE =
    QStringLiteral("Un problème est survenu lors de l'initialisation de la base de données");

// The colour the X server shows at p: what really lies on top there.
QColor couleurEcran(QPoint p)
{
    const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return ecran.pixelColor(p);
}

} // namespace

class TestAvisDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void baseCorrompueSignaleeAuDessus()
    {
        EnvironnementTest env;
        QVERIFY(ecrireFichier(env.chemin("Dermalys_DB.db"),
                              QByteArray("pas une base\n").repeated(100)));
        QVERIFY(!initDatabase());

        // as at start-up: the message comes before the event loop runs, so
        // before the splash's own timer can open the home screen
        std::unique_ptr<Accueil> accueil(new Accueil());
        accueil->show();
        accueil->signalerAuDemarrage(MESSAGE);
        accueil->signalerAuDemarrage(MESSAGE); // a second call adds nothing
        QVERIFY(QTest::qWaitForWindowExposed(accueil.get()));

        const auto avis = accueil->findChildren<PopUp *>();
        QCOMPARE(avis.size(), 1);
        QPointer<PopUp> popUp(avis.first());
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        QCOMPARE(texteMessage(popUp), MESSAGE);
        QVERIFY(popUp->isModal());
        QCOMPARE(popUp->findChildren<myButton *>().size(), 1);

        // its panel, not the splash, is what the screen shows at its centre
        const QPoint centre = popUp->geometry().center();
        const QColor panneau(198, 208, 235);
        QTRY_COMPARE(couleurEcran(centre + QPoint(0, 110)), panneau);

        // the splash's own timer opens the home screen: the message stays above it
        QTRY_VERIFY_WITH_TIMEOUT(accueil->findChild<AccueilClient *>(), 15000);
        const auto accueils = accueil->findChildren<AccueilClient *>();
        QCOMPARE(accueils.size(), 1);
        auto *accueilClient = accueils.first();
        QVERIFY(QTest::qWaitForWindowExposed(accueilClient));
        QVERIFY(popUp);
        QVERIFY(QTest::qWaitForWindowExposed(popUp));
        QCOMPARE(popUp->parentWidget(), accueilClient);
        QTRY_COMPARE(couleurEcran(popUp->geometry().center() + QPoint(0, 110)), panneau);

        // the OK press reaches it through the window system, past the modal home screen
        myButton *ok = boutonTactile(popUp, QStringLiteral("OK"));
        QVERIFY(ok);
        toucher(popUp, ok->geometry().center());
        QTRY_VERIFY(popUp.isNull());
        QVERIFY(accueilClient->isVisible());
    }
};

QTEST_MAIN(TestAvisDemarrage)
#include "tst_avisdemarrage.moc"
