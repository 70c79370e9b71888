#ifndef DOSSIERCLIENT_H
#define DOSSIERCLIENT_H

// The client folder "./DossierClient/" + id and its before/after photos.

#include <QString>

QString dossierClient(const QString &idClient);
QString photoAvant(const QString &idClient); // client folder + "/avant.bmp"
QString photoApres(const QString &idClient); // client folder + "/apres.bmp"

// Creates the client folder, with any missing parent, when idClient names an
// existing client; false when the folder is not there afterwards.
bool creerDossierClient(const QString &idClient);

// Deleting a client folder in step with the client's rows: the folder is
// first moved aside under a hidden name (nothing lost if the rows stay), then
// removed once the rows are gone, or put back. True when there is no folder.
bool mettreDossierClientDeCote(const QString &idClient);
void remettreDossierClient(const QString &idClient);
// Removes the folder moved aside; what cannot be removed goes back under the
// client folder's name, and the result is false.
bool supprimerDossierMisDeCote(const QString &idClient);

#endif // DOSSIERCLIENT_H
