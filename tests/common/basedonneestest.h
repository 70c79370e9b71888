#ifndef BASEDONNEESTEST_H
#define BASEDONNEESTEST_H

// Rows written and read back directly in the open test database.

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariant>

// Runs one SQL statement; a failure is logged with its error.
bool executer(const QString &sql);

// Inserts a Client row with civility, surname and first name; its id, or -1.
int ajouterClient(const QString &nom, const QString &prenom, const QString &civilite = "Mme");

// Inserts one care session of package size 12; its rowid, or -1.
qlonglong ajouterSeance(int idClient, const QVariant &nbrSoin, const QVariant &date = "00-00-0000",
                        const QVariant &heure = "--h--", const QString &duree = "Soin long",
                        const QString &axe = "Apaisant");

// The client's care sessions in written order: "nbrSoin|date|heure".
QStringList seancesSoin(int idClient);

// The tables that hold a client's history, keyed by idClient.
extern const QStringList TABLES_CLIENT;

// Rows of table whose colonne is id; -1 when the count fails.
int compterLignes(const QString &table, int id, const QString &colonne = QStringLiteral("idClient"));

// The client's rows in Client, then in each of TABLES_CLIENT.
QList<int> lignesClient(int id);

#endif // BASEDONNEESTEST_H
