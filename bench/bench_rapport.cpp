// Times the consultation report: writing it, rendering its page for the
// viewer at screen size, next to poppler's pdftoppm on the same page; and,
// with --memoire, the peak resident size of one process that saves a
// consultation, views its report and prints it to a PDF file. Medians in ms.

#include "app/basededonnees.h"
#include "results/creerpdf.h"
#include "results/enregistrement.h"
#include "app/fichiers.h"
#include "results/impression.h"
#include "results/pagepdf.h"
#include "platform/polices.h"
#include "app/ressources.h"
#include "app/session.h"
#include "results/visualisationpdf.h"
#include "tests/common/consultationtest.h"
#include "ui/transition.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

const QSize TAILLE_VISIONNEUSE(1119, 1582); // the viewer's page label inside its frame

// A finished consultation, as the tests have it, with its care plan and
// result photos of the camera's size.
void preparerConsultation()
{
    initialiserDossiers();
    remplirConsultation();
    setDateSoin("14/12/2026");
    setAxeSoin("Stimulant");
    setDureeSoin("Soin long");
    setForfaitSoin("12");
    ecrireImagesConsultation(QSize(640, 480));
}

// The first run is kept apart because it carries one-time costs, such as loading libraries and
// filling caches, that later runs no longer pay. The median still counts it among the others.
struct Mesure
{
    double premiere;
    double mediane;
};

// fois must be at least 1: with no run at all the vector stays empty, and neither its front nor
// its middle exists.
Mesure mesurer(int fois, const std::function<void()> &travail)
{
    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        travail();
        // Nanoseconds divided by 1e6 keep the fraction of a millisecond, which elapsed() would
        // drop.
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    // Taken before the sort, which loses the order of the runs.
    const double premiere = durees.front();
    std::sort(durees.begin(), durees.end());
    // With an odd count this is the exact middle: index 10 of 21 runs, index 3 of 7. An even count
    // would give the upper of the two middle values.
    return { premiere, durees[durees.size() / 2] };
}

// Linux reports ru_maxrss in kilobytes. It is a high-water mark that never goes down, so a reading
// covers everything the process has done so far.
long pointeMemoireKo()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Steps run in the order of real use, and a step shows up in the figures only if it pushes the
// peak above the earlier ones. The exit code is 0 when the save and both prints succeed; a report
// that was not written shows only in the printed line.
int memoire()
{
    // A query built without arguments uses the default database connection, so initDatabase() has
    // to have succeeded first.
    QSqlQuery().exec("INSERT INTO Client (Nom, Prenom) VALUES ('Martin', 'Alice')");
    setIdClient("1");
    const long depart = pointeMemoireKo();
    const ResultatEnregistrement r = enregistrerConsultation(
        { "Stimulant", "Soin long", "12", "00-00-0000", "--h--" }, QDateTime::currentDateTime(),
        CreerPdf::creerDiagnostic);
    const long apresEnregistrement = pointeMemoireKo();
    setSourcePdf(3);
    {
        // The inner block destroys this window before printing starts, so that its memory is not
        // held on top of the printer's.
        QWidget racine;
        racine.resize(1280, 800);
        auto *visionneuse = new VisualisationPDF(&racine);
        afficherEcran(visionneuse);
        QCoreApplication::processEvents();
        visionneuse->close();
        // Deferred deletions wait for an event loop, and none runs here. Sending them by hand
        // carries out any deletion that closing the viewer asked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const long apresVisionneuse = pointeMemoireKo();
    // A4, then A3, whose page picture is capped at A4's pixels
    bool imprime = true;
    long apresImpression[2] = {};
    const QPageSize::PageSizeId papiers[2] = { QPageSize::A4, QPageSize::A3 };
    for (int i = 0; i < 2; ++i) {
        QPrinter imprimante(QPrinter::ScreenResolution);
        imprimante.setPageSize(QPageSize(papiers[i]));
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(i == 0 ? "./imprime.pdf" : "./imprime-a3.pdf");
        // Used only for the figures printed below; imprimerPage is given the printer and the
        // report, not this size.
        const QSize page = tailleImpression(imprimante.pageLayout().paintRect(QPageLayout::Inch).size(),
                                            QSize(imprimante.width(), imprimante.height()));
        QElapsedTimer chrono;
        chrono.start();
        // The call stands before && so that A3 is still printed after A4 has failed, while one
        // failure is enough to make the result false.
        imprime = imprimerPage(imprimante, CreerPdf::cheminRapport()) && imprime;
        apresImpression[i] = pointeMemoireKo();
        // Counts 4 bytes a pixel in millions of bytes: 1000 x 1500 pixels give 6.0 MB. The peaks
        // further down divide kilobytes by 1024 instead.
        std::printf("%s: page picture %d x %d (%.1f MB), rendered and printed in %lld ms\n",
                    i == 0 ? "A4" : "A3", page.width(), page.height(),
                    page.width() * double(page.height()) * 4 / 1e6, chrono.elapsed());
    }
    std::printf("saved %s, report %s, printed %s\n", r.enregistre() ? "yes" : "no",
                r.rapportEcrit ? "yes" : "no", imprime ? "yes" : "no");
    std::printf("peak resident size: start %.1f MB, after saving %.1f MB, after viewing %.1f MB, "
                "after printing A4 %.1f MB, A3 %.1f MB (goal under 200 MB)\n",
                depart / 1024.0, apresEnregistrement / 1024.0, apresVisionneuse / 1024.0,
                apresImpression[0] / 1024.0, apresImpression[1] / 1024.0);
    return imprime && r.enregistre() ? 0 : 1;
}

} // namespace

// Exit codes: 0 when done, 1 when the memory run failed to save or print, 2 when the database did
// not open.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initialiserRessources();
    installerPolicesDeSubstitution();
    QTemporaryDir dossier;
    // --garder keeps the working folder (the report, the printed copy) to look at
    if (app.arguments().contains(QStringLiteral("--garder"))) {
        dossier.setAutoRemove(false);
        std::printf("working folder: %s\n", qPrintable(dossier.path()));
    }
    // Relative paths, such as the printed copies and pdftoppm's pictures, resolve inside the
    // temporary folder from here on, so this comes before any file is written.
    QDir::setCurrent(dossier.path());
    preparerConsultation();
    if (!initDatabase())
        return 2;

    // Leaves before the timings, whose own memory use would otherwise stay in the peak for good.
    if (app.arguments().contains(QStringLiteral("--memoire")))
        return memoire();

    const int fois = 21;
    // Goes first, since the measures below read the report it leaves on disk.
    const Mesure ecriture = mesurer(fois, [] { CreerPdf::creerDiagnostic(); });
    const QString rapport = CreerPdf::cheminRapport();
    const Mesure rendu = mesurer(fois, [&] { rendrePremierePage(rapport, TAILLE_VISIONNEUSE); });
    setSourcePdf(3);
    QWidget racine;
    // Each run also deletes its viewer, so that 21 of them do not pile up under racine.
    const Mesure visionneuse = mesurer(fois, [&] {
        auto *v = new VisualisationPDF(&racine);
        afficherEcran(v);
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // pdftoppm at the resolution that gives the viewer's width
    const Mesure pdftoppm = mesurer(7, [&] {
        // This time includes starting a process and writing a PNG file, which the in-process
        // rendering above does not do.
        QProcess::execute("pdftoppm", { "-r", "136", "-f", "1", "-l", "1", "-png", rapport, "page" });
    });
    // At 1 dot per inch an A4 page is only about 8 x 12 pixels, so nearly all that is left is the
    // fixed cost. Subtracting it from the line above approximates pdftoppm's drawing and encoding.
    const Mesure pdftoppmSeul = mesurer(7, [&] {
        QProcess::execute("pdftoppm", { "-r", "1", "-f", "1", "-l", "1", "-png", rapport, "petit" });
    });

    std::printf("| step | first | median |\n|---|---|---|\n");
    std::printf("| report written (goal under 150 ms) | %.1f ms | %.1f ms |\n", ecriture.premiere,
                ecriture.mediane);
    std::printf("| page rendered at the viewer's size (goal under 100 ms) | %.1f ms | %.1f ms |\n",
                rendu.premiere, rendu.mediane);
    std::printf("| viewer built, page loaded and rendered | %.1f ms | %.1f ms |\n",
                visionneuse.premiere, visionneuse.mediane);
    std::printf("| `pdftoppm -r 136 -png`, same page | %.1f ms | %.1f ms |\n", pdftoppm.premiere,
                pdftoppm.mediane);
    std::printf("| `pdftoppm -r 1` (process start and load) | %.1f ms | %.1f ms |\n",
                pdftoppmSeul.premiere, pdftoppmSeul.mediane);
    return 0;
}
