// The client queries called directly on a real database file: what deleting
// a client removes and keeps, and table Question as database files written
// by earlier versions hold it.

#include "tests/common/basedonneestest.h"
#include "tests/common/environnementtest.h"
#include "tests/common/reponsestest.h"

#include "app/basededonnees.h"
#include "app/session.h"
#include "clients/reponsesquestion.h"
#include "clients/requetesclient.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtTest>

#include <memory>

namespace {

// Table Question exactly as the first versions created it.
const char QUESTION_ANCIENNE[] =
    "CREATE TABLE IF NOT EXISTS Question (idClient integer, pb_1 text, pb_2 text, pb_3 text, "
    "pb_4 text, pb_5 text, pb_6 text, pb_7 text, pb_8 text, pb_9 text, pb_10 text, mode_1 text, "
    "mode_2 text, mode_3 text, mode_4 text, mode_5 text, mode_6 text, soin_1 text, soin_2 text, "
    "soin_3 text, soin_4 text, soin_5 text, soin_6 text, soin_7 text, soin_8 text, etat_1 text, "
    "etat_2 text, etat_3 text, divers_1 text, divers_2 text, divers_3 text, divers_4 text, "
    "divers_5 text, divers_6 text)";

bool ajouterLignes(int id)
{
    for (const QString &table : TABLES_CLIENT) {
        QSqlQuery q;
        q.prepare(QStringLiteral("INSERT INTO %1 (idClient) VALUES (?)").arg(table));
        q.addBindValue(id);
        if (!q.exec())
            return false;
    }
    return true;
}

// name|type of each column, in order.
QStringList colonnes(const QString &table)
{
    QSqlQuery q;
    QStringList l;
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return l;
    while (q.next())
        l << q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
    return l;
}

// One distinct answer per column: prefixe then 1 to 33.
QStringList reponsesNumerotees(const QString &prefixe)
{
    QStringList l;
    for (int i = 1; i <= accesReponses().size(); ++i)
        l << prefixe + QString::number(i);
    return l;
}

} // namespace

class TestRequetesClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void suppression_data();
    void suppression();
    void questionAncienne();
    void questionCreee();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    int m_client = 0;
    int m_autre = 0;
};

void TestRequetesClient::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(EnvironnementTest::ouvrirBase());
    m_client = ajouterClient(QStringLiteral("Martin"), QStringLiteral("Anne"));
    m_autre = ajouterClient(QStringLiteral("Durand"), QStringLiteral("Paul"));
    QVERIFY(ajouterLignes(m_client));
    QVERIFY(ajouterLignes(m_autre));
}

void TestRequetesClient::cleanup()
{
    EnvironnementTest::fermerBase();
    m_env.reset();
}

void TestRequetesClient::suppression_data()
{
    QTest::addColumn<QString>("bloquee");      // table whose deletion fails
    QTest::addColumn<bool>("validation");      // what the last step answers
    QTest::addColumn<bool>("supprime");
    QTest::addColumn<QString>("erreur");

    QTest::newRow("every row") << "" << true << true << "";
    QTest::newRow("last step refuses") << "" << false << false << "";
    QTest::newRow("client row fails") << "Client" << true << false << "bloque";
    QTest::newRow("last table fails") << "PDFTable" << true << false << "bloque";
}

void TestRequetesClient::suppression()
{
    QFETCH(QString, bloquee);
    QFETCH(bool, validation);
    QFETCH(bool, supprime);
    QFETCH(QString, erreur);
    if (!bloquee.isEmpty()) {
        QVERIFY(executer(QStringLiteral("CREATE TRIGGER garde BEFORE DELETE ON %1 "
                                        "BEGIN SELECT RAISE(ABORT, 'bloque'); END")
                             .arg(bloquee)));
    }
    const QList<int> tout { 1, 1, 1, 1, 1, 1 };
    int appels = 0;
    QString texte = QStringLiteral("inchangé");

    const bool ok = supprimerClientEnBase(QString::number(m_client),
                                          [&] {
                                              ++appels;
                                              // the rows are gone when it runs
                                              return lignesClient(m_client).count(0) == 6 && validation;
                                          },
                                          &texte);

    QCOMPARE(ok, supprime);
    QCOMPARE(texte, supprime ? QStringLiteral("inchangé") : erreur);
    QCOMPARE(appels, bloquee.isEmpty() ? 1 : 0);
    const QList<int> vide { 0, 0, 0, 0, 0, 0 };
    QCOMPARE(lignesClient(m_client), supprime ? vide : tout);
    QCOMPARE(lignesClient(m_autre), tout);
    // the transaction is closed either way
    QVERIFY(QSqlDatabase::database().transaction());
    QVERIFY(QSqlDatabase::database().rollback());
}

void TestRequetesClient::questionAncienne()
{
    // a file written by the first versions: its table, and a row stored by
    // column position
    QVERIFY(executer(QStringLiteral("DROP TABLE Question")));
    QVERIFY(executer(QString::fromLatin1(QUESTION_ANCIENNE)));
    const QStringList stockees = reponsesNumerotees(QStringLiteral("a"));
    {
        QSqlQuery insertion;
        QVERIFY(insertion.prepare(QStringLiteral("INSERT INTO Question VALUES (?%1)")
                                      .arg(QStringLiteral(", ?").repeated(stockees.size()))));
        insertion.addBindValue(m_client);
        for (const QString &v : stockees)
            insertion.addBindValue(v);
        QVERIFY(insertion.exec());
    }
    // opening the file again leaves the table as it is
    QVERIFY(EnvironnementTest::ouvrirBase());
    QCOMPARE(compterLignes(QStringLiteral("Question"), m_client), 1);

    ecrireToutesLesReponses(QStringLiteral("x"));
    QVERIFY(chargerQuestionnaire(QString::number(m_client)));
    QCOMPARE(reponsesSession(), stockees);

    // a client without a row reads as unanswered
    QVERIFY(chargerQuestionnaire(QString::number(m_autre)));
    QCOMPARE(reponsesSession().join(QString()), QString(""));
    QCOMPARE(reponsesSession().size(), stockees.size());

    // saved over the old row and as a new row, read back by the old names
    QStringList noms;
    for (const AccesReponse &r : accesReponses())
        noms << r.nom;
    QString erreur;
    const QStringList nouvelles = reponsesNumerotees(QStringLiteral("b"));
    QVERIFY2(enregistrerQuestionnaire(QString::number(m_client), nouvelles, &erreur),
             qPrintable(erreur));
    QVERIFY2(enregistrerQuestionnaire(QString::number(m_autre), stockees, &erreur),
             qPrintable(erreur));
    for (const auto &attendu : { qMakePair(m_client, nouvelles), qMakePair(m_autre, stockees) }) {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT %1 FROM Question WHERE idClient = ?").arg(noms.join(", ")));
        q.addBindValue(attendu.first);
        QVERIFY(q.exec() && q.next());
        QStringList lues;
        for (int c = 0; c < noms.size(); ++c)
            lues << q.value(c).toString();
        QCOMPARE(lues, attendu.second);
        QVERIFY(!q.next());
    }
}

void TestRequetesClient::questionCreee()
{
    // a new file gets the same columns, names, types and order as the old ones
    QVERIFY(executer(QStringLiteral("DROP TABLE Question")));
    QVERIFY(executer(QString::fromLatin1(QUESTION_ANCIENNE).replace("Question (", "Ancienne (")));
    QVERIFY(createQuestionTable());
    QCOMPARE(colonnes(QStringLiteral("Question")).size(), 34);
    QCOMPARE(colonnes(QStringLiteral("Question")), colonnes(QStringLiteral("Ancienne")));
}

QTEST_GUILESS_MAIN(TestRequetesClient)
#include "tst_requetesclient.moc"
