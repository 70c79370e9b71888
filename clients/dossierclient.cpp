#include "dossierclient.h"

#include "requetesclient.h"

#include <QDir>

QString dossierClient(const QString &idClient)
{
    return QStringLiteral("./DossierClient/") + idClient;
}

QString photoAvant(const QString &idClient)
{
    return dossierClient(idClient) + QStringLiteral("/avant.bmp");
}

QString photoApres(const QString &idClient)
{
    return dossierClient(idClient) + QStringLiteral("/apres.bmp");
}

bool creerDossierClient(const QString &idClient)
{
    // an empty or foreign id would name the root or a folder outside it
    if (!idClientValide(idClient))
        return false;
    const QString dossier = dossierClient(idClient);
    return QDir(dossier).exists() || QDir().mkpath(dossier);
}
