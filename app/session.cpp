/*
 * Expands the header's value lists twice: first into file-local variables with their starting
 * values, then into the getters and setters through which other files reach them. The variables
 * hold one value for the whole process and take no lock.
 */
#include "app/session.h"

#include <QDebug>

namespace {

#define VLM_VARIABLE(type, var, init) type var = init;
#define VLM_TEXTE(var, Name) VLM_VARIABLE(QString, var, QStringLiteral(""))
#define VLM_TEXTE_NUL(var, Name) VLM_VARIABLE(QString, var, QString())
#define VLM_ENTIER(var, Name) VLM_VARIABLE(int, var, 0)
#define VLM_BOOLEEN(var, Name) VLM_VARIABLE(bool, var, false)
#define VLM_REEL(var, Name) VLM_VARIABLE(double, var, 0.0)

VLM_SESSION_TEXTES(VLM_TEXTE)
VLM_SESSION_TEXTES_NULS(VLM_TEXTE_NUL)
VLM_SESSION_ENTIERS(VLM_ENTIER)
VLM_SESSION_BOOLEENS(VLM_BOOLEEN)
VLM_SESSION_REELS(VLM_REEL)

QTranslator *traducteur = nullptr;

} // namespace

// The getter returns a copy, so editing a returned text changes nothing until it is passed to the
// setter.
#define VLM_ACCESSEURS(type, var, Name) \
    type get##Name() { return var; } \
    void set##Name(type valeur) { var = valeur; }
#define VLM_ACC_TEXTE(var, Name) VLM_ACCESSEURS(QString, var, Name)
#define VLM_ACC_ENTIER(var, Name) VLM_ACCESSEURS(int, var, Name)
#define VLM_ACC_BOOLEEN(var, Name) VLM_ACCESSEURS(bool, var, Name)
#define VLM_ACC_REEL(var, Name) VLM_ACCESSEURS(double, var, Name)

VLM_SESSION_TEXTES(VLM_ACC_TEXTE)
VLM_SESSION_TEXTES_NULS(VLM_ACC_TEXTE)
VLM_SESSION_ENTIERS(VLM_ACC_ENTIER)
VLM_SESSION_BOOLEENS(VLM_ACC_BOOLEEN)
VLM_SESSION_REELS(VLM_ACC_REEL)

int langue = 0;

bool estAnglais()
{
    return langue == 1;
}

void setLangue(int valeur)
{
    langue = valeur;
}

QTranslator *getTraducteur()
{
    return traducteur;
}

void setTraducteur(QTranslator *valeur)
{
    qWarning() << "1";
    qWarning() << "2";
    // Only the pointer is replaced: the previous translator is neither deleted nor uninstalled
    // here.
    traducteur = valeur;
    qWarning() << "3";
}

void recommencerMesures()
{
    // The loop calls the setters through one pointer type, so each must keep the signature
    // void(QString). Notes, levels and measured values keep their last contents.
    for (void (*vider)(QString) : { setDensiteFaite, setEpaisseurFaite, setSensibiliteFaite,
                                    setSebumFait, setPelliculesFait })
        vider(QString());
    setMesureComparee(0);
}
