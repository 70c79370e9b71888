#ifndef REGLAGESCENTRE_H
#define REGLAGESCENTRE_H

// The centre's data as the settings screen stored them (group CodeManager);
// a missing key reads as the empty text.

#include <QString>

struct Centre
{
    QString nom;
    QString adresse;
    QString telephone;
};

Centre lireCentre();

#endif // REGLAGESCENTRE_H
