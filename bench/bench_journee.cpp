// A day at the centre in one process: N whole consultations (20 by default)
// walked through the real screens, from the home screen back to it, under
// xvfb-run -a -s "-screen 0 1280x800x24". After each it prints the resident
// size (and its private, file and shared parts), the peak so far, the
// windows and widgets alive, and the heap in use and held free by malloc.
// Goal: flat after the second consultation (within 10 MB), peak under 200 MB.

#include "tests/common/consultationentieretest.h"
#include "tests/common/fenetrestest.h"

#include "ui/accueilclient.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

namespace {

int g_consultations = 20;

// A line "Cle:   1234 kB" of /proc/self/status, in MB.
double etatProcessus(const char *cle)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefixe = QByteArray(cle) + ':';
    for (const QByteArray &ligne : f.readAll().split('\n')) {
        if (ligne.startsWith(prefixe))
            return ligne.mid(prefixe.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

void afficherLigne(const QString &quand)
{
    const struct mallinfo2 tas = mallinfo2();
    std::printf("| %s | %.1f MB | %.1f MB | %.1f MB | %.1f MB | %.1f MB | %d | %d | %.1f MB | %.1f MB |\n",
                qPrintable(quand), etatProcessus("VmRSS"), etatProcessus("VmHWM"), etatProcessus("RssAnon"),
                etatProcessus("RssFile"), etatProcessus("RssShmem"), int(QApplication::topLevelWidgets().size()),
                int(QApplication::allWidgets().size()), (tas.uordblks + tas.hblkhd) / 1048576.0,
                tas.fordblks / 1048576.0);
    std::fflush(stdout);
}

} // namespace

class BancJournee : public ConsultationEntiereTest
{
    Q_OBJECT

private slots:
    void journee();
};

void BancJournee::journee()
{
    AccueilClient *accueil = demarrer();
    EXIGER(accueil);
    QVERIFY(attendreOkToclose(accueil));
    std::printf("| after | resident | peak | private | files | shared | windows | widgets | heap in use "
                "| heap free but held |\n|---|---|---|---|---|---|---|---|---|---|\n");
    afficherLigne(QStringLiteral("home screen"));
    for (int i = 1; i <= g_consultations; ++i) {
        consultationEntiere(&accueil, i);
        if (QTest::currentTestFailed())
            return;
        afficherLigne(QStringLiteral("consultation %1").arg(i));
    }
}

// The first argument, when a number, is the count of consultations; the
// others go to QtTest.
int main(int argc, char *argv[])
{
    if (argc > 1 && std::atoi(argv[1]) > 0) {
        g_consultations = std::atoi(argv[1]);
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    return executerParcours<BancJournee>(argc, argv);
}

#include "bench_journee.moc"
