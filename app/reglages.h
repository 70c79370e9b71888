#ifndef REGLAGES_H
#define REGLAGES_H

// The settings store (organisation VLM, application Velmora, group
// CodeManager) and the installation's deployment file.

#include <QString>

class QSettings;

// The deployment file: an INI file provided by the installation. Its place is
// the environment variable VELMORA_DEPLOIEMENT, or "./deploiement.ini" in the
// working folder. A missing file or key reads as the empty string.
QString cheminDeploiement();
QString valeurDeploiement(const QString &cle);

// Makes the user's settings file readable and writable by its owner only,
// creating it empty when missing, so that the codes and the mail password
// written later never sit in a file others can read.
void protegerFichierReglages(const QSettings &reglages);

// Writes the first-run defaults of the two groups whose marker is empty.
void ecrireReglagesPremierLancement(QSettings &reglages);

#endif // REGLAGES_H
