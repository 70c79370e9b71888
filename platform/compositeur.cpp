/*
 * Asks the X server, over a short connection of its own, whether the compositing manager's
 * selection has an owner; a failure on the way counts as no.
 */
#include "platform/compositeur.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>
#include <xcb/xcb.h>

bool compositeurActif()
{
    // the other platforms (offscreen among them) honour translucency
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;

    int ecran = 0;
    xcb_connection_t *connexion = xcb_connect(nullptr, &ecran);
    // Even a failed connection is an object to be freed.
    if (xcb_connection_has_error(connexion)) {
        xcb_disconnect(connexion);
        return false;
    }
    // Screen 0 gives "_NET_WM_CM_S0".
    const QByteArray nom = "_NET_WM_CM_S" + QByteArray::number(ecran);
    // The 1 asks for an existing atom only: an unknown name gives XCB_NONE.
    xcb_intern_atom_reply_t *atome = xcb_intern_atom_reply(
        connexion, xcb_intern_atom(connexion, 1, quint16(nom.size()), nom.constData()), nullptr);
    bool actif = false;
    if (atome && atome->atom != XCB_NONE) {
        xcb_get_selection_owner_reply_t *proprietaire = xcb_get_selection_owner_reply(
            connexion, xcb_get_selection_owner(connexion, atome->atom), nullptr);
        actif = proprietaire && proprietaire->owner != XCB_NONE;
        std::free(proprietaire);
    }
    std::free(atome);
    xcb_disconnect(connexion);
    return actif;
}
