// Pictures given to labels that scale their contents: a label whose size
// nothing can change gets its picture already scaled and kept, and paints
// exactly what it painted when it scaled the whole picture itself.

#include "tests/common/environnementtest.h"

#include "ui/imageetiquette.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

namespace {

// A picture with detail everywhere, so any other scaling shows: bands of
// colour, a transparent corner and a diagonal.
QString creerImage(const QString &nom, const QSize &taille)
{
    // A format with alpha, needed for the corner and the gaps between bands to stay transparent.
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Bands 4 pixels high every 7 leave 3 transparent rows between them. The hue wraps at 360: y =
    // 7 gives 21, y = 126 gives 378 and so 18.
    for (int y = 0; y < taille.height(); y += 7)
        p.fillRect(0, y, taille.width(), 4, QColor::fromHsv((y * 3) % 360, 200, 230));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(0, 0, taille.width(), taille.height());
    // Clear mode really erases. Painting a transparent colour in the default mode would leave the
    // pixels as they were. For 200 x 560 the erased corner is 50 x 70.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(0, 0, taille.width() / 4, taille.height() / 8, Qt::transparent);
    p.end();
    const QString chemin = QDir::current().absoluteFilePath(nom);
    image.save(chemin);
    return chemin;
}

// What the label paints, over an opaque ground.
QImage peinture(QLabel *etiquette)
{
    QImage image(etiquette->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and transparent parts of the picture show the ground,
    // so both images being compared must start from the same white.
    image.fill(Qt::white);
    etiquette->render(&image);
    return image;
}

} // namespace

class TestImageEtiquette : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void taille_data();
    void taille();
    void memePeinture_data();
    void memePeinture();
    void gardeeSansRelire();
    void imageIllisibleRelue();
    void fichierRemplace();

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

void TestImageEtiquette::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // This cache is shared by the whole process and the tests reuse the name produit.png, so a
    // picture kept from an earlier test could upset the load counts.
    QPixmapCache::clear();
}

void TestImageEtiquette::cleanup()
{
    m_env.reset();
}

// Labels placed like the forms place them.
enum Placement { FixeDansDisposition, LibreSansDisposition, MaximumDansDisposition, SansMiseALEchelle, AvecMarge };

void TestImageEtiquette::taille_data()
{
    QTest::addColumn<int>("placement");
    QTest::addColumn<QSize>("attendue");
    QTest::newRow("fixed size in a layout") << int(FixeDansDisposition) << QSize(125, 350);
    QTest::newRow("geometry, no layout") << int(LibreSansDisposition) << QSize(157, 440);
    // An invalid QSize means that the label has no size to scale to in advance. Here a layout may
    // still give it anything up to the maximum.
    QTest::newRow("only a maximum, in a layout") << int(MaximumDansDisposition) << QSize();
    QTest::newRow("contents not scaled") << int(SansMiseALEchelle) << QSize();
    // The picture gets what the margin and frame leave on both sides: 157 - 6 - 2 = 149 wide and
    // 440 - 6 - 2 = 432 high.
    QTest::newRow("margin and frame") << int(AvecMarge) << QSize(157 - 2 * 3 - 2 * 1, 440 - 2 * 3 - 2 * 1);
}

// Builds a label for one placement. The parent owns it, through the layout or setParent(), so the
// label lives only as long as the caller's parent widget.
QLabel *placer(QWidget *parent, int placement)
{
    auto *etiquette = new QLabel;
    etiquette->setScaledContents(placement != SansMiseALEchelle);
    if (placement == FixeDansDisposition || placement == MaximumDansDisposition) {
        auto *disposition = new QHBoxLayout(parent);
        disposition->addWidget(etiquette);
        if (placement == FixeDansDisposition)
            etiquette->setFixedSize(125, 350);
        else
            etiquette->setMaximumSize(95, 270);
    } else {
        // AvecMarge takes this branch too, so its outer size is also 157 x 440 before the margin
        // and frame are added.
        etiquette->setParent(parent);
        etiquette->setGeometry(152, 242, 157, 440);
    }
    if (placement == AvecMarge) {
        etiquette->setMargin(3);
        etiquette->setFrameStyle(QFrame::Box | QFrame::Plain);
        etiquette->setLineWidth(1);
    }
    return etiquette;
}

void TestImageEtiquette::taille()
{
    QFETCH(int, placement);
    QFETCH(QSize, attendue);
    QWidget parent;
    QLabel *etiquette = placer(&parent, placement);
    // Asked before a picture is set, so the answer comes from the label's own constraints.
    QCOMPARE(tailleImageFixe(etiquette), attendue);

    const QString chemin = creerImage(QStringLiteral("produit.png"), QSize(200, 560));
    poserImage(etiquette, chemin);
    // Without a fixed size the label keeps the whole 200 x 560 picture; otherwise its pixmap is
    // already at the expected size.
    QCOMPARE(etiquette->pixmap(Qt::ReturnByValue).size(), attendue.isEmpty() ? QSize(200, 560) : attendue);
}

void TestImageEtiquette::memePeinture_data()
{
    QTest::addColumn<int>("placement");
    QTest::addColumn<QSize>("source");
    // The rows cover reducing, enlarging and no scaling at all, with only those placements that
    // have a fixed size.
    QTest::newRow("fixed, reduced") << int(FixeDansDisposition) << QSize(200, 560);
    QTest::newRow("geometry, reduced") << int(LibreSansDisposition) << QSize(200, 560);
    QTest::newRow("geometry, enlarged") << int(LibreSansDisposition) << QSize(60, 90);
    QTest::newRow("margin and frame") << int(AvecMarge) << QSize(200, 560);
    QTest::newRow("already at size") << int(LibreSansDisposition) << QSize(157, 440);
}

// The label paints the same pixels as with the whole picture scaled by itself.
void TestImageEtiquette::memePeinture()
{
    QFETCH(int, placement);
    QFETCH(QSize, source);
    const QString chemin = creerImage(QStringLiteral("produit.png"), source);

    QWidget parentLabel, parentAide;
    QLabel *parLabel = placer(&parentLabel, placement);
    QLabel *parAide = placer(&parentAide, placement);
    parentLabel.resize(400, 800);
    parentAide.resize(400, 800);
    // The reference: this label receives the whole picture and scales it itself when it paints.
    parLabel->setPixmap(QPixmap(chemin));
    poserImage(parAide, chemin);
    // Checked first, since labels of different sizes could never paint equal images.
    QCOMPARE(parAide->size(), parLabel->size());
    QCOMPARE(peinture(parAide), peinture(parLabel));

    // and so does the next screen's label, from the kept picture
    QWidget parentSuivant;
    QLabel *suivante = placer(&parentSuivant, placement);
    parentSuivant.resize(400, 800);
    poserImage(suivante, chemin);
    QCOMPARE(peinture(suivante), peinture(parLabel));
}

void TestImageEtiquette::gardeeSansRelire()
{
    const QString chemin = creerImage(QStringLiteral("produit.png"), QSize(200, 560));
    int lectures = 0;
    // Stands in for the normal loading and counts how often the file is really read.
    const auto charger = [&](const QString &c) {
        ++lectures;
        return QPixmap(c);
    };
    // Each turn destroys its parent and label, so the picture has to be kept somewhere other than
    // in the label for the count to stay at 1.
    for (int ecran = 0; ecran < 3; ++ecran) {
        QWidget parent;
        poserImage(placer(&parent, LibreSansDisposition), chemin, charger);
    }
    QCOMPARE(lectures, 1);
    // another size is another picture
    QWidget parent;
    poserImage(placer(&parent, FixeDansDisposition), chemin, charger);
    // The same file at 125 x 350 instead of 157 x 440 needs its own load, because what is kept is
    // the scaled picture.
    QCOMPARE(lectures, 2);
}

// A picture missing at first is not remembered as missing.
void TestImageEtiquette::imageIllisibleRelue()
{
    const QString chemin = QDir::current().absoluteFilePath(QStringLiteral("plus_tard.png"));
    int lectures = 0;
    const auto charger = [&](const QString &c) {
        ++lectures;
        return QPixmap(c);
    };
    {
        QWidget parent;
        QLabel *etiquette = placer(&parent, LibreSansDisposition);
        // The file does not exist yet, so the loader returns a null pixmap, which must be shown
        // but not kept.
        poserImage(etiquette, chemin, charger);
        QVERIFY(etiquette->pixmap(Qt::ReturnByValue).isNull());
    }
    QCOMPARE(creerImage(QStringLiteral("plus_tard.png"), QSize(200, 560)), chemin);
    QWidget parent;
    QLabel *etiquette = placer(&parent, LibreSansDisposition);
    poserImage(etiquette, chemin, charger);
    // One load for the missing file and one for the real picture; a remembered failure would leave
    // the count at 1.
    QCOMPARE(lectures, 2);
    QCOMPARE(etiquette->pixmap(Qt::ReturnByValue).size(), QSize(157, 440));
}

// A picture file replaced on disk is shown anew, not the kept one.
void TestImageEtiquette::fichierRemplace()
{
    const QString chemin = QDir::current().absoluteFilePath(QStringLiteral("produit.png"));
    // Writes a plain picture and sets its modification time. QVERIFY returns from this lambda
    // only, after marking the test as failed.
    const auto ecrire = [&](const QColor &couleur, const QDateTime &date) {
        QImage image(200, 560, QImage::Format_RGB32);
        image.fill(couleur);
        QVERIFY(image.save(chemin));
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::ReadWrite));
        // An explicit date, because two quick writes could otherwise carry the same timestamp and
        // look like one unchanged file.
        QVERIFY(fichier.setFileTime(date, QFileDevice::FileModificationTime));
    };
    const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
    ecrire(Qt::red, hier);
    {
        QWidget parent;
        QLabel *etiquette = placer(&parent, LibreSansDisposition);
        poserImage(etiquette, chemin);
        // The picture has a single colour, so scaling cannot alter the pixel that is read.
        QCOMPARE(etiquette->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::red));
    }
    // Same path, same picture size and same label size, with a date 60 seconds later: the replaced
    // file must be noticed from the file itself.
    ecrire(Qt::blue, hier.addSecs(60));
    QWidget parent;
    QLabel *etiquette = placer(&parent, LibreSansDisposition);
    poserImage(etiquette, chemin);
    QCOMPARE(etiquette->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::blue));
}

QTEST_MAIN(TestImageEtiquette)
#include "tst_imageetiquette.moc"
