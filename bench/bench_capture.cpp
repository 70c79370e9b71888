// Times one still capture through the camera layer with the simulated
// camera: opened (trigger, the wait given, the still saved) and not opened
// (nothing triggered and no wait). Prints medians in ms. Run under Xvfb or
// with QT_QPA_PLATFORM=offscreen.

#include "platform/camera.h"
#include "platform/camerasimulee.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double chronometrer(CameraSimulee &camera, const QString &chemin, int attenteMs)
{
    std::vector<double> mesures;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        capturerCliche(camera, chemin, attenteMs);
        mesures.push_back(chrono.nsecsElapsed() / 1e6);
    }
    return mediane(mesures);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("previewPause.bmp"));

    CameraSimulee fermee;
    std::printf("capture, no device open:   %8.2f ms (expected: no wait)\n",
                chronometrer(fermee, chemin, 300));

    CameraSimulee ouverte;
    if (!ouverte.demarrer() || !ouverte.ouvrir(0, OptionsCamera())) {
        std::fprintf(stderr, "simulated camera did not open\n");
        return 1;
    }
    std::printf("capture, device open, 300: %8.2f ms (expected: 300 ms and the save)\n",
                chronometrer(ouverte, chemin, 300));
    ouverte.fermer();
    ouverte.arreter();
    return 0;
}
