// The catalogue home as the advisor meets it: built over a root standing
// for the splash and touched at the five lines and its three symbols.
// VLM_TEST_XVFB: the touch zones are found by their place on the screen.

#include "aidecatalogue.h"

#include "catalogue/accueilcatalogue.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>

// Checks the catalogue home from three sides: its background in each language, the geometry of its
// blank buttons, and the window a touch on each of them opens. Before every data row init()
// installs the catalogue and builds a root window, then ouvrir() shows the home as a child of that
// root, and cleanup() takes it all down. The chosen line and product are global numbers, so
// zones() presets both and reads them back after the touch. It sees the home close by its
// deletion, which depends on the delete-on-close attribute that formulaire() checks.
class TestAccueilCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fond_data();
    void fond();
    void formulaire();
    void zones_data();
    void zones();

private:
    AccueilCatalogue *ouvrir();

    std::unique_ptr<EnvironnementTest> m_env;
    QWidget *m_racine = nullptr;
};

void TestAccueilCatalogue::initTestCase()
{
    preparerProcessusTest();
}

void TestAccueilCatalogue::init()
{
    // Must come before the install: the installer copies into the current folder with
    // QFile::copy(), which refuses to overwrite, so files left by the previous row would make it
    // fail.
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(installerCatalogueLivre());
    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
}

void TestAccueilCatalogue::cleanup()
{
    // Deleting the root also deletes the windows still parented to it, so they are gone before the
    // environment is released. The language goes back to 0 because fond() changes it for the whole
    // process.
    delete m_racine;
    m_racine = nullptr;
    supprimerFenetresRestantes();
    setLangue(0);
    m_env.reset();
}

AccueilCatalogue *TestAccueilCatalogue::ouvrir()
{
    auto *accueil = new AccueilCatalogue(m_racine);
    // Modality has to be set before show(); Qt ignores a change made on a visible window.
    accueil->setModal(true);
    accueil->show();
    return accueil;
}

void TestAccueilCatalogue::fond_data()
{
    QTest::addColumn<int>("langue");
    QTest::addColumn<QString>("image");
    QTest::newRow("francais") << 0 << ":/images/fond_accueil_catalogue.jpg";
    QTest::newRow("anglais") << 1 << ":/images/fond_accueil_catalogueEN.jpg";
    // Only 1 selects the English picture: 2 falls back to the French one.
    QTest::newRow("autre valeur") << 2 << ":/images/fond_accueil_catalogue.jpg";
}

void TestAccueilCatalogue::fond()
{
    QFETCH(int, langue);
    QFETCH(QString, image);
    setLangue(langue);
    AccueilCatalogue *accueil = ouvrir();
    const QPixmap *fond = accueil->findChild<QLabel *>("fond_ecran")->pixmap();
    QVERIFY(fond);
    QCOMPARE(fond->size(), QSize(1280, 800));
    QCOMPARE(fond->toImage(), QPixmap(image).toImage());
    // the two pictures differ, so the test tells them apart
    QVERIFY(QPixmap(":/images/fond_accueil_catalogue.jpg").toImage()
            != QPixmap(":/images/fond_accueil_catalogueEN.jpg").toImage());
}

void TestAccueilCatalogue::formulaire()
{
    AccueilCatalogue *accueil = ouvrir();
    QVERIFY(QTest::qWaitForWindowExposed(accueil));
    QCOMPARE(accueil->geometry(), QRect(0, 0, 1280, 800));
    QVERIFY(accueil->testAttribute(Qt::WA_DeleteOnClose));
    const QList<QPair<QString, QRect>> zones {
        { "retour", QRect(10, 740, 61, 45) },   { "deplier", QRect(10, 10, 61, 41) },
        { "fermer", QRect(1220, 14, 41, 41) },  { "veradis", QRect(150, 310, 191, 251) },
        { "solvane", QRect(360, 310, 191, 251) }, { "mirelle", QRect(580, 310, 191, 251) },
        { "ostara", QRect(800, 310, 191, 251) }, { "talvik", QRect(1020, 310, 191, 251) },
    };
    for (const auto &z : zones) {
        auto *b = accueil->findChild<QPushButton *>(z.first);
        QCOMPARE(b->geometry(), z.second);
        // The buttons draw nothing and let the background picture show through. Without
        // autoDefault, Enter in the dialog cannot press one of them by accident.
        QVERIFY2(b->isFlat() && !b->autoDefault() && b->text().isEmpty() && b->icon().isNull()
                     && b->styleSheet().isEmpty(),
                 qPrintable(z.first));
    }
}

void TestAccueilCatalogue::zones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("ouvert");
    QTest::addColumn<int>("gamme"); // gammeCatalogue afterwards
    QTest::addColumn<bool>("surcouche");

    // The points probe the zones at different depths: (245, 435) is the exact centre of VERADIS,
    // (365, 315) lies 5 pixels inside the top left corner of SOLVANE, and (770, 560) is the last
    // pixel of MIRELLE, 580 + 191 - 1 by 310 + 251 - 1.
    QTest::newRow("VERADIS") << QPoint(245, 435) << "CatalogueProduits" << 1 << false;
    QTest::newRow("SOLVANE") << QPoint(365, 315) << "CatalogueProduits" << 2 << false;
    QTest::newRow("MIRELLE") << QPoint(770, 560) << "CatalogueProduits" << 3 << false;
    QTest::newRow("OSTARA") << QPoint(900, 400) << "CatalogueProduits" << 4 << false;
    QTest::newRow("TALVIK") << QPoint(1100, 500) << "FicheProduit" << 5 << false;
    QTest::newRow("retour") << QPoint(40, 760) << "AccueilClient" << 9 << false;
    QTest::newRow("fermer") << QPoint(1240, 34) << "AccueilClient" << 9 << false;
    QTest::newRow("menu") << QPoint(40, 30) << "MenuDeroulant" << 9 << true;
}

void TestAccueilCatalogue::zones()
{
    QFETCH(QPoint, point);
    QFETCH(QString, ouvert);
    QFETCH(int, gamme);
    QFETCH(bool, surcouche);

    // 9 is no line of the home, so a row expecting 9 proves that the touch left the line alone.
    setGammeCatalogue(9);
    setProduitCatalogue(6);
    QPointer<AccueilCatalogue> accueil = ouvrir();
    QVERIFY(QTest::qWaitForWindowExposed(accueil));
    toucher(accueil, point);
    QCOMPARE(getGammeCatalogue(), gamme);
    if (surcouche) {
        QTRY_COMPARE(fenetresOuvertes(accueil), QStringList { ouvert });
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { "AccueilCatalogue" });
    } else {
        // Deletion on close waits for the event loop, hence the retrying check on the guarded
        // pointer.
        QTRY_VERIFY(accueil.isNull());
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { ouvert });
        QVERIFY(m_racine->findChild<QDialog *>()->isModal());
    }
    // the home never touches the product number: TALVIK's sheet ignores it
    QCOMPARE(getProduitCatalogue(), 6);
    if (ouvert == QLatin1String("FicheProduit")) {
        auto *fiche = m_racine->findChild<QDialog *>();
        QCOMPARE(fiche->findChild<QLabel *>("gamme")->text(), QStringLiteral("TALVIK"));
        QCOMPARE(fiche->findChild<QLabel *>("nom")->text(), QStringLiteral("Soin lavant"));
    }
}

QTEST_MAIN(TestAccueilCatalogue)
#include "tst_accueilcatalogue.moc"
