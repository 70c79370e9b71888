// The client home page as the advisor meets it: built over a root standing
// for the splash, touched at its zones on a real 1280x800 screen, with the
// real database and analysis folder.
// VLM_TEST_XVFB: the touch zones are found by their place on the screen.

#include "tests/clients/aideclients.h"
#include "tests/common/environnementtest.h"
#include "tests/common/questiontest.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/fenetrestest.h"

#include "app/fichiers.h"
#include "clients/homepage.h"
#include "ui/mybutton.h"
#include "ui/popup.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The five result pictures of an analysis. Opening the home page must remove them, whatever the
// before and after copies do.
const QStringList IMAGES_RESULTAT { "densite.bmp", "epaisseur.bmp", "sensibilite.bmp", "sebum.bmp",
                                    "pellicule.bmp" };

// Fills the analysis folder with small files whose content is just their own name. They are not
// real pictures: these tests look only at which files exist.
void creerAnalyse(const QStringList &fichiers)
{
    for (const QString &f : fichiers)
        ecrireFichier(QStringLiteral("Photo_Analyse/") + f, f.toUtf8());
}

// The full text expected in the refusal popup, compared by both idClient() and refusNOuvreRien().
const QString NON_IDENTIFIE = QString::fromUtf8(
    "Ce client n'a pas pu être identifié : ouvrez sa fiche depuis la liste des clients.");

// Returns the names that exist in the analysis folder, in the order they were asked for and not in
// disk order, so that the result can be compared with a fixed list.
QStringList presents(const QStringList &fichiers)
{
    QStringList l;
    for (const QString &f : fichiers) {
        if (QFileInfo::exists(QStringLiteral("Photo_Analyse/") + f))
            l << f;
    }
    return l;
}

} // namespace

// The fixture inherited from QuestionTest provides the root widget and a current client. Each test
// adjusts the session or the base, calls ouvrir(), then checks what building the page changed or
// what a touch opened. The page acts on the session and the analysis folder as soon as it opens,
// so anything it should find has to be set before ouvrir(), and anything it should not clear has
// to be created after.
class TestHomePage : public QuestionTest
{
    Q_OBJECT

private slots:
    void init();

    void reinitialisation_data();
    void reinitialisation();
    void idClient_data();
    void idClient();
    void refusNOuvreRien_data();
    void refusNOuvreRien();
    void rechercheEchoueeMontreLErreur();
    void entete_data();
    void entete();
    void formulaire();
    void zones_data();
    void zones();

private:
    HomePage *ouvrir();
};

// the questionnaire's client, on her way to the questionnaire
void TestHomePage::init()
{
    // The base fixture must run first, since it prepares the client and the root. The path is then
    // given a value so that an empty one later on shows that the page has reset it.
    QuestionTest::init();
    setParcours(QStringLiteral("question"));
}

HomePage *TestHomePage::ouvrir()
{
    // The root owns the page, and a touch may destroy it. Tests that touch it therefore keep it in
    // a QPointer.
    auto *page = new HomePage(m_racine);
    afficherEcran(page);
    return page;
}

void TestHomePage::reinitialisation_data()
{
    QTest::addColumn<QStringList>("avantApres");
    QTest::addColumn<QStringList>("restants");
    // The before and after copies are removed only as a pair: with both present none remains,
    // while a copy found alone is left in place.
    QTest::newRow("les deux copies") << QStringList { "avant.bmp", "apres.bmp" } << QStringList {};
    QTest::newRow("avant seul") << QStringList { "avant.bmp" } << QStringList { "avant.bmp" };
    QTest::newRow("apres seul") << QStringList { "apres.bmp" } << QStringList { "apres.bmp" };
    QTest::newRow("aucune") << QStringList {} << QStringList {};
}

void TestHomePage::reinitialisation()
{
    QFETCH(QStringList, avantApres);
    QFETCH(QStringList, restants);

    // what the previous consultation left, its report among it
    const QStringList rapport { "araignee.jpg", "bar_sebum.jpg", "bar_pellicule.jpg",
                                "Diagnostic_capillaire.pdf" };
    // These two must survive the opening of the page. They show that it removes chosen files and
    // does not empty the folder.
    const QStringList gardes { "sebumtmp.bmp", "previewPause.bmp" };
    creerAnalyse(IMAGES_RESULTAT + avantApres + rapport + gardes
                 + QStringList { "photo.bmp", "photo1.bmp", "photo2.bmp" });
    // The four setters have the same signature, so they can be listed as function pointers. Each
    // flag is raised so that the false expected below has to come from the page.
    for (auto ecrit : { setAraigneeEcrite, setBarSebumEcrite, setBarPelliculeEcrite, setRapportEcrit })
        ecrit(true);
    // Every value and label starts away from its reset state, 0 or empty, otherwise a reset that
    // was skipped would go unnoticed.
    setValeurDensite(12.5);
    setValeurEpaisseur(3);
    setValeurPellicules(40);
    setValeurSebum(55);
    setValeurSensibilite(2);
    setLibelleDensite("FAIBLE");
    setLibelleEpaisseur("FINE");
    setLibellePellicules("PRESENCE");
    setLibelleSebum("EXCES");
    setLibelleSensibilite("ROUGEUR");
    // These flags are strings and not booleans: "true" marks a measurement as done and an empty
    // string marks it as still to do.
    setDensiteFaite("true");
    setEpaisseurFaite("true");
    setSensibiliteFaite("true");
    setSebumFait("true");
    setPelliculesFait("true");
    setMesureComparee(3);
    // This note and the density level set next are the counterexamples: the page must leave them
    // alone while it resets their neighbours.
    setNoteSebum(1);
    setNiveauDensite("faible");

    ouvrir();

    // presents() keeps the order asked for, so the expected list is the surviving before or after
    // copy followed by the two kept files. The results, photo.bmp and the report must be missing
    // from it.
    QCOMPARE(presents(IMAGES_RESULTAT + QStringList { "photo.bmp", "avant.bmp", "apres.bmp" } + rapport
                      + gardes),
             restants + gardes);
    // nothing of the report is taken for the new consultation's
    const QList<bool> ecrits { getAraigneeEcrite(), getBarSebumEcrite(), getBarPelliculeEcrite(),
                               getRapportEcrit() };
    QCOMPARE(ecrits, QList<bool>({ false, false, false, false }));
    const QList<double> valeurs { getValeurDensite(), getValeurEpaisseur(), getValeurPellicules(),
                                  getValeurSebum(), getValeurSensibilite() };
    QCOMPARE(valeurs, QList<double>({ 0, 0, 0, 0, 0 }));
    const QStringList libelles { getLibelleDensite(), getLibelleEpaisseur(), getLibellePellicules(),
                                 getLibelleSebum(), getLibelleSensibilite() };
    QCOMPARE(libelles, QStringList({ "", "", "", "", "" }));
    QCOMPARE(getParcours(), QString(""));
    // the measurement sequence starts afresh: the hub unlocks from density
    const QStringList faites { getDensiteFaite(), getEpaisseurFaite(), getSensibiliteFaite(),
                               getSebumFait(), getPelliculesFait() };
    QCOMPARE(faites, QStringList({ "", "", "", "", "" }));
    QCOMPARE(getMesureComparee(), 0);
    // the rest of the measurement group is left as it was
    QCOMPARE(getNoteSebum(), 1);
    QCOMPARE(getNiveauDensite(), QStringLiteral("faible"));
}

void TestHomePage::idClient_data()
{
    QTest::addColumn<QStringList>("clients"); // "Nom|Prenom", ids #0, #1, ... after client Martin
    QTest::addColumn<QString>("idAvant");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("attendu"); // empty: refused, the message shown

    // the id chosen or inserted is kept; no id is ever found by the names
    const QStringList homonymes { "Dupont|Jean", "Dupont|Jean" };
    // "#0" stands for the id of the first client added by this row, unknown until the insert;
    // idClient() replaces it. With two identical names, the id chosen must remain as it is.
    QTest::newRow("homonymes, le premier choisi") << homonymes << "#0" << "Dupont" << "Jean" << "#0";
    QTest::newRow("homonymes, le second choisi") << homonymes << "#1" << "Dupont" << "Jean" << "#1";
    QTest::newRow("homonymes, sans id") << homonymes << "" << "Dupont" << "Jean" << "";
    // The id exists but belongs to Morel, while the session names Dupont: an id is accepted only
    // if its row bears the same names.
    QTest::newRow("id d'un autre client") << QStringList { "Morel|Paul", "Dupont|Jean" } << "#0"
                                           << "Dupont" << "Jean" << "";
    QTest::newRow("id supprime, homonyme en base") << QStringList { "Dupont|Jean" } << "77" << "Dupont"
                                                   << "Jean" << "";
    // A plus sign before the id still reads as the same number, but the text is not the id as the
    // base gives it, so it is refused.
    QTest::newRow("id ecrit autrement") << QStringList { "Dupont|Jean" } << "+#0" << "Dupont" << "Jean" << "";
    QTest::newRow("casse differente") << QStringList { "Dupont|Jean" } << "#0" << "DUPONT" << "jean" << "";
    QTest::newRow("accents differents") << QStringList { "Dupré|Éva" } << "#0" << "Dupre" << "Eva" << "";
    QTest::newRow("accents identiques") << QStringList { "Dupré|Éva" } << "#0" << "Dupré" << "Éva" << "#0";
    // In an SQL LIKE pattern, "100%" would also match "1000". The id of the other client must
    // still be refused, so the names have to be compared literally.
    QTest::newRow("pourcent, l'autre client") << QStringList { "100%|Jo", "1000|Jo" } << "#1" << "100%"
                                              << "Jo" << "";
    QTest::newRow("pourcent, le sien") << QStringList { "100%|Jo", "1000|Jo" } << "#0" << "100%" << "Jo"
                                       << "#0";
    QTest::newRow("apostrophe") << QStringList { "O'Neil|Ann" } << "#0" << "O'Neil" << "Ann" << "#0";
}

void TestHomePage::idClient()
{
    QFETCH(QStringList, clients);
    QFETCH(QString, idAvant);
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, attendu);

    QStringList ids;
    for (const QString &c : clients) {
        // The text before the bar is the last name and the rest is the first name.
        const int id = ajouterClient(c.section('|', 0, 0), c.section('|', 1));
        QVERIFY(id > 0);
        ids << QString::number(id);
    }
    // Replaces the mark with a real id and keeps what stands before it: if the first client added
    // has id 2, "#0" becomes "2" and "+#0" becomes "+2". A value without a mark, such as "77" or
    // an empty one, is returned unchanged.
    auto resoudre = [&ids](const QString &v) {
        const int diese = v.indexOf('#');
        return diese < 0 ? v : v.left(diese) + ids.at(v.mid(diese + 1).toInt());
    };
    setIdClient(resoudre(idAvant));
    setNom(nom);
    setPrenom(prenom);
    // The journal has to exist before the page is built, because the refusal is logged while it
    // opens.
    Journal journal;
    HomePage *page = ouvrir();
    QCOMPARE(getIdClient(), resoudre(attendu));

    // the message is queued to show over the page: looked for once it is on screen
    QVERIFY(attendreOkToclose(page));
    const QList<PopUp *> messages = page->findChildren<PopUp *>();
    QCOMPARE(messages.size(), attendu.isEmpty() ? 1 : 0);
    if (attendu.isEmpty()) {
        QVERIFY(messages[0]->isVisible() && messages[0]->isModal());
        QCOMPARE(texteMessage(messages[0]), NON_IDENTIFIE);
        QVERIFY(journal.contientDebut(QStringLiteral("client id refused")));
    }
}

void TestHomePage::refusNOuvreRien_data()
{
    QTest::addColumn<QPoint>("point");
    // One point inside each of the three zones that need an identified client; the same points
    // open a screen in zones().
    QTest::newRow("consultation") << QPoint(300, 300);
    QTest::newRow("bilan capillaire") << QPoint(680, 400);
    QTest::newRow("avant / apres") << QPoint(1060, 270);
}

// A new client's namesake stands in the base: without the new row's id the
// page starts nothing, and says why at each touch.
void TestHomePage::refusNOuvreRien()
{
    QFETCH(QPoint, point);
    QVERIFY(ajouterClient(QStringLiteral("Martin"), QStringLiteral("Alice")) > 0);
    setIdClient(QString(""));
    QPointer<HomePage> page = ouvrir();
    QVERIFY(attendreOkToclose(page));
    QList<PopUp *> messages = page->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    // The popup shown at opening is removed, so that the single one counted after the touch must
    // be new.
    delete messages[0];
    // Created once the page is open. The before/after zone normally clears this capture, so
    // finding it at the end shows that a refused touch stops before that step.
    creerAnalyse({ "photo1.bmp" });

    toucher(page, point);

    messages = page->findChildren<PopUp *>();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0]->isVisible());
    QCOMPARE(texteMessage(messages[0]), NON_IDENTIFIE);
    // Had the touch started to close the page, its deletion would still be waiting; it is carried
    // out here so that the next check means something.
    viderSuppressionsDifferees();
    QVERIFY(page && page->isVisible());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "HomePage" });
    QCOMPARE(getIdClient(), QString(""));
    QCOMPARE(getParcours(), QString(""));
    QVERIFY(QFileInfo::exists("Photo_Analyse/photo1.bmp"));
}

void TestHomePage::rechercheEchoueeMontreLErreur()
{
    // Set up before the page opens so that it can record the message box that follows.
    BoitesMessages boites;
    const QString id = getIdClient();
    // With the table renamed, the lookup itself fails, which is not the same as finding no
    // matching client. The SQLite error is shown and the id stays in the session, whereas a
    // refused id is emptied.
    QVERIFY(executer(QStringLiteral("ALTER TABLE Client RENAME TO ClientAilleurs")));
    HomePage *page = ouvrir();
    page->show();
    QTRY_COMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].icone, QMessageBox::Critical);
    QCOMPARE(boites.vues[0].texte, QStringLiteral("no such table: Client"));
    QCOMPARE(boites.vues[0].parent, page);
    QCOMPARE(getIdClient(), id);
}

void TestHomePage::entete_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::newRow("francais") << false << "Alice" << "Martin" << "Client : Alice Martin";
    QTest::newRow("anglais") << true << "Alice" << "Martin" << "Guest : Alice Martin";
    // The names are shown character for character, tags included. The header must be plain text
    // for this, as QLabel would otherwise interpret the markup.
    QTest::newRow("balises") << false << "<b>Jo</b>" << "<i>Li" << "Client : <b>Jo</b> <i>Li";
    QTest::newRow("entite") << false << "&amp;" << "A&B" << "Client : &amp; A&B";
}

void TestHomePage::entete()
{
    QFETCH(bool, anglais);
    QFETCH(QString, prenom);
    QFETCH(QString, nom);
    QFETCH(QString, texte);

    if (anglais)
        installerAnglais();
    setPrenom(prenom);
    setNom(nom);
    HomePage *page = ouvrir();
    auto *entete = page->findChild<QLabel *>(QStringLiteral("nom_client"));
    QCOMPARE(entete->text(), texte);
    QCOMPARE(entete->textFormat(), Qt::PlainText);
    QCOMPARE(entete->geometry(), QRect(120, 10, 871, 31));

    const QStringList legendes { "txt_consultation", "txt_bilan_capillaire", "txt_bilan_avap" };
    const QStringList attendues = anglais
        ? QStringList { "CONSULTATION", "HAIR ASSESSMENT", "BEFORE / AFTER" }
        : QStringList { "CONSULTATION", "BILAN CAPILLAIRE", QString::fromUtf8("AVANT / APRÈS") };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(page->findChild<QLabel *>(legendes[i])->text(), attendues[i]);
}

void TestHomePage::formulaire()
{
    HomePage *page = ouvrir();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->geometry(), QRect(0, 0, 1280, 800));
    // Closing the page also destroys it; zones() relies on this when it waits for its pointer to
    // become null.
    QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
    auto *fond = page->findChild<QLabel *>(QStringLiteral("fond_ecran"));
    QCOMPARE(fond->geometry(), QRect(0, 0, 1280, 800));
    QCOMPARE(fond->pixmap()->size(), QSize(1280, 800));
    const QStringList legendes { "txt_consultation", "txt_bilan_capillaire", "txt_bilan_avap" };
    // The captions are 378 pixels apart from left to right: 160, 538, then 916. Each is 284 wide,
    // so the first ends before x = 444 and they do not overlap.
    const int x[] = { 160, 538, 916 };
    for (int i = 0; i < 3; ++i) {
        auto *l = page->findChild<QLabel *>(legendes[i]);
        QCOMPARE(l->geometry(), QRect(x[i], 484, 284, 63));
        QCOMPARE(l->alignment(), Qt::AlignCenter);
    }
    // the captions lie above the zones
    const QObjectList ordre = page->children();
    // Among sibling widgets, a later child is drawn over an earlier one. The caption must come
    // after its zone in this list to stay on top.
    QVERIFY(ordre.indexOf(page->findChild<QObject *>("txt_consultation"))
            > ordre.indexOf(page->findChild<QObject *>("consultation")));
    for (const char *nom : { "retour", "consultation", "bilan_capillaire", "avant_apres", "deplier" }) {
        auto *b = page->findChild<QPushButton *>(nom);
        // The zones are bare buttons over the background picture, so they must draw neither frame,
        // text nor icon. Auto-default is off because, in a dialog, the Enter key can trigger such
        // a button.
        QVERIFY2(b->isFlat() && !b->autoDefault() && b->text().isEmpty() && b->icon().isNull(), nom);
    }
}

void TestHomePage::zones_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("ouvert");
    // True when the window opens over the page and leaves it in place, false when it takes the
    // place of the page.
    QTest::addColumn<bool>("surcouche");
    QTest::addColumn<QString>("parcours");
    QTest::addColumn<bool>("capture"); // a capture left in slot 1

    QTest::newRow("consultation") << QPoint(300, 300) << "Consultation" << false << "consultation" << true;
    QTest::newRow("bilan capillaire") << QPoint(680, 400) << "Question" << false << "" << true;
    QTest::newRow("avant / apres") << QPoint(1060, 270) << "AvantApres" << false << "avant_apres" << true;
    // This point differs from the row above but lies in the same zone, and the screen must open
    // just as well when there is no capture to clear.
    QTest::newRow("avant / apres sans capture") << QPoint(1190, 290) << "AvantApres" << false << "avant_apres" << false;
    QTest::newRow("retour") << QPoint(45, 765) << "FicheClient" << false << "" << true;
    QTest::newRow("menu") << QPoint(40, 30) << "MenuDeroulant" << true << "" << true;
}

void TestHomePage::zones()
{
    QFETCH(QPoint, point);
    QFETCH(QString, ouvert);
    QFETCH(bool, surcouche);
    QFETCH(QString, parcours);
    QFETCH(bool, capture);

    QPointer<HomePage> page = ouvrir();
    // Touches are aimed at places on the screen, so the window must really be displayed before one
    // is sent.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // a capture left in the slot after the page was built
    if (capture)
        creerAnalyse({ "photo1.bmp" });
    toucher(page, point);

    if (surcouche) {
        // The overlay is a direct child of the page. Waiting for it gives the page time to close
        // by mistake before the next line checks that it is still there.
        QVERIFY(attendreOkToclose(page->findChild<mafenetre *>(QString(), Qt::FindDirectChildrenOnly)));
        QVERIFY(page && page->isVisible());
        QCOMPARE(fenetresOuvertes(page), QStringList { ouvert });
        // Nothing new may appear under the root: the menu belongs to the page, and the page
        // remains the root's only open window.
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { "HomePage" });
    } else {
        // The page goes only after the next screen has appeared, so its end is awaited before the
        // root's windows are listed.
        QTRY_VERIFY(page.isNull());
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { ouvert });
        // Children are kept in order of creation, so the last dialog under the root is the screen
        // just opened.
        auto *ecran = m_racine->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly).last();
        QVERIFY(ecran->isModal());
    }
    QCOMPARE(getParcours(), parcours);
    // only the before/after screen starts from a fresh capture slot
    QCOMPARE(QFileInfo::exists("Photo_Analyse/photo1.bmp"), capture && ouvert != QLatin1String("AvantApres"));
    if (ouvert == QLatin1String("Question")) {
        // Opening the questionnaire must lead to a screen that can be used, so its button has to
        // exist and be visible.
        auto *commencer = m_racine->findChild<myButton *>();
        QVERIFY(commencer && commencer->isVisible());
    }
}

QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
