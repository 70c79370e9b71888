// Times the start-up path: from entering the event loop to the splash painted,
// and building and showing one full screen until it is painted.
// Run: xvfb-run -a -s "-screen 0 1280x800x24" build/bench_demarrage [runs]

#include "accueil.h"
#include "accueilclient.h"
#include "polices.h"
#include "ressources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// Stops the event loop at the first paint of the watched widget.
class GuetPeinture : public QObject
{
public:
    explicit GuetPeinture(QWidget *w) { w->installEventFilter(this); }
    bool peint = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !peint) {
            peint = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

int main(int argc, char **argv)
{
    qInstallMessageHandler(silence);
    initialiserRessources();
    QApplication app(argc, argv);
    installerPolicesDeSubstitution();
    QApplication::setFont(QFont(QStringLiteral("Helvetica Neue"), 20));
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    std::vector<double> splash, ecran;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        auto *accueil = new Accueil();
        accueil->show();
        GuetPeinture guet(accueil);
        app.exec();
        splash.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        auto *client = new AccueilClient(accueil);
        client->setModal(true);
        client->show();
        GuetPeinture guetEcran(client);
        app.exec();
        ecran.push_back(t.nsecsElapsed() / 1e6);
        delete accueil;
    }
    std::printf("platform %s, %d runs\n", qPrintable(QGuiApplication::platformName()), runs);
    std::printf("splash built, shown and painted: first %.1f ms, median %.1f ms\n", splash.front(),
                mediane(splash));
    std::printf("one full screen built, shown and painted: first %.1f ms, median %.1f ms\n",
                ecran.front(), mediane(ecran));
    return 0;
}
