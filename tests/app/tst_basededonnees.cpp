// VLM_TEST_CORE: links the core library alone.

#include "app/basededonnees.h"
#include "tests/common/environnementtest.h"
#include "app/journal.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

QStringList colonnes(const QString &table)
{
    QStringList resultat;
    QSqlQuery q;
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (q.next())
        resultat << q.value(1).toString() + ' ' + q.value(2).toString().toLower();
    return resultat;
}

// Spells out numbered columns, starting at 1: prefix "pb_" with n = 2 and type "text" gives "pb_1
// text" and "pb_2 text".
QStringList suite(const QString &prefixe, int n, const QString &type)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("%1%2 %3").arg(prefixe).arg(i).arg(type);
    return l;
}

// Returns -1 when the query fails or has no row, so a broken query cannot pass for a count of 0.
int compter(const QString &sql)
{
    QSqlQuery q(sql);
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// Checks what opening the database leaves behind: the tables and their columns, data kept over a
// restart, a table that was there before, and the log lines of two failures. Each test makes its
// own EnvironnementTest and opens the base itself, so none relies on rows left by another. The
// helpers above query the default connection and therefore need an open base.
class TestBaseDeDonnees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    // Qt Test runs schema() once for each row added here, and a failure is reported under the
    // row's name. The lists are compared with their order, so moving a column fails as well as
    // renaming one.
    void schema_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("Client") << "Client"
            << QStringList { "id integer", "Civilite text", "Nom text", "Prenom text",
                             "Naissance text", "Adresse text", "Cp text", "Ville text",
                             "Telephone text", "Email text", "ConnaissanceMarque text" };
        // The numbered groups are built by suite: 1 + 10 + 6 + 8 + 3 + 6 makes 34 columns.
        QTest::newRow("Question") << "Question"
            << (QStringList { "idClient integer" } + suite("pb_", 10, "text")
                + suite("mode_", 6, "text") + suite("soin_", 8, "text")
                + suite("etat_", 3, "text") + suite("divers_", 6, "text"));
        // The order matters beyond this test: ecrireLignesBilan inserts into this table without
        // naming columns, idClient first and then 28 values, which fills these 29 places by
        // position.
        QTest::newRow("PDFTable") << "PDFTable"
            << QStringList { "idClient integer", "nomClient text", "prenomClient text",
                             "dateReco text", "valeur_densite text", "libelle_densite text",
                             "valeur_epaisseur text", "libelle_epaisseur text",
                             "valeur_sensibilite text", "libelle_sensibilite text",
                             "libelle_sebum text", "libelle_pellicules text", "axe_soin text",
                             "forfait_soin text", "gamme_1 integer", "gamme_2 integer",
                             "vm0_1 integer", "vm1_1 integer", "vm2_1 integer", "vm3_1 integer",
                             "vm41_1 integer", "vm42_1 integer", "vm0_2 integer",
                             "vm1_2 integer", "vm2_2 integer", "vm3_2 integer",
                             "vm41_2 integer", "vm42_2 integer", "duree_soin text" };
        QTest::newRow("Historique") << "Historique"
            << QStringList { "idClient integer", "titre text", "date text", "heure text",
                             "supprimer text" };
        QTest::newRow("RecoSoin") << "RecoSoin"
            << QStringList { "idClient integer", "duree text", "axe text", "forfait text",
                             "date text", "heure text", "nbrSoin text", "supprimer text" };
        QTest::newRow("Mesures") << "Mesures" << QStringList { "idClient text", "DatePhoto text" };
    }

    void schema()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, attendu);
        EnvironnementTest env;
        QVERIFY(EnvironnementTest::ouvrirBase());
        QVERIFY(QFile::exists(env.chemin("Dermalys_DB.db")));
        QCOMPARE(colonnes(table), attendu);
    }

    void ordreDeCreationEtClePrimaire()
    {
        EnvironnementTest env;
        QVERIFY(EnvironnementTest::ouvrirBase());
        QStringList tables;
        // Rows of sqlite_master sorted by rowid come in the order the tables were created. The
        // name filter drops SQLite's internal tables, such as the one that keeps the counters of
        // AUTOINCREMENT.
        QSqlQuery q(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                   "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
        while (q.next())
            tables << q.value(0).toString();
        QCOMPARE(tables, (QStringList { "Client", "Historique", "Mesures", "Question",
                                        "RecoSoin", "PDFTable" }));
        // id is given by SQLite and never reused after a deletion
        QSqlQuery ins;
        QVERIFY(ins.exec("INSERT INTO Client (Nom) VALUES ('a')"));
        QVERIFY(ins.exec("INSERT INTO Client (Nom) VALUES ('b')"));
        QVERIFY(ins.exec("DELETE FROM Client WHERE id = 2"));
        QVERIFY(ins.exec("INSERT INTO Client (Nom) VALUES ('c')"));
        // The rows got ids 1 and 2, and 2 was deleted. A plain integer key would give 2 again, as
        // the highest id plus one; 3 shows that the counter remembers the deleted row.
        QCOMPARE(compter("SELECT MAX(id) FROM Client"), 3);
        QCOMPARE(compter("SELECT COUNT(*) FROM sqlite_master WHERE type='index' "
                         "AND name NOT LIKE 'sqlite_%'"), 0);
    }

    // The second opening finds its tables already there; a count of 0 would mean that they had
    // been created anew.
    void redemarrageGardeLesDonnees()
    {
        EnvironnementTest env;
        QVERIFY(EnvironnementTest::ouvrirBase());
        QSqlQuery q;
        QVERIFY(q.exec("INSERT INTO Client (Nom, Prenom) VALUES ('Durand', 'Anne')"));
        QVERIFY(q.exec("INSERT INTO RecoSoin (idClient, nbrSoin) VALUES (1, '1')"));
        EnvironnementTest::fermerBase();
        QVERIFY(EnvironnementTest::ouvrirBase());
        QCOMPARE(compter("SELECT COUNT(*) FROM Client"), 1);
        QCOMPARE(compter("SELECT COUNT(*) FROM RecoSoin"), 1);
    }

    void tableExistanteLaisseeTelleQuelle()
    {
        EnvironnementTest env;
        {
            // The inner block destroys db and q before removeDatabase; Qt warns that a connection
            // is still in use when such objects outlive it. The separate name keeps this
            // preparation off the default connection.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
            db.setDatabaseName(env.chemin("Dermalys_DB.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE Client (autre text, encore integer)"));
            QVERIFY(q.exec("INSERT INTO Client VALUES ('x', 1)"));
            db.close();
        }
        QSqlDatabase::removeDatabase("prep");
        QVERIFY(EnvironnementTest::ouvrirBase());
        // The foreign columns and the row survive, so the existing table was neither replaced nor
        // altered, while the missing PDFTable was still added beside it.
        QCOMPARE(colonnes("Client"), (QStringList { "autre text", "encore integer" }));
        QCOMPARE(compter("SELECT COUNT(*) FROM Client"), 1);
        QCOMPARE(compter("SELECT COUNT(*) FROM sqlite_master WHERE name='PDFTable'"), 1);
    }

    void fichierQuiNEstPasUneBase()
    {
        EnvironnementTest env;
        const QByteArray dechets = QByteArray("ceci n'est pas une base SQLite\n").repeated(200);
        QVERIFY(ecrireFichier(env.chemin("Dermalys_DB.db"), dechets));
        // The handler is installed only around the opening, so that the log holds the messages of
        // that call alone; nullptr brings back Qt's default handler.
        qInstallMessageHandler(messageHandler);
        const bool ok = EnvironnementTest::ouvrirBase();
        qInstallMessageHandler(nullptr);
        QVERIFY(!ok);
        const QStringList lignes = env.lignesJournal();
        // SQLite does not read the file's header until the first statement, so the error appears
        // at the first table and not at the connection. A single line shows that nothing further
        // was reported after it.
        QCOMPARE(lignes.size(), 1);
        QVERIFY2(lignes[0].contains(" Warning: createClientTable error: "), qPrintable(lignes[0]));
        QVERIFY2(lignes[0].contains("not a database"), qPrintable(lignes[0]));
        // the file is left as it was
        QCOMPARE(lireFichier(env.chemin("Dermalys_DB.db")), dechets);
    }

    void dossierSansEcriture()
    {
        EnvironnementTest env;
        QDir().mkpath(env.chemin("ro"));
        // The working folder is changed first because the log read below is expected inside ro,
        // and so is the folder that takes the database's name.
        QVERIFY(QDir::setCurrent(env.chemin("ro")));
        // a folder that cannot be entered as a file: the database name is a folder
        QDir().mkpath(env.chemin("ro/Dermalys_DB.db"));
        qInstallMessageHandler(messageHandler);
        const bool ok = EnvironnementTest::ouvrirBase();
        qInstallMessageHandler(nullptr);
        QVERIFY(!ok);
        const QStringList lignes = QString::fromLocal8Bit(
            lireFichier(env.chemin("ro/velmra_log.txt"))).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 1);
        // SQLite cannot open a folder as a file, so here the connection itself fails, before any
        // table is attempted.
        QVERIFY2(lignes[0].contains(" Warning: db connection error: "), qPrintable(lignes[0]));
    }
};

// Supplies main with a Qt application; the .moc include after it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestBaseDeDonnees)
#include "tst_basededonnees.moc"
