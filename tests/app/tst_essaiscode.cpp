// The count of wrong access codes and the refusal time it sets, on a clock
// the test moves.
// VLM_TEST_CORE: links the core library alone.

#include "app/essaiscode.h"

#include <QtTest>

class TestEssaisCode : public QObject
{
    Q_OBJECT

private slots:
    void doublement_data();
    void doublement();
    void bonCodeRemetAZero();
    void echecsNonConsecutifs();

private:
    EssaisCode nouveau() { return EssaisCode([this] { return m_maintenant; }); }

    qint64 m_maintenant = 1000000;
};

void TestEssaisCode::doublement_data()
{
    QTest::addColumn<int>("echecs");
    QTest::addColumn<int>("secondes");

    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("3") << 3 << 30;
    QTest::newRow("4") << 4 << 60;
    QTest::newRow("5") << 5 << 120;
    QTest::newRow("6") << 6 << 240;
    QTest::newRow("7") << 7 << 480;
    QTest::newRow("8, capped") << 8 << 900;
    QTest::newRow("9") << 9 << 900;
    QTest::newRow("40") << 40 << 900;
}

void TestEssaisCode::doublement()
{
    QFETCH(int, echecs);
    QFETCH(int, secondes);

    EssaisCode essais = nouveau();
    int derniere = -1;
    for (int i = 0; i < echecs; ++i) {
        // each wrong code is typed once the refusal before it is over
        m_maintenant += qint64(essais.secondesRestantes()) * 1000;
        QVERIFY(!essais.bloque());
        derniere = essais.echec();
    }
    QCOMPARE(derniere, secondes);
    QCOMPARE(EssaisCode::dureeBlocage(echecs), secondes);
    QCOMPARE(essais.echecsDeSuite(), echecs);
    QCOMPARE(essais.secondesRestantes(), secondes);
    QCOMPARE(essais.bloque(), secondes > 0);
    if (secondes == 0)
        return;
    // the time left counts down in whole seconds, rounded up
    m_maintenant += 1;
    QCOMPARE(essais.secondesRestantes(), secondes);
    m_maintenant += qint64(secondes) * 1000 - 2;
    QCOMPARE(essais.secondesRestantes(), 1);
    m_maintenant += 1;
    QCOMPARE(essais.secondesRestantes(), 0);
    QVERIFY(!essais.bloque());
}

void TestEssaisCode::bonCodeRemetAZero()
{
    EssaisCode essais = nouveau();
    for (int i = 0; i < 4; ++i) {
        m_maintenant += qint64(essais.secondesRestantes()) * 1000;
        essais.echec();
    }
    QCOMPARE(essais.secondesRestantes(), 60);
    m_maintenant += 60000;
    essais.reussite();
    QCOMPARE(essais.echecsDeSuite(), 0);

    // three more in a row start again from 30 s, not from the doubled time
    QCOMPARE(essais.echec(), 0);
    QCOMPARE(essais.echec(), 0);
    QCOMPARE(essais.echec(), 30);
    QCOMPARE(essais.secondesRestantes(), 30);
}

void TestEssaisCode::echecsNonConsecutifs()
{
    // two wrong codes, a right one, two wrong: never refused
    EssaisCode essais = nouveau();
    essais.echec();
    essais.echec();
    essais.reussite();
    QCOMPARE(essais.echec(), 0);
    QCOMPARE(essais.echec(), 0);
    QVERIFY(!essais.bloque());
}

QTEST_MAIN(TestEssaisCode)
#include "tst_essaiscode.moc"
