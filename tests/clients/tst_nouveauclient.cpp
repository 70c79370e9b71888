// The new-client form as the advisor meets it: the real screen over a root
// standing for the splash, fields typed into, ENREG. pressed, and what it
// writes read back from the real database file and the session state.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/fichierstest.h"

#include "aideclients.h"

#include "clients/homepage.h"
#include "clients/nouveauclient.h"
#include "clients/requetesclient.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>

#include <memory>

// Lets QtTest carry whole identities in data columns through addColumn() and QFETCH. The macro has
// to stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(IdentiteClient)

namespace {

// Title expected on the box of a failed insert; the box for a wrong birth date has an empty title.
const QString TITRE_ERREUR = QStringLiteral("Error::");

} // namespace

// Each test starts from a fresh environment and root made by init(), opens the form with ouvrir(),
// fills it through remplir() or field by field, and saves with appuyer() or
// enregistrerSansBouton(). Results are read back from the Client table, the session getters and
// the list of windows under the root.
class TestNouveauClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textes_data();
    void textes();
    void ouvertureVideLaSession();
    void civiliteParSaLegende_data();
    void civiliteParSaLegende();
    void indicateurCiviliteVisible();
    void regleEnregistrer_data();
    void regleEnregistrer();
    void enregistrement_data();
    void enregistrement();
    void homonymes();
    void dateNaissance_data();
    void dateNaissance();
    void codePostal();
    void valeursManquantes_data();
    void valeursManquantes();
    void doublon_data();
    void doublon();
    void apresDoublon_data();
    void apresDoublon();
    void echecInsertion();
    void dossierLaisse();
    void dossierLaisseBloque();
    void choixConnaissance();
    void menuLateral();

private:
    NouveauClient *ouvrir();
    // Finds a widget by type and object name together. A name absent from the form gives null,
    // which the callers use directly, so the names here must follow those of the form.
    template <class T>
    T *enfant(const char *nom) { return m_ecran->findChild<T *>(QLatin1String(nom)); }
    QLineEdit *champ(const char *nom) { return enfant<QLineEdit>(nom); }
    // Found without its caption, so it serves in French and in English alike.
    myButton *bouton() { return seulBoutonTactile(m_ecran); }
    void remplir(const QString &civilite, const QString &nom, const QString &prenom);
    void appuyer();
    // Runs the save slot directly, as the button would if it were enabled.
    void enregistrerSansBouton();
    // Reads the database alone, so it can be called before any form is open.
    static QString prochainId();

    // Members are destroyed in reverse order: the root and its screens go before the environment,
    // as in cleanup().
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    // The root owns the form; this pointer turns null when the form is deleted, and the tests wait
    // for that after a save.
    QPointer<NouveauClient> m_ecran;
    ClavierMuet m_clavier;
};

void TestNouveauClient::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
}

void TestNouveauClient::init()
{
    // The environment is in place before the base is opened; cleanup() has already removed the
    // previous one.
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    m_racine.reset(new QWidget);
    m_racine->resize(1280, 800);
}

void TestNouveauClient::cleanup()
{
    // Screens still open are deleted with the root, before the environment is taken down.
    m_racine.reset();
    m_env.reset();
}

NouveauClient *TestNouveauClient::ouvrir()
{
    m_ecran = new NouveauClient(m_racine.get());
    // Modality must be set before show() to take effect.
    m_ecran->setModal(true);
    m_ecran->show();
    return m_ecran;
}

void TestNouveauClient::remplir(const QString &civilite, const QString &nom, const QString &prenom)
{
    // The civility is the object name of a radio button, "femme" or "homme"; an empty text leaves
    // both untouched, for the tests where the choice is missing.
    if (!civilite.isEmpty())
        QTest::mouseClick(enfant<QRadioButton>(qPrintable(civilite)), Qt::LeftButton);
    // Real key events, so masks and validators act as they would under the on-screen keyboard.
    QTest::keyClicks(champ("nom"), nom);
    QTest::keyClicks(champ("prenom"), prenom);
}

void TestNouveauClient::appuyer()
{
    QTest::mouseClick(bouton(), Qt::LeftButton);
}

void TestNouveauClient::enregistrerSansBouton()
{
    // Reaches the slot by its name, whatever its access level. The form lives in the same thread,
    // so the call is direct and its effects can be checked on return; the result is false if no
    // such slot exists.
    QVERIFY(QMetaObject::invokeMethod(m_ecran, "enregistrer"));
}

void TestNouveauClient::civiliteParSaLegende_data()
{
    QTest::addColumn<QStringList>("touches"); // captions touched, in order
    QTest::addColumn<QString>("choisie");

    QTest::newRow("FEMME") << QStringList { "txt_femme" } << "femme";
    QTest::newRow("HOMME") << QStringList { "txt_homme" } << "homme";
    // The second caption must move the choice, not add to it: just one of the two buttons may end
    // up checked.
    QTest::newRow("FEMME then HOMME") << QStringList { "txt_femme", "txt_homme" } << "homme";
}

void TestNouveauClient::civiliteParSaLegende()
{
    QFETCH(QStringList, touches);
    QFETCH(QString, choisie);

    ouvrir();
    // The names are typed first, so the civility is the last thing missing and the button's change
    // of state can come from nothing else.
    QTest::keyClicks(champ("nom"), "Martin");
    QTest::keyClicks(champ("prenom"), "Anne");
    QVERIFY(!bouton()->isEnabled());
    for (const QString &legende : touches)
        QTest::mouseClick(enfant<QLabel>(qPrintable(legende)), Qt::LeftButton);

    QVERIFY(enfant<QRadioButton>(qPrintable(choisie))->isChecked());
    QCOMPARE(enfant<QRadioButton>("femme")->isChecked(), choisie == QLatin1String("femme"));
    QCOMPARE(enfant<QRadioButton>("homme")->isChecked(), choisie == QLatin1String("homme"));
    // the civility now counts for the save button, as a touch on the button would
    QVERIFY(bouton()->isEnabled());
}

void TestNouveauClient::indicateurCiviliteVisible()
{
    ouvrir();
    auto *femme = enfant<QRadioButton>("femme");
    // Counts the pixels that stand clearly apart from a background: the gaps in red, green and
    // blue are added up and must exceed 150. Against the blue below, which is 31, 100, 177, pure
    // white gives 224 + 155 + 78 = 457 and counts, while a slightly different blue does not.
    const auto contraste = [](const QImage &image, const QColor &fond) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - fond.red()) + qAbs(c.green() - fond.green())
                        + qAbs(c.blue() - fond.blue()) > 150)
                    ++pixels;
            }
        return pixels;
    };
    // the indicator stands out from the form's blue, and its state shows
    const QColor bleu(0x1f, 0x64, 0xb1);
    // Taken from the form and not from the button alone, so the background behind the indicator is
    // in the picture too.
    const QImage vide = m_ecran->grab(femme->geometry()).toImage();
    QVERIFY2(contraste(vide, bleu) > 100, "no indicator seen");
    QTest::mouseClick(femme, Qt::LeftButton);
    QVERIFY(femme->isChecked());
    const QImage choisi = m_ecran->grab(femme->geometry()).toImage();
    // Both pictures cover the same area, so a difference means that the checked state can be seen.
    QVERIFY(choisi != vide);
}

void TestNouveauClient::textes_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("legendes");
    QTest::addColumn<QString>("enregistrer");
    QTest::addColumn<QStringList>("reponses");

    // Captions follow the order of the array noms in textes(). They are compared exactly, down to
    // the blank that ends "NOM* " in French and is absent in English.
    QTest::newRow("français") << false
        << QStringList { "CIVILITÉ*", "FEMME", "HOMME", "NOM* ", "PRÉNOM* ", "E-MAIL",
                         "DATE DE NAISSANCE", "ADRESSE", "VILLE", "CODE POSTAL", "TELEPHONE",
                         "COMMENT AVEZ-VOUS CONNU LA MARQUE ?" }
        << "ENREG."
        << QStringList { "SITE WEB", "MAGAZINE", "RÉSEAUX SOCIAUX", "BOUCHE-À-OREILLE",
                         "PUBLICITÉ", "AUTRE" };
    // The answers stand in the order of the combo box, and enregistrement_data() picks them by
    // that index: 2 is SOCIAL MEDIA here.
    QTest::newRow("english") << true
        << QStringList { "PREFIX*", "FEMALE", "MALE", "LAST NAME*", "FIRST NAME*", "E-MAIL",
                         "DATE OF BIRTH", "ADDRESS", "CITY", "ZIP", "TELEPHONE NUMBER",
                         "HOW HAVE YOU HEARD ABOUT US ?" }
        << "SAVE"
        << QStringList { "WEB SITE", "MAGAZINE", "SOCIAL MEDIA", "WORD OF MOUTH", "ADVERTISING",
                         "OTHER" };
}

void TestNouveauClient::textes()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, legendes);
    QFETCH(QString, enregistrer);
    QFETCH(QStringList, reponses);
    // Must precede ouvrir() so that the form is built in the chosen language.
    Langue langue(anglais);
    ouvrir();

    // Object names of the labels, in the same order as the expected captions; both lists have to
    // change together.
    const char *noms[] = { "txt_civilite", "txt_femme", "txt_homme", "txt_nom", "txt_prenom",
                           "txt_email", "txt_date", "txt_adresse", "txt_ville",
                           "txt_code_postal", "txt_telephone", "txt_connu" };
    QStringList lues;
    for (const char *nom : noms)
        lues << enfant<QLabel>(nom)->text();
    QCOMPARE(lues, legendes);
    QVERIFY(boutonTactile(m_ecran, enregistrer));

    auto *marque = enfant<QComboBox>("marque");
    QStringList items;
    for (int i = 0; i < marque->count(); ++i)
        items << marque->itemText(i);
    QCOMPARE(items, reponses);

    // the save's own messages in the same language
    QTest::mouseClick(enfant<QRadioButton>("homme"), Qt::LeftButton);
    QTest::keyClicks(champ("nom"), "Martin");
    // The first name is left out on purpose. The button is disabled in that state, so the slot is
    // called directly to bring up its message.
    enregistrerSansBouton();
    QCOMPARE(messagePopUp(m_ecran), anglais ? QStringLiteral("Enter yourfirst name please")
                                            : QStringLiteral("Veuillez saisir un prénom s'il vous plaît"));
}

void TestNouveauClient::ouvertureVideLaSession()
{
    // The values go in the order civility, surname, first name, birth date, address, postcode,
    // city, telephone, e-mail, answer. They fill the session so that the clearing done by the
    // opening can be seen.
    ecrireIdentiteSession({ "M.", "Ancien", "Client", "01/01/1970", "1 rue", "75000", "Paris",
                            "0102", "a@b.fr", "MAGAZINE" });
    setIdClient("7");
    setPb_1("oui");
    setDivers_6("non");
    setMode_3("x");

    ouvrir();
    QCOMPARE(getIdClient(), QString(""));
    QVERIFY(identiteSession() == IdentiteClient());
    // One getter from each of the groups Pb, Divers and Mode, called through its address, to match
    // the three values set above.
    for (QString (*lire)() : { getPb_1, getDivers_6, getMode_3 })
        QCOMPARE(lire(), QString(""));
    QCOMPARE(champ("codepostal")->text(), QString(""));
    // With no digit typed, the input mask of the date leaves its two separators; the tests treat
    // that text as an empty date.
    QCOMPARE(champ("naissance")->text(), QStringLiteral("//"));
    QCOMPARE(champ("champMarque")->text(), QString(""));
    QVERIFY(!bouton()->isEnabled());
    QCOMPARE(aspect(bouton()), QStringLiteral("gris"));

    // leaving by the back button leaves the session as the opening left it
    QTest::mouseClick(enfant<QPushButton>("retour"), Qt::LeftButton);
    // The welcome screen is opened before the form is deleted, so both are listed here and the
    // form's end is awaited next.
    QCOMPARE(fenetresOuvertes(m_racine.get()),
             QStringList({ "NouveauClient", "AccueilClient" }));
    QTRY_VERIFY(!m_ecran);
    QVERIFY(identiteSession() == IdentiteClient());
    QCOMPARE(getPb_1(), QString(""));
}

void TestNouveauClient::regleEnregistrer_data()
{
    // The column efface names a field to empty after filling, or nothing; actif is the state
    // expected of the button at the end.
    QTest::addColumn<QString>("civilite");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("efface");
    QTest::addColumn<bool>("actif");

    QTest::newRow("nothing") << "" << "" << "" << "" << false;
    QTest::newRow("names without civility") << "" << "Martin" << "Anne" << "" << false;
    QTest::newRow("woman and both names") << "femme" << "Martin" << "Anne" << "" << true;
    QTest::newRow("man and both names") << "homme" << "Martin" << "Anne" << "" << true;
    QTest::newRow("first name missing") << "femme" << "Martin" << "" << "" << false;
    QTest::newRow("name missing") << "homme" << "" << "Anne" << "" << false;
    // The rule looks at whether the fields hold characters, without trimming: two spaces and one
    // space are enough to enable the button.
    QTest::newRow("blanks count as typed") << "femme" << "  " << " " << "" << true;
    QTest::newRow("name erased") << "femme" << "Martin" << "Anne" << "nom" << false;
    QTest::newRow("first name erased") << "homme" << "Martin" << "Anne" << "prenom" << false;
}

void TestNouveauClient::regleEnregistrer()
{
    QFETCH(QString, civilite);
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, efface);
    QFETCH(bool, actif);
    ouvrir();

    remplir(civilite, nom, prenom);
    if (!efface.isEmpty()) {
        QLineEdit *c = champ(qPrintable(efface));
        // Select and delete by key, as a user would, so the button must react to a removal as well
        // as to typing.
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
    }
    QCOMPARE(bouton()->isEnabled(), actif);
    // The look is checked apart from the enabled state because the two can differ: after a refused
    // duplicate the button is disabled yet still green.
    QCOMPARE(aspect(bouton()), actif ? QStringLiteral("vert") : QStringLiteral("gris"));
}

void TestNouveauClient::enregistrement_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("civilite");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<IdentiteClient>("attendu");

    // The integer is the index in the combo box: 3 is BOUCHE-À-OREILLE. The civility stored
    // depends on the language, "femme" giving "Mme" in French and "Mrs" in English.
    QTest::newRow("woman, French") << false << "femme" << 3
        << IdentiteClient { "Mme", "Martin", "Anne", "05/03/1980", "12 rue des Lilas", "75011",
                            "Paris", "01 02 03 04 05", "anne@exemple.fr", "BOUCHE-À-OREILLE" };
    // Index 0 is already current when the form opens, so setting it signals no change; WEB SITE
    // must be stored all the same.
    QTest::newRow("man, English") << true << "homme" << 0
        << IdentiteClient { "Mr.", "Martin", "Anne", "05/03/1980", "12 rue des Lilas", "75011",
                            "Paris", "01 02 03 04 05", "anne@exemple.fr", "WEB SITE" };
    QTest::newRow("woman, English") << true << "femme" << 2
        << IdentiteClient { "Mrs", "Martin", "Anne", "05/03/1980", "12 rue des Lilas", "75011",
                            "Paris", "01 02 03 04 05", "anne@exemple.fr", "SOCIAL MEDIA" };
}

void TestNouveauClient::enregistrement()
{
    QFETCH(bool, anglais);
    QFETCH(QString, civilite);
    QFETCH(int, reponse);
    QFETCH(IdentiteClient, attendu);
    Langue langue(anglais);
    // A client stored beforehand makes the new one the second row and shows that the id kept in
    // the session is the new row's, not simply the first.
    const qlonglong autre = ajouterClient(client("Durand", "Max"));
    ouvrir();

    remplir(civilite, "Martin", "Anne");
    // Digits alone are typed; the mask supplies the separators, so 05031980 becomes 05/03/1980.
    QTest::keyClicks(champ("naissance"), "05031980");
    QTest::keyClicks(champ("adresse"), "12 rue des Lilas");
    QTest::keyClicks(champ("codepostal"), "75011");
    QTest::keyClicks(champ("ville"), "Paris");
    QTest::keyClicks(champ("telephone"), "01 02 03 04 05");
    QTest::keyClicks(champ("email"), "anne@exemple.fr");
    enfant<QComboBox>("marque")->setCurrentIndex(reponse);

    // Created before the press, since it has to be listening when the message is logged.
    Journal journal;
    appuyer();
    QVERIFY(journal.contient(QStringLiteral("Clients saved")));

    const QList<QStringList> lignes = lignesClient();
    QCOMPARE(lignes.size(), 2);
    // Column 0 of a row is the id, which the database assigns; it is read back and used to build
    // the full row expected below.
    const QString id = lignes[1][0];
    QVERIFY(id != QString::number(autre));
    QCOMPARE(lignes[1], enLigne(id, attendu));
    // The session must hold the very values written to the table, with the id of that row.
    QVERIFY(identiteSession() == attendu);
    QCOMPARE(getIdClient(), id);

    // The next screen is already there while the form awaits deletion, so the list is read before
    // the wait.
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "NouveauClient", "HomePage" }));
    QTRY_VERIFY(!m_ecran);
}

void TestNouveauClient::homonymes()
{
    // two "Martin Anne" told apart by their e-mail: each save keeps its own id
    QStringList ids;
    for (const char *email : { "anne1@exemple.fr", "anne2@exemple.fr" }) {
        ouvrir();
        // Civility, names and empty birth date are the same in both passes; the e-mail alone keeps
        // the second from being refused as a duplicate.
        remplir("femme", "Martin", "Anne");
        QTest::keyClicks(champ("email"), email);
        appuyer();
        QTRY_VERIFY(!m_ecran);
        // Read once the form has gone and before the next opening, which empties the id in the
        // session.
        ids << getIdClient();
        QCOMPARE(getEmail(), QString::fromLatin1(email));
    }
    QCOMPARE(lignesClient().size(), 2);
    QVERIFY(ids[0] != ids[1]);
    // The rows come in the order of insertion, so row i must carry the id noted in pass i.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(lignesClient()[i][0], ids[i]);
}

void TestNouveauClient::dateNaissance_data()
{
    // What is typed, what the mask makes of it, and whether the save goes through.
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("accepte");

    // A date is optional: the bare separators are accepted and stored as they are.
    QTest::newRow("left empty") << "" << "//" << true;
    QTest::newRow("valid date") << "05031980" << "05/03/1980" << true;
    // 2000 is divisible by 400 and so a leap year; 1900 is divisible by 100 but not by 400, which
    // makes the same day invalid below.
    QTest::newRow("29 February of a leap year") << "29022000" << "29/02/2000" << true;
    QTest::newRow("31 February") << "31021990" << "31/02/1990" << false;
    QTest::newRow("29 February 1900") << "29021900" << "29/02/1900" << false;
    QTest::newRow("month 13") << "01131990" << "01/13/1990" << false;
    // A date begun but not finished is refused, unlike one left empty.
    QTest::newRow("day and month only") << "1205" << "12/05/" << false;
    // The year needs four digits: 12/05/90 is refused and no century is guessed.
    QTest::newRow("two-digit year") << "120590" << "12/05/90" << false;
    // The mask drops both letters, so the field is as if never touched and the save is accepted.
    QTest::newRow("letters refused by the mask") << "ab" << "//" << true;
}

void TestNouveauClient::dateNaissance()
{
    QFETCH(QString, tape);
    QFETCH(QString, texte);
    QFETCH(bool, accepte);
    ouvrir();
    remplir("femme", "Martin", "Anne");
    QTest::keyClicks(champ("naissance"), tape);
    QCOMPARE(champ("naissance")->text(), texte);

    BoitesMessages boites;
    appuyer();
    if (accepte) {
        QVERIFY(boites.vues.isEmpty());
        QCOMPARE(lignesClient().size(), 1);
        // Column 4 is the birth date, after the id, civility, surname and first name; it is stored
        // as displayed, separators included.
        QCOMPARE(lignesClient()[0][4], texte);
        QCOMPARE(getNaissance(), texte);
        return;
    }
    // Below is the refusal: one information box, nothing in the table or the session, and the form
    // left open with its button still enabled so that the date can be corrected.
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QString());
    QCOMPARE(boites.vues[0].texte, QStringLiteral("La date de naissance n'est pas valide."));
    QCOMPARE(boites.vues[0].icone, QMessageBox::Information);
    QCOMPARE(boites.vues[0].boutons, 1);
    QVERIFY(lignesClient().isEmpty());
    QVERIFY(identiteSession() == IdentiteClient());
    QVERIFY(bouton()->isEnabled());
    QCOMPARE(aspect(bouton()), QStringLiteral("vert"));
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "NouveauClient" }));
}

void TestNouveauClient::codePostal()
{
    ouvrir();
    // The letter and the hyphen are dropped, which leaves the 13 digits 1234567890123; the field
    // keeps the first ten.
    QTest::keyClicks(champ("codepostal"), "12a3-4567890123");
    QCOMPARE(champ("codepostal")->text(), QStringLiteral("1234567890"));
}

void TestNouveauClient::valeursManquantes_data()
{
    QTest::addColumn<QString>("civilite");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("message");

    // Each row leaves out one of the three required values, so the message must name exactly that
    // one.
    QTest::newRow("no civility") << "" << "Martin" << "Anne"
                                 << "Veuillez saisir une civilité s'il vous plaît";
    QTest::newRow("no name") << "femme" << "" << "Anne" << "Veuillez saisir un nom s'il vous plaît";
    QTest::newRow("no first name") << "homme" << "Martin" << ""
                                   << "Veuillez saisir un prénom s'il vous plaît";
}

void TestNouveauClient::valeursManquantes()
{
    QFETCH(QString, civilite);
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, message);
    ouvrir();
    remplir(civilite, nom, prenom);
    QVERIFY(!bouton()->isEnabled());

    // The button is disabled in all these cases; calling the slot shows that the save makes its
    // own checks and does not rely on the button.
    enregistrerSansBouton();
    QCOMPARE(messagePopUp(m_ecran), message);
    QVERIFY(lignesClient().isEmpty());
    QVERIFY(identiteSession() == IdentiteClient());
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "NouveauClient" }));
}

void TestNouveauClient::doublon_data()
{
    // The first column is the client already in the base; the next four are typed into the form.
    QTest::addColumn<IdentiteClient>("stocke");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("naissance");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("doublon");

    // A duplicate needs surname, first name, birth date and e-mail all equal. Civility is not
    // among the values varied here.
    const IdentiteClient martin = client("Martin", "Anne", "anne@exemple.fr", "05/03/1980");
    QTest::newRow("same four values") << martin << "Martin" << "Anne" << "05031980"
                                      << "anne@exemple.fr" << true;
    QTest::newRow("ASCII case ignored") << martin << "MARTIN" << "anne" << "05031980"
                                        << "ANNE@exemple.FR" << true;
    QTest::newRow("other e-mail") << martin << "Martin" << "Anne" << "05031980"
                                  << "anne2@exemple.fr" << false;
    QTest::newRow("other birth date") << martin << "Martin" << "Anne" << "06031980"
                                      << "anne@exemple.fr" << false;
    // The stored client keeps the defaults of client() for date and e-mail, and the form is left
    // without either: two clients with nothing more than equal names count as the same.
    QTest::newRow("both dates empty") << client("Martin", "Anne") << "Martin" << "Anne" << ""
                                      << "" << true;
    // The whole name must match: Martin is the beginning of Martine, and that is not enough.
    QTest::newRow("longer name") << martin << "Martine" << "Anne" << "05031980"
                                 << "anne@exemple.fr" << false;
    // Read as an SQL pattern, these signs would match any stored client with that birth date and
    // the save would be refused; taken as plain characters they make a new client.
    QTest::newRow("% typed is no wildcard") << martin << "%" << "%" << "05031980" << "%" << false;
    QTest::newRow("_ typed is no wildcard") << martin << "Ma_tin" << "Ann_" << "05031980"
                                            << "anne_exemple.fr" << false;
    QTest::newRow("% matches a stored %") << client("100%", "A_B", "x%y") << "100%" << "A_B"
                                          << "" << "x%y" << true;
    // In the source the backslash is doubled; the name itself is A\B. It must be compared as a
    // character and not as an escape.
    QTest::newRow("backslash matches itself") << client("A\\B", "C") << "A\\B" << "C" << ""
                                              << "" << true;
}

void TestNouveauClient::doublon()
{
    QFETCH(IdentiteClient, stocke);
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, naissance);
    QFETCH(QString, email);
    QFETCH(bool, doublon);
    // The insert must have worked, otherwise the rows expecting no duplicate would pass against an
    // empty table.
    QVERIFY(ajouterClient(stocke) > 0);
    ouvrir();
    QTest::mouseClick(enfant<QRadioButton>("femme"), Qt::LeftButton);
    champ("nom")->setText(nom);
    champ("prenom")->setText(prenom);
    // Typed by keys while the other fields use setText(), so that the digits go through the mask
    // one by one.
    QTest::keyClicks(champ("naissance"), naissance);
    champ("email")->setText(email);

    Journal journal;
    appuyer();
    QCOMPARE(journal.contient(QStringLiteral("Clients existants")), doublon);
    // One client is stored beforehand: a refusal leaves one row, a save makes two.
    QCOMPARE(lignesClient().size(), doublon ? 1 : 2);
    if (doublon) {
        QCOMPARE(messagePopUp(m_ecran), QStringLiteral("Ce client existe déjà"));
        QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "NouveauClient", }));
    } else {
        QCOMPARE(getIdClient(), lignesClient()[1][0]);
        QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "NouveauClient", "HomePage" }));
    }
}

void TestNouveauClient::apresDoublon_data()
{
    // The widget changed after the refusal, by object name: four are text fields, "homme" is a
    // radio button.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("actif");

    QTest::newRow("name") << "nom" << true;
    QTest::newRow("first name") << "prenom" << true;
    QTest::newRow("civility") << "homme" << true;
    // Touching the e-mail or the birth date does not enable the button again; changing the
    // surname, first name or civility does.
    QTest::newRow("e-mail") << "email" << false;
    QTest::newRow("birth date") << "naissance" << false;
}

void TestNouveauClient::apresDoublon()
{
    QFETCH(QString, change);
    QFETCH(bool, actif);
    ajouterClient(client("Martin", "Anne"));
    ouvrir();
    remplir("femme", "Martin", "Anne");
    appuyer();
    QCOMPARE(messagePopUp(m_ecran), QStringLiteral("Ce client existe déjà"));
    // The message is closed before the form is used again.
    QVERIFY(fermerPopUp(m_ecran));
    // Disabled but not grey: the refusal blocks a second press without changing the look of the
    // button.
    QVERIFY(!bouton()->isEnabled());
    QCOMPARE(aspect(bouton()), QStringLiteral("vert"));

    // A radio button is clicked; a text field receives one more character, a digit so that the
    // date mask accepts it too.
    if (change == QLatin1String("homme"))
        QTest::mouseClick(enfant<QRadioButton>("homme"), Qt::LeftButton);
    else
        QTest::keyClicks(champ(qPrintable(change)), "1");
    QCOMPARE(bouton()->isEnabled(), actif);
    QCOMPARE(aspect(bouton()), QStringLiteral("vert"));
}

void TestNouveauClient::echecInsertion()
{
    // The trigger makes SQLite reject every insert into Client with this text while reads still
    // work, so the duplicate search passes and the insert itself fails. The tags in the text serve
    // the check on the format of the box.
    QVERIFY(executer("CREATE TRIGGER refus BEFORE INSERT ON Client "
                     "BEGIN SELECT RAISE(ABORT, '<b>insertion refusée</b>'); END"));
    ouvrir();
    remplir("femme", "Martin", "Anne");

    BoitesMessages boites;
    Journal journal;
    appuyer();
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, TITRE_ERREUR);
    QCOMPARE(boites.vues[0].icone, QMessageBox::Critical);
    QVERIFY2(boites.vues[0].texte.contains(QStringLiteral("<b>insertion refusée</b>")),
             qPrintable(boites.vues[0].texte));
    // As plain text the tags show as characters; rich text would turn them into bold type.
    QCOMPARE(boites.vues[0].format, Qt::PlainText);
    QVERIFY(!journal.contient(QStringLiteral("Clients saved")));
    // nothing stored, nothing presented as the current client
    QVERIFY(lignesClient().isEmpty());
    QVERIFY(identiteSession() == IdentiteClient());
    QCOMPARE(getIdClient(), QString(""));
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "NouveauClient" }));
}

QString TestNouveauClient::prochainId()
{
    // SQLite records in this table the highest id given to an AUTOINCREMENT table, and the row
    // appears with the first insert. A recorded 4 gives "5"; no row yet gives "1".
    QSqlQuery q(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Client'"));
    return QString::number(q.next() ? q.value(0).toLongLong() + 1 : 1);
}

void TestNouveauClient::dossierLaisse()
{
    // the base replaced, the folders kept: the id given next has a folder
    const QString id = prochainId();
    const QString dossier = QStringLiteral("DossierClient/") + id;
    // The last path is nested, so the test also covers subfolders and not just files at the top.
    const QStringList ancien { "avant.bmp", "apres.bmp", "12-01-2025/9h5/Diagnostic_capillaire.pdf" };
    creerArborescence(dossier, ancien);
    // Listed before the save, to compare with what is found in the folder set aside.
    const QStringList contenu = inventaire(dossier);
    ouvrir();
    remplir("femme", "Martin", "Anne");

    Journal journal;
    appuyer();
    // The form is gone before the windows are listed, which is why HomePage stands alone here.
    QTRY_VERIFY(!m_ecran);
    QCOMPARE(getIdClient(), id);
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "HomePage" }));

    // the new client starts with nothing; the leftover is kept aside, whole
    QVERIFY(!QFileInfo::exists(dossier) || inventaire(dossier).isEmpty());
    // The new name is not known in advance, so it is searched by its beginning; the list must hold
    // one folder, which the later checks then use.
    const QStringList cotes = QDir(QStringLiteral("DossierClient"))
                                  .entryList({ id + QStringLiteral(".orphelin-*") }, QDir::Dirs);
    QCOMPARE(cotes.size(), 1);
    // The name must be the id, ".orphelin-", eight digits, a hyphen and six digits, with nothing
    // before or after, as in 1.orphelin-12345678-123456. The id is escaped so that it is read as
    // plain text.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(
                                    QRegularExpression::escape(id) + QStringLiteral("\\.orphelin-\\d{8}-\\d{6}")))
                 .match(cotes[0])
                 .hasMatch(),
             qPrintable(cotes[0]));
    QCOMPARE(inventaire(QStringLiteral("DossierClient/") + cotes[0]), contenu);
    // Both values go into one arg() call, which replaces the two markers in a single pass, so
    // neither value is searched for markers in turn.
    QVERIFY(journal.contient(QStringLiteral("leftover client folder moved aside: \"./%1\" to "
                                            "\"./DossierClient/%2\"")
                                 .arg(dossier, cotes[0])));
}

void TestNouveauClient::dossierLaisseBloque()
{
    const QString id = prochainId();
    const QString dossier = QStringLiteral("DossierClient/") + id;
    creerArborescence(dossier, { "avant.bmp" });
    // Must outlive the save, so it stays a local of the whole test and not of an inner block.
    EntreeBloquee blocage(dossier);
    // Where the folder cannot be held in place there is nothing to test; QSKIP leaves the method
    // and reports it as skipped, not failed.
    if (!blocage.actif())
        QSKIP("no way to make a folder immovable here");
    ouvrir();
    remplir("femme", "Martin", "Anne");

    BoitesMessages boites;
    Journal journal;
    appuyer();

    // This refusal comes as the form's own pop-up; the next check makes sure that no message box
    // appears as well.
    QCOMPARE(messagePopUp(m_ecran),
             QStringLiteral("Le dossier laissé par un ancien client n'a pas pu être mis de côté : "
                            "le client n'est pas enregistré."));
    QVERIFY(boites.vues.isEmpty());
    QVERIFY(!journal.contient(QStringLiteral("Clients saved")));
    // no row, and the id stays free for the next try
    QVERIFY(lignesClient().isEmpty());
    // A stored row would have moved the sequence on, so the same number again shows that no id was
    // used up.
    QCOMPARE(prochainId(), id);
    QCOMPARE(getIdClient(), QString(""));
    // The old folder must be whole and in its place, not half moved.
    QCOMPARE(inventaire(dossier), QStringList { "avant.bmp" });
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "NouveauClient" }));
}

void TestNouveauClient::choixConnaissance()
{
    ouvrir();
    auto *marque = enfant<QComboBox>("marque");
    // The cast gives null if the combo box uses another kind of view, and the check stops the test
    // before it is used.
    auto *vue = qobject_cast<QListView *>(marque->view());
    QVERIFY(vue);
    // the first answer is already the combo box's current one
    QCOMPARE(marque->currentIndex(), 0);
    // Row 0 is already current and the second 4 repeats the choice just made, so neither changes
    // the index. The text must be filled in by the act of choosing, not by a change of index.
    for (int ligne : { 0, 4, 4 }) {
        // Emptied at each turn, otherwise the text of the previous choice would satisfy the check
        // when the same row is picked again.
        enfant<QLineEdit>("champMarque")->clear();
        QTest::mouseClick(enfant<QPushButton>("fleche"), Qt::LeftButton);
        // The list must be on screen before the position of a row in it means anything.
        QTRY_VERIFY(vue->isVisible());
        const QRect zone = vue->visualRect(marque->model()->index(ligne, 0));
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, zone.center());
        QTRY_VERIFY(!vue->isVisible());
        QCOMPARE(enfant<QLineEdit>("champMarque")->text(), marque->itemText(ligne));
    }
}

void TestNouveauClient::menuLateral()
{
    ouvrir();
    QTest::mouseClick(enfant<QPushButton>("deplier"), Qt::LeftButton);
    // Only dialogs placed directly on the form are searched, which finds the menu and leaves out
    // dialogs nested deeper.
    const auto menus = m_ecran->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(menus.size(), 1);
    QCOMPARE(QString::fromLatin1(menus[0]->metaObject()->className()), QStringLiteral("MenuDeroulant"));
    QVERIFY(menus[0]->isModal());
    // The cast yields null if the menu is not a mafenetre. The wait is made on the menu, after
    // which the form must still be there and visible.
    QVERIFY(attendreOkToclose(qobject_cast<mafenetre *>(menus[0])));
    QVERIFY(m_ecran && m_ecran->isVisible());
}

// Supplies main() with a QApplication; the moc file follows because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(TestNouveauClient)
#include "tst_nouveauclient.moc"
