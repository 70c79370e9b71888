#include "dossierclient.h"

#include "fichiers.h"
#include "requetesclient.h"

#include <QDir>
#include <QFileInfo>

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

namespace {

QString dossierMisDeCote(const QString &idClient)
{
    return QStringLiteral("./DossierClient/.suppression-") + idClient;
}

} // namespace

bool mettreDossierClientDeCote(const QString &idClient)
{
    if (!QFileInfo::exists(dossierClient(idClient)))
        return true;
    // a leftover of an earlier attempt would block the move
    const QDir reste(dossierMisDeCote(idClient));
    if (reste.exists())
        supprimerDossier(reste);
    return QDir().rename(dossierClient(idClient), dossierMisDeCote(idClient));
}

void remettreDossierClient(const QString &idClient)
{
    if (QFileInfo::exists(dossierMisDeCote(idClient)))
        QDir().rename(dossierMisDeCote(idClient), dossierClient(idClient));
}

bool supprimerDossierMisDeCote(const QString &idClient)
{
    const QDir dossier(dossierMisDeCote(idClient));
    if (!dossier.exists())
        return true;
    if (supprimerDossier(dossier))
        return true;
    remettreDossierClient(idClient);
    return false;
}
