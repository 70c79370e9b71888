/*
 * Checks the path from a list of devices to a still saved as a BMP, mostly on a simulated camera
 * and also on the Linux video backend where no camera answers. A camera is started, opened by
 * index and triggered; the still it holds is then copied out and saved, and capturerCliche() runs
 * those last steps and tells which one failed. Each still is also announced by a posted event,
 * which a filter on the application turns into a signal once the event loop runs. The tests use
 * relative paths and so rely on the environment made before each of them, which sets the current
 * folder. The client id and the shot number of the simulated camera live outside the camera
 * objects and carry over from one opening to the next.
 */
#include "platform/camera.h"
#include "platform/cameraapercu.h"
#include "platform/camerasimulee.h"
#include "platform/camerav4l2.h"
#include "platform/scenecamera.h"
#include "app/session.h"
#include "tests/common/environnementtest.h"
#include "tests/common/imagestest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <memory>

// Needed for ResultatCapture to be used as a column type in the test tables.
Q_DECLARE_METATYPE(ResultatCapture)

namespace {

// A relative path, valid only while the environment of the current test is the working folder and
// init() has made Photo_Analyse in it.
const QString cheminCapture = QStringLiteral("./Photo_Analyse/previewPause.bmp");

OptionsCamera optionsDans(QWidget *fenetre)
{
    OptionsCamera options;
    options.fenetre = fenetre;
    return options;
}

QImage imageUnie(const QColor &couleur, const QSize &taille = QSize(8, 8))
{
    QImage image(taille, QImage::Format_RGB888);
    image.fill(couleur);
    return image;
}

// Records the custom events it receives.
class Destinataire : public QObject
{
public:
    // Counts announcements only. Other custom events also arrive in customEvent() and are told
    // apart by their type.
    int recus = 0;

protected:
    void customEvent(QEvent *evenement) override
    {
        if (evenement->type() == EvenementCliche::typeEvenement())
            ++recus;
    }
};

} // namespace

class TestCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void init()
    {
        // Qt Test calls init() before each data row, not only before each function, so the files
        // written by one row are not seen through the environment of the next.
        m_env.reset(new EnvironnementTest);
        QVERIFY(QDir().mkpath(QStringLiteral("Photo_Analyse")));
    }

    void cleanup()
    {
        // announcements left by a test must not reach the next one
        QCoreApplication::sendPostedEvents();
        // The variable names a file inside the environment, so it has to go before the environment
        // does. Otherwise the next test would start with a path from this one.
        qunsetenv("VELMORA_DEPLOIEMENT");
        m_env.reset();
    }

    // --- device list and selection by name ---------------------------------

    void selectionParNom_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("cherche");
        QTest::addColumn<int>("attendu");

        const QString lenovo = QStringLiteral("Lenovo EasyCamera");
        QTest::newRow("seule") << QStringList{ lenovo } << lenovo << 0;
        QTest::newRow("parmi d'autres")
            << QStringList{ "Integrated Camera", lenovo, "USB2.0 PC CAMERA" } << lenovo << 1;
        // With the same name at 0 and 2 the answer is 2: the last match wins, not the first.
        QTest::newRow("deux du meme nom : la derniere")
            << QStringList{ lenovo, "Integrated Camera", lenovo } << lenovo << 2;
        QTest::newRow("absente") << QStringList{ "Integrated Camera" } << lenovo << -1;
        // The name has to match as a whole. Neither a longer name that starts with it nor one that
        // ends with it counts, and the row below shows that case matters too.
        QTest::newRow("nom plus long avant ou apres")
            << QStringList{ "Lenovo EasyCamera HD", "USB Lenovo EasyCamera" } << lenovo << -1;
        QTest::newRow("casse differente") << QStringList{ "lenovo easycamera" } << lenovo << -1;
        QTest::newRow("nom avec accents")
            << QStringList{ "Caméra arrière", "Caméra avant" } << QStringLiteral("Caméra avant") << 1;
    }

    void selectionParNom()
    {
        QFETCH(QStringList, noms);
        QFETCH(QString, cherche);
        QFETCH(int, attendu);

        CameraSimulee camera;
        camera.definirNoms(noms);
        QVERIFY2(camera.demarrer(), qPrintable(camera.erreur()));
        QCOMPARE(camera.peripheriques(), noms);
        QCOMPARE(camera.indexPeripherique(cherche), attendu);
        // An index of -1 means not found and is not opened here. What ouvrir() does with such an
        // index is checked in ouvertureRefusee().
        if (attendu >= 0) {
            QVERIFY2(camera.ouvrir(attendu, OptionsCamera()), qPrintable(camera.erreur()));
            QCOMPARE(camera.indexOuvert(), attendu);
        }
    }

    void ouvertureRefusee_data()
    {
        QTest::addColumn<int>("pannes");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("erreur");

        QTest::newRow("aucun peripherique") << int(CameraSimulee::AucunPeripherique) << 0
                                            << QStringLiteral("index 0");
        // The simulated camera has a single device when no names are given, so 0 is the only valid
        // index and 1 is already past the end.
        QTest::newRow("index hors liste") << 0 << 1 << QStringLiteral("index 1");
        QTest::newRow("index negatif") << 0 << -1 << QStringLiteral("index -1");
        QTest::newRow("ouverture echoue") << int(CameraSimulee::OuvertureEchoue) << 0
                                          << QStringLiteral("Camera simulee");
    }

    void ouvertureRefusee()
    {
        QFETCH(int, pannes);
        QFETCH(int, index);
        QFETCH(QString, erreur);

        QWidget fenetre;
        CameraSimulee camera;
        camera.definirPannes(CameraSimulee::Pannes(pannes));
        const bool demarree = camera.demarrer();
        // Only a missing device makes the start fail. With OuvertureEchoue the camera starts
        // normally and the fault shows up in ouvrir().
        QCOMPARE(demarree, !(pannes & CameraSimulee::AucunPeripherique));
        QVERIFY(!camera.ouvrir(index, optionsDans(&fenetre)));
        QVERIFY2(camera.erreur().contains(erreur), qPrintable(camera.erreur()));
        QVERIFY(!camera.estOuverte());
        // no picture widget is left behind
        QVERIFY(fenetre.findChildren<ApercuCamera *>().isEmpty());
        // After a refused opening these calls must answer false by themselves, without the caller
        // having to ask estOuverte() first.
        QVERIFY(!camera.placerApercu(QRect(0, 0, 640, 480)));
        QVERIFY(!camera.declencher());
    }

    void apercuDansLaFenetre()
    {
        QWidget fenetre;
        fenetre.resize(800, 600);
        CameraSimulee camera;
        QVERIFY(camera.demarrer());
        QVERIFY2(camera.ouvrir(0, optionsDans(&fenetre)), qPrintable(camera.erreur()));
        // The widget belongs to the camera's opening, and fermer() destroys it. A QPointer turns
        // null at that moment, which a plain pointer could not show at the end of the test.
        QPointer<ApercuCamera> apercu = camera.apercu();
        QVERIFY(apercu);
        QCOMPARE(apercu->parentWidget(), &fenetre);
        // The window is never shown in this test, so isVisible() would be false throughout.
        // isVisibleTo() tells whether the picture would appear with its window, and it must stay
        // hidden until afficherApercu() is called.
        QVERIFY(!apercu->isVisibleTo(&fenetre));

        QVERIFY(camera.placerApercu(QRect(0, 0, 640, 480)));
        QVERIFY(camera.afficherApercu(true));
        QCOMPARE(apercu->geometry(), QRect(0, 0, 640, 480));
        QVERIFY(apercu->isVisibleTo(&fenetre));
        // The live picture has something to show before the first trigger.
        QVERIFY(!apercu->image().isNull());

        // each still is shown in the live picture
        QVERIFY(camera.appuyerBouton());
        QVERIFY(camera.copierCliche());
        QCOMPARE(apercu->image(), camera.cliche());

        camera.fermer();
        QVERIFY(!apercu);
    }

    // --- capture into a file ------------------------------------------------

    void captureEcritUnBmp_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::newRow("640x480") << QSize(640, 480);
        QTest::newRow("320x240") << QSize(320, 240);
    }

    void captureEcritUnBmp()
    {
        QFETCH(QSize, taille);

        CameraSimulee camera;
        QVERIFY(camera.demarrer());
        OptionsCamera options;
        options.taille = taille;
        QVERIFY(camera.ouvrir(0, options));
        QCOMPARE(camera.tailleObtenue(), taille);

        // The last argument is the wait in milliseconds after the trigger. The simulated camera
        // holds its still at once, so 0 is enough here.
        QCOMPARE(capturerCliche(camera, cheminCapture, 0), ResultatCapture::Reussie);
        // A BMP file starts with the letters BM. This proves the format of the content, which the
        // file name alone does not.
        QCOMPARE(lireFichier(cheminCapture).left(2), QByteArray("BM"));
        const QImage premiere = lireBmp(cheminCapture);
        QCOMPARE(premiere.size(), taille);

        // the next still replaces the file with a different picture
        QCOMPARE(capturerCliche(camera, cheminCapture, 0), ResultatCapture::Reussie);
        const QImage seconde = lireBmp(cheminCapture);
        QCOMPARE(seconde.size(), taille);
        QVERIFY(premiere != seconde);
        QCOMPARE(camera.nombreCliches(), 2);
    }

    void clichesSuccessifsDifferents()
    {
        CameraSimulee camera;
        QVERIFY(camera.demarrer());
        QVERIFY(camera.ouvrir(0, OptionsCamera()));
        QList<QImage> images;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(camera.declencher());
            QVERIFY(camera.copierCliche());
            images << camera.cliche().convertToFormat(QImage::Format_RGB888);
        }
        // Each pair is compared, six for four images, and not only neighbours: a camera that
        // alternated between two pictures would pass a test of neighbours.
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images.at(i) != images.at(j), qPrintable(QStringLiteral("%1 = %2").arg(i).arg(j)));
    }

    // Without a picture the live picture shows, once made, the scene that
    // the next still takes: the client's scene for that shot of the run. The
    // next opening, for another client, goes on with the next shot.
    void scenesDuClient()
    {
        QWidget fenetre;
        CameraSimulee camera;
        QVERIFY(camera.demarrer());
        for (const QString client : { QStringLiteral("7"), QStringLiteral("8") }) {
            setIdClient(client);
            // Read before the capture, because taking the still moves the number on. The number is
            // static, so if client 7 takes shot n, client 8 starts at n + 1 although the camera
            // was closed in between.
            const quint32 numero = CameraSimulee::numeroProchainCliche();
            // The expected picture is worked out from the client and the shot number alone,
            // without asking the camera.
            const QImage attendue = sceneCliche(graineCliche(client, numero)).image;
            QVERIFY2(camera.ouvrir(0, optionsDans(&fenetre)), qPrintable(camera.erreur()));
            // The scene is not ready when ouvrir() returns, so the test lets the event loop run
            // until the live picture shows it.
            QTRY_VERIFY(camera.apercu()->image() == attendue);

            QCOMPARE(capturerCliche(camera, cheminCapture, 0), ResultatCapture::Reussie);
            // Both sides are brought to one pixel format, since the image read back from the file
            // may have another and the comparison of images takes the format into account.
            QCOMPARE(lireBmp(cheminCapture).convertToFormat(QImage::Format_RGB888),
                     attendue.convertToFormat(QImage::Format_RGB888));
            QCOMPARE(CameraSimulee::numeroProchainCliche(), numero + 1);
            camera.fermer();
        }
        // The client id is kept outside the camera, so it is cleared to keep client 8 out of the
        // tests that follow.
        setIdClient(QString());
    }

    void imageSource_data()
    {
        QTest::addColumn<QSize>("tailleSource");
        QTest::newRow("meme taille") << QSize(640, 480);
        // 64x48 has to be enlarged ten times to fill 640x480. The proportions are the same, so the
        // single colour must reach the corner as well as the middle.
        QTest::newRow("mise a l'echelle") << QSize(64, 48);
    }

    void imageSource()
    {
        QFETCH(QSize, tailleSource);

        const QColor couleur(30, 160, 90);
        QVERIFY(imageUnie(couleur, tailleSource).save(QStringLiteral("cuir.png")));
        CameraSimulee camera;
        camera.definirImageSource(QStringLiteral("cuir.png"));
        QVERIFY(camera.demarrer());
        QVERIFY2(camera.ouvrir(0, OptionsCamera()), qPrintable(camera.erreur()));
        QCOMPARE(capturerCliche(camera, cheminCapture, 0), ResultatCapture::Reussie);
        const QImage cliche = lireBmp(cheminCapture);
        QCOMPARE(cliche.size(), QSize(640, 480));
        QCOMPARE(cliche.pixelColor(320, 240), couleur);
        QCOMPARE(cliche.pixelColor(0, 0), couleur);
    }

    void imageSourceIllisible_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        // A null array stands for "write no file". An empty but not null one would create an empty
        // file, which is another case.
        QTest::newRow("absente") << QByteArray();
        QTest::newRow("pas une image") << QByteArray("pas une image");
    }

    void imageSourceIllisible()
    {
        QFETCH(QByteArray, contenu);

        if (!contenu.isNull())
            QVERIFY(ecrireFichier(QStringLiteral("cuir.png"), contenu));
        CameraSimulee camera;
        camera.definirImageSource(QStringLiteral("cuir.png"));
        QVERIFY(camera.demarrer());
        // The start succeeds even with an unusable picture. It is the opening that reads the file
        // and refuses, with an error that names it.
        QVERIFY(!camera.ouvrir(0, OptionsCamera()));
        QVERIFY2(camera.erreur().contains(QStringLiteral("cuir.png")), qPrintable(camera.erreur()));
    }

    // A failed capture never leaves the still of an earlier capture behind.
    void echecsDeCapture_data()
    {
        QTest::addColumn<int>("pannes");
        QTest::addColumn<bool>("fermerAvant");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<ResultatCapture>("resultat");

        // NonOuverte covers three situations: no device, an opening that failed, and a camera
        // opened normally and then closed.
        QTest::newRow("aucun peripherique") << int(CameraSimulee::AucunPeripherique) << false
                                            << cheminCapture << ResultatCapture::NonOuverte;
        QTest::newRow("ouverture echoue") << int(CameraSimulee::OuvertureEchoue) << false
                                          << cheminCapture << ResultatCapture::NonOuverte;
        QTest::newRow("peripherique ferme") << 0 << true << cheminCapture
                                            << ResultatCapture::NonOuverte;
        QTest::newRow("declenchement echoue") << int(CameraSimulee::DeclenchementEchoue) << false
                                              << cheminCapture << ResultatCapture::DeclenchementEchoue;
        QTest::newRow("cliche absent") << int(CameraSimulee::ClicheAbsent) << false << cheminCapture
                                       << ResultatCapture::ClicheAbsent;
        QTest::newRow("enregistrement echoue") << int(CameraSimulee::EnregistrementEchoue) << false
                                               << cheminCapture << ResultatCapture::EnregistrementEchoue;
        // No fault is simulated here: the still is taken as usual and the save fails because the
        // folder does not exist.
        QTest::newRow("dossier absent") << 0 << false << QStringLiteral("./Absent/previewPause.bmp")
                                        << ResultatCapture::EnregistrementEchoue;
    }

    void echecsDeCapture()
    {
        QFETCH(int, pannes);
        QFETCH(bool, fermerAvant);
        QFETCH(QString, chemin);
        QFETCH(ResultatCapture, resultat);

        // an earlier capture at the same place
        if (QFileInfo(chemin).dir().exists()) {
            // This camera has no faults and leaves a real still for the failing capture to remove.
            // It is destroyed at the end of the block, before the camera under test is made. The
            // row with the absent folder skips it, as nothing can be saved there.
            CameraSimulee avant;
            QVERIFY(avant.demarrer());
            QVERIFY(avant.ouvrir(0, OptionsCamera()));
            QCOMPARE(capturerCliche(avant, chemin, 0), ResultatCapture::Reussie);
            QVERIFY(QFile::exists(chemin));
        }

        CameraSimulee camera;
        camera.definirPannes(CameraSimulee::Pannes(pannes));
        // The result of ouvrir() is not checked, because the row with OuvertureEchoue expects it
        // to fail. capturerCliche() has to find that out.
        if (camera.demarrer())
            camera.ouvrir(0, OptionsCamera());
        if (fermerAvant)
            camera.fermer();

        QElapsedTimer chrono;
        chrono.start();
        QCOMPARE(capturerCliche(camera, chemin, 300), resultat);
        // the wait comes after the trigger, whatever the trigger answered
        if (resultat != ResultatCapture::NonOuverte)
            QVERIFY(chrono.elapsed() >= 300);
        // The old still must be gone for each result, even when the camera was never open. A
        // caller that looked only at the file would otherwise take an old picture for the new one.
        QVERIFY(!QFile::exists(chemin));
        // A camera closed on purpose has met no fault, so no error text is asked of it.
        if (!fermerAvant)
            QVERIFY(!camera.erreur().isEmpty());
        if (chemin.contains(QLatin1String("Absent")))
            QVERIFY2(camera.erreur().contains(chemin), qPrintable(camera.erreur()));
    }

    void ancienFichierIndeletable()
    {
        // a folder in place of the capture file cannot be removed as a file
        QVERIFY(QDir().mkpath(cheminCapture));
        CameraSimulee camera;
        QVERIFY(camera.demarrer());
        QVERIFY(camera.ouvrir(0, OptionsCamera()));
        QCOMPARE(capturerCliche(camera, cheminCapture, 0), ResultatCapture::AncienFichierBloque);
        // No still was taken, which shows that the old file is dealt with before the trigger.
        QCOMPARE(camera.nombreCliches(), 0);
        QVERIFY(QFileInfo(cheminCapture).isDir());
    }

    void transmissionConsommee()
    {
        CameraSimulee camera;
        QVERIFY(camera.demarrer());
        QVERIFY(camera.ouvrir(0, OptionsCamera()));
        // Nothing is held before the first trigger, so there is nothing to copy.
        QVERIFY(!camera.copierCliche());
        QVERIFY(camera.declencher());
        QVERIFY(camera.copierCliche());
        // the held still was moved, not copied
        QVERIFY(!camera.copierCliche());
        QVERIFY(camera.enregistrerBmp(cheminCapture));
        // Saving empties the copied still. This is why the second save has nothing to write, and
        // it removes the file of the first one rather than leave it to pass for a new still.
        QVERIFY(camera.cliche().isNull());
        // saving again without a new still fails and leaves no file
        QVERIFY(!camera.enregistrerBmp(cheminCapture));
        QVERIFY(!QFile::exists(cheminCapture));
    }

    // --- announcement of each still -----------------------------------------

    void annonce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("ouvrir");
        QTest::addColumn<int>("pannes");
        QTest::addColumn<int>("annonces");

        QTest::newRow("bouton de la camera") << "bouton" << true << 0 << 1;
        QTest::newRow("declenchement") << "declencher" << true << 0 << 1;
        QTest::newRow("bouton, camera fermee") << "bouton" << false << 0 << 0;
        QTest::newRow("declenchement refuse") << "declencher" << true
                                              << int(CameraSimulee::DeclenchementEchoue) << 0;
        // The trigger is accepted here and still nothing is announced: the announcement belongs to
        // the still, not to the trigger.
        QTest::newRow("cliche qui ne vient pas") << "declencher" << true
                                                 << int(CameraSimulee::ClicheAbsent) << 0;
    }

    void annonce()
    {
        QFETCH(QString, action);
        QFETCH(bool, ouvrir);
        QFETCH(int, pannes);
        QFETCH(int, annonces);

        FiltreCliche filtre;
        filtre.installer();
        QSignalSpy bouton(&filtre, &FiltreCliche::boutonClicked);
        CameraSimulee camera;
        camera.definirPannes(CameraSimulee::Pannes(pannes));
        QVERIFY(camera.demarrer());
        if (ouvrir)
            QVERIFY(camera.ouvrir(0, OptionsCamera()));

        const bool fait = action == QLatin1String("bouton") ? camera.appuyerBouton() : camera.declencher();
        // ClicheAbsent is left out on purpose, since declencher() answers true with that fault.
        // Only a closed camera or a refused trigger gives false.
        QCOMPARE(fait, ouvrir && !(pannes & CameraSimulee::DeclenchementEchoue));
        // posted, so only the event loop delivers it
        QCOMPARE(bouton.count(), 0);
        QCoreApplication::processEvents(); // the posted announcements
        QCOMPARE(bouton.count(), annonces);
    }

    void annonceDUnAutreFil()
    {
        FiltreCliche filtre;
        filtre.installer();
        QThread *filRecepteur = nullptr;
        connect(&filtre, &FiltreCliche::boutonClicked, this,
                [&filRecepteur]() { filRecepteur = QThread::currentThread(); });
        QSignalSpy bouton(&filtre, &FiltreCliche::boutonClicked);

        std::unique_ptr<QThread> fil(QThread::create([]() { annoncerCliche(); }));
        fil->start();
        // Waiting for the thread does not run the event loop here. The announcement is thus
        // delivered after its sender has ended, and it must not depend on that thread being alive.
        QVERIFY(fil->wait(5000));
        QVERIFY(bouton.wait(2000) || bouton.count() == 1);
        QCOMPARE(bouton.count(), 1);
        QCOMPARE(filRecepteur, QThread::currentThread());
    }

    void annonceQuelQueSoitLeDestinataire()
    {
        FiltreCliche filtre;
        filtre.installer();
        filtre.installer(); // installed twice, still one signal per announcement
        QSignalSpy bouton(&filtre, &FiltreCliche::boutonClicked);
        Destinataire destinataire;

        // Qt takes ownership of posted events, so none is deleted here. Only the first is an
        // announcement; the two others are custom events of neighbouring types, and the filter
        // must not count them.
        QCoreApplication::postEvent(&destinataire, new EvenementCliche);
        QCoreApplication::postEvent(&destinataire, new QEvent(QEvent::User));
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::Type(QEvent::User + 1)));
        QCoreApplication::processEvents(); // the posted announcements
        // The announcement was sent to an ordinary object and not to the application, and the
        // filter still saw it. It recognises the type of the event, whoever receives it.
        QCOMPARE(bouton.count(), 1);
        // the filter lets the announcement through to its receiver
        QCOMPARE(destinataire.recus, 1);
    }

    // --- frames delivered by a thread of their own --------------------------

    void reserveDeclenchement_data()
    {
        // tenuAussitot tells whether the trigger can use a frame already received. If not, the
        // reserve stays armed and takes the next frame to come.
        QTest::addColumn<int>("imagesAvant");
        QTest::addColumn<int>("attenteMs");
        QTest::addColumn<bool>("tenuAussitot");

        QTest::newRow("avant la premiere image : la suivante") << 0 << 0 << false;
        QTest::newRow("image recente : la derniere, aussitot") << 3 << 0 << true;
        // After 700 ms without a frame the last one counts as too old: the stream may have
        // stopped, and the still would show a past moment.
        QTest::newRow("flux arrete : la suivante") << 1 << 700 << false;
    }

    void reserveDeclenchement()
    {
        QFETCH(int, imagesAvant);
        QFETCH(int, attenteMs);
        QFETCH(bool, tenuAussitot);

        FiltreCliche filtre;
        filtre.installer();
        QSignalSpy bouton(&filtre, &FiltreCliche::boutonClicked);
        ReserveCliches reserve;
        // The frames come from another thread, as they would from a real stream, but the helper
        // waits for that thread to end. The order of frames and trigger is therefore fixed. Frame
        // i has a red level of i * 10, which tells later which one was held.
        auto deposer = [&reserve](int premier, int nombre) {
            std::unique_ptr<QThread> fil(QThread::create([&reserve, premier, nombre]() {
                for (int i = premier; i < premier + nombre; ++i)
                    reserve.deposerImage(imageUnie(QColor(i * 10, 0, 0)));
            }));
            fil->start();
            return fil->wait(5000);
        };

        // With a count of 0 the thread runs and deposits nothing, so the trigger comes before any
        // frame.
        QVERIFY(deposer(1, imagesAvant));
        if (attenteMs)
            QTest::qWait(attenteMs);
        reserve.declencher();
        QImage cliche;
        QCOMPARE(reserve.prendreCliche(&cliche), tenuAussitot);
        QCOMPARE(reserve.estArmee(), !tenuAussitot);
        if (tenuAussitot) {
            // After frames 1, 2 and 3 the still must have red level 30, that of the last one.
            QCOMPARE(cliche.pixelColor(0, 0), QColor(imagesAvant * 10, 0, 0));
        } else {
            // Frames 20 and 21 have red levels 200 and 210. The armed reserve must take the 200
            // and then disarm, so that the second frame does not replace it.
            QVERIFY(deposer(20, 2));
            QVERIFY(reserve.prendreCliche(&cliche));
            // the first frame after the trigger, not a later one
            QCOMPARE(cliche.pixelColor(0, 0), QColor(200, 0, 0));
        }
        QVERIFY(!reserve.prendreCliche(&cliche));
        QCoreApplication::processEvents(); // the posted announcements
        // One trigger gives one announcement, even when two frames arrive after it.
        QCOMPARE(bouton.count(), 1);
    }

    // --- Linux video devices, with no camera attached -----------------------

    void v4l2SansCamera_data()
    {
        QTest::addColumn<QString>("preparation");
        QTest::newRow("dossier vide") << "vide";
        QTest::newRow("dossier absent") << "absent";
        QTest::newRow("fichier ordinaire") << "fichier";
        // /dev/null opens without trouble and is a device, but it does not answer as a video
        // device. This goes further than the ordinary file, which is no device at all.
        QTest::newRow("noeud qui n'est pas video") << "null";
        QTest::newRow("systeme") << "systeme";
    }

    void v4l2SansCamera()
    {
        QFETCH(QString, preparation);

        QString dossier = m_env->chemin(QStringLiteral("dev"));
        if (preparation == QLatin1String("systeme")) {
            dossier = QStringLiteral("/dev");
            // Device nodes are neither files nor folders for QDir, so they are listed only with
            // the System filter.
            if (!QDir(dossier).entryList({ QStringLiteral("video*") }, QDir::System).isEmpty())
                QSKIP("this machine has video devices");
        } else if (preparation != QLatin1String("absent")) {
            QVERIFY(QDir().mkpath(dossier));
            if (preparation == QLatin1String("fichier"))
                QVERIFY(ecrireFichier(dossier + QStringLiteral("/video0"), "pas une camera"));
            if (preparation == QLatin1String("null"))
                QVERIFY(QFile::link(QStringLiteral("/dev/null"), dossier + QStringLiteral("/video0")));
        }

        // an earlier capture that must not survive
        QVERIFY(ecrireFichier(cheminCapture, "ancien cliche"));

        QWidget fenetre;
        CameraV4l2 camera(dossier);
        // The start fails in each row, and the calls below are made all the same: they must refuse
        // cleanly on a camera that never started.
        QVERIFY(!camera.demarrer());
        QVERIFY2(camera.erreur().contains(QStringLiteral("V4L2")), qPrintable(camera.erreur()));
        // Only these two rows have a video0 to blame, so only there does the error have to name
        // it.
        if (preparation == QLatin1String("fichier") || preparation == QLatin1String("null"))
            QVERIFY2(camera.erreur().contains(QStringLiteral("video0")), qPrintable(camera.erreur()));
        QVERIFY(camera.peripheriques().isEmpty());
        QCOMPARE(camera.indexPeripherique(QStringLiteral("Lenovo EasyCamera")), -1);

        QVERIFY(!camera.ouvrir(0, optionsDans(&fenetre)));
        QVERIFY2(camera.erreur().contains(QStringLiteral("index 0")), qPrintable(camera.erreur()));
        QVERIFY(fenetre.findChildren<ApercuCamera *>().isEmpty());
        QVERIFY(!camera.placerApercu(QRect(0, 0, 640, 480)));
        QVERIFY(!camera.afficherApercu(true));
        QVERIFY(!camera.declencher());
        QVERIFY(!camera.copierCliche());

        // Even with no camera the capture must first remove the old file, as the next check shows.
        QCOMPARE(capturerCliche(camera, cheminCapture, 300), ResultatCapture::NonOuverte);
        QVERIFY(!QFile::exists(cheminCapture));

        // Closing and stopping must be harmless on a camera that was neither opened nor started.
        camera.fermer();
        camera.arreter();
        QVERIFY(!camera.estDemarree());
    }

    void v4l2Examen_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("raison");
        // Two stages are told apart: a path that cannot be opened, and one that opens but is not a
        // V4L2 device.
        QTest::newRow("absent") << "absent/video0" << "ne s'ouvre pas";
        QTest::newRow("fichier ordinaire") << "video0" << "n'est pas un périphérique V4L2";
        QTest::newRow("/dev/null") << "/dev/null" << "n'est pas un périphérique V4L2";
    }

    void v4l2Examen()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, raison);

        if (chemin == QLatin1String("video0"))
            QVERIFY(ecrireFichier(chemin, "pas une camera"));
        QString nom;
        QString erreur;
        QVERIFY(!CameraV4l2::examinerPeripherique(chemin, &nom, &erreur));
        // The error starts with the path exactly as it was given, so that with several nodes the
        // message tells which one was refused.
        QVERIFY2(erreur.startsWith(chemin) && erreur.contains(raison), qPrintable(erreur));
        QVERIFY(nom.isEmpty());
    }

    // --- choice of the backend by the installation --------------------------

    void choixDeLaCamera_data()
    {
        // peripherique tells whether demarrer() is expected to succeed, that is, whether the
        // chosen backend has a device to offer.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("classe");
        QTest::addColumn<bool>("peripherique");

        QTest::newRow("sans fichier") << QString() << QByteArray("CameraSimulee") << true;
        QTest::newRow("cle absente") << "[Deploiement]\ncodeDefaut=0000\n"
                                     << QByteArray("CameraSimulee") << true;
        QTest::newRow("simulee") << "[Deploiement]\ncamera=simulee\n" << QByteArray("CameraSimulee") << true;
        QTest::newRow("v4l2") << "[Deploiement]\ncamera=v4l2\n" << QByteArray("CameraV4l2") << false;
        // An unknown value still gives a CameraSimulee, but one whose start fails with an error. A
        // misspelt setting therefore shows up instead of passing for a working simulation.
        QTest::newRow("valeur inconnue") << "[Deploiement]\ncamera=webcam\n"
                                         << QByteArray("CameraSimulee") << false;
    }

    void choixDeLaCamera()
    {
        QFETCH(QString, fichier);
        QFETCH(QByteArray, classe);
        QFETCH(bool, peripherique);

        // The v4l2 row expects the start to fail, which only holds where /dev has no video node.
        if (classe == "CameraV4l2"
            && !QDir(QStringLiteral("/dev")).entryList({ QStringLiteral("video*") }, QDir::System).isEmpty())
            QSKIP("this machine has video devices");
        if (!fichier.isNull()) {
            QVERIFY(ecrireFichier(QStringLiteral("deploiement.ini"), fichier.toUtf8()));
            qputenv("VELMORA_DEPLOIEMENT", m_env->chemin(QStringLiteral("deploiement.ini")).toLocal8Bit());
        } else {
            // The variable is set to a file that does not exist rather than left unset, so this
            // row tests a missing file and not a missing variable.
            qputenv("VELMORA_DEPLOIEMENT", m_env->chemin(QStringLiteral("absent.ini")).toLocal8Bit());
        }
        // Only the row with the unknown value meets both conditions. ignoreMessage() also makes
        // the test fail if the warning never comes, so the warning is required and not merely
        // tolerated.
        if (!peripherique && classe == "CameraSimulee")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown deployment value \"webcam\""));
        QObject parent;
        Camera *camera = creerCamera(&parent);
        QVERIFY(camera);
        // The parent owns the camera and deletes it at the end of the test. In the next test no
        // parent is given, and a unique_ptr owns it instead.
        QCOMPARE(camera->parent(), &parent);
        QCOMPARE(QByteArray(camera->metaObject()->className()), classe);
        QCOMPARE(camera->demarrer(), peripherique);
        if (!peripherique)
            QVERIFY(!camera->erreur().isEmpty());
    }

    void imageSourceDeLInstallation()
    {
        QVERIFY(imageUnie(QColor(200, 40, 40), QSize(640, 480)).save(QStringLiteral("cuir.png")));
        // The picture is given by a bare name. It lies beside the deployment file, in the folder
        // that is also the current one.
        QVERIFY(ecrireFichier(QStringLiteral("deploiement.ini"),
                              "[Deploiement]\ncamera=simulee\ncameraImage=cuir.png\n"));
        qputenv("VELMORA_DEPLOIEMENT", m_env->chemin(QStringLiteral("deploiement.ini")).toLocal8Bit());
        std::unique_ptr<Camera> camera(creerCamera());
        QVERIFY(camera->demarrer());
        QVERIFY(camera->ouvrir(0, OptionsCamera()));
        QCOMPARE(capturerCliche(*camera, cheminCapture, 0), ResultatCapture::Reussie);
        // The colour of the still proves that cameraImage travelled from the deployment file to
        // the camera, since the test never calls definirImageSource().
        QCOMPARE(lireBmp(cheminCapture).pixelColor(10, 10), QColor(200, 40, 40));
    }

private:
    // Exists only from init() to cleanup(), so it is null between two tests.
    std::unique_ptr<EnvironnementTest> m_env;
};

QTEST_MAIN(TestCamera)
#include "tst_camera.moc"
