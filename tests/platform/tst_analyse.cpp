#include "platform/analyse.h"
#include "environnementtest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <limits>
#include <utility>
#include <vector>

namespace {

// Colours of the generated photos, each on one side of the pixel rules.
const QRgb Peau = qRgb(224, 172, 150);      // skin: neither sheen nor flake
const QRgb Cheveu = qRgb(40, 30, 25);       // hair, grey 32
const QRgb Brillance = qRgb(230, 200, 90);  // yellow sheen, saturation 155
const QRgb Pellicule = qRgb(235, 235, 228); // white flake, grey 233

const char *const Photo = "./Photo_Analyse/photo1.bmp";

using Bandes = std::vector<std::pair<QRgb, int>>;

// A photo `largeur` pixels wide filled row by row with runs of colours.
QImage photo(const Bandes &bandes, int largeur = 100)
{
    int total = 0;
    for (const auto &b : bandes)
        total += b.second;
    if (total < largeur)
        largeur = total;
    QImage image(largeur, total / largeur, QImage::Format_RGB32);
    int i = 0;
    for (const auto &b : bandes)
        for (int n = 0; n < b.second; ++n, ++i)
            image.setPixel(i % largeur, i / largeur, b.first);
    return image;
}

int analyser(const QString &analyse, int seuil, const char *sortie)
{
    return analyse == QLatin1String("Sebum") ? Sebum(Photo, seuil, sortie)
                                             : Squame(Photo, seuil, sortie);
}

const char *sortieDe(const QString &analyse)
{
    return analyse == QLatin1String("Sebum") ? "./Photo_Analyse/sebumtmp.bmp"
                                             : "./Photo_Analyse/pelliculetmp.bmp";
}

} // namespace

class TestAnalyse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void sebum_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("seuil");
        QTest::addColumn<int>("attendu");
        QTest::newRow("quarter sheen, hair left out")
            << photo({{Cheveu, 2000}, {Brillance, 2000}, {Peau, 6000}}) << 90 << 25;
        QTest::newRow("sheen scattered among hair") << [] {
            QImage i = photo({{Peau, 10000}});
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    if ((x + y) % 4 == 0)
                        i.setPixel(x, y, Cheveu);
                    else if ((x + y) % 4 == 1)
                        i.setPixel(x, y, Brillance);
            return i;
        }() << 90 << 33;
        QTest::newRow("skin only") << photo({{Peau, 10000}}) << 90 << 0;
        QTest::newRow("flakes are no sheen") << photo({{Pellicule, 5000}, {Peau, 5000}}) << 90 << 0;
        QTest::newRow("all sheen") << photo({{Brillance, 10000}}) << 90 << 100;
        QTest::newRow("all hair") << photo({{Cheveu, 10000}}) << 90 << 0;
        QTest::newRow("dark yellow is hair")
            << photo({{qRgb(70, 60, 10), 50}, {Peau, 50}}) << 90 << 0;
        QTest::newRow("one in eight rounds up") << photo({{Brillance, 1}, {Peau, 7}}) << 90 << 13;
        QTest::newRow("two in three rounds up") << photo({{Brillance, 2}, {Peau, 1}}) << 90 << 67;
        QTest::newRow("one in three rounds down") << photo({{Brillance, 1}, {Peau, 2}}) << 90 << 33;
        // saturation exactly 90
        QTest::newRow("saturation at threshold")
            << photo({{qRgb(255, 255, 165), 50}, {Peau, 50}}) << 90 << 50;
        QTest::newRow("saturation below threshold")
            << photo({{qRgb(255, 255, 165), 50}, {Peau, 50}}) << 91 << 0;
        QTest::newRow("full saturation, threshold 255")
            << photo({{qRgb(255, 255, 0), 50}, {Peau, 50}}) << 255 << 50;
        QTest::newRow("threshold far above the scale")
            << photo({{qRgb(255, 255, 0), 50}, {Peau, 50}}) << std::numeric_limits<int>::max() << 0;
        QTest::newRow("negative threshold") << photo({{Brillance, 50}, {Peau, 50}}) << -10 << 50;
        QTest::newRow("hue 40 is yellow") << photo({{qRgb(240, 180, 60), 50}, {Peau, 50}}) << 90 << 50;
        QTest::newRow("hue under 40 is orange")
            << photo({{qRgb(240, 179, 60), 50}, {Peau, 50}}) << 90 << 0;
        QTest::newRow("hue 75 is yellow") << photo({{qRgb(190, 240, 40), 50}, {Peau, 50}}) << 90 << 50;
        QTest::newRow("hue over 75 is green")
            << photo({{qRgb(189, 240, 40), 50}, {Peau, 50}}) << 90 << 0;
    }

    void sebum()
    {
        EnvironnementTest env;
        QFETCH(QImage, image);
        QFETCH(int, seuil);
        QFETCH(int, attendu);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(image.save(Photo));
        QCOMPARE(Sebum(Photo, seuil, "./Photo_Analyse/sebumtmp.bmp"), attendu);
        QVERIFY(QFile::exists("./Photo_Analyse/sebumtmp.bmp"));
    }

    void squame_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("seuil");
        QTest::addColumn<int>("attendu");
        QTest::newRow("quarter flakes, hair left out")
            << photo({{Cheveu, 2000}, {Pellicule, 2000}, {Peau, 6000}}) << 128 << 25;
        QTest::newRow("sheen is no flake") << photo({{Brillance, 5000}, {Peau, 5000}}) << 128 << 0;
        QTest::newRow("all hair") << photo({{Cheveu, 10000}}) << 128 << 0;
        QTest::newRow("all flakes") << photo({{Pellicule, 10000}}) << 128 << 100;
        QTest::newRow("grey at threshold") << photo({{qRgb(128, 128, 128), 50}, {Peau, 50}}) << 128 << 50;
        QTest::newRow("grey below threshold")
            << photo({{qRgb(128, 128, 128), 50}, {Peau, 50}}) << 129 << 0;
        QTest::newRow("channels 32 apart are neutral")
            << photo({{qRgb(232, 216, 200), 50}, {Peau, 50}}) << 128 << 50;
        QTest::newRow("channels 33 apart are coloured")
            << photo({{qRgb(233, 216, 200), 50}, {Peau, 50}}) << 128 << 0;
        // threshold 0: only the hair limit decides
        QTest::newRow("grey 60 is scalp") << photo({{qRgb(60, 60, 60), 50}, {Peau, 50}}) << 0 << 50;
        QTest::newRow("grey 59 is hair") << photo({{qRgb(59, 59, 59), 50}, {Peau, 50}}) << 0 << 0;
        QTest::newRow("grey-level photo")
            << photo({{qRgb(200, 200, 200), 2500}, {qRgb(100, 100, 100), 5000}, {qRgb(30, 30, 30), 2500}})
                   .convertToFormat(QImage::Format_Indexed8)
            << 128 << 33;
        QTest::newRow("odd width") << photo({{Pellicule, 37 * 3}, {Peau, 37 * 5}}, 37) << 128 << 38;
    }

    void squame()
    {
        EnvironnementTest env;
        QFETCH(QImage, image);
        QFETCH(int, seuil);
        QFETCH(int, attendu);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(image.save(Photo));
        QCOMPARE(Squame(Photo, seuil, "./Photo_Analyse/pelliculetmp.bmp"), attendu);
        QVERIFY(QFile::exists("./Photo_Analyse/pelliculetmp.bmp"));
    }

    // The output image replaces an earlier one and differs from the photo
    // exactly at the detected pixels.
    void imageDeSortie_data()
    {
        QTest::addColumn<QString>("analyse");
        QTest::addColumn<int>("seuil");
        QTest::addColumn<uint>("detectee");
        QTest::newRow("sebum") << "Sebum" << 90 << uint(Brillance);
        QTest::newRow("dandruff") << "Squame" << 128 << uint(Pellicule);
    }

    void imageDeSortie()
    {
        EnvironnementTest env;
        QFETCH(QString, analyse);
        QFETCH(int, seuil);
        QFETCH(uint, detectee);
        const QRgb couleurs[] = {Peau, Cheveu, Brillance, Pellicule, Peau};
        QImage image(101, 53, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, couleurs[(x * 7 + y * 3) % 5]);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QVERIFY(image.save(Photo));
        const char *sortie = sortieDe(analyse);
        QVERIFY(ecrireFichier(sortie, "an earlier result"));

        QVERIFY(analyser(analyse, seuil, sortie) > 0);

        QImageReader lecteur(sortie);
        QCOMPARE(lecteur.format(), QByteArray("bmp"));
        const QImage resultat = lecteur.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(resultat.size(), image.size());
        int teintes = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb avant = image.pixel(x, y);
                const QRgb apres = resultat.pixel(x, y);
                if (avant == detectee) {
                    QVERIFY2(apres != avant, qPrintable(QString("%1,%2 not tinted").arg(x).arg(y)));
                    ++teintes;
                } else {
                    QVERIFY2(apres == avant, qPrintable(QString("%1,%2 changed").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(teintes > 0);
        // the photo itself is left as it was
        QCOMPARE(QImage(Photo).convertToFormat(QImage::Format_RGB32), image);
    }

    // A good bitmap whose header claims 100000 x 1000 pixels (rows stored
    // top-down for a negative height), its data ending after a few rows.
    static QByteArray enteteGeante(QByteArray bitmap, qint32 hauteur)
    {
        const qint32 largeur = 100000;
        bitmap.replace(18, 4, reinterpret_cast<const char *>(&largeur), 4);
        bitmap.replace(22, 4, reinterpret_cast<const char *>(&hauteur), 4);
        return bitmap;
    }

    // -1 and no output image, also none left from an earlier analysis.
    void echec_data()
    {
        QTest::addColumn<QString>("analyse");
        QTest::addColumn<QString>("photo"); // none, empty, text, truncated, huge (top-down) or good
        QTest::addColumn<QByteArray>("sortie");
        for (const QString &analyse : {QStringLiteral("Sebum"), QStringLiteral("Squame")}) {
            const QByteArray sortie = sortieDe(analyse);
            const char *nom = analyse == QLatin1String("Sebum") ? "Sebum" : "Squame";
            QTest::addRow("%s, no photo", nom) << analyse << "none" << sortie;
            QTest::addRow("%s, empty photo file", nom) << analyse << "empty" << sortie;
            QTest::addRow("%s, not an image", nom) << analyse << "text" << sortie;
            QTest::addRow("%s, truncated bitmap", nom) << analyse << "truncated" << sortie;
            QTest::addRow("%s, header claims 100 million pixels", nom) << analyse << "huge" << sortie;
            QTest::addRow("%s, top-down header claims 100 million pixels", nom)
                << analyse << "huge top-down" << sortie;
            QTest::addRow("%s, output folder missing", nom)
                << analyse << "good" << QByteArray("./Absent/resultat.bmp");
            QTest::addRow("%s, output path is a folder", nom)
                << analyse << "good" << QByteArray("./Photo_Analyse");
        }
    }

    void echec()
    {
        EnvironnementTest env;
        QFETCH(QString, analyse);
        QFETCH(QString, photo);
        QFETCH(QByteArray, sortie);
        QVERIFY(QDir().mkpath("Photo_Analyse"));
        QByteArray bonne;
        {
            QBuffer tampon(&bonne);
            tampon.open(QIODevice::WriteOnly);
            QVERIFY(::photo({{Brillance, 5000}, {Pellicule, 5000}}).save(&tampon, "BMP"));
        }
        if (photo == "good")
            QVERIFY(ecrireFichier(Photo, bonne));
        else if (photo == "empty")
            QVERIFY(ecrireFichier(Photo, QByteArray()));
        else if (photo == "text")
            QVERIFY(ecrireFichier(Photo, "BM this is no bitmap"));
        else if (photo == "truncated")
            QVERIFY(ecrireFichier(Photo, bonne.left(40)));
        else if (photo == "huge")
            QVERIFY(ecrireFichier(Photo, enteteGeante(bonne, 1000)));
        else if (photo == "huge top-down")
            QVERIFY(ecrireFichier(Photo, enteteGeante(bonne, -1000)));
        const QByteArray ancienne = sortieDe(analyse);
        QVERIFY(ecrireFichier(ancienne, bonne)); // result of an earlier analysis

        QCOMPARE(analyser(analyse, 90, sortie.constData()), -1);
        if (sortie == ancienne)
            QVERIFY(!QFile::exists(ancienne));
        else
            QVERIFY(!QFileInfo(sortie).isFile());
    }
};

QTEST_GUILESS_MAIN(TestAnalyse)
#include "tst_analyse.moc"
