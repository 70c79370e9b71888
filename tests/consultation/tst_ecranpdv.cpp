// The photo screen as the advisor meets it, with the simulated camera: the
// shutter and the camera's own button, taking a slot again, the three slots
// of thickness, validation towards each measurement screen (with the analysis
// for sebum and dandruff), the before/after photos, a failed capture and a
// failed analysis.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "consultation/avantapres.h"
#include "platform/cameraapercu.h"
#include "platform/camerasimulee.h"
#include "consultation/consultation.h"
#include "consultation/ecranpdv.h"
#include "app/fichiers.h"
#include "ui/popup.h"
#include "consultation/preview.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Every still is first saved here, then copied byte for byte into the slot being filled. Tests
// compare the two files to prove that a slot holds the latest still.
const QString CAPTURE = QStringLiteral("./Photo_Analyse/previewPause.bmp");

QString slot(int numero)
{
    return QStringLiteral("./Photo_Analyse/photo%1.bmp").arg(numero);
}

// A scalp photo whose analysis is known: a quarter of yellow sheen, half of
// light flakes, a quarter of plain mid grey; no hair. Sebum 25, dandruff 50.
// Skin with a yellowish film over its first quarter and flakes over the
// next half: the analysis reads 25% sebum and 50% dandruff.
QImage photoAnalysable()
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(224, 172, 150));
    // The layers are blended with the skin colour beneath. The film at half opacity comes out near
    // (230, 188, 131), and the flakes at 0.9 near (244, 237, 229). The widths give the
    // percentages: 160 of 640 columns is 25%, 320 is 50%, and the last 160 columns stay bare skin.
    // Changing a colour, an opacity or a width can change the values expected in valider() and
    // analyseEchouee().
    QPainter p(&image);
    p.setOpacity(0.5);
    p.fillRect(0, 0, 160, 480, QColor(236, 205, 112));
    p.setOpacity(0.9);
    p.fillRect(160, 0, 320, 480, QColor(246, 244, 238));
    return image;
}

// The icon is asked for at the picture's own size so that no scaling alters it, and both sides are
// brought to one pixel format, since images of different formats do not compare equal.
bool memeImage(const QIcon &icone, const QString &chemin)
{
    const QImage image = QImage(chemin).convertToFormat(QImage::Format_RGB32);
    return icone.pixmap(image.size()).toImage().convertToFormat(QImage::Format_RGB32) == image;
}

QString message(QWidget *popUp)
{
    return popUp->findChild<QTextEdit *>(QStringLiteral("message"))->toPlainText();
}

} // namespace

// Each test opens the photo screen under a hidden parent, with the session and a client database
// prepared by init(), and works it through its buttons. The simulated camera sits behind the
// preview, so tests can count its stills, press its button or give it faults. Effects are read
// from the slot files, the icons, the session values and the name of the screen opened next.
// Stills are announced through the event loop, so declencher() lets it run before anything is
// checked.
class TestEcranPDV : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ouverture_data();
    void ouverture();
    void declencheur();
    void boutonCamera();
    void son();
    void reprendre();
    void reprendreSansCliche();
    void troisPhotos();
    void valider_data();
    void valider();
    void analyseEchouee_data();
    void analyseEchouee();
    void captureEchouee_data();
    void captureEchouee();
    void avantApres_data();
    void avantApres();
    void avantApresSansClient_data();
    void avantApresSansClient();
    void retour_data();
    void retour();
    void anglais();

private:
    ecranPDV *ouvrir(int code, bool troisPhotos = false, bool avantApres = false);
    template <class T>
    T *trouver(const char *nom) { return m_ecran->findChild<T *>(QLatin1String(nom)); }
    void appuyer(const char *bouton) { QTest::mouseClick(trouver<QPushButton>(bouton), Qt::LeftButton); }
    // The shutter, then the event loop, where the still's announcement arrives.
    void declencher();
    Preview *preview() { return trouver<Preview>("video"); }
    // The cast gives null for any other kind of camera, so these tests depend on the preview using
    // the simulated one.
    CameraSimulee *camera() { return qobject_cast<CameraSimulee *>(preview()->camera()); }
    bool valide() { return trouver<QPushButton>("validate")->isEnabled(); }
    bool stillMontre() { return !trouver<QLabel>("showPreview")->isHidden(); }
    // The screen the photo screen handed over to (its class name), empty if none.
    QString ecranSuivant();
    void ecrireDeploiement(const QByteArray &camera);
    // The message is looked up again at each call, so a test sees the one that exists at that
    // moment.
    PopUp *popUp() { return m_ecran->findChild<PopUp *>(); }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    QPointer<ecranPDV> m_ecran;
};

// Qt Test carries the fault flags from a data column to QFETCH inside a QVariant, which needs the
// type declared. The declaration has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(CameraSimulee::Pannes)

void TestEcranPDV::initTestCase()
{
    preparerProcessusTest();
}

// The client with id 7 exists both in the database and in the session, because before/after photos
// are filed under the client's id. Before/after mode starts at 0, meaning neither photo, and the
// tests that need one set it themselves.
void TestEcranPDV::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    QVERIFY(EnvironnementTest::ouvrirBase());
    QSqlQuery client;
    QVERIFY(client.exec("INSERT INTO Client (id, Nom, Prenom) VALUES (7, 'Martin', 'Alice')"));
    m_racine = std::make_unique<QWidget>();
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
    setIdClient(QStringLiteral("7"));
    setSeuil1(90);
    setSeuil2(128);
    setModeAvantApres(0);
}

// Events still posted when a test ends are delivered here, after the widgets are gone and before
// the environment is, so they do not run during the next test.
void TestEcranPDV::cleanup()
{
    m_racine.reset();
    QCoreApplication::sendPostedEvents();
    m_env.reset();
}

// The measurement code goes into the session before the screen is built, as the screen takes it
// from there and not from its constructor. The codes are 1 density, 2 thickness, 3 sensitivity, 4
// sebum and 5 dandruff. The two flags are independent of the code, and some tests combine them
// freely.
ecranPDV *TestEcranPDV::ouvrir(int code, bool troisPhotos, bool avantApres)
{
    setMesureEnCours(code);
    m_ecran = new ecranPDV(m_racine.get(), troisPhotos, avantApres);
    afficherEcran(m_ecran);
    return m_ecran;
}

void TestEcranPDV::declencher()
{
    appuyer("take_photo");
    viderSuppressionsDifferees(); // the posted announcement of the still
}

// The names of all the other screens are joined together. Two screens opened by mistake would give
// something like "ConsultationConsultation", which equals no expected name. Once the photo screen
// is deleted m_ecran is null and every remaining child counts.
QString TestEcranPDV::ecranSuivant()
{
    QString nom;
    for (QWidget *w : m_racine->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != m_ecran.data())
            nom += QString::fromLatin1(w->metaObject()->className());
    }
    return nom;
}

// This has to be called before ouvrir(), so that the camera finds its settings. The picture is
// saved as PNG, which loses nothing, so the analysis sees the exact colours that give 25% and 50%.
// The settings file gets a full path to it.
void TestEcranPDV::ecrireDeploiement(const QByteArray &camera)
{
    QVERIFY(photoAnalysable().save(QStringLiteral("scalp.png")));
    QVERIFY(ecrireFichier(QStringLiteral("deploiement.ini"),
                          "[Deploiement]\ncamera=" + camera + "\ncameraImage="
                              + m_env->chemin(QStringLiteral("scalp.png")).toUtf8() + "\n"));
}

// The last row has the thickness code but the before/after flag: no zoom advice is shown and the
// slot buttons stay hidden, so the flag wins over the code.
void TestEcranPDV::ouverture_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("troisPhotos");
    QTest::addColumn<bool>("avantApres");
    QTest::addColumn<QString>("zoom");

    QTest::newRow("density") << 1 << false << false << "ZOOM FAIBLE";
    QTest::newRow("thickness") << 2 << true << false << "ZOOM FORT";
    QTest::newRow("dandruff") << 5 << false << false << "ZOOM FAIBLE";
    QTest::newRow("before/after") << 2 << false << true << "";
}

// Files with both extensions are planted in all three slots, even for screens that use only one.
// Opening must empty them all, or a photo of an earlier session could be validated.
void TestEcranPDV::ouverture()
{
    QFETCH(int, code);
    QFETCH(bool, troisPhotos);
    QFETCH(bool, avantApres);
    QFETCH(QString, zoom);

    // slots left by an earlier opening
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(ecrireFichier(slot(n), "old"));
        QVERIFY(ecrireFichier(QStringLiteral("./Photo_Analyse/photo%1.png").arg(n), "old"));
    }
    ouvrir(code, troisPhotos, avantApres);
    QVERIFY(m_ecran->isVisible());
    QCOMPARE(trouver<QLabel>("nom")->text(), QStringLiteral("Client : Alice Martin"));
    QCOMPARE(trouver<QLabel>("zoom")->text(), zoom);
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(!QFile::exists(slot(n)));
        QVERIFY(!QFile::exists(QStringLiteral("./Photo_Analyse/photo%1.png").arg(n)));
        auto *bouton = trouver<QPushButton>(qPrintable(QStringLiteral("photo%1").arg(n)));
        QCOMPARE(bouton->isHidden(), !troisPhotos);
        if (troisPhotos)
            QVERIFY(memeImage(bouton->icon(), QStringLiteral(":/images/btn_uncheck_image_%1.bmp").arg(n)));
    }
    QVERIFY(!valide());
    QVERIFY(memeImage(trouver<QPushButton>("validate")->icon(), QStringLiteral(":/images/validate_un.bmp")));
    QVERIFY(!stillMontre());
    QVERIFY(preview()->isPreviewShown());
    QVERIFY(camera()->estOuverte());
}

void TestEcranPDV::declencheur()
{
    ouvrir(1);
    declencher();

    QCOMPARE(camera()->nombreCliches(), 1);
    QVERIFY(QFile::exists(slot(1)));
    QCOMPARE(lireFichier(slot(1)), lireFichier(CAPTURE));
    QVERIFY(stillMontre());
    QCOMPARE(trouver<QLabel>("showPreview")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32),
             QImage(slot(1)).convertToFormat(QImage::Format_RGB32));
    QVERIFY(valide());
    QVERIFY(memeImage(trouver<QPushButton>("validate")->icon(), QStringLiteral(":/images/validate.bmp")));
    // the live picture stops with the still
    QVERIFY(!preview()->isPreviewShown());
    QVERIFY(!camera()->estOuverte());

    // a second touch takes no second still
    const QByteArray premier = lireFichier(slot(1));
    declencher();
    QCOMPARE(camera()->nombreCliches(), 1);
    QCOMPARE(lireFichier(slot(1)), premier);
    QVERIFY(!popUp());
}

// The camera's button leads to two stills for one press, where the shutter takes one. The count is
// therefore noted once things have settled, and later touches and announcements are checked
// against it. The slot fills through the event loop, hence the waiting check.
void TestEcranPDV::boutonCamera()
{
    ouvrir(3);
    QVERIFY(camera()->appuyerBouton());
    QTRY_VERIFY(QFile::exists(slot(1)));
    QVERIFY(valide());
    QVERIFY(stillMontre());

    // the announcement of the still just taken, and the shutter, do nothing more
    viderSuppressionsDifferees();
    const int cliches = camera()->nombreCliches();
    QCOMPARE(cliches, 2);
    declencher();
    annoncerCliche();
    viderSuppressionsDifferees();
    QCOMPARE(camera()->nombreCliches(), cliches);
    QVERIFY(!popUp());
}

// The sound is looked for in the working folder, which has no bipcam.mp3 at first. The missing
// file must not stop the still. Taking the photo again empties the slot; without that the second
// touch of the shutter would do nothing.
void TestEcranPDV::son()
{
    ouvrir(1);
    auto *player = m_ecran->findChild<QMediaPlayer *>();
    QVERIFY(player);

    // no sound file: nothing is played, the still is taken
    declencher();
    QVERIFY(player->media().isNull());
    QVERIFY(QFile::exists(slot(1)));

    appuyer("redo");
    QVERIFY(QFile::copy(QStringLiteral(VLM_SOURCE_DIR "/data/bipcam.mp3"), QStringLiteral("bipcam.mp3")));
    declencher();
    QCOMPARE(player->media().request().url(),
             QUrl::fromLocalFile(QFileInfo(QStringLiteral("bipcam.mp3")).absoluteFilePath()));
    QCOMPARE(player->volume(), 100);
    QVERIFY(QFile::exists(slot(1)));
}

void TestEcranPDV::reprendre()
{
    ouvrir(1);
    declencher();
    // The first still is loaded into memory now because the next touch deletes its file. The later
    // comparison works because the simulated camera gives a different picture each time.
    const QImage premier(slot(1));

    appuyer("redo");
    QVERIFY(!QFile::exists(slot(1)));
    QVERIFY(!valide());
    QVERIFY(!stillMontre());
    QVERIFY(preview()->isPreviewShown());
    QVERIFY(camera()->estOuverte());

    declencher();
    QCOMPARE(camera()->nombreCliches(), 2);
    QVERIFY(valide());
    // the new still, not the first one
    QVERIFY(QImage(slot(1)) != premier);
    QCOMPARE(QImage(slot(1)), QImage(CAPTURE));
}

void TestEcranPDV::reprendreSansCliche()
{
    ouvrir(1);
    // This pointer turns null if the live view is destroyed. It shows that asking for a new photo
    // before any was taken keeps the same view, instead of replacing it with another.
    QPointer<ApercuCamera> apercu = preview()->findChild<ApercuCamera *>();
    QVERIFY(apercu);
    appuyer("redo");
    // the live picture keeps running
    QVERIFY(apercu);
    QCOMPARE(preview()->findChildren<ApercuCamera *>().size(), 1);
    QVERIFY(camera()->estOuverte());
    declencher();
    QCOMPARE(camera()->nombreCliches(), 1);
    QVERIFY(valide());
}

// The slots are filled in the order 1, 3, 2, so validation has to depend on all three being
// present and not on the last slot number being reached.
void TestEcranPDV::troisPhotos()
{
    ouvrir(2, true);
    // The checked and unchecked icons must differ, otherwise the coche() checks below would prove
    // nothing.
    QVERIFY(!memeImage(QIcon(QStringLiteral(":/images/btn_check_image_1.bmp")),
                       QStringLiteral(":/images/btn_uncheck_image_1.bmp")));
    const auto coche = [this](int n) {
        return memeImage(trouver<QPushButton>(qPrintable(QStringLiteral("photo%1").arg(n)))->icon(),
                         QStringLiteral(":/images/btn_check_image_%1.bmp").arg(n));
    };

    declencher();
    QVERIFY(QFile::exists(slot(1)));
    QVERIFY(coche(1));
    QVERIFY(!valide());

    appuyer("photo3");
    QVERIFY(preview()->isPreviewShown());
    QVERIFY(!stillMontre());
    declencher();
    QVERIFY(QFile::exists(slot(3)));
    QVERIFY(coche(3));
    QVERIFY(!valide());

    appuyer("photo2");
    declencher();
    QVERIFY(QFile::exists(slot(2)));
    QVERIFY(coche(2));
    // the still that leaves all three slots filled
    QVERIFY(valide());
    QCOMPARE(camera()->nombreCliches(), 3);

    // choosing a slot empties it and takes validation away again
    appuyer("photo3");
    QVERIFY(!QFile::exists(slot(3)));
    QVERIFY(!coche(3));
    QVERIFY(QFile::exists(slot(1)));
    QVERIFY(QFile::exists(slot(2)));
    QVERIFY(!valide());
    declencher();
    QVERIFY(valide());

    // taking slot 3 again empties only slot 3
    appuyer("redo");
    QVERIFY(!QFile::exists(slot(3)));
    QVERIFY(QFile::exists(slot(1)));
    QVERIFY(!valide());
    declencher();
    QVERIFY(valide());

    appuyer("validate");
    QCOMPARE(ecranSuivant(), QStringLiteral("Epaisseur"));
    QTRY_VERIFY(m_ecran.isNull());
}

// The value column counts only for sebum and dandruff, the two measurements analysed at
// validation. Codes 0 and 6 lead to no screen.
void TestEcranPDV::valider_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("suivant");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<double>("valeur");

    QTest::newRow("density") << 1 << "Densitometrie" << "" << 0.0;
    QTest::newRow("sensitivity") << 3 << "Sensibilite" << "" << 0.0;
    QTest::newRow("sebum") << 4 << "sebometrie" << "./Photo_Analyse/sebumtmp.bmp" << 25.0;
    QTest::newRow("dandruff") << 5 << "Pellicules" << "./Photo_Analyse/pelliculetmp.bmp" << 50.0;
    QTest::newRow("no measurement") << 0 << "" << "" << 0.0;
    QTest::newRow("unknown measurement") << 6 << "" << "" << 0.0;
}

void TestEcranPDV::valider()
{
    QFETCH(int, code);
    QFETCH(QString, suivant);
    QFETCH(QString, sortie);
    QFETCH(double, valeur);

    ecrireDeploiement("simulee");
    // No percentage can be -5, so a value still at -5 shows that the analysis did not write it.
    // This catches a sebum analysis run for dandruff, or any analysis run for the other
    // measurements.
    setValeurSebum(-5);
    setValeurPellicules(-5);
    ouvrir(code);
    declencher();
    QVERIFY(valide());
    appuyer("validate");

    QCOMPARE(ecranSuivant(), suivant);
    if (code == 4)
        QCOMPARE(getValeurSebum(), valeur);
    else
        QCOMPARE(getValeurSebum(), -5.0);
    if (code == 5)
        QCOMPARE(getValeurPellicules(), valeur);
    else
        QCOMPARE(getValeurPellicules(), -5.0);
    if (!sortie.isEmpty()) {
        const QImage image(sortie);
        // The analysis draws its own picture at the photo's size, so the result must match in
        // dimensions and differ in content.
        QCOMPARE(image.size(), QSize(640, 480));
        QVERIFY(image != photoAnalysable());
    }
    QVERIFY(!popUp());

    if (suivant.isEmpty()) {
        // nothing to open: the screen stays past its own hand-over moment
        QVERIFY(attendreOkToclose(m_ecran));
        QVERIFY(m_ecran);
        QVERIFY(m_ecran->isVisible());
    } else {
        QTRY_VERIFY(m_ecran.isNull());
    }
}

void TestEcranPDV::analyseEchouee_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("suivant");

    QTest::newRow("sebum") << 4 << "./Photo_Analyse/sebumtmp.bmp" << "./Photo_Analyse/sebum.bmp"
                           << "sebometrie";
    QTest::newRow("dandruff") << 5 << "./Photo_Analyse/pelliculetmp.bmp"
                              << "./Photo_Analyse/pellicule.bmp" << "Pellicules";
}

// The two earlier results have different grades, 2 for sebum and 3 for dandruff, so the test
// notices if the wrong one is cleared or if they are swapped. Only the measurement in progress
// loses its result.
void TestEcranPDV::analyseEchouee()
{
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, resultat);
    QFETCH(QString, suivant);

    ecrireDeploiement("simulee");
    // an earlier measurement of both, graded, with its images
    setValeurSebum(30);
    setSebumFait(QStringLiteral("true"));
    setLibelleSebum(QStringLiteral("TENDANCE GRASSE"));
    setNiveauSebum(QStringLiteral("tendance grasse"));
    setNoteSebum(2);
    setValeurPellicules(30);
    setPelliculesFait(QStringLiteral("true"));
    setLibellePellicules(QStringLiteral("SAIN"));
    setNiveauPellicules(QStringLiteral("sain"));
    setNotePellicules(3);
    QVERIFY(ecrireFichier(sortie, "earlier"));
    QVERIFY(ecrireFichier(resultat, "earlier"));

    ouvrir(code);
    declencher();
    // a photo the analysis cannot read
    QVERIFY(ecrireFichier(slot(1), "not a photo"));
    appuyer("validate");

    // no made-up result: the failure is recorded, the earlier result is gone
    const double valeur = code == 4 ? getValeurSebum() : getValeurPellicules();
    const QString faite = code == 4 ? getSebumFait() : getPelliculesFait();
    QCOMPARE(valeur, 0.0);
    QCOMPARE(faite, QString());
    QCOMPARE(code == 4 ? getLibelleSebum() : getLibellePellicules(), QString());
    QCOMPARE(code == 4 ? getNiveauSebum() : getNiveauPellicules(), QString());
    QCOMPARE(code == 4 ? getNoteSebum() : getNotePellicules(), 0);
    QVERIFY(!QFile::exists(sortie));
    QVERIFY(!QFile::exists(resultat));
    // the other measurement is untouched
    QCOMPARE(code == 4 ? getValeurPellicules() : getValeurSebum(), 30.0);
    QCOMPARE(code == 4 ? getNotePellicules() : getNoteSebum(), code == 4 ? 3 : 2);

    // the user is told, and stays to take the photo again
    QVERIFY(popUp());
    QVERIFY(popUp()->isVisible());
    QVERIFY(!valide());
    QVERIFY(attendreOkToclose(popUp()));
    QVERIFY(m_ecran);
    QCOMPARE(ecranSuivant(), QString());

    popUp()->close();
    // A new photo is enough to recover: the slot gets a readable still again and the same screen
    // then hands over with the expected 25 or 50.
    appuyer("redo");
    declencher();
    appuyer("validate");
    QCOMPARE(ecranSuivant(), suivant);
    QCOMPARE(code == 4 ? getValeurSebum() : getValeurPellicules(), code == 4 ? 25.0 : 50.0);
    QTRY_VERIFY(m_ecran.isNull());
}

// The faults strike at different stages: the trigger itself, the arrival of the still, and its
// saving. The last row sets no fault, since there the deployment setting is what makes the capture
// fail.
void TestEcranPDV::captureEchouee_data()
{
    QTest::addColumn<QByteArray>("deploiement");
    QTest::addColumn<CameraSimulee::Pannes>("pannes");
    QTest::addColumn<bool>("troisPhotos");

    QTest::newRow("trigger refused") << QByteArray("simulee") << CameraSimulee::Pannes(CameraSimulee::DeclenchementEchoue) << false;
    QTest::newRow("no still comes") << QByteArray("simulee") << CameraSimulee::Pannes(CameraSimulee::ClicheAbsent) << false;
    QTest::newRow("still not saved") << QByteArray("simulee") << CameraSimulee::Pannes(CameraSimulee::EnregistrementEchoue) << false;
    QTest::newRow("still not saved, thickness") << QByteArray("simulee") << CameraSimulee::Pannes(CameraSimulee::EnregistrementEchoue) << true;
    QTest::newRow("no camera") << QByteArray("none") << CameraSimulee::Pannes() << false;
}

void TestEcranPDV::captureEchouee()
{
    QFETCH(QByteArray, deploiement);
    QFETCH(CameraSimulee::Pannes, pannes);
    QFETCH(bool, troisPhotos);

    QVERIFY(ecrireFichier(QStringLiteral("deploiement.ini"), "[Deploiement]\ncamera=" + deploiement + "\n"));
    // the still of an earlier capture, possibly of another client
    QVERIFY(ecrireFichier(CAPTURE, "earlier still"));
    ouvrir(4, troisPhotos);
    // Slots 1 and 2 are filled with a working camera first, so only slot 3 meets the fault. The
    // fixed code 4 does not matter here, as the number of slots comes from the flag.
    if (troisPhotos) {
        declencher();
        declencher();
        appuyer("photo2");
        declencher();
        appuyer("photo3");
    }
    // The new faults are added to those already set, so a state that came from the deployment
    // setting is kept.
    camera()->definirPannes(camera()->pannes() | pannes);
    declencher();

    const int numero = troisPhotos ? 3 : 1;
    QVERIFY(!QFile::exists(slot(numero)));
    // The earlier still has to be gone as well. Were it left in place, a failed capture could be
    // filled with an old picture, perhaps of someone else.
    QVERIFY(!QFile::exists(CAPTURE));
    QVERIFY(!valide());
    QVERIFY(!stillMontre());
    QVERIFY(popUp());
    QVERIFY(popUp()->isVisible());
    QVERIFY(message(popUp()).startsWith(
        QStringLiteral("La photo n'a pas pu être prise.")));
    if (troisPhotos)
        QVERIFY(memeImage(trouver<QPushButton>("photo3")->icon(), QStringLiteral(":/images/btn_uncheck_image_3.bmp")));

    // Without a camera there is nothing to recover, so the second half applies only to the
    // simulated one.
    if (deploiement != "simulee")
        return;
    // once the message is read, the camera runs again and the shutter works
    camera()->definirPannes(CameraSimulee::AucunePanne);
    popUp()->close();
    QVERIFY(preview()->isPreviewShown());
    QVERIFY(camera()->estOuverte());
    declencher();
    QVERIFY(QFile::exists(slot(numero)));
    QCOMPARE(lireFichier(slot(numero)), lireFichier(CAPTURE));
    QVERIFY(valide());
}

// Mode 1 files the photo as the before picture and mode 2 as the after one. The third row starts
// without the client's folder, which validation then has to create. Mode 0 names no target, so
// both earlier files must survive and the screen stays.
void TestEcranPDV::avantApres_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dossierPresent");
    QTest::addColumn<QString>("cible");

    QTest::newRow("before") << 1 << true << "./DossierClient/7/avant.bmp";
    QTest::newRow("after") << 2 << true << "./DossierClient/7/apres.bmp";
    QTest::newRow("before, no client folder yet") << 1 << false << "./DossierClient/7/avant.bmp";
    QTest::newRow("mode 0") << 0 << true << "";
}

void TestEcranPDV::avantApres()
{
    QFETCH(int, mode);
    QFETCH(bool, dossierPresent);
    QFETCH(QString, cible);

    if (dossierPresent) {
        QVERIFY(QDir().mkpath(QStringLiteral("./DossierClient/7")));
        // an earlier photo that was not removed: the new one replaces it
        QVERIFY(ecrireFichier(QStringLiteral("./DossierClient/7/avant.bmp"), "earlier"));
        QVERIFY(ecrireFichier(QStringLiteral("./DossierClient/7/apres.bmp"), "earlier"));
    }
    setModeAvantApres(mode);
    // The sebum code is chosen on purpose: outside before/after mode it would start an analysis,
    // so the absence of its output file below means something.
    ouvrir(4, false, true);
    declencher();
    appuyer("validate");

    if (cible.isEmpty()) {
        QVERIFY(attendreOkToclose(m_ecran));
        QVERIFY(m_ecran);
        QCOMPARE(ecranSuivant(), QString());
        QCOMPARE(lireFichier(QStringLiteral("./DossierClient/7/avant.bmp")), QByteArray("earlier"));
        QCOMPARE(lireFichier(QStringLiteral("./DossierClient/7/apres.bmp")), QByteArray("earlier"));
        return;
    }
    QCOMPARE(lireFichier(cible), lireFichier(slot(1)));
    QCOMPARE(ecranSuivant(), QStringLiteral("AvantApres"));
    // no analysis in before/after mode
    QVERIFY(!QFile::exists(QStringLiteral("./Photo_Analyse/sebumtmp.bmp")));
    QTRY_VERIFY(m_ecran.isNull());
}

// Only client 7 is in the database, so 8 is a well-formed id without a client. An empty id would
// put the photo directly in DossierClient, and the last one is a path and not an id. Each must end
// in a message, with no file or folder made.
void TestEcranPDV::avantApresSansClient_data()
{
    QTest::addColumn<QString>("idClient");
    QTest::newRow("empty") << QString();
    QTest::newRow("no such client") << "8";
    QTest::newRow("path") << "../7";
}

void TestEcranPDV::avantApresSansClient()
{
    QFETCH(QString, idClient);
    setIdClient(idClient);
    setModeAvantApres(1);
    ouvrir(1, false, true);
    declencher();
    appuyer("validate");
    QVERIFY(popUp());
    QVERIFY(!QFile::exists(QStringLiteral("./DossierClient/avant.bmp")));
    QVERIFY(!QFile::exists(QStringLiteral("./DossierClient/8")));
    QCOMPARE(ecranSuivant(), QString());
}

void TestEcranPDV::retour_data()
{
    QTest::addColumn<bool>("avantApres");
    QTest::addColumn<QString>("suivant");

    QTest::newRow("measurement") << false << "Consultation";
    QTest::newRow("before/after") << true << "AvantApres";
}

void TestEcranPDV::retour()
{
    QFETCH(bool, avantApres);
    QFETCH(QString, suivant);

    setModeAvantApres(1);
    ouvrir(4, false, avantApres);
    declencher();
    appuyer("back");
    QCOMPARE(ecranSuivant(), suivant);
    // nothing validated; the still stays in its slot
    QVERIFY(QFile::exists(slot(1)));
    QVERIFY(!QFile::exists(QStringLiteral("./DossierClient/7/avant.bmp")));
    QVERIFY(!QFile::exists(QStringLiteral("./Photo_Analyse/sebumtmp.bmp")));
    // a second touch opens no second screen
    appuyer("back");
    QCOMPARE(ecranSuivant(), suivant);
    QTRY_VERIFY(m_ecran.isNull());
}

void TestEcranPDV::anglais()
{
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    ouvrir(2, true);
    QCOMPARE(trouver<QLabel>("nom")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("zoom")->text(), QStringLiteral("HIGH ZOOM"));
    camera()->definirPannes(CameraSimulee::DeclenchementEchoue);
    declencher();
    QVERIFY(popUp());
    QCOMPARE(message(popUp()),
             QStringLiteral("The photo could not be taken. Check the camera, then take the photo again."));
    popUp()->close();
    // The first screen is deleted at once so that only the new one hangs under the parent. The
    // translator is still installed, so the second screen also opens in English.
    delete m_ecran.data();
    ouvrir(1);
    QCOMPARE(trouver<QLabel>("zoom")->text(), QStringLiteral("LOW ZOOM"));
    QCoreApplication::removeTranslator(&anglais);
}

QTEST_MAIN(TestEcranPDV)
#include "tst_ecranpdv.moc"
