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

#endif // DOSSIERCLIENT_H
