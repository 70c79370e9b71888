#include "mesureepaisseur.h"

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
    const double somme = std::accumulate(mesures.cbegin(), mesures.cend(), 0.0);
    return somme / mesures.size();
}

Niveau niveauEpaisseur(int micrometres)
{
    // values are multiples of 3: 70 never occurs
    if (micrometres < 70)
        return Niveau { 1, QStringLiteral("fins"),
                        QCoreApplication::translate("Epaisseur", "FINS") };
    if (micrometres < 90)
        return Niveau { 2, QStringLiteral("normaux"),
                        QCoreApplication::translate("Epaisseur", "NORMAUX") };
    return Niveau { 3, QStringLiteral("epais"),
                    QCoreApplication::translate("Epaisseur", "ÉPAIS") };
}
