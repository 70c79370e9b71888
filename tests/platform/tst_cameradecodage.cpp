// VLM_TEST_CORE: links the core library alone.

#include "platform/cameradecodage.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A picture with four coloured quarters, so that a decoder mixing up
// lines, columns or channels shows.
QImage quartiers(const QSize &taille)
{
    QImage image(taille, QImage::Format_RGB32);
    const int mx = taille.width() / 2;
    const int my = taille.height() / 2;
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, x < mx ? (y < my ? qRgb(220, 30, 30) : qRgb(30, 200, 40))
                                        : (y < my ? qRgb(30, 40, 210) : qRgb(240, 240, 240)));
    return image;
}

// The bytes are written through a QBuffer onto the returned array. Quality 95 keeps the loss small
// enough for the colour tolerances of the tests; progressif selects the multi-scan coding that
// mjpegRefuse() expects to be turned down.
QByteArray enJpeg(const QImage &image, bool progressif = false)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(95);
    ecrivain.setProgressiveScanWrite(progressif);
    ecrivain.write(image);
    return octets;
}

// The frame without its Huffman tables, as UVC cameras send Motion-JPEG.
QByteArray sansTablesHuffman(const QByteArray &jpeg)
{
    QByteArray sortie = jpeg.left(2);
    int i = 2;
    while (i + 4 <= jpeg.size()) {
        const uchar marqueur = uchar(jpeg.at(i + 1));
        // The length is big-endian and counts its own two bytes but not the marker. A length of 00
        // 10 is 16, so the segment spans 18 bytes and i advances by 18.
        const int longueur = (uchar(jpeg.at(i + 2)) << 8) | uchar(jpeg.at(i + 3));
        if (marqueur == 0xDA) // start of scan: the rest is data
            return sortie + jpeg.mid(i);
        if (marqueur != 0xC4)
            sortie += jpeg.mid(i, 2 + longueur);
        i += 2 + longueur;
    }
    // No start of scan was met; the empty result makes the isEmpty() check of mjpegDecode() fail.
    return QByteArray();
}

// The frame with the size in its header replaced.
QByteArray avecTaille(QByteArray jpeg, int largeur, int hauteur)
{
    // FF C0 opens a baseline frame header: two marker bytes, two of length, one of precision, then
    // height and width on two bytes each. Height is thus at offsets 5 and 6 and width at 7 and 8,
    // high byte first; 60000 is written as EA 60.
    const int sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return QByteArray();
    jpeg[sof + 5] = char(hauteur >> 8);
    jpeg[sof + 6] = char(hauteur & 0xFF);
    jpeg[sof + 7] = char(largeur >> 8);
    jpeg[sof + 8] = char(largeur & 0xFF);
    return jpeg;
}

bool proche(QRgb a, QRgb b, int ecart)
{
    return qAbs(qRed(a) - qRed(b)) <= ecart && qAbs(qGreen(a) - qGreen(b)) <= ecart
        && qAbs(qBlue(a) - qBlue(b)) <= ecart;
}

QString texte(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// An empty QByteArray still gives a non-null constData(), so the empty row of mjpegRefuse()
// exercises a size of zero; the null pointer has its own test.
QImage mjpeg(const QByteArray &octets)
{
    return decoderMjpeg(reinterpret_cast<const unsigned char *>(octets.constData()), size_t(octets.size()));
}

// YUYV bytes of a picture: one line of pairs (Y0 U Y1 V), then padding.
QByteArray yuyv(const QList<QList<int>> &paires, int pas)
{
    QByteArray octets;
    for (const QList<int> &ligne : paires) {
        QByteArray l;
        for (int v : ligne)
            l += char(v);
        // The line is brought to pas bytes: eight values with a pas of 12 get four bytes 0x5A. pas
        // must be at least the line's length. The filler is neither black nor neutral chroma, so a
        // decoder that took it for pixels would give wrong colours.
        l.append(pas - l.size(), char(0x5A));
        octets += l;
    }
    return octets;
}

} // namespace

// QtTest runs a slot once for each row of the slot with the same name plus _data, and just once
// when there is none. The class holds no state, so no test depends on another.
class TestCameraDecodage : public QObject
{
    Q_OBJECT

private slots:
    void mjpegDecode_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("tablesOtees");

        QTest::newRow("640x480 avec tables") << QSize(640, 480) << false;
        QTest::newRow("640x480 sans tables (UVC)") << QSize(640, 480) << true;
        // 33x17 is not a multiple of the 8-pixel JPEG block on either side, so the last blocks lie
        // only partly inside the picture.
        QTest::newRow("taille impaire sans tables") << QSize(33, 17) << true;
        QTest::newRow("un pixel") << QSize(1, 1) << false;
    }

    void mjpegDecode()
    {
        QFETCH(QSize, taille);
        QFETCH(bool, tablesOtees);

        // quartiers() on a 1x1 picture would split at 0 and give plain white, so that row gets a
        // colour with three different channels instead.
        const QImage source = taille.width() > 1 ? quartiers(taille) : QImage(1, 1, QImage::Format_RGB32);
        if (taille.width() == 1)
            const_cast<QImage &>(source).fill(qRgb(200, 100, 50));
        QByteArray jpeg = enJpeg(source);
        if (tablesOtees) {
            jpeg = sansTablesHuffman(jpeg);
            QVERIFY(!jpeg.isEmpty());
            QVERIFY(!jpeg.contains(QByteArray("\xFF\xC4", 2)));
        }
        const QImage image = mjpeg(jpeg);
        QCOMPARE(image.size(), taille);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // away from the quarters' edges, where JPEG blurs
        const int bx = taille.width() / 4;
        const int by = taille.height() / 4;
        // These points are the centres of the quarters, (160,120) to (480,360) for 640x480. For
        // 1x1 both steps are 0 and the four points are the same pixel.
        const QPoint points[] = { { bx, by }, { 3 * bx, by }, { bx, 3 * by }, { 3 * bx, 3 * by } };
        for (const QPoint &p : points) {
            const QRgb attendu = source.pixel(p);
            const QRgb lu = image.pixel(p);
            QVERIFY2(proche(lu, attendu, 12),
                     qPrintable(QStringLiteral("%1,%2: %3 for %4").arg(p.x()).arg(p.y()).arg(texte(lu), texte(attendu))));
        }
    }

    void mjpegGris()
    {
        QImage gris(16, 16, QImage::Format_Grayscale8);
        gris.fill(QColor(90, 90, 90));
        const QImage image = mjpeg(enJpeg(gris));
        QCOMPARE(image.size(), QSize(16, 16));
        QVERIFY2(proche(image.pixel(8, 8), qRgb(90, 90, 90), 3), qPrintable(texte(image.pixel(8, 8))));
    }

    // Each row must give a null image. The cut and resized frames come from one 64x48 frame, so
    // each differs from it by a single change.
    void mjpegRefuse_data()
    {
        QTest::addColumn<QByteArray>("octets");

        const QByteArray bon = enJpeg(quartiers(QSize(64, 48)));
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("trois octets") << QByteArray("\xFF\xD8\xFF", 3);
        QTest::newRow("pas un JPEG") << QByteArray(2000, 'x');
        QTest::newRow("en-tete seul") << bon.left(bon.indexOf(QByteArray("\xFF\xDA", 2)));
        QTest::newRow("coupee au milieu des donnees") << bon.left(bon.size() * 2 / 3);
        QTest::newRow("progressive") << enJpeg(quartiers(QSize(64, 48)), true);
        QTest::newRow("largeur nulle") << avecTaille(bon, 0, 48);
        QTest::newRow("trop large") << avecTaille(bon, CoteMaxImageCamera + 1, 48);
        QTest::newRow("trop haute") << avecTaille(bon, 64, 60000);
    }

    void mjpegRefuse()
    {
        QFETCH(QByteArray, octets);
        QVERIFY(mjpeg(octets).isNull());
    }

    void mjpegPointeurNul()
    {
        // The size is not zero, so the pointer itself has to be tested before a byte is read.
        QVERIFY(decoderMjpeg(nullptr, 100).isNull());
    }

    void yuyvCouleurs_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<QColor>("attendu");

        // BT.601 studio range
        QTest::newRow("noir") << 16 << 128 << 128 << QColor(0, 0, 0);
        QTest::newRow("blanc") << 235 << 128 << 128 << QColor(255, 255, 255);
        // Studio luma spans 219 steps from 16 to 235, so 126 gives (126 - 16) * 255 / 219, about
        // 128. U and V at 128 add no colour.
        QTest::newRow("gris moyen") << 126 << 128 << 128 << QColor(128, 128, 128);
        QTest::newRow("rouge") << 81 << 90 << 240 << QColor(255, 0, 0);
        QTest::newRow("vert") << 145 << 54 << 34 << QColor(0, 255, 0);
        QTest::newRow("bleu") << 41 << 240 << 110 << QColor(0, 0, 255);
        // Luma 255 gives (255 - 16) * 255 / 219, about 278, which has to be held at 255; luma 0 in
        // the next row gives about -19, held at 0. Stored in eight bits without a bound, white
        // would wrap to a dark grey and black to a light one.
        QTest::newRow("au-dela du blanc : borne") << 255 << 128 << 128 << QColor(255, 255, 255);
        QTest::newRow("en deca du noir : borne") << 0 << 128 << 128 << QColor(0, 0, 0);
    }

    void yuyvCouleurs()
    {
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QFETCH(QColor, attendu);

        // the two pixels of a pair share U and V; the second one is black
        const QByteArray octets = yuyv({ { y, u, 16, v } }, 4);
        const QImage image = decoderYuyv(reinterpret_cast<const uchar *>(octets.constData()),
                                         size_t(octets.size()), 2, 1);
        QCOMPARE(image.size(), QSize(2, 1));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QVERIFY2(proche(image.pixel(0, 0), attendu.rgb(), 2), qPrintable(texte(image.pixel(0, 0))));
        // Coloured U and V tint the second pixel as well, with about 179 of red in the red row, so
        // its black is checked only where the chroma is neutral.
        if (u == 128 && v == 128)
            QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0));
    }

    void yuyvLignesEtPas_data()
    {
        QTest::addColumn<int>("pas");
        QTest::newRow("lignes serrees") << 0;
        QTest::newRow("lignes completees") << 12;
    }

    // Lines are read at their own offset, and the pair's two pixels stay
    // in their order.
    void yuyvLignesEtPas()
    {
        QFETCH(int, pas);

        // Luma 235, 126 and 16 with neutral chroma become 255, 128 and 0. The two lines differ in
        // every column, so a line read at the wrong offset shows.
        const QList<QList<int>> paires = { { 235, 128, 16, 128, 126, 128, 235, 128 },
                                          { 16, 128, 126, 128, 235, 128, 16, 128 } };
        const QByteArray octets = yuyv(paires, pas ? pas : 8);
        const QImage image = decoderYuyv(reinterpret_cast<const uchar *>(octets.constData()),
                                         size_t(octets.size()), 4, 2, pas);
        QCOMPARE(image.size(), QSize(4, 2));
        const int attendus[2][4] = { { 255, 0, 128, 255 }, { 0, 128, 255, 0 } };
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                QVERIFY2(qAbs(qRed(image.pixel(x, y)) - attendus[y][x]) <= 1,
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(texte(image.pixel(x, y)))));
    }

    void yuyvTailles_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("pas");
        QTest::addColumn<bool>("valide");

        // The bytes needed are pas * (hauteur - 1) + 2 * largeur, with pas taken as 2 * largeur
        // when it is 0: 8 + 8 = 16 for 4x2 in tight lines, 12 + 8 = 20 with a pas of 12. One byte
        // fewer is refused.
        QTest::newRow("juste assez") << 8 * 2 << 4 << 2 << 0 << true;
        QTest::newRow("un octet de moins") << 8 * 2 - 1 << 4 << 2 << 0 << false;
        // the padding after the last line need not be there
        QTest::newRow("derniere ligne sans sa marge") << 12 + 8 << 4 << 2 << 12 << true;
        QTest::newRow("derniere ligne incomplete") << 12 + 7 << 4 << 2 << 12 << false;
        // Two pixels share one U and one V, so an odd width would leave half a pair.
        QTest::newRow("largeur impaire") << 100 << 3 << 2 << 0 << false;
        QTest::newRow("largeur nulle") << 100 << 0 << 2 << 0 << false;
        QTest::newRow("hauteur negative") << 100 << 4 << -2 << 0 << false;
        QTest::newRow("pas plus court que la ligne") << 100 << 4 << 2 << 6 << false;
        QTest::newRow("pas negatif") << 100 << 4 << 2 << -8 << false;
        QTest::newRow("trop large") << 100 << CoteMaxImageCamera + 2 << 1 << 0 << false;
        QTest::newRow("trop haute") << 100 << 2 << CoteMaxImageCamera + 1 << 0 << false;
    }

    void yuyvTailles()
    {
        QFETCH(int, taille);
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(int, pas);
        QFETCH(bool, valide);

        // exactly the bytes given, so that a read past them shows under ASan
        std::unique_ptr<uchar[]> octets(new uchar[size_t(taille)]);
        // new uchar[] leaves the bytes undefined; filling them gives the decoder defined input,
        // while the test looks at the size alone.
        std::fill_n(octets.get(), taille, uchar(0x80));
        const QImage image = decoderYuyv(octets.get(), size_t(taille), largeur, hauteur, pas);
        if (valide)
            QCOMPARE(image.size(), QSize(largeur, hauteur));
        else
            QVERIFY(image.isNull());
    }

    void yuyvPointeurNul()
    {
        QVERIFY(decoderYuyv(nullptr, 16, 4, 2).isNull());
    }
};

QTEST_MAIN(TestCameraDecodage)
#include "tst_cameradecodage.moc"
