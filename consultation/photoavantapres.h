#ifndef PHOTOAVANTAPRES_H
#define PHOTOAVANTAPRES_H

// The client's before and after photos, and their replacement by the still
// of the photo screen's slot 1.

#include <QString>

// Slot 1 of the photo screen: the still just taken.
extern const QString emplacementPhoto1;

// The stored before (mode 1) or after (mode 2) photo of client idClient:
// "./DossierClient/" + idClient + "/avant.bmp" or "/apres.bmp". Empty when
// the mode is neither or idClient names no Client row, so that nothing is
// ever read from or written into "./DossierClient/" itself.
QString photoClientAvantApres(const QString &idClient, int mode);

// Replaces the client's before or after photo with the still of slot 1,
// creating the client folder when missing. The stored photo changes only
// once a readable still exists, and in one step (a crash leaves the old or
// the new photo, never none). False, with nothing changed, when the client
// or the mode is invalid, no still was captured, or the file cannot be
// written.
bool remplacerPhotoAvantApres(const QString &idClient, int mode);

#endif // PHOTOAVANTAPRES_H
