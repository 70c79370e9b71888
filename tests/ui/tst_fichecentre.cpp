// The settings screen as the manager meets it: the real settings store,
// fields typed or touched, touch buttons pressed with the mouse.
// VLM_TEST_XVFB: focus and the on-screen keyboard need a real screen.

#include "tests/common/environnementtest.h"
#include "tests/common/claviertest.h"
#include "tests/common/fenetrestest.h"

#include "ui/accueilclient.h"
#include "platform/clavier.h"
#include "ui/customlineedit.h"
#include "ui/fichecentre.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "ui/popup.h"
#include "app/sauvegarde.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QtTest>

namespace {

// Links the object name of a line edit to the key of its setting. Tests loop over one table of
// these pairs to look up the widget by objet and the expected or stored value by cle, so both must
// match the screen and the store exactly.
struct Champ {
    const char *objet;
    const char *cle;
};

// The 13 text fields and their keys.
const Champ CHAMPS[] = {
    { "saisi_nom", "nomCentre" },
    { "saisi_adresse", "adresseCentre" },
    { "saisi_email_contact", "emailCentre" },
    { "saisi_tel", "telCentre" },
    { "saisi_horaire", "horaireCentre" },
    { "saisi_codeAppareil", "codeAppareil" },
    { "saisi_codeManager", "code" },
    { "saisi_smtp_host", "smtpHost" },
    { "saisi_smtp_user_name", "smtpUserName" },
    { "saisi_smtp_password", "smtpPassword" },
    { "saisi_smtp_port", "smtpPort" },
    { "saisi_email_no_reply", "emailNoReply" },
    { "saisi_email_cci", "emailCCi" },
};

// A complete store as the first start and a manager would leave it.
QMap<QString, QVariant> reglagesComplets()
{
    // The port is stored as an integer and emailCCi is empty on purpose: the save button must
    // still be enabled with this set. smtpConnection has no line in CHAMPS because a combo box
    // shows it.
    return {
        { "nomCentre", "Centre Lumière" },
        { "adresseCentre", "3 place Bellecour, Lyon" },
        { "emailCentre", "contact@centre.test" },
        { "telCentre", "04 78 00 00 00" },
        { "horaireCentre", "9h-19h" },
        { "codeAppareil", "App-31" },
        { "code", "Man-57" },
        { "smtpHost", "smtp.centre.test" },
        { "smtpUserName", "envoi@centre.test" },
        { "smtpPassword", "Pw-secret-88" },
        { "smtpPort", 25 },
        { "emailNoReply", "no-reply@centre.test" },
        { "emailCCi", "" },
        { "smtpConnection", 1 },
    };
}

// Asks QSettings itself for the path, so tests that change permissions, delete the file or compare
// its bytes work on the very file the settings are kept in.
QString cheminReglages()
{
    return QSettings(QStringLiteral("VLM"), QStringLiteral("Velmora")).fileName();
}

// Sets only the keys it is given, so a key missing from the map keeps whatever the store already
// held. Tests therefore pass a full set when they need a known state.
void ecrireReglages(const QMap<QString, QVariant> &valeurs)
{
    QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    for (auto it = valeurs.cbegin(); it != valeurs.cend(); ++it)
        reglages.setValue(QStringLiteral("CodeManager/") + it.key(), it.value());
    // Writes the values to the file now, because tests go on to read its raw bytes, change its
    // permissions or delete it.
    reglages.sync();
}

// Reads through a new QSettings object rather than through the screen. A missing key gives an
// invalid QVariant, which turns into an empty string or 0.
QVariant lireReglage(const QString &cle)
{
    return QSettings(QStringLiteral("VLM"), QStringLiteral("Velmora"))
        .value(QStringLiteral("CodeManager/") + cle);
}

} // namespace

// Each test runs against its own environment and root window. The usual order is to write the
// store, open the screen with ouvrirFiche(), act on its widgets, then check the store and the
// windows left open; settings written after the screen is open are not what its fields are tested
// against.
class TestFicheCentre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void champsCharges();
    void storeVide();
    void enregistrer();
    void enregistrementImpossible();
    void regleDuBouton_data();
    void regleDuBouton();
    void boutonPerimeNEcritRien();
    void hoteReverifieLaRegle();
    void echoDesChamps_data();
    void echoDesChamps();
    void retourSansEnregistrer();
    void menuPardessus();
    void clavierDesChamps_data();
    void clavierDesChamps();
    void rienDeSecretAuJournal();

private:
    FicheCentre *ouvrirFiche();
    CustomLineEdit *champ(const char *nom) const;
    myButton *enregistrement() const;
    // Types a letter into a field and erases it, as a user would.
    void retoucher(const char *nom);

    std::unique_ptr<EnvironnementTest> m_env;
    // Registered by address for the whole run, so its list of calls carries over from one test to
    // the next unless it is cleared.
    ClavierEnregistreur m_clavier;
    // Parent of the screens under test; deleting it in cleanup() takes down whatever a test left
    // open.
    QWidget *m_racine = nullptr;
    // Becomes null by itself when the screen is destroyed, which is why tests check m_fiche before
    // asking whether it is still visible.
    QPointer<FicheCentre> m_fiche;
};

void TestFicheCentre::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
}

void TestFicheCentre::cleanupTestCase()
{
    // The recorder is a member of this object, so it is unregistered before the object goes away.
    definirClavier(nullptr);
}

void TestFicheCentre::init()
{
    // The environment comes first and, in cleanup(), goes last, so the windows live entirely
    // within it.
    m_env = std::make_unique<EnvironnementTest>();
    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
    // Cleared last, so that calls left by the previous test or made while the root window opened
    // do not count.
    m_clavier.appels.clear();
}

void TestFicheCentre::cleanup()
{
    // A failed check returns from a test at once and may leave messageHandler installed. Qt's
    // default handler is put back here, before the windows and the environment are torn down.
    qInstallMessageHandler(nullptr);
    delete m_racine;
    m_racine = nullptr;
    m_env.reset();
}

// Opens the screen on the root window and remembers it in m_fiche, which champ() and
// enregistrement() search. It returns null if the window never appears, so QVERIFY(ouvrirFiche())
// stops the test there.
FicheCentre *TestFicheCentre::ouvrirFiche()
{
    m_fiche = new FicheCentre(m_racine);
    // Set before show(), because changing modality on a visible window has no effect.
    m_fiche->setModal(true);
    m_fiche->show();
    if (!QTest::qWaitForWindowExposed(m_fiche))
        return nullptr;
    return m_fiche;
}

// The name must belong to an existing field: findChild() gives null otherwise, and the callers use
// the result directly.
CustomLineEdit *TestFicheCentre::champ(const char *nom) const
{
    return m_fiche->findChild<CustomLineEdit *>(QLatin1String(nom));
}

myButton *TestFicheCentre::enregistrement() const
{
    return m_fiche->findChild<myButton *>(QStringLiteral("enregistrer"));
}

void TestFicheCentre::retoucher(const char *nom)
{
    CustomLineEdit *c = champ(nom);
    // Puts the cursor at the end with nothing selected, so Backspace removes just the added
    // letter: "Man-57" becomes "Man-57X", then "Man-57" again. The text ends unchanged, yet the
    // field has signalled two changes.
    c->end(false);
    QTest::keyClick(c, Qt::Key_X);
    QTest::keyClick(c, Qt::Key_Backspace);
}

void TestFicheCentre::champsCharges()
{
    const auto valeurs = reglagesComplets();
    ecrireReglages(valeurs);
    QVERIFY(ouvrirFiche());

    for (const Champ &c : CHAMPS)
        QCOMPARE(champ(c.objet)->text(), valeurs.value(c.cle).toString());
    // the integer port of the first start shows as text
    QCOMPARE(champ("saisi_smtp_port")->text(), QStringLiteral("25"));
    // The setting holds the index of the entry in the combo box: 1 is SSL here, and enregistrer()
    // expects 2 after choosing TLS.
    auto *connexion = m_fiche->findChild<QComboBox *>(QStringLiteral("connectionComboBox"));
    QCOMPARE(connexion->currentIndex(), 1);
    QCOMPARE(connexion->currentText(), QStringLiteral("SSL"));

    myButton *bouton = enregistrement();
    QCOMPARE(bouton->text(), QStringLiteral("ENREG."));
    QCOMPARE(bouton->geometry(), QRect(1070, 663, 156, 50));
    QVERIFY(bouton->isVisible());
    QVERIFY(bouton->isEnabled());
    // The colour is checked beside isEnabled() because the two must agree: #97d09d when the button
    // can save, #d5d6d8 when it cannot.
    QVERIFY(bouton->styleSheet().contains(QLatin1String("#97d09d")));
    QCOMPARE(m_fiche->geometry(), QRect(0, 0, 1280, 800));
}

void TestFicheCentre::storeVide()
{
    // Nothing is written beforehand, so no key exists: the text fields are empty, the connection
    // falls back to index 0 and the button is refused.
    QVERIFY(ouvrirFiche());
    for (const Champ &c : CHAMPS)
        QVERIFY2(champ(c.objet)->text().isEmpty(), c.objet);
    QCOMPARE(m_fiche->findChild<QComboBox *>()->currentIndex(), 0);
    QVERIFY(!enregistrement()->isEnabled());
    QVERIFY(enregistrement()->styleSheet().contains(QLatin1String("#d5d6d8")));
}

void TestFicheCentre::enregistrer()
{
    ecrireReglages(reglagesComplets());
    // a settings file that others could read, as an older version left it
    QVERIFY(QFile::setPermissions(cheminReglages(), QFile::ReadOwner | QFile::WriteOwner
                                                        | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(ouvrirFiche());

    champ("saisi_nom")->clear();
    QTest::keyClicks(champ("saisi_nom"), QStringLiteral("Centre Ouest"));
    // The spaces at both ends must reach the store as typed; the expected map below keeps them.
    champ("saisi_adresse")->setText(QStringLiteral(" 1 rue Haute "));
    champ("saisi_codeManager")->clear();
    QTest::keyClicks(champ("saisi_codeManager"), QStringLiteral("Neuf-12"));
    champ("saisi_smtp_port")->setText(QStringLiteral("587"));
    champ("saisi_email_cci")->setText(QStringLiteral("copie@centre.test"));
    auto *connexion = m_fiche->findChild<QComboBox *>(QStringLiteral("connectionComboBox"));
    // Chosen by its text, so the stored index checked further down is a result of the save and not
    // a number copied from here.
    connexion->setCurrentIndex(connexion->findText(QStringLiteral("TLS")));
    QPointer<FicheCentre> fiche(m_fiche);

    QTest::mouseClick(enregistrement(), Qt::LeftButton);

    // Mixes changed and untouched fields, so a save that dropped or altered a field nobody edited
    // would fail too.
    const QMap<QString, QString> attendu {
        { "nomCentre", "Centre Ouest" },
        { "adresseCentre", " 1 rue Haute " },
        { "emailCentre", "contact@centre.test" },
        { "telCentre", "04 78 00 00 00" },
        { "horaireCentre", "9h-19h" },
        { "codeAppareil", "App-31" },
        { "code", "Neuf-12" },
        { "smtpHost", "smtp.centre.test" },
        { "smtpUserName", "envoi@centre.test" },
        { "smtpPassword", "Pw-secret-88" },
        { "smtpPort", "587" },
        { "emailNoReply", "no-reply@centre.test" },
        { "emailCCi", "copie@centre.test" },
    };
    for (auto it = attendu.cbegin(); it != attendu.cend(); ++it)
        QCOMPARE(lireReglage(it.key()).toString(), it.value());
    QCOMPARE(lireReglage(QStringLiteral("smtpConnection")).toInt(), 2);
    // The port was an integer before the save and comes from a text field now, so it is read both
    // ways: "587" and 587.
    QCOMPARE(lireReglage(QStringLiteral("smtpPort")).toInt(), 587);
    // Before the save, group and others could read the file. Masking with their read and write
    // bits must now leave nothing, which means that saving also closed the file to them.
    QCOMPARE(QFileInfo(cheminReglages()).permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    // a new home screen replaces the settings screen
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList({ "AccueilClient", "FicheCentre" }));
    // Right after the press both screens exist. The old one is destroyed later, once events are
    // processed, hence the wait before counting again.
    QTRY_VERIFY_WITH_TIMEOUT(fiche.isNull(), 3000);
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
}

void TestFicheCentre::enregistrementImpossible()
{
    ecrireReglages(reglagesComplets());
    // Installed before the screen opens, so that messages from loading the settings are in the log
    // as well as those from the failed save.
    qInstallMessageHandler(messageHandler);
    QVERIFY(ouvrirFiche());
    champ("saisi_codeManager")->clear();
    QTest::keyClicks(champ("saisi_codeManager"), QStringLiteral("Neuf-12"));
    champ("saisi_smtp_password")->setText(QStringLiteral("Nouveau-Pw-41"));
    // the store cannot be written: a folder stands where its file goes
    QVERIFY(QFile::remove(cheminReglages()));
    // A folder with the file's own name cannot be opened for writing, so QSettings reports
    // AccessError.
    QVERIFY(QDir().mkdir(cheminReglages()));

    QTest::mouseClick(enregistrement(), Qt::LeftButton);

    const auto messages = m_fiche->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    // Guarded, because the message is destroyed after OK is pressed and the test waits for that
    // below.
    QPointer<PopUp> message = messages.first();
    QVERIFY(message->isVisible() && message->isModal());
    QCOMPARE(texteMessage(message),
             QStringLiteral("Les réglages n'ont pas pu être enregistrés : rien n'a été modifié."));
    // the screen stays, with what was typed, and no home screen comes
    QVERIFY(attendreOkToclose(message));
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
    QVERIFY(m_fiche && m_fiche->isVisible());
    QCOMPARE(champ("saisi_codeManager")->text(), QStringLiteral("Neuf-12"));
    QCOMPARE(champ("saisi_smtp_password")->text(), QStringLiteral("Nouveau-Pw-41"));
    // Still enabled, so the manager can try again without retyping anything.
    QVERIFY(enregistrement()->isEnabled());
    const QString journal =
        QString::fromLocal8Bit(lireFichier(m_env->chemin(QStringLiteral("velmra_log.txt"))));
    QVERIFY(journal.contains(QLatin1String("Warning: settings not saved: QSettings::AccessError")));
    // Covers the values just typed and those they were to replace; neither may appear in a log
    // written on failure.
    for (const char *secret : { "Neuf-12", "Nouveau-Pw-41", "Pw-secret-88", "Man-57" })
        QVERIFY2(!journal.contains(QLatin1String(secret)), secret);

    // once the store can be written again, the same press saves
    QTest::mouseClick(boutonTactile(message, QStringLiteral("OK")), Qt::LeftButton);
    QTRY_VERIFY(message.isNull());
    // rmdir() removes only an empty folder, so its success also shows that the failed save left
    // nothing inside.
    QVERIFY(QDir().rmdir(cheminReglages()));
    QPointer<FicheCentre> fiche(m_fiche);
    QTest::mouseClick(enregistrement(), Qt::LeftButton);
    QCOMPARE(lireReglage(QStringLiteral("code")).toString(), QStringLiteral("Neuf-12"));
    QCOMPARE(lireReglage(QStringLiteral("smtpPassword")).toString(), QStringLiteral("Nouveau-Pw-41"));
    // The file holding this name was deleted above, so a field nobody touched must be written
    // along with the changed ones.
    QCOMPARE(lireReglage(QStringLiteral("nomCentre")).toString(), QStringLiteral("Centre Lumière"));
    QTRY_VERIFY_WITH_TIMEOUT(fiche.isNull(), 3000);
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
}

// Gives each text field one row where it is emptied, then three rows with odd but non-empty
// values.
void TestFicheCentre::regleDuBouton_data()
{
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("actif");

    for (const Champ &c : CHAMPS) {
        // The copy address alone may be empty. Its row expects an enabled button, while emptying
        // saisi_nom, for example, expects a disabled one.
        const bool facultatif = QLatin1String(c.objet) == QLatin1String("saisi_email_cci");
        QTest::addRow("%s emptied", c.objet) << c.objet << QString() << facultatif;
    }
    // The rule looks for empty text only: a single space passes, and so does a port that is not a
    // number.
    QTest::newRow("blank phone") << "saisi_tel" << " " << true;
    QTest::newRow("blank password") << "saisi_smtp_password" << " " << true;
    QTest::newRow("port not a number") << "saisi_smtp_port" << "abc" << true;
}

void TestFicheCentre::regleDuBouton()
{
    QFETCH(QString, objet);
    QFETCH(QString, texte);
    QFETCH(bool, actif);

    auto valeurs = reglagesComplets();
    // Turns the widget name into its setting key: "saisi_tel" changes telCentre and leaves the
    // other values complete.
    for (const Champ &c : CHAMPS) {
        if (objet == QLatin1String(c.objet))
            valeurs[c.cle] = texte;
    }
    ecrireReglages(valeurs);

    // as loaded
    QVERIFY(ouvrirFiche());
    QCOMPARE(enregistrement()->isEnabled(), actif);
    QCOMPARE(enregistrement()->styleSheet().contains(QLatin1String("#97d09d")), actif);
    QCOMPARE(enregistrement()->styleSheet().contains(QLatin1String("#d5d6d8")), !actif);

    // as typed: the rule runs again when one of the watched fields changes
    delete m_fiche;
    // Puts the complete values back over the one altered above, so the second screen starts with
    // an enabled button and only the edit below can change it.
    ecrireReglages(reglagesComplets());
    QVERIFY(ouvrirFiche());
    QVERIFY(enregistrement()->isEnabled());
    champ(objet.toLatin1().constData())->setText(texte);
    // Many of the fields do not run the rule when they change, so a watched one is touched to
    // trigger it. When saisi_nom is itself the emptied field, it goes from "" to "X" and back to
    // "", and the last run still finds it empty.
    retoucher("saisi_nom");
    QCOMPARE(enregistrement()->isEnabled(), actif);

    // With an enabled button the press would save and leave the screen, which enregistrer()
    // covers.
    if (actif)
        return;
    // a grey button cannot save
    const QByteArray complet = lireFichier(cheminReglages());
    QTest::mouseClick(enregistrement(), Qt::LeftButton);
    viderSuppressionsDifferees();
    // Comparing the whole file catches a change to any key, not just to the field under test.
    QCOMPARE(lireFichier(cheminReglages()), complet);
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
}

void TestFicheCentre::boutonPerimeNEcritRien()
{
    ecrireReglages(reglagesComplets());
    QVERIFY(ouvrirFiche());
    const QByteArray avant = lireFichier(cheminReglages());

    // fields other than the six watched ones do not run the rule
    champ("saisi_smtp_password")->clear();
    // The password is now empty but the button still looks ready, so its state is out of date when
    // it is pressed.
    QVERIFY(enregistrement()->isEnabled());
    QVERIFY(enregistrement()->styleSheet().contains(QLatin1String("#97d09d")));

    // The press has to check the fields again by itself: it finds the empty password, writes
    // nothing, turns the button grey and keeps the screen open.
    QTest::mouseClick(enregistrement(), Qt::LeftButton);
    viderSuppressionsDifferees();
    QCOMPARE(lireFichier(cheminReglages()), avant);
    QVERIFY(!enregistrement()->isEnabled());
    QVERIFY(enregistrement()->styleSheet().contains(QLatin1String("#d5d6d8")));
    QVERIFY(m_fiche && m_fiche->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
}

void TestFicheCentre::hoteReverifieLaRegle()
{
    ecrireReglages(reglagesComplets());
    QVERIFY(ouvrirFiche());
    QVERIFY(enregistrement()->isEnabled());

    // the host alone changes: the button follows at once
    champ("saisi_smtp_host")->clear();
    QVERIFY(!enregistrement()->isEnabled());
    QVERIFY(enregistrement()->styleSheet().contains(QLatin1String("#d5d6d8")));
    const QByteArray avant = lireFichier(cheminReglages());
    QTest::mouseClick(enregistrement(), Qt::LeftButton);
    QCOMPARE(lireFichier(cheminReglages()), avant);

    // Typing in the host field alone brings the button back; no other field is touched to run the
    // rule.
    QTest::keyClicks(champ("saisi_smtp_host"), "smtp.autre.test");
    QVERIFY(enregistrement()->isEnabled());
    QVERIFY(enregistrement()->styleSheet().contains(QLatin1String("#97d09d")));
}

void TestFicheCentre::echoDesChamps_data()
{
    QTest::addColumn<QString>("objet");
    QTest::addColumn<int>("echo");
    for (const Champ &c : CHAMPS) {
        const QString nom = QLatin1String(c.objet);
        // The two access codes and the mail password are masked; the other fields must show their
        // text.
        const bool secret = nom == QLatin1String("saisi_codeAppareil")
            || nom == QLatin1String("saisi_codeManager")
            || nom == QLatin1String("saisi_smtp_password");
        QTest::addRow("%s", c.objet)
            << nom << int(secret ? QLineEdit::Password : QLineEdit::Normal);
    }
}

void TestFicheCentre::echoDesChamps()
{
    QFETCH(QString, objet);
    QFETCH(int, echo);
    ecrireReglages(reglagesComplets());
    QVERIFY(ouvrirFiche());
    // The temporary byte array lives until the end of this statement, long enough for champ() to
    // use its pointer.
    CustomLineEdit *c = champ(objet.toLatin1().constData());
    QCOMPARE(int(c->echoMode()), echo);
    // A field takes focus from a touch but not from the Tab key, which clavierDesChamps() relies
    // on in its last check.
    QCOMPARE(c->focusPolicy(), Qt::ClickFocus);
}

void TestFicheCentre::retourSansEnregistrer()
{
    ecrireReglages(reglagesComplets());
    QVERIFY(ouvrirFiche());
    const QByteArray avant = lireFichier(cheminReglages());
    // Leaves an unsaved edit behind, so the comparison at the end proves that going back discards
    // it.
    champ("saisi_nom")->setText(QStringLiteral("Autre nom"));
    QPointer<FicheCentre> fiche(m_fiche);

    auto *retour = m_fiche->findChild<QPushButton *>(QStringLiteral("retour"));
    QCOMPARE(retour->geometry(), QRect(20, 740, 50, 51));
    QTest::mouseClick(retour, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(fiche.isNull(), 3000);
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "AccueilClient" });
    QCOMPARE(lireFichier(cheminReglages()), avant);
}

void TestFicheCentre::menuPardessus()
{
    ecrireReglages(reglagesComplets());
    QVERIFY(ouvrirFiche());
    auto *deplier = m_fiche->findChild<QPushButton *>(QStringLiteral("deplier"));
    QCOMPARE(deplier->geometry(), QRect(10, 10, 61, 41));
    QTest::mouseClick(deplier, Qt::LeftButton);
    // The menu belongs to the settings screen, so it is listed under m_fiche, while the root's
    // list at the end still holds the settings screen alone.
    QCOMPARE(fenetresOuvertesTriees(m_fiche), QStringList { "MenuDeroulant" });
    QVERIFY(m_fiche->findChild<MenuDeroulant *>()->isModal());
    QVERIFY(attendreOkToclose(m_fiche->findChild<MenuDeroulant *>()));
    QVERIFY(m_fiche && m_fiche->isVisible());
    QCOMPARE(fenetresOuvertesTriees(m_racine), QStringList { "FicheCentre" });
}

void TestFicheCentre::clavierDesChamps_data()
{
    QTest::addColumn<QString>("objet");
    for (const Champ &c : CHAMPS) {
        // saisi_nom is the field touched first, so touching it again would not move the focus and
        // the expected calls would differ.
        if (QLatin1String(c.objet) != QLatin1String("saisi_nom"))
            QTest::addRow("%s", c.objet) << QString::fromLatin1(c.objet);
    }
}

void TestFicheCentre::clavierDesChamps()
{
    QFETCH(QString, objet);
    ecrireReglages(reglagesComplets());
    QVERIFY(ouvrirFiche());
    m_fiche->activateWindow();
    // hasFocus() is true only in the active window, so the touches wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(m_fiche));
    m_clavier.appels.clear();

    // the first touch: focus in, then the press closes and restarts it
    CustomLineEdit *premier = champ("saisi_nom");
    QTest::mouseClick(premier, Qt::LeftButton);
    QVERIFY(premier->hasFocus());
    QCOMPARE(m_clavier.appels, QStringList({ "ouvrir", "fermer", "ouvrir" }));

    // moving to another field: focus out of the first, in to the second, press
    m_clavier.appels.clear();
    CustomLineEdit *second = champ(objet.toLatin1().constData());
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->hasFocus());
    // One touch gives four calls: "fermer" as the first field loses focus, "ouvrir" as the second
    // gains it, then "fermer" and "ouvrir" from the press. The order matters, since the last call
    // decides whether the keyboard is left open.
    QCOMPARE(m_clavier.appels, QStringList({ "fermer", "ouvrir", "fermer", "ouvrir" }));
    // a touch puts the cursor under the finger without selecting
    QVERIFY(!second->hasSelectedText());

    // the tab key does not bring the keyboard into a field
    m_clavier.appels.clear();
    QTest::keyClick(m_fiche, Qt::Key_Tab);
    // Only opening is ruled out; a "fermer" from the field losing focus is allowed.
    QVERIFY(!m_clavier.appels.contains(QStringLiteral("ouvrir")));
}

void TestFicheCentre::rienDeSecretAuJournal()
{
    ecrireReglages(reglagesComplets());
    qInstallMessageHandler(messageHandler);
    QVERIFY(ouvrirFiche());
    champ("saisi_smtp_password")->setText(QStringLiteral("Nouveau-Pw-41"));
    // Sends real key presses through a masked field, so anything logged while typing would be
    // caught, and leaves the code as "Man-57".
    retoucher("saisi_codeManager");
    QPointer<FicheCentre> fiche(m_fiche);
    QTest::mouseClick(enregistrement(), Qt::LeftButton);
    // Waits for the screen to be destroyed, so messages from its closing are in the log before it
    // is read.
    QTRY_VERIFY_WITH_TIMEOUT(fiche.isNull(), 3000);
    qInstallMessageHandler(nullptr);

    // Confirms that the new password really was saved, so the log covers a complete save.
    QCOMPARE(lireReglage(QStringLiteral("smtpPassword")).toString(),
             QStringLiteral("Nouveau-Pw-41"));
    const QString journal =
        QString::fromLocal8Bit(lireFichier(m_env->chemin(QStringLiteral("velmra_log.txt"))));
    // Shows that the log was written at all; on an empty file the checks for secrets below would
    // prove nothing.
    QVERIFY(journal.contains(QLatin1String("creation ma fenetre")));
    for (const char *secret : { "Nouveau-Pw-41", "Pw-secret-88", "Man-57", "App-31" })
        QVERIFY2(!journal.contains(QLatin1String(secret)), secret);
}

// Supplies main() with a QApplication and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFicheCentre)
#include "tst_fichecentre.moc"
