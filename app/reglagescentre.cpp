#include "app/reglagescentre.h"

#include <QSettings>

Centre lireCentre()
{
    const QSettings reglages(QStringLiteral("VLM"), QStringLiteral("Velmora"));
    Centre centre;
    centre.nom = reglages.value(QStringLiteral("CodeManager/nomCentre")).toString();
    centre.adresse = reglages.value(QStringLiteral("CodeManager/adresseCentre")).toString();
    centre.telephone = reglages.value(QStringLiteral("CodeManager/telCentre")).toString();
    return centre;
}
