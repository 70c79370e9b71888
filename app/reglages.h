#ifndef REGLAGES_H
#define REGLAGES_H

// The settings store (organisation VLM, application Velmora, group
// CodeManager) and the installation's deployment file.

#include <QMap>
#include <QString>

class QSettings;

// The deployment file provided by the installation: plain "key=value" lines.
// Its place is the environment variable VELMORA_DEPLOIEMENT, or
// "./deploiement.ini" in the working folder. A missing file or key reads as
// the empty string.
QString cheminDeploiement();
QString valeurDeploiement(const QString &cle);

// Reads the deployment file's content (UTF-8): the key is the text before the
// first "=", the value everything after it, both without the blanks at their
// ends; commas, semicolons, quotes and inner blanks stay as written. Blank
// lines, "[section]" lines and lines starting with ";" or "#" are skipped, as
// are lines without "=". A key given twice keeps its last value.
QMap<QString, QString> lireDeploiement(const QByteArray &contenu);

// Makes the user's settings file readable and writable by its owner only,
// creating it empty when missing, so that the codes and the mail password
// written later never sit in a file others can read.
void protegerFichierReglages(const QSettings &reglages);

// The configured manager code (empty when none is configured).
QString codeManagerConfigure();

// Logs, without any value, that no manager code is configured when the
// store holds none; returns whether one is configured.
bool verifierCodeManager(const QSettings &reglages);

// Writes the first-run defaults of the two groups whose marker is empty.
void ecrireReglagesPremierLancement(QSettings &reglages);

#endif // REGLAGES_H
