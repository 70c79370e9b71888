/*
 * Turns the five level words of a consultation into a pair of care lines, in two stages that meet
 * in the session. loadRecommendationRules matches the words against the rules file through
 * lireRegles and stores the flags found; eligibiliteSession reads them back for choisirPaire. The
 * load must run first, or the choice rests on older flags.
 */
#include "results/reglesreco.h"

#include "app/session.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>
#include <QVector>

namespace {

// Field of each line index in a rule line.
constexpr int CHAMP_GAMME[NbGammes] = { 8, 6, 7, 9, 5 };
constexpr int NB_CHAMPS = 10;

// The order is a priority: a later entry beats an earlier one. With Mirelle, Veradis and Solvane
// eligible, three pairs qualify and Veradis with Solvane is chosen.
constexpr PaireGammes PAIRES[] = {
    { Mirelle, Talvik },  { Mirelle, Solvane }, { Mirelle, Ostara }, { Mirelle, Veradis },
    { Veradis, Solvane }, { Veradis, Ostara },  { Veradis, Talvik }, { Solvane, Ostara },
    { Solvane, Talvik },  { Ostara, Talvik },
};

using Ecrire = void (*)(int);
using Lire = int (*)();
// Both tables run in line index order, which the setters' letters do not follow: index 1, Veradis,
// uses E. They must stay parallel, or a flag is read back for the wrong line.
constexpr Ecrire ECRIRE_DRAPEAU[NbGammes] = { setEligibleGammeA, setEligibleGammeE, setEligibleGammeC,
                                              setEligibleGammeB, setEligibleGammeD };
constexpr Lire LIRE_DRAPEAU[NbGammes] = { getEligibleGammeA, getEligibleGammeE, getEligibleGammeC,
                                          getEligibleGammeB, getEligibleGammeD };

} // namespace

std::optional<Eligibilite> lireRegles(QIODevice &source, const NiveauxMesures &niveaux)
{
    QTextStream flux(&source);
    flux.setAutoDetectUnicode(true);
    const QString mots[5] = { niveaux.densite, niveaux.epaisseur, niveaux.sensibilite, niveaux.sebum,
                              niveaux.pellicules };
    std::optional<Eligibilite> resultat;
    QString ligne;
    while (flux.readLineInto(&ligne)) {
        const QStringList champs = ligne.split(QLatin1Char(';'));
        if (champs.size() < NB_CHAMPS)
            continue;
        bool correspond = true;
        for (int i = 0; i < 5 && correspond; ++i)
            correspond = champs.at(i) == mots[i];
        if (!correspond)
            continue;
        Eligibilite e;
        // The flags are not in index order in the file: Mirelle, index 0, is read from field 8.
        for (int g = 0; g < NbGammes; ++g)
            e.drapeau[g] = champs.at(CHAMP_GAMME[g]).toInt(nullptr, 10);
        // The loop goes on after a match, so a later matching line replaces this result.
        resultat = e;
    }
    return resultat;
}

LectureRegles loadRecommendationRules(const QString &chemin)
{
    // a reading never inherits the flags of an earlier consultation
    for (Ecrire ecrire : ECRIRE_DRAPEAU)
        ecrire(0);
    QFile fichier(chemin);
    // line ends are left to the text stream, which also reads UTF-16
    if (!fichier.open(QIODevice::ReadOnly)) {
        qWarning() << "loadRecommendationRules error:" << chemin << fichier.errorString();
        return LectureRegles::Illisible;
    }
    const NiveauxMesures niveaux { getNiveauDensite(), getNiveauEpaisseur(), getNiveauSensibilite(),
                                   getNiveauSebum(), getNiveauPellicules() };
    const std::optional<Eligibilite> e = lireRegles(fichier, niveaux);
    // The session flags are still 0 here, so choisirPaire will find no pair.
    if (!e)
        return LectureRegles::SansCorrespondance;
    for (int g = 0; g < NbGammes; ++g)
        ECRIRE_DRAPEAU[g](e->drapeau[g]);
    return LectureRegles::Lue;
}

Eligibilite eligibiliteSession()
{
    Eligibilite e;
    for (int g = 0; g < NbGammes; ++g)
        e.drapeau[g] = LIRE_DRAPEAU[g]();
    return e;
}

std::optional<PaireGammes> choisirPaire(const Eligibilite &eligibilite)
{
    std::optional<PaireGammes> choisie;
    for (const PaireGammes &p : PAIRES) {
        if (eligibilite.drapeau[p.gauche] == 1 && eligibilite.drapeau[p.droite] == 1)
            choisie = p;
    }
    return choisie;
}
