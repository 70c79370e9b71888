// Reading the threshold file, as the hub does at every opening.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"

#include "app/journal.h"
#include "consultation/seuils.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// The log line of a refused value.
QString refus(const char *nom, const char *valeur, int defaut)
{
    // The two texts fill %1 and %2 together, then the default takes %3. A sebum value of 0x5A, for
    // instance, gives a line that ends with 90 used.
    return QStringLiteral("Warning: threshold file: %1 threshold \"%2\" refused (a whole number "
                          "from 1 to 1000), %3 used")
        .arg(QLatin1String(nom), QLatin1String(valeur))
        .arg(defaut);
}

const QString SANS_LIGNE =
    QStringLiteral("Warning: threshold file: no line \"sebum;dandruff\", 90 and 128 used");

} // namespace

class TestSeuils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init()
    {
        m_env = std::make_unique<EnvironnementTest>();
        // The program's own handler, because the tests compare the log line by line through
        // messagesJournal().
        qInstallMessageHandler(messageHandler);
    }
    void cleanup()
    {
        // Passing null brings back Qt's default handler. It is done before the environment goes,
        // so that no later message reaches the program's handler without it.
        qInstallMessageHandler(nullptr);
        m_env.reset();
    }

    void fichiers_data();
    void fichiers();
    void fichierManquantCree();
    void fichierIlisible();

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

void TestSeuils::fichiers_data()
{
    // Raw bytes and not text, so that line ends and a missing last line feed reach the reader
    // exactly as written.
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("sebum");
    QTest::addColumn<int>("pellicules");
    QTest::addColumn<QStringList>("journal");

    const QStringList rien;
    QTest::newRow("default line") << QByteArray("90;128\n") << 90 << 128 << rien;
    QTest::newRow("no final line feed") << QByteArray("90;128") << 90 << 128 << rien;
    QTest::newRow("lowest and highest") << QByteArray("1;1000\n") << 1 << 1000 << rien;
    // A line without a semicolon is passed over, even after a good one: the 70 does not disturb 80
    // and 100.
    QTest::newRow("one number after a good line") << QByteArray("80;100\n70\n") << 80 << 100 << rien;
    QTest::newRow("extra spaces") << QByteArray(" 80 ;\t100 \n") << 80 << 100 << rien;
    // Each line with two fields replaces the one before it.
    QTest::newRow("several lines, last wins") << QByteArray("90;128\n80;100\n") << 80 << 100 << rien;
    // The carriage return left at the end of a line must not make 100 an unreadable number.
    QTest::newRow("CR LF") << QByteArray("90;128\r\n80;100\r\n") << 80 << 100 << rien;
    // Fields after the second are ignored without a warning.
    QTest::newRow("three fields") << QByteArray("90;128;7\n") << 90 << 128 << rien;
    QTest::newRow("blank lines around") << QByteArray("\n\n80;100\n\n") << 80 << 100 << rien;

    // nothing usable: both defaults, said once
    QTest::newRow("empty") << QByteArray("") << 90 << 128 << QStringList { SANS_LIGNE };
    QTest::newRow("blank lines only") << QByteArray("\n\n  \n") << 90 << 128 << QStringList { SANS_LIGNE };
    // A single number is not taken as the sebum threshold: without a semicolon the line does not
    // count at all.
    QTest::newRow("one number") << QByteArray("80\n") << 90 << 128 << QStringList { SANS_LIGNE };

    // a refused value falls back to its own default, the other stays
    QTest::newRow("first not a number")
        << QByteArray("abc;12\n") << 90 << 12 << QStringList { refus("sebum", "abc", 90) };
    QTest::newRow("second not a number")
        << QByteArray("90;abc\n") << 90 << 128 << QStringList { refus("dandruff", "abc", 128) };
    QTest::newRow("zeros") << QByteArray("0;0\n") << 90 << 128
                           << QStringList { refus("sebum", "0", 90), refus("dandruff", "0", 128) };
    // A lone semicolon does count as a line, with two empty fields, so two refusals are logged and
    // not the missing line.
    QTest::newRow("empty fields")
        << QByteArray(";\n") << 90 << 128
        << QStringList { refus("sebum", "", 90), refus("dandruff", "", 128) };
    // 1000 was accepted above, so 1001 is the first value out of range.
    QTest::newRow("just above the range")
        << QByteArray("70;1001\n") << 70 << 128 << QStringList { refus("dandruff", "1001", 128) };
    QTest::newRow("negative") << QByteArray("-5;128\n") << 90 << 128
                              << QStringList { refus("sebum", "-5", 90) };
    QTest::newRow("decimal") << QByteArray("90.5;128\n") << 90 << 128
                             << QStringList { refus("sebum", "90.5", 90) };
    // 0x5A is 90 in hexadecimal, the same as the default. The value alone could not show that it
    // was refused; the log line does.
    QTest::newRow("hexadecimal") << QByteArray("0x5A;60\n") << 90 << 60
                                 << QStringList { refus("sebum", "0x5A", 90) };
    // Beyond a 32-bit integer. It must be refused like any other bad value and not wrap round to
    // some number within the range.
    QTest::newRow("too large for an integer")
        << QByteArray("99999999999;128\n") << 90 << 128
        << QStringList { refus("sebum", "99999999999", 90) };
    // The last line wins even when half of it is refused: sebum goes back to its default 90 and
    // not to the 80 of the line before.
    QTest::newRow("last line not numbers")
        << QByteArray("80;100\nabc;12\n") << 90 << 12 << QStringList { refus("sebum", "abc", 90) };
}

void TestSeuils::fichiers()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, sebum);
    QFETCH(int, pellicules);
    QFETCH(QStringList, journal);

    QVERIFY(ecrireFichier(QStringLiteral("seuil.ini"), contenu));
    const Seuils seuils = lireSeuil();
    QCOMPARE(seuils.sebum, sebum);
    QCOMPARE(seuils.pellicules, pellicules);
    // The whole log is compared, so an extra or repeated warning fails the test as well.
    QCOMPARE(m_env->messagesJournal(), journal);
    // reading never rewrites an existing file
    QCOMPARE(lireFichier(QStringLiteral("seuil.ini")), contenu);
}

void TestSeuils::fichierManquantCree()
{
    QVERIFY(!QFile::exists(QStringLiteral("seuil.ini")));
    const Seuils seuils = lireSeuil();
    QCOMPARE(seuils.sebum, 90);
    QCOMPARE(seuils.pellicules, 128);
    // A missing file is created with the defaults, in the very form the reader accepts.
    QCOMPARE(lireFichier(QStringLiteral("seuil.ini")), QByteArray("90;128\n"));
    // Creating the file is normal on a first start, so nothing is logged.
    QCOMPARE(m_env->messagesJournal(), QStringList());
}

void TestSeuils::fichierIlisible()
{
    // a folder in place of the file: the defaults, nothing created over it
    QVERIFY(QDir().mkdir(QStringLiteral("seuil.ini")));
    const Seuils seuils = lireSeuil();
    QCOMPARE(seuils.sebum, 90);
    QCOMPARE(seuils.pellicules, 128);
    QVERIFY(QFileInfo(QStringLiteral("seuil.ini")).isDir());
    const QStringList journal = m_env->messagesJournal();
    // first() needs a list that is not empty, hence the size check before it.
    QCOMPARE(journal.size(), 1);
    // The reason between the brackets is not compared, only the text on both sides of it.
    QVERIFY2(journal.first().startsWith("Warning: threshold file ./seuil.ini cannot be read ("),
             qPrintable(journal.first()));
    QVERIFY(journal.first().endsWith("), 90 and 128 used"));
}

QTEST_MAIN(TestSeuils)
#include "tst_seuils.moc"
