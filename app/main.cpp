/*
 * Starts the program in a fixed order: process-wide settings, the application object, the instance
 * guard, then fonts, settings, database, working folders and the first screen. A second instance
 * leaves before it reaches the settings or the database. A database that fails to open does not
 * stop the start; the result is kept until there is a screen to show it on.
 */
#include "ui/accueil.h"
#include "app/basededonnees.h"
#include "app/fichiers.h"
#include "platform/gardeinstance.h"
#include "platform/orientation.h"
#include "platform/polices.h"
#include "app/reglages.h"
#include "app/ressources.h"
#include "app/sauvegarde.h"
#include "ui/transition.h"

#include <QDebug>
#include <QFont>
#include <QLocale>

#include <sys/stat.h>

int main(int argc, char *argv[])
{
    // the log, the database, the client folders and their reports hold
    // clients' data: nothing the program creates is for other users
    ::umask(077);
    rendreImagesAuSysteme();
    initialiserRessources();
    dessinerSansOpenGL();
    preferencePaysage();

    Sauvegarde *application = new Sauvegarde(argc, argv);
    application->processEvents();

    GardeInstance *garde = new GardeInstance(cleInstanceVelmora());
    const GardeInstance::Resultat instance = garde->prendre();
    if (instance == GardeInstance::DejaLance) {
        qWarning() << "Application déjà lancée.";
        return 0;
    }
    // Only DejaLance ends the program: when the guard itself fails, the start goes on without its
    // protection.
    if (instance == GardeInstance::Erreur)
        qWarning() << "single-instance guard error:" << garde->erreur();
    else
        qWarning() << "Application exécutée avec succès.";

    installerPolicesDeSubstitution();
    QFont *police = new QFont(QStringLiteral("Helvetica Neue"), 20);
    QApplication::setFont(*police);

    Reglages *reglages = new Reglages;
    protegerFichierReglages(*reglages);
    ecrireReglagesPremierLancement(*reglages);
    // Comes after the first-run defaults, so that a code just taken from the deployment file
    // counts as configured.
    verifierCodeManager(*reglages);
    reglages->enregistrer("settings store error:");

    qDebug().noquote() << "langue du systeme accueil =" << QLocale::system().name();

    const bool baseOuverte = initDatabase();

    initialiserDossiers();

    Accueil *accueil = new Accueil();
    afficherEcran(accueil);
    if (!baseOuverte) {
        // over the splash, then over the home screen, until acknowledged
        accueil->signalerAuDemarrage(QCoreApplication::translate(
            "PopUp", "Un problème est survenu lors de l'initialisation de la base de données"));
    }
    const int code = application->exec();

    // Objects go in the reverse order of their creation: the screen is a widget and must be gone
    // before the application object, which comes last.
    delete accueil;
    delete reglages;
    delete police;
    delete garde;
    delete application;
    return code;
}
