/*
 * Passes open and close requests to the installed keyboard or, failing that, to a default one
 * created at first use.
 */
#include "platform/clavier.h"
#include "platform/clavierprocessus.h"
#include "app/reglages.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Not owned: it must outlive its installation.
ClavierVirtuel *clavierInstalle = nullptr;

ClavierVirtuel *clavierActif()
{
    if (clavierInstalle)
        return clavierInstalle;
    // owned by the application, so that the keyboard goes with the program
    static QPointer<ClavierProcessus> parDefaut;
    // Becomes null again once the application has deleted it.
    if (!parDefaut)
        parDefaut = new ClavierProcessus(valeurDeploiement(CleDeploiement::programmeClavier),
                                         QCoreApplication::instance());
    return parDefaut.data();
}

} // namespace

void definirClavier(ClavierVirtuel *clavier)
{
    clavierInstalle = clavier;
}

void ouvrirClavier()
{
    clavierActif()->ouvrir();
}

void fermerClavier()
{
    clavierActif()->fermer();
}
