// Thickness arithmetic: pixels to micrometres, the capped value, the mean of
// the measured photos, and the three levels around their boundaries.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"

#include "consultation/mesureepaisseur.h"

#include <QTranslator>
#include <QtTest>

class TestMesureEpaisseur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        preparerProcessusTest();
        QVERIFY(m_anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    }

    void micrometres_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("micrometres");
        QTest::addColumn<int>("affichee");

        // 3 micrometres per pixel: 26 pixels give 78.
        QTest::newRow("lines as placed") << 26 << 78 << 78;
        QTest::newRow("one step right") << 27 << 81 << 81;
        QTest::newRow("one step left") << 25 << 75 << 75;
        QTest::newRow("66 pixels: 198") << 66 << 198 << 198;
        // 67 x 3 = 201 is kept by the conversion and cut to 200 only for display. There is no
        // lower limit: -6 is shown as -6.
        QTest::newRow("67 pixels: 201, capped") << 67 << 201 << 200;
        QTest::newRow("on the first line") << 0 << 0 << 0;
        QTest::newRow("past the first line") << -2 << -6 << -6;
    }

    void micrometres()
    {
        QFETCH(int, pixels);
        QFETCH(int, micrometres);
        QFETCH(int, affichee);
        // 314 is where the screen places its fixed line; the sign comes from the second position
        // minus the first.
        QCOMPARE(epaisseurMicrometres(314, 314 + pixels), micrometres);
        QCOMPARE(epaisseurAffichee(micrometres), affichee);
    }

    void moyenne_data()
    {
        QTest::addColumn<QList<int>>("mesures");
        QTest::addColumn<double>("moyenne");

        // An empty list gives 0 and must not lead to a division by zero.
        QTest::newRow("none measured") << QList<int>() << 0.0;
        QTest::newRow("one photo") << QList<int> { 81 } << 81.0;
        QTest::newRow("three photos") << QList<int> { 81, 84, 90 } << 85.0;
        // 165 / 2 = 82.5 becomes 83. The mean is a whole number held in a double.
        QTest::newRow("half rounded up") << QList<int> { 81, 84 } << 83.0;
        QTest::newRow("a third rounded down") << QList<int> { 81, 81, 82 } << 81.0;
        QTest::newRow("two thirds rounded up") << QList<int> { 81, 82, 82 } << 82.0;
        QTest::newRow("beyond the cap") << QList<int> { 210, 210, 210 } << 210.0;
        QTest::newRow("negative") << QList<int> { -6, 90 } << 42.0;
        // -3 / 2 = -1.5 becomes -1: halves go up towards zero, where std::round would give -2. The
        // next row, -4 / 3 = -1.33, also gives -1.
        QTest::newRow("negative half rounded up") << QList<int> { -3, 0 } << -1.0;
        QTest::newRow("negative, a third") << QList<int> { -3, -1, 0 } << -1.0;
    }

    void moyenne()
    {
        QFETCH(QList<int>, mesures);
        QFETCH(double, moyenne);
        QCOMPARE(moyenneEpaisseur(mesures), moyenne);
    }

    void niveaux_data()
    {
        QTest::addColumn<int>("micrometres");
        QTest::addColumn<int>("note");

        // 69 and 72 are neighbouring steps on the screen, 23 and 24 pixels, so the values between
        // them are not pinned here. The upper limit is exact: 89 is still 2 and 90 is 3. Negative
        // values count as FINS.
        for (const auto &[v, note] : { std::pair { -30, 1 }, { 0, 1 }, { 69, 1 }, { 72, 2 }, { 81, 2 },
                                       { 87, 2 }, { 89, 2 }, { 90, 3 }, { 200, 3 } })
            QTest::addRow("%d", v) << v << note;
    }

    void niveaux()
    {
        QFETCH(int, micrometres);
        QFETCH(int, note);
        static const char *mot[] = { "", "fins", "normaux", "epais" };
        static const char *fr[] = { "", "FINS", "NORMAUX", "ÉPAIS" };
        static const char *en[] = { "", "THIN", "NORMAL", "THICK" };

        const Niveau francais = niveauEpaisseur(micrometres);
        QCOMPARE(francais.note, note);
        QCOMPARE(francais.niveau, QString::fromLatin1(mot[note]));
        QCOMPARE(francais.libelle, QString::fromUtf8(fr[note]));

        // The same value is graded again in English: only the label may change, while the grade
        // and the level word stay.
        QVERIFY(QCoreApplication::installTranslator(&m_anglais));
        const Niveau anglais = niveauEpaisseur(micrometres);
        // Taken out before any comparison can end the function, so that the next row starts in
        // French.
        QCoreApplication::removeTranslator(&m_anglais);
        QCOMPARE(anglais.note, note);
        QCOMPARE(anglais.niveau, QString::fromLatin1(mot[note]));
        QCOMPARE(anglais.libelle, QString::fromLatin1(en[note]));
    }

private:
    QTranslator m_anglais;
};

QTEST_MAIN(TestMesureEpaisseur)
#include "tst_mesureepaisseur.moc"
