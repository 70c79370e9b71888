#ifndef DOSSIERCLIENT_H
#define DOSSIERCLIENT_H

// The client folder "./DossierClient/" + id and its before/after photos.

#include <QString>

class QDate;
class QTime;

QString dossierClient(const QString &idClient);
QString photoAvant(const QString &idClient); // client folder + "/avant.bmp"
QString photoApres(const QString &idClient); // client folder + "/apres.bmp"

// A bilan folder: client folder + "/" + date + "/" + heure, the two strings of
// the consultation's Historique row.
QString dossierBilan(const QString &idClient, const QString &date, const QString &heure);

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

#endif // DOSSIERCLIENT_H
