/*
 * Arithmetic of the thickness screen, free of widgets and state: a pixel distance becomes
 * micrometres, which are capped for display, averaged for the record or graded.
 */
#include "consultation/mesureepaisseur.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

int epaisseurMicrometres(int xPremiere, int xSeconde)
{
    return (xSeconde - xPremiere) * MICROMETRES_PAR_PIXEL;
}

int epaisseurAffichee(int micrometres)
{
    return std::min(micrometres, EPAISSEUR_MAX_AFFICHEE);
}

double moyenneEpaisseur(const QList<int> &mesures)
{
    if (mesures.isEmpty())
        return 0;
    // whole micrometres, halves rounded up: floor((2 * sum + n) / (2 * n))
    const long long somme = std::accumulate(mesures.cbegin(), mesures.cend(), 0LL);
    const long long n = mesures.size();
    // Readings of 60 and 63 have a mean of 61.5: the sum 123 gives 248 over 4, hence 62.
    const long long numerateur = 2 * somme + n;
    const long long diviseur = 2 * n;
    long long moyenne = numerateur / diviseur;
    // Integer division cuts towards zero, so a negative quotient with a remainder needs one less
    // to be a floor: -3, -3 and -6 give -21 over 6, cut to -3 and corrected to -4.
    if (numerateur % diviseur != 0 && numerateur < 0)
        --moyenne;
    return static_cast<double>(moyenne);
}

Niveau niveauEpaisseur(int micrometres)
{
    // values are multiples of 3: 70 never occurs
    if (micrometres < 70)
        return Niveau { 1, QStringLiteral("fins"),
                        QCoreApplication::translate("Epaisseur", "FINS") };
    // A reading of 87 is still level 2 and 90 is level 3; negative readings were already taken by
    // level 1.
    if (micrometres < 90)
        return Niveau { 2, QStringLiteral("normaux"),
                        QCoreApplication::translate("Epaisseur", "NORMAUX") };
    return Niveau { 3, QStringLiteral("epais"),
                    QCoreApplication::translate("Epaisseur", "ÉPAIS") };
}
