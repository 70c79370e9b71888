#ifndef FICHIERS_H
#define FICHIERS_H

#include <QString>

class QDir;

// Copies source to cible; never overwrites an existing cible.
bool copierFichier(const QString &source, const QString &cible);

// Removes the folder with everything in it, hidden entries included.
bool supprimerDossier(const QDir &dossier);

// Removes the working images of the analysis folder.
void effacerPhotosAnalyse();

// Creates the working folders and default files that are missing.
void initialiserDossiers();

#endif // FICHIERS_H
