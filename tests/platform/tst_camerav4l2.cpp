// Frames through CameraV4l2 from a V4L2 device without a kernel: formats,
// damaged frames, the nodes listed.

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

// Plays a scripted V4L2 device to the camera backend and checks what comes out at the other end.
// Each test describes nodes as FauxV4l2::Noeud values, builds a CameraV4l2 over them, calls
// demarrer to list the devices, then ouvrir with an index into that list. The test keeps its own
// shared pointer to the fake, so it can push raw frames and check the format and closing on the
// device side. Frames take time to reach the live picture, so the tests wait for a signal or poll
// before comparing brightness.
class TestCameraV4l2 : public TestV4l2
{
    Q_OBJECT

private slots:
    // --- the whole frame path through a device without a kernel -----------

    void cheminDesTrames_data()
    {
        QTest::addColumn<QList<quint32>>("formats");
        QTest::addColumn<QList<quint32>>("refus");
        QTest::addColumn<quint32>("obtenu");

        const quint32 mjpg = V4L2_PIX_FMT_MJPEG;
        const quint32 yuyv = V4L2_PIX_FMT_YUYV;
        QTest::newRow("MJPEG seul") << QList<quint32>{ mjpg } << QList<quint32>{} << mjpg;
        // H264 comes first in the offer, so the backend has to pass over a format it cannot use to
        // reach YUYV.
        QTest::newRow("YUYV seul") << QList<quint32>{ V4L2_PIX_FMT_H264, yuyv } << QList<quint32>{} << yuyv;
        // YUYV is offered first and MJPEG is still expected: the choice follows the backend's
        // preference, not the device's order.
        QTest::newRow("les deux : MJPEG") << QList<quint32>{ yuyv, mjpg } << QList<quint32>{} << mjpg;
        // MJPEG is offered but refused when streaming starts, so the same offer as the row above
        // must end in YUYV.
        QTest::newRow("MJPEG sans bande passante : YUYV") << QList<quint32>{ yuyv, mjpg } << QList<quint32>{ mjpg }
                                                          << yuyv;
        QTest::newRow("JPEG") << QList<quint32>{ quint32(V4L2_PIX_FMT_JPEG) } << QList<quint32>{}
                              << quint32(V4L2_PIX_FMT_JPEG);
    }

    void cheminDesTrames()
    {
        QFETCH(QList<quint32>, formats);
        QFETCH(QList<quint32>, refus);
        QFETCH(quint32, obtenu);

        auto faux = std::make_shared<FauxV4l2>();
        FauxV4l2::Noeud noeud;
        // The V4L2 card field holds 32 bytes with its final zero. This name is cut at 31
        // characters, which is why it ends in "EasyC".
        noeud.carte = "Lenovo EasyCamera: Lenovo EasyC";
        noeud.bus = "usb-0000:00:14.0-2";
        noeud.formats = formats;
        noeud.refusAuDemarrage = refus;
        std::unique_ptr<CameraV4l2> camera = cameraFausse(faux, { { "video0", noeud } });

        QVERIFY2(camera->demarrer(), qPrintable(camera->erreur()));
        // The short name must find the longer, cut name that the device reports.
        QCOMPARE(camera->indexPeripherique(QStringLiteral("Lenovo EasyCamera")), 0);
        QWidget fenetre;
        OptionsCamera options;
        options.fenetre = &fenetre;
        QVERIFY2(camera->ouvrir(0, options), qPrintable(camera->erreur()));
        QCOMPARE(camera->formatObtenu(), obtenu);
        // Checked on both sides: the format the camera reports and the one the device was really
        // set to.
        QCOMPARE(faux->format(), obtenu);
        QCOMPARE(camera->tailleObtenue(), QSize(640, 480));
        ApercuCamera *apercu = camera->apercu();
        QVERIFY(apercu);

        // A spy records only the signals emitted after it is built, so it has to exist before the
        // frame is pushed.
        QSignalSpy affichee(camera.get(), &CameraV4l2::imageAffichee);
        faux->pousser(trame(obtenu, 200));
        QVERIFY(affichee.wait(5000));
        // JPEG coding is lossy, so the level is compared with 200 approximately rather than
        // exactly.
        QVERIFY2(niveauProche(apercu->image(), 200), "the frame reached the live picture");
        QCOMPARE(apercu->image().size(), QSize(640, 480));

        // a still is the latest frame
        QVERIFY(camera->declencher());
        // The order matters: declencher takes the still, copierCliche copies it, and only then is
        // cliche read.
        QVERIFY(camera->copierCliche());
        QVERIFY(niveauProche(camera->cliche(), 200));

        camera->fermer();
        QVERIFY(faux->ferme());
    }

    // While the GUI thread is busy, frames go on arriving; once it is free
    // the live picture shows the latest, not the first one that asked.
    void laDerniereTrameAtteintLEcran()
    {
        auto faux = std::make_shared<FauxV4l2>();
        QWidget fenetre;
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, V4L2_PIX_FMT_YUYV, &fenetre);
        QVERIFY(camera->estOuverte());

        // The levels are 40 apart so that a stale frame is easily told from the last one, 200.
        const int niveaux[] = { 40, 80, 120, 160, 200 };
        for (int niveau : niveaux)
            faux->pousser(trame(V4L2_PIX_FMT_YUYV, niveau));
        // a damaged frame after them: once it is dequeued, the last good one
        // has been kept
        faux->pousser(QByteArray(100, 'x'), true);
        // Five good frames and the damaged one make six.
        QVERIFY(faux->attendreDefilees(6));
        // The macro runs the event loop while it polls, which gives the GUI thread its first
        // chance to catch up with the live picture.
        QTRY_VERIFY(niveauProche(camera->apercu()->image(), 200));
        QVERIFY(camera->declencher());
        QVERIFY(camera->copierCliche());
        // The damaged frame was the last to arrive, yet the still must hold the good one before
        // it.
        QVERIFY(niveauProche(camera->cliche(), 200));
    }

    // Damaged and cut frames are skipped; the stream goes on.
    void tramesAbimees_data()
    {
        QTest::addColumn<quint32>("format");
        QTest::addColumn<QByteArray>("abimee");
        QTest::addColumn<bool>("drapeauErreur");

        const QByteArray jpeg = trameMjpeg(Qt::red);
        QTest::newRow("MJPEG coupe") << quint32(V4L2_PIX_FMT_MJPEG) << jpeg.left(jpeg.size() / 2) << false;
        // 5000 bytes without a JPEG start marker: a full-looking buffer that cannot be decoded.
        QTest::newRow("MJPEG illisible") << quint32(V4L2_PIX_FMT_MJPEG) << QByteArray(5000, 'x') << false;
        QTest::newRow("MJPEG vide") << quint32(V4L2_PIX_FMT_MJPEG) << QByteArray() << false;
        // The bytes are a complete picture. Only the device's error flag says to drop it, so
        // decoding successfully is not enough.
        QTest::newRow("MJPEG marque en erreur") << quint32(V4L2_PIX_FMT_MJPEG) << jpeg << true;
        // At 2 bytes per pixel a 640x480 frame takes 614400 bytes. These 1000 do not even fill the
        // first row of 1280.
        QTest::newRow("YUYV incomplet") << quint32(V4L2_PIX_FMT_YUYV) << trameYuyv(100).left(1000) << false;
        QTest::newRow("YUYV marque en erreur") << quint32(V4L2_PIX_FMT_YUYV) << trameYuyv(100) << true;
    }

    void tramesAbimees()
    {
        QFETCH(quint32, format);
        QFETCH(QByteArray, abimee);
        QFETCH(bool, drapeauErreur);

        auto faux = std::make_shared<FauxV4l2>();
        QWidget fenetre;
        std::unique_ptr<CameraV4l2> camera = cameraOuverte(faux, format, &fenetre);
        QVERIFY(camera->estOuverte());
        // Sends Qt messages to the program's log, where the last check counts them.
        qInstallMessageHandler(messageHandler);

        QSignalSpy affichee(camera.get(), &CameraV4l2::imageAffichee);
        faux->pousser(abimee, drapeauErreur);
        // The second copy gives the count below its meaning: two damaged frames, one message.
        faux->pousser(abimee, drapeauErreur);
        faux->pousser(trame(format, 90));
        QVERIFY(affichee.wait(5000));
        QVERIFY(niveauProche(camera->apercu()->image(), 90));
        camera->fermer();
        // said once, not at every damaged frame
        QCOMPARE(m_env->messagesJournal().count(QStringLiteral("Debug: camera v4l2: damaged frame skipped")), 1);
    }

    // Devices that cannot give a picture are reported, never replaced.
    void formatsRefuses_data()
    {
        QTest::addColumn<QList<quint32>>("formats");
        QTest::addColumn<QList<quint32>>("refus");
        QTest::addColumn<QString>("erreur");

        // The message names the offered formats by their four-character codes, in the order
        // offered.
        QTest::newRow("ni MJPEG ni YUYV")
            << QList<quint32>{ V4L2_PIX_FMT_H264, V4L2_PIX_FMT_NV12 } << QList<quint32>{}
            << "video0 ne fournit ni MJPEG ni YUYV (formats offerts : H264, NV12)";
        QTest::newRow("aucun format") << QList<quint32>{} << QList<quint32>{}
                                      << "video0 ne fournit ni MJPEG ni YUYV (formats offerts : aucun)";
        // MJPEG is tried first and YUYV last, so the error names YUYV, the final failure.
        QTest::newRow("aucun ne demarre")
            << QList<quint32>{ V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV }
            << QList<quint32>{ V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV } << "ne démarre pas la capture en YUYV";
    }

    void formatsRefuses()
    {
        QFETCH(QList<quint32>, formats);
        QFETCH(QList<quint32>, refus);
        QFETCH(QString, erreur);

        auto faux = std::make_shared<FauxV4l2>();
        FauxV4l2::Noeud noeud;
        noeud.carte = "Lenovo EasyCamera";
        noeud.formats = formats;
        noeud.refusAuDemarrage = refus;
        std::unique_ptr<CameraV4l2> camera = cameraFausse(faux, { { "video0", noeud } });
        // Listing succeeds even for a device with no usable format; the refusal comes from ouvrir.
        QVERIFY(camera->demarrer());
        QWidget fenetre;
        OptionsCamera options;
        options.fenetre = &fenetre;
        QVERIFY(!camera->ouvrir(0, options));
        QVERIFY2(camera->erreur().contains(erreur), qPrintable(camera->erreur()));
        QVERIFY(!camera->estOuverte());
        // A failed opening must leave no preview widget in the caller's window, and the device
        // must be closed again.
        QVERIFY(fenetre.findChildren<ApercuCamera *>().isEmpty());
        QVERIFY(faux->ferme());
    }

    // Only nodes that capture video are listed, one per camera.
    void noeudsRetenus()
    {
        auto faux = std::make_shared<FauxV4l2>();
        FauxV4l2::Noeud capture;
        capture.formats = { V4L2_PIX_FMT_MJPEG };
        capture.carte = "Integrated Camera: Integrated C";
        capture.bus = "usb-0000:00:14.0-8";
        // Same card and bus as the capture node; only the capabilities differ, so they alone must
        // rule it out.
        FauxV4l2::Noeud meta = capture;
        meta.capacites = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
        // This one does capture video, but it shares the bus of video0 and so counts as the same
        // camera despite its other name.
        FauxV4l2::Noeud infrarouge = capture;
        infrarouge.carte = "Integrated Camera: Integrated I";
        FauxV4l2::Noeud lenovo = capture;
        lenovo.carte = "Lenovo EasyCamera: Lenovo EasyC";
        lenovo.bus = "usb-0000:00:14.0-2";
        FauxV4l2::Noeud lenovoMeta = lenovo;
        lenovoMeta.capacites = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
        FauxV4l2::Noeud sortie = lenovo;
        sortie.bus = "platform:vivid-000";
        sortie.carte = "vivid output";
        sortie.capacites = V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_STREAMING;
        // codec nodes that also say they capture
        FauxV4l2::Noeud codec = lenovo;
        codec.bus = "platform:bcm2835-codec";
        codec.carte = "bcm2835-codec-decode";
        // The codec nodes have buses of their own, so the one-per-camera rule cannot drop them.
        // Here the memory-to-memory flag must outweigh the capture flag.
        codec.capacites = V4L2_CAP_VIDEO_M2M | V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        FauxV4l2::Noeud ancienCodec = codec;
        ancienCodec.bus = "platform:s5p-mfc";
        // No memory-to-memory flag here: capture and output together on one node are what mark it
        // as a codec.
        ancienCodec.capacites = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_STREAMING;

        // video3 is a metadata node on the same bus as video10 and stands before it. It must not
        // use up that camera's place in the list.
        std::unique_ptr<CameraV4l2> camera = cameraFausse(
            faux, { { "video0", capture }, { "video1", meta }, { "video2", infrarouge }, { "video3", lenovoMeta },
                    { "video10", lenovo }, { "video11", lenovoMeta }, { "video4", sortie },
                    { "video5", codec }, { "video6", ancienCodec } });
        QVERIFY(camera->demarrer());
        // Of nine nodes two remain: video0 stands for the first bus and video10 for the second.
        QCOMPARE(camera->peripheriques(),
                 QStringList({ "Integrated Camera: Integrated C", "Lenovo EasyCamera: Lenovo EasyC" }));
        QCOMPARE(camera->chemins(), QStringList({ m_env->chemin(QStringLiteral("dev/video0")),
                                                 m_env->chemin(QStringLiteral("dev/video10")) }));
        // The index is the position in the filtered list, 1, not the 10 of the node name.
        QCOMPARE(camera->indexPeripherique(QStringLiteral("Lenovo EasyCamera")), 1);
    }
};

QTEST_MAIN(TestCameraV4l2)
#include "tst_camerav4l2.moc"
