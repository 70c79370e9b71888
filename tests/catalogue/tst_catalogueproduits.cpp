// The product list of a care line as the advisor meets it: built over a
// root standing for the splash, from the catalogue file of the working
// folder, its cells and buttons touched, its strip dragged.
// VLM_TEST_XVFB: a real 1280x800 screen for the touches and the drag.

#include "aidecatalogue.h"

#include "catalogue/catalogueproduits.h"
#include "ui/labelclick.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>

#include <memory>

// Checks the product list of a care line: which rows of the catalogue file reach its eight cells,
// how pictures and names are laid out, and where touches and drags lead. Each test first puts a
// catalogue file in the working folder, or none, then ouvrir() sets the global line number and
// builds the list, so the file and the language must be ready before that call. nomsVisibles()
// reads the cells back in order and verifierNomsEntiers() measures them on screen. Touches are
// judged by the global product number, by the deletion of the list and by the windows left under
// the root.
class TestCatalogueProduits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gammeLivree_data();
    void gammeLivree();
    void cellules_data();
    void cellules();
    void glisser_data();
    void glisser();
    void plusDeHuitLignes();
    void gammeInexacte_data();
    void gammeInexacte();
    void sansFichier_data();
    void sansFichier();
    void imageAbsente();
    void tailleImage_data();
    void tailleImage();
    void nomEnBalises();
    void navigation_data();
    void navigation();

private:
    CatalogueProduits *ouvrir(int gamme);
    QStringList nomsVisibles(CatalogueProduits *liste) const;
    // Returns void because QVERIFY and QCOMPARE leave the function with a bare return. A failure
    // in here marks the test as failed, but the caller goes on with its next statement.
    void verifierNomsEntiers(CatalogueProduits *liste);

    std::unique_ptr<EnvironnementTest> m_env;
    QWidget *m_racine = nullptr;
};

void TestCatalogueProduits::initTestCase()
{
    preparerProcessusTest();
}

void TestCatalogueProduits::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Starts each row from product 0, a number no cell sets, so a touch that chooses a product
    // shows and navigation() can prove that its buttons choose none. The catalogue is not
    // installed here, because several tests need a file of their own or no file at all.
    setProduitCatalogue(0);
    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
}

void TestCatalogueProduits::cleanup()
{
    // The list is a child of the root and goes with it, before the environment and its folder are
    // released.
    delete m_racine;
    m_racine = nullptr;
    supprimerFenetresRestantes();
    setLangue(0);
    m_env.reset();
}

CatalogueProduits *TestCatalogueProduits::ouvrir(int gamme)
{
    // The line is passed through the global number, not through the constructor, so it has to be
    // set first.
    setGammeCatalogue(gamme);
    auto *liste = new CatalogueProduits(m_racine);
    liste->setModal(true);
    liste->show();
    return liste;
}

QStringList TestCatalogueProduits::nomsVisibles(CatalogueProduits *liste) const
{
    QStringList noms;
    for (int n = 1; n <= 8; ++n) {
        // The eight cells exist for every line, and those a line does not use are hidden.
        // isVisible() stays true for a cell scrolled out of sight, so all eight names of VERADIS
        // are read without scrolling; a shown cell without a product adds an empty string.
        auto *nom = liste->findChild<QTextEdit *>(QStringLiteral("nom_%1").arg(n));
        if (nom->isVisible())
            noms << nom->toPlainText();
    }
    return noms;
}

// Every visible name lies whole under its picture, inside the screen: all
// its lines within its box, its box below the detail button.
void TestCatalogueProduits::verifierNomsEntiers(CatalogueProduits *liste)
{
    for (int n = 1; n <= 8; ++n) {
        auto *nom = liste->findChild<QTextEdit *>(QStringLiteral("nom_%1").arg(n));
        if (!nom->isVisible())
            continue;
        const QString texte = nom->toPlainText();
        // The size of the laid out text, line wraps included, as opposed to the size of the box
        // that holds it.
        const QSizeF document = nom->document()->size();
        QVERIFY2(document.height() <= nom->viewport()->height(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(texte).arg(document.height()).arg(nom->viewport()->height())));
        QVERIFY2(document.width() <= nom->viewport()->width(), qPrintable(texte));
        // A maximum of 0 means the box has nothing to scroll, so no line is hidden inside it.
        QCOMPARE(nom->verticalScrollBar()->maximum(), 0);
        auto *detail = liste->findChild<QPushButton *>(QStringLiteral("detail_%1").arg(n));
        auto *image = liste->findChild<LabelClick *>(QStringLiteral("img_produit_%1").arg(n));
        // Both positions are brought into the list's coordinates, since the widgets lie inside the
        // scrolled strip. With the next check this fixes the order from top to bottom: picture,
        // detail button, name.
        QVERIFY(nom->mapTo(liste, QPoint(0, 0)).y() >= detail->mapTo(liste, QPoint(0, detail->height())).y());
        QVERIFY(image->mapTo(liste, QPoint(0, image->height())).y() <= detail->mapTo(liste, QPoint(0, 0)).y());
        // its last line shown: above the strip's visible bottom and the screen's
        const QWidget *vue = liste->findChild<QScrollArea *>("scrollArea")->viewport();
        const QRect vueEcran(vue->mapTo(liste, QPoint(0, 0)), vue->size());
        const int basTexte = nom->viewport()->mapTo(liste, QPoint(0, int(document.height()))).y();
        // QRect::bottom() is the last row inside the rectangle, one less than its lower edge: for
        // a top of 100 and a height of 50 it gives 149, while a text ending at the edge gives 150.
        // Hence the + 1.
        QVERIFY2(basTexte <= vueEcran.bottom() + 1 && basTexte <= liste->height(),
                 qPrintable(QStringLiteral("%1: %2").arg(texte).arg(basTexte)));
        // and it is what a finger meets at its place, not another cell's widget
        const QPoint derniereLigne = nom->viewport()->mapTo(liste, QPoint(nom->viewport()->width() / 2,
                                                                          int(document.height()) - 6));
        // Cells scrolled out to the side are left out, because childAt() would find nothing of
        // theirs there. The point lies 6 pixels above the end of the text, within its last line.
        if (vueEcran.contains(derniereLigne)) {
            QWidget *dessous = liste->childAt(derniereLigne);
            // A text edit is covered by its viewport, which is what childAt() normally returns;
            // the edit itself is accepted as well.
            QVERIFY2(dessous == nom->viewport() || dessous == nom, qPrintable(texte));
        }
    }
}

void TestCatalogueProduits::gammeLivree_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<int>("gamme");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QString>("actions"); // a benefit of the line's last row

    // The names stand in the order of the cells, which is the order of the rows in the file. The
    // four common products come first for each line, and VERADIS adds four more in cells 5 to 8.
    const QStringList quatreFr { "Booster régénérant", "Sérum préparateur", "Soin lavant", "Lotion stimulante" };
    const QStringList quatreEn { "Booster", "Serum", "Cleansing treatment", "Lotion" };
    QTest::newRow("VERADIS") << false << 1 << "VERADIS" << "Chute de cheveux"
                             << quatreFr + QStringList { "Complémentaire alimentaire activateur #1",
                                                         "Complémentaire alimentaire activateur #2",
                                                         "Microfibres de kératine", "Spray haute tenue et protection" }
                             << "Freine la chute";
    QTest::newRow("SOLVANE") << false << 2 << "SOLVANE" << "Cas de pellicules" << quatreFr << "Élimine les pellicules";
    QTest::newRow("MIRELLE") << false << 3 << "MIRELLE" << "Cuir chevelu irrité" << quatreFr << "Calme les rougeurs";
    QTest::newRow("OSTARA") << false << 4 << "OSTARA" << "Cuir chevelu gras" << quatreFr << "Purifie le cuir chevelu";
    // The line's key stays the same in English; the target, the names and the benefits are what
    // changes.
    QTest::newRow("VERADIS anglais") << true << 1 << "VERADIS" << "Hair loss"
                                     << quatreEn + QStringList { "Hair nutritional supplement phase 1",
                                                                 "Hair nutritional supplement phase 2",
                                                                 "Keratin microfibers", "Microfibers setting spray" }
                                     << "Slows down hair loss";
    QTest::newRow("SOLVANE anglais") << true << 2 << "SOLVANE" << "Dandruff" << quatreEn << "Clears dandruff";
    QTest::newRow("MIRELLE anglais") << true << 3 << "MIRELLE" << "Irritated scalp" << quatreEn << "Calms redness";
    QTest::newRow("OSTARA anglais") << true << 4 << "OSTARA" << "Oily scalp" << quatreEn << "Regulates excess sebum";
}

void TestCatalogueProduits::gammeLivree()
{
    QFETCH(bool, anglais);
    QFETCH(int, gamme);
    QFETCH(QString, cle);
    QFETCH(QString, cible);
    QFETCH(QStringList, noms);
    QFETCH(QString, actions);

    QVERIFY(installerCatalogueLivre());
    Langue langue(anglais);
    // Created before the list, so that the language message written while it opens is caught.
    Journal journal;
    CatalogueProduits *liste = ouvrir(gamme);
    QVERIFY(QTest::qWaitForWindowExposed(liste));
    QVERIFY(journal.contient(anglais ? "langue du système = 1" : "langue du système = 0"));

    QCOMPARE(liste->findChild<QLabel *>("gamme")->text(), cle);
    QCOMPARE(liste->findChild<QLabel *>("cible")->text(), cible);
    QVERIFY2(liste->findChild<QLabel *>("action")->text().contains(actions),
             qPrintable(liste->findChild<QLabel *>("action")->text()));
    QCOMPARE(nomsVisibles(liste), noms);
    for (int n = 1; n <= 8; ++n) {
        auto *image = liste->findChild<LabelClick *>(QStringLiteral("img_produit_%1").arg(n));
        auto *detail = liste->findChild<QPushButton *>(QStringLiteral("detail_%1").arg(n));
        // With four products, cells 5 to 8 must hide their picture and button along with the name.
        QCOMPARE(image->isVisible(), n <= noms.size());
        QCOMPARE(detail->isVisible(), n <= noms.size());
        QVERIFY(!detail->icon().isNull());
        // the shipped picture of that product (200 x 560), shrunk to the cell's bound
        if (n <= noms.size()) {
            QVERIFY(image->pixmap() && !image->pixmap()->isNull());
            // Both sides are reduced to the bound, 200 to 142 and 560 to 400. Close to the
            // picture's own proportions, as 200 x 400 / 560 is 142.9.
            QCOMPARE(image->size(), QSize(142, 400));
        }
    }
    verifierNomsEntiers(liste);
    auto *defilement = liste->findChild<QScrollArea *>("scrollArea");
    QCOMPARE(defilement->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Only the line of eight may show a horizontal bar. Its strip is 1520 wide, more than the 1280
    // of the screen, while the strip of four is 1181 wide and has to stay still.
    QCOMPARE(defilement->horizontalScrollBarPolicy(),
             noms.size() == 8 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QCOMPARE(defilement->widget()->size(), noms.size() == 8 ? QSize(1520, 660) : QSize(1181, 641));
    QVERIFY(liste->findChild<QLabel *>("fond_ecran")->pixmap());
}

void TestCatalogueProduits::cellules_data()
{
    QTest::addColumn<int>("cellule");
    QTest::addColumn<bool>("parImage");
    QTest::addColumn<int>("numero");
    // Product numbers by cell, which do not follow the order of the file. Cell 1 holds the
    // booster, product 3, and cell 3 the cleansing treatment, product 1; the last four run
    // backwards from 8 to 5.
    const int numeros[] = { 3, 4, 1, 2, 8, 7, 6, 5 };
    for (int c = 1; c <= 8; ++c) {
        // Two rows for each cell, one through the button and one through the picture, 16 in all.
        // Both must give the same number.
        QTest::addRow("detail %d", c) << c << false << numeros[c - 1];
        QTest::addRow("image %d", c) << c << true << numeros[c - 1];
    }
}

// Every cell opens the sheet of its product, by its button or its picture.
void TestCatalogueProduits::cellules()
{
    QFETCH(int, cellule);
    QFETCH(bool, parImage);
    QFETCH(int, numero);

    QVERIFY(installerCatalogueLivre());
    // A guarded pointer, since the touch closes and deletes the list; it turns null at that
    // moment.
    QPointer<CatalogueProduits> liste = ouvrir(1);
    QVERIFY(QTest::qWaitForWindowExposed(liste));
    auto *defilement = liste->findChild<QScrollArea *>("scrollArea");
    // The cast gives both branches the common type QWidget *, without which the conditional does
    // not compile.
    QWidget *cible = parImage ? static_cast<QWidget *>(liste->findChild<LabelClick *>(
                                    QStringLiteral("img_produit_%1").arg(cellule)))
                              : liste->findChild<QPushButton *>(QStringLiteral("detail_%1").arg(cellule));
    // The last cells lie beyond the right edge of the screen. The strip has to scroll before
    // mapTo() is called, or the touch would land where the cell was and miss the window.
    defilement->ensureWidgetVisible(cible);
    toucher(liste, cible->mapTo(liste, cible->rect().center()));

    QCOMPARE(getProduitCatalogue(), numero);
    QTRY_VERIFY(liste.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheProduit" });
    // Opening a sheet chooses a product and must leave the line as it was.
    QCOMPARE(getGammeCatalogue(), 1);
}

void TestCatalogueProduits::glisser_data()
{
    QTest::addColumn<int>("gamme");
    QTest::addColumn<bool>("defile");
    QTest::newRow("huit produits") << 1 << true;
    QTest::newRow("quatre produits") << 3 << false;
}

void TestCatalogueProduits::glisser()
{
    QFETCH(int, gamme);
    QFETCH(bool, defile);

    QVERIFY(installerCatalogueLivre());
    CatalogueProduits *liste = ouvrir(gamme);
    QVERIFY(QTest::qWaitForWindowExposed(liste));
    auto *defilement = liste->findChild<QScrollArea *>("scrollArea");
    QScrollBar *barre = defilement->horizontalScrollBar();
    QCOMPARE(barre->value(), 0);

    // a finger drawn leftwards over the gap above the pictures
    QWindow *fenetre = liste->windowHandle();
    const int y = 170;
    QTest::mousePress(fenetre, Qt::LeftButton, Qt::NoModifier, QPoint(900, y));
    // The drag advances in steps of 20 pixels, because a jump from press to release would give the
    // strip no moves to follow.
    for (int x = 880; x >= 600; x -= 20)
        QTest::mouseMove(fenetre, QPoint(x, y));
    QTest::mouseRelease(fenetre, Qt::LeftButton, Qt::NoModifier, QPoint(600, y));

    if (defile) {
        // 280 is the way from the first move at 880 to the last at 600, 20 less than the 300
        // between press and release. qMin() covers a strip whose range is shorter: with a maximum
        // of 240 it would stop at 240.
        QCOMPARE(barre->value(), qMin(280, barre->maximum()));
        QVERIFY(barre->value() > 0);
        QVERIFY(defilement->horizontalScrollBar()->isVisible());
    } else {
        QCOMPARE(barre->value(), 0);
        // The position of the content is checked besides the bar, since the strip could be shifted
        // while the bar still reads 0.
        QCOMPARE(defilement->widget()->pos(), QPoint(0, 0));
    }
    // A drag must not count as a touch: the list is still there and no sheet has opened.
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "CatalogueProduits" });
}

// Cells 1 to 7 take the first rows; every later row goes into cell 8, and
// the labels show the last row of the line.
void TestCatalogueProduits::plusDeHuitLignes()
{
    QList<LigneCatalogue> lignes;
    for (int i = 1; i <= 10; ++i) {
        LigneCatalogue l;
        l.nom = QStringLiteral("Produit %1").arg(i);
        l.cible = QStringLiteral("Cible %1").arg(i);
        l.actions = QStringLiteral("<br>Action %1</br>").arg(i);
        // Each picture gets its own shade of red, 10 times its row number, so that the colour
        // tells which row a cell shows.
        l.image = creerImage(QStringLiteral("p%1.png").arg(i), QColor(10 * i, 0, 0));
        lignes << l;
    }
    // A row of another line at the very end: were it not filtered out, it would take cell 8 and
    // put its own target in the label.
    LigneCatalogue autre;
    autre.gamme = QStringLiteral("SOLVANE");
    autre.cible = QStringLiteral("Autre gamme");
    lignes << autre;
    QVERIFY(ecrireCatalogue(false, lignes));

    CatalogueProduits *liste = ouvrir(1);
    // Rows 8, 9 and 10 are written to cell 8 in turn, so products 8 and 9 are overwritten and 10
    // remains.
    QCOMPARE(nomsVisibles(liste), QStringList({ "Produit 1", "Produit 2", "Produit 3", "Produit 4", "Produit 5",
                                                "Produit 6", "Produit 7", "Produit 10" }));
    QCOMPARE(liste->findChild<QLabel *>("cible")->text(), QStringLiteral("Cible 10"));
    QCOMPARE(liste->findChild<QLabel *>("action")->text(), QStringLiteral("<br>Action 10</br>"));
    const QImage huitieme = liste->findChild<LabelClick *>("img_produit_8")->pixmap()->toImage();
    // 100 is 10 x 10, the picture of row 10, so the picture of the cell is replaced together with
    // its name.
    QCOMPARE(huitieme.pixelColor(5, 5), QColor(100, 0, 0));
}

void TestCatalogueProduits::gammeInexacte_data()
{
    QTest::addColumn<QString>("gamme");
    // The line's key is compared exactly: neither case nor surrounding spaces are forgiven.
    QTest::newRow("minuscules") << "veradis";
    QTest::newRow("espace final") << "VERADIS ";
    QTest::newRow("espace initial") << " VERADIS";
}

void TestCatalogueProduits::gammeInexacte()
{
    QFETCH(QString, gamme);
    LigneCatalogue bonne;
    bonne.nom = QStringLiteral("Exact");
    LigneCatalogue inexacte;
    inexacte.gamme = gamme;
    inexacte.nom = QStringLiteral("Inexact");
    // The inexact row comes last, where a match would replace the target label, as the last row of
    // a line wins.
    inexacte.cible = QStringLiteral("Ne doit pas paraitre");
    QVERIFY(ecrireCatalogue(false, { bonne, inexacte }));
    CatalogueProduits *liste = ouvrir(1);
    // Cell 2 is visible but empty: VERADIS shows its eight cells whatever the number of rows
    // found. The six empty ones after it are cut off by mid().
    QCOMPARE(nomsVisibles(liste).mid(0, 2), QStringList({ "Exact", "" }));
    QCOMPARE(liste->findChild<QLabel *>("cible")->text(), QStringLiteral("Chute de cheveux"));
}

void TestCatalogueProduits::sansFichier_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<bool>("autreLangueSeule"); // only the other language's file exists
    QTest::addColumn<QStringList>("textes");    // cible, gamme, action
    QTest::newRow("francais") << false << false << QStringList { "CIBLE", "GAMME", "GAMME" };
    QTest::newRow("anglais") << true << false << QStringList { "TARGET", "RANGE", "RANGE" };
    // The French file alone does not help an English interface: the list does not fall back on the
    // other language and keeps the form's own texts.
    QTest::newRow("anglais, fichier francais seul") << true << true << QStringList { "TARGET", "RANGE", "RANGE" };
}

// A missing file leaves empty cells under the form's texts; the cells still
// open the sheet.
void TestCatalogueProduits::sansFichier()
{
    QFETCH(bool, anglais);
    QFETCH(bool, autreLangueSeule);
    QFETCH(QStringList, textes);

    // The negation writes the file of the language that is not in use.
    if (autreLangueSeule)
        QVERIFY(ecrireCatalogue(!anglais, { LigneCatalogue() }));
    Langue langue(anglais);
    QPointer<CatalogueProduits> liste = ouvrir(2);
    QVERIFY(QTest::qWaitForWindowExposed(liste));
    const QStringList lus { liste->findChild<QLabel *>("cible")->text(), liste->findChild<QLabel *>("gamme")->text(),
                            liste->findChild<QLabel *>("action")->text() };
    QCOMPARE(lus, textes);
    // Four empty strings, not an empty list: the number of cells shown depends on the line, here
    // SOLVANE, and not on the file.
    QCOMPARE(nomsVisibles(liste), QStringList({ "", "", "", "" }));
    // A label without a picture may return a null pointer or a null pixmap, and both count as
    // empty.
    QVERIFY(liste->findChild<LabelClick *>("img_produit_1")->pixmap() == nullptr
            || liste->findChild<LabelClick *>("img_produit_1")->pixmap()->isNull());

    auto *detail = liste->findChild<QPushButton *>("detail_2");
    toucher(liste, detail->mapTo(liste, detail->rect().center()));
    // The number belongs to the cell and not to a row, so cell 2 gives product 4 even without a
    // catalogue.
    QCOMPARE(getProduitCatalogue(), 4);
    QTRY_VERIFY(liste.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheProduit" });
}

void TestCatalogueProduits::imageAbsente()
{
    LigneCatalogue sans;
    sans.nom = QStringLiteral("Sans image");
    // A path in the test's folder where no file is ever written.
    sans.image = m_env->chemin("absente.png");
    LigneCatalogue avec;
    avec.nom = QStringLiteral("Avec image");
    avec.image = creerImage("presente.png", Qt::green);
    QVERIFY(ecrireCatalogue(false, { sans, avec }));
    CatalogueProduits *liste = ouvrir(1);
    QCOMPARE(nomsVisibles(liste).mid(0, 2), QStringList({ "Sans image", "Avec image" }));
    const QPixmap *premiere = liste->findChild<LabelClick *>("img_produit_1")->pixmap();
    QVERIFY(!premiere || premiere->isNull());
    // The row after the missing picture still gets its own, so one failure does not stop the
    // filling.
    QVERIFY(!liste->findChild<LabelClick *>("img_produit_2")->pixmap()->isNull());
}

void TestCatalogueProduits::tailleImage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("affichee");
    QTest::newRow("shipped shape, shrunk") << QSize(200, 560) << QSize(142, 400);
    QTest::newRow("bound itself") << QSize(142, 400) << QSize(142, 400);
    QTest::newRow("smaller, kept") << QSize(100, 280) << QSize(100, 280);
    // Each side is bounded on its own: 120 x 600 becomes 120 x 400, where keeping the proportions
    // would give 80 x 400.
    QTest::newRow("taller only") << QSize(120, 600) << QSize(120, 400);
}

// A picture keeps its own size within the cell's bound of 142 x 400.
void TestCatalogueProduits::tailleImage()
{
    QFETCH(QSize, image);
    QFETCH(QSize, affichee);
    QImage dessin(image, QImage::Format_RGB32);
    dessin.fill(Qt::darkCyan);
    LigneCatalogue l;
    l.gamme = QStringLiteral("SOLVANE");
    // The longest of the French names, which leaves the least room under the picture when
    // verifierNomsEntiers() measures it.
    l.nom = QStringLiteral("Complémentaire alimentaire activateur #1");
    l.image = m_env->chemin("produit.png");
    QVERIFY(dessin.save(l.image));
    // The same row four times fills the four cells of SOLVANE, so none is measured empty.
    QVERIFY(ecrireCatalogue(false, { l, l, l, l }));
    CatalogueProduits *liste = ouvrir(2);
    QVERIFY(QTest::qWaitForWindowExposed(liste));
    // The label sits inside the strip, so its rectangle is moved into the list's coordinates,
    // those childAt() expects below.
    const QRect imageEcran([&] {
        auto *i = liste->findChild<LabelClick *>("img_produit_1");
        return QRect(i->mapTo(liste, QPoint(0, 0)), i->size());
    }());
    QCOMPARE(imageEcran.size(), affichee);
    // under a finger at its middle
    QCOMPARE(liste->childAt(imageEcran.center()), liste->findChild<LabelClick *>("img_produit_1"));
    verifierNomsEntiers(liste);
}

void TestCatalogueProduits::nomEnBalises()
{
    LigneCatalogue l;
    l.nom = QStringLiteral("Soin <b>fort</b>");
    QVERIFY(ecrireCatalogue(false, { l }));
    CatalogueProduits *liste = ouvrir(1);
    auto *nom = liste->findChild<QTextEdit *>("nom_1");
    QCOMPARE(nom->toPlainText(), QStringLiteral("Soin fort"));
    // Qt 5 writes bold text as weight 600 in its HTML, which shows that the tag was applied and
    // not just removed.
    QVERIFY(nom->toHtml().contains(QLatin1String("font-weight:600")));
    // The mask drops the vertical flags, and the casts give QCOMPARE two values of the same type.
    QCOMPARE(int(nom->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask),
             int(Qt::AlignHCenter));
}

void TestCatalogueProduits::navigation_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("ouvert");
    QTest::addColumn<bool>("surcouche");
    QTest::newRow("retour") << "retour" << "AccueilCatalogue" << false;
    QTest::newRow("fermer") << "fermer" << "AccueilClient" << false;
    QTest::newRow("menu") << "deplier" << "MenuDeroulant" << true;
}

void TestCatalogueProduits::navigation()
{
    QFETCH(QString, bouton);
    QFETCH(QString, ouvert);
    QFETCH(bool, surcouche);

    QVERIFY(installerCatalogueLivre());
    QPointer<CatalogueProduits> liste = ouvrir(4);
    QVERIFY(QTest::qWaitForWindowExposed(liste));
    auto *b = liste->findChild<QPushButton *>(bouton);
    QVERIFY(b->isFlat() && b->text().isEmpty());
    // geometry() is relative to the button's parent, which suits buttons lying directly in the
    // window; those inside the strip need mapTo() instead.
    toucher(liste, b->geometry().center());
    if (surcouche) {
        QTRY_COMPARE(fenetresOuvertes(liste), QStringList { ouvert });
        // The menu belongs to the list and not to the root, so the root still counts the list as
        // its one window.
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { "CatalogueProduits" });
    } else {
        QTRY_VERIFY(liste.isNull());
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { ouvert });
    }
    QCOMPARE(getGammeCatalogue(), 4);
    // Still the 0 set by init(): leaving the list chooses no product.
    QCOMPARE(getProduitCatalogue(), 0);
}

QTEST_MAIN(TestCatalogueProduits)
#include "tst_catalogueproduits.moc"
