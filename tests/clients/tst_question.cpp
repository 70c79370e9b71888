// The questionnaire as the advisor meets it: the real screen over a root
// standing for the splash, answers tapped with the mouse, COMMENCER pressed,
// and the rows read back from the real database file.

#include "tests/common/environnementtest.h"
#include "tests/common/basedonneestest.h"
#include "tests/common/fenetrestest.h"
#include "tests/common/reponsestest.h"

#include "app/basededonnees.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "ui/mybutton.h"
#include "clients/question.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The index found here also serves as a position in reponsesSession() and ligneQuestion(), so the
// three must keep the same order. An unknown name aborts the whole run through qFatal(), and the
// return after it only satisfies the compiler.
int indexReponse(const QString &nom)
{
    const QVector<AccesReponse> &reponses = accesReponses();
    for (int i = 0; i < reponses.size(); ++i) {
        if (reponses[i].nom == nom)
            return i;
    }
    qFatal("unknown answer");
    return -1;
}

// Reads the session directly, without going through the page, so a test can check what a tap has
// really stored.
QString reponse(const QString &nom)
{
    return accesReponses()[indexReponse(nom)].lire();
}

// Writes the session behind the page's back. The tests call it before ouvrir(), so that the page
// is built from the value.
void fixer(const QString &nom, const QString &valeur)
{
    accesReponses()[indexReponse(nom)].ecrire(valeur);
}

// A table name cannot be a bound parameter, so it is spliced into the text while the id is bound.
// A failed query gives -1, which no expected count equals, so it cannot pass for an empty table.
int compterLignes(const QString &table, int id)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE idClient = ?").arg(table));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toInt();
}

int compterTout(const QString &table)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// The 33 stored answers of the client's row, NULL shown as "<null>".
QStringList ligneQuestion(int id)
{
    // Column 0 is skipped, so position 0 of the list is the first answer, pb_1. An absent row or a
    // failed query gives an empty list, which cannot equal 33 expected values. Only the first row
    // found is read; compterLignes() is what detects a duplicate.
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT * FROM Question WHERE idClient = ?"));
    q.addBindValue(id);
    QStringList valeurs;
    if (!q.exec() || !q.next())
        return valeurs;
    for (int c = 1; c <= 33; ++c)
        valeurs << (q.value(c).isNull() ? QStringLiteral("<null>") : q.value(c).toString());
    return valeurs;
}

// Searches the whole tree below the window, not just its direct children, and returns null when
// the name or the type does not match. The default type suits tests that only need geometry.
template <class T = QWidget>
T *enfant(QWidget *fenetre, const QString &nom)
{
    return fenetre->findChild<T *>(nom);
}

QAbstractButton *bouton(QWidget *fenetre, const QString &nom)
{
    return enfant<QAbstractButton>(fenetre, nom);
}

// A tap near the left end of the button, on its indicator or its text.
void taper(QAbstractButton *b)
{
    // A radio button or check box reacts only on its indicator and text, and a layout may stretch
    // it far beyond them, so a click in the middle could miss. A button 300 wide is hit at x = 12,
    // one 20 wide at x = 10.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(12, b->width() / 2), b->height() / 2));
}

// Fields are split on '|' by conteneurs(), which reads them by position. The size is not listed
// because all these containers share 631 x 51. The numbers in the names do not follow the y order
// towards the end, so keep each name with its own row.
const QStringList OUI_NON_CONTENEURS {
    // container, layout, x, y, first (oui), second (non)
    "horizontalLayoutWidget|horizontalLayout_2|110|110|res_pb_1|res_pb_2",
    "horizontalLayoutWidget_2|horizontalLayout_3|110|220|res_pb_3|res_pb_4",
    "horizontalLayoutWidget_3|horizontalLayout_4|110|330|res_pb_5|res_pb_6",
    "horizontalLayoutWidget_4|horizontalLayout_5|110|670|res_pb_12|res_pb_13",
    "horizontalLayoutWidget_5|horizontalLayout_6|110|780|res_pb_14|res_pb_15",
    "horizontalLayoutWidget_6|horizontalLayout_7|110|990|res_mode_1|res_mode_2",
    "horizontalLayoutWidget_7|horizontalLayout_8|110|1100|res_mode_3|res_mode_4",
    "horizontalLayoutWidget_8|horizontalLayout_9|110|1210|res_mode_5|res_mode_6",
    "horizontalLayoutWidget_9|horizontalLayout_10|110|1320|res_mode_7|res_mode_8",
    "horizontalLayoutWidget_10|horizontalLayout_11|110|1430|res_mode_9|res_mode_10",
    "horizontalLayoutWidget_11|horizontalLayout_12|110|1540|res_mode_11|res_mode_12",
    "horizontalLayoutWidget_12|horizontalLayout_13|110|2190|res_soin_13|res_soin_14",
    "horizontalLayoutWidget_13|horizontalLayout_14|110|2290|res_soin_15|res_soin_16",
    "horizontalLayoutWidget_14|horizontalLayout_15|110|2610|res_etat_5|res_etat_6",
    "horizontalLayoutWidget_15|horizontalLayout_16|110|2720|res_etat_7|res_etat_8",
    "horizontalLayoutWidget_21|horizontalLayout_22|110|2940|res_divers_1|res_divers_2",
    "horizontalLayoutWidget_20|horizontalLayout_21|110|3050|res_divers_3|res_divers_4",
    "horizontalLayoutWidget_18|horizontalLayout_19|110|3160|res_divers_5|res_divers_6",
    "horizontalLayoutWidget_17|horizontalLayout_18|110|3270|res_divers_7|res_divers_8",
    "horizontalLayoutWidget_19|horizontalLayout_20|110|3380|res_divers_9|res_divers_10",
    "horizontalLayoutWidget_16|horizontalLayout_17|110|3490|res_divers_11|res_divers_12",
};

// modes() compares this with the button's style sheet as plain text, so even a changed space makes
// the comparison fail. The zero-sized indicator leaves just the text of the answer in view mode.
const QString STYLE_VUE_RADIO = QStringLiteral(
    "QRadioButton { color : #515356; font: 14pt Helvetica Neue;}QRadioButton::indicator{ height:0px; width:0px;}");
const QString STYLE_EDITION_CASE = QStringLiteral(
    "QCheckBox { color : #515356; font: 14pt Helvetica Neue;}"
    "QCheckBox::indicator::unchecked{ image: url(:/images/btn_radiobutton_uncheck.png);}"
    "QCheckBox::indicator::checked{ image: url(:/images/btn_radiobutton_check.png);}");

} // namespace

// QtTest calls init() and cleanup() around every test function and every data row, so a row starts
// with one new client, no saved questionnaire and blank answers. A slot ending in _data supplies
// the rows of the function whose name it extends.
class TestQuestion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textes_data();
    void textes();
    void conteneurs();
    void page();

    void nouveauClient();
    void codes_data();
    void codes();
    void reouverture_data();
    void reouverture();
    void casesDependantes();
    void demangeaisons();
    void activationInitiale_data();
    void activationInitiale();

    void modes_data();
    void modes();
    void vue_data();
    void vue();
    void vueTapeChangeLaReponse();
    void civilite_data();
    void civilite();

    void enregistrerDeuxFois();
    void echecEnregistrement_data();
    void echecEnregistrement();
    void rechercheEchouee();
    void clientInconnu_data();
    void clientInconnu();
    void homonymes_data();
    void homonymes();
    void anglais();

private:
    Question *ouvrir(const QString &parcours = QString(""));
    void installerAnglais();

    std::unique_ptr<EnvironnementTest> m_env;
    // Parent of the screens under test; deleting it in cleanup() removes those that are still
    // open.
    QWidget *m_racine = nullptr;
    // Null while the test runs in French. cleanup() relies on this to know whether a language has
    // to be undone.
    std::unique_ptr<QTranslator> m_anglais;
    // Id of the client added by init(), which is also the session's client unless a test changes
    // it.
    int m_client = 0;
};

void TestQuestion::initTestCase()
{
    preparerProcessusTest();
}

void TestQuestion::init()
{
    // The environment comes before the database, and the database before the client whose id the
    // session needs. The root window is shown last, when the session is complete.
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_client = ajouterClient(QStringLiteral("Martin"), QStringLiteral("Alice"));
    QVERIFY(m_client > 0);
    setIdClient(QString::number(m_client));
    setNom(QStringLiteral("Martin"));
    setPrenom(QStringLiteral("Alice"));
    setCivilite(QStringLiteral("Mme"));
    setParcours(QString(""));
    // Blank answers are empty strings, not null ones. nouveauClient() expects them to be saved as
    // such, and ligneQuestion() would show a NULL column as "<null>".
    ecrireToutesLesReponses(QString(""));

    m_racine = nouvelleRacine();
    QVERIFY(QTest::qWaitForWindowExposed(m_racine));
}

void TestQuestion::cleanup()
{
    // The windows go first, so no page is left to react when the translator is removed, and the
    // environment goes last. The language number is reset together with the translator, since
    // installerAnglais() sets both.
    delete m_racine;
    m_racine = nullptr;
    supprimerFenetresRestantes();
    if (m_anglais) {
        QCoreApplication::removeTranslator(m_anglais.get());
        m_anglais.reset();
        setLangue(0);
    }
    m_env.reset();
}

// Sets the route before building the page, because modes() expects it to decide between editing
// and viewing. The default is the empty route, which opens an editable page. m_racine owns the
// page, and a test may delete it sooner.
Question *TestQuestion::ouvrir(const QString &parcours)
{
    setParcours(parcours);
    auto *q = new Question(m_racine);
    afficherEcran(q);
    return q;
}

// Call it before ouvrir(), so that the page is built with the translated texts. A failed QVERIFY
// here leaves only this helper, not the calling test, but m_anglais is already set by then, so
// cleanup() still undoes the language.
void TestQuestion::installerAnglais()
{
    m_anglais = std::make_unique<QTranslator>();
    QVERIFY(m_anglais->load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(m_anglais.get()));
    setLangue(1);
}

void TestQuestion::textes_data()
{
    QTest::addColumn<QString>("objet");
    QTest::addColumn<QRect>("geometrie"); // null when placed by a layout
    QTest::addColumn<QString>("francais");
    QTest::addColumn<QString>("anglais");

    // Labels placed by hand share x = 40 and height 31, so a row gives only y and width: soin_1
    // becomes QRect(40, 1700, 1033, 31). Spaces at the end of some French texts belong to the
    // expected value and must not be trimmed.
    struct L { const char *objet; int y; int largeur; const char *fr; const char *en; };
    const L libelles[] = {
        { "titre_problematique", 15, 1071, "PROBLÉMATIQUE", "SURVEY" },
        { "titre_mode", 885, 1071, "MODE DE VIE", "LIFESTYLE" },
        { "titre_soin", 1645, 1071, "SOIN DU CUIR CHEVELU ET DES CHEVEUX", "SCALP AND HAIR CARE" },
        { "titre_etat", 2375, 1071, "ÉTAT PSYCHOLOGIQUE", "PSYCHOLOGICAL STATE" },
        { "titre_divers", 2835, 1071, "DIVERS", "VARIOUS" },
        { "problematique_1", 70, 1071, "Votre problème de cuir chevelu/de chute de cheveux est-il récent (inférieur à 1 an) ?", "Does your scalp problem / hair loss last for less than one year?" },
        { "problematique_2", 180, 1071, "Avez-vous des antécédents familiaux ? ", "Is anyone else in your family having these problems ?" },
        { "problematique_3", 290, 1071, "Avez-vous déjà effectué des traitements/protocoles de soins ? ", "Have you undergone treatments in the past ?" },
        { "problematique_5", 630, 1071, "Avez-vous été suivie par un spécialiste ? ", "Have you consulted a specialist ?" },
        { "problematique_6", 740, 1071, "Avez-vous obtenu des résultats ?", "Did you notice any results?" },
        { "mode_1", 950, 1071, "Avez-vous fait un régime alimentaire dans les 6 derniers mois ?", "Have you gone on a diet during the last 6 months ?" },
        { "mode_2", 1060, 1071, "Pouvez-vous qualifier votre alimentation de saine et variée ?", "Is your normal diet healthy and varied?" },
        { "mode_3", 1170, 1071, "Êtes-vous sous traitement médical ?", "Are you taking any medications ?" },
        { "mode_4", 1280, 1071, "Avez-vous subi une anesthésie générale dans les 6 derniers mois ?", "Have you been under anesthesia during the last 6 months ?" },
        { "mode_5", 1390, 1071, "Avez-vous des problèmes de circulation sanguine ?", "Do you have blood circulation problems ?" },
        { "mode_6", 1500, 1071, "Fumez-vous ?", "Do you smoke ?" },
        { "soin_1", 1700, 1033, "Quel type de shampooing utilisez-vous ?", "What type of hair care products do you use ?" },
        { "soin_2", 1850, 1033, "À quelle fréquence ?", "How often ?" },
        { "soin_3", 2000, 1033, "Comment pouvez-vous qualifier votre cuir chevelu ?", "How would you describe your scalp ?" },
        { "soin_4", 2150, 1071, "Avez-vous souvent des démangeaisons au cuir chevelu ?", "Do you often have an itchy scalp ?" },
        { "soin_5", 2250, 1071, "Si oui, cela coïncide-t-il avec des périodes de stress ?", "If yes, does this co-incide with periods of increased stress ?" },
        { "etat_1", 2430, 1033, "A quel niveau évaluez-vous votre stress ?", "How would you rate your stress level ?" },
        { "etat_2", 2570, 1071, "Êtes-vous souvent fatiguée ?", "Are you often tired ?" },
        { "etat_3", 2680, 1071, "Avez-vous subi un choc « psycho-affectif » dans les 6 derniers mois ?", "Have you had a traumatic experience during the last six months ?" },
        { "divers_1", 2900, 1071, "Êtes-vous (toujours) réglée ?", "Do you still have your period ?" },
        { "divers_2", 3010, 1071, "Sous traitement hormonal ?", "Are you taking hormone treatments ?" },
        { "divers_3", 3120, 1071, "Sous pilule contraceptive ?", "Are you taking oral contraceptives ?" },
        { "divers_4", 3230, 1071, "Enceinte ?", "Are you pregnant ?" },
        { "divers_5", 3340, 1071, "Allaitante ?", "Are you breastfeeding ?" },
        { "divers_6", 3450, 1071, "Avez-vous déjà effectué un dosage hormonal ?", "Have you ever done a hormonal dosage ?" },
    };
    for (const L &l : libelles)
        QTest::newRow(l.objet) << l.objet << QRect(40, l.y, l.largeur, 31)
                               << QString::fromUtf8(l.fr) << QString::fromUtf8(l.en);

    // These objects are placed by a layout. Their rows carry a null QRect, which makes textes()
    // skip the geometry check.
    struct R { const char *objet; const char *fr; const char *en; };
    const R reponses[] = {
        { "titre_questionnaire", "QUESTIONNAIRE", "SURVEY" },
        { "problematique_4", "Si Oui (Plusieurs choix possible)", "If Yes (Several choices possible)" },
        { "res_pb_1", "oui", "yes" },
        { "res_divers_12", "non", "no" },
        { "res_pb_7", "Médecin / Spécialiste", "Specialist" },
        { "res_pb_8", "Pharmacie / Parapharmacie", "Pharmacy" },
        { "res_pb_9", "Grande surface", "Drugstore" },
        { "res_pb_10", "Salon de coiffure", "Hair salon" },
        { "res_pb_11", "Institut capillaire", "Hair institute" },
        { "res_soin_1", "Shampoing de grande surface", "Drugstore brands" },
        { "res_soin_2", "Shampoing de salon de coiffure", "Hair Salon brands" },
        { "res_soin_3", "Shampoing de pharmacie/parapharmacie", "Medical grade brands" },
        { "res_soin_4", "Shampoing d\u2019institut capillaire", "Hair care institute brands" },
        { "res_soin_5", "Tous les jours", "Every day" },
        { "res_soin_6", "2 à 3 fois par semaine", "2 to 3 times per week" },
        { "res_soin_7", "1 fois par semaine", "1 time per week" },
        { "res_soin_8", "Moins d\u2019une fois par semaine", "less than 1 time per week" },
        { "res_soin_9", "Plutôt sec", "Rather dry" },
        { "res_soin_10", "Normal", "Normal" },
        { "res_soin_11", " Plutôt gras", "Rather oily" },
        { "res_soin_12", "Très gras", "Very oily" },
        { "res_etat_1", "Pas de stress", "No stress" },
        { "res_etat_2", "Peu de stress", "Little stress" },
        { "res_etat_3", "Stress présent", "Stress" },
        { "res_etat_4", "Stress omniprésent", "Permanent stress" },
    };
    for (const R &r : reponses)
        QTest::newRow(r.objet) << r.objet << QRect() << QString::fromUtf8(r.fr) << QString::fromUtf8(r.en);
}

void TestQuestion::textes()
{
    QFETCH(QString, objet);
    QFETCH(QRect, geometrie);
    QFETCH(QString, francais);
    QFETCH(QString, anglais);

    // Tries a label first, then a button. A missing object yields a readable "<no ...>" text, so
    // the comparison fails with the object's name instead of the test crashing on a null pointer.
    auto texte = [&objet](QWidget *w) {
        if (auto *l = enfant<QLabel>(w, objet))
            return l->text();
        if (auto *b = bouton(w, objet))
            return b->text();
        return QStringLiteral("<no %1>").arg(objet);
    };
    Question *fr = ouvrir();
    QCOMPARE(texte(fr), francais);
    // Geometry is checked on the French page alone; the English page is opened just for its text.
    if (!geometrie.isNull())
        QCOMPARE(enfant(fr, objet)->geometry(), geometrie);
    // Removed before the translator is installed, so the English text is read from a page built in
    // English and not from one that was already open.
    delete fr;

    installerAnglais();
    Question *en = ouvrir();
    QCOMPARE(texte(en), anglais);
}

void TestQuestion::conteneurs()
{
    Question *q = ouvrir();
    QWidget *panneau = enfant(q, "widget");
    for (const QString &ligne : OUI_NON_CONTENEURS) {
        const QStringList c = ligne.split('|');
        QWidget *conteneur = enfant(panneau, c[0]);
        QVERIFY2(conteneur, qPrintable(c[0]));
        // enfant() also finds deeper descendants, so this proves that the container sits directly
        // in the panel. The geometry checked next is relative to that panel.
        QCOMPARE(conteneur->parentWidget(), panneau);
        // The first entry gives QRect(110, 110, 631, 51).
        QCOMPARE(conteneur->geometry(), QRect(c[2].toInt(), c[3].toInt(), 631, 51));
        auto *disposition = qobject_cast<QHBoxLayout *>(conteneur->layout());
        QVERIFY2(disposition, qPrintable(c[0]));
        QCOMPARE(disposition->objectName(), c[1]);
        QCOMPARE(disposition->contentsMargins(), QMargins());
        // The order in the layout matters because it puts "oui" on the left, and codes() expects
        // the first button of a pair to store 1 and the second 2.
        QCOMPARE(disposition->itemAt(0)->widget()->objectName(), c[4]);
        QCOMPARE(disposition->itemAt(1)->widget()->objectName(), c[5]);
        QVERIFY(qobject_cast<QRadioButton *>(disposition->itemAt(0)->widget()));
    }
    // Container, its grid, the button in the first cell, and the height as text. The positions
    // array below is matched by index, so the first container is expected at (82, 1740) with size
    // 981 x 89.
    const char *grilles[][4] = { { "gridLayoutWidget_2", "gridLayout_3", "res_soin_1", "89" },
                                 { "gridLayoutWidget_3", "gridLayout_4", "res_soin_5", "88" },
                                 { "gridLayoutWidget_4", "gridLayout_5", "res_soin_9", "88" },
                                 { "gridLayoutWidget_5", "gridLayout_6", "res_etat_1", "88" } };
    const QPoint positions[] = { { 82, 1740 }, { 82, 1890 }, { 82, 2040 }, { 80, 2470 } };
    for (int i = 0; i < 4; ++i) {
        QWidget *conteneur = enfant(panneau, grilles[i][0]);
        QCOMPARE(conteneur->geometry(), QRect(positions[i], QSize(981, QByteArray(grilles[i][3]).toInt())));
        auto *grille = qobject_cast<QGridLayout *>(conteneur->layout());
        QVERIFY(grille);
        QCOMPARE(grille->objectName(), QString::fromLatin1(grilles[i][1]));
        QCOMPARE(grille->itemAtPosition(0, 0)->widget()->objectName(), QString::fromLatin1(grilles[i][2]));
    }
    // the multiple choice of the first section
    QWidget *sousPanneau = enfant(panneau, "widget_2");
    QCOMPARE(sousPanneau->geometry(), QRect(40, 400, 1051, 201));
    auto *grille = qobject_cast<QGridLayout *>(sousPanneau->layout());
    QCOMPARE(grille->objectName(), QStringLiteral("gridLayout_2"));
    QCOMPARE(grille->itemAtPosition(0, 0)->widget()->objectName(), QStringLiteral("problematique_4"));
    // The five boxes sit in a grid nested inside the outer one. layout() is null if the cell holds
    // a widget, so the QVERIFY catches that case. With res_pb_9 at (0, 2) and res_pb_11 at (1, 1),
    // the boxes read as a row of three followed by a row of two.
    auto *cases = qobject_cast<QGridLayout *>(grille->itemAtPosition(1, 0)->layout());
    QVERIFY(cases);
    QCOMPARE(cases->itemAtPosition(0, 2)->widget()->objectName(), QStringLiteral("res_pb_9"));
    QCOMPARE(cases->itemAtPosition(1, 1)->widget()->objectName(), QStringLiteral("res_pb_11"));
}

void TestQuestion::page()
{
    Question *q = ouvrir();
    QVERIFY(QTest::qWaitForWindowExposed(q));
    auto *defilement = enfant<QScrollArea>(q, "scrollArea");
    QCOMPARE(defilement->geometry(), QRect(90, 20, 1171, 621));
    QCOMPARE(defilement->widget()->objectName(), QStringLiteral("scrollAreaWidgetContents"));
    // The panel starts at y = 40 and is 3561 high, so it ends at 3601, inside the 3610 of the
    // contents. The visible height is 621 at most, which is why the vertical bar must show.
    QCOMPARE(defilement->widget()->size(), QSize(1150, 3610));
    QCOMPARE(enfant(q, "widget")->geometry(), QRect(20, 40, 1121, 3561));
    QVERIFY(defilement->verticalScrollBar()->isVisible());
    QCOMPARE(defilement->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // a slanted drag scrolls the page down, never sideways
    QWidget *vue = defilement->viewport();
    // Moves with the left button held are sent straight to the viewport, with no press before
    // them. The first point only sets the start: from y = 500 to y = 100 the page must scroll by
    // 400, while the 100 pixels of sideways drift must have no effect.
    for (const QPoint p : { QPoint(600, 500), QPoint(560, 300), QPoint(500, 100) }) {
        QMouseEvent deplacement(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vue, &deplacement);
    }
    QCOMPARE(defilement->verticalScrollBar()->value(), 400);
    QCOMPARE(defilement->horizontalScrollBar()->value(), 0);
    // stacking, lowest first
    const QObjectList ordre = q->children();
    int precedent = -1;
    for (const char *nom : { "fond_ecran", "retour", "deplier", "scrollArea" }) {
        const int i = ordre.indexOf(enfant(q, nom));
        QVERIFY2(i > precedent, nom);
        precedent = i;
    }
    QVERIFY(!enfant<QLabel>(q, "fond_ecran")->pixmap()->isNull());
    QVERIFY(!enfant<QLabel>(q, "trait_5")->pixmap()->isNull());
    QCOMPARE(enfant(q, "trait_3")->geometry(), QRect(40, 1680, 1041, 2));
    myButton *b = seulBoutonTactile(q);
    QVERIFY(b);
    // At y = 680 the button lies below the scroll area, which ends at 20 + 621 = 641, so scrolling
    // never hides it.
    QCOMPARE(b->geometry(), QRect(1030, 680, 210, 50));
    QCOMPARE(b->text(), QStringLiteral("COMMENCER"));
}

void TestQuestion::nouveauClient()
{
    QPointer<Question> q = ouvrir();
    const auto boutons = q->findChildren<QAbstractButton *>(QRegularExpression("^res_"));
    // 15 buttons named res_pb, 12 res_mode, 16 res_soin, 8 res_etat and 12 res_divers make 63.
    QCOMPARE(boutons.size(), 63);
    for (QAbstractButton *b : boutons) {
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        // Five boxes depend on pb_3 and one pair depends on soin_7. With both questions unanswered
        // these seven start disabled, and the other buttons start enabled.
        const bool dependant = QRegularExpression("^res_pb_(7|8|9|10|11)$|^res_soin_1[56]$")
                                   .match(b->objectName()).hasMatch();
        QCOMPARE(b->isEnabled(), !dependant);
    }
    myButton *b = seulBoutonTactile(q);
    QVERIFY(b->isVisible() && b->isEnabled());

    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(compterLignes("Question", m_client), 1);
    // Saving needs no answer at all: an untouched page still writes its row, with 33 empty strings
    // and no NULL.
    QCOMPARE(ligneQuestion(m_client), QVector<QString>(33, QString("")).toList());
    QCOMPARE(getParcours(), QStringLiteral("questionRempli"));
    // The click is handled synchronously, so the next screen is already open while the old page
    // still exists. The old page goes once the event loop runs, which QTRY_VERIFY allows.
    QCOMPARE(fenetresOuvertes(m_racine), (QStringList { "Question", "Consultation" }));
    QTRY_VERIFY(q.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Consultation" });
}

// One row per stored answer, 33 in all: its name, the buttons that set it in code order, and
// whether it is a check box. reouverture() uses the same rows, so a change here affects both
// tests.
void TestQuestion::codes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<bool>("caseACocher");

    // The two buttons of a yes/no question have consecutive numbers: question 2 of "mode" starts
    // at 2 * 2 - 1 = 3, giving res_mode_3 and res_mode_4.
    auto paire = [](const QString &groupe, int premier) {
        return QStringList { QStringLiteral("res_%1_%2").arg(groupe).arg(premier),
                             QStringLiteral("res_%1_%2").arg(groupe).arg(premier + 1) };
    };
    // Four consecutive buttons for one question: quatre("soin", 9) gives res_soin_9 to
    // res_soin_12, which store codes 1 to 4.
    auto quatre = [](const QString &groupe, int premier) {
        QStringList l;
        for (int i = premier; i < premier + 4; ++i)
            l << QStringLiteral("res_%1_%2").arg(groupe).arg(i);
        return l;
    };
    QTest::newRow("pb_1") << "pb_1" << paire("pb", 1) << false;
    QTest::newRow("pb_2") << "pb_2" << paire("pb", 3) << false;
    QTest::newRow("pb_3") << "pb_3" << paire("pb", 5) << false;
    // Answers pb_4 to pb_8 belong to the boxes res_pb_7 to res_pb_11, hence the offset of 3.
    for (int i = 4; i <= 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("pb_%1").arg(i)))
            << QStringLiteral("pb_%1").arg(i) << QStringList { QStringLiteral("res_pb_%1").arg(i + 3) } << true;
    QTest::newRow("pb_9") << "pb_9" << paire("pb", 12) << false;
    QTest::newRow("pb_10") << "pb_10" << paire("pb", 14) << false;
    for (int i = 1; i <= 6; ++i)
        QTest::newRow(qPrintable(QStringLiteral("mode_%1").arg(i)))
            << QStringLiteral("mode_%1").arg(i) << paire("mode", 2 * i - 1) << false;
    for (int i = 1; i <= 4; ++i)
        QTest::newRow(qPrintable(QStringLiteral("soin_%1").arg(i)))
            << QStringLiteral("soin_%1").arg(i) << QStringList { QStringLiteral("res_soin_%1").arg(i) } << true;
    QTest::newRow("soin_5") << "soin_5" << quatre("soin", 5) << false;
    QTest::newRow("soin_6") << "soin_6" << quatre("soin", 9) << false;
    QTest::newRow("soin_7") << "soin_7" << paire("soin", 13) << false;
    QTest::newRow("soin_8") << "soin_8" << paire("soin", 15) << false;
    QTest::newRow("etat_1") << "etat_1" << quatre("etat", 1) << false;
    QTest::newRow("etat_2") << "etat_2" << paire("etat", 5) << false;
    QTest::newRow("etat_3") << "etat_3" << paire("etat", 7) << false;
    for (int i = 1; i <= 6; ++i)
        QTest::newRow(qPrintable(QStringLiteral("divers_%1").arg(i)))
            << QStringLiteral("divers_%1").arg(i) << paire("divers", 2 * i - 1) << false;
}

void TestQuestion::codes()
{
    QFETCH(QString, nom);
    QFETCH(QStringList, boutons);
    QFETCH(bool, caseACocher);

    // the dependent answers can be given
    fixer("pb_3", "1");
    fixer("soin_7", "1");
    Question *q = ouvrir();
    // The whole set of answers is kept and compared after each tap, so a button that also changes
    // some other answer makes the test fail.
    const QStringList avant = reponsesSession();
    int index = indexReponse(nom);

    QStringList attendu = avant;
    if (caseACocher) {
        // A box that is ticked and then unticked holds "0", which differs from the "" of a box
        // that was never touched.
        taper(bouton(q, boutons[0]));
        attendu[index] = "1";
        QCOMPARE(reponsesSession(), attendu);
        taper(bouton(q, boutons[0]));
        attendu[index] = "0";
        QCOMPARE(reponsesSession(), attendu);
    } else {
        // from the last option to the first, each tap replaces the code
        for (int p = boutons.size() - 1; p >= 0; --p) {
            // Going backwards means that the first tap really changes something for pb_3 and
            // soin_7, which were preset to 1: their second button is tapped first and must store
            // 2, then the first one stores 1 again.
            QAbstractButton *b = bouton(q, boutons[p]);
            taper(b);
            QVERIFY2(b->isChecked(), qPrintable(boutons[p]));
            attendu[index] = QString::number(p + 1);
            QCOMPARE(reponsesSession(), attendu);
        }
    }

    // stored unchanged, in its column
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    // A radio group ends on code 1 and a check box on 0. The rest of the row must equal the
    // session as it was before the taps, including the two preset answers.
    QCOMPARE(ligneQuestion(m_client), attendu);
}

void TestQuestion::reouverture_data()
{
    codes_data();
}

void TestQuestion::reouverture()
{
    QFETCH(QString, nom);
    QFETCH(QStringList, boutons);
    QFETCH(bool, caseACocher);

    // Values that select nothing, whatever the question: " 1" and "01" show that codes are
    // compared as text and not as numbers, and 5 is beyond the largest group, which has four
    // choices. The valid codes of the question are added after them.
    QStringList valeurs { "", "0", "x", "5", " 1", "01" };
    for (int p = 0; p < boutons.size(); ++p)
        valeurs << QString::number(p + 1);
    for (const QString &valeur : valeurs) {
        fixer(nom, valeur);
        Question *q = ouvrir();
        for (int p = 0; p < boutons.size(); ++p) {
            // A box is ticked by "1" alone. In a group, the button at position p is checked by
            // code p + 1, so "3" checks only the third one.
            const bool coche = caseACocher ? valeur == "1" : valeur == QString::number(p + 1);
            QVERIFY2(bouton(q, boutons[p])->isChecked() == coche,
                     qPrintable(QStringLiteral("%1 = '%2', %3").arg(nom, valeur, boutons[p])));
        }
        // Each value needs a page built after the session was changed, so the previous page is
        // removed before the next round.
        delete q;
    }
}

void TestQuestion::casesDependantes()
{
    Question *q = ouvrir();
    const QStringList cases { "res_pb_7", "res_pb_8", "res_pb_9", "res_pb_10", "res_pb_11" };
    // The two lambdas read the page each time they are called, so the same list can be checked
    // again after every tap.
    auto activees = [&] {
        QList<bool> l;
        for (const QString &c : cases)
            l << bouton(q, c)->isEnabled();
        return l;
    };
    auto cochees = [&] {
        QList<bool> l;
        for (const QString &c : cases)
            l << bouton(q, c)->isChecked();
        return l;
    };
    // disabled boxes ignore taps
    taper(bouton(q, "res_pb_8"));
    // A disabled box must leave its answer at "", not even turn it into "0".
    QCOMPARE(reponse("pb_5"), QString(""));

    taper(bouton(q, "res_pb_5"));
    QCOMPARE(reponse("pb_3"), QStringLiteral("1"));
    QCOMPARE(activees(), QList<bool>({ true, true, true, true, true }));
    taper(bouton(q, "res_pb_8"));
    taper(bouton(q, "res_pb_9"));
    QCOMPARE(cochees(), QList<bool>({ false, true, true, false, false }));
    QCOMPARE(reponse("pb_5"), QStringLiteral("1"));
    QCOMPARE(reponse("pb_6"), QStringLiteral("1"));

    // Answering "non" does three things to the dependent boxes: it disables them, unticks them and
    // puts their answers back to "". The value is not "0", which would mean that the box had been
    // shown and unticked.
    taper(bouton(q, "res_pb_6"));
    QCOMPARE(reponse("pb_3"), QStringLiteral("2"));
    QCOMPARE(activees(), QList<bool>({ false, false, false, false, false }));
    QCOMPARE(cochees(), QList<bool>({ false, false, false, false, false }));
    for (const char *n : { "pb_4", "pb_5", "pb_6", "pb_7", "pb_8" })
        QCOMPARE(reponse(n), QString(""));

    // Going back to "oui" enables the boxes but does not bring back the earlier ticks, in the page
    // or in the session.
    taper(bouton(q, "res_pb_5"));
    QCOMPARE(activees(), QList<bool>({ true, true, true, true, true }));
    QCOMPARE(cochees(), QList<bool>({ false, false, false, false, false }));
    for (const char *n : { "pb_4", "pb_5", "pb_6", "pb_7", "pb_8" })
        QCOMPARE(reponse(n), QString(""));

    // "oui" again keeps what was ticked
    taper(bouton(q, "res_pb_11"));
    taper(bouton(q, "res_pb_5"));
    QCOMPARE(reponse("pb_8"), QStringLiteral("1"));
    QVERIFY(bouton(q, "res_pb_11")->isChecked());

    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    const QStringList ligne = ligneQuestion(m_client);
    // Positions 2 to 7 of the row are pb_3 to pb_8: "oui", four boxes without an answer, and the
    // last one ticked.
    QCOMPARE(ligne.mid(2, 6), (QStringList { "1", "", "", "", "", "1" }));
}

// Same dependency as in casesDependantes(), but the dependent buttons form an exclusive pair,
// which is harder to clear than separate boxes.
void TestQuestion::demangeaisons()
{
    Question *q = ouvrir();
    QAbstractButton *oui = bouton(q, "res_soin_15");
    QAbstractButton *non = bouton(q, "res_soin_16");
    taper(bouton(q, "res_soin_13"));
    QCOMPARE(reponse("soin_7"), QStringLiteral("1"));
    QVERIFY(oui->isEnabled() && non->isEnabled());
    taper(non);
    QCOMPARE(reponse("soin_8"), QStringLiteral("2"));

    // Qt refuses to uncheck the selected button of an exclusive group, so clearing this pair
    // requires its exclusivity to be lifted. The taps further down prove that it is in force again
    // afterwards.
    taper(bouton(q, "res_soin_14"));
    QCOMPARE(reponse("soin_7"), QStringLiteral("2"));
    QCOMPARE(reponse("soin_8"), QString(""));
    QVERIFY(!oui->isEnabled() && !non->isEnabled());
    QVERIFY(!oui->isChecked() && !non->isChecked());

    // the cleared pair can be answered again, one choice at a time
    taper(bouton(q, "res_soin_13"));
    taper(oui);
    QVERIFY(oui->isChecked() && !non->isChecked());
    taper(non);
    QVERIFY(!oui->isChecked() && non->isChecked());
    QCOMPARE(reponse("soin_8"), QStringLiteral("2"));
}

// Only the exact code "1" enables the dependent answers; no answer and an unknown value both count
// as "non".
void TestQuestion::activationInitiale_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("actives");
    QTest::newRow("oui") << "1" << true;
    QTest::newRow("non") << "2" << false;
    QTest::newRow("sans reponse") << "" << false;
    QTest::newRow("autre") << "x" << false;
}

void TestQuestion::activationInitiale()
{
    QFETCH(QString, valeur);
    QFETCH(bool, actives);
    fixer("pb_3", valeur);
    fixer("soin_7", valeur);
    // The dependent answers are filled in even for the rows where the parent answer is not "1".
    // This shows that opening the page neither clears nor hides them, unlike a tap on "non", which
    // does clear them.
    fixer("pb_5", "1");
    fixer("soin_8", "1");
    Question *q = ouvrir();
    for (const char *c : { "res_pb_7", "res_pb_8", "res_pb_9", "res_pb_10", "res_pb_11", "res_soin_15", "res_soin_16" })
        QVERIFY2(bouton(q, c)->isEnabled() == actives, c);
    // a disabled box keeps the tick its own answer gives it
    QVERIFY(bouton(q, "res_pb_8")->isChecked());
    QVERIFY(bouton(q, "res_soin_15")->isChecked());
}

// Only "question" and "questionRempli" open the page for viewing, and only "question" leads back
// to the client file. The comparison is case-sensitive, so "Question" falls back to editing and to
// the home page.
void TestQuestion::modes_data()
{
    QTest::addColumn<QString>("parcours");
    QTest::addColumn<bool>("vue");
    QTest::addColumn<QString>("retour");
    QTest::newRow("page d'accueil") << "" << false << "HomePage";
    QTest::newRow("fiche client") << "question" << true << "FicheClient";
    QTest::newRow("apres enregistrement") << "questionRempli" << true << "HomePage";
    QTest::newRow("consultation") << "consultation" << false << "HomePage";
    QTest::newRow("avant_apres") << "avant_apres" << false << "HomePage";
    QTest::newRow("casse differente") << "Question" << false << "HomePage";
}

void TestQuestion::modes()
{
    QFETCH(QString, parcours);
    QFETCH(bool, vue);
    QFETCH(QString, retour);

    QPointer<Question> q = ouvrir(parcours);
    QVERIFY(QTest::qWaitForWindowExposed(q));
    QCOMPARE(seulBoutonTactile(q)->isVisible(), !vue);
    // Without the button at the bottom, the scroll area takes over its space: 765 high instead of
    // 621, so it ends at 785 rather than 641.
    QCOMPARE(enfant(q, "scrollArea")->geometry(), QRect(90, 20, 1171, vue ? 765 : 621));
    // Comparing the equality itself with vue checks both directions: the style must be there in
    // view mode and must be absent when editing.
    QCOMPARE(bouton(q, "res_mode_1")->styleSheet() == STYLE_VUE_RADIO, vue);
    QCOMPARE(bouton(q, "res_soin_1")->styleSheet() == STYLE_EDITION_CASE, !vue);
    QCOMPARE(bouton(q, "res_mode_2")->isVisible(), !vue);

    QTest::mouseClick(bouton(q, "retour"), Qt::LeftButton);
    // The target must be open as soon as the click returns, whether or not the old page is still
    // there. The exact list is compared once that page has gone.
    QVERIFY(fenetresOuvertes(m_racine).contains(retour));
    QTRY_VERIFY(q.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { retour });
    // Leaving through the back button must not write a row.
    QCOMPARE(compterTout("Question"), 0);
}

// In view mode a question is reduced to its first button, which takes on the text of the chosen
// answer. A yes/no question without an answer reads "non", while a group of four without a valid
// code shows nothing. A check box stays visible only when it is ticked.
void TestQuestion::vue_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("visible"); // the one widget left, "" for none
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("caches");

    const QStringList frequence { "res_soin_6", "res_soin_7", "res_soin_8" };
    QTest::newRow("oui") << false << "mode_2" << "1" << "res_mode_3" << "oui" << QStringList { "res_mode_4" };
    QTest::newRow("non") << false << "mode_2" << "2" << "res_mode_3" << "non" << QStringList { "res_mode_4" };
    QTest::newRow("sans reponse lue non") << false << "mode_2" << "" << "res_mode_3" << "non" << QStringList { "res_mode_4" };
    QTest::newRow("yes") << true << "pb_1" << "1" << "res_pb_1" << "yes" << QStringList { "res_pb_2" };
    QTest::newRow("no") << true << "pb_1" << "" << "res_pb_1" << "no" << QStringList { "res_pb_2" };
    QTest::newRow("choix 1") << false << "soin_5" << "1" << "res_soin_5" << "Tous les jours" << frequence;
    QTest::newRow("choix 3") << false << "soin_5" << "3" << "res_soin_5" << "1 fois par semaine" << frequence;
    QTest::newRow("choix 3 anglais") << true << "soin_5" << "3" << "res_soin_5" << "1 time per week" << frequence;
    QTest::newRow("choix 4 apostrophe") << false << "soin_5" << "4" << "res_soin_5"
                                        << QString::fromUtf8("Moins d\u2019une fois par semaine") << frequence;
    // The leading space is part of the button's text and has to survive the copy to the first
    // button.
    QTest::newRow("plutot gras") << false << "soin_6" << "3" << "res_soin_9"
                                 << QString::fromUtf8(" Plutôt gras")
                                 << QStringList { "res_soin_10", "res_soin_11", "res_soin_12" };
    QTest::newRow("stress 2") << false << "etat_1" << "2" << "res_etat_1" << "Peu de stress"
                              << QStringList { "res_etat_2", "res_etat_3", "res_etat_4" };
    QTest::newRow("choix vide") << false << "soin_5" << "" << "" << ""
                                << (QStringList { "res_soin_5" } + frequence);
    QTest::newRow("choix hors code") << false << "etat_1" << "5" << "" << ""
                                     << QStringList { "res_etat_1", "res_etat_2", "res_etat_3", "res_etat_4" };
    QTest::newRow("case cochee") << false << "pb_5" << "1" << "res_pb_8" << "Pharmacie / Parapharmacie" << QStringList {};
    QTest::newRow("case decochee") << false << "pb_5" << "0" << "" << "" << QStringList { "res_pb_8" };
    QTest::newRow("case vide") << false << "soin_4" << "" << "" << "" << QStringList { "res_soin_4" };
}

void TestQuestion::vue()
{
    QFETCH(bool, anglais);
    QFETCH(QString, nom);
    QFETCH(QString, valeur);
    QFETCH(QString, visible);
    QFETCH(QString, texte);
    QFETCH(QStringList, caches);

    // The translator has to be in place before the page is built, since the text copied to the
    // first button is expected in the current language.
    if (anglais)
        installerAnglais();
    fixer(nom, valeur);
    Question *q = ouvrir(QStringLiteral("question"));
    QWidget *panneau = enfant(q, "widget");
    if (!visible.isEmpty()) {
        QAbstractButton *b = bouton(q, visible);
        // isVisibleTo() ignores whether the window is on screen or scrolled, so it reports only
        // what was hidden between the button and the panel.
        QVERIFY(b->isVisibleTo(panneau));
        // The remaining button is checked whatever the code: with mode_2 at "2", res_mode_3 reads
        // "non" and is still checked.
        QVERIFY(b->isChecked());
        QCOMPARE(b->text(), texte);
    }
    for (const QString &c : caches)
        QVERIFY2(!bouton(q, c)->isVisibleTo(panneau), qPrintable(c));
    // Opening in view mode must not rewrite the answer, even where an empty one is displayed as
    // "non".
    QCOMPARE(reponse(nom), valeur);
}

void TestQuestion::vueTapeChangeLaReponse()
{
    fixer("mode_2", "2");
    Question *q = ouvrir(QStringLiteral("questionRempli"));
    QAbstractButton *premier = bouton(q, "res_mode_3");
    QCOMPARE(premier->text(), QStringLiteral("non"));
    taper(premier);
    // The first button shows the text of the second choice but writes its own code, so the session
    // goes from 2 to 1. The change stays in the session: the save button is hidden and no row is
    // written.
    QCOMPARE(reponse("mode_2"), QStringLiteral("1"));
    QVERIFY(!seulBoutonTactile(q)->isVisible());
    QCOMPARE(compterTout("Question"), 0);
}

void TestQuestion::civilite_data()
{
    QTest::addColumn<QString>("civilite");
    QTest::addColumn<bool>("court");
    // Only these exact spellings give the short page. "m.", "MR" and "M. " in the other list show
    // that case and a trailing space both matter.
    for (const char *c : { "Monsieur", "M.", "M", "Mr.", "Mr" })
        QTest::newRow(c) << c << true;
    for (const char *c : { "Mme", "Mrs", "Madame", "", "m.", "MR", "M. " })
        QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(c))) << c << false;
}

void TestQuestion::civilite()
{
    QFETCH(QString, civilite);
    QFETCH(bool, court);

    setCivilite(civilite);
    for (int i = 1; i <= 6; ++i)
        fixer(QStringLiteral("divers_%1").arg(i), QString::number(i % 2 + 1));
    Question *q = ouvrir();
    QWidget *panneau = enfant(q, "widget");
    // The short panel is 2801 high. That cuts it between the last container of the fourth section,
    // which ends at 2720 + 51 = 2771, and the title of the fifth, which starts at 2835.
    QCOMPARE(panneau->geometry(), court ? QRect(20, 40, 1129, 2801) : QRect(20, 40, 1121, 3561));
    QCOMPARE(enfant(q, "scrollAreaWidgetContents")->size(), QSize(1150, court ? 2850 : 3610));
    // the fourth section whole, the fifth out of the panel
    QVERIFY(panneau->rect().contains(enfant(panneau, "horizontalLayoutWidget_15")->geometry()));
    // The widgets of the fifth section still exist on the short page; they just lie outside the
    // panel's rectangle and are clipped.
    QCOMPARE(panneau->rect().intersects(enfant(panneau, "titre_divers")->geometry()), !court);
    QCOMPARE(panneau->rect().intersects(enfant(panneau, "horizontalLayoutWidget_16")->geometry()), !court);

    // the hidden answers are saved as the session holds them
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    // The six "divers" answers come after 10 pb, 6 mode, 8 soin and 3 etat answers, so they start
    // at position 27.
    QCOMPARE(ligneQuestion(m_client).mid(27), (QStringList { "2", "1", "2", "1", "2", "1" }));
}

void TestQuestion::enregistrerDeuxFois()
{
    Question *q = ouvrir();
    taper(bouton(q, "res_pb_1"));
    taper(bouton(q, "res_soin_6"));
    taper(bouton(q, "res_etat_8"));
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(compterLignes("Question", m_client), 1);

    // back on the page, the answers are corrected and saved again
    q = ouvrir();
    // The answer comes back from the session, which saving does not empty. ouvrir() also reset the
    // route that the save had changed to "questionRempli"; otherwise this page would open for
    // viewing, without its save button.
    QVERIFY(bouton(q, "res_soin_6")->isChecked());
    taper(bouton(q, "res_pb_2"));
    taper(bouton(q, "res_soin_1"));
    taper(bouton(q, "res_divers_12"));
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);

    // Merge of both visits: pb_1 is corrected from 1 to 2, soin_5 and etat_3 are kept from the
    // first one, and soin_1 and divers_6 are added by the second.
    QStringList attendu = QVector<QString>(33, QString("")).toList();
    attendu[indexReponse("pb_1")] = "2";
    attendu[indexReponse("soin_1")] = "1";
    attendu[indexReponse("soin_5")] = "2";
    attendu[indexReponse("etat_3")] = "2";
    attendu[indexReponse("divers_6")] = "2";
    QCOMPARE(compterLignes("Question", m_client), 1);
    // The second save must update the existing row, so the total stays at one for the whole table
    // as well as for the client.
    QCOMPARE(compterTout("Question"), 1);
    QCOMPARE(ligneQuestion(m_client), attendu);
}

// Each row makes a different step of the save fail: looking for the client's row, inserting a new
// one, and updating an existing one. The last case therefore needs a row for the client, with %1
// replaced by its id, and a trigger that refuses updates.
void TestQuestion::echecEnregistrement_data()
{
    QTest::addColumn<QStringList>("preparation");
    QTest::addColumn<QString>("erreur");
    QTest::newRow("table absente") << QStringList { "DROP TABLE Question" } << "no such table: Question";
    QTest::newRow("insertion refusee")
        << QStringList { "DROP TABLE Question", "CREATE TABLE Question (idClient integer)" }
        << "has no column named pb_1";
    QTest::newRow("mise a jour refusee")
        << QStringList { "INSERT INTO Question (idClient) VALUES (%1)",
                         "CREATE TRIGGER refus BEFORE UPDATE ON Question "
                         "BEGIN SELECT RAISE(ABORT, 'lecture seule'); END" }
        << "lecture seule";
}

void TestQuestion::echecEnregistrement()
{
    QFETCH(QStringList, preparation);
    QFETCH(QString, erreur);
    for (const QString &sql : preparation)
        QVERIFY(executer(sql.arg(m_client)));
    QPointer<Question> q = ouvrir();
    taper(bouton(q, "res_mode_1"));
    const QStringList avant = reponsesSession();

    // Created before the click so that it records the message boxes which the click opens.
    BoitesMessages boites;
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Error::"));
    QVERIFY2(boites.vues[0].texte.contains(erreur), qPrintable(boites.vues[0].texte));
    QCOMPARE(boites.vues[0].icone, QMessageBox::Critical);
    QCOMPARE(boites.vues[0].parent, q.data());

    // Runs any pending deletions now. If the page had scheduled its own removal despite the error,
    // q would be null on the next line.
    viderSuppressionsDifferees();
    QVERIFY(q);
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Question" });
    // A failed save leaves the route, the answers and the button as they were, so the advisor can
    // simply try again.
    QCOMPARE(getParcours(), QString(""));
    QCOMPARE(reponsesSession(), avant);
    QVERIFY(seulBoutonTactile(q)->isVisible());

    // once the table is sound again, COMMENCER saves
    QVERIFY(executer("DROP TABLE IF EXISTS Question"));
    QVERIFY(createQuestionTable());
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    // Still the one box from the first attempt, so the second save raised no error.
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(ligneQuestion(m_client).at(indexReponse("mode_1")), QStringLiteral("1"));
    QCOMPARE(getParcours(), QStringLiteral("questionRempli"));
}

// Checks that a failed search for the client's row is not taken for "no row yet". If the page went
// on to insert after the error, the trigger would let that row through and the count in
// QuestionReelle would reveal it.
void TestQuestion::rechercheEchouee()
{
    // Question becomes a view whose reading fails while inserts through it
    // still reach the real table
    QStringList colonnes { "idClient" };
    QStringList nouvelles { "NEW.idClient" };
    for (const AccesReponse &r : accesReponses()) {
        colonnes << r.nom;
        nouvelles << "NEW." + r.nom;
    }
    QVERIFY(executer("ALTER TABLE Question RENAME TO QuestionReelle"));
    // The smallest 64-bit integer has no positive counterpart, so SQLite's abs() raises "integer
    // overflow" when the view is read.
    QVERIFY(executer("CREATE VIEW Question AS SELECT * FROM QuestionReelle "
                     "WHERE abs(-9223372036854775807 - 1) > 0"));
    // A view accepts no insert by itself; this trigger passes the new row on to the real table.
    // Its column list is built from accesReponses(), so it follows the set of answers.
    QVERIFY(executer(QStringLiteral("CREATE TRIGGER ecrire INSTEAD OF INSERT ON Question BEGIN "
                                    "INSERT INTO QuestionReelle (%1) VALUES (%2); END")
                         .arg(colonnes.join(", "), nouvelles.join(", "))));
    // Tests the set-up itself: reading must fail and inserting must work, or the checks below
    // would prove nothing. The row left for id 999 does not disturb them, because they count the
    // rows of m_client.
    QVERIFY(!executer("SELECT idClient FROM Question"));
    QVERIFY(executer("INSERT INTO Question (idClient) VALUES (999)"));
    QCOMPARE(compterTout("QuestionReelle"), 1);

    QPointer<Question> q = ouvrir();
    BoitesMessages boites;
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Error::"));
    QVERIFY2(boites.vues[0].texte.contains("integer overflow"), qPrintable(boites.vues[0].texte));
    QCOMPARE(compterLignes("QuestionReelle", m_client), 0);
    QCOMPARE(getParcours(), QString(""));
    viderSuppressionsDifferees();
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Question" });
}

// An empty id, an id that belongs to no client and one that is not a number must all end the same
// way: one error box, no row, and the page still open.
void TestQuestion::clientInconnu_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("vide") << "";
    QTest::newRow("supprime") << "999";
    QTest::newRow("texte") << "abc";
}

void TestQuestion::clientInconnu()
{
    QFETCH(QString, id);
    // Replaces the valid id set by init(); the name and civility in the session still belong to an
    // existing client.
    setIdClient(id);
    QPointer<Question> q = ouvrir();
    taper(bouton(q, "res_pb_1"));
    BoitesMessages boites;
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Error::"));
    QCOMPARE(compterTout("Question"), 0);
    QCOMPARE(getParcours(), QString(""));
    viderSuppressionsDifferees();
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Question" });
}

void TestQuestion::homonymes_data()
{
    // Both clients are tried in turn, because a lookup by name would find the same one each time
    // and so pass for one of the two rows.
    QTest::addColumn<int>("choisi");
    QTest::newRow("le premier") << 0;
    QTest::newRow("le second") << 1;
}

void TestQuestion::homonymes()
{
    QFETCH(int, choisi);
    // The elements of a braced list are evaluated in order, so ids[0] is the client that was added
    // first.
    const int ids[] = { ajouterClient("Dupont", "Jean", "M."), ajouterClient("Dupont", "Jean", "M.") };
    for (int id : ids) {
        QSqlQuery q;
        // Both clients start with the same stored answer, so a save that reaches the wrong one
        // shows up as a 1 in the wrong row.
        q.prepare("INSERT INTO Question (idClient, mode_1) VALUES (?, '2')");
        q.addBindValue(id);
        QVERIFY(q.exec());
    }
    // the client chosen in the list, then the home page's questionnaire button
    setIdClient(QString::number(ids[choisi]));
    setNom("Dupont");
    setPrenom("Jean");
    setCivilite("M.");
    fixer("mode_1", "2");
    QPointer<HomePage> accueil = new HomePage(m_racine);
    afficherEcran(accueil);
    // Goes through the home page instead of ouvrir() to make sure that the passage from one screen
    // to the other keeps the chosen id and does not find the client again by name.
    QTest::mouseClick(bouton(accueil, "bilan_capillaire"), Qt::LeftButton);
    QTRY_VERIFY(accueil.isNull());
    // The page was created by the home page, so the test has no pointer to it and looks for it by
    // type among the direct children of the root.
    auto *q = m_racine->findChild<Question *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(q);
    taper(bouton(q, "res_mode_1"));
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);

    QCOMPARE(getIdClient(), QString::number(ids[choisi]));
    QCOMPARE(ligneQuestion(ids[choisi]).at(indexReponse("mode_1")), QStringLiteral("1"));
    // 1 - choisi is the index of the other client: 0 gives 1 and 1 gives 0. That client's answer
    // must still be 2.
    QCOMPARE(ligneQuestion(ids[1 - choisi]).at(indexReponse("mode_1")), QStringLiteral("2"));
    QCOMPARE(compterLignes("Question", ids[0]), 1);
    QCOMPARE(compterLignes("Question", ids[1]), 1);
}

// What is stored does not depend on the language: "no" is still saved as 2, and res_soin_12, the
// fourth button of its group, as 4.
void TestQuestion::anglais()
{
    installerAnglais();
    Question *q = ouvrir();
    QCOMPARE(seulBoutonTactile(q)->text(), QStringLiteral("BEGIN"));
    QCOMPARE(bouton(q, "res_mode_4")->text(), QStringLiteral("no"));
    taper(bouton(q, "res_mode_4"));
    taper(bouton(q, "res_soin_12"));
    taper(bouton(q, "res_soin_3"));
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    const QStringList ligne = ligneQuestion(m_client);
    QCOMPARE(ligne.at(indexReponse("mode_2")), QStringLiteral("2"));
    QCOMPARE(ligne.at(indexReponse("soin_6")), QStringLiteral("4"));
    QCOMPARE(ligne.at(indexReponse("soin_3")), QStringLiteral("1"));
}

QTEST_MAIN(TestQuestion)
#include "tst_question.moc"
