/*
 * Checks the image viewer from its command line to its gestures, using Qt Test slots where a table
 * in a "_data" slot feeds the slot of the same name. The parsing and help box tests call the free
 * functions directly, while the others build an ImageWidget, open a temporary folder filled with
 * generated images and read back its list, image, offset and rotation. Where the drawing matters,
 * the widget is rendered over green and the extent of the red photo is measured. Gestures are
 * tested first as ready-made events sent to the widget, then as finger touches that the
 * recognisers must interpret.
 */
#include "tests/common/environnementtest.h"
#include "tests/common/imagestest.h"
#include "ui/imagewidget.h"
#include "app/sauvegarde.h"

#include <QGestureEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

// The two colours are compared exactly, pixel by pixel, so they must stay different from each
// other and from anything else the viewer may draw.
const QColor FOND(0, 255, 0);
const QColor ROUGE(255, 0, 0);

// The first argument is the program name, as in any command line, so options are appended after it
// and never put in its place.
const QStringList SANS_OPTION { QStringLiteral("VelmoraV3") };

// Writes a plain image and returns false if saving fails. With a null format Qt picks the encoder
// from the file suffix; a given format wins over the suffix, which lets a test store PNG data
// under a .jpg name.
bool ecrireImage(const QString &chemin, const QSize &taille, const char *format = nullptr,
                 const QColor &couleur = ROUGE)
{
    // RGB32 has no transparency, so the photo hides the background completely where it is drawn.
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    return image.save(chemin, format);
}

// Smallest rectangle holding every pixel of exactly this colour, or a null rectangle if there is
// none. Blended pixels, such as those on a smoothed edge, do not count.
QRect etendue(const QImage &image, const QColor &couleur)
{
    // Starts null because uniting a null rectangle with another gives the other unchanged, so the
    // first match sets the extent.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == couleur)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Sends the event synchronously, which is what allows callers to keep the gesture on their own
// stack: it is still alive while the widget handles it, and the event does not take ownership.
void envoyer(QWidget &w, QGesture *geste)
{
    QGestureEvent evenement({ geste });
    QApplication::sendEvent(&w, &evenement);
}

// The movement is the difference between the two offsets. For a delta of (10, 5) the last offset
// is (100, 100) and the new one (110, 105); the shared starting value is not zero, so a viewer
// using the raw offset would be caught.
void panoramique(QWidget &w, const QPointF &delta)
{
    QPanGesture geste;
    geste.setLastOffset(QPointF(100, 100));
    geste.setOffset(QPointF(100, 100) + delta);
    envoyer(w, &geste);
}

// Describes one step of a pinch: the flags tell which values changed, and the turn is the new
// angle minus the former one.
void pincement(QWidget &w, QPinchGesture::ChangeFlags changements, qreal ancienAngle, qreal angle, qreal echelle)
{
    QPinchGesture geste;
    geste.setChangeFlags(changements);
    geste.setLastRotationAngle(ancienAngle);
    geste.setRotationAngle(angle);
    geste.setLastScaleFactor(1);
    geste.setScaleFactor(echelle);
    // The pinch centre is deliberately off the middle of the 200 x 200 widget used by gestes(), so
    // turning about the fingers instead of the photo's centre would move the expected rectangle.
    geste.setCenterPoint(QPointF(30, 40));
    envoyer(w, &geste);
}

// Closes every modal help box shown while it lives, keeping their texts.
class FermeBoites : public QObject
{
public:
    // The box blocks the code that shows it, so the test cannot answer it by itself. The timer
    // still fires inside the box's own event loop and accepts it from there.
    FermeBoites()
    {
        connect(&m_minuteur, &QTimer::timeout, this, [this] {
            // Between boxes there is no modal widget, or one of another type; the cast then gives
            // null and the next tick tries again.
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The text is copied before accept(), since the box may be destroyed once it is
                // closed.
                textes << boite->text();
                boite->accept();
            }
        });
        m_minuteur.start(20);
    }
    QStringList textes;

private:
    // Held by value, so the polling stops when the object goes out of scope.
    QTimer m_minuteur;
};

} // namespace

class TestImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    // Runs after every test row. Without it the handler installed by fichierIlisible() would stay
    // active for later tests, once the environment it logs into is gone.
    void cleanup() { qInstallMessageHandler(nullptr); }

    // Each row gives a command line, the two switches expected from it and the messages of the
    // help boxes it should cause, in order.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("pan");
        QTest::addColumn<bool>("pinch");
        QTest::addColumn<QStringList>("boites");

        // The temporary folder and the running test program serve as a folder and a plain file
        // that are sure to exist.
        const QString dossier = QDir::tempPath();
        const QString fichier = QCoreApplication::applicationFilePath();
        const QString pas = QStringLiteral("\"%1\" is not a directory.");
        auto avec = [](const QStringList &suite) { return SANS_OPTION + suite; };

        QTest::newRow("none") << SANS_OPTION << true << true << QStringList();
        QTest::newRow("no-pan") << avec({ "--no-pan" }) << false << true << QStringList();
        QTest::newRow("no-pinch") << avec({ "--no-pinch" }) << true << false << QStringList();
        QTest::newRow("both") << avec({ "--no-pinch", "--no-pan" }) << false << false << QStringList();
        QTest::newRow("no-swipe") << avec({ "--no-swipe" }) << true << true << QStringList();
        // An empty message stands for a plain request for help, as opposed to an error shown above
        // the help text.
        QTest::newRow("help") << avec({ "--help" }) << true << true << QStringList { "" };
        QTest::newRow("-h") << avec({ "-h" }) << true << true << QStringList { "" };
        QTest::newRow("unknown option") << avec({ "--zoom" }) << true << true
                                        << QStringList { "Unknown option 'zoom'." };
        // An unknown option does not stop the reading: "--no-pan" comes after the bad "--zoom" and
        // still turns panning off.
        QTest::newRow("error, then the rest still read")
            << avec({ "--zoom", "--no-pan" }) << false << true << QStringList { "Unknown option 'zoom'." };
        // Both boxes are due, the error before the help.
        QTest::newRow("error and help") << avec({ "--zoom", "--help" }) << true << true
                                        << QStringList { "Unknown option 'zoom'.", "" };
        // A valid folder is accepted silently.
        QTest::newRow("folder") << avec({ dossier }) << true << true << QStringList();
        QTest::newRow("missing folder") << avec({ "nulle-part" }) << true << true
                                        << QStringList { pas.arg("nulle-part") };
        QTest::newRow("a file") << avec({ fichier }) << true << true
                                << QStringList { pas.arg(QDir::toNativeSeparators(fichier)) };
        // Only the first positional argument is checked as a folder; "nulle-part" in second place
        // causes no box.
        QTest::newRow("only the first is a folder") << avec({ dossier, "nulle-part" }) << true << true
                                                    << QStringList();
        // Three effects at once: "--help" gives the empty message, "--no-pinch" turns pinch off,
        // and "x" adds the folder error after the help.
        QTest::newRow("help and not a folder") << avec({ "--help", "--no-pinch", "x" }) << true << false
                                               << QStringList { "", pas.arg("x") };
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, pan);
        QFETCH(bool, pinch);
        QFETCH(QStringList, boites);

        // Parsing returns plain values, so the boxes can be compared as a list without showing
        // any.
        const ArgumentsImageWidget lus = lireArgumentsImageWidget(arguments);
        QCOMPARE(lus.pan, pan);
        QCOMPARE(lus.pinch, pinch);
        QCOMPARE(lus.boitesAide, boites);
    }

    void texteAide()
    {
        const QString aide = lireArgumentsImageWidget(SANS_OPTION).texteAide;
        QVERIFY(aide.contains(QStringLiteral(
            "Image Gestures Example\n\n"
            "Enable \"debug\" on the logging category \"qt.examples.imagegestures\" in order to\n"
            "in order to obtain verbose information about Qt's gesture event processing,\n"
            "for example by setting the environment variables QT_LOGGING_RULES to\n"
            "qt.examples.imagegestures.debug=true\n")));
        // Option names and descriptions are searched one by one, which leaves the spacing between
        // the two columns free. The text searched is also the failure message, so a missing one is
        // named.
        for (const char *ligne : { "--no-pan", "Disable pan gesture", "--no-pinch", "Disable pinch gesture",
                                   "--no-swipe", "Disable swipe gesture", "--help", "Directory to display" })
            QVERIFY2(aide.contains(QLatin1String(ligne)), ligne);
    }

    // The message decides the form of the box: when it is empty the icon is Information and only
    // the preformatted help appears; otherwise the icon is Warning and the message comes first in
    // its own paragraph.
    void boiteAide_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icone");
        QTest::addColumn<QString>("texte");

        QTest::newRow("help request") << "" << int(QMessageBox::Information)
                                      << "<html><head/><body><pre>Usage: x [options]</pre></body></html>";
        QTest::newRow("error") << "Unknown option 'zoom'." << int(QMessageBox::Warning)
                               << "<html><head/><body><p>Unknown option 'zoom'.</p>"
                                  "<pre>Usage: x [options]</pre></body></html>";
        // a command-line argument is shown as text, never read as markup
        QTest::newRow("markup in the argument") << "\"<b>a&b\" is not a directory." << int(QMessageBox::Warning)
                                                << "<html><head/><body><p>&quot;&lt;b&gt;a&amp;b&quot; is not a "
                                                   "directory.</p><pre>Usage: x [options]</pre></body></html>";
    }

    void boiteAide()
    {
        QFETCH(QString, message);
        QFETCH(int, icone);
        QFETCH(QString, texte);

        // Called first because the application name and version compared just below are set by it.
        preparerApplicationImageWidget();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("imagegestures"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("5.9.2"));

        // The box has no parent to delete it, as checked further down, so the test must own it.
        std::unique_ptr<QMessageBox> boite(creerBoiteAide(message, QStringLiteral("Usage: x [options]")));
        QCOMPARE(int(boite->icon()), icone);
        QCOMPARE(boite->text(), texte);
        QCOMPARE(boite->windowTitle(), QStringLiteral("Image Gestures Example"));
        QCOMPARE(boite->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(boite->textInteractionFlags(), Qt::TextBrowserInteraction);
        QVERIFY(!boite->parent());
        QVERIFY(boite->isModal());
        // The window flags also carry hints, so they are masked down to the window type before
        // comparing.
        QCOMPARE(boite->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    }

    // Each viewer built on a faulty command line shows its box, then works.
    void boiteAChaqueConstruction()
    {
        QTemporaryDir dossier;
        QVERIFY(ecrireImage(dossier.filePath("a.png"), QSize(8, 8)));
        const QStringList faux = SANS_OPTION + QStringList { "nulle-part" };
        // Must exist before the first viewer: the constructors below wait on their box, and nobody
        // else would close it.
        FermeBoites fermeture;
        ImageWidget premier(faux, nullptr);
        ImageWidget second(faux, nullptr);
        // Two viewers give two boxes, so the error is reported for each one and not once per
        // process.
        QCOMPARE(fermeture.textes.size(), 2);
        // The quotes appear as entities because the box text is HTML.
        QVERIFY(fermeture.textes.at(0).contains("<p>&quot;nulle-part&quot; is not a directory.</p>"));
        // Opening a folder after the error shows that the bad argument has not left the viewer
        // unusable.
        second.openDirectory(dossier.path());
        QCOMPARE(second.image().size(), QSize(8, 8));

        // A correct command line adds no box, so the count stays at 2.
        ImageWidget juste(SANS_OPTION, nullptr);
        QCOMPARE(fermeture.textes.size(), 2);
    }

    // The image sides differ within a row, so the size alone tells which file is shown.
    void dossier_data()
    {
        QTest::addColumn<QStringList>("contenu"); // "name side" for a square image, "name/" for a folder
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QSize>("taille");        // of the image shown, 0 x 0 for none

        const QSize aucune(0, 0);
        // The files are created in the reverse of the expected order, so the listing must be
        // sorted: a.png comes first and its side of 2 gives the size shown.
        QTest::newRow("first by name") << QStringList { "b.jpg 3", "a.png 2" } << QStringList { "a.png", "b.jpg" }
                                       << QSize(2, 2);
        // A GIF is valid but is not among the listed types, so the viewer has nothing to show.
        QTest::newRow("gif only") << QStringList { "x.gif" } << QStringList() << aucune;
        QTest::newRow("empty") << QStringList() << QStringList() << aucune;
        // The suffix is matched whatever its case, while the text file is left out.
        QTest::newRow("upper-case suffix") << QStringList { "C.PNG 3", "d.txt" } << QStringList { "C.PNG" }
                                           << QSize(3, 3);
        // The folder is named like an image and would sort first, so it would be picked if the
        // suffix were the only test.
        QTest::newRow("folder skipped") << QStringList { "a.png/", "b.bmp 5" } << QStringList { "b.bmp" }
                                        << QSize(5, 5);
        // Names are ordered across all suffixes together; photo1.bmp, of side 6, comes first even
        // though it was not written first.
        QTest::newRow("name order, not suffix") << QStringList { "photo2.png 4", "photo1.bmp 6", "photo3.jpg 5" }
                                                << QStringList { "photo1.bmp", "photo2.png", "photo3.jpg" }
                                                << QSize(6, 6);
        // The file holds PNG data under a .jpg name, so it loads only if the format is found from
        // the content.
        QTest::newRow("read by content") << QStringList { "png-named.jpg 14" } << QStringList { "png-named.jpg" }
                                         << QSize(14, 14);
    }

    void dossier()
    {
        QFETCH(QStringList, contenu);
        QFETCH(QStringList, fichiers);
        QFETCH(QSize, taille);

        QTemporaryDir d;
        for (const QString &entree : contenu) {
            const QString nom = entree.section(' ', 0, 0);
            // Entries without a side, such as "a.png/" or "x.gif", give an empty section and thus
            // 0, which their branches do not use.
            const int cote = entree.section(' ', 1, 1).toInt();
            const QString chemin = d.filePath(nom);
            // The slash is tested before the suffixes so that the folder is created as such;
            // otherwise no later branch would recognise it and it would be written as an image.
            if (nom.endsWith('/'))
                QVERIFY(QDir().mkpath(chemin));
            else if (nom.endsWith(".txt"))
                QVERIFY(ecrireFichier(chemin, "texte"));
            else if (nom.endsWith(".gif")) // a 1 x 1 GIF
                QVERIFY(ecrireFichier(chemin, QByteArray::fromBase64("R0lGODlhAQABAAAAACw=")));
            else // PNG content whatever the name says
                QVERIFY(ecrireImage(chemin, QSize(cote, cote), nom.endsWith(".jpg") && nom.startsWith("png") ? "PNG" : nullptr));
        }

        ImageWidget w(SANS_OPTION, nullptr);
        w.openDirectory(d.path());
        QCOMPARE(w.dossier(), d.path());
        QCOMPARE(w.fichiers(), fichiers);
        // A null image reports 0 x 0, which is how rows with nothing to show are checked.
        QCOMPARE(w.image().size(), taille);
    }

    // A folder that does not exist must leave an empty list and a null image, not a failure.
    void dossierAbsent()
    {
        ImageWidget w(SANS_OPTION, nullptr);
        w.openDirectory(QStringLiteral("/nulle/part"));
        QVERIFY(w.fichiers().isEmpty());
        QVERIFY(w.image().isNull());
        // The green must reach all four edges of the widget, at whatever default size it has.
        QCOMPARE(etendue(rendu(w, FOND), FOND), QRect(QPoint(0, 0), w.size()));
    }

    // The longer side is limited to 2000 and the proportions kept: 4000 x 1000 is halved to 2000 x
    // 500. An image exactly at the limit, or below it, keeps its size and is never enlarged.
    void reduction_data()
    {
        QTest::addColumn<QSize>("lue");
        QTest::addColumn<QSize>("montree");

        QTest::newRow("4000 x 1000") << QSize(4000, 1000) << QSize(2000, 500);
        QTest::newRow("1000 x 4000") << QSize(1000, 4000) << QSize(500, 2000);
        QTest::newRow("2000 x 2000") << QSize(2000, 2000) << QSize(2000, 2000);
        QTest::newRow("640 x 480") << QSize(640, 480) << QSize(640, 480);
    }

    void reduction()
    {
        QFETCH(QSize, lue);
        QFETCH(QSize, montree);
        QTemporaryDir d;
        QVERIFY(ecrireImage(d.filePath("grande.png"), lue));
        // The reader is called directly, so the size checked is that of the decoded image before
        // any viewer is involved.
        QCOMPARE(lireImage(d.filePath("grande.png")).size(), montree);
    }

    // Two ways to fail, each with its own warning: content that is no image at all, and an image
    // whose data stops too early.
    void fichierIlisible_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("avertissement");

        QByteArray png;
        {
            // The buffer writes into the byte array and lives in an inner block, so it is finished
            // before the array is cut.
            QBuffer tampon(&png);
            tampon.open(QIODevice::WriteOnly);
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(&tampon, "PNG");
        }
        QTest::newRow("not an image") << QByteArray("ceci n'est pas une image") << ": can't load image";
        // Sixty bytes keep the PNG signature and header, so the format is recognised, but not the
        // whole file, so decoding fails afterwards.
        QTest::newRow("cut short") << png.left(60) << ": corrupted image: ";
    }

    void fichierIlisible()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, avertissement);

        EnvironnementTest env;
        // This relative path has to name the same folder as the env paths below, so the test
        // depends on the current directory being the environment's.
        QVERIFY(QDir().mkpath("Epaisseur_1"));
        const QString chemin = env.chemin("Epaisseur_1/photo1.bmp");
        QVERIFY(ecrireFichier(chemin, contenu));
        // Installed before the viewer is built so that its messages reach the journal; cleanup()
        // removes it again.
        qInstallMessageHandler(messageHandler);

        ImageWidget w(SANS_OPTION, nullptr);
        w.openDirectory(env.chemin("Epaisseur_1"));
        // The listing goes by name alone, so the unreadable file stays in it even though there is
        // no image.
        QCOMPARE(w.fichiers(), QStringList { "photo1.bmp" });
        QVERIFY(w.image().isNull());

        const QStringList journal = env.lignesJournal();
        // The path is written with native separators, as in the log. Only the beginning of the
        // message is given, since the corrupted case goes on after its colon.
        const QString attendu = QStringLiteral("Warning: ") + QDir::toNativeSeparators(chemin) + avertissement;
        QVERIFY2(std::any_of(journal.begin(), journal.end(), [&](const QString &l) { return l.contains(attendu); }),
                 qPrintable(journal.join('\n')));
        // The file name is logged even though its image could not be read.
        QVERIFY(std::any_of(journal.begin(), journal.end(),
                            [&](const QString &l) { return l.contains("Debug: 0 (\"photo1.bmp\")"); }));
    }

    // Synthetic gesture events, one step per entry: "pan dx dy",
    // "pinch last angle", "spread factor" (scale only), "double" (double click).
    void gestes_data()
    {
        // The steps of a row are applied in order to one widget, so offsets and angles add up. A
        // null rectangle usually means that the drawing is not compared, as gestes() explains.
        QTest::addColumn<QStringList>("etapes");
        QTest::addColumn<QPointF>("decalage");
        QTest::addColumn<qreal>("rotation");
        QTest::addColumn<QRect>("photo"); // where the 40 x 20 photo shows in the 200 x 200 widget

        // The photo is centred: (200 - 40) / 2 = 80 and (200 - 20) / 2 = 90.
        QTest::newRow("none") << QStringList() << QPointF(0, 0) << 0.0 << QRect(80, 90, 40, 20);
        // The moves add up to 10 - 4 = 6 and 5 + 0 = 5, which shifts the corner from (80, 90) to
        // (86, 95).
        QTest::newRow("two pans") << QStringList { "pan 10 5", "pan -4 0" } << QPointF(6, 5) << 0.0
                                  << QRect(86, 95, 40, 20);
        // The photo would start at x = 580, beyond the widget's 200, so no red is visible; the
        // offset is kept as it is, without a limit.
        QTest::newRow("far out of view") << QStringList { "pan 500 0" } << QPointF(500, 0) << 0.0 << QRect();
        // The sides swap to 20 x 40, still centred: (200 - 20) / 2 = 90 and (200 - 40) / 2 = 80.
        QTest::newRow("quarter turn") << QStringList { "pinch 0 90" } << QPointF(0, 0) << 90.0
                                      << QRect(90, 80, 20, 40);
        // The photo turns about its own moved centre, so the corner of the plain quarter turn,
        // (90, 80), is simply shifted by (10, 5).
        QTest::newRow("turn about the moved centre") << QStringList { "pan 10 5", "pinch 0 90" } << QPointF(10, 5)
                                                     << 90.0 << QRect(100, 85, 20, 40);
        // Each step adds its difference: 30 - 0, then 45 - 30, makes 45. Adding the angles
        // themselves would give 75.
        QTest::newRow("30 degrees, then 15 more") << QStringList { "pinch 0 30", "pinch 30 45" } << QPointF(0, 0)
                                                  << 45.0 << QRect();
        // The sum 300 + 120 stays 420 and is not brought back to 60.
        QTest::newRow("never wrapped") << QStringList { "pinch 0 300", "pinch 300 420" } << QPointF(0, 0)
                                       << 420.0 << QRect();
        QTest::newRow("spreading never zooms") << QStringList { "spread 2", "spread 0.5" } << QPointF(0, 0) << 0.0
                                               << QRect(80, 90, 40, 20);
        QTest::newRow("double click changes nothing")
            << QStringList { "pan 10 5", "pinch 0 90", "double" } << QPointF(10, 5) << 90.0
            << QRect(100, 85, 20, 40);
    }

    void gestes()
    {
        QFETCH(QStringList, etapes);
        QFETCH(QPointF, decalage);
        QFETCH(qreal, rotation);
        QFETCH(QRect, photo);

        QTemporaryDir d;
        QVERIFY(ecrireImage(d.filePath("photo.png"), QSize(40, 20)));
        ImageWidget w(SANS_OPTION, nullptr);
        // Sized before the photo is drawn, because the expected rectangles assume a 200 x 200
        // area.
        w.resize(200, 200);
        w.openDirectory(d.path());

        for (const QString &etape : etapes) {
            // The first word selects the gesture and the rest are its numbers, so every row must
            // supply as many as its branch reads.
            const QStringList m = etape.split(' ');
            if (m[0] == "pan")
                panoramique(w, QPointF(m[1].toDouble(), m[2].toDouble()));
            else if (m[0] == "pinch")
                pincement(w, QPinchGesture::RotationAngleChanged | QPinchGesture::CenterPointChanged,
                          m[1].toDouble(), m[2].toDouble(), 1);
            else if (m[0] == "spread")
                pincement(w, QPinchGesture::ScaleFactorChanged | QPinchGesture::CenterPointChanged, 0, 0,
                          m[1].toDouble());
            else if (m[0] == "double")
                QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        }

        QCOMPARE(w.decalage(), decalage);
        QCOMPARE(w.rotation(), rotation);
        QCOMPARE(w.image().size(), QSize(40, 20));
        // A null rectangle skips the drawing check, as for the slanted photos, which fill no
        // upright rectangle. The exception is an offset beyond 200: there null is the real
        // expectation, that no red shows.
        if (!photo.isNull() || decalage.x() > 200)
            QCOMPARE(etendue(rendu(w, FOND), ROUGE), photo);
    }

    // Real touches through the toolkit's recognisers: two fingers moving
    // together pan, two fingers turning pinch; the switches turn them off.
    void touchers_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("pan");
        QTest::addColumn<bool>("pinch");

        QTest::newRow("both") << QStringList() << true << true;
        QTest::newRow("no-pan") << QStringList { "--no-pan" } << false << true;
        QTest::newRow("no-pinch") << QStringList { "--no-pinch" } << true << false;
        QTest::newRow("no-swipe") << QStringList { "--no-swipe" } << true << true;
    }

    void touchers()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, pan);
        QFETCH(bool, pinch);

        QTouchDevice *ecran = QTest::createTouchDevice();
        ImageWidget w(SANS_OPTION + options, nullptr);
        // A 400 x 400 widget leaves room for the whole pan, and its middle is the point (200, 200)
        // about which the fingers turn later.
        w.setGeometry(0, 0, 400, 400);
        w.show();
        // Touches are sent only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // two fingers moving 40 pixels right and 30 down, in steps
        QTest::touchEvent(&w, ecran).press(0, QPoint(150, 200), &w).press(1, QPoint(250, 200), &w);
        // Ten small steps rather than one jump, so that the recogniser sees a continuous movement;
        // the last one is 4 x 10 = 40 right and 3 x 10 = 30 down.
        for (int i = 1; i <= 10; ++i)
            QTest::touchEvent(&w, ecran)
                .move(0, QPoint(150 + 4 * i, 200 + 3 * i), &w)
                .move(1, QPoint(250 + 4 * i, 200 + 3 * i), &w);
        // Read before the fingers are lifted, because the pan cursor lasts only as long as the
        // gesture.
        const Qt::CursorShape pendant = w.cursor().shape();
        QTest::touchEvent(&w, ecran).release(0, QPoint(190, 230), &w).release(1, QPoint(290, 230), &w);
        // Fingers moving in parallel keep their angle, so nothing may turn, whatever the switches.
        QCOMPARE(w.rotation(), 0.0);
        if (pan) {
            QCOMPARE(pendant, Qt::SizeAllCursor);
            QVERIFY2(w.decalage().x() > 20 && w.decalage().y() > 15, qPrintable(QString("%1 %2")
                                                                          .arg(w.decalage().x()).arg(w.decalage().y())));
            QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
        } else {
            QCOMPARE(w.decalage(), QPointF(0, 0));
        }
        // Kept as a reference: the turn that follows must not shift the photo.
        const QPointF apresPan = w.decalage();

        // two fingers turning clockwise about (200, 200) by 30 degrees
        auto doigt = [](qreal angle, bool second) {
            // The second finger is half a turn from the first, so both stay opposite each other.
            const qreal a = qDegreesToRadians(angle) + (second ? M_PI : 0);
            // At 0 degrees the fingers are at (260, 200) and (140, 200). As y grows downwards, a
            // rising angle turns clockwise on screen.
            return QPoint(qRound(200 + 60 * std::cos(a)), qRound(200 + 60 * std::sin(a)));
        };
        QTest::touchEvent(&w, ecran).press(0, doigt(0, false), &w).press(1, doigt(0, true), &w);
        // Six steps of 5 degrees make the full 30.
        for (int i = 1; i <= 6; ++i)
            QTest::touchEvent(&w, ecran).move(0, doigt(5 * i, false), &w).move(1, doigt(5 * i, true), &w);
        QTest::touchEvent(&w, ecran).release(0, doigt(30, false), &w).release(1, doigt(30, true), &w);
        // The 2 degree margin absorbs the rounding of finger positions to whole pixels.
        if (pinch)
            QVERIFY2(qAbs(w.rotation() - 30) < 2, qPrintable(QString::number(w.rotation())));
        else
            QCOMPARE(w.rotation(), 0.0);
        QCOMPARE(w.decalage(), apresPan);
    }
};

QTEST_MAIN(TestImageWidget)
#include "tst_imagewidget.moc"
