#ifndef POPUPSTEST_H
#define POPUPSTEST_H

// The fixture of the pop-up tests: clients Martin and Durand, each with a row
// in every history table and a full client folder, a root standing for the
// splash, and the pop-ups opened over the client file.

#include "tests/common/environnementtest.h"
#include "tests/common/fenetrestest.h"

#include "ui/mafenetre.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class MyPopUp;
class PopUpQuitter;

const QStringList CONTENU_DOSSIER { ".cache", "apres.bmp", "avant.bmp", "Bilan_1/.index",
                                    "Bilan_1/Diagnostic_capillaire.pdf", "Bilan_1/radar.png",
                                    ".vignettes/avant.jpg" };

// Presses the touch button texte of fenetre; false when it is not shown.
bool appuyer(QWidget *fenetre, const QString &texte);

const QString QUESTION_MENU = QStringLiteral(
    "Attention vous risquez de perdre toutes vos données si vous êtes en plein examen, "
    "voulez-vous continuer ?");

class PopUpsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // The client file of client 1 under a root standing for the splash.
    void ouvrirFicheClient();
    MyPopUp *ouvrirMyPopUp(const QString &action);
    // A strip at the left edge standing for the side menu, then its question.
    PopUpQuitter *ouvrirQuestionMenu(int choix);

    std::unique_ptr<EnvironnementTest> m_env;
    // answers any message box, so that none can block a test
    std::unique_ptr<BoitesMessages> m_boites;
    QWidget *m_racine = nullptr;
    QPointer<mafenetre> m_ecran;
    QPointer<mafenetre> m_menu;
    int m_client = 0;
    int m_autre = 0;
};

#endif // POPUPSTEST_H
