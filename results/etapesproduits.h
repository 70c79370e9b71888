#ifndef ETAPESPRODUITS_H
#define ETAPESPRODUITS_H

// The product steps of the care lines: which line has which step, their
// pictures, check-box looks and session flags, and the arrows' stepping.

#include <QString>

// Steps in column order: VM 0, VM 1, VM 2, VM 3, VM 4.1, VM 4.2.
constexpr int NB_ETAPES = 6;
// A side that shows no line (no pair was recommended).
constexpr int AUCUNE_GAMME = -1;

// Name of a line by its index, as the line boxes list it ("MIRELLE" ...).
const char *nomGamme(int gamme);

// Whether line gamme (0 to 4) has the step.
bool gammeAEtape(int gamme, int etape);

// ":/images/<stem>_<word>.png" when selectionne, else the grey twin under
// ":/photos_produits_gris/".
QString imageProduit(int gamme, int etape, bool selectionne);

// Style sheet of a step's check box: its indicator pictures.
QString styleIndicateur(int etape);

// The line after (pas 1) or before (pas -1) gamme, wrapping 4 to 0 and 0 to 4.
// From no line, the next is the first line and the previous the last.
int gammeVoisine(int gamme, int pas);

// The twelve step flags of the session state: cote 0 left, 1 right.
bool drapeauEtape(int cote, int etape);
void ecrireDrapeauEtape(int cote, int etape, bool selectionne);

#endif // ETAPESPRODUITS_H
