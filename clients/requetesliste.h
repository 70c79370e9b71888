#ifndef REQUETESLISTE_H
#define REQUETESLISTE_H

// The rows of the client list. Every value is bound to its statement.

#include <QSqlQueryModel>
#include <QString>

// Columns Nom, Prenom and the client's id, rows sorted by surname with case
// ignored. Empty until a statement has run.
class ModeleListeClients : public QSqlQueryModel
{
    Q_OBJECT

public:
    static const int COLONNE_ID = 2;

    using QSqlQueryModel::QSqlQueryModel;

    // Every client. False when the statement fails: the model stays empty and
    // erreur receives the database's text.
    bool lireTout(QString *erreur);

    // The clients whose surname, first name, "surname first name" or "first
    // name surname" starts with texte (ASCII case ignored; "%" and "_" match
    // themselves). False as lireTout.
    bool rechercher(const QString &texte, QString *erreur);

private:
    // Runs the prepared statement and shows its rows.
    bool lire(QSqlQuery &requete, bool prete, QString *erreur);
};

#endif // REQUETESLISTE_H
