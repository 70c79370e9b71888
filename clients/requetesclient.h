#ifndef REQUETESCLIENT_H
#define REQUETESCLIENT_H

// Queries on the current client shared by the client screens. Every value is
// bound to its statement.

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Escapes a typed text for "LIKE ? ESCAPE '\'", so that "%" and "_" match
// themselves.
QString echapperMotifLike(const QString &texte);

// True when id is a whole positive number, written without sign, blank or
// leading zero, that names an existing Client row.
bool idClientValide(const QString &id);

// Loads the Client row id into the current client of the session state
// (idClient and the ten identity values). False when there is no such row or
// the statement fails; then erreur, when given, receives the database's error
// text (empty when the row is missing).
bool chargerClient(const QString &id, QString *erreur = nullptr);

// Empties the 33 questionnaire answers of the session state.
void viderQuestionnaire();

// Loads the client's Question row into the 33 answers (all empty when the
// client has none). False when the statement fails; then erreur, when given,
// receives the database's error text.
bool chargerQuestionnaire(const QString &id, QString *erreur = nullptr);

// Deletes the client's rows of every table (Client, Question, Historique,
// Mesures, RecoSoin, PDFTable) in one transaction. avantValidation runs last,
// before the commit; when it returns false everything is rolled back. False
// on any failure, nothing deleted; erreur then receives the database's text
// (empty when avantValidation refused).
bool supprimerClientEnBase(const QString &id, const std::function<bool()> &avantValidation,
                           QString *erreur);

// What a reset of the client's history empties, in that order: tables
// Historique, Mesures, PDFTable, Question and RecoSoin.
enum class DonneesClient { Historique, Mesures, Pdf, Questionnaire, Forfaits };

// Deletes the client's rows of those tables in one transaction, in that
// order. avantValidation runs last, before the commit; when it returns false
// everything is rolled back. False on any failure, nothing deleted: echec,
// when given, then names the table whose deletion failed (none when the
// transaction itself or avantValidation failed), and erreur receives the
// database's text (empty when avantValidation refused).
bool reinitialiserClientEnBase(const QString &id, const std::function<bool()> &avantValidation,
                               std::optional<DonneesClient> *echec, QString *erreur);

// True when id names the Client row that has exactly this surname and first
// name. A client is never chosen by name: with false the caller knows no
// valid id and attaches nothing. erreur, when given, receives the database's
// text when the lookup fails, and is emptied otherwise.
bool confirmerIdClient(const QString &id, const QString &nom, const QString &prenom,
                       QString *erreur = nullptr);

#endif // REQUETESCLIENT_H
