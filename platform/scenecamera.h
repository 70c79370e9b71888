#ifndef SCENECAMERA_H
#define SCENECAMERA_H

// The scalp close-ups a camera without hardware shows and captures: for each
// shot a synthetic scene (skin, hair, some sebum film and flakes) whose
// family and coverages are drawn from a seed, so that shots vary from one
// to the next and from client to client, and a seed always gives the same
// picture.

#include "platform/scalpsynth.h"

#include <QSize>
#include <QString>

// The seed of one shot: the client photographed and the shot's number in
// this run of the program.
quint32 graineCliche(const QString &idClient, quint32 numero);

// What a seed draws: the family (an index into famillesCuir()) and the
// shares of the photo drawn as film and as flakes.
struct TirageScene
{
    int famille = 0;
    double film = 0;
    double pellicules = 0;
};
TirageScene tirerScene(quint32 graine);

// The scene of a seed at taille.
SceneCuir sceneCliche(quint32 graine, QSize taille = QSize(640, 480));

#endif // SCENECAMERA_H
