// The dimmed overlays on a real X screen without a compositing manager, as in
// a kiosk session: what the user sees around the panel is the covered screen,
// darkened, not black.
// VLM_TEST_XVFB: Xvfb runs no compositor.

#include "tests/common/environnementtest.h"
#include "tests/common/claviertest.h"

#include "clients/ajoutersoin.h"
#include "platform/clavier.h"
#include "ui/codemanager.h"
#include "platform/compositeur.h"
#include "clients/photobilan.h"
#include "app/session.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Ouvreur = std::function<QWidget *(QWidget *)>;

// Three distinct channels, all well above zero: the plain colour, its darkened form and black then
// differ by far more than the tolerance of proche().
const QColor COUVERT(200, 120, 40);

// The covered screen: one colour all over.
class EcranUni : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), COUVERT); }
};

QColor pixelEcran(QPoint p)
{
    // Window 0 stands for the whole screen, so the grab holds what the X server really shows, all
    // windows together, and not what one widget believes it has painted.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(p);
}

// Each channel may be off by up to 4, which absorbs rounding in the blend; alpha is ignored.
bool proche(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4
        && qAbs(a.blue() - b.blue()) <= 4;
}

} // namespace

Q_DECLARE_METATYPE(Ouvreur)

class TestVoile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        preparerProcessusTest();
        // The silent keyboard is put in place before a screen is built, and taken out again in
        // cleanupTestCase() while m_clavier still exists.
        definirClavier(&m_clavier);
    }
    void cleanupTestCase() { definirClavier(nullptr); }

    void voileSansCompositeur_data()
    {
        QTest::addColumn<Ouvreur>("ouvrir");
        // A point in screen pixels, beside the panel but inside the 1280 x 800 covered window.
        QTest::addColumn<QPoint>("horsPanneau");

        QTest::newRow("access code") << Ouvreur([](QWidget *p) -> QWidget * {
            return new CodeManager(p);
        }) << QPoint(100, 100);
        QTest::newRow("photo viewer") << Ouvreur([](QWidget *p) -> QWidget * {
            setPhotoBilan1(0);
            setPhotoBilan2(0);
            setPhotoAvantApres(0);
            return new PhotoBilan(p);
        }) << QPoint(100, 100);
        QTest::newRow("care package") << Ouvreur([](QWidget *p) -> QWidget * {
            return new AjouterSoin(p);
        }) << QPoint(100, 750);
    }

    void voileSansCompositeur()
    {
        QFETCH(Ouvreur, ouvrir);
        QFETCH(QPoint, horsPanneau);

        // Declared before couvert, so the environment is destroyed after the covered window.
        EnvironnementTest env;
        QVERIFY(EnvironnementTest::ouvrirBase());
        QVERIFY(!compositeurActif());

        std::unique_ptr<EcranUni> couvert(new EcranUni);
        couvert->setGeometry(0, 0, 1280, 800);
        couvert->show();
        QVERIFY(QTest::qWaitForWindowExposed(couvert.get()));
        // The plain colour must be on the screen first, otherwise a dark pixel later would prove
        // nothing about the overlay.
        QTRY_VERIFY(proche(pixelEcran(horsPanneau), COUVERT));

        auto *overlay = qobject_cast<QDialog *>(ouvrir(couvert.get()));
        QVERIFY(overlay);
        overlay->setModal(true);
        overlay->show();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        // Without a compositor a translucent window has nothing to be blended with, so the overlay
        // has to darken the covered picture by itself.
        QVERIFY(!overlay->testAttribute(Qt::WA_TranslucentBackground));

        // the covered colour under black at alpha 100 of 255
        const auto sombre = [](int v) { return int(v * (255 - 100) / 255.0 + 0.5); };
        // COUVERT (200, 120, 40) keeps 155/255 of each channel and becomes (122, 73, 24). A black
        // surround would miss red by 122 and an undimmed one by 78.
        const QColor attendu(sombre(COUVERT.red()), sombre(COUVERT.green()), sombre(COUVERT.blue()));
        // Tried repeatedly because the painted overlay reaches the screen some time after the
        // window is exposed.
        QTRY_VERIFY2(proche(pixelEcran(horsPanneau), attendu),
                     qPrintable(pixelEcran(horsPanneau).name() + " instead of " + attendu.name()));
    }

private:
    ClavierMuet m_clavier;
};

QTEST_MAIN(TestVoile)
#include "tst_voile.moc"
