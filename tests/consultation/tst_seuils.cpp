// Reading the threshold file, as the hub does at every opening.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"

#include "consultation/seuils.h"

#include <QDir>
#include <QtTest>

#include <memory>

class TestSeuils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init() { m_env = std::make_unique<EnvironnementTest>(); }
    void cleanup() { m_env.reset(); }

    void fichiers_data();
    void fichiers();
    void fichierManquantCree();
    void fichierIlisible();

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

void TestSeuils::fichiers_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<int>("sebum");
    QTest::addColumn<int>("pellicules");

    QTest::newRow("default line") << QByteArray("90;128\n") << true << 90 << 128;
    QTest::newRow("no final line feed") << QByteArray("90;128") << true << 90 << 128;
    QTest::newRow("empty") << QByteArray("") << false << 0 << 0;
    QTest::newRow("blank lines only") << QByteArray("\n\n  \n") << false << 0 << 0;
    QTest::newRow("one number") << QByteArray("80\n") << false << 0 << 0;
    QTest::newRow("one number after a good line") << QByteArray("80;100\n70\n") << true << 80 << 100;
    QTest::newRow("extra spaces") << QByteArray(" 80 ;\t100 \n") << true << 80 << 100;
    QTest::newRow("first not a number") << QByteArray("abc;12\n") << true << 0 << 12;
    QTest::newRow("neither a number") << QByteArray("abc;def\n") << true << 0 << 0;
    QTest::newRow("decimal") << QByteArray("90.5;128\n") << true << 0 << 128;
    QTest::newRow("hexadecimal") << QByteArray("0x5A;128\n") << true << 0 << 128;
    QTest::newRow("empty fields") << QByteArray(";\n") << true << 0 << 0;
    QTest::newRow("negative") << QByteArray("-5;128\n") << true << -5 << 128;
    QTest::newRow("several lines, last wins") << QByteArray("90;128\n80;100\n") << true << 80 << 100;
    QTest::newRow("last line not numbers") << QByteArray("90;128\nabc;12\n") << true << 0 << 12;
    QTest::newRow("CR LF") << QByteArray("90;128\r\n80;100\r\n") << true << 80 << 100;
    QTest::newRow("three fields") << QByteArray("90;128;7\n") << true << 90 << 128;
    QTest::newRow("blank lines around") << QByteArray("\n\n80;100\n\n") << true << 80 << 100;
    QTest::newRow("too large") << QByteArray("99999999999;128\n") << true << 0 << 128;
}

void TestSeuils::fichiers()
{
    QFETCH(QByteArray, contenu);
    QFETCH(bool, lu);
    QFETCH(int, sebum);
    QFETCH(int, pellicules);

    QVERIFY(ecrireFichier(QStringLiteral("seuil.ini"), contenu));
    const std::optional<Seuils> seuils = lireSeuil();
    QCOMPARE(seuils.has_value(), lu);
    if (lu) {
        QCOMPARE(seuils->sebum, sebum);
        QCOMPARE(seuils->pellicules, pellicules);
    }
    // reading never rewrites an existing file
    QCOMPARE(lireFichier(QStringLiteral("seuil.ini")), contenu);
}

void TestSeuils::fichierManquantCree()
{
    QVERIFY(!QFile::exists(QStringLiteral("seuil.ini")));
    const std::optional<Seuils> seuils = lireSeuil();
    QVERIFY(seuils);
    QCOMPARE(seuils->sebum, 90);
    QCOMPARE(seuils->pellicules, 128);
    QCOMPARE(lireFichier(QStringLiteral("seuil.ini")), QByteArray("90;128\n"));
}

void TestSeuils::fichierIlisible()
{
    // a folder in place of the file: nothing read, nothing created over it
    QVERIFY(QDir().mkdir(QStringLiteral("seuil.ini")));
    QVERIFY(!lireSeuil());
    QVERIFY(QFileInfo(QStringLiteral("seuil.ini")).isDir());
}

QTEST_MAIN(TestSeuils)
#include "tst_seuils.moc"
