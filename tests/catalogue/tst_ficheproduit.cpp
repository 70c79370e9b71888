// The product sheet as the advisor meets it: built over a root standing for
// the splash for a line and a product, read from the catalogue file of the
// working folder, its section headers and buttons touched.
// VLM_TEST_XVFB: a real 1280x800 screen for the touches.

#include "aidecatalogue.h"

#include "ui/circle.h"
#include "catalogue/fichiercatalogue.h"
#include "catalogue/ficheproduit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace {

// Object names of the five ingredient boxes, from top to bottom. Expected results are cut from the
// front of this list, so mid(0, 3) means the first three boxes, and visibles() returns names in
// the same order.
const QStringList ACTIFS { "actif_1", "actif_2", "actif_3", "actif_4", "actif_5" };

} // namespace

// Runs the product sheet through its section panel, its contents, its behaviour on missing or
// malformed rows, its pictures by language and its exits. The sheet takes no argument but its
// parent: ouvrir() hands it the line and the product through global numbers, and the catalogue is
// looked up in the current folder. A test therefore prepares the file and the language, opens the
// sheet, then reads its widgets by object name. Expected tables are held in the _data slots, which
// Qt Test pairs with the tests by name, so both must be renamed together.
class TestFicheProduit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sections_data();
    void sections();
    void ficheLivree_data();
    void ficheLivree();
    void contenu();
    void derniereLigneGagne_data();
    void derniereLigneGagne();
    void rienDuFichier_data();
    void rienDuFichier();
    void actifsMalFormes();
    void imageAbsente();
    void apparence_data();
    void apparence();
    void navigation_data();
    void navigation();

private:
    FicheProduit *ouvrir(int gamme, int produit);
    // Keeps the names whose widget is shown, in the order given, so that one comparison checks
    // both which boxes are shown and which are hidden.
    static QStringList visibles(FicheProduit *fiche, const QStringList &noms);

    std::unique_ptr<EnvironnementTest> m_env;
    QWidget *m_racine = nullptr;
};

void TestFicheProduit::initTestCase()
{
    preparerProcessusTest();
}

void TestFicheProduit::init()
{
    // A new environment for each row: tests that install the catalogue copy without overwriting,
    // and the tests without a file count on finding none.
    m_env = std::make_unique<EnvironnementTest>();
    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
}

void TestFicheProduit::cleanup()
{
    // The sheet is a child of the root and is deleted with it, while its folder still exists.
    // apparence() sets the language directly, so it is put back to 0 here.
    delete m_racine;
    m_racine = nullptr;
    supprimerFenetresRestantes();
    setLangue(0);
    m_env.reset();
}

FicheProduit *TestFicheProduit::ouvrir(int gamme, int produit)
{
    // Both numbers have to be in place before the constructor runs, as nothing is passed to the
    // sheet afterwards.
    setGammeCatalogue(gamme);
    setProduitCatalogue(produit);
    auto *fiche = new FicheProduit(m_racine);
    fiche->setModal(true);
    fiche->show();
    return fiche;
}

QStringList TestFicheProduit::visibles(FicheProduit *fiche, const QStringList &noms)
{
    QStringList v;
    for (const QString &nom : noms) {
        // Looked up as plain QWidget, so the same helper serves for a widget of whatever type. The
        // result means something only once the sheet has been shown.
        if (fiche->findChild<QWidget *>(nom)->isVisible())
            v << nom;
    }
    return v;
}

void TestFicheProduit::sections_data()
{
    QTest::addColumn<QStringList>("touches"); // headers touched in turn
    QTest::addColumn<QRect>("panneau");
    QTest::addColumn<QString>("ouverte");     // the one text shown and box checked, "" for none

    // The three shapes of the panel share their bottom row, 682: 502 + 181 - 1, 407 + 276 - 1 and
    // 213 + 470 - 1. The panel thus grows upwards, by 95 pixels for the properties and by 289 for
    // the two longer texts.
    const QRect ferme(359, 502, 541, 181), propriete(359, 407, 541, 276), grand(359, 213, 541, 470);
    QTest::newRow("a l'ouverture") << QStringList {} << ferme << "";
    QTest::newRow("proprietes") << QStringList { "propriete" } << propriete << "propriete";
    QTest::newRow("descriptif") << QStringList { "descriptif" } << grand << "descriptif";
    QTest::newRow("utilisation") << QStringList { "utilisation" } << grand << "utilisation";
    // A second touch on the open header closes it and brings the panel back to its first shape.
    QTest::newRow("proprietes refermees") << QStringList { "propriete", "propriete" } << ferme << "";
    QTest::newRow("utilisation refermee") << QStringList { "utilisation", "utilisation" } << ferme << "";
    // Opening one section closes the other: a single touch changes both the text and the size of
    // the panel.
    QTest::newRow("de proprietes a descriptif") << QStringList { "propriete", "descriptif" } << grand << "descriptif";
    QTest::newRow("de descriptif a proprietes") << QStringList { "descriptif", "propriete" } << propriete << "propriete";
    QTest::newRow("de descriptif a utilisation") << QStringList { "descriptif", "utilisation" } << grand << "utilisation";
    // Closing a section must leave no trace that would keep the next one from opening at full
    // size.
    QTest::newRow("rouverte apres fermeture")
        << QStringList { "utilisation", "utilisation", "descriptif" } << grand << "descriptif";
    QTest::newRow("trois puis fermee")
        << QStringList { "propriete", "descriptif", "utilisation", "utilisation" } << ferme << "";
}

void TestFicheProduit::sections()
{
    QFETCH(QStringList, touches);
    QFETCH(QRect, panneau);
    QFETCH(QString, ouverte);

    QVERIFY(installerCatalogueLivre());
    FicheProduit *fiche = ouvrir(3, 1);
    QVERIFY(QTest::qWaitForWindowExposed(fiche));
    for (const QString &nom : touches) {
        auto *entete = fiche->findChild<QCheckBox *>(nom);
        // The headers move as the panel grows and shrinks, so each position is worked out just
        // before its touch and not once for all.
        QVERIFY2(entete->isVisible(), qPrintable(nom));
        // the header sits above its text: touch it where the finger meets it on screen
        QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          entete->mapTo(fiche, entete->rect().center()));
    }
    auto *panneauSections = fiche->findChild<QWidget *>("verticalWidget_2");
    QCOMPARE(panneauSections->geometry(), panneau);
    QStringList coches, textes;
    for (const QString &nom : { "propriete", "descriptif", "utilisation" }) {
        if (fiche->findChild<QCheckBox *>(nom)->isChecked())
            coches << nom;
        // The text of a section carries the name of its header with "text_" in front.
        auto *texte = fiche->findChild<QTextEdit *>("text_" + nom);
        if (texte->isVisible()) {
            textes << nom;
            // the text lies directly above its header, inside the panel
            QVERIFY(texte->geometry().bottom() < fiche->findChild<QCheckBox *>(nom)->geometry().top());
        }
    }
    // None or one: boxes and texts are both compared with this list, so a checked header without
    // its text fails, as does a second section left open.
    const QStringList attendu = ouverte.isEmpty() ? QStringList {} : QStringList { ouverte };
    QCOMPARE(coches, attendu);
    QCOMPARE(textes, attendu);
    QCOMPARE(panneauSections->geometry().bottom(), 682);
}

void TestFicheProduit::ficheLivree_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<int>("gamme");
    QTest::addColumn<int>("produit");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("boites");    // ingredient boxes shown
    QTest::addColumn<QList<QRect>>("places");   // their places
    QTest::addColumn<int>("jauge");             // -1: gauge and caption hidden
    QTest::addColumn<bool>("fga");

    // The boxes share their left edge at 930 and their width of 314; only the top and the height
    // vary. The first starts at 102 and each next one 28 pixels below the previous: 102 + 50 + 28
    // = 180, then 180 + 80 + 28 = 288. A changed height therefore moves every box under it.
    auto r = [](int y, int h) { return QRect(930, y, 314, h); };
    const QStringList trois = ACTIFS.mid(0, 3), quatre = ACTIFS.mid(0, 4);
    QTest::newRow("VERADIS soin lavant") << false << 1 << 1 << "Soin lavant" << trois
                                         << QList<QRect> { r(102, 50), r(180, 50), r(258, 80) } << 95 << false;
    QTest::newRow("VERADIS lotion") << false << 1 << 2 << "Lotion stimulante" << quatre
                                    << QList<QRect> { r(102, 50), r(180, 80), r(288, 50), r(366, 80) } << 95 << false;
    QTest::newRow("VERADIS booster") << false << 1 << 3 << "Booster régénérant" << quatre
                                     << QList<QRect> { r(102, 50), r(180, 50), r(258, 70), r(356, 70) } << 92 << false;
    QTest::newRow("VERADIS serum") << false << 1 << 4 << "Sérum préparateur" << quatre
                                   << QList<QRect> { r(102, 50), r(180, 50), r(258, 80), r(366, 70) } << 82 << false;
    // No active at all: the five boxes and the gauge disappear and the patch is shown.
    QTest::newRow("VERADIS spray") << false << 1 << 5 << "Spray haute tenue et protection" << QStringList {}
                                   << QList<QRect> {} << -1 << true;
    // A single box remains, still at the first place.
    QTest::newRow("VERADIS microfibres") << false << 1 << 6 << "Microfibres de kératine" << QStringList { "actif_1" }
                                         << QList<QRect> { r(102, 50) } << -1 << true;
    QTest::newRow("VERADIS phase 2") << false << 1 << 7 << "Complémentaire alimentaire activateur #2" << quatre
                                     << QList<QRect> { r(102, 50), r(180, 50), r(258, 50), r(336, 80) } << -1 << true;
    QTest::newRow("VERADIS phase 1") << false << 1 << 8 << "Complémentaire alimentaire activateur #1" << quatre
                                     << QList<QRect> { r(102, 50), r(180, 50), r(258, 50), r(336, 80) } << -1 << true;
    QTest::newRow("SOLVANE soin lavant") << false << 2 << 1 << "Soin lavant" << quatre
                                         << QList<QRect> { r(102, 50), r(180, 60), r(268, 60), r(356, 50) } << 95 << false;
    QTest::newRow("SOLVANE serum") << false << 2 << 4 << "Sérum préparateur" << quatre
                                   << QList<QRect> { r(102, 50), r(180, 80), r(288, 50), r(366, 50) } << 84 << false;
    QTest::newRow("MIRELLE booster") << false << 3 << 3 << "Booster régénérant" << quatre
                                     << QList<QRect> { r(102, 50), r(180, 50), r(258, 50), r(336, 80) } << 92 << false;
    QTest::newRow("MIRELLE serum") << false << 3 << 4 << "Sérum préparateur" << trois
                                   << QList<QRect> { r(102, 60), r(190, 50), r(268, 70) } << 80 << false;
    QTest::newRow("OSTARA lotion") << false << 4 << 2 << "Lotion stimulante" << quatre
                                   << QList<QRect> { r(102, 50), r(180, 50), r(258, 50), r(336, 50) } << 94 << false;
    QTest::newRow("OSTARA serum") << false << 4 << 4 << "Sérum préparateur" << trois
                                  << QList<QRect> { r(102, 60), r(190, 50), r(268, 70) } << 79 << false;
    // TALVIK has one product, so its number plays no part: 7 here and 0 in the English row give
    // the same sheet.
    QTest::newRow("TALVIK, numero quelconque") << false << 5 << 7 << "Soin lavant" << trois
                                               << QList<QRect> { r(102, 50), r(180, 50), r(258, 50) } << 95 << false;
    // The English rows expect the same places as their French counterparts, since the layout
    // follows the line and the product and not the length of the text.
    QTest::newRow("VERADIS booster anglais") << true << 1 << 3 << "Booster" << quatre
                                             << QList<QRect> { r(102, 50), r(180, 50), r(258, 70), r(356, 70) } << 92 << false;
    QTest::newRow("VERADIS phase 1 anglais") << true << 1 << 8 << "Hair nutritional supplement phase 1" << quatre
                                             << QList<QRect> { r(102, 50), r(180, 50), r(258, 50), r(336, 80) } << -1 << true;
    QTest::newRow("SOLVANE lotion anglais") << true << 2 << 2 << "Lotion" << quatre
                                            << QList<QRect> { r(102, 50), r(180, 50), r(258, 80), r(366, 60) } << 94 << false;
    QTest::newRow("OSTARA serum anglais") << true << 4 << 4 << "Serum" << trois
                                          << QList<QRect> { r(102, 60), r(190, 50), r(268, 70) } << 79 << false;
    QTest::newRow("TALVIK anglais") << true << 5 << 0 << "Cleansing treatment" << trois
                                    << QList<QRect> { r(102, 50), r(180, 50), r(258, 50) } << 95 << false;
}

void TestFicheProduit::ficheLivree()
{
    QFETCH(bool, anglais);
    QFETCH(int, gamme);
    QFETCH(int, produit);
    QFETCH(QString, nom);
    QFETCH(QStringList, boites);
    QFETCH(QList<QRect>, places);
    QFETCH(int, jauge);
    QFETCH(bool, fga);

    QVERIFY(installerCatalogueLivre());
    Langue langue(anglais);
    FicheProduit *fiche = ouvrir(gamme, produit);
    // The visibility and geometry checks below need the sheet to be on the screen with its layout
    // settled.
    QVERIFY(QTest::qWaitForWindowExposed(fiche));

    QCOMPARE(fiche->findChild<QLabel *>("nom")->text(), nom);
    QCOMPARE(fiche->findChild<QLabel *>("gamme")->text(), cleGamme(gamme));
    // Compared as a whole list, so a box shown in excess fails as well as a missing one.
    QCOMPARE(visibles(fiche, ACTIFS), boites);
    QList<QRect> lues;
    for (const QString &b : boites) {
        auto *boite = fiche->findChild<QTextEdit *>(b);
        // Read in the order of the expected boxes, so that the places can be compared position by
        // position.
        lues << boite->geometry();
        // every box shown names an active
        QVERIFY2(!boite->toPlainText().trimmed().isEmpty(), qPrintable(b));
    }
    QCOMPARE(lues, places);
    auto *barre = fiche->findChild<Circle *>("bar_ingredient");
    // The gauge and its caption come and go together; -1 stands for both hidden, and the value of
    // a hidden gauge is not looked at.
    QCOMPARE(barre->isVisible(), jauge >= 0);
    QCOMPARE(fiche->findChild<QLabel *>("ingredient")->isVisible(), jauge >= 0);
    if (jauge >= 0) {
        QCOMPARE(barre->value(), jauge);
        QCOMPARE(barre->geometry(), QRect(960, 360, 400, 400));
    }
    QCOMPARE(fiche->findChild<QLabel *>("fga")->isVisible(), fga);
    const QPixmap *image = fiche->findChild<QLabel *>("img_produit")->pixmap();
    QVERIFY(image && !image->isNull());
}

// Every field the sheet shows, from a line of the file.
void TestFicheProduit::contenu()
{
    LigneCatalogue l;
    l.nom = QStringLiteral("Sérum préparateur");
    l.gamme = QStringLiteral("SOLVANE");
    l.cible = QStringLiteral("Cas de pellicules");
    l.contenance = QStringLiteral("50 ml");
    l.etape = QStringLiteral("VM 1 > PRÉPARER");
    // Each kind of active in turn: full ones, an empty one that is just the separator, and a fifth
    // that product 4 of SOLVANE has no box for.
    l.actifs = QStringList { "Argile:Absorbe", "Urée:Hydrate", ":", "Thym:Purifie", "Cinq:Caché" };
    l.propriete = QString::fromUtf8("▪ Sans sulfate<br>▪ Sans paraben</br>");
    l.descriptif = QStringLiteral("Sérum kératolytique");
    l.utilisation = QStringLiteral("Masser deux minutes");
    l.image = creerImage("serum.png", Qt::red);
    QVERIFY(ecrireCatalogue(false, { l }));

    FicheProduit *fiche = ouvrir(2, 4);
    const QStringList etiquettes { fiche->findChild<QLabel *>("gamme")->text(), fiche->findChild<QLabel *>("nom")->text(),
                                   fiche->findChild<QLabel *>("cible")->text(), fiche->findChild<QLabel *>("etape")->text(),
                                   fiche->findChild<QLabel *>("contenance")->text() };
    QCOMPARE(etiquettes, QStringList({ "SOLVANE", "Sérum préparateur", "Cas de pellicules", "VM 1 > PRÉPARER", "50 ml" }));
    QStringList boites;
    for (const QString &b : ACTIFS)
        boites << fiche->findChild<QTextEdit *>(b)->toPlainText();
    // A box holds the name, a line break and the effect. The bare ":" leaves both sides empty and
    // so gives just the line break.
    QCOMPARE(boites, QStringList({ "Argile\nAbsorbe", "Urée\nHydrate", "\n", "Thym\nPurifie", "Cinq\nCaché" }));
    QVERIFY(fiche->findChild<QTextEdit *>("actif_1")->toHtml().contains("font-weight:600"));
    // the third box stays in place though empty; the fifth is hidden whatever it holds
    QVERIFY(fiche->findChild<QTextEdit *>("actif_3")->isVisibleTo(fiche));
    // isVisibleTo() asks whether the box would show with the sheet, so it reads the box's own
    // state without waiting for the window.
    QVERIFY(!fiche->findChild<QTextEdit *>("actif_5")->isVisibleTo(fiche));
    // The <br> turns into a line break, while the closing </br> at the very end leaves no empty
    // line behind.
    QCOMPARE(fiche->findChild<QTextEdit *>("text_propriete")->toPlainText(),
             QString::fromUtf8("▪ Sans sulfate\n▪ Sans paraben"));
    QCOMPARE(fiche->findChild<QTextEdit *>("text_descriptif")->toPlainText(), l.descriptif);
    QCOMPARE(fiche->findChild<QTextEdit *>("text_utilisation")->toPlainText(), l.utilisation);
    // the picture of the file, already at the size the label shows it (157 x 440)
    const QImage image = fiche->findChild<QLabel *>("img_produit")->pixmap()->toImage();
    // The picture made here is 200 x 560; brought to a height of 440 it is 200 x 440 / 560 = 157
    // wide.
    QCOMPARE(image.size(), QSize(157, 440));
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
}

void TestFicheProduit::derniereLigneGagne_data()
{
    QTest::addColumn<int>("gamme");
    QTest::addColumn<int>("produit");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("nom");
    QTest::newRow("VERADIS booster") << 1 << 3 << "VERADIS" << "Booster régénérant";
    QTest::newRow("OSTARA soin lavant") << 4 << 1 << "OSTARA" << "Soin lavant";
    // The name in the row matches no product, yet the row is taken: for TALVIK the line's key is
    // enough.
    QTest::newRow("TALVIK, nom quelconque") << 5 << 2 << "TALVIK" << "N'importe";
}

void TestFicheProduit::derniereLigneGagne()
{
    QFETCH(int, gamme);
    QFETCH(int, produit);
    QFETCH(QString, cle);
    QFETCH(QString, nom);

    QList<LigneCatalogue> lignes;
    // Three rows that differ by their target alone, so the target shown tells which row was used.
    for (const char *cible : { "premiere", "entre deux", "seconde" }) {
        LigneCatalogue l;
        l.gamme = cle;
        l.nom = nom;
        l.cible = QLatin1String(cible);
        lignes << l;
    }
    // Turns the middle row into one the sheet must skip. The search has to go on past it, or
    // "premiere" would remain.
    lignes[1].gamme = QStringLiteral("MIRELLE"); // another line between them
    lignes[1].nom = QStringLiteral("Soin lavant");
    QVERIFY(ecrireCatalogue(false, lignes));
    FicheProduit *fiche = ouvrir(gamme, produit);
    // Both outer rows match and the later one replaces the earlier.
    QCOMPARE(fiche->findChild<QLabel *>("cible")->text(), QStringLiteral("seconde"));
}

void TestFicheProduit::rienDuFichier_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<int>("gamme");
    QTest::addColumn<int>("produit");
    QTest::addColumn<bool>("fichier");
    QTest::addColumn<QStringList>("textes"); // cible, gamme, nom, etape, contenance

    const QStringList fr { "CIBLE", "GAMME", "Nom du produit", "ETAPE", "Contenance" };
    const QStringList en { "TARGET", "RANGE", "Product name", "Step", "Capacity" };
    QTest::newRow("sans fichier") << false << 1 << 3 << false << fr;
    QTest::newRow("sans fichier, anglais") << true << 3 << 1 << false << en;
    QTest::newRow("sans fichier, TALVIK") << false << 5 << 0 << false << fr;
    // The file does hold a fifth name under SOLVANE, but number 5 is a product of VERADIS alone,
    // so the row is not shown.
    QTest::newRow("produit 5 d'une ligne de quatre") << false << 2 << 5 << true << fr;
    // 0 and 9 lie just outside the eight products of VERADIS and match no name.
    QTest::newRow("produit 0, VERADIS") << false << 1 << 0 << true << fr;
    QTest::newRow("produit 9, VERADIS") << false << 1 << 9 << true << fr;
    // Each language looks for its own names: the English sheet searches for "Booster", so "Booster
    // régénérant" is not found.
    QTest::newRow("nom francais dans le fichier anglais") << true << 1 << 3 << true << en;
    // A line number without a key, tried on a file that does have rows, so that nothing from
    // another line slips in.
    QTest::newRow("ligne hors catalogue") << false << 7 << 1 << true << fr;
}

// Nothing of the file shows when no row matches; the sheet keeps its form.
void TestFicheProduit::rienDuFichier()
{
    QFETCH(bool, anglais);
    QFETCH(int, gamme);
    QFETCH(int, produit);
    QFETCH(bool, fichier);
    QFETCH(QStringList, textes);

    if (fichier) {
        // the French names in both files, for every line
        QList<LigneCatalogue> lignes;
        // TALVIK is left out, as any row of that line would match.
        for (const char *cle : { "VERADIS", "SOLVANE", "MIRELLE", "OSTARA" }) {
            for (const char *nom : { "Soin lavant", "Lotion stimulante", "Booster régénérant", "Sérum préparateur",
                                     "Spray haute tenue et protection" }) {
                LigneCatalogue l;
                l.gamme = QLatin1String(cle);
                // The names hold accents, so they are read as UTF-8; the keys above are plain
                // ASCII and can be taken as Latin-1.
                l.nom = QString::fromUtf8(nom);
                lignes << l;
            }
        }
        QVERIFY(ecrireCatalogue(false, lignes));
        QVERIFY(ecrireCatalogue(true, lignes));
    }
    Langue langue(anglais);
    FicheProduit *fiche = ouvrir(gamme, produit);
    const QStringList lus { fiche->findChild<QLabel *>("cible")->text(), fiche->findChild<QLabel *>("gamme")->text(),
                            fiche->findChild<QLabel *>("nom")->text(), fiche->findChild<QLabel *>("etape")->text(),
                            fiche->findChild<QLabel *>("contenance")->text() };
    QCOMPARE(lus, textes);
    // Either a null pointer or a null pixmap will do: both mean that no picture is shown.
    QVERIFY(!fiche->findChild<QLabel *>("img_produit")->pixmap()
            || fiche->findChild<QLabel *>("img_produit")->pixmap()->isNull());
    // The box keeps the sample text of the form in the interface language, which shows that it was
    // not emptied either.
    QVERIFY(fiche->findChild<QTextEdit *>("actif_1")->toPlainText().contains(anglais ? "Ingredient" : "Ingrédient"));
    // VERADIS then keeps the whole form: five boxes, the gauge at 24 and the patch
    if (gamme == 1) {
        QCOMPARE(visibles(fiche, ACTIFS), ACTIFS);
        // The gauge's starting value, left alone when no row is found. Compare the 92 of the
        // booster in ficheLivree_data().
        QCOMPARE(fiche->findChild<Circle *>("bar_ingredient")->value(), 24);
        QVERIFY(fiche->findChild<QLabel *>("fga")->isVisible());
    }
    // the other lines still lay out the boxes of their product
    if (gamme == 2) {
        // Four boxes although product 5 is unknown to SOLVANE: the layout does not wait for a
        // matching row.
        QCOMPARE(visibles(fiche, ACTIFS), ACTIFS.mid(0, 4));
        QVERIFY(!fiche->findChild<QLabel *>("fga")->isVisible());
    }
    if (gamme == 5) {
        // Three boxes, as with the catalogue present, while the gauge keeps its starting value.
        QCOMPARE(visibles(fiche, ACTIFS), ACTIFS.mid(0, 3));
        QCOMPARE(fiche->findChild<Circle *>("bar_ingredient")->value(), 24);
    }
}

// Lines the format does not allow are passed over, and an active without ":"
// leaves its box empty.
void TestFicheProduit::actifsMalFormes()
{
    LigneCatalogue l;
    l.gamme = QStringLiteral("TALVIK");
    l.nom = QStringLiteral("Soin lavant");
    // The first active has no separator and the second has one too many; the other three are
    // empty.
    l.actifs = QStringList { "SansDeuxPoints", "A:entre:apres", ":", ":", ":" };
    LigneCatalogue courte = l;
    // If the short row were accepted it would win, being the later one, and this word would show
    // up in the target label.
    courte.cible = QStringLiteral("courte");
    // Keeps fields 0 to 12 of the 17. The eight leading fields and the five actives are there, but
    // the properties, the two texts and the picture are missing.
    QString texteCourt = courte.texte(2).section(';', 0, 12); // stops in the actives
    QByteArray octets("\xEF\xBB\xBF");
    // Put together by hand because ecrireCatalogue() writes complete rows only. After the good row
    // come the short one, an empty line and a line of a single field, all of which have to be
    // passed over without disturbing it.
    octets += l.texte(1).toUtf8() + "\r\n" + texteCourt.toUtf8() + "\r\n\r\nTALVIK\r\n";
    QVERIFY(ecrireFichier("CatalogueFR.html", octets));

    FicheProduit *fiche = ouvrir(5, 0);
    QCOMPARE(fiche->findChild<QLabel *>("cible")->text(), QStringLiteral("Chute de cheveux"));
    // Without a separator nothing of the active is kept, not even as a name: the box holds just
    // its line break.
    QCOMPARE(fiche->findChild<QTextEdit *>("actif_1")->toPlainText(), QStringLiteral("\n"));
    // The active is cut at each ":" and the first two parts are used, so "apres" is dropped.
    QCOMPARE(fiche->findChild<QTextEdit *>("actif_2")->toPlainText(), QStringLiteral("A\nentre"));
}

void TestFicheProduit::imageAbsente()
{
    LigneCatalogue l;
    l.image = m_env->chemin("absente.png");
    l.nom = QStringLiteral("Soin lavant");
    QVERIFY(ecrireCatalogue(false, { l }));
    FicheProduit *fiche = ouvrir(1, 1);
    QVERIFY(!fiche->findChild<QLabel *>("img_produit")->pixmap()
            || fiche->findChild<QLabel *>("img_produit")->pixmap()->isNull());
    QCOMPARE(fiche->findChild<QLabel *>("nom")->text(), QStringLiteral("Soin lavant"));
    // The picture is the last field of the row, and its failure must not hold back the texts read
    // from the same row.
    QCOMPARE(fiche->findChild<QTextEdit *>("text_descriptif")->toPlainText(), QStringLiteral("Descriptif"));
}

void TestFicheProduit::apparence_data()
{
    QTest::addColumn<int>("langue");
    QTest::addColumn<QString>("suffixe");
    QTest::newRow("francais") << 0 << ".png";
    QTest::newRow("anglais") << 1 << "EN.png";
    // Any value but 1 should read as French; 3 is the one tried here.
    QTest::newRow("autre valeur, francais") << 3 << ".png";
}

// The pictures of the interface language: background, headers, caption.
void TestFicheProduit::apparence()
{
    QFETCH(int, langue);
    QFETCH(QString, suffixe);

    // Set directly, since the Langue object used elsewhere takes a bool and could not carry the 3.
    // cleanup() puts it back.
    setLangue(langue);
    // No catalogue is installed for this test: the pictures checked depend on the language and not
    // on a row.
    FicheProduit *fiche = ouvrir(3, 2);
    QVERIFY(QTest::qWaitForWindowExposed(fiche));
    const QString fond = langue == 1 ? ":/images/fond_fiche_produitEN.jpg" : ":/images/fond_fiche_produit.jpg";
    QCOMPARE(fiche->findChild<QLabel *>("fond_ecran")->pixmap()->toImage(),
             QPixmap(fond).toImage());
    const QString legende = langue == 1 ? ":/images/text_ingredientEN.png" : ":/images/text_ingredient.png";
    QCOMPARE(fiche->findChild<QLabel *>("ingredient")->pixmap()->toImage(), QPixmap(legende).toImage());
    for (const QString &section : { "propriete", "descriptif", "utilisation" }) {
        const QString style = fiche->findChild<QCheckBox *>(section)->styleSheet();
        // The style is compared to the letter, spaces included, so changing it in the sheet means
        // changing it here. For "propriete" in English the two pictures are btn_propriete%2 with
        // EN.png, and btn_propriete_check%2 with the same suffix.
        QCOMPARE(style, QStringLiteral("QCheckBox::indicator::unchecked{ image: url(:/images/btn_%1%2);}"
                                       "QCheckBox::indicator::checked{ image: url(:/images/btn_%1_check%2);}")
                            .arg(section, suffixe));
        // the header shows its picture: the indicator is as large as it
        QVERIFY(!QPixmap(QStringLiteral(":/images/btn_%1%2").arg(section, suffixe)).isNull());
        // The height comes from the indicator's picture; a header falling back to the usual small
        // check box would fail here.
        QCOMPARE(fiche->findChild<QCheckBox *>(section)->sizeHint().height(), 55);
    }
}

void TestFicheProduit::navigation_data()
{
    QTest::addColumn<int>("gamme");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("ouvert");
    QTest::addColumn<bool>("surcouche");
    // The way back depends on the line: TALVIK has no product list and its sheet opens straight
    // from the home, so it returns there, while the others return to their list.
    QTest::newRow("retour TALVIK") << 5 << "retour" << "AccueilCatalogue" << false;
    QTest::newRow("retour VERADIS") << 1 << "retour" << "CatalogueProduits" << false;
    QTest::newRow("retour OSTARA") << 4 << "retour" << "CatalogueProduits" << false;
    QTest::newRow("fermer") << 2 << "fermer" << "AccueilClient" << false;
    QTest::newRow("fermer TALVIK") << 5 << "fermer" << "AccueilClient" << false;
    QTest::newRow("menu") << 3 << "deplier" << "MenuDeroulant" << true;
}

void TestFicheProduit::navigation()
{
    QFETCH(int, gamme);
    QFETCH(QString, bouton);
    QFETCH(QString, ouvert);
    QFETCH(bool, surcouche);

    QVERIFY(installerCatalogueLivre());
    // Guarded, because two of the three buttons delete the sheet and a plain pointer could not be
    // tested afterwards.
    QPointer<FicheProduit> fiche = ouvrir(gamme, 2);
    QVERIFY(QTest::qWaitForWindowExposed(fiche));
    toucher(fiche, fiche->findChild<QPushButton *>(bouton)->geometry().center());
    if (surcouche) {
        QTRY_COMPARE(fenetresOuvertes(fiche), QStringList { ouvert });
        QCOMPARE(fenetresOuvertes(m_racine), QStringList { "FicheProduit" });
        // The menu lies over the sheet, which stays open, so the checks on its deletion do not
        // apply.
        return;
    }
    QTRY_VERIFY(fiche.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { ouvert });
    // the list opened again is the sheet's own line
    if (ouvert == QLatin1String("CatalogueProduits")) {
        // The sheet is gone by now, so the one dialog to be found under the root is the list.
        auto *liste = m_racine->findChild<QDialog *>();
        QCOMPARE(liste->findChild<QLabel *>("gamme")->text(), cleGamme(gamme));
    }
    // The line must survive the way out, since the list opened by "retour" takes it from the
    // global number.
    QCOMPARE(getGammeCatalogue(), gamme);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestFicheProduit)
#include "tst_ficheproduit.moc"
