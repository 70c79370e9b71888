/*
 * Turns a measured value or the advisor's choices into a level made of a note, a fixed word and a
 * translated label. The functions keep no state and test their ranges in order, so the first match
 * decides and the last return takes whatever is left. The percentage graders do not reject invalid
 * input; resultatAnalyseValide is the separate check for that.
 */
#include "consultation/grades.h"

#include <QCoreApplication>

namespace {

// The display words are the texts of the screens' level labels, so they are
// translated in the screen's context.
Niveau niveau(int note, const char *mot, const char *contexte, const char *libelle)
{
    // The word is stored as written while the label is translated at the time of the call, so a
    // level kept across a language change keeps its old label.
    return Niveau { note, QString::fromUtf8(mot), QCoreApplication::translate(contexte, libelle) };
}

} // namespace

Niveau niveauDensite(double densite)
{
    // Both limits belong to the lower level. At 8.3 per hair, 12 hairs give 99.6 and level 1, 13
    // give 107.9 and level 2, and 19 give 157.7 and level 3.
    if (densite <= 100)
        return niveau(1, "faible", "Densitometrie", QT_TRANSLATE_NOOP("Densitometrie", "FAIBLE"));
    if (densite <= 150)
        return niveau(2, "moyenne", "Densitometrie", QT_TRANSLATE_NOOP("Densitometrie", "MOYENNE"));
    return niveau(3, "elevee", "Densitometrie", QT_TRANSLATE_NOOP("Densitometrie", "ÉLEVÉE"));
}

Niveau niveauSensibilite(bool rougeur, bool irritation)
{
    // The combined case must come first, otherwise the redness test below would grade it 2 instead
    // of 1.
    if (rougeur && irritation)
        return niveau(1, "tres sensible", "Sensibilite",
                      QT_TRANSLATE_NOOP("Sensibilite", "ROUGEURS & IRRITATIONS"));
    if (rougeur)
        return niveau(2, "sensible", "Sensibilite", QT_TRANSLATE_NOOP("Sensibilite", "ROUGEURS"));
    if (irritation)
        return niveau(2, "sensible", "Sensibilite", QT_TRANSLATE_NOOP("Sensibilite", "IRRITATIONS"));
    return niveau(3, "sain", "Sensibilite",
                  QT_TRANSLATE_NOOP("Sensibilite", "PAS DE ROUGEURS / IRRITATIONS"));
}

Niveau niveauSebum(int pourcentage)
{
    if (pourcentage >= 0 && pourcentage < 21)
        return niveau(3, "sain", "sebometrie", QT_TRANSLATE_NOOP("sebometrie", "SAIN"));
    // The two ranges overlap at 20, which the test above has already taken, so level 2 really
    // covers 21 to 70.
    if (pourcentage > 19 && pourcentage < 71)
        return niveau(2, "tendance grasse", "sebometrie",
                      QT_TRANSLATE_NOOP("sebometrie", "TENDANCE GRASSE"));
    // Reached from 71 upwards, but also by a negative number, so a failed analysis must be
    // filtered out beforehand.
    return niveau(1, "gras", "sebometrie", QT_TRANSLATE_NOOP("sebometrie", "GRAS"));
}

Niveau niveauPellicules(int pourcentage)
{
    if (pourcentage >= 0 && pourcentage < 34)
        return niveau(3, "sain", "Pellicules", QT_TRANSLATE_NOOP("Pellicules", "SAIN"));
    // 33 is still level 3; level 2 covers 34 to 50, and 51 or a negative number falls through to
    // level 1.
    if (pourcentage > 33 && pourcentage < 51)
        return niveau(2, "pelliculeux", "Pellicules",
                      QT_TRANSLATE_NOOP("Pellicules", "PELLICULEUX"));
    return niveau(1, "tres pelliculeux", "Pellicules",
                  QT_TRANSLATE_NOOP("Pellicules", "TRÈS PELLICULEUX"));
}

bool resultatAnalyseValide(double valeur)
{
    // false for NaN as well
    return valeur >= 0 && valeur <= 100;
}
