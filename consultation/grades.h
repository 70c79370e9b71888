#ifndef GRADES_H
#define GRADES_H

// Grading of the measurements on three levels: 1 the least favourable,
// 3 the most favourable.

#include <QString>

struct Niveau
{
    int note = 0;
    // lower-case French word of the rules file, never translated
    QString niveau;
    // display word, in the interface language in force when it is asked for
    QString libelle;
};

// Hairs per cm² for one counted hair.
constexpr double FACTEUR_DENSITE = 8.3;

// Density per cm², decimals kept: up to 100 low, up to 150 average, above high.
Niveau niveauDensite(double densite);

// Redness and irritation as chosen by the advisor.
Niveau niveauSensibilite(bool rougeur, bool irritation);

// Percentages from the analysis library (0 to 100).
Niveau niveauSebum(int pourcentage);
Niveau niveauPellicules(int pourcentage);

// Whether a sebum or dandruff value recorded by the photo screen is a result
// of the analysis (0 to 100) rather than its failure (-1 or anything else).
bool resultatAnalyseValide(double valeur);

#endif // GRADES_H
