// The sebum and dandruff screens as the advisor meets them, after the photo
// screen stored the analysis result: what they show, what VALIDER and
// COMPARATIF record, what the back arrow removes, and a failed analysis.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "consultation/pellicules.h"
#include "ui/popup.h"
#include "consultation/sebometrie.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// What a test needs to know of either screen.
struct Ecran
{
    // Chooses the class ouvrir() creates, sebometrie or Pellicules. The other differences between
    // the two screens go through the fields below.
    bool sebum;
    const char *suffixe; // object names: img_<s>, bar_<s>, <s>_0 to <s>_2
    // Image the analysis leaves behind. The tests write it beforehand or leave it out on purpose;
    // VALIDER keeps it and the back arrow deletes it.
    QString sortie;
    // Written by VALIDER. It must still be absent after COMPARATIF, after the back arrow and after
    // a failed analysis.
    QString resultat;
    // What getMesureComparee() must return once COMPARATIF is pressed. init() puts 0 there, so a 4
    // or a 5 can only come from that press.
    int code;
    // Session setters and getters held as plain function pointers, so one test body drives both
    // screens. Pointer types must match exactly: a session function whose signature changes has to
    // change here too.
    void (*ecrireValeur)(double);
    double (*valeur)();
    QString (*faite)();
    QString (*libelle)();
    QString (*niveau)();
    int (*note)();
    void (*ecrireLibelle)(QString);
    void (*ecrireNiveau)(QString);
    void (*ecrireNote)(int);
    void (*ecrireFaite)(QString);
};

// Filled by position. libelle and niveau have the same type, and so have their setters, so two
// swapped entries would still compile and only show up as failing checks.
const Ecran SEBUM { true, "sebum", "./Photo_Analyse/sebumtmp.bmp", "./Photo_Analyse/sebum.bmp", 4,
                    setValeurSebum, getValeurSebum, getSebumFait, getLibelleSebum, getNiveauSebum,
                    getNoteSebum, setLibelleSebum, setNiveauSebum, setNoteSebum, setSebumFait };
// The image files say pellicule without a final s while the widget names end in pellicules, so the
// paths cannot be built from suffixe.
const Ecran PELLICULES { false, "pellicules", "./Photo_Analyse/pelliculetmp.bmp",
                         "./Photo_Analyse/pellicule.bmp", 5, setValeurPellicules,
                         getValeurPellicules, getPelliculesFait, getLibellePellicules,
                         getNiveauPellicules, getNotePellicules, setLibellePellicules,
                         setNiveauPellicules, setNotePellicules, setPelliculesFait };

QImage sortieDeTest()
{
    // QImage's == compares the format as well as the pixels, hence the conversions to this same
    // RGB32 wherever an image is read back from disk.
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(230, 105, 92));
    // One odd pixel off the centre: a plain fill of the same colour, or a mirrored copy, would not
    // compare equal to this image.
    image.setPixelColor(3, 4, Qt::white);
    return image;
}

} // namespace

// Lets addColumn and QFETCH carry the pointer. The macro specialises a Qt template, so it has to
// stay outside the anonymous namespace. The rows point at SEBUM and PELLICULES, which outlive
// them.
Q_DECLARE_METATYPE(const Ecran *)

class TestSebumPellicules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void valeurs_data();
    void valeurs();
    void comparatif_data() { deuxEcrans(); }
    void comparatif();
    void retour_data() { deuxEcrans(); }
    void retour();
    void sortieManquante_data() { deuxEcrans(); }
    void sortieManquante();
    void analyseEchouee_data();
    void analyseEchouee();
    void boutonsPleins_data() { deuxEcrans(); }
    void boutonsPleins();
    void anglais_data();
    void anglais();

private:
    void deuxEcrans();
    QWidget *ouvrir(const Ecran &e);
    // Looks below m_ecran, the screen opened last, at any depth. The class counts as much as the
    // name: a widget with the right name but another type gives null.
    template <class T>
    T *trouver(const QString &nom) { return m_ecran->findChild<T *>(nom); }
    // The click is delivered before mouseClick() returns, so whatever the button's slot does
    // directly can be checked on the next line.
    void appuyer(const char *bouton) { QTest::mouseClick(trouver<QPushButton>(bouton), Qt::LeftButton); }
    // Grades start at 1 and label names at 0: grade 1 of sebum is sebum_0 and grade 3 is sebum_2.
    QLabel *niveauLabel(const Ecran &e, int note)
    {
        return trouver<QLabel>(QStringLiteral("%1_%2").arg(e.suffixe).arg(note - 1));
    }
    // The level label in green: grade 1 to 3, 0 none.
    int surligne(const Ecran &e);
    // Session values that no screen should write, to see them unchanged.
    void valeursAnterieures(const Ecran &e);
    // The done flag is a parameter because opening a screen clears it while the other values stay
    // as valeursAnterieures() wrote them.
    void verifierInchangees(const Ecran &e, const QString &faite);

    std::unique_ptr<EnvironnementTest> m_env;
    // Parent of the screens under test, and the widget below which the tests look for the hub a
    // screen opens.
    std::unique_ptr<QWidget> m_racine;
    // Turns null by itself when the screen is deleted, which is how a test sees that the screen
    // has gone. It owns nothing; m_racine does.
    QPointer<QWidget> m_ecran;
};

void TestSebumPellicules::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    m_racine = std::make_unique<QWidget>();
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
    // Starts at 1 so that the 0 left by VALIDER or COMPARATIF can be told from a value nobody
    // touched. verifierInchangees() expects this 1 again.
    setRecoProduitValide(1);
    setMesureComparee(0);
}

void TestSebumPellicules::cleanup()
{
    // Reverse order of init(): the widgets go first, then the environment they were opened in.
    m_racine.reset();
    m_env.reset();
}

void TestSebumPellicules::deuxEcrans()
{
    QTest::addColumn<const Ecran *>("ecran");
    QTest::newRow("sebum") << &SEBUM;
    QTest::newRow("dandruff") << &PELLICULES;
}

QWidget *TestSebumPellicules::ouvrir(const Ecran &e)
{
    // Each call moves m_ecran to the new screen, so trouver() and appuyer() act on the latest one.
    // anglais() relies on this to open two screens in one test.
    if (e.sebum)
        m_ecran = new sebometrie(m_racine.get());
    else
        m_ecran = new Pellicules(m_racine.get());
    afficherEcran(m_ecran);
    return m_ecran;
}

int TestSebumPellicules::surligne(const Ecran &e)
{
    int note = 0;
    for (int n = 1; n <= 3; ++n) {
        // One green label gives its grade. With labels 1 and 2 both green, note goes 1 then -1,
        // and a third keeps it at -1, a result no test expects.
        if (niveauLabel(e, n)->styleSheet().contains(QStringLiteral("#98d09e")))
            note = note ? -1 : n;
    }
    return note;
}

void TestSebumPellicules::valeursAnterieures(const Ecran &e)
{
    e.ecrireFaite(QStringLiteral("true"));
    // EARLIER is the label of no grade, so a rewrite by the screen shows even when the new grade
    // would also be 2, as it would be for the 45 used in retour().
    e.ecrireLibelle(QStringLiteral("EARLIER"));
    e.ecrireNiveau(QStringLiteral("earlier"));
    e.ecrireNote(2);
}

void TestSebumPellicules::verifierInchangees(const Ecran &e, const QString &faite)
{
    QCOMPARE(e.faite(), faite);
    QCOMPARE(e.libelle(), QStringLiteral("EARLIER"));
    QCOMPARE(e.niveau(), QStringLiteral("earlier"));
    QCOMPARE(e.note(), 2);
    QCOMPARE(getRecoProduitValide(), 1);
}

void TestSebumPellicules::valeurs_data()
{
    QTest::addColumn<const Ecran *>("ecran");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QString>("niveau");

    // The values sit on both sides of each limit: grade 3 up to 20, 2 from 21 to 70, 1 from 71. A
    // higher percentage means a lower grade. The first pair names its type and the bare braces
    // after it follow.
    for (const auto &[v, note] : { std::pair { 0, 3 }, { 20, 3 }, { 21, 2 }, { 70, 2 }, { 71, 1 }, { 100, 1 } }) {
        // The empty entry 0 lets the grade, 1 to 3, serve directly as the index.
        const char *libelles[] = { "", "GRAS", "TENDANCE GRASSE", "SAIN" };
        const char *niveaux[] = { "", "gras", "tendance grasse", "sain" };
        QTest::addRow("sebum %d", v) << &SEBUM << double(v) << note << libelles[note] << niveaux[note];
    }
    // Dandruff has limits of its own, 33/34 and 50/51, so 60 is grade 1 here while it is grade 2
    // for sebum.
    for (const auto &[v, note] : { std::pair { 0, 3 }, { 33, 3 }, { 34, 2 }, { 50, 2 }, { 51, 1 }, { 100, 1 } }) {
        // The label shown to the advisor has capitals and accents, the stored level has neither:
        // TRÈS PELLICULEUX goes with tres pelliculeux.
        const char *libelles[] = { "", "TRÈS PELLICULEUX", "PELLICULEUX", "SAIN" };
        const char *niveaux[] = { "", "tres pelliculeux", "pelliculeux", "sain" };
        QTest::addRow("dandruff %d", v) << &PELLICULES << double(v) << note
                                        << QString::fromUtf8(libelles[note]) << niveaux[note];
    }
}

void TestSebumPellicules::valeurs()
{
    QFETCH(const Ecran *, ecran);
    QFETCH(double, valeur);
    QFETCH(int, note);
    QFETCH(QString, libelle);
    QFETCH(QString, niveau);
    const Ecran &e = *ecran;

    QVERIFY(sortieDeTest().save(e.sortie, "BMP"));
    e.ecrireValeur(valeur);
    // Left over from an earlier visit on purpose: opening the screen has to clear it, and VALIDER
    // then sets it again.
    e.ecrireFaite(QStringLiteral("true"));
    ouvrir(e);

    QVERIFY(m_ecran->isVisible());
    QCOMPARE(e.faite(), QString());
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    QCOMPARE(trouver<QProgressBar>(QStringLiteral("bar_") + e.suffixe)->value(), int(valeur));
    // QString::number() writes a whole double without decimals, so 20.0 is expected as 20%.
    QCOMPARE(trouver<QLabel>("pourcentage")->text(), QString::number(valeur) + '%');
    QCOMPARE(surligne(e), note);
    QVERIFY(m_ecran->findChildren<PopUp *>().isEmpty());
    // The failure message may come later than the opening, as analyseEchouee() shows by waiting
    // for it, so its absence is checked a second time here.
    viderSuppressionsDifferees();
    QVERIFY(m_ecran->findChildren<PopUp *>().isEmpty());

    appuyer("valider");
    QCOMPARE(e.faite(), QStringLiteral("true"));
    QCOMPARE(e.valeur(), valeur);
    QCOMPARE(e.note(), note);
    QCOMPARE(e.libelle(), libelle);
    QCOMPARE(e.niveau(), niveau);
    QCOMPARE(getRecoProduitValide(), 0);
    // BMP loses nothing, so the stored result can be compared pixel for pixel with the analysis
    // output.
    QCOMPARE(QImage(e.resultat).convertToFormat(QImage::Format_RGB32), sortieDeTest());
    // VALIDER keeps the analysis output image
    QVERIFY(QFile::exists(e.sortie));
    // The hub is already there when the click returns, whereas the screen is deleted a little
    // later. The first is therefore checked at once and the second waited for.
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
}

void TestSebumPellicules::comparatif()
{
    QFETCH(const Ecran *, ecran);
    const Ecran &e = *ecran;
    QVERIFY(sortieDeTest().save(e.sortie, "BMP"));
    // 45 is grade 2 on both screens, between 21 and 70 for sebum and between 34 and 50 for
    // dandruff, so one value serves both rows.
    e.ecrireValeur(45);
    ouvrir(e);
    appuyer("comparatif");

    // graded and recorded, but not done and without result image
    QCOMPARE(e.faite(), QString());
    QCOMPARE(e.valeur(), 45.0);
    QCOMPARE(e.note(), 2);
    QCOMPARE(getMesureComparee(), e.code);
    QCOMPARE(getRecoProduitValide(), 0);
    QVERIFY(!QFile::exists(e.resultat));
    QVERIFY(QFile::exists(e.sortie));
    // The comparison is a child of the screen and not of m_racine, so the screen has to stay alive
    // below it.
    auto *comparaison = m_ecran->findChild<Comparatif *>();
    QVERIFY(comparaison);
    QVERIFY(comparaison->isModal());
    // the comparison has no hand-over signal: the one pending is the screen's own
    QVERIFY(attendreOkToclose(qobject_cast<mafenetre *>(m_ecran.data())));
    // Unlike VALIDER and the back arrow, COMPARATIF neither closes the screen nor opens a hub.
    QVERIFY(!m_ecran.isNull());
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

void TestSebumPellicules::retour()
{
    QFETCH(const Ecran *, ecran);
    const Ecran &e = *ecran;
    QVERIFY(sortieDeTest().save(e.sortie, "BMP"));
    e.ecrireValeur(45);
    // Written before the opening, so that anything the screen resets while it is built is caught
    // as well as what the back arrow does.
    valeursAnterieures(e);
    ouvrir(e);
    appuyer("retour");

    verifierInchangees(e, QString());
    // The back arrow deletes the output image but leaves the analysis value in the session.
    QCOMPARE(e.valeur(), 45.0);
    QVERIFY(!QFile::exists(e.sortie));
    QVERIFY(!QFile::exists(e.resultat));
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
}

void TestSebumPellicules::sortieManquante()
{
    QFETCH(const Ecran *, ecran);
    const Ecran &e = *ecran;
    // No output image is written, only a valid value. VALIDER must then store the placeholder
    // picture, recognised below by its size, and still mark the measurement as done.
    e.ecrireValeur(10);
    ouvrir(e);
    appuyer("valider");
    QCOMPARE(QImage(e.resultat).size(), QImage(QStringLiteral(":/images/img_resultat.jpg")).size());
    QCOMPARE(e.faite(), QStringLiteral("true"));
}

void TestSebumPellicules::analyseEchouee_data()
{
    QTest::addColumn<const Ecran *>("ecran");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<bool>("sortie"); // whether the library left an output image

    // Values around the valid 0 to 100. An int conversion would turn -0.5 into a valid 0, and NaN
    // compares false with any number, so a check written as below 0 or above 100 would let it
    // through.
    for (const Ecran *e : { &SEBUM, &PELLICULES }) {
        QTest::addRow("%s -1", e->suffixe) << e << -1.0 << false;
        QTest::addRow("%s 101", e->suffixe) << e << 101.0 << true;
        QTest::addRow("%s 150", e->suffixe) << e << 150.0 << true;
        QTest::addRow("%s -0.5", e->suffixe) << e << -0.5 << true;
        QTest::addRow("%s NaN", e->suffixe) << e << std::numeric_limits<double>::quiet_NaN() << false;
    }
}

void TestSebumPellicules::analyseEchouee()
{
    QFETCH(const Ecran *, ecran);
    QFETCH(double, valeur);
    QFETCH(bool, sortie);
    const Ecran &e = *ecran;
    if (sortie)
        QVERIFY(sortieDeTest().save(e.sortie, "BMP"));
    e.ecrireValeur(valeur);
    valeursAnterieures(e);
    ouvrir(e);

    // no level, no percentage, nothing that can be recorded
    QCOMPARE(surligne(e), 0);
    QCOMPARE(trouver<QLabel>("pourcentage")->text(), QStringLiteral("-"));
    QVERIFY(!trouver<QPushButton>("valider")->isEnabled());
    QVERIFY(!trouver<QPushButton>("comparatif")->isEnabled());

    // the user is told once the screen is up
    QTRY_COMPARE(m_ecran->findChildren<PopUp *>().size(), 1);
    PopUp *message = m_ecran->findChild<PopUp *>();
    QVERIFY(message->isVisible());
    QVERIFY(message->isModal());
    QVERIFY(message->findChild<QTextEdit *>()->toPlainText().contains(QStringLiteral("analyse de la photo a échoué")));
    // Both buttons are clicked although they are disabled. The checks after the message closes
    // show that nothing was recorded and no comparison opened.
    QTest::mouseClick(trouver<QPushButton>("valider"), Qt::LeftButton);
    QTest::mouseClick(trouver<QPushButton>("comparatif"), Qt::LeftButton);
    message->close();

    verifierInchangees(e, QString());
    QVERIFY(!QFile::exists(e.resultat));
    QVERIFY(!m_ecran->findChild<Comparatif *>());
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());

    // back to the hub, from which the photo can be taken again
    appuyer("retour");
    // In the -1 and NaN rows there was no output image to begin with, so the back arrow must also
    // cope with its absence.
    QVERIFY(!QFile::exists(e.sortie));
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
    // Repeated once the screen is gone, because closing must not write to the session either. e
    // refers to a constant, not to the deleted screen.
    verifierInchangees(e, QString());
}

void TestSebumPellicules::anglais_data()
{
    QTest::addColumn<const Ecran *>("ecran");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QStringList>("niveaux"); // labels of grades 1 to 3
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QString>("niveau");

    // In label order, grade 1 first, which puts HEALTHY last.
    const QStringList sebum { "OILY", "SLIGHTLY OILY", "HEALTHY" };
    const QStringList pellicules { "VERY FLAKEY", "FLAKEY", "HEALTHY" };
    // The label is stored in the language of the screen, while the level stays the same French
    // code in both languages.
    QTest::newRow("sebum healthy") << &SEBUM << 5.0 << "SEBUM" << sebum << "HEALTHY" << "sain";
    QTest::newRow("sebum slightly oily") << &SEBUM << 40.0 << "SEBUM" << sebum << "SLIGHTLY OILY" << "tendance grasse";
    QTest::newRow("sebum oily") << &SEBUM << 90.0 << "SEBUM" << sebum << "OILY" << "gras";
    QTest::newRow("dandruff flakey") << &PELLICULES << 40.0 << "DANDRUFFS" << pellicules << "FLAKEY" << "pelliculeux";
    QTest::newRow("dandruff very flakey") << &PELLICULES << 60.0 << "DANDRUFFS" << pellicules << "VERY FLAKEY" << "tres pelliculeux";
}

void TestSebumPellicules::anglais()
{
    QFETCH(const Ecran *, ecran);
    QFETCH(double, valeur);
    QFETCH(QString, titre);
    QFETCH(QStringList, niveaux);
    QFETCH(QString, libelle);
    QFETCH(QString, niveau);
    const Ecran &e = *ecran;

    // Lives on the stack: a check that fails and returns early destroys it, which also uninstalls
    // it, so the next test does not start in English.
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    // Has to come before the screen is created, since a text is translated when tr() is called and
    // not when it is displayed.
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    e.ecrireValeur(valeur);
    ouvrir(e);
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("titre")->text(), titre);
    for (int note = 1; note <= 3; ++note)
        QCOMPARE(niveauLabel(e, note)->text(), niveaux.at(note - 1));
    QCOMPARE(trouver<QPushButton>("valider")->text(), QStringLiteral("VALIDATE"));
    QCOMPARE(trouver<QPushButton>("comparatif")->text(), QStringLiteral("COMPARATIVE"));
    appuyer("valider");
    QCOMPARE(e.libelle(), libelle);
    QCOMPARE(e.niveau(), niveau);

    // the failure message is English too
    e.ecrireValeur(-1);
    ouvrir(e);
    QTRY_VERIFY(m_ecran->findChild<PopUp *>());
    // Removed before the message is read, so the English text can only have been chosen when the
    // message was made.
    QCoreApplication::removeTranslator(&anglais);
    QVERIFY(m_ecran->findChild<PopUp *>()->findChild<QTextEdit *>()->toPlainText().contains(
        QStringLiteral("analysis failed")));
}

void TestSebumPellicules::boutonsPleins()
{
    QFETCH(const Ecran *, ecran);
    // A valid value on both screens, which leaves the two buttons enabled; after a failed analysis
    // they would be disabled.
    ecran->ecrireValeur(40);
    ouvrir(*ecran);
    m_ecran->show();
    // COMPARATIF and VALIDER are plates of their own colour, as on the other
    // measurement screens, whatever the background under them
    // (the screen painted whole, as it shows, not the button alone)
    const QImage vue = m_ecran->grab().toImage();
    for (const char *nom : { "comparatif", "valider" }) {
        // geometry() is relative to the button's parent, so these points match the grabbed picture
        // as long as the buttons are direct children of the screen.
        const QRect zone = trouver<QPushButton>(QLatin1String(nom))->geometry();
        // Two opposite corners, 4 pixels in: clear of the button's edge and of the text in its
        // middle.
        QCOMPARE(vue.pixelColor(zone.topLeft() + QPoint(4, 4)), QColor(0x7E, 0x9E, 0xD2));
        QCOMPARE(vue.pixelColor(zone.bottomRight() - QPoint(4, 4)), QColor(0x7E, 0x9E, 0xD2));
    }
}

QTEST_MAIN(TestSebumPellicules)
#include "tst_sebumpellicules.moc"
