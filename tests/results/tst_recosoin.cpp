// The care plan screen as the advisor meets it: the three rows of choices,
// the ENREG. button's states, the saved state restored from the session, the
// buttons whose features come later, and its ways back.

#include "aideresultats.h"

#include "results/ecranemail.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "results/plansoin.h"
#include "results/recoproduit.h"
#include "results/recosoin.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The order is fixed because coches() writes one character per name and the expected strings count
// on it: two axes, two durations, three packages. "x--x--x" therefore reads stimulant, long_2 and
// forfait_2.
const char *const RADIOS[] = { "stimulant", "apaisant", "court", "long_2", "forfait", "forfait_1", "forfait_2" };
// Read in this order by actions(), where "x" stands for an enabled button. "xxx" means a saved
// report can be viewed, printed and mailed, "---" that none of it is possible.
const char *const ACTIONS[] = { "voir", "imprimer", "email" };

} // namespace

// Tests of a restored plan fill the session through the free setters before ouvrir(), then compare
// the freshly opened screen. Setting a value after ouvrir() would not test the restoring.
class TestRecoSoin : public BancEcran<RecoSoin>
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void planEnregistre_data();
    void planEnregistre();
    void premiereOuverture();
    void choix_data();
    void choix();
    void etatEnregistre_data();
    void etatEnregistre();
    void choixApresEnregistrement();
    void email();
    void retour_data();
    void retour();
    void pageClientVideLePlan();
    void anglais();
    void menu();

private:
    // Looked up again at each call, so no pointer outlives the screen. premiereOuverture() checks
    // that the button is found before using it.
    myButton *enreg() { return seulBoutonTactile(m_ecran); }
    // One character per radio button, in RADIOS order: "x" checked.
    QString coches();
    QString actions();

};

void TestRecoSoin::init()
{
    preparerBanc();
    // The plan is held outside the screen, behind free functions, so a plan set by the previous
    // test or data row would still be there and check radio buttons in the next one.
    viderPlanSoin();
}

void TestRecoSoin::cleanup()
{
    libererBanc();
}

QString TestRecoSoin::coches()
{
    // Letters are added in RADIOS order, one per button, so one comparison covers the checked and
    // the unchecked buttons together, and a failure prints the whole state of the three rows.
    QString s;
    for (const char *nom : RADIOS)
        s += trouver<QRadioButton>(nom)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    return s;
}

QString TestRecoSoin::actions()
{
    QString s;
    for (const char *nom : ACTIONS)
        s += trouver<QPushButton>(nom)->isEnabled() ? QLatin1Char('x') : QLatin1Char('-');
    return s;
}

// A plan counts as saved when its three values are all present. The rows take away one value at a
// time, then all of them.
void TestRecoSoin::planEnregistre_data()
{
    QTest::addColumn<QString>("axe");
    QTest::addColumn<QString>("duree");
    QTest::addColumn<QString>("forfait");
    QTest::addColumn<bool>("enregistre");
    QTest::newRow("all three") << "Stimulant" << "Soin long" << "16" << true;
    // The values are not compared with the choices on the screen: any text that is not empty is
    // enough for the plan to count as saved.
    QTest::newRow("values of no button") << "x" << "y" << "7" << true;
    QTest::newRow("no package") << "Stimulant" << "Soin long" << "" << false;
    QTest::newRow("no axis") << "" << "Soin court" << "8" << false;
    // A null QString is not the same as an empty one in Qt, but both must count as a missing value
    // here.
    QTest::newRow("null duration") << "Apaisant" << QString() << "12" << false;
    QTest::newRow("nothing") << "" << "" << "" << false;
}

void TestRecoSoin::planEnregistre()
{
    QFETCH(QString, axe);
    QFETCH(QString, duree);
    QFETCH(QString, forfait);
    QTEST(planSoinEnregistre(axe, duree, forfait), "enregistre");
}

void TestRecoSoin::premiereOuverture()
{
    ouvrir();
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Client : Alice Martin"));
    QCOMPARE(coches(), QStringLiteral("-------"));
    QVERIFY(enreg());
    QCOMPARE(enreg()->text(), QStringLiteral("ENREG."));
    // The rectangle covers x from 950 to 1102 and y from 600 to 649, so the point (1000, 620)
    // looked up further down falls inside it. Moving the button means checking that point again.
    QCOMPARE(enreg()->geometry(), QRect(950, 600, 153, 50));
    QVERIFY(!enreg()->isEnabled());
    QCOMPARE(aspect(enreg()), QStringLiteral("gris"));
    // No plan was saved in this session, so there is no report for the three actions to work on.
    QCOMPARE(actions(), QStringLiteral("---"));
    // ENREG. lies over the form's own button
    QCOMPARE(m_ecran->childAt(1000, 620), enreg());
    QVERIFY(!trouver<QPushButton>("voir")->icon().isNull());
    QVERIFY(trouver<QRadioButton>("forfait")->styleSheet().contains(QLatin1String("btn_radiobutton_check.png")));
    QCOMPARE(trouver<QRadioButton>("forfait_2")->text(), QStringLiteral("X 16"));
}

// The names in "touches" are clicked from left to right, and both expected values describe the
// screen after the last click. ENREG. comes on once each of the three rows has a choice.
void TestRecoSoin::choix_data()
{
    QTest::addColumn<QStringList>("touches");
    QTest::addColumn<QString>("coches");
    QTest::addColumn<bool>("actif");

    QTest::newRow("axis and duration, no package") << QStringList { "stimulant", "court" } << "x-x----" << false;
    QTest::newRow("then X 12") << QStringList { "stimulant", "court", "forfait_1" } << "x-x--x-" << true;
    QTest::newRow("package alone") << QStringList { "forfait_2" } << "------x" << false;
    // Each row is exclusive: apaisant replaces stimulant, court replaces long_2 and forfait_2
    // replaces forfait. Positions 1, 2 and 6 stay checked, which gives "-xx---x".
    QTest::newRow("a row's other choice replaces the first")
        << QStringList { "stimulant", "apaisant", "long_2", "court", "forfait", "forfait_2" } << "-xx---x" << true;
    // A second click must not uncheck the axis. ENREG. stays off because the duration and the
    // package are still missing.
    QTest::newRow("a checked button stays checked") << QStringList { "apaisant", "apaisant" } << "-x-----" << false;
    QTest::newRow("a change after all three keeps ENREG. on")
        << QStringList { "apaisant", "long_2", "forfait", "stimulant" } << "x--xx--" << true;
}

void TestRecoSoin::choix()
{
    QFETCH(QStringList, touches);
    ouvrir();
    // The point is given because a QRadioButton reacts to clicks inside its own click area, and
    // the default target, the middle of the widget, may lie outside it when the button is wider
    // than its content.
    for (const QString &nom : touches)
        QTest::mouseClick(trouver<QRadioButton>(qPrintable(nom)), Qt::LeftButton, {}, QPoint(12, 25));
    QTEST(coches(), "coches");
    QTEST(enreg()->isEnabled(), "actif");
    QFETCH(bool, actif);
    QCOMPARE(aspect(enreg()), actif ? QStringLiteral("vert") : QStringLiteral("gris"));
    // Choosing is not saving: even with all three rows filled and ENREG. green, the actions stay
    // off.
    QCOMPARE(actions(), QStringLiteral("---"));
}

// The plan is stored as words, and a row is restored when its word matches a button in the current
// language. The actions depend on the saving and its report, not on whether a button could be
// checked.
void TestRecoSoin::etatEnregistre_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("plan"); // axis, duration, package
    QTest::addColumn<bool>("rapport");     // the saving wrote the report
    QTest::addColumn<QString>("coches");
    QTest::addColumn<QString>("actions");

    QTest::newRow("saved in French") << false << QStringList { "Stimulant", "Soin long", "16" } << true
                                     << "x--x--x" << "xxx";
    QTest::newRow("saved in French, other choices") << false << QStringList { "Apaisant", "Soin court", "8" }
                                                    << true << "-xx-x--" << "xxx";
    // The English words are the texts of the buttons in English, so all three rows are restored.
    QTest::newRow("saved in English") << true << QStringList { "Soothing", "Long care", "12" } << true
                                      << "-x-x-x-" << "xxx";
    // The French axis and duration match no English text, so those two rows stay empty. The number
    // 16 is the same in both languages and still checks "X 16".
    QTest::newRow("saved in French, shown in English") << true << QStringList { "Stimulant", "Soin long", "16" }
                                                       << true << "------x" << "xxx";
    // Nothing can be checked, but three values are present and the report was written, so the
    // actions are on.
    QTest::newRow("values of no button") << false << QStringList { "?", "?", "20" } << true << "-------"
                                         << "xxx";
    // the file in the analysis folder is not this saving's: it may be another client's
    QTest::newRow("saved, report not written") << false << QStringList { "Stimulant", "Soin long", "16" }
                                               << false << "x--x--x" << "---";
}

void TestRecoSoin::etatEnregistre()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, plan);
    QFETCH(bool, rapport);
    QFETCH(QString, coches);
    // Created before ouvrir() and kept to the end of the test, so the screen is built and checked
    // in the same language.
    Langue langue(anglais);
    setAxeSoin(plan[0]);
    setDureeSoin(plan[1]);
    setForfaitSoin(plan[2]);
    setRapportEcrit(rapport);
    ouvrir();
    // The local variable fetched above hides the method of the same name, hence this->.
    QCOMPARE(this->coches(), coches);
    // All three rows may be checked here and ENREG. is still grey, unlike in choix(): a restored
    // plan is already saved, and it takes a click to make it savable again.
    QVERIFY(!enreg()->isEnabled());
    QCOMPARE(aspect(enreg()), QStringLiteral("gris"));
    QTEST(actions(), "actions");
}

void TestRecoSoin::choixApresEnregistrement()
{
    setAxeSoin(QStringLiteral("Stimulant"));
    setDureeSoin(QStringLiteral("Soin long"));
    setForfaitSoin(QStringLiteral("16"));
    setRapportEcrit(true);
    ouvrir();
    // touching the checked axis again makes ENREG. green; the report stays reachable
    QTest::mouseClick(trouver<QRadioButton>("stimulant"), Qt::LeftButton, {}, QPoint(12, 25));
    QVERIFY(enreg()->isEnabled());
    QCOMPARE(aspect(enreg()), QStringLiteral("vert"));
    QCOMPARE(actions(), QStringLiteral("xxx"));
    QCOMPARE(coches(), QStringLiteral("x--x--x"));
}

void TestRecoSoin::email()
{
    setAxeSoin(QStringLiteral("Apaisant"));
    setDureeSoin(QStringLiteral("Soin court"));
    setForfaitSoin(QStringLiteral("8"));
    setRapportEcrit(true);
    // Any value other than 3 would do: it shows that the 3 read below was written by the click.
    setSourceEmail(1);
    ouvrir();
    QPushButton *email = trouver<QPushButton>("email");
    // A click on a disabled button does nothing, so this check separates a button left off from an
    // e-mail screen that failed to open.
    QVERIFY(email->isEnabled());
    QTest::mouseClick(email, Qt::LeftButton);
    // the e-mail screen opens over the care plan, for the report just saved
    auto *ecranEmail = m_ecran->findChild<EcranEmail *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(ecranEmail && ecranEmail->isVisible() && ecranEmail->isModal());
    QCOMPARE(getSourceEmail(), 3);
    QVERIFY(attendreOkToclose(ecranEmail));
    // Closing the e-mail screen must bring the advisor back to the same care plan, with the
    // session's plan intact.
    QVERIFY(m_ecran->isVisible());
    QCOMPARE(getForfaitSoin(), QStringLiteral("8"));
}

void TestRecoSoin::retour_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::newRow("PRODUITS") << "btn_produit";
    QTest::newRow("back arrow") << "retour";
}

void TestRecoSoin::retour()
{
    QFETCH(QString, bouton);
    // Starts at 1 so that the 0 expected at the end proves that leaving the screen resets it.
    setRecoProduitValide(1);
    setGammeChoisie1(1);
    setGammeChoisie2(3);
    ouvrir();
    QTest::mouseClick(trouver<QPushButton>(qPrintable(bouton)), Qt::LeftButton);
    // Checked right after the click, before the event loop runs again: the product screen is
    // already there, once, while the care plan may still be waiting for its deletion.
    QCOMPARE(m_racine->findChildren<RecoProduit *>().size(), 1);
    // The deletion may be deferred, so the macro keeps processing events until the guarded pointer
    // turns null.
    QTRY_VERIFY(m_ecran.isNull());
    QCOMPARE(getRecoProduitValide(), 0);
}

void TestRecoSoin::pageClientVideLePlan()
{
    // the previous client's plan, saved
    setAxeSoin(QStringLiteral("Stimulant"));
    setDureeSoin(QStringLiteral("Soin long"));
    setForfaitSoin(QStringLiteral("16"));
    QVERIFY(EnvironnementTest::ouvrirBase());
    // The three values are read straight after this line, so it is the constructor that must empty
    // the plan, not a later event or the closing of the page.
    QPointer<HomePage> page = new HomePage(m_racine.get());
    QVERIFY(getAxeSoin().isEmpty());
    QVERIFY(getDureeSoin().isEmpty());
    QVERIFY(getForfaitSoin().isEmpty());
    page->close();

    // The session getters were checked above; this opening checks that the advisor sees no trace
    // of the previous plan either.
    ouvrir();
    QCOMPARE(coches(), QStringLiteral("-------"));
    QCOMPARE(actions(), QStringLiteral("---"));
}

void TestRecoSoin::anglais()
{
    Langue langue(true);
    ouvrir();
    QCOMPARE(trouver<QLabel>("nom_client")->text(), QStringLiteral("Guest : Alice Martin"));
    QCOMPARE(enreg()->text(), QStringLiteral("CHECK-IN"));
    const struct
    {
        const char *nom;
        const char *texte;
    } textes[] = {
        { "txt_axe", "HAIR CARE TREATMENT PROGRAMS" }, { "txt_axe_2", "DURATION" }, { "txt_axe_3", "PACKAGE" },
        { "txt_ANALYSE", "PRODUCTS" },
    };
    for (const auto &t : textes)
        QCOMPARE(trouver<QLabel>(t.nom)->text(), QLatin1String(t.texte));
    QCOMPARE(trouver<QRadioButton>("stimulant")->text(), QStringLiteral("Stimulating"));
    QCOMPARE(trouver<QRadioButton>("apaisant")->text(), QStringLiteral("Soothing"));
    QCOMPARE(trouver<QRadioButton>("court")->text(), QStringLiteral("Short care"));
    QCOMPARE(trouver<QRadioButton>("long_2")->text(), QStringLiteral("Long care"));
    // Nothing has been chosen, so the button is disabled and the click must bring up no message.
    QTest::mouseClick(enreg(), Qt::LeftButton);
    QCOMPARE(messagePopUp(m_ecran), QString());
}

void TestRecoSoin::menu()
{
    verifierMenu();
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRecoSoin)
#include "tst_recosoin.moc"
