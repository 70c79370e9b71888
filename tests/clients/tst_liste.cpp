// The client list as the advisor meets it: the real screen over a root
// standing for the splash, names typed into the search field, rows touched,
// and what that loads from the real database file into the session state.
// VLM_TEST_XVFB: row heights and the lent scroll bar are checked on a real
// 1280x800 screen.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "aideclients.h"
#include "tests/common/reponsestest.h"

#include "clients/liste.h"
#include "clients/requetesclient.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSqlError>
#include <QTableView>

#include <memory>

namespace {

// Names are kept as raw UTF-8 bytes; init() turns them into QStrings with fromUtf8(), which the
// accented entries need.
struct Fiche
{
    const char *nom;
    const char *prenom;
};

// Stored in this order; the list sorts them by surname, ASCII case ignored.
const Fiche CLIENTS[] = {
    { "Martin", "Anne" }, { "dupont", "Jean" }, { "Bernard", "Marc" }, { "martin", "Paul" },
    { "Durand", "Martine" }, { "Élise", "Zoé" }, { "<b>Gras</b>", "Léa" }, { "100% Bio", "Max" },
    { "Lemaire_X", "Ida" }, { "Lemaire", "Xavier" },
};

// Joins columns 0 and 1 with a space, so the row Martin, Anne reads "Martin Anne"; the expected
// lists are written in that form.
QString ligne(const QAbstractItemModel *m, int r)
{
    return m->index(r, 0).data().toString() + QLatin1Char(' ') + m->index(r, 1).data().toString();
}

QStringList lignes(QTableView *vue)
{
    // An SQL model may load its rows in batches, and rowCount() counts just those loaded so far;
    // everything is fetched first so that a long list is not cut short.
    QAbstractItemModel *m = vue->model();
    while (m->canFetchMore(QModelIndex()))
        m->fetchMore(QModelIndex());
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r)
        l << ligne(m, r);
    return l;
}

// The titles also tell which query filled the view: the first display gives "NOM" and "PRÉNOM" in
// French, a search gives "Nom" and "Prenom".
QStringList titres(QTableView *vue)
{
    return { vue->model()->headerData(0, Qt::Horizontal).toString(),
             vue->model()->headerData(1, Qt::Horizontal).toString() };
}

// One entry per answer; the size must stay equal to the 33 that ajouterQuestionnaire() writes, as
// whole lists are compared.
const QStringList REPONSES_VIDES = QVector<QString>(33, QString("")).toList();

// A Question row whose answer i is prefixe + i.
QStringList ajouterQuestionnaire(qlonglong id, const QString &prefixe)
{
    QStringList reponses;
    QStringList marques;
    // Builds the answers and their placeholders together so the counts cannot drift apart: with
    // the prefix "r" the values run from r1 to r33, beside 33 question marks.
    for (int i = 1; i <= 33; ++i) {
        reponses << prefixe + QString::number(i);
        marques << QStringLiteral("?");
    }
    QSqlQuery q;
    // The statement names no columns, so the values go in by position: the id first, then the
    // answers in order. The table must have exactly these 34 columns.
    q.prepare(QStringLiteral("INSERT INTO Question VALUES (?, %1)").arg(marques.join(',')));
    q.addBindValue(id);
    for (const QString &r : reponses)
        q.addBindValue(r);
    // QVERIFY leaves with a bare return and cannot stand in a function that returns a list, so a
    // failed insert goes to the log and shows up later as a mismatch in the calling test.
    if (!q.exec())
        qWarning() << q.lastError().text();
    return reponses;
}

} // namespace

// init() fills a database and makes a root widget for every test; a test then opens the screen
// with ouvrir(), acts on it through toucher() or the search field, and checks the session state
// and the windows under the root.
class TestListe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void premierAffichage_data();
    void premierAffichage();
    void ouvertureVideLaSession();
    void recherche_data();
    void recherche();
    void toutAfficher();
    void chargementDuClient();
    void homonymes();
    void echecs_data();
    void echecs();
    void echecRecherche();
    void barreEmpruntee();
    void retourEtMenu();

private:
    Liste *ouvrir();
    // Looked up again at each call, so it follows m_ecran when a test opens a second screen. The
    // screen must still exist.
    QTableView *vue() { return m_ecran->findChild<QTableView *>(QStringLiteral("listeClient")); }
    QLineEdit *champRecherche() { return m_ecran->findChild<QLineEdit *>(QStringLiteral("lineEdit")); }
    void toucher(int ligne);
    // Ids in the order of CLIENTS, not in the order shown: m_ids[2] is Bernard Marc whatever row
    // he is on.
    QList<qlonglong> m_ids;

    // Declared before the root, hence destroyed after it, in the same order as cleanup() uses.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    // Does not own the screen, the root does. It turns null once the screen is deleted, which is
    // how the tests see that it has gone.
    QPointer<Liste> m_ecran;
    // definirClavier() receives its address for the whole run, so it is a member and not a local
    // of initTestCase().
    ClavierMuet m_clavier;
};

void TestListe::initTestCase()
{
    preparerProcessusTest();
    definirClavier(&m_clavier);
}

void TestListe::init()
{
    // cleanup() has left the pointer null, so the environment of one test is gone before the next
    // is built.
    m_env.reset(new EnvironnementTest);
    QVERIFY(EnvironnementTest::ouvrirBase());
    m_ids.clear();
    for (const Fiche &f : CLIENTS)
        m_ids << ajouterClient(client(QString::fromUtf8(f.nom), QString::fromUtf8(f.prenom)));
    m_racine.reset(new QWidget);
    m_racine->resize(1280, 800);
}

void TestListe::cleanup()
{
    // The root goes first and takes the screens it owns with it, while the environment they were
    // opened in still stands.
    m_racine.reset();
    m_env.reset();
}

Liste *TestListe::ouvrir()
{
    // A second call in the same test leaves the former screen to the root and points m_ecran at
    // the new one.
    m_ecran = new Liste(m_racine.get());
    // Modality is set before show() because Qt does not apply a change to a window already
    // visible.
    m_ecran->setModal(true);
    m_ecran->show();
    QTest::qWaitForWindowExposed(m_ecran);
    return m_ecran;
}

// The parameter hides the function ligne() inside this method.
void TestListe::toucher(int ligne)
{
    QTableView *v = vue();
    const QModelIndex index = v->model()->index(ligne, 0);
    // visualRect() is in viewport coordinates, so a row scrolled out of view would put the click
    // outside the list; scrolling must come before the rectangle is read.
    v->scrollTo(index);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(index).center());
}

void TestListe::premierAffichage_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QStringList>("colonnes");

    // The texts are read by position in premierAffichage(): 0 is the title label, 1 the
    // placeholder of the search field, 2 the button.
    QTest::newRow("français") << false
        << QStringList { "RECHERCHER UN(E) CLIENT(E)", "Nom du client(e)", "TOUT AFFICHER" }
        << QStringList { "NOM", "PRÉNOM" };
    QTest::newRow("english") << true << QStringList { "FIND A GUEST", "Guest name", "SHOW ALL" }
                             << QStringList { "LAST NAME", "FIRST NAME" };
}

void TestListe::premierAffichage()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, textes);
    QFETCH(QStringList, colonnes);
    // Set before ouvrir(), so the screen is built in the language under test.
    Langue langue(anglais);
    ouvrir();

    QStringList lues = lignes(vue());
    // "Martin" and "martin" are equal for the sort: they come in no set order
    std::sort(lues.begin() + 7, lues.begin() + 9);
    // The order follows character codes once ASCII case is ignored: "1" comes before "<", both
    // before the letters, and "É" after them all. "Lemaire" precedes "Lemaire_X" because it is its
    // beginning.
    QCOMPARE(lues, QStringList({ "100% Bio Max", "<b>Gras</b> Léa", "Bernard Marc", "dupont Jean",
                                 "Durand Martine", "Lemaire Xavier", "Lemaire_X Ida", "Martin Anne",
                                 "martin Paul", "Élise Zoé" }));
    QCOMPARE(titres(vue()), colonnes);
    QCOMPARE(m_ecran->findChild<QLabel *>(QStringLiteral("label_3"))->text(), textes[0]);
    QCOMPARE(champRecherche()->placeholderText(), textes[1]);
    QCOMPARE(champRecherche()->text(), QString());
    QVERIFY(boutonTactile(m_ecran, textes[2]));

    // two equal columns, the id never shown, rows 100 px high, no row header
    QTableView *v = vue();
    QHeaderView *entete = v->horizontalHeader();
    QVERIFY(entete->sectionSize(0) > 400);
    // One pixel of difference is allowed since an odd width cannot be halved: 1001 gives 500 and
    // 501.
    QVERIFY(qAbs(entete->sectionSize(0) - entete->sectionSize(1)) <= 1);
    QCOMPARE(entete->sectionSize(0) + entete->sectionSize(1), v->viewport()->width());
    // count() includes the hidden sections, so the id column has to be taken off to find the two
    // on show.
    QCOMPARE(entete->count() - entete->hiddenSectionCount(), 2);
    QVERIFY(!v->verticalHeader()->isVisible());
    for (int r = 0; r < 3; ++r)
        QCOMPARE(v->rowHeight(r), 100);
    // Measures from the top of one row to the top of the next, which would also reveal a gap that
    // rowHeight() does not count.
    QCOMPARE(v->visualRect(v->model()->index(1, 0)).top()
                 - v->visualRect(v->model()->index(0, 0)).top(), 100);

    // a name made of markup is shown as its characters
    QCOMPARE(v->model()->index(1, 0).data().toString(), QStringLiteral("<b>Gras</b>"));
}

void TestListe::ouvertureVideLaSession()
{
    // The session and the photo folder are filled with old values first; without them the checks
    // below would pass on a screen that clears nothing.
    ecrireToutesLesReponses(QStringLiteral("ancienne"));
    setAxeSoin("Stimulant");
    setDureeSoin("Soin long");
    setForfaitSoin("12");
    ecrireIdentiteSession(client("Ancien", "Client"));
    setIdClient("99");
    QDir().mkpath(QStringLiteral("Photo_Analyse"));
    const QStringList images { "pellicule.bmp", "epaisseur.bmp", "densite.bmp", "sensibilite.bmp",
                               "sebum.bmp", "avant.bmp", "apres.bmp", "photo.bmp" };
    for (const QString &image : images)
        QVERIFY(ecrireFichier(QStringLiteral("Photo_Analyse/") + image, "x"));

    ouvrir();
    QTest::mouseClick(m_ecran->findChild<QPushButton *>(QStringLiteral("retour")), Qt::LeftButton);
    // The next screen opens before this one is deleted, so both are listed at this point.
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "Liste", "AccueilClient" }));

    QCOMPARE(reponsesSession(), REPONSES_VIDES);
    QCOMPARE(getAxeSoin(), QString(""));
    QCOMPARE(getDureeSoin(), QString(""));
    QCOMPARE(getForfaitSoin(), QString(""));
    // the client group stays until a row is touched
    QCOMPARE(getNom(), QStringLiteral("Ancien"));
    QCOMPARE(getIdClient(), QStringLiteral("99"));
    for (const QString &image : images)
        QVERIFY2(!QFile::exists(QStringLiteral("Photo_Analyse/") + image), qPrintable(image));
}

// The typed text has to begin either "surname first name" or "first name surname". "MAR" therefore
// finds Durand Martine and Bernard Marc by first name, while "artin" finds nobody although Martin
// contains it.
void TestListe::recherche_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QStringList>("attendu");

    QTest::newRow("beginning of a surname, any ASCII case")
        << "MAR" << QStringList { "Durand Martine", "Bernard Marc", "Martin Anne", "martin Paul" };
    QTest::newRow("surname then first name") << "Martin A" << QStringList { "Martin Anne" };
    QTest::newRow("first name then surname") << "Anne Mar" << QStringList { "Martin Anne" };
    QTest::newRow("first name then whole surname") << "paul martin" << QStringList { "martin Paul" };
    QTest::newRow("middle of a name") << "artin" << QStringList {};
    QTest::newRow("accented letter of another case") << "élise" << QStringList {};
    QTest::newRow("accented letter") << "Éli" << QStringList { "Élise Zoé" };
    // Nothing is found even though "100% Bio" holds the sign, because no name begins with it; as a
    // wildcard it would have returned the whole list.
    QTest::newRow("% matches itself") << "%" << QStringList {};
    QTest::newRow("% inside a name") << "100%" << QStringList { "100% Bio Max" };
    QTest::newRow("_ matches itself") << "Lemaire_" << QStringList { "Lemaire_X Ida" };
    // As an SQL wildcard the underscore would stand for the "a" and bring back both Lemaire rows.
    QTest::newRow("_ is no single-letter wildcard") << "Lem_ire" << QStringList {};
    QTest::newRow("markup typed") << "<b>" << QStringList { "<b>Gras</b> Léa" };
}

void TestListe::recherche()
{
    QFETCH(QString, tape);
    QFETCH(QStringList, attendu);
    ouvrir();
    // The whole text arrives in one change here, whereas keyClicks() makes one change per letter.
    champRecherche()->setText(tape);

    QStringList lues = lignes(vue());
    // same surnames come in no set order
    lues.sort();
    attendu.sort();
    QCOMPARE(lues, attendu);
    QCOMPARE(titres(vue()), QStringList({ "Nom", "Prenom" }));
}

void TestListe::toutAfficher()
{
    ouvrir();
    myButton *tout = boutonTactile(m_ecran, QStringLiteral("TOUT AFFICHER"));
    QVERIFY(tout);
    // Kept to compare addresses: the same model object after the click means that the list was not
    // replaced.
    QAbstractItemModel *premier = vue()->model();

    // with the field already empty it changes nothing
    QTest::mouseClick(tout, Qt::LeftButton);
    QCOMPARE(vue()->model(), premier);
    QCOMPARE(titres(vue()), QStringList({ "NOM", "PRÉNOM" }));

    // Three keys make three changes of the text, "d", "du" and "dup"; what counts is the list left
    // by the last.
    QTest::keyClicks(champRecherche(), "dup");
    QCOMPARE(lignes(vue()), QStringList({ "dupont Jean" }));
    QTest::mouseClick(tout, Qt::LeftButton);
    QCOMPARE(champRecherche()->text(), QString());
    QCOMPARE(lignes(vue()).size(), int(std::size(CLIENTS)));
    // The full list is back, but under the titles of a search and not those of the first display.
    QCOMPARE(titres(vue()), QStringList({ "Nom", "Prenom" }));
}

void TestListe::chargementDuClient()
{
    // Bernard Marc, with a stored questionnaire; touched after a search
    const qlonglong id = m_ids[2];
    const QStringList reponses = ajouterQuestionnaire(id, QStringLiteral("r"));
    ouvrir();
    // The search moves Bernard Marc to row 0, which "100% Bio Max" holds in the full list, so the
    // right id can come from the touched row but not from its number in the full list.
    QTest::keyClicks(champRecherche(), "marc");
    QCOMPARE(lignes(vue()), QStringList({ "Bernard Marc" }));
    toucher(0);

    QCOMPARE(getIdClient(), QString::number(id));
    QVERIFY(identiteSession() == client("Bernard", "Marc"));
    QCOMPARE(reponsesSession(), reponses);
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "Liste", "FicheClient" }));
    // The screen outlives the click for a moment, so its deletion is awaited through the event
    // loop.
    QTRY_VERIFY(!m_ecran);
}

void TestListe::homonymes()
{
    // two "Martin Anne": the first has a questionnaire, the second none
    IdentiteClient autre = client("Martin", "Anne", "anne2@exemple.fr");
    autre.civilite = QStringLiteral("M.");
    const qlonglong premier = m_ids[0];
    // Added after the ten clients of init(), with its own civility and e-mail to tell it from the
    // namesake.
    const qlonglong second = ajouterClient(autre);
    const QStringList reponses = ajouterQuestionnaire(premier, QStringLiteral("a"));

    QMap<QString, QString> emailParId;
    // Namesakes come in no set order, so each pass looks at the id it got before choosing what to
    // expect. Two keys in the map at the end prove that the two rows led to two different clients.
    for (int passage = 0; passage < 2; ++passage) {
        ouvrir();
        champRecherche()->setText(QStringLiteral("Martin Anne"));
        QCOMPARE(lignes(vue()), QStringList({ "Martin Anne", "Martin Anne" }));
        toucher(passage);
        // The screen must be gone before the next pass, where ouvrir() points m_ecran at another
        // one.
        QTRY_VERIFY(!m_ecran);
        emailParId[getIdClient()] = getEmail();
        if (getIdClient() == QString::number(premier)) {
            QCOMPARE(reponsesSession(), reponses);
            QCOMPARE(getCivilite(), QStringLiteral("Mme"));
        } else {
            // nothing left over from the namesake's answers
            QCOMPARE(reponsesSession(), REPONSES_VIDES);
            QCOMPARE(getCivilite(), QStringLiteral("M."));
        }
    }
    // QMap sorts these keys as text, so an id "1" comes before "11", in line with the expected
    // order.
    QCOMPARE(emailParId.keys(),
             QStringList({ QString::number(premier), QString::number(second) }));
    QCOMPARE(emailParId.value(QString::number(second)), QStringLiteral("anne2@exemple.fr"));
    QCOMPARE(emailParId.value(QString::number(premier)), QString(""));
}

void TestListe::echecs_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("erreur");

    // Three ways to fail: the client cannot be read, the client can but the questionnaire cannot,
    // or the query runs well and finds no row. The last is no SQL error and has a message of its
    // own.
    QTest::newRow("client statement") << "ALTER TABLE Client RENAME TO Ancien" << "no such table";
    QTest::newRow("questionnaire statement") << "DROP TABLE Question" << "no such table";
    QTest::newRow("client deleted meanwhile") << "DELETE FROM Client"
                                              << "Ce client n'existe plus.";
}

void TestListe::echecs()
{
    QFETCH(QString, sql);
    QFETCH(QString, erreur);
    ouvrir();
    // Run after the opening, so the list still shows rows whose data has since gone and one of
    // them can be touched.
    QVERIFY(executer(sql));
    ecrireIdentiteSession(client("Ancien", "Client"));

    // Created before the touch so that it is there when the message box appears.
    BoitesMessages boites;
    toucher(2);
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Erreur"));
    QCOMPARE(boites.vues[0].icone, QMessageBox::Critical);
    QVERIFY2(boites.vues[0].texte.contains(erreur), qPrintable(boites.vues[0].texte));
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "Liste" }));
    // a message box has no hand-over signal: the one pending is the screen's own
    QVERIFY(attendreOkToclose(m_ecran));
    QVERIFY(m_ecran && m_ecran->isVisible());
}

void TestListe::echecRecherche()
{
    ouvrir();
    QVERIFY(executer("ALTER TABLE Client RENAME TO Ancien"));
    BoitesMessages boites;
    // A single key, because every change of the text starts a search and a second letter could
    // bring a second box.
    QTest::keyClicks(champRecherche(), "m");
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Erreur"));
    QVERIFY(boites.vues[0].texte.contains(QStringLiteral("no such table")));
    QCOMPARE(vue()->model()->rowCount(), 0);

    // the same at the first display, once the screen is there
    QVERIFY(executer("ALTER TABLE Ancien RENAME TO Client"));
    QVERIFY(executer("DROP TABLE Client"));
    ouvrir();
    // The recorder still holds the box of the search, hence two; the wait lets the screen come up
    // first.
    QTRY_COMPARE(boites.vues.size(), 2);
    QCOMPARE(boites.vues[1].titre, QStringLiteral("Erreur"));
    QCOMPARE(vue()->model()->rowCount(), 0);
}

void TestListe::barreEmpruntee()
{
    // Zed00 to Zed39 join the ten clients: 50 rows of 100 px need 5000 px, far more than the
    // screen has, so the list must scroll.
    for (int i = 0; i < 40; ++i)
        ajouterClient(client(QStringLiteral("Zed%1").arg(i, 2, 10, QLatin1Char('0')), "X"));
    ouvrir();
    QTableView *v = vue();
    auto *porteur = m_ecran->findChild<QTableView *>(QStringLiteral("listeClient_2"));
    QScrollBar *source = v->verticalScrollBar();
    QScrollBar *barre = porteur->findChild<QScrollBar *>(QStringLiteral("barreListe"));
    QVERIFY(barre);

    // the only bar on screen: in the strip right of the list, 25 px wide
    QVERIFY(!source->isVisible());
    QTRY_VERIFY(barre->isVisible());
    // Both corners are brought into the screen's coordinates, since the bar belongs to another
    // view than the list it moves.
    const QRect zone(barre->mapTo(m_ecran, QPoint(0, 0)), barre->size());
    QCOMPARE(zone.width(), 25);
    QVERIFY(zone.left() >= 1087 && zone.right() <= 1150);
    QCOMPARE(zone.top(), 80);
    QVERIFY(!porteur->viewport()->isVisible());
    // With equal ranges and page steps, a value means the same on both bars and can be copied as
    // it is.
    QCOMPARE(barre->maximum(), source->maximum());
    QCOMPARE(barre->pageStep(), source->pageStep());

    // dragging it scrolls the list, and scrolling the list moves it
    barre->setValue(10);
    QCOMPARE(source->value(), 10);
    // The bar counts in rows, not pixels: value 10 puts row 10 at the top of the viewport.
    QCOMPARE(v->rowAt(0), 10);
    source->setValue(3);
    QCOMPARE(barre->value(), 3);

    // after a search it follows the rows found, and after TOUT AFFICHER again
    QTest::keyClicks(champRecherche(), "Zed");
    QTRY_COMPARE(barre->maximum(), source->maximum());
    QCOMPARE(v->model()->rowCount(), 40);
    // Typed after "Zed", this makes "Zed0" and leaves Zed00 to Zed09; the "1" that follows leaves
    // Zed01 alone, which fits without a bar.
    QTest::keyClicks(champRecherche(), "0");
    QCOMPARE(v->model()->rowCount(), 10);
    QTRY_COMPARE(barre->maximum(), source->maximum());
    QTest::keyClicks(champRecherche(), "1");
    QCOMPARE(v->model()->rowCount(), 1);
    QTRY_VERIFY(!barre->isVisible());
    QTest::mouseClick(boutonTactile(m_ecran, QStringLiteral("TOUT AFFICHER")), Qt::LeftButton);
    QTRY_VERIFY(barre->isVisible());
    QCOMPARE(barre->maximum(), source->maximum());
    barre->setValue(barre->maximum());
    // At the end of the range the last pixel line of the viewport must fall on the last row, so no
    // client stays out of reach.
    QTRY_COMPARE(v->rowAt(v->viewport()->height() - 1), v->model()->rowCount() - 1);
}

void TestListe::retourEtMenu()
{
    ouvrir();
    QTest::mouseClick(m_ecran->findChild<QPushButton *>(QStringLiteral("deplier")), Qt::LeftButton);
    const auto menus = m_ecran->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(menus.size(), 1);
    QCOMPARE(QString::fromLatin1(menus[0]->metaObject()->className()),
             QStringLiteral("MenuDeroulant"));
    // Deleting the menu also takes it out of its parent's children, so the screen will not delete
    // it a second time.
    delete menus[0];

    QTest::mouseClick(m_ecran->findChild<QPushButton *>(QStringLiteral("retour")), Qt::LeftButton);
    QCOMPARE(fenetresOuvertes(m_racine.get()), QStringList({ "Liste", "AccueilClient" }));
    QTRY_VERIFY(!m_ecran);
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is declared in a .cpp.
QTEST_MAIN(TestListe)
#include "tst_liste.moc"
