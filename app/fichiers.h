#ifndef FICHIERS_H
#define FICHIERS_H

#include <QString>

class QDir;
class QPixmap;

// Copies source to cible; never overwrites an existing cible. The copy is
// readable and writable by its owner only.
bool copierFichier(const QString &source, const QString &cible);

// Keeps the owner's rights on the file and takes all others away: a copy
// gets its source's permissions, whatever the file-creation mask.
bool reserverAuProprietaire(const QString &chemin);

// Removes the folder with everything in it, hidden entries included; links
// inside are removed, never followed. False for a folder that is itself a
// link, left alone.
bool supprimerDossier(const QDir &dossier);

// Removes the working images of the analysis folder.
void effacerPhotosAnalyse();

// Removes the radar, the two gauges and the report of the analysis folder,
// and marks them as not written by the running consultation.
void effacerFichiersRapport();

// Reads a picture from its file each time, never from the pixmap cache: a
// file rewritten within the same second at the same size would come back
// stale from the cache. Null when the file is missing or unreadable.
QPixmap lireImageSansCache(const QString &chemin);

// Creates the working folders and default files that are missing.
void initialiserDossiers();

#endif // FICHIERS_H
