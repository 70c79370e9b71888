// VLM_TEST_SERIAL: runs the program itself, which holds a machine-wide
// single-instance segment.
// VLM_TEST_CORE: links the core library alone.
#include "tests/common/environnementtest.h"
#include "app/fichiers.h"
#include "app/ressources.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the program under test as a child process in a chosen working folder and reads its log back
// from that same folder. demarrer launches it, attendreLigne polls the log until a given text
// shows up, and the destructor stops whatever still runs, so a test that returns early at a failed
// check leaves no process behind for the next one.
class Programme
{
public:
    // An empty dossier means the environment's own folder. A second instance is given another
    // folder, yet still shares the environment's settings folder.
    explicit Programme(const EnvironnementTest &env, const QString &dossier = QString())
        : m_env(env)
        , m_dossier(dossier.isEmpty() ? env.dossier() : dossier)
    {
    }
    ~Programme() { arreter(); }

    // avant is an optional wrapper command: its first entry is the executable, the others its
    // arguments, and the program's path is appended last. With { "setpriv", "--clear-groups" },
    // setpriv is started with --clear-groups and then the program's path.
    void demarrer(const QStringList &avant = QStringList())
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QT_QPA_PLATFORM", "offscreen");
        // QSettings looks here for user settings on Unix, so the run reads and writes the test's
        // folder and not those of the account running the tests.
        e.insert("XDG_CONFIG_HOME", m_env.dossierReglages());
        // Removed so that a value inherited from the shell running the tests cannot reach the
        // program.
        e.remove("VELMORA_DEPLOIEMENT");
        m_processus.setProcessEnvironment(e);
        m_processus.setWorkingDirectory(m_dossier);
        m_processus.setProcessChannelMode(QProcess::MergedChannels);
        // started with a mask that lets everyone read and write what is
        // created: the program must set its own
        const mode_t masque = ::umask(0);
        if (avant.isEmpty()) {
            m_processus.start(QStringLiteral(VLM_PROGRAM), QStringList());
        } else {
            m_processus.start(avant.first(), avant.mid(1) << QStringLiteral(VLM_PROGRAM));
        }
        // The mask belongs to the whole test process and the child inherits it at launch, so it is
        // put back only once the launch is settled. It must also come before the check, which
        // returns at once on failure.
        const bool demarre = m_processus.waitForStarted(5000);
        ::umask(masque);
        QVERIFY(demarre);
    }

    // Waits until the log holds a line containing texte.
    bool attendreLigne(const QString &texte, int delai = 40000) const
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < delai) {
            if (journal().contains(texte))
                return true;
            // The program may have written the line and exited between the two tests, so the log
            // is read one last time before giving up.
            if (m_processus.state() == QProcess::NotRunning)
                return journal().contains(texte);
            // qWait runs the event loop, which lets QProcess notice that the child has ended; a
            // plain sleep would leave its state at Running until the delay ran out.
            QTest::qWait(50);
        }
        return false;
    }

    QString journal() const
    {
        return QString::fromLocal8Bit(lireFichier(QDir(m_dossier).filePath("velmra_log.txt")));
    }

    bool enMarche() const { return m_processus.state() == QProcess::Running; }

    // What the program printed and whether it still runs, for failure messages.
    QString etat()
    {
        // readAll empties the buffer, so a second call shows only what was printed after the
        // first. Errors are included because both channels are merged at launch.
        return QStringLiteral("state %1, exit %2 (%3), output: %4, log: %5")
            .arg(int(m_processus.state()))
            .arg(m_processus.exitCode())
            .arg(m_processus.exitStatus() == QProcess::CrashExit ? "crashed" : "normal")
            .arg(QString::fromLocal8Bit(m_processus.readAll()), journal());
    }

    // SIGKILL cannot be caught, so the program gets no chance to clean up, as in a crash. The wait
    // makes sure it is gone before the test goes on.
    void tuer()
    {
        ::kill(pid_t(m_processus.processId()), SIGKILL);
        m_processus.waitForFinished(5000);
    }

    void arreter()
    {
        // Asks politely first and kills after five seconds, so stopping takes ten seconds at
        // worst. After tuer or a normal exit there is nothing left to do.
        if (m_processus.state() != QProcess::NotRunning) {
            m_processus.terminate();
            if (!m_processus.waitForFinished(5000)) {
                m_processus.kill();
                m_processus.waitForFinished(5000);
            }
        }
    }

    QProcess &processus() { return m_processus; }

private:
    // Held by reference: the environment must be declared before the Programme, which also means
    // the program is stopped before its environment is destroyed.
    const EnvironnementTest &m_env;
    QString m_dossier;
    QProcess m_processus;
};

// Matched as it stands, the two spaces after the equals sign included. The tests wait for it as
// the sign that start-up is complete.
const QString ACCUEIL_OUVERT = QStringLiteral("PARENT PARENT =  Accueil");

} // namespace

class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void premierDemarrage()
    {
        EnvironnementTest env;
        Programme p(env);
        QElapsedTimer chrono;
        // Started before the launch, so the measured time also covers process creation; the 2000
        // ms bound leaves a margin under the three seconds.
        chrono.start();
        p.demarrer();
        QVERIFY2(p.attendreLigne(ACCUEIL_OUVERT), qPrintable(p.etat()));
        // the splash stays alone for about three seconds
        QVERIFY2(chrono.elapsed() >= 2000, qPrintable(p.journal()));
        QVERIFY(p.enMarche());

        for (const char *d : { "Photo_Analyse", "DossierClient", "MotDePasse",
                               "Photo_Analyse/Epaisseur_1", "Photo_Analyse/Epaisseur_2",
                               "Photo_Analyse/Epaisseur_3", "Photo_Analyse/ImageResultat" })
            QVERIFY2(QFileInfo(env.chemin(d)).isDir(), d);
        QCOMPARE(lireFichier(env.chemin("seuil.ini")), QByteArray("90;128\n"));
        QCOMPARE(QFileInfo(env.chemin("MotDePasse/signatureMail.html")).size(), 0);
        const QByteArray motDePasse = lireFichier(env.chemin("MotDePasse/MotDePasse.txt"));
        QVERIFY2(QRegularExpression("^[a-z]{14}\n$").match(QString::fromLatin1(motDePasse)).hasMatch(),
                 motDePasse.constData());
        // The permissions are masked down to the bits of group and others, which must all be off:
        // 0600 passes, while 0640 leaves ReadGroup and fails.
        QCOMPARE(QFile::permissions(env.chemin("MotDePasse/MotDePasse.txt"))
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        // Loading decodes the file, so the size also proves a readable image; a missing or broken
        // one would give a null image of size 0 x 0.
        QImage placeholder(env.chemin("Photo_Analyse/ImageResultat/img_resultat.jpg"));
        QCOMPARE(placeholder.size(), QSize(640, 480));
        QVERIFY(QFile::exists(env.chemin("Dermalys_DB.db")));
        // all it created is its owner's alone, the copied placeholder included
        const QFile::Permissions autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Without QDir::Hidden the walk would pass over names starting with a dot, and so over the
        // settings folder.
        QDirIterator cree(env.dossier(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        QStringList vus;
        while (cree.hasNext()) {
            const QString chemin = cree.next();
            // Skips the folder itself only; what the program created inside it is still checked.
            if (chemin == env.dossierReglages())
                continue; // made by the test
            vus << QDir(env.dossier()).relativeFilePath(chemin);
            QVERIFY2((QFile::permissions(chemin) & autres) == QFile::Permissions(), qPrintable(chemin));
        }
        // The loop above would also pass on a walk that found nothing. These names prove that it
        // reached plain files, subfolders and the hidden settings.
        for (const char *attendu : { "Dermalys_DB.db", "velmra_log.txt", "seuil.ini",
                                     "Photo_Analyse/ImageResultat/img_resultat.jpg", "DossierClient",
                                     ".config-test/VLM/Velmora.conf" })
            QVERIFY2(vus.contains(QLatin1String(attendu)), qPrintable(vus.join(' ')));

        const QString conf = env.dossierReglages() + "/VLM/Velmora.conf";
        QSettings s(conf, QSettings::IniFormat);
        // An exact count: a setting added to or dropped from the first-run values must be matched
        // here.
        QCOMPARE(s.allKeys().size(), 14);
        QCOMPARE(s.value("CodeManager/smtpPort").toInt(), 25);
        QCOMPARE(QFile::permissions(conf) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());

        QStringList lignes = p.journal().split('\n', Qt::SkipEmptyParts);
        // no deployment file, so no manager code: said once, right after the guard
        QVERIFY(lignes.size() >= 5);
        QVERIFY2(lignes[1].contains(" Warning: no manager code configured"), qPrintable(lignes[1]));
        lignes.removeAt(1);
        QVERIFY(lignes[0].endsWith(" Warning: Application exécutée avec succès."));
        QVERIFY(lignes[1].contains(" Debug: langue du systeme accueil = "));
        QVERIFY(lignes[2].endsWith(" Debug: creation ma fenetre"));
        QVERIFY(lignes[3].endsWith(" Debug: " + ACCUEIL_OUVERT));
        for (const QString &l : lignes)
            QVERIFY2(!l.contains("Warning: createClientTable"), qPrintable(l));
    }

    void codeConfigureRienAuJournal()
    {
        // a configured code is neither reported missing nor written anywhere in the log
        EnvironnementTest env;
        // The semicolon in the code matters: INI readers may take it for the start of a comment,
        // and the last check wants the whole value in the settings.
        ecrireFichier(env.chemin("deploiement.ini"), "[Deploiement]\ncodeDefaut=Zq81x;y\n");
        Programme p(env);
        p.demarrer();
        QVERIFY2(p.attendreLigne(ACCUEIL_OUVERT), qPrintable(p.etat()));
        QVERIFY(!p.journal().contains("no manager code"));
        // Searches for the part before the semicolon, so a code logged whole or cut short is
        // caught alike.
        QVERIFY(!p.journal().contains("Zq81x"));
        QSettings s(env.dossierReglages() + "/VLM/Velmora.conf", QSettings::IniFormat);
        QCOMPARE(s.value("CodeManager/code").toString(), QString("Zq81x;y"));
    }

    void deuxiemeDemarrageNeChangeRien()
    {
        EnvironnementTest env;
        ecrireFichier(env.chemin("deploiement.ini"), "[Deploiement]\ncodeDefaut=4521\n"
                                                     "smtpUserName=compte@centre.test\n");
        {
            // The block ends the first run: the destructor stops the program before its files are
            // edited and before the next instance starts.
            Programme p(env);
            p.demarrer();
            QVERIFY(p.attendreLigne("langue du systeme accueil"));
            // The log line does not prove that the file is written yet, and leaving the block
            // stops the program, so the file is waited for.
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(env.chemin("seuil.ini")); }));
        }
        ecrireFichier(env.chemin("seuil.ini"), "70;100\n");
        const QByteArray motDePasse = lireFichier(env.chemin("MotDePasse/MotDePasse.txt"));
        ecrireFichier(env.chemin("MotDePasse/signatureMail.html"), "<p>signature</p>");
        // Deleted to show that the placeholder belongs to the first run: the next start must not
        // bring it back.
        QVERIFY(QFile::remove(env.chemin("Photo_Analyse/ImageResultat/img_resultat.jpg")));
        {
            // QSettings writes its changes at the latest when destroyed, so the block makes sure
            // the value is on disk before the program reads it.
            QSettings s(env.dossierReglages() + "/VLM/Velmora.conf", QSettings::IniFormat);
            s.setValue("CodeManager/nomCentre", "Centre Lumière");
        }
        Programme p(env);
        p.demarrer();
        QVERIFY(p.attendreLigne("langue du systeme accueil"));
        QVERIFY(p.attendreLigne(ACCUEIL_OUVERT)); // the files come before the splash
        QCOMPARE(lireFichier(env.chemin("seuil.ini")), QByteArray("70;100\n"));
        QCOMPARE(lireFichier(env.chemin("MotDePasse/MotDePasse.txt")), motDePasse);
        QCOMPARE(lireFichier(env.chemin("MotDePasse/signatureMail.html")), QByteArray("<p>signature</p>"));
        QVERIFY(!QFile::exists(env.chemin("Photo_Analyse/ImageResultat/img_resultat.jpg")));
        QSettings s(env.dossierReglages() + "/VLM/Velmora.conf", QSettings::IniFormat);
        QCOMPARE(s.value("CodeManager/nomCentre").toString(), QString("Centre Lumière"));
        QCOMPARE(s.value("CodeManager/code").toString(), QString("4521"));
    }

    void secondeInstanceSortAvecZero()
    {
        EnvironnementTest env;
        Programme premier(env);
        premier.demarrer();
        // Waits until the first instance has passed the guard; otherwise either of the two could
        // win.
        QVERIFY(premier.attendreLigne("Application exécutée avec succès."));

        QTemporaryDir autre;
        // A folder of its own gives the second instance a separate log, and shows that the guard
        // does not depend on the working folder.
        Programme second(env, autre.path());
        second.demarrer();
        QVERIFY(second.processus().waitForFinished(10000));
        QCOMPARE(second.processus().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.processus().exitCode(), 0);
        const QStringList lignes = second.journal().split('\n', Qt::SkipEmptyParts);
        // A single line means that it stopped at the guard, before any other start-up step could
        // log something.
        QCOMPARE(lignes.size(), 1);
        QVERIFY(lignes[0].endsWith(" Warning: Application déjà lancée."));
        QVERIFY(!QFile::exists(QDir(autre.path()).filePath("Dermalys_DB.db")));
        QVERIFY(premier.enMarche());
    }

    void instancePlanteeNeBloquePas()
    {
        EnvironnementTest env;
        Programme premier(env);
        premier.demarrer();
        QVERIFY(premier.attendreLigne("Application exécutée avec succès."));
        premier.tuer();

        // In a fresh folder, the lines waited for can only come from the second instance and not
        // from the killed one.
        QTemporaryDir autre;
        Programme second(env, autre.path());
        second.demarrer();
        QVERIFY(second.attendreLigne("langue du systeme accueil"));
        QVERIFY(second.journal().contains("Warning: Application exécutée avec succès."));
        QVERIFY(second.enMarche());
    }

    void baseCorrompueMontreLePopUp()
    {
        EnvironnementTest env;
        // 1300 bytes without the SQLite header. SQLite reads the file only when a statement needs
        // it, so the error shows up at the first table creation and not at opening.
        ecrireFichier(env.chemin("Dermalys_DB.db"), QByteArray("pas une base\n").repeated(100));
        Programme p(env);
        p.demarrer();
        QVERIFY(p.attendreLigne(ACCUEIL_OUVERT));
        QVERIFY(p.enMarche());
        const QStringList lignes = p.journal().split('\n', Qt::SkipEmptyParts);
        // indexOf with an expression must match the whole line, hence the .* at both ends. The
        // result is -1 without a match, and 0 is the guard's line.
        const int erreur = lignes.indexOf(QRegularExpression(".* Warning: createClientTable error: .*"));
        QVERIFY(erreur > 0);
        // the start-up pop-up goes over the splash
        QVERIFY(lignes.value(erreur + 1).endsWith(" Debug: creation ma fenetre"));
        QVERIFY(lignes.value(erreur + 2).endsWith(ACCUEIL_OUVERT));
        QVERIFY(QFile::exists(env.chemin("seuil.ini")));
    }

    void reglagesIllisibles()
    {
        EnvironnementTest env;
        QDir().mkpath(env.dossierReglages() + "/VLM");
        QByteArray dechets;
        // 7919 is odd, so each run of 256 bytes holds every byte value once: 0, 239, 222 and so
        // on. The garbage includes NULs and line breaks, and is the same at each run.
        for (int i = 0; i < 4096; ++i)
            dechets.append(char((i * 7919) % 256));
        ecrireFichier(env.dossierReglages() + "/VLM/Velmora.conf", dechets);
        Programme p(env);
        p.demarrer();
        QVERIFY(p.attendreLigne(ACCUEIL_OUVERT));
        QVERIFY(p.enMarche());
        QVERIFY(p.journal().contains("Warning: settings store error: QSettings::FormatError"));
        // the first-run values are in place all the same
        QSettings s(env.dossierReglages() + "/VLM/Velmora.conf", QSettings::IniFormat);
        QCOMPARE(s.value("CodeManager/smtpPort").toInt(), 25);
    }

    void dossierDeTravailEnLectureSeule()
    {
        EnvironnementTest env;
        const QString dossier = env.chemin("lecture-seule");
        QDir().mkpath(dossier);
        // the log file exists and stays writable; nothing else can be created
        ecrireFichier(dossier + "/velmra_log.txt", QByteArray());
        // One hexadecimal digit each for owner, user, group and others, with 4 for read and 2 for
        // write: 0x6666 lets everyone read and write.
        QFile::setPermissions(dossier + "/velmra_log.txt", QFileDevice::Permissions(0x6666));
        QStringList avant;
        if (::geteuid() == 0) {
            // root ignores permissions: run as nobody
            if (QStandardPaths::findExecutable("setpriv").isEmpty())
                QSKIP("setpriv is needed to drop root rights");
            avant << "setpriv" << "--reuid=65534" << "--regid=65534" << "--clear-groups";
            // The unprivileged user must be able to pass through the environment's folder to reach
            // the working folder, and to write in the settings folder.
            QFile::setPermissions(env.dossier(), QFileDevice::Permissions(0x7775));
            QFile::setPermissions(env.dossierReglages(), QFileDevice::Permissions(0x7777));
        }
        // Creating a file needs write permission on the folder, while opening the existing log
        // needs only the log's own, so logging still works.
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        Programme p(env, dossier);
        p.demarrer(avant);
        const bool ouvert = p.attendreLigne(ACCUEIL_OUVERT);
        const QString journal = p.journal();
        // Put back before the checks: a failed one returns at once and would leave a folder whose
        // content cannot be deleted.
        QFile::setPermissions(dossier, QFileDevice::Permissions(0x7777));
        QVERIFY2(ouvert, qPrintable(journal + p.processus().readAll()));
        QVERIFY(p.enMarche());
        QVERIFY(journal.contains("Warning: db connection error:"));
        QVERIFY(journal.contains("cannot create folder"));
        QVERIFY(!QFile::exists(dossier + "/seuil.ini"));
    }
};

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
