// End of a consultation as the advisor goes through it, in French and in
// English: the care plan saved, its report viewed, then the client file that
// shows the new bilan and opens the same report.

#include "../clients/aideclients.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/consultationtest.h"
#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/fichierstest.h"
#include "tests/common/parcourstest.h"
#include "tests/common/pdftest.h"

#include "results/creerpdf.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "ui/mybutton.h"
#include "results/plansoin.h"
#include "ui/progresswidget.h"
#include "results/recosoin.h"
#include "clients/requetesclient.h"
#include "app/session.h"
#include "results/visualisationpdf.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Walks the last screens of a consultation with real widgets and real files, one fresh
// environment, database and root window per data row. Each test stores a client, loads it into the
// session and fills the answers before building RecoSoin, then follows the screens as they replace
// one another under m_racine. parcours takes the successful path in both languages and ends by
// comparing report files byte for byte. rapportImpossibleDit obstructs the report's path first,
// and checks that the plan is kept while the report buttons stay off.
class TestParcoursBilan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void parcours_data();
    void parcours();
    void rapportImpossibleDit_data();
    void rapportImpossibleDit();

private:
    // The only visible screen over the root of type Ecran, once it is there.
    template <class Ecran>
    Ecran *attendre()
    {
        QString echec;
        // The reason text stays in this local and is dropped; callers learn of a failure from the
        // returned pointer.
        return attendreEcran<Ecran>(m_racine.get(), &echec);
    }
    // Opens the viewer with bouton and returns it once its wait screen is gone.
    VisualisationPDF *voir(QWidget *ecran, QAbstractButton *bouton);

    // Members are destroyed in reverse order, so even without cleanup() the widgets would go
    // before the environment they run in.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    std::unique_ptr<QTranslator> m_anglais;
};

void TestParcoursBilan::init()
{
    // reset() builds the new environment before it destroys an old one, so cleanup() must have
    // emptied m_env or the two would overlap.
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_racine.reset(new QWidget);
    m_racine->resize(1280, 800);
    m_racine->show();
}

void TestParcoursBilan::cleanup()
{
    m_racine.reset();
    // Screens that asked for deleteLater() are destroyed now, while the database and the
    // environment still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_anglais) {
        // QCoreApplication does not own an installed translator, so m_anglais keeps it alive until
        // it is removed here.
        QCoreApplication::removeTranslator(m_anglais.get());
        m_anglais.reset();
    }
    // The language number outlives the widgets, and the French row sets none itself: it relies on
    // this return to 0.
    setLangue(0);
    m_env.reset();
}

VisualisationPDF *TestParcoursBilan::voir(QWidget *ecran, QAbstractButton *bouton)
{
    QTest::mouseClick(bouton, Qt::LeftButton);
    // The click is handled before mouseClick returns, so the viewer must already be a child of
    // ecran here; nothing waits for it.
    auto *visionneuse = ecran->findChild<VisualisationPDF *>();
    if (!visionneuse)
        return nullptr;
    // The spy only hears signals sent after it is attached. That works because the viewer reports
    // readiness later, from the event loop that wait() runs for up to 3 seconds.
    QSignalSpy pret(visionneuse, &mafenetre::OkToclose);
    if (!pret.wait(3000))
        return nullptr;
    // A closed wait screen still pending deletion would be found by the next line and make a good
    // viewer look stuck.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ecran->findChildren<ProgressWidget *>().isEmpty() ? visionneuse : nullptr;
}

void TestParcoursBilan::parcours_data()
{
    // enreg finds the save button by its text, while titre and phrase are looked for in the PDF,
    // so a row checks the interface and the report in the same language.
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("enreg");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("French") << false << "ENREG." << "VOTRE DIAGNOSTIC CAPILLAIRE VELMORA"
                            << "afin de stimuler votre cuir chevelu";
    QTest::newRow("English") << true << "CHECK-IN" << "YOUR VELMORA HAIR DIAGNOSIS"
                             << "treatment protocol to stimulate your scalp";
}

void TestParcoursBilan::parcours()
{
    QFETCH(bool, anglais);
    QFETCH(QString, enreg);
    QFETCH(QString, titre);
    QFETCH(QString, phrase);
    if (anglais) {
        m_anglais.reset(new QTranslator);
        // Both switches come before any screen is built: the translator for the translated texts,
        // setLangue for the code that reads the language number.
        QVERIFY(m_anglais->load(":/lang_files/VelmoraV3_en.qm"));
        QCoreApplication::installTranslator(m_anglais.get());
        setLangue(1);
    }
    // the client and a finished consultation, as the screens before leave them
    const int id = ajouterClient("Martin", "Alice");
    QVERIFY(chargerClient(QString::number(id)));
    remplirConsultation();
    ecrireImagesConsultation();
    viderPlanSoin();

    // care plan: three choices, then ENREG.
    auto *soin = new RecoSoin(m_racine.get());
    soin->setModal(true);
    soin->show();
    QVERIFY(QTest::qWaitForWindowExposed(soin));
    // mouseClick aims at the widget's centre by default, which on a wide radio button can fall
    // outside the part that reacts; (12, 25) is near its left edge.
    for (const char *choix : { "stimulant", "long_2", "forfait_1" })
        QTest::mouseClick(soin->findChild<QRadioButton *>(choix), Qt::LeftButton, {}, QPoint(12, 25));
    myButton *bouton = boutonTactile(soin, enreg);
    QVERIFY(bouton && bouton->isEnabled());
    // Taken before the click, since saving destroys this screen and the raw pointer soin then
    // dangles. The QPointer turns null instead.
    QPointer<RecoSoin> ancien(soin);
    QTest::mouseClick(bouton, Qt::LeftButton);

    // a new care plan screen in its saved state replaces it
    QTRY_VERIFY(ancien.isNull());
    RecoSoin *enregistre = attendre<RecoSoin>();
    QVERIFY(enregistre);
    QVERIFY(!boutonTactile(enregistre, enreg)->isEnabled());
    for (const char *nom : { "voir", "imprimer", "email" })
        QVERIFY(enregistre->findChild<QPushButton *>(nom)->isEnabled());
    QVERIFY(enregistre->findChild<QRadioButton *>("forfait_1")->isChecked());
    // forfait_1 gives 12 sessions; the other test picks forfait and gets 8.
    QCOMPARE(seancesSoin(id).size(), 12);
    // A report that could not be written would leave a message here, as rapportImpossibleDit
    // shows.
    QCOMPARE(messagePopUp(enregistre), QString());

    // VOIR: the report just written, in the interface language
    VisualisationPDF *visionneuse = voir(enregistre, enregistre->findChild<QPushButton *>("voir"));
    QVERIFY(visionneuse);
    QCOMPARE(visionneuse->chemin(), CreerPdf::cheminRapport());
    QVERIFY(!visionneuse->findChild<QLabel *>("pdf")->pixmap(Qt::ReturnByValue).isNull());
    const QString texte = textePdf(CreerPdf::cheminRapport());
    QVERIFY(texte.contains(titre));
    QVERIFY(texte.contains(phrase));
    // The client was added as "Martin", "Alice"; the report prints the first name first.
    QVERIFY(texte.contains("Alice Martin"));
    QTest::mouseClick(visionneuse->findChild<QPushButton *>("retour"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaving the viewer must bring back the same care plan screen, not a new one.
    QVERIFY(enregistre->isVisible());

    // the client file shows the new bilan and opens the same report
    enregistre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *fiche = new FicheClient(m_racine.get());
    fiche->setModal(true);
    fiche->show();
    // One pixel inside each picture is enough to tell the result's colour. Pictures count from 1
    // and results from 0, so img1_bilan goes with result 0 and img5_bilan with result 4.
    const QColor densite = fiche->findChild<QLabel *>("img1_bilan")->pixmap(Qt::ReturnByValue).toImage().pixelColor(60, 60);
    QCOMPARE(densite, couleurResultat(0));
    const QColor pellicule = fiche->findChild<QLabel *>("img5_bilan")->pixmap(Qt::ReturnByValue).toImage().pixelColor(60, 60);
    QCOMPARE(pellicule, couleurResultat(4));
    // The client has a single bilan, so the second slot has nothing to open.
    QVERIFY(!fiche->findChild<QPushButton *>("bilan_2_voir")->isEnabled());
    VisualisationPDF *depuisFiche = voir(fiche, fiche->findChild<QPushButton *>("bilan_1_voir"));
    QVERIFY(depuisFiche);
    QCOMPARE(depuisFiche->chemin(), getCheminPdfBilan1());
    QVERIFY(depuisFiche->chemin().startsWith(QString("./DossierClient/%1/").arg(id)));
    // The paths differ, since the bilan keeps its report in the client's own folder, but the bytes
    // must be those of the report just viewed.
    QCOMPARE(lireFichier(depuisFiche->chemin()), lireFichier(CreerPdf::cheminRapport()));
}

void TestParcoursBilan::rapportImpossibleDit_data()
{
    QTest::addColumn<bool>("autreClient"); // another client's report, locked, else a folder in its place
    QTest::newRow("a folder where the report goes") << false;
    QTest::newRow("another client's report that cannot be replaced") << true;
}

void TestParcoursBilan::rapportImpossibleDit()
{
    QFETCH(bool, autreClient);
    const int id = ajouterClient("Martin", "Alice");
    QVERIFY(chargerClient(QString::number(id)));
    remplirConsultation();
    ecrireImagesConsultation();
    viderPlanSoin();
    std::unique_ptr<EntreeBloquee> bloquee;
    if (autreClient) {
        QVERIFY(CreerPdf::creerDiagnostic({ "Bruno", "Lefort" }, CreerPdf::cheminRapport()));
        // Held by a variable of the whole test, so the report stays blocked through the save and
        // is released before cleanup() removes the environment.
        bloquee = std::make_unique<EntreeBloquee>(CreerPdf::cheminRapport());
        if (!bloquee->actif())
            QSKIP("cannot make a file unwritable here");
    } else {
        // A directory with the report's own name: no file can be opened for writing at that path.
        QVERIFY(QDir().mkpath(CreerPdf::cheminRapport()));
    }

    auto *soin = new RecoSoin(m_racine.get());
    soin->setModal(true);
    soin->show();
    for (const char *choix : { "apaisant", "court", "forfait" })
        QTest::mouseClick(soin->findChild<QRadioButton *>(choix), Qt::LeftButton, {}, QPoint(12, 25));
    QTest::mouseClick(boutonTactile(soin, "ENREG."), Qt::LeftButton);

    // the plan is saved, and the new screen says the report is missing
    RecoSoin *enregistre = attendre<RecoSoin>();
    QVERIFY(enregistre);
    // The message may come after the screen itself, hence the retry. It is compared in French
    // because this test installs no translator.
    QTRY_COMPARE(messagePopUp(enregistre),
                 QString("Le soin est enregistré, mais le rapport n'a pas pu être écrit."));
    // The 8 sessions of forfait are stored although the report failed.
    QCOMPARE(seancesSoin(id).size(), 8);
    // the file there is no report of this saving: it can be neither shown, printed nor sent
    for (const char *nom : { "voir", "imprimer", "email" })
        QVERIFY2(!enregistre->findChild<QPushButton *>(nom)->isEnabled(), nom);
    // The old file is intact and still names the other client, which is why enabled buttons would
    // show or send the wrong person's report.
    if (autreClient)
        QVERIFY(textePdf(CreerPdf::cheminRapport()).contains("Bruno Lefort"));
}

QTEST_MAIN(TestParcoursBilan)
#include "tst_parcours_bilan.moc"
