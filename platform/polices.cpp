#include "polices.h"

#include <QFont>
#include <QStringList>

void installerPolicesDeSubstitution()
{
    const QStringList remplacantes = { QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L"),
                                       QStringLiteral("TeX Gyre Heros"), QStringLiteral("DejaVu Sans") };
    const QStringList familles = {
        QStringLiteral("Helvetica Neue"),
        QStringLiteral("Helvetica Neue LT Std"),
        QStringLiteral("HelveticaNeue"),
        QStringLiteral("AkzidenzGrotesk"),
        QStringLiteral("Akzidenz Grotesk"),
    };
    for (const QString &famille : familles)
        QFont::insertSubstitutions(famille, remplacantes);
}
