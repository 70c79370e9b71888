// Times one still capture through the camera layer with the simulated
// camera: opened (trigger, the wait given, the still saved) and not opened
// (nothing triggered and no wait), and the generation of one 640 x 480
// scalp scene, what the simulated camera does at each opening and still.
// Prints medians in ms. Run under Xvfb or with QT_QPA_PLATFORM=offscreen.

#include "platform/camera.h"
#include "platform/camerasimulee.h"
#include "platform/scenecamera.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class Etape>
double mediane15(Etape etape)
{
    std::vector<double> mesures;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        etape(i);
        mesures.push_back(chrono.nsecsElapsed() / 1e6);
    }
    return mediane(mesures);
}

// avant runs before each capture, outside the time.
double chronometrer(CameraSimulee &camera, const QString &chemin, int attenteMs,
                    const std::function<void()> &avant = {})
{
    std::vector<double> mesures;
    for (int i = 0; i < 15; ++i) {
        if (avant)
            avant();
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
    std::printf("capture, device open, 300: %8.2f ms (each still waits for its scene)\n",
                chronometrer(ouverte, chemin, 300));
    // as on the photo screen: opened, its scene shown, then the shutter
    const auto rouvrir = [&ouverte] {
        ouverte.fermer();
        ouverte.ouvrir(0, OptionsCamera());
        QThreadPool::globalInstance()->waitForDone();
    };
    std::printf("capture, scene made, 300:  %8.2f ms (expected: 300 ms and the save)\n",
                chronometrer(ouverte, chemin, 300, rouvrir));
    ouverte.fermer();
    std::printf("scene 640 x 480 generated:  %8.2f ms\n",
                mediane15([](int i) { sceneCliche(graineCliche(QStringLiteral("1"), quint32(i))); }));
    std::printf("device opened:              %8.2f ms (its scene made on the pool)\n", mediane15([&ouverte](int) {
                    ouverte.ouvrir(0, OptionsCamera());
                    ouverte.fermer();
                }));
    ouverte.arreter();
    return 0;
}
