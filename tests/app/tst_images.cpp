// The placeholder artwork as users see it until the installation's own
// replaces it: icons drawn as their symbols, white texts readable on the
// backgrounds, no symbol where a screen has no button.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// WCAG relative luminance of one colour.
double luminance(const QColor &c)
{
    const auto canal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double contrasteAvecBlanc(const QColor &c)
{
    return 1.05 / (luminance(c) + 0.05);
}

// Pixels of the area that differ from its first pixel.
int pixelsDifferents(const QImage &image, const QRect &zone)
{
    const QColor fond = image.pixelColor(zone.topLeft());
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - fond.red()) + qAbs(c.green() - fond.green())
                    + qAbs(c.blue() - fond.blue()) > 60)
                ++n;
        }
    return n;
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void texteBlancLisible_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QPoint>("sousLeTexte");
        // the "Client : ..." header, the grade words, the settings captions
        QTest::newRow("sebum header") << ":/images/fond_sebum.jpg" << QPoint(500, 25);
        QTest::newRow("dandruff grade words") << ":/images/fond_pellicules.jpg" << QPoint(970, 410);
        QTest::newRow("density header") << ":/images/fond_densite.jpg" << QPoint(500, 25);
        QTest::newRow("settings captions") << ":/images/fond_parametre.png" << QPoint(110, 105);
        QTest::newRow("client file") << ":/images/fond_fiche_client.jpg" << QPoint(300, 120);
        QTest::newRow("photo screen header") << ":/images/fond.bmp" << QPoint(500, 25);
    }

    void texteBlancLisible()
    {
        QFETCH(QString, image);
        QFETCH(QPoint, sousLeTexte);
        const QImage fond(image);
        QVERIFY(!fond.isNull());
        QVERIFY2(contrasteAvecBlanc(fond.pixelColor(sousLeTexte)) >= 4.5,
                 qPrintable(fond.pixelColor(sousLeTexte).name()));
    }

    void symbolesSansBouton_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("retour");
        QTest::newRow("splash") << ":/images/accueil.jpg" << false << false;
        QTest::newRow("photo screen") << ":/images/fond.bmp" << false << false;
        QTest::newRow("home screen") << ":/images/menu2.jpg" << true << false;
        QTest::newRow("sebum screen") << ":/images/fond_sebum.jpg" << true << true;
    }

    void symbolesSansBouton()
    {
        QFETCH(QString, image);
        QFETCH(bool, menu);
        QFETCH(bool, retour);
        const QImage fond(image);
        QVERIFY(!fond.isNull());
        QCOMPARE(pixelsDifferents(fond, QRect(10, 10, 61, 41)) > 20, menu);
        QCOMPARE(pixelsDifferents(fond, QRect(10, 740, 61, 45)) > 20, retour);
    }

    void iconesDessineesEnSymbole_data()
    {
        QTest::addColumn<QString>("icone");
        for (const char *nom : { "back.bmp", "icone_fleche_back.jpg", "icone_photo.bmp", "redo.bmp",
                                 "validate.bmp", "fermer.png", "plus.png", "moins.png",
                                 "btn_voir.png", "btn_imprimer.png", "btn_email.png",
                                 "btn_supprimer.png", "plus_catalogue.png" })
            QTest::newRow(nom) << QStringLiteral(":/images/") + QLatin1String(nom);
    }

    void iconesDessineesEnSymbole()
    {
        QFETCH(QString, icone);
        const QImage image(icone);
        QVERIFY(!image.isNull());
        // a symbol in the middle, no frame drawn round the edge as the
        // captioned boxes had
        const QRect milieu(image.width() / 4, image.height() / 4, image.width() / 2,
                           image.height() / 2);
        QVERIFY(pixelsDifferents(image, milieu) > 10);
        const QRect bord(0, 0, image.width(), 1);
        QCOMPARE(pixelsDifferents(image, bord), 0);
    }

    void symbolesDistincts()
    {
        // each icon its own picture, not one box with another caption
        const QStringList noms { "back.bmp", "icone_photo.bmp", "redo.bmp", "btn_voir.png",
                                 "btn_imprimer.png", "btn_email.png", "fermer.png" };
        QList<QImage> images;
        for (const QString &nom : noms)
            images << QImage(QStringLiteral(":/images/") + nom)
                          .scaled(64, 64)
                          .convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j], qPrintable(noms[i] + " = " + noms[j]));
    }

    void indicateursVisiblesSurBleu_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("chosen") << ":/images/btn_radiobutton_check.png";
        QTest::newRow("not chosen") << ":/images/btn_radiobutton_uncheck.png";
    }

    void indicateursVisiblesSurBleu()
    {
        QFETCH(QString, image);
        // laid over the client forms' blue
        QImage compose(40, 40, QImage::Format_RGB32);
        compose.fill(QColor(0x1f, 0x64, 0xb1));
        QPainter(&compose).drawImage(0, 0, QImage(image));
        QVERIFY(pixelsDifferents(compose, compose.rect()) > 200);
    }
};

QTEST_MAIN(TestImages)
#include "tst_images.moc"
