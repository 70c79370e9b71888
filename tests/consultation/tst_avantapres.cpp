// The before/after screen as the advisor meets it: the photos it shows from
// the client folder or the photo screen's slot, a stored photo replaced only
// by a captured still, TERMINER, the ways out, and a client id that names no
// client.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/imagestest.h"

#include "consultation/avantapres.h"
#include "consultation/ecranpdv.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "consultation/photoavantapres.h"
#include "ui/popup.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Both paths belong to client 1, the id that init() puts in the session, and follow the current
// directory.
const QString AVANT = QStringLiteral("./DossierClient/1/avant.bmp");
const QString APRES = QStringLiteral("./DossierClient/1/apres.bmp");

// The white pixel at (2, 3) breaks the symmetry, so a mirrored or rotated copy does not compare
// equal. Fixing the format matters too: QImage finds two images different when their formats
// differ, whatever their pixels.
QImage image(QColor couleur)
{
    QImage resultat(320, 240, QImage::Format_RGB32);
    resultat.fill(couleur);
    resultat.setPixelColor(2, 3, Qt::white);
    return resultat;
}

// Three different colours, so a comparison tells the stored before photo, the stored after photo
// and a fresh still apart.
const QImage PHOTO_AVANT = image(QColor(200, 60, 60));
const QImage PHOTO_APRES = image(QColor(60, 200, 60));
const QImage CLICHE = image(QColor(60, 60, 200));

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds the one of the same
// name row by row. init() and cleanup() surround each row, so rows share neither screens nor files
// made through the fixture.
class TestAvantApres : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void affichage_data();
    void affichage();
    void nouvellePhoto_data();
    void nouvellePhoto();
    void parLEcranPhoto();
    void terminer_data();
    void terminer();
    void terminerSansPhoto();
    void sorties_data();
    void sorties();
    void clientInvalide_data();
    void clientInvalide();
    void anglais();

private:
    AvantApres *ouvrir();
    // Touches a photo area as the client id: the photo screen replaces the
    // screen; with cliche, a still then lands in slot 1.
    void prendrePhoto(const char *zone, const QString &id, bool cliche);
    template <class T>
    T *trouver(const char *nom) { return m_ecran->findChild<T *>(QLatin1String(nom)); }
    // The click is delivered before the call returns, so what the button opens directly can be
    // looked up on the next line. A disabled button ignores it.
    void appuyer(const char *nom) { QTest::mouseClick(trouver<QPushButton>(nom), Qt::LeftButton); }
    // "client", "cliche" or "vide" (the placeholder) for the label.
    QString montre(const char *vue);

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    // Becomes null when the screen is destroyed, which is how the tests see that it has closed.
    QPointer<AvantApres> m_ecran;
};

// The environment comes first, since the folders, the base and the screens are all set up inside
// it. The tests count on Martin being client 1 and Durand client 2, hence the order of the inserts
// and the two folders.
void TestAvantApres::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    QVERIFY(EnvironnementTest::ouvrirBase());
    QSqlQuery q;
    for (const char *nom : { "Martin", "Durand" })
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Client (Nom, Prenom) VALUES ('%1', 'Alice')")
                           .arg(QLatin1String(nom))));
    QDir().mkpath(QStringLiteral("DossierClient/1"));
    QDir().mkpath(QStringLiteral("DossierClient/2"));
    m_racine = std::make_unique<QWidget>();
    // Set again before each row, so that a client id or a photo mode left by the previous one does
    // not carry over.
    setIdClient(QStringLiteral("1"));
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
    setModeAvantApres(0);
}

// The root goes first and takes the screens it still owns with it, while the environment they were
// opened in still exists.
void TestAvantApres::cleanup()
{
    m_racine.reset();
    m_env.reset();
}

// The root owns the new screen; m_ecran only watches it. A second call makes m_ecran follow the
// new screen and does not delete the previous one.
AvantApres *TestAvantApres::ouvrir()
{
    m_ecran = new AvantApres(m_racine.get());
    afficherEcran(m_ecran);
    return m_ecran;
}

void TestAvantApres::prendrePhoto(const char *zone, const QString &id, bool cliche)
{
    // The caller's client id is put back at the end. With id "2" the photo area is touched as
    // client 2, and the test then opens the screen as client 1.
    const QString avant = getIdClient();
    setIdClient(id);
    ouvrir();
    appuyer(zone);
    QCOMPARE(m_racine->findChildren<ecranPDV *>().size(), 1);
    // The screen goes away only once events are processed, so this waits instead of checking at
    // once.
    QTRY_VERIFY(m_ecran.isNull());
    // Deleted directly, without its back or validate button, so no new before/after screen opens
    // and no photo is stored.
    delete m_racine->findChild<ecranPDV *>();
    // Written after the photo screen is gone, so slot 1 holds exactly this image.
    if (cliche)
        QVERIFY(CLICHE.save(emplacementPhoto1));
    setIdClient(avant);
}

// Recognises the picture by exact pixels, so a scaled or altered photo gives "autre". So does a
// stored photo under the wrong label: PHOTO_APRES in img_avant is compared with PHOTO_AVANT and
// fails, which exposes a swap of the two sides.
QString TestAvantApres::montre(const char *vue)
{
    const QImage i = enRgb32(trouver<QLabel>(vue)->pixmap(Qt::ReturnByValue).toImage());
    if (i == enRgb32(QImage(QStringLiteral(":/images/img_compare.jpg"))))
        return QStringLiteral("vide");
    if (i == CLICHE)
        return QStringLiteral("cliche");
    if (i == (qstrcmp(vue, "img_avant") == 0 ? PHOTO_AVANT : PHOTO_APRES))
        return QStringLiteral("client");
    return QStringLiteral("autre");
}

// Each row gives what is on disk, what was touched beforehand, and what each label must then show.
// In "before taken, not stored" nothing is stored, click_avant is touched as client 1 and a still
// follows: img_avant shows "cliche", img_apres "vide", so only the before button is usable.
void TestAvantApres::affichage_data()
{
    QTest::addColumn<bool>("avantStocke");
    QTest::addColumn<bool>("apresStocke");
    QTest::addColumn<QString>("zone");       // area touched before, "" none
    QTest::addColumn<QString>("pour");       // client id it was touched as
    QTest::addColumn<bool>("cliche");        // a still in slot 1 after the touch
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");

    QTest::newRow("no photos") << false << false << "" << "" << false << "vide" << "vide";
    QTest::newRow("both stored") << true << true << "" << "" << false << "client" << "client";
    QTest::newRow("before only") << true << false << "" << "" << false << "client" << "vide";
    QTest::newRow("after only") << false << true << "" << "" << false << "vide" << "client";
    QTest::newRow("before taken, not stored")
        << false << false << "click_avant" << "1" << true << "cliche" << "vide";
    QTest::newRow("after taken, not stored")
        << true << false << "click_apres" << "1" << true << "client" << "cliche";
    // Both sources exist for the after side here, and the file in the client folder must be the
    // one shown.
    QTest::newRow("stored wins over the still")
        << false << true << "click_apres" << "1" << true << "vide" << "client";
    QTest::newRow("area touched, no still")
        << false << false << "click_apres" << "1" << false << "vide" << "vide";
    // The still was taken as client 2 and the screen opens as client 1, so it must not appear
    // under the wrong name.
    QTest::newRow("still of another client")
        << false << false << "click_apres" << "2" << true << "vide" << "vide";
    QTest::newRow("still of another client, before")
        << false << true << "click_avant" << "2" << true << "vide" << "client";
}

void TestAvantApres::affichage()
{
    QFETCH(bool, avantStocke);
    QFETCH(bool, apresStocke);
    QFETCH(QString, zone);
    QFETCH(QString, pour);
    QFETCH(bool, cliche);
    QFETCH(QString, avant);
    QFETCH(QString, apres);

    // The touch comes before the stored photos are written, so they are first seen by the screen
    // opened below.
    if (!zone.isEmpty())
        prendrePhoto(qPrintable(zone), pour, cliche);
    if (avantStocke)
        QVERIFY(PHOTO_AVANT.save(AVANT));
    if (apresStocke)
        QVERIFY(PHOTO_APRES.save(APRES));
    ouvrir();

    QVERIFY(m_ecran->isFullScreen());
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    QCOMPARE(trouver<QLabel>("txt_avant")->text(), QStringLiteral("AVANT"));
    QCOMPARE(trouver<QLabel>("txt_apres")->text(), QString::fromUtf8("APRÈS"));
    QCOMPARE(montre("img_avant"), avant);
    QCOMPARE(montre("img_apres"), apres);

    // Checks one button's text, place and state together. The colour is tested both ways, so a
    // style sheet holding both colours, or neither, fails.
    const auto verifier = [this](const char *nom, const QString &texte, QRect geometrie, bool actif) {
        auto *bouton = trouver<myButton>(nom);
        QVERIFY(bouton);
        QCOMPARE(bouton->text(), texte);
        QCOMPARE(bouton->geometry(), geometrie);
        QVERIFY(bouton->isVisible());
        QCOMPARE(bouton->isEnabled(), actif);
        // blue when it can be used, grey otherwise
        QCOMPARE(bouton->styleSheet().contains(QStringLiteral("#7e9ed1")), actif);
        QCOMPARE(bouton->styleSheet().contains(QStringLiteral("#d5d6d8")), !actif);
    };
    // The expected state follows from the expected pictures: each ENREG. button needs its own
    // photo, and TERMINER needs the after photo alone. In "before only", boutonEnregAvant is
    // active while the other two are grey.
    verifier("boutonEnregAvant", QStringLiteral("ENREG."), QRect(190, 300, 153, 50), avant != "vide");
    verifier("boutonEnregApres", QStringLiteral("ENREG."), QRect(1020, 490, 153, 50), apres != "vide");
    verifier("boutonTerminer", QStringLiteral("TERMINER"), QRect(1010, 680, 178, 50), apres != "vide");
}

void TestAvantApres::nouvellePhoto_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("capture"); // slot 1 after the photo screen, empty: none
    QTest::addColumn<bool>("remplacee");

    // The still as BMP file bytes, so that a row can also hold no capture or a damaged one.
    QByteArray bmp;
    {
        QBuffer tampon(&bmp);
        tampon.open(QIODevice::WriteOnly);
        CLICHE.save(&tampon, "BMP");
    }
    QTest::newRow("before, still taken") << "click_avant" << 1 << bmp << true;
    QTest::newRow("after, still taken") << "click_apres" << 2 << bmp << true;
    QTest::newRow("before, capture failed") << "click_avant" << 1 << QByteArray() << false;
    QTest::newRow("after, capture failed") << "click_apres" << 2 << QByteArray() << false;
    // Starts with the BMP signature "BM" but holds no usable header. A file is present and still
    // cannot be read as an image, so the stored photo must survive.
    QTest::newRow("after, unreadable still") << "click_apres" << 2 << QByteArray("BMxx") << false;
}

void TestAvantApres::nouvellePhoto()
{
    QFETCH(QString, zone);
    QFETCH(int, mode);
    QFETCH(QByteArray, capture);
    QFETCH(bool, remplacee);
    // Mode 1 stands for the before photo and mode 2 for the after photo, as in the rows above.
    const QString stockee = mode == 1 ? AVANT : APRES;
    const QImage ancienne = mode == 1 ? PHOTO_AVANT : PHOTO_APRES;
    QVERIFY(PHOTO_AVANT.save(AVANT));
    QVERIFY(PHOTO_APRES.save(APRES));

    ouvrir();
    appuyer(qPrintable(zone));
    // the photo screen in before/after mode replaces this screen; the stored
    // photo is still there while the new one is taken
    QCOMPARE(getModeAvantApres(), mode);
    QVERIFY(m_racine->findChild<ecranPDV *>());
    QVERIFY(m_racine->findChild<ecranPDV *>()->isModal());
    QTRY_VERIFY(m_ecran.isNull());
    QCOMPARE(enRgb32(QImage(stockee)), ancienne);
    // Removes the photo screen so that the lines below can play its part: put a capture in slot 1,
    // then call the replacement directly.
    delete m_racine->findChild<ecranPDV *>();

    if (!capture.isEmpty())
        QVERIFY(ecrireFichier(emplacementPhoto1, capture));
    // what the photo screen's validation does
    QCOMPARE(remplacerPhotoAvantApres(getIdClient(), getModeAvantApres()), remplacee);
    QCOMPARE(enRgb32(QImage(stockee)), remplacee ? CLICHE : ancienne);
    // Still two files: the replacement must leave no temporary or backup copy in the client
    // folder.
    QCOMPARE(QDir(QStringLiteral("DossierClient/1")).entryList(QDir::Files).size(), 2);

    ouvrir();
    // The touched side shows the new still only if the replacement succeeded, and the other side
    // must be unchanged in either case.
    QCOMPARE(montre(mode == 1 ? "img_avant" : "img_apres"), remplacee ? "cliche" : "client");
    QCOMPARE(montre(mode == 1 ? "img_apres" : "img_avant"), QStringLiteral("client"));
}

// Goes through the real photo screen and its buttons, where nouvellePhoto() deletes that screen
// and calls the replacement itself.
void TestAvantApres::parLEcranPhoto()
{
    QVERIFY(PHOTO_AVANT.save(AVANT));

    // left by back: the stored photo stays and is shown
    ouvrir();
    appuyer("click_avant");
    QPointer<ecranPDV> photo = m_racine->findChild<ecranPDV *>();
    QVERIFY(photo);
    QTRY_VERIFY(m_ecran.isNull());
    QCOMPARE(enRgb32(QImage(AVANT)), PHOTO_AVANT);
    QTest::mouseClick(photo->findChild<QPushButton *>("back"), Qt::LeftButton);
    QTRY_VERIFY(photo.isNull());
    // Going back opened a new before/after screen under the root. The old one is already gone, so
    // the search can only find the new one.
    m_ecran = m_racine->findChild<AvantApres *>();
    QVERIFY(m_ecran);
    QCOMPARE(montre("img_avant"), QStringLiteral("client"));
    QCOMPARE(enRgb32(QImage(AVANT)), PHOTO_AVANT);

    // a still validated: it becomes the client's before photo
    appuyer("click_avant");
    photo = m_racine->findChild<ecranPDV *>();
    QVERIFY(photo);
    QTRY_VERIFY(m_ecran.isNull());
    QTest::mouseClick(photo->findChild<QPushButton *>("take_photo"), Qt::LeftButton);
    // The still may take a moment to arrive; validate becomes usable once it is there.
    QTRY_VERIFY(photo->findChild<QPushButton *>("validate")->isEnabled());
    // The content of this still is not known in advance, so it is read from slot 1 and serves as
    // the reference for the checks below.
    const QImage cliche = enRgb32(QImage(emplacementPhoto1));
    QVERIFY(!cliche.isNull());
    // Taking a still must not touch the stored photo; only validating replaces it.
    QCOMPARE(enRgb32(QImage(AVANT)), PHOTO_AVANT);
    QTest::mouseClick(photo->findChild<QPushButton *>("validate"), Qt::LeftButton);
    QTRY_VERIFY(photo.isNull());
    m_ecran = m_racine->findChild<AvantApres *>();
    QVERIFY(m_ecran);
    QCOMPARE(enRgb32(QImage(AVANT)), cliche);
    QCOMPARE(enRgb32(trouver<QLabel>("img_avant")->pixmap(Qt::ReturnByValue).toImage()), cliche);
}

// "client" means that the photo already stored must be kept, "cliche" that the still from slot 1
// must have been saved in its place.
void TestAvantApres::terminer_data()
{
    QTest::addColumn<bool>("apresStocke");
    QTest::addColumn<bool>("dossier");        // the client folder exists
    QTest::addColumn<QString>("attendue");    // the client's after photo afterwards

    QTest::newRow("after stored") << true << true << "client";
    QTest::newRow("still not stored yet") << false << true << "cliche";
    QTest::newRow("client folder missing") << false << false << "cliche";
}

void TestAvantApres::terminer()
{
    QFETCH(bool, apresStocke);
    QFETCH(bool, dossier);
    QFETCH(QString, attendue);
    prendrePhoto("click_apres", QStringLiteral("1"), true);
    if (apresStocke)
        QVERIFY(PHOTO_APRES.save(APRES));
    // Removed after the still was taken. The after photo is expected in that folder below, so
    // TERMINER has to create it again.
    if (!dossier)
        QVERIFY(QDir(QStringLiteral("DossierClient/1")).removeRecursively());
    ouvrir();
    appuyer("boutonTerminer");

    // saved in one touch, and the client file opens
    const QImage montree = attendue == "client" ? PHOTO_APRES : CLICHE;
    // The client folder and the analysis folder must end up with the same after photo. With a
    // stored photo and a still both present, the stored one wins in both places.
    QCOMPARE(enRgb32(QImage(APRES)), montree);
    QCOMPARE(enRgb32(QImage(QStringLiteral("./Photo_Analyse/apres.bmp"))), montree);
    // No before photo was taken, so none may appear.
    QVERIFY(!QFile::exists(AVANT));
    QVERIFY(!m_ecran->findChild<PopUp *>());
    QCOMPARE(m_racine->findChildren<FicheClient *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
}

// Neither the leftover photo nor the bare touch may count as this client's after photo: the label
// stays on the placeholder, and clicking the disabled button saves nothing and opens nothing.
void TestAvantApres::terminerSansPhoto()
{
    // an after photo of an earlier client waits in the analysis folder; the
    // after area of this one was touched, then left without a still
    QVERIFY(PHOTO_APRES.save(QStringLiteral("./Photo_Analyse/apres.bmp")));
    prendrePhoto("click_apres", QStringLiteral("1"), false);
    ouvrir();
    QCOMPARE(montre("img_apres"), QStringLiteral("vide"));
    QVERIFY(!trouver<myButton>("boutonTerminer")->isEnabled());
    appuyer("boutonTerminer");
    QVERIFY(!QFile::exists(APRES));
    QVERIFY(m_racine->findChildren<FicheClient *>().isEmpty());
}

// The second column selects the branch in sorties(): the menu opens over the screen, while the
// other two classes replace it.
void TestAvantApres::sorties_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("ecran"); // class opened

    QTest::newRow("ENREG. before") << "boutonEnregAvant" << "FicheClient";
    QTest::newRow("ENREG. after") << "boutonEnregApres" << "FicheClient";
    QTest::newRow("TERMINER") << "boutonTerminer" << "FicheClient";
    QTest::newRow("back") << "retour" << "HomePage";
    QTest::newRow("menu") << "deplier" << "MenuDeroulant";
}

void TestAvantApres::sorties()
{
    QFETCH(QString, bouton);
    QFETCH(QString, ecran);
    QVERIFY(PHOTO_AVANT.save(AVANT));
    QVERIFY(PHOTO_APRES.save(APRES));
    // Compared as raw bytes, so a photo saved again with the same pixels but a different encoding
    // would show as a change.
    const QByteArray avant = lireFichier(AVANT);
    const QByteArray apres = lireFichier(APRES);
    ouvrir();
    appuyer(qPrintable(bouton));

    // the photos stay as they were
    QCOMPARE(lireFichier(AVANT), avant);
    QCOMPARE(lireFichier(APRES), apres);
    QCOMPARE(QDir(QStringLiteral("DossierClient/1")).entryList(QDir::Files).size(), 2);
    // The menu is a child of the screen, which must stay open beneath it, hence the early return
    // before the checks on replacement.
    if (ecran == "MenuDeroulant") {
        auto *menu = m_ecran->findChild<MenuDeroulant *>();
        QVERIFY(menu);
        QVERIFY(menu->isModal());
        QVERIFY(attendreOkToclose(menu));
        QVERIFY(!m_ecran.isNull());
        return;
    }
    // The casts give both branches of the conditional the same type, since HomePage and
    // FicheClient pointers do not convert to each other.
    QWidget *suivant = ecran == "HomePage"
        ? static_cast<QWidget *>(m_racine->findChild<HomePage *>())
        : static_cast<QWidget *>(m_racine->findChild<FicheClient *>());
    QVERIFY(suivant);
    QVERIFY(suivant->isModal());
    // The next screen must belong to the root: as a child of this one it would be destroyed along
    // with it.
    QCOMPARE(suivant->parentWidget(), m_racine.get());
    QTRY_VERIFY(m_ecran.isNull());
}

// None of these ids may be taken for a client. "../1" appended to ./DossierClient/ leads to a
// folder 1 beside DossierClient, and " 1" is a single space away from the existing client 1.
void TestAvantApres::clientInvalide_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
    QTest::newRow("not a number") << "abc";
    QTest::newRow("no such client") << "99";
    QTest::newRow("path") << "../1";
    QTest::newRow("blank") << " 1";
}

void TestAvantApres::clientInvalide()
{
    QFETCH(QString, id);
    // photos lying right in the client root, or in a folder of that name
    QVERIFY(PHOTO_AVANT.save(QStringLiteral("./DossierClient/avant.bmp")));
    QVERIFY(PHOTO_APRES.save(QStringLiteral("./DossierClient/apres.bmp")));
    // Makes the folder that a careless join of root and id would reach. For the empty id that is
    // the root itself, so the before photo is simply written there again.
    QDir().mkpath(QStringLiteral("./DossierClient/") + id);
    QVERIFY(PHOTO_AVANT.save(QStringLiteral("./DossierClient/") + id + QStringLiteral("/avant.bmp")));
    QVERIFY(CLICHE.save(emplacementPhoto1));
    // A pending before photo and a still in slot 1 are both in place, so the placeholder below is
    // due to the client id and not to a lack of pictures.
    setModeAvantApres(1);
    setIdClient(id);
    // Taken after the setup, so the comparison further down shows only what the screen and the
    // replacement calls add or remove.
    const QStringList avant = QDir(QStringLiteral("DossierClient")).entryList(QDir::AllEntries);

    ouvrir();
    QCOMPARE(montre("img_avant"), QStringLiteral("vide"));
    QCOMPARE(montre("img_apres"), QStringLiteral("vide"));
    for (const char *nom : { "boutonEnregAvant", "boutonEnregApres", "boutonTerminer" })
        QVERIFY(!trouver<myButton>(nom)->isEnabled());

    // touching a photo tells the user and opens no photo screen
    appuyer("click_avant");
    QVERIFY(m_ecran->findChild<PopUp *>());
    appuyer("click_apres");
    QVERIFY(m_racine->findChildren<ecranPDV *>().isEmpty());
    // The mode was set to 1 before opening. A touch on the after area that went through would have
    // made it 2.
    QCOMPARE(getModeAvantApres(), 1);
    // Called directly as well, because the replacement must refuse such an id by itself, without
    // relying on the screen to block the touch.
    QVERIFY(!remplacerPhotoAvantApres(id, 1));
    QVERIFY(!remplacerPhotoAvantApres(id, 2));
    QCOMPARE(QDir(QStringLiteral("DossierClient")).entryList(QDir::AllEntries), avant);
    QCOMPARE(enRgb32(QImage(QStringLiteral("./DossierClient/avant.bmp"))), PHOTO_AVANT);
    QVERIFY(attendreOkToclose(m_ecran->findChildren<PopUp *>().constLast()));
    QVERIFY(!m_ecran.isNull());
}

// The translator must be installed before the screen opens, because the texts are looked up while
// it is being built. It is removed before the checks, which read the texts the labels and buttons
// already hold.
void TestAvantApres::anglais()
{
    QVERIFY(PHOTO_APRES.save(APRES));
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    ouvrir();
    QCoreApplication::removeTranslator(&anglais);
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("txt_avant")->text(), QStringLiteral("BEFORE"));
    QCOMPARE(trouver<QLabel>("txt_apres")->text(), QStringLiteral("AFTER"));
    QCOMPARE(trouver<myButton>("boutonEnregAvant")->text(), QStringLiteral("CHECK-IN"));
    QCOMPARE(trouver<myButton>("boutonEnregApres")->text(), QStringLiteral("CHECK-IN"));
    QCOMPARE(trouver<myButton>("boutonTerminer")->text(), QStringLiteral("CLOSE"));
}

QTEST_MAIN(TestAvantApres)
#include "tst_avantapres.moc"
