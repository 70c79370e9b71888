// The density screen as the advisor meets it: choose a counting mode, touch
// the hairs on the photo, clear a kind of marks, then record or go back.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "ui/mqlabel.h"
#include "ui/popup.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Both paths are relative to the working folder, so they resolve only after init() has set up the
// environment and its folders. The screen reads the first and writes the second when a count is
// recorded.
const QString PHOTO = QStringLiteral("./Photo_Analyse/photo1.bmp");
const QString RESULTAT = QStringLiteral("./Photo_Analyse/densite.bmp");
// The highlight is recognised by this text inside a style sheet. The search is case sensitive, so
// the screen must spell the colour exactly this way, in lower case.
const QString VERT = QStringLiteral("#98d09e");

// One yellow pixel far from the centre of a flat image makes a flip, a shift or a rescale show up
// in an exact comparison, which a single plain colour would let through. BMP stores the pixels
// without loss, so the picture read back can be compared pixel by pixel.
QImage photoDeTest()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(120, 80, 60));
    image.setPixelColor(5, 7, Qt::yellow);
    return image;
}

} // namespace

// Each test starts from a session that already holds a high density result, opens the screen under
// a hidden parent and drives it by real mouse clicks on widgets found by object name. Results are
// then read from three places: the labels on the screen, the session getters, and the image file.
// The session is shared global state, so init() sets again every value the tests compare. Renaming
// a widget in the screen breaks the lookups here at run time, not at compile time.
class TestDensitometrie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void ouverture();
    void comptage_data();
    void comptage();
    void toucherSansMode();
    void effacerUneSorte();
    void effacerSansMarque();
    void modeChoisiSeulEffacable();
    void valider();
    void retourNeChangeRien();
    void comparatif();
    void photoManquante();
    void imageNonEcrite();
    void anglais();

private:
    // The parent widget owns the screen. m_ecran is a QPointer, so it turns null by itself when
    // the screen is deleted after a hand-over, and the tests rely on that to see the screen go.
    Densitometrie *ouvrir();
    template <class T>
    T *trouver(const char *nom) { return m_ecran->findChild<T *>(QLatin1String(nom)); }
    void appuyer(const char *bouton) { QTest::mouseClick(trouver<QPushButton>(bouton), Qt::LeftButton); }
    void toucherPhoto(int fois);
    QString densiteAffichee() { return trouver<QLabel>("densite_0")->text(); }
    // The row highlighted in green: 1 FAIBLE, 2 MOYENNE, 3 ÉLEVÉE, 0 none.
    int ligneSurlignee();
    QList<QLabel *> marquesVisibles(const QString &texte);

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    QPointer<Densitometrie> m_ecran;
};

// The recorded result is deliberately one that no test reproduces by accident: 160 is not a
// truncated multiple of 8.3, so a value still at 160 proves that nothing was written. The product
// recommendation flag starts at 1 because recording a new density has to bring it back to 0.
void TestDensitometrie::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    QVERIFY(photoDeTest().save(PHOTO, "BMP"));
    m_racine = std::make_unique<QWidget>();
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
    setDensiteFaite(QStringLiteral("true"));
    setValeurDensite(160);
    setLibelleDensite(QStringLiteral("ÉLEVÉE"));
    setNiveauDensite(QStringLiteral("elevee"));
    setNoteDensite(3);
    setRecoProduitValide(1);
    setMesureComparee(0);
}

// The widgets are destroyed first, while the environment they were opened in still exists.
void TestDensitometrie::cleanup()
{
    m_racine.reset();
    m_env.reset();
}

Densitometrie *TestDensitometrie::ouvrir()
{
    m_ecran = new Densitometrie(m_racine.get());
    afficherEcran(m_ecran);
    return m_ecran;
}

// Clicks fall on a grid of 20 per row, 30 pixels apart, so no two marks share a position. Touch 0
// lands on (20, 20), touch 12 on (380, 20), and touch 20 would start a second row at (20, 50).
// Calling it again starts from the first point again.
void TestDensitometrie::toucherPhoto(int fois)
{
    auto *photo = trouver<mQLabel>("img_densite");
    for (int i = 0; i < fois; ++i)
        QTest::mouseClick(photo, Qt::LeftButton, {}, QPoint(20 + 30 * (i % 20), 20 + 30 * (i / 20)));
}

// The label numbers run against the grades: densite_3 is the low row, grade 1, and densite_1 the
// high row, grade 3. The array puts them in grade order so that the index is the grade minus one.
// Two green rows at once give -1, which matches no expected grade and fails the comparison.
int TestDensitometrie::ligneSurlignee()
{
    int ligne = 0;
    const char *lignes[] = { "densite_3", "densite_2", "densite_1" };
    for (int note = 1; note <= 3; ++note) {
        if (trouver<QLabel>(lignes[note - 1])->styleSheet().contains(VERT)) {
            if (ligne)
                return -1;
            ligne = note;
        }
    }
    return ligne;
}

// Marks are told apart from the screen's fixed labels by having no object name and being direct
// children. Their text is the number of hairs they stand for. A cleared mark keeps its label with
// an empty text, so it drops out here because the text no longer matches.
QList<QLabel *> TestDensitometrie::marquesVisibles(const QString &texte)
{
    QList<QLabel *> marques;
    for (QLabel *l : m_ecran->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l->objectName().isEmpty() && l->isVisible() && l->text() == texte)
            marques << l;
    }
    return marques;
}

void TestDensitometrie::ouverture()
{
    ouvrir();
    QVERIFY(m_ecran->isVisible());
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    // the measurement is not done while the screen is open
    QCOMPARE(getDensiteFaite(), QString());
    QCOMPARE(densiteAffichee(), QStringLiteral("0"));
    QCOMPARE(ligneSurlignee(), 1);
    // raz_double_2 is the button that clears the triple marks, despite its name. With no mode
    // chosen yet, there is nothing to clear.
    for (const char *raz : { "raz_simple", "raz_double", "raz_double_2" })
        QVERIFY(!trouver<QPushButton>(raz)->isEnabled());
    QCOMPARE(trouver<QLabel>("img_densite")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32),
             photoDeTest());
}

// Each hair counts for 8.3 and the display drops the decimals. Five doubles and three triples are
// 10 + 9 = 19 hairs, so 157.7, shown as 157. The rows sit on both sides of each change of grade:
// 12 hairs give grade 1 and 13 give 2, then 18 give 2 and 19 give 3.
void TestDensitometrie::comptage_data()
{
    QTest::addColumn<int>("simples");
    QTest::addColumn<int>("doubles");
    QTest::addColumn<int>("triples");
    QTest::addColumn<QString>("affichee");
    QTest::addColumn<int>("note");

    QTest::newRow("12 single: 99.6") << 12 << 0 << 0 << "99" << 1;
    QTest::newRow("13 single: 107.9") << 13 << 0 << 0 << "107" << 2;
    QTest::newRow("18 single: 149.4") << 18 << 0 << 0 << "149" << 2;
    QTest::newRow("19 single: 157.7") << 19 << 0 << 0 << "157" << 3;
    QTest::newRow("1 triple and 1 single: 33.2") << 1 << 0 << 1 << "33" << 1;
    QTest::newRow("5 double and 3 triple: 157.7") << 0 << 5 << 3 << "157" << 3;
    QTest::newRow("6 double and 1 single: 107.9") << 1 << 6 << 0 << "107" << 2;
}

void TestDensitometrie::comptage()
{
    QFETCH(int, simples);
    QFETCH(int, doubles);
    QFETCH(int, triples);
    QFETCH(QString, affichee);
    QFETCH(int, note);

    ouvrir();
    const std::pair<const char *, int> modes[] = { { "btn_simple", simples },
                                                   { "btn_double", doubles },
                                                   { "btn_triple", triples } };
    for (const auto &[mode, fois] : modes) {
        // A kind with no marks is skipped altogether, so its mode is never chosen in that row.
        if (!fois)
            continue;
        appuyer(mode);
        // The mode button stays down after the click is over; that is how the advisor sees which
        // mode is in force.
        QVERIFY(trouver<QPushButton>(mode)->isDown());
        toucherPhoto(fois);
    }
    QCOMPARE(marquesVisibles("1").size(), simples);
    QCOMPARE(marquesVisibles("2").size(), doubles);
    QCOMPARE(marquesVisibles("3").size(), triples);
    QCOMPARE(densiteAffichee(), affichee);
    QCOMPARE(ligneSurlignee(), note);

    appuyer("valider");
    // What is recorded is the truncated number on display, 99 for 12 hairs and not 99.6. Grades
    // start at 1, hence the empty first entry in the list of levels.
    QCOMPARE(getValeurDensite(), affichee.toDouble());
    QCOMPARE(getNoteDensite(), note);
    const char *niveaux[] = { "", "faible", "moyenne", "elevee" };
    QCOMPARE(getNiveauDensite(), QString::fromLatin1(niveaux[note]));
}

void TestDensitometrie::toucherSansMode()
{
    ouvrir();
    toucherPhoto(3);
    QCOMPARE(densiteAffichee(), QStringLiteral("0"));
    QCOMPARE(ligneSurlignee(), 1);
    QVERIFY(marquesVisibles("1").isEmpty());
}

// The figures follow the hair count: 5 singles and 2 doubles are 9 hairs, 74.7, shown as 74.
// Without the doubles, 5 hairs give 41.5, shown as 41. One new double makes 7 hairs, 58.1, shown
// as 58.
void TestDensitometrie::effacerUneSorte()
{
    ouvrir();
    appuyer("btn_simple");
    toucherPhoto(5);
    appuyer("btn_double");
    QVERIFY(!trouver<QPushButton>("btn_simple")->isDown());
    toucherPhoto(2);
    QCOMPARE(densiteAffichee(), QStringLiteral("74"));

    appuyer("raz_double");
    QCOMPARE(densiteAffichee(), QStringLiteral("41"));
    QCOMPARE(ligneSurlignee(), 1);
    QVERIFY(!trouver<QPushButton>("raz_double")->isEnabled());
    QCOMPARE(marquesVisibles("1").size(), 5);
    QVERIFY(marquesVisibles("2").isEmpty());

    // no mode is in force after clearing
    toucherPhoto(1);
    QCOMPARE(densiteAffichee(), QStringLiteral("41"));

    // the next double mark reuses the first emptied label
    QLabel *premiere = nullptr;
    for (QLabel *l : m_ecran->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l->objectName().isEmpty() && !l->isHidden() && l->text().isEmpty()) {
            premiere = l;
            break;
        }
    }
    QVERIFY(premiere);
    appuyer("btn_double");
    QTest::mouseClick(trouver<mQLabel>("img_densite"), Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(premiere->text(), QStringLiteral("2"));
    // A mark is a child of the screen, not of the photo, so the click position is shifted by (115,
    // 150) to reach screen coordinates: (300, 200) on the photo becomes (415, 350).
    QCOMPARE(premiere->pos(), QPoint(300 + 115, 200 + 150));
    QCOMPARE(densiteAffichee(), QStringLiteral("58"));
}

// Choosing a mode is enough to enable its clear button, even before any mark exists. Clearing
// nothing must leave the count at 0 and still end the mode.
void TestDensitometrie::effacerSansMarque()
{
    ouvrir();
    appuyer("btn_simple");
    QVERIFY(trouver<QPushButton>("raz_simple")->isEnabled());
    appuyer("raz_simple");
    QCOMPARE(densiteAffichee(), QStringLiteral("0"));
    QVERIFY(!trouver<QPushButton>("raz_simple")->isEnabled());
}

void TestDensitometrie::modeChoisiSeulEffacable()
{
    ouvrir();
    appuyer("btn_triple");
    toucherPhoto(2);
    appuyer("btn_simple");
    // the triple marks can be cleared only once their mode is chosen again
    QVERIFY(!trouver<QPushButton>("raz_double_2")->isEnabled());
    QVERIFY(trouver<QPushButton>("raz_simple")->isEnabled());
    appuyer("btn_triple");
    QVERIFY(trouver<QPushButton>("raz_double_2")->isEnabled());
    appuyer("raz_double_2");
    QCOMPARE(densiteAffichee(), QStringLiteral("0"));
}

void TestDensitometrie::valider()
{
    ouvrir();
    appuyer("btn_simple");
    toucherPhoto(13);
    appuyer("valider");

    QCOMPARE(getDensiteFaite(), QStringLiteral("true"));
    QCOMPARE(getValeurDensite(), 107.0);
    QCOMPARE(getNoteDensite(), 2);
    QCOMPARE(getNiveauDensite(), QStringLiteral("moyenne"));
    QCOMPARE(getLibelleDensite(), QStringLiteral("MOYENNE"));
    QCOMPARE(getRecoProduitValide(), 0);
    // the result image is the bare photo: no marks on it
    QImage resultat(RESULTAT);
    QCOMPARE(resultat.convertToFormat(QImage::Format_RGB32), photoDeTest());

    // a new hub replaces the screen
    const QList<Consultation *> hubs = m_racine->findChildren<Consultation *>();
    QCOMPARE(hubs.size(), 1);
    QVERIFY(hubs.first()->isModal());
    // The screen is deleted later by the event loop, so the check has to wait rather than look at
    // once.
    QTRY_VERIFY(m_ecran.isNull());
}

// Thirteen hairs are grade 2 while the session holds grade 3, so a screen that recorded while
// counting would be caught. The text put in the result file serves the same purpose for the image.
void TestDensitometrie::retourNeChangeRien()
{
    ecrireFichier(RESULTAT, "earlier");
    ouvrir();
    // a count of another level than the one recorded
    appuyer("btn_simple");
    toucherPhoto(13);
    QCOMPARE(ligneSurlignee(), 2);
    appuyer("retour");

    // nothing recorded: the earlier word, level, grade and value still agree
    QCOMPARE(getDensiteFaite(), QString());
    QCOMPARE(getValeurDensite(), 160.0);
    QCOMPARE(getLibelleDensite(), QStringLiteral("ÉLEVÉE"));
    QCOMPARE(getNiveauDensite(), QStringLiteral("elevee"));
    QCOMPARE(getNoteDensite(), 3);
    QCOMPARE(getRecoProduitValide(), 1);
    QCOMPARE(lireFichier(RESULTAT), QByteArray("earlier"));
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
}

void TestDensitometrie::comparatif()
{
    ouvrir();
    appuyer("btn_simple");
    toucherPhoto(19);
    appuyer("comparatif");

    QCOMPARE(getMesureComparee(), 1);
    QCOMPARE(getDensiteFaite(), QStringLiteral("true"));
    QCOMPARE(getValeurDensite(), 157.0);
    QCOMPARE(getNoteDensite(), 3);
    QCOMPARE(getRecoProduitValide(), 0);
    QVERIFY(QFile::exists(RESULTAT));
    auto *comparaison = m_ecran->findChild<Comparatif *>();
    QVERIFY(comparaison);
    QVERIFY(comparaison->isModal());
    // the screen stays open under the comparison, which has no hand-over
    // signal: the one pending is the screen's own
    QVERIFY(attendreOkToclose(m_ecran));
    QVERIFY(!m_ecran.isNull());
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

// With the photo gone after init(), the screen falls back on a built-in picture, and the recorded
// image has that picture's size. No touch was made, so the value is 0 and the level the lowest.
void TestDensitometrie::photoManquante()
{
    QFile::remove(PHOTO);
    ouvrir();
    appuyer("valider");
    QImage resultat(RESULTAT);
    QCOMPARE(resultat.size(), QImage(QStringLiteral(":/images/img_resultat.jpg")).size());
    QCOMPARE(getValeurDensite(), 0.0);
    QCOMPARE(getNiveauDensite(), QStringLiteral("faible"));
}

void TestDensitometrie::imageNonEcrite()
{
    // Removing the whole folder leaves the result image nowhere to be saved, which is the failure
    // wanted here.
    QVERIFY(supprimerDossier(QDir(QStringLiteral("Photo_Analyse"))));
    ouvrir();
    appuyer("btn_simple");
    toucherPhoto(13);
    appuyer("valider");

    // the user is told; nothing is recorded and the screen stays
    auto *message = m_ecran->findChild<PopUp *>();
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QCOMPARE(getDensiteFaite(), QString());
    QCOMPARE(getValeurDensite(), 160.0);
    QCOMPARE(getNoteDensite(), 3);
    QCOMPARE(getRecoProduitValide(), 1);
    QVERIFY(attendreOkToclose(message));
    QVERIFY(!m_ecran.isNull());
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

// The translator is installed before the screen is built, so its texts come out in English. The
// last two checks run after it is removed: the label was recorded already translated, whereas the
// level is a fixed French key that does not follow the language.
void TestDensitometrie::anglais()
{
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    ouvrir();
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("titre")->text(), QStringLiteral("DENSITY"));
    QCOMPARE(trouver<QLabel>("densite_1")->text(), QStringLiteral("HIGH"));
    QCOMPARE(trouver<QLabel>("densite_2")->text(), QStringLiteral("AVERAGE"));
    QCOMPARE(trouver<QLabel>("densite_3")->text(), QStringLiteral("LOW"));
    QCOMPARE(trouver<QLabel>("txt_cheveux")->text(), QStringLiteral("HAIR"));
    QCOMPARE(trouver<QLabel>("txt_densite")->text(), QStringLiteral("Density in cm²"));
    QCOMPARE(trouver<QPushButton>("valider")->text(), QStringLiteral("VALIDATE"));
    QCOMPARE(trouver<QPushButton>("comparatif")->text(), QStringLiteral("COMPARATIVE"));
    appuyer("btn_simple");
    toucherPhoto(13);
    appuyer("valider");
    QCoreApplication::removeTranslator(&anglais);
    QCOMPARE(getLibelleDensite(), QStringLiteral("AVERAGE"));
    QCOMPARE(getNiveauDensite(), QStringLiteral("moyenne"));
}

// The test class is declared in this source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestDensitometrie)
#include "tst_densitometrie.moc"
