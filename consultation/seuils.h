#ifndef SEUILS_H
#define SEUILS_H

// Analysis thresholds of the threshold file: one line "sebum;dandruff".

#include "app/cheminstravail.h"

#include <QString>

class QIODevice;

#include <optional>

struct Seuils
{
    int sebum = 0;
    int pellicules = 0;
};

const QByteArray SEUILS_DEFAUT = QByteArrayLiteral("90;128\n");

// Reads the thresholds. A missing file is first created with "90;128".
// Every line of two fields or more sets both values (the last such line
// wins); a field that is not a base-10 integer reads 0; lines with fewer
// than two fields are skipped. Nothing when no line holds two fields or the
// file cannot be read.
std::optional<Seuils> lireSeuil(const QString &chemin = FICHIER_SEUILS);

// The same reading from an open device.
std::optional<Seuils> lireSeuil(QIODevice &fichier);

#endif // SEUILS_H
