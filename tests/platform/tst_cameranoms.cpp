/*
 * Checks four helper functions and the device lookup of Camera against expected results, without
 * opening a device. Device names and card fields go in as literal text, cut the way the driver
 * cuts them, while format lists and codes use the constants of linux/videodev2.h, so the test
 * needs the Linux headers. The lookup is tried on a small local Camera subclass that returns a
 * list set by the test. No state passes from one test to the next.
 */
#include "platform/camera.h"
#include "platform/camerav4l2.h"

#include <QtTest>

#include <linux/videodev2.h>

// How the camera of the installation is recognised among device names, and
// what the V4L2 backend keeps of a device's card field and formats.
class TestCameraNoms : public QObject
{
    Q_OBJECT

private slots:
    void correspondance_data()
    {
        QTest::addColumn<QString>("peripherique");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("retenu");

        const QString lenovo = QStringLiteral("Lenovo EasyCamera");
        QTest::newRow("nom exact") << lenovo << lenovo << true;
        // 17 letters, a colon and a blank make 19 bytes, which leaves 12 of the 31 for the
        // repeated name, "Lenovo EasyC".
        QTest::newRow("forme uvcvideo, coupee a 31 octets") << "Lenovo EasyCamera: Lenovo EasyC" << lenovo << true;
        QTest::newRow("forme uvcvideo entiere") << "Lenovo EasyCamera: Lenovo EasyCamera" << lenovo << true;
        QTest::newRow("autre texte apres les deux-points") << "Lenovo EasyCamera: IR Camera" << lenovo << true;
        // The 35-byte name is cut after its 31st byte, the blank that follows "HD", so the
        // trailing blank is part of the match.
        QTest::newRow("nom long coupe a 31 octets")
            << "Scalp Inspection Camera Pro HD " << "Scalp Inspection Camera Pro HD 2000" << true;
        // "nom: nom" cut at 31 bytes right after the colon, or after the blank
        QTest::newRow("nom de 30 octets, forme coupee apres les deux-points")
            << "Scalp Camera Thirty Bytes Long:" << "Scalp Camera Thirty Bytes Long" << true;
        QTest::newRow("nom de 29 octets, forme coupee apres le blanc")
            << "Scalp Camera Twenty Nine Byte: " << "Scalp Camera Twenty Nine Byte" << true;
        // Only the last letter differs, so a comparison that stopped short of the whole name would
        // accept it.
        QTest::newRow("nom de 30 octets, autre nom de 30")
            << "Scalp Camera Thirty Bytes Long:" << "Scalp Camera Thirty Bytes Lonh" << false;
        // 16 bytes are fewer than 31, so this is not a driver's cut but another name, even though
        // it is a prefix.
        QTest::newRow("prefixe court d'un nom long") << "Scalp Inspection" << "Scalp Inspection Camera Pro HD 2000" << false;
        QTest::newRow("coupe a 31 octets mais nom court") << "Lenovo EasyCam" << lenovo << false;
        QTest::newRow("nom avec une suite") << "Lenovo EasyCamera HD" << lenovo << false;
        QTest::newRow("nom avec un debut") << "USB Lenovo EasyCamera" << lenovo << false;
        QTest::newRow("debut avant les deux-points") << "USB Lenovo EasyCamera: USB Lenovo" << lenovo << false;
        QTest::newRow("casse differente") << "lenovo easycamera: lenovo easyc" << lenovo << false;
        QTest::newRow("deux-points sans blanc") << "Lenovo EasyCamera:Lenovo" << lenovo << false;
        QTest::newRow("autre camera") << "Integrated Camera: Integrated C" << lenovo << false;
        // An empty name is a prefix of everything and must still match nothing.
        QTest::newRow("nom vide cherche") << "Lenovo EasyCamera" << QString() << false;
        QTest::newRow("peripherique sans nom") << QString() << lenovo << false;
        // 42 bytes: the driver's cut at 31 falls inside the twelfth "é"
        QTest::newRow("accents coupes au milieu d'une lettre")
            << QStringLiteral("Caméra ééééééééééé")
            << QStringLiteral("Caméra ééééééééééééééééé") << true;
    }

    // The device text comes first and the wanted name second. The order matters, since it is the
    // device text that may be cut or carry a suffix.
    void correspondance()
    {
        QFETCH(QString, peripherique);
        QFETCH(QString, nom);
        QFETCH(bool, retenu);
        QCOMPARE(nomCameraCorrespond(peripherique, nom), retenu);
    }

    // The card field as the driver fills it: a zero-terminated UTF-8 text in
    // 32 bytes, cut at 31.
    void carte_data()
    {
        QTest::addColumn<QByteArray>("carte");
        QTest::addColumn<QString>("nom");

        // The explicit length of 25 (17 letters, the zero, 7 more bytes) keeps the bytes after the
        // zero in the array; the name has to stop at the zero.
        QTest::newRow("courte") << QByteArray("Lenovo EasyCamera\0garbage", 25) << "Lenovo EasyCamera";
        QTest::newRow("pleine, sans zero") << QByteArray(32, 'A') << QString(32, QLatin1Char('A'));
        // C3 announces a two-byte letter whose second byte was cut off. The incomplete bytes are
        // dropped, without a replacement character, here and in the next two rows.
        QTest::newRow("lettre de deux octets coupee") << QByteArray("Cam\xC3", 4) << "Cam";
        QTest::newRow("lettre de trois octets coupee") << QByteArray("Cam\xE2\x82", 5) << "Cam";
        QTest::newRow("lettre de quatre octets coupee") << QByteArray("Cam\xF0\x9F\x93", 6) << "Cam";
        QTest::newRow("lettre entiere") << QByteArray("Cam\xC3\xA9", 5) << QStringLiteral("Camé");
        QTest::newRow("vide") << QByteArray(32, '\0') << QString();
    }

    void carte()
    {
        QFETCH(QByteArray, carte);
        QFETCH(QString, nom);
        QCOMPARE(nomDepuisCarte(carte.constData(), carte.size()), nom);
    }

    void derniereCorrespondante()
    {
        // the index of the last device that is the camera, whatever form
        // its name takes
        class Noms : public Camera
        {
        public:
            QStringList liste;

        protected:
            bool listerPeripheriques(QStringList *noms) override
            {
                *noms = liste;
                return true;
            }
            bool ouvrirPeripherique(int, const OptionsCamera &, QSize *) override { return false; }
            void fermerPeripherique() override {}
        } camera;
        // Indices 0 and 2 both match the first wanted name, one exactly and one in the driver's
        // form, and the last wins. The list is filled before demarrer(), and the lookups come
        // after it.
        camera.liste = QStringList{ "Lenovo EasyCamera", "Integrated Camera", "Lenovo EasyCamera: Lenovo EasyC", "USB" };
        QVERIFY(camera.demarrer());
        QCOMPARE(camera.indexPeripherique(QStringLiteral("Lenovo EasyCamera")), 2);
        QCOMPARE(camera.indexPeripherique(QStringLiteral("Integrated Camera")), 1);
        QCOMPARE(camera.indexPeripherique(QStringLiteral("Absente")), -1);
    }

    void formats_data()
    {
        QTest::addColumn<QList<quint32>>("offerts");
        QTest::addColumn<QList<quint32>>("retenus");

        const quint32 mjpg = V4L2_PIX_FMT_MJPEG;
        const quint32 jpeg = V4L2_PIX_FMT_JPEG;
        const quint32 yuyv = V4L2_PIX_FMT_YUYV;
        const quint32 h264 = V4L2_PIX_FMT_H264;
        const quint32 nv12 = V4L2_PIX_FMT_NV12;
        // The driver lists YUYV first, yet MJPEG has to come out first: the result follows a fixed
        // preference and not the order offered. Formats that are not kept, such as H264, are left
        // out.
        QTest::newRow("MJPEG et YUYV, dans l'ordre du pilote") << QList<quint32>{ yuyv, mjpg }
                                                               << QList<quint32>{ mjpg, yuyv };
        QTest::newRow("YUYV seul") << QList<quint32>{ h264, yuyv } << QList<quint32>{ yuyv };
        QTest::newRow("JPEG seul") << QList<quint32>{ jpeg } << QList<quint32>{ jpeg };
        QTest::newRow("ni l'un ni l'autre") << QList<quint32>{ h264, nv12 } << QList<quint32>{};
        QTest::newRow("aucun format") << QList<quint32>{} << QList<quint32>{};
    }

    void formats()
    {
        QFETCH(QList<quint32>, offerts);
        QFETCH(QList<quint32>, retenus);
        QCOMPARE(formatsCameraRetenus(offerts), retenus);
    }

    void fourcc_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("texte");
        QTest::newRow("MJPG") << quint32(V4L2_PIX_FMT_MJPEG) << "MJPG";
        QTest::newRow("YUYV") << quint32(V4L2_PIX_FMT_YUYV) << "YUYV";
        QTest::newRow("GREY") << quint32(V4L2_PIX_FMT_GREY) << "GREY";
        // The code is read from its low byte up: 59 is Y, 5A is Z, then 02 and 01 are not
        // printable and each becomes a question mark.
        QTest::newRow("illisible") << quint32(0x01025A59) << "YZ??";
    }

    void fourcc()
    {
        QFETCH(quint32, code);
        QFETCH(QString, texte);
        QCOMPARE(texteFourcc(code), texte);
    }
};

QTEST_MAIN(TestCameraNoms)
#include "tst_cameranoms.moc"
