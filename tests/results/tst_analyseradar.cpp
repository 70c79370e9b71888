// The analysis screen as the advisor meets it: titles and verdict lines, the
// highlight of the two lowest grades, and what PRODUITS writes and keeps.

#include "aideresultats.h"

#include "results/analyse.h"
#include "ui/araignee.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "results/recoproduit.h"
#include "results/resultat.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// TITRES and LIGNES share one index per measurement: density, thickness, sensitivity, sebum,
// dandruff. Labels, grades, expected texts and highlight marks are given in this order too, so a
// change here has to be made in the data rows as well.
const char *const TITRES[] = { "titre_densite", "titre_epaisseur", "titre_sensibilite", "titre_sebum",
                               "titre_pellicule" };
const char *const LIGNES[] = { "libelle_densite", "libelle_epaisseur", "libelle_sensibilite", "libelle_sebum",
                               "libelle_pellicule" };

// The highlight is read from the text of the style sheet, not from the painted colour. The blank
// before the colon is part of the match, so the same colour written with other spacing would count
// as not highlighted.
bool surligne(QLabel *label)
{
    return label->styleSheet().contains(QLatin1String("background-color : #ccdde9"));
}

} // namespace

// QtTest runs init() before and cleanup() after every data row, so a row starts on a newly
// prepared bench. What a row needs must be written before ouvrir(), which puts the screen under
// test on that bench.
class TestAnalyse : public BancEcran<Analyse>
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void textes_data();
    void textes();
    void surlignage_data();
    void surlignage();
    void produits_data();
    void produits();
    void radarSurUnReste_data();
    void radarSurUnReste();
    void versResultat_data();
    void versResultat();
    void menu();

private:

};

void TestAnalyse::init()
{
    preparerBanc();
    setRecoProduitValide(0);
}

// QtTest calls this even when a check in the row has failed, so a failing row does not leave its
// bench to the next one.
void TestAnalyse::cleanup()
{
    libererBanc();
}

void TestAnalyse::textes_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("libelles");
    // Index 0 is the client line, 1 to 5 the titles, 6 to 10 the verdict lines, 11 and 12 the
    // captions. The leading blanks belong to the texts, which are compared in full.
    QTest::addColumn<QStringList>("attendus"); // client, five titles, five lines, two captions

    // Sensitivity and dandruff both give "Cuir chevelu sain" here, from two different labels, so
    // the verdict depends on the measurement as well as on the label.
    QTest::newRow("French") << false << QStringList { "MOYENNE", "ÉPAIS", "PAS DE ROUGEURS / IRRITATIONS", "GRAS", "SAIN" }
                            << QStringList { "Client : Alice Martin", "  1. DENSITÉ", "  2. ÉPAISSEUR",
                                             "  3. SENSIBILITÉ", "  4. SÉBUM", "  5. PELLICULES",
                                             "   Densité capillaire moyenne", "   Cheveux épais",
                                             "   Cuir chevelu sain", "   Cuir chevelu gras", "   Cuir chevelu sain",
                                             "PRODUITS", "RÉSULTATS" };
    QTest::newRow("English") << true << QStringList { "HIGH", "THIN", "IRRITATION", "SLIGHTLY OILY", "VERY FLAKEY" }
                             << QStringList { "Guest : Alice Martin", "  1. DENSITY", "  2. THICKNESS",
                                              "  3. SENSITIVITY", "  4. SEBUM", "  5. DANDRUFFS",
                                              "   High capilary density", "   Thin hair", "   Sensitive scalp",
                                              "   Scalp with oily tendency", "   Very flakey scalp", "PRODUCTS",
                                              "RESULTS" };
}

void TestAnalyse::textes()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, libelles);
    QFETCH(QStringList, attendus);
    // A named object, so it lasts until the end of the row and the screen is both opened and read
    // while it exists.
    Langue langue(anglais);
    Consultation5 c = consultationMoyenne();
    c.libelles = libelles;
    ecrireConsultation(c);
    ouvrir();
    QVERIFY(m_ecran->isVisible());
    QCOMPARE(trouver<QLabel>("nom_client")->text(), attendus.at(0));
    // For i = 2, titre_sensibilite is compared with entry 3 and libelle_sensibilite with entry 8.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(trouver<QLabel>(TITRES[i])->text(), attendus.at(1 + i));
        QCOMPARE(trouver<QLabel>(LIGNES[i])->text(), attendus.at(6 + i));
    }
    QCOMPARE(trouver<QLabel>("txt_ANALYSE")->text(), attendus.at(11));
    QCOMPARE(trouver<QLabel>("txt_ANALYSE_2")->text(), attendus.at(12));
    // The same size is expected of the picture that PRODUITS saves.
    QCOMPARE(trouver<Araignee>("diagramme")->size(), QSize(488, 490));
}

void TestAnalyse::surlignage_data()
{
    QTest::addColumn<QList<int>>("notes");
    // An x marks a highlighted measurement and a dash a plain one, in the order of TITRES.
    QTest::addColumn<QString>("surlignes"); // one character per measurement

    // Sebum, at 1, is the lowest. Sensitivity and dandruff tie at 2 for the second place, and
    // dandruff takes it.
    QTest::newRow("sebum, then dandruff before sensitivity") << QList<int> { 3, 3, 2, 1, 2 } << "---xx";
    // With five equal grades the first two measurements win, so density and thickness come before
    // the other three in a tie.
    QTest::newRow("all equal: density and thickness") << QList<int> { 2, 2, 2, 2, 2 } << "xx---";
    QTest::newRow("sensitivity and sebum") << QList<int> { 3, 3, 1, 1, 3 } << "--xx-";
    // Sebum, at 2, takes one place; the four others tie at 3 and density comes first among them.
    QTest::newRow("sebum alone lower: then density") << QList<int> { 3, 3, 3, 2, 3 } << "x--x-";
}

void TestAnalyse::surlignage()
{
    QFETCH(QList<int>, notes);
    QFETCH(QString, surlignes);
    Consultation5 c = consultationMoyenne();
    c.notes = notes;
    ecrireConsultation(c);
    ouvrir();
    // All five pairs are checked, so a third highlighted measurement fails the row just as a
    // missing one does. Title and line must agree.
    for (int i = 0; i < 5; ++i) {
        const bool attendu = surlignes.at(i) == QLatin1Char('x');
        QCOMPARE(surligne(trouver<QLabel>(TITRES[i])), attendu);
        QCOMPARE(surligne(trouver<QLabel>(LIGNES[i])), attendu);
    }
}

void TestAnalyse::produits_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("libelles");
    // These are the verdict lines as the screen words them, leading blanks included, not the raw
    // labels of the consultation.
    QTest::addColumn<QStringList>("textes"); // texteAnalyse1 .. texteAnalyse5

    QTest::newRow("French") << false << QStringList { "ÉLEVÉE", "NORMAUX", "ROUGEURS & IRRITATIONS", "SAIN", "PELLICULEUX" }
                            << QStringList { "   Densité capillaire élevée", "   Cheveux normaux",
                                             "   Cuir chevelu très sensible", "   Cuir chevelu sain",
                                             "   Cuir chevelu pelliculeux" };
    QTest::newRow("English") << true << QStringList { "LOW", "THICK", "RASH", "OILY", "VERY FLAKEY" }
                             << QStringList { "   Low capilary density", "   Thick hair", "   Sensitive scalp",
                                              "   Oily scalp", "   Very flakey scalp" };
}

void TestAnalyse::produits()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, libelles);
    QFETCH(QStringList, textes);
    Langue langue(anglais);
    Consultation5 c = consultationMoyenne();
    c.libelles = libelles;
    ecrireConsultation(c);
    QVERIFY(ecrireRegles(QByteArray()));
    // Old values are planted in all five texts, so one that the click fails to replace shows up as
    // "ancien".
    for (auto ecrire : { setTexteAnalyse1, setTexteAnalyse2, setTexteAnalyse3, setTexteAnalyse4, setTexteAnalyse5 })
        ecrire(QStringLiteral("ancien"));
    ouvrir();
    // The checks down to the product screen do not wait: texts, picture, flag and next screen must
    // all be in place when the click returns.
    QTest::mouseClick(trouver<QPushButton>("btn_analyse"), Qt::LeftButton);

    // dandruff is text 5 and sensitivity text 3, whatever order they are stored in
    QCOMPARE(QStringList({ getTexteAnalyse1(), getTexteAnalyse2(), getTexteAnalyse3(), getTexteAnalyse4(),
                           getTexteAnalyse5() }),
             textes);
    const QImage radar(QStringLiteral("./Photo_Analyse/araignee.jpg"));
    QCOMPARE(radar.size(), QSize(488, 490));
    // A pixel near the corner lies on the background. JPEG keeps no transparency and may shift
    // colours slightly, so near white is accepted: each channel above 240 rather than exactly 255.
    const QColor coin = radar.pixelColor(2, 2);
    QVERIFY2(coin.red() > 240 && coin.green() > 240 && coin.blue() > 240, qPrintable(coin.name()));
    // The saved picture is on white, yet the widget itself must end up with its transparent style.
    QCOMPARE(trouver<Araignee>("diagramme")->styleSheet(), QStringLiteral("background-color: Transparent;"));
    QVERIFY(getAraigneeEcrite());
    QCOMPARE(m_racine->findChildren<RecoProduit *>().size(), 1);
    // Deleting the screen may need the event loop, so this check retries where the ones above do
    // not.
    QTRY_VERIFY(m_ecran.isNull());
}

void TestAnalyse::radarSurUnReste_data()
{
    QTest::addColumn<bool>("dossier"); // a folder in place of the radar, else an earlier radar
    QTest::newRow("an earlier radar") << false;
    QTest::newRow("a folder in its place") << true;
}

void TestAnalyse::radarSurUnReste()
{
    QFETCH(bool, dossier);
    const QString chemin = QStringLiteral("./Photo_Analyse/araignee.jpg");
    if (dossier) {
        // mkpath creates a folder named araignee.jpg, and a picture cannot be saved over a folder.
        QVERIFY(QDir().mkpath(chemin));
    } else {
        // The earlier picture has the size of the new one, so size would not tell them apart. Its
        // red does: green and blue are 0 and fail the test for near white.
        QImage autre(488, 490, QImage::Format_RGB32);
        autre.fill(Qt::red);
        QVERIFY(autre.save(chemin));
    }
    // The flag starts at true, so the folder row proves that a failed save brings it back to
    // false.
    setAraigneeEcrite(true);
    QVERIFY(ecrireRegles(QByteArray()));
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>("btn_analyse"), Qt::LeftButton);
    QCOMPARE(getAraigneeEcrite(), !dossier);
    if (!dossier) {
        // the radar on white in place of the earlier one
        const QColor coin = QImage(chemin).pixelColor(2, 2);
        QVERIFY2(coin.red() > 240 && coin.green() > 240 && coin.blue() > 240, qPrintable(coin.name()));
    }
    // The product screen opens in both rows: a radar that could not be written does not hold the
    // advisor back.
    QCOMPARE(m_racine->findChildren<RecoProduit *>().size(), 1);
}

void TestAnalyse::versResultat_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::newRow("RÉSULTATS") << "btn_resultat";
    QTest::newRow("back arrow") << "retour";
}

void TestAnalyse::versResultat()
{
    QFETCH(QString, bouton);
    // A marker to recognise afterwards: going back to the results must leave the stored texts
    // alone, unlike PRODUITS, which replaces them.
    setTexteAnalyse3(QStringLiteral("ancien"));
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>(qPrintable(bouton)), Qt::LeftButton);
    QCOMPARE(m_racine->findChildren<Resultat *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
    // nothing is kept on this road
    QCOMPARE(getTexteAnalyse3(), QStringLiteral("ancien"));
    QVERIFY(!QFile::exists(QStringLiteral("./Photo_Analyse/araignee.jpg")));
}

void TestAnalyse::menu()
{
    verifierMenu();
}

QTEST_MAIN(TestAnalyse)
#include "tst_analyseradar.moc"
