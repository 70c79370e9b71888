// Times the start-up path: from entering the event loop to the splash painted,
// and building and showing one full screen until it is painted.
// Run: xvfb-run -a -s "-screen 0 1280x800x24" build/bench_demarrage [runs]

#include "accueil.h"
#include "accueilclient.h"
#include "catalogueproduits.h"
#include "ficheproduit.h"
#include "polices.h"
#include "ressources.h"
#include "session.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

// The shipped catalogue files, their pictures named where the build drew them.
bool installerCatalogue()
{
    const QString build = QCoreApplication::applicationDirPath();
    for (const char *nom : { "CatalogueFR.html", "CatalogueEN.html" }) {
        QFile source(build + QStringLiteral("/../data/") + QLatin1String(nom));
        QFile cible { QString::fromLatin1(nom) };
        if (!source.open(QIODevice::ReadOnly) || !cible.open(QIODevice::WriteOnly))
            return false;
        cible.write(source.readAll().replace("C:/Dermalys/Images/Velmora/",
                                             (build + QStringLiteral("/data/ImagesProduits/")).toUtf8()));
    }
    return true;
}

// One catalogue screen of the line, built over parent, shown and painted
// (the hand-over timer that closes the previous screen is not counted).
template <class Ecran>
double ouvrirCatalogue(QApplication &app, QWidget *parent, int gamme, int produit)
{
    setGammeCatalogue(gamme);
    setProduitCatalogue(produit);
    QElapsedTimer t;
    t.start();
    auto *ecran = new Ecran(parent);
    ecran->setModal(true);
    ecran->show();
    GuetPeinture guet(ecran);
    app.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    delete ecran;
    return ms;
}

// The product list of VERADIS (eight cells) and the sheet of its first supplement.
void mesurerCatalogue(QApplication &app, int runs)
{
    if (!installerCatalogue()) {
        std::printf("catalogue files not found beside the build\n");
        return;
    }
    QWidget racine;
    racine.setGeometry(0, 0, 1280, 800);
    racine.show();
    std::vector<double> liste, fiche;
    for (int i = 0; i < runs; ++i) {
        liste.push_back(ouvrirCatalogue<CatalogueProduits>(app, &racine, 1, 0));
        fiche.push_back(ouvrirCatalogue<FicheProduit>(app, &racine, 1, 8));
    }
    std::printf("product list built, read, shown and painted: first %.1f ms, median %.1f ms, worst %.1f ms\n",
                liste.front(), mediane(liste), *std::max_element(liste.begin(), liste.end()));
    std::printf("product sheet built, read, shown and painted: first %.1f ms, median %.1f ms, worst %.1f ms\n",
                fiche.front(), mediane(fiche), *std::max_element(fiche.begin(), fiche.end()));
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
    mesurerCatalogue(app, runs);
    return 0;
}
