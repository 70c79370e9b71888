// Times the start-up path: from entering the event loop to the splash painted,
// and building and showing one full screen until it is painted; then the
// four screens at the end of a consultation, built, shown and painted, the
// gauge and radar snapshots, and one reading of the shipped rules file.
// Run: xvfb-run -a -s "-screen 0 1280x800x24" build/bench_demarrage [runs]

#include "ui/accueil.h"
#include "ui/accueilclient.h"
#include "results/analyse.h"
#include "app/cheminstravail.h"
#include "ui/circleprogressbar.h"
#include "catalogue/ficheproduit.h"
#include "app/fichiers.h"
#include "results/instantane.h"
#include "catalogue/catalogueproduits.h"
#include "catalogue/ficheproduit.h"
#include "platform/polices.h"
#include "results/recoproduit.h"
#include "results/recosoin.h"
#include "results/reglesreco.h"
#include "results/resultat.h"
#include "app/ressources.h"
#include "app/session.h"
#include "tests/common/bancecran.h"
#include "ui/transition.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// One finished consultation in the session state.
void preparerConsultation()
{
    // These setters are free functions with no object passed, so the consultation reaches the
    // screens only through shared session state. main calls this once, before the first screen is
    // built, and the runs share the same values.
    setPrenom(QStringLiteral("Hélène"));
    setNom(QStringLiteral("Durand"));
    setLibelleDensite(QStringLiteral("MOYENNE"));
    setLibelleEpaisseur(QStringLiteral("NORMAUX"));
    setLibelleSensibilite(QStringLiteral("ROUGEURS"));
    setLibelleSebum(QStringLiteral("TENDANCE GRASSE"));
    setLibellePellicules(QStringLiteral("PELLICULEUX"));
    setNiveauDensite(QStringLiteral("moyenne"));
    setNiveauEpaisseur(QStringLiteral("normaux"));
    setNiveauSensibilite(QStringLiteral("sensible"));
    setNiveauSebum(QStringLiteral("tendance grasse"));
    setNiveauPellicules(QStringLiteral("pelliculeux"));
    // Nothing here derives notes, levels or labels from one another, so a changed profile needs
    // its label, level, note and value edited together.
    setNoteDensite(2);
    setNoteEpaisseur(3);
    setNoteSensibilite(1);
    setNoteSebum(2);
    setNotePellicules(2);
    setValeurDensite(124.5);
    setValeurEpaisseur(82);
    setValeurSebum(37.9);
    setValeurPellicules(12);
}

// Times in ms, one entry per run in each series used; entry 0 is the first run, which afficher
// reports apart from the median.
struct Mesures
{
    std::vector<double> ecran;
    std::vector<double> processeur;
    // Stays empty for the two recommendation screens, which write no snapshot.
    std::vector<double> instantanes;
};

// The screen is returned alive because main still looks up child widgets in it for the snapshots;
// it is not deleted here.
template <class Ecran>
Ecran *construireEtPeindre(QWidget *racine, Mesures &m)
{
    double ms = 0, processeur = 0;
    Ecran *ecran = peindreEcran<Ecran>(racine, &ms, &processeur);
    m.ecran.push_back(ms);
    m.processeur.push_back(processeur);
    return ecran;
}

// Needs at least one run recorded, since front() on an empty vector is undefined.
void afficher(const char *nom, const Mesures &m)
{
    std::printf("%s built, shown and painted: first %.1f ms, median %.1f ms (processor median %.1f ms)", nom,
                m.ecran.front(), mediane(m.ecran), mediane(m.processeur));
    if (!m.instantanes.empty())
        std::printf("; snapshots written: first %.1f ms, median %.1f ms", m.instantanes.front(),
                    mediane(m.instantanes));
    std::printf("\n");
}

// The shipped catalogue files, their pictures named where the build drew them.
bool installerCatalogue()
{
    // The source path starts from the folder of the executable, so the current directory does not
    // matter for reading; the copies have bare names and land in the current directory.
    const QString build = QCoreApplication::applicationDirPath();
    for (const char *nom : { "CatalogueFR.html", "CatalogueEN.html" }) {
        QFile source(build + QStringLiteral("/../data/") + QLatin1String(nom));
        QFile cible { QString::fromLatin1(nom) };
        // The source is tested first, so a missing one leaves no empty copy behind. The first
        // failure stops the loop.
        if (!source.open(QIODevice::ReadOnly) || !cible.open(QIODevice::WriteOnly))
            return false;
        // Works on raw bytes, so the encoding of the file is kept. A picture named
        // C:/Dermalys/Images/Velmora/x.png becomes <build>/data/ImagesProduits/x.png, a path that
        // can exist on this machine.
        cible.write(source.readAll().replace("C:/Dermalys/Images/Velmora/",
                                             (build + QStringLiteral("/data/ImagesProduits/")).toUtf8()));
    }
    return true;
}

// One catalogue screen of the line, built over parent, shown and painted
// (the hand-over timer that closes the previous screen is not counted).
template <class Ecran>
double ouvrirCatalogue(QWidget *parent, int gamme, int produit)
{
    // The screen's constructor gets no range or product, so both must be in the session before it
    // is built.
    setGammeCatalogue(gamme);
    setProduitCatalogue(produit);
    double ms = 0;
    // The time is complete when peindreEcran returns, so the destruction is not counted. Deleting
    // at once keeps screens from piling up on the parent that all runs share.
    delete peindreEcran<Ecran>(parent, &ms);
    return ms;
}

// The product list of VERADIS (eight cells) and the sheet of its first supplement.
void mesurerCatalogue(int runs)
{
    // Without the catalogue only this last part of the report is skipped; main still ends
    // normally.
    if (!installerCatalogue()) {
        std::printf("catalogue files not found beside the build\n");
        return;
    }
    // Shown once before the loop, so the cost of the parent window stays out of the samples.
    QWidget racine;
    racine.setGeometry(0, 0, 1280, 800);
    racine.show();
    std::vector<double> liste, fiche;
    for (int i = 0; i < runs; ++i) {
        liste.push_back(ouvrirCatalogue<CatalogueProduits>(&racine, 1, 0));
        fiche.push_back(ouvrirCatalogue<FicheProduit>(&racine, 1, 8));
    }
    std::printf("product list built, read, shown and painted: first %.1f ms, median %.1f ms, worst %.1f ms\n",
                liste.front(), mediane(liste), *std::max_element(liste.begin(), liste.end()));
    std::printf("product sheet built, read, shown and painted: first %.1f ms, median %.1f ms, worst %.1f ms\n",
                fiche.front(), mediane(fiche), *std::max_element(fiche.begin(), fiche.end()));
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before any widget, because Qt needs its application object first; it also supplies the
    // run count.
    BancEcran banc(argc, argv);
    const int runs = banc.runs;

    std::vector<double> splash, ecran;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        // Started before the constructor, so building the splash is counted along with showing and
        // painting it.
        t.start();
        auto *accueil = new Accueil();
        afficherEcran(accueil);
        attendrePeinture(accueil, 30000);
        splash.push_back(t.nsecsElapsed() / 1e6);

        double ms = 0;
        // The client screen is built over the splash that is still alive, so the splash can be
        // deleted only after this sample.
        peindreEcran<AccueilClient>(accueil, &ms);
        ecran.push_back(ms);
        delete accueil;
    }
    // the end of a consultation, with the shipped rules file
    initialiserDossiers();
    // QFile::copy does not create folders, so this one must exist before the rules file is copied.
    QDir().mkpath(QStringLiteral("Algo"));
    const QString regles = QCoreApplication::applicationDirPath() + QStringLiteral("/../data/Algo/AlgoVelmora.html");
    // The result only decides what is printed at the end; the loop below runs in both cases.
    const bool reglesLues = QFile::copy(regles, QLatin1String(FICHIER_REGLES));
    preparerConsultation();
    Mesures resultat, analyse, produits, soin;
    std::vector<double> lecture;
    for (int i = 0; i < runs; ++i) {
        // A fresh parent for each run; when it leaves scope, Qt deletes the screens parented to
        // it, so no run inherits widgets from the one before.
        QWidget racine;
        Resultat *r = construireEtPeindre<Resultat>(&racine, resultat);
        QElapsedTimer t;
        t.start();
        // The gauges are found by object name in the screen just painted, so this has to follow
        // construireEtPeindre. Both files together make one sample.
        enregistrerInstantane(r->findChild<CircleProgressBar *>(QStringLiteral("bar_sebum")),
                              cheminAnalyse(NOM_BAR_SEBUM));
        enregistrerInstantane(r->findChild<CircleProgressBar *>(QStringLiteral("bar_pellicules")),
                              cheminAnalyse(NOM_BAR_PELLICULE));
        resultat.instantanes.push_back(t.nsecsElapsed() / 1e6);

        Analyse *a = construireEtPeindre<Analyse>(&racine, analyse);
        // Restarting leaves the building of the analysis screen out of the snapshot time.
        t.restart();
        enregistrerInstantane(a->findChild<QWidget *>(QStringLiteral("diagramme")),
                              cheminAnalyse(NOM_ARAIGNEE));
        analyse.instantanes.push_back(t.nsecsElapsed() / 1e6);

        // Session state survives from run to run, so the flag is put back to 0 before each product
        // screen.
        setRecoProduitValide(0);
        construireEtPeindre<RecoProduit>(&racine, produits);
        construireEtPeindre<RecoSoin>(&racine, soin);

        t.restart();
        // Only the duration is kept; the file is read again in each run.
        loadRecommendationRules(QLatin1String(FICHIER_REGLES));
        lecture.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("platform %s, %d runs\n", qPrintable(QGuiApplication::platformName()), runs);
    std::printf("splash built, shown and painted: first %.1f ms, median %.1f ms\n", splash.front(),
                mediane(splash));
    std::printf("one full screen built, shown and painted: first %.1f ms, median %.1f ms\n",
                ecran.front(), mediane(ecran));
    afficher("result screen", resultat);
    afficher("analysis screen", analyse);
    afficher("product recommendation screen", produits);
    afficher("care plan screen", soin);
    // The 243 is fixed text, not a count taken from the file, so it must be edited if the rules
    // change.
    if (reglesLues)
        std::printf("rules file read (243 rules): first %.2f ms, median %.2f ms\n", lecture.front(),
                    mediane(lecture));
    else
        std::printf("rules file not found beside the build: %s\n", qPrintable(regles));
    mesurerCatalogue(runs);
    return 0;
}
