// Grading of the five measurements, at and around every boundary, with the
// display words in French and through the English translation.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"

#include "consultation/grades.h"

#include <QTranslator>
#include <QtTest>

#include <functional>
#include <limits>

using Noteur = std::function<Niveau()>;
// Lets a QVariant hold the function, which QFETCH needs to hand it from a data row to the test.
Q_DECLARE_METATYPE(Noteur)

class TestGrades : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void niveaux_data();
    void niveaux();
    void analyseValide_data();
    void analyseValide();

private:
    QTranslator m_anglais;
};

void TestGrades::initTestCase()
{
    preparerProcessusTest();
    QVERIFY(m_anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
}

void TestGrades::niveaux_data()
{
    QTest::addColumn<Noteur>("noter");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<QString>("francais");
    QTest::addColumn<QString>("anglais");

    // Each row stores a call, not a result, so that niveaux can grade the same input once in
    // French and once in English. The lambda copies d because it runs after this function has
    // returned. The word tables are indexed by grade, with an unused entry 0.
    const auto densite = [](const char *nom, double d, int note) {
        static const char *fr[] = { "", "FAIBLE", "MOYENNE", "ÉLEVÉE" };
        static const char *en[] = { "", "LOW", "AVERAGE", "HIGH" };
        static const char *mot[] = { "", "faible", "moyenne", "elevee" };
        QTest::newRow(nom) << Noteur([d] { return niveauDensite(d); }) << note << mot[note]
                           << QString::fromUtf8(fr[note]) << en[note];
    };
    densite("density 0", 0, 1);
    // A hair count times the factor gives the density: 12 hairs make 99.6 and stay FAIBLE, 13 make
    // 107.9 and pass to MOYENNE. The limits belong to the lower level: exactly 100 is still 1 and
    // exactly 150 still 2.
    densite("density 12 hairs 99.6", 12 * FACTEUR_DENSITE, 1);
    densite("density 100", 100, 1);
    densite("density just above 100", 100.0001, 2);
    densite("density 13 hairs 107.9", 13 * FACTEUR_DENSITE, 2);
    densite("density 18 hairs 149.4", 18 * FACTEUR_DENSITE, 2);
    densite("density 150", 150, 2);
    densite("density just above 150", 150.0001, 3);
    densite("density 19 hairs 157.7", 19 * FACTEUR_DENSITE, 3);

    // The scale runs against the value: the more sebum, the lower the grade. Up to 20 is 3, up to
    // 70 is 2, anything above is 1.
    const auto sebum = [](int v, int note) {
        static const char *fr[] = { "", "GRAS", "TENDANCE GRASSE", "SAIN" };
        static const char *en[] = { "", "OILY", "SLIGHTLY OILY", "HEALTHY" };
        static const char *mot[] = { "", "gras", "tendance grasse", "sain" };
        QTest::addRow("sebum %d", v) << Noteur([v] { return niveauSebum(v); }) << note << mot[note]
                                     << fr[note] << en[note];
    };
    // The first pair is spelled out to give the list its element type; the others take theirs from
    // it.
    for (const auto &[v, note] : { std::pair { 0, 3 }, { 19, 3 }, { 20, 3 }, { 21, 2 }, { 22, 2 },
                                   { 69, 2 }, { 70, 2 }, { 71, 1 }, { 72, 1 }, { 100, 1 } })
        sebum(v, note);

    const auto pellicules = [](int v, int note) {
        static const char *fr[] = { "", "TRÈS PELLICULEUX", "PELLICULEUX", "SAIN" };
        static const char *en[] = { "", "VERY FLAKEY", "FLAKEY", "HEALTHY" };
        static const char *mot[] = { "", "tres pelliculeux", "pelliculeux", "sain" };
        QTest::addRow("dandruff %d", v) << Noteur([v] { return niveauPellicules(v); }) << note
                                        << mot[note] << QString::fromUtf8(fr[note]) << en[note];
    };
    // Same direction as sebum with other limits: 33 is the last value graded 3 and 50 the last
    // graded 2.
    for (const auto &[v, note] : { std::pair { 0, 3 }, { 32, 3 }, { 33, 3 }, { 34, 2 }, { 35, 2 },
                                   { 49, 2 }, { 50, 2 }, { 51, 1 }, { 52, 1 }, { 100, 1 } })
        pellicules(v, note);

    // Two yes or no findings instead of a number. Either one alone gives grade 2 and the same
    // level word, and only the label tells redness from irritation.
    const auto sensibilite = [](const char *nom, bool rougeur, bool irritation, int note,
                                const char *mot, const char *fr, const char *en) {
        QTest::newRow(nom) << Noteur([=] { return niveauSensibilite(rougeur, irritation); }) << note
                           << mot << fr << en;
    };
    sensibilite("sensitivity both", true, true, 1, "tres sensible", "ROUGEURS & IRRITATIONS",
                "RASH & IRRITATION");
    sensibilite("sensitivity redness", true, false, 2, "sensible", "ROUGEURS", "RASH");
    sensibilite("sensitivity irritation", false, true, 2, "sensible", "IRRITATIONS", "IRRITATION");
    sensibilite("sensitivity none", false, false, 3, "sain", "PAS DE ROUGEURS / IRRITATIONS",
                "NO RASH / IRRITATION");
}

void TestGrades::niveaux()
{
    QFETCH(Noteur, noter);
    QFETCH(int, note);
    QFETCH(QString, niveau);
    QFETCH(QString, francais);
    QFETCH(QString, anglais);

    // Graded with no translator installed, so the labels are the French source texts.
    const Niveau fr = noter();
    QCOMPARE(fr.note, note);
    QCOMPARE(fr.niveau, niveau);
    QCOMPARE(fr.libelle, francais);

    QVERIFY(QCoreApplication::installTranslator(&m_anglais));
    const Niveau en = noter();
    // Removed before the comparisons, because a failed QCOMPARE returns at once and would leave
    // the following rows running in English.
    QCoreApplication::removeTranslator(&m_anglais);
    QCOMPARE(en.note, note);
    // the level word of the rules file is never translated
    QCOMPARE(en.niveau, niveau);
    QCOMPARE(en.libelle, anglais);
}

// Both ends, 0 and 100, are valid, and nothing is rounded first: -0.5 and 100.5 are refused.
void TestGrades::analyseValide_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<bool>("valide");
    QTest::newRow("failure -1") << -1.0 << false;
    QTest::newRow("just below 0") << -0.5 << false;
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("57") << 57.0 << true;
    QTest::newRow("100") << 100.0 << true;
    QTest::newRow("just above 100") << 100.5 << false;
    QTest::newRow("150") << 150.0 << false;
    // NaN makes every ordered comparison false, so a check that only looked for values below 0 or
    // above 100 would let it through. The value has to be shown to lie inside the range.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TestGrades::analyseValide()
{
    QFETCH(double, valeur);
    QFETCH(bool, valide);
    QCOMPARE(resultatAnalyseValide(valeur), valide);
}

QTEST_MAIN(TestGrades)
#include "tst_grades.moc"
