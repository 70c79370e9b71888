// The client file as the advisor meets it: built over the real database and
// working folder, its buttons pressed, its session boxes ticked.

#include "tests/common/environnementtest.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/fenetrestest.h"

#include "clients/ajoutersoin.h"
#include "ui/codemanager.h"
#include "clients/dossierclient.h"
#include "clients/editclient.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "clients/liste.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "ui/mypopup.h"
#include "clients/photobilan.h"
#include "clients/question.h"
#include "clients/requetesclient.h"
#include "clients/seancessoin.h"
#include "app/session.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The defaults describe a complete client, so a test changes just the fields it is about:
// civilite() sets only the title, while identiteEnTexteBrut() puts markup in nine fields. Two
// clients added without an argument share every value but their id, which homonymes() builds on.
struct Identite {
    QString civilite = "Mme", nom = "Martin", prenom = "Alice", naissance = "05/03/1980",
            adresse = "1 rue des Lilas", cp = "69000", ville = "Lyon", telephone = "0601020304",
            email = "alice@example.test", marque = "MAGAZINE";
};

// Inserts one row through the default connection, so init() must have opened the base first.
// Returns the new row's id, or -1 when the insert is refused; callers pass the result straight to
// ouvrir().
int ajouterClient(const Identite &c = Identite())
{
    QSqlQuery requete;
    requete.prepare("INSERT INTO Client (Civilite, Nom, Prenom, Naissance, Adresse, Cp, Ville, "
                    "Telephone, Email, ConnaissanceMarque) VALUES (?,?,?,?,?,?,?,?,?,?)");
    // The placeholders are positional: this list must keep the order of the column names in the
    // statement above, or values land in the wrong columns without any SQL error.
    for (const QString &v : { c.civilite, c.nom, c.prenom, c.naissance, c.adresse, c.cp, c.ville,
                              c.telephone, c.email, c.marque })
        requete.addBindValue(v);
    if (!requete.exec())
        return -1;
    return requete.lastInsertId().toInt();
}

// Builds the rows that seancesSoin() returns for sessions not done yet, to compare a whole list at
// once: { "0", "1" } gives "0|00-00-0000|--h--" and "1|00-00-0000|--h--".
QStringList nonFaites(const QStringList &numeros)
{
    QStringList resultat;
    for (const QString &n : numeros)
        resultat << n + "|00-00-0000|--h--";
    return resultat;
}

// Writes a plain coloured picture; Qt picks the file format from the suffix of the path. The
// folder must exist already, so callers run mkpath first. A failed QVERIFY marks the test as
// failed but returns from this helper only, and the caller goes on.
void ecrirePhoto(const QString &chemin, QColor couleur, QSize taille = QSize(320, 240))
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    QVERIFY(image.save(chemin));
}

// The picture a label holds, at the pixmap's own size and not at the size it is drawn. Converting
// to RGB32 here and on the expected side makes a comparison depend on the pixels, not on the
// storage format. A label without pixmap gives a null image.
QImage imageDe(const QLabel *label)
{
    return label->pixmap() ? label->pixmap()->toImage().convertToFormat(QImage::Format_RGB32)
                           : QImage();
}

// The placeholder expected wherever a client has no photo, in the same RGB32 format as imageDe()
// so that the two compare directly.
QImage attente()
{
    return QImage(":/images/img_compare.jpg").convertToFormat(QImage::Format_RGB32);
}

// Clicks the middle of a button through real mouse events. The checks come first because a click
// sent to a disabled button does nothing, and the test would then fail further on for a less
// obvious reason.
void appuyer(QAbstractButton *bouton)
{
    QVERIFY(bouton);
    QVERIFY(bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
}

// Ticks a box where a finger would: on its indicator.
void cocher(QCheckBox *boite)
{
    QVERIFY(boite);
    QStyleOptionButton option;
    option.initFrom(boite);
    // The clickable part of a check box can be smaller than the widget, which is stretched by its
    // table cell, so the style is asked where it lies. The point (5, 5) serves when the style
    // returns no valid rectangle.
    const QRect zone = boite->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, boite);
    QTest::mouseClick(boite, Qt::LeftButton, {}, zone.isValid() ? zone.center() : QPoint(5, 5));
}

} // namespace

// Each test adds its own rows and pictures, calls ouvrir() to build the file over them, then acts
// on widgets found by object name or by caption. Results are read back from three places: the
// widgets, the base through seancesSoin(), and the global session state such as getParcours().
// Several actions close or rebuild widgets later through the event loop, so a test has to flush
// deferred deletions or use QTRY_VERIFY before it looks at the outcome.
class TestFicheClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void dossierCree_data();
    void dossierCree();
    void identiteEnTexteBrut();
    void civilite_data();
    void civilite();
    void questionnaire();
    void navigation_data();
    void navigation();
    void menuEnOverlay();
    void actionsProtegees_data();
    void actionsProtegees();
    void photosAvantApres_data();
    void photosAvantApres();
    void confirmerSuppressionPhotoAvant();
    void bilansSansConsultation();
    void dixRafraichissementsUneVisionneuse();
    void listeDesSeances();
    void cocherPuisDecocher();
    void caseSurSaLigneSeulement();
    void ecritureRefuseeMontreLErreur();
    void listeIllisible();
    void homonymes();
    void nouveauForfaitListeSansQuitter();
    void enAnglais();

private:
    FicheClient *ouvrir(int id);
    myButton *bouton(const QString &texte) const;
    QTableView *liste() const;
    QCheckBox *boite(int rangee) const;

    // Declared before the host, so that even without cleanup() the widgets would be destroyed
    // before the environment they were built in.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_hote;
    // The host owns the file. This guarded pointer becomes null when the file is destroyed, which
    // is how the tests notice that it has closed.
    QPointer<FicheClient> m_fiche;
};

void TestFicheClient::init()
{
    // The environment comes first: the base and the client folders are then opened and prepared
    // inside it.
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    // The language is set through a global function, so French is put back before each test
    // instead of being inherited from the one before.
    setLangue(0);
    m_hote.reset(new QWidget);
}

void TestFicheClient::cleanup()
{
    // Deleting the host deletes the file and its dialogs. Deletions still queued are then carried
    // out, and only after that does the environment go, so no widget outlives the base and folder
    // it worked on.
    m_hote.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_env.reset();
}

// Opens the file of client id as the client list leaves the session state.
FicheClient *TestFicheClient::ouvrir(int id)
{
    // The session is filled before the constructor runs, because the file is given no id: it
    // receives only its parent and finds its client in the session state. Opening a second file
    // needs these three calls again, which is why tests come back through here.
    chargerClient(QString::number(id));
    setIdClient(QString::number(id));
    chargerQuestionnaire(QString::number(id));
    m_fiche = new FicheClient(m_hote.get());
    // Modality has to be set before show(); Qt does not apply a change made on a window that is
    // already visible.
    m_fiche->setModal(true);
    m_fiche->show();
    return m_fiche;
}

myButton *TestFicheClient::bouton(const QString &texte) const
{
    // The search is recursive and the captions must match exactly, so the text has to be the one
    // shown in the current language. Dialogs opened as children of the file are searched too.
    // Returns null when nothing matches, which appuyer() reports as a failure.
    for (myButton *b : m_fiche->findChildren<myButton *>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

QTableView *TestFicheClient::liste() const
{
    return m_fiche->findChild<QTableView *>("historique");
}

QCheckBox *TestFicheClient::boite(int rangee) const
{
    QTableView *vue = liste();
    // Column 0 holds the label of the session, column 1 its date and time, and column 2 the check
    // box, set as an index widget. The result is null if the cell carries no check box.
    const QModelIndex cellule = vue->model()->index(rangee, 2);
    // A row far down the list may lie outside the view. Scrolling to it and letting the events run
    // puts the box at its final place, so that a click sent by cocher() really reaches it.
    vue->scrollTo(cellule);
    QCoreApplication::processEvents();
    return qobject_cast<QCheckBox *>(vue->indexWidget(cellule));
}

void TestFicheClient::dossierCree_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("cree");
    QTest::newRow("existing client") << "1" << true;
    QTest::newRow("no such client") << "99" << false;
    QTest::newRow("empty id") << "" << false;
    // Joined to the root, this id would give DossierClient/../1, that is a folder named 1 beside
    // the root. The test looks for that folder as well as for changes inside the root.
    QTest::newRow("path in the id") << "../1" << false;
}

void TestFicheClient::dossierCree()
{
    QFETCH(QString, id);
    QFETCH(bool, cree);
    // The data rows name the client "1" in advance, so the test first makes sure that the first
    // insert in the new base does receive that id.
    QCOMPARE(ajouterClient(), 1);
    QVERIFY(!QDir("DossierClient/1").exists());
    // A refused id must leave the root exactly as it was, so its entries are listed before the
    // file is built and compared afterwards.
    const QStringList avant = QDir("DossierClient").entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

    // ouvrir() is not used here: only the id is put in the session, and the constructor alone must
    // create or refuse the folder, without the window being shown.
    setIdClient(id);
    m_fiche = new FicheClient(m_hote.get());

    if (cree) {
        QVERIFY(QDir("DossierClient/" + id).exists());
        // a client without consultation nor photo: placeholders all the same
        QCOMPARE(imageDe(m_fiche->findChild<QLabel *>("avant")), attente());
    } else {
        QCOMPARE(QDir("DossierClient").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), avant);
        QVERIFY(!QDir("1").exists());
    }

    // the root itself is created when it is missing
    QVERIFY(supprimerDossier(QDir("DossierClient")));
    setIdClient("1");
    new FicheClient(m_hote.get());
    QVERIFY(QDir("DossierClient/1").exists());
}

void TestFicheClient::identiteEnTexteBrut()
{
    Identite c;
    // Read as HTML, this name would come back from the box as Dupont, without its tags. Getting
    // the same characters back shows that the value was inserted as plain text.
    c.nom = "<b>Dupont</b>";
    c.prenom = "Zoé <i>";
    c.email = "a<b>@example.test";
    c.adresse = "1 rue <u>des</u> Lilas";
    c.ville = "<b>Lyon</b>";
    c.telephone = "<br>06 01";
    c.cp = "69<b>";
    c.naissance = "<i>05/03/1980";
    c.marque = "<b>AUTRE</b>";
    ouvrir(ajouterClient(c));

    const QList<QPair<const char *, QString>> boites {
        { "res_nom", c.nom }, { "res_prenom", c.prenom }, { "res_email", c.email },
        { "res_adresse", c.adresse } };
    for (const auto &b : boites)
        QCOMPARE(m_fiche->findChild<QTextEdit *>(b.first)->toPlainText(), b.second);

    const QList<QPair<const char *, QString>> etiquettes {
        { "res_ville", c.ville }, { "res_tel", c.telephone }, { "res_cp", c.cp },
        { "res_dateNaissance", c.naissance }, { "res_marque", c.marque }, { "civilite", "Mme" } };
    for (const auto &e : etiquettes) {
        const QLabel *label = m_fiche->findChild<QLabel *>(e.first);
        QCOMPARE(label->text(), e.second);
        // text() returns the string as it was set, whatever the label does with it on screen. The
        // format has to be checked separately, because the default of QLabel detects markup and
        // would render it.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // nothing typed into the file is kept: the boxes are read-only
    for (const auto &b : boites)
        QVERIFY(m_fiche->findChild<QTextEdit *>(b.first)->isReadOnly());
}

void TestFicheClient::civilite_data()
{
    QTest::addColumn<int>("langueInterface");
    QTest::addColumn<QString>("stockee");
    QTest::addColumn<QString>("montree");
    // Known titles are turned into the form of the interface language, from either language:
    // "Monsieur" becomes "Mr." in English and "Mrs" becomes "Mme" in French. A title that is not
    // recognised is shown as stored.
    QTest::newRow("en Mme") << 1 << "Mme" << "Mrs.";
    QTest::newRow("en Mme.") << 1 << "Mme." << "Mrs.";
    QTest::newRow("en Madame") << 1 << "Madame" << "Mrs.";
    // Without its full stop this title stays as it is in English, whereas "Mme" and "Madame" both
    // become "Mrs.".
    QTest::newRow("en Mrs") << 1 << "Mrs" << "Mrs";
    QTest::newRow("en M.") << 1 << "M." << "Mr.";
    QTest::newRow("en M") << 1 << "M" << "Mr.";
    QTest::newRow("en Monsieur") << 1 << "Monsieur" << "Mr.";
    QTest::newRow("en Mr.") << 1 << "Mr." << "Mr.";
    // The match is case-sensitive: in lower case the title is not recognised and passes through
    // unchanged.
    QTest::newRow("en mme (case)") << 1 << "mme" << "mme";
    QTest::newRow("fr M.") << 0 << "M." << "M.";
    QTest::newRow("fr Mme") << 0 << "Mme" << "Mme";
    QTest::newRow("fr Mr.") << 0 << "Mr." << "M.";
    QTest::newRow("fr Mr") << 0 << "Mr" << "M.";
    QTest::newRow("fr Mrs") << 0 << "Mrs" << "Mme";
    QTest::newRow("fr Mrs.") << 0 << "Mrs." << "Mme";
    // Only the value 1 selects English here; 2 gives the same result as 0.
    QTest::newRow("other value is French") << 2 << "Mrs" << "Mme";
    QTest::newRow("fr empty") << 0 << "" << "";
}

void TestFicheClient::civilite()
{
    QFETCH(int, langueInterface);
    QFETCH(QString, stockee);
    QFETCH(QString, montree);
    Identite c;
    c.civilite = stockee;
    const int id = ajouterClient(c);
    // The language matters only while the file is being built. It goes back to French before the
    // check, so the label must have taken its text by then.
    setLangue(langueInterface);
    ouvrir(id);
    setLangue(0);
    QCOMPARE(m_fiche->findChild<QLabel *>("civilite")->text(), montree);
}

void TestFicheClient::questionnaire()
{
    const int id = ajouterClient();
    ouvrir(id);
    myButton *voir = bouton("VOIR LE QUESTIONNAIRE");
    QVERIFY(voir);
    // Without a row in Question for this client there is nothing to show, so the button is
    // disabled and takes the grey style.
    QVERIFY(!voir->isEnabled());
    QVERIFY(voir->styleSheet().contains("#d5d6d8"));

    QSqlQuery requete;
    requete.prepare("INSERT INTO Question (idClient, pb_1) VALUES (?, '2')");
    requete.addBindValue(id);
    QVERIFY(requete.exec());
    // The open file does not notice the new row. It is deleted and opened again so that ouvrir()
    // reloads the questionnaire, and the button is looked up again because the first one died with
    // its file.
    delete m_fiche;
    ouvrir(id);
    voir = bouton("VOIR LE QUESTIONNAIRE");
    QVERIFY(voir->isEnabled());
    QVERIFY(voir->styleSheet().contains("#7e9ed1"));

    // Cleared beforehand, so that the value "question" found below can only come from the click.
    setParcours("");
    appuyer(voir);
    QCOMPARE(getParcours(), QString("question"));
    QVERIFY(m_hote->findChild<Question *>());
    QTRY_VERIFY(m_fiche.isNull());
}

void TestFicheClient::navigation_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("ecran");
    // The back button has no caption to search for, so an empty text makes the test look it up by
    // its object name "retour".
    QTest::newRow("back") << "" << "Liste";
    QTest::newRow("COMMENCER") << "COMMENCER" << "HomePage";
    QTest::newRow("MODIFIER") << "MODIFIER" << "EditClient";
}

void TestFicheClient::navigation()
{
    QFETCH(QString, texte);
    QFETCH(QString, ecran);
    ouvrir(ajouterClient());
    // The two branches return different button classes; the cast gives the conditional expression
    // the common base type.
    QAbstractButton *b = texte.isEmpty()
        ? static_cast<QAbstractButton *>(m_fiche->findChild<QPushButton *>("retour"))
        : bouton(texte);
    appuyer(b);

    QWidget *suivant = nullptr;
    // The next screen is opened as a child of the host, not of the file, otherwise it would be
    // destroyed along with it. Only direct children are examined for that reason, and the class
    // name is compared so that one test body serves all the data rows.
    for (QWidget *w : m_hote->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QLatin1String(w->metaObject()->className()) == ecran)
            suivant = w;
    }
    QVERIFY(suivant);
    QVERIFY(suivant->isModal());
    // the file gives way once the next screen is up
    QTRY_VERIFY(m_fiche.isNull());
}

void TestFicheClient::menuEnOverlay()
{
    ouvrir(ajouterClient());
    appuyer(m_fiche->findChild<QPushButton *>("deplier"));
    // Unlike the screens of navigation(), the menu is a child of the file and lies over it.
    auto *menu = m_fiche->findChild<MenuDeroulant *>();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // A file that gives way does so only once the next window is up. Checking straight after the
    // click would succeed too early, so the test waits for the menu first.
    QVERIFY(attendreOkToclose(menu));
    QVERIFY(!m_fiche.isNull());
    QVERIFY(m_fiche->isVisible());
}

void TestFicheClient::actionsProtegees_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("action");
    QTest::newRow("RESET") << "RESET" << "reset";
    QTest::newRow("SUPP. FICHE") << "SUPP. FICHE" << "fiche";
}

void TestFicheClient::actionsProtegees()
{
    QFETCH(QString, texte);
    QFETCH(QString, action);
    const int id = ajouterClient();
    // One session exists before the click, so that its survival can be checked at the end.
    QVERIFY(ajouterSeance(id, "0") > 0);
    ouvrir(id);
    // Emptied first, so that the action read afterwards must have been set by this button. The
    // code dialog is the same for both buttons; the session's current action is what tells them
    // apart.
    setActionEnCours("");
    appuyer(bouton(texte));

    QCOMPARE(getActionEnCours(), action);
    auto *code = m_fiche->findChild<CodeManager *>();
    QVERIFY(code);
    QVERIFY(code->isVisible());
    QVERIFY(code->isModal());
    bool message = false;
    // The message is looked for in all the labels of the dialog, so the test does not depend on
    // which one carries it.
    for (QLabel *l : code->findChildren<QLabel *>())
        message = message || l->text().contains("Saisir le code machine s'il vous plaît");
    QVERIFY(message);
    // the file stays under the dialog past its hand-over moment
    QVERIFY(attendreOkToclose(code));
    QVERIFY(!m_fiche.isNull());
    QVERIFY(m_fiche->isVisible());
    QVERIFY(code->isVisible());
    // nothing is deleted before the code is given
    QCOMPARE(seancesSoin(id).size(), 1);
    QVERIFY(idClientValide(QString::number(id)));
}

void TestFicheClient::photosAvantApres_data()
{
    QTest::addColumn<bool>("avecAvant");
    QTest::addColumn<bool>("avecApres");
    QTest::newRow("none") << false << false;
    QTest::newRow("before only") << true << false;
    QTest::newRow("after only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestFicheClient::photosAvantApres()
{
    QFETCH(bool, avecAvant);
    QFETCH(bool, avecApres);
    const int id = ajouterClient();
    const QString cle = QString::number(id);
    QVERIFY(QDir().mkpath(dossierClient(cle)));
    if (avecAvant)
        ecrirePhoto(photoAvant(cle), Qt::red);
    // A different colour and size from the other photo, so that showing one picture in place of
    // the other makes the comparison fail.
    if (avecApres)
        ecrirePhoto(photoApres(cle), Qt::green, QSize(400, 300));
    ouvrir(id);

    const QLabel *avant = m_fiche->findChild<QLabel *>("avant");
    const QLabel *apres = m_fiche->findChild<QLabel *>("apres");
    // The expected picture is read back from disk instead of being rebuilt in memory, so any
    // change made by the file format applies to both sides.
    QCOMPARE(imageDe(avant), avecAvant ? QImage(photoAvant(cle)).convertToFormat(QImage::Format_RGB32)
                                       : attente());
    QCOMPARE(imageDe(apres), avecApres ? QImage(photoApres(cle)).convertToFormat(QImage::Format_RGB32)
                                       : attente());
    QCOMPARE(avant->size(), QSize(136, 136));
    // The label keeps the full-size pixmap and scales it when drawing. This is why a 320x240 photo
    // can be compared pixel by pixel although the label measures 136x136.
    QVERIFY(avant->hasScaledContents());

    auto *supprimer = m_fiche->findChild<QPushButton *>("supp_av_ap");
    setActionEnCours("");
    appuyer(supprimer);
    auto *question = m_fiche->findChild<MyPopUp *>();
    if (!avecAvant && !avecApres) {
        QVERIFY(!supprimer->isEnabled());
        QVERIFY(!question);
        QCOMPARE(getActionEnCours(), QString(""));
        return;
    }
    QVERIFY(supprimer->isEnabled());
    QVERIFY(question);
    QVERIFY(question->isVisible());
    QCOMPARE(getActionEnCours(), QString("avap"));
    QVERIFY(question->findChild<QTextEdit *>("message")->toPlainText().contains(
        "Êtes-vous sûr de vouloir supprimer ces photos ?"));
    QVERIFY(attendreOkToclose(question));
    QVERIFY(!m_fiche.isNull());
    QVERIFY(m_fiche->isVisible());
    // "NON" closes the question and keeps the photos
    for (myButton *b : question->findChildren<myButton *>()) {
        if (b->text() == "NON")
            appuyer(b);
    }
    // Each file must exist exactly when the data row created it: refusing the deletion neither
    // removes a photo nor creates one.
    QCOMPARE(QFileInfo::exists(photoAvant(cle)), avecAvant);
    QCOMPARE(QFileInfo::exists(photoApres(cle)), avecApres);
}

void TestFicheClient::confirmerSuppressionPhotoAvant()
{
    const int id = ajouterClient();
    const QString cle = QString::number(id);
    QVERIFY(QDir().mkpath(dossierClient(cle)));
    // Only the photo from before exists, so confirming also has to work when one of the two is
    // absent.
    ecrirePhoto(photoAvant(cle), Qt::red);
    ouvrir(id);
    appuyer(m_fiche->findChild<QPushButton *>("supp_av_ap"));
    auto *question = m_fiche->findChild<MyPopUp *>();
    QVERIFY(question);
    for (myButton *b : question->findChildren<myButton *>()) {
        if (b->text() == "OUI")
            appuyer(b);
    }
    QVERIFY(!QFileInfo::exists(photoAvant(cle)));
    // The old file must be gone before the next search. The host would otherwise still hold two
    // files, and findChild() could return the old one.
    QTRY_VERIFY(m_fiche.isNull());
    // the new file shows the placeholder
    FicheClient *nouvelle = m_hote->findChild<FicheClient *>();
    QVERIFY(nouvelle);
    QCOMPARE(imageDe(nouvelle->findChild<QLabel *>("avant")), attente());
}

void TestFicheClient::bilansSansConsultation()
{
    ouvrir(ajouterClient());
    // With no assessment recorded, viewing, printing and sending are all disabled for both
    // columns. The name is passed as the message so that a failure tells which button is
    // concerned.
    for (const char *nom : { "bilan_1_voir", "bilan_1_print", "bilan_1_send", "bilan_2_voir",
                             "bilan_2_print", "bilan_2_send" })
        QVERIFY2(!m_fiche->findChild<QPushButton *>(nom)->isEnabled(), nom);
    for (int i = 1; i <= 5; ++i) {
        const QLabel *un = m_fiche->findChild<QLabel *>(QStringLiteral("img%1_bilan").arg(i));
        const QLabel *deux = m_fiche->findChild<QLabel *>(QStringLiteral("img%1_bilan2").arg(i));
        // bilan 1 shows a cut-out of the placeholder, bilan 2 covers the square
        QCOMPARE(imageDe(un), attente());
        // Scaled to cover a 136 pixel square, a picture wider than tall ends up exactly 136 high
        // and at least 136 wide.
        QCOMPARE(deux->pixmap()->height(), 136);
        QVERIFY(deux->pixmap()->width() >= 136);
    }
}

void TestFicheClient::dixRafraichissementsUneVisionneuse()
{
    const int id = ajouterClient();
    const QString cle = QString::number(id);
    QVERIFY(QDir().mkpath(dossierClient(cle)));
    ecrirePhoto(photoApres(cle), Qt::blue, QSize(640, 480));
    ouvrir(id);
    // The viewer must open once per press. If each refresh connected the photo to its handler
    // again, a single press after ten refreshes would open several viewers.
    for (int i = 0; i < 10; ++i)
        m_fiche->refresh();
    // A value other than 0 is put in the session so that the 0 expected below shows that the press
    // really resets it.
    setPhotoBilan1(4);
    QTest::mousePress(m_fiche->findChild<QLabel *>("apres"), Qt::LeftButton);

    QCOMPARE(m_fiche->findChildren<PhotoBilan *>().size(), 1);
    // The value 2 designates the photo from after, the one pressed here; the two assessment
    // selections return to 0.
    QCOMPARE(getPhotoAvantApres(), 2);
    QCOMPARE(getPhotoBilan1(), 0);
    QCOMPARE(getPhotoBilan2(), 0);
    // written at its full size
    QCOMPARE(QImage("Photo_Analyse/apres.bmp").size(), QSize(640, 480));
}

void TestFicheClient::listeDesSeances()
{
    const int id = ajouterClient();
    const int autre = ajouterClient();
    // The sessions of the other client are mixed in on purpose. Those of the client shown are
    // inserted second, eighth and ninth, yet must appear as rows 0, 1 and 2, so a row cannot be
    // confused with a position in the table.
    QVERIFY(ajouterSeance(autre, "0") > 0);
    QVERIFY(ajouterSeance(id, "0", "03-03-2025", "9h05", "Soin long", "Apaisant") > 0);
    for (int i = 0; i < 5; ++i)
        QVERIFY(ajouterSeance(autre, QString::number(i + 1)) > 0);
    QVERIFY(ajouterSeance(id, "1", "00-00-0000", "--h--", "Short care", "Soothing") > 0);
    QVERIFY(ajouterSeance(id, "2", "00-00-0000", "--h--", "Long care", "Calming") > 0);
    ouvrir(id);

    QAbstractItemModel *modele = liste()->model();
    QCOMPARE(modele->rowCount(), 3);
    // The word order follows the stored text, not the interface, which is in French here: "Short
    // care" and "Soothing" combine into "Short soothing care", while "Soin long" and "Apaisant"
    // are simply joined.
    const QStringList libelles { "Soin long Apaisant", "Short soothing care", "Long soothing care" };
    const QStringList moments { "03-03-2025  à  9h05", "00-00-0000  à  --h--", "00-00-0000  à  --h--" };
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(modele->index(r, 0).data().toString(), libelles.at(r));
        QCOMPARE(modele->index(r, 1).data().toString(), moments.at(r));
        QVERIFY(boite(r));
        // A box is ticked when its session carries a date; the two rows at 00-00-0000 stay
        // unticked.
        QCOMPARE(boite(r)->isChecked(), r == 0);
    }
    QCOMPARE(liste()->findChildren<QCheckBox *>().size(), 3);
    QVERIFY(liste()->horizontalHeader()->isHidden());
    QCOMPARE(liste()->verticalHeader()->defaultSectionSize(), 50);

    // a client without sessions: an empty list and no box
    delete m_fiche;
    ouvrir(ajouterClient());
    QCOMPARE(liste()->model()->rowCount(), 0);
    QCOMPARE(liste()->findChildren<QCheckBox *>().size(), 0);
}

void TestFicheClient::cocherPuisDecocher()
{
    const int id = ajouterClient();
    for (int i = 0; i < 3; ++i)
        QVERIFY(ajouterSeance(id, QString::number(i)) > 0);
    ouvrir(id);

    QPointer<QCheckBox> ancienne = boite(1);
    QPointer<QAbstractItemModel> ancienModele = liste()->model();
    // The handler stamps the session with the current time. The clock is read on both sides of the
    // click because the minute may change in between, and either reading is accepted.
    const QDateTime avant = QDateTime::currentDateTime();
    cocher(ancienne);
    const QDateTime apres = QDateTime::currentDateTime();

    // the box and the model that ran the handler go only once it returned
    QVERIFY(!ancienne.isNull());
    QVERIFY(!ancienModele.isNull());
    // A deletion asked for with deleteLater() waits for the event loop. Sending these events
    // explicitly carries it out now, which lets the test see both the old objects and their
    // replacements.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ancienne.isNull());
    QVERIFY(ancienModele.isNull());

    const QStringList lignes = seancesSoin(id);
    const QString faite = lignes.at(1);
    QVERIFY2(faite == QStringLiteral("1|%1|%2").arg(dateSeance(avant.date()), heureSeance(avant.time()))
                 || faite == QStringLiteral("1|%1|%2").arg(dateSeance(apres.date()),
                                                           heureSeance(apres.time())),
             qPrintable(faite));
    QCOMPARE(lignes.at(0), QString("0|00-00-0000|--h--"));
    QCOMPARE(lignes.at(2), QString("2|00-00-0000|--h--"));
    QVERIFY(boite(1)->isChecked());
    // The stored row splits at the bars: field 1 is the date and field 2 the time. A row
    // "1|03-03-2025|9h05" must therefore be shown as "03-03-2025  à  9h05".
    QCOMPARE(liste()->model()->index(1, 1).data().toString(),
             faite.section('|', 1, 1) + "  à  " + faite.section('|', 2, 2));
    QCOMPARE(liste()->findChildren<QCheckBox *>().size(), 3);

    // The box is fetched again because the first one was destroyed with the old list. Unticking
    // must erase the stamp and bring the row back to 00-00-0000 and --h--.
    cocher(boite(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(seancesSoin(id), nonFaites({ "0", "1", "2" }));
    QVERIFY(!boite(1)->isChecked());
}

void TestFicheClient::caseSurSaLigneSeulement()
{
    const int id = ajouterClient();
    // Two sessions share the number 1. An update that selected its row by client and number would
    // stamp both, so this list shows whether the ticked row alone is written.
    for (const char *n : { "0", "1", "1", "2" })
        QVERIFY(ajouterSeance(id, n) > 0);
    ouvrir(id);

    cocher(boite(2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList lignes = seancesSoin(id);
    QCOMPARE(lignes.at(0), QString("0|00-00-0000|--h--"));
    QCOMPARE(lignes.at(1), QString("1|00-00-0000|--h--"));
    // The stamp depends on the time of the run, so it is enough that the number is kept and that
    // the row is no longer in its initial state.
    QVERIFY(lignes.at(2).startsWith("1|") && lignes.at(2) != "1|00-00-0000|--h--");
    QCOMPARE(lignes.at(3), QString("2|00-00-0000|--h--"));
    QVERIFY(!boite(1)->isChecked());
    QVERIFY(boite(2)->isChecked());
}

void TestFicheClient::ecritureRefuseeMontreLErreur()
{
    const int id = ajouterClient();
    QVERIFY(ajouterSeance(id, "0") > 0);
    ouvrir(id);
    // The trigger is created after the file has opened, so reading the list succeeds and only the
    // later update fails. SQLite hands the text given to RAISE back as the error message, which
    // makes it recognisable in the box.
    QVERIFY(executer("CREATE TRIGGER gel BEFORE UPDATE ON RecoSoin "
                     "BEGIN SELECT RAISE(ABORT, 'base en lecture seule'); END"));
    Message message;
    // Prepared before the click because the message appears while the click is being handled; the
    // structure must stay alive until then.
    fermerProchainMessage(&message);
    QPointer<QCheckBox> cochee = boite(0);
    cocher(cochee);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(message.vu);
    QCOMPARE(message.titre, QString("erreur"));
    QCOMPARE(message.texte, QString("base en lecture seule"));
    QCOMPARE(message.parent, static_cast<QWidget *>(m_fiche.data()));
    QCOMPARE(seancesSoin(id), nonFaites({ "0" }));
    // no refresh: the touched box is still the one shown
    QVERIFY(!cochee.isNull());
    QCOMPARE(boite(0), cochee.data());
}

void TestFicheClient::listeIllisible()
{
    const int id = ajouterClient();
    // The table goes before the file is built, so this time the reading of the list fails and the
    // message appears during ouvrir(). That box has no parent, unlike the one for a refused write.
    QVERIFY(executer("DROP TABLE RecoSoin"));
    Message message;
    fermerProchainMessage(&message);
    ouvrir(id);

    QVERIFY(message.vu);
    QCOMPARE(message.titre, QString("Erreur sur albums"));
    QVERIFY(message.texte.contains("RecoSoin"));
    QVERIFY(!message.parent);
    QCOMPARE(liste()->findChildren<QCheckBox *>().size(), 0);
    // the rest of the file is there all the same
    QCOMPARE(m_fiche->findChild<QTextEdit *>("res_nom")->toPlainText(), QString("Martin"));
}

void TestFicheClient::homonymes()
{
    // The two clients have the same name and details. What separates them is the id, so the
    // sessions and the photo given to the second must not show up in the first one's file.
    const int premier = ajouterClient();
    const int second = ajouterClient();
    const QString cleSecond = QString::number(second);
    QVERIFY(ajouterSeance(premier, "0") > 0);
    for (const char *n : { "0", "1" })
        QVERIFY(ajouterSeance(second, n) > 0);
    QVERIFY(QDir().mkpath(dossierClient(cleSecond)));
    ecrirePhoto(photoAvant(cleSecond), Qt::red);

    ouvrir(premier);
    QCOMPARE(liste()->model()->rowCount(), 1);
    QCOMPARE(imageDe(m_fiche->findChild<QLabel *>("avant")), attente());
    delete m_fiche;

    ouvrir(second);
    QCOMPARE(liste()->model()->rowCount(), 2);
    QCOMPARE(imageDe(m_fiche->findChild<QLabel *>("avant")),
             QImage(photoAvant(cleSecond)).convertToFormat(QImage::Format_RGB32));
    cocher(boite(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(seancesSoin(premier), nonFaites({ "0" }));
    QVERIFY(seancesSoin(second).at(0) != "0|00-00-0000|--h--");

    // a package goes to the client of the file
    appuyer(bouton("NOUVEAU FORFAIT"));
    auto *ajout = m_fiche->findChild<AjouterSoin *>();
    for (const char *nom : { "apaisant", "court", "forfait1" })
        appuyer(ajout->findChild<QRadioButton *>(nom));
    for (myButton *b : ajout->findChildren<myButton *>())
        appuyer(b);
    QCOMPARE(seancesSoin(premier).size(), 1);
    // The second client had two sessions and the chosen package adds eight, hence 10; the namesake
    // keeps the single one.
    QCOMPARE(seancesSoin(second).size(), 10);
}

void TestFicheClient::nouveauForfaitListeSansQuitter()
{
    const int id = ajouterClient();
    // Twelve sessions numbered 0 to 11 exist beforehand, so that the added ones have to continue
    // the numbering instead of starting again at 0.
    QCOMPARE(ajouterForfait(QString::number(id), "Soin long", "Stimulant", 12), ResultatForfait::Ajoute);
    ouvrir(id);
    QCOMPARE(liste()->model()->rowCount(), 12);

    appuyer(bouton("NOUVEAU FORFAIT"));
    auto *ajout = m_fiche->findChild<AjouterSoin *>();
    QVERIFY(ajout);
    QVERIFY(ajout->isVisible());
    QVERIFY(attendreOkToclose(ajout));
    QVERIFY(!m_fiche.isNull());
    QVERIFY(m_fiche->isVisible());
    // One radio button is chosen for the type, one for the length and one for the package; the
    // dialog's buttons are then pressed without relying on their captions.
    for (const char *nom : { "stimulant", "court", "forfait1" })
        appuyer(ajout->findChild<QRadioButton *>(nom));
    for (myButton *b : ajout->findChildren<myButton *>())
        appuyer(b);
    // The list is rebuilt while the file stays open. Pending deletions are flushed so that the
    // checks below see the new model and boxes.
    viderSuppressionsDifferees();

    QVERIFY(!m_fiche.isNull());
    QVERIFY(m_fiche->isVisible());
    // The 12 existing sessions plus 8 new ones make 20. The last row has index 19 and bears the
    // label of the new package.
    QCOMPARE(liste()->model()->rowCount(), 20);
    QCOMPARE(liste()->model()->index(19, 0).data().toString(), QString("Soin court Stimulant"));

    // the box of row 15 acts on the session numbered 15
    cocher(boite(15));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList lignes = seancesSoin(id);
    for (int r = 0; r < 20; ++r) {
        QCOMPARE(lignes.at(r).section('|', 0, 0), QString::number(r));
        QCOMPARE(lignes.at(r).endsWith("|00-00-0000|--h--"), r != 15);
    }
}

void TestFicheClient::enAnglais()
{
    QTranslator anglais;
    QVERIFY(anglais.load(":/lang_files/VelmoraV3_en.qm"));
    // Two settings are needed: the translator supplies the captions, and the language value
    // decides the title, "Mrs." here. Both are in place before the file is built and withdrawn
    // before the checks, so the texts must have been set during construction.
    QCoreApplication::installTranslator(&anglais);
    setLangue(1);
    ouvrir(ajouterClient());
    QCoreApplication::removeTranslator(&anglais);
    setLangue(0);

    const QList<QPair<const char *, QString>> textes {
        { "titre_nom", "LAST NAME" }, { "titre_prenom", "FIRST NAME" },
        { "titre_dateNaissance", "DATE OF BIRTH" }, { "titre_telephone", "PHONE NUMBER" },
        { "titre_adresse", "ADDRESS" }, { "titre_ville", "CITY" }, { "titre_cp", "ZIP" },
        { "titre_marque", "HOW HAVE YOU HEARD ABOUT US ?" }, { "titre_historique", "PACKAGE OF CARE" },
        { "titre_bilan1_2", "ASSES.1" }, { "titre_bilan2_2", "ASSES.2" }, { "titre_AVAP", "BEFORE\nAFTER" },
        { "civilite", "Mrs." } };
    for (const auto &t : textes)
        QCOMPARE(m_fiche->findChild<QLabel *>(t.first)->text(), t.second);
    for (const char *texte : { "SEE THE SURVEY", "BEGIN", "RESET", "DELETE FILE", "CHANGE", "NEW PACKAGE" })
        QVERIFY2(bouton(texte), texte);
}

// Creates the application object that widgets need, then runs the private slots. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestFicheClient)
#include "tst_ficheclient.moc"
