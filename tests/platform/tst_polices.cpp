/*
 * Checks that the font families named by the forms resolve to the expected fonts on this machine,
 * through QFont and through a style sheet. A family name alone does not prove the weight, so encre
 * draws a word and counts its dark pixels, and the test compares that count with regular Nimbus
 * Sans.
 */
#include "tests/common/environnementtest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

int encre(const QFont &police)
{
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(10, 40, QStringLiteral("CONSULTATION"));
    p.end();
    int sombres = 0;
    // Smoothed edges give greys, so only pixels darker than mid-grey, below 128, count as ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sombres += qGray(image.pixel(x, y)) < 128;
    return sombres;
}

} // namespace

class TestPolices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void famillesDesFormulaires_data()
    {
        QTest::addColumn<QString>("famille");
        QTest::addColumn<QString>("attendue");
        QTest::addColumn<bool>("grasse");
        QTest::newRow("Helvetica Neue") << "Helvetica Neue" << "Nimbus Sans" << false;
        QTest::newRow("AkzidenzGrotesk") << "AkzidenzGrotesk" << "Nimbus Sans" << false;
        // The weight is part of the family name: the QFont asks for no bold, yet the strokes must
        // be heavy.
        QTest::newRow("75 Bold") << "Helvetica Neue 75 Bold" << "Helvetica Neue 75 Bold" << true;
        QTest::newRow("65 Medium") << "Helvetica Neue 65 Medium" << "Helvetica Neue 65 Medium" << true;
        QTest::newRow("55 Roman") << "Helvetica Neue 55 Roman" << "Helvetica Neue 55 Roman" << false;
        QTest::newRow("45 Light") << "Helvetica Neue 45 Light" << "Helvetica Neue 45 Light" << false;
    }

    void famillesDesFormulaires()
    {
        QFETCH(QString, famille);
        QFETCH(QString, attendue);
        QFETCH(bool, grasse);
        QFont police(famille, 18);
        QVERIFY2(QFontInfo(police).family().startsWith(attendue), qPrintable(QFontInfo(police).family()));
        // the bold cuts put clearly more ink on the page than the regular face
        const double rapport = double(encre(police)) / encre(QFont("Nimbus Sans", 18));
        // Works both ways: 1300 dark pixels against 1000 give 1.3 and must be a bold cut, while
        // 1.1 must not be.
        QVERIFY2((rapport > 1.2) == grasse, qPrintable(QString::number(rapport)));
    }

    void feuilleDeStyle()
    {
        QLabel titre("DENSITÉ");
        titre.setStyleSheet("font: 16pt \"Helvetica Neue 75 Bold\";");
        // The style sheet's font is applied when the widget is polished, normally at first show,
        // and this label is never shown.
        titre.ensurePolished();
        QCOMPARE(QFontInfo(titre.font()).family(), QString("Helvetica Neue 75 Bold"));
    }
};

QTEST_MAIN(TestPolices)
#include "tst_polices.moc"
