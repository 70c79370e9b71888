// Stored answer codes turned back into the answer widget they check,
// including values this program never writes.
// VLM_TEST_CORE: links the core library alone.

#include "clients/reponsesquestion.h"

#include <QtTest>

// Looks up an answer's description by name in reponsesQuestionnaire() and checks which button
// position a stored code gives, with -1 when no button is to be checked.
class TestReponsesQuestion : public QObject
{
    Q_OBJECT

private slots:
    void positionCode_data();
    void positionCode();
};

void TestReponsesQuestion::positionCode_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("position");

    QTest::newRow("yes") << "pb_1" << "1" << 0;
    QTest::newRow("no") << "pb_1" << "2" << 1;
    QTest::newRow("yes/no, 3") << "pb_1" << "3" << -1;
    QTest::newRow("yes/no, 0") << "pb_1" << "0" << -1;
    QTest::newRow("unanswered") << "pb_1" << "" << -1;
    QTest::newRow("null") << "pb_1" << QString() << -1;
    // Codes are matched as exact text: " 1" and "01" give -1 although both would convert to 1.
    QTest::newRow("blank around") << "pb_1" << " 1" << -1;
    QTest::newRow("leading zero") << "pb_1" << "01" << -1;
    QTest::newRow("four choices, first") << "soin_5" << "1" << 0;
    QTest::newRow("four choices, last") << "soin_5" << "4" << 3;
    QTest::newRow("four choices, 5") << "soin_5" << "5" << -1;
    QTest::newRow("four choices, -1") << "soin_5" << "-1" << -1;
    QTest::newRow("ticked") << "pb_4" << "1" << 0;
    // A box has a single position, 0, reached by "1" alone; "0" means unticked, so nothing is to
    // be checked.
    QTest::newRow("unticked") << "pb_4" << "0" << -1;
    QTest::newRow("box, 2") << "pb_4" << "2" << -1;
    QTest::newRow("box, text") << "pb_4" << "oui" << -1;
}

void TestReponsesQuestion::positionCode()
{
    QFETCH(QString, reponse);
    QFETCH(QString, code);
    QFETCH(int, position);
    for (const ReponseQuestion &r : reponsesQuestionnaire()) {
        if (r.nom == reponse) {
            // The leading :: is required, as the test method of the same name hides the function.
            QCOMPARE(::positionCode(r, code), position);
            return;
        }
    }
    // Reached when a row names an unknown answer, which would otherwise pass without checking
    // anything.
    QFAIL("no such answer");
}

QTEST_GUILESS_MAIN(TestReponsesQuestion)
#include "tst_reponsesquestion.moc"
