// A text shown on one line is cut again whenever its box changes size.

#include "tests/common/environnementtest.h"
#include "ui/textesurligne.h"

#include <QTextEdit>
#include <QtTest>

class TestTexteSurLigne : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void recoupeAuRedimensionnement_data();
    void recoupeAuRedimensionnement();
};

void TestTexteSurLigne::recoupeAuRedimensionnement_data()
{
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("apres");
    QTest::addColumn<int>("fois"); // calls before the resize

    // Widening from 150 to 600 must let more of the address through, and narrowing back must hide
    // some of it.
    QTest::newRow("wider shows more") << 150 << 600 << 1;
    QTest::newRow("narrower shows less") << 600 << 150 << 1;
    QTest::newRow("shown twice, then wider") << 150 << 600 << 2;
}

void TestTexteSurLigne::recoupeAuRedimensionnement()
{
    QFETCH(int, avant);
    QFETCH(int, apres);
    QFETCH(int, fois);
    const QString texte = QStringLiteral("Madame Hélène Durand-Lefèvre, 12 rue des Tilleuls, 75011 Paris, France");
    QTextEdit boite;
    boite.resize(avant, 30);
    boite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boite));
    // With fois at 2 the same box is handed the same text again, which must not stop the later
    // recut.
    for (int i = 0; i < fois; ++i)
        afficherSurUneLigne(&boite, texte);
    const QString coupe = boite.toPlainText();
    // A widening row needs a text already cut at 150, or 600 could show nothing more. A narrowing
    // row starts at 600, where the whole text may fit, so it is let through.
    QVERIFY(coupe != texte || avant > apres);

    boite.resize(apres, 30);
    // The box is not filled again here: the resize alone has to trigger the new cut.
    QCoreApplication::processEvents();
    const QString recoupe = boite.toPlainText();
    if (apres > avant)
        QVERIFY2(recoupe.size() > coupe.size(), qPrintable(recoupe));
    else
        QVERIFY2(recoupe.size() < coupe.size(), qPrintable(recoupe));
}

QTEST_MAIN(TestTexteSurLigne)
#include "tst_textesurligne.moc"
