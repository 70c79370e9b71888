// A libFuzzer program for the entry named VLM_CIBLE (see cibles.h).

#include "fuzz/cibles.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

CibleFuzz cible = nullptr;

// The readers' warnings would flood the output and slow every run.
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silence);
    // libFuzzer reads its own options after this call: Qt gets a copy
    static int argc = 1;
    static char nom[] = "fuzz_" VLM_CIBLE;
    static char *argv[] = { nom, nullptr };
    new QGuiApplication(argc, argv);
    preparerCiblesFuzz();
    cible = cibleFuzz(QStringLiteral(VLM_CIBLE));
    if (!cible) {
        std::fprintf(stderr, "no fuzz entry named %s\n", VLM_CIBLE);
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    cible(donnees, taille);
    return 0;
}
