// The camera's own button: found through sysfs, its input records read,
// and a press taking a still end to end.

#include "platform/camera.h"
#include "platform/cameraapercu.h"
#include "platform/camerabouton.h"
#include "platform/camerav4l2.h"
#include "tests/common/camerav4l2test.h"
#include "app/sauvegarde.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The parts are tested from the inside out: the lookup in sysfs, the parsing of bytes, the reader
// on a descriptor, then a whole CameraV4l2 that uses all three. TestV4l2 brings the fixture and
// m_env.
class TestBoutonCamera : public TestV4l2
{
    Q_OBJECT

private slots:
    // --- the button of the same USB device, through sysfs ------------------

    void boutonDansSysfs_data()
    {
        // montage picks the device tree that the test builds. attendu is only the name of the
        // event node, and an empty one means that no button may be found.
        QTest::addColumn<QString>("montage");
        QTest::addColumn<QString>("attendu");

        // The row "deux" needs numbers compared as numbers: as text, "event10" sorts before
        // "event4" and the wrong button would win.
        QTest::newRow("bouton de la camera") << "bouton" << "event4";
        QTest::newRow("camera sans bouton") << "sans" << "";
        QTest::newRow("bouton d'une autre camera") << "autre" << "";
        QTest::newRow("clavier du meme appareil, sans touche camera") << "clavier" << "";
        QTest::newRow("deux boutons : le plus petit numero") << "deux" << "event4";
        QTest::newRow("camera qui n'est pas USB") << "pasusb" << "";
        QTest::newRow("noeud video inconnu") << "inconnu" << "";
        QTest::newRow("capacites illisibles") << "sanscapacites" << "";
        QTest::newRow("touche camera parmi d'autres") << "parmi" << "event4";
    }

    void boutonDansSysfs()
    {
        QFETCH(QString, montage);
        QFETCH(QString, attendu);

        // The false sysfs tree lies in the test's own folder, so the real devices of the machine
        // play no part. Device 1-2 is the camera under test and 1-3 is another one.
        FauxSysfs sys(m_env->chemin(QStringLiteral("sys")));
        const QString camera = sys.usb(QStringLiteral("1-2"));
        const QString autre = sys.usb(QStringLiteral("1-3"));
        QString noeud = QStringLiteral("video0");
        // Here the video node and a button with KEY_CAMERA hang from the same platform device, and
        // still nothing may be found: a shared parent is not enough, it must be a USB device.
        if (montage == QLatin1String("pasusb")) {
            const QString plateforme = sys.racine() + QStringLiteral("/devices/platform/camera0");
            QDir().mkpath(plateforme);
            sys.video(plateforme, QStringLiteral("video0"));
            sys.entree(plateforme, QStringLiteral("bouton"), QStringLiteral("input3"), QStringLiteral("event4"),
                       { KEY_CAMERA });
        } else {
            sys.video(camera, QStringLiteral("video0"));
            sys.video(camera, QStringLiteral("video1"));
        }
        // a keyboard elsewhere, always
        sys.entree(sys.usb(QStringLiteral("1-1")), QStringLiteral("1-1:1.0"), QStringLiteral("input1"),
                   QStringLiteral("event2"), { KEY_A, KEY_ENTER, KEY_CAMERA });
        // The keyboard just added also declares KEY_CAMERA, under event2. A lookup that forgot to
        // compare the USB device would return event2 in each row, even in those that expect
        // nothing.
        if (montage == QLatin1String("bouton") || montage == QLatin1String("deux"))
            sys.entree(camera, QStringLiteral("1-2:1.0"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_CAMERA });
        if (montage == QLatin1String("deux"))
            sys.entree(camera, QStringLiteral("1-2:1.3"), QStringLiteral("input9"), QStringLiteral("event10"), { KEY_CAMERA });
        if (montage == QLatin1String("autre"))
            sys.entree(autre, QStringLiteral("1-3:1.0"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_CAMERA });
        if (montage == QLatin1String("clavier"))
            sys.entree(camera, QStringLiteral("1-2:1.3"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_A, KEY_B });
        // The two other keys stretch the key mask on both sides of KEY_CAMERA. With 64-bit words,
        // KEY_ESC (1) is in word 0, KEY_CAMERA (212) in word 3 at bit 20, and KEY_MAX - 1 (766) in
        // word 11, so a mistake in word order or position shows up.
        if (montage == QLatin1String("parmi"))
            sys.entree(camera, QStringLiteral("1-2:1.0"), QStringLiteral("input7"), QStringLiteral("event4"),
                       { KEY_ESC, KEY_CAMERA, KEY_MAX - 1 });
        // The button is built complete and then loses its key mask. An input whose keys cannot be
        // read has to be passed over, not taken for a button.
        if (montage == QLatin1String("sanscapacites")) {
            sys.entree(camera, QStringLiteral("1-2:1.0"), QStringLiteral("input7"), QStringLiteral("event4"), { KEY_CAMERA });
            QVERIFY(QFile::remove(camera + QStringLiteral("/1-2:1.0/input/input7/capabilities/key")));
        }
        // No video7 exists in the tree, so the lookup has no device to start from and must give an
        // empty path.
        if (montage == QLatin1String("inconnu"))
            noeud = QStringLiteral("video7");

        // The test creates nothing in /dev/input. The answer is that folder joined to the event
        // name found in sysfs, so the lookup does not depend on the node being there.
        const QString trouve = trouverBoutonCamera(noeud, sys.racine(), QStringLiteral("/dev/input"));
        QCOMPARE(trouve, attendu.isEmpty() ? QString() : QStringLiteral("/dev/input/") + attendu);
        // the second node of the same camera finds the same button
        if (montage == QLatin1String("bouton"))
            QCOMPARE(trouverBoutonCamera(QStringLiteral("video1"), sys.racine(), QStringLiteral("/dev/input")), trouve);
    }

    // --- input_event records ------------------------------------------------

    void appuisDansLesRecords_data()
    {
        QTest::addColumn<QByteArray>("flux");
        QTest::addColumn<int>("appuis");
        QTest::addColumn<int>("reste");

        // A key record has value 1 for a press, 0 for a release and 2 for an automatic repeat.
        // Only the 1 counts, otherwise a button held down would take a series of stills.
        const input_event appui = evenement(EV_KEY, KEY_CAMERA, 1);
        const input_event relache = evenement(EV_KEY, KEY_CAMERA, 0);
        const input_event repetition = evenement(EV_KEY, KEY_CAMERA, 2);
        const input_event syn = evenement(EV_SYN, SYN_REPORT, 0);
        const QByteArray un = octets({ appui });
        QTest::newRow("rien") << QByteArray() << 0 << 0;
        QTest::newRow("un appui") << octets({ appui, syn }) << 1 << 0;
        QTest::newRow("appui, repetitions, relache") << octets({ appui, syn, repetition, repetition, relache, syn })
                                                     << 1 << 0;
        QTest::newRow("deux appuis") << octets({ appui, relache, appui, relache }) << 2 << 0;
        QTest::newRow("autre touche") << octets({ evenement(EV_KEY, KEY_ENTER, 1) }) << 0 << 0;
        // Codes are numbered separately for each event type, so the same number under EV_MSC is
        // not the camera key. Type and code have to be checked together.
        QTest::newRow("code de la camera d'un autre type") << octets({ evenement(EV_MSC, KEY_CAMERA, 1) }) << 0 << 0;
        // One whole record followed by 5 bytes of the next gives one press and leaves those 5
        // bytes.
        QTest::newRow("record coupe") << un + un.left(5) << 1 << 5;
        QTest::newRow("moitie de record") << un.left(int(sizeof(input_event)) - 1) << 0
                                          << int(sizeof(input_event)) - 1;
    }

    void appuisDansLesRecords()
    {
        QFETCH(QByteArray, flux);
        QFETCH(int, appuis);
        QFETCH(int, reste);

        // The function works on the buffer in place: it removes the whole records and leaves the
        // incomplete tail. That tail must stay byte for byte as it was, because the next read
        // completes it.
        QByteArray tampon = flux;
        QCOMPARE(extraireAppuisCamera(&tampon), appuis);
        QCOMPARE(tampon.size(), reste);
        QCOMPARE(tampon, flux.right(reste));
    }

    // The reader fed through a pipe, the records cut at various places; the
    // stream ends with a press, so the test waits for the count, not a time.
    void lecteurParUnTube_data()
    {
        // coupures holds rising offsets in the stream, not lengths. { 1, 2, 3, 4, 5 } makes five
        // writes of one byte and then one write with all the rest.
        QTest::addColumn<QList<int>>("coupures");
        QTest::addColumn<int>("appuis");

        QTest::newRow("en une fois") << QList<int>{} << 3;
        QTest::newRow("record coupe entre deux ecritures") << QList<int>{ 7 } << 3;
        QTest::newRow("octet par octet au debut") << QList<int>{ 1, 2, 3, 4, 5 } << 3;
    }

    void lecteurParUnTube()
    {
        QFETCH(QList<int>, coupures);
        QFETCH(int, appuis);

        int tube[2];
        QCOMPARE(::pipe2(tube, O_CLOEXEC), 0);
        LecteurBouton lecteur;
        lecteur.surveiller(tube[0]);
        QVERIFY(lecteur.estActif());
        QSignalSpy spyAppui(&lecteur, &LecteurBouton::appui);
        QSignalSpy spyPerdu(&lecteur, &LecteurBouton::perdu);

        // Of the eight records three are presses of KEY_CAMERA: the first, the fifth and the
        // eighth. The volume key, the releases and the repeat must add nothing.
        const QByteArray flux = octets({ evenement(EV_KEY, KEY_CAMERA, 1), evenement(EV_SYN, 0, 0),
                                         evenement(EV_KEY, KEY_CAMERA, 0), evenement(EV_KEY, KEY_VOLUMEUP, 1),
                                         evenement(EV_KEY, KEY_CAMERA, 1), evenement(EV_KEY, KEY_CAMERA, 2),
                                         evenement(EV_KEY, KEY_CAMERA, 0), evenement(EV_KEY, KEY_CAMERA, 1) });
        int debut = 0;
        for (int coupure : coupures) {
            QVERIFY(ecrireTout(tube[1], flux.mid(debut, coupure - debut)));
            debut = coupure;
            // The reader has to empty the pipe before the next write. Without this the pieces
            // would join up in the pipe and the cut would never reach the reader.
            QCoreApplication::processEvents();
        }
        QVERIFY(ecrireTout(tube[1], flux.mid(debut)));
        QTRY_COMPARE(spyAppui.count(), appuis);

        // the writer goes away: the reader stops and says so
        ::close(tube[1]);
        // wait() only notices a signal emitted after it starts, so the count is looked at first.
        QVERIFY(spyPerdu.count() == 1 || spyPerdu.wait(5000));
        QVERIFY(!lecteur.estActif());
        QCOMPARE(spyAppui.count(), appuis);
    }

    void lecteurSansPeripherique()
    {
        LecteurBouton lecteur;
        QVERIFY(!lecteur.ouvrir(m_env->chemin(QStringLiteral("input/event9"))));
        QVERIFY(lecteur.erreur().contains(QStringLiteral("event9")));
        QVERIFY(!lecteur.estActif());
    }

    // --- the camera's own button, end to end -------------------------------

    void boutonDeLaCamera()
    {
        const QString racineSys = sysfsDUneCamera(true);
        // the event node is a FIFO that the test writes into
        QVERIFY(QDir().mkpath(m_env->chemin(QStringLiteral("dev/input"))));
        const QByteArray fifo = QFile::encodeName(m_env->chemin(QStringLiteral("dev/input/event4")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // Opening a FIFO for reading and writing does not block on Linux while no reader is there.
        // It also keeps a writer present, so the camera does not meet the end of the stream until
        // this descriptor is closed.
        const int ecriture = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(ecriture >= 0);

        FiltreCliche filtre;
        filtre.installer();
        QSignalSpy bouton(&filtre, &FiltreCliche::boutonClicked);
        // Installed before the camera is made, so that what it logs from its opening on is in the
        // journal read further down.
        qInstallMessageHandler(messageHandler);
        auto faux = std::make_shared<FauxV4l2>();
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, V4L2_PIX_FMT_YUYV, nullptr, racineSys);
        QVERIFY(camera->estOuverte());
        QCOMPARE(camera->cheminBouton(), QString::fromLocal8Bit(fifo));

        // This is the only frame the test pushes, so it must have arrived before the press: it is
        // the one that the still is compared with.
        QSignalSpy affichee(camera.get(), &CameraV4l2::imageAffichee);
        faux->pousser(trame(V4L2_PIX_FMT_YUYV, 150));
        QVERIFY(affichee.wait(5000));

        QVERIFY(ecrireTout(ecriture, octets({ evenement(EV_KEY, KEY_CAMERA, 1), evenement(EV_SYN, 0, 0),
                                              evenement(EV_KEY, KEY_CAMERA, 0), evenement(EV_SYN, 0, 0) })));
        QVERIFY(bouton.wait(5000));
        QCOMPARE(bouton.count(), 1);
        // the press held a still, as the trigger does
        QVERIFY(camera->copierCliche());
        QVERIFY(niveauProche(camera->cliche(), 150));

        // unplugged: the reader stops and the log says so
        ::close(ecriture);
        // The words in brackets are the reader's own reason. The loss is noticed from the event
        // loop, hence the repeated check of the journal.
        const QString perdu = QStringLiteral("Debug: camera: button lost (fin du flux du bouton) - the on-screen shutter is the only trigger");
        QTRY_VERIFY(m_env->messagesJournal().contains(perdu));
        // The path is cleared with the loss, so cheminBouton() names a button being read, not one
        // that was found earlier.
        QVERIFY(camera->cheminBouton().isEmpty());
        QVERIFY(m_env->messagesJournal().contains(QStringLiteral("Debug: camera: button of its own: ")
                                                  + QString::fromLocal8Bit(fifo)));
        camera->fermer();
    }

    void sansBoutonLeJournalLeDitUneFois_data()
    {
        QTest::addColumn<bool>("noeudPresent");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("aucun bouton dans sysfs") << false << "camera: no button of its own for %1/video0 - the on-screen shutter is the only trigger";
        // The expected text stops at the bracket because the reason after it comes from the failed
        // opening. The journal is therefore compared by the start of each line.
        QTest::newRow("bouton illisible") << true << "camera: button %1/input/event4 not readable (";
    }

    void sansBoutonLeJournalLeDitUneFois()
    {
        QFETCH(bool, noeudPresent);
        QFETCH(QString, ligne);

        // with the button in sysfs, its event node is missing from the device folder
        const QString racineSys = sysfsDUneCamera(noeudPresent);
        qInstallMessageHandler(messageHandler);
        auto faux = std::make_shared<FauxV4l2>();
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, V4L2_PIX_FMT_YUYV, nullptr, racineSys);
        // cameraOuverte() gives the first opening and each turn closes and opens again, which
        // makes four openings of the same object. The line about the button may still appear only
        // once.
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(camera->estOuverte(), qPrintable(camera->erreur()));
            QVERIFY(camera->cheminBouton().isEmpty());
            camera->fermer();
            camera->ouvrir(0, OptionsCamera());
        }
        const QString debut = QStringLiteral("Debug: ") + ligne.arg(m_env->chemin(QStringLiteral("dev")));
        int fois = 0;
        for (const QString &message : m_env->messagesJournal())
            fois += message.startsWith(debut) ? 1 : 0;
        // Exactly one is asked for, so a line that never came fails as well as a repeated one, and
        // the failure prints the whole journal.
        QVERIFY2(fois == 1, qPrintable(m_env->messagesJournal().join(QLatin1Char('\n'))));
    }
};

// The class is declared in a .cpp file, so the output of moc has to be included here for its
// meta-object to be built.
QTEST_MAIN(TestBoutonCamera)
#include "tst_boutoncamera.moc"
