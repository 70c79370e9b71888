#ifndef BANCECRAN_H
#define BANCECRAN_H

// Timing a screen in the benchmarks: the event loop run until a widget's
// first paint, the processor time, the median of the runs. Header only: the
// benchmarks include it without linking the test helpers.

#include "app/ressources.h"
#include "platform/polices.h"
#include "ui/transition.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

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

// Runs the event loop until the next paint of w, or delaiSecours ms.
inline void attendrePeinture(QWidget *w, int delaiSecours = 2000)
{
    GuetPeinture guet(w);
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, qApp, &QCoreApplication::quit);
    garde.start(delaiSecours);
    qApp->exec();
}

// The processor time of this process, in ms: on a loaded machine it shows
// the work a screen costs, the elapsed time also the wait for a processor.
inline double tempsProcesseur()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

inline double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Builds Ecran over parent, shows it through the hand-over and runs the event loop until its
// first paint; the elapsed ms in *ms, the processor ms in *processeur when given.
template <class Ecran>
Ecran *peindreEcran(QWidget *parent, double *ms, double *processeur = nullptr)
{
    QElapsedTimer t;
    t.start();
    const double debut = tempsProcesseur();
    auto *ecran = new Ecran(parent);
    afficherEcran(ecran);
    attendrePeinture(ecran, 30000);
    *ms = t.nsecsElapsed() / 1e6;
    if (processeur)
        *processeur = tempsProcesseur() - debut;
    return ecran;
}

// What a screen benchmark runs in: log lines silenced, the resources, the
// application with the substitute fonts and the program's font, a temporary
// working folder made current, and the runs asked on the command line (20
// without).
class BancEcran
{
public:
    BancEcran(int &argc, char **argv)
        : m_pret(preparer())
        , m_application(argc, argv)
        , runs(argc > 1 ? std::max(1, std::atoi(argv[1])) : 20)
    {
        installerPolicesDeSubstitution();
        QApplication::setFont(QFont(QStringLiteral("Helvetica Neue"), 20));
        QDir::setCurrent(dossier.path());
    }

private:
    static void silence(QtMsgType, const QMessageLogContext &, const QString &) {}
    static bool preparer()
    {
        qInstallMessageHandler(silence);
        initialiserRessources();
        return true;
    }

    bool m_pret;
    QApplication m_application;

public:
    QTemporaryDir dossier;
    const int runs;
};

#endif // BANCECRAN_H
