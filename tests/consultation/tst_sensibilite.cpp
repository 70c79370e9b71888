// The sensitivity screen as the advisor meets it: switch redness and
// irritation on and off, then record, compare or go back.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "ui/popup.h"
#include "consultation/sensibilite.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The still the screen shows. VALIDER and COMPARATIF copy it to RESULTAT, and init() writes it
// anew for each test.
const QString PHOTO = QStringLiteral("./Photo_Analyse/photo1.bmp");
const QString RESULTAT = QStringLiteral("./Photo_Analyse/sensibilite.bmp");
// Found in the style sheet of a toggle's label while the toggle is on, and absent while it is off.
const QString GRIS_ACTIF = QStringLiteral("#a2a5aa");

QImage photoDeTest()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(200, 90, 90));
    return image;
}

} // namespace

class TestSensibilite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void ouverture();
    void choix_data();
    void choix();
    void comparatif();
    void retourNeChangeRien();
    void photoManquante();
    void imageNonEcrite();
    void anglais();

private:
    Sensibilite *ouvrir();
    template <class T>
    T *trouver(const char *nom) { return m_ecran->findChild<T *>(QLatin1String(nom)); }
    // With fois at 0 nothing is clicked, which is how the rows of choix() leave a toggle
    // untouched.
    void appuyer(const char *bouton, int fois = 1)
    {
        for (int i = 0; i < fois; ++i)
            QTest::mouseClick(trouver<QPushButton>(bouton), Qt::LeftButton);
    }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    // Becomes null when the screen is deleted. m_racine owns the screen, so nothing here may
    // delete it.
    QPointer<Sensibilite> m_ecran;
};

void TestSensibilite::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    initialiserDossiers();
    QVERIFY(photoDeTest().save(PHOTO, "BMP"));
    m_racine = std::make_unique<QWidget>();
    setPrenom(QStringLiteral("Alice"));
    setNom(QStringLiteral("Martin"));
    // State of a finished earlier visit with both toggles on. Opening must clear this flag and the
    // two toggles, while the label, level and grade below must survive until something new is
    // recorded.
    setSensibiliteFaite(QStringLiteral("true"));
    setRougeurCochee(QStringLiteral("true"));
    setIrritationCochee(QStringLiteral("true"));
    setLibelleSensibilite(QStringLiteral("ROUGEURS & IRRITATIONS"));
    setNiveauSensibilite(QStringLiteral("tres sensible"));
    setNoteSensibilite(1);
    // Neither this 1 nor the 0 below is what a recording leaves: COMPARATIF must turn them into 0
    // and 3, and VALIDER must turn this one into 0.
    setRecoProduitValide(1);
    setMesureComparee(0);
}

void TestSensibilite::cleanup()
{
    // The screens go before the environment they were opened in.
    m_racine.reset();
    m_env.reset();
}

Sensibilite *TestSensibilite::ouvrir()
{
    m_ecran = new Sensibilite(m_racine.get());
    afficherEcran(m_ecran);
    return m_ecran;
}

void TestSensibilite::ouverture()
{
    ouvrir();
    QVERIFY(m_ecran->isVisible());
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    // both toggles off and the measurement not done, whatever an earlier visit chose
    QCOMPARE(getRougeurCochee(), QString());
    QCOMPARE(getIrritationCochee(), QString());
    QCOMPARE(getSensibiliteFaite(), QString());
    // Equality of images covers their size too, so the 320 by 240 photo must be set on the label
    // unscaled.
    QCOMPARE(trouver<QLabel>("img_sensibilite")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32),
             photoDeTest());
}

void TestSensibilite::choix_data()
{
    QTest::addColumn<int>("rougeur");
    QTest::addColumn<int>("irritation");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<int>("note");

    // The grade falls as more is switched on: 3 for none, 2 for either one, 1 for both. Only
    // whether the number of presses is odd counts, so two presses on redness and one on irritation
    // leave irritation alone.
    QTest::newRow("nothing pressed") << 0 << 0 << "PAS DE ROUGEURS / IRRITATIONS" << "sain" << 3;
    QTest::newRow("redness") << 1 << 0 << "ROUGEURS" << "sensible" << 2;
    QTest::newRow("irritation") << 0 << 1 << "IRRITATIONS" << "sensible" << 2;
    QTest::newRow("both") << 1 << 1 << "ROUGEURS & IRRITATIONS" << "tres sensible" << 1;
    QTest::newRow("redness twice, irritation once") << 2 << 1 << "IRRITATIONS" << "sensible" << 2;
    QTest::newRow("both twice") << 2 << 2 << "PAS DE ROUGEURS / IRRITATIONS" << "sain" << 3;
    QTest::newRow("redness three times") << 3 << 0 << "ROUGEURS" << "sensible" << 2;
}

void TestSensibilite::choix()
{
    QFETCH(int, rougeur);
    QFETCH(int, irritation);
    QFETCH(QString, libelle);
    QFETCH(QString, niveau);
    QFETCH(int, note);

    ouvrir();
    appuyer("btn_rougeur", rougeur);
    appuyer("btn_irritation", irritation);

    // An untouched toggle stays empty, while one switched back off reads false: 0 presses give an
    // empty string, 1 gives true, 2 false and 3 true. Empty and false both count as off when the
    // result is graded.
    const auto etat = [](int fois) { return fois ? QString::fromLatin1(fois % 2 ? "true" : "false") : QString(); };
    QCOMPARE(getRougeurCochee(), etat(rougeur));
    QCOMPARE(getIrritationCochee(), etat(irritation));
    QCOMPARE(trouver<QLabel>("txt_rougeurs")->styleSheet().contains(GRIS_ACTIF), rougeur % 2 == 1);
    QCOMPARE(trouver<QLabel>("txt_irritations")->styleSheet().contains(GRIS_ACTIF), irritation % 2 == 1);

    appuyer("valider");
    QCOMPARE(getSensibiliteFaite(), QStringLiteral("true"));
    QCOMPARE(getLibelleSensibilite(), libelle);
    QCOMPARE(getNiveauSensibilite(), niveau);
    QCOMPARE(getNoteSensibilite(), note);
    QCOMPARE(getRecoProduitValide(), 0);
    // The result is the unchanged photo, whatever the toggles say.
    QCOMPARE(QImage(RESULTAT).convertToFormat(QImage::Format_RGB32), photoDeTest());

    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    // The hub opens at once under m_racine; the screen itself is deleted later, hence the wait.
    QTRY_VERIFY(m_ecran.isNull());
}

void TestSensibilite::comparatif()
{
    ouvrir();
    appuyer("btn_rougeur");
    appuyer("comparatif");

    // recorded exactly as VALIDER would, before the comparison opens
    QCOMPARE(getSensibiliteFaite(), QStringLiteral("true"));
    QCOMPARE(getLibelleSensibilite(), QStringLiteral("ROUGEURS"));
    QCOMPARE(getNoteSensibilite(), 2);
    // The code of this measurement. The comparison needs it in the session to know what it
    // compares.
    QCOMPARE(getMesureComparee(), 3);
    QCOMPARE(getRecoProduitValide(), 0);
    // On this screen COMPARATIF also sets the done flag and writes the result image; the sebum and
    // dandruff screens leave both for later.
    QVERIFY(QFile::exists(RESULTAT));
    auto *comparaison = m_ecran->findChild<Comparatif *>();
    QVERIFY(comparaison);
    QVERIFY(comparaison->isModal());
    // the comparison has no hand-over signal: the one pending is the screen's own
    QVERIFY(attendreOkToclose(m_ecran));
    QVERIFY(!m_ecran.isNull());
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

void TestSensibilite::retourNeChangeRien()
{
    ouvrir();
    // A choice is pending when the back arrow is touched. Irritation alone would be recorded as
    // IRRITATIONS with grade 2, so the values of init() found below prove that it was dropped.
    appuyer("btn_irritation");
    appuyer("retour");

    QCOMPARE(getSensibiliteFaite(), QString());
    QCOMPARE(getLibelleSensibilite(), QStringLiteral("ROUGEURS & IRRITATIONS"));
    QCOMPARE(getNiveauSensibilite(), QStringLiteral("tres sensible"));
    QCOMPARE(getNoteSensibilite(), 1);
    QCOMPARE(getRecoProduitValide(), 1);
    QVERIFY(!QFile::exists(RESULTAT));
    QCOMPARE(m_racine->findChildren<Consultation *>().size(), 1);
    QTRY_VERIFY(m_ecran.isNull());
}

void TestSensibilite::photoManquante()
{
    // Takes away the photo init() wrote. VALIDER must then store the placeholder, recognised by
    // its size, and the measurement still counts as done.
    QFile::remove(PHOTO);
    ouvrir();
    appuyer("valider");
    QCOMPARE(QImage(RESULTAT).size(), QImage(QStringLiteral(":/images/img_resultat.jpg")).size());
    QCOMPARE(getSensibiliteFaite(), QStringLiteral("true"));
}

void TestSensibilite::imageNonEcrite()
{
    // Without its folder the result image cannot be written. VALIDER has to say so and leave the
    // measurement not done.
    QVERIFY(supprimerDossier(QDir(QStringLiteral("Photo_Analyse"))));
    ouvrir();
    appuyer("btn_rougeur");
    appuyer("valider");
    QVERIFY(m_ecran->findChild<PopUp *>());
    QCOMPARE(getSensibiliteFaite(), QString());
    // Still the grade set by init(). Redness alone is worth 2, so nothing was recorded before the
    // writing failed.
    QCOMPARE(getNoteSensibilite(), 1);
    QVERIFY(attendreOkToclose(m_ecran->findChild<PopUp *>()));
    QVERIFY(!m_ecran.isNull());
    // No hub opened: after the message the advisor is still on this screen.
    QVERIFY(m_racine->findChildren<Consultation *>().isEmpty());
}

void TestSensibilite::anglais()
{
    QTranslator anglais;
    QVERIFY(anglais.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    // Installed before ouvrir(), so that the screen finds its English texts while it is built.
    QVERIFY(QCoreApplication::installTranslator(&anglais));
    ouvrir();
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("titre")->text(), QStringLiteral("SCALP SENSITIVITY"));
    QCOMPARE(trouver<QLabel>("txt_rougeurs")->text(), QStringLiteral("RASH"));
    QCOMPARE(trouver<QLabel>("txt_irritations")->text(), QStringLiteral("IRRITATION"));
    QCOMPARE(trouver<QPushButton>("valider")->text(), QStringLiteral("VALIDATE"));
    QCOMPARE(trouver<QPushButton>("comparatif")->text(), QStringLiteral("COMPARATIVE"));
    appuyer("btn_rougeur");
    appuyer("btn_irritation");
    appuyer("valider");
    // Out of the way before the stored values are read: the label was translated when VALIDER
    // recorded it, and the level remains a French code.
    QCoreApplication::removeTranslator(&anglais);
    QCOMPARE(getLibelleSensibilite(), QStringLiteral("RASH & IRRITATION"));
    QCOMPARE(getNiveauSensibilite(), QStringLiteral("tres sensible"));
}

QTEST_MAIN(TestSensibilite)
#include "tst_sensibilite.moc"
