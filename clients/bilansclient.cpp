/*
 * Reads the Historique table, taking rowid order as the order of writing. Both ends share one
 * query that differs only in sort direction, so a client with a single row gets the same
 * consultation from premierBilan and dernierBilan.
 */
#include "clients/bilansclient.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

bool lireBilan(const QString &idClient, const char *ordre, Bilan *bilan)
{
    QSqlQuery requete;
    // A sort keyword cannot be bound, so it is pasted in from the callers' literals; the id is
    // bound.
    requete.prepare(QStringLiteral("SELECT titre, date, heure FROM Historique WHERE idClient = ? "
                                   "ORDER BY rowid ")
                    + QLatin1String(ordre) + QStringLiteral(" LIMIT 1"));
    requete.addBindValue(idClient);
    if (!requete.exec() || !requete.next())
        return false;
    bilan->date = requete.value(1).toString();
    bilan->heure = requete.value(2).toString();
    return true;
}

} // namespace

bool premierBilan(const QString &idClient, Bilan *bilan)
{
    return lireBilan(idClient, "ASC", bilan);
}

bool dernierBilan(const QString &idClient, Bilan *bilan)
{
    return lireBilan(idClient, "DESC", bilan);
}

int nombreBilans(const QString &idClient)
{
    QSqlQuery requete;
    requete.prepare(QStringLiteral("SELECT COUNT(*) FROM Historique WHERE idClient = ?"));
    requete.addBindValue(idClient);
    return requete.exec() && requete.next() ? requete.value(0).toInt() : 0;
}
