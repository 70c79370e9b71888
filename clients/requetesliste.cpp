/*
 * Fills the client list from one of two statements, every client or those matching a typed text,
 * through a shared step that runs the statement and hands it to the model.
 */
#include "clients/requetesliste.h"

#include "clients/requetesclient.h"

#include <QSqlError>
#include <QSqlQuery>

bool ModeleListeClients::lire(QSqlQuery &requete, bool prete, QString *erreur)
{
    // A failure returns before setQuery(), so the model is not touched.
    if (!prete || !requete.exec()) {
        *erreur = requete.lastError().text();
        return false;
    }
    setQuery(requete);
    return true;
}

bool ModeleListeClients::lireTout(QString *erreur)
{
    QSqlQuery requete;
    const bool prete = requete.prepare(
        QStringLiteral("select Nom,Prenom,id from Client order by nom collate nocase"));
    return lire(requete, prete, erreur);
}

bool ModeleListeClients::rechercher(const QString &texte, QString *erreur)
{
    QSqlQuery requete;
    const bool prete = requete.prepare(QStringLiteral(
        "select Nom,Prenom,id from Client where Nom like ? escape '\\' or Prenom like ? "
        "escape '\\' or Nom ||' '|| Prenom like ? escape '\\' or Prenom ||' '|| Nom like ? "
        "escape '\\' order by nom collate nocase"));
    // Added after the escaping, this "%" is the one active wildcard: "a_" becomes "a\_%". The same
    // pattern fills all four placeholders.
    const QString motif = echapperMotifLike(texte) + QLatin1Char('%');
    for (int i = 0; i < 4; ++i)
        requete.addBindValue(motif);
    return lire(requete, prete, erreur);
}
