/*
 * Copies the three stored centre settings into a new Centre on each call and caches nothing.
 */
#include "app/reglagescentre.h"

#include "app/reglages.h"

Centre lireCentre()
{
    const Reglages reglages;
    Centre centre;
    centre.nom = reglages.nomCentre.lire();
    centre.adresse = reglages.adresseCentre.lire();
    centre.telephone = reglages.telCentre.lire();
    return centre;
}
