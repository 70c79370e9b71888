// The questionnaire's answers as they are stored: the codes of each answer,
// the boxes that depend on others, a new client, a second save, and the
// failures of the database and of the client search.

#include "tests/common/questiontest.h"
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

// Taps through the questionnaire screen and compares the buttons, the answers held in the session
// and the client's row in table Question. The session or the database is prepared first, because
// the screen takes its initial state when ouvrir() creates it; answers are then tapped and, in the
// saving tests, the single touch button is clicked. A successful save sets the parcours to
// questionRempli and gives way to Consultation, while a failed one shows one message box and
// leaves the questionnaire open. One table of answers and buttons serves both directions, from tap
// to code and from code to checked button.
class TestQuestionEnregistrement : public QuestionTest
{
    Q_OBJECT

private slots:
    void nouveauClient();
    void codes_data();
    void codes();
    void reouverture_data();
    void reouverture();
    void casesDependantes();
    void demangeaisons();
    void activationInitiale_data();
    void activationInitiale();

    void enregistrerDeuxFois();
    void echecEnregistrement_data();
    void echecEnregistrement();
    void rechercheEchouee();
    void clientInconnu_data();
    void clientInconnu();
    void homonymes_data();
    void homonymes();
};

void TestQuestionEnregistrement::nouveauClient()
{
    // A guarded pointer is needed because the screen is destroyed after the save, and its turning
    // null is what the end of the test waits for.
    QPointer<Question> q = ouvrir();
    const auto boutons = q->findChildren<QAbstractButton *>(QRegularExpression("^res_"));
    QCOMPARE(boutons.size(), 63);
    for (QAbstractButton *b : boutons) {
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        // These are the buttons that depend on another question: res_pb_7 to res_pb_11 on pb_3,
        // res_soin_15 and res_soin_16 on soin_7. Neither question is answered yet, so these alone
        // start disabled.
        const bool dependant = QRegularExpression("^res_pb_(7|8|9|10|11)$|^res_soin_1[56]$")
                                   .match(b->objectName()).hasMatch();
        QCOMPARE(b->isEnabled(), !dependant);
    }
    myButton *b = seulBoutonTactile(q);
    QVERIFY(b->isVisible() && b->isEnabled());

    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(compterLignes("Question", m_client), 1);
    // Nothing was tapped, yet a full row is written: 33 empty answers, with no "0" for the boxes.
    QCOMPARE(ligneQuestion(m_client), QVector<QString>(33, QString("")).toList());
    QCOMPARE(getParcours(), QStringLiteral("questionRempli"));
    // Just after the click both screens exist, since the old one stays until the transition is
    // over. Checking for Consultation alone at this point would fail.
    QCOMPARE(fenetresOuvertes(m_racine), (QStringList { "Question", "Consultation" }));
    QTRY_VERIFY(q.isNull());
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Consultation" });
}

// Each row ties an answer to its buttons, listed in code order: the button at position 0 stands
// for code "1", the next for "2". A wrong order here would shift the expected codes in both tests
// that use the table.
void TestQuestionEnregistrement::codes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("boutons");
    // True for a lone box, which toggles between "1" and "0"; false for a choice, where the code
    // is the position plus one.
    QTest::addColumn<bool>("caseACocher");

    // Two consecutive buttons: paire("pb", 3) gives res_pb_3 and res_pb_4, with codes "1" and "2".
    auto paire = [](const QString &groupe, int premier) {
        return QStringList { QStringLiteral("res_%1_%2").arg(groupe).arg(premier),
                             QStringLiteral("res_%1_%2").arg(groupe).arg(premier + 1) };
    };
    auto quatre = [](const QString &groupe, int premier) {
        QStringList l;
        for (int i = premier; i < premier + 4; ++i)
            l << QStringLiteral("res_%1_%2").arg(groupe).arg(i);
        return l;
    };
    QTest::newRow("pb_1") << "pb_1" << paire("pb", 1) << false;
    QTest::newRow("pb_2") << "pb_2" << paire("pb", 3) << false;
    QTest::newRow("pb_3") << "pb_3" << paire("pb", 5) << false;
    // Answer and button numbers part here: pb_1 to pb_3 use up buttons 1 to 6, so box pb_4 is
    // res_pb_7 and pb_8 is res_pb_11. The pairs then resume at 12 for pb_9.
    for (int i = 4; i <= 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("pb_%1").arg(i)))
            << QStringLiteral("pb_%1").arg(i) << QStringList { QStringLiteral("res_pb_%1").arg(i + 3) } << true;
    QTest::newRow("pb_9") << "pb_9" << paire("pb", 12) << false;
    QTest::newRow("pb_10") << "pb_10" << paire("pb", 14) << false;
    // Pair i starts at button 2i - 1, so mode_3 owns res_mode_5 and res_mode_6.
    for (int i = 1; i <= 6; ++i)
        QTest::newRow(qPrintable(QStringLiteral("mode_%1").arg(i)))
            << QStringLiteral("mode_%1").arg(i) << paire("mode", 2 * i - 1) << false;
    for (int i = 1; i <= 4; ++i)
        QTest::newRow(qPrintable(QStringLiteral("soin_%1").arg(i)))
            << QStringLiteral("soin_%1").arg(i) << QStringList { QStringLiteral("res_soin_%1").arg(i) } << true;
    // The four boxes before it have one button each, so soin_5 covers buttons 5 to 8 and soin_6
    // buttons 9 to 12.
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

// Compares the full list of answers after every tap rather than the tapped one alone, so a tap
// that also altered a neighbouring answer would fail.
void TestQuestionEnregistrement::codes()
{
    QFETCH(QString, nom);
    QFETCH(QStringList, boutons);
    QFETCH(bool, caseACocher);

    // the dependent answers can be given
    fixer("pb_3", "1");
    fixer("soin_7", "1");
    Question *q = ouvrir();
    // Taken once the screen is open, so it includes the two answers preset above. For the pb_3 and
    // soin_7 rows, the preset value is simply overwritten in the expected list.
    const QStringList avant = reponsesSession();
    int index = indexReponse(nom);

    QStringList attendu = avant;
    if (caseACocher) {
        taper(bouton(q, boutons[0]));
        attendu[index] = "1";
        QCOMPARE(reponsesSession(), attendu);
        // Unticking leaves "0", which differs from the empty answer of a box nobody touched.
        taper(bouton(q, boutons[0]));
        attendu[index] = "0";
        QCOMPARE(reponsesSession(), attendu);
    } else {
        // from the last option to the first, each tap replaces the code
        for (int p = boutons.size() - 1; p >= 0; --p) {
            QAbstractButton *b = bouton(q, boutons[p]);
            taper(b);
            QVERIFY2(b->isChecked(), qPrintable(boutons[p]));
            // For soin_5 the loop begins with res_soin_8 at position 3, expecting "4", and ends
            // with res_soin_5, expecting "1".
            attendu[index] = QString::number(p + 1);
            QCOMPARE(reponsesSession(), attendu);
        }
    }

    // stored unchanged, in its column
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(ligneQuestion(m_client), attendu);
}

void TestQuestionEnregistrement::reouverture_data()
{
    // The same rows as codes(), so an answer is read back through the buttons that wrote it.
    codes_data();
}

void TestQuestionEnregistrement::reouverture()
{
    QFETCH(QString, nom);
    QFETCH(QStringList, boutons);
    QFETCH(bool, caseACocher);

    // Apart from the codes appended below, these must check nothing. " 1" and "01" would pass for
    // 1 if converted to a number, and "5" lies just past the longest choice.
    QStringList valeurs { "", "0", "x", "5", " 1", "01" };
    for (int p = 0; p < boutons.size(); ++p)
        valeurs << QString::number(p + 1);
    for (const QString &valeur : valeurs) {
        fixer(nom, valeur);
        Question *q = ouvrir();
        for (int p = 0; p < boutons.size(); ++p) {
            // The comparison is on exact text. Dependent buttons must follow it too, even though
            // they are disabled while the question above them is unanswered.
            const bool coche = caseACocher ? valeur == "1" : valeur == QString::number(p + 1);
            QVERIFY2(bouton(q, boutons[p])->isChecked() == coche,
                     qPrintable(QStringLiteral("%1 = '%2', %3").arg(nom, valeur, boutons[p])));
        }
        // The next value needs a new screen, as the stored code is turned into checked buttons on
        // opening. Deleting this one keeps the screens from piling up under the root window.
        delete q;
    }
}

void TestQuestionEnregistrement::casesDependantes()
{
    Question *q = ouvrir();
    const QStringList cases { "res_pb_7", "res_pb_8", "res_pb_9", "res_pb_10", "res_pb_11" };
    // Reads the buttons afresh at each call, so the same helper serves before and after every
    // change of pb_3.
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
    QCOMPARE(reponse("pb_5"), QString(""));

    // res_pb_5 is the "oui" of pb_3 and res_pb_6 its "non"; the five boxes carry answers pb_4 to
    // pb_8.
    taper(bouton(q, "res_pb_5"));
    QCOMPARE(reponse("pb_3"), QStringLiteral("1"));
    QCOMPARE(activees(), QList<bool>({ true, true, true, true, true }));
    taper(bouton(q, "res_pb_8"));
    taper(bouton(q, "res_pb_9"));
    QCOMPARE(cochees(), QList<bool>({ false, true, true, false, false }));
    QCOMPARE(reponse("pb_5"), QStringLiteral("1"));
    QCOMPARE(reponse("pb_6"), QStringLiteral("1"));

    // "non" must do more than disable the boxes: ticks and answers are cleared, and the answers
    // return to empty rather than to "0".
    taper(bouton(q, "res_pb_6"));
    QCOMPARE(reponse("pb_3"), QStringLiteral("2"));
    QCOMPARE(activees(), QList<bool>({ false, false, false, false, false }));
    QCOMPARE(cochees(), QList<bool>({ false, false, false, false, false }));
    for (const char *n : { "pb_4", "pb_5", "pb_6", "pb_7", "pb_8" })
        QCOMPARE(reponse(n), QString(""));

    // Returning to "oui" enables the boxes but does not bring back the ticks that "non" removed.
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
    // Position 2 is pb_3, so the six values run from pb_3 to pb_8: "oui", four boxes left empty,
    // then the ticked res_pb_11.
    QCOMPARE(ligne.mid(2, 6), (QStringList { "1", "", "", "", "", "1" }));
}

// The same dependency for a pair instead of boxes: res_soin_13 and res_soin_14 answer soin_7, and
// only the first opens the two choices of soin_8.
void TestQuestionEnregistrement::demangeaisons()
{
    Question *q = ouvrir();
    QAbstractButton *oui = bouton(q, "res_soin_15");
    QAbstractButton *non = bouton(q, "res_soin_16");
    taper(bouton(q, "res_soin_13"));
    QCOMPARE(reponse("soin_7"), QStringLiteral("1"));
    QVERIFY(oui->isEnabled() && non->isEnabled());
    taper(non);
    QCOMPARE(reponse("soin_8"), QStringLiteral("2"));

    taper(bouton(q, "res_soin_14"));
    QCOMPARE(reponse("soin_7"), QStringLiteral("2"));
    QCOMPARE(reponse("soin_8"), QString(""));
    QVERIFY(!oui->isEnabled() && !non->isEnabled());
    // Both choices end up unchecked, a state in which a pair could lose its one-at-a-time
    // behaviour; the taps below look for that.
    QVERIFY(!oui->isChecked() && !non->isChecked());

    // the cleared pair can be answered again, one choice at a time
    taper(bouton(q, "res_soin_13"));
    taper(oui);
    QVERIFY(oui->isChecked() && !non->isChecked());
    taper(non);
    QVERIFY(!oui->isChecked() && non->isChecked());
    QCOMPARE(reponse("soin_8"), QStringLiteral("2"));
}

// The value goes to both pb_3 and soin_7. Only "1" enables what depends on them; an unknown code
// such as "x" counts like no answer.
void TestQuestionEnregistrement::activationInitiale_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<bool>("actives");
    QTest::newRow("oui") << "1" << true;
    QTest::newRow("non") << "2" << false;
    QTest::newRow("sans reponse") << "" << false;
    QTest::newRow("autre") << "x" << false;
}

void TestQuestionEnregistrement::activationInitiale()
{
    QFETCH(QString, valeur);
    QFETCH(bool, actives);
    fixer("pb_3", valeur);
    fixer("soin_7", valeur);
    // Dependent answers are set in every row, including those where the question above is not
    // "oui". Taps cannot lead there, because "non" clears them, but a session can hold it, and
    // opening the screen must not erase them.
    fixer("pb_5", "1");
    fixer("soin_8", "1");
    Question *q = ouvrir();
    for (const char *c : { "res_pb_7", "res_pb_8", "res_pb_9", "res_pb_10", "res_pb_11", "res_soin_15", "res_soin_16" })
        QVERIFY2(bouton(q, c)->isEnabled() == actives, c);
    // a disabled box keeps the tick its own answer gives it
    QVERIFY(bouton(q, "res_pb_8")->isChecked());
    QVERIFY(bouton(q, "res_soin_15")->isChecked());
}

// The second save has to update the client's row, not add one, and has to keep the answers that
// were not touched in between.
void TestQuestionEnregistrement::enregistrerDeuxFois()
{
    Question *q = ouvrir();
    taper(bouton(q, "res_pb_1"));
    taper(bouton(q, "res_soin_6"));
    taper(bouton(q, "res_etat_8"));
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(compterLignes("Question", m_client), 1);

    // back on the page, the answers are corrected and saved again
    q = ouvrir();
    // The reopened screen shows the first save's answers, so only the corrections need tapping.
    QVERIFY(bouton(q, "res_soin_6")->isChecked());
    taper(bouton(q, "res_pb_2"));
    taper(bouton(q, "res_soin_1"));
    taper(bouton(q, "res_divers_12"));
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);

    QStringList attendu = QVector<QString>(33, QString("")).toList();
    attendu[indexReponse("pb_1")] = "2";
    attendu[indexReponse("soin_1")] = "1";
    // Not tapped again: res_soin_6 is the second of the four choices, hence "2" from the first
    // save. etat_3 is likewise kept from res_etat_8.
    attendu[indexReponse("soin_5")] = "2";
    attendu[indexReponse("etat_3")] = "2";
    attendu[indexReponse("divers_6")] = "2";
    QCOMPARE(compterLignes("Question", m_client), 1);
    // Counting the entire table as well rules out a row stored under another client.
    QCOMPARE(compterTout("Question"), 1);
    QCOMPARE(ligneQuestion(m_client), attendu);
}

// Three stages at which a save can fail: the table is missing, the row can be found to be absent
// but not inserted, or it exists and its update is refused. The expected text is a fragment of the
// database's own message.
void TestQuestionEnregistrement::echecEnregistrement_data()
{
    QTest::addColumn<QStringList>("preparation");
    QTest::addColumn<QString>("erreur");
    QTest::newRow("table absente") << QStringList { "DROP TABLE Question" } << "no such table: Question";
    QTest::newRow("insertion refusee")
        << QStringList { "DROP TABLE Question", "CREATE TABLE Question (idClient integer)" }
        << "has no column named pb_1";
    // The row must exist beforehand, otherwise the save would insert and the update trigger would
    // never fire.
    QTest::newRow("mise a jour refusee")
        << QStringList { "INSERT INTO Question (idClient) VALUES (%1)",
                         "CREATE TRIGGER refus BEFORE UPDATE ON Question "
                         "BEGIN SELECT RAISE(ABORT, 'lecture seule'); END" }
        << "lecture seule";
}

void TestQuestionEnregistrement::echecEnregistrement()
{
    QFETCH(QStringList, preparation);
    QFETCH(QString, erreur);
    // %1 becomes the client's id. Statements without a marker come out of arg() unchanged, with no
    // more than a Qt warning.
    for (const QString &sql : preparation)
        QVERIFY(executer(sql.arg(m_client)));
    QPointer<Question> q = ouvrir();
    taper(bouton(q, "res_mode_1"));
    const QStringList avant = reponsesSession();

    // Has to exist before the click, since the box appears while the click is being handled.
    BoitesMessages boites;
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Error::"));
    QVERIFY2(boites.vues[0].texte.contains(erreur), qPrintable(boites.vues[0].texte));
    QCOMPARE(boites.vues[0].icone, QMessageBox::Critical);
    QCOMPARE(boites.vues[0].parent, q.data());

    // a message box has no hand-over signal: the one pending is the screen's own
    QVERIFY(attendreOkToclose(q));
    // The guarded pointer shows that the screen survived the failure, so the same object can be
    // used to try again.
    QVERIFY(q);
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Question" });
    QCOMPARE(getParcours(), QString(""));
    // The failure must not cost the client any answers: the retry below saves them without a new
    // tap.
    QCOMPARE(reponsesSession(), avant);
    QVERIFY(seulBoutonTactile(q)->isVisible());

    // once the table is sound again, COMMENCER saves
    QVERIFY(executer("DROP TABLE IF EXISTS Question"));
    // Dropping the table also dropped its trigger, so the new table accepts the save in all three
    // cases.
    QVERIFY(createQuestionTable());
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    // Still the box of the first attempt; the retry added none.
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(ligneQuestion(m_client).at(indexReponse("mode_1")), QStringLiteral("1"));
    QCOMPARE(getParcours(), QStringLiteral("questionRempli"));
}

void TestQuestionEnregistrement::rechercheEchouee()
{
    // Question becomes a view whose reading fails while inserts through it
    // still reach the real table
    QStringList colonnes { "idClient" };
    // Built in step with the column names, so that each NEW value lands in the column of the same
    // name.
    QStringList nouvelles { "NEW.idClient" };
    for (const AccesReponse &r : accesReponses()) {
        colonnes << r.nom;
        nouvelles << "NEW." + r.nom;
    }
    QVERIFY(executer("ALTER TABLE Question RENAME TO QuestionReelle"));
    // The subtraction gives the smallest 64-bit integer, whose absolute value does not fit in 64
    // bits, so SQLite stops the query with "integer overflow".
    QVERIFY(executer("CREATE VIEW Question AS SELECT * FROM QuestionReelle "
                     "WHERE abs(-9223372036854775807 - 1) > 0"));
    // SQLite does not write through a view by itself; the INSTEAD OF trigger passes the insert on
    // to the renamed table.
    QVERIFY(executer(QStringLiteral("CREATE TRIGGER ecrire INSTEAD OF INSERT ON Question BEGIN "
                                    "INSERT INTO QuestionReelle (%1) VALUES (%2); END")
                         .arg(colonnes.join(", "), nouvelles.join(", "))));
    QVERIFY(!executer("SELECT idClient FROM Question"));
    // Checks the set-up: reading fails but inserting works, so if the save stores nothing, the
    // failed search is the reason.
    QVERIFY(executer("INSERT INTO Question (idClient) VALUES (999)"));
    QCOMPARE(compterTout("QuestionReelle"), 1);

    QPointer<Question> q = ouvrir();
    BoitesMessages boites;
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Error::"));
    QVERIFY2(boites.vues[0].texte.contains("integer overflow"), qPrintable(boites.vues[0].texte));
    // Taking a failed search for "no row yet" would have inserted one here, since the view still
    // accepts inserts.
    QCOMPARE(compterLignes("QuestionReelle", m_client), 0);
    QCOMPARE(getParcours(), QString(""));
    QVERIFY(attendreOkToclose(q));
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Question" });
}

// Three ids that match no client: none at all, a number absent from the table, and text that is
// not a number.
void TestQuestionEnregistrement::clientInconnu_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("vide") << "";
    QTest::newRow("supprime") << "999";
    QTest::newRow("texte") << "abc";
}

void TestQuestionEnregistrement::clientInconnu()
{
    QFETCH(QString, id);
    setIdClient(id);
    QPointer<Question> q = ouvrir();
    taper(bouton(q, "res_pb_1"));
    BoitesMessages boites;
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);
    QCOMPARE(boites.vues.size(), 1);
    QCOMPARE(boites.vues[0].titre, QStringLiteral("Error::"));
    // The entire table is counted because a row saved by mistake could sit under any id, not just
    // the one given.
    QCOMPARE(compterTout("Question"), 0);
    QCOMPARE(getParcours(), QString(""));
    QVERIFY(attendreOkToclose(q));
    QCOMPARE(fenetresOuvertes(m_racine), QStringList { "Question" });
}

void TestQuestionEnregistrement::homonymes_data()
{
    QTest::addColumn<int>("choisi");
    QTest::newRow("le premier") << 0;
    QTest::newRow("le second") << 1;
}

// Two clients share surname, first name and civility, so only the id in the session can tell them
// apart. Running it for each of them catches a search by name that happens to find the right one.
void TestQuestionEnregistrement::homonymes()
{
    QFETCH(int, choisi);
    const int ids[] = { ajouterClient("Dupont", "Jean", "M."), ajouterClient("Dupont", "Jean", "M.") };
    for (int id : ids) {
        QSqlQuery q;
        // Both rows start at "2", so a change to "1" shows which one the save reached.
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
    QTest::mouseClick(bouton(accueil, "bilan_capillaire"), Qt::LeftButton);
    // The questionnaire is looked up only once the home page has gone, when the hand-over between
    // the two is finished.
    QTRY_VERIFY(accueil.isNull());
    auto *q = m_racine->findChild<Question *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(q);
    taper(bouton(q, "res_mode_1"));
    QTest::mouseClick(seulBoutonTactile(q), Qt::LeftButton);

    // Passing through the home page must leave the chosen id alone; looking it up again by name
    // could switch to the other client.
    QCOMPARE(getIdClient(), QString::number(ids[choisi]));
    QCOMPARE(ligneQuestion(ids[choisi]).at(indexReponse("mode_1")), QStringLiteral("1"));
    // 1 - choisi is the index of the other client, 1 for 0 and 0 for 1, whose answer must stay as
    // it was.
    QCOMPARE(ligneQuestion(ids[1 - choisi]).at(indexReponse("mode_1")), QStringLiteral("2"));
    QCOMPARE(compterLignes("Question", ids[0]), 1);
    QCOMPARE(compterLignes("Question", ids[1]), 1);
}

QTEST_MAIN(TestQuestionEnregistrement)
#include "tst_questionenregistrement.moc"
#include "ui/transition.h"
