// The product recommendation screen as the advisor meets it: the lines the
// rules recommend, the step check boxes, the arrows, the validation and its
// restore, and a consultation for which nothing can be recommended.

#include "aideresultats.h"

#include "results/analyse.h"
#include "results/etapesproduits.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "results/recoproduit.h"
#include "results/recosoin.h"
#include "results/reglesreco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// The beginning of a rule line: five analysis levels, each closed by a semicolon, to which a test
// appends the five eligibility flags. It must be defined before MIRELLE_TALVIK, whose initial
// value is built from it.
const QByteArray DEBUT = "moyenne;normaux;sensible;tendance grasse;pelliculeux;";
// fields: TALVIK, VERADIS, SOLVANE, MIRELLE, OSTARA
const QByteArray MIRELLE_TALVIK = DEBUT + "1;0;0;1;0\n";

// Indexed by side, 0 left and 1 right, then by step 0 to 5. Steps 4 and 5 carry the suffixes 4_1
// and 4_2. The strings are the widgets' object names, so renaming a widget in the screen breaks
// the lookup here.
const char *const CASES[2][6] = {
    { "scroll_1vm_0", "scroll_1vm_1", "scroll_1vm_2", "scroll_1vm_3", "scroll_1vm_4_1", "scroll_1vm_4_2" },
    { "scroll_2vm_0", "scroll_2vm_1", "scroll_2vm_2", "scroll_2vm_3", "scroll_2vm_4_1", "scroll_2vm_4_2" },
};
// Same indexes as CASES, but numbered straight through: side * 6 + step, so step 2 on the right is
// produit_8.
const char *const IMAGES[2][6] = {
    { "produit_0", "produit_1", "produit_2", "produit_3", "produit_4", "produit_5" },
    { "produit_6", "produit_7", "produit_8", "produit_9", "produit_10", "produit_11" },
};
const char *const BOITES[2] = { "Nom_Produit_1", "Nom_Produit_2" };
// arrows of each side: next, previous
const char *const SUIVANT[2] = { "slide_droit", "slide_droit_2" };
const char *const PRECEDENT[2] = { "slide_gauche", "slide_gauche_2" };

} // namespace

// The fixture's base holds m_racine, the parent in which screens are looked up, and m_ecran, the
// screen under test. A test sets the rules file and session first and then calls ouvrir(), because
// the recommendation is made as the screen opens.
class TestRecoProduit : public BancEcran<RecoProduit>
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void gammeVoisine_data();
    void gammeVoisine();
    void imagesProduits_data();
    void imagesProduits();

    void recommandation();
    void sansRecommandation_data();
    void sansRecommandation();
    void basculerEtape();
    void fleches_data();
    void fleches();
    void flecheReselectionne();
    void validationPuisRetour();
    void nomsNonTouchables();
    void anglais();
    void menu();

private:
    // Reads the edit field and not the current index, which stays at 0 whatever line is shown. The
    // combo must be editable, otherwise it has no line edit.
    QString nomAffiche(int cote) { return trouver<QComboBox>(BOITES[cote])->lineEdit()->text(); }
    // One character per column: "-" hidden, "c" checked in colour, "g" unchecked in grey.
    QString colonnes(int cote, int gamme);
    // The event goes straight to the named widget, at its centre, whatever lies above it on the
    // screen. That is why nomsNonTouchables() uses childAt() instead of a click.
    void cliquer(const char *nom) { QTest::mouseClick(trouver<QWidget>(nom), Qt::LeftButton); }

};

void TestRecoProduit::init()
{
    preparerBanc();
    // A validation left at 1 would make the screen restore the stored choice instead of applying
    // the rules.
    setRecoProduitValide(0);
    setGammeReco1(0);
    setGammeReco2(0);
    for (int cote = 0; cote < 2; ++cote) {
        // All flags start off, so a test that later reads "111111" knows that the screen wrote
        // them.
        for (int etape = 0; etape < NB_ETAPES; ++etape)
            ecrireDrapeauEtape(cote, etape, false);
    }
    // The default rule makes MIRELLE and TALVIK eligible. Tests that need other rules overwrite or
    // remove the file before they open the screen.
    QVERIFY(ecrireRegles(MIRELLE_TALVIK));
}

void TestRecoProduit::cleanup()
{
    libererBanc();
}

QString TestRecoProduit::colonnes(int cote, int gamme)
{
    QString s;
    for (int etape = 0; etape < NB_ETAPES; ++etape) {
        auto *caseEtape = trouver<QCheckBox>(CASES[cote][etape]);
        auto *image = trouver<QLabel>(IMAGES[cote][etape]);
        // isHidden() looks at the widget's own state, so the answer does not depend on a parent
        // being shown. Hidden columns skip the picture check, which lets sansRecommandation() pass
        // AUCUNE_GAMME.
        if (caseEtape->isHidden() || image->isHidden()) {
            s += QLatin1Char('-');
            continue;
        }
        const bool coche = caseEtape->isChecked();
        // The expected picture depends on line, step and check state, so a grey picture beside a
        // checked box, or the picture of another line, gives '?' and fails against any expected
        // string.
        const bool imageJuste = memeImage(image->pixmap(Qt::ReturnByValue).toImage(),
                                          imageProduit(gamme, etape, coche));
        s += !imageJuste ? QLatin1Char('?') : coche ? QLatin1Char('c') : QLatin1Char('g');
    }
    return s;
}

void TestRecoProduit::gammeVoisine_data()
{
    // Lines are numbered 0 to 4 here, whereas the session's recommended lines run from 1 to 5 with
    // 0 for none.
    QTest::addColumn<int>("gamme");
    QTest::addColumn<int>("pas");
    QTest::addColumn<int>("attendue");
    QTest::newRow("MIRELLE next is VERADIS") << 0 << 1 << 1;
    QTest::newRow("OSTARA next is TALVIK") << 3 << 1 << 4;
    QTest::newRow("TALVIK next wraps to MIRELLE") << 4 << 1 << 0;
    QTest::newRow("MIRELLE previous wraps to TALVIK") << 0 << -1 << 4;
    QTest::newRow("VERADIS previous is MIRELLE") << 1 << -1 << 0;
    // From no line at all, a step forward enters at 0 and a step back at 4, so either arrow brings
    // up a real line on an empty side.
    QTest::newRow("no line, next is the first") << AUCUNE_GAMME << 1 << 0;
    QTest::newRow("no line, previous is the last") << AUCUNE_GAMME << -1 << 4;
}

void TestRecoProduit::gammeVoisine()
{
    QFETCH(int, gamme);
    QFETCH(int, pas);
    // The :: picks the function under test over this slot of the same name; QTEST compares its
    // result with the "attendue" column.
    QTEST(::gammeVoisine(gamme, pas), "attendue");
}

void TestRecoProduit::imagesProduits_data()
{
    QTest::addColumn<int>("gamme");
    QTest::addColumn<int>("etape");
    QTest::addColumn<bool>("selectionne");
    QTest::addColumn<QString>("chemin");
    QTest::newRow("TALVIK shampoo") << 4 << 2 << true << ":/images/talvik_shampoo.png";
    // An empty path stands for a step the line does not have. TALVIK has step 2 alone, and only
    // VERADIS among the lines shown here reaches step 5.
    QTest::newRow("TALVIK has no booster") << 4 << 0 << true << "";
    QTest::newRow("VERADIS second supplement, grey") << 1 << 5 << false
                                                     << ":/photos_produits_gris/veradis_complement2.png";
    QTest::newRow("MIRELLE has no supplement") << 0 << 4 << true << "";
    QTest::newRow("OSTARA lotion") << 3 << 3 << true << ":/images/ostara_lotion.png";
    QTest::newRow("no line") << AUCUNE_GAMME << 2 << true << "";
}

void TestRecoProduit::imagesProduits()
{
    QFETCH(int, gamme);
    QFETCH(int, etape);
    QFETCH(bool, selectionne);
    QFETCH(QString, chemin);
    // A path missing from the resources loads as a null image of size 0 x 0, so the size check
    // below also proves that the picture exists.
    QCOMPARE(imageProduit(gamme, etape, selectionne), chemin);
    // every named picture is compiled in, 200 x 560
    if (!chemin.isEmpty())
        QCOMPARE(QImage(chemin).size(), QSize(200, 560));
}

void TestRecoProduit::recommandation()
{
    ouvrir();
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    QCOMPARE(nomAffiche(0), QStringLiteral("MIRELLE"));
    QCOMPARE(nomAffiche(1), QStringLiteral("TALVIK"));
    // Stored one higher than the index: MIRELLE, 0, is kept as 1 and TALVIK, 4, as 5. TALVIK comes
    // first in the rule line but is shown on the right.
    QCOMPARE(getGammeReco1(), 1);
    QCOMPARE(getGammeReco2(), 5);
    QCOMPARE(colonnes(0, Mirelle), QStringLiteral("cccc--"));
    QCOMPARE(colonnes(1, Talvik), QStringLiteral("--c---"));
    // all six flags of each side, absent steps included
    QCOMPARE(drapeauxCote(0), QStringLiteral("111111"));
    QCOMPARE(drapeauxCote(1), QStringLiteral("111111"));
    // These match the 1s in the first and fourth flag fields of the rule, "1;0;0;1;0".
    QCOMPARE(getEligibleGammeA(), 1);
    QCOMPARE(getEligibleGammeD(), 1);
    QCOMPARE(messagePopUp(m_ecran), QString());
    QVERIFY(trouver<QCheckBox>("scroll_2vm_4_1")->styleSheet().contains(QLatin1String(":/images/vm4_1_check.png")));
}

void TestRecoProduit::sansRecommandation_data()
{
    QTest::addColumn<QByteArray>("contenu"); // "-": no file
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("journalise");

    const QString aucune = QStringLiteral(
        "Aucune gamme n'a été recommandée pour ces résultats. Choisissez les gammes avec les flèches.");
    // All five flags are set but the levels differ from the session's, so the outcome depends on
    // the match alone.
    QTest::newRow("no matching line") << QByteArray("faible;fins;sain;sain;sain;1;1;1;1;1\n") << aucune << false;
    // Two lines are needed to fill both sides; a single eligible one is treated as no
    // recommendation.
    QTest::newRow("one eligible line") << DEBUT + "0;0;0;0;1\n" << aucune << false;
    // A flag counts only when it is 1. The 2 is not taken as eligible, which leaves MIRELLE alone.
    QTest::newRow("flag 2") << DEBUT + "2;0;0;1;0\n" << aucune << false;
    QTest::newRow("empty file") << QByteArray() << aucune << false;
    // An absent file has its own message and leaves a trace in the log, unlike an empty one, which
    // reads as rules that match nothing.
    QTest::newRow("missing file") << QByteArray("-")
                                  << "Aucune recommandation n'a pu être faite : le fichier des règles est "
                                     "introuvable ou illisible."
                                  << true;
}

void TestRecoProduit::sansRecommandation()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    QFETCH(bool, journalise);

    // an earlier consultation, maybe another client's, recommended two lines
    for (auto ecrire : { setEligibleGammeA, setEligibleGammeB, setEligibleGammeC, setEligibleGammeD,
                         setEligibleGammeE })
        ecrire(1);
    // Old values that must not survive: 3 and 4 are valid lines, so the zeros expected later can
    // only come from the screen resetting them.
    setGammeReco1(3);
    setGammeReco2(4);
    if (contenu == "-")
        QVERIFY(QFile::remove(QStringLiteral("Algo/AlgoVelmora.html")));
    else
        QVERIFY(ecrireRegles(contenu));

    // Capturing starts before the screen opens, because the rules file is read during the opening.
    MessagesCaptures messages;
    ouvrir();
    // QTRY keeps the event loop running until the message appears or the time runs out, so the
    // pop-up may come after ouvrir() has returned.
    QTRY_COMPARE(messagePopUp(m_ecran), message);
    int lignes = 0;
    for (const QString &m : messages.lignes())
        lignes += m.contains(QLatin1String("./Algo/AlgoVelmora.html")) ? 1 : 0;
    QCOMPARE(lignes, journalise ? 1 : 0);

    // nothing recommended, nothing half shown, no stale line numbers
    QCOMPARE(getGammeReco1(), 0);
    QCOMPARE(getGammeReco2(), 0);
    for (int cote = 0; cote < 2; ++cote) {
        QCOMPARE(nomAffiche(cote), QString());
        QCOMPARE(colonnes(cote, AUCUNE_GAMME), QStringLiteral("------"));
        QCOMPARE(drapeauxCote(cote), QStringLiteral("000000"));
    }
    // The pop-up is closed before the arrows are tried, as the advisor would do.
    QVERIFY(fermerPopUp(m_ecran));

    // the arrows still show a line in full
    cliquer(SUIVANT[0]);
    QCOMPARE(nomAffiche(0), QStringLiteral("MIRELLE"));
    QCOMPARE(getGammeReco1(), 1);
    QCOMPARE(colonnes(0, Mirelle), QStringLiteral("cccc--"));
    // On the empty right side the previous arrow enters at the last line, index 4, stored as 5.
    cliquer(PRECEDENT[1]);
    QCOMPARE(nomAffiche(1), QStringLiteral("TALVIK"));
    QCOMPARE(getGammeReco2(), 5);
}

void TestRecoProduit::basculerEtape()
{
    ouvrir();
    // A click changes three things together: the check state, the picture, now grey, and flag 2 in
    // the session. The second click has to bring all three back.
    cliquer("scroll_1vm_2");
    QCOMPARE(colonnes(0, Mirelle), QStringLiteral("ccgc--"));
    QVERIFY(!getProduit1Vm2());
    QCOMPARE(drapeauxCote(0), QStringLiteral("110111"));
    cliquer("scroll_1vm_2");
    QCOMPARE(colonnes(0, Mirelle), QStringLiteral("cccc--"));
    QVERIFY(getProduit1Vm2());
    // the right side's only step
    cliquer("scroll_2vm_2");
    QCOMPARE(colonnes(1, Talvik), QStringLiteral("--g---"));
    // Just flag 2 changes. The flags of steps TALVIK does not have stay at 1, and the left side is
    // not affected.
    QCOMPARE(drapeauxCote(1), QStringLiteral("110111"));
    QCOMPARE(drapeauxCote(0), QStringLiteral("111111"));
}

void TestRecoProduit::fleches_data()
{
    QTest::addColumn<int>("cote");
    QTest::addColumn<int>("depart"); // the line recommended on that side
    // The cast to int is needed because the column is declared as int and the row's values must
    // have exactly that type.
    QTest::newRow("left") << 0 << int(Mirelle);
    QTest::newRow("right") << 1 << int(Talvik);
}

void TestRecoProduit::fleches()
{
    QFETCH(int, cote);
    QFETCH(int, depart);
    const char *noms[NbGammes] = { "MIRELLE", "VERADIS", "SOLVANE", "OSTARA", "TALVIK" };
    const QString attendues[NbGammes] = { "cccc--", "cccccc", "cccc--", "cccc--", "--c---" };
    auto reco = cote == 0 ? getGammeReco1 : getGammeReco2;
    ouvrir();
    // The forward round ends where it began, so the backward round starts from the same line
    // without reopening the screen.
    for (int pas : { 1, -1 }) {
        int gamme = depart;
        for (int i = 0; i < NbGammes; ++i) {
            cliquer(pas > 0 ? SUIVANT[cote] : PRECEDENT[cote]);
            // NbGammes is added before the modulo because % keeps the sign in C++: from MIRELLE
            // backwards, (0 - 1 + 5) % 5 gives 4, TALVIK, where -1 % 5 would give -1.
            gamme = (gamme + pas + NbGammes) % NbGammes;
            QCOMPARE(nomAffiche(cote), QLatin1String(noms[gamme]));
            QCOMPARE(reco(), gamme + 1);
            QCOMPARE(colonnes(cote, gamme), attendues[gamme]);
        }
        // five presses come back to the start
        QCOMPARE(gamme, depart);
    }
    // the combo's own index never moves
    QCOMPARE(trouver<QComboBox>(BOITES[cote])->currentIndex(), 0);
}

void TestRecoProduit::flecheReselectionne()
{
    ouvrir();
    // Clearing steps 0 and 3 gives "011011". Changing line must drop these choices and select all
    // steps of the new line, on the side of the arrow alone.
    cliquer("scroll_1vm_0");
    cliquer("scroll_1vm_3");
    cliquer("scroll_2vm_2");
    QCOMPARE(drapeauxCote(0), QStringLiteral("011011"));
    cliquer(SUIVANT[0]);
    QCOMPARE(colonnes(0, Veradis), QStringLiteral("cccccc"));
    QCOMPARE(drapeauxCote(0), QStringLiteral("111111"));
    // the other side keeps its choice
    QCOMPARE(colonnes(1, Talvik), QStringLiteral("--g---"));
    QCOMPARE(drapeauxCote(1), QStringLiteral("110111"));
}

void TestRecoProduit::validationPuisRetour()
{
    ouvrir();
    cliquer("scroll_1vm_1");
    cliquer(SUIVANT[1]); // right: TALVIK -> MIRELLE
    cliquer(SUIVANT[1]); // -> VERADIS
    // Clears step 5, the second supplement, which VERADIS has and the other lines do not, so the
    // restore is tested on the last column too.
    cliquer("scroll_2vm_4_2");
    cliquer("btn_produit");
    // The chosen lines are stored as plain indexes, 0 to 4, unlike the recommended ones: VERADIS
    // is 1 here and 2 in getGammeReco2().
    QCOMPARE(getGammeChoisie1(), int(Mirelle));
    QCOMPARE(getGammeChoisie2(), int(Veradis));
    QCOMPARE(getRecoProduitValide(), 1);
    QCOMPARE(m_racine->findChildren<RecoSoin *>().size(), 1);
    // The old screen goes away through the event loop. Waiting for the pointer to become null
    // ensures that the search below finds the new screen and not the one being closed.
    QTRY_VERIFY(m_ecran.isNull());

    // back from the care plan: the same lines and steps
    RecoSoin *soin = m_racine->findChild<RecoSoin *>();
    QTest::mouseClick(soin->findChild<QPushButton *>(QStringLiteral("btn_produit")), Qt::LeftButton);
    // From here trouver() and cliquer() have to work on the reopened screen, so the fixture's
    // pointer is set to it.
    m_ecran = m_racine->findChild<RecoProduit *>();
    QVERIFY(m_ecran);
    QCOMPARE(nomAffiche(0), QStringLiteral("MIRELLE"));
    QCOMPARE(nomAffiche(1), QStringLiteral("VERADIS"));
    QCOMPARE(colonnes(0, Mirelle), QStringLiteral("cgcc--"));
    QCOMPARE(colonnes(1, Veradis), QStringLiteral("cccccg"));
    // The validation is used up by the restore. The next time this screen opens, the rules decide
    // again unless the advisor has validated anew.
    QCOMPARE(getRecoProduitValide(), 0);
    QCOMPARE(getGammeReco1(), 1);
    QCOMPARE(getGammeReco2(), 2);

    // the first arrow press then selects the whole new line
    cliquer(SUIVANT[0]);
    QCOMPARE(colonnes(0, Veradis), QStringLiteral("cccccc"));

    // back to the analysis and on again: the rules apply afresh
    cliquer("btn_analyse");
    auto *analyse = m_racine->findChild<Analyse *>();
    QVERIFY(analyse);
    QTRY_VERIFY(m_ecran.isNull());
    // The analysis screen has a button of the same name, so it is searched under that screen
    // explicitly.
    QTest::mouseClick(analyse->findChild<QPushButton *>(QStringLiteral("btn_analyse")), Qt::LeftButton);
    m_ecran = m_racine->findChild<RecoProduit *>();
    QVERIFY(m_ecran);
    QCOMPARE(nomAffiche(0), QStringLiteral("MIRELLE"));
    // TALVIK instead of the validated VERADIS, and step 1 checked again on the left: the earlier
    // choice is gone and the rule's result is back.
    QCOMPARE(nomAffiche(1), QStringLiteral("TALVIK"));
    QCOMPARE(colonnes(0, Mirelle), QStringLiteral("cccc--"));
    QCOMPARE(getGammeReco2(), 5);
}

void TestRecoProduit::nomsNonTouchables()
{
    ouvrir();
    for (int cote = 0; cote < 2; ++cote) {
        auto *boite = trouver<QComboBox>(BOITES[cote]);
        const QPoint centre = boite->mapTo(m_ecran, boite->rect().center());
        // childAt() returns the topmost child at that point, the one a finger would reach. Finding
        // the mask there shows that it covers the name, so the list cannot be opened by touch.
        QCOMPARE(m_ecran->childAt(centre)->objectName(), QLatin1String(cote == 0 ? "mask" : "mask_2"));
    }
}

void TestRecoProduit::anglais()
{
    // English lasts as long as this object, and it is created before ouvrir() so that the screen
    // is built with the translated texts.
    Langue langue(true);
    ouvrir();
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(trouver<QLabel>("txt_clic1")->text(), QStringLiteral("CLICK TO DESELECT PRODUCT"));
    QCOMPARE(trouver<QLabel>("txt_clic1_2")->text(), QStringLiteral("CLICK TO DESELECT PRODUCT"));
    QCOMPARE(trouver<QLabel>("txt_ANALYSE")->text(), QStringLiteral("ANALYSIS"));
    QCOMPARE(trouver<QLabel>("txt_ANALYSE_2")->text(), QStringLiteral("CARE"));
    QCOMPARE(nomAffiche(0), QStringLiteral("MIRELLE"));
    QCOMPARE(nomAffiche(1), QStringLiteral("TALVIK"));

    // The screen is opened a second time, now without rules, to check that the error message is
    // translated as well.
    QVERIFY(QFile::remove(QStringLiteral("Algo/AlgoVelmora.html")));
    ouvrir();
    QTRY_COMPARE(messagePopUp(m_ecran),
                 QStringLiteral("No recommendation could be made: the rules file is missing or unreadable."));
}

void TestRecoProduit::menu()
{
    verifierMenu();
}

QTEST_MAIN(TestRecoProduit)
#include "tst_recoproduit.moc"
