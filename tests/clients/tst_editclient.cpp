// The edit-client form as the advisor meets it: opened over the current
// client of the session state, fields changed, ENREG. pressed, and the row of
// that client read back from the real database file.

#include "tests/common/environnementtest.h"

#include "aideclients.h"

#include "clients/editclient.h"
#include "clients/requetesclient.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <memory>

// Placed outside any namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(IdentiteClient)

namespace {

// A complete record that the form accepts as it stands: opened in French, it leaves the save
// button enabled. Tests copy it and change only the field they are about.
const IdentiteClient ANNE { "Mme", "Martin", "Anne", "05/03/1980", "12 rue des Lilas", "75011",
                            "Paris", "0102030405", "anne@exemple.fr", "MAGAZINE" };

} // namespace

// Each test puts a client in the session with ouvrir(), works the form through real clicks and
// keys, then compares three things: the rows of the Client table, the identity held by the
// session, and the windows left open. A refused or failed save must leave the first two as they
// were and the form alone on screen; a successful one updates both and opens the client file.
class TestEditClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ouverture_data();
    void ouverture();
    void civiliteSeuleNeDebloquePas();
    void civiliteParSaLegende();
    void textes_data();
    void textes();
    void enregistrement_data();
    void enregistrement();
    void dateRefusee();
    void nomsVides_data();
    void nomsVides();
    void identiqueAUnAutre();
    void clientDisparu();
    void echecMiseAJour();
    void retour();

private:
    // Makes client the session's current client (id included) and opens the form.
    EditClient *ouvrir(const IdentiteClient &client, const QString &id);
    template <class T>
    T *enfant(const char *nom) { return m_ecran->findChild<T *>(QLatin1String(nom)); }
    // Returns null when no child has both this name and this type, so a renamed field crashes or
    // fails the test that uses it.
    QLineEdit *champ(const char *nom) { return enfant<QLineEdit>(nom); }
    myButton *bouton() { return seulBoutonTactile(m_ecran); }
    void appuyer() { QTest::mouseClick(bouton(), Qt::LeftButton); }
    void remplacer(const char *nom, const QString &texte);

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    // Owned by m_racine. It turns null when the form deletes itself, which is how the tests see
    // that it has closed.
    QPointer<EditClient> m_ecran;
    // Handed by address to definirClavier() and shared by all tests, so it must live as long as
    // the test object.
    ClavierMuet m_clavier;
};

void TestEditClient::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
}

void TestEditClient::init()
{
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    m_racine.reset(new QWidget);
    m_racine->resize(1280, 800);
}

void TestEditClient::cleanup()
{
    // The form goes before the environment that holds the database it uses.
    m_racine.reset();
    m_env.reset();
}

// The session is filled first because the form takes its fields from there when it is built. The
// id is not checked here: a test may pass one that has no row.
EditClient *TestEditClient::ouvrir(const IdentiteClient &client, const QString &id)
{
    ecrireIdentiteSession(client);
    setIdClient(id);
    m_ecran = new EditClient(m_racine.get());
    m_ecran->setModal(true);
    m_ecran->show();
    return m_ecran;
}

// Types as a user would, so the edit signals and the input mask take part, which setText() would
// partly bypass. With an empty text the field is simply left cleared.
void TestEditClient::remplacer(const char *nom, const QString &texte)
{
    QLineEdit *c = champ(nom);
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, texte);
}

void TestEditClient::ouverture_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("civilite");
    QTest::addColumn<QString>("naissance");
    QTest::addColumn<QString>("coche");
    QTest::addColumn<bool>("actif");

    QTest::newRow("Mme") << false << "Mme" << "05/03/1980" << "femme" << true;
    QTest::newRow("M.") << false << "M." << "05/03/1980" << "homme" << true;
    // The French form knows only "Mme" and "M.", so an English title selects nothing and keeps the
    // button grey.
    QTest::newRow("Mrs in French") << false << "Mrs" << "05/03/1980" << "" << false;
    QTest::newRow("Mr. in French") << false << "Mr." << "05/03/1980" << "" << false;
    QTest::newRow("Mrs in English") << true << "Mrs" << "05/03/1980" << "femme" << true;
    // "M." is accepted in English as well, since that is the form in which a man's civility is
    // stored whatever the language.
    QTest::newRow("M. in English") << true << "M." << "05/03/1980" << "homme" << true;
    QTest::newRow("no civility") << false << "" << "05/03/1980" << "" << false;
    // "//" is what the masked date field returns when no digit has been entered.
    QTest::newRow("empty birth date") << false << "Mme" << "//" << "femme" << true;
}

void TestEditClient::ouverture()
{
    QFETCH(bool, anglais);
    QFETCH(QString, civilite);
    QFETCH(QString, naissance);
    QFETCH(QString, coche);
    QFETCH(bool, actif);
    // Must come before ouvrir(), as the form is built in the language then in force.
    Langue langue(anglais);
    IdentiteClient anne = ANNE;
    anne.civilite = civilite;
    anne.naissance = naissance;
    ouvrir(anne, "1");

    QCOMPARE(champ("nom")->text(), anne.nom);
    QCOMPARE(champ("prenom")->text(), anne.prenom);
    QCOMPARE(champ("naissance")->text(), naissance);
    // text() drops the blanks of the mask and gives "//", while displayText() keeps them, hence
    // the two spaces between the slashes.
    if (naissance == QLatin1String("//"))
        QCOMPARE(champ("naissance")->displayText().trimmed(), QStringLiteral("/  /"));
    QCOMPARE(champ("adresse")->text(), anne.adresse);
    QCOMPARE(champ("codepostal")->text(), anne.cp);
    QCOMPARE(champ("ville")->text(), anne.ville);
    QCOMPARE(champ("telephone")->text(), anne.telephone);
    QCOMPARE(champ("email")->text(), anne.email);
    QCOMPARE(champ("champMarque")->text(), anne.connaissanceMarque);
    QCOMPARE(enfant<QRadioButton>("femme")->isChecked(), coche == QLatin1String("femme"));
    QCOMPARE(enfant<QRadioButton>("homme")->isChecked(), coche == QLatin1String("homme"));
    QCOMPARE(bouton()->isEnabled(), actif);
    QCOMPARE(aspect(bouton()), actif ? QStringLiteral("vert") : QStringLiteral("gris"));
}

void TestEditClient::civiliteSeuleNeDebloquePas()
{
    // a client saved in English ("Mrs") opened in French: no civility, grey
    IdentiteClient anne = ANNE;
    anne.civilite = QStringLiteral("Mrs");
    const QString id = QString::number(ajouterClient(anne));
    ouvrir(anne, id);
    // Choosing the civility alone does not wake the button; it takes a change in a text field.
    QTest::mouseClick(enfant<QRadioButton>("femme"), Qt::LeftButton);
    QVERIFY(enfant<QRadioButton>("femme")->isChecked());
    QVERIFY(!bouton()->isEnabled());
    QCOMPARE(aspect(bouton()), QStringLiteral("gris"));

    // The cursor stands at the end of "Anne", so the typed text is appended and gives
    // "Anne-Marie".
    QTest::keyClicks(champ("prenom"), "-Marie");
    QVERIFY(bouton()->isEnabled());
    QCOMPARE(aspect(bouton()), QStringLiteral("vert"));
    appuyer();
    // In a row from lignesClient(), column 0 is the id, 1 the civility and 3 the first name. The
    // "Mrs" of the old row is now stored as "Mme".
    QCOMPARE(lignesClient()[0][1], QStringLiteral("Mme"));
    QCOMPARE(lignesClient()[0][3], QStringLiteral("Anne-Marie"));
}

void TestEditClient::civiliteParSaLegende()
{
    // a touch on a caption chooses its civility, which the save stores
    const QString id = QString::number(ajouterClient(ANNE));
    ouvrir(ANNE, id);
    QTest::mouseClick(enfant<QLabel>("txt_homme"), Qt::LeftButton);
    QVERIFY(enfant<QRadioButton>("homme")->isChecked());
    QVERIFY(!enfant<QRadioButton>("femme")->isChecked());
    QTest::mouseClick(enfant<QLabel>("txt_femme"), Qt::LeftButton);
    QVERIFY(enfant<QRadioButton>("femme")->isChecked());
    // Ends on the man's caption, so the stored value differs from the "Mme" the client started
    // with and proves that the save took the new choice.
    QTest::mouseClick(enfant<QLabel>("txt_homme"), Qt::LeftButton);
    appuyer();
    QCOMPARE(lignesClient()[0][1], QStringLiteral("M."));
}

void TestEditClient::textes_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("legendes");
    QTest::addColumn<QString>("enregistrer");
    QTest::addColumn<QStringList>("reponses");
    QTest::addColumn<QString>("messagePrenom");

    // The captions are compared exactly, including the trailing space of "NOM* " and "PRÉNOM* ".
    QTest::newRow("français") << false
        << QStringList { "CIVILITÉ*", "FEMME", "HOMME", "NOM* ", "PRÉNOM* ", "E-MAIL",
                         "DATE DE NAISSANCE", "ADRESSE", "VILLE", "CODE POSTAL", "TELEPHONE",
                         "COMMENT AVEZ-VOUS CONNU LA MARQUE ?" }
        << "ENREG."
        << QStringList { "SITE WEB", "MAGAZINE", "RÉSEAUX SOCIAUX", "BOUCHE-À-OREILLE",
                         "PUBLICITÉ", "AUTRE" }
        << "Veuillez saisir un prénom s'il vous plaît";
    QTest::newRow("english") << true
        << QStringList { "PREFIX*", "FEMALE", "MALE", "LAST NAME*", "FIRST NAME*", "E-MAIL",
                         "DATE OF BIRTH", "ADRESS", "CITY", "ZIP", "TELEPHONE NUMBER",
                         "HOW HAVE YOU HEARD ABOUT US ?" }
        << "CHECK-IN"
        << QStringList { "WEB SITE", "MAGAZINE", "SOCIAL MEDIA", "WORD OF MOUTH", "ADVERTISING",
                         "OTHER" }
        << "Enter your first name please";
}

void TestEditClient::textes()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, legendes);
    QFETCH(QString, enregistrer);
    QFETCH(QStringList, reponses);
    QFETCH(QString, messagePrenom);
    Langue langue(anglais);
    ouvrir(ANNE, QString::number(ajouterClient(ANNE)));

    // The order must match the captions listed in textes_data(), because the two lists are
    // compared position by position.
    const char *noms[] = { "txt_civilite", "txt_femme", "txt_homme", "txt_nom", "txt_prenom",
                           "txt_email", "txt_date", "txt_adresse", "txt_ville",
                           "txt_code_postal", "txt_telephone", "txt_connu" };
    QStringList lues;
    for (const char *nom : noms)
        lues << enfant<QLabel>(nom)->text();
    QCOMPARE(lues, legendes);
    QCOMPARE(bouton()->text(), enregistrer);
    auto *marque = enfant<QComboBox>("marque");
    QStringList items;
    for (int i = 0; i < marque->count(); ++i)
        items << marque->itemText(i);
    QCOMPARE(items, reponses);

    champ("prenom")->clear();
    // The slot is called by name because an empty first name leaves the button grey and a click
    // would do nothing. invokeMethod() returns false if no such slot can be called.
    QVERIFY(QMetaObject::invokeMethod(m_ecran, "Enregistrer"));
    QCOMPARE(messagePopUp(m_ecran), messagePrenom);
}

void TestEditClient::enregistrement_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("coche");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("civilite");
    QTest::addColumn<QString>("marque");

    QTest::newRow("French, man") << false << "homme" << 5 << "M." << "AUTRE";
    // The civility is stored in its French form even from the English form, while the answer about
    // the brand is stored as displayed: index 3 gives "WORD OF MOUTH".
    QTest::newRow("English, woman") << true << "femme" << 1 << "Mme" << "MAGAZINE";
    QTest::newRow("English, man") << true << "homme" << 3 << "M." << "WORD OF MOUTH";
}

void TestEditClient::enregistrement()
{
    QFETCH(bool, anglais);
    QFETCH(QString, coche);
    QFETCH(int, reponse);
    QFETCH(QString, civilite);
    QFETCH(QString, marque);
    Langue langue(anglais);
    // a namesake stored before: only the row of idClient changes
    const QString homonyme = QString::number(ajouterClient(ANNE));
    const QString id = QString::number(ajouterClient(ANNE));
    ouvrir(ANNE, id);

    QTest::mouseClick(enfant<QRadioButton>(qPrintable(coche)), Qt::LeftButton);
    remplacer("nom", "Martin-Durand");
    // Clearing the date is allowed; it is stored as "//", as the expected row below shows.
    remplacer("naissance", "");
    remplacer("adresse", "3 place Bellecour");
    remplacer("codepostal", "69002");
    remplacer("ville", "Lyon");
    remplacer("telephone", "0472000000");
    remplacer("email", "anne@lyon.fr");
    enfant<QComboBox>("marque")->setCurrentIndex(reponse);

    // Created just before the press, so the message it finds can only come from this save.
    Journal journal;
    appuyer();
    QVERIFY(journal.contient(QStringLiteral("Clients saved")));
    // The first name is the one text field left untouched, and it must come back unchanged.
    const IdentiteClient attendu { civilite, "Martin-Durand", "Anne", "//", "3 place Bellecour",
                                   "69002", "Lyon", "0472000000", "anne@lyon.fr", marque };
    QCOMPARE(lignesClient(), QList<QStringList>({ enLigne(homonyme, ANNE), enLigne(id, attendu) }));
    QVERIFY(identiteSession() == attendu);
    QCOMPARE(getIdClient(), id);
    // Just after the click the form is still listed next to the client file, because its deletion
    // waits for the event loop.
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "EditClient", "FicheClient" }));
    // Runs the event loop until the deferred deletion has taken place.
    QTRY_VERIFY(!m_ecran);
}

void TestEditClient::dateRefusee()
{
    const QString id = QString::number(ajouterClient(ANNE));
    ouvrir(ANNE, id);
    // Only digits are typed and the mask supplies the slashes: 31/02/1990, a full date that no
    // calendar has.
    remplacer("naissance", "31021990");
    // A second, valid change, to show that nothing is saved in part when the date is refused.
    remplacer("ville", "Lyon");

    // Must exist before the click, since the message box opens and is dealt with during it.
    BoitesMessages boites;
    appuyer();
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QString());
    QCOMPARE(boites.vues[0].texte, QStringLiteral("La date de naissance n'est pas valide."));
    QCOMPARE(boites.vues[0].icone, QMessageBox::Information);
    QCOMPARE(lignesClient(), QList<QStringList>({ enLigne(id, ANNE) }));
    QVERIFY(identiteSession() == ANNE);
    // The button stays usable, so the advisor can correct the date and try again.
    QVERIFY(bouton()->isEnabled());
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "EditClient" }));
}

void TestEditClient::nomsVides_data()
{
    QTest::addColumn<QString>("champVide");
    QTest::addColumn<QString>("message");

    QTest::newRow("name") << "nom" << "Veuillez saisir un nom s'il vous plaît";
    QTest::newRow("first name") << "prenom" << "Veuillez saisir un prénom s'il vous plaît";
}

void TestEditClient::nomsVides()
{
    QFETCH(QString, champVide);
    QFETCH(QString, message);
    const QString id = QString::number(ajouterClient(ANNE));
    ouvrir(ANNE, id);
    remplacer(qPrintable(champVide), "");
    QVERIFY(!bouton()->isEnabled());

    // The grey button cannot be clicked, so the slot is called directly to check that it refuses
    // an empty name by itself.
    QVERIFY(QMetaObject::invokeMethod(m_ecran, "Enregistrer"));
    QCOMPARE(messagePopUp(m_ecran), message);
    QCOMPARE(lignesClient(), QList<QStringList>({ enLigne(id, ANNE) }));
    QVERIFY(identiteSession() == ANNE);
}

void TestEditClient::identiqueAUnAutre()
{
    IdentiteClient paul = ANNE;
    paul.prenom = QStringLiteral("Paul");
    const QString idAnne = QString::number(ajouterClient(ANNE));
    const QString idPaul = QString::number(ajouterClient(paul));
    ouvrir(paul, idPaul);
    // After this change Paul's record matches Anne's in every field but the id.
    remplacer("prenom", "Anne");
    appuyer();
    // Two identical clients are accepted: the save neither refuses the second nor merges the rows.
    QCOMPARE(lignesClient(), QList<QStringList>({ enLigne(idAnne, ANNE), enLigne(idPaul, ANNE) }));
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "EditClient", "FicheClient" }));
}

void TestEditClient::clientDisparu()
{
    const QString id = QString::number(ajouterClient(ANNE));
    // The table holds a single client, so the next id belongs to nobody, as if the client had been
    // deleted while the form was open.
    ouvrir(ANNE, QString::number(id.toInt() + 1));
    remplacer("ville", "Lyon");

    Journal journal;
    appuyer();
    // An UPDATE that matches no row is not an SQL error, so this case needs its own message,
    // distinct from the failure tested in echecMiseAJour().
    QCOMPARE(messagePopUp(m_ecran),
             QStringLiteral("Ce client n'existe plus : rien n'a été enregistré."));
    QVERIFY(!journal.contient(QStringLiteral("Clients saved")));
    QCOMPARE(lignesClient(), QList<QStringList>({ enLigne(id, ANNE) }));
    QVERIFY(identiteSession() == ANNE);
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "EditClient" }));
}

void TestEditClient::echecMiseAJour()
{
    const QString id = QString::number(ajouterClient(ANNE));
    // The trigger makes SQLite refuse every update of the table, while the row inserted just
    // before stays in place. Its message carries italic tags on purpose, for the format check
    // below.
    QVERIFY(executer("CREATE TRIGGER refus BEFORE UPDATE ON Client "
                     "BEGIN SELECT RAISE(ABORT, '<i>modification refusée</i>'); END"));
    ouvrir(ANNE, id);
    remplacer("ville", "Lyon");

    BoitesMessages boites;
    Journal journal;
    appuyer();
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Error::"));
    QCOMPARE(boites.vues[0].icone, QMessageBox::Critical);
    // Only part of the text is checked, since the database driver may add its own words around the
    // trigger's message.
    QVERIFY2(boites.vues[0].texte.contains(QStringLiteral("<i>modification refusée</i>")),
             qPrintable(boites.vues[0].texte));
    // As plain text the tags are shown as written; rich text would interpret whatever the database
    // returned.
    QCOMPARE(boites.vues[0].format, Qt::PlainText);
    QVERIFY(!journal.contient(QStringLiteral("Clients saved")));
    // the client file would show the session: it keeps what is stored
    QCOMPARE(lignesClient(), QList<QStringList>({ enLigne(id, ANNE) }));
    QVERIFY(identiteSession() == ANNE);
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "EditClient" }));
}

void TestEditClient::retour()
{
    const QString id = QString::number(ajouterClient(ANNE));
    ouvrir(ANNE, id);
    // A pending change, which leaving by the back button must drop without a question or a save.
    remplacer("nom", "Autre");
    QTest::mouseClick(enfant<QPushButton>("retour"), Qt::LeftButton);
    // The same windows as after a save: the client file opens while the form waits to be deleted.
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "EditClient", "FicheClient" }));
    QTRY_VERIFY(!m_ecran);
    QCOMPARE(lignesClient(), QList<QStringList>({ enLigne(id, ANNE) }));
    QVERIFY(identiteSession() == ANNE);
    // The client file that follows works on the current client, so the id must survive the return.
    QCOMPARE(getIdClient(), id);
}

// Supplies main() with the QApplication that the form needs; the moc include after it covers the
// Q_OBJECT class declared above.
QTEST_MAIN(TestEditClient)
#include "tst_editclient.moc"
