// The photo viewer as the advisor meets it over the client file: the photo
// named by the selectors, touched on and beside the photo on a real screen.
// VLM_TEST_XVFB: what a touch reaches depends on where it lands.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "app/fichiers.h"
#include "clients/photobilan.h"
#include "app/session.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// One colour per file, so that the photo shown tells which file it is.
const QList<QPair<QString, QRgb>> PHOTOS {
    { "densite.bmp", qRgb(200, 0, 0) },     { "epaisseur.bmp", qRgb(0, 200, 0) },
    { "sensibilite.bmp", qRgb(0, 0, 200) }, { "sebum.bmp", qRgb(200, 200, 0) },
    { "pellicule.bmp", qRgb(0, 200, 200) }, { "avant.bmp", qRgb(200, 0, 200) },
    { "apres.bmp", qRgb(90, 60, 30) },
};

// Falls back to 0 for a name missing from PHOTOS. That value has zero alpha while qRgb() sets
// alpha to 255, so a misspelt name in a test cannot match a photo pixel.
QRgb couleur(const QString &fichier)
{
    for (const auto &p : PHOTOS) {
        if (p.first == fichier)
            return p.second;
    }
    return 0;
}

// Same order as the arguments of ouvrir(), so a test can compare the result with the values it
// opened the viewer with.
QList<int> selecteurs()
{
    return { getPhotoBilan1(), getPhotoBilan2(), getPhotoAvantApres() };
}

} // namespace

class TestPhotoBilan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void photo_data();
    void photo();
    void fichiers();
    void toucherLaPhoto();
    void toucherAcote_data();
    void toucherAcote();
    void fermetureAuClavier();

private:
    PhotoBilan *ouvrir(int bilan1, int bilan2, int avantApres);

    std::unique_ptr<EnvironnementTest> m_env;
    QWidget *m_fiche = nullptr; // stands for the client file
};

void TestPhotoBilan::initTestCase()
{
    preparerProcessusTest();
}

void TestPhotoBilan::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    // QImage::save() creates no folder, so Photo_Analyse must exist under the current directory by
    // now. Writing the whole set before every data row also restores the file that photo()
    // removes.
    for (const auto &p : PHOTOS) {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(p.second);
        QVERIFY(image.save(QStringLiteral("Photo_Analyse/") + p.first, "BMP"));
    }
    m_fiche = new QWidget;
    m_fiche->setGeometry(0, 0, 1280, 800);
    m_fiche->setStyleSheet("background: white");
    m_fiche->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fiche));
}

void TestPhotoBilan::cleanup()
{
    // Viewers still open are children of m_fiche and go with it. The selectors outlive the
    // windows, so they return to 0 for the next row. The environment is released last.
    delete m_fiche;
    m_fiche = nullptr;
    supprimerFenetresRestantes();
    setPhotoBilan1(0);
    setPhotoBilan2(0);
    setPhotoAvantApres(0);
    m_env.reset();
}

// The selectors are set before the viewer is built, so they are in place whenever it reads them.
// show() returns at once, unlike exec(), which leaves the test free to send touches. m_fiche owns
// the viewer, and tests in which it may close hold it in a QPointer.
PhotoBilan *TestPhotoBilan::ouvrir(int bilan1, int bilan2, int avantApres)
{
    setPhotoBilan1(bilan1);
    setPhotoBilan2(bilan2);
    setPhotoAvantApres(avantApres);
    auto *visionneuse = new PhotoBilan(m_fiche);
    visionneuse->setModal(true);
    visionneuse->show();
    return visionneuse;
}

void TestPhotoBilan::photo_data()
{
    QTest::addColumn<int>("bilan1");
    QTest::addColumn<int>("bilan2");
    QTest::addColumn<int>("avantApres");
    QTest::addColumn<QString>("manquant"); // a file removed first
    QTest::addColumn<QString>("montre");   // "" for the veil alone

    const char *bilan[] = { "densite.bmp", "epaisseur.bmp", "sensibilite.bmp", "sebum.bmp", "pellicule.bmp" };
    for (int i = 1; i <= 5; ++i) {
        QTest::newRow(qPrintable(QStringLiteral("bilan 1, %1").arg(i))) << i << 0 << 0 << "" << bilan[i - 1];
        QTest::newRow(qPrintable(QStringLiteral("bilan 2, %1").arg(i))) << 0 << i << 0 << "" << bilan[i - 1];
    }
    QTest::newRow("avant") << 0 << 0 << 1 << "" << "avant.bmp";
    QTest::newRow("apres") << 0 << 0 << 2 << "" << "apres.bmp";
    QTest::newRow("avant/apres 3") << 0 << 0 << 3 << "" << "";
    QTest::newRow("rien") << 0 << 0 << 0 << "" << "";
    QTest::newRow("bilan 6") << 6 << 0 << 0 << "" << "";
    QTest::newRow("bilan negatif") << -1 << 0 << 0 << "" << "";
    // With several selectors set, the before/after one wins over bilan 2, which wins over bilan 1:
    // 1, 4, 2 shows apres.bmp, and the next row, 1, 4, 0, shows sebum.bmp.
    QTest::newRow("le dernier l'emporte") << 1 << 4 << 2 << "" << "apres.bmp";
    QTest::newRow("bilan 2 sur bilan 1") << 1 << 4 << 0 << "" << "sebum.bmp";
    QTest::newRow("fichier manquant") << 3 << 0 << 0 << "sensibilite.bmp" << "";
}

void TestPhotoBilan::photo()
{
    QFETCH(int, bilan1);
    QFETCH(int, bilan2);
    QFETCH(int, avantApres);
    QFETCH(QString, manquant);
    QFETCH(QString, montre);

    if (!manquant.isEmpty())
        QVERIFY(QFile::remove(QStringLiteral("Photo_Analyse/") + manquant));
    PhotoBilan *visionneuse = ouvrir(bilan1, bilan2, avantApres);
    QVERIFY(QTest::qWaitForWindowExposed(visionneuse));
    auto *image = visionneuse->findChild<QLabel *>(QStringLiteral("img_photo"));
    const QPixmap *photo = image->pixmap();
    // A label without a photo may return a null pointer or a null pixmap, and both count as
    // nothing shown. The row ends here, before the screen and selector checks.
    if (montre.isEmpty()) {
        QVERIFY(!photo || photo->isNull());
        return;
    }
    QVERIFY(photo && !photo->isNull());
    QCOMPARE(photo->toImage().pixel(80, 60), couleur(montre));
    // stretched over the whole photo area, in the middle of the screen
    const QImage ecran = visionneuse->screen()->grabWindow(0).toImage();
    // The points bracket the edges of the photo: x = 322 is inside and 318 outside on the left, y
    // = 637 inside and 642 outside at the bottom. Reading the screen rather than the label also
    // proves that nothing covers the photo.
    for (const QPoint p : { QPoint(322, 162), QPoint(640, 400), QPoint(957, 637) })
        QCOMPARE(ecran.pixel(p), couleur(montre));
    QVERIFY(ecran.pixel(318, 400) != couleur(montre));
    QVERIFY(ecran.pixel(640, 642) != couleur(montre));
    QCOMPARE(selecteurs(), QList<int>({ bilan1, bilan2, avantApres }));
}

void TestPhotoBilan::fichiers()
{
    QCOMPARE(fichierPhotoBilan(1), QStringLiteral("./Photo_Analyse/densite.bmp"));
    QCOMPARE(fichierPhotoBilan(5), QStringLiteral("./Photo_Analyse/pellicule.bmp"));
    QCOMPARE(fichierPhotoAvantApres(2), QStringLiteral("./Photo_Analyse/apres.bmp"));
    QVERIFY(fichierPhotoBilan(0).isEmpty() && fichierPhotoAvantApres(3).isEmpty());
}

void TestPhotoBilan::toucherLaPhoto()
{
    QPointer<PhotoBilan> visionneuse = ouvrir(3, 0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(visionneuse));
    // The viewer fills the screen from the origin, so a point has the same numbers in the window
    // and on the screen.
    QCOMPARE(visionneuse->geometry(), QRect(0, 0, 1280, 800));
    for (const QPoint p : { QPoint(640, 400), QPoint(321, 161), QPoint(958, 638) })
        toucher(visionneuse, p);
    QVERIFY(attendreOkToclose(visionneuse));
    // The QPointer turns null if a touch destroyed the viewer, so it is tested before isVisible()
    // is called through it.
    QVERIFY(visionneuse && visionneuse->isVisible());
    QCOMPARE(selecteurs(), QList<int>({ 3, 0, 0 }));
}

void TestPhotoBilan::toucherAcote_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::newRow("coin haut gauche") << QPoint(5, 5);
    QTest::newRow("coin bas droit") << QPoint(1275, 795);
    // Three pixels left of x = 321, which toucherLaPhoto() treats as part of the photo; the next
    // row is likewise three below y = 638.
    QTest::newRow("juste a gauche") << QPoint(318, 400);
    QTest::newRow("juste dessous") << QPoint(640, 641);
}

void TestPhotoBilan::toucherAcote()
{
    QFETCH(QPoint, point);
    QPointer<PhotoBilan> visionneuse = ouvrir(0, 2, 1);
    QVERIFY(QTest::qWaitForWindowExposed(visionneuse));
    QVERIFY(attendreOkToclose(visionneuse));
    toucher(visionneuse, point);
    // Waits with the event loop running, which a deferred deletion needs. Closing must also clear
    // the selectors, here 2 and 1, and leave the client file open.
    QTRY_VERIFY(visionneuse.isNull());
    QCOMPARE(selecteurs(), QList<int>({ 0, 0, 0 }));
    QVERIFY(m_fiche->isVisible());
}

void TestPhotoBilan::fermetureAuClavier()
{
    QPointer<PhotoBilan> visionneuse = ouvrir(5, 0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(visionneuse));
    QTest::keyClick(visionneuse, Qt::Key_Escape);
    QTRY_VERIFY(visionneuse.isNull());
    QCOMPARE(selecteurs(), QList<int>({ 0, 0, 0 }));
}

QTEST_MAIN(TestPhotoBilan)
#include "tst_photobilan.moc"
