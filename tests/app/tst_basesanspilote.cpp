// VLM_TEST_CORE: links the core library alone.

#include "app/basededonnees.h"
#include "tests/common/environnementtest.h"
#include "app/journal.h"

#include <QSqlDatabase>
#include <QtTest>

// The SQLite driver is a plugin: with no plugin folder, it is missing.
class TestBaseSansPilote : public QObject
{
    Q_OBJECT

private slots:
    void piloteAbsent()
    {
        QTemporaryDir vide;
        QCoreApplication::setLibraryPaths({ vide.path() });
        EnvironnementTest env;
        qInstallMessageHandler(messageHandler);
        const bool ok = initDatabase();
        qInstallMessageHandler(nullptr);
        QVERIFY(!ok);
        QVERIFY(!QSqlDatabase::contains(QString::fromLatin1(QSqlDatabase::defaultConnection)));
        const QStringList lignes = env.lignesJournal();
        QCOMPARE(lignes.size(), 1);
        QVERIFY(lignes[0].endsWith(" Warning: Unable to load database: need SQLITE driver"));
        QVERIFY(!QFile::exists(env.chemin("Dermalys_DB.db")));
    }
};

QTEST_GUILESS_MAIN(TestBaseSansPilote)
#include "tst_basesanspilote.moc"
