// The consultation hub as the advisor meets it: the result lines and
// thumbnails it rebuilds from the session and the analysis folder, the
// measurement order it unlocks, and the screens its buttons open.

#include "tests/common/environnementtest.h"

#include "consultation/consultation.h"
#include "consultation/ecranpdv.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "ui/menuderoulant.h"
#include "ui/progresswidget.h"
#include "clients/question.h"
#include "results/resultat.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// This array and the four below are parallel: index 0 to 4 is density, thickness, sensitivity,
// sebum, dandruff, and the measurement code is index + 1. The strings are matched whole against
// object names, so they must be spelled exactly as the widgets are.
const char *BOUTONS[] = { "btn_densite", "btn_epaisseur", "btn_sensibilte", "btn_sebum",
                          "btn_pellicules" };
const char *LIGNES[] = { "res_densite", "res_epaisseur", "res_sensibilite", "res_sebum",
                         "res_pellicules" };
// These are the finished result images. Their presence in ./Photo_Analyse drives the thumbnails
// and the analysis button.
const char *IMAGES[] = { "densite.bmp", "epaisseur.bmp", "sensibilite.bmp", "sebum.bmp",
                         "pellicule.bmp" };
const char *VIGNETTES[] = { "img_densite", "img_epaisseur", "img_sensibilite", "img_sebum",
                            "img_pellicules" };
const char *TITRES[] = { "titre_densite", "titre_epaisseur", "titre_sensibilite", "titre_sebum",
                         "titre_pellicules" };

// One measurement's state in the session: done flag, display word, value.
struct Mesure
{
    // Text and not a boolean: "true" in lower case means done, and one row below checks that
    // "True" does not count.
    QString faite;
    QString libelle;
    // Has no effect for sensitivity, whose value ecrireSession() does not store.
    double valeur = 0;
};
using Mesures = QVector<Mesure>;

// Expects five entries in the order of the arrays above. It writes every field, empty ones
// included, so that nothing from an earlier row stays in the session.
void ecrireSession(const Mesures &m)
{
    setDensiteFaite(m[0].faite);
    setLibelleDensite(m[0].libelle);
    setValeurDensite(m[0].valeur);
    setEpaisseurFaite(m[1].faite);
    setLibelleEpaisseur(m[1].libelle);
    setValeurEpaisseur(m[1].valeur);
    setSensibiliteFaite(m[2].faite);
    setLibelleSensibilite(m[2].libelle);
    setSebumFait(m[3].faite);
    setLibelleSebum(m[3].libelle);
    setValeurSebum(m[3].valeur);
    setPelliculesFait(m[4].faite);
    setLibellePellicules(m[4].libelle);
    setValeurPellicules(m[4].valeur);
}

void ecrireImage(const QString &chemin, QColor couleur)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(couleur);
    // The folder must already exist, since saving does not create it. A failure marks the test as
    // failed but returns from this helper only, so the caller carries on.
    QVERIFY(image.save(chemin, "BMP"));
}

// No measurement done yet.
Mesures aucune()
{
    // Five default entries: empty flag, empty word, value 0.
    return Mesures(5);
}

} // namespace

// Lets a whole session state be a test data column, as addColumn and QFETCH need a type known to
// the meta-object system. The declaration has to stand outside the namespace.
Q_DECLARE_METATYPE(Mesures)

class TestConsultation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void premiereOuverture();
    void deverrouillage_data();
    void deverrouillage();
    void vignettes();
    void seuilsLus();
    void boutonsMesure_data();
    void boutonsMesure();
    void epaisseurEffacePhotos();
    void analyse();
    void retour_data();
    void retour();
    void anglais();

private:
    Consultation *ouvrir();
    // Finds a child of the hub by both type and object name; the result is null if either does not
    // match.
    template <class T>
    T *trouver(const char *nom) { return m_hub->findChild<T *>(QLatin1String(nom)); }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    QPointer<Consultation> m_hub;
};

// Starts each row with no measurement done, no comparison code and no origin, so a test sets only
// the values it depends on.
void TestConsultation::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    m_racine = std::make_unique<QWidget>();
    ecrireSession(aucune());
    setMesureComparee(0);
    setParcours(QString());
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
}

void TestConsultation::cleanup()
{
    // The root takes a hub that is still open with it, while the environment still exists.
    m_racine.reset();
    m_env.reset();
}

Consultation *TestConsultation::ouvrir()
{
    // The hub belongs to the root but deletes itself on closing, so m_hub becomes null by itself.
    m_hub = new Consultation(m_racine.get());
    afficherEcran(m_hub);
    return m_hub;
}

void TestConsultation::premiereOuverture()
{
    ouvrir();
    QVERIFY(m_hub->isVisible());
    QVERIFY(m_hub->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));

    // only density can be started
    for (int i = 0; i < 5; ++i)
        QCOMPARE(trouver<QPushButton>(BOUTONS[i])->isVisible(), i == 0);
    // A line is made of word, " - ", value and unit, so an empty word with value 0 gives " -
    // 0/cm²". Sensitivity has no value and shows a lone dash. These exact texts are what "empty"
    // means in the unlocking rows.
    const QStringList vides { " - 0/cm²", " - 0µm", "-", " - 0%", " - 0%" };
    for (int i = 0; i < 5; ++i)
        QCOMPARE(trouver<QLineEdit>(LIGNES[i])->text(), vides[i]);
    QCOMPARE(trouver<QLabel>("img_densite")->text(), QStringLiteral("ZOOM FAIBLE"));
    QCOMPARE(trouver<QLabel>("img_epaisseur")->text(), QStringLiteral("ZOOM FORT"));

    auto *analyse = trouver<QPushButton>("btn_analyse");
    QVERIFY(!analyse->isEnabled());
    QVERIFY(analyse->styleSheet().contains("btn_analyse_uncheck.png"));
}

// Taken together the rows describe the rule: density is open in every row, and each later button
// opens when the line before it no longer reads as empty. The lines come from the session, the
// analysis button from the images.
void TestConsultation::deverrouillage_data()
{
    QTest::addColumn<Mesures>("mesures");
    QTest::addColumn<int>("comparee");
    QTest::addColumn<QString>("images");   // one character per result image present
    QTest::addColumn<QString>("visibles"); // one per button, density first
    QTest::addColumn<QStringList>("lignes");

    const QStringList vides { " - 0/cm²", " - 0µm", "-", " - 0%", " - 0%" };
    // m grows from row to row, so the order of these statements matters. Side cases work on a copy
    // and leave the main sequence untouched.
    Mesures m = aucune();
    QTest::newRow("nothing done") << m << 0 << "-----" << "10000" << vides;

    m[0] = { "true", "MOYENNE", 124 };
    QTest::newRow("density done") << m << 0 << "d----" << "11000"
                                  << QStringList { "MOYENNE - 124/cm²", " - 0µm", "-", " - 0%", " - 0%" };
    // Same line and same buttons as the row before, although the image is missing: the next
    // measurement depends on the result line, not on the file.
    QTest::newRow("density done, image missing") << m << 0 << "-----" << "11000"
                                                 << QStringList { "MOYENNE - 124/cm²", " - 0µm", "-", " - 0%", " - 0%" };

    Mesures casse = aucune();
    casse[0] = { "True", "MOYENNE", 124 };
    QTest::newRow("flag compared case-sensitively") << casse << 0 << "-----" << "10000" << vides;

    Mesures nul = aucune();
    // Marked as done, yet the line still reads " - 0/cm²", the empty text, so thickness stays
    // closed. The flag alone does not unlock anything.
    nul[0] = { "true", "", 0 };
    QTest::newRow("density done, no word, value 0") << nul << 0 << "d----" << "10000" << vides;

    // The value is printed without padding: 57.5 keeps its decimal, while 124 gets none.
    m[1] = { "true", "NORMAUX", 57.5 };
    QTest::newRow("thickness done") << m << 0 << "de---" << "11100"
                                    << QStringList { "MOYENNE - 124/cm²", "NORMAUX - 57.5µm", "-", " - 0%", " - 0%" };

    Mesures sens = m;
    // The empty word replaces the dash, so the line becomes "" and differs from the empty text
    // "-". Sebum therefore opens, unlike the density case above.
    sens[2] = { "true", "", 0 };
    QTest::newRow("sensitivity done with an empty word") << sens << 0 << "des--" << "11110"
                                                         << QStringList { "MOYENNE - 124/cm²", "NORMAUX - 57.5µm", "", " - 0%", " - 0%" };

    m[2] = { "true", "ROUGEURS", 0 };
    Mesures sebumNul = m;
    // With an empty word and value 0 the sebum line is again " - 0%", so dandruff stays closed
    // even though the flag is set.
    sebumNul[3] = { "true", "", 0 };
    QTest::newRow("sebum line reads empty") << sebumNul << 0 << "des--" << "11110"
                                            << QStringList { "MOYENNE - 124/cm²", "NORMAUX - 57.5µm", "ROUGEURS", " - 0%", " - 0%" };

    m[3] = { "true", "SAIN", 12 };
    QTest::newRow("sebum done") << m << 0 << "dess-" << "11111"
                                << QStringList { "MOYENNE - 124/cm²", "NORMAUX - 57.5µm", "ROUGEURS", "SAIN - 12%", " - 0%" };

    Mesures comparee = m;
    // The flag is empty, but the comparison code 5 points at this measurement, which is enough for
    // its word and value to be shown.
    comparee[4] = { "", "PELLICULEUX", 40 };
    QTest::newRow("dandruff compared, not done") << comparee << 5 << "dess-" << "11111"
                                                 << QStringList { "MOYENNE - 124/cm²", "NORMAUX - 57.5µm", "ROUGEURS", "SAIN - 12%", "PELLICULEUX - 40%" };

    Mesures sebumCompare = aucune();
    // Only the sebum line is filled, through comparison code 4. Dandruff opens and the three
    // buttons between stay closed, giving "10001": each button looks at the line just before it,
    // not at the whole chain.
    sebumCompare[3] = { "", "GRAS", 80 };
    QTest::newRow("sebum compared before the others") << sebumCompare << 4 << "-----" << "10001"
                                                      << QStringList { " - 0/cm²", " - 0µm", "-", "GRAS - 80%", " - 0%" };

    // with all five images the rule never runs: everything stays open
    QTest::newRow("all images, no flags") << aucune() << 0 << "despp" << "11111" << vides;
    // All five flags are now set, but the sebum image is left out below, so the analysis button
    // must stay disabled.
    m[4] = { "true", "SAIN", 3 };
    QTest::newRow("everything done, one image missing") << m << 0 << "des-p" << "11111"
                                                        << QStringList { "MOYENNE - 124/cm²", "NORMAUX - 57.5µm", "ROUGEURS", "SAIN - 12%", "SAIN - 3%" };
    // The lambda works on a copy of m with density cleared. Thickness closes because the density
    // line is empty; the later buttons stay open because the lines before them are filled.
    QTest::newRow("everything but density done") << [&] { Mesures x = m; x[0] = Mesure(); return x; }()
                                                  << 0 << "-esp-" << "10111"
                                                  << QStringList { " - 0/cm²", "NORMAUX - 57.5µm", "ROUGEURS", "SAIN - 12%", "SAIN - 3%" };
}

void TestConsultation::deverrouillage()
{
    QFETCH(Mesures, mesures);
    QFETCH(int, comparee);
    QFETCH(QString, images);
    QFETCH(QString, visibles);
    QFETCH(QStringList, lignes);

    ecrireSession(mesures);
    setMesureComparee(comparee);
    for (int i = 0; i < 5; ++i) {
        // Any character other than '-' creates the image; the letters serve the reader only.
        if (images.at(i) != QLatin1Char('-'))
            ecrireImage(QStringLiteral("./Photo_Analyse/") + IMAGES[i], Qt::darkGreen);
    }
    ouvrir();

    for (int i = 0; i < 5; ++i) {
        QCOMPARE(trouver<QLineEdit>(LIGNES[i])->text(), lignes.at(i));
        QVERIFY2(trouver<QPushButton>(BOUTONS[i])->isVisible() == (visibles.at(i) == QLatin1Char('1')),
                 BOUTONS[i]);
    }
    // Analysis needs all five images and nothing else: it is enabled in the row that has no flags
    // and disabled in the one that has every flag but lacks an image.
    QCOMPARE(trouver<QPushButton>("btn_analyse")->isEnabled(), !images.contains(QLatin1Char('-')));
}

void TestConsultation::vignettes()
{
    // The image is written while the session says that nothing is done, so the thumbnail and the
    // title colour must follow from the file alone.
    ecrireImage(QStringLiteral("./Photo_Analyse/sebum.bmp"), Qt::red);
    ouvrir();

    auto *sebum = trouver<QLabel>("img_sebum");
    QVERIFY(sebum->text().isEmpty());
    // A flat fill keeps its colour when scaled, so one pixel is enough to recognise the picture.
    QCOMPARE(sebum->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::red));
    QVERIFY(trouver<QLabel>("titre_sebum")->styleSheet().contains("#97d09d"));

    // the others keep their zoom hint and grey title
    for (int i : { 0, 1, 2, 4 }) {
        QVERIFY(trouver<QLabel>(VIGNETTES[i])->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(trouver<QLabel>(TITRES[i])->styleSheet().contains("#B3B6BA"));
    }
}

void TestConsultation::seuilsLus()
{
    // 1 and 2 are neither the defaults nor in the file, so finding 80 and 100 proves that the hub
    // read them. Of the two lines in the file, the second is the one expected to count.
    setSeuil1(1);
    setSeuil2(2);
    ecrireFichier(QStringLiteral("seuil.ini"), "90;128\n80;100\n");
    ouvrir();
    QCOMPARE(getSeuil1(), 80);
    QCOMPARE(getSeuil2(), 100);
    m_hub->close();

    // a file without a usable line gives the defaults, never the thresholds
    // of the start (0), under which nearly every pixel would count
    setSeuil1(0);
    setSeuil2(0);
    // One number without a separator is not a usable line, so both thresholds take their defaults,
    // 90 and 128.
    ecrireFichier(QStringLiteral("seuil.ini"), "80\n");
    ouvrir();
    QCOMPARE(getSeuil1(), 90);
    QCOMPARE(getSeuil2(), 128);
    m_hub->close();

    // a refused value gives its own default
    ecrireFichier(QStringLiteral("seuil.ini"), "0;75\n");
    // The two fields are judged separately: 0 is refused and becomes 90, while 75 is kept and does
    // not fall back to 128.
    ouvrir();
    QCOMPARE(getSeuil1(), 90);
    QCOMPARE(getSeuil2(), 75);
    m_hub->close();

    QFile::remove(QStringLiteral("seuil.ini"));
    ouvrir();
    QCOMPARE(getSeuil1(), 90);
    QCOMPARE(getSeuil2(), 128);
    // Opening the hub without the file must also write the default line back to disk.
    QCOMPARE(lireFichier(QStringLiteral("seuil.ini")), QByteArray("90;128\n"));
}

void TestConsultation::boutonsMesure_data()
{
    QTest::addColumn<int>("code");
    // Whether a wait screen is expected; density opens the photo screen without one.
    QTest::addColumn<bool>("attente");
    QTest::newRow("density") << 1 << false;
    QTest::newRow("thickness") << 2 << true;
    QTest::newRow("sensitivity") << 3 << true;
    QTest::newRow("sebum") << 4 << true;
    QTest::newRow("dandruff") << 5 << true;
}

void TestConsultation::boutonsMesure()
{
    QFETCH(int, code);
    QFETCH(bool, attente);

    // every image present, so that every button can be pressed
    for (const char *image : IMAGES)
        ecrireImage(QStringLiteral("./Photo_Analyse/") + image, Qt::gray);
    // 0 is no measurement's code, so the value read after the click must come from the button.
    setMesureEnCours(0);
    ouvrir();
    auto *bouton = trouver<QPushButton>(BOUTONS[code - 1]);
    QTest::mouseClick(bouton, Qt::LeftButton);

    QCOMPARE(getMesureEnCours(), code);
    QVERIFY(!bouton->isEnabled());
    // The photo screen is looked for directly under the root. As a child of the hub it would be
    // deleted when the hub closes.
    const QList<ecranPDV *> photos = m_racine->findChildren<ecranPDV *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(photos.size(), 1);
    QVERIFY(photos.first()->isModal());
    QVERIFY(photos.first()->isVisible());

    // The wait screen is a child of the hub, so it goes when the hub is deleted; the QPointer lets
    // the end of the test see that.
    QPointer<ProgressWidget> ecranAttente = m_hub->findChild<ProgressWidget *>();
    QCOMPARE(!ecranAttente.isNull(), attente);
    if (attente) {
        QVERIFY(ecranAttente->isVisible());
        // The label's object name is not relied on: one label with this sentence, anywhere in the
        // wait screen, is enough.
        bool phrase = false;
        for (QLabel *l : ecranAttente->findChildren<QLabel *>())
            phrase = phrase || l->text() == QStringLiteral("Veuillez patienter, lancement de la prise de vue");
        QVERIFY(phrase);
    }

    // the photo screen replaces the hub, and the wait screen goes with it
    QTRY_VERIFY(m_hub.isNull());
    QVERIFY(ecranAttente.isNull());
    QVERIFY(photos.first()->isVisible());
}

void TestConsultation::epaisseurEffacePhotos()
{
    // Density has to be done, as the line "FAIBLE - 41/cm²" is what makes the thickness button
    // visible and so clickable.
    ecrireSession([] { Mesures m = aucune(); m[0] = { "true", "FAIBLE", 41 }; return m; }());
    const QStringList anciennes { "./Photo_Analyse/Epaisseur_1/photo1.bmp",
                                  "./Photo_Analyse/Epaisseur_2/photo2.bmp",
                                  "./Photo_Analyse/Epaisseur_3/photo3.bmp",
                                  "./Photo_Analyse/photo1.bmp", "./Photo_Analyse/photo2.bmp",
                                  "./Photo_Analyse/photo3.bmp" };
    for (const QString &chemin : anciennes)
        ecrireImage(chemin, Qt::blue);
    // A control file: starting thickness must delete the old photos and leave the density result
    // alone.
    ecrireImage(QStringLiteral("./Photo_Analyse/densite.bmp"), Qt::blue);
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>("btn_epaisseur"), Qt::LeftButton);
    for (const QString &chemin : anciennes)
        QVERIFY2(!QFile::exists(chemin), qPrintable(chemin));
    QVERIFY(QFile::exists(QStringLiteral("./Photo_Analyse/densite.bmp")));
}

void TestConsultation::analyse()
{
    // All five images are needed for the button to be enabled; no session flag is set here.
    for (const char *image : IMAGES)
        ecrireImage(QStringLiteral("./Photo_Analyse/") + image, Qt::gray);
    ouvrir();
    auto *bouton = trouver<QPushButton>("btn_analyse");
    QVERIFY(bouton->isEnabled());
    QVERIFY(bouton->styleSheet().contains("btn_analyse_check.png"));
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(m_racine->findChildren<Resultat *>().size(), 1);
    QTRY_VERIFY(m_hub.isNull());
}

void TestConsultation::retour_data()
{
    QTest::addColumn<QString>("parcours");
    QTest::addColumn<bool>("questionnaire");
    QTest::newRow("questionnaire just saved") << "questionRempli" << true;
    QTest::newRow("from the client home page") << "consultation" << false;
    QTest::newRow("empty") << "" << false;
    // The origin must match "questionRempli" exactly; any other text, including one that differs
    // by a single capital, leads to the home page.
    QTest::newRow("case differs") << "questionrempli" << false;
}

void TestConsultation::retour()
{
    QFETCH(QString, parcours);
    QFETCH(bool, questionnaire);
    // The database is opened before the click, which creates a Question or a HomePage. The other
    // tests of this class do without it.
    QVERIFY(EnvironnementTest::ouvrirBase());
    setParcours(parcours);
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>("retour"), Qt::LeftButton);
    // The two counts are checked together so that opening both screens, or neither, fails.
    QCOMPARE(m_racine->findChildren<Question *>().size(), questionnaire ? 1 : 0);
    QCOMPARE(m_racine->findChildren<HomePage *>().size(), questionnaire ? 0 : 1);
    QTRY_VERIFY(m_hub.isNull());
}

void TestConsultation::anglais()
{
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    // The word is stored in English because the hub shows it as the session holds it, while titles
    // and hints come from the translator.
    ecrireSession([] { Mesures m = aucune(); m[0] = { "true", "AVERAGE", 124 }; return m; }());
    ecrireImage(QStringLiteral("./Photo_Analyse/densite.bmp"), Qt::gray);
    ouvrir();
    QCoreApplication::removeTranslator(&anglais);

    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("titre")->text(), QStringLiteral("CONSULTATION"));
    QCOMPARE(trouver<QLabel>("titre_densite")->text(), QStringLiteral("DENSITY"));
    QCOMPARE(trouver<QLabel>("titre_epaisseur")->text(), QStringLiteral("THICKNESS"));
    QCOMPARE(trouver<QLabel>("titre_sensibilite")->text(), QStringLiteral("SCALP SENSITIVITY"));
    QCOMPARE(trouver<QLabel>("titre_sebum")->text(), QStringLiteral("SEBUM"));
    QCOMPARE(trouver<QLabel>("titre_pellicules")->text(), QStringLiteral("DANDRUFFS"));
    QCOMPARE(trouver<QLabel>("img_epaisseur")->text(), QStringLiteral("HIGH ZOOM"));
    QCOMPARE(trouver<QLabel>("img_sebum")->text(), QStringLiteral("LOW ZOOM"));
    QCOMPARE(trouver<QPushButton>("btn_analyse")->text(), QStringLiteral("ANALYSIS"));
    // the empty-result texts are the same, so the unlock works alike
    QCOMPARE(trouver<QLineEdit>("res_densite")->text(), QStringLiteral("AVERAGE - 124/cm²"));
    QCOMPARE(trouver<QLineEdit>("res_epaisseur")->text(), QStringLiteral(" - 0µm"));
    QVERIFY(trouver<QPushButton>("btn_epaisseur")->isVisible());
    QVERIFY(!trouver<QPushButton>("btn_sensibilte")->isVisible());

    // the wait screen speaks English too
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    // The wait screen is built during the click, so the translator has to be installed again
    // around it.
    QTest::mouseClick(trouver<QPushButton>("btn_epaisseur"), Qt::LeftButton);
    QCoreApplication::removeTranslator(&anglais);
    // The hub's deletion waits for the event loop, so it and its wait screen can still be read
    // right after the click.
    auto *attente = m_hub->findChild<ProgressWidget *>();
    QVERIFY(attente);
    bool phrase = false;
    for (QLabel *l : attente->findChildren<QLabel *>())
        phrase = phrase || l->text() == QStringLiteral("Please wait, start shooting");
    QVERIFY(phrase);
}

QTEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
