#ifndef SEUILS_H
#define SEUILS_H

// Analysis thresholds of the threshold file: one line "sebum;dandruff".

#include "app/cheminstravail.h"

#include <QString>

class QIODevice;

// The thresholds; as built, the defaults the file is created with.
struct Seuils
{
    int sebum = 90;
    int pellicules = 128;
};

const QByteArray SEUILS_DEFAUT = QByteArrayLiteral("90;128\n");

// Reads the thresholds. A missing file is first created with "90;128".
// The last line of two fields or more gives both values (lines with fewer
// are skipped). A field that is not a base-10 integer from 1 to 1000 gives
// its default, 90 or 128, and so do both when no line holds two fields or
// the file cannot be read; the log says which value was refused.
Seuils lireSeuil(const QString &chemin = FICHIER_SEUILS);

// The same reading from an open device.
Seuils lireSeuil(QIODevice &fichier);

#endif // SEUILS_H
