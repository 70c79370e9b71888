#ifndef CIBLES_H
#define CIBLES_H

// One entry for each reader of outside input. A fuzz target hands its input
// to one of them; the corpus test replays every stored input through the
// same entries, so a finding fixed once stays fixed.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

using CibleFuzz = void (*)(const uint8_t *donnees, size_t taille);

// The entry named (the folder of its corpus under tests/corpus/), or null.
CibleFuzz cibleFuzz(const QString &nom);
QStringList nomsCiblesFuzz();

// What the entries need once per process: the resources and a scratch folder.
// The caller provides the QApplication (offscreen) when it runs a target that
// builds a screen.
void preparerCiblesFuzz();

#endif // CIBLES_H
