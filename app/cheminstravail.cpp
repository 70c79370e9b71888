/*
 * Builds the working paths by joining text, without touching the disk, so a returned path says
 * nothing about whether the file exists. Paths of the analysis folder go through cheminAnalyse and
 * those of a client through dossierClient, so each root is joined in one place.
 */
#include "app/cheminstravail.h"

#include <QDateTime>

QString cheminAnalyse(const QString &nom)
{
    return QLatin1String(DOSSIER_ANALYSE) + QLatin1Char('/') + nom;
}

QString cheminAnalyse(const char *nom)
{
    return cheminAnalyse(QLatin1String(nom));
}

QString cheminPhoto(int numero)
{
    // The number is not checked before it indexes the array: 1 gives "photo1.bmp", and anything
    // outside 1 to 3 would read past its ends.
    return cheminAnalyse(NOMS_PHOTOS[numero - 1]);
}

QString dossierEpaisseur(int numero)
{
    return cheminAnalyse(QStringLiteral("Epaisseur_%1").arg(numero));
}

QString copieEpaisseur(int numero)
{
    return dossierEpaisseur(numero) + QLatin1Char('/') + QLatin1String(NOMS_PHOTOS[numero - 1]);
}

QString dossierImageResultat()
{
    return cheminAnalyse(QStringLiteral("ImageResultat"));
}

QString dossierClient(const QString &idClient)
{
    return QLatin1String(DOSSIER_CLIENTS) + QLatin1Char('/') + idClient;
}

QString photoAvant(const QString &idClient)
{
    return dossierClient(idClient) + QLatin1Char('/') + QLatin1String(NOM_AVANT);
}

QString photoApres(const QString &idClient)
{
    return dossierClient(idClient) + QLatin1Char('/') + QLatin1String(NOM_APRES);
}

QString dossierClientOrphelin(const QString &idClient, const QDateTime &moment, int rang)
{
    QString chemin = dossierClient(idClient) + QStringLiteral(".orphelin-")
        + moment.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The rank separates folders moved aside within the same second: rank 1 adds nothing, rank 2
    // adds "-2".
    if (rang > 1)
        chemin += QLatin1Char('-') + QString::number(rang);
    return chemin;
}

QString dossierBilan(const QString &idClient, const QString &date, const QString &heure)
{
    return dossierClient(idClient) + QLatin1Char('/') + date + QLatin1Char('/') + heure;
}

QString imageBanque(const QString &mot, int numero)
{
    return QStringLiteral("./BanqueImage/%1%2.bmp").arg(mot).arg(numero);
}
