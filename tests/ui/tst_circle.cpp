/*
 * Renders the two progress gauges to images and checks single pixels, sizes and the percentage
 * text against fixed colours and measures. Each row of pixels_data names a gauge, a size, a value
 * and a point; pixels() builds the gauge through jauge(), draws it over FOND and compares the
 * point with the colour couleurs() gives for the expected zone. The text test paints in TEXTE, far
 * from the gauge colours, so that etendue() finds the ink by colour alone. A last test calls
 * dessinerAnneau() on a plain image and expects the same colours at an offset.
 */
#include "ui/anneau.h"
#include "ui/circle.h"
#include "ui/circleprogressbar.h"
#include "tests/common/environnementtest.h"
#include "tests/common/imagestest.h"

#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// Pure green and pure red differ from each gauge colour by more than 60 in at least one channel,
// so neither background nor text can pass for track, value or disc, even at the tolerance of 60
// used for the text.
const QColor FOND(0, 255, 0);
const QColor TEXTE(255, 0, 0);

// Colours of each gauge: track, value, disc.
struct Couleurs
{
    QColor piste, valeur, disque;
};

// The gauges use nearly the same shades with track and disc swapped: the light one is the disc of
// Circle but the track of CircleProgressBar. A name other than "Circle" gets the CircleProgressBar
// set, as in jauge().
Couleurs couleurs(const QString &classe)
{
    if (classe == QLatin1String("Circle"))
        return { QColor(83, 133, 193), QColor(31, 84, 161), QColor(178, 202, 225) };
    return { QColor(178, 202, 225), QColor(31, 85, 162), QColor(81, 132, 196) };
}

// The caller owns the gauge even when it has a parent, so it has to be destroyed before that
// parent.
std::unique_ptr<QProgressBar> jauge(const QString &classe, QWidget *parent = nullptr)
{
    if (classe == QLatin1String("Circle"))
        return std::make_unique<Circle>(parent);
    return std::make_unique<CircleProgressBar>(parent);
}

// Judges each channel on its own, not the total distance: at the default tolerance 83 against 81
// passes, 84 against 81 does not.
bool proche(const QColor &a, const QColor &b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Smallest rectangle holding the pixels close to `couleur`.
QRect etendue(const QImage &image, const QColor &couleur, int tolerance)
{
    // Uniting a null rectangle with another gives the other, so the first match sets r. Without a
    // match r stays null, which texte() reads as no text drawn.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (proche(image.pixelColor(x, y), couleur, tolerance))
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestCircle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void pixels_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<QPoint>("pixel"); // from the centre, y downwards
        QTest::addColumn<QString>("zone");

        // 400 x 400 bar: centre (199, 199), ring between radii 60 and 80.
        const QSize carre(400, 400);
        // The arc starts at 12 o'clock and runs clockwise, so 25 ends at 3 o'clock. (49, -49) lies
        // at 45 degrees and radius 69, inside the ring; the next two points, at radii 62.8 and
        // 77.6, probe its rims.
        QTest::newRow("25: arc at 1:30") << "CircleProgressBar" << carre << 25 << QPoint(49, -49) << "valeur";
        QTest::newRow("25: arc near 12, inner edge") << "CircleProgressBar" << carre << 25 << QPoint(10, -62) << "valeur";
        QTest::newRow("25: arc near 3, outer edge") << "CircleProgressBar" << carre << 25 << QPoint(77, -10) << "valeur";
        // This point is about 10 degrees past the end of the arc, the next one about 10 degrees
        // before its start.
        QTest::newRow("25: track past 3") << "CircleProgressBar" << carre << 25 << QPoint(69, 12) << "piste";
        QTest::newRow("25: track before 12") << "CircleProgressBar" << carre << 25 << QPoint(-12, -69) << "piste";
        QTest::newRow("25: track at 6") << "CircleProgressBar" << carre << 25 << QPoint(0, 70) << "piste";
        QTest::newRow("25: disc") << "CircleProgressBar" << carre << 25 << QPoint(0, -45) << "disque";
        QTest::newRow("25: disc to the rim") << "CircleProgressBar" << carre << 25 << QPoint(-57, 0) << "disque";
        QTest::newRow("25: outside") << "CircleProgressBar" << carre << 25 << QPoint(0, -83) << "fond";
        // Radius 84.9, outside the ring although both coordinates are below 80.
        QTest::newRow("25: outside, diagonal") << "CircleProgressBar" << carre << 25 << QPoint(60, -60) << "fond";
        QTest::newRow("0: track at 1:30") << "CircleProgressBar" << carre << 0 << QPoint(49, -49) << "piste";
        // One pixel past 12 o'clock, where even a thin slice of arc drawn for 0 would show.
        QTest::newRow("0: track at 12") << "CircleProgressBar" << carre << 0 << QPoint(1, -70) << "piste";
        QTest::newRow("0: disc") << "CircleProgressBar" << carre << 0 << QPoint(0, 45) << "disque";
        QTest::newRow("50: arc at 5:30") << "CircleProgressBar" << carre << 50 << QPoint(10, 69) << "valeur";
        QTest::newRow("50: track at 6:30") << "CircleProgressBar" << carre << 50 << QPoint(-10, 69) << "piste";
        QTest::newRow("100: arc at 6") << "CircleProgressBar" << carre << 100 << QPoint(0, 70) << "valeur";
        QTest::newRow("100: arc at 9") << "CircleProgressBar" << carre << 100 << QPoint(-70, 0) << "valeur";
        // About 2.5 degrees before 12: an arc short of the full turn would leave the track visible
        // here.
        QTest::newRow("100: arc just before 12") << "CircleProgressBar" << carre << 100 << QPoint(-3, -70) << "valeur";
        QTest::newRow("100: disc") << "CircleProgressBar" << carre << 100 << QPoint(0, 45) << "disque";
        QTest::newRow("100: outside") << "CircleProgressBar" << carre << 100 << QPoint(83, 0) << "fond";

        // 400 x 400 Circle: ring between radii 40 and 50.
        QTest::newRow("Circle 25: arc") << "Circle" << carre << 25 << QPoint(32, -32) << "valeur";
        QTest::newRow("Circle 25: track") << "Circle" << carre << 25 << QPoint(-32, 32) << "piste";
        QTest::newRow("Circle 25: disc") << "Circle" << carre << 25 << QPoint(0, 35) << "disque";
        QTest::newRow("Circle 25: outside") << "Circle" << carre << 25 << QPoint(0, -53) << "fond";
        QTest::newRow("Circle 100: arc at 9") << "Circle" << carre << 100 << QPoint(-45, 0) << "valeur";

        // 600 x 400 bar: centre (299, 199), outer radii 120 x 80, inner 90 x 60.
        const QSize large(600, 400);
        // Each axis has its own radii: 105 sideways falls between 90 and 120, hence track, while
        // 100 upwards is beyond 80.
        QTest::newRow("wide: track at 3") << "CircleProgressBar" << large << 0 << QPoint(105, 0) << "piste";
        QTest::newRow("wide: outside at 12") << "CircleProgressBar" << large << 0 << QPoint(0, -100) << "fond";
        QTest::newRow("wide: track at 12") << "CircleProgressBar" << large << 0 << QPoint(0, -70) << "piste";
        QTest::newRow("wide: disc at 3") << "CircleProgressBar" << large << 0 << QPoint(80, 0) << "disque";
        // 30 covers 108 degrees, 18 past 3 o'clock, so the arc holds this point just before 3.
        QTest::newRow("wide: arc at 3") << "CircleProgressBar" << large << 30 << QPoint(105, -10) << "valeur";
    }

    void pixels()
    {
        QFETCH(QString, classe);
        QFETCH(QSize, taille);
        QFETCH(int, valeur);
        QFETCH(QPoint, pixel);
        QFETCH(QString, zone);

        auto w = jauge(classe);
        // The percentage could otherwise cover the pixel to be read.
        w->setTextVisible(false);
        w->resize(taille);
        w->setValue(valeur);
        const QImage image = rendu(*w, FOND);
        // Integer division gives 199 for 400 and 299 for 600, the centres the rows are measured
        // from.
        const QPoint centre((taille.width() - 1) / 2, (taille.height() - 1) / 2);
        const QColor vu = image.pixelColor(centre + pixel);

        const Couleurs c = couleurs(classe);
        // A zone name other than these three means the background.
        const QColor attendu = zone == "valeur" ? c.valeur
            : zone == "piste"                   ? c.piste
            : zone == "disque"                  ? c.disque
                                                : FOND;
        QVERIFY2(proche(vu, attendu), qPrintable(QStringLiteral("%1 instead of %2").arg(vu.name(), attendu.name())));
    }

    void tailleMinimale_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::newRow("Circle") << "Circle";
        QTest::newRow("CircleProgressBar") << "CircleProgressBar";
    }

    void tailleMinimale()
    {
        QFETCH(QString, classe);
        // Declared before w so that it is destroyed after it; the other way round, the parent
        // would delete a gauge that the unique_ptr still owns.
        QWidget ecran;
        auto w = jauge(classe, &ecran);
        QCOMPARE(w->minimumSize(), QSize(400, 400));
        // Qt raises a size below the minimum to that minimum and keeps the position.
        w->setGeometry(10, 10, 150, 120);
        QCOMPARE(w->geometry(), QRect(10, 10, 400, 400));
    }

    // The number and "%" in the widget's font and text colour, centred.
    void texte_data()
    {
        QTest::addColumn<int>("valeur");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("attendu"); // empty: no text at all

        QTest::newRow("25") << 25 << true << "25%";
        QTest::newRow("0") << 0 << true << "0%";
        QTest::newRow("100") << 100 << true << "100%";
        QTest::newRow("hidden") << 25 << false << "";
        // -1 is what a QProgressBar holds until it is given a value, so texte() skips setValue()
        // for this row.
        QTest::newRow("never set") << -1 << true << "";
    }

    void texte()
    {
        QFETCH(int, valeur);
        QFETCH(bool, visible);
        QFETCH(QString, attendu);

        CircleProgressBar w;
        w.resize(400, 400);
        QFont police = w.font();
        police.setPixelSize(30);
        w.setFont(police);
        QPalette palette = w.palette();
        // Both roles get the colour, so the result does not depend on which one the text is
        // painted with.
        palette.setColor(QPalette::WindowText, TEXTE);
        palette.setColor(QPalette::Text, TEXTE);
        w.setPalette(palette);
        w.setTextVisible(visible);
        if (valeur >= 0)
            w.setValue(valeur);
        QCOMPARE(w.value(), valeur);

        // The wide tolerance takes in part of the smoothed edges of the digits, which are blends
        // of red and disc colour.
        const QRect texte = etendue(rendu(w, FOND), TEXTE, 60);
        if (attendu.isEmpty()) {
            QVERIFY(texte.isNull());
            return;
        }
        // The tight rectangle bounds the ink, as etendue() does, and not the advance width of the
        // text.
        const QRect modele = QFontMetrics(police).tightBoundingRect(attendu);
        QVERIFY2(qAbs(texte.width() - modele.width()) <= 3,
                 qPrintable(QStringLiteral("%1 pixels wide, %2 expected").arg(texte.width()).arg(modele.width())));
        QVERIFY(qAbs(texte.center().x() - 199) <= 3);
        QVERIFY(qAbs(texte.center().y() - 199) <= 4);
    }

    // The same drawing on any painter, at an offset, as the report does.
    void dessinHorsWidget()
    {
        QImage image(800, 500, QImage::Format_RGB32);
        image.fill(FOND);
        QPainter p(&image);
        dessinerAnneau(p, QRect(100, 50, 400, 400), 25, modeleCircleProgressBar(), false);
        p.end();
        const Couleurs c = couleurs("CircleProgressBar");
        // The offset plus 199 on each axis: 100 + 199 and 50 + 199.
        const QPoint centre(299, 249);
        QVERIFY(proche(image.pixelColor(centre + QPoint(49, -49)), c.valeur));
        QVERIFY(proche(image.pixelColor(centre + QPoint(-49, 49)), c.piste));
        QVERIFY(proche(image.pixelColor(centre), c.disque));
        // The centre of a gauge drawn at (0, 0): if the offset were ignored, the disc would show
        // here instead of the background.
        QVERIFY(proche(image.pixelColor(QPoint(199, 199)), FOND));
    }
};

QTEST_MAIN(TestCircle)
#include "tst_circle.moc"
