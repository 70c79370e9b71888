// The scenes of the simulated camera: one seed, one picture; seeds that
// differ from shot to shot and from client to client; draws that cover every
// family and the three grades of sebum and dandruff; what the analysis reads
// on them.
// VLM_TEST_CORE: links the core library alone.

#include "consultation/grades.h"
#include "platform/analyse.h"
#include "platform/scenecamera.h"
#include "tests/common/environnementtest.h"

#include <QDir>
#include <QSet>
#include <QtTest>

#include <cmath>

namespace {

const QSize Petite(160, 120);

} // namespace

class TestSceneCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void memeGraineMemeScene()
    {
        const quint32 graine = graineCliche(QStringLiteral("42"), 3);
        QCOMPARE(graine, graineCliche(QStringLiteral("42"), 3));
        const SceneCuir a = sceneCliche(graine, Petite);
        const SceneCuir b = sceneCliche(graine, Petite);
        QCOMPARE(a.image.size(), Petite);
        QCOMPARE(a.image, b.image);
        QCOMPARE(a.sebum, b.sebum);
        QCOMPARE(a.squame, b.squame);
    }

    void scenesDifferentes_data()
    {
        QTest::addColumn<QString>("clientA");
        QTest::addColumn<int>("numeroA");
        QTest::addColumn<QString>("clientB");
        QTest::addColumn<int>("numeroB");
        QTest::newRow("next shot") << "12" << 0 << "12" << 1;
        QTest::newRow("another client") << "12" << 5 << "13" << 5;
        QTest::newRow("no client yet, next shot") << "" << 0 << "" << 1;
        // "1" then 10 must not be "11" then 0
        QTest::newRow("id and number not run together") << "1" << 10 << "11" << 0;
    }

    void scenesDifferentes()
    {
        QFETCH(QString, clientA);
        QFETCH(int, numeroA);
        QFETCH(QString, clientB);
        QFETCH(int, numeroB);
        const quint32 a = graineCliche(clientA, quint32(numeroA));
        const quint32 b = graineCliche(clientB, quint32(numeroB));
        QVERIFY(a != b);
        QVERIFY(sceneCliche(a, Petite).image != sceneCliche(b, Petite).image);
    }

    // A run of shots over a few clients shows every family and, by the
    // truth of its masks, each grade of sebum and of dandruff.
    void tiragesVaries()
    {
        QSet<int> familles;
        int gradesSebum[4] = {}, gradesPellicules[4] = {};
        for (quint32 n = 0; n < 400; ++n) {
            const quint32 graine = graineCliche(QString::number(1 + n % 4), n);
            const TirageScene tirage = tirerScene(graine);
            QVERIFY(tirage.famille >= 0 && tirage.famille < int(famillesCuir().size()));
            QVERIFY(tirage.film > 0 && tirage.film < 1);
            QVERIFY(tirage.pellicules > 0 && tirage.pellicules < 1);
            familles << tirage.famille;
            if (n >= 40)
                continue;
            const SceneCuir scene = sceneCliche(graine, Petite);
            QVERIFY2(scene.sebum > 0 && scene.squame > 0, qPrintable(QString::number(n)));
            ++gradesSebum[niveauSebum(int(std::lround(scene.sebum))).note];
            ++gradesPellicules[niveauPellicules(int(std::lround(scene.squame))).note];
        }
        QCOMPARE(familles.size(), int(famillesCuir().size()));
        for (int note = 1; note <= 3; ++note) {
            QVERIFY2(gradesSebum[note] > 0, qPrintable(QString("sebum grade %1").arg(note)));
            QVERIFY2(gradesPellicules[note] > 0, qPrintable(QString("dandruff grade %1").arg(note)));
        }
    }

    // What a consultation meets: the analysis of a still reads film and
    // flakes where the scene has them, not 0.
    void analyseNonNulle_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("numero");
        for (int n = 0; n < 4; ++n)
            QTest::newRow(qPrintable(QString("client 1, shot %1").arg(n))) << "1" << n;
        QTest::newRow("client 2, shot 4") << "2" << 4;
    }

    void analyseNonNulle()
    {
        QFETCH(QString, client);
        QFETCH(int, numero);
        EnvironnementTest env;
        QVERIFY(QDir().mkpath(QStringLiteral("Photo_Analyse")));
        const SceneCuir scene = sceneCliche(graineCliche(client, quint32(numero)));
        QCOMPARE(scene.image.size(), QSize(640, 480));
        QVERIFY(scene.image.save(QStringLiteral("Photo_Analyse/photo1.bmp")));
        const int sebum = Sebum("./Photo_Analyse/photo1.bmp", 90, "./Photo_Analyse/sebumtmp.bmp");
        const int pellicules = Squame("./Photo_Analyse/photo1.bmp", 128, "./Photo_Analyse/pelliculetmp.bmp");
        const QString detail = QString("sebum %1 (truth %2), dandruff %3 (truth %4)")
                                   .arg(sebum).arg(scene.sebum, 0, 'f', 1)
                                   .arg(pellicules).arg(scene.squame, 0, 'f', 1);
        QVERIFY2(scene.sebum < 2 || sebum > 0, qPrintable(detail));
        QVERIFY2(scene.squame < 2 || pellicules > 0, qPrintable(detail));
    }
};

QTEST_MAIN(TestSceneCamera)
#include "tst_scenecamera.moc"
