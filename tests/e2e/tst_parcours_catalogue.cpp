// The catalogue walked as the advisor walks it, from the splash: the side
// menu's catalogue entry, every care line, every product list and every
// product sheet, in French and in English, read from the shipped catalogue
// files installed as the run command installs them. Touches go through the
// window system, so a covered or hidden widget does not receive them.
// VLM_TEST_XVFB: a real 1280x800 screen; every step is grabbed into the
// folder named by VLM_CAPTURES when it is set.

#include "../catalogue/aidecatalogue.h"

#include "ui/accueil.h"
#include "catalogue/accueilcatalogue.h"
#include "ui/accueilclient.h"
#include "catalogue/catalogueproduits.h"
#include "ui/circle.h"
#include "app/fichiers.h"
#include "catalogue/ficheproduit.h"
#include "catalogue/fichiercatalogue.h"
#include "ui/labelclick.h"
#include "ui/menuderoulant.h"
#include "ui/popupquitter.h"
#include "tests/common/parcourstest.h"
#include "ui/transition.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

#include <memory>

namespace {

// One care line as the catalogue home shows it.
struct Ligne
{
    const char *bouton; // its touch zone on the catalogue home
    // The line's number, turned into the name used in the catalogue file by cleGamme() and
    // compared with getGammeCatalogue() once the line is touched.
    int gamme;
    int produits;       // cells of its product list; 0: the home opens the sheet
};

// The counts must add up to the catalogue read by the test: 8 + 4 + 4 + 4, plus the one product of
// the line without a list, makes 21.
const Ligne LIGNES[] = {
    { "veradis", 1, 8 }, { "solvane", 2, 4 }, { "mirelle", 3, 4 }, { "ostara", 4, 4 }, { "talvik", 5, 0 },
};

} // namespace

// Only the splash is held from step to step, through m_accueil; the other screens are looked up
// again after each touch, because navigation closes them. The helpers return false or null on
// failure and leave the reason in m_echec, so a caller has to test the result before going on.
class TestParcoursCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogue_data();
    void catalogue();

private:
    template <class Ecran>
    Ecran *attendre(int delai = 5000);
    template <class Overlay>
    Overlay *attendreOverlay(QWidget *sous);
    bool toucher(QWidget *w);
    bool toucherNomme(QWidget *ecran, const QString &nom);
    bool glisser(QWidget *ecran, int y, int de, int a);
    void capturer(const QString &nom);
    // QCOMPARE and QVERIFY return only from the function they stand in, so after a failure in here
    // the caller goes on unless it tests QTest::currentTestFailed().
    void verifierFiche(FicheProduit *fiche, const ProduitCatalogue &attendu, const QString &etape);

    std::unique_ptr<EnvironnementTest> m_env;
    // Turns null if the splash is destroyed on its own, which keeps the delete in cleanup() valid.
    QPointer<Accueil> m_accueil;
    QString m_echec;
    QString m_dossierCaptures;
    // Not reset between rows, so the captures of the English walk are numbered after those of the
    // French one.
    int m_etape = 0;
};

void TestParcoursCatalogue::initTestCase()
{
    preparerParcours(&m_dossierCaptures);
}

void TestParcoursCatalogue::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Goes into the environment made just above, so it cannot come earlier.
    QVERIFY(installerCatalogueLivre());
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_echec.clear();
    // Each row must start in French: the English one changes language by touching the flag, and a
    // language left by the row before would make that step prove nothing.
    QCOMPARE(::langue, 0);
}

void TestParcoursCatalogue::cleanup()
{
    // Deleting the splash takes its child screens with it. Deferred deletions, the flag's
    // translator and the environment follow in that order, so no widget outlives what it uses.
    delete m_accueil;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    retirerTraducteurDrapeau();
    m_env.reset();
}

// Waits until a screen of class Ecran alone is open over the splash.
template <class Ecran>
Ecran *TestParcoursCatalogue::attendre(int delai)
{
    return attendreEcran<Ecran>(m_accueil, &m_echec, delai);
}

template <class Overlay>
Overlay *TestParcoursCatalogue::attendreOverlay(QWidget *sous)
{
    Overlay *trouve = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // Direct children only: the question opened over the menu is looked for under the
            // menu, and an overlay nested deeper is not taken for one opened by sous.
            trouve = sous->findChild<Overlay *>(QString(), Qt::FindDirectChildrenOnly);
            // The order matters: windowHandle() can be null before the overlay is shown, so
            // visibility is tested first. Exposure is needed because touches are sent to the
            // native window.
            return trouve && trouve->isVisible() && trouve->windowHandle()->isExposed();
        },
        3000);
    if (!trouve)
        m_echec = QStringLiteral("%1 did not open").arg(QLatin1String(Overlay::staticMetaObject.className()));
    return trouve;
}

bool TestParcoursCatalogue::toucher(QWidget *w)
{
    if (!w || !w->isVisible()) {
        m_echec = w ? QStringLiteral("%1 is hidden").arg(w->objectName()) : QStringLiteral("no widget");
        return false;
    }
    QWidget *fenetre = w->window();
    // Qt drops input for a window blocked by a modal one. Without this test the touch would be
    // lost silently and the failure would surface later, as a screen that never opens.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != fenetre) {
        m_echec = QStringLiteral("%1 is blocked by %2").arg(w->objectName(), modal->metaObject()->className());
        return false;
    }
    const QPoint point = w->mapTo(fenetre, w->rect().center());
    // childAt() gives the deepest visible child at that point, so a child inside w is accepted as
    // well as w itself. With nothing there it gives null, which is reported as a failure.
    QWidget *dessous = fenetre->childAt(point);
    if (dessous != w && !w->isAncestorOf(dessous)) {
        m_echec = QStringLiteral("%1 is covered by %2").arg(w->objectName(), dessous ? dessous->objectName() : "nothing");
        return false;
    }
    // Sent to the window rather than to w, so Qt picks the receiver as it does for a real touch.
    // True means the touch was sent, not that its effect has happened; callers wait for the next
    // screen.
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

bool TestParcoursCatalogue::toucherNomme(QWidget *ecran, const QString &nom)
{
    auto *w = ecran->findChild<QWidget *>(nom);
    if (!w) {
        m_echec = QStringLiteral("no widget %1").arg(nom);
        return false;
    }
    return toucher(w);
}

// A finger drawn across the screen from x de to x a at height y.
bool TestParcoursCatalogue::glisser(QWidget *ecran, int y, int de, int a)
{
    QWindow *fenetre = ecran->windowHandle();
    QTest::mousePress(fenetre, Qt::LeftButton, Qt::NoModifier, QPoint(de, y));
    // The step's sign follows the direction. From 1100 to 500 the moves go 1080, 1060 and so on
    // down to 500, 30 in all. If the distance is no multiple of 20 the last move stops short and
    // the release lands on a.
    const int pas = de > a ? -20 : 20;
    for (int x = de + pas; pas < 0 ? x >= a : x <= a; x += pas)
        QTest::mouseMove(fenetre, QPoint(x, y));
    QTest::mouseRelease(fenetre, Qt::LeftButton, Qt::NoModifier, QPoint(a, y));
    return true;
}

void TestParcoursCatalogue::capturer(const QString &nom)
{
    capturerEcran(m_dossierCaptures, ++m_etape, nom);
}

void TestParcoursCatalogue::verifierFiche(FicheProduit *fiche, const ProduitCatalogue &attendu, const QString &etape)
{
    QCOMPARE(fiche->findChild<QLabel *>("nom")->text(), attendu.Nom);
    QCOMPARE(fiche->findChild<QLabel *>("gamme")->text(), attendu.Gamme);
    QCOMPARE(fiche->findChild<QLabel *>("cible")->text(), attendu.Cible);
    QCOMPARE(fiche->findChild<QLabel *>("etape")->text(), attendu.Etape);
    QCOMPARE(fiche->findChild<QLabel *>("contenance")->text(), attendu.Contenance);
    // pixmap() returns a null pointer when the label has no picture, so the pointer is tested
    // before the picture.
    const QPixmap *image = fiche->findChild<QLabel *>("img_produit")->pixmap();
    QVERIFY2(image && !image->isNull(), qPrintable(etape));
    // every ingredient box on screen names an active of the file
    for (int i = 1; i <= 5; ++i) {
        auto *boite = fiche->findChild<QTextEdit *>(QStringLiteral("actif_%1").arg(i));
        // Boxes not used by this product are hidden, and are skipped rather than compared.
        if (!boite->isVisible())
            continue;
        // An active is stored as parts separated by colons and shown on two lines: "A:B" becomes
        // "A", a line break, then "B". Boxes count from 1 and Actif from 0.
        QCOMPARE(boite->toPlainText(), attendu.Actif[i - 1].section(':', 0, 0) + '\n'
                                           + attendu.Actif[i - 1].section(':', 1, 1));
        // and shows it whole (the box has no scroll bar): its last line ends inside it
        const QTextDocument *texte = boite->document();
        // The document's height counts its margin above and below the text, and only the lower one
        // may run over. With a margin of 4, a document 60 high still fits a box 56 high.
        QVERIFY2(texte->size().height() - texte->documentMargin() <= boite->height(),
                 qPrintable(QStringLiteral("%1 actif_%2: %3 > %4").arg(etape).arg(i)
                                .arg(texte->size().height()).arg(boite->height())));
    }
    capturer(etape);
    // each section opens upward over its header, showing its whole text;
    // the last one touched again closes them all
    const QPair<const char *, QString> sections[] = { { "propriete", attendu.Propriete },
                                                      { "descriptif", attendu.Descriptif },
                                                      { "utilisation", attendu.Utilisation } };
    for (const auto &section : sections) {
        auto *entete = fiche->findChild<QCheckBox *>(section.first);
        // The text box is named after its header: propriete opens text_propriete.
        auto *texte = fiche->findChild<QTextEdit *>(QStringLiteral("text_") + section.first);
        // The previous section is still open at this point, so this also checks that an open
        // section does not cover the next header.
        EXIGER(toucher(entete));
        QVERIFY(entete->isChecked());
        QVERIFY(texte->isVisible());
        QTextDocument attenduTexte;
        // The catalogue's text is HTML. Passing it through a document of its own gives both sides
        // the same conversion, so tags and entities do not count as differences.
        attenduTexte.setHtml(section.second);
        QCOMPARE(texte->toPlainText(), attenduTexte.toPlainText());
        QVERIFY2(texte->document()->size().height() - texte->document()->documentMargin() <= texte->height(),
                 qPrintable(etape + ' ' + section.first));
        capturer(etape + '-' + section.first);
    }
    EXIGER(toucherNomme(fiche, "utilisation"));
    // The section block is back at its closed position, which shows that the second touch closed
    // it.
    QCOMPARE(fiche->findChild<QWidget *>("verticalWidget_2")->geometry(), QRect(359, 502, 541, 181));
}

void TestParcoursCatalogue::catalogue_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::newRow("francais") << false;
    QTest::newRow("anglais") << true;
}

void TestParcoursCatalogue::catalogue()
{
    QFETCH(bool, anglais);
    // This local hides the global of the same name, which is why the test writes ::langue for the
    // application's language number.
    const QString langue = anglais ? QStringLiteral("en") : QStringLiteral("fr");
    const auto produits = lireCatalogue(cheminCatalogue(anglais));
    QCOMPARE(produits.size(), 21);

    m_accueil = new Accueil;
    afficherEcran(m_accueil);
    QVERIFY(QTest::qWaitForWindowExposed(m_accueil));
    // The first screen has to wait for the splash to finish, so it gets 8 seconds instead of the
    // default 5.
    AccueilClient *accueilClient = attendre<AccueilClient>(8000);
    EXIGER(accueilClient);
    if (anglais) {
        EXIGER(toucherNomme(accueilClient, "drapeau_en"));
        QCOMPARE(::langue, 1);
    }

    // the side menu's catalogue entry, confirmed
    EXIGER(toucherNomme(accueilClient, "menu"));
    auto *menu = attendreOverlay<MenuDeroulant>(accueilClient);
    EXIGER(menu);
    EXIGER(toucherNomme(menu, "menu_catalogue"));
    auto *question = attendreOverlay<PopUpQuitter>(menu);
    EXIGER(question);
    // Finding the button by its translated text also shows that the flag changed the texts of
    // screens opened later.
    EXIGER(toucher(boutonTactile(question, anglais ? "YES" : "OUI")));

    AccueilCatalogue *accueil = attendre<AccueilCatalogue>();
    EXIGER(accueil);
    // Pixmaps have no equality operator, so both are converted to images and compared pixel by
    // pixel.
    QCOMPARE(accueil->findChild<QLabel *>("fond_ecran")->pixmap()->toImage(),
             QPixmap(anglais ? ":/images/fond_accueil_catalogueEN.jpg" : ":/images/fond_accueil_catalogue.jpg").toImage());
    capturer("accueil-catalogue-" + langue);

    for (const Ligne &ligne : LIGNES) {
        const QString cle = cleGamme(ligne.gamme);
        // Filled in file order, so cell n of the list must show rangs[n - 1].
        QVector<ProduitCatalogue> rangs;
        for (const ProduitCatalogue &p : produits) {
            if (p.Gamme == cle)
                rangs << p;
        }
        // A line without a list counts 0 cells but still has one product, hence the minimum of 1.
        QCOMPARE(rangs.size(), qMax(1, ligne.produits));

        if (ligne.produits == 0) {
            EXIGER(toucherNomme(accueil, ligne.bouton));
            auto *fiche = attendre<FicheProduit>();
            EXIGER(fiche);
            verifierFiche(fiche, rangs.last(), QStringLiteral("fiche-%1-%2").arg(cle.toLower(), langue));
            if (QTest::currentTestFailed())
                return;
            EXIGER(toucherNomme(fiche, "retour"));
            // Fetched again because the earlier pointer belongs to a screen that may be gone after
            // the visit to the sheet.
            accueil = attendre<AccueilCatalogue>();
            EXIGER(accueil);
            continue;
        }

        // Each product is reached from the catalogue home again, so the way in and the way back
        // are both walked for every cell.
        for (int cellule = 1; cellule <= ligne.produits; ++cellule) {
            EXIGER(toucherNomme(accueil, ligne.bouton));
            auto *liste = attendre<CatalogueProduits>();
            EXIGER(liste);
            QCOMPARE(getGammeCatalogue(), ligne.gamme);
            QCOMPARE(liste->findChild<QLabel *>("gamme")->text(), cle);
            QCOMPARE(liste->findChild<QLabel *>("cible")->text(), rangs.last().Cible);
            QCOMPARE(liste->findChild<QTextEdit *>(QStringLiteral("nom_%1").arg(cellule))->toPlainText(),
                     rangs[cellule - 1].Nom);
            if (cellule == 1)
                capturer(QStringLiteral("liste-%1-%2").arg(cle.toLower(), langue));
            auto *detail = liste->findChild<QPushButton *>(QStringLiteral("detail_%1").arg(cellule));
            // the cells beyond the screen's edge come into view by dragging the strip
            auto *barre = liste->findChild<QScrollArea *>("scrollArea")->horizontalScrollBar();
            // The right edge is measured in the list's coordinates. Past 1261, the strip is first
            // dragged 600 pixels to the left, and the scroll bar must have left 0 or the drag had
            // no effect.
            if (detail->mapTo(liste, QPoint(detail->width(), 0)).x() > 1261) {
                glisser(liste, 170, 1100, 500);
                QVERIFY(barre->value() > 0);
                capturer(QStringLiteral("liste-%1-%2-glissee").arg(cle.toLower(), langue));
            }
            EXIGER(toucher(detail));
            // Read straight after the touch: the choice is stored by the click itself, before the
            // sheet is waited for.
            QCOMPARE(getProduitCatalogue(), numeroProduitCellule(cellule));
            auto *fiche = attendre<FicheProduit>();
            EXIGER(fiche);
            verifierFiche(fiche, rangs[cellule - 1],
                          QStringLiteral("fiche-%1-%2-%3").arg(cle.toLower()).arg(cellule).arg(langue));
            if (QTest::currentTestFailed())
                return;
            // back to the list of the same line, then to the catalogue home
            EXIGER(toucherNomme(fiche, "retour"));
            liste = attendre<CatalogueProduits>();
            EXIGER(liste);
            QCOMPARE(liste->findChild<QLabel *>("gamme")->text(), cle);
            EXIGER(toucherNomme(liste, "retour"));
            accueil = attendre<AccueilCatalogue>();
            EXIGER(accueil);
        }
    }

    EXIGER(toucherNomme(accueil, "fermer"));
    EXIGER(attendre<AccueilClient>());
}

PARCOURS_MAIN(TestParcoursCatalogue)

#include "tst_parcours_catalogue.moc"
