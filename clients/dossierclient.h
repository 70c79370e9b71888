#ifndef DOSSIERCLIENT_H
#define DOSSIERCLIENT_H

// The client and bilan folders: their names, creation and removal. Their
// paths are built by app/cheminstravail.h.

#include "app/cheminstravail.h"

#include <QString>

class QDate;
class QDateTime;
class QTime;

// The two strings that name a bilan folder from one reading of the clock:
// "dd-MM-yyyy", and the hour, "h", the minute without leading zeros (9h5).
QString dateBilan(const QDate &jour);
QString heureBilan(const QTime &heure);

// True when date and heure are names the saving writes: a dateBilan, and a
// heureBilan with an optional "-" and a number for a second saving in the
// same minute. Nothing else (no "/", no "..") names a folder.
bool nomBilanValide(const QString &date, const QString &heure);

// Creates the client folder, with any missing parent, when idClient names an
// existing client; false when the folder is not there afterwards.
bool creerDossierClient(const QString &idClient);

// True when the client folder is a symbolic link: deleting through it would
// delete what it points to.
bool dossierClientEstUnLien(const QString &idClient);

// A new client never takes over what an earlier client of the same id left
// (a database replaced, the folders kept): anything under its folder's name
// but an empty folder is moved aside to dossierClientOrphelin, never over an
// earlier one, and the move is logged. False when it is still there.
bool ecarterDossierOrphelin(const QString &idClient, const QDateTime &maintenant);

// Deleting a client folder in step with the client's rows: the folder is
// first moved aside under a hidden name (nothing lost if the rows stay), then
// removed once the rows are gone, or put back. True when there is no folder.
bool mettreDossierClientDeCote(const QString &idClient);
void remettreDossierClient(const QString &idClient);
// Removes the folder moved aside; what cannot be removed goes back under the
// client folder's name, and the result is false.
bool supprimerDossierMisDeCote(const QString &idClient);

#endif // DOSSIERCLIENT_H
