#ifndef FICHIERS_H
#define FICHIERS_H

#include <QString>

class QDir;
class QPixmap;

// Copies source to cible; never overwrites an existing cible.
bool copierFichier(const QString &source, const QString &cible);

// Removes the folder with everything in it, hidden entries included; links
// inside are removed, never followed. False for a folder that is itself a
// link, left alone.
bool supprimerDossier(const QDir &dossier);

// Removes the working images of the analysis folder.
void effacerPhotosAnalyse();

// Reads a picture from its file each time, never from the pixmap cache: a
// file rewritten within the same second at the same size would come back
// stale from the cache. Null when the file is missing or unreadable.
QPixmap lireImageSansCache(const QString &chemin);

// Creates the working folders and default files that are missing.
void initialiserDossiers();

#endif // FICHIERS_H
