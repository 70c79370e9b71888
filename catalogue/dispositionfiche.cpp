/*
 * Decides by table how a product sheet is arranged, without touching any widget. dispositionFiche
 * picks the layout for a line and product number, and placeIngredient turns its list of heights
 * into the rectangle of one box. FicheProduit calls the first once per sheet and the second for
 * each height listed.
 */
#include "catalogue/dispositionfiche.h"

namespace {

struct Ligne
{
    const char *cle;
    int produit; // 0: any product of the line
    DispositionFiche disposition;
};

// Read from the top, first match wins. VERADIS 1, for example, sets the gauge to 95, places three
// boxes 50, 50 and 80 high, and hides the boxes from index 3 on. An empty height list leaves the
// boxes where the form put them.
const Ligne DISPOSITIONS[] = {
    { "VERADIS", 1, { 95, { 50, 50, 80 }, 3, false, false } },
    { "VERADIS", 2, { 95, { 50, 80, 50, 80 }, 4, false, false } },
    { "VERADIS", 3, { 92, { 50, 50, 70, 70 }, 4, false, false } },
    { "VERADIS", 4, { 82, { 50, 50, 80, 70 }, 4, false, false } },
    { "VERADIS", 5, { -1, {}, 0, true, true } },
    { "VERADIS", 6, { -1, {}, 1, true, true } },
    { "VERADIS", 7, { -1, { 50, 50, 50, 80 }, 4, true, true } },
    { "VERADIS", 8, { -1, { 50, 50, 50, 80 }, 4, true, true } },
    { "SOLVANE", 1, { 95, { 50, 60, 60, 50 }, 4, false, false } },
    { "SOLVANE", 2, { 94, { 50, 50, 80, 60 }, 4, false, false } },
    { "SOLVANE", 3, { 91, { 50, 50, 60, 50 }, 4, false, false } },
    { "SOLVANE", 4, { 84, { 50, 80, 50, 50 }, 4, false, false } },
    { "MIRELLE", 1, { 94, { 50, 50, 70, 50 }, 4, false, false } },
    { "MIRELLE", 2, { 94, { 50, 50, 70, 50 }, 4, false, false } },
    { "MIRELLE", 3, { 92, { 50, 50, 50, 80 }, 4, false, false } },
    { "MIRELLE", 4, { 80, { 60, 50, 70 }, 3, false, false } },
    { "OSTARA", 1, { 91, { 50, 60, 50, 50 }, 4, false, false } },
    { "OSTARA", 2, { 94, { 50, 50, 50, 50 }, 4, false, false } },
    { "OSTARA", 3, { 93, { 50, 50, 70, 50 }, 4, false, false } },
    { "OSTARA", 4, { 79, { 60, 50, 70 }, 3, false, false } },
    { "TALVIK", 0, { -1, { 50, 50, 50 }, 3, false, false } },
};

} // namespace

std::optional<DispositionFiche> dispositionFiche(const QString &cle, int produit)
{
    for (const Ligne &l : DISPOSITIONS) {
        if (cle == QLatin1String(l.cle) && (l.produit == 0 || l.produit == produit))
            return l.disposition;
    }
    // a four-product line with a number it does not have: only the fifth box goes
    if (cle == QLatin1String("SOLVANE") || cle == QLatin1String("MIRELLE")
        || cle == QLatin1String("OSTARA"))
        return DispositionFiche { -1, {}, 4, false, false };
    return std::nullopt;
}

QRect placeIngredient(const QVector<int> &hauteurs, int index)
{
    // With heights 50, 80, 50, 80 and index 2, y goes from 102 to 180 to 288, and the box is 50
    // high.
    int y = 102;
    for (int i = 0; i < index; ++i)
        y += hauteurs.value(i) + 28;
    // value() gives 0 past the end of the list, so an index too far yields a box of no height.
    return QRect(930, y, 314, hauteurs.value(index));
}
