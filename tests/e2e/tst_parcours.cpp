// Whole journeys through the real screens, from the splash, as the advisor
// walks them: a new client up to the five measurements, the client list with
// a before photo, and the language switch. Touches go through the window
// system, so a covered or blocked widget does not receive them.
// VLM_TEST_XVFB: a real 1280x800 screen; every step is grabbed into the
// folder named by VLM_CAPTURES when it is set.

#include "tests/common/environnementtest.h"

#include "ui/accueil.h"
#include "ui/accueilclient.h"
#include "consultation/avantapres.h"
#include "platform/clavier.h"
#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "consultation/ecranpdv.h"
#include "consultation/epaisseur.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "consultation/grades.h"
#include "clients/homepage.h"
#include "clients/identiteclient.h"
#include "clients/liste.h"
#include "ui/mybutton.h"
#include "clients/nouveauclient.h"
#include "consultation/pellicules.h"
#include "ui/popup.h"
#include "ui/progresswidget.h"
#include "clients/question.h"
#include "consultation/sebometrie.h"
#include "consultation/sensibilite.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The program's keyboard backend starts an external program; this one only
// counts the requests of the text fields.
class ClavierTemoin : public ClavierVirtuel
{
public:
    void ouvrir() override { ++ouvertures; }
    void fermer() override {}
    // init() puts it back to 0. remplirFormulaire() then expects at least 8 requests, one for each
    // text field it touches.
    int ouvertures = 0;
};

// Copies the files below source to the same relative paths below cible. Folders are made for the
// files they hold, so an empty one is not carried over, and hidden files are not listed. The first
// copy that fails ends the work and leaves what was already copied.
bool copierArborescence(const QString &source, const QString &cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString relatif = QDir(source).relativeFilePath(fichier);
        const QString destination = QDir(cible).filePath(relatif);
        QDir().mkpath(QFileInfo(destination).path());
        // QFile::copy() refuses to overwrite. init() copies two trees into one folder, and this
        // lets a file of the second replace one of the same name from the first. Removing a file
        // that is not there does no harm.
        QFile::remove(destination);
        if (!QFile::copy(fichier, destination))
            return false;
    }
    return true;
}

// Walks the parent chain across windows (QWidget::isAncestorOf stops at them).
bool descendDe(const QWidget *enfant, const QWidget *ancetre)
{
    // Starts at the widget itself, so a window counts as its own descendant. toucher() needs that
    // when the touched window is the modal one.
    for (const QWidget *w = enfant; w; w = w->parentWidget()) {
        if (w == ancetre)
            return true;
    }
    return false;
}

// Describes a widget in failure messages: its class, its object name if it has one, and the
// caption of a button in quotes. Null is accepted, so a helper can report a missing parent or
// screen too.
QString nomDe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    const QString nom = w->objectName();
    return QString::fromLatin1(w->metaObject()->className())
        + (nom.isEmpty() ? QString() : QLatin1Char(' ') + nom)
        + (qobject_cast<const QAbstractButton *>(w)
               ? QStringLiteral(" \"%1\"").arg(static_cast<const QAbstractButton *>(w)->text())
               : QString());
}

// Where a finger lands on w: the indicator of a radio button or check box
// (their text may be empty), the middle of anything else.
QPoint pointDeToucher(QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    const bool radio = qobject_cast<QRadioButton *>(w);
    if (!b || (!radio && !qobject_cast<QCheckBox *>(w)))
        return w->rect().center();
    // The style works from this option alone and not from the button, so text and icon are filled
    // in by hand: the click rectangle depends on them.
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    const QRect zone = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &o, b);
    // A style may give an empty rectangle, and the middle of the widget is used then.
    return zone.isValid() ? zone.center() : w->rect().center();
}

// Finds the button by its caption, so the text has to be in the language shown at that moment.
// Null means that no such caption is on the screen, which verifierTexte() uses as its check.
myButton *boutonTactile(QWidget *parent, const QString &texte)
{
    for (myButton *b : parent->findChildren<myButton *>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

bool memeImage(const QImage &a, const QImage &b)
{
    // An unreadable file gives a null image, and two null images would compare equal. The first
    // test keeps a missing result from passing as the right one. The conversion removes
    // differences of format, which == would count.
    return !a.isNull() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The picture stored when a screen finds no source image. nouveauClient() compares each result
// with it, to be sure that a real one was kept.
QImage imageDeSubstitution()
{
    return QImage(QStringLiteral(":/images/img_resultat.jpg"));
}

const QString PRISE_DE_VUE = QStringLiteral("Veuillez patienter, lancement de la prise de vue");

// One measurement of the hub, in the fixed order.
struct Mesure
{
    const char *bouton;  // its hub button
    int code;            // measurement under way
    int photos;          // stills the photo screen asks for
    const char *nom;     // step name
    const char *image;   // result image
    const char *ligne;   // its result line on the hub
    const char *attendu; // that line's text, nullptr when the analysis decides it
};

// The order is that of the hub: nouveauClient() walks the array and expects the buttons of later
// entries to be hidden. The codes are those getMesureEnCours() returns and must agree with the
// switch in nouveauClient().
const Mesure MESURES[] = {
    { "btn_densite", 1, 1, "densite", "./Photo_Analyse/densite.bmp", "res_densite",
      "MOYENNE - 107/cm²" },
    { "btn_epaisseur", 2, 3, "epaisseur", "./Photo_Analyse/epaisseur.bmp", "res_epaisseur",
      "NORMAUX - 82µm" },
    { "btn_sensibilte", 3, 1, "sensibilite", "./Photo_Analyse/sensibilite.bmp", "res_sensibilite",
      "ROUGEURS" },
    { "btn_sebum", 4, 1, "sebum", "./Photo_Analyse/sebum.bmp", "res_sebum", nullptr },
    { "btn_pellicules", 5, 1, "pellicules", "./Photo_Analyse/pellicule.bmp", "res_pellicules",
      nullptr },
};

// The questionnaire answers touched, and the code each stores.
struct Reponse
{
    const char *bouton;
    const char *colonne;
    const char *code;
};

// Button numbers run on across the questions while codes start again in each: the fourth pb button
// stores 2 in pb_2 and the fifth stores 1 in pb_3. Columns that are not named here must be stored
// empty.
const Reponse REPONSES[] = {
    { "res_pb_1", "pb_1", "1" },      { "res_pb_4", "pb_2", "2" },
    { "res_pb_5", "pb_3", "1" },      { "res_pb_8", "pb_5", "1" },
    { "res_soin_6", "soin_5", "2" },  { "res_etat_3", "etat_1", "3" },
    { "res_divers_2", "divers_1", "2" },
};

// An invented client. The fields follow columns 1 to 10 of the Client table, from which
// nouveauClient() builds a second identity and compares the two as a whole.
const IdentiteClient HELENE { "Mme", "Durand", "Hélène", "12/03/1985", "12 rue des Lilas",
                              "75011", "Paris", "0102030405", "helene.durand@example.com",
                              "MAGAZINE" };

// A text the language journey checks: a label, a touch button or a header.
struct Texte
{
    enum Genre { Label, Bouton, Entete };
    Genre genre;
    // Null for a touch button, which is found by its caption.
    const char *objet; // label name, or the view of the header
    const char *francais;
    const char *anglais;
};

} // namespace

// Fails the test with what went wrong in a helper.
#define EXIGER(expression)                                                                      \
    do {                                                                                       \
        if (!(expression))                                                                     \
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QStringLiteral(#expression), m_echec))); \
    } while (false)

// Waits until a screen of class Type alone is open over the splash.
#define ATTENDRE(Type, variable)                                                               \
    Type *variable = attendre<Type>();                                                         \
    EXIGER(variable)

// Takes the widget and, if wanted, a point in it. Like EXIGER it ends in QFAIL, which returns
// without a value, so both fit only in functions returning void. The return leaves that function
// alone: a caller has to look at QTest::currentTestFailed() before it goes on.
#define TOUCHER(...) EXIGER(toucher(__VA_ARGS__))

class TestParcours : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nouveauClient();
    void listeClients();
    void langue();

private:
    AccueilClient *demarrer();
    QList<QDialog *> ecrans() const;
    template <class Ecran>
    Ecran *attendre(int delai = 5000);
    template <class Overlay>
    Overlay *attendreOverlay(QWidget *sous, int delai = 3000);
    QString messages() const;
    bool toucher(QWidget *w, QPoint point = QPoint());
    template <class T>
    T *enfant(QWidget *ecran, const char *nom) const
    {
        return ecran ? ecran->findChild<T *>(QLatin1String(nom)) : nullptr;
    }
    bool toucherNomme(QWidget *ecran, const char *nom);
    bool saisir(QWidget *ecran, const char *champ, const QString &ascii, const QString &accents = QString());
    void capturer(const QString &nom);

    // Parts of the first journey.
    void remplirFormulaire(NouveauClient *formulaire);
    void repondreQuestionnaire(Question *questionnaire);
    void prendrePhotos(ecranPDV *photo, const Mesure &mesure, QImage *cliche);
    void mesurerDensite();
    void mesurerEpaisseur();
    void mesurerSensibilite();
    void comparerSebum();
    void validerPellicules();
    void verifierTexte(const Texte &texte, bool anglais);

    std::unique_ptr<EnvironnementTest> m_env;
    QPointer<Accueil> m_accueil;
    // Lent to the program by initTestCase() and taken back in cleanupTestCase(), while this object
    // still exists.
    ClavierTemoin m_clavier;
    QTimer m_veille;
    // Boxes closed by m_veille since init(). They stay listed, so after one box each later wait
    // and touch of the same journey fails with its text.
    QStringList m_boites;
    // Reason for the last failure in a helper, read by EXIGER. A helper fills it before it returns
    // false or null. Success does not clear it, so it means something only after a failure.
    QString m_echec;
    QString m_dossierCaptures;
    // Number in the capture names. init() does not reset it, so the captures of the journeys never
    // share a number and sort in the order they were taken.
    int m_etape = 0;
    // the wait screen of the next photo screen: its step name, its sentence
    QString m_etapeAttente;
    QString m_phraseAttente;
    // Set by eventFilter() when the wait screen was really exposed, and set back to false before
    // each measurement.
    bool m_attenteVue = false;
};

void TestParcours::initTestCase()
{
    preparerProcessusTest();
    QApplication::setFont(QFont(QStringLiteral("Helvetica Neue"), 20));
    definirClavier(&m_clavier);
    m_dossierCaptures = qEnvironmentVariable("VLM_CAPTURES");
    if (!m_dossierCaptures.isEmpty())
        QVERIFY(QDir().mkpath(m_dossierCaptures));
    // The journeys are meant for a screen of this size. A check that fails here keeps all of them
    // from running.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));

    // a message box would block the journey: it is recorded, closed, and fails the step
    m_veille.setInterval(25);
    // A box opened with exec() holds up the code that opened it, but its own event loop still runs
    // timers. The box is thus closed from inside within about 25 ms, and the journey gets control
    // back.
    connect(&m_veille, &QTimer::timeout, this, [this] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            if (boite && boite->isVisible()) {
                m_boites << QStringLiteral("message box \"%1\": %2").arg(boite->windowTitle(), boite->text());
                boite->done(0);
            }
        }
    });
    m_veille.start();
    // Installed on the application, so it sees the events of widgets that do not exist yet, such
    // as the wait screen.
    qApp->installEventFilter(this);
}

void TestParcours::cleanupTestCase()
{
    // The filter, the timer and the keyboard all refer to this object, so the three are withdrawn
    // before it goes away.
    qApp->removeEventFilter(this);
    m_veille.stop();
    definirClavier(nullptr);
}

void TestParcours::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // The source data first, then the built data over it: where both hold the same file, the built
    // one stays.
    QVERIFY(copierArborescence(QStringLiteral(VLM_SOURCE_DIR "/data"), m_env->dossier()));
    QVERIFY(copierArborescence(QStringLiteral(VLM_BINARY_DIR "/data"), m_env->dossier()));
    // Looked up by relative path, the way comparerSebum() reads its reference image. Data that is
    // missing or in the wrong place stops the journey here and not at a screen far from the cause.
    QVERIFY(QFileInfo(QStringLiteral("./BanqueImage/sebum1.bmp")).isFile());
    QVERIFY(QFileInfo(QStringLiteral("./bipcam.mp3")).isFile());
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_boites.clear();
    m_echec.clear();
    m_clavier.ouvertures = 0;
    m_attenteVue = false;
    m_etapeAttente.clear();
    // The leading :: names the program's global variable. Without it, the slot langue() of this
    // class would be found. Each journey has to begin in French, which is 0.
    QCOMPARE(::langue, 0);
}

void TestParcours::cleanup()
{
    // The screens are children of the splash and are deleted with it. After a journey that failed
    // early the pointer may be null, which delete accepts.
    delete m_accueil;
    // Carries out the pending deleteLater() calls now, while the translator and the environment
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // langue() leaves a translator installed. It is taken out of the application, deleted and
    // forgotten by the session, so that the next journey neither starts in English nor meets a
    // dangling pointer.
    if (QTranslator *t = getTraducteur()) {
        QCoreApplication::removeTranslator(t);
        delete t;
        setTraducteur(nullptr);
    }
    setLangue(0);
    m_env.reset();
}

bool TestParcours::eventFilter(QObject *objet, QEvent *evenement)
{
    // the wait screen lives only while the photo screen is prepared: it is
    // grabbed from the event loop the program runs right after showing it
    if (evenement->type() == QEvent::Show && !m_etapeAttente.isEmpty()) {
        if (auto *attente = qobject_cast<ProgressWidget *>(objet)) {
            // The program may delete the wait screen before the queued call below runs, so the
            // call holds a pointer that turns null with it.
            QPointer<ProgressWidget> vue(attente);
            const QString etape = m_etapeAttente;
            // Cleared at the first sight, so one request gives one capture even if another wait
            // screen is shown later.
            m_etapeAttente.clear();
            QMetaObject::invokeMethod(
                this,
                [this, vue, etape] {
                    if (!vue || !vue->isVisible())
                        return;
                    // Waiting runs the event loop, in which the photo screen may become ready and
                    // the wait screen be deleted. The pointer is therefore tested again after the
                    // wait.
                    if (!QTest::qWaitForWindowExposed(vue, 1000) || !vue)
                        return;
                    // Reached only with the window exposed: a wait screen that was created but
                    // never appeared leaves it false.
                    m_attenteVue = true;
                    if (auto *phrase = vue->findChild<QLabel *>(QStringLiteral("label")))
                        m_phraseAttente = phrase->text();
                    capturer(etape);
                },
                Qt::QueuedConnection);
        }
    }
    // The event is watched and passed on; the filter consumes nothing.
    return QObject::eventFilter(objet, evenement);
}

// A screen is a visible dialog directly below the splash. The comparison is a child of its screen
// and is left out, so it does not disturb the one-screen rule of attendre(); attendreOverlay()
// looks for it.
QList<QDialog *> TestParcours::ecrans() const
{
    QList<QDialog *> ouverts;
    if (!m_accueil)
        return ouverts;
    for (QDialog *d : m_accueil->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            ouverts << d;
    }
    return ouverts;
}

// What should not have appeared: the message boxes closed since init() and the pop-ups visible at
// this moment. An empty string means nothing is wrong, and the waits and touches use it as their
// test.
QString TestParcours::messages() const
{
    QStringList textes = m_boites;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *popUp = qobject_cast<PopUp *>(w);
        if (popUp && popUp->isVisible()) {
            // The parent is named with the text, so the report tells which screen raised the
            // pop-up.
            auto *texte = popUp->findChild<QTextEdit *>(QStringLiteral("message"));
            textes << QStringLiteral("pop-up over %1: %2")
                          .arg(nomDe(popUp->parentWidget()), texte ? texte->toPlainText() : QString());
        }
    }
    return textes.join(QStringLiteral("; "));
}

// Waits until a screen of the wanted class is the only one. On failure it returns null and says in
// m_echec either which message came up or which screens were open instead.
template <class Ecran>
Ecran *TestParcours::attendre(int delai)
{
    Ecran *trouve = nullptr;
    // what was found instead is reported below
    (void)QTest::qWaitFor(
        [&] {
            // Ends the wait at once. With a message in the way the screen will not come, and the
            // rest of the delay would be lost.
            if (!messages().isEmpty())
                return true;
            const QList<QDialog *> ouverts = ecrans();
            // During a hand-over the old and the new screen may both be open for a moment. The
            // wait goes on until a single one is left.
            trouve = ouverts.size() == 1 ? qobject_cast<Ecran *>(ouverts.first()) : nullptr;
            // The system window must be exposed as well, since toucher() refuses a window that is
            // not on screen yet.
            return trouve && trouve->windowHandle() && trouve->windowHandle()->isExposed();
        },
        delai);
    const QString vus = messages();
    if (!vus.isEmpty()) {
        m_echec = QStringLiteral("unexpected message while waiting for %1: %2")
                      .arg(QLatin1String(Ecran::staticMetaObject.className()), vus);
        return nullptr;
    }
    if (!trouve) {
        QStringList noms;
        for (QDialog *d : ecrans())
            noms << nomDe(d);
        m_echec = QStringLiteral("%1 did not become the only screen; open: %2")
                      .arg(QLatin1String(Ecran::staticMetaObject.className()),
                           noms.join(QStringLiteral(", ")));
        return nullptr;
    }
    // Lets events that are still pending, such as a layout or a paint, be handled before the
    // caller touches the screen.
    QCoreApplication::processEvents();
    return trouve;
}

// Counterpart of attendre() for a window opened over a screen as its direct child, like the
// comparison. The screen below stays open, so nothing is asked about the number of screens.
template <class Overlay>
Overlay *TestParcours::attendreOverlay(QWidget *sous, int delai)
{
    Overlay *trouve = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // Cleared at each round, so a window seen earlier and hidden since is not returned.
            trouve = nullptr;
            for (Overlay *o : sous->findChildren<Overlay *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (o->isVisible() && o->windowHandle() && o->windowHandle()->isExposed())
                    trouve = o;
            }
            return trouve || !messages().isEmpty();
        },
        delai);
    if (!messages().isEmpty()) {
        m_echec = QStringLiteral("unexpected message: ") + messages();
        return nullptr;
    }
    if (!trouve)
        m_echec = QStringLiteral("%1 did not open over %2")
                      .arg(QLatin1String(Overlay::staticMetaObject.className()), nomDe(sous));
    return trouve;
}

// Touches a widget as a finger would. It first makes sure that the widget is visible, enabled, in
// an exposed window, not blocked by a modal one and not covered at that point. Each refusal says
// why in m_echec, where a click sent all the same would be lost or reach something else.
bool TestParcours::toucher(QWidget *w, QPoint point)
{
    if (!w) {
        m_echec = QStringLiteral("the widget to touch does not exist");
        return false;
    }
    if (!w->isVisible() || !w->isEnabled()) {
        m_echec = QStringLiteral("%1 is %2").arg(nomDe(w), w->isVisible() ? "disabled" : "hidden");
        return false;
    }
    // isNull() is also true for the point (0, 0), so the top left corner cannot be asked for: it
    // is taken as no point given.
    if (point.isNull())
        point = pointDeToucher(w);
    QWidget *fenetre = w->window();
    QWindow *poignee = fenetre->windowHandle();
    if (!poignee || !poignee->isExposed()) {
        m_echec = QStringLiteral("the window of %1 is not on screen").arg(nomDe(w));
        return false;
    }
    // A modal window blocks the others except those that descend from it. The open answer list of
    // the form is a window of its own, but its parents lead back to the form, so it may be
    // touched.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (!descendDe(fenetre, modal)) {
            m_echec = QStringLiteral("%1 is blocked by %2").arg(nomDe(w), nomDe(modal));
            return false;
        }
    }
    const QPoint dansFenetre = w->mapTo(fenetre, point);
    // childAt() gives the deepest widget at the point, or null where the window has no child
    // there. The window itself is then the one touched.
    QWidget *dessous = fenetre->childAt(dansFenetre);
    if (!dessous)
        dessous = fenetre;
    // A child of w under the point is accepted, such as a label lying on it. Anything else lies
    // over w and would take the touch.
    if (dessous != w && !w->isAncestorOf(dessous)) {
        m_echec = QStringLiteral("%1 is covered by %2 at %3,%4")
                      .arg(nomDe(w), nomDe(dessous))
                      .arg(dansFenetre.x())
                      .arg(dansFenetre.y());
        return false;
    }
    // Sent to the window and not to the widget, so Qt finds the receiver itself as it does for a
    // real touch.
    QTest::mouseClick(poignee, Qt::LeftButton, Qt::NoModifier, dansFenetre);
    // The touch may have raised a message. It is reported here with the widget that caused it,
    // before a later step fails for a reason harder to trace.
    const QString vus = messages();
    if (!vus.isEmpty()) {
        m_echec = QStringLiteral("unexpected message after touching %1: %2").arg(nomDe(w), vus);
        return false;
    }
    return true;
}

// enfant() and nomDe() both accept a null screen, so a screen that never opened ends in a readable
// failure and not in a crash.
bool TestParcours::toucherNomme(QWidget *ecran, const char *nom)
{
    QWidget *w = enfant<QWidget>(ecran, nom);
    if (!w) {
        m_echec = QStringLiteral("%1 has no widget %2").arg(nomDe(ecran), QLatin1String(nom));
        return false;
    }
    return toucher(w);
}

// Touches a field, then types the ASCII text; accented text is put in as the
// on-screen keyboard would, and the ASCII text typed after it.
bool TestParcours::saisir(QWidget *ecran, const char *champ, const QString &ascii,
                          const QString &accents)
{
    auto *ligne = enfant<QLineEdit>(ecran, champ);
    // The touch gives the field the focus and makes it ask for the on-screen keyboard, which
    // m_clavier counts.
    if (!toucherNomme(ecran, champ))
        return false;
    // setText() replaces the content and leaves the cursor at its end, so the typed text follows:
    // "Hélène " and then "Du" make "Hélène Du".
    if (!accents.isEmpty())
        ligne->setText(accents);
    QTest::keyClicks(ligne, ascii);
    return true;
}

void TestParcours::capturer(const QString &nom)
{
    // Counted whether or not captures are written, so the numbering does not depend on the folder.
    ++m_etape;
    if (m_dossierCaptures.isEmpty())
        return;
    // the last paint reaches the screen
    QTest::qWait(80);
    // Window 0 stands for the whole screen, so windows that overlap are captured as the advisor
    // sees them.
    const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
    // The number is padded to two digits so that names sort well: step 7 called liste becomes
    // 07-liste.png.
    const QString fichier = QDir(m_dossierCaptures)
                                .filePath(QStringLiteral("%1-%2.png").arg(m_etape, 2, 10, QLatin1Char('0')).arg(nom));
    // A capture that cannot be written is reported but does not fail the journey.
    if (!ecran.save(fichier))
        qWarning() << "capture not written:" << fichier;
}

// Opens the splash, the parent of the later screens, and returns the home screen that follows it.
// The delay of 6 s leaves a margin over the 3 s of the splash. Null is returned with the reason in
// m_echec.
AccueilClient *TestParcours::demarrer()
{
    m_accueil = new Accueil;
    afficherEcran(m_accueil);
    if (!QTest::qWaitForWindowExposed(m_accueil)) {
        m_echec = QStringLiteral("the splash is not shown");
        return nullptr;
    }
    capturer(QStringLiteral("splash"));
    // the splash opens the home screen by itself after 3 s
    return attendre<AccueilClient>(6000);
}

// ---- journey 1 ------------------------------------------------------------

void TestParcours::remplirFormulaire(NouveauClient *formulaire)
{
    myButton *enregistrer = boutonTactile(formulaire, QStringLiteral("ENREG."));
    QVERIFY2(enregistrer, "no ENREG. button on the new-client form");
    // ENREG. follows the state of the form: disabled at first, still disabled with only the title
    // and the surname given, enabled once the fields below are filled.
    QVERIFY(!enregistrer->isEnabled());

    TOUCHER(enfant<QRadioButton>(formulaire, "femme"));
    QVERIFY(enfant<QRadioButton>(formulaire, "femme")->isChecked());
    EXIGER(saisir(formulaire, "nom", HELENE.nom));
    QVERIFY(!enregistrer->isEnabled());
    // The first name has accents and therefore goes in as the accented text, with nothing typed
    // after it.
    EXIGER(saisir(formulaire, "prenom", QString(), HELENE.prenom));
    EXIGER(saisir(formulaire, "email", HELENE.email));
    // Digits alone are typed. The field puts in the slashes itself, so the text checked further
    // down is 12/03/1985.
    EXIGER(saisir(formulaire, "naissance", QStringLiteral("12031985")));
    EXIGER(saisir(formulaire, "adresse", HELENE.adresse));
    EXIGER(saisir(formulaire, "codepostal", HELENE.cp));
    EXIGER(saisir(formulaire, "ville", HELENE.ville));
    EXIGER(saisir(formulaire, "telephone", HELENE.telephone));
    QCOMPARE(enfant<QLineEdit>(formulaire, "naissance")->text(), HELENE.naissance);
    // Eight text fields were touched since init() set the count to 0. The radio button is not one
    // of them.
    QVERIFY2(m_clavier.ouvertures >= 8, "touching a field did not ask for the on-screen keyboard");
    QVERIFY(enregistrer->isEnabled());
    capturer(QStringLiteral("nouveau-client-rempli"));

    // the list of answers opens under the arrow; an entry is touched
    auto *marque = enfant<QComboBox>(formulaire, "marque");
    TOUCHER(enfant<QPushButton>(formulaire, "fleche"));
    QTRY_VERIFY_WITH_TIMEOUT(marque->view()->isVisible() && marque->view()->window()->windowHandle()
                                 && marque->view()->window()->windowHandle()->isExposed(),
                             2000);
    // the list ignores a release right after it opened
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    capturer(QStringLiteral("nouveau-client-liste-marque"));
    // Looked up by text and not by a fixed row, so the order of the answers may change. findText()
    // gives -1 when there is no such answer.
    const int ligne = marque->findText(HELENE.connaissanceMarque);
    QVERIFY2(ligne >= 0, "MAGAZINE is not among the answers");
    QAbstractItemView *vue = marque->view();
    // An entry of the list is not a widget. visualRect() gives its place in viewport coordinates,
    // so the viewport is touched at that point.
    TOUCHER(vue->viewport(), vue->visualRect(vue->model()->index(ligne, 0)).center());
    QTRY_VERIFY(!vue->isVisible());
    QCOMPARE(enfant<QLineEdit>(formulaire, "champMarque")->text(), HELENE.connaissanceMarque);
    capturer(QStringLiteral("nouveau-client-marque-choisie"));

    // The last step, since the form gives way to the client page. The caller must not use the form
    // after it.
    TOUCHER(enregistrer);
}

void TestParcours::repondreQuestionnaire(Question *questionnaire)
{
    auto *defilement = enfant<QScrollArea>(questionnaire, "scrollArea");
    QVERIFY(defilement);
    // The answers are touched in the order of the table, from the top of the questionnaire down.
    for (const Reponse &r : REPONSES) {
        auto *bouton = enfant<QAbstractButton>(questionnaire, r.bouton);
        QVERIFY2(bouton, r.bouton);
        // the advisor scrolls the answer into view, then touches it
        defilement->ensureWidgetVisible(bouton, 20, 60);
        // The scrolling has to take effect first: toucher() works out the position from the
        // present geometry and refuses a widget that is still out of reach.
        QCoreApplication::processEvents();
        TOUCHER(bouton);
        QVERIFY2(bouton->isChecked(), r.bouton);
        // qstrcmp() compares the characters, where == on two char pointers would compare
        // addresses. One capture is taken halfway, at this answer.
        if (qstrcmp(r.bouton, "res_pb_5") == 0)
            capturer(QStringLiteral("questionnaire-reponses"));
    }
    capturer(QStringLiteral("questionnaire-fin"));
}

// Takes mesure.photos stills, one slot after the other, and validates. It reads only the name and
// the number of photos of mesure, which lets listeClients() pass one made for the before photo.
// cliche, unless null, receives the last still as it is shown.
void TestParcours::prendrePhotos(ecranPDV *photo, const Mesure &mesure, QImage *cliche)
{
    auto *valider = enfant<QPushButton>(photo, "validate");
    auto *apercu = enfant<QLabel>(photo, "showPreview");
    QVERIFY(valider && apercu);
    QVERIFY(!valider->isEnabled());
    for (int numero = 1; numero <= mesure.photos; ++numero) {
        // The first slot is already selected when the screen opens. Any other one is touched
        // first, and the preview of the still before it has to disappear, or the wait further down
        // would take it for the new one.
        if (numero > 1) {
            const QByteArray emplacement = "photo" + QByteArray::number(numero);
            EXIGER(toucherNomme(photo, emplacement.constData()));
            QTRY_VERIFY(apercu->isHidden());
        }
        EXIGER(toucherNomme(photo, "take_photo"));
        // The camera takes its time; the preview coming back is the sign that the still has
        // arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!apercu->isHidden(), 3000);
        QVERIFY2(QFileInfo::exists(QStringLiteral("./Photo_Analyse/photo%1.bmp").arg(numero)),
                 "the still is not in its slot");
        // The button opens with the last still and not before: for thickness it is still disabled
        // after photos 1 and 2 and enabled after 3, for the other measurements it is enabled after
        // the only one.
        QCOMPARE(valider->isEnabled(), numero == mesure.photos);
    }
    // Copied before the touch below, after which the photo screen and its label go away.
    if (cliche)
        *cliche = apercu->pixmap(Qt::ReturnByValue).toImage();
    capturer(QStringLiteral("%1-cliche").arg(QLatin1String(mesure.nom)));
    TOUCHER(valider);
}

void TestParcours::mesurerDensite()
{
    ATTENDRE(Densitometrie, ecran);
    capturer(QStringLiteral("densite"));
    auto *photo = enfant<QLabel>(ecran, "img_densite");
    QVERIFY(photo);
    // three single hairs, two double, two triple: 13 hairs, 107.9 per cm²
    const struct
    {
        const char *mode;
        QList<QPoint> touches;
    } marques[] = {
        { "btn_simple", { { 60, 60 }, { 160, 60 }, { 260, 60 } } },
        { "btn_double", { { 60, 200 }, { 160, 200 } } },
        { "btn_triple", { { 60, 330 }, { 260, 330 } } },
    };
    for (const auto &m : marques) {
        // The mode stays on for the touches that follow, so each one of this group counts for one,
        // two or three hairs.
        EXIGER(toucherNomme(ecran, m.mode));
        for (const QPoint &p : m.touches)
            TOUCHER(photo, p);
    }
    // 3 x 1 + 2 x 2 + 2 x 3 make the 13 hairs. Their density of 107.9 is cut to 107 and not
    // rounded to 108, and 107 is also what the hub and the session must hold later.
    QCOMPARE(enfant<QLabel>(ecran, "densite_0")->text(), QStringLiteral("107"));
    // On this screen label 0 is the value and the levels follow it, so the green densite_2 is
    // grade 2, MOYENNE on the hub.
    QVERIFY(enfant<QLabel>(ecran, "densite_2")->styleSheet().contains(QLatin1String("#98d09e")));
    capturer(QStringLiteral("densite-comptee"));
    EXIGER(toucherNomme(ecran, "valider"));
}

void TestParcours::mesurerEpaisseur()
{
    ATTENDRE(Epaisseur, ecran);
    capturer(QStringLiteral("epaisseur"));
    auto *valeur = enfant<QLabel>(ecran, "epaisseur_0");
    // each photo: the hair's far edge is reached by stepping the second line
    const struct
    {
        const char *choix;
        const char *bouton;
        int pas;
        const char *attendu;
    } photos[] = {
        { nullptr, "plus", 4, "90" },
        { "ChoixImage2", "plus_2", 2, "84" },
        { "ChoixImage3", "moins_3", 2, "72" },
    };
    int numero = 0;
    // The three photos give 90, 84 and 72. Their sum is 246 and their mean 82, the value MESURES
    // expects on the hub line.
    for (const auto &p : photos) {
        ++numero;
        // The first photo is already shown when the screen opens; the other two have to be chosen,
        // and each has its own stepping buttons.
        if (p.choix) {
            EXIGER(toucherNomme(ecran, p.choix));
            QVERIFY(enfant<QRadioButton>(ecran, p.choix)->isChecked());
        }
        for (int i = 0; i < p.pas; ++i)
            EXIGER(toucherNomme(ecran, p.bouton));
        // The label shows the photo at hand and not a running mean: after the second photo it
        // reads 84, where the mean of the first two would be 87.
        QCOMPARE(valeur->text(), QLatin1String(p.attendu));
        capturer(QStringLiteral("epaisseur-photo%1").arg(numero));
    }
    QVERIFY(enfant<QLabel>(ecran, "epaisseur_2")->styleSheet().contains(QLatin1String("#98d09e")));
    EXIGER(toucherNomme(ecran, "valider"));
}

// Touches redness alone and leaves irritation as it is. nouveauClient() later expects ROUGEURS,
// grade 2 and an irritation flag that is still empty.
void TestParcours::mesurerSensibilite()
{
    ATTENDRE(Sensibilite, ecran);
    capturer(QStringLiteral("sensibilite"));
    EXIGER(toucherNomme(ecran, "btn_rougeur"));
    QVERIFY(enfant<QLabel>(ecran, "txt_rougeurs")->styleSheet().contains(QLatin1String("#a2a5aa")));
    QCOMPARE(getRougeurCochee(), QStringLiteral("true"));
    capturer(QStringLiteral("sensibilite-rougeurs"));
    EXIGER(toucherNomme(ecran, "valider"));
}

void TestParcours::comparerSebum()
{
    ATTENDRE(sebometrie, ecran);
    // The analysis really runs in this journey, so its percentage is not known in advance. The
    // screen is compared with the value in the session and not with a fixed number.
    const int pourcentage = int(getValeurSebum());
    QVERIFY2(resultatAnalyseValide(getValeurSebum()), "the sebum analysis gave no result");
    QCOMPARE(enfant<QLabel>(ecran, "pourcentage")->text(), QStringLiteral("%1%").arg(pourcentage));
    QCOMPARE(enfant<QProgressBar>(ecran, "bar_sebum")->value(), pourcentage);
    capturer(QStringLiteral("sebum"));

    EXIGER(toucherNomme(ecran, "comparatif"));
    auto *comparaison = attendreOverlay<Comparatif>(ecran);
    EXIGER(comparaison);
    QCOMPARE(getMesureComparee(), 4);
    // The references run from healthy to oily, the reverse of the level labels, where grade 1 is
    // GRAS and comes first.
    const QStringList mots { "SAIN", "TENDANCE GRASSE", "GRAS" };
    for (int i = 0; i < 3; ++i) {
        // Kept in a variable so that the characters behind constData() stay alive during the
        // search.
        const QByteArray nom = "comparatif_" + QByteArray::number(i + 1);
        QCOMPARE(enfant<QLabel>(comparaison, nom.constData())->text(), mots[i]);
    }
    capturer(QStringLiteral("sebum-comparatif"));
    EXIGER(toucherNomme(comparaison, "compare_3"));
    const QImage reference(QStringLiteral("./BanqueImage/sebum3.bmp"));
    // The expected picture is scaled by the same kind of call, fitted into 541 by 407 with its
    // proportions kept, because another way of scaling would give other pixels.
    QVERIFY(memeImage(enfant<QLabel>(comparaison, "img_comparatif")->pixmap(Qt::ReturnByValue).toImage(),
                      reference.scaled(QSize(541, 407), Qt::KeepAspectRatio)));
    capturer(QStringLiteral("sebum-comparatif-reference3"));
    // COMPARATIF had left the measurement not done and without a result image. Leaving through the
    // comparison completes it: nouveauClient() then finds the hub, the done flag and sebum.bmp.
    EXIGER(toucherNomme(comparaison, "suivant"));
}

// The last measurement is left through VALIDER, where sebum went through the comparison, so the
// journey covers both ways back to the hub.
void TestParcours::validerPellicules()
{
    ATTENDRE(Pellicules, ecran);
    QVERIFY2(resultatAnalyseValide(getValeurPellicules()), "the dandruff analysis gave no result");
    QCOMPARE(enfant<QLabel>(ecran, "pourcentage")->text(),
             QStringLiteral("%1%").arg(int(getValeurPellicules())));
    capturer(QStringLiteral("pellicules"));
    EXIGER(toucherNomme(ecran, "valider"));
}

void TestParcours::nouveauClient()
{
    AccueilClient *accueil = demarrer();
    EXIGER(accueil);
    capturer(QStringLiteral("accueil-client"));
    EXIGER(toucherNomme(accueil, "nouveau_client"));

    ATTENDRE(NouveauClient, formulaire);
    capturer(QStringLiteral("nouveau-client"));
    remplirFormulaire(formulaire);
    // A check that fails inside a helper returns from that helper alone. Without this test the
    // journey would go on and bury the first failure under others.
    if (QTest::currentTestFailed())
        return;

    ATTENDRE(HomePage, pageClient);
    capturer(QStringLiteral("page-client"));
    QCOMPARE(enfant<QLabel>(pageClient, "nom_client")->text(), QStringLiteral("Client : Hélène Durand"));

    // the stored client row
    QSqlQuery client(QStringLiteral("SELECT * FROM Client"));
    QVERIFY(client.next());
    const QString id = client.value(0).toString();
    // Read by column number, in the order of the table. A column added or moved among the first
    // eleven has to be followed here.
    const IdentiteClient stocke { client.value(1).toString(), client.value(2).toString(),
                                  client.value(3).toString(), client.value(4).toString(),
                                  client.value(5).toString(), client.value(6).toString(),
                                  client.value(7).toString(), client.value(8).toString(),
                                  client.value(9).toString(), client.value(10).toString() };
    // The form must have stored one client and no more.
    QVERIFY(!client.next());
    QVERIFY(stocke == HELENE);
    QCOMPARE(getIdClient(), id);

    EXIGER(toucherNomme(pageClient, "bilan_capillaire"));
    ATTENDRE(Question, questionnaire);
    capturer(QStringLiteral("questionnaire"));
    repondreQuestionnaire(questionnaire);
    if (QTest::currentTestFailed())
        return;
    TOUCHER(boutonTactile(questionnaire, QStringLiteral("COMMENCER")));

    ATTENDRE(Consultation, hub);
    capturer(QStringLiteral("consultation"));

    // the stored answers: the ones touched, every other one empty
    QSqlQuery question;
    QVERIFY(question.prepare(QStringLiteral("SELECT * FROM Question WHERE idClient = ?")));
    question.addBindValue(id);
    QVERIFY(question.exec());
    QVERIFY2(question.next(), "no Question row for the client");
    const QSqlRecord ligne = question.record();
    // Column 0 is not compared with the answers, which begin at column 1.
    for (int c = 1; c < ligne.count(); ++c) {
        // Empty but not null: the check below also refuses a NULL, so an unanswered question has
        // to be stored as an empty text.
        QString attendu("");
        for (const Reponse &r : REPONSES) {
            if (ligne.fieldName(c) == QLatin1String(r.colonne))
                attendu = QLatin1String(r.code);
        }
        QVERIFY2(ligne.value(c).toString() == attendu && !ligne.value(c).isNull(),
                 qPrintable(QStringLiteral("column %1 holds \"%2\", expected \"%3\"")
                                .arg(ligne.fieldName(c), ligne.value(c).toString(), attendu)));
    }
    QVERIFY(!question.next());
    QCOMPARE(getParcours(), QStringLiteral("questionRempli"));

    for (const Mesure &mesure : MESURES) {
        // this measurement is open, the later ones are not yet
        bool suivante = false;
        // Turns strict after the measurement under way: during sensitivity, for example, the sebum
        // and dandruff buttons must be hidden, while the earlier ones are only required to exist.
        for (const Mesure &m : MESURES) {
            auto *bouton = enfant<QPushButton>(hub, m.bouton);
            QVERIFY2(bouton, m.bouton);
            if (suivante)
                QVERIFY2(bouton->isHidden(), qPrintable(QStringLiteral("%1 is open too early").arg(m.bouton)));
            if (&m == &mesure)
                suivante = true;
        }
        // ANALYSE has to wait for all five results; it is checked before each measurement, so also
        // with four of them done.
        QVERIFY(!enfant<QPushButton>(hub, "btn_analyse")->isEnabled());

        m_attenteVue = false;
        m_phraseAttente.clear();
        // Tells eventFilter() to capture the next wait screen under this name. It has to be set
        // before the touch, since the wait screen comes and goes while the photo screen is
        // prepared.
        m_etapeAttente = QStringLiteral("%1-attente").arg(QLatin1String(mesure.nom));
        // The hub goes straight to the photo screen for density and shows the wait screen for the
        // four others.
        const bool attente = mesure.code != 1;
        EXIGER(toucherNomme(hub, mesure.bouton));
        ATTENDRE(ecranPDV, photo);
        // No wait screen comes for density, so the request is still open there. It is withdrawn,
        // so that a later wait screen is not captured under this name.
        m_etapeAttente.clear();
        QCOMPARE(m_attenteVue, attente);
        if (attente)
            QCOMPARE(m_phraseAttente, PRISE_DE_VUE);
        QCOMPARE(getMesureEnCours(), mesure.code);
        QCOMPARE(enfant<QLabel>(photo, "zoom")->text(),
                 mesure.code == 2 ? QStringLiteral("ZOOM FORT") : QStringLiteral("ZOOM FAIBLE"));
        capturer(QStringLiteral("%1-photo").arg(QLatin1String(mesure.nom)));
        QImage cliche;
        prendrePhotos(photo, mesure, &cliche);
        // Covers the checks in prendrePhotos(), which return from there alone.
        if (QTest::currentTestFailed())
            return;

        switch (mesure.code) {
        case 1: mesurerDensite(); break;
        case 2: mesurerEpaisseur(); break;
        case 3: mesurerSensibilite(); break;
        case 4: comparerSebum(); break;
        case 5: validerPellicules(); break;
        }
        if (QTest::currentTestFailed())
            return;

        // The hub touched before has closed, and this is a new one. The old pointer must not be
        // used again, hence the assignment for the next round.
        hub = attendre<Consultation>();
        EXIGER(hub);
        capturer(QStringLiteral("consultation-apres-%1").arg(QLatin1String(mesure.nom)));

        const QImage resultat(QString::fromLatin1(mesure.image));
        QVERIFY2(!resultat.isNull(), mesure.image);
        QVERIFY2(!memeImage(resultat, imageDeSubstitution()), "the result image is the placeholder");
        // Density and sensitivity store the still itself, so it must match pixel for pixel what
        // prendrePhotos() saw in the preview.
        if (mesure.code == 1 || mesure.code == 3)
            QVERIFY2(memeImage(resultat, cliche), "the result image is not the still");
        // A null attendu gives an empty text here, and the two cases below replace it for sebum
        // and dandruff.
        QString ligneAttendue = QString::fromUtf8(mesure.attendu);
        // The level comes from the program's own grading of the value. The last % is not followed
        // by a digit, so arg() leaves it alone: a value of 45 ends in 45%.
        if (mesure.code == 4)
            ligneAttendue = QStringLiteral("%1 - %2%").arg(niveauSebum(int(getValeurSebum())).libelle).arg(getValeurSebum());
        if (mesure.code == 5)
            ligneAttendue = QStringLiteral("%1 - %2%")
                                .arg(niveauPellicules(int(getValeurPellicules())).libelle)
                                .arg(getValeurPellicules());
        QCOMPARE(enfant<QLineEdit>(hub, mesure.ligne)->text(), ligneAttendue);
    }

    // all five results: ANALYSE opens
    QVERIFY(enfant<QPushButton>(hub, "btn_analyse")->isEnabled());
    for (const Mesure &m : MESURES)
        QVERIFY2(QFileInfo::exists(QString::fromLatin1(m.image)), m.image);
    // The output image of the sebum analysis is gone at the end of the journey, while the result
    // image checked above remains.
    QVERIFY(!QFileInfo::exists(QStringLiteral("./Photo_Analyse/sebumtmp.bmp")));

    // what the consultation leaves in the session state
    const struct
    {
        QString (*faite)();
        QString (*libelle)();
        int (*note)();
        double (*valeur)();
    } etats[] = {
        { getDensiteFaite, getLibelleDensite, getNoteDensite, getValeurDensite },
        { getEpaisseurFaite, getLibelleEpaisseur, getNoteEpaisseur, getValeurEpaisseur },
        { getSensibiliteFaite, getLibelleSensibilite, getNoteSensibilite, getValeurSensibilite },
        { getSebumFait, getLibelleSebum, getNoteSebum, getValeurSebum },
        { getPelliculesFait, getLibellePellicules, getNotePellicules, getValeurPellicules },
    };
    for (const auto &e : etats)
        QCOMPARE(e.faite(), QStringLiteral("true"));
    QCOMPARE(getValeurDensite(), 107.0);
    QCOMPARE(getLibelleDensite(), QStringLiteral("MOYENNE"));
    QCOMPARE(getNiveauDensite(), QStringLiteral("moyenne"));
    QCOMPARE(getNoteDensite(), 2);
    // The mean of 90, 84 and 72, the three readings of mesurerEpaisseur().
    QCOMPARE(getValeurEpaisseur(), 82.0);
    QCOMPARE(getLibelleEpaisseur(), QStringLiteral("NORMAUX"));
    QCOMPARE(getNoteEpaisseur(), 2);
    QCOMPARE(getLibelleSensibilite(), QStringLiteral("ROUGEURS"));
    QCOMPARE(getNiveauSensibilite(), QStringLiteral("sensible"));
    QCOMPARE(getNoteSensibilite(), 2);
    QCOMPARE(getRougeurCochee(), QStringLiteral("true"));
    // Irritation was not touched, so its flag is still empty and not false.
    QVERIFY(getIrritationCochee().isEmpty());
    // Graded again from the stored value, so label and grade must agree with it whatever
    // percentage the analysis gave.
    const Niveau sebum = niveauSebum(int(getValeurSebum()));
    QCOMPARE(getLibelleSebum(), sebum.libelle);
    QCOMPARE(getNoteSebum(), sebum.note);
    const Niveau pellicules = niveauPellicules(int(getValeurPellicules()));
    QCOMPARE(getLibellePellicules(), pellicules.libelle);
    QCOMPARE(getNotePellicules(), pellicules.note);
    // Still the code of sebum: dandruff was validated without a comparison, so nothing replaced
    // it.
    QCOMPARE(getMesureComparee(), 4);
    QCOMPARE(getIdClient(), id);
    QCOMPARE(identiteSession().nom, HELENE.nom);
    QCOMPARE(getPb_1(), QStringLiteral("1"));
    QCOMPARE(getSoin_5(), QStringLiteral("2"));
}

// ---- journey 2 ------------------------------------------------------------

void TestParcours::listeClients()
{
    // the client and three namesakes, stored beforehand
    QString erreur;
    // Each one resembles the client in part: the same surname, the same first name, or a surname
    // that begins alike with a first name in H. "Durand H" must not find Durandal Hugo, so the
    // surname has to end before the first name begins. Their birth dates are left blank.
    const IdentiteClient autres[] = {
        { "M.", "Durand", "Marc", "//", "", "", "", "", "", "" },
        { "Mme", "Martin", "Hélène", "//", "", "", "", "", "", "" },
        { "Mme", "Durandal", "Hugo", "//", "", "", "", "", "", "" },
    };
    QVERIFY(insererClient(autres[0], &erreur) > 0);
    // Stored between the others, so that neither the first nor the last row happens to be the
    // right one.
    const qlonglong id = insererClient(HELENE, &erreur);
    QVERIFY2(id > 0, qPrintable(erreur));
    QVERIFY(insererClient(autres[1], &erreur) > 0);
    QVERIFY(insererClient(autres[2], &erreur) > 0);

    AccueilClient *accueil = demarrer();
    EXIGER(accueil);
    EXIGER(toucherNomme(accueil, "liste_client"));
    ATTENDRE(Liste, liste);
    capturer(QStringLiteral("liste"));
    auto *vue = enfant<QTableView>(liste, "listeClient");
    QVERIFY(vue);
    QCOMPARE(vue->model()->rowCount(), 4);

    // the client is found by surname then first name, and the other way round
    const struct
    {
        const char *etape;
        QString accents;
        QString ascii;
    } recherches[] = {
        { "liste-recherche-nom-prenom", QString(), QStringLiteral("Durand H") },
        { "liste-recherche-prenom-nom", QStringLiteral("Hélène "), QStringLiteral("Du") },
    };
    for (const auto &r : recherches) {
        // Brings the four rows back before each search, so the drop to one row is seen to come
        // from this search and not from the one before.
        TOUCHER(boutonTactile(liste, QStringLiteral("TOUT AFFICHER")));
        QTRY_COMPARE(vue->model()->rowCount(), 4);
        EXIGER(saisir(liste, "lineEdit", r.ascii, r.accents));
        QTRY_COMPARE(vue->model()->rowCount(), 1);
        QCOMPARE(vue->model()->index(0, 0).data().toString(), HELENE.nom);
        QCOMPARE(vue->model()->index(0, 1).data().toString(), HELENE.prenom);
        capturer(QLatin1String(r.etape));
    }

    // Any other row would open another client; the list is down to one row here, and the identity
    // is checked on the file that opens.
    TOUCHER(vue->viewport(), vue->visualRect(vue->model()->index(0, 1)).center());
    ATTENDRE(FicheClient, fiche);
    capturer(QStringLiteral("fiche-client"));
    QCOMPARE(getIdClient(), QString::number(id));
    QCOMPARE(enfant<QTextEdit>(fiche, "res_nom")->toPlainText(), HELENE.nom);
    QCOMPARE(enfant<QTextEdit>(fiche, "res_prenom")->toPlainText(), HELENE.prenom);
    QCOMPARE(enfant<QLabel>(fiche, "res_ville")->text(), HELENE.ville);
    QCOMPARE(enfant<QLabel>(fiche, "avant")->pixmap(Qt::ReturnByValue).size(), QSize(250, 188));

    // COMMENCER lies at the foot of the file: scrolled to, then touched
    myButton *commencer = boutonTactile(fiche, QStringLiteral("COMMENCER"));
    QVERIFY(commencer);
    enfant<QScrollArea>(fiche, "scrollArea")->ensureWidgetVisible(commencer);
    QCoreApplication::processEvents();
    capturer(QStringLiteral("fiche-client-bas"));
    TOUCHER(commencer);
    ATTENDRE(HomePage, pageClient);
    EXIGER(toucherNomme(pageClient, "avant_apres"));
    ATTENDRE(AvantApres, avantApres);
    capturer(QStringLiteral("avant-apres"));
    // Nothing can be saved before a photo exists. The same button is touched further down, once
    // the still is in place.
    QVERIFY(!enfant<myButton>(avantApres, "boutonEnregAvant")->isEnabled());

    EXIGER(toucherNomme(avantApres, "click_avant"));
    ATTENDRE(ecranPDV, photo);
    capturer(QStringLiteral("avant-apres-photo"));
    QCOMPARE(getModeAvantApres(), 1);
    QImage cliche;
    // Not a measurement of the hub, hence the code 0 and the empty texts: prendrePhotos() uses the
    // name and the single photo.
    const Mesure avant { "click_avant", 0, 1, "avant", "", "", "" };
    prendrePhotos(photo, avant, &cliche);
    if (QTest::currentTestFailed())
        return;

    // The first before and after screen closed when the photo screen opened, so the variable has
    // to take the new one.
    avantApres = attendre<AvantApres>();
    EXIGER(avantApres);
    capturer(QStringLiteral("avant-apres-avec-photo"));
    // The photos of a client are kept in a folder named after the number insererClient() returned.
    const QString stockee = QStringLiteral("./DossierClient/%1/avant.bmp").arg(id);
    QVERIFY2(QFileInfo::exists(stockee), qPrintable(stockee));
    QVERIFY2(memeImage(QImage(stockee), cliche), "the stored before photo is not the still");
    QVERIFY(memeImage(enfant<QLabel>(avantApres, "img_avant")->pixmap(Qt::ReturnByValue).toImage(), cliche));

    TOUCHER(enfant<myButton>(avantApres, "boutonEnregAvant"));
    ATTENDRE(FicheClient, ficheApres);
    capturer(QStringLiteral("fiche-client-avec-avant"));
    auto *vueAvant = enfant<QLabel>(ficheApres, "avant");
    // The size is compared too, so the file must show the still unscaled.
    QVERIFY(memeImage(vueAvant->pixmap(Qt::ReturnByValue).toImage(), cliche));
    enfant<QScrollArea>(ficheApres, "scrollArea")->ensureWidgetVisible(vueAvant);
    QCoreApplication::processEvents();
    capturer(QStringLiteral("fiche-client-photos-avant-apres"));
    // Only the before photo was taken, so no after photo may have been stored.
    QVERIFY(!QFileInfo::exists(QStringLiteral("./DossierClient/%1/apres.bmp").arg(id)));
}

// ---- journey 3 ------------------------------------------------------------

void TestParcours::verifierTexte(const Texte &texte, bool anglais)
{
    // The screen is looked up at each call and not passed in, so a text is checked on the one
    // screen that is open at that moment.
    const QList<QDialog *> ouverts = ecrans();
    QVERIFY(ouverts.size() == 1);
    QWidget *ecran = ouverts.first();
    const QString attendu = QString::fromUtf8(anglais ? texte.anglais : texte.francais);
    switch (texte.genre) {
    case Texte::Label: {
        auto *label = enfant<QLabel>(ecran, texte.objet);
        QVERIFY2(label, texte.objet);
        QCOMPARE(label->text(), attendu);
        break;
    }
    case Texte::Bouton:
        // The search itself is the check: a button that still has its caption in the other
        // language is not found.
        QVERIFY2(boutonTactile(ecran, attendu), qPrintable(QStringLiteral("no button %1").arg(attendu)));
        break;
    case Texte::Entete: {
        auto *vue = enfant<QTableView>(ecran, texte.objet);
        QVERIFY2(vue, texte.objet);
        // The first column header stands for the table: NOM or LAST NAME.
        QCOMPARE(vue->model()->headerData(0, Qt::Horizontal).toString(), attendu);
        break;
    }
    }
}

void TestParcours::langue()
{
    const Texte accueil[] = {
        { Texte::Label, "txt_nouveau_client", "NOUVEAU CLIENT", "NEW GUEST" },
        { Texte::Label, "txt_liste_client", "LISTE CLIENT", "GUEST LIST" },
    };
    // Compared to the letter, spaces included: NOM* ends in a space in French and has none in
    // English.
    const Texte formulaire[] = {
        { Texte::Label, "txt_civilite", "CIVILITÉ*", "PREFIX*" },
        { Texte::Label, "txt_nom", "NOM* ", "LAST NAME*" },
        { Texte::Label, "txt_connu", "COMMENT AVEZ-VOUS CONNU LA MARQUE ?", "HOW HAVE YOU HEARD ABOUT US ?" },
        { Texte::Bouton, nullptr, "ENREG.", "SAVE" },
    };
    const Texte liste[] = {
        { Texte::Label, "label_3", "RECHERCHER UN(E) CLIENT(E)", "FIND A GUEST" },
        { Texte::Entete, "listeClient", "NOM", "LAST NAME" },
        { Texte::Bouton, nullptr, "TOUT AFFICHER", "SHOW ALL" },
    };

    AccueilClient *ecran = demarrer();
    EXIGER(ecran);
    for (const Texte &t : accueil)
        verifierTexte(t, false);

    // English first, then French again, so the second round shows that the switch can be undone on
    // each of the screens.
    for (const bool anglais : { true, false }) {
        const QString suffixe = anglais ? QStringLiteral("en") : QStringLiteral("fr");
        EXIGER(toucherNomme(ecran, anglais ? "drapeau_en" : "drapeau_fr"));
        QCOMPARE(::langue, anglais ? 1 : 0);
        // The home screen changes its texts in place: the same screen is read again and then
        // touched, without waiting for a new one.
        for (const Texte &t : accueil)
            verifierTexte(t, anglais);
        capturer(QStringLiteral("langue-accueil-") + suffixe);

        EXIGER(toucherNomme(ecran, "nouveau_client"));
        ATTENDRE(NouveauClient, nouveau);
        for (const Texte &t : formulaire)
            verifierTexte(t, anglais);
        capturer(QStringLiteral("langue-nouveau-client-") + suffixe);
        EXIGER(toucherNomme(nouveau, "retour"));

        // Going back opens a new home screen, which must come up in the chosen language by itself.
        // The old pointer is replaced.
        ecran = attendre<AccueilClient>();
        EXIGER(ecran);
        for (const Texte &t : accueil)
            verifierTexte(t, anglais);
        EXIGER(toucherNomme(ecran, "liste_client"));
        ATTENDRE(Liste, listeClients);
        for (const Texte &t : liste)
            verifierTexte(t, anglais);
        capturer(QStringLiteral("langue-liste-") + suffixe);
        EXIGER(toucherNomme(listeClients, "retour"));
        // The next round touches its flag on this new screen.
        ecran = attendre<AccueilClient>();
        EXIGER(ecran);
    }
}

// The screens read the application's command line (the thickness viewer
// answers unknown options with a help box): they get the bare command line
// the program is started with, and the test options go to QtTest alone.
int main(int argc, char *argv[])
{
    // QApplication keeps a reference to this number, so the variable has to live as long as the
    // application. With 1, the program sees its own name and no option.
    int argcProgramme = 1;
    QApplication application(argcProgramme, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after the application, so it is destroyed first; its timer and its pointers to
    // widgets do not outlive the application.
    TestParcours test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_parcours.moc"
