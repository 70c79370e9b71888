#ifndef PARCOURSTEST_H
#define PARCOURSTEST_H

// What the end-to-end journeys share.

#include "app/ressources.h"

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>

#include <functional>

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

// What every journey on the 1280x800 screen starts with: the test process,
// the program's font, and in *dossierCaptures the folder named by
// VLM_CAPTURES (made when set). Fails the test on another screen size.
void preparerParcours(QString *dossierCaptures);

// The dialog of class type once it alone is visible directly over racine and
// its window is on screen; nullptr after delai ms, with what was open in
// *echec. messages, when given, ends the wait as soon as it says something.
QDialog *attendreEcranSeul(QWidget *racine, const QMetaObject &type, int delai, QString *echec,
                           const std::function<QString()> &messages = {});

template <class Ecran>
Ecran *attendreEcran(QWidget *racine, QString *echec, int delai = 5000,
                     const std::function<QString()> &messages = {})
{
    return static_cast<Ecran *>(attendreEcranSeul(racine, Ecran::staticMetaObject, delai, echec, messages));
}

// The screens read the application's command line (the thickness viewer
// answers unknown options with a help box): they get the bare command line
// the program is started with, and the test options go to QtTest alone.
// The windows are drawn, and the pictures freed, as in the program.
template <class Test>
int executerParcours(int argc, char *argv[])
{
    rendreImagesAuSysteme();
    dessinerSansOpenGL();
    int argcProgramme = 1;
    QApplication application(argcProgramme, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

#define PARCOURS_MAIN(Test)                                                                    \
    int main(int argc, char *argv[]) { return executerParcours<Test>(argc, argv); }

#endif // PARCOURSTEST_H
