#ifndef MESUREEPAISSEUR_H
#define MESUREEPAISSEUR_H

// Hair thickness read between two lines over a photo drawn one photo pixel
// per screen pixel: 3 micrometres per pixel.

#include "consultation/grades.h"

#include <QList>

constexpr int MICROMETRES_PAR_PIXEL = 3;
// The value shown and graded is capped here; the photo keeps its own value.
constexpr int EPAISSEUR_MAX_AFFICHEE = 200;

// Micrometres between the first and the second line (negative when the
// second lies left of the first).
int epaisseurMicrometres(int xPremiere, int xSeconde);

// The value as shown and graded: capped at 200.
int epaisseurAffichee(int micrometres);

// Mean of the photos that were measured, in whole micrometres with halves
// rounded up; 0 when none was.
double moyenneEpaisseur(const QList<int> &mesures);

// Below 70 thin (1), up to 89 normal (2), from 90 thick (3). The display
// word is the text of the thickness screen's row, in the language in force.
Niveau niveauEpaisseur(int micrometres);

#endif // MESUREEPAISSEUR_H
