/*
 * Turns the display words of the measurements into the sentences of two screens and picks the two
 * measurements to highlight. Each sentence comes from a chain of rows: choisir finds the row for a
 * word, then tr translates its text. Nothing is translated when the chains are built, only at each
 * call, so the result follows the language installed at that moment. A list of words is read by
 * position, so its order must be that of MesureResultat. The highlight works on grades alone and
 * uses no chain.
 */
#include "results/verdicts.h"

#include "app/session.h"

#include <QCoreApplication>
#include <QDebug>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

// One row of a chain: the display word it answers (nullptr for the row that
// is taken when nothing matched) and the texts it sets.
struct Ligne
{
    const char *mot;
    const char *texte;
    // Set only by the rows of SENSIBILITE_RESULTAT; they stay null in the other chains, so they
    // must not be read from those.
    const char *rougeur = nullptr;
    const char *irritation = nullptr;
};

// Returns the first row whose translated word equals libelle, or the row with a null word, which
// stops the search and therefore has to come last. The pointer aims into the chain's own array,
// because copying an initializer_list does not copy its elements. It stays valid since the chains
// live as long as the program; a chain written directly in the call would not outlast that
// statement.
const Ligne *choisir(const char *contexte, const QString &libelle, std::initializer_list<Ligne> chaine)
{
    for (const Ligne &l : chaine) {
        if (!l.mot || libelle == QCoreApplication::translate(contexte, l.mot))
            return &l;
    }
    // Reached only by a chain without a null word; the chain must not be empty, or there would be
    // no last row to return.
    return std::prev(chaine.end());
}

// Takes the context as an argument because one function serves both "Resultat" and "Analyse"; the
// literals were marked for extraction under those names by QT_TRANSLATE_NOOP.
QString tr(const char *contexte, const char *texte)
{
    return QCoreApplication::translate(contexte, texte);
}

// Chains shared by both screens; the sensitivity's differs.
const std::initializer_list<Ligne> DENSITE = {
    { QT_TRANSLATE_NOOP("Resultat", "ÉLEVÉE"), QT_TRANSLATE_NOOP("Resultat", "Densité capillaire élevée") },
    { QT_TRANSLATE_NOOP("Resultat", "MOYENNE"), QT_TRANSLATE_NOOP("Resultat", "Densité capillaire moyenne") },
    { nullptr, QT_TRANSLATE_NOOP("Resultat", "Densité capillaire faible") },
};
const std::initializer_list<Ligne> EPAISSEUR = {
    { QT_TRANSLATE_NOOP("Resultat", "ÉPAIS"), QT_TRANSLATE_NOOP("Resultat", "Cheveux épais") },
    { QT_TRANSLATE_NOOP("Resultat", "NORMAUX"), QT_TRANSLATE_NOOP("Resultat", "Cheveux normaux") },
    { nullptr, QT_TRANSLATE_NOOP("Resultat", "Cheveux fins") },
};
// Whole words are compared, so "GRAS" is not found inside "TENDANCE GRASSE" and the order of these
// two rows does not matter.
const std::initializer_list<Ligne> SEBUM = {
    { QT_TRANSLATE_NOOP("Resultat", "TENDANCE GRASSE"), QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu à tendance grasse") },
    { QT_TRANSLATE_NOOP("Resultat", "GRAS"), QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu gras") },
    { nullptr, QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu sain") },
};
const std::initializer_list<Ligne> PELLICULES = {
    { QT_TRANSLATE_NOOP("Resultat", "TRÈS PELLICULEUX"), QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu très pelliculeux") },
    { QT_TRANSLATE_NOOP("Resultat", "PELLICULEUX"), QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu pelliculeux") },
    { nullptr, QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu sain") },
};
// One word decides three texts here. "IRRITATIONS" gives a sensitive scalp, no redness and
// irritation; only the combined word gives the very sensitive verdict.
const std::initializer_list<Ligne> SENSIBILITE_RESULTAT = {
    { QT_TRANSLATE_NOOP("Resultat", "ROUGEURS"), QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu sensible"),
      QT_TRANSLATE_NOOP("Resultat", "ROUGEURS"), QT_TRANSLATE_NOOP("Resultat", "PAS D'IRRITATIONS") },
    { QT_TRANSLATE_NOOP("Resultat", "IRRITATIONS"), QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu sensible"),
      QT_TRANSLATE_NOOP("Resultat", "PAS DE ROUGEURS"), QT_TRANSLATE_NOOP("Resultat", "IRRITATIONS") },
    { QT_TRANSLATE_NOOP("Resultat", "ROUGEURS & IRRITATIONS"),
      QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu très sensible"), QT_TRANSLATE_NOOP("Resultat", "ROUGEURS"),
      QT_TRANSLATE_NOOP("Resultat", "IRRITATIONS") },
    { nullptr, QT_TRANSLATE_NOOP("Resultat", "Cuir chevelu sain"), QT_TRANSLATE_NOOP("Resultat", "PAS DE ROUGEURS"),
      QT_TRANSLATE_NOOP("Resultat", "PAS D'IRRITATIONS") },
};
// Holds no redness or irritation texts, since lignesAnalyse takes a single line from each chain.
const std::initializer_list<Ligne> SENSIBILITE_ANALYSE = {
    { QT_TRANSLATE_NOOP("Analyse", "ROUGEURS"), QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu sensible") },
    { QT_TRANSLATE_NOOP("Analyse", "IRRITATIONS"), QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu sensible") },
    { QT_TRANSLATE_NOOP("Analyse", "ROUGEURS & IRRITATIONS"), QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu très sensible") },
    { nullptr, QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu sain") },
};
// The analysis lines: the same words, each line with three leading blanks.
const std::initializer_list<Ligne> DENSITE_ANALYSE = {
    { QT_TRANSLATE_NOOP("Analyse", "ÉLEVÉE"), QT_TRANSLATE_NOOP("Analyse", "   Densité capillaire élevée") },
    { QT_TRANSLATE_NOOP("Analyse", "MOYENNE"), QT_TRANSLATE_NOOP("Analyse", "   Densité capillaire moyenne") },
    { nullptr, QT_TRANSLATE_NOOP("Analyse", "   Densité capillaire faible") },
};
const std::initializer_list<Ligne> EPAISSEUR_ANALYSE = {
    { QT_TRANSLATE_NOOP("Analyse", "ÉPAIS"), QT_TRANSLATE_NOOP("Analyse", "   Cheveux épais") },
    { QT_TRANSLATE_NOOP("Analyse", "NORMAUX"), QT_TRANSLATE_NOOP("Analyse", "   Cheveux normaux") },
    { nullptr, QT_TRANSLATE_NOOP("Analyse", "   Cheveux fins") },
};
const std::initializer_list<Ligne> SEBUM_ANALYSE = {
    { QT_TRANSLATE_NOOP("Analyse", "TENDANCE GRASSE"), QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu à tendance grasse") },
    { QT_TRANSLATE_NOOP("Analyse", "GRAS"), QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu gras") },
    { nullptr, QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu sain") },
};
const std::initializer_list<Ligne> PELLICULES_ANALYSE = {
    { QT_TRANSLATE_NOOP("Analyse", "TRÈS PELLICULEUX"), QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu très pelliculeux") },
    { QT_TRANSLATE_NOOP("Analyse", "PELLICULEUX"), QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu pelliculeux") },
    { nullptr, QT_TRANSLATE_NOOP("Analyse", "   Cuir chevelu sain") },
};

// A list that is too short yields a null string instead of an out-of-range access, and choisir
// then falls to the chain's last row. i must not be negative.
QString mot(const QStringList &libelles, int i)
{
    return i < libelles.size() ? libelles.at(i) : QString();
}

} // namespace

VerdictsResultat verdictsResultat(const QStringList &libelles)
{
    const char *c = "Resultat";
    VerdictsResultat v;
    v.densite = tr(c, choisir(c, mot(libelles, MesDensite), DENSITE)->texte);
    v.epaisseur = tr(c, choisir(c, mot(libelles, MesEpaisseur), EPAISSEUR)->texte);
    // The row is kept because its three texts must come from the same match.
    const Ligne *sensibilite = choisir(c, mot(libelles, MesSensibilite), SENSIBILITE_RESULTAT);
    v.sensibilite = tr(c, sensibilite->texte);
    v.rougeur = tr(c, sensibilite->rougeur);
    v.irritation = tr(c, sensibilite->irritation);
    v.sebum = tr(c, choisir(c, mot(libelles, MesSebum), SEBUM)->texte);
    v.pellicule = tr(c, choisir(c, mot(libelles, MesPellicules), PELLICULES)->texte);
    return v;
}

QStringList lignesAnalyse(const QStringList &libelles)
{
    const char *c = "Analyse";
    QStringList lignes;
    int i = 0;
    // i advances with the chains, so their order here must stay that of MesureResultat: the third
    // chain reads index 2, MesSensibilite. Swapping two chains would test a word against the wrong
    // vocabulary and give the last verdict.
    for (const auto &chaine : { DENSITE_ANALYSE, EPAISSEUR_ANALYSE, SENSIBILITE_ANALYSE, SEBUM_ANALYSE,
                                PELLICULES_ANALYSE })
        lignes << tr(c, choisir(c, mot(libelles, i++), chaine)->texte);
    return lignes;
}

QStringList libellesMesures()
{
    return { getLibelleDensite(), getLibelleEpaisseur(), getLibelleSensibilite(), getLibelleSebum(),
             getLibellePellicules() };
}

Surlignage mesuresSurlignees(const int notes[NbMesures])
{
    // tie order of the highlight
    const int ordre[NbMesures] = { MesDensite, MesEpaisseur, MesPellicules, MesSensibilite, MesSebum };
    // A sorted copy of the grades; notes itself stays in measurement order, because the search
    // below still needs to know which measurement holds which grade.
    int tab[NbMesures];
    for (int i = 0; i < NbMesures; ++i)
        tab[i] = notes[ordre[i]];
    // Each pass moves the largest remaining grade to the end, so four passes are enough to order
    // five grades.
    for (int passe = 0; passe < NbMesures - 1; ++passe) {
        for (int i = 0; i < NbMesures - 1; ++i) {
            if (tab[i + 1] < tab[i])
                std::swap(tab[i], tab[i + 1]);
        }
    }
    qDebug() << "les valeur de tab en ordre croissant vaut : ";
    for (int note : tab)
        qDebug() << note;

    // Finds the first measurement in tie order that has this grade, passing over exclue. The final
    // return only completes the function: both grades looked up come from notes, so a match
    // exists.
    const auto premiereAvec = [&](int note, int exclue) {
        for (int m : ordre) {
            if (m != exclue && notes[m] == note)
                return m;
        }
        return int(MesDensite);
    };
    Surlignage s;
    // No measurement is -1, so nothing is excluded the first time. With grades 3, 1, 2, 1, 3 in
    // measurement order, the sorted copy starts 1, 1: the first pick is thickness, and excluding
    // it makes the second sebum instead of thickness again.
    s.premier = premiereAvec(tab[0], -1);
    s.second = premiereAvec(tab[1], s.premier);
    return s;
}
