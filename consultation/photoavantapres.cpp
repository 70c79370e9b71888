/*
 * Resolves a client's before or after photo and overwrites it with the slot 1 still; the path
 * lookup also validates the mode and the client.
 */
#include "consultation/photoavantapres.h"

#include "clients/dossierclient.h"
#include "clients/requetesclient.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

const QString emplacementPhoto1 = cheminPhoto(1);

QString photoClientAvantApres(const QString &idClient, int mode)
{
    if ((mode != 1 && mode != 2) || !idClientValide(idClient))
        return QString();
    return mode == 1 ? photoAvant(idClient) : photoApres(idClient);
}

bool remplacerPhotoAvantApres(const QString &idClient, int mode)
{
    const QString cible = photoClientAvantApres(idClient, mode);
    if (cible.isEmpty())
        return false;
    QFile source(emplacementPhoto1);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = source.readAll();
    // Decoding is only a test: the bytes are stored as read, not re-encoded.
    if (QImage::fromData(octets).isNull() || !creerDossierClient(idClient))
        return false;
    // A short write skips commit(), so the temporary file is dropped and the old photo stays.
    QSaveFile fichier(cible);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size()
        && fichier.commit();
}
