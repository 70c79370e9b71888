// The placeholder artwork as users see it until the installation's own
// replaces it: icons drawn as their symbols, white texts readable on the
// backgrounds, no symbol where a screen has no button, and what the screens
// leave to their pictures (units, numbers, bars, plates) drawn where the
// screens' widgets expect it.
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

    void symboleDeRepli()
    {
        // the side menu folds back under its own symbol at the top left
        const QImage strip(QStringLiteral(":/images/menu_deroulant.jpg"));
        QCOMPARE(strip.size(), QSize(225, 800));
        QVERIFY(pixelsDifferents(strip, QRect(10, 10, 61, 41)) > 20);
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

    void unitesSousLesValeurs_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QRect>("valeur"); // the value label of the screen's form
        QTest::addColumn<QRect>("unite");  // where the unit is printed
        QTest::newRow("result density") << ":/images/fond_resultat.jpg" << QRect(161, 197, 111, 41)
                                        << QRect(161, 241, 111, 45);
        QTest::newRow("result thickness") << ":/images/fond_resultat.jpg" << QRect(379, 203, 111, 41)
                                          << QRect(379, 247, 111, 45);
        QTest::newRow("thickness screen") << ":/images/fond_epaisseur.jpg" << QRect(783, 218, 168, 60)
                                          << QRect(951, 218, 70, 60);
    }

    // The screens append no unit: the picture prints it beside the value,
    // and leaves the value's own place plain and dark under its white digits.
    void unitesSousLesValeurs()
    {
        QFETCH(QString, image);
        QFETCH(QRect, valeur);
        QFETCH(QRect, unite);
        const QImage fond(image);
        QVERIFY(!fond.isNull());
        const QRect sousLesChiffres = valeur.adjusted(6, 6, -6, -6);
        QCOMPARE(pixelsDifferents(fond, sousLesChiffres), 0);
        QVERIFY(contrasteAvecBlanc(fond.pixelColor(sousLesChiffres.center())) >= 4.5);
        QVERIFY(pixelsDifferents(fond, unite) > 40);
    }

    void enTetesDeColonnes()
    {
        // five heads over the captions at y 427, each with its number
        const QImage fond(QStringLiteral(":/images/fond_resultat.jpg"));
        QList<QImage> chiffres;
        for (int x : { 148, 366, 583, 801, 1021 }) {
            const QRect tete(x, 385, 214, 42);
            QVERIFY(contrasteAvecBlanc(fond.pixelColor(tete.topLeft() + QPoint(4, 4))) >= 4.5);
            QVERIFY(pixelsDifferents(fond, tete) > 30);
            chiffres << fond.copy(tete).convertToFormat(QImage::Format_RGB32);
        }
        for (int i = 1; i < chiffres.size(); ++i)
            QVERIFY(chiffres[i] != chiffres[0]);
    }

    void barresDesConstats_data()
    {
        QTest::addColumn<QRect>("constat");
        QTest::addColumn<QColor>("barre");
        QTest::newRow("redness") << QRect(585, 205, 221, 41) << QColor(228, 106, 95);
        QTest::newRow("irritation") << QRect(585, 285, 221, 41) << QColor(153, 206, 159);
    }

    // A coloured bar just above each finding, none under its text.
    void barresDesConstats()
    {
        QFETCH(QRect, constat);
        QFETCH(QColor, barre);
        const QImage fond(QStringLiteral(":/images/fond_resultat.jpg"));
        const QColor vu = fond.pixelColor(constat.center().x(), constat.top() - 7);
        QVERIFY2(qAbs(vu.red() - barre.red()) + qAbs(vu.green() - barre.green()) + qAbs(vu.blue() - barre.blue()) < 30,
                 qPrintable(vu.name()));
        QCOMPARE(pixelsDifferents(fond, constat), 0);
    }

    void demiDisques_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("enHaut");
        QTest::addColumn<bool>("enBas");
        QTest::newRow("result") << ":/images/fond_resultat.jpg" << false << true;
        QTest::newRow("analysis") << ":/images/fond_analyse.jpg" << true << true;
        QTest::newRow("products") << ":/images/fond_reco_produit.jpg" << true << true;
    }

    // White half-discs behind the centre buttons: white under the caption,
    // the page's blue at the button's outer corners.
    void demiDisques()
    {
        QFETCH(QString, image);
        QFETCH(bool, enHaut);
        QFETCH(bool, enBas);
        const QImage fond(image);
        const auto blanc = [](const QColor &c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; };
        QCOMPARE(blanc(fond.pixelColor(640, 780)), enBas);
        QCOMPARE(blanc(fond.pixelColor(640, 20)), enHaut);
        for (const QPoint coin : { QPoint(563, 733), QPoint(717, 733), QPoint(563, 67), QPoint(717, 67) })
            QVERIFY(!blanc(fond.pixelColor(coin)));
    }

    void logos_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("small") << ":/images/petit_logo.png";
        QTest::newRow("large") << ":/images/grand_logo.png";
    }

    // The brand in white on a clear ground, not a white box on the blue screens.
    void logos()
    {
        QFETCH(QString, image);
        const QImage logo = QImage(image).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!logo.isNull());
        int encre = 0, clair = 0;
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x) {
                const QColor c = logo.pixelColor(x, y);
                if (c.alpha() == 0)
                    ++clair;
                else if (c.alpha() > 200 && c.lightness() > 240)
                    ++encre;
            }
        QVERIFY(clair > logo.width() * logo.height() / 2);
        QVERIFY(encre > logo.width() * logo.height() / 20);
        QCOMPARE(logo.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(logo.pixelColor(logo.width() - 1, logo.height() - 1).alpha(), 0);
    }

    void plaquesDesBoutons_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("sebum") << ":/images/fond_sebum.jpg";
        QTest::newRow("dandruff") << ":/images/fond_pellicules.jpg";
    }

    // COMPARATIF and VALIDER are flat: their plates are the picture's.
    void plaquesDesBoutons()
    {
        QFETCH(QString, image);
        const QImage fond(image);
        for (const QRect bouton : { QRect(783, 555, 213, 50), QRect(1019, 555, 137, 50) }) {
            const QColor c = fond.pixelColor(bouton.center());
            QVERIFY2(qAbs(c.red() - 0x7e) + qAbs(c.green() - 0x9e) + qAbs(c.blue() - 0xd2) < 20, qPrintable(c.name()));
            QCOMPARE(pixelsDifferents(fond, bouton.adjusted(2, 2, -2, -2)), 0);
        }
    }

    void bandesNumerotees()
    {
        // the hub's strips left of the five tiles, each its number
        const QImage fond(QStringLiteral(":/images/consultation.jpg"));
        QList<QImage> bandes;
        for (const QPoint tuile : { QPoint(175, 145), QPoint(551, 145), QPoint(928, 145), QPoint(175, 459),
                                    QPoint(551, 459) }) {
            const QRect bande(tuile.x() - 34, tuile.y(), 30, 265);
            QVERIFY(pixelsDifferents(fond, QRect(tuile.x() - 60, tuile.y(), 60, 265)) > 300);
            bandes << fond.copy(bande).convertToFormat(QImage::Format_RGB32);
        }
        for (int i = 1; i < bandes.size(); ++i)
            QVERIFY(bandes[i] != bandes[0]);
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
