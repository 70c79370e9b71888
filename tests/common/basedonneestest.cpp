#include "tests/common/basedonneestest.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

bool executer(const QString &sql)
{
    QSqlQuery requete;
    if (requete.exec(sql))
        return true;
    qWarning() << sql << requete.lastError();
    return false;
}

int ajouterClient(const QString &nom, const QString &prenom, const QString &civilite)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO Client (Civilite, Nom, Prenom) VALUES (?, ?, ?)"));
    q.addBindValue(civilite);
    q.addBindValue(nom);
    q.addBindValue(prenom);
    if (!q.exec())
        return -1;
    return q.lastInsertId().toInt();
}

qlonglong ajouterSeance(int idClient, const QVariant &nbrSoin, const QVariant &date,
                        const QVariant &heure, const QString &duree, const QString &axe)
{
    QSqlQuery requete;
    requete.prepare("INSERT INTO RecoSoin (idClient, duree, axe, forfait, date, heure, nbrSoin, "
                    "supprimer) VALUES (?, ?, ?, '12', ?, ?, ?, '')");
    requete.addBindValue(idClient);
    requete.addBindValue(duree);
    requete.addBindValue(axe);
    requete.addBindValue(date);
    requete.addBindValue(heure);
    requete.addBindValue(nbrSoin);
    if (!requete.exec())
        return -1;
    return requete.lastInsertId().toLongLong();
}

QStringList seancesSoin(int idClient)
{
    QStringList resultat;
    QSqlQuery requete;
    requete.prepare("SELECT nbrSoin, date, heure FROM RecoSoin WHERE idClient = ? ORDER BY rowid");
    requete.addBindValue(idClient);
    requete.exec();
    while (requete.next())
        resultat << QStringLiteral("%1|%2|%3").arg(requete.value(0).toString(),
                                                   requete.value(1).toString(),
                                                   requete.value(2).toString());
    return resultat;
}
