#ifndef GARDEINSTANCE_H
#define GARDEINSTANCE_H

#include <QSharedMemory>
#include <QString>

// Single-instance guard: a named 512-byte shared-memory segment held for the
// whole run.
class GardeInstance
{
public:
    enum Resultat { Pris, DejaLance, Erreur };

    explicit GardeInstance(const QString &cle);

    // Creates the segment. A segment left behind by a crashed run is cleared
    // first, so that only a live instance answers DejaLance.
    Resultat prendre();
    QString erreur() const;

private:
    QSharedMemory m_segment;
};

// The program's fixed key.
QString cleInstanceVelmora();

#endif // GARDEINSTANCE_H
