#ifndef PARCOURSTEST_H
#define PARCOURSTEST_H

// What the end-to-end journeys share.

#include <QString>

// Fails the test with what went wrong in a helper, which the journey keeps in
// its member m_echec.
#define EXIGER(expression)                                                                      \
    do {                                                                                       \
        if (!(expression))                                                                     \
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QStringLiteral(#expression), m_echec))); \
    } while (false)

// Back to the French interface of a program start: removes and deletes the
// translator the English flag installed, and sets langue to 0.
void retirerTraducteurDrapeau();

// Grabs the whole screen into dossier as "<etape>-<nom>.png" once the last
// paint has reached it; nothing when dossier is empty.
void capturerEcran(const QString &dossier, int etape, const QString &nom);

#endif // PARCOURSTEST_H
