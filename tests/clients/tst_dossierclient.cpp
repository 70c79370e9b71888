// A new client's folder name freed of what an earlier client of the same id
// left, and a client folder that is a link told apart, on real folders.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "tests/common/fichierstest.h"

#include "clients/dossierclient.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

// Passed to the function as its current time, which makes the name of the moved folder
// predictable.
const QDateTime MAINTENANT(QDate(2026, 3, 14), QTime(9, 30, 5));
// The expected name: the id 7, then the date 2026-03-14 and the time 09:30:05 written without
// separators.
const QString COTE = QStringLiteral("7.orphelin-20260314-093005");

// Global because a Qt message handler is a plain function and can carry no object of its own.
QStringList lignesJournal;

// Keeps messages of every type, so an unexpected warning also breaks the exact comparisons of the
// log.
void noterJournal(QtMsgType, const QMessageLogContext &, const QString &texte)
{
    lignesJournal << texte;
}

// What stands under "DossierClient/7" before: "vide/" an empty folder,
// "fichier" a file, "lien" a link to the folder "ailleurs", "lien mort" a
// link to nothing, else the entries of a folder.
void preparer(const QStringList &entrees)
{
    QDir().mkpath(QStringLiteral("DossierClient"));
    // The target of the "lien" case, with one file in it to show whether the link was followed.
    creerArborescence(QStringLiteral("ailleurs"), { "garder.bmp" });
    // The whole list is compared, so a marker counts only when it stands alone. An empty list
    // creates nothing under the name 7.
    if (entrees == QStringList { "vide/" })
        QDir().mkpath(QStringLiteral("DossierClient/7"));
    else if (entrees == QStringList { "fichier" })
        creerArborescence(QStringLiteral("DossierClient"), { "7" });
    else if (entrees == QStringList { "lien" })
        QVERIFY(QFile::link(QDir(QStringLiteral("ailleurs")).absolutePath(),
                            QStringLiteral("DossierClient/7")));
    else if (entrees == QStringList { "lien mort" })
        QVERIFY(QFile::link(QDir().absoluteFilePath(QStringLiteral("nulle-part")),
                            QStringLiteral("DossierClient/7")));
    else if (!entrees.isEmpty())
        creerArborescence(QStringLiteral("DossierClient/7"), entrees);
}

} // namespace

// Each test lays out a real DossierClient folder, calls the function for client 7, then compares
// the full listing of the folder and the captured log. The functions under test share their names
// with the test slots, hence the leading :: on the calls, without which the member would be found
// first.
class TestDossierClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init()
    {
        m_env = std::make_unique<EnvironnementTest>();
        // Cleared after the environment is built and just before the handler goes in, so only
        // messages from the test itself are recorded.
        lignesJournal.clear();
        m_journal = qInstallMessageHandler(noterJournal);
    }
    void cleanup()
    {
        // Puts back the handler saved by init() first, so messages from the teardown no longer
        // reach the list.
        qInstallMessageHandler(m_journal);
        m_env.reset();
    }

    void ecarterDossierOrphelin_data();
    void ecarterDossierOrphelin();
    void ecarterSansEcraser();
    void ecarterImpossible();
    void dossierClientEstUnLien_data();
    void dossierClientEstUnLien();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    QtMessageHandler m_journal = nullptr;
};

void TestDossierClient::ecarterDossierOrphelin_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<bool>("ecarte");

    QTest::newRow("rien") << QStringList {} << false;
    // An empty folder holds nothing of an earlier client and can be used again as it is.
    QTest::newRow("dossier vide") << QStringList { "vide/" } << false;
    QTest::newRow("photos d'un ancien client")
        << QStringList { "avant.bmp", "apres.bmp", "14-12-2025/9h5/Diagnostic_capillaire.pdf" } << true;
    QTest::newRow("un fichier cache seul") << QStringList { ".cache" } << true;
    // An inner folder is enough to count as a leftover, even with no file in it.
    QTest::newRow("un dossier vide dedans") << QStringList { "14-12-2025/" } << true;
    QTest::newRow("un fichier a ce nom") << QStringList { "fichier" } << true;
    QTest::newRow("un lien") << QStringList { "lien" } << true;
    QTest::newRow("un lien mort") << QStringList { "lien mort" } << true;
}

void TestDossierClient::ecarterDossierOrphelin()
{
    QFETCH(QStringList, avant);
    QFETCH(bool, ecarte);
    preparer(avant);
    // Taken before the call, to serve as the reference for both outcomes.
    const QStringList tout = inventaire(QStringLiteral("DossierClient"));

    // True means that the name is free to use, so it is also the answer when there was nothing to
    // move.
    QVERIFY(::ecarterDossierOrphelin(QStringLiteral("7"), MAINTENANT));

    const QStringList apres = inventaire(QStringLiteral("DossierClient"));
    if (!ecarte) {
        QCOMPARE(apres, tout);
        QVERIFY(lignesJournal.isEmpty());
        return;
    }
    // the same entries, under the moved-aside name
    QStringList attendu;
    // Each entry starts with "7", which mid(1) drops: "7/avant.bmp" becomes COTE followed by
    // "/avant.bmp", and "7" alone becomes COTE.
    for (const QString &e : tout)
        attendu << COTE + e.mid(1);
    QCOMPARE(apres, attendu);
    QVERIFY(!QFileInfo(QStringLiteral("DossierClient/7")).exists());
    // exists() follows links and answers false for a dead one, so only this second check shows
    // that the link itself is gone.
    QVERIFY(!QFileInfo(QStringLiteral("DossierClient/7")).isSymLink());
    // The link is moved, never the folder it points to.
    QCOMPARE(inventaire(QStringLiteral("ailleurs")), QStringList { "garder.bmp" });
    // Exactly one line is expected, naming both paths, so the moved files can be found again.
    QCOMPARE(lignesJournal,
             QStringList { QStringLiteral("leftover client folder moved aside: \"./DossierClient/7\" to "
                                          "\"./DossierClient/%1\"")
                               .arg(COTE) });
}

void TestDossierClient::ecarterSansEcraser()
{
    // two earlier leftovers moved aside in the same second stay as they are
    creerArborescence(QStringLiteral("DossierClient/") + COTE, { "premier.bmp" });
    creerArborescence(QStringLiteral("DossierClient/") + COTE + QStringLiteral("-2"), { "second.bmp" });
    creerArborescence(QStringLiteral("DossierClient/7"), { "troisieme.bmp" });

    // The plain name and "-2" are both taken, so the third leftover must get "-3".
    QVERIFY(::ecarterDossierOrphelin(QStringLiteral("7"), MAINTENANT));

    // The listing is in character order, where "-" comes before "/": the folders "-2" and "-3"
    // therefore precede the first folder's own file.
    QCOMPARE(inventaire(QStringLiteral("DossierClient")),
             QStringList({ COTE, COTE + "-2", COTE + "-2/second.bmp", COTE + "-3",
                           COTE + "-3/troisieme.bmp", COTE + "/premier.bmp" }));
}

void TestDossierClient::ecarterImpossible()
{
    creerArborescence(QStringLiteral("DossierClient/7"), { "avant.bmp" });
    // Kept as a local variable so that the block is in force during the call below.
    EntreeBloquee blocage(QStringLiteral("DossierClient/7"));
    if (!blocage.actif())
        QSKIP("no way to make a folder immovable here");

    // False tells the caller that the old content is still under the client's name.
    QVERIFY(!::ecarterDossierOrphelin(QStringLiteral("7"), MAINTENANT));

    // A failed move leaves the folder whole, with no partial copy under the new name.
    QCOMPARE(inventaire(QStringLiteral("DossierClient")), QStringList({ "7", "7/avant.bmp" }));
    QCOMPARE(lignesJournal,
             QStringList { QStringLiteral("leftover client folder could not be moved aside: "
                                          "\"./DossierClient/7\" to \"./DossierClient/%1\"")
                               .arg(COTE) });
}

void TestDossierClient::dossierClientEstUnLien_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<bool>("lien");
    QTest::newRow("rien") << QStringList {} << false;
    QTest::newRow("dossier") << QStringList { "avant.bmp" } << false;
    QTest::newRow("lien vers un dossier") << QStringList { "lien" } << true;
    // A dead link must be recognised too, although testing whether its target exists would report
    // nothing there.
    QTest::newRow("lien mort") << QStringList { "lien mort" } << true;
}

void TestDossierClient::dossierClientEstUnLien()
{
    QFETCH(QStringList, avant);
    QFETCH(bool, lien);
    preparer(avant);
    QCOMPARE(::dossierClientEstUnLien(QStringLiteral("7")), lien);
}

// Supplies main(). The moc file has to follow the class, since its Q_OBJECT is in this source
// file.
QTEST_MAIN(TestDossierClient)
#include "tst_dossierclient.moc"
