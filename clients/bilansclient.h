#ifndef BILANSCLIENT_H
#define BILANSCLIENT_H

// The client's saved consultations, found through their Historique rows.

#include <QString>

struct Bilan
{
    QString date;
    QString heure;
};

// The first (oldest written) or the latest history row of the client; false
// when it has none or the statement fails.
bool premierBilan(const QString &idClient, Bilan *bilan);
bool dernierBilan(const QString &idClient, Bilan *bilan);

// Number of history rows of the client; 0 when the statement fails.
int nombreBilans(const QString &idClient);

#endif // BILANSCLIENT_H
