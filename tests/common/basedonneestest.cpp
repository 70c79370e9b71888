/*
 * Writes and reads rows with plain SQL so that tests can prepare and check the database without
 * going through the code under test. Each function builds its QSqlQuery on the default connection,
 * which must therefore be open before the first call. Failures come back as false, -1 or an empty
 * list and stop nothing, so the caller has to check them.
 */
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

// A NULL column becomes an empty field, and a query that fails gives an empty list, just like a
// client without sessions.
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

// The order matters: lignesClient() returns its counts in this order, after the one for Client.
const QStringList TABLES_CLIENT { "Question", "Historique", "Mesures", "PDFTable", "RecoSoin" };

int compterLignes(const QString &table, int id, const QString &colonne)
{
    QSqlQuery q;
    // Table and column names cannot be bound as values, so they are put into the text; only the id
    // is bound.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, colonne));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

QList<int> lignesClient(int id)
{
    // Client is keyed by id, the other tables by the default column idClient. The result has six
    // counts, with -1 in the place of one that failed.
    QList<int> lignes { compterLignes(QStringLiteral("Client"), id, QStringLiteral("id")) };
    for (const QString &table : TABLES_CLIENT)
        lignes << compterLignes(table, id);
    return lignes;
}
