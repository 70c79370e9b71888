/*
 * Checks the five-axis radar chart at two levels: the functions that turn a recorded label into a
 * point, and the pixels that the widget paints. The table-driven tests call pointRadar() and
 * pointsRadar() directly and compare coordinates, or test that the point falls in the band of its
 * grade. The drawing tests render an Araignee over a known colour and sample single pixels. The
 * painted labels come from the session, which is shared by the whole process, so cleanup empties
 * them after each test. Label matching follows the interface language, so the point tests install
 * the English translation just for the rows that need it.
 */
#include "ui/araignee.h"
#include "tests/common/environnementtest.h"
#include "tests/common/imagestest.h"
#include "app/session.h"

#include <QTranslator>
#include <QtTest>

namespace {

// A pure green that none of the expected chart colours uses, so a pixel that is still green was
// not painted by the widget.
const QColor FOND(0, 255, 0);
const QColor POINT(0x30, 0x52, 0x9f);

// Installs the English translation for the life of the object.
class Anglais
{
public:
    // If the file does not load, QVERIFY marks the test as failed and leaves the constructor
    // before the translator is installed. The object still counts as built, so its destructor
    // runs.
    explicit Anglais(bool actif)
    {
        if (actif) {
            QVERIFY(m_traducteur.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
            QCoreApplication::installTranslator(&m_traducteur);
        }
    }
    // The application keeps a pointer to the translator, so it is removed before the member is
    // destroyed. Removing one that was never installed has no effect.
    ~Anglais() { QCoreApplication::removeTranslator(&m_traducteur); }

private:
    QTranslator m_traducteur;
};

// Writes the labels in axis order, 1 to 5. value() gives an empty string past the end of the list,
// so an empty list clears all five.
void ecrireLibelles(const QStringList &l)
{
    setLibelleDensite(l.value(0));
    setLibelleEpaisseur(l.value(1));
    setLibelleSensibilite(l.value(2));
    setLibelleSebum(l.value(3));
    setLibellePellicules(l.value(4));
}

// Converted to floating point because the radar points are QPointF. The border counts as a closed
// outline under the odd-even rule.
bool dans(BandeRadar bande, const QPointF &p)
{
    return QPolygonF(QPolygon(polygoneBande(bande))).containsPoint(p, Qt::OddEvenFill);
}

} // namespace

class TestAraignee : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void cleanup() { ecrireLibelles({}); }

    void points_data()
    {
        QTest::addColumn<bool>("anglais");
        QTest::addColumn<int>("axe");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QPointF>("attendu");

        // A label that matches no grade lands where an empty one does, and that place depends on
        // the axis: the outer point for density and thickness, the middle one for sensitivity, the
        // inner one for the last two. "GRAS " with a trailing space thus gives (228, 272), the
        // same as SAIN.
        const struct { int axe; const char *mot; QPointF point; bool anglais; } lignes[] = {
            { AxeDensite, "ÉLEVÉE", { 248, 210 }, false },
            { AxeDensite, "MOYENNE", { 248, 144 }, false },
            { AxeDensite, "FAIBLE", { 248, 74 }, false },
            { AxeDensite, "HIGH", { 248, 210 }, true },
            { AxeDensite, "AVERAGE", { 248, 144 }, true },
            { AxeDensite, "LOW", { 248, 74 }, true },
            { AxeEpaisseur, "ÉPAIS", { 280, 234 }, false },
            { AxeEpaisseur, "NORMAUX", { 349, 202 }, false },
            { AxeEpaisseur, "FINS", { 424, 202 }, false },
            { AxeEpaisseur, "THICK", { 280, 234 }, true },
            { AxeEpaisseur, "NORMAL", { 349, 202 }, true },
            { AxeEpaisseur, "THIN", { 424, 202 }, true },
            { AxeSensibilite, "ROUGEURS & IRRITATIONS", { 355, 409 }, false },
            { AxeSensibilite, "PAS DE ROUGEURS / IRRITATIONS", { 268, 272 }, false },
            { AxeSensibilite, "ROUGEURS", { 310, 338 }, false },
            { AxeSensibilite, "IRRITATIONS", { 310, 338 }, false },
            { AxeSensibilite, "RASH & IRRITATION", { 355, 409 }, true },
            { AxeSensibilite, "NO RASH / IRRITATION", { 268, 272 }, true },
            { AxeSensibilite, "RASH", { 310, 338 }, true },
            { AxeSensibilite, "IRRITATION", { 310, 338 }, true },
            { AxeSebum, "GRAS", { 139, 409 }, false },
            { AxeSebum, "TENDANCE GRASSE", { 184, 338 }, false },
            { AxeSebum, "SAIN", { 228, 272 }, false },
            { AxeSebum, "OILY", { 139, 409 }, true },
            { AxeSebum, "SLIGHTLY OILY", { 184, 338 }, true },
            { AxeSebum, "HEALTHY", { 228, 272 }, true },
            { AxePellicules, "TRÈS PELLICULEUX", { 71, 202 }, false },
            { AxePellicules, "PELLICULEUX", { 145, 219 }, false },
            { AxePellicules, "SAIN", { 215, 234 }, false },
            { AxePellicules, "VERY FLAKEY", { 71, 202 }, true },
            { AxePellicules, "FLAKEY", { 145, 219 }, true },
            { AxePellicules, "HEALTHY", { 215, 234 }, true },
            // exact comparison: case, spaces and the interface language count
            { AxeDensite, "élevée", { 248, 74 }, false },
            { AxeSebum, "GRAS ", { 228, 272 }, false },
            { AxePellicules, "tres pelliculeux", { 215, 234 }, false },
            { AxeDensite, "ÉLEVÉE", { 248, 74 }, true },
            { AxeEpaisseur, "THICK", { 424, 202 }, false },
            { AxeSensibilite, "PAS DE ROUGEURS / IRRITATIONS", { 310, 338 }, true },
            // nothing recorded
            { AxeDensite, "", { 248, 74 }, false },
            { AxeEpaisseur, "", { 424, 202 }, true },
            { AxeSensibilite, "", { 310, 338 }, false },
            { AxeSebum, "", { 228, 272 }, false },
            { AxePellicules, "", { 215, 234 }, true },
        };
        // The tag joins axis, label and language, as in "1 HIGH (en)". The axis separates the two
        // SAIN rows, and the suffix separates the rows that try ÉLEVÉE in both languages.
        for (const auto &l : lignes)
            QTest::addRow("%d %s%s", l.axe, l.mot, l.anglais ? " (en)" : "")
                << l.anglais << l.axe << QString::fromUtf8(l.mot) << l.point;
    }

    void points()
    {
        QFETCH(bool, anglais);
        QFETCH(int, axe);
        QFETCH(QString, libelle);
        QFETCH(QPointF, attendu);

        // Must exist before the first lookup and lasts until the end of the function, so both
        // calls below compare labels in the same language.
        Anglais traduction(anglais);
        QCOMPARE(pointRadar(axe, libelle), attendu);

        QStringList libelles { QString(), QString(), QString(), QString(), QString() };
        // Axes count from 1 and the list from 0, so axis 4 fills entry 3. The other entries stay
        // empty, which shows that pointsRadar() answers each axis at its own index.
        libelles[axe - 1] = libelle;
        QCOMPARE(pointsRadar(libelles).at(axe - 1), attendu);
    }

    // Each point lies in the band of its grade: grade 1 outermost.
    void bandes_data()
    {
        QTest::addColumn<int>("axe");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<int>("bande");

        const struct { int axe; const char *mot; BandeRadar bande; } lignes[] = {
            { AxeDensite, "FAIBLE", BandeExterieure }, { AxeDensite, "MOYENNE", BandeMilieu },
            { AxeDensite, "ÉLEVÉE", BandeInterieure }, { AxeEpaisseur, "FINS", BandeExterieure },
            { AxeEpaisseur, "NORMAUX", BandeMilieu }, { AxeEpaisseur, "ÉPAIS", BandeInterieure },
            { AxeSensibilite, "ROUGEURS & IRRITATIONS", BandeExterieure },
            { AxeSensibilite, "ROUGEURS", BandeMilieu }, { AxeSensibilite, "IRRITATIONS", BandeMilieu },
            { AxeSensibilite, "PAS DE ROUGEURS / IRRITATIONS", BandeInterieure },
            { AxeSebum, "GRAS", BandeExterieure }, { AxeSebum, "TENDANCE GRASSE", BandeMilieu },
            { AxeSebum, "SAIN", BandeInterieure }, { AxePellicules, "TRÈS PELLICULEUX", BandeExterieure },
            { AxePellicules, "PELLICULEUX", BandeMilieu }, { AxePellicules, "SAIN", BandeInterieure },
            // nothing recorded yet
            { AxeDensite, "", BandeExterieure }, { AxeEpaisseur, "", BandeExterieure },
            { AxeSensibilite, "", BandeMilieu }, { AxeSebum, "", BandeInterieure },
            { AxePellicules, "", BandeInterieure },
        };
        for (const auto &l : lignes)
            QTest::addRow("%d %s", l.axe, l.mot) << l.axe << QString::fromUtf8(l.mot) << int(l.bande);
    }

    void bandes()
    {
        QFETCH(int, axe);
        QFETCH(QString, libelle);
        QFETCH(int, bande);

        const QPointF p = pointRadar(axe, libelle);
        QVERIFY(dans(BandeRadar(bande), p));
        // Also rules out the next band inward. This relies on the band values following one
        // another from outside to inside; the innermost has no further band to test.
        if (bande != BandeInterieure)
            QVERIFY(!dans(BandeRadar(bande + 1), p));
    }

    void axeHorsPlage()
    {
        // Axes run from 1 to 5. The values just outside, 0 and 6, give the default point (0, 0),
        // even with a label that is valid on axis 1.
        QCOMPARE(pointRadar(0, QStringLiteral("ÉLEVÉE")), QPointF());
        QCOMPARE(pointRadar(6, QString()), QPointF());
    }

    void numerosDesAxes()
    {
        Araignee radar;
        // Direct children come back in creation order, so entry 0 has to be the label of axis 1.
        // The radar is a QLabel too, but findChildren() does not return the object it searches
        // from.
        const QList<QLabel *> numeros = radar.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(numeros.size(), 5);
        // Clockwise from the top: 1 above, 2 on the right, 3 and 4 at the bottom, 5 on the left.
        const QRect places[5] = { { 243, 0, 20, 20 }, { 472, 179, 20, 20 }, { 392, 470, 20, 20 },
                                  { 96, 470, 20, 20 }, { 8, 184, 20, 20 } };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(numeros[i]->text(), QString::number(i + 1));
            QCOMPARE(numeros[i]->geometry(), places[i]);
            QCOMPARE(numeros[i]->styleSheet(), QStringLiteral("QLabel { color : white; font: 20pt AkzidenzGrotesk;}"));
        }
    }

    // Bands, axes and points as drawn, read from the session at each paint.
    void dessin()
    {
        Araignee radar;
        // At this size the widget's pixels match the coordinates returned by pointRadar(), so the
        // samples below can use the same numbers.
        radar.resize(490, 490);
        QImage image = rendu(radar, FOND);

        // nothing recorded
        const QPoint vides[5] = { { 248, 74 }, { 424, 202 }, { 310, 338 }, { 228, 272 }, { 215, 234 } };
        for (const QPoint &p : vides) {
            QCOMPARE(image.pixelColor(p), POINT);
            QCOMPARE(image.pixelColor(p + QPoint(4, 0)), POINT); // a dot 10 pixels across
        }
        // One sample in each band, away from axes and dots: outer, middle, then inner, getting
        // lighter towards the centre.
        QCOMPARE(image.pixelColor(100, 300), QColor(0x6c, 0x98, 0xc7));
        QCOMPARE(image.pixelColor(170, 340), QColor(0x98, 0xb9, 0xd8));
        QCOMPARE(image.pixelColor(260, 290), QColor(0xcc, 0xdd, 0xe9));
        QCOMPARE(image.pixelColor(248, 100), QColor(Qt::white)); // axis 1
        QCOMPARE(image.pixelColor(248, 150), QColor(Qt::white));
        QCOMPARE(image.pixelColor(5, 485), FOND);                // no background of its own
        QCOMPARE(image.pixelColor(480, 20), FOND);

        // the polygon joins the points: halfway from point 3 to point 4
        QCOMPARE(image.pixelColor(269, 305), POINT);

        // Four axes get a new grade. The fifth stays empty and keeps its fallback point, so it is
        // not sampled again.
        ecrireLibelles({ "ÉLEVÉE", "NORMAUX", "ROUGEURS & IRRITATIONS", "GRAS", "" });
        radar.update();
        image = rendu(radar, FOND);
        for (const QPoint &p : { QPoint(248, 210), QPoint(349, 202), QPoint(355, 409), QPoint(139, 409) })
            QCOMPARE(image.pixelColor(p), POINT);
        // Sampled 4 pixels left of the old centre (248, 74): inside the old dot, but clear of the
        // white axis that runs along x = 248.
        QCOMPARE(image.pixelColor(244, 74), QColor(0x6c, 0x98, 0xc7)); // the old dot is gone
        // The same check on axis 4, 4 pixels right of its old point (228, 272), where the inner
        // band must show again.
        QCOMPARE(image.pixelColor(232, 272), QColor(0xcc, 0xdd, 0xe9));
    }

    // The label's own text or picture never shows; a style-sheet background does.
    void fondEtContenuDuLabel()
    {
        Araignee radar;
        radar.resize(490, 490);
        // As large as the widget, so the red would reach both sampled pixels if the label drew its
        // picture.
        QPixmap rouge(490, 490);
        rouge.fill(Qt::red);
        radar.setPixmap(rouge);
        QImage image = rendu(radar, FOND);
        QCOMPARE(image.pixelColor(5, 485), FOND);
        QCOMPARE(image.pixelColor(245, 470), FOND);

        // The picture is still set at this point, so the corner must turn magenta, not red.
        radar.setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 255);"));
        image = rendu(radar, FOND);
        QCOMPARE(image.pixelColor(5, 485), QColor(255, 0, 255));
        // The bands are painted over the style-sheet background, so their colour does not change.
        QCOMPARE(image.pixelColor(100, 300), QColor(0x6c, 0x98, 0xc7));
    }
};

// Creates a QApplication before the tests run, which the widget needs in order to exist.
QTEST_MAIN(TestAraignee)
#include "tst_araignee.moc"
