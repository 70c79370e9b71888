#include "cameraapercu.h"
#include "camerasimulee.h"
#include "environnementtest.h"
#include "imagestest.h"
#include "preview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString cheminCapture = QStringLiteral("./Photo_Analyse/previewPause.bmp");
const QString lenovo = QStringLiteral("Lenovo EasyCamera");

CameraSimulee *simulee(const Preview &preview)
{
    return qobject_cast<CameraSimulee *>(preview.camera());
}

bool pasDeCameraSysteme()
{
    return QDir(QStringLiteral("/dev")).entryList({ QStringLiteral("video*") }, QDir::System).isEmpty();
}

} // namespace

class TestCameraPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void init()
    {
        m_env.reset(new EnvironnementTest);
        QVERIFY(QDir().mkpath(QStringLiteral("Photo_Analyse")));
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents();
        qunsetenv("VELMORA_DEPLOIEMENT");
        m_env.reset();
    }

    void selectionDuPeripherique_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<int>("ouvert");

        QTest::newRow("seule") << QStringList{ lenovo } << 0;
        QTest::newRow("apres une autre") << QStringList{ "Integrated Camera", lenovo } << 1;
        QTest::newRow("deux du meme nom") << QStringList{ lenovo, "Integrated Camera", lenovo } << 2;
        QTest::newRow("absente : la premiere") << QStringList{ "Integrated Camera", "USB Camera" } << 0;
        QTest::newRow("nom voisin : la premiere")
            << QStringList{ "Integrated Camera", "Lenovo EasyCamera 2" } << 0;
    }

    void selectionDuPeripherique()
    {
        QFETCH(QStringList, noms);
        QFETCH(int, ouvert);

        Preview preview;
        QVERIFY(simulee(preview));
        simulee(preview)->definirNoms(noms);
        preview.startSession();
        preview.startPreview();
        QVERIFY(preview.isPreviewShown());
        QCOMPARE(preview.camera()->indexOuvert(), ouvert);
    }

    void indexGardeEntreSessions()
    {
        Preview preview;
        simulee(preview)->definirNoms({ "Integrated Camera", lenovo });
        preview.startSession();
        preview.startPreview();
        QCOMPARE(preview.camera()->indexOuvert(), 1);
        preview.stopSession();

        // the list is read again; without the camera the earlier choice stays
        simulee(preview)->definirNoms({ "A", "B", "C" });
        preview.startSession();
        QCOMPARE(preview.camera()->peripheriques().size(), 3);
        preview.startPreview();
        QCOMPARE(preview.camera()->indexOuvert(), 1);
    }

    void captureArretEtRedemarrage()
    {
        QWidget ecran;
        ecran.resize(1280, 800);
        Preview *preview = new Preview(&ecran);
        preview->setGeometry(150, 170, 640, 480);
        preview->startSession();
        preview->startPreview();
        ApercuCamera *apercu = preview->findChild<ApercuCamera *>();
        QVERIFY(apercu);
        QCOMPARE(apercu->geometry(), QRect(0, 0, 640, 480));
        QVERIFY(apercu->isVisibleTo(preview));

        QElapsedTimer chrono;
        chrono.start();
        QVERIFY(preview->capture());
        QVERIFY(chrono.elapsed() >= 300);
        const QImage premiere = lireBmp(cheminCapture);
        QCOMPARE(premiere.size(), QSize(640, 480));

        preview->stopSession();
        QVERIFY(!preview->isPreviewShown());
        QVERIFY(preview->findChildren<ApercuCamera *>().isEmpty());

        // after the stop: no file, not even the earlier one (the time it
        // takes is measured by bench_capture)
        QVERIFY(!preview->capture());
        QVERIFY(!QFile::exists(cheminCapture));

        preview->startSession();
        preview->startPreview();
        QVERIFY(preview->capture());
        const QImage seconde = lireBmp(cheminCapture);
        QCOMPARE(seconde.size(), QSize(640, 480));
        QVERIFY(premiere != seconde);
        preview->stopSession();
    }

    void redemarrageSansArret()
    {
        Preview preview;
        preview.startSession();
        preview.startPreview();
        QPointer<ApercuCamera> apercu = preview.findChild<ApercuCamera *>();
        QVERIFY(apercu);

        // a second start while the picture runs keeps it running
        preview.startPreview();
        preview.startSession();
        preview.startPreview();
        QVERIFY(apercu);
        QCOMPARE(preview.findChildren<ApercuCamera *>().size(), 1);
        QVERIFY(preview.camera()->estOuverte());
        QVERIFY(preview.capture());

        // stopping twice is harmless
        preview.stopSession();
        preview.stopSession();
        QVERIFY(!preview.camera()->estDemarree());
    }

    void captureEchouee_data()
    {
        QTest::addColumn<int>("pannes");
        QTest::addColumn<QString>("journal");

        QTest::newRow("aucun peripherique") << int(CameraSimulee::AucunPeripherique)
                                            << "^ohoh open session aucun p.riph.rique vid.o$";
        QTest::newRow("ouverture echoue") << int(CameraSimulee::OuvertureEchoue)
                                          << "^ohoh ouverture de Camera simulee ";
        QTest::newRow("declenchement echoue") << int(CameraSimulee::DeclenchementEchoue)
                                              << "^Preview : Impossible de capturer le sample .+";
        QTest::newRow("cliche absent") << int(CameraSimulee::ClicheAbsent)
                                       << "^Preview : Impossible de copier le sample dans le clipboard .+";
        QTest::newRow("enregistrement echoue") << int(CameraSimulee::EnregistrementEchoue)
                                               << "^Preview : Impossible de sauver le bitmap .*previewPause\\.bmp";
    }

    void captureEchouee()
    {
        QFETCH(int, pannes);
        QFETCH(QString, journal);

        QVERIFY(ecrireFichier(cheminCapture, "cliche d'une capture precedente"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(journal));
        Preview preview;
        simulee(preview)->definirPannes(CameraSimulee::Pannes(pannes));
        preview.startSession();
        preview.startPreview();
        QVERIFY(preview.isPreviewShown());
        QVERIFY(!preview.capture());
        QVERIFY(!QFile::exists(cheminCapture));
        preview.stopSession();
    }

    void annonces()
    {
        Preview preview;
        QSignalSpy bouton(&preview, &Preview::boutonClicked);
        preview.startSession();
        preview.startPreview();

        // the camera's own button
        QVERIFY(simulee(preview)->appuyerBouton());
        QTRY_COMPARE(bouton.count(), 1);

        // the still of a capture is announced only once the caller is back
        // in the event loop, after it has stopped the session
        QVERIFY(preview.capture());
        QCOMPARE(bouton.count(), 1);
        preview.stopSession();
        QTRY_COMPARE(bouton.count(), 2);

        // with no session open, announcements still come through
        annoncerCliche();
        QTRY_COMPARE(bouton.count(), 3);
        QCoreApplication::processEvents(); // the posted announcements
        QCOMPARE(bouton.count(), 3);
    }

    void sansCameraV4l2()
    {
        if (!pasDeCameraSysteme())
            QSKIP("this machine has video devices");
        QVERIFY(ecrireFichier(QStringLiteral("deploiement.ini"), "[Deploiement]\ncamera=v4l2\n"));
        qputenv("VELMORA_DEPLOIEMENT", m_env->chemin(QStringLiteral("deploiement.ini")).toLocal8Bit());
        QVERIFY(ecrireFichier(cheminCapture, "cliche d'une capture precedente"));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ohoh open session aucune cam.ra V4L2 dans /dev"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ohoh aucun p.riph.rique vid.o . l'index 0"));
        Preview preview;
        QCOMPARE(QByteArray(preview.camera()->metaObject()->className()), QByteArray("CameraV4l2"));
        preview.startSession();
        preview.startPreview();
        QVERIFY(preview.isPreviewShown());
        QVERIFY(!preview.capture());
        QVERIFY(!QFile::exists(cheminCapture));
        preview.stopSession();
    }

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

QTEST_MAIN(TestCameraPreview)
#include "tst_camerapreview.moc"
