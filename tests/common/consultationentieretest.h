#ifndef CONSULTATIONENTIERETEST_H
#define CONSULTATIONENTIERETEST_H

// A whole consultation walked through the real screens, from the home screen
// back to it: a new client, the questionnaire, the five measurements, the
// result, analysis and product screens, the care plan saved, its report
// viewed, then the side menu's home entry.

#include "tests/common/parcoursaccueiltest.h"

class AccueilClient;

class ConsultationEntiereTest : public ParcoursAccueilTest
{
    Q_OBJECT

protected:
    // From *accueil, which must be the only screen, back to a new home
    // screen, put into *accueil once it alone is open and the screens before
    // it are deleted. numero makes the client's name its own.
    void consultationEntiere(AccueilClient **accueil, int numero);

    // Windows alive, shown or not (a screen that was closed but never
    // deleted is one of them).
    static int fenetresVivantes();
};

#endif // CONSULTATIONENTIERETEST_H
