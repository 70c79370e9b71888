/*
 * Drives the Preview widget through sessions of start, show, capture and stop. A simulated camera
 * supplies the device names, failures and button presses, and one test uses the V4L2 camera on a
 * machine without video devices. Results are read from the index opened, the bitmap under
 * Photo_Analyse, the boutonClicked signal and the lines logged through messageHandler. Each test
 * gets its own EnvironnementTest, held in m_env from init() to cleanup(). Names and failures are
 * set before the session starts, and the deployment variable before the Preview is built.
 */
#include "platform/cameraapercu.h"
#include "platform/camerasimulee.h"
#include "tests/common/environnementtest.h"
#include "tests/common/imagestest.h"
#include "consultation/preview.h"
#include "app/sauvegarde.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The path is relative to the current directory, where init() creates Photo_Analyse before each
// test.
const QString cheminCapture = QStringLiteral("./Photo_Analyse/previewPause.bmp");
const QString lenovo = QStringLiteral("Lenovo EasyCamera");

// The result is null when the Preview holds another kind of camera. Tests that call through it
// rely on the deployment selecting the simulated one.
CameraSimulee *simulee(const Preview &preview)
{
    return qobject_cast<CameraSimulee *>(preview.camera());
}

// Video nodes are device files, neither regular files nor directories, so the System filter is
// what makes QDir list them.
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

    // QtTest calls this before each test and each data row. The environment is made first, so that
    // the folder is created with it already in place.
    void init()
    {
        m_env.reset(new EnvironnementTest);
        QVERIFY(QDir().mkpath(QStringLiteral("Photo_Analyse")));
    }

    void cleanup()
    {
        // Events still posted are delivered while the environment exists, so they do not spill
        // into the next test. The message handler is removed before m_env is reset, so nothing is
        // logged through it once the environment is gone. The variable is unset so that the next
        // test starts without a deployment of its own.
        QCoreApplication::sendPostedEvents();
        qInstallMessageHandler(nullptr);
        qunsetenv("VELMORA_DEPLOIEMENT");
        m_env.reset();
    }

    // The last device with the wanted name is opened, so index 2 when it stands at 0 and 2;
    // without a match, index 0 is used. "Lenovo EasyCamera 2" is another name and does not count.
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
        // Index 1 is now "B", whereas a new Preview that finds no matching name opens 0; this
        // tells a kept index from the default.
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
        // The picture fills the Preview. Its geometry is relative to its parent, so it starts at
        // (0, 0) and not at (150, 170).
        QCOMPARE(apercu->geometry(), QRect(0, 0, 640, 480));
        // ecran is not shown, so isVisible() would be false; isVisibleTo() asks whether the
        // picture would show along with its parent.
        QVERIFY(apercu->isVisibleTo(preview));

        QElapsedTimer chrono;
        chrono.start();
        QVERIFY(preview->capture());
        QVERIFY(chrono.elapsed() >= 300);
        const QImage premiere = lireBmp(cheminCapture);
        QCOMPARE(premiere.size(), QSize(640, 480));

        // The test runs no event loop between the stop and the search, so the picture widget has
        // to be gone by the time stopSession() returns.
        preview->stopSession();
        QVERIFY(!preview->isPreviewShown());
        QVERIFY(preview->findChildren<ApercuCamera *>().isEmpty());

        // after the stop: nothing is triggered, no file, not even the earlier one
        QVERIFY(!preview->capture());
        // A refused capture also removes the earlier bitmap, so the caller cannot take it for a
        // new one.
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
        // QPointer turns null when the widget is deleted, so the later check tells a widget kept
        // alive from one destroyed and replaced.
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

    // The failure line of each step, then the reason the camera layer gives.
    void captureEchouee_data()
    {
        QTest::addColumn<int>("pannes");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("raison");

        QTest::newRow("aucun peripherique") << int(CameraSimulee::AucunPeripherique)
                                            << "ohoh open session" << "aucun périphérique vidéo";
        QTest::newRow("ouverture echoue") << int(CameraSimulee::OuvertureEchoue) << "ohoh"
                                          << "ouverture de Camera simulee";
        QTest::newRow("declenchement echoue") << int(CameraSimulee::DeclenchementEchoue)
                                              << "Preview : Impossible de capturer le sample"
                                              << "déclenchement refusé";
        QTest::newRow("cliche absent") << int(CameraSimulee::ClicheAbsent)
                                       << "Preview : Impossible de copier le sample dans le clipboard"
                                       << "aucun cliché retenu";
        QTest::newRow("enregistrement echoue") << int(CameraSimulee::EnregistrementEchoue)
                                               << "Preview : Impossible de sauver le bitmap"
                                               << "previewPause.bmp";
    }

    void captureEchouee()
    {
        QFETCH(int, pannes);
        QFETCH(QString, ligne);
        QFETCH(QString, raison);

        // A file from before is put in place, so that its absence after capture() proves a
        // removal.
        QVERIFY(ecrireFichier(cheminCapture, "cliche d'une capture precedente"));
        // The handler is installed before the Preview is built, so that the lines of the whole
        // session reach the journal read back through m_env.
        qInstallMessageHandler(messageHandler);
        Preview preview;
        simulee(preview)->definirPannes(CameraSimulee::Pannes(pannes));
        preview.startSession();
        preview.startPreview();
        // This holds even in the rows where no device could be opened: it tells that the preview
        // was started, not that a picture runs.
        QVERIFY(preview.isPreviewShown());
        QVERIFY(!preview.capture());
        QVERIFY(!QFile::exists(cheminCapture));
        preview.stopSession();

        const QStringList journal = m_env->messagesJournal();
        // indexOf() compares whole lines, so "ohoh" does not match "ohoh open session".
        const int i = journal.indexOf(QStringLiteral("Debug: ") + ligne);
        QVERIFY2(i >= 0, qPrintable(journal.join(QLatin1Char('\n'))));
        // value() gives an empty string past the end of the list, so a missing reason line fails
        // the check without an out-of-range access.
        QVERIFY2(journal.value(i + 1).startsWith(QStringLiteral("Debug: camera: "))
                     && journal.value(i + 1).contains(raison),
                 qPrintable(journal.value(i + 1)));
        // "save file" comes before the write, so only a failed write follows it
        QCOMPARE(journal.contains(QStringLiteral("Debug: save file ./Photo_Analyse/previewPause.bmp")),
                 pannes == int(CameraSimulee::EnregistrementEchoue));
    }

    // The lines of a whole session, as the photo screen runs it.
    void journalDUneSeance()
    {
        qInstallMessageHandler(messageHandler);
        Preview preview;
        simulee(preview)->definirNoms({ "Integrated Camera", lenovo });
        preview.startSession();
        preview.startPreview();
        QVERIFY(preview.capture());
        preview.stopSession();
        // The second stop finds nothing open and logs only its first and last lines, without the
        // two stillcapclose ones.
        preview.stopSession();
        // The announcement of the capture waits for the event loop, so a spy made after the stops
        // still receives it, and its "clic camera" line comes last in the journal.
        QSignalSpy bouton(&preview, &Preview::boutonClicked);
        QVERIFY(bouton.wait(5000));

        const QStringList selection = { "Debug: imaging devices count 2",
                                        "Debug: Preview: device name : Integrated Camera",
                                        "Debug: Preview: device name : Lenovo EasyCamera",
                                        "Debug: Preview: selection de device : Lenovo EasyCamera" };
        QStringList attendu = { "Debug: start session device number : 0" };
        attendu << selection << selection;
        attendu << "Debug: save file ./Photo_Analyse/previewPause.bmp"
                << "Debug: stop session"
                << "Debug: stillcapclose m_hDevice"
                << "Debug: stillcapclose m_hSession"
                << "Debug: stop session done"
                << "Debug: stop session"
                << "Debug: stop session done"
                << "Debug: clic camera 32769";
        QCOMPARE(m_env->messagesJournal(), attendu);
    }

    // The installation names its camera; the driver's forms of that name
    // are recognised.
    void nomDeLInstallation_data()
    {
        // cle is a line of the ini file, left empty when the key is to be absent. An absent key
        // and an empty one both fall back to Lenovo EasyCamera.
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<int>("ouvert");

        QTest::newRow("sans cle : Lenovo EasyCamera, forme V4L2")
            << QString() << QStringList{ "Integrated Camera: Integrated C", "Lenovo EasyCamera: Lenovo EasyC" } << 1;
        QTest::newRow("cle vide : le nom par defaut")
            << "cameraNom=\n" << QStringList{ "Integrated Camera", "Lenovo EasyCamera" } << 1;
        QTest::newRow("autre camera nommee")
            << "cameraNom=Dino-Lite Edge\n" << QStringList{ "Lenovo EasyCamera", "Dino-Lite Edge: Dino-Lite Edge", "USB" } << 1;
        QTest::newRow("nom long coupe par le pilote")
            << "cameraNom=Scalp Inspection Camera Pro HD 2000\n"
            << QStringList{ "Lenovo EasyCamera", "Scalp Inspection Camera Pro HD " } << 1;
        QTest::newRow("camera nommee absente : la premiere")
            << "cameraNom=Dino-Lite Edge\n" << QStringList{ "Integrated Camera", "Lenovo EasyCamera" } << 0;
    }

    void nomDeLInstallation()
    {
        QFETCH(QString, cle);
        QFETCH(QStringList, noms);
        QFETCH(int, ouvert);

        QVERIFY(ecrireFichier(QStringLiteral("deploiement.ini"), ("[Deploiement]\ncamera=simulee\n" + cle).toUtf8()));
        // The variable is set before the Preview is built, so that it is in force when the camera
        // is chosen; cleanup() removes it.
        qputenv("VELMORA_DEPLOIEMENT", m_env->chemin(QStringLiteral("deploiement.ini")).toLocal8Bit());
        Preview preview;
        simulee(preview)->definirNoms(noms);
        preview.startSession();
        preview.startPreview();
        QCOMPARE(preview.camera()->indexOuvert(), ouvert);
    }

    void annonces()
    {
        Preview preview;
        QSignalSpy bouton(&preview, &Preview::boutonClicked);
        preview.startSession();
        preview.startPreview();

        // the camera's own button
        QVERIFY(simulee(preview)->appuyerBouton());
        // QTRY_COMPARE runs the event loop until the count is reached or its time limit passes,
        // which lets posted announcements arrive.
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
        // The count is already 3; one more turn of the loop would bring out a second delivery of
        // the same announcement.
        QCoreApplication::processEvents(); // the posted announcements
        QCOMPARE(bouton.count(), 3);
    }

    // A V4L2 installation without a camera gets no simulated one.
    void sansCameraV4l2()
    {
        // With a device present, the journal would differ from the fixed list below.
        if (!pasDeCameraSysteme())
            QSKIP("this machine has video devices");
        QVERIFY(ecrireFichier(QStringLiteral("deploiement.ini"), "[Deploiement]\ncamera=v4l2\n"));
        qputenv("VELMORA_DEPLOIEMENT", m_env->chemin(QStringLiteral("deploiement.ini")).toLocal8Bit());
        QVERIFY(ecrireFichier(cheminCapture, "cliche d'une capture precedente"));

        qInstallMessageHandler(messageHandler);
        Preview preview;
        QCOMPARE(QByteArray(preview.camera()->metaObject()->className()), QByteArray("CameraV4l2"));
        preview.startSession();
        preview.startPreview();
        QVERIFY(preview.isPreviewShown());
        QVERIFY(!preview.capture());
        QVERIFY(!QFile::exists(cheminCapture));
        preview.stopSession();

        const QStringList journal = m_env->messagesJournal();
        const QStringList attendu = { "Debug: start session device number : 0",
                                      "Debug: ohoh open session",
                                      "Debug: camera: aucune caméra V4L2 dans /dev",
                                      "Debug: imaging devices count 0",
                                      "Debug: imaging devices count 0",
                                      "Debug: ohoh",
                                      "Debug: camera: aucun périphérique vidéo à l'index 0 (0 trouvé(s))",
                                      "Debug: Preview : impossible set preview position",
                                      "Debug: Preview : impossible show preview",
                                      "Debug: stop session",
                                      "Debug: stop session done" };
        // Whole lists are compared, so an extra line or a changed order fails too.
        QCOMPARE(journal, attendu);
    }

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

QTEST_MAIN(TestCameraPreview)
#include "tst_camerapreview.moc"
