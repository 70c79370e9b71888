#include "platform/scenecamera.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>

quint32 graineCliche(const QString &idClient, quint32 numero)
{
    QCryptographicHash empreinte(QCryptographicHash::Sha1);
    empreinte.addData(idClient.toUtf8());
    const quint32 n = qToLittleEndian(numero);
    empreinte.addData(reinterpret_cast<const char *>(&n), sizeof n);
    return qFromLittleEndian<quint32>(empreinte.result().constData());
}

TirageScene tirerScene(quint32 graine)
{
    QRandomGenerator alea(graine);
    TirageScene tirage;
    tirage.famille = int(alea.bounded(quint32(famillesCuir().size())));
    // from a clean scalp to a very oily or a very flaky one; one of the two
    // leads, and the other is drawn on what it leaves (flakes hide film)
    const double premier = alea.generateDouble(), second = alea.generateDouble();
    if (alea.generateDouble() < 0.5) {
        tirage.film = 0.03 + 0.92 * premier;
        tirage.pellicules = (0.02 + 0.5 * second) * (1 - 0.8 * tirage.film);
    } else {
        tirage.pellicules = 0.02 + 0.7 * premier;
        tirage.film = (0.03 + 0.6 * second) * (1 - tirage.pellicules);
    }
    return tirage;
}

SceneCuir sceneCliche(quint32 graine, QSize taille)
{
    const TirageScene tirage = tirerScene(graine);
    return genererScene(famillesCuir()[size_t(tirage.famille)], tirage.film, tirage.pellicules,
                        graine, taille);
}
