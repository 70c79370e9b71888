// The comparison screen over a measurement screen: the client's image beside
// the reference bank drawn by the build, the words under the references, the
// next step that completes the measurement and opens a new hub, the back
// arrow and the menu; and the shipped working-folder data.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/imagestest.h"

#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "app/fichiers.h"
#include "ui/mafenetre.h"
#include "ui/menuderoulant.h"
#include "consultation/pellicules.h"
#include "ui/popup.h"
#include "consultation/sebometrie.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// QStringLiteral joins the two parts at compile time, so VLM_BINARY_DIR has to be a string
// literal. init() copies this folder for each test, while donneesLivrees() reads it in place.
const QString BANQUE_CONSTRUITE = QStringLiteral(VLM_BINARY_DIR "/data/BanqueImage");
// The order carries meaning: index is measurement code minus 1, so code 1 is densite and code 5 is
// pellicule. reference() and donneesLivrees() both build file names from these stems.
const QStringList MOTS_FICHIER { "densite", "epaisseur", "sensibilite", "sebum", "pellicule" };

// Image of the client of measurement code (what the opener leaves).
QString imageClient(int code)
{
    // Accepts codes 1 to 5 and nothing else, since the array is indexed by code - 1; rows that use
    // 0 or 6 must not reach this call. Codes 4 and 5 name a "tmp" file, which suivant() expects to
    // be gone once the measurement is completed.
    const char *chemins[] = { "./Photo_Analyse/densite.bmp", "./Photo_Analyse/epaisseur.bmp",
                              "./Photo_Analyse/sensibilite.bmp", "./Photo_Analyse/sebumtmp.bmp",
                              "./Photo_Analyse/pelliculetmp.bmp" };
    return QString::fromLatin1(chemins[code - 1]);
}

// Code 4 with n = 2 gives ./BanqueImage/sebum2.bmp. The code must be 1 to 5, and the bank holds n
// from 1 to 3.
QString reference(int code, int n)
{
    return QStringLiteral("./BanqueImage/%1%2.bmp").arg(MOTS_FICHIER.at(code - 1)).arg(n);
}

// A picture that differs from every bank image and from the placeholder.
QImage imageDeTest(QColor couleur)
{
    // RGB32 carries no transparency, so the picture comes back from a BMP with the same pixels and
    // can be compared exactly.
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(couleur);
    // One off-centre white pixel on the flat fill makes a mirrored or shifted copy compare as
    // different too.
    image.setPixelColor(5, 7, Qt::white);
    return image;
}

} // namespace

class TestComparatif : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class, whereas init() and cleanup() run around each data row, so no
    // row inherits the widgets or the environment of another.
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void donneesLivrees();
    void sonDeDeclencheur();
    void affichage_data();
    void affichage();
    void banqueIncomplete();
    void suivant_data();
    void suivant();
    void suivantSansImage_data();
    void suivantSansImage();
    void depuisEcranAnalyse_data();
    void depuisEcranAnalyse();
    void retour();
    void anglais_data();
    void anglais();

private:
    // A measurement screen stand-in under the root, the comparison over it.
    Comparatif *ouvrir(int code);
    // The lookup is by object name inside the current comparison, so m_comparaison must be set
    // first, either by ouvrir() or by the test itself.
    QLabel *label(const char *nom) { return m_comparaison->findChild<QLabel *>(nom); }
    QPushButton *bouton(const char *nom) { return m_comparaison->findChild<QPushButton *>(nom); }
    void appuyer(const char *nom) { QTest::mouseClick(bouton(nom), Qt::LeftButton); }
    QImage miniature(int n)
    {
        // The icon is asked for 541 x 407, the size of the bank images, and not for the size drawn
        // on the button. QIcon does not enlarge a pixmap, so a reference loaded at a smaller size
        // would fail the comparison.
        const QString nom = QStringLiteral("compare_%1").arg(n);
        return enRgb32(m_comparaison->findChild<QPushButton *>(nom)->icon().pixmap(QSize(541, 407)));
    }
    // ReturnByValue picks the overload that returns a QPixmap instead of a pointer. A label
    // without a picture then gives a null pixmap, which banqueIncomplete() tests for.
    QImage vueReference() { return enRgb32(label("img_comparatif")->pixmap(Qt::ReturnByValue)); }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    // Both QPointers become null when their widget is deleted, which is how the tests see that a
    // screen has really gone and not merely been hidden.
    QPointer<QWidget> m_ecranMesure;
    QPointer<Comparatif> m_comparaison;
};

// Rebuilds the folders, the bank and the session values for each row. A QVERIFY that fails here
// keeps the test function from running.
void TestComparatif::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    // the bank the build draws, as tools/start.sh ships it
    QDir().mkpath(QStringLiteral("BanqueImage"));
    // QFile::copy does not overwrite, so this also fails if a bank file of the same name is
    // already in the folder.
    for (const QString &nom : QDir(BANQUE_CONSTRUITE).entryList(QDir::Files))
        QVERIFY(QFile::copy(BANQUE_CONSTRUITE + '/' + nom, QStringLiteral("BanqueImage/") + nom));
    m_racine = std::make_unique<QWidget>();
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
    // Starting from 1 makes both outcomes visible: affichage() expects 1 to survive mere viewing,
    // while suivant() and retour() expect to find 0.
    setRecoProduitValide(1);
    // The done flags live in the session and outlast the widgets, so they are emptied for each
    // row. The loop compiles because the five setters have the same signature.
    for (auto ecrire : { setDensiteFaite, setEpaisseurFaite, setSensibiliteFaite, setSebumFait,
                         setPelliculesFait })
        ecrire(QString());
}

void TestComparatif::cleanup()
{
    // Widgets are destroyed while the environment still exists; keep this order.
    m_racine.reset();
    m_env.reset();
}

// Builds the chain root, measurement screen, comparison. Each is the parent of the next, so
// deleting the measurement screen deletes the comparison with it.
Comparatif *TestComparatif::ouvrir(int code)
{
    auto *ecran = new mafenetre(m_racine.get());
    ecran->showFullScreen();
    // With this attribute a closed screen is deleted and not just hidden, which turns
    // m_ecranMesure null and lets the tests wait for it.
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    m_ecranMesure = ecran;
    // Comparatif is given no code by its constructor. The code travels through the session, so it
    // has to be written before the screen is built.
    setMesureComparee(code);
    m_comparaison = new Comparatif(ecran);
    afficherEcran(m_comparaison);
    return m_comparaison;
}

void TestComparatif::donneesLivrees()
{
    // Collects the images accepted so far. contains() compares them by content, so two grades
    // drawn alike fail even though their file names differ.
    QList<QImage> vues;
    for (const QString &mot : MOTS_FICHIER) {
        for (int n = 1; n <= 3; ++n) {
            const QString chemin = QStringLiteral("%1/%2%3.bmp").arg(BANQUE_CONSTRUITE, mot).arg(n);
            const QImage image(chemin);
            QVERIFY2(!image.isNull(), qPrintable(chemin));
            QCOMPARE(image.size(), QSize(541, 407));
            // each measurement and grade has a look of its own
            QVERIFY2(!vues.contains(image), qPrintable(chemin));
            vues << image;
        }
    }
    // The loops have already loaded 5 x 3 = 15 files, so this count fails only if the folder holds
    // something more.
    QCOMPARE(QDir(BANQUE_CONSTRUITE).entryList(QDir::Files).size(), 15);
}

void TestComparatif::sonDeDeclencheur()
{
    const QString son = QStringLiteral(VLM_SOURCE_DIR "/data/bipcam.mp3");
    const QByteArray octets = lireFichier(son);
    QVERIFY(octets.size() > 100);
    QVERIFY(octets.size() < 16 * 1024);

    QMediaPlayer lecteur;
    // The size checks come first, so they still count on a machine where playback is skipped.
    if (!lecteur.isAvailable())
        QSKIP("no media service on this machine");
    // The spy is in place before setMedia() so that an error raised while loading is recorded too.
    // QOverload is needed because error is both a getter and a signal.
    QSignalSpy erreurs(&lecteur, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
    lecteur.setMedia(QUrl::fromLocalFile(son));
    lecteur.setVolume(0);
    lecteur.play();
    // Stops waiting at the first of two events, end of the sound or an error, and gives up after
    // 10 seconds. The check that follows tells the two apart and prints the player's message.
    QTRY_VERIFY_WITH_TIMEOUT(lecteur.mediaStatus() == QMediaPlayer::EndOfMedia || !erreurs.isEmpty(),
                             10000);
    QVERIFY2(erreurs.isEmpty(), qPrintable(lecteur.errorString()));
}

void TestComparatif::affichage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("mots"); // empty: the word labels are hidden

    QTest::newRow("density") << 1 << QStringList { "FAIBLE", "MOYENNE", "ÉLEVÉE" };
    QTest::newRow("thickness") << 2 << QStringList { "FINS", "NORMAUX", "ÉPAIS" };
    QTest::newRow("sensitivity") << 3 << QStringList();
    QTest::newRow("sebum") << 4 << QStringList { "SAIN", "TENDANCE GRASSE", "GRAS" };
    QTest::newRow("dandruff") << 5 << QStringList { "SAIN", "PELLICULEUX", "TRÈS PELLICULEUX" };
    // Codes 0 and 6 lie just outside the valid range 1 to 5 on either side. Both expect the
    // placeholder everywhere and no words.
    QTest::newRow("none yet") << 0 << QStringList();
    QTest::newRow("unknown") << 6 << QStringList();
}

void TestComparatif::affichage()
{
    QFETCH(int, code);
    QFETCH(QStringList, mots);
    // Guards imageClient() and reference(), whose lookups are valid for codes 1 to 5 only.
    const bool connu = code >= 1 && code <= 5;
    // every client image present: the screen must pick the one of its code
    for (int c = 1; c <= 5; ++c)
        QVERIFY(imageDeTest(QColor::fromHsv(c * 60, 200, 200)).save(imageClient(c)));

    // The five saved images have hues 60, 120, 180, 240 and 300, so the picture on screen tells
    // which file was read.
    ouvrir(code);
    QVERIFY(m_comparaison->isVisible());
    QVERIFY(m_comparaison->isFullScreen());
    QCOMPARE(label("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    QCOMPARE(enRgb32(label("fond_ecran")->pixmap(Qt::ReturnByValue)),
             enRgb32(QImage(QStringLiteral(":/images/fond_comparatif.jpg"))));

    const QImage placeholder = enRgb32(QImage(QStringLiteral(":/images/img_resultat.jpg")));
    QCOMPARE(enRgb32(label("img_mesure")->pixmap(Qt::ReturnByValue)),
             connu ? enRgb32(QImage(imageClient(code))) : placeholder);
    for (int n = 1; n <= 3; ++n) {
        // A bank image is already 541 x 407 and is expected unscaled. The placeholder is expected
        // fitted into that box with its proportions kept, whereas img_mesure above shows it at its
        // own size.
        const QImage attendue = connu ? enRgb32(QImage(reference(code, n))) : placeholder.scaled(
                                            541, 407, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Two null images compare equal, so without this check a missing reference could pass as a
        // match.
        QVERIFY(!attendue.isNull());
        QCOMPARE(miniature(n), attendue);
    }
    // the large view starts on reference 1; a thumbnail shows its own there
    QCOMPARE(vueReference(), miniature(1));
    appuyer("compare_2");
    QCOMPARE(vueReference(), miniature(2));
    appuyer("compare_3");
    QCOMPARE(vueReference(), miniature(3));
    // Reference 1 was also the starting view; coming back to it from 3 shows that its own button
    // works.
    appuyer("compare_1");
    QCOMPARE(vueReference(), miniature(1));

    for (int n = 1; n <= 3; ++n) {
        QLabel *mot = label(qPrintable(QStringLiteral("comparatif_%1").arg(n)));
        // isVisible() is also false when a parent is hidden, so this check relies on the screen
        // having been found visible above.
        QCOMPARE(mot->isVisible(), !mots.isEmpty());
        if (!mots.isEmpty())
            QCOMPARE(mot->text(), mots.at(n - 1));
    }
    QCOMPARE(label("label")->text(), QStringLiteral("ÉTAPE\nSUIVANTE"));

    // looking records nothing, and the code stays
    QCOMPARE(getMesureComparee(), code);
    QCOMPARE(getRecoProduitValide(), 1);
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

void TestComparatif::banqueIncomplete()
{
    // These are the copies made by init(), so the bank in the build folder stays complete for the
    // other tests.
    QVERIFY(QFile::remove(reference(1, 1)));
    QVERIFY(QFile::remove(reference(1, 3)));
    ouvrir(1);
    // missing client image and references: empty pictures, the rest shown
    QVERIFY(label("img_mesure")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(bouton("compare_1")->icon().isNull());
    QVERIFY(bouton("compare_3")->icon().isNull());
    QVERIFY(label("img_comparatif")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(miniature(2), enRgb32(QImage(reference(1, 2))));
    appuyer("compare_2");
    QCOMPARE(vueReference(), miniature(2));
    // The large view holds reference 2 at this point. Choosing a missing reference must clear it,
    // not leave the previous picture in place.
    appuyer("compare_1");
    QVERIFY(label("img_comparatif")->pixmap(Qt::ReturnByValue).isNull());
}

void TestComparatif::suivant_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("resultat"); // result image written, "" none

    QTest::newRow("density") << 1 << QString();
    QTest::newRow("thickness") << 2 << QString();
    QTest::newRow("sensitivity") << 3 << QString();
    QTest::newRow("sebum") << 4 << "./Photo_Analyse/sebum.bmp";
    QTest::newRow("dandruff") << 5 << "./Photo_Analyse/pellicule.bmp";
    QTest::newRow("none") << 0 << QString();
}

void TestComparatif::suivant()
{
    QFETCH(int, code);
    QFETCH(QString, resultat);
    const QImage sortie = imageDeTest(QColor(230, 105, 92));
    // Both temporary images exist in each row, so the checks below also show that completing one
    // measurement leaves the other's image alone.
    for (int c = 4; c <= 5; ++c)
        QVERIFY(sortie.save(imageClient(c)));
    // density, thickness and sensitivity were recorded by their screen
    setDensiteFaite(QStringLiteral("true"));

    ouvrir(code);
    appuyer("suivant");

    QCOMPARE(getRecoProduitValide(), 0);
    QCOMPARE(getDensiteFaite(), QStringLiteral("true"));
    QCOMPARE(getEpaisseurFaite(), QString());
    QCOMPARE(getSensibiliteFaite(), QString());
    QCOMPARE(getSebumFait(), code == 4 ? QStringLiteral("true") : QString());
    QCOMPARE(getPelliculesFait(), code == 5 ? QStringLiteral("true") : QString());
    // For code 4 sebumtmp.bmp must be gone and pelliculetmp.bmp still there; code 5 is the
    // reverse, and the other codes keep both.
    QCOMPARE(QFile::exists(imageClient(4)), code != 4);
    QCOMPARE(QFile::exists(imageClient(5)), code != 5);
    // An empty expected result equals none of these names, so no file may appear in those rows.
    // densite.bmp is no row's result and must be absent throughout, even for density.
    for (const char *image : { "./Photo_Analyse/sebum.bmp", "./Photo_Analyse/pellicule.bmp",
                               "./Photo_Analyse/densite.bmp" })
        QCOMPARE(QFile::exists(QString::fromLatin1(image)), resultat == QLatin1String(image));
    if (!resultat.isEmpty())
        QCOMPARE(enRgb32(QImage(resultat)), sortie);
    QCOMPARE(getMesureComparee(), code);

    // a new hub under the root; the measurement screen goes at once, with
    // the comparison
    const auto hubs = m_racine->findChildren<Consultation *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(hubs.size(), 1);
    QPointer<Consultation> hub = hubs.first();
    QVERIFY(hub->isModal());
    // Closing defers the deletion to the event loop, which QTRY_VERIFY keeps running. The hub is
    // checked again afterwards to show that it outlived the screen it replaces.
    QTRY_VERIFY(m_ecranMesure.isNull());
    QVERIFY(m_comparaison.isNull());
    QVERIFY(hub);
    QVERIFY(hub->isVisible());
}

void TestComparatif::suivantSansImage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("contenu"); // of the output image, empty: missing

    QTest::newRow("sebum, missing") << 4 << QByteArray();
    QTest::newRow("dandruff, missing") << 5 << QByteArray();
    // Here the file exists but cannot be decoded, so a test for mere existence would not be enough
    // to refuse the measurement.
    QTest::newRow("sebum, unreadable") << 4 << QByteArray("not a picture");
}

void TestComparatif::suivantSansImage()
{
    QFETCH(int, code);
    QFETCH(QByteArray, contenu);
    if (!contenu.isEmpty())
        QVERIFY(ecrireFichier(imageClient(code), contenu));
    ouvrir(code);
    appuyer("suivant");

    // nothing recorded without its result image; the user is told
    QCOMPARE(getSebumFait(), QString());
    QCOMPARE(getPelliculesFait(), QString());
    QVERIFY(!QFile::exists(QStringLiteral("./Photo_Analyse/sebum.bmp")));
    QVERIFY(!QFile::exists(QStringLiteral("./Photo_Analyse/pellicule.bmp")));
    // The unreadable file must stay where it was; a refusal neither moves nor deletes it.
    QCOMPARE(QFile::exists(imageClient(code)), !contenu.isEmpty());
    QVERIFY(m_comparaison->findChild<PopUp *>());
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
    QVERIFY(attendreOkToclose(m_comparaison->findChild<PopUp *>()));
    QVERIFY(!m_ecranMesure.isNull());
    QVERIFY(!m_comparaison.isNull());
}

void TestComparatif::depuisEcranAnalyse_data()
{
    QTest::addColumn<bool>("sebum");
    QTest::newRow("sebum") << true;
    QTest::newRow("dandruff") << false;
}

void TestComparatif::depuisEcranAnalyse()
{
    QFETCH(bool, sebum);
    const int code = sebum ? 4 : 5;
    const QImage sortie = imageDeTest(QColor(61, 94, 171));
    QVERIFY(sortie.save(imageClient(code)));
    QWidget *ecran;
    if (sebum) {
        // The value is stored before the screen is built. The test expects 45 to give grade 2, for
        // sebum here and for dandruff below.
        setValeurSebum(45);
        ecran = new sebometrie(m_racine.get());
    } else {
        setValeurPellicules(45);
        ecran = new Pellicules(m_racine.get());
    }
    m_ecranMesure = ecran;
    afficherEcran(ecran);
    QTest::mouseClick(ecran->findChild<QPushButton *>("comparatif"), Qt::LeftButton);
    // ouvrir() was not used, so the member is filled by hand; label() and appuyer() search inside
    // it.
    m_comparaison = ecran->findChild<Comparatif *>();
    QVERIFY(m_comparaison);
    QCOMPARE(enRgb32(label("img_mesure")->pixmap(Qt::ReturnByValue)), sortie);
    // The second word is the telling one: the first is "SAIN" for both measurements and would not
    // reveal a wrong code.
    QCOMPARE(label("comparatif_2")->text(), sebum ? QStringLiteral("TENDANCE GRASSE")
                                                  : QStringLiteral("PELLICULEUX"));

    appuyer("suivant");
    QCOMPARE(sebum ? getSebumFait() : getPelliculesFait(), QStringLiteral("true"));
    QCOMPARE(sebum ? getNoteSebum() : getNotePellicules(), 2);
    const QString resultat = sebum ? QStringLiteral("./Photo_Analyse/sebum.bmp")
                                   : QStringLiteral("./Photo_Analyse/pellicule.bmp");
    QCOMPARE(enRgb32(QImage(resultat)), sortie);
    QVERIFY(!QFile::exists(imageClient(code)));
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecranMesure.isNull());
    QVERIFY(m_comparaison.isNull());
}

void TestComparatif::retour()
{
    QVERIFY(imageDeTest(Qt::darkGreen).save(imageClient(4)));
    ouvrir(4);
    appuyer("retour");
    QTRY_VERIFY(m_comparaison.isNull());
    // init() left 1, so going back must write 0 just as the next step does, though it records no
    // measurement and leaves the image in place.
    QCOMPARE(getRecoProduitValide(), 0);
    QCOMPARE(getSebumFait(), QString());
    QVERIFY(QFile::exists(imageClient(4)));
    QVERIFY(!QFile::exists(QStringLiteral("./Photo_Analyse/sebum.bmp")));
    QCOMPARE(getMesureComparee(), 4);
    // the comparison has no hand-over signal: the one pending is the screen's own
    QVERIFY(attendreOkToclose(qobject_cast<mafenetre *>(m_ecranMesure.data())));
    QVERIFY(!m_ecranMesure.isNull());
    QVERIFY(m_ecranMesure->isVisible());
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

void TestComparatif::anglais_data()
{
    // Sensitivity has no row because its word labels are hidden.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("mots");
    QTest::newRow("density") << 1 << QStringList { "LOW", "AVERAGE", "HIGH" };
    QTest::newRow("thickness") << 2 << QStringList { "THIN", "NORMAL", "THICK" };
    QTest::newRow("sebum") << 4 << QStringList { "HEALTHY", "SLIGHTLY OILY", "OILY" };
    QTest::newRow("dandruff") << 5 << QStringList { "HEALTHY", "FLAKEY", "VERY FLAKEY" };
}

void TestComparatif::anglais()
{
    QFETCH(int, code);
    QFETCH(QStringList, mots);
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    ouvrir(code);
    // The translator is needed only while the screen is built. Removing it before the first check
    // keeps a failed comparison, which returns at once, from leaving it installed for later code.
    QCoreApplication::removeTranslator(&anglais);
    QCOMPARE(label("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(label("label")->text(), QStringLiteral("NEXT STEP"));
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(label(qPrintable(QStringLiteral("comparatif_%1").arg(n)))->text(), mots.at(n - 1));
}

// Supplies main() with the application object that widgets need. The .moc include that follows is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestComparatif)
#include "tst_comparatif.moc"
