/*
 * Answers questions about a line or a step from parallel tables indexed by line (0 to 4) or by
 * step (0 to 5). imageProduit() asks gammeAEtape() first, so a step the line lacks gives an empty
 * path. The session flags go through two tables of accessors, where side and step pick the getter
 * or setter.
 */
#include "results/etapesproduits.h"

#include "results/reglesreco.h"
#include "app/session.h"

namespace {

const char *const NOMS[NbGammes] = { QT_TRANSLATE_NOOP("RecoProduit", "MIRELLE"),
                                     QT_TRANSLATE_NOOP("RecoProduit", "VERADIS"),
                                     QT_TRANSLATE_NOOP("RecoProduit", "SOLVANE"),
                                     QT_TRANSLATE_NOOP("RecoProduit", "OSTARA"),
                                     QT_TRANSLATE_NOOP("RecoProduit", "TALVIK") };
const char *const TIGES[NbGammes] = { "mirelle", "veradis", "solvane", "ostara", "talvik" };
const char *const MOTS[NB_ETAPES] = { "booster", "serum", "shampoo", "lotion", "complement1", "complement2" };
const char *const CODES[NB_ETAPES] = { "vm0", "vm1", "vm2", "vm3", "vm4_1", "vm4_2" };

// Steps of each line, one bit per column.
constexpr unsigned ETAPES_GAMME[NbGammes] = { 0b001111, 0b111111, 0b001111, 0b001111, 0b000100 };

using Lire = bool (*)();
using Ecrire = void (*)(bool);
// Rows are sides, columns are steps in the order of MOTS and CODES; a swapped entry would read
// another step's flag.
constexpr Lire LIRE[2][NB_ETAPES] = {
    { getProduit1Vm0, getProduit1Vm1, getProduit1Vm2, getProduit1Vm3, getProduit1Vm41, getProduit1Vm42 },
    { getProduit2Vm0, getProduit2Vm1, getProduit2Vm2, getProduit2Vm3, getProduit2Vm41, getProduit2Vm42 },
};
constexpr Ecrire ECRIRE[2][NB_ETAPES] = {
    { setProduit1Vm0, setProduit1Vm1, setProduit1Vm2, setProduit1Vm3, setProduit1Vm41, setProduit1Vm42 },
    { setProduit2Vm0, setProduit2Vm1, setProduit2Vm2, setProduit2Vm3, setProduit2Vm41, setProduit2Vm42 },
};

bool gammeValide(int gamme)
{
    return gamme >= 0 && gamme < NbGammes;
}

} // namespace

const char *nomGamme(int gamme)
{
    return gammeValide(gamme) ? NOMS[gamme] : "";
}

bool gammeAEtape(int gamme, int etape)
{
    // The range tests come first because they guard the index and the shift. TALVIK (4) has
    // 0b000100, so only step 2 passes; VERADIS (1) has all six bits set.
    return gammeValide(gamme) && etape >= 0 && etape < NB_ETAPES && ((ETAPES_GAMME[gamme] >> etape) & 1u) != 0;
}

QString imageProduit(int gamme, int etape, bool selectionne)
{
    if (!gammeAEtape(gamme, etape))
        return QString();
    return QStringLiteral("%1%2_%3.png")
        .arg(selectionne ? QLatin1String(":/images/") : QLatin1String(":/photos_produits_gris/"),
             QLatin1String(TIGES[gamme]), QLatin1String(MOTS[etape]));
}

QString styleIndicateur(int etape)
{
    return QStringLiteral("QCheckBox::indicator::unchecked{ image: url(:/images/%1_uncheck.png);}"
                          "QCheckBox::indicator::checked{ image: url(:/images/%1_check.png);}")
        .arg(QLatin1String(CODES[etape]));
}

int gammeVoisine(int gamme, int pas)
{
    if (!gammeValide(gamme))
        return pas > 0 ? 0 : NbGammes - 1;
    // The remainder keeps the sign of pas, so NbGammes is added before the last modulo: from 0
    // with pas -1, (0 - 1 + 5) % 5 = 4.
    return (gamme + pas % NbGammes + NbGammes) % NbGammes;
}

bool drapeauEtape(int cote, int etape)
{
    // No range check here: cote must be 0 or 1 and etape 0 to 5.
    return LIRE[cote][etape]();
}

void ecrireDrapeauEtape(int cote, int etape, bool selectionne)
{
    ECRIRE[cote][etape](selectionne);
}
