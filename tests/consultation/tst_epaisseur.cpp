// The thickness screen as the advisor meets it: three photos, a fixed line
// and a stepped line over each, the value of the photo stepped last, and what
// VALIDER, COMPARATIF and the back arrow record.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "consultation/epaisseur.h"
#include "app/fichiers.h"
#include "ui/imagewidget.h"
#include "ui/menuderoulant.h"
#include "ui/popup.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using Etapes = QList<QPair<int, int>>; // photo, steps, in order

namespace {

// Relative path, resolved against the working directory at the time of use. VALIDER and COMPARATIF
// write here; some tests first put a text file or a folder in its place to see what the screen
// does with it.
const QString RESULTAT = QStringLiteral("./Photo_Analyse/epaisseur.bmp");
// ligneSurlignee looks for this as plain text in a row's style sheet, so the screen has to spell
// the colour in exactly this way, lower case included.
const QString VERT = QStringLiteral("#98d09e");
// One colour per photo, indexed by number minus one, so that a single pixel tells which photo a
// view has loaded.
const QColor COULEURS[3] = { QColor(120, 80, 60), QColor(60, 120, 80), QColor(80, 60, 120) };

// Names of one photo's widgets.
struct NomsPhoto
{
    const char *choix;
    const char *image;
    // The fixed line, at x 314 in all three photos; the thickness is counted from it.
    const char *premiere;
    // The line that moins and plus move by one pixel per click, from x 340 on opening.
    const char *seconde;
    const char *moins;
    const char *plus;
};

// The number at the end of a name does not follow the photo number: the stepped lines are
// graduation_2, _3 and _4, but the fixed ones are graduation, graduation_5 and graduation_6. Tests
// go through this table instead of building names.
const NomsPhoto PHOTOS[3] = {
    { "ChoixImage1", "image_1", "graduation", "graduation_2", "moins", "plus" },
    { "ChoixImage2", "image_2", "graduation_5", "graduation_3", "moins_2", "plus_2" },
    { "ChoixImage3", "image_3", "graduation_6", "graduation_4", "moins_3", "plus_3" },
};

QString photo(int numero)
{
    return QStringLiteral("./Photo_Analyse/photo%1.bmp").arg(numero);
}

// BMP stores these pixels without loss, so a file read back can be compared for equality with a
// freshly built image.
QImage photoDeTest(int numero)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(COULEURS[numero - 1]);
    return image;
}

} // namespace

// init records a finished thickness of 93 before each test, so that what the screen overwrites can
// be told from what it leaves alone. Each test opens the screen itself, after any change it makes
// to the files or the language.
class TestEpaisseur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ouverture();
    void pas_data();
    void pas();
    void changerDePhoto();
    void enregistrement_data();
    void enregistrement();
    void comparatif();
    void retourNeChangeRien();
    void photosManquantes_data();
    void photosManquantes();
    void ancienneCopieRemplacee();
    void imageNonEcrite();
    void anglais();

private:
    Epaisseur *ouvrir();
    // findChild matches both the object name and the type, and gives null when either differs.
    // Callers use the result at once, so a widget renamed in the screen must be renamed here too.
    template <class T>
    T *trouver(const char *nom) { return m_ecran->findChild<T *>(QLatin1String(nom)); }
    void appuyer(const char *bouton) { QTest::mouseClick(trouver<QPushButton>(bouton), Qt::LeftButton); }
    void choisir(int numero) { QTest::mouseClick(trouver<QRadioButton>(PHOTOS[numero - 1].choix), Qt::LeftButton); }
    // Steps the second line of photo numero: positive to the right.
    void pas(int numero, int combien);
    QString affichee() { return trouver<QLabel>("epaisseur_0")->text(); }
    // The row in green: 1 FINS, 2 NORMAUX, 3 ÉPAIS, 0 none, -1 several.
    int ligneSurlignee();
    int photoMontree();

    QTranslator m_anglais;
    std::unique_ptr<EnvironnementTest> m_env;
    // Parent of the screen and of the hub that replaces it; deleting it deletes whatever is still
    // open.
    std::unique_ptr<QWidget> m_racine;
    // Turns null by itself when the screen is deleted, which is how tests see that it has closed.
    QPointer<Epaisseur> m_ecran;
};

void TestEpaisseur::initTestCase()
{
    preparerProcessusTest();
    QVERIFY(m_anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
}

void TestEpaisseur::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Comes before the saves below, which fail if the photo folder does not exist.
    initialiserDossiers();
    for (int numero = 1; numero <= 3; ++numero)
        QVERIFY(photoDeTest(numero).save(photo(numero), "BMP"));
    m_racine = std::make_unique<QWidget>();
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
    // a thickness recorded earlier
    setEpaisseurFaite(QStringLiteral("true"));
    // 93, ÉPAIS, epais and 3 agree with each other and differ from the 0 and FINS shown on
    // opening, so an accidental write by the screen would be noticed.
    setValeurEpaisseur(93);
    setLibelleEpaisseur(QStringLiteral("ÉPAIS"));
    setNiveauEpaisseur(QStringLiteral("epais"));
    setNoteEpaisseur(3);
    // Validating puts this back to 0, so a 1 that survives shows that nothing was recorded.
    setRecoProduitValide(1);
    setMesureComparee(0);
}

void TestEpaisseur::cleanup()
{
    // Done here and not in anglais, because a failed check leaves the test function at once while
    // cleanup still runs. For the other tests the translator is not installed and the call has no
    // effect.
    QCoreApplication::removeTranslator(&m_anglais);
    // The widgets go first, while the environment they were opened in still exists.
    m_racine.reset();
    m_env.reset();
}

Epaisseur *TestEpaisseur::ouvrir()
{
    m_ecran = new Epaisseur(m_racine.get());
    afficherEcran(m_ecran);
    return m_ecran;
}

void TestEpaisseur::pas(int numero, int combien)
{
    const NomsPhoto &noms = PHOTOS[numero - 1];
    // One click per pixel, hence 3 micrometres per step; a count of 0 clicks nothing. Photo numero
    // must be the one in view, because the buttons of the other two are hidden.
    for (int i = 0; i < qAbs(combien); ++i)
        appuyer(combien > 0 ? noms.plus : noms.moins);
}

int TestEpaisseur::ligneSurlignee()
{
    int ligne = 0;
    // The names run against the grades: epaisseur_3 is the FINS row, grade 1, and epaisseur_1 the
    // ÉPAIS row, grade 3.
    const char *lignes[] = { "epaisseur_3", "epaisseur_2", "epaisseur_1" };
    for (int note = 1; note <= 3; ++note) {
        if (trouver<QLabel>(lignes[note - 1])->styleSheet().contains(VERT)) {
            if (ligne)
                return -1;
            ligne = note;
        }
    }
    return ligne;
}

int TestEpaisseur::photoMontree()
{
    // Checks all three photos before answering, so the result is a number only if exactly one
    // photo is in view and its image, lines, buttons and radio button all agree. It is 0 if none
    // is shown and -1 on any disagreement.
    int montree = 0;
    for (int numero = 1; numero <= 3; ++numero) {
        const NomsPhoto &noms = PHOTOS[numero - 1];
        // isHidden reads the widget's own state, whatever its parents' state, so it tells which
        // photo the screen has chosen.
        const bool visible = !trouver<QWidget>(noms.image)->isHidden();
        // the view, its lines and its buttons go together
        for (const char *nom : { noms.premiere, noms.seconde, noms.moins, noms.plus })
            if (trouver<QWidget>(nom)->isHidden() == visible)
                return -1;
        if (trouver<QRadioButton>(noms.choix)->isChecked() != visible)
            return -1;
        if (visible) {
            if (montree)
                return -1;
            montree = numero;
        }
    }
    return montree;
}

void TestEpaisseur::ouverture()
{
    ouvrir();
    QVERIFY(m_ecran->isVisible());
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    QCOMPARE(getEpaisseurFaite(), QString());
    QCOMPARE(affichee(), QStringLiteral("0"));
    QCOMPARE(ligneSurlignee(), 1);
    QCOMPARE(photoMontree(), 1);
    for (const NomsPhoto &noms : PHOTOS) {
        // The lines start 26 pixels apart, which would be 78 micrometres, yet the value shown
        // above is 0: nothing counts as measured until a line is stepped.
        QCOMPARE(trouver<QLabel>(noms.premiere)->geometry(), QRect(314, 160, 5, 104));
        QCOMPARE(trouver<QLabel>(noms.seconde)->geometry(), QRect(340, 160, 5, 104));
    }
    for (const char *nom : { "recul", "recul_2", "recul_3", "avance", "avance_2", "avance_3" })
        QVERIFY(trouver<QPushButton>(nom)->isHidden());
    // each view shows its own photo, from its own folder
    for (int numero = 1; numero <= 3; ++numero) {
        auto *vue = trouver<ImageWidget>(PHOTOS[numero - 1].image);
        QCOMPARE(vue->dossier(), QStringLiteral("./Photo_Analyse/Epaisseur_%1").arg(numero));
        QCOMPARE(vue->image().pixelColor(10, 10), COULEURS[numero - 1]);
    }
    // nothing recorded by opening but the done flag
    QCOMPARE(getValeurEpaisseur(), 93.0);
    QCOMPARE(getNoteEpaisseur(), 3);
    QCOMPARE(getNiveauEpaisseur(), QStringLiteral("epais"));
}

void TestEpaisseur::pas_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("combien");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("note");

    // The distance is 26 plus the steps, times 3: one step right gives 27 pixels and 81. NORMAUX
    // begins at 24 pixels (72) and ÉPAIS at 30 (90), so the rows on either side of each limit pin
    // it.
    QTest::newRow("one right: 27 px") << 1 << 1 << "81" << 2;
    QTest::newRow("one left: 25 px") << 1 << -1 << "75" << 2;
    QTest::newRow("23 px") << 1 << -3 << "69" << 1;
    QTest::newRow("24 px") << 1 << -2 << "72" << 2;
    QTest::newRow("29 px") << 1 << 3 << "87" << 2;
    QTest::newRow("30 px") << 1 << 4 << "90" << 3;
    // 26 + 41 = 67 pixels make 201, shown as 200.
    QTest::newRow("67 px: capped") << 1 << 41 << "200" << 3;
    // 26 - 28 = -2 pixels make -6. The line may cross the fixed one, and the negative value is
    // shown as it is, with grade 1.
    QTest::newRow("past the first line") << 1 << -28 << "-6" << 1;
    QTest::newRow("photo 2, 30 px") << 2 << 4 << "90" << 3;
    QTest::newRow("photo 3, 24 px") << 3 << -2 << "72" << 2;
}

void TestEpaisseur::pas()
{
    QFETCH(int, numero);
    QFETCH(int, combien);
    QFETCH(QString, valeur);
    QFETCH(int, note);

    ouvrir();
    choisir(numero);
    QCOMPARE(photoMontree(), numero);
    pas(numero, combien);
    QCOMPARE(affichee(), valeur);
    QCOMPARE(ligneSurlignee(), note);
    for (int n = 1; n <= 3; ++n) {
        // Only the stepped photo's line moves; the other two stay at 340.
        const int x = n == numero ? 340 + combien : 340;
        QCOMPARE(trouver<QLabel>(PHOTOS[n - 1].seconde)->geometry(), QRect(x, 160, 5, 104));
        QCOMPARE(trouver<QLabel>(PHOTOS[n - 1].premiere)->x(), 314);
    }
    // stepping grades on screen only
    QCOMPARE(getNoteEpaisseur(), 3);
    QCOMPARE(getLibelleEpaisseur(), QStringLiteral("ÉPAIS"));
}

void TestEpaisseur::changerDePhoto()
{
    ouvrir();
    pas(1, 1);
    QCOMPARE(affichee(), QStringLiteral("81"));

    // another photo keeps the value and level in view
    choisir(2);
    QCOMPARE(photoMontree(), 2);
    QCOMPARE(affichee(), QStringLiteral("81"));
    QCOMPARE(ligneSurlignee(), 2);

    // its own line gives its own value
    pas(2, -3);
    QCOMPARE(affichee(), QStringLiteral("69"));
    QCOMPARE(ligneSurlignee(), 1);

    choisir(1);
    QCOMPARE(photoMontree(), 1);
    QCOMPARE(affichee(), QStringLiteral("69"));
    // Each photo keeps its own line position while out of view: 340 + 1 for photo 1 and 340 - 3
    // for photo 2.
    QCOMPARE(trouver<QLabel>("graduation_2")->x(), 341);
    QCOMPARE(trouver<QLabel>("graduation_3")->x(), 337);
}

void TestEpaisseur::enregistrement_data()
{
    QTest::addColumn<Etapes>("etapes");
    QTest::addColumn<double>("moyenne");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("note");

    // only the photos measured count in the mean
    QTest::newRow("photo 1 only at 81") << Etapes { { 1, 1 } } << 81.0 << "81" << 2;
    // The mean, (81 + 84 + 90) / 3 = 85, would be NORMAUX, but the last value, 90, gives grade 3.
    // The recorded value and its grade can therefore belong to different levels.
    QTest::newRow("81, 84, 90: graded on the last") << Etapes { { 1, 1 }, { 2, 2 }, { 3, 4 } } << 85.0 << "90" << 3;
    QTest::newRow("90 then 84: graded on the last") << Etapes { { 3, 4 }, { 2, 2 } } << 87.0 << "84" << 2;
    // 26 + 44 = 70 pixels make 210. The cap at 200 applies to the display only; the mean takes the
    // full 210.
    QTest::newRow("three at 210") << Etapes { { 1, 44 }, { 2, 44 }, { 3, 44 } } << 210.0 << "200" << 3;
    // Photo 1 is back at its starting 26 pixels but has been stepped, so its 78 enters the mean:
    // (78 + 90) / 2 = 84. What counts is having been stepped, not being away from the start.
    QTest::newRow("stepped back to 26 px counts") << Etapes { { 1, 1 }, { 1, -1 }, { 2, 4 } } << 84.0 << "90" << 3;
    // VALIDER is accepted without any step and records 0 with grade 1.
    QTest::newRow("nothing measured") << Etapes {} << 0.0 << "0" << 1;
}

void TestEpaisseur::enregistrement()
{
    QFETCH(Etapes, etapes);
    QFETCH(double, moyenne);
    QFETCH(QString, valeur);
    QFETCH(int, note);

    ouvrir();
    for (const auto &[numero, combien] : etapes) {
        // The order of the pairs matters, since the photo stepped last decides the grade and the
        // value shown.
        choisir(numero);
        pas(numero, combien);
    }
    QCOMPARE(affichee(), valeur);
    appuyer("valider");

    // Indexed by grade; entry 0 only fills the place before grade 1.
    const char *niveaux[] = { "", "fins", "normaux", "epais" };
    const char *libelles[] = { "", "FINS", "NORMAUX", "ÉPAIS" };
    QCOMPARE(getEpaisseurFaite(), QStringLiteral("true"));
    QCOMPARE(getValeurEpaisseur(), moyenne);
    QCOMPARE(getNoteEpaisseur(), note);
    QCOMPARE(getNiveauEpaisseur(), QString::fromLatin1(niveaux[note]));
    QCOMPARE(getLibelleEpaisseur(), QString::fromUtf8(libelles[note]));
    QCOMPARE(getRecoProduitValide(), 0);
    // photo 1 as captured, whichever photo was measured
    QCOMPARE(QImage(RESULTAT).convertToFormat(QImage::Format_RGB32), photoDeTest(1));

    // Direct children only: the hub has to be opened under the same parent as the screen, because
    // a child of the screen would be deleted with it.
    const QList<Consultation *> hubs = m_racine->findChildren<Consultation *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(hubs.size(), 1);
    QVERIFY(hubs.first()->isModal());
    // The screen is still there when the click returns and goes later, so the check runs the event
    // loop until the pointer is null.
    QTRY_VERIFY(m_ecran.isNull());
}

void TestEpaisseur::comparatif()
{
    ouvrir();
    pas(1, 1);
    choisir(3);
    pas(3, 4);
    appuyer("comparatif");

    QCOMPARE(getMesureComparee(), 2);
    QCOMPARE(getEpaisseurFaite(), QStringLiteral("true"));
    QCOMPARE(getValeurEpaisseur(), 86.0); // 85.5 rounded up
    // Graded on the last value, 90; the mean of 86 would give 2.
    QCOMPARE(getNoteEpaisseur(), 3);
    QVERIFY(QFileInfo::exists(RESULTAT));
    // the comparison opens over the screen, which stays as it was
    auto *comparaison = m_ecran->findChild<Comparatif *>();
    QVERIFY(comparaison);
    QVERIFY(comparaison->isModal());
    // the comparison has no hand-over signal: the one pending is the screen's own
    QVERIFY(attendreOkToclose(m_ecran));
    QVERIFY(m_ecran);
    QVERIFY(m_ecran->isVisible());
    // Searches at every depth, so no hub may have been opened anywhere, unlike after VALIDER.
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
    comparaison->close();
    QCOMPARE(affichee(), QStringLiteral("90"));
    QCOMPARE(photoMontree(), 3);
}

void TestEpaisseur::retourNeChangeRien()
{
    // A text that is no image, so any write by the screen would show when the file is read back.
    QVERIFY(ecrireFichier(RESULTAT, "earlier"));
    ouvrir();
    // a thickness of another level than the one recorded
    pas(1, -3);
    QCOMPARE(ligneSurlignee(), 1);
    appuyer("retour");

    // the earlier value, word, level and grade still agree
    QCOMPARE(getEpaisseurFaite(), QString());
    QCOMPARE(getValeurEpaisseur(), 93.0);
    QCOMPARE(getLibelleEpaisseur(), QStringLiteral("ÉPAIS"));
    QCOMPARE(getNiveauEpaisseur(), QStringLiteral("epais"));
    QCOMPARE(getNoteEpaisseur(), 3);
    QCOMPARE(getRecoProduitValide(), 1);
    QCOMPARE(getMesureComparee(), 0);
    QCOMPARE(lireFichier(RESULTAT), QByteArray("earlier"));
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
}

void TestEpaisseur::photosManquantes_data()
{
    QTest::addColumn<QList<int>>("presentes");
    QTest::addColumn<QStringList>("dossiers");

    const QString e1 = QStringLiteral("./Photo_Analyse/Epaisseur_1");
    const QString e2 = QStringLiteral("./Photo_Analyse/Epaisseur_2");
    const QString e3 = QStringLiteral("./Photo_Analyse/Epaisseur_3");
    const QString rien = QStringLiteral("./Photo_Analyse/ImageResultat");
    // A view without its own photo falls back on photo 1, and on the placeholder folder when photo
    // 1 is missing too. With photos 2 and 3 only, view 1 gets the placeholder and does not borrow
    // from the others.
    QTest::newRow("photo 1 only") << QList<int> { 1 } << QStringList { e1, e1, e1 };
    QTest::newRow("photos 1 and 3") << QList<int> { 1, 3 } << QStringList { e1, e1, e3 };
    QTest::newRow("photos 2 and 3") << QList<int> { 2, 3 } << QStringList { rien, e2, e3 };
    QTest::newRow("none") << QList<int> {} << QStringList { rien, rien, rien };
}

void TestEpaisseur::photosManquantes()
{
    QFETCH(QList<int>, presentes);
    QFETCH(QStringList, dossiers);

    for (int numero = 1; numero <= 3; ++numero) {
        if (!presentes.contains(numero))
            QFile::remove(photo(numero));
    }
    ouvrir();
    const QImage remplacement(QStringLiteral("./Photo_Analyse/ImageResultat/img_resultat.jpg"));
    QVERIFY(!remplacement.isNull());
    for (int numero = 1; numero <= 3; ++numero) {
        auto *vue = trouver<ImageWidget>(PHOTOS[numero - 1].image);
        QCOMPARE(vue->dossier(), dossiers.at(numero - 1));
        QVERIFY(!vue->image().isNull());
    }
    // every view can still be measured
    choisir(3);
    pas(3, 1);
    QCOMPARE(affichee(), QStringLiteral("81"));

    // without photo 1 the result image is the placeholder
    appuyer("valider");
    QCOMPARE(getEpaisseurFaite(), QStringLiteral("true"));
    const QImage resultat(RESULTAT);
    // The result image follows photo 1 alone: with photos 2 and 3 present it is still the
    // placeholder, here recognised by its size.
    if (presentes.contains(1))
        QCOMPARE(resultat.convertToFormat(QImage::Format_RGB32), photoDeTest(1));
    else
        QCOMPARE(resultat.size(), remplacement.size());
}

void TestEpaisseur::ancienneCopieRemplacee()
{
    // a copy left in a viewer's folder is never shown in place of the new photo
    QVERIFY(QImage(photoDeTest(3)).save(QStringLiteral("./Photo_Analyse/Epaisseur_1/photo1.bmp"), "BMP"));
    ouvrir();
    // The planted copy has photo 3's colour, so a screen that kept the old file would show
    // COULEURS[2] here.
    QCOMPARE(trouver<ImageWidget>("image_1")->image().pixelColor(10, 10), COULEURS[0]);
}

void TestEpaisseur::imageNonEcrite()
{
    // a folder where the result image should go: it cannot be written
    QVERIFY(QDir().mkpath(RESULTAT));
    ouvrir();
    pas(1, 1);
    appuyer("valider");

    // The popup is looked for as a child of the screen, which must therefore still be open when
    // the write fails.
    QTRY_VERIFY(m_ecran->findChild<PopUp *>());
    QVERIFY(m_ecran->findChild<PopUp *>()->isVisible());
    // nothing recorded, the screen stays
    QCOMPARE(getEpaisseurFaite(), QString());
    QCOMPARE(getValeurEpaisseur(), 93.0);
    QCOMPARE(getNoteEpaisseur(), 3);
    QCOMPARE(getRecoProduitValide(), 1);
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

void TestEpaisseur::anglais()
{
    // Installed before the screen is built, so that its texts are looked up in English from the
    // start.
    QVERIFY(QCoreApplication::installTranslator(&m_anglais));
    ouvrir();
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("titre")->text(), QStringLiteral("THICKNESS"));
    QCOMPARE(trouver<QLabel>("epaisseur_1")->text(), QStringLiteral("THICK"));
    QCOMPARE(trouver<QLabel>("epaisseur_2")->text(), QStringLiteral("NORMAL"));
    QCOMPARE(trouver<QLabel>("epaisseur_3")->text(), QStringLiteral("THIN"));
    QCOMPARE(trouver<QPushButton>("valider")->text(), QStringLiteral("VALIDATE"));
    QCOMPARE(trouver<QPushButton>("comparatif")->text(), QStringLiteral("COMPARATIVE"));

    pas(1, 1);
    appuyer("valider");
    // The label is stored in the language on screen, while the level word stays the French one and
    // can be compared whatever the language.
    QCOMPARE(getLibelleEpaisseur(), QStringLiteral("NORMAL"));
    QCOMPARE(getNiveauEpaisseur(), QStringLiteral("normaux"));
}

QTEST_MAIN(TestEpaisseur)
#include "tst_epaisseur.moc"
