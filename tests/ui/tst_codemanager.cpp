// The access-code overlay as the manager meets it: typed codes, touch
// buttons pressed with the mouse, the real settings store and deployment file.
// VLM_TEST_XVFB: the overlay's place and the keyboard focus need a real screen.

#include "tests/common/environnementtest.h"
#include "tests/common/claviertest.h"
#include "tests/common/fenetrestest.h"

#include "ui/accueilclient.h"
#include "platform/clavier.h"
#include "ui/codemanager.h"
#include "platform/compositeur.h"
#include "ui/customlineedit.h"
#include "ui/fichecentre.h"
#include "ui/mybutton.h"
#include "ui/mypopup.h"
#include "ui/popup.h"
#include "app/essaiscode.h"
#include "app/reglages.h"
#include "app/sauvegarde.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {

// The expected texts are compared whole with what the windows show, so a change of wording in the
// application has to be repeated here.
const QString MESSAGE_RESET =
    QStringLiteral("Etes-vous sûr de vouloir supprimer les historiques de ce client ?");
const QString MESSAGE_FICHE = QStringLiteral("Etes-vous sûr de vouloir supprimer cette fiche ?");
const QString MAUVAIS_CODE = QStringLiteral("Le code saisi n'est pas le bon");
const QString SANS_CODE =
    QStringLiteral("Aucun code manager n'est configuré sur cet appareil.");

} // namespace

// Each test starts from a fresh environment, root window and home screen built by init(), then
// opens the overlay over m_ecran with ouvrirCode(), types with saisir() and presses a button. What
// the overlay does next depends on the current action (parametres, reset or fiche), which a test
// sets with setActionEnCours() before pressing VALIDER. Results are read from the dialogs left
// under m_ecran and m_racine, from the settings and from the log.
class TestCodeManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void placeEtAspect();
    void validerSuitLaSaisie_data();
    void validerSuitLaSaisie();
    void codeAccepte_data();
    void codeAccepte();
    void codeRefuse_data();
    void codeRefuse();
    void codeDuFichierLivre();
    void installationNeuve();
    void blocageApresTroisCodesFaux_data();
    void blocageApresTroisCodesFaux();
    void autreModeRienNeSePasse_data();
    void autreModeRienNeSePasse();
    void annuler();
    void visitesRepeteesNEmpilentRien();
    void messageRemplaceLInvite();
    void clavierDuChampCode();

private:
    // The covered screen, the overlay over it and the code typed in.
    CodeManager *ouvrirCode();
    void saisir(CodeManager *code, const QString &texte);
    void ecrireDeploiement(const QByteArray &contenu);
    // Types saisi in a new overlay in mode and presses VALIDER; returns the
    // message shown in its place, or the name of the window opened.
    QString essayer(const QString &mode, const QString &saisi);

    // Owns the test's working folder, where the deployment file and the log are found; init()
    // replaces it, so paths taken from it hold for one test.
    std::unique_ptr<EnvironnementTest> m_env;
    // Stands in for the on-screen keyboard and records the calls made to it as "ouvrir" and
    // "fermer".
    ClavierEnregistreur m_clavier;
    QWidget *m_racine = nullptr;
    // The home screen is deleted when the settings screen takes its place. The QPointer then turns
    // null, and the tests use that as the sign that the settings opened.
    QPointer<AccueilClient> m_ecran;
    // the clock of the wrong-code count
    qint64 m_maintenant = 0;
};

void TestCodeManager::initTestCase()
{
    preparerProcessusTest();
    // A value inherited from the shell that starts the tests must not influence them.
    qunsetenv("VELMORA_DEPLOIEMENT");
    definirClavier(&m_clavier);
}

void TestCodeManager::cleanupTestCase()
{
    // The registered pointer leads to a member of this object and must not outlive it.
    definirClavier(nullptr);
}

// Order matters: the environment comes first because the deployment file is written into its
// folder, and the settings and the wrong-code count are in place before a window is shown. The
// calls recorded while the home screen opened are dropped at the end, so a test sees just those
// made from then on.
void TestCodeManager::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    // This key alone decides whether a code counts as configured: codeRefuse() empties it, leaves
    // codeAppareil at Ab42 and expects the message that no manager code is set.
    reglages.setValue(QStringLiteral("CodeManager/code"), QStringLiteral("Ab42"));
    reglages.setValue(QStringLiteral("CodeManager/codeAppareil"), QStringLiteral("Ab42"));
    reglages.sync();
    // sos-77 is the second accepted code, beside the configured Ab42.
    ecrireDeploiement("[Deploiement]\ncodeSecours=sos-77\n");
    setActionEnCours(QString());
    m_maintenant = 0;
    // The count is shared by the whole process, so a new object is put in its place for each test;
    // otherwise wrong codes from one test would block the next. Its clock returns m_maintenant, in
    // milliseconds, which lets a test jump forward without waiting.
    EssaisCode::partage() = EssaisCode([this] { return m_maintenant; });

    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
    m_ecran = new AccueilClient(m_racine);
    afficherEcran(m_ecran);
    QVERIFY(QTest::qWaitForWindowExposed(m_ecran));
    m_clavier.appels.clear();
    qInstallMessageHandler(messageHandler);
}

// Undoes init() in reverse. The message handler goes first, so messages from the deletions do not
// pass through it. Deleting the root takes its child windows with it, including an overlay or
// message a failed test left open, and m_ecran turns null by itself.
void TestCodeManager::cleanup()
{
    qInstallMessageHandler(nullptr);
    delete m_racine;
    m_racine = nullptr;
    m_env.reset();
}

void TestCodeManager::ecrireDeploiement(const QByteArray &contenu)
{
    QVERIFY(ecrireFichier(m_env->chemin(QStringLiteral("deploiement.ini")), contenu));
}

// Uses show() and not exec(), so control comes back to the test while the modal overlay is open.
// The overlay belongs to m_ecran and deletes itself on closing, hence the QPointer in most
// callers. Returns null if it does not appear on screen.
CodeManager *TestCodeManager::ouvrirCode()
{
    auto *code = new CodeManager(m_ecran);
    code->setModal(true);
    code->show();
    return QTest::qWaitForWindowExposed(code) ? code : nullptr;
}

// A QVERIFY or QCOMPARE that fails in here marks the test as failed but leaves just this helper;
// the calling test runs on.
void TestCodeManager::saisir(CodeManager *code, const QString &texte)
{
    auto *champ = code->findChild<CustomLineEdit *>(QStringLiteral("text_code"));
    QVERIFY(champ);
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClicks(champ, texte);
    // The field shows its content masked, but text() gives the real characters, so this catches a
    // key that was lost or altered.
    QCOMPARE(champ->text(), texte);
}

// Problems come back as strings too, so one QCOMPARE in the caller both checks the try and prints
// what went wrong. A PopUp is read, then closed with OK, which leaves the home screen ready for
// another try. A window of another class stays open and its class name is returned, so an accepted
// code has to be the last try of a test.
QString TestCodeManager::essayer(const QString &mode, const QString &saisi)
{
    setActionEnCours(mode);
    QPointer<CodeManager> code(ouvrirCode());
    if (!code)
        return QStringLiteral("overlay not shown");
    saisir(code, saisi);
    // VALIDER in either language
    QTest::mouseClick(code->findChild<myButton *>(QStringLiteral("valider")), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return code.isNull(); }, 3000))
        return QStringLiteral("overlay still open");
    // With the action "parametres" this is the normal outcome of a right code, and
    // installationNeuve() expects this very string.
    if (!m_ecran)
        return QStringLiteral("covered screen replaced");
    const QList<QDialog *> ouvertes =
        m_ecran->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    // None or several windows: their names are returned, so the caller's comparison fails with a
    // readable list.
    if (ouvertes.size() != 1)
        return fenetresOuvertesTriees(m_ecran).join(QLatin1Char(','));
    QPointer<QDialog> fenetre = ouvertes.first();
    // nothing more comes once the message has been on screen a moment
    auto *message = qobject_cast<PopUp *>(fenetre.data());
    if (!message)
        return QLatin1String(fenetre->metaObject()->className());
    // Read before OK is pressed, as the message is gone afterwards.
    const QString texte = texteMessage(message);
    if (!attendreOkToclose(message) || fenetresOuvertesTriees(m_racine) != QStringList { "AccueilClient" }
        || fenetresOuvertesTriees(m_ecran) != QStringList { "PopUp" })
        return QStringLiteral("more windows: ") + fenetresOuvertesTriees(m_racine).join(',');
    QTest::mouseClick(boutonTactile(message, QStringLiteral("OK")), Qt::LeftButton);
    QTest::qWaitFor([&] { return fenetre.isNull(); }, 3000);
    return texte;
}

void TestCodeManager::placeEtAspect()
{
    // Taken before the overlay opens, as the reference for the dimmed picture checked below.
    const QColor dessous = m_ecran->grab().toImage().pixelColor(100, 100);
    CodeManager *code = ouvrirCode();
    QVERIFY(code);
    QCOMPARE(code->geometry(), QRect(0, 0, 1280, 800));
    QVERIFY(code->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(code->testAttribute(Qt::WA_DeleteOnClose));

    // the backdrop darkens the screen beneath without hiding it: see-through
    // with a compositor, else a dimmed picture of the covered screen
    QImage image = code->grab().toImage();
    const QColor fond = image.pixelColor(100, 100);
    // Both branches describe the same look: black with alpha 100 over the screen. With a
    // compositor the overlay's own pixel is that translucent black; without one, the dimmed screen
    // has to be in the picture itself.
    if (compositeurActif()) {
        QVERIFY(code->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(fond.alpha(), 100);
        QCOMPARE(qMax(fond.red(), qMax(fond.green(), fond.blue())), 0);
    } else {
        QVERIFY(!code->testAttribute(Qt::WA_TranslucentBackground));
        // Black at alpha 100 leaves 255 - 100 = 155 parts of 255 of the colour beneath: 200
        // becomes 200 * 155 / 255 = 121. The margin of 4 absorbs rounding.
        const auto sombre = [](int v) { return v * 155 / 255; };
        QVERIFY(qAbs(fond.red() - sombre(dessous.red())) <= 4);
        QVERIFY(qAbs(fond.green() - sombre(dessous.green())) <= 4);
        QVERIFY(qAbs(fond.blue() - sombre(dessous.blue())) <= 4);
    }
    // A point on the panel, whose colour is expected to be the same with and without a compositor.
    QCOMPARE(image.pixelColor(440, 180), QColor(198, 208, 235));

    auto *champ = code->findChild<CustomLineEdit *>(QStringLiteral("text_code"));
    QVERIFY(champ);
    QCOMPARE(champ->geometry(), QRect(470, 260, 404, 41));
    QCOMPARE(champ->echoMode(), QLineEdit::Password);
    auto *invite = code->findChild<QLabel *>(QStringLiteral("nom_code"));
    QVERIFY(invite);
    QCOMPARE(invite->text(), QStringLiteral("Saisir le code manager s'il vous plait"));
    QCOMPARE(invite->geometry(), QRect(430, 190, 491, 61));
    myButton *annuler = boutonTactile(code, QStringLiteral("ANNULER"));
    myButton *valider = boutonTactile(code, QStringLiteral("VALIDER"));
    QVERIFY(annuler && valider);
    QCOMPARE(annuler->geometry(), QRect(530, 360, 153, 50));
    QCOMPARE(valider->geometry(), QRect(720, 360, 140, 50));
    QVERIFY(annuler->isVisible() && annuler->isEnabled());
}

void TestCodeManager::validerSuitLaSaisie_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("effacements");
    QTest::addColumn<bool>("actif");

    // The rule is simply whether the field holds a character: a blank counts, and the state
    // follows deletions as well as typing.
    QTest::newRow("empty field") << QString() << 0 << false;
    QTest::newRow("one character") << QStringLiteral("7") << 0 << true;
    QTest::newRow("one blank") << QStringLiteral(" ") << 0 << true;
    QTest::newRow("typed then erased") << QStringLiteral("7") << 1 << false;
    QTest::newRow("two typed, one erased") << QStringLiteral("78") << 1 << true;
}

// Types into the field, erases as many characters as the row says, then compares the button's
// state and colours. For the rows that end with an empty field it also presses the disabled
// button, with the action set to "parametres": under an unknown action nothing would happen
// anyway, and the press would prove nothing.
void TestCodeManager::validerSuitLaSaisie()
{
    QFETCH(QString, texte);
    QFETCH(int, effacements);
    QFETCH(bool, actif);

    CodeManager *code = ouvrirCode();
    QVERIFY(code);
    auto *champ = code->findChild<CustomLineEdit *>(QStringLiteral("text_code"));
    QTest::keyClicks(champ, texte);
    for (int i = 0; i < effacements; ++i)
        QTest::keyClick(champ, Qt::Key_Backspace);

    myButton *valider = boutonTactile(code, QStringLiteral("VALIDER"));
    QCOMPARE(valider->isEnabled(), actif);
    // blue when usable, grey while waiting for a code
    QCOMPARE(valider->styleSheet().contains(QLatin1String("#7e9ed1")), actif);
    QCOMPARE(valider->styleSheet().contains(QLatin1String("#d5d6d8")), !actif);

    if (actif)
        return;
    // a press on the grey button does nothing
    setActionEnCours(QStringLiteral("parametres"));
    QTest::mouseClick(valider, Qt::LeftButton);
    QVERIFY(attendreOkToclose(code));
    QVERIFY(code->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList { "CodeManager" });
}

void TestCodeManager::codeAccepte_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("question");

    const QString secours = QStringLiteral("sos-77");
    const QString configure = QStringLiteral("Ab42");
    // Each of the three actions is tried with both accepted codes, and the outcome depends on the
    // action alone. An empty question marks the rows that open a screen and not a confirmation.
    QTest::newRow("settings, configured code")
        << "parametres" << configure << "FicheCentre" << QString();
    QTest::newRow("settings, deployment code")
        << "parametres" << secours << "FicheCentre" << QString();
    QTest::newRow("history, configured code") << "reset" << configure << "MyPopUp" << MESSAGE_RESET;
    QTest::newRow("history, deployment code") << "reset" << secours << "MyPopUp" << MESSAGE_RESET;
    QTest::newRow("client file, configured code")
        << "fiche" << configure << "MyPopUp" << MESSAGE_FICHE;
    QTest::newRow("client file, deployment code")
        << "fiche" << secours << "MyPopUp" << MESSAGE_FICHE;
}

// Follows a right code from the press to the final state. The next window is looked up straight
// after the click, without waiting, so it must already exist when the click returns; the overlay
// is given up to three seconds more to disappear.
void TestCodeManager::codeAccepte()
{
    QFETCH(QString, mode);
    QFETCH(QString, saisi);
    QFETCH(QString, fenetre);
    QFETCH(QString, question);

    setActionEnCours(mode);
    QPointer<CodeManager> code(ouvrirCode());
    QVERIFY(code);
    saisir(code, saisi);
    QTest::mouseClick(boutonTactile(code, QStringLiteral("VALIDER")), Qt::LeftButton);

    // a question goes over the covered screen, which stays open; the
    // settings screen takes the covered screen's place
    const bool reglages = fenetre == QLatin1String("FicheCentre");
    // The two kinds of window have different parents: the settings screen sits under the root,
    // because the home screen is about to be deleted, and the question sits under the home screen.
    QWidget *dessous = reglages ? m_racine : m_ecran.data();
    QDialog *suivante = nullptr;
    // Compares the class names of direct children, as the overlay itself may still be among them
    // at this point.
    for (QDialog *d : dessous->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QLatin1String(d->metaObject()->className()) == fenetre)
            suivante = d;
    }
    QVERIFY(suivante);
    QVERIFY(suivante->isModal());
    if (!question.isEmpty())
        QCOMPARE(texteMessage(suivante), question);

    // the overlay goes once the next window has been on screen a moment
    QTRY_VERIFY_WITH_TIMEOUT(code.isNull(), 3000);
    // The settings must be the one window left under the root, whereas a question leaves the home
    // screen visible beneath it.
    if (reglages) {
        QTRY_VERIFY(m_ecran.isNull());
        QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
    } else {
        QVERIFY(m_ecran && m_ecran->isVisible());
        QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList { fenetre });
    }
    QVERIFY(suivante->isVisible());
    // Accepting a code leaves the current action as it was.
    QCOMPARE(getActionEnCours(), mode);

    const QString journal = QString::fromLocal8Bit(lireFichier(m_env->chemin("velmra_log.txt")));
    // An empty log would let the next check pass without proving anything.
    QVERIFY(!journal.isEmpty());
    QVERIFY(!journal.contains(saisi));
}

// An empty deploiement stands for no file at all and an empty configure for no configured code.
// The other rows differ from a right code by letter case or a trailing blank, or offer a value
// stored under codeDefaut, which must not work as codeSecours.
void TestCodeManager::codeRefuse_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("deploiement");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("configure");
    QTest::addColumn<QString>("attendu");

    const QByteArray avecSecours = "[Deploiement]\ncodeSecours=sos-77\n";
    const QString code = QStringLiteral("Ab42");
    QTest::newRow("settings, wrong code")
        << "parametres" << avecSecours << "1234" << code << MAUVAIS_CODE;
    QTest::newRow("history, wrong code") << "reset" << avecSecours << "1234" << code << MAUVAIS_CODE;
    QTest::newRow("client file, wrong code")
        << "fiche" << avecSecours << "1234" << code << MAUVAIS_CODE;
    QTest::newRow("configured code, other case")
        << "parametres" << avecSecours << "ab42" << code << MAUVAIS_CODE;
    QTest::newRow("configured code and a blank")
        << "reset" << avecSecours << "Ab42 " << code << MAUVAIS_CODE;
    QTest::newRow("deployment code, other case")
        << "fiche" << avecSecours << "SOS-77" << code << MAUVAIS_CODE;
    QTest::newRow("deployment code emptied")
        << "parametres" << QByteArray("[Deploiement]\ncodeSecours=\ncodeDefaut=sos-77\n")
        << "sos-77" << code << MAUVAIS_CODE;
    QTest::newRow("deployment code missing")
        << "reset" << QByteArray("[Deploiement]\ncodeDefaut=sos-77\n") << "sos-77" << code
        << MAUVAIS_CODE;
    QTest::newRow("no deployment file") << "fiche" << QByteArray() << "sos-77" << code << MAUVAIS_CODE;
    // no code configured: the manager is told so rather than "wrong code"
    QTest::newRow("no manager code, settings")
        << "parametres" << QByteArray("[Deploiement]\ncodeSecours=\n") << "1234" << QString()
        << SANS_CODE;
    // The emergency code is set here, yet the message still says that no manager code is
    // configured: the wording depends on the configured code alone.
    QTest::newRow("no manager code, client file")
        << "fiche" << avecSecours << "x" << QString() << SANS_CODE;
}

// Checks the message, and also that a refusal leaves no trace elsewhere: same windows, same
// action, a settings file identical byte for byte, and no typed code in the log.
void TestCodeManager::codeRefuse()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, deploiement);
    QFETCH(QString, saisi);
    QFETCH(QString, configure);
    QFETCH(QString, attendu);

    {
        // The inner block ends the life of this object, which writes the change to disk before the
        // file is read as the reference below.
        QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
        reglages.setValue(QStringLiteral("CodeManager/code"), configure);
    }
    if (deploiement.isEmpty())
        QVERIFY(QFile::remove(m_env->chemin(QStringLiteral("deploiement.ini"))));
    else
        ecrireDeploiement(deploiement);
    // Taken after the row's own code is stored, so a difference at the end can come just from the
    // refused try.
    const QByteArray reglagesAvant = lireFichier(
        QSettings(QStringLiteral("VLM"), QStringLiteral("Velmora")).fileName());

    setActionEnCours(mode);
    QPointer<CodeManager> code(ouvrirCode());
    QVERIFY(code);
    saisir(code, saisi);
    QTest::mouseClick(boutonTactile(code, QStringLiteral("VALIDER")), Qt::LeftButton);

    // the message over the covered screen; the overlay closes at once
    QTRY_VERIFY(code.isNull());
    QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList { "PopUp" });
    auto *message = m_ecran->findChild<PopUp *>();
    QCOMPARE(texteMessage(message), attendu);
    QVERIFY(message->isModal());

    // nothing else: no other window, mode and settings as they were
    QVERIFY(attendreOkToclose(message));
    QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList { "PopUp" });
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
    QCOMPARE(getActionEnCours(), mode);
    QCOMPARE(lireFichier(QSettings(QStringLiteral("VLM"), QStringLiteral("Velmora")).fileName()),
             reglagesAvant);
    const QString journal = QString::fromLocal8Bit(lireFichier(m_env->chemin("velmra_log.txt")));
    // Trimmed and without regard to case, so that "Ab42 " or "SOS-77" would be found in the log in
    // another form as well.
    QVERIFY(!journal.contains(saisi.trimmed(), Qt::CaseInsensitive));

    // its OK button puts it away
    QPointer<PopUp> garde(message);
    QTest::mouseClick(boutonTactile(message, QStringLiteral("OK")), Qt::LeftButton);
    QTRY_VERIFY(garde.isNull());
}

void TestCodeManager::codeDuFichierLivre()
{
    // the sample deployment file installed as it is shipped enables no
    // emergency code: only the configured code opens the settings
    const QByteArray contenu = lireFichier(QStringLiteral(VLM_SOURCE_DIR "/data/deploiement.ini"));
    QVERIFY(!contenu.isEmpty());
    // value() gives an empty string for a missing key too, so the presence of the key is checked
    // apart from its emptiness.
    QVERIFY(lireDeploiement(contenu).contains(QStringLiteral("codeSecours")));
    QCOMPARE(lireDeploiement(contenu).value(QStringLiteral("codeSecours")), QString());
    ecrireDeploiement(contenu);

    // Hides the method of the same name within this test. It returns the names of the windows open
    // over the home screen and deletes them, so the second try starts from a bare screen; an empty
    // list means the home screen was replaced by the settings.
    const auto essayer = [&](const QString &saisi) -> QStringList {
        setActionEnCours(QStringLiteral("parametres"));
        QPointer<CodeManager> code(ouvrirCode());
        saisir(code, saisi);
        QTest::mouseClick(boutonTactile(code, QStringLiteral("VALIDER")), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return code.isNull(); }, 3000))
            return { "overlay still open" };
        // the right code hands the screen over to the settings: it is gone,
        // and nothing is left open over it
        if (!m_ecran)
            return {};
        const QStringList ouvertes = fenetresOuvertesTriees(m_ecran);
        // findChildren() returns its own list, so deleting the dialogs while going through it is
        // fine.
        for (QDialog *d : m_ecran->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly))
            delete d;
        return ouvertes;
    };
    QCOMPARE(essayer(QStringLiteral("ryb")), QStringList { "PopUp" });
    QCOMPARE(essayer(QStringLiteral("Ab42")), QStringList());
    QTRY_COMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
}

// Takes a new installation from the script to the first opening of the settings: the script
// creates the file and prints a code, a second run leaves both alone, the first start stores that
// code as the manager code, and the overlay then accepts it.
void TestCodeManager::installationNeuve()
{
    // the run command's own step on a working folder without deployment file
    QVERIFY(QFile::remove(m_env->chemin(QStringLiteral("deploiement.ini"))));
    // Succeeds when the script ends within 20 seconds with exit code 0 and writes nothing to
    // standard error; its standard output goes to sortie.
    const auto installer = [&](QString *sortie) {
        QProcess p;
        p.start(QStringLiteral("bash"), { QStringLiteral(VLM_SOURCE_DIR "/tools/installer-deploiement.sh"),
                                          m_env->dossier() });
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return false;
        *sortie = QString::fromLocal8Bit(p.readAllStandardOutput());
        return p.readAllStandardError().isEmpty();
    };
    QString sortie;
    QVERIFY(installer(&sortie));
    // The sentence has to open the output and end its line right after exactly six digits, so a
    // longer number does not match.
    const QRegularExpressionMatch code =
        QRegularExpression(QStringLiteral("^Manager code of this installation: ([0-9]{6})\n"))
            .match(sortie);
    QVERIFY2(code.hasMatch(), qPrintable(sortie));
    const QString nouveau = code.captured(1);
    // once, with where to change it
    QCOMPARE(sortie.count(nouveau), 1);
    QVERIFY2(sortie.contains(QLatin1String("settings screen")), qPrintable(sortie));

    const QString fichier = m_env->chemin(QStringLiteral("deploiement.ini"));
    // The User flags describe the account running the test and are masked out. What remains must
    // be read and write for the owner alone, so a right for the group or for others fails the
    // check.
    QCOMPARE(QFile::permissions(fichier) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray installe = lireFichier(fichier);
    const QByteArray livre = lireFichier(QStringLiteral(VLM_SOURCE_DIR "/data/deploiement.ini"));
    QCOMPARE(lireDeploiement(installe).value(QStringLiteral("codeDefaut")), nouveau);
    // the rest of the sample as shipped
    QCOMPARE(QString::fromUtf8(installe).remove(QStringLiteral("codeDefaut=") + nouveau),
             QString::fromUtf8(livre).remove(QStringLiteral("codeDefaut=")));

    // a second run changes nothing and says nothing
    QVERIFY(installer(&sortie));
    QCOMPARE(sortie, QString());
    QCOMPARE(lireFichier(fichier), installe);

    // a first start writes it; the well-known code is refused
    QSettings(QStringLiteral("VLM"), QStringLiteral("Velmora")).clear();
    {
        // Works on the settings just cleared, as init() had stored Ab42 in them. The changes must
        // be saved before codeManagerConfigure() and the overlay read the code.
        Reglages reglages;
        ecrireReglagesPremierLancement(reglages);
        QVERIFY(reglages.enregistrer("settings not saved:"));
    }
    QCOMPARE(codeManagerConfigure(), nouveau);
    // The new code may happen to be 000000 itself, and then its refusal cannot be expected. With
    // this try and the next there are at most two wrong codes in a row, one below the third that
    // starts the waiting time, so the right code that follows is still accepted.
    if (nouveau != QLatin1String("000000"))
        QCOMPARE(essayer(QStringLiteral("parametres"), QStringLiteral("000000")), MAUVAIS_CODE);
    QCOMPARE(essayer(QStringLiteral("parametres"), QStringLiteral("0000")), MAUVAIS_CODE);
    QCOMPARE(essayer(QStringLiteral("parametres"), nouveau), QStringLiteral("covered screen replaced"));
    QTRY_COMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
}

void TestCodeManager::blocageApresTroisCodesFaux_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("mauvais");
    QTest::addColumn<QString>("bloque");

    QTest::newRow("français") << false << MAUVAIS_CODE
                              << "Trop de codes erronés : nouvel essai possible dans %1.";
    QTest::newRow("english") << true << "The entered code is not good"
                             << "Too many wrong codes: next try possible in %1.";
}

// Time moves just where m_maintenant is increased. The third wrong code, at 0, blocks until 30 s;
// the fourth, at 30 s, for 60 s until 90 s; the fifth, at 90 s, for 120 s until 210 s, when the
// right code gets through. A try made while blocked neither counts as wrong nor lengthens the
// wait: two of them lie between the third and the fourth.
void TestCodeManager::blocageApresTroisCodesFaux()
{
    QFETCH(bool, anglais);
    QFETCH(QString, mauvais);
    QFETCH(QString, bloque);

    QTranslator traducteur;
    if (anglais) {
        QVERIFY(traducteur.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
        QCoreApplication::installTranslator(&traducteur);
    }
    // A failed check returns early, so removal is tied to the end of the scope. Being declared
    // after traducteur, the guard runs while the translator still exists.
    const auto retirer = qScopeGuard([&] { QCoreApplication::removeTranslator(&traducteur); });

    // one count for the settings and the client deletions alike
    QCOMPARE(essayer(QStringLiteral("parametres"), QStringLiteral("1111")), mauvais);
    QCOMPARE(essayer(QStringLiteral("fiche"), QStringLiteral("2222")), mauvais);
    QCOMPARE(essayer(QStringLiteral("reset"), QStringLiteral("3333")), bloque.arg("30 s"));

    // while refused, the right codes are refused too and open nothing
    m_maintenant += 5500;
    // 24.5 s are left and 25 s are announced: the remaining time is rounded up, so it does not
    // promise a try too early.
    QCOMPARE(essayer(QStringLiteral("parametres"), QStringLiteral("Ab42")), bloque.arg("25 s"));
    QCOMPARE(essayer(QStringLiteral("fiche"), QStringLiteral("sos-77")), bloque.arg("25 s"));

    // once over, each further wrong code doubles the time
    m_maintenant += 24500;
    // The clock stands at exactly 30 s, which already counts as free: the code is judged again, is
    // wrong and doubles the wait.
    QCOMPARE(essayer(QStringLiteral("fiche"), QStringLiteral("4444")), bloque.arg("1 min"));
    m_maintenant += 30000;
    QCOMPARE(essayer(QStringLiteral("fiche"), QStringLiteral("Ab42")), bloque.arg("30 s"));
    m_maintenant += 30000;
    QCOMPARE(essayer(QStringLiteral("reset"), QStringLiteral("5555")), bloque.arg("2 min"));
    m_maintenant += 30000;
    QCOMPARE(essayer(QStringLiteral("fiche"), QStringLiteral("Ab42")), bloque.arg("1 min 30 s"));

    // the right code once free: accepted, and the count starts again
    m_maintenant += 90000;
    QCOMPARE(essayer(QStringLiteral("fiche"), QStringLiteral("Ab42")), QStringLiteral("MyPopUp"));
    QCOMPARE(EssaisCode::partage().echecsDeSuite(), 0);

    // The expected lines are the same for both languages and give the time in seconds, whatever
    // the message on screen says. Ten tries make nine lines, as the accepted one is not reported
    // as refused.
    const QStringList journal = m_env->messagesJournal().filter(QStringLiteral("access code"));
    QCOMPARE(journal, QStringList({
        "Warning: access code refused (parametres): wrong code, 1 in a row",
        "Warning: access code refused (fiche): wrong code, 2 in a row",
        "Warning: access code refused (reset): wrong code, 3 in a row, tries refused for 30 s",
        "Warning: access code refused (parametres): tries refused, 25 s left",
        "Warning: access code refused (fiche): tries refused, 25 s left",
        "Warning: access code refused (fiche): wrong code, 4 in a row, tries refused for 60 s",
        "Warning: access code refused (fiche): tries refused, 30 s left",
        "Warning: access code refused (reset): wrong code, 5 in a row, tries refused for 120 s",
        "Warning: access code refused (fiche): tries refused, 90 s left",
    }));
    // The search covers the complete log, not just the refusals, and includes the right codes as
    // well as the wrong ones.
    const QString tout = m_env->lignesJournal().join('\n');
    for (const char *saisi : { "1111", "2222", "3333", "4444", "5555", "Ab42", "sos-77" })
        QVERIFY2(!tout.contains(QLatin1String(saisi)), saisi);
}

void TestCodeManager::autreModeRienNeSePasse_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("no mode") << QString();
    QTest::newRow("before/after photos") << QStringLiteral("avap");
    QTest::newRow("other case") << QStringLiteral("Parametres");
}

// The right code is typed, so the action alone can be what stops the overlay. It stays open with
// nothing over the home screen, and the action keeps its value; "Parametres" shows that action
// names are case-sensitive.
void TestCodeManager::autreModeRienNeSePasse()
{
    QFETCH(QString, mode);
    setActionEnCours(mode);
    QPointer<CodeManager> code(ouvrirCode());
    QVERIFY(code);
    saisir(code, QStringLiteral("Ab42"));
    QTest::mouseClick(boutonTactile(code, QStringLiteral("VALIDER")), Qt::LeftButton);
    QVERIFY(attendreOkToclose(code));
    QVERIFY(code && code->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList { "CodeManager" });
    QCOMPARE(getActionEnCours(), mode);
}

void TestCodeManager::annuler()
{
    // A valid action and the right code are both in place, so if ANNULER acted like VALIDER, the
    // settings would open.
    setActionEnCours(QStringLiteral("parametres"));
    QPointer<CodeManager> code(ouvrirCode());
    QVERIFY(code);
    saisir(code, QStringLiteral("Ab42"));
    QTest::mouseClick(boutonTactile(code, QStringLiteral("ANNULER")), Qt::LeftButton);
    QTRY_VERIFY(code.isNull());
    viderSuppressionsDifferees();
    QVERIFY(m_ecran && m_ecran->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_ecran), QStringList());
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
}

// Each round trip deletes the home screen and creates another, as the settings screen does not
// give the old one back. Both deletions are awaited through their pointers before the windows are
// counted, since a screen still closing would be listed too.
void TestCodeManager::visitesRepeteesNEmpilentRien()
{
    // settings, back to the home screen, three times: one full screen stays
    for (int visite = 0; visite < 3; ++visite) {
        QVERIFY(m_ecran);
        setActionEnCours(QStringLiteral("parametres"));
        QPointer<CodeManager> code(ouvrirCode());
        QVERIFY(code);
        saisir(code, QStringLiteral("Ab42"));
        QTest::mouseClick(boutonTactile(code, QStringLiteral("VALIDER")), Qt::LeftButton);
        QTRY_VERIFY(m_ecran.isNull());
        auto *centre = m_racine->findChild<FicheCentre *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(centre);
        QPointer<FicheCentre> garde(centre);
        QTest::mouseClick(centre->findChild<QPushButton *>(QStringLiteral("retour")),
                          Qt::LeftButton);
        QTRY_VERIFY(garde.isNull());
        QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
        // The pointer set by init() went null when the settings opened; the next round and
        // ouvrirCode() need the new home screen.
        m_ecran = m_racine->findChild<AccueilClient *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(QTest::qWaitForWindowExposed(m_ecran));
    }
    // This search goes through all levels, unlike the direct-children ones above, so a dialog left
    // behind inside another window would be counted. The single one is the home screen itself.
    QCOMPARE(m_racine->findChildren<QDialog *>().size(), 1);
}

void TestCodeManager::messageRemplaceLInvite()
{
    auto *code = new CodeManager(m_ecran);
    code->setMessage(QStringLiteral("Saisir le code machine s'il vous plaît"));
    code->setModal(true);
    code->show();
    QVERIFY(QTest::qWaitForWindowExposed(code));
    auto *invite = code->findChild<QLabel *>(QStringLiteral("nom_code"));
    QCOMPARE(invite->text(),
             QStringLiteral("<center>Saisir le code machine s'il vous plaît</center>"));
    // With AutoText Qt recognises the center tag and renders it; as plain text the tag would be
    // shown to the user.
    QCOMPARE(invite->textFormat(), Qt::AutoText);
    QVERIFY(invite->alignment() & Qt::AlignHCenter);
}

void TestCodeManager::clavierDuChampCode()
{
    setActionEnCours(QStringLiteral("parametres"));
    QPointer<CodeManager> code(ouvrirCode());
    QVERIFY(code);
    // Keyboard focus is given just in the active window, so the focus check below has to wait for
    // activation.
    code->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(code));
    auto *champ = code->findChild<CustomLineEdit *>(QStringLiteral("text_code"));
    // the field takes the focus as the overlay opens: the keyboard comes up
    QTRY_VERIFY(champ->hasFocus());
    QCOMPARE(m_clavier.appels, QStringList { "ouvrir" });

    // a touch restarts it
    m_clavier.appels.clear();
    QTest::mouseClick(champ, Qt::LeftButton);
    // Order counts: the keyboard is closed first and then opened again.
    QCOMPARE(m_clavier.appels, QStringList({ "fermer", "ouvrir" }));

    // leaving puts it away
    m_clavier.appels.clear();
    QTest::keyClicks(champ, QStringLiteral("zz"));
    QTest::mouseClick(boutonTactile(code, QStringLiteral("ANNULER")), Qt::LeftButton);
    QTRY_VERIFY(code.isNull());
    // value(0) gives an empty string for an empty list, so a keyboard that was never closed fails
    // the comparison and does not read past the end. Later "fermer" calls are tolerated, a new
    // "ouvrir" is not.
    QCOMPARE(m_clavier.appels.value(0), QStringLiteral("fermer"));
    QVERIFY(!m_clavier.appels.contains(QStringLiteral("ouvrir")));
}

QTEST_MAIN(TestCodeManager)
#include "tst_codemanager.moc"
