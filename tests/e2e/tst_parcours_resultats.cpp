// The end of a consultation as the advisor walks it, from the hub's ANALYSE
// through the result, analysis and product screens to the care plan, in
// French and in English. Touches go through the window system, so a covered
// or blocked widget does not receive them.
// VLM_TEST_XVFB: a real 1280x800 screen; every step is grabbed into the
// folder named by VLM_CAPTURES when it is set.

#include "../results/aideresultats.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/fichierstest.h"
#include "tests/common/impressiontest.h"
#include "tests/common/parcourstest.h"
#include "tests/common/pdftest.h"

#include "results/analyse.h"
#include "ui/circleprogressbar.h"
#include "clients/homepage.h"
#include "consultation/consultation.h"
#include "results/creerpdf.h"
#include "results/ecranemail.h"
#include "app/fichiers.h"
#include "ui/popup.h"
#include "results/recoproduit.h"
#include "results/recosoin.h"
#include "results/resultat.h"
#include "results/visualisationpdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// What each language shows for the same consultation.
struct Attendu
{
    // Unlike the other fields, these are an input: parcours() copies them into the consultation it
    // writes, and the screens are then checked against the rest.
    QStringList libelles;
    QString client;
    QStringList resultat;   // the five verdicts
    QString rougeur;
    QString irritation;
    // The three leading spaces are part of the expected text, both on the screen and in the
    // session.
    QStringList analyse;    // the five analysis lines
    QString produits;       // caption under the analysis screen
    QString soins;          // caption under the product screen
    QString deselection;
    QString enreg;
    QString stimulant;
    QString soinLong;
    QString erreur;         // title of the box of a saving that stored nothing
};

// The values follow the order in which Attendu declares its fields. Most are strings, so two
// swapped neighbours would still compile and only fail as wrong texts.
const Attendu FRANCAIS {
    { "MOYENNE", "NORMAUX", "ROUGEURS", "TENDANCE GRASSE", "PELLICULEUX" },
    "Client : Hélène Durand",
    { "Densité capillaire moyenne", "Cheveux normaux", "Cuir chevelu sensible", "Cuir chevelu à tendance grasse",
      "Cuir chevelu pelliculeux" },
    "ROUGEURS", "PAS D'IRRITATIONS",
    { "   Densité capillaire moyenne", "   Cheveux normaux", "   Cuir chevelu sensible",
      "   Cuir chevelu à tendance grasse", "   Cuir chevelu pelliculeux" },
    "PRODUITS", "SOINS", "CLIQUEZ POUR DÉSÉLECTIONNER UN PRODUIT", "ENREG.", "Stimulant", "Soin long",
    "erreur",
};

const Attendu ANGLAIS {
    { "AVERAGE", "NORMAL", "RASH", "SLIGHTLY OILY", "FLAKEY" },
    "Guest : Hélène Durand",
    { "Medium capilary density", "Normal hair", "Sensitive scalp", "Scalp with oily tendency", "Flakey scalp" },
    "RASH", "NO IRRITATION",
    { "   Medium capilary density", "   Normal hair", "   Sensitive scalp", "   Scalp with oily tendency",
      "   Flakey scalp" },
    "PRODUCTS", "CARE", "CLICK TO DESELECT PRODUCT", "CHECK-IN", "Stimulating", "Long care",
    "error",
};

// Same order as Attendu::resultat: entry i here is compared with verdict i there.
const char *const VERDICTS[] = { "libelle_densite", "libelle_epaisseur", "libelle_sensibilite", "libelle_sebum",
                                 "libelle_pellicule" };

// A small plain picture standing for a measurement photo. QImage::save() creates no folder, so the
// target folder must exist before the call.
void ecrireImage(const QString &chemin)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(chemin, "BMP");
}

} // namespace

// Each row gets its own environment, database and root widget from init(), and the screens hang
// from that root. The slots seed the session, open a first screen by hand, then move on by touch:
// toucher() acts, attendre() waits for the screen that should follow. Both receive or leave the
// reason of a failure in m_echec.
class TestParcoursResultats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parcours_data();
    void parcours();
    void sansFichierDeRegles();
    void resteDUnAutreClient_data();
    void resteDUnAutreClient();

private:
    template <class Ecran>
    Ecran *attendre();
    bool toucher(QWidget *w);
    bool toucherNomme(QWidget *ecran, const char *nom);
    template <class T>
    T *enfant(QWidget *ecran, const char *nom) const
    {
        return ecran ? ecran->findChild<T *>(QLatin1String(nom)) : nullptr;
    }
    void capturer(const QString &nom);

    // Declared before m_racine and released after it in cleanup(), so that the screens are
    // destroyed while their environment still exists.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    QString m_echec;
    QString m_dossierCaptures;
    QString m_langue;
    // Never reset between rows, so the captures of a full run keep one numbering. The French row
    // takes seven, so the English one starts at en-08-resultat.png.
    int m_etape = 0;
};

void TestParcoursResultats::initTestCase()
{
    preparerParcours(&m_dossierCaptures);
}

void TestParcoursResultats::init()
{
    // cleanup() has emptied m_env by now. This matters because make_unique() builds the new
    // environment before the assignment drops the old one, and two would otherwise overlap.
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    // Copied again for each row, as sansFichierDeRegles() deletes the rules file.
    QVERIFY(copierReglesLivrees());
    m_racine.reset(nouvelleRacine());
    m_echec.clear();
}

void TestParcoursResultats::cleanup()
{
    // The order matters: the root goes first and takes its child screens along, then the deletions
    // still queued are run, and the environment goes last. Without the forced DeferredDelete pass,
    // a screen closed with deleteLater() could outlive the environment it was opened in.
    m_racine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
}

template <class Ecran>
Ecran *TestParcoursResultats::attendre()
{
    return attendreEcran<Ecran>(m_racine.get(), &m_echec);
}

// Sends a touch only if a real finger could reach the widget, and otherwise returns false with the
// reason in m_echec. It checks in turn that the widget is visible and enabled, that no other modal
// window blocks it, and that nothing lies over the point touched.
bool TestParcoursResultats::toucher(QWidget *w)
{
    if (!w || !w->isVisible() || !w->isEnabled()) {
        m_echec = w ? QStringLiteral("%1 is hidden or disabled").arg(w->objectName())
                    : QStringLiteral("no widget to touch");
        return false;
    }
    QWidget *fenetre = w->window();
    // A modal window blocks input to the others, so a widget is reachable only if its own window
    // is the active modal one or if there is none.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != fenetre) {
        m_echec = QStringLiteral("%1 is blocked by %2").arg(w->objectName(), modal->metaObject()->className());
        return false;
    }
    QPoint point = w->rect().center();
    // The centre of a wide radio button or check box can lie beyond its text, where a click does
    // nothing, so the touch aims at the indicator on the left: x is 20 for a width of 300, and 15
    // for a width of 30.
    if (auto *bouton = qobject_cast<QAbstractButton *>(w); bouton && (qobject_cast<QRadioButton *>(w)
                                                                     || qobject_cast<QCheckBox *>(w)))
        point = QPoint(qMin(20, w->width() / 2), w->height() / 2); // the indicator
    const QPoint dansFenetre = w->mapTo(fenetre, point);
    QWidget *dessous = fenetre->childAt(dansFenetre);
    // childAt() gives the deepest child at the point, which may be a part of w itself, such as the
    // viewport of a text field. Anything else there is a cover.
    if (dessous != w && !w->isAncestorOf(dessous)) {
        m_echec = QStringLiteral("%1 is covered by %2").arg(w->objectName(), dessous ? dessous->objectName() : "");
        return false;
    }
    ::toucher(fenetre, dansFenetre);
    // True says that the touch was sent, not that it had an effect: callers check that on the next
    // screen or on the session.
    return true;
}

bool TestParcoursResultats::toucherNomme(QWidget *ecran, const char *nom)
{
    auto *w = enfant<QWidget>(ecran, nom);
    if (!w)
        m_echec = QStringLiteral("no widget %1").arg(QLatin1String(nom));
    // When the widget exists but cannot be touched, the reason left by toucher() is kept.
    return w && toucher(w);
}

void TestParcoursResultats::capturer(const QString &nom)
{
    ++m_etape;
    if (m_dossierCaptures.isEmpty())
        return;
    // Lets pending paints finish, so the picture shows the current state.
    QCoreApplication::processEvents();
    // Window 0 is the whole screen, so a message over a screen is in the picture too.
    const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
    // The step is padded to two digits to keep the files in order, as in fr-01-resultat.png.
    ecran.save(QDir(m_dossierCaptures)
                   .filePath(QStringLiteral("%1-%2-%3.png").arg(m_langue).arg(m_etape, 2, 10, QLatin1Char('0')).arg(nom)));
}

void TestParcoursResultats::parcours_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::newRow("French") << false;
    QTest::newRow("English") << true;
}

// Walks the whole end of a consultation in one language. The session is filled directly instead of
// taking the measurements, then each screen is checked before the touch that leaves it, along with
// the files and session values which that touch should have produced.
void TestParcoursResultats::parcours()
{
    QFETCH(bool, anglais);
    const Attendu &a = anglais ? ANGLAIS : FRANCAIS;
    m_langue = anglais ? QStringLiteral("en") : QStringLiteral("fr");
    // Set before the first screen is built, and kept alive until the end of the row.
    Langue langue(anglais);

    // a consultation of five measurements, done
    setPrenom(QStringLiteral("Hélène"));
    setNom(QStringLiteral("Durand"));
    Consultation5 c = consultationMoyenne();
    c.libelles = a.libelles;
    // In the order density, thickness, sensitivity, sebum, dandruff. Thickness alone has 3, the
    // healthy grade, which is why its title is the one checked below for not being highlighted.
    c.notes = { 2, 3, 1, 2, 2 };
    ecrireConsultation(c);
    for (auto faite : { setDensiteFaite, setEpaisseurFaite, setSensibiliteFaite, setSebumFait, setPelliculesFait })
        faite(QStringLiteral("true"));
    for (const char *image : { "densite", "epaisseur", "sensibilite", "sebum", "pellicule" })
        ecrireImage(QStringLiteral("./Photo_Analyse/%1.bmp").arg(QLatin1String(image)));
    setRecoProduitValide(0);
    setGammeReco1(3);
    setGammeReco2(4);

    auto *hub = new Consultation(m_racine.get());
    hub->setModal(true);
    hub->show();
    EXIGER(attendre<Consultation>());
    EXIGER(toucherNomme(hub, "btn_analyse"));

    // result screen
    auto *resultat = attendre<Resultat>();
    EXIGER(resultat);
    capturer(QStringLiteral("resultat"));
    QCOMPARE(enfant<QLabel>(resultat, "nom_client")->text(), a.client);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(enfant<QTextEdit>(resultat, VERDICTS[i])->toPlainText(), a.resultat.at(i));
    QCOMPARE(enfant<QLabel>(resultat, "libelle_rougeur")->text(), a.rougeur);
    QCOMPARE(enfant<QLabel>(resultat, "libelle_irritation")->text(), a.irritation);
    QCOMPARE(enfant<QLabel>(resultat, "res_densite")->text(), QStringLiteral("124.5"));
    QCOMPARE(enfant<QLabel>(resultat, "res_epaisseur")->text(), QStringLiteral("82"));
    QCOMPARE(enfant<CircleProgressBar>(resultat, "bar_sebum")->value(), 37);
    QCOMPARE(enfant<CircleProgressBar>(resultat, "bar_pellicules")->value(), 12);
    EXIGER(toucherNomme(resultat, "btn_analyse"));
    // The two gauges are written on the way out of the result screen. A missing or unreadable file
    // loads as a null image of size 0x0, so the size check covers that as well.
    for (const char *image : { "./Photo_Analyse/bar_sebum.jpg", "./Photo_Analyse/bar_pellicule.jpg" })
        QCOMPARE(QImage(QLatin1String(image)).size(), QSize(400, 400));

    // analysis screen: thickness is healthy, sensitivity the lowest grade
    auto *analyse = attendre<Analyse>();
    EXIGER(analyse);
    capturer(QStringLiteral("analyse"));
    // The names are those of the result screen, but here they belong to QLabel widgets, not to
    // QTextEdit ones.
    const char *lignes[] = { "libelle_densite", "libelle_epaisseur", "libelle_sensibilite", "libelle_sebum",
                             "libelle_pellicule" };
    for (int i = 0; i < 5; ++i)
        QCOMPARE(enfant<QLabel>(analyse, lignes[i])->text(), a.analyse.at(i));
    // The highlight goes to the measurements below the healthy grade: sensitivity with 1 and
    // density with 2, but not thickness with 3.
    QVERIFY(enfant<QLabel>(analyse, "titre_sensibilite")->styleSheet().contains(QLatin1String("#ccdde9")));
    QVERIFY(enfant<QLabel>(analyse, "titre_densite")->styleSheet().contains(QLatin1String("#ccdde9")));
    QVERIFY(!enfant<QLabel>(analyse, "titre_epaisseur")->styleSheet().contains(QLatin1String("#ccdde9")));
    QCOMPARE(enfant<QLabel>(analyse, "txt_ANALYSE")->text(), a.produits);
    EXIGER(toucherNomme(analyse, "btn_analyse"));
    // As with the gauges, the chart is saved when the screen is left.
    QCOMPARE(QImage(QStringLiteral("./Photo_Analyse/araignee.jpg")).size(), QSize(488, 490));
    QCOMPARE(getTexteAnalyse3(), a.analyse.at(2));
    QCOMPARE(getTexteAnalyse5(), a.analyse.at(4));

    // products: the shipped rules recommend MIRELLE and VERADIS for this consultation
    auto *produits = attendre<RecoProduit>();
    EXIGER(produits);
    capturer(QStringLiteral("produits"));
    QCOMPARE(enfant<QComboBox>(produits, "Nom_Produit_1")->lineEdit()->text(), QStringLiteral("MIRELLE"));
    QCOMPARE(enfant<QComboBox>(produits, "Nom_Produit_2")->lineEdit()->text(), QStringLiteral("VERADIS"));
    QCOMPARE(getGammeReco1(), 1);
    QCOMPARE(getGammeReco2(), 2);
    QCOMPARE(enfant<QLabel>(produits, "txt_clic1")->text(), a.deselection);
    QCOMPARE(enfant<QLabel>(produits, "txt_ANALYSE_2")->text(), a.soins);
    QVERIFY(enfant<QCheckBox>(produits, "scroll_2vm_4_2")->isVisible());
    QVERIFY(!enfant<QCheckBox>(produits, "scroll_1vm_4_1")->isVisible());
    // the advisor drops MIRELLE's serum
    EXIGER(toucherNomme(produits, "scroll_1vm_1"));
    // The touch must reach both the session and the picture, which turns to its grey version.
    QVERIFY(!getProduit1Vm1());
    QVERIFY(memeImage(enfant<QLabel>(produits, "produit_1")->pixmap(Qt::ReturnByValue).toImage(),
                      QStringLiteral(":/photos_produits_gris/mirelle_serum.png")));
    capturer(QStringLiteral("produits-serum-retire"));
    EXIGER(toucherNomme(produits, "btn_produit"));

    // care plan: the three choices turn ENREG. green
    auto *soin = attendre<RecoSoin>();
    EXIGER(soin);
    capturer(QStringLiteral("soin"));
    myButton *enreg = boutonTactile(soin, a.enreg);
    QVERIFY(enreg);
    QVERIFY(!enreg->isEnabled());
    for (const char *bouton : { "voir", "imprimer", "email" })
        QVERIFY(!enfant<QPushButton>(soin, bouton)->isEnabled());
    QCOMPARE(enfant<QRadioButton>(soin, "stimulant")->text(), a.stimulant);
    EXIGER(toucherNomme(soin, "stimulant"));
    EXIGER(toucherNomme(soin, "long_2"));
    // Two choices out of three are not enough; the third one, just below, enables the button.
    QVERIFY(!enreg->isEnabled());
    EXIGER(toucherNomme(soin, "forfait_1"));
    QVERIFY(enreg->isEnabled());
    QCOMPARE(aspect(enreg), QStringLiteral("vert"));
    capturer(QStringLiteral("soin-choisi"));
    // this journey has no client row behind the session: saving stores
    // nothing and says so (the saving itself: tst_parcours_bilan)
    {
        // Created before the touch, since the box appears while the touch is handled. The braces
        // end its life before the journey goes on.
        BoitesMessages boites;
        EXIGER(toucher(enreg));
        QCOMPARE(boites.vues.size(), 1);
        QCOMPARE(boites.vues.first().titre, a.erreur);
    }
    // A saving that stored nothing can be tried again, and there is still no report to view.
    QVERIFY(enreg->isEnabled());
    QVERIFY(!enfant<QPushButton>(soin, "voir")->isEnabled());

    // back to the products: the validated choice comes back
    EXIGER(toucherNomme(soin, "btn_produit"));
    auto *retour = attendre<RecoProduit>();
    EXIGER(retour);
    QCOMPARE(enfant<QComboBox>(retour, "Nom_Produit_1")->lineEdit()->text(), QStringLiteral("MIRELLE"));
    QCOMPARE(enfant<QComboBox>(retour, "Nom_Produit_2")->lineEdit()->text(), QStringLiteral("VERADIS"));
    // The dropped serum stays unchecked while its neighbour stays checked: the choice is restored
    // box by box, not cleared or reset as a whole.
    QVERIFY(!enfant<QCheckBox>(retour, "scroll_1vm_1")->isChecked());
    QVERIFY(enfant<QCheckBox>(retour, "scroll_1vm_0")->isChecked());
    QVERIFY(memeImage(enfant<QLabel>(retour, "produit_1")->pixmap(Qt::ReturnByValue).toImage(),
                      QStringLiteral(":/photos_produits_gris/mirelle_serum.png")));
    QCOMPARE(getRecoProduitValide(), 0);
    capturer(QStringLiteral("produits-restaures"));
}

// Without the rules file the product screen must say so, forget the earlier recommendation and
// still allow a choice by hand. The journey starts directly on the analysis screen, the last one
// before the products.
void TestParcoursResultats::sansFichierDeRegles()
{
    m_langue = QStringLiteral("fr");
    // The deletion is verified, as the slot would otherwise run with the rules in place.
    QVERIFY(QFile::remove(QStringLiteral("Algo/AlgoVelmora.html")));
    setPrenom(QStringLiteral("Hélène"));
    setNom(QStringLiteral("Durand"));
    ecrireConsultation(consultationMoyenne());
    setRecoProduitValide(0);
    // the previous consultation's recommendation
    setEligibleGammeA(1);
    setEligibleGammeE(1);
    setGammeReco1(1);
    setGammeReco2(2);

    auto *analyse = new Analyse(m_racine.get());
    analyse->setModal(true);
    analyse->show();
    EXIGER(attendre<Analyse>());
    EXIGER(toucherNomme(analyse, "btn_analyse"));
    auto *produits = attendre<RecoProduit>();
    EXIGER(produits);

    // the advisor is told, over the screen, and nothing stale is kept
    PopUp *avis = nullptr;
    // The search is repeated at each try because the message may appear after its screen. Its
    // window must also be exposed, as the touch that closes it goes through the window system.
    QTRY_VERIFY((avis = produits->findChild<PopUp *>()) && avis->isVisible() && avis->windowHandle()
                && avis->windowHandle()->isExposed());
    capturer(QStringLiteral("produits-sans-regles"));
    QCOMPARE(messagePopUp(produits), QStringLiteral("Aucune recommandation n'a pu être faite : le fichier des "
                                                    "règles est introuvable ou illisible."));
    QCOMPARE(getGammeReco1(), 0);
    QCOMPARE(getGammeReco2(), 0);
    EXIGER(toucher(seulBoutonTactile(avis)));
    // Hidden or deleted, either counts as closed.
    QTRY_VERIFY(!produits->findChild<PopUp *>() || !produits->findChild<PopUp *>()->isVisible());
    QCOMPARE(enfant<QComboBox>(produits, "Nom_Produit_1")->lineEdit()->text(), QString());
    QVERIFY(!enfant<QCheckBox>(produits, "scroll_1vm_0")->isVisible());

    // the arrows choose a line by hand
    EXIGER(toucherNomme(produits, "slide_droit"));
    // With no line chosen, one touch on the right arrow gives the first one, and the session
    // follows with 1.
    QCOMPARE(enfant<QComboBox>(produits, "Nom_Produit_1")->lineEdit()->text(), QStringLiteral("MIRELLE"));
    QVERIFY(enfant<QCheckBox>(produits, "scroll_1vm_0")->isVisible());
    QCOMPARE(getGammeReco1(), 1);
    capturer(QStringLiteral("produits-choisis-a-la-main"));
}

void TestParcoursResultats::resteDUnAutreClient_data()
{
    // what Bruno Lefort's consultation left in the analysis folder
    QTest::addColumn<QStringList>("restes");
    QTest::addColumn<QString>("dossier");   // a folder in place of one of the files, "" none
    QTest::addColumn<bool>("enLecture");   // nothing can be made or removed in the folder
    // The outcome expected: true when the care plan is saved, false when the saving is refused.
    QTest::addColumn<bool>("enregistre");
    const QStringList tous { "araignee.jpg", "bar_sebum.jpg", "bar_pellicule.jpg", "Diagnostic_capillaire.pdf" };
    // In a read-only folder a file can be overwritten but neither created nor removed. With all
    // four files present the saving can therefore succeed; in the next row bar_sebum.jpg is absent
    // and cannot be made. In the last row the folder is writable, but a directory holds the name
    // of the gauge.
    QTest::newRow("read-only folder, his four files") << tous << "" << true << true;
    QTest::newRow("read-only folder, no sebum gauge of his")
        << QStringList { "araignee.jpg", "bar_pellicule.jpg", "Diagnostic_capillaire.pdf" } << "" << true << false;
    QTest::newRow("a folder in place of the dandruff gauge")
        << QStringList { "araignee.jpg", "bar_sebum.jpg", "Diagnostic_capillaire.pdf" } << "bar_pellicule.jpg"
        << false << false;
}

// Fills the analysis folder with another client's files, then takes Hélène Durand from her home
// page to ENREG. The slot splits there: either everything saved is hers alone, or the saving is
// refused and leaves no trace. In both cases his report must stay out of her reach.
void TestParcoursResultats::resteDUnAutreClient()
{
    QFETCH(QStringList, restes);
    QFETCH(QString, dossier);
    QFETCH(bool, enLecture);
    QFETCH(bool, enregistre);
    m_langue = QStringLiteral("fr");

    const QString rapport = CreerPdf::cheminRapport();
    for (const QString &reste : restes) {
        if (reste.endsWith(QLatin1String(".pdf"))) {
            QVERIFY(CreerPdf::creerDiagnostic({ "Bruno", "Lefort" }, rapport));
        } else {
            // Same sizes as the real chart and gauges, so the size would not give a leftover away.
            // The red does: the check after the saving looks at the colour.
            QImage rouge(reste == QLatin1String("araignee.jpg") ? QSize(488, 490) : QSize(400, 400),
                         QImage::Format_RGB32);
            rouge.fill(Qt::red);
            QVERIFY(rouge.save(QStringLiteral("./Photo_Analyse/") + reste));
        }
    }
    if (!dossier.isEmpty())
        QVERIFY(QDir().mkpath(QStringLiteral("./Photo_Analyse/") + dossier));
    // Kept to prove at the end that the refused saving left his report unchanged.
    const QByteArray rapportAutre = lireFichier(rapport);
    const char *const images[] = { "densite", "epaisseur", "sensibilite", "sebum", "pellicule" };
    // The photos must exist before the folder turns read-only: from then on they can only be
    // overwritten, as is done again after the home page has opened.
    for (const char *image : images)
        ecrireImage(QStringLiteral("./Photo_Analyse/%1.bmp").arg(QLatin1String(image)));
    std::unique_ptr<DossierEnLecture> lecture;
    if (enLecture) {
        // Held by a pointer outside the if, so that the folder stays read-only until the end of
        // the slot.
        lecture = std::make_unique<DossierEnLecture>(QStringLiteral("./Photo_Analyse"));
        // Permissions do not stop every user, root for one, and the row would then prove nothing.
        if (!lecture->actif())
            QSKIP("cannot make a folder read-only here");
    }

    // Hélène Durand's home page, then her five measurements
    const int id = ajouterClient(QStringLiteral("Durand"), QStringLiteral("Hélène"));
    setIdClient(QString::number(id));
    setPrenom(QStringLiteral("Hélène"));
    setNom(QStringLiteral("Durand"));
    auto *page = new HomePage(m_racine.get());
    page->setModal(true);
    page->show();
    EXIGER(attendre<HomePage>());
    QCOMPARE(getIdClient(), QString::number(id));
    // Written after the home page has opened, since that page clears what an earlier consultation
    // left.
    ecrireConsultation(consultationMoyenne());
    for (auto faite : { setDensiteFaite, setEpaisseurFaite, setSensibiliteFaite, setSebumFait, setPelliculesFait })
        faite(QStringLiteral("true"));
    for (const char *image : images)
        ecrireImage(QStringLiteral("./Photo_Analyse/%1.bmp").arg(QLatin1String(image)));
    setRecoProduitValide(0);
    EXIGER(toucherNomme(page, "consultation"));

    // through the results, the analysis and the products to the care plan
    auto *hub = attendre<Consultation>();
    EXIGER(hub);
    EXIGER(toucherNomme(hub, "btn_analyse"));
    auto *resultat = attendre<Resultat>();
    EXIGER(resultat);
    EXIGER(toucherNomme(resultat, "btn_analyse"));
    auto *analyse = attendre<Analyse>();
    EXIGER(analyse);
    EXIGER(toucherNomme(analyse, "btn_analyse"));
    auto *produits = attendre<RecoProduit>();
    EXIGER(produits);
    EXIGER(toucherNomme(produits, "btn_produit"));
    auto *soin = attendre<RecoSoin>();
    EXIGER(soin);
    for (const char *choix : { "stimulant", "long_2", "forfait_1" })
        EXIGER(toucherNomme(soin, choix));
    // Becomes null when this screen is deleted, which tells the two outcomes apart: a successful
    // saving replaces the screen, a refused one keeps it.
    QPointer<RecoSoin> premier(soin);
    EXIGER(toucher(boutonTactile(soin, QStringLiteral("ENREG."))));

    if (enregistre) {
        // his files were overwritten in place: the report is hers alone
        QVERIFY(QTest::qWaitFor([&] { return premier.isNull(); }, 5000));
        soin = attendre<RecoSoin>();
        EXIGER(soin);
        QCOMPARE(messagePopUp(soin), QString());
        for (const char *nom : { "araignee.jpg", "bar_sebum.jpg", "bar_pellicule.jpg" }) {
            // A point near the corner lies on the light background of her images. In his red ones
            // green is close to 0; the limit of 240 instead of 255 leaves room for JPEG losses.
            const QColor coin = QImage(QStringLiteral("./Photo_Analyse/") + QLatin1String(nom)).pixelColor(2, 2);
            QVERIFY2(coin.green() > 240, nom);
        }
        capturer(QStringLiteral("soin-enregistre"));
        EXIGER(toucherNomme(soin, "voir"));
        auto *visionneuse = soin->findChild<VisualisationPDF *>();
        QVERIFY(visionneuse);
        QVERIFY(attendreOkToclose(visionneuse));
        QCOMPARE(visionneuse->chemin(), rapport);
        QStringList bilans;
        // The client's copy lies somewhere below her folder, so the search goes through the
        // subfolders, and it must find exactly one.
        QDirIterator it(QStringLiteral("./DossierClient/%1").arg(id), { "Diagnostic_capillaire.pdf" }, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            bilans << it.next();
        QCOMPARE(bilans.size(), 1);
        // Both the working report and the client's copy must name her and not him.
        for (const QString &chemin : { rapport, bilans.first() }) {
            const QString texte = textePdf(chemin);
            QVERIFY2(texte.contains(QStringLiteral("Hélène Durand")), qPrintable(chemin));
            QVERIFY2(!texte.contains(QStringLiteral("Bruno")), qPrintable(chemin));
        }
        // The rest of the slot deals with the refused saving only.
        return;
    }

    // the saving stops with a message, and nothing of it remains
    PopUp *avis = nullptr;
    QTRY_VERIFY((avis = soin->findChild<PopUp *>()) && avis->isVisible() && avis->windowHandle()
                && avis->windowHandle()->isExposed());
    capturer(QStringLiteral("soin-refuse"));
    QVERIFY(messagePopUp(soin).startsWith(QStringLiteral("Les images du diagnostic n'ont pas pu être écrites")));
    QVERIFY(attendreOkToclose(avis));
    QVERIFY(!premier.isNull());
    // Same screen as before the touch, and no second one opened beside it.
    QCOMPARE(m_racine->findChildren<RecoSoin *>().size(), 1);
    EXIGER(toucher(seulBoutonTactile(avis)));
    QTRY_VERIFY(!soin->findChild<PopUp *>() || !soin->findChild<PopUp *>()->isVisible());
    // Counts are never negative, so a sum of 0 means that the three tables are all empty.
    QSqlQuery q(QStringLiteral("SELECT (SELECT count(*) FROM Historique) + (SELECT count(*) FROM RecoSoin) "
                               "+ (SELECT count(*) FROM PDFTable)"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QVERIFY(!QFileInfo::exists(QStringLiteral("./DossierClient/%1").arg(id)));
    QCOMPARE(getAxeSoin(), QString(""));
    QVERIFY(boutonTactile(soin, QStringLiteral("ENREG."))->isEnabled());

    // his report cannot be reached: a finger on VOIR, IMPRIMER and E-MAIL opens nothing
    bool dialogue = false;
    // Installed before the touches: a print dialog that did open would be noted and closed at
    // once, instead of holding up the test.
    surDialogueImpression([&](QPrintDialog *d) {
        dialogue = true;
        d->reject();
    });
    // The member toucher() would refuse a disabled button, so the touch is sent with the global
    // one. The childAt() check shows that the finger does land on the button: nothing opens
    // because it is disabled, not because it is covered.
    for (const char *nom : { "voir", "imprimer", "email" }) {
        auto *bouton = enfant<QPushButton>(soin, nom);
        const QPoint point = bouton->mapTo(soin, bouton->rect().center());
        QCOMPARE(soin->childAt(point), bouton);
        QVERIFY(!bouton->isEnabled());
        ::toucher(soin, point);
    }
    // each action opens its window within the touch; let what it queued run
    QCoreApplication::processEvents();
    QVERIFY(!dialogue);
    QCOMPARE(soin->findChildren<VisualisationPDF *>().size(), 0);
    QCOMPARE(soin->findChildren<EcranEmail *>().size(), 0);
    // his report, which the home page could not remove, is left as it was
    QCOMPARE(QFileInfo::exists(rapport), enLecture);
    if (enLecture)
        QCOMPARE(lireFichier(rapport), rapportAutre);
}

PARCOURS_MAIN(TestParcoursResultats)

#include "tst_parcours_resultats.moc"
