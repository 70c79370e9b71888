// VLM_TEST_CORE: links the core library alone.

#include "platform/clavierprocessus.h"
#include "tests/common/environnementtest.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The keyboard backend runs a real program: a script standing in for the
// on-screen keyboard that records each start and stays up until stopped.
class TestClavier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void init()
    {
        // A new folder for each test, so the start count begins again from nothing.
        m_env.reset(new EnvironnementTest);
        m_programme = m_env->chemin("clavier.sh");
        // Each launch appends one line to the first file and writes its process id to the second.
        // With exec, sleep takes over the shell's process, so the recorded id is that of the
        // program to stop and no child is left behind.
        ecrireFichier(m_programme, QStringLiteral("#!/bin/sh\necho demarre >> \"%1\"\necho $$ > \"%2\"\n"
                                                     "exec sleep 30\n")
                                       .arg(m_env->chemin("demarrages.txt"), m_env->chemin("pid.txt"))
                                       .toUtf8());
        QFile::setPermissions(m_programme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cleanup() { m_env.reset(); }

    void unSeulClavierAUneFois()
    {
        ClavierProcessus clavier(m_programme);
        clavier.ouvrir();
        clavier.ouvrir();
        QVERIFY(clavier.estOuvert());
        QTRY_COMPARE(demarrages(), 1);
        // Leaves time for a wrongly launched second keyboard to write its line before the count is
        // read again.
        QTest::qWait(200);
        QCOMPARE(demarrages(), 1);
    }

    void fermerPuisOuvrirGardeLeClavier()
    {
        // a press closes and opens in the same pass: the keyboard stays up
        ClavierProcessus clavier(m_programme);
        clavier.ouvrir();
        QTRY_COMPARE(demarrages(), 1);
        clavier.fermer();
        clavier.ouvrir();
        // Lets a stop put off by fermer run now, if it is still pending, so that it would show in
        // the checks below.
        QCoreApplication::processEvents();
        QTest::qWait(100);
        QVERIFY(clavier.estOuvert());
        QCOMPARE(demarrages(), 1);
    }

    void fermerArreteLeClavierLance()
    {
        ClavierProcessus clavier(m_programme);
        clavier.ouvrir();
        QTRY_COMPARE(demarrages(), 1);
        clavier.fermer();
        // Waits for the program to have ended; otherwise the next ouvrir would keep the old
        // keyboard, as in the test above.
        QTRY_VERIFY(!clavier.estOuvert());
        // opened again later: a new keyboard
        clavier.ouvrir();
        QTRY_COMPARE(demarrages(), 2);
    }

    void sansProgrammeRienNeSePasse_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::newRow("aucun") << QString();
        // A path that does not exist must behave like no path at all, and fermer must then do
        // nothing.
        QTest::newRow("introuvable") << "/nulle/part/clavier";
    }

    void sansProgrammeRienNeSePasse()
    {
        QFETCH(QString, programme);
        ClavierProcessus clavier(programme);
        clavier.ouvrir();
        QVERIFY(!clavier.estOuvert());
        clavier.fermer();
        QVERIFY(!clavier.estOuvert());
    }

    void laFinDuProgrammeFermeLeClavier()
    {
        {
            ClavierProcessus clavier(m_programme);
            clavier.ouvrir();
            // The shell creates the file before writing the id, so the wait is for content, not
            // for the file.
            QTRY_VERIFY(!lireFichier(m_env->chemin("pid.txt")).trimmed().isEmpty());
        }
        // no keyboard outlives its backend
        const QByteArray pid = lireFichier(m_env->chemin("pid.txt")).trimmed();
        // With an empty id the next check would look at /proc/ itself, which exists.
        QVERIFY(!pid.isEmpty());
        // Linux keeps this entry until an ended process has been reaped, so the destructor must
        // have waited for it too.
        QVERIFY(!QFile::exists("/proc/" + pid));
    }

private:
    int demarrages() const
    {
        return lireFichier(m_env->chemin("demarrages.txt")).count("demarre");
    }

    std::unique_ptr<EnvironnementTest> m_env;
    QString m_programme;
};

QTEST_MAIN(TestClavier)
#include "tst_clavier.moc"
