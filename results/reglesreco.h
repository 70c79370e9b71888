#ifndef REGLESRECO_H
#define REGLESRECO_H

// The recommendation rules: the rules file, which maps the five level words
// to five care-line flags, and the fixed list of line pairs.

#include <QString>

#include <optional>

class QIODevice;

// Line index, the position of a care line in the product screen's line boxes.
enum GammeIndex { Mirelle, Veradis, Solvane, Ostara, Talvik, NbGammes };

// The five level words of a consultation, as the measurement screens store them.
struct NiveauxMesures
{
    QString densite;
    QString epaisseur;
    QString sensibilite;
    QString sebum;
    QString pellicules;
};

// Eligibility flags by line index; only 1 makes a line eligible.
struct Eligibilite
{
    int drapeau[NbGammes] = { 0, 0, 0, 0, 0 };
};

// Reads rule lines from an open text device: fields 0 to 4 must equal the
// level words exactly; a matching line's fields 5 to 9 (TALVIK, VERADIS,
// SOLVANE, MIRELLE, OSTARA) set all five flags, read as decimal integers
// (anything else is 0); the last matching line wins. Lines of fewer than ten
// fields are skipped, fields after the tenth ignored. A byte-order mark
// selects its encoding; LF and CR LF both end a line. Nothing when no line
// matches.
std::optional<Eligibilite> lireRegles(QIODevice &source, const NiveauxMesures &niveaux);

enum class LectureRegles { Lue, SansCorrespondance, Illisible };

// Clears the five session flags, then reads the rules file against the
// session's level words and stores the flags of the matching line. A file
// that cannot be opened is logged with its path.
LectureRegles loadRecommendationRules(const QString &chemin);

// The five session flags by line index.
Eligibilite eligibiliteSession();

// A pair of lines, the lower index on the left.
struct PaireGammes
{
    int gauche;
    int droite;
};

// The last of the ten pairs whose two lines are both eligible; nothing when
// none is.
std::optional<PaireGammes> choisirPaire(const Eligibilite &eligibilite);

#endif // REGLESRECO_H
