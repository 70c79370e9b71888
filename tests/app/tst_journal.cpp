// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "app/journal.h"

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

// Tests the log in two stages: the text of one line first, then the file that the installed
// handler writes. The data-driven test passes a fixed date to ligneJournal, so its whole output
// can be compared. The two file tests install messageHandler, log through Qt's own macros, restore
// the default handler and read the lines back from their EnvironnementTest. The handler is
// process-wide, so it is removed before the checks start.
class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void ligne_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("attendu");
        // Day 4 and month 3 differ and both need a leading zero, so a swapped order or missing
        // padding would show.
        const QString debut = QStringLiteral("04/03/2017 09:05:03 ");
        QTest::newRow("warning") << int(QtWarningMsg) << "db connection error:"
                                 << debut + "Warning: db connection error:";
        QTest::newRow("debug") << int(QtDebugMsg) << "fin du timer" << debut + "Debug: fin du timer";
        QTest::newRow("info") << int(QtInfoMsg) << "x" << debut + "Info: x";
        QTest::newRow("critical") << int(QtCriticalMsg) << "x" << debut + "Critical: x";
        QTest::newRow("fatal") << int(QtFatalMsg) << "x" << debut + "Fatal: x";
        // The message must not pass through a later arg() call, which would replace its %1 and %2.
        QTest::newRow("placeholders kept") << int(QtWarningMsg) << "%1 %2 100%"
                                           << debut + "Warning: %1 %2 100%";
        QTest::newRow("accents") << int(QtWarningMsg) << "Application déjà lancée."
                                 << debut + "Warning: Application déjà lancée.";
    }

    void ligne()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(QString, attendu);
        const QDateTime quand(QDate(2017, 3, 4), QTime(9, 5, 3));
        QCOMPARE(ligneJournal(QtMsgType(type), quand, message), attendu);
    }

    void ecritDansLeDossierDeTravail()
    {
        EnvironnementTest env;
        qInstallMessageHandler(messageHandler);
        qWarning() << "premier";
        qDebug() << "second" << 2;
        qInstallMessageHandler(nullptr);
        const QStringList lignes = env.lignesJournal();
        QCOMPARE(lignes.size(), 2);
        const QRegularExpression forme(
            QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d (Warning|Debug): (.*)$"));
        QVERIFY(forme.match(lignes[0]).hasMatch());
        QVERIFY(lignes[0].endsWith(QStringLiteral(" Warning: premier")));
        // QDebug puts a space between streamed items, so "second" and 2 give "second 2".
        QVERIFY(lignes[1].endsWith(QStringLiteral(" Debug: second 2")));
        // one line feed per line, no carriage return
        const QByteArray brut = lireFichier(env.chemin("velmra_log.txt"));
        QVERIFY(!brut.contains('\r'));
        QVERIFY(brut.endsWith('\n'));
    }

    void lignesEntieresDepuisDeuxThreads()
    {
        EnvironnementTest env;
        qInstallMessageHandler(messageHandler);
        const int parThread = 400;
        const QString longue(300, QChar('x'));
        // The lambda holds parThread and longue by reference, so both threads must end before this
        // function does. noquote() keeps quotes off the QStrings, which the pattern below would
        // reject.
        auto ecrire = [&](const QString &nom) {
            for (int i = 0; i < parThread; ++i)
                qWarning().noquote() << nom << i << longue;
        };
        QThread *a = QThread::create(ecrire, QStringLiteral("A"));
        QThread *b = QThread::create(ecrire, QStringLiteral("B"));
        a->start();
        b->start();
        // Deleting a QThread that still runs aborts the process, and the file is complete only
        // once both writers have ended.
        a->wait();
        b->wait();
        delete a;
        delete b;
        qInstallMessageHandler(nullptr);

        const QStringList lignes = env.lignesJournal();
        QCOMPARE(lignes.size(), 2 * parThread);
        // Anchors and the exact count of 300 make a cut or merged line fail.
        const QRegularExpression forme(QStringLiteral(
            "^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d Warning: ([AB]) (\\d+) x{300}$"));
        QSet<QString> vues;
        for (const QString &ligne : lignes) {
            const QRegularExpressionMatch m = forme.match(ligne);
            QVERIFY2(m.hasMatch(), qPrintable(ligne.left(80)));
            // Thread name plus index, such as A12, is unique, so 800 distinct entries in 800 lines
            // mean none was lost or doubled.
            vues.insert(m.captured(1) + m.captured(2));
        }
        QCOMPARE(vues.size(), 2 * parThread);
    }
};

QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
