// The consultation report: written as a PDF and read back with poppler (texts
// at their places), and painted into images to check where things fall.

#include "tests/common/environnementtest.h"
#include "tests/common/fichierstest.h"
#include "tests/common/pdftest.h"

#include "results/creerpdf.h"
#include "app/fichiers.h"
#include "results/rapport.h"
#include "app/session.h"

#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Reference fills of the sensitivity badges, which barre() tries in turn. The closest two, green
// and blue, differ by 72 + 74 + 37 = 183 over the channels, so with a tolerance of 40 a pixel can
// match one of them at most.
const QColor ROUGE(228, 106, 95);
const QColor VERT(153, 206, 159);
const QColor BLEU(81, 132, 196);
// The tests recognise a tile by its picture's fill. Colour and grey lie 54 + 0 + 50 = 104 apart,
// more than twice the default tolerance, so places() cannot take one for the other.
const QColor PRODUIT(96, 150, 200);   // placeholder colour pictures
const QColor PRODUIT_GRIS(150, 150, 150);
const QColor BANDEAU(31, 100, 177);

// The tolerance bounds the sum of the three channel differences, not each one: two colours 15
// apart on red, green and blue give 45 and fail at 40. Alpha is ignored. Callers raise the limit
// where JPEG or PDF rendering shifts the colours.
bool proche(QColor a, QColor b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue())
        <= tolerance;
}

// One pixel per report unit: the image has the size of the rectangle peindre() hands to the
// painting code, so coordinates in the tests are both layout units and pixel positions. The fill
// is required because a new QImage holds undefined pixels.
QImage pageBlanche()
{
    QImage image(767, 1097, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Runs the report's painting code without going through a file, so a test can look at colours at
// exact places. Nothing is written, and cheminRapport() still names whatever an earlier
// creerDiagnostic() left.
QImage peindre(const DonneesRapport &d)
{
    QImage image = pageBlanche();
    QPainter p(&image);
    peindreRapport(p, d, QRectF(0, 0, 767, 1097));
    return image;
}

// Words of the report file lying in zone, grown by a little for the glyphs'
// ascent and descent.
QString texteDans(const QRectF &zone)
{
    // Reads the file on disk, so creerDiagnostic() must have succeeded first. A zone at (50, 36)
    // of 200 x 18 becomes x 48 to 252 and y 32 to 58; rows closer together than that margin would
    // run into each other's result.
    return textePdfDans(CreerPdf::cheminRapport(), zone.adjusted(-2, -4, 2, 4));
}

// The footer is fed from the settings, not from the session, so a test has to write these keys
// before it creates the report. Settings objects with the same organisation and application names
// share their values within a process, which lets the report see the change at once.
void ecrireCentre(const QString &nom, const QString &adresse, const QString &tel)
{
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    reglages.setValue("CodeManager/nomCentre", nom);
    reglages.setValue("CodeManager/adresseCentre", adresse);
    reglages.setValue("CodeManager/telCentre", tel);
}

void remplirSession(const QString &libelleSensibilite = "ROUGEURS")
{
    setPrenom("Alice");
    setNom("Martin");
    setDateSoin("14/12/2026");
    setValeurDensite(185);
    setValeurEpaisseur(63);
    setLibelleSensibilite(libelleSensibilite);
    // The leading spaces belong to the stored sentence, while the expected texts in
    // textesALeurPlace_data() have none.
    setTexteAnalyse1("   Densité capillaire moyenne");
    setTexteAnalyse2("   Cheveux normaux");
    setTexteAnalyse3("   Cuir chevelu sensible");
    setTexteAnalyse4("   Cuir chevelu gras");
    setTexteAnalyse5("   Cuir chevelu sain");
    setAxeSoin("Stimulant");
    setDureeSoin("Soin long");
    setForfaitSoin("12");
    setGammeReco1(1);
    setGammeReco2(3);
    // Selects the first four steps on both sides. A line with six steps needs its last two set by
    // the test itself, as bandeProduitsEnFrancaisPartout() does.
    for (auto set : { setProduit1Vm0, setProduit1Vm1, setProduit1Vm2, setProduit1Vm3,
                      setProduit2Vm0, setProduit2Vm1, setProduit2Vm2, setProduit2Vm3 })
        set(true);
    ecrireCentre("Centre Lumiere", "3 place Bellecour", "0478000000");
}

// Each tile place of the strip: 'C' colour picture, 'G' grey, '-' nothing.
QString places(const QImage &image)
{
    QString resultat;
    // Places are 70 units wide from x 30, sampled 45 units in: place 0 at x 75, place 9 at 705.
    // The offset also suits a lone TALVIK tile, which is off the grid: one at x 135 is met at 145,
    // place 1. A colour that fits nothing gives '?', which no expected string contains.
    for (int place = 0; place < 10; ++place) {
        const QColor c = image.pixelColor(30 + 70 * place + 45, 650);
        resultat += proche(c, PRODUIT) ? 'C' : proche(c, PRODUIT_GRIS) ? 'G'
                                             : c == Qt::white           ? '-'
                                                                        : '?';
    }
    return resultat;
}

// The badge colour whose bar fills the rows of a badge placed at y, or white
// when no badge bar lies there.
QColor barre(const QImage &image, int y)
{
    for (const QColor &couleur : { ROUGE, VERT, BLEU }) {
        int n = 0;
        // Six rows by 39 columns, inside the bar's edges. For y 343 these are rows 344 to 349,
        // below the bar of a badge at 333 and above one at 353, so neighbouring badges that
        // overlap this place do not count as a bar here.
        for (int yy = y + 1; yy < y + 7; ++yy)
            for (int x = 487; x < 526; ++x)
                n += proche(image.pixelColor(x, yy), couleur) ? 1 : 0;
        // Of 234 pixels, 6 * 39 * 9 / 10 gives 210 in integer arithmetic, so 211 must match. The
        // tenth left over allows for blended edges.
        if (n > 6 * 39 * 9 / 10)
            return couleur;
        // Black is a marker that no test row expects: a bar that is shifted or cut fails the
        // comparison instead of passing for white or for its own colour.
        if (n > 0)
            return Qt::black; // a bar partly there
    }
    return Qt::white;
}

// Character i is step i, so "110111" leaves out step 2. The string needs six characters at least,
// since at() may not go past the end; any character but '1' counts as not selected.
EtapesChoisies etapes(const QString &drapeaux)
{
    EtapesChoisies e {};
    for (int i = 0; i < 6; ++i)
        e[i] = drapeaux.at(i) == '1';
    return e;
}

} // namespace

// Qt Test runs the private slots in order, and calls a slot once per row of its _data twin, with
// init() and cleanup() around each row. Rows therefore share no session, file or language. Text
// checks read the written PDF, colour checks mostly paint in memory.
class TestRapport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void unePageA4();
    void textesALeurPlace_data();
    void textesALeurPlace();
    void titreLargeEntier();
    void phraseDeSoin_data();
    void phraseDeSoin();
    void piedDePage_data();
    void piedDePage();
    void valeurs_data();
    void valeurs();
    void pastilleSensibilite_data();
    void pastilleSensibilite();
    void imageDuPdfALaMemePlace();
    void radarEtJauges();
    void bandeProduits_data();
    void bandeProduits();
    void bandeProduitsEnFrancaisPartout();
    void aucuneGammeRecommandee_data();
    void aucuneGammeRecommandee();
    void deuxRapportsDeSuite();
    void fichierNonInscriptible();
    void dossierAbsent();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    // Null while the row runs in French; cleanup() takes a non-null pointer as the sign that a
    // translator is installed and has to be removed.
    std::unique_ptr<QTranslator> m_anglais;
    void passerEnAnglais();
};

void TestRapport::init()
{
    // reset() builds the new environment before it deletes an old one, so cleanup() must already
    // have emptied the pointer for two environments not to overlap. Folders and session are then
    // set up inside the new one.
    m_env.reset(new EnvironnementTest);
    initialiserDossiers();
    remplirSession();
}

void TestRapport::cleanup()
{
    // The translator leaves the application's list before it is destroyed, so no later text lookup
    // can reach it.
    if (m_anglais) {
        QCoreApplication::removeTranslator(m_anglais.get());
        m_anglais.reset();
    }
    // Outside the condition, so the recorded language goes back to French after a French row too,
    // and the next init() starts from a known state.
    setLangue(0);
    m_env.reset();
}

// English takes two switches: the translator supplies the translated texts and setLangue() records
// the language. It has to come before the report is created or painted, because texts are fixed at
// that moment; cleanup() undoes both.
void TestRapport::passerEnAnglais()
{
    m_anglais.reset(new QTranslator);
    QVERIFY(m_anglais->load(":/lang_files/VelmoraV3_en.qm"));
    QCoreApplication::installTranslator(m_anglais.get());
    setLangue(1);
}

void TestRapport::unePageA4()
{
    QVERIFY(CreerPdf::creerDiagnostic());
    const QString chemin = CreerPdf::cheminRapport();
    QCOMPARE(chemin, QString("./Photo_Analyse/Diagnostic_capillaire.pdf"));
    QCOMPARE(pagesPdf(chemin), 1);
    const QSizeF taille = taillePagePdf(chemin);
    // Sizes are in points of 1/72 inch. A4 is 210 x 297 mm, which makes 595.28 x 841.89, so the
    // margin of 1.5 absorbs rounding but not another paper format.
    QVERIFY2(qAbs(taille.width() - 595) < 1.5 && qAbs(taille.height() - 842) < 1.5,
             qPrintable(QString("%1 x %2").arg(taille.width()).arg(taille.height())));
}

void TestRapport::textesALeurPlace_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QRectF>("zone");
    QTest::addColumn<QString>("texte");

    // Each of the 22 entries gives a French and an English row over the same zone, 44 in all. That
    // checks the wording and also that a translation stays at its place. The zones are in report
    // units, y counted from the top.
    const struct {
        QRectF zone;
        const char *fr;
        const char *en;
    } lignes[] = {
        { QRectF(50, 36, 200, 18), "Alice Martin", "Alice Martin" },
        { QRectF(50, 56, 200, 18), "14/12/2026", "14/12/2026" },
        // titles wider than their box are clipped on the page, whole in the text
        { QRectF(151, 131, 467, 24), "VOTRE DIAGNOSTIC CAPILLAIRE VELMORA", "YOUR VELMORA HAIR DIAGNOSIS" },
        { QRectF(151, 538, 467, 24), "RECOMMANDATION PRODUITS VELMORA ACTIVE", "VELMORA PRODUCT RECOMMENDATION" },
        { QRectF(151, 909, 467, 24), "RECOMMANDATION SOINS CABINE", "CABIN HAIR CARE RECOMMENDATIONS" },
        { QRectF(560, 211, 112, 14), "DENSITÉ", "DENSITY" },
        { QRectF(560, 275, 112, 14), "ÉPAISSEUR", "THICKNESS" },
        { QRectF(560, 338, 112, 14), "SENSIBILITÉ", "SENSITIVITY" },
        { QRectF(560, 400, 112, 14), "SÉBUM", "SEBUM" },
        { QRectF(560, 463, 112, 14), "PELLICULES", "DANDRUFFS" },
        { QRectF(194, 204, 90, 18), "DENSITÉ", "DENSITY" },
        { QRectF(41, 295, 120, 29), "PELLICULES", "DANDRUFFS" },
        { QRectF(318, 295, 120, 29), "ÉPAISSEUR", "THICKNESS" },
        { QRectF(136, 453, 100, 25), "SÉBUM", "SEBUM" },
        { QRectF(251, 453, 100, 25), "SENSIBILITÉ", "SENSITIVITY" },
        { QRectF(488, 206, 38, 19), "185", "185" },
        { QRectF(488, 271, 38, 19), "63", "63" },
        // analysis sentences are printed as stored, whatever the language
        { QRectF(552, 224, 200, 14), "Densité capillaire moyenne", "Densité capillaire moyenne" },
        { QRectF(552, 290, 200, 14), "Cheveux normaux", "Cheveux normaux" },
        { QRectF(552, 353, 200, 14), "Cuir chevelu sensible", "Cuir chevelu sensible" },
        { QRectF(552, 415, 200, 14), "Cuir chevelu gras", "Cuir chevelu gras" },
        { QRectF(552, 477, 200, 14), "Cuir chevelu sain", "Cuir chevelu sain" },
    };
    // The texts are plain char arrays with accents, hence fromUtf8(). The language goes into the
    // row name because some texts, such as the client's name, are the same in both.
    for (const auto &l : lignes) {
        QTest::addRow("fr %s", l.fr) << false << l.zone << QString::fromUtf8(l.fr);
        QTest::addRow("en %s", l.en) << true << l.zone << QString::fromUtf8(l.en);
    }
}

void TestRapport::textesALeurPlace()
{
    QFETCH(bool, anglais);
    QFETCH(QRectF, zone);
    QFETCH(QString, texte);
    if (anglais)
        passerEnAnglais();
    // The comparison that follows is exact: a word missing from the zone fails, and so does a
    // neighbour's word that has slid into it.
    QVERIFY(CreerPdf::creerDiagnostic());
    QCOMPARE(texteDans(zone), texte);
}

void TestRapport::titreLargeEntier()
{
    // the French product title is wider than its 367-unit box: it is not cut
    const QImage image = peindre(donneesRapportSession());
    // The title's zone runs from 151 to 618, centre 384.5. A box of 367 units centred there starts
    // at 201, so columns 150 to 200 are outside it, and dark pixels in them show that the title
    // was painted beyond the box.
    int encre = 0;
    for (int y = 538; y < 562; ++y)
        for (int x = 150; x < 201; ++x)
            encre += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    QVERIFY(encre > 0);
}

void TestRapport::phraseDeSoin_data()
{
    // Axis and duration are stored as words, not codes, and the sentence changes its verb or
    // adjective according to them. The expected lines are kept apart here for reading and joined
    // with spaces before the comparison.
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("axe");
    QTest::addColumn<QString>("duree");
    QTest::addColumn<QString>("forfait");
    QTest::addColumn<QStringList>("lignes");

    QTest::newRow("fr stimulant long 12")
        << false << "Stimulant" << "Soin long" << "12"
        << QStringList { "Sur la base du bilan capillaire établi, votre conseiller beauté Velmora vous recommande un",
                         "protocole de soins cabine afin de stimuler votre cuir chevelu. Pour un résultat optimal,",
                         "nous vous conseillons un forfait de 12 soins de longue durée." };
    QTest::newRow("fr apaisant court 8")
        << false << "Apaisant" << "Soin court" << "8"
        << QStringList { "Sur la base du bilan capillaire établi, votre conseiller beauté Velmora vous recommande un",
                         "protocole de soins cabine afin d'apaiser votre cuir chevelu. Pour un résultat optimal,",
                         "nous vous conseillons un forfait de 8 soins de courte durée." };
    QTest::newRow("en soothing short 8")
        << true << "Soothing" << "Short care" << "8"
        << QStringList { "Based on the results of your hair analysis, your VELMORA hair specialist is recommending a",
                         "treatment protocol to soothe your scalp. For best results,",
                         "we recommend a package of 8 short-duration cabin hair cares." };
    // a plan stored in the other language leaves its words out
    QTest::newRow("en plan stored in french")
        << true << "Stimulant" << "Soin long" << "16"
        << QStringList { "Based on the results of your hair analysis, your VELMORA hair specialist is recommending a",
                         "treatment protocol your scalp. For best results,",
                         "we recommend a package of 16 -duration cabin hair cares." };
}

void TestRapport::phraseDeSoin()
{
    QFETCH(bool, anglais);
    QFETCH(QString, axe);
    QFETCH(QString, duree);
    QFETCH(QString, forfait);
    QFETCH(QStringList, lignes);
    if (anglais)
        passerEnAnglais();
    // These replace the plan stored by init(). The plan keeps the words given here whatever the
    // language, which is how a row can pair an English report with a French plan.
    setAxeSoin(axe);
    setDureeSoin(duree);
    setForfaitSoin(forfait);
    // Once grown, the zone read back runs from y 961 to 1039. It holds the three lines and stops
    // before the footer, which piedDePage() reads from 1043.
    QVERIFY(CreerPdf::creerDiagnostic());
    // three lines from y 965, in reading order
    QCOMPARE(texteDans(QRectF(0, 965, 767, 70)), lignes.join(' '));
}

void TestRapport::piedDePage_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QString>("pied");

    QTest::newRow("complete") << false << "Centre Lumiere" << "3 place Bellecour" << "0478000000"
                              << "Centre Lumiere : 3 place Bellecour Tel. : 0478000000";
    QTest::newRow("english") << true << "Centre Lumiere" << "3 place Bellecour" << "0478000000"
                             << "Centre Lumiere : 3 place Bellecour Phone number : 0478000000";
    // Without an address the name and the phone still make a footer, with a single space where the
    // address would have been.
    QTest::newRow("no address") << false << "Centre Lumiere" << "" << "0478000000"
                                << "Centre Lumiere : Tel. : 0478000000";
    QTest::newRow("no phone, no footer") << false << "Centre Lumiere" << "3 place Bellecour" << ""
                                         << "";
}

void TestRapport::piedDePage()
{
    QFETCH(bool, anglais);
    QFETCH(QString, nom);
    QFETCH(QString, adresse);
    QFETCH(QString, tel);
    QFETCH(QString, pied);
    if (anglais)
        passerEnAnglais();
    ecrireCentre(nom, adresse, tel);
    QVERIFY(CreerPdf::creerDiagnostic());
    // An empty expected text means the zone holds no word at all.
    QCOMPARE(texteDans(QRectF(0, 1047, 767, 20)), pied);
    // The whole document is searched as well, so a footer printed elsewhere is caught. In the row
    // without a phone the centre's name is still in the settings, which shows that the missing
    // phone alone suppresses the line.
    QCOMPARE(textePdf(CreerPdf::cheminRapport()).contains("Lumiere"), !pied.isEmpty());
}

void TestRapport::valeurs_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");
    QTest::newRow("whole") << 185.0 << "185";
    QTest::newRow("half") << 62.5 << "62.5";
    QTest::newRow("never measured") << 0.0 << "0";
    // Values keep six significant digits: 1234567 has seven, so it turns into exponent form,
    // rounded to 1.23457.
    QTest::newRow("seven digits") << 1234567.0 << "1.23457e+06";
}

void TestRapport::valeurs()
{
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    // The conversion is checked by itself first, for all rows. The printed text is compared only
    // up to four characters, the length of "62.5"; the eleven characters of "1.23457e+06" do not
    // fit the 38-unit box.
    QCOMPARE(texteValeur(valeur), texte);
    setValeurDensite(valeur);
    QVERIFY(CreerPdf::creerDiagnostic());
    // a wider number is clipped to its box
    if (texte.size() <= 4)
        QCOMPARE(texteDans(QRectF(488, 206, 38, 19)), texte);
}

void TestRapport::pastilleSensibilite_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QColor>("haut");   // badge at y 333
    QTest::addColumn<QColor>("milieu"); // badge at y 343
    QTest::addColumn<QColor>("bas");    // badge at y 353

    // White is what barre() returns where no bar lies, so each row states which places stay empty
    // as well as which are filled. One badge goes to the middle place, two go to the upper and
    // lower ones.
    const QColor rien = Qt::white;
    QTest::newRow("fr redness") << false << "ROUGEURS" << rien << ROUGE << rien;
    QTest::newRow("fr irritation") << false << "IRRITATIONS" << rien << VERT << rien;
    QTest::newRow("fr both") << false << "ROUGEURS & IRRITATIONS" << ROUGE << rien << VERT;
    // This label contains both words and still calls for the single blue badge, so a mere search
    // for "ROUGEURS" in the label would not do.
    QTest::newRow("fr none") << false << "PAS DE ROUGEURS / IRRITATIONS" << rien << BLEU << rien;
    QTest::newRow("empty") << false << "" << rien << BLEU << rien;
    QTest::newRow("en rash") << true << "RASH" << rien << ROUGE << rien;
    QTest::newRow("en irritation") << true << "IRRITATION" << rien << VERT << rien;
    QTest::newRow("en both") << true << "RASH & IRRITATION" << ROUGE << rien << VERT;
    QTest::newRow("en none") << true << "NO RASH / IRRITATION" << rien << BLEU << rien;
    // Labels are recognised in the current language: a French word under English counts as no
    // sensitivity and gives blue.
    QTest::newRow("french word in english") << true << "ROUGEURS" << rien << BLEU << rien;
}

void TestRapport::pastilleSensibilite()
{
    QFETCH(bool, anglais);
    QFETCH(QString, libelle);
    QFETCH(QColor, haut);
    QFETCH(QColor, milieu);
    QFETCH(QColor, bas);
    if (anglais)
        passerEnAnglais();
    setLibelleSensibilite(libelle);
    const QImage image = peindre(donneesRapportSession());
    // the upper half of each 43 x 17 badge is its coloured bar
    QCOMPARE(barre(image, 333), haut);
    QCOMPARE(barre(image, 343), milieu);
    QCOMPARE(barre(image, 353), bas);
}

void TestRapport::imageDuPdfALaMemePlace()
{
    // The label with two badges puts a red and a green bar on the sheet, which gives the
    // comparison two strongly coloured spots at different heights.
    setLibelleSensibilite("ROUGEURS & IRRITATIONS");
    QVERIFY(CreerPdf::creerDiagnostic());
    const QImage pdf = imagePdf(CreerPdf::cheminRapport());
    const QImage image = peindre(donneesRapportSession());
    // Equal sizes come first, because the points below are used as pixel positions in both images.
    QCOMPARE(pdf.size(), QSize(767, 1097));
    // Two badge bars, a tile of the left line at x 145, the left banner at (130, 615) and a tile
    // of the right line at x 425. The tolerance of 60 leaves room for the PDF's own rendering of
    // the pictures.
    const QPoint points[] = { { 506, 336 }, { 506, 356 }, { 145, 650 }, { 130, 615 }, { 425, 700 } };
    for (const QPoint &pt : points)
        QVERIFY2(proche(pdf.pixelColor(pt), image.pixelColor(pt), 60),
                 qPrintable(QString("%1,%2").arg(pt.x()).arg(pt.y())));
}

void TestRapport::radarEtJauges()
{
    // without images: the radar and gauge places show the sheet
    QImage sans = peindre(donneesRapportSession());
    // The probes are the middle of the radar and of the first gauge, 479 + 29 = 508 and 385 + 29 =
    // 414. Being exactly white, they show that a missing file leaves neither a frame nor a dark
    // patch.
    QCOMPARE(sans.pixelColor(237, 340), QColor(Qt::white));
    QCOMPARE(sans.pixelColor(508, 414), QColor(Qt::white));

    QImage radar(488, 490, QImage::Format_RGB32);
    radar.fill(Qt::red);
    QVERIFY(radar.save("./Photo_Analyse/araignee.jpg"));
    // a gauge: its middle square green, the rest black
    QImage jauge(400, 400, QImage::Format_RGB32);
    jauge.fill(Qt::black);
    // The temporary painter ends with the statement, so the drawing is complete before the saves.
    // Scaled whole into 58 units, the picture would have green from about 15 to 43 and black at 4,
    // where x 483 is probed; green there proves that the outer 105 pixels were cropped.
    QPainter(&jauge).fillRect(105, 105, 190, 190, Qt::green);
    QVERIFY(jauge.save("./Photo_Analyse/bar_sebum.jpg"));
    QVERIFY(jauge.save("./Photo_Analyse/bar_pellicule.jpg"));

    // The data are collected again now that the three files exist. Red near opposite corners of
    // the radar, (99, 201) and (376, 479), shows that the picture fills its place, and white at x
    // 95 that it does not spill to the left.
    const QImage avec = peindre(donneesRapportSession());
    QVERIFY(proche(avec.pixelColor(237, 340), Qt::red, 60));
    QVERIFY(proche(avec.pixelColor(99, 201), Qt::red, 60));
    QVERIFY(proche(avec.pixelColor(376, 479), Qt::red, 60));
    QCOMPARE(avec.pixelColor(95, 340), QColor(Qt::white));
    // only the middle square is drawn, into 58 x 58 at (479, 385) and (479, 448)
    for (int y : { 388, 413, 438, 451, 476, 501 })
        QVERIFY2(proche(avec.pixelColor(483, y), Qt::green, 80), qPrintable(QString::number(y)));
}

void TestRapport::bandeProduits_data()
{
    QTest::addColumn<int>("gamme1");
    QTest::addColumn<int>("gamme2");
    QTest::addColumn<QString>("etapes1");
    QTest::addColumn<QString>("etapes2");
    QTest::addColumn<QString>("places");
    // The separator's x follows from the places on its left: 30 + 70 * 6 = 450 with VERADIS on the
    // left, 30 + 70 * 4 = 310 with VERADIS on the right alone, 30 + 70 * 5 = 380 without it, the
    // first place being then empty.
    QTest::addColumn<int>("filet");

    // 1 MIRELLE, 2 VERADIS, 3 SOLVANE, 4 OSTARA, 5 TALVIK; a TALVIK tile at
    // x 135, 205, 485 or 555 shows in places 1, 2, 6 or 7
    QTest::newRow("mirelle solvane") << 1 << 3 << "111111" << "111111" << "-CCCCCCCC-" << 380;
    // The right line starts at place 4, so its step 2, the '0' in "110111", is the grey tile at
    // place 6.
    QTest::newRow("mirelle veradis") << 1 << 2 << "111111" << "110111" << "CCCCCCGCCC" << 310;
    QTest::newRow("veradis ostara") << 2 << 4 << "101010" << "111111" << "CGCGCGCCCC" << 450;
    // Six places go to the left line and four remain, so the right one shows its first four steps.
    // Its last two flags are 0 here and would appear as 'G' if they were drawn.
    QTest::newRow("veradis veradis") << 2 << 2 << "111111" << "111100" << "CCCCCCCCCC" << 450;
    QTest::newRow("ostara ostara own flags") << 4 << 4 << "100011" << "011100" << "-CGGGGCCC-" << 380;
    // TALVIK has a single tile, driven by flag 2: "001000" gives it in colour, "110111" in grey.
    QTest::newRow("talvik mirelle") << 5 << 1 << "001000" << "111111" << "--C--CCCC-" << 380;
    QTest::newRow("talvik veradis") << 5 << 2 << "110111" << "111111" << "-G--CCCCCC" << 310;
    QTest::newRow("ostara talvik") << 4 << 5 << "111111" << "001000" << "-CCCC-C---" << 380;
    QTest::newRow("veradis talvik") << 2 << 5 << "111111" << "110111" << "CCCCCC-G--" << 450;
    QTest::newRow("talvik talvik") << 5 << 5 << "001000" << "000000" << "--C---G---" << 380;
}

void TestRapport::bandeProduits()
{
    QFETCH(int, gamme1);
    QFETCH(int, gamme2);
    QFETCH(QString, etapes1);
    QFETCH(QString, etapes2);
    QFETCH(QString, places);
    QFETCH(int, filet);

    QImage image = pageBlanche();
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&image);
        peindreBandeProduits(p, gamme1, gamme2, etapes(etapes1), etapes(etapes2));
    }
    // The fetched column hides the function of the same name, hence the leading ::.
    QCOMPARE(::places(image), places);
    // the separator: a 1-unit rule from y 587 to 831 (under the tiles' pictures it is covered)
    const QColor regle = image.pixelColor(filet, 625);
    QVERIFY2(proche(regle, QColor(162, 155, 154)), qPrintable(regle.name()));
    QCOMPARE(image.pixelColor(filet, 840), QColor(Qt::white));
    // two banners, each with the line's name in white on its upper half
    const int largeur1 = gamme1 == 2 ? 412 : 262;
    // A 262-unit banner is centred on its four tile places. Places 0 to 3 span 30 to 310, centre
    // 170, less 131 gives 39; places 1 to 4 span 100 to 380, centre 240, gives 109. The six-tile
    // banner starts at 29.
    const int x1 = gamme1 == 2 ? 29 : (gamme2 == 2 ? 39 : 109);
    // Row 615 is below the white name, which lies between 588 and 605, so no letter can disturb
    // the probe. With x1 = 109 the probes are 112 and 367 inside, 106 outside.
    QVERIFY(proche(image.pixelColor(x1 + 3, 615), BANDEAU));
    QVERIFY(proche(image.pixelColor(x1 + largeur1 - 4, 615), BANDEAU));
    QCOMPARE(image.pixelColor(x1 - 3, 615), QColor(Qt::white));
}

void TestRapport::bandeProduitsEnFrancaisPartout()
{
    passerEnAnglais();
    setGammeReco1(2);
    setGammeReco2(5);
    // VERADIS has six steps and the baseline selects four, so the two supplements are switched on
    // here.
    for (auto set : { setProduit1Vm41, setProduit1Vm42 })
        set(true);
    QVERIFY(CreerPdf::creerDiagnostic());
    const QString texte = textePdf(CreerPdf::cheminRapport());
    for (const char *mot : { "VERADIS", "TALVIK", "PRÉPARER", "PURIFIER", "FORTIFIER", "Sérum",
                             "Lavant", "Complément", "Phase", "#2" })
        QVERIFY2(texte.contains(QString::fromUtf8(mot)), mot);
    // With VERADIS on the left, the single TALVIK tile sits at x 555, and its caption is read in
    // two parts, step above product. Both stay French although the report is in English.
    QCOMPARE(texteDans(QRectF(555, 826, 70, 30)), QString("VM 2 PURIFIER"));
    QCOMPARE(texteDans(QRectF(555, 856, 70, 30)), QString("Soin Lavant"));
    QCOMPARE(texteDans(QRectF(29, 588, 412, 17)), QString("VERADIS"));
}

void TestRapport::aucuneGammeRecommandee_data()
{
    QTest::addColumn<int>("gamme1");
    QTest::addColumn<int>("gamme2");
    QTest::newRow("none recorded") << 0 << 0;
    // One valid line is not enough: the strip is drawn with two lines or not at all.
    QTest::newRow("second missing") << 1 << 0;
    QTest::newRow("out of range") << 6 << -1;
}

void TestRapport::aucuneGammeRecommandee()
{
    QFETCH(int, gamme1);
    QFETCH(int, gamme2);
    setGammeReco1(gamme1);
    setGammeReco2(gamme2);
    const QImage image = peindre(donneesRapportSession());
    // Every third pixel in both directions, from below the product title to above the care title
    // at 909. Tiles, banners and captions would all fall in this band; the exact comparison with
    // white lets nothing faint pass.
    for (int y = 580; y < 900; y += 3)
        for (int x = 0; x < 767; x += 3)
            QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), qPrintable(QString("%1,%2").arg(x).arg(y)));
    // A missing recommendation does not stop the report: the file is created and keeps the
    // section's title above an empty strip.
    QVERIFY(CreerPdf::creerDiagnostic());
    QVERIFY(textePdf(CreerPdf::cheminRapport()).contains("RECOMMANDATION PRODUITS"));
}

void TestRapport::deuxRapportsDeSuite()
{
    QVERIFY(CreerPdf::creerDiagnostic());
    setPrenom("Bruno");
    setNom("Durand");
    QVERIFY(CreerPdf::creerDiagnostic());
    const QString texte = textePdf(CreerPdf::cheminRapport());
    QVERIFY(texte.contains("Bruno Durand"));
    // Both reports go to the same path. The absence of the first client's name shows that the
    // second replaced the file rather than adding to it.
    QVERIFY(!texte.contains("Alice"));
}

void TestRapport::fichierNonInscriptible()
{
    QVERIFY(CreerPdf::creerDiagnostic());
    const QByteArray avant = lireFichier(CreerPdf::cheminRapport());
    // The file has to exist and be read before it is blocked. Where blocking has no effect, the
    // test is skipped, since a successful write would then prove nothing.
    EntreeBloquee bloquee(CreerPdf::cheminRapport());
    if (!bloquee.actif())
        QSKIP("cannot make a file unwritable here");
    // With another name, a write that went through would change the bytes, so the equality below
    // really shows the old report untouched.
    setPrenom("Bruno");
    QVERIFY(!CreerPdf::creerDiagnostic());
    QCOMPARE(lireFichier(CreerPdf::cheminRapport()), avant);
}

void TestRapport::dossierAbsent()
{
    // The path is relative to the working directory, like the one cheminRapport() returns.
    // Creation must fail without bringing the folder back.
    QVERIFY(QDir("Photo_Analyse").removeRecursively());
    QVERIFY(!CreerPdf::creerDiagnostic());
    QVERIFY(!QFileInfo::exists(CreerPdf::cheminRapport()));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it; without that line the program would not link.
QTEST_MAIN(TestRapport)
#include "tst_rapport.moc"
