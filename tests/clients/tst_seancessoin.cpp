// Care sessions in the real database: labels, done marks, package numbering
// and the all-or-nothing append, the tick of one exact row.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "tests/common/basedonneestest.h"

#include "clients/seancessoin.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Lets the enum travel in a QVariant, which the result column of basculeEcritureRefusee needs for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(ResultatBascule)

namespace {

// Keeps the first field of each "nbrSoin|date|heure" text, in rowid order, so that numbering tests
// ignore the marks: "0|00-00-0000|--h--" gives "0".
QStringList numeros(int idClient)
{
    QStringList resultat;
    for (const QString &s : seancesSoin(idClient))
        resultat << s.section('|', 0, 0);
    return resultat;
}

// Consecutive numbers as text, the form numeros() returns: suite(12, 3) gives "12", "13", "14",
// and a nombre of 0 gives an empty list.
QStringList suite(int premier, int nombre)
{
    QStringList resultat;
    for (int i = 0; i < nombre; ++i)
        resultat << QString::number(premier + i);
    return resultat;
}

} // namespace

class TestSeancesSoin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    // Runs before each test function and each of its data rows. Several tests drop or rename
    // RecoSoin and leave it so; the next one relies on getting a database that has the table
    // again.
    void init()
    {
        m_env.reset(new EnvironnementTest);
        QVERIFY(EnvironnementTest::ouvrirBase());
    }
    // Empties the pointer before the next init(): reset(new ...) builds the new environment before
    // it destroys the old one, so without this two would exist at once.
    void cleanup() { m_env.reset(); }

    void libelle_data();
    void libelle();
    void marques_data();
    void marques();
    void forfaitNumeroteApresLePlusGrand_data();
    void forfaitNumeroteApresLePlusGrand();
    void forfaitEcritSesLignes();
    void insertionRefuseeNAjouteRien_data();
    void insertionRefuseeNAjouteRien();
    void numerotationImpossible();
    void basculeAllerRetour();
    void basculeNeToucheQueSaLigne();
    void basculeLigneSansDate();
    void basculeLigneDUnAutreClient();
    void basculeEcritureRefusee_data();
    void basculeEcritureRefusee();
    void modeleListeLeClientDansLOrdre();

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

// The label is one English phrase only when both parts are known English words; otherwise the two
// are joined by a space. Calming and Soothing give the same phrase.
void TestSeancesSoin::libelle_data()
{
    QTest::addColumn<QString>("duree");
    QTest::addColumn<QString>("axe");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("french") << "Soin long" << "Apaisant" << "Soin long Apaisant";
    QTest::newRow("long soothing") << "Long care" << "Soothing" << "Long soothing care";
    QTest::newRow("long calming") << "Long care" << "Calming" << "Long soothing care";
    QTest::newRow("long stimulating") << "Long care" << "Stimulating" << "Long stimulating care";
    QTest::newRow("short soothing") << "Short care" << "Soothing" << "Short soothing care";
    QTest::newRow("short calming") << "Short care" << "Calming" << "Short soothing care";
    QTest::newRow("short stimulating") << "Short care" << "Stimulating" << "Short stimulating care";
    // One English half is not enough: the pair falls back to the plain join.
    QTest::newRow("mixed languages") << "Short care" << "Apaisant" << "Short care Apaisant";
    // The match is case sensitive, so a lower-case "short care" is not recognised and stays as
    // written.
    QTest::newRow("case differs") << "short care" << "Soothing" << "short care Soothing";
}

void TestSeancesSoin::libelle()
{
    QFETCH(QString, duree);
    QFETCH(QString, axe);
    QFETCH(QString, attendu);
    QCOMPARE(libelleSoin(duree, axe), attendu);
}

// Dates are day-month-year with two-digit days and months; hours carry no leading zero but minutes
// do, so 9:05 becomes "9h05".
void TestSeancesSoin::marques_data()
{
    QTest::addColumn<QDateTime>("quand");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("heure");
    QTest::newRow("9:05") << QDateTime(QDate(2025, 3, 3), QTime(9, 5)) << "03-03-2025" << "9h05";
    // Midnight must give a real mark, "0h00", that cannot be confused with the "--h--" of a
    // session not done.
    QTest::newRow("midnight") << QDateTime(QDate(2024, 12, 31), QTime(0, 0)) << "31-12-2024" << "0h00";
    QTest::newRow("23:59") << QDateTime(QDate(2025, 1, 9), QTime(23, 59)) << "09-01-2025" << "23h59";
}

void TestSeancesSoin::marques()
{
    QFETCH(QDateTime, quand);
    QFETCH(QString, date);
    QFETCH(QString, heure);
    QCOMPARE(dateSeance(quand.date()), date);
    QCOMPARE(heureSeance(quand.time()), heure);
    // Closes the loop: the marks just formatted, once joined by momentSeance, must be recognised
    // as done. The placeholder date and a null date must both count as not done.
    QVERIFY(seanceFaite(momentSeance(date, heure)));
    QVERIFY(!seanceFaite(momentSeance("00-00-0000", "--h--")));
    QVERIFY(!seanceFaite(momentSeance(QString(), "--h--")));
    QCOMPARE(momentSeance("00-00-0000", "--h--"), QString("00-00-0000  à  --h--"));
}

// The first new number is the highest existing one plus one, or 0 without any session; neither the
// count of rows nor the first free number will do.
void TestSeancesSoin::forfaitNumeroteApresLePlusGrand_data()
{
    QTest::addColumn<QStringList>("existants");
    QTest::addColumn<int>("taille");
    QTest::addColumn<int>("premier");
    QTest::newRow("no session") << QStringList() << 8 << 0;
    // The plan holds 0 to 11, so the package takes 12 to 27.
    QTest::newRow("plan of 12, package of 16") << suite(0, 12) << 16 << 12;
    // The highest is 5, so numbering goes on at 6; the row count would give 3 and later collide
    // with the existing 5.
    QTest::newRow("gap") << QStringList { "0", "1", "5" } << 8 << 6;
    // Three rows but a highest number of 1: the next is 2, where counting rows would give 3.
    QTest::newRow("duplicates") << QStringList { "0", "1", "1" } << 8 << 2;
    // Numbers must be compared as integers. As text "9" sorts above "10", and the next number
    // would be 10, which is already taken.
    QTest::newRow("numbers beyond 9") << QStringList { "9", "10", "2" } << 12 << 11;
    // Text that is no number counts as 0, so the next is 1, unlike the 0 of a client without
    // sessions.
    QTest::newRow("not a number") << QStringList { "abc" } << 8 << 1;
}

void TestSeancesSoin::forfaitNumeroteApresLePlusGrand()
{
    QFETCH(QStringList, existants);
    QFETCH(int, taille);
    QFETCH(int, premier);
    for (const QString &n : existants)
        QVERIFY(ajouterSeance(4, n) > 0);
    // another client's higher numbers play no part
    QVERIFY(ajouterSeance(5, "40") > 0);

    QString erreur;
    QCOMPARE(ajouterForfait("4", "Soin court", "Stimulant", taille, &erreur), ResultatForfait::Ajoute);
    // The list is in rowid order, so this also shows that the old rows are unchanged and come
    // before the new ones.
    QCOMPARE(numeros(4), existants + suite(premier, taille));
    QCOMPARE(numeros(5), QStringList { "40" });

    // the same package again continues the numbering
    QCOMPARE(ajouterForfait("4", "Soin court", "Stimulant", taille), ResultatForfait::Ajoute);
    // In the "gap" case the first package took 6 to 13 and the second takes 14 to 21, together
    // suite(6, 16).
    QCOMPARE(numeros(4), existants + suite(premier, 2 * taille));
}

void TestSeancesSoin::forfaitEcritSesLignes()
{
    QCOMPARE(ajouterForfait("7", "Long care", "Soothing", 8), ResultatForfait::Ajoute);
    // Reads the columns directly, since seancesSoin() shows only three of them. typeof() is asked
    // for because a NULL and an empty text both read back as an empty QString.
    QSqlQuery requete("SELECT idClient, duree, axe, forfait, date, heure, nbrSoin, supprimer, "
                      "typeof(supprimer) FROM RecoSoin ORDER BY rowid");
    int n = 0;
    while (requete.next()) {
        QCOMPARE(requete.value(0).toInt(), 7);
        QCOMPARE(requete.value(1).toString(), QString("Long care"));
        QCOMPARE(requete.value(2).toString(), QString("Soothing"));
        QCOMPARE(requete.value(3).toString(), QString("8"));
        QCOMPARE(requete.value(4).toString(), QString("00-00-0000"));
        QCOMPARE(requete.value(5).toString(), QString("--h--"));
        // Ties the number to the written order: the database starts without sessions, so row n
        // carries number n.
        QCOMPARE(requete.value(6).toString(), QString::number(n));
        QCOMPARE(requete.value(8).toString(), QString("text"));
        QCOMPARE(requete.value(7).toString(), QString(""));
        ++n;
    }
    // Also catches a failed SELECT, for which the loop body would never run and no comparison
    // would fail.
    QCOMPARE(n, 8);
}

// The three modes leave SQLite in different states: ABORT undoes the current statement, FAIL keeps
// what the statement did before the error, ROLLBACK ends the whole transaction. The append must
// leave the same result after each.
void TestSeancesSoin::insertionRefuseeNAjouteRien_data()
{
    QTest::addColumn<QString>("raise");
    QTest::newRow("abort") << "ABORT";
    QTest::newRow("fail") << "FAIL";
    QTest::newRow("rollback") << "ROLLBACK";
}

void TestSeancesSoin::insertionRefuseeNAjouteRien()
{
    QFETCH(QString, raise);
    // Three rows exist, so the package's first two inserts see counts of 3 and 4 and pass; the
    // third sees 5 and is refused.
    for (const QString &n : suite(0, 3))
        QVERIFY(ajouterSeance(4, n) > 0);
    // refuses the third row of the package
    QVERIFY(executer(QStringLiteral(
        "CREATE TRIGGER refus BEFORE INSERT ON RecoSoin "
        "WHEN (SELECT COUNT(*) FROM RecoSoin WHERE idClient = NEW.idClient) >= 5 "
        "BEGIN SELECT RAISE(%1, 'plus de place'); END").arg(raise)));

    QString erreur;
    QCOMPARE(ajouterForfait("4", "Soin court", "Stimulant", 8, &erreur),
             ResultatForfait::EchecInsertion);
    // The trigger's own text must reach the caller, even in the ROLLBACK case, where SQLite has
    // already closed the transaction by the time the failure is handled.
    QCOMPARE(erreur, QString("plus de place"));
    // The two rows accepted before the refusal must be gone too.
    QCOMPARE(numeros(4), suite(0, 3));

    // the connection is usable again afterwards
    QVERIFY(executer("DROP TRIGGER refus"));
    QCOMPARE(ajouterForfait("4", "Soin court", "Stimulant", 8), ResultatForfait::Ajoute);
    // Numbers 3 to 10 follow the old 0 to 2: the refused attempt used up none.
    QCOMPARE(numeros(4), suite(0, 11));
}

void TestSeancesSoin::numerotationImpossible()
{
    QVERIFY(executer("DROP TABLE RecoSoin"));
    QString erreur;
    // -1 signals failure, as 0 is a valid answer for a client without sessions.
    QCOMPARE(prochainNumeroSoin("4", &erreur), -1);
    QVERIFY(erreur.contains("RecoSoin"));
    // Cleared so that the next check cannot pass on the text left by the first call.
    erreur.clear();
    QCOMPARE(ajouterForfait("4", "Soin court", "Stimulant", 8, &erreur),
             ResultatForfait::EchecNumerotation);
    QVERIFY(erreur.contains("RecoSoin"));
}

void TestSeancesSoin::basculeAllerRetour()
{
    const qlonglong ligne = ajouterSeance(4, "0");
    const QDateTime quand(QDate(2025, 3, 3), QTime(9, 5));

    QCOMPARE(basculerSeance(ligne, "4", quand), ResultatBascule::Basculee);
    QCOMPARE(seancesSoin(4), QStringList { "0|03-03-2025|9h05" });

    // The second tick passes another day, yet the row returns to its placeholders: the moment
    // given counts only when a session becomes done.
    QCOMPARE(basculerSeance(ligne, "4", quand.addDays(1)), ResultatBascule::Basculee);
    QCOMPARE(seancesSoin(4), QStringList { "0|00-00-0000|--h--" });
}

void TestSeancesSoin::basculeNeToucheQueSaLigne()
{
    ajouterSeance(4, "0");
    ajouterSeance(4, "1");
    // Two rows of this client share number 1, so only the rowid kept here tells which one to tick.
    const qlonglong seconde = ajouterSeance(4, "1");
    ajouterSeance(4, "2");
    ajouterSeance(5, "1");

    QCOMPARE(basculerSeance(seconde, "4", QDateTime(QDate(2025, 3, 3), QTime(14, 30))),
             ResultatBascule::Basculee);
    QCOMPARE(seancesSoin(4), (QStringList { "0|00-00-0000|--h--", "1|00-00-0000|--h--",
                                        "1|03-03-2025|14h30", "2|00-00-0000|--h--" }));
    QCOMPARE(seancesSoin(5), QStringList { "1|00-00-0000|--h--" });
}

void TestSeancesSoin::basculeLigneSansDate()
{
    // a row whose date is null shows as not done, so a tick makes it done
    const qlonglong ligne = ajouterSeance(4, "0", QVariant(QVariant::String));
    QCOMPARE(basculerSeance(ligne, "4", QDateTime(QDate(2025, 3, 3), QTime(9, 5))),
             ResultatBascule::Basculee);
    QCOMPARE(seancesSoin(4), QStringList { "0|03-03-2025|9h05" });
}

// A row is found only when rowid and client both match: first a real row under the wrong client,
// then the right client with a rowid that does not exist.
void TestSeancesSoin::basculeLigneDUnAutreClient()
{
    const qlonglong autre = ajouterSeance(5, "0");
    QCOMPARE(basculerSeance(autre, "4", QDateTime::currentDateTime()), ResultatBascule::Introuvable);
    QCOMPARE(basculerSeance(autre + 100, "5", QDateTime::currentDateTime()),
             ResultatBascule::Introuvable);
    QCOMPARE(seancesSoin(5), QStringList { "0|00-00-0000|--h--" });
}

void TestSeancesSoin::basculeEcritureRefusee_data()
{
    QTest::addColumn<QString>("panne");
    QTest::addColumn<ResultatBascule>("resultat");
    QTest::addColumn<QString>("erreurAttendue");
    // Empty for the failed read, because seancesSoin() then queries the missing table too and
    // returns nothing.
    QTest::addColumn<QStringList>("seancesApres");

    QTest::newRow("write refused")
        << "CREATE TRIGGER gel BEFORE UPDATE ON RecoSoin "
           "BEGIN SELECT RAISE(ABORT, 'lecture seule'); END"
        << ResultatBascule::EchecEcriture << "lecture seule"
        << QStringList { "0|00-00-0000|--h--" };
    // a read that fails is an error the user sees, not a missing row
    QTest::newRow("read fails") << "ALTER TABLE RecoSoin RENAME TO RecoSoinAilleurs"
                                << ResultatBascule::EchecLecture << "no such table: RecoSoin"
                                << QStringList();
}

void TestSeancesSoin::basculeEcritureRefusee()
{
    QFETCH(QString, panne);
    QFETCH(ResultatBascule, resultat);
    QFETCH(QString, erreurAttendue);
    QFETCH(QStringList, seancesApres);

    const qlonglong ligne = ajouterSeance(4, "0");
    // The fault comes after the insert, which would itself fail once the table is renamed.
    QVERIFY(executer(panne));
    QString erreur;
    QCOMPARE(basculerSeance(ligne, "4", QDateTime::currentDateTime(), &erreur), resultat);
    QCOMPARE(erreur, erreurAttendue);
    QCOMPARE(seancesSoin(4), seancesApres);
}

void TestSeancesSoin::modeleListeLeClientDansLOrdre()
{
    ajouterSeance(4, "0", "03-03-2025", "9h05", "Soin long", "Apaisant");
    // Another client's row sits between those of client 4, so a model that did not filter would
    // show four rows.
    ajouterSeance(5, "0");
    ajouterSeance(4, "1", "00-00-0000", "--h--", "Short care", "Soothing");
    ajouterSeance(4, "2", QVariant(QVariant::String), "--h--", "Long care", "Calming");

    ModeleSeances modele;
    QVERIFY(modele.charger("4"));
    QCOMPARE(modele.rowCount(), 3);
    const QStringList libelles { "Soin long Apaisant", "Short soothing care", "Long soothing care" };
    // A null date gives an empty moment, while the placeholder date is shown as it is.
    const QStringList moments { "03-03-2025  à  9h05", "00-00-0000  à  --h--", "" };
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(modele.data(modele.index(r, ModeleSeances::Libelle)).toString(), libelles.at(r));
        QCOMPARE(modele.moment(r), moments.at(r));
        QCOMPARE(modele.data(modele.index(r, ModeleSeances::Supprimer)).toString(), QString(""));
    }
    // ligne() must rise with the row, which shows the written order and gives each row an
    // identifier of its own.
    QVERIFY(modele.ligne(0) < modele.ligne(1));
    QVERIFY(modele.ligne(1) < modele.ligne(2));

    QVERIFY(executer("DROP TABLE RecoSoin"));
    // A fresh model, so that no earlier successful load can hide the failure.
    ModeleSeances echec;
    QVERIFY(!echec.charger("4"));
    QVERIFY(echec.lastError().isValid());
}

QTEST_MAIN(TestSeancesSoin)
#include "tst_seancessoin.moc"
