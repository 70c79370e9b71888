// The result screen as the advisor meets it: verdicts, values and gauges
// from the session state, the gauge images written on the way to the
// analysis, and its other buttons.

#include "aideresultats.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/fichierstest.h"

#include "results/analyse.h"
#include "ui/circleprogressbar.h"
#include "consultation/consultation.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "results/resultat.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {

// These object names follow the order of the first five entries of the textes column. affichage()
// walks both with the same index, so reordering one without the other compares a field with
// another field's verdict.
const char *const VERDICTS[] = { "libelle_densite", "libelle_epaisseur", "libelle_sensibilite", "libelle_sebum",
                                 "libelle_pellicule" };

} // namespace

// Drives a real Resultat screen. A test first writes the session state it needs, then calls
// ouvrir(), then finds widgets by object name and compares what they show. The names passed to
// trouver() must therefore match the screen's form. m_ecran is a guarded pointer that turns null
// when the screen is deleted, which the closing tests wait for.
class TestResultat : public BancEcran<Resultat>
{
    Q_OBJECT

private slots:
    // Qt Test calls this once for the whole class, before the first init().
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void affichage_data();
    void affichage();
    void valeurs_data();
    void valeurs();
    void geometrie();
    void unitesSousLesValeurs();
    void imagesDesJauges();
    void jaugesSurUnReste_data();
    void jaugesSurUnReste();
    void retour();
    void menu();

private:

};

// Qt Test runs init() and cleanup() around each data row, not just around each test function, so a
// row starts from a newly prepared bench.
void TestResultat::init()
{
    preparerBanc();
}

void TestResultat::cleanup()
{
    libererBanc();
}

// The libelles column holds the stored words in the order density, thickness, sensitivity, sebum,
// dandruff. Five words give seven texts, because the sensitivity word also decides the redness and
// irritation labels.
void TestResultat::affichage_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("libelles");
    QTest::addColumn<QString>("client");
    // the five verdicts, then redness and irritation
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QStringList>("legendes");

    const QStringList fr { "DENSITÉ", "ÉPAISSEUR", "SENSIBILITÉ", "SÉBUM", "PELLICULES", "ANALYSE" };
    QTest::newRow("French") << false << QStringList { "ÉLEVÉE", "FINS", "IRRITATIONS", "GRAS", "TRÈS PELLICULEUX" }
                            << "Client : Alice Martin"
                            << QStringList { "Densité capillaire élevée", "Cheveux fins", "Cuir chevelu sensible",
                                             "Cuir chevelu gras", "Cuir chevelu très pelliculeux", "PAS DE ROUGEURS",
                                             "IRRITATIONS" }
                            << fr;
    // Null strings stand for measures not taken. The screen then shows the mildest text for each,
    // the same as for a healthy scalp, instead of a blank.
    QTest::newRow("nothing measured") << false << QStringList { QString(), QString(), QString(), QString(), QString() }
                                      << "Client : Alice Martin"
                                      << QStringList { "Densité capillaire faible", "Cheveux fins", "Cuir chevelu sain",
                                                       "Cuir chevelu sain", "Cuir chevelu sain", "PAS DE ROUGEURS",
                                                       "PAS D'IRRITATIONS" }
                                      << fr;
    // The single word "RASH & IRRITATION" accounts for three expected texts: "Very sensitive
    // scalp", "RASH" and "IRRITATION".
    QTest::newRow("English") << true << QStringList { "AVERAGE", "THICK", "RASH & IRRITATION", "HEALTHY", "FLAKEY" }
                             << "Guest : Alice Martin"
                             << QStringList { "Medium capilary density", "Thick hair", "Very sensitive scalp",
                                              "Healthy scalp", "Flakey scalp", "RASH", "IRRITATION" }
                             << QStringList { "DENSITY", "THICKNESS", "SENSITIVITY", "SEBUM", "DANDRUFFS",
                                              "ANALYSIS" };
    // Stored words are recognised only in the interface language. "ÉLEVÉE" under English matches
    // nothing, so density falls back to "Low capilary density" although the word means high.
    QTest::newRow("French words, English interface")
        << true << QStringList { "ÉLEVÉE", "ÉPAIS", "ROUGEURS", "GRAS", "PELLICULEUX" } << "Guest : Alice Martin"
        << QStringList { "Low capilary density", "Thin hair", "Healthy scalp", "Healthy scalp", "Healthy scalp",
                         "NO RASH", "NO IRRITATION" }
        << QStringList { "DENSITY", "THICKNESS", "SENSITIVITY", "SEBUM", "DANDRUFFS", "ANALYSIS" };
}

void TestResultat::affichage()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, libelles);
    QFETCH(QString, client);
    QFETCH(QStringList, textes);
    QFETCH(QStringList, legendes);

    // The language is set before ouvrir() and the object lives to the end of the test, so the
    // screen is both built and read under it.
    Langue langue(anglais);
    // Only the words are replaced; the rest of the consultation keeps the helper's values.
    Consultation5 c = consultationMoyenne();
    c.libelles = libelles;
    ecrireConsultation(c);
    ouvrir();
    QVERIFY(m_ecran->isVisible());
    QVERIFY(m_ecran->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(trouver<QLabel>("nom_client")->text(), client);
    for (int i = 0; i < 5; ++i) {
        auto *champ = trouver<QTextEdit>(VERDICTS[i]);
        QCOMPARE(champ->toPlainText(), textes.at(i));
        QVERIFY(champ->isReadOnly());
        QCOMPARE(champ->font().pointSize(), 20);
        // QFont::family() returns the family that was asked for, not the one the system
        // substituted, so this holds on machines without that font installed.
        QCOMPARE(champ->font().family(), QStringLiteral("Helvetica Neue 45 light"));
    }
    QCOMPARE(trouver<QLabel>("libelle_rougeur")->text(), textes.at(5));
    QCOMPARE(trouver<QLabel>("libelle_irritation")->text(), textes.at(6));
    // Same order as the legendes column, which the loop below reads by index.
    const char *legendesNoms[] = { "txt_densite", "txt_epaisseur", "txt_sensi", "txt_sebum", "txt_pelli",
                                   "txt_ANALYSE" };
    for (int i = 0; i < 6; ++i)
        QCOMPARE(trouver<QLabel>(legendesNoms[i])->text(), legendes.at(i));
    QVERIFY(!trouver<QLabel>("fond_ecran")->pixmap(Qt::ReturnByValue).isNull());
}

void TestResultat::valeurs_data()
{
    QTest::addColumn<double>("densite");
    QTest::addColumn<double>("epaisseur");
    QTest::addColumn<double>("sebum");
    QTest::addColumn<double>("pellicules");
    QTest::addColumn<QString>("texteDensite");
    QTest::addColumn<QString>("texteEpaisseur");
    QTest::addColumn<int>("jaugeSebum");
    QTest::addColumn<int>("jaugePellicules");

    QTest::newRow("never measured") << 0.0 << 0.0 << 0.0 << 0.0 << "0" << "0" << 0 << 0;
    // Truncation and rounding part here: 37.9 must give 37 and 99.99 must give 99, where rounding
    // would give 38 and 100. The density label keeps its decimal.
    QTest::newRow("decimals kept, gauges truncated") << 124.5 << 45.0 << 37.9 << 99.99 << "124.5" << "45" << 37 << 99;
    QTest::newRow("under one per cent") << 107.9 << 82.0 << 0.5 << 100.0 << "107.9" << "82" << 0 << 100;
    // The labels follow Qt's default number format with six significant digits: 123.4567 becomes
    // "123.457", and 1000000 needs seven digits, so it turns into "1e+06".
    QTest::newRow("six significant digits") << 1000000.0 << 123.4567 << 12.0 << 3.0 << "1e+06" << "123.457" << 12 << 3;
}

void TestResultat::valeurs()
{
    QFETCH(double, densite);
    QFETCH(double, epaisseur);
    QFETCH(double, sebum);
    QFETCH(double, pellicules);
    // The first three members stay empty. The fourth takes the measured values in the order
    // density, thickness, sebum, dandruff; sensitivity has no number.
    ecrireConsultation({ {}, {}, {}, { densite, epaisseur, sebum, pellicules } });
    ouvrir();
    // QTEST fetches the expected value from the data column named by its second argument, which is
    // why those columns have no QFETCH above.
    QTEST(trouver<QLabel>("res_densite")->text(), "texteDensite");
    QTEST(trouver<QLabel>("res_epaisseur")->text(), "texteEpaisseur");
    QTEST(trouver<CircleProgressBar>("bar_sebum")->value(), "jaugeSebum");
    QTEST(trouver<CircleProgressBar>("bar_pellicules")->value(), "jaugePellicules");
}

void TestResultat::geometrie()
{
    ouvrir();
    // the gauges grow from their form size to 400 x 400 at the same corner
    QCOMPARE(trouver<CircleProgressBar>("bar_sebum")->geometry(), QRect(700, 40, 400, 400));
    // The two gauges overlap: the sebum one covers x 700 to 1099 and this one starts at 910.
    // Stacking order therefore matters on this screen.
    QCOMPARE(trouver<CircleProgressBar>("bar_pellicules")->geometry(), QRect(910, 40, 400, 400));
    // The point (640, 760) probed at the end lies inside this rectangle, which spans x 560 to 720
    // and y 730 to 800.
    QCOMPARE(trouver<QPushButton>("btn_analyse")->geometry(), QRect(560, 730, 161, 71));
    QCOMPARE(trouver<QTextEdit>("libelle_pellicule")->geometry(), QRect(1021, 530, 181, 161));
    // the ANALYSE button lies on top of everything
    QCOMPARE(m_ecran->childAt(640, 760), trouver<QPushButton>("btn_analyse"));
}

// The screen appends no unit: the one its background prints under each
// value is left uncovered, and the white digits stand on the box's dark.
void TestResultat::unitesSousLesValeurs()
{
    ecrireConsultation({ {}, {}, {}, { 107, 81, 37.9, 12 } });
    ouvrir();
    // The grab paints the screen with its children into one image, so the pixels read below are
    // what the advisor sees, background print included.
    const QImage ecran = m_ecran->grab().toImage();
    for (const char *nom : { "res_densite", "res_epaisseur" }) {
        auto *valeur = trouver<QLabel>(nom);
        // The label's geometry is used directly as image coordinates. That works as long as its
        // parent starts at the screen's own origin and the grab is not scaled.
        const QRect r = valeur->geometry();
        // Both are counts of bright pixels. QRect::right() and bottom() name the last pixel inside
        // the rectangle, hence the <= in the loops.
        int chiffres = 0, unite = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left() + 4; x <= r.right() - 4; ++x)
                chiffres += ecran.pixelColor(x, y).lightness() > 230;
        // A strip 36 pixels high that starts 6 pixels below the label's last row, narrowed by 4
        // pixels on each side like the digit scan.
        const QRect sous(r.left() + 4, r.bottom() + 6, r.width() - 8, 36);
        for (int y = sous.top(); y <= sous.bottom(); ++y)
            for (int x = sous.left(); x <= sous.right(); ++x) {
                // The threshold is lower than the 230 used for the digits, so a slightly greyer
                // print still counts.
                unite += ecran.pixelColor(x, y).lightness() > 200;
                // childAt() returns the topmost visible child, so one widget covering a single
                // pixel of the strip is enough to fail here.
                QCOMPARE(m_ecran->childAt(x, y), trouver<QLabel>("fond_ecran"));
            }
        QVERIFY2(chiffres > 50, nom);
        QVERIFY2(unite > 30, nom);
        // A point close to the label's top left corner, expected to miss the digits and so to show
        // the box behind them.
        QVERIFY(ecran.pixelColor(r.left() + 6, r.top() + 4).lightness() < 100);
    }
}

void TestResultat::imagesDesJauges()
{
    const QString sebum = QStringLiteral("./Photo_Analyse/bar_sebum.jpg");
    const QString pellicule = QStringLiteral("./Photo_Analyse/bar_pellicule.jpg");
    ouvrir();
    // The click is delivered synchronously and the files are read straight after it, so the images
    // have to be on disk before the button's handler returns.
    QTest::mouseClick(trouver<QPushButton>("btn_analyse"), Qt::LeftButton);
    for (const QString &chemin : { sebum, pellicule }) {
        const QImage image(chemin);
        // An image that failed to load is null and has size 0 x 0, so this also catches a missing
        // or unreadable file.
        QCOMPARE(image.size(), QSize(400, 400));
        // the gauge on white
        const QColor coin = image.pixelColor(2, 2);
        // JPEG is lossy, so near white is accepted rather than exactly 255.
        QVERIFY2(coin.red() > 240 && coin.green() > 240 && coin.blue() > 240, qPrintable(coin.name()));
    }
    QVERIFY(trouver<CircleProgressBar>("bar_sebum")->styleSheet() == QStringLiteral("background-color: white;"));
    QVERIFY(getBarSebumEcrite());
    QVERIFY(getBarPelliculeEcrite());
    QCOMPARE(m_racine->findChildren<Analyse *>().size(), 1);
    // Deletion goes through the event loop. QTRY_VERIFY keeps processing events until the guarded
    // pointer is null or its timeout expires.
    QTRY_VERIFY(m_ecran.isNull());
    // Loaded into memory now, because the second pass writes to the same path.
    const QImage avant(sebum);

    // a new pass overwrites them
    ecrireConsultation({ {}, {}, {}, { 0, 0, 80, 12 } });
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>("btn_analyse"), Qt::LeftButton);
    QVERIFY(QImage(sebum) != avant);
}

void TestResultat::jaugesSurUnReste_data()
{
    QTest::addColumn<QString>("reste"); // what lies at the sebum gauge's name beforehand
    QTest::addColumn<bool>("enLecture"); // the analysis folder takes no new file
    QTest::addColumn<bool>("ecrite");
    QTest::newRow("an earlier gauge") << "fichier" << false << true;
    // A folder that bears the file's name makes the save fail, so the sebum flag must end up
    // false.
    QTest::newRow("a folder in its place") << "dossier" << false << false;
    // Rewriting an existing file needs rights on the file, whereas creating one needs rights on
    // the folder. That is why this row succeeds and the next one fails.
    QTest::newRow("read-only folder, an earlier gauge") << "fichier" << true << true;
    QTest::newRow("read-only folder, no gauge") << "" << true << false;
}

void TestResultat::jaugesSurUnReste()
{
    QFETCH(QString, reste);
    QFETCH(bool, enLecture);
    QFETCH(bool, ecrite);
    const QString sebum = QStringLiteral("./Photo_Analyse/bar_sebum.jpg");
    if (reste == QLatin1String("fichier")) {
        QImage autre(400, 400, QImage::Format_RGB32);
        // Red has no green or blue, so a leftover image cannot pass the near-white corner check
        // further down.
        autre.fill(Qt::red);
        QVERIFY(autre.save(sebum));
    } else if (reste == QLatin1String("dossier")) {
        QVERIFY(QDir().mkpath(sebum));
    }
    // an earlier pass wrote both
    setBarSebumEcrite(true);
    // Since both flags start as true, a false read after the click can only come from this pass.
    setBarPelliculeEcrite(true);
    // Declared at function level so that the protection lasts through the click and the checks.
    // The leftover is put in place earlier, while the folder still takes new files.
    std::unique_ptr<DossierEnLecture> lecture;
    if (enLecture) {
        lecture = std::make_unique<DossierEnLecture>(QStringLiteral("./Photo_Analyse"));
        if (!lecture->actif())
            QSKIP("cannot make a folder read-only here");
    }
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>("btn_analyse"), Qt::LeftButton);

    QCOMPARE(getBarSebumEcrite(), ecrite);
    // No row puts anything at the dandruff gauge's name, so its flag depends on the folder alone
    // and not on what happened to the sebum gauge.
    QCOMPARE(getBarPelliculeEcrite(), !enLecture);
    if (ecrite) {
        // the earlier gauge was replaced, not kept
        const QColor coin = QImage(sebum).pixelColor(2, 2);
        QVERIFY2(coin.red() > 240 && coin.green() > 240 && coin.blue() > 240, qPrintable(coin.name()));
    }
    // the screen goes on; the saving is where it counts
    QCOMPARE(m_racine->findChildren<Analyse *>().size(), 1);
}

void TestResultat::retour()
{
    QVERIFY(EnvironnementTest::ouvrirBase());
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>("retour"), Qt::LeftButton);
    // Checked without waiting: the next screen must exist as soon as the click returns, while the
    // old one may go later.
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
    // Leaving by the back button must not write the gauges; that belongs to the way to the
    // analysis.
    QVERIFY(!QFileInfo::exists(QStringLiteral("./Photo_Analyse/bar_sebum.jpg")));
}

void TestResultat::menu()
{
    verifierMenu();
}

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included after the class.
QTEST_MAIN(TestResultat)
#include "tst_resultat.moc"
